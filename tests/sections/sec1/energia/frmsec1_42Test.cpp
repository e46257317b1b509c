#include "core/Criterios.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "tests/sections/sec1/energia/EnergiaPrueba.h"
#include "tests/support/CantidadesTecleadas.h"

namespace zqv::pruebas {
namespace {

using seccion1::frmsec1_42;

const QString kFaltantes = QStringLiteral("Se detectaron datos faltantes");

TEST_F(Energia, ElectricidadSoloMuestraSuministroExterno) {
  Consumo("SE", "1", "SE", 1500.0, "14");
  Consumo("PP", "1", "CA", 1.0, "2");
  frmsec1_42* f = Abre42();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Area(), "SE");
  EXPECT_TRUE(f->optTipoConsumo(0)->Value());
  EXPECT_TRUE(f->optTipoConsumo(1)->isHidden());
  EXPECT_TRUE(f->cmdAgregar->isHidden());
  EXPECT_EQ(f->mshGrid->Cols(), 3);
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), "1500");
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 2), "kWh");
  EXPECT_EQ(f->List1->ListCount(), 1);
}

// The quantity column held to the keystroke table through the grid and the save, with the cases
// of a quantity that must not be zero: a leading "0" or "." is typed through, a zero is refused.
// The box writes through to the cell, so a text refused at Enter stays in the cell and the save
// refuses it.
class CantidadTecleada142 : public Energia, public ::testing::WithParamInterface<CasoCantidad> {};

TEST_P(CantidadTecleada142, ConsumoAnual) {
  frmsec1_42* f = Abre42();
  ASSERT_NE(f, nullptr);
  ui::FlexGrid& g = *f->mshGrid;
  g.SetTextMatrix(1, 2, QStringLiteral("kWh"));
  Verifica_Caso_Cantidad(ui,
                         {&g, 1, 1,
                          [f] {
                            if (f->Text1->isVisible()) Pulsa(f->Text1, Qt::Key_Escape);
                          },
                          [f] { f->cmdGuardar->click(); },
                          [this] {
                            QStringList cantidades;
                            for (const QString& fila : Filas(QStringLiteral("SE")))
                              cantidades << fila.section(u'|', 2, 2);
                            return cantidades;
                          }},
                         GetParam());
  // What a refused save leaves on screen is not kept.
  ui.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
  f->Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, CantidadTecleada142,
    ::testing::ValuesIn(Casos_Cantidad_Con({
        {"1,5⏎", "1,5", "", "coma solo separa miles"},
        {"⏎", "", "", "datos faltantes"},
    })));

INSTANTIATE_TEST_SUITE_P(DistintaDeCero, CantidadTecleada142,
                         ::testing::Values(CasoCantidad{"0.5⏎", "0.5", "0.5", ""},
                                           CasoCantidad{"0.25⏎", "0.25", "0.25", ""},
                                           CasoCantidad{".5⏎", ".5", "0.5", ""},
                                           CasoCantidad{"1234.75⏎", "1234.75", "1234.75", ""},
                                           // The box's length gives way to a number: cut, it would be another one.
                                           CasoCantidad{"12345678901234⏎", "12345678901234", "12345678901234", ""},
                                           // Enter refuses a zero; left in the cell, it is stored as typed and criterion 53
                                           // reports it.
                                           CasoCantidad{"0⏎", "0", "0", "distinta de cero"},
                                           CasoCantidad{"0.00⏎", "0.00", "0", "distinta de cero"}));

// The quantity is stored as a number; the area code stands as the fuel.
TEST_F(Energia, ElectricidadSeGuardaComoNumeroYSeRecarga) {
  Criterio(53);
  frmsec1_42* f = Abre42();
  auto* g = f->mshGrid;
  Celda(g, 1, 1);
  Teclea(g, QStringLiteral("3"));
  Teclea(f->Text1, QStringLiteral("500.25"));
  Pulsa(f->Text1, Qt::Key_Return);
  EXPECT_EQ(g->Col(), 2);
  Pulsa(g, Qt::Key_Return);
  ASSERT_TRUE(f->List1->isVisible());
  Elige(f->List1, QStringLiteral("kWh"));
  Pulsa(f->List1, Qt::Key_Return);
  EXPECT_EQ(g->TextMatrix(1, 2), "kWh");
  EXPECT_EQ(g->Col(), 2);
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("SE"), QStringList{"1|SE|3500.25|14|<null>|<null>|real"});
  EXPECT_EQ(Resultado(53, "ctre_ok"), "1");
  EXPECT_EQ(Resultado(53, "ctre_msj"), core::kCriterioCorrecto);
  f->Unload();
  f = Abre42();
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), "3500.25");
  EXPECT_FALSE(f->Modificado());
}

