#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <vector>

#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Conexion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "sections/sec4/ResiduosTexto.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "sections/sec4/estatal/frmResSolid5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"
#include "sections/sec4/estatal/frmSec4_1BEsta52.h"
#include "tests/sections/sec4/estatal/FormaEstatalAbierta.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/OtroPrograma.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4::estatal {
namespace {

using core::G;
using pruebas::Q;

class frmResSolid5Test : public FormaEstatalAbierta<frmResSolid5> {
 protected:
  frmResSolid5Test() : FormaEstatalAbierta(Q("frmResSolid5"), Registra_Formas_Estatales) {}
  QString R() { return G().gsReporte[0]; }
  void Residuo(int clave, const char* tipoDestino1 = nullptr) {
    Inserta(
        "INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
        "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, ?, 'PR', 'RSU', 'RES-01', 2.5, '3', 'CT', 30)",
        {R(), clave});
    if (tipoDestino1)
      Inserta(
          "INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, desrs_tipoDestino, "
          "desrs_momadf) VALUES (?, ?, 1, ?, 'RS')",
          {R(), clave, Q(tipoDestino1)});
  }
  void Tecla(int fila, int col, int tecla) {
    grid->SetRow(fila);
    grid->SetCol(col);
    forma->mshGrid_KeyPress(tecla);
  }
  template <class T>
  T* Abierta(const char* nombre) {
    return qobject_cast<T*>(ui::Forms::Busca(Q(nombre)));
  }
};

TEST_F(frmResSolid5Test, CargaYNumeraLosRenglonesNuevos) {
  Abre();
  ASSERT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->TextMatrix(2, 1), "1");
  forma->Unload();

  Residuo(4, "AC");
  Residuo(9);
  Abre();
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(2, 1), "4");
  EXPECT_EQ(grid->TextMatrix(2, 7), "ton");
  EXPECT_EQ(grid->TextMatrix(2, 10), "Acopio");
  EXPECT_EQ(grid->TextMatrix(3, 10), "");
  forma->Agrega_Renglon_a_Grid();
  EXPECT_EQ(grid->TextMatrix(4, 1), "10");
  EXPECT_FALSE(forma->Edicion->Modificado());
}

// Stored wastes out of order and with gaps: each comes back once, in its own row, with its stored
// number and the pictures and height of any other row, at the opening and after Cancelar alike.
// Every row shows the one movement picture, not a copy of its own: a large table held kilobytes
// a row in them.
TEST_F(frmResSolid5Test, CargaCadaResiduoGuardadoUnaVezConSuNumero) {
  std::vector<int> claves = {17, 3, 250, 8, 41, 9, 120, 5};
  for (int clave : claves)
    Inserta(
        "INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
        "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, ?, ?, 'RSU', 'RES-01', 2.5, '3', 'CT', 30)",
        {R(), clave, QString("A%1").arg(clave)});
  std::sort(claves.begin(), claves.end());
  Abre();
  qint64 icono = 0;
  for (const char* momento : {"al abrir", "tras Cancelar"}) {
    SCOPED_TRACE(momento);
    ASSERT_EQ(grid->Rows(), 2 + int(claves.size()));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->TopRow(), 2);
    for (int i = 0; i < int(claves.size()); ++i) {
      const int fila = 2 + i;
      SCOPED_TRACE(fila);
      EXPECT_EQ(grid->TextMatrix(fila, 1), QString::number(claves[size_t(i)]));
      EXPECT_EQ(grid->TextMatrix(fila, 2), QString("A%1").arg(claves[size_t(i)]));
      EXPECT_EQ(grid->TextMatrix(fila, 6), "2.5");
      for (int c : {11, 13, 15}) {
        grid->SetRow(fila);
        grid->SetCol(c);
        EXPECT_FALSE(grid->CellPicture().isNull()) << c;
        if (icono == 0) icono = grid->CellPicture().cacheKey();
        EXPECT_EQ(grid->CellPicture().cacheKey(), icono) << c;
      }
      if (fila > 3) {
        EXPECT_EQ(grid->RowHeight(fila), grid->RowHeight(3));
      }
    }
    EXPECT_FALSE(forma->Edicion->Modificado());
    forma->Edicion->cmdCancelar_Click();
  }
  forma->Agrega_Renglon_a_Grid();
  EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, 1), "251");
}

