#include <functional>

#include "core/Criterios.h"
#include "dialogs/frmLista1.h"
#include "platform/db/Recordset.h"
#include "sections/sec1/energia/CriteriosEnergia.h"
#include "tests/sections/sec1/energia/EnergiaPrueba.h"
#include "tests/support/CantidadesTecleadas.h"

namespace zqv::pruebas {
namespace {

using seccion1::frmsec1_4;

const QString kPregunta = QStringLiteral("SI.- Guarda y continua");

TEST_F(Energia, AbrirMuestraElProcesoProductivoYQuitaRenglonesDeAreasAnteriores) {
  Consumo("PS", "1", "CA", 5.0, "2");
  Consumo("PP", "1", "GN", 120.5, "8");
  Consumo("SA", "1", "DI", 3.0, "5");
  frmsec1_4* f = Abre41();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Area(), "PP");
  EXPECT_TRUE(f->optTipoConsumo(0)->Value());
  EXPECT_EQ(f->mshGrid->Rows(), 2);
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), "GN");
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 2), "120.5");
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 3), "m3");
  EXPECT_FALSE(f->Modificado());
  EXPECT_TRUE(Filas("PS").isEmpty());
  EXPECT_EQ(Filas("SA").size(), 1);
  EXPECT_EQ(f->List1->ListCount(), 5);
}

// The text detailing an "other" fuel goes to the column of its area and comes back on reload.
TEST_F(Energia, TextoDeOtroCombustibleVaALaColumnaDeSuArea) {
  struct Caso {
    int opcion;
    const char* area;
    const char* celda;
    const char* esperado;  // clve|tsum|cant|unid|otro_ee|otro_cf|type
    const char* recargada;
  };
  const Caso casos[] = {
      {1, "SA", "BIOL: aceite de palma ", "1|BIOL|12.5|5|<null>|aceite de palma|real",
       "BIOL:aceite de palma"},
      {2, "AE", "BIOL:aceite de palma", "1|BIOL|12.5|5|aceite de palma|<null>|real", "BIOL:aceite de palma"},
      {0, "PP", "CA", "1|CA|12.5|5|<null>|<null>|real", "CA"},
  };
  for (const Caso& c : casos) {
    Base().Execute(QStringLiteral("DELETE FROM CONENER"));
    frmsec1_4* f = Abre41();
    ASSERT_NE(f, nullptr);
    f->optTipoConsumo(c.opcion)->click();
    ASSERT_EQ(f->Area(), c.area);
    f->mshGrid->SetTextMatrix(1, 1, QString::fromUtf8(c.celda));
    f->mshGrid->SetTextMatrix(1, 2, QStringLiteral("12.5"));
    f->mshGrid->SetTextMatrix(1, 3, QStringLiteral("lt"));
    f->cmdGuardar->click();
    EXPECT_EQ(Filas(c.area), QStringList{QString::fromUtf8(c.esperado)}) << c.area;
    EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), QString::fromUtf8(c.recargada));
    f->Unload();
  }
}

