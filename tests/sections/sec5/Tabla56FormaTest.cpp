// The reasons-for-changes window driven headless: load, the justification pop-up, the substance
// lists, the text editor, save and reload.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/FormasSeccion5.h"
#include "sections/sec5/frmSec5_6.h"
#include "sections/sec5/frmSec5_6Pop1.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

class Tabla56FormaPrueba : public FormaSeccion5Prueba {
 protected:
  void SetUp() override {
    FormaSeccion5Prueba::SetUp();
    if (HasFatalFailure()) return;
    auto& g = core::G();
    // A catalogue of our own, with the two codes that stand alone.
    g.gdbBase.Execute(QStringLiteral("DELETE FROM CATJUST"), {}, db::dbFailOnError);
    for (const char* c : {"A", "B", "CNS", "NA", "O"})
      g.gdbBase.Execute(QStringLiteral("INSERT INTO CATJUST (ctju_clve, ctju_desc) VALUES (?, 'd')"),
                        {QString::fromLatin1(c)}, db::dbFailOnError);
  }
  QStringList Filas() {
    return BaseSeccion5Prueba::Filas(
        QStringLiteral("SELECT rzem_cas, rzem_just, rzem_pmsq, rzem_com FROM RAZEMITRA ORDER BY rowid"));
  }
};

TEST_F(Tabla56FormaPrueba, SeRegistraConElNombreDelMenu) {
  sec5::Registra_Formas_Seccion5();
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmSec5_6"));
}

TEST_F(Tabla56FormaPrueba, JustificacionEscribeLaCeldaYSeReleeAlAbrir) {
  auto* f = Abre_Forma<sec5::frmSec5_6>();
  ui::FlexGrid& g = *f->mshGrid;
  ASSERT_EQ(g.Rows(), 2);  // a report without rows shows one empty row
  Tecla(g, 1, 3, 13);
  sec5::frmSec5_6Pop1* p = f->Justificacion();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->Abierto());
  EXPECT_GT(p->Width(), 0);
  ASSERT_EQ(p->List1->ListCount(), 5);
  p->List1->SetSelected(1, true);
  p->List1->SetSelected(0, true);
  EXPECT_EQ(g.TextMatrix(1, 3), "A,B");
  p->List1->SetSelected(2, true);
  EXPECT_EQ(g.TextMatrix(1, 3), "CNS");
  p->List1->SetSelected(2, false);
  p->List1->SetSelected(4, true);
  ASSERT_TRUE(p->Text1->isVisible());
  QTest::keyClicks(p->Text1, QStringLiteral("Mas, prod:'x"));  // "," ":" and "'" are refused
  EXPECT_EQ(g.TextMatrix(1, 3), "A,B,O:Mas prodx");
  p->List1->SetSelected(4, false);
  EXPECT_EQ(p->Text1->Text(), "");
  EXPECT_EQ(g.TextMatrix(1, 3), "A,B");
  p->Cierra();

  // Read back: blanks after commas and lower case still tick the entries.
  g.SetTextMatrix(1, 3, "a , O: otra razon");
  Tecla(g, 1, 3, 13);
  ASSERT_TRUE(p->Abierto());
  EXPECT_GT(p->Width(), 0);
  EXPECT_TRUE(p->List1->Selected(0));
  EXPECT_TRUE(p->List1->Selected(4));
  EXPECT_FALSE(p->List1->Selected(1));
  EXPECT_EQ(p->Text1->Text(), "otra razon");
  EXPECT_EQ(g.TextMatrix(1, 3), "a , O: otra razon");  // reading back leaves the cell alone
  p->Cierra();
}

TEST_F(Tabla56FormaPrueba, CapturaGuardaYRecarga) {
  auto* f = Abre_Forma<sec5::frmSec5_6>();
  ui::FlexGrid& g = *f->mshGrid;
  // Picking a CAS fills the name of the same catalogue entry.
  Tecla(g, 1, 2, 13);
  ASSERT_TRUE(f->cboCATSUSC->isVisible());
  ASSERT_GT(f->cboCATSUSC->ListCount(), 0);
  f->cboCATSUSC->SetListIndex(0);
  emit f->cboCATSUSC->Click();
  const QString cas = f->cboCATSUSC->List(0).trimmed();
  EXPECT_EQ(g.TextMatrix(1, 2), cas);
  EXPECT_EQ(g.TextMatrix(1, 1), f->cboCATSUSN->List(0).trimmed());
  g.SetTextMatrix(1, 3, "NA");

  // A typed letter replaces the cell; the programme stops at 60 characters.
  g.SetTextMatrix(1, 4, "viejo");
  Tecla(g, 1, 4, 'x');
  ASSERT_TRUE(f->Text1->isVisible());
  EXPECT_EQ(g.TextMatrix(1, 4), "x");
  EXPECT_EQ(f->Text1->MaxLength(), 60);
  int enter = 13;
  emit f->Text1->KeyPress(enter);
  EXPECT_EQ(g.Col(), 5);

  // Enter on the last column of the last row adds a row.
  Tecla(g, 1, 5, 13);
  EXPECT_EQ(f->Text1->MaxLength(), 0);
  enter = 13;
  emit f->Text1->KeyPress(enter);
  ASSERT_EQ(g.Rows(), 3);

  // The second row, added by Enter, stays empty: nothing asked, only the first row is stored.
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas(), QStringList{cas + "|NA|x|<nulo>"});
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 4), "x");

  // Two rows with one name: nothing is written.
  f->cmdAgregar->Click();
  for (int c = 1; c <= 4; ++c) g.SetTextMatrix(2, c, g.TextMatrix(1, c));
  g.SetTextMatrix(1, 4, "cambiado");
  servicio.EsperaMensaje("Se detectaron datos repetidos", ui::vbOK);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas(), QStringList{cas + "|NA|x|<nulo>"});

  // Cancel reloads; deleting the only row empties it, and saving then empties the table.
  f->cmdCancelar->Click();
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 4), "x");
  f->cmdEliminar->Click();
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  servicio.EsperaMensaje("Se detectaron renglones incompletos", ui::vbYes);
  f->cmdGuardar->Click();
  EXPECT_TRUE(Filas().isEmpty());
}

}  // namespace
}  // namespace zqv::pruebas