// The key that opens the quantity editor is its first character, through the editor's own rules:
// a number may begin with its point or its sign, and a key no number takes is told its reason and
// stays in the cell, which the save then refuses, rather than leave the number it replaced.
TEST_F(frmResSolid5Test, LaTeclaQueAbreLaCantidadEsSuPrimerCaracter) {
  Abre();
  ui_.ToleraMensajes(true);
  struct Caso {
    int tecla;
    bool abre;
    const char* celda;
  };
  // A letter opens the editor as the first key of a word would, and is refused there (no number
  // holds one): the cell keeps its number.
  for (const Caso& c : std::vector<Caso>{{' ', false, "12"},
                                         {225 /* á */, true, "12"},
                                         {'.', true, "."},
                                         {'5', true, "5"},
                                         {'-', true, "-"},
                                         {241 /* ñ */, true, "12"}}) {
    forma->Edicion->txtDato->hide();
    grid->SetTextMatrix(2, 6, "12");
    Tecla(2, 6, c.tecla);
    EXPECT_EQ(!forma->Edicion->txtDato->isHidden(), c.abre) << c.tecla;
    EXPECT_EQ(grid->TextMatrix(2, 6), Q(c.celda)) << c.tecla;
  }
  EXPECT_TRUE(ui_.Mensajes().back().texto.contains(Q("solo admite números")));
}

// Both number columns held to the keystroke table through the grid and the save, with the
// numbers whose first figure or point the editor once lost.
struct ColumnaGeneracion {
  int col;
  const char* campo;
  pruebas::CasoCantidad caso;
};

void PrintTo(const ColumnaGeneracion& c, std::ostream* os) { *os << c.campo << " \"" << c.caso.teclas << '"'; }

class CantidadGeneracion : public frmResSolid5Test, public ::testing::WithParamInterface<ColumnaGeneracion> {};

TEST_P(CantidadGeneracion, SeGuardaComoSeTeclea) {
  const ColumnaGeneracion c = GetParam();
  Abre();
  const QStringList celdas = {"", "1", "PR:Taller", "RME", "", "RES-20", "12.5", "kg", "CT", "10", "Acopio"};
  for (int col = 2; col < celdas.size(); ++col) grid->SetTextMatrix(2, col, col == c.col ? QString() : celdas.at(col));
  pruebas::Verifica_Caso_Cantidad(ui_,
                                  {grid, 2, c.col,
                                   [this] {
                                     if (forma->Edicion->txtDato->isVisible())
                                       QTest::keyClick(forma->Edicion->txtDato, Qt::Key_Escape);
                                   },
                                   [this] { forma->cmdGuardar_Click(); },
                                   [this, c] {
                                     QStringList r;
                                     auto rs = Base().OpenRecordset(
                                         QStringLiteral("SELECT %1 FROM GEMARESOLUR").arg(Q(c.campo)), {},
                                         db::dbOpenSnapshot);
                                     for (; !rs.Eof(); rs.MoveNext()) r << core::Texto_Numero(rs.Fields(0).Value());
                                     return r;
                                   }},
                                  c.caso);
}

std::vector<ColumnaGeneracion> Casos_Generacion() {
  std::vector<pruebas::CasoCantidad> casos = pruebas::Casos_Cantidad_Con({{"⏎", "", "", "datos faltantes"}});
  for (const pruebas::CasoCantidad& extra :
       {pruebas::CasoCantidad{"1234.75⏎", "1234.75", "1234.75", ""}, pruebas::CasoCantidad{"345⏎", "345", "345", ""},
        pruebas::CasoCantidad{"12.5⏎", "12.5", "12.5", ""}, pruebas::CasoCantidad{"0.5⏎", "0.5", "0.5", ""},
        pruebas::CasoCantidad{".5⏎", ".5", "0.5", ""}})
    casos.push_back(extra);
  std::vector<ColumnaGeneracion> r;
  for (const auto& caso : casos) {
    r.push_back({6, "gmrs_cant", caso});
    r.push_back({9, "gmrs_tmax", caso});
  }
  return r;
}

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadGeneracion, ::testing::ValuesIn(Casos_Generacion()));

