// The received-substances window driven headless: kinds, the cell editors, the generator editor's
// cases, save and reload.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/FormasSeccion5.h"
#include "sections/sec5/frmSec5_5.h"
#include "sections/sec5/frmSec5_5Pop1.h"
#include "tests/sections/sec5/PruebaSeccion5.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {
namespace {

class Tabla55FormaPrueba : public FormaSeccion5Prueba {
 protected:
  int Filas(const QString& contenido) {
    auto rs = Base().OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM TRADISUS WHERE tdis_cont = ?"),
                                   {contenido}, db::dbOpenSnapshot);
    const int n = rs.Fields(0).Value().toInt();
    rs.Close();
    return n;
  }
  static void Enter(QObject* control) {
    int enter = 13;
    if (auto* t = qobject_cast<ui::TextBox*>(control)) emit t->KeyPress(enter);
    if (auto* c = qobject_cast<ui::ComboBox*>(control)) emit c->KeyPress(enter);
  }
};

TEST_F(Tabla55FormaPrueba, CapturaGuardaRecargaYCambiaDeTipo) {
  sec5::Registra_Formas_Seccion5();
  EXPECT_TRUE(core::Hay_Forma_Registrada("frmSec5_5"));
  auto* f = Abre_Forma<sec5::frmSec5_5>();
  ui::FlexGrid& g = *f->mshGrid;
  EXPECT_EQ(f->Contenido(), "R");
  ASSERT_EQ(g.Rows(), 2);
  ASSERT_EQ(g.Cols(), 7);

  // Authorisation: a typed letter starts the text; lower case passes, "," and "'" do not.
  Tecla(g, 1, 1, 'a');
  ASSERT_TRUE(f->Text1->isVisible());
  QTest::keyClicks(f->Text1, QStringLiteral("ut,'1"));
  EXPECT_EQ(g.TextMatrix(1, 1), "aut1");
  Enter(f->Text1);
  EXPECT_EQ(g.Col(), 2);

  // A letter on the quantity is told its reason and never goes in; digits and one point pass.
  servicio.EsperaMensaje("solo admite números");
  Tecla(g, 1, 5, 'x');
  EXPECT_EQ(f->Text1->Text(), "");
  Tecla(g, 1, 5, '1');
  QTest::keyClicks(f->Text1, QStringLiteral("2.5"));
  EXPECT_EQ(g.TextMatrix(1, 5), "12.5");
  Enter(f->Text1);

  // Picking a CAS number writes its name; the unit writes its abbreviation.
  Tecla(g, 1, 4, 13);
  ASSERT_TRUE(f->cboCATSUSC->isVisible());
  f->cboCATSUSC->SetListIndex(2);
  emit f->cboCATSUSC->Click();
  EXPECT_EQ(g.TextMatrix(1, 3), f->cboCATSUSN->List(2).trimmed());
  Enter(f->cboCATSUSC);
  Tecla(g, 1, 6, 13);
  f->cboCATUNID->SetListIndex(1);
  emit f->cboCATUNID->Click();
  EXPECT_EQ(g.TextMatrix(1, 6), "ton");
  Enter(f->cboCATUNID);  // the last column of the last row adds a row
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);

  // The generator through its editor.
  Tecla(g, 1, 2, 13);
  sec5::frmSec5_5Pop1* p = f->Generador();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->Abierto());
  QTest::keyClicks(p->Text2, QStringLiteral("ACME"));
  QTest::keyClicks(p->Text4, QStringLiteral("Jalisco"));
  QTest::keyClicks(p->Text5, QStringLiteral("Guadalajara"));
  EXPECT_EQ(g.TextMatrix(1, 2), "Razón social:[ACME] Estado:[Jalisco] Municipio:[Guadalajara] ");
  Enter(p->Text5);
  EXPECT_FALSE(p->Abierto());
  EXPECT_EQ(g.Col(), 3);

  // The empty second row Enter added: nothing asked, only the first is stored; the reload shows
  // names.
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("R"), 1);
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, 2), "Razón social:[ACME] Estado:[JALISCO] Municipio:[Guadalajara] ");
  EXPECT_EQ(g.TextMatrix(1, 6), "ton");

  // Another kind shows its own rows; back on "R" the row is there again.
  f->optTipo[1]->SetValue(true);
  EXPECT_EQ(f->Contenido(), "A");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  f->optTipo[0]->SetValue(true);
  EXPECT_EQ(g.TextMatrix(1, 1), "aut1");

  // Two rows with one key, whatever the case: nothing is written.
  f->cmdAgregar->Click();
  for (int c = 1; c < 7; ++c) g.SetTextMatrix(2, c, g.TextMatrix(1, c).toUpper());
  servicio.EsperaMensaje("Se detectaron datos repetidos", ui::vbOK);
  f->cmdGuardar->Click();
  EXPECT_EQ(Filas("R"), 1);
  f->cmdCancelar->Click();
  EXPECT_EQ(g.Rows(), 2);
}