// The user's way through the grid: the fuel list, the quantity box, the unit list, a new row
// from the last cell; the empty row left at the end is not stored.
TEST_F(Energia, RenglonesTecleadosEnElGridSeGuardanYRecargan) {
  frmsec1_4* f = Abre41();
  ASSERT_NE(f, nullptr);
  auto* g = f->mshGrid;
  Celda(g, 1, 1);
  Pulsa(g, Qt::Key_Return);
  ASSERT_NE(f->Lista_Combustibles(), nullptr);
  Elige(f->Lista_Combustibles()->List1, QStringLiteral("GN"));
  EXPECT_EQ(g->TextMatrix(1, 1), "GN");
  EXPECT_TRUE(f->Modificado());
  f->Lista_Combustibles()->Cierra();

  Celda(g, 1, 2);
  Teclea(g, QStringLiteral("2"));
  ASSERT_TRUE(f->Text1->isVisible());
  EXPECT_EQ(f->Text1->Text(), "2");
  Teclea(f->Text1, QStringLiteral("50.5"));
  EXPECT_EQ(f->Text1->Text(), "250.5");
  Pulsa(f->Text1, Qt::Key_Return);
  EXPECT_FALSE(f->Text1->isVisible());
  EXPECT_EQ(g->TextMatrix(1, 2), "250.5");
  EXPECT_EQ(g->Col(), 3);

  Pulsa(g, Qt::Key_Return);
  ASSERT_TRUE(f->List1->isVisible());
  Elige(f->List1, QStringLiteral("MJ"));
  Pulsa(f->List1, Qt::Key_Return);
  EXPECT_EQ(g->TextMatrix(1, 3), "MJ");
  EXPECT_EQ(g->Rows(), 3);
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 1);

  f->cmdGuardar->click();
  EXPECT_FALSE(f->Modificado());
  EXPECT_EQ(Filas("PP"), QStringList{"1|GN|250.5|12|<null>|<null>|real"});
  EXPECT_EQ(g->Rows(), 2);
  f->Unload();
  f = Abre41();
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), "GN");
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 3), "MJ");
}

// Several rows are checked before the write as a single one is: a blank quantity is asked for,
// a quantity that does not read is refused, and nothing is written until both are mended.
TEST_F(Energia, CadaRenglonSeRevisaAntesDeEscribirYSeNumera) {
  Consumo("PP", "1", "CA", 5.0, "2");
  frmsec1_4* f = Abre41();
  auto* g = f->mshGrid;
  const QStringList combustibles = {"CA", "DI", "GN"};
  g->SetRows(4);
  for (int r = 1; r <= 3; ++r) {
    g->SetTextMatrix(r, 1, combustibles[r - 1]);
    g->SetTextMatrix(r, 2, r == 2 ? QString() : QStringLiteral("1.5"));
    g->SetTextMatrix(r, 3, QStringLiteral("kg"));
  }
  ui.EsperaMensaje(QStringLiteral("Especifique la cantidad."));
  f->cmdGuardar->click();
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->Col(), 2);
  EXPECT_EQ(Filas("PP"), QStringList{"1|CA|5|2|<null>|<null>|real"});

  g->SetTextMatrix(2, 2, QStringLiteral("1.5.7"));
  ui.EsperaMensaje(QStringLiteral("No se puede guardar \"1.5.7\""));
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("PP"), QStringList{"1|CA|5|2|<null>|<null>|real"});

  g->SetTextMatrix(2, 2, QStringLiteral("7,500"));
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("PP"), (QStringList{"1|CA|1.5|2|<null>|<null>|real", "2|DI|7500|2|<null>|<null>|real",
                                      "3|GN|1.5|2|<null>|<null>|real"}));
  // A row left without any text holds nothing to lose: it is not asked for.
  f->cmdAgregar->click();
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("PP").size(), 3);
  EXPECT_EQ(ui.Pendientes(), 0);
}

// The quantity typed through the grid: the opening key is its first figure.
TEST_F(Energia, TeclasDeCantidadEnElGrid) {
  frmsec1_4* f = Abre41();
  // The cell takes the box's text when Enter commits it; Escape leaves the cell as it was.
  Verifica_Teclas(ui, *f->mshGrid, 1,
                  {{2, "1.5⏎", "1.5", ""},
                   {2, "7,500⏎", "7500", ""},
                   {2, "1,5⏎", "", "coma solo separa miles"},
                   {2, "x5", "", "solo admite números"},
                   {2, "1..5", "", "ya tiene un punto"},
                   {2, "12.5.3", "", "ya tiene un punto"},
                   {2, "0.5⏎", "0.5", ""}},
                  [f] {
                    if (f->Text1->isVisible()) Pulsa(f->Text1, Qt::Key_Escape);
                  });
  // The typed quantities are not kept.
  ui.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbNo);
  f->Unload();
}

// The quantity column held to the keystroke table through the grid and the save. The cell takes
// the editor's text when Enter commits it, so a key refused before Enter leaves the cell blank,
// and a blank quantity is asked for: nothing is ever stored as another number.
class CantidadTecleada141 : public Energia, public ::testing::WithParamInterface<CasoCantidad> {};