TEST_F(frmResSolid5Test, LaCadenaDeMovimientosAvisaQueFalta) {
  Abre();
  struct Caso {
    int columna;
    const char* mensaje;
  };
  for (const Caso& c : std::vector<Caso>{{11, "Seleccione el Tipo de Destino 1"},
                                         {12, "Es necesario capturar DESTINO 1 para habilitar DESTINO 2"},
                                         {13, "Es necesario capturar DESTINO 1 para habilitar DESTINO 2"},
                                         {14, "Es necesario capturar DESTINO 2 para habilitar DESTINO 3"},
                                         {15, "DESTINO 3, cuando aplique"}}) {
    ui_.EsperaMensaje(Q(c.mensaje));
    Tecla(2, c.columna, 13);
  }
  grid->SetTextMatrix(2, 10, "Acopio");
  ui_.EsperaMensaje("Guarde su información antes de continuar");
  Tecla(2, 11, 13);
  EXPECT_EQ(ui::Forms::Busca("frmSec4_1BEsta5"), nullptr);
}

// Another program holds the file while the user saves 12 wastes: the save ends at once, whole,
// within its short wait, and says so in the program's words; no row is blamed, nothing is kept,
// the edit stays on screen unsaved. Once the file is free the same Guardar stores it. Before,
// the save waited 5 s per row, committed the rows reached after the file came free and blamed the
// rows in a box titled "Información duplicada.".
TEST_F(frmResSolid5Test, UnArchivoRetenidoAcabaElGuardadoEnteroYConservaLaEdicion) {
  for (int clave = 1; clave <= 12; ++clave)
    Inserta(
        "INSERT INTO GEMARESOLUR (gmrs_clve_sis, gmrs_clve, gmrs_area, gmrs_tire, gmrs_resi, gmrs_cant, "
        "gmrs_unid, gmrs_alma, gmrs_tmax) VALUES (?, ?, 'PR', 'RSU', ?, 2.5, '3', 'CT', 30)",
        {R(), clave, QStringLiteral("RES-%1").arg(clave, 2, 10, QLatin1Char('0'))});
  Abre();
  ASSERT_EQ(grid->Rows(), 14);
  grid->SetTextMatrix(2, 6, "7.25");
  grid->SetTextMatrix(13, 6, "9");
  const QStringList antes = pruebas::Contenido_Base(carpeta.Ruta_Base());
  pruebas::OtroPrograma otro(carpeta.Ruta_Base());
  ASSERT_TRUE(otro.Retiene());

  ui_.EsperaMensaje(Q("La base de datos está en uso por otro programa. Sus cambios siguen en la ventana: "
                      "ciérrelo y vuelva a guardar."));
  QElapsedTimer medido;
  medido.start();
  forma->cmdGuardar_Click();
  EXPECT_LT(medido.elapsed(), db::Conexion::kEsperaArchivoMs + 10000);
  EXPECT_EQ(ui_.Pendientes(), 0);
  for (const auto& m : ui_.Mensajes()) EXPECT_FALSE(m.texto.contains(Q("verifique la línea"))) << m.texto.toStdString();
  EXPECT_EQ(grid->TextMatrix(2, 6), "7.25");
  EXPECT_EQ(grid->TextMatrix(13, 6), "9");
  ASSERT_TRUE(otro.Suelta());
  EXPECT_EQ(pruebas::Contenido_Base(carpeta.Ruta_Base()), antes);
  // Closing asks about the edit still unsaved; Cancelar keeps the window.
  ui_.EsperaMensaje(Q("Guarda y continua"), ui::vbCancel);
  forma->Unload();
  ASSERT_TRUE(forma && forma->Cargada());

  forma->cmdGuardar_Click();
  EXPECT_EQ(ui_.Pendientes(), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR WHERE gmrs_clve = 1 AND gmrs_cant = 7.25"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR WHERE gmrs_clve = 12 AND gmrs_cant = 9"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR"), 12);
}

TEST_F(frmResSolid5Test, GuardaReleeYElimina) {
  Abre();
  // An incomplete row: the question; on No nothing is written.
  ui_.EsperaMensaje("datos faltantes", ui::vbNo);
  forma->cmdGuardar_Click();
  grid->SetRow(2);
  grid->SetCol(2);
  EXPECT_EQ(grid->CellBackColor(), 255);

  const QStringList celdas = {"", "1", "PR:Taller", "RME", "", "RES-20", "12.5", "kg", "CT", "10", "Acopio"};
  for (int c = 1; c < celdas.size(); ++c) grid->SetTextMatrix(2, c, celdas.at(c));
  forma->cmdAgregar_Click();
  for (int c = 2; c < celdas.size(); ++c) grid->SetTextMatrix(3, c, celdas.at(c));
  ui_.EsperaMensaje("Datos repetidos detectados");
  forma->cmdGuardar_Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR"), 0);

  grid->SetTextMatrix(3, 5, "RES-21");
  // The destination type is stored with its movement, before its transport and destination.
  forma->cmdGuardar_Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR"), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_tipoDestino = 'AC' AND desrs_clve_trars = 1"), 2);
  ASSERT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->TextMatrix(2, 2), "PR:Taller");
  EXPECT_EQ(grid->TextMatrix(2, 6), "12.5");
  EXPECT_EQ(grid->TextMatrix(3, 1), "2");
  EXPECT_EQ(grid->TextMatrix(2, 10), "Acopio");
  EXPECT_EQ(grid->TextMatrix(3, 10), "Acopio");

  grid->SetRow(2);
  ui_.EsperaMensaje("Se eliminará el renglon", ui::vbYes);
  forma->cmdEliminar_Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR"), 1);
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->Row(), 2);
  // The only row left is emptied but keeps its number.
  ui_.EsperaMensaje("Se eliminará el renglon", ui::vbYes);
  forma->cmdEliminar_Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR"), 0);
  EXPECT_EQ(grid->TextMatrix(2, 1), "2");
  EXPECT_EQ(grid->TextMatrix(2, 2), "");
}

