// The prevention and treatment windows driven headless: proposal, pick lists, save and reload.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/FormasSeccion5.h"
#include "sections/sec5/frmSec5_41.h"
#include "sections/sec5/frmSec5_41Pop1.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_42Pop1.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

// Drives the two windows through their own controls against a test database. Rows are seeded
// before a window opens, because opening it reads them into the grid. Cells are then written, a
// pick list is opened by sending Enter to the grid, and its ticks and typed text go back into the
// current cell. A click on cmdGuardar stores the grid and, when the save goes through, shows it
// again from the tables. Messages must be queued on servicio before the click that raises them,
// and the results are checked in both the tables and the grid.
class Tabla54FormasPrueba : public FormaSeccion5Prueba {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    core::G().gsReporte[1] = QStringLiteral("NRA1");
  }
};

// The registry is asked by text, so the compiler cannot notice a name that no longer matches.
TEST_F(Tabla54FormasPrueba, LasDosTablasSeRegistranConElNombreDelMenu) {
  sec5::Registra_Formas_Seccion5();
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmSec5_41"));
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmSec5_42"));
}

TEST_F(Tabla54FormasPrueba, PrevencionPropuestaListaDeActividadesGuardaYCriterio) {
  Ejecuta("INSERT INTO INSUZOLP (insu_clve_sis, insu_clve, insu_tima, insu_noin) VALUES (?, 1, 'UD', 'Tolueno')",
          {kClave});
  Ejecuta("INSERT INTO EMITRANS (emtr_clve_sis, emtr_tipo, emtr_noma) VALUES (?, 'A', 'Xileno')", {kClave});
  // Seeded as '1' so that the save has to change it: the outcome is expected to read '0'
  // afterwards.
  Ejecuta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit, ctre_ok) VALUES (?, 195, '1')", {kClave});
  auto* f = Abre_Forma<sec5::frmSec5_41>();
  ui::FlexGrid& g = *f->mshGrid;
  // Three rows stand above the data, so the first material is on row 3: 3 + Tolueno + separator +
  // Xileno = 6.
  ASSERT_EQ(g.Rows(), 6);  // Tolueno, separator, Xileno
  EXPECT_EQ(g.TextMatrix(3, 2), "Tolueno");
  EXPECT_EQ(g.TextMatrix(4, 1), "-");
  EXPECT_EQ(g.TextMatrix(5, 2), "Xileno");

  // The activity list: tick 2 and the other entry, type its text, move on and back.
  g.SetRow(3);
  g.SetCol(6);
  // 13 is the carriage return code, the Enter key.
  int enter = 13;
  emit g.KeyPress(enter);
  sec5::frmSec5_41Pop1* lista = f->Lista_Claves(6);
  ASSERT_NE(lista, nullptr);
  ASSERT_TRUE(lista->Abierto());
  // It opens at the width it was built with, not the zero width of its load.
  EXPECT_EQ(lista->Width(), 4200);
  EXPECT_GT(lista->Height(), 0);
  // The entry that takes free text is the last of the list; its position is taken from the count,
  // not fixed.
  const int otro = lista->List1->ListCount() - 1;
  lista->List1->SetSelected(1, true);
  lista->List1->SetSelected(otro, true);
  ASSERT_TRUE(lista->Text1->isVisible());
  // The cell uses "," between codes and ":" before the free text, so either one inside the text
  // would make the cell ambiguous when read back.
  QTest::keyClicks(lista->Text1, QStringLiteral("Lavado, 2:x"));  // "," and ":" are refused
  // Checked before the list closes: the cell follows the ticks and each key typed. Index 1 is code
  // 2, and "O:" carries the text.
  EXPECT_EQ(g.TextMatrix(3, 6), "2,O:Lavado 2x");
  lista->List1->SetListIndex(0);
  lista->List1->SetListIndex(otro);  // moving onto the ticked other entry keeps its text
  EXPECT_EQ(lista->Text1->Text(), "Lavado 2x");
  lista->Cierra();

  g.SetTextMatrix(3, 3, "Estireno");
  g.SetTextMatrix(3, 4, kCas1);
  g.SetTextMatrix(3, 5, "GP");
  g.SetTextMatrix(3, 7, "1");
  // The second material stays unfilled: the question, then only the first is stored.
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbYes);
  servicio.EsperaMensaje("deberá reportar en la Tabla 5.4.1");
  f->cmdGuardar->Click();
  EXPECT_EQ(servicio.Pendientes(), 0);
  EXPECT_EQ(Filas("SELECT apcc_clve, apcc_noin, apcc_efis, apcc_acti, apcc_area FROM ACPRCTCN"),
            QStringList({"1|Tolueno|GP|2,O:Lavado 2x|1"}));
  EXPECT_EQ(Filas("SELECT prev_clve_apcc, prev_cas FROM PREVSUST"), QStringList({"1|" + kCas1}));
  // Xileno is still a material of the report but was not stored, so the criterion falls from 1 to
  // 0.
  EXPECT_EQ(Filas("SELECT ctre_ok FROM CRITREPORT WHERE crte_id_crit = 195"), QStringList({"0"}));
  // The stored rows take the place of the proposal: Xileno is not offered again.
  ASSERT_EQ(g.Rows(), 4);  // reloaded: one block
  EXPECT_EQ(g.TextMatrix(3, 6), "2,O:Lavado 2x");

  // Reopening the list ticks the stored codes and restores the other text.
  g.SetRow(3);
  g.SetCol(6);
  enter = 13;
  // The pointer from the first opening is used again below, so closing the list must not destroy
  // it.
  emit g.KeyPress(enter);
  EXPECT_EQ(lista->Width(), 4200);
  EXPECT_TRUE(lista->List1->Selected(1));
  EXPECT_TRUE(lista->List1->Selected(otro));
  EXPECT_EQ(lista->Text1->Text(), "Lavado 2x");
  lista->Cierra();
}