TEST_F(Tabla55FormaPrueba, UnEstadoDesconocidoNoSeGuardaVacio) {
  auto* f = Abre_Forma<sec5::frmSec5_5>();
  ui::FlexGrid& g = *f->mshGrid;
  const QStringList celdas{
      "",         "AUT-1",    "Razón social:[ACME] Estado:[Nuevo Len] Municipio:[Monterrey] ",
      "Estireno", "100-42-5", "12.5",
      "kg"};
  for (int c = 1; c < celdas.size(); ++c) g.SetTextMatrix(1, c, celdas[c]);
  servicio.EsperaMensaje(
      "El estado \"Nuevo Len\" del renglón 1 no está en el catálogo de entidades federativas y no se "
      "guardaría");
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("R"), 0);
  EXPECT_EQ(g.TextMatrix(1, 2), celdas[2]);
  g.SetTextMatrix(1, 2, "Razón social:[ACME] Estado:[Nuevo Leon] Municipio:[Monterrey] ");
  f->cmdGuardar->click();
  EXPECT_EQ(Filas("R"), 1);
}

// A state or municipality written rightly, its accents included, is the catalogue's: the state
// names are kept in capitals without accents there, and a name compares as the same name whatever
// its case or accents. Ñ stays a letter of its own.
TEST_F(Tabla55FormaPrueba, UnLugarConAcentosEsElDelCatalogo) {
  auto* f = Abre_Forma<sec5::frmSec5_5>();
  ui::FlexGrid& g = *f->mshGrid;
  const struct {
    const char* lugar;
    const char* estado;
    const char* municipio;
  } casos[] = {{"Estado:[Nuevo León] Municipio:[Monterrey]", "19", "19039"},
               {"Estado:[Querétaro] Municipio:[Querétaro]", "22", "22014"},
               {"Estado:[michoacán] Municipio:[Morelia]", "16", "16053"},
               {"Estado:[Coahuila] Municipio:[Acuña]", "05", "05002"},
               {"Estado:[Aguascalientes] Municipio:[Jesus Maria]", "01", "01005"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lugar);
    const QStringList celdas{"", "AUT-1", QStringLiteral("Razón social:[ACME] ") + QString::fromUtf8(c.lugar) + u' ',
                             "Estireno", "100-42-5", "12.5", "kg"};
    for (int col = 1; col < celdas.size(); ++col) g.SetTextMatrix(1, col, celdas[col]);
    f->cmdGuardar->click();
    EXPECT_EQ(servicio.Pendientes(), 0);
    EXPECT_EQ(BaseSeccion5Prueba::Filas(QStringLiteral("SELECT tdis_enfe, tdis_muni FROM TRADISUS")),
              QStringList{QString::fromUtf8(c.estado) + u'|' + QString::fromUtf8(c.municipio)});
  }
}

TEST_F(Tabla55FormaPrueba, EditorDelGeneradorPorCasos) {
  auto* f = Abre_Forma<sec5::frmSec5_5>();
  ui::FlexGrid& g = *f->mshGrid;
  struct Caso {
    const char* celda;
    int campo;  // 0..4, the field typed into; -1 none
    const char* tecleado;
    const char* esperado;
  } casos[] = {
      // Opening leaves the cell alone until a field changes.
      {"No. Reg:[] Razón social:[B] ", -1, "", "No. Reg:[] Razón social:[B] "},
      // The first change rewrites it in the editor's form: the empty piece goes.
      {"No. Reg:[] Razón social:[B] ", 1, "C", "Razón social:[BC] "},
      {"", 1, "  Nueva  ", "Razón social:[Nueva] "},
      // Brackets and the apostrophe are refused.
      {"", 0, "R[1]'", "No. Reg:[R1] "},
      {"País:[MX] ", 2, "\b\b", ""},
  };
  sec5::frmSec5_5Pop1* p = nullptr;
  for (const Caso& c : casos) {
    g.SetTextMatrix(1, 2, QString::fromUtf8(c.celda));
    Tecla(g, 1, 2, 13);
    p = f->Generador();
    ASSERT_TRUE(p && p->Abierto());
    ui::TextBox* campos[] = {p->Text1, p->Text2, p->Text3, p->Text4, p->Text5};
    if (c.campo >= 0) {
      campos[c.campo]->setFocus();
      campos[c.campo]->end(false);
      QTest::keyClicks(campos[c.campo], QString::fromUtf8(c.tecleado));
    }
    EXPECT_EQ(g.TextMatrix(1, 2), QString::fromUtf8(c.esperado)) << c.celda << " / " << c.tecleado;
    p->Cierra();
  }
  // Enter in a blank register number neither closes nor moves; with a number it moves on.
  g.SetTextMatrix(1, 2, "");
  Tecla(g, 1, 2, 13);
  Enter(p->Text1);
  EXPECT_TRUE(p->Abierto());
  EXPECT_EQ(g.Col(), 2);
  QTest::keyClicks(p->Text1, QStringLiteral("R1"));
  Enter(p->Text1);
  EXPECT_FALSE(p->Abierto());
  EXPECT_EQ(g.Col(), 3);
  // The key that opens the editor is the register number's first key, in place of the one it held.
  g.SetTextMatrix(1, 2, "No. Reg:[OLD] Razón social:[B] ");
  Tecla(g, 1, 2, 'G');
  ASSERT_TRUE(p->Abierto());
  QTest::keyClicks(p->Text1, QStringLiteral("EN-1"));
  EXPECT_EQ(g.TextMatrix(1, 2), "No. Reg:[GEN-1] Razón social:[B] ");
  p->Cierra();
}

}  // namespace
}  // namespace zqv::pruebas
