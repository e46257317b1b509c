// The annual emissions form driven headless: pollutant buttons, in-place editors, save and
// reload, and the criteria its save records.
#include <gtest/gtest.h>

#include <QTest>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/emisiones/frmSec2_3temp.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/CantidadesTecleadas.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/Tecleo.h"

namespace zqv::pruebas {
namespace {

class FormaEmisiones : public BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    const QString clave = core::G().gsReporte[0];
    for (int p : {1, 2})
      Inserta(
          "INSERT INTO DESCPRO (depro_clve_sis, depro_ptem, depro_subn, depro_nomb, depro_aire) "
          "VALUES (?, ?, ?, ?, 'SI')",
          {clave, p, QStringLiteral("P%1").arg(p), QStringLiteral("Proceso %1").arg(p)});
    Inserta("INSERT INTO PROCOM (prco_clve_sis, prco_ptem, prco_nomb, prco_tieop) VALUES (?, 2, '028', 8000)",
            {clave});
    Inserta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 101)", {clave});
  }
  void TearDown() override {
    servicio.ToleraMensajes(true);
    // Edits a test leaves behind are dropped when its windows close.
    servicio.RespondeSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    ui::Forms::DescargaTodas();
    EXPECT_EQ(servicio.Pendientes(), 0);
    BaseAbierta::TearDown();
  }
  sec2::frmSec2_3temp* Abre() {
    auto* f = new sec2::frmSec2_3temp();
    f->SetLiberarAlDescargar(true);
    f->Show();
    return f;
  }
  static void Fila(ui::FlexGrid& g, int fila, QStringList celdas) {
    for (int c = 0; c < celdas.size(); ++c) g.SetTextMatrix(fila, c + 1, celdas[c]);
  }
  ServicioUIGuionado servicio;
};

TEST_F(FormaEmisiones, GuardaRecargaYCambiarDeContaminanteConservaLosDemas) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  EXPECT_EQ(f->tipoCont, "BA");
  EXPECT_EQ(g.Cols(), 5);
  EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("Método de estimación"));
  Fila(g, 2, {"P1", "1.5", "ton", "MD"});
  f->cmdAgregar->Click();
  Fila(g, 3, {"P2", "300", "kg", "FE-AP42:AP-42 1.4"});
  // The process of P1 has no equipment, P2 operates and now reports: criterion 101 passes.
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM WHERE eatm_tcon_cas = 'BA'"), 2);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE crte_id_crit = 101 AND ctre_ok = '1'"), 1);

  f->imgBoton_Click(8);
  EXPECT_EQ(f->tipoCont, "OT");
  EXPECT_EQ(g.Cols(), 6);
  EXPECT_EQ(g.TextMatrix(2, 1), "");
  Fila(g, 2, {"Benceno", "P1", "3", "g", "MM:balance"});
  f->cmdGuardar->Click();

  f->imgBoton_Click(0);
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(2, 1), "P1");
  EXPECT_EQ(g.TextMatrix(2, 3), "ton");
  EXPECT_EQ(g.TextMatrix(3, 4), "FE-AP42:AP-42 1.4");
  f->imgBoton_Click(8);
  EXPECT_EQ(g.TextMatrix(2, 1), "Benceno");
  EXPECT_EQ(g.TextMatrix(2, 5), "MM:balance");

  // Emptying the grid of SO2 removes only its rows; P2 then operates without emissions.
  f->imgBoton_Click(0);
  f->mshGrid->SetRow(3);
  f->cmdEliminar->Click();
  f->mshGrid->SetRow(2);
  f->cmdEliminar->Click();
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("emisión P2"));
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM OEMIATM"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE crte_id_crit = 101 AND ctre_ok = '0'"), 1);
}

TEST_F(FormaEmisiones, ElGuardadoAvisaDeLasEmisionesLejosDelFactor) {
  const QString clave = core::G().gsReporte[0];
  Inserta("INSERT INTO CRITREPORT (ctre_clve_sis, crte_id_crit) VALUES (?, 98)", {clave});
  // The boiler of P2 burns a million cubic metres of natural gas: about 1.6 t of NOx.
  Inserta("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, 2, 2)", {clave});
  Inserta(
      "INSERT INTO CONSCOMB (comb_clve_sis, comb_ptem, comb_tecom, comb_conc, comb_conu) "
      "VALUES (?, 2, 'GN', 1000000, '8')",
      {clave});
  auto* f = Abre();
  f->imgBoton_Click(1);
  Fila(*f->mshGrid, 2, {"P2", "1.6", "ton", "FE"});
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE crte_id_crit = 98 AND ctre_ok = '1'"), 1);

  Fila(*f->mshGrid, 2, {"P2", "16", "ton", "FE"});
  servicio.EsperaMensaje(QStringLiteral("en los puntos P2(Óxidos de nitrógeno), estimados"));
  f->cmdGuardar->Click();
  EXPECT_EQ(
      Cuenta("SELECT COUNT(*) FROM CRITREPORT WHERE crte_id_crit = 98 AND ctre_ok = '0' AND ctre_msj LIKE "
             "'%P2(Óxidos de nitrógeno)%'"),
      1);
}