TEST_F(frmResSolid5Test, LosBotonesOcultosCorrenLosComandos) {
  Abre();
  ASSERT_EQ(grid->Rows(), 3);
  forma->cmdAgregar->Click();
  EXPECT_EQ(grid->Rows(), 4);
  forma->cmdCancelar->Click();
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_TRUE(forma->cmdSiguiente->isHidden());
  EXPECT_EQ(forma->cmdSiguiente->Caption(), "Procedencia");
}

TEST_F(frmResSolid5Test, ManejoDeResiduosVaciaLosMovimientosSiguientes) {
  Abre();
  grid->SetTextMatrix(2, 12, "Reciclaje");
  grid->SetTextMatrix(2, 14, "Manejo de Residuos");
  Tecla(2, 10, 13);
  ASSERT_FALSE(forma->cboTipoDestino->isHidden());
  emit forma->cboTipoDestino->DropDown();
  EXPECT_EQ(forma->cboTipoDestino->ListCount(), 4);
  forma->cboTipoDestino->SetListIndex(3);
  EXPECT_EQ(grid->TextMatrix(2, 10), "Manejo de Residuos");
  EXPECT_EQ(grid->TextMatrix(2, 12), "");
  EXPECT_EQ(grid->TextMatrix(2, 14), "");
  EXPECT_TRUE(forma->cboTipoDestino->isHidden());
}