TEST_P(CantidadTecleada141, ConsumoAnual) {
  frmsec1_4* f = Abre41();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  g.SetTextMatrix(1, 1, QStringLiteral("CA"));
  g.SetTextMatrix(1, 3, QStringLiteral("kg"));
  Verifica_Caso_Cantidad(ui,
                         {&g, 1, 2,
                          [f] {
                            if (f->Text1->isVisible()) Pulsa(f->Text1, Qt::Key_Escape);
                          },
                          [f] { f->cmdGuardar->click(); },
                          [this] {
                            QStringList cantidades;
                            for (const QString& fila : Filas(QStringLiteral("PP")))
                              cantidades << fila.section(u'|', 2, 2);
                            return cantidades;
                          }},
                         GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadTecleada141,
                         ::testing::Values(CasoCantidad{"1.5⏎", "1.5", "1.5", ""},
                                           CasoCantidad{"7,500⏎", "7500", "7500", ""},
                                           CasoCantidad{"1,5⏎", "", "", "coma solo separa miles"},
                                           CasoCantidad{"x5", "", "", "solo admite números"},
                                           CasoCantidad{"1..5", "", "", "ya tiene un punto"},
                                           CasoCantidad{"12.5.3", "", "", "ya tiene un punto"},
                                           CasoCantidad{"⏎", "", "", "Especifique la cantidad"}));

TEST_F(Energia, RevisionesDeRenglonVanAntesDeCualquierEscritura) {
  Consumo("PP", "1", "CA", 5.0, "2");
  frmsec1_4* f = Abre41();
  f->mshGrid->SetTextMatrix(1, 2, QString());
  ui.EsperaMensaje(QStringLiteral("Especifique la cantidad."));
  f->cmdGuardar->click();
  EXPECT_EQ(ui.Mensajes().back().titulo, "El campo no debe ir vacio");
  EXPECT_EQ(f->mshGrid->Col(), 2);
  EXPECT_EQ(Filas("PP").size(), 1);

  // An empty single row asks before the area is emptied; No keeps the stored rows.
  for (int c = 1; c <= 3; ++c) f->mshGrid->SetTextMatrix(1, c, QString());
  ui.EsperaMensaje(QStringLiteral("Esta acción implica borrar toda la información"), ui::vbNo);
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("PP").size(), 1);
  ui.EsperaMensaje(QStringLiteral("Esta acción implica borrar toda la información"), ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("Especifique el Tipo de Combustible."));
  f->cmdGuardar->click();
  EXPECT_TRUE(Filas("PP").isEmpty());
  EXPECT_EQ(ui.Pendientes(), 0);
}

TEST_F(Energia, CombustibleRepetidoSeMuestraTrasEscribirYPuedeEliminarse) {
  Criterio(49);
  frmsec1_4* f = Abre41();
  auto* g = f->mshGrid;
  g->SetRows(3);
  g->SetTextMatrix(1, 1, "CA");
  g->SetTextMatrix(2, 1, "ca");
  for (int r = 1; r <= 2; ++r) {
    g->SetTextMatrix(r, 2, "1");
    g->SetTextMatrix(r, 3, "kg");
  }
  ui.EsperaMensaje(QStringLiteral("Este producto ya existe"), ui::vbYes);
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("PP").size(), 2);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_TRUE(f->Modificado());
  // The criterion waits for a clean save.
  EXPECT_EQ(Resultado(49, "ctre_msj"), "");
}

// Every way of leaving unsaved edits, with every answer. A save that stops keeps the form, the
// area and the edits; No drops the edits; Cancel changes nothing.
struct CasoPregunta {
  const char* nombre;
  int disparador;  // 0 closing, 1 the cancel button, 2 another area
  int respuesta;
  bool abierta;
  const char* area;
  const char* cantidad;  // the quantity cell afterwards
  bool modificado;
};