// Choosing another pollutant with unsaved edits asks first: Cancelar keeps the pollutant and the
// edits, Sí stores them under the pollutant they were typed for; a save its own checks stop keeps
// the form where it is.
TEST_F(FormaEmisiones, CambiarDeContaminantePreguntaYGuardaEnElDeLasEdiciones) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Fila(g, 2, {"P1", "1.5", "ton", "MD"});
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbCancel);
  f->imgBoton_Click(1);
  EXPECT_EQ(f->tipoCont, "BA");
  EXPECT_EQ(g.TextMatrix(2, 1), "P1");

  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("emisión P2"));
  f->imgBoton_Click(1);
  EXPECT_EQ(f->tipoCont, "NO");
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM WHERE eatm_tcon_cas = 'BA' AND eatm_cant = 1.5"), 1);
  EXPECT_EQ(g.TextMatrix(2, 1), "");

  // An incomplete row the user keeps stops the save, and with it the switch.
  Fila(g, 2, {"P1", "2", "", "MD"});
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbYes);
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbNo);
  f->imgBoton_Click(0);
  EXPECT_EQ(f->tipoCont, "NO");
  EXPECT_EQ(g.TextMatrix(2, 2), "2");
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM WHERE eatm_tcon_cas = 'NO'"), 0);
}

TEST_F(FormaEmisiones, IncompletosYRepetidosDetienenElGuardado) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Fila(g, 2, {"P1", "1", "ton", ""});
  servicio.EsperaMensaje(QStringLiteral("renglones incompletos"), ui::vbNo);
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 0);
  EXPECT_EQ(g.TextMatrix(2, 1), "P1") << "No keeps the edits";

  Fila(g, 2, {"P1", "1", "ton", "MD"});
  f->cmdAgregar->Click();
  Fila(g, 3, {"p1", "2", "ton", "MD"});
  servicio.EsperaMensaje(QStringLiteral("información repetida"));
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 0);

  // A point in three rows (any case) and one of its own: the last of the three is marked, the
  // others get the twin's colour, and the cursor stays where it was.
  f->cmdAgregar->Click();
  Fila(g, 4, {"P2", "3", "ton", "MD"});
  f->cmdAgregar->Click();
  Fila(g, 5, {"P1", "4", "ton", "MD"});
  g.SetRow(4);
  g.SetCol(2);
  servicio.EsperaMensaje(QStringLiteral("información repetida"));
  f->cmdGuardar->Click();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 0);
  EXPECT_EQ(g.Row(), 4);
  EXPECT_EQ(g.Col(), 2);
  const long marcado = 0x80000018, gemelo = 0x80000005;
  for (const auto& [fila, color] : std::vector<std::pair<int, long>>{{2, gemelo}, {3, gemelo}, {5, marcado}}) {
    g.SetRow(fila);
    g.SetCol(1);
    EXPECT_EQ(g.CellBackColor(), color) << fila;
  }
  g.SetRow(4);
  g.SetCol(1);
  EXPECT_NE(g.CellBackColor(), marcado);
}