// A cell left holding a blank is reported like an empty one before its row is dropped.
TEST_F(Energia, CantidadEnBlancoSeAvisaAntesDeQuitarSuRenglon) {
  Consumo("SE", "1", "SE", 800.0, "14");
  frmsec1_42* f = Abre42();
  f->mshGrid->SetTextMatrix(1, 1, QStringLiteral(" "));
  ui.EsperaMensaje(kFaltantes, ui::vbNo);
  f->cmdGuardar->click();
  EXPECT_EQ(ui.Mensajes().back().titulo, "Datos faltantes");
  EXPECT_EQ(Filas("SE").size(), 1);
  ui.EsperaMensaje(kFaltantes, ui::vbYes);
  f->cmdGuardar->click();
  EXPECT_TRUE(Filas("SE").isEmpty());
  EXPECT_EQ(f->mshGrid->Rows(), 2);
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), "");
}

TEST_F(Energia, CantidadesRepetidasNoEscribenNada) {
  Consumo("SE", "1", "SE", 800.0, "14");
  Consumo("SE", "2", "SE", 800.0, "14");
  frmsec1_42* f = Abre42();
  ASSERT_EQ(f->mshGrid->Rows(), 3);
  f->mshGrid->SetTextMatrix(2, 2, QString());
  ui.EsperaMensaje(kFaltantes, ui::vbYes);
  ui.EsperaMensaje(QStringLiteral("Se detectaron datos repetidos"));
  f->cmdGuardar->click();
  EXPECT_EQ(ui.Mensajes().back().botones(), ui::vbOKOnly);
  EXPECT_EQ(Filas("SE").size(), 2);
  Celda(f->mshGrid, 1, 1);
  f->cmdEliminar->click();
  EXPECT_EQ(f->mshGrid->Row(), 1);
  EXPECT_EQ(f->mshGrid->Rows(), 2);
}

TEST_F(Energia, Criterio53FallaConSuministroCero) {
  Criterio(53);
  Consumo("SE", "1", "SE", 0.0, "14");
  frmsec1_42* f = Abre42();
  ui.EsperaMensaje(QStringLiteral("Reportar en la Tabla 1.4.2"));
  f->cmdGuardar->click();
  EXPECT_EQ(ui.Mensajes().back().titulo, "Verificar consumo de energía");
  EXPECT_EQ(Resultado(53, "ctre_ok"), "0");
  EXPECT_EQ(Resultado(53, "ctre_msj"),
            "Reportar en la Tabla 1.4.2, la cantidad de energía eléctrica consumida.");
}

TEST_F(Energia, PreguntaDeElectricidadAlSalir) {
  Consumo("SE", "1", "SE", 800.0, "14");
  frmsec1_42* f = Abre42();
  Celda(f->mshGrid, 1, 1);
  Pulsa(f->mshGrid, Qt::Key_Delete);
  EXPECT_TRUE(f->Modificado());
  // The save stops at the missing-data question; the form stays with its edit.
  ui.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbYes);
  ui.EsperaMensaje(kFaltantes, ui::vbNo);
  f->cmdCerrar->click();
  EXPECT_TRUE(Abierta("frmsec1_42"));
  // The option clicked again with the same answers keeps the edit too.
  ui.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbYes);
  ui.EsperaMensaje(kFaltantes, ui::vbNo);
  f->optTipoConsumo(0)->click();
  EXPECT_EQ(f->mshGrid->TextMatrix(1, 1), "");
  EXPECT_TRUE(f->Modificado());
  ui.EsperaMensaje(QStringLiteral("SI.- Guarda y continua"), ui::vbNo);
  f->cmdCerrar->click();
  EXPECT_FALSE(Abierta("frmsec1_42"));
  EXPECT_EQ(Filas("SE").size(), 1);
}

}  // namespace
}  // namespace zqv::pruebas