void PrintTo(const CasoPregunta& c, std::ostream* os) { *os << c.nombre; }

class PreguntaCambios : public Energia, public ::testing::WithParamInterface<CasoPregunta> {};

TEST_P(PreguntaCambios, ConservaODescartaLoEditadoSegunLaRespuesta) {
  const CasoPregunta c = GetParam();
  Consumo("PP", "1", "CA", 10.0, "2");
  Consumo("SA", "1", "DI", 7.0, "5");
  frmsec1_4* f = Abre41();
  auto* g = f->mshGrid;
  Celda(g, 1, 2);
  Teclea(g, QStringLiteral("9"));
  Teclea(f->Text1, QStringLiteral("9"));
  Pulsa(f->Text1, Qt::Key_Return);
  ASSERT_TRUE(f->Modificado());
  // The unit emptied: a save stops at the row check.
  Celda(g, 1, 3);
  Pulsa(g, Qt::Key_Delete);
  ui.EsperaMensaje(kPregunta, c.respuesta);
  if (c.respuesta == ui::vbYes) ui.EsperaMensaje(QStringLiteral("Especifique la Unidad"));
  QPointer<frmsec1_4> vivo(f);
  switch (c.disparador) {
    case 0:
      f->cmdCerrar->click();
      break;
    case 1:
      f->cmdCancelar->click();
      break;
    default:
      f->optTipoConsumo(1)->click();
  }
  EXPECT_EQ(ui.Pendientes(), 0);
  EXPECT_EQ(Filas("PP"), QStringList{"1|CA|10|2|<null>|<null>|real"});
  EXPECT_EQ(!vivo.isNull() && Abierta("frmsec1_4"), c.abierta);
  if (!c.abierta) return;
  EXPECT_EQ(f->Area(), c.area);
  EXPECT_EQ(f->optTipoConsumo(0)->Value(), f->Area() == "PP");
  EXPECT_EQ(g->TextMatrix(1, 2), c.cantidad);
  EXPECT_EQ(f->Modificado(), c.modificado);
}

INSTANTIATE_TEST_SUITE_P(
    Matriz, PreguntaCambios,
    ::testing::Values(CasoPregunta{"CerrarSiFalla", 0, ui::vbYes, true, "PP", "99", true},
                      CasoPregunta{"CerrarNo", 0, ui::vbNo, false, "", "", false},
                      CasoPregunta{"CerrarCancela", 0, ui::vbCancel, true, "PP", "99", true},
                      CasoPregunta{"CancelarSiFalla", 1, ui::vbYes, true, "PP", "99", true},
                      CasoPregunta{"CancelarNo", 1, ui::vbNo, true, "PP", "10", false},
                      CasoPregunta{"CancelarCancela", 1, ui::vbCancel, true, "PP", "99", true},
                      CasoPregunta{"AreaSiFalla", 2, ui::vbYes, true, "PP", "99", true},
                      CasoPregunta{"AreaNo", 2, ui::vbNo, true, "SA", "7", false},
                      CasoPregunta{"AreaCancela", 2, ui::vbCancel, true, "PP", "99", true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Energia, CambioDeAreaTrasGuardarBienSiCambia) {
  Consumo("PP", "1", "CA", 10.0, "2");
  frmsec1_4* f = Abre41();
  f->mshGrid->SetTextMatrix(1, 2, QStringLiteral("11"));
  f->cmdAgregar->click();
  ui.EsperaMensaje(kPregunta, ui::vbYes);
  f->optTipoConsumo(2)->click();
  EXPECT_EQ(f->Area(), "AE");
  EXPECT_TRUE(f->optTipoConsumo(2)->Value());
  EXPECT_EQ(Filas("PP"), QStringList{"1|CA|11|2|<null>|<null>|real"});
}

// A write the database refuses leaves the stored rows as they were and the edits unsaved.
TEST_F(Energia, EscrituraFallidaConservaLosRenglonesGuardados) {
  Consumo("PP", "1", "CA", 10.0, "2");
  frmsec1_4* f = Abre41();
  f->mshGrid->SetTextMatrix(1, 2, QStringLiteral("11"));
  f->cmdAgregar->click();
  Base().Execute(
      QStringLiteral("CREATE TRIGGER rechaza BEFORE INSERT ON CONENER BEGIN SELECT RAISE(ABORT, "
                     "'sin espacio'); END"));
  ui.EsperaMensaje(QStringLiteral("sin espacio"));
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("PP"), QStringList{"1|CA|10|2|<null>|<null>|real"});
  EXPECT_TRUE(f->Modificado());
  ui.EsperaMensaje(kPregunta, ui::vbCancel);
  f->cmdCerrar->click();
  EXPECT_TRUE(Abierta("frmsec1_4"));
  Base().Execute(QStringLiteral("DROP TRIGGER rechaza"));
}

TEST_F(Energia, TeclaSuprCuentaComoCambioSinGuardar) {
  Consumo("PP", "1", "CA", 10.0, "2");
  frmsec1_4* f = Abre41();
  Celda(f->mshGrid, 1, 2);
  Pulsa(f->mshGrid, Qt::Key_Delete);
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 2), "");
  EXPECT_TRUE(f->Modificado());
  ui.EsperaMensaje(kPregunta, ui::vbNo);
  f->cmdCerrar->click();
  EXPECT_FALSE(Abierta("frmsec1_4"));
  EXPECT_EQ(Filas("PP"), QStringList{"1|CA|10|2|<null>|<null>|real"});
}