TEST_F(frmResSolid5Test, TransporteYDestinoPorSusEmergentesYCierreConLaTabla) {
  Residuo(1);
  Abre();
  grid->SetTextMatrix(2, 10, "Reciclaje");
  Tecla(2, 11, 13);
  QPointer<frmSec4_1BEsta5> transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  EXPECT_EQ(transporte->lblResiduo->text(), Q("RES-01: Residuos de alimentos"));
  EXPECT_TRUE(transporte->lblAviso->text().endsWith("Destino: Reciclaje"));
  ui::FlexGrid* t = transporte->mshGrid;
  ASSERT_EQ(t->Rows(), 5);
  // Before the transport is stored the destination does not open.
  t->SetRow(4);
  t->SetCol(9);
  ui_.EsperaMensaje("Guarde su información antes de continuar");
  emit t->DblClick();

  t->SetTextMatrix(4, 2, "SF:15");
  t->SetTextMatrix(4, 3, "2.5");
  t->SetCol(4);
  emit t->DblClick();
  EXPECT_EQ(t->TextMatrix(4, 4), "ton");
  t->SetTextMatrix(4, 5, "[Nombre: Fletes]");
  transporte->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANRESOLUR WHERE trars_frec = 'SF' AND trars_dias_frec = '15' "
                   "AND trars_unid = '3'"),
            1);

  t->SetCol(9);
  emit t->DblClick();
  QPointer<frmSec4_1BEsta52> destino = Abierta<frmSec4_1BEsta52>("frmSec4_1BEsta52");
  ASSERT_TRUE(destino);
  ui::FlexGrid* d = destino->mshGrid;
  d->SetTextMatrix(4, 2, "RS");
  // A destination carries what was generated: past a 16-bit whole number and with decimals.
  d->SetTextMatrix(4, 6, "35000");
  destino->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_cant = 35000"), 1);
  d->SetTextMatrix(4, 6, "1250.5");
  destino->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_tipoDestino = 'RC' AND desrs_cant = 1250.5"), 1);

  // The stored destination now lets movement 2 be typed; the table reloads it.
  forma->Edicion->cmdCancelar_Click();
  EXPECT_EQ(grid->TextMatrix(2, 10), "Reciclaje");
  Tecla(2, 12, 13);
  EXPECT_FALSE(forma->cboTipoDestino->isHidden());

  // Closing the table closes every pop-up opened from it.
  forma->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(transporte);
  EXPECT_FALSE(destino);
}

// The quantities of the transport and destination pop-ups typed through their grids: the key
// that opens the editor is the first figure; both take any number as typed.
TEST_F(frmResSolid5Test, CantidadesDeTransporteYDestinoComoSeTeclean) {
  Residuo(1);
  Abre();
  grid->SetTextMatrix(2, 10, "Reciclaje");
  Tecla(2, 11, 13);
  QPointer<frmSec4_1BEsta5> transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  auto cierra = [](EdicionEstatal* e) {
    return [e] {
      if (e->txtDato->isVisible()) QTest::keyClick(e->txtDato, Qt::Key_Escape);
    };
  };
  pruebas::Verifica_Teclas(ui_, *transporte->mshGrid, 4,
                           {{kTrCantidad, "1234.75⏎", "1234.75", ""},
                            {kTrCantidad, "345⏎", "345", ""},
                            {kTrCantidad, "0.5⏎", "0.5", ""},
                            {kTrCantidad, ".5⏎", ".5", ""},
                            {kTrCantidad, "7,500⏎", "7500", ""},
                            {kTrCantidad, "x", "", "solo admite números"}},
                           cierra(transporte->Edicion));
  transporte->mshGrid->SetTextMatrix(4, kTrFrecuencia, "SF:15");
  transporte->mshGrid->SetTextMatrix(4, kTrCantidad, "2.5");
  transporte->mshGrid->SetTextMatrix(4, kTrUnidad, "ton");
  transporte->cmdComando_Click(0);
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM TRANRESOLUR WHERE trars_cant = 2.5"), 1);
  transporte->mshGrid->SetRow(4);
  transporte->mshGrid->SetCol(kTrDestino);
  emit transporte->mshGrid->DblClick();
  QPointer<frmSec4_1BEsta52> destino = Abierta<frmSec4_1BEsta52>("frmSec4_1BEsta52");
  ASSERT_TRUE(destino);
  // The pop-up opened by a double click is the active window, as the user meets it.
  destino->activateWindow();
  QCoreApplication::processEvents();
  pruebas::Verifica_Teclas(ui_, *destino->mshGrid, 4,
                           {{kDeCantidad, "1234⏎", "1234", ""},
                            {kDeCantidad, "1250.5⏎", "1250.5", ""},
                            {kDeCantidad, "35000⏎", "35000", ""}},
                           cierra(destino->Edicion));
}