TEST_F(Tabla54FormasPrueba, PrevencionRepetidosNoSeGuardan) {
  auto* f = Abre_Forma<sec5::frmSec5_41>();
  ui::FlexGrid& g = *f->mshGrid;
  // Fills every column of a row, so that the save stops at the repetition and not at an incomplete
  // row.
  auto llena = [&](int fila, const QString& material) {
    const QString valores[] = {" ", " ", material, "n", kCas1, "GP", "1", "1"};
    for (int c = 0; c < 8; ++c) g.SetTextMatrix(fila, c, valores[c]);
  };
  llena(3, "Tolueno");
  f->cmdAgregar->Click();
  // Differs from the first row only in case, which still counts as the same material.
  llena(g.Rows() - 1, "TOLUENO");
  servicio.EsperaMensaje("Se detectaron datos repetidos");
  f->cmdGuardar->Click();
  // Neither of the two rows is written, not even the first.
  EXPECT_TRUE(Filas("SELECT 1 FROM ACPRCTCN").isEmpty());
  EXPECT_EQ(g.Rows(), 6);  // the grid keeps what was typed
}

TEST_F(Tabla54FormasPrueba, TratamientoPorTipoConSelectorDeMetodos) {
  // Stored under "RE" before the window opens, both to be shown at first and to prove later that
  // saving "TR" leaves it alone.
  sec5::Guarda_Tratamientos(Base(), kClave, "RE", {{{" ", " ", "Lodos", "n", kCas2, "2", "kg", "", ""}}});
  auto* f = Abre_Forma<sec5::frmSec5_42>();
  ui::FlexGrid& g = *f->mshGrid;
  EXPECT_EQ(f->Tipo(), "RE");
  EXPECT_EQ(g.TextMatrix(2, 2), "Lodos");
  f->optTratam[4]->SetValue(true);
  ASSERT_EQ(f->Tipo(), "TR");
  // Changing the type loads that type's own rows; nothing of "RE" is carried over.
  EXPECT_EQ(g.TextMatrix(2, 2), " ");

  const QString valores[] = {" ", " ", "Agua", "n", kCas1, "1.5", "kg", "", "90"};
  for (int c = 0; c < 9; ++c) g.SetTextMatrix(2, c, valores[c]);
  g.SetRow(2);
  g.SetCol(7);
  int enter = 13;
  emit g.KeyPress(enter);
  sec5::frmSec5_42Pop1* selector = f->Selector_Metodos();
  ASSERT_NE(selector, nullptr);
  ui::FlexGrid& cat = *selector->mshCat;
  int filaOtra = -1;
  int filaComun = -1;
  // Rows are searched by code, so the test does not depend on catalogue positions; the "< 0"
  // checks keep the first match.
  for (int r = 0; r < cat.Rows(); ++r) {
    const QString clave = cat.TextMatrix(r, 1);
    if (clave == "OMT1" && filaOtra < 0) filaOtra = r;
    if (!sec5::frmSec5_42Pop1::Es_Clave_Otro(clave) && filaComun < 0) filaComun = r;
  }
  ASSERT_GE(filaOtra, 0);
  ASSERT_GE(filaComun, 0);
  const QString comun = cat.TextMatrix(filaComun, 1);
  cat.SetRow(filaComun);
  cat.SetCol(0);
  // Acts on the grid's current row, so the row must be set before each call.
  selector->Alterna_Renglon();
  cat.SetRow(filaOtra);
  cat.SetCol(0);
  selector->Alterna_Renglon();
  ASSERT_TRUE(selector->Text1->isVisible());
  QTest::keyClicks(selector->Text1, QStringLiteral("Lavado"));
  // Codes are written in catalogue order, not in the order they were ticked.
  const QString esperado = filaComun < filaOtra ? comun + ",OMT1:Lavado" : "OMT1:Lavado," + comun;
  EXPECT_EQ(g.TextMatrix(2, 7), esperado);
  selector->Cierra();

  f->cmdGuardar->Click();
  // SQLite sorts Null first, so the method without text comes before OMT1.
  EXPECT_EQ(Filas("SELECT medi_met, medi_otro FROM METDITRASU WHERE medi_tipo_disu = 'TR' ORDER BY medi_otro"),
            QStringList({comun + "|<nulo>", "OMT1|Lavado"}));
  EXPECT_EQ(Filas("SELECT difi_cant, difi_efic FROM DIFINSUS WHERE difi_tipo_disu = 'TR'"), QStringList({"1.5|90"}));
  EXPECT_EQ(Filas("SELECT disu_noin FROM DISPSUST WHERE disu_tipo = 'RE'"), QStringList({"Lodos"}));
  EXPECT_EQ(g.TextMatrix(2, 7), esperado);  // reloaded
  EXPECT_EQ(g.TextMatrix(2, 5), "1.5");
}

}  // namespace
}  // namespace zqv::pruebas