TEST_F(Energia, EliminarRenglones) {
  Consumo("PP", "1", "CA", 1.0, "2");
  Consumo("PP", "2", "DI", 2.0, "2");
  Consumo("PP", "3", "GN", 3.0, "2");
  frmsec1_4* f = Abre41();
  auto* g = f->mshGrid;
  Celda(g, 2, 1);
  f->cmdEliminar->click();
  EXPECT_EQ(g->Rows(), 3);
  EXPECT_EQ(g->Row(), 2);
  EXPECT_EQ(g->TextMatrix(2, 1), "GN");
  f->cmdEliminar->click();
  EXPECT_EQ(g->Row(), 1);
  f->cmdEliminar->click();
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, 1), "");
  EXPECT_EQ(g->TextMatrix(1, 3), "");
  EXPECT_TRUE(f->Modificado());
}

// Criterion 49: process and service diagrams with the fuel symbol against the rows per area.
TEST_F(Energia, CombustibleDeLosDiagramasContraLosRenglonesPorArea) {
  struct Caso {
    QStringList diagramas;  // names of the diagrams whose processes show the fuel symbol
    QStringList areas;      // one stored row per area listed
    bool cumple;
  };
  const Caso casos[] = {
      {{}, {"PP"}, false},
      {{"Proceso de pintura"}, {}, false},
      {{"Proceso de pintura"}, {"AE"}, true},
      {{"Servicios auxiliares"}, {"PP"}, false},
      {{"Servicios auxiliares"}, {"SA"}, true},
      {{"SERVICIOS  Generales"}, {"SA"}, true},
      {{"Servicio de comedor"}, {"PP"}, true},
      {{"Proceso", "Servicios auxiliares"}, {"PP"}, false},
      {{"Proceso", "Servicios auxiliares"}, {"PP", "SA"}, true},
  };
  int n = 0;
  for (const Caso& c : casos) {
    Base().Execute(QStringLiteral("DELETE FROM CONENER"));
    Base().Execute(QStringLiteral("DELETE FROM DESCPRO"));
    Base().Execute(QStringLiteral("DELETE FROM DIAGRAMA"));
    int d = 0;
    for (const QString& nombre : c.diagramas) {
      ++d;
      Inserta(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_nomb) VALUES (?, ?, ?)"),
              {Clave(), d, nombre});
      Inserta(
          QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_comb) VALUES "
                         "(?, ?, ?, 'SI'), (?, ?, ?, 'NO')"),
          {Clave(), d, 10 * d, Clave(), d, 10 * d + 1});
    }
    // A process with the symbol on a diagram that has no row is not counted.
    Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_comb) VALUES "
                           "(?, 99, 99, 'SI')"),
            {Clave()});
    for (const QString& area : c.areas) Consumo(area, "1", "CA", 1.0, "2");
    EXPECT_EQ(seccion1::Cumple_Criterio_49(Clave()), c.cumple) << "case " << n;
    ++n;
  }
}