TEST_F(frmResSolid5Test, EliminarTransporteBorraSuDestino) {
  Residuo(1, "AC");
  Inserta(
      "INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec) VALUES (?, 1, 1, "
      "'D')",
      {R()});
  Abre();
  Tecla(2, 11, 13);
  auto* transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  EXPECT_EQ(transporte->mshGrid->TextMatrix(4, 2), "D");
  ui_.EsperaMensaje("Una vez eliminada la transferencia", ui::vbYes);
  transporte->cmdComando_Click(2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANRESOLUR"), 0);
  // What the destination was goes; its type is the table's and stays with the movement.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_momadf IS NOT NULL"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_tipoDestino = 'AC'"), 1);
  EXPECT_EQ(transporte->mshGrid->TextMatrix(4, 1), "1");
  EXPECT_EQ(transporte->mshGrid->TextMatrix(4, 2), "");
}

TEST_F(frmResSolid5Test, UnTransporteSinFrecuenciaSeMarcaYNoSeGuarda) {
  Residuo(1, "AC");
  Abre();
  Tecla(2, 11, 13);
  auto* transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  ui::FlexGrid* t = transporte->mshGrid;
  t->SetTextMatrix(4, 5, "[Nombre: Fletes]");
  ui_.EsperaMensaje("por falta de información");
  transporte->cmdComando_Click(0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TRANRESOLUR"), 0);
  t->SetRow(4);
  t->SetCol(kTrFrecuencia);
  EXPECT_EQ(t->CellBackColor(), Color_Estado_Celda(GridResiduos::Emergente, "FaltaDato", t->BackColor()));
  EXPECT_EQ(t->TextMatrix(4, 5), "[Nombre: Fletes]");
}

TEST_F(frmResSolid5Test, ElTransporteApareceGradualmente) {
  Residuo(1);
  Abre();
  grid->SetTextMatrix(2, 10, "Reciclaje");
  Tecla(2, 11, 13);
  auto* transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  EXPECT_EQ(transporte->Transparencia(), 0);
  std::vector<int> vistas;
  for (int i = 0; i < 44; ++i) {
    emit transporte->Timer1->Tick();
    vistas.push_back(transporte->Transparencia());
  }
  EXPECT_EQ(vistas.front(), 6);
  EXPECT_EQ(vistas[41], 252);
  EXPECT_EQ(vistas[42], 255);
  EXPECT_FALSE(transporte->Timer1->Enabled());
}

TEST_F(frmResSolid5Test, UnGuardadoFallidoAvisaYNoTocaLoGuardado) {
  Residuo(1, "AC");
  Abre();
  grid->SetTextMatrix(2, 2, QString(300, 'A'));  // longer than the column takes
  grid->SetTextMatrix(2, 10, "");                // would delete the movement if it went through
  ui_.EsperaMensaje("Se detectaron problemas en las líneas del proceso de guardado");
  forma->cmdGuardar_Click();
  EXPECT_EQ(grid->TextMatrix(2, 2), QString(300, 'A'));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM GEMARESOLUR WHERE gmrs_area = 'PR'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR"), 1);
}

TEST_F(frmResSolid5Test, LaFrecuenciaDelTransporteEsUnaSola) {
  Residuo(1);
  Abre();
  grid->SetTextMatrix(2, 10, "Reciclaje");
  Tecla(2, 11, 13);
  auto* transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  transporte->mshGrid->SetRow(4);
  transporte->mshGrid->SetCol(2);
  emit transporte->mshGrid->DblClick();
  auto* editor = ui::Forms::Busca("frmSec4_1Pop1");
  ASSERT_TRUE(editor);
  auto* lista = editor->findChild<ui::ListView*>("lvwManejo");
  ASSERT_TRUE(lista);
  ASSERT_GE(lista->Count(), 2);
  for (int i : {1, 2}) {
    lista->SetSelected(i, true);
    emit lista->ItemClick(i);
  }
  const QString celda = transporte->mshGrid->TextMatrix(4, 2);
  EXPECT_FALSE(celda.contains(','));
  EXPECT_EQ(celda, lista->ItemText(2));
}

// What the movement pop-ups store is no edit of the table: closing it asks only while the table
// itself shows something the database does not hold.
class PreguntaAlCerrar : public frmResSolid5Test {
 protected:
  // Stores the open transport pop-up's movement with a frequency and closes it.
  void Guarda_Transporte_Y_Cierra(bool conDestino) {
    Tecla(2, 11, 13);
    QPointer<frmSec4_1BEsta5> transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
    ASSERT_TRUE(transporte);
    transporte->mshGrid->SetTextMatrix(4, kTrFrecuencia, "D");
    transporte->cmdComando_Click(0);
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM TRANRESOLUR WHERE trars_frec = 'D'"), 1);
    if (conDestino) {
      transporte->mshGrid->SetRow(4);
      transporte->mshGrid->SetCol(kTrDestino);
      emit transporte->mshGrid->DblClick();
      QPointer<frmSec4_1BEsta52> destino = Abierta<frmSec4_1BEsta52>("frmSec4_1BEsta52");
      ASSERT_TRUE(destino);
      destino->mshGrid->SetTextMatrix(4, 2, "RS");
      destino->cmdComando_Click(0);
      ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR"), 1);
      destino->cmdComando_Click(4);
    }
    transporte->cmdComando_Click(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Closes the table (a question is answered No); whether it asked.
  bool Cierra_Preguntando() {
    auto preguntas = [this] { return ui_.TextosDeMensajes().filter(Q("Guarda y continua")).size(); };
    const auto antes = preguntas();
    forma->Unload();
    return preguntas() > antes;
  }
};

TEST_F(PreguntaAlCerrar, SoloPorLoQueLaTablaNoGuardo) {
  struct Caso {
    const char* tipoGuardado;  // the stored destination type of movement 1, or none
    const char* eligeEnTabla;  // the type chosen in the table before opening the pop-up, or none
    bool conDestino;           // the destination is stored too (with it the chosen type)
    bool editaTabla;           // a cell of the table is typed over afterwards
    bool pregunta;
  };
  for (const Caso& c : std::vector<Caso>{{"AC", nullptr, false, false, false},
                                         {"AC", nullptr, true, false, false},
                                         {nullptr, "Reciclaje", true, false, false},
                                         {"AC", "Reciclaje", true, false, false},
                                         // A chosen type is kept only with its destination.
                                         {nullptr, "Reciclaje", false, false, true},
                                         {"AC", nullptr, false, true, true},
                                         {nullptr, "Reciclaje", true, true, true}}) {
    SCOPED_TRACE(std::string(c.tipoGuardado ? c.tipoGuardado : "-") + "/" +
                 (c.eligeEnTabla ? c.eligeEnTabla : "-") + (c.conDestino ? " +destino" : "") +
                 (c.editaTabla ? " +edita" : ""));
    for (const char* tabla : {"GEMARESOLUR", "TRANRESOLUR", "DESTRESOLUR"})
      Base().Execute(Q("DELETE FROM ") + tabla, {}, db::dbFailOnError);
    Residuo(1, c.tipoGuardado);
    Abre();
    if (c.eligeEnTabla) grid->SetTextMatrix(2, 10, Q(c.eligeEnTabla));
    Guarda_Transporte_Y_Cierra(c.conDestino);
    if (c.editaTabla) grid->SetTextMatrix(2, 6, "7");
    EXPECT_EQ(Cierra_Preguntando(), c.pregunta);
    Cierra();
  }
}

// Deleting the movement in its pop-up is no edit of the table either.
TEST_F(PreguntaAlCerrar, BorrarElMovimientoEnSuEmergenteNoPregunta) {
  Residuo(1, "AC");
  Inserta("INSERT INTO TRANRESOLUR (trars_clve_sis, trars_clve_gmrs, trars_clve, trars_frec) VALUES (?, 1, 1, 'D')",
          {R()});
  Abre();
  Tecla(2, 11, 13);
  auto* transporte = Abierta<frmSec4_1BEsta5>("frmSec4_1BEsta5");
  ASSERT_TRUE(transporte);
  ui_.EsperaMensaje("Una vez eliminada la transferencia", ui::vbYes);
  transporte->cmdComando_Click(2);
  // The destination goes with its transport; the type the table shows stays.
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_momadf IS NOT NULL"), 0);
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM DESTRESOLUR WHERE desrs_tipoDestino = 'AC'"), 1);
  EXPECT_FALSE(Cierra_Preguntando());
}

}  // namespace
}  // namespace zqv::sec4::estatal