TEST_F(FormaEmisiones, LosEditoresAceptanLoQueCorrespondeASuColumna) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  g.SetTextMatrix(2, 2, QStringLiteral("12.5"));
  g.SetRow(2);
  g.SetCol(2);
  // A letter on a quantity is told its reason and never goes in: the editor keeps the cell's
  // number, selected for the next key. Enter keeps an editor that holds no number open.
  servicio.EsperaMensaje(QStringLiteral("solo admite números"));
  int tecla = 'x';
  emit g.KeyPress(tecla);
  ASSERT_TRUE(f->Text1->isVisible());
  EXPECT_EQ(f->Text1->Text(), "12.5");
  EXPECT_EQ(f->Text1->SelLength(), 4);
  servicio.EsperaMensaje(QStringLiteral("ya tiene un punto"));
  QTest::keyClicks(f->Text1, QStringLiteral("1.5."));
  servicio.EsperaMensaje(QStringLiteral("ya tiene un punto"));
  tecla = 13;
  emit f->Text1->KeyPress(tecla);
  EXPECT_EQ(g.Col(), 2);
  ASSERT_TRUE(f->Text1->isVisible());
  f->Text1->SetText(QStringLiteral("12.5"));
  tecla = 13;
  emit f->Text1->KeyPress(tecla);
  EXPECT_EQ(g.TextMatrix(2, 2), "12.5");
  EXPECT_EQ(g.Col(), 3);
  // A digit starts a new quantity.
  g.SetCol(2);
  tecla = '7';
  emit g.KeyPress(tecla);
  EXPECT_EQ(g.TextMatrix(2, 2), "7");
  tecla = 27;
  emit f->Text1->KeyPress(tecla);

  // The unit list writes the abbreviation.
  g.SetCol(3);
  tecla = 13;
  emit g.KeyPress(tecla);
  ASSERT_TRUE(f->cboCATUNID->isVisible());
  EXPECT_EQ(f->cboCATUNID->ListCount(), 3);
  for (int i = 0; i < f->cboCATUNID->ListCount(); ++i)
    if (f->cboCATUNID->List(i).startsWith(QStringLiteral("kg "))) f->cboCATUNID->SetListIndex(i);
  EXPECT_EQ(g.TextMatrix(2, 3), "kg");

  // The name editor of other pollutants takes every letter, W included. The row typed here is
  // dropped on the way.
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbNo);
  f->imgBoton_Click(8);
  g.SetRow(2);
  g.SetCol(1);
  tecla = 'W';
  emit g.KeyPress(tecla);
  ASSERT_TRUE(f->Text2->isVisible());
  EXPECT_EQ(g.TextMatrix(2, 1), "W");
  for (int k : {'w', 'W', ' ', '-', '(', '*'}) {
    int t = k;
    emit f->Text2->KeyPress(t);
    EXPECT_EQ(t != 0, k != '(' && k != '*') << char(k);
  }
}

// A second point, a letter or a lone "." never turn a stored quantity into an incomplete row
// that the save deletes: the save stops on them and says why, and the stored row stays.
TEST_F(FormaEmisiones, UnaCantidadQueNoSeLeeNoBorraElRenglonGuardado) {
  servicio.ToleraMensajes(true);
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Fila(g, 2, {"P1", "1.5", "ton", "MD"});
  f->cmdGuardar->Click();
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM"), 1);
  for (const char* teclas : {"⏎⌫⌫⌫.", "⏎⌫⌫⌫1,5⏎"}) {
    SCOPED_TRACE(teclas);
    g.SetTextMatrix(2, 2, QStringLiteral("1.5"));
    Teclea_En_Celda(servicio, g, 2, 2, QString::fromUtf8(teclas));
    if (f->Text1->isVisible()) QTest::keyClick(f->Text1, Qt::Key_Escape);
    const size_t antes = servicio.Mensajes().size();
    f->cmdGuardar->Click();
    ASSERT_GT(servicio.Mensajes().size(), antes);
    EXPECT_TRUE(servicio.Mensajes()[antes].texto.contains(QStringLiteral("No se puede guardar")))
        << servicio.Mensajes()[antes].texto.toStdString();
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM EMIATM WHERE eatm_cant = 1.5"), 1);
  }
}

class CantidadTecleada23 : public FormaEmisiones, public ::testing::WithParamInterface<CasoCantidad> {};

TEST_P(CantidadTecleada23, EmisionAnual) {
  auto* f = Abre();
  ui::FlexGrid& g = *f->mshGrid;
  Fila(g, 2, {"P1", "", "ton", "MD"});
  Verifica_Caso_Cantidad(servicio,
                         {&g, 2, 2,
                          [f] {
                            if (f->Text1->isVisible()) QTest::keyClick(f->Text1, Qt::Key_Escape);
                          },
                          [f] { f->cmdGuardar->Click(); },
                          [this] {
                            QStringList r;
                            auto rs = Base().OpenRecordset(QStringLiteral("SELECT eatm_cant FROM EMIATM"),
                                                           db::dbOpenSnapshot);
                            for (; !rs.Eof(); rs.MoveNext()) r << rs.Fields(0).Value().toString();
                            rs.Close();
                            return r;
                          }},
                         GetParam());
}

INSTANTIATE_TEST_SUITE_P(Teclas, CantidadTecleada23, ::testing::ValuesIn(kCasosCantidad));

}  // namespace
}  // namespace zqv::pruebas