TEST_F(Energia, GuardarRegistraElCriterio49) {
  Criterio(49);
  Inserta(QStringLiteral("INSERT INTO DIAGRAMA (diag_clve_sis, diag_clve, diag_nomb) VALUES (?, 1, "
                         "'Servicios auxiliares')"),
          {Clave()});
  Inserta(QStringLiteral("INSERT INTO DESCPRO (depro_clve_sis, depro_diag, depro_ptem, depro_comb) VALUES "
                         "(?, 1, 1, 'SI')"),
          {Clave()});
  frmsec1_4* f = Abre41();
  f->mshGrid->SetTextMatrix(1, 1, "CA");
  f->mshGrid->SetTextMatrix(1, 2, "1");
  f->mshGrid->SetTextMatrix(1, 3, "kg");
  ui.EsperaMensaje(QStringLiteral("Verificar la correspondencia del reporte de consumo"));
  f->cmdGuardar->click();
  EXPECT_EQ(ui.Mensajes().back().titulo, "Verificar relación entre Tablas");
  EXPECT_EQ(Resultado(49, "ctre_ok"), "0");
  EXPECT_TRUE(Resultado(49, "ctre_msj").startsWith("Verificar la correspondencia"));

  f->optTipoConsumo(1)->click();
  f->mshGrid->SetTextMatrix(1, 1, "DI");
  f->mshGrid->SetTextMatrix(1, 2, "2");
  f->mshGrid->SetTextMatrix(1, 3, "lt");
  f->cmdGuardar->click();
  EXPECT_EQ(Resultado(49, "ctre_ok"), "1");
  EXPECT_EQ(Resultado(49, "ctre_msj"), core::kCriterioCorrecto);
}

// A fuel given twice, in any case, is met at the lowest row that has a twin: its first twin is
// marked and, when the user agrees, taken out of the grid.
TEST_F(Energia, CombustibleRepetidoSeMarcaEnSuPrimerGemelo) {
  frmsec1_4* f = Abre41();
  ASSERT_NE(f, nullptr);
  auto* g = f->mshGrid;
  const QStringList combustibles = {"DI", "GN", "CA", "gn", "ca"};
  g->SetRows(int(combustibles.size()) + 1);
  for (int r = 1; r <= combustibles.size(); ++r) {
    g->SetTextMatrix(r, 1, combustibles[r - 1]);
    g->SetTextMatrix(r, 2, QString::number(r));
    g->SetTextMatrix(r, 3, QStringLiteral("kg"));
  }
  ui.EsperaMensaje(QStringLiteral("Este producto ya existe"), ui::vbNo);
  f->cmdGuardar->click();
  EXPECT_EQ(g->Row(), 4);
  EXPECT_EQ(g->Col(), 1);
  ASSERT_EQ(g->Rows(), 6);

  ui.EsperaMensaje(QStringLiteral("Este producto ya existe"), ui::vbYes);
  f->cmdGuardar->click();
  ASSERT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->TextMatrix(2, 1), "GN");
  EXPECT_EQ(g->TextMatrix(4, 1), "ca");

  ui.EsperaMensaje(QStringLiteral("Este producto ya existe"), ui::vbYes);
  f->cmdGuardar->click();
  f->cmdGuardar->click();
  EXPECT_FALSE(f->Modificado());
  EXPECT_EQ(Filas("PP"), (QStringList{"1|DI|1|2|<null>|<null>|real", "2|GN|2|2|<null>|<null>|real",
                                      "3|CA|3|2|<null>|<null>|real"}));
}

}  // namespace
}  // namespace zqv::pruebas
