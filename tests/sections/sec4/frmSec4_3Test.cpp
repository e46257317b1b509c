#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <tuple>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Teclado.h"
#include "sections/sec4/frmSec4_1A.h"
#include "sections/sec4/frmSec4_3.h"
#include "sections/sec4/frmSec4_3P2.h"
#include "tests/core/BaseAbierta.h"
#include "tests/support/ServicioUIGuionado.h"
#include "tests/support/TextoUtf8.h"

namespace zqv::sec4 {
namespace {

using core::G;

using pruebas::Q;

// The warehouse table and its stored-waste window, opened by name as the section menu does, over
// the shipped catalogues.
class VentanasAlmacen : public pruebas::BaseAbierta {
 protected:
  void SetUp() override {
    BaseAbierta::SetUp();
    // Cases that end with edits on screen close their forms without saving them.
    ui_.ContestaSiempre(QStringLiteral("Guarda y continua"), ui::vbNo);
    Registra_Formas_Seccion4();
  }
  void TearDown() override {
    if (auto* hija = ui::Forms::Busca(Q("frmSec4_3P2"))) hija->Unload();
    if (almacenes) almacenes->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* n : {"frmSec4_1A", "frmSec4_1B", "frmSec4_3", "frmSec4_3P2"}) core::Registra_Forma(Q(n), {});
    BaseAbierta::TearDown();
  }
  void Abre() {
    almacenes = qobject_cast<frmSec4_3*>(core::Abre_Forma(Q("frmSec4_3")));
    ASSERT_TRUE(almacenes);
    grid = almacenes->mshGrid;
  }
  QStringList Columna(ui::FlexGrid& g, int c) {
    QStringList textos;
    for (int r = 2; r < g.Rows(); ++r) textos << g.TextMatrix(r, c);
    return textos;
  }
  void Almacen(int numero) {
    Inserta(Q("INSERT INTO CARALMAC (caal_clve_sis, caal_nalm, caal_tial, caal_cval, caal_cvav, caal_cvai) "
              "VALUES (?, ?, 'BJ', 'LA', 'VN', 'IN')"),
            {G().gsReporte[0], numero});
  }
  void Almacenado(int clave, const QVariant& almacen) {
    Inserta(Q("INSERT INTO GENALREP (garp_clve_sis, garp_clve, garp_nalm, garp_id_rp, garp_cant) "
              "VALUES (?, ?, ?, 'RP1', 1)"),
            {G().gsReporte[0], clave, almacen});
    Inserta(Q("INSERT INTO FORALREPE (farp_clve_sis, farp_garp_clve, farp_nalm, farp_clve) VALUES (?, ?, ?, 'TAM')"),
            {G().gsReporte[0], clave, almacen});
  }
  int Huerfanos() {
    return Cuenta(Q("SELECT COUNT(*) FROM GENALREP WHERE garp_clve_sis = ? AND (garp_nalm IS NULL OR garp_nalm "
                    "NOT IN (SELECT caal_nalm FROM CARALMAC WHERE caal_clve_sis = ?))"),
                  {G().gsReporte[0], G().gsReporte[0]}) +
           Cuenta(Q("SELECT COUNT(*) FROM FORALREPE WHERE farp_clve_sis = ? AND (farp_nalm IS NULL OR farp_nalm "
                    "NOT IN (SELECT caal_nalm FROM CARALMAC WHERE caal_clve_sis = ?))"),
                  {G().gsReporte[0], G().gsReporte[0]});
  }

  pruebas::ServicioUIGuionado ui_;
  QPointer<frmSec4_3> almacenes;
  ui::FlexGrid* grid = nullptr;
};

// The same over a catalogue of one waste, "RP1".
class frmSec4_3Test : public VentanasAlmacen {
 protected:
  void SetUp() override {
    VentanasAlmacen::SetUp();
    Inserta(Q("DELETE FROM CATRP"), {});
    Inserta(Q("INSERT INTO CATRP (ctrp_id_rp, ctrp_desc_rp, ctrp_cat) VALUES ('RP1', 'Lodos', '1')"), {});
  }
};

TEST_F(frmSec4_3Test, AlmacenesPorOmisionAlAbrir) {
  Almacenado(1, 1);
  Almacenado(2, 3);
  Almacenado(3, {});
  ui_.EsperaMensaje(Q("Verifique el número de almacenes y sus características"));
  Abre();
  EXPECT_EQ(Columna(*grid, 1), QStringList({"1", "3", "12"}));
  EXPECT_EQ(Columna(*grid, 2), QStringList({"X", "X", "X"}));
  EXPECT_EQ(Columna(*grid, 4), QStringList({"LA", "LA", "LA"}));
  EXPECT_EQ(Huerfanos(), 0);
  EXPECT_FALSE(almacenes->Modificado());
}

TEST_F(frmSec4_3Test, EliminarYCancelarNoDejaHuerfanos) {
  Almacen(1);
  Almacen(2);
  Almacenado(1, 1);
  Almacenado(2, 2);
  Abre();
  grid->SetRow(3);
  ui_.EsperaMensaje(Q("Una vez eliminado el almacén"), ui::vbYes);
  almacenes->cmdEliminar_Click();
  almacenes->cmdCancelar_Click();
  EXPECT_EQ(Columna(*grid, 1), QStringList({"1"}));
  EXPECT_EQ(Huerfanos(), 0);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM GENALREP WHERE garp_nalm = 1")), 1);
}

TEST_F(frmSec4_3Test, DosNumerosVaciosSonRepetidos) {
  Almacen(1);
  Abre();
  almacenes->cmdAgregar_Click();
  for (int fila : {2, 3}) {
    grid->SetRow(fila);
    grid->SetCol(1);
    int tecla = ui::vbKeyDelete;
    almacenes->mshGrid_KeyDown(tecla, 0);
  }
  grid->SetTextMatrix(3, 2, Q("X"));
  for (int c = 4; c <= 6; ++c) grid->SetTextMatrix(3, c, Q("LA"));
  ui_.EsperaMensaje(Q("Se detectaron datos repetidos"));
  almacenes->cmdGuardar_Click();
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM CARALMAC")), 1);
}

TEST_F(frmSec4_3Test, TeclasDeTipoYAgregarNumeraSobreElMayor) {
  Almacen(1);
  Almacen(5);
  Abre();
  grid->SetRow(2);
  grid->SetCol(2);
  // A key other than the mark says what the cell takes.
  ui_.EsperaMensaje(Q("Marque con X."));
  for (int tecla : {int('A'), int('x')}) almacenes->mshGrid_KeyPress(tecla);
  grid->SetCol(3);
  int x = 'x';
  almacenes->mshGrid_KeyPress(x);
  EXPECT_EQ(grid->TextMatrix(2, 2), QString());
  EXPECT_EQ(grid->TextMatrix(2, 3), Q("X"));
  EXPECT_TRUE(almacenes->Modificado());
  almacenes->cmdAgregar_Click();
  EXPECT_EQ(grid->TextMatrix(4, 1), Q("6"));
  grid->SetTextMatrix(4, 2, Q("X"));
  for (int c = 4; c <= 6; ++c) grid->SetTextMatrix(4, c, Q("NE"));
  almacenes->cmdGuardar_Click();
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM CARALMAC WHERE caal_nalm = 1 AND caal_tial = 'IT'")), 1);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM CARALMAC WHERE caal_nalm = 6 AND caal_cvai = 'NE'")), 1);
  EXPECT_FALSE(almacenes->Modificado());
}

TEST_F(frmSec4_3Test, ResiduosDeUnAlmacenSeGuardanYRegresan) {
  Almacen(2);
  Inserta(Q("INSERT INTO GEMAREPE (gmrp_clve_sis, gmrp_clve, gmrp_id_rp, gmrp_cagc, gmrp_cagu) VALUES (?, 1, 'RP1', "
            "4, '3')"),
          {G().gsReporte[0]});
  Abre();
  grid->SetRow(2);
  almacenes->cmdRP_Click();
  auto* hija = qobject_cast<frmSec4_3P2*>(ui::Forms::Busca(Q("frmSec4_3P2")));
  ASSERT_TRUE(hija);
  EXPECT_FALSE(almacenes->isVisible());
  EXPECT_EQ(hija->Almacen(), 2);
  // The table's number as its heading and the warehouses' window give it.
  EXPECT_EQ(hija->Caption(), Q("4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO."));
  EXPECT_TRUE(G().gsSeleccion[0].isEmpty());
  auto& g2 = *hija->mshGrid;
  // Prefilled from the generation table.
  EXPECT_EQ(g2.TextMatrix(2, 1), Q("RP1: Lodos"));
  EXPECT_EQ(g2.TextMatrix(2, 2), Q("4"));
  // A quantity typed over the cell opens with its key: ".5" is .5, never the old 4 and a 5; a
  // letter is told and never goes in.
  g2.SetRow(2);
  g2.SetCol(2);
  int punto = '.';
  hija->mshGrid_KeyPress(punto);
  QTest::keyClicks(hija->Text1, Q("5"));
  EXPECT_EQ(hija->Text1->Text(), Q(".5"));
  ui_.EsperaMensaje(Q("solo admite números"));
  QTest::keyClicks(hija->Text1, Q("e"));
  EXPECT_EQ(hija->Text1->Text(), Q(".5"));
  EXPECT_EQ(ui_.Pendientes(), 0);
  QTest::keyClick(hija->Text1, Qt::Key_Escape);
  EXPECT_EQ(g2.TextMatrix(2, 2), Q(".5"));
  g2.SetTextMatrix(2, 2, Q("4"));
  g2.SetTextMatrix(2, 4, Q("A,B:x,"));
  g2.SetTextMatrix(2, 5, Q("30"));
  hija->cmdGuardar_Click();
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM GENALREP WHERE garp_nalm = 2 AND garp_cant = 4 AND garp_prdo = 30")), 1);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM FORALREPE WHERE farp_nalm = 2")), 2);
  EXPECT_EQ(g2.TextMatrix(2, 4), Q("A,B:x"));
  hija->cmdCerrar_Click();
  EXPECT_TRUE(almacenes->isVisible());
}

// "1.234,5" written with the point for thousands and the comma for decimals: Enter keeps it in its
// box and says what the box takes, and a cell left holding such a text stops the save under the
// quantity's title, quoting the cell, with nothing written.
TEST_F(frmSec4_3Test, CantidadConComaTrasElPuntoSeRechazaComoEnLasDemasCajas) {
  Almacen(2);
  Almacenado(1, 2);
  Abre();
  grid->SetRow(2);
  almacenes->cmdRP_Click();
  auto* hija = qobject_cast<frmSec4_3P2*>(ui::Forms::Busca(Q("frmSec4_3P2")));
  ASSERT_TRUE(hija);
  auto& g2 = *hija->mshGrid;
  ASSERT_EQ(g2.TextMatrix(2, 2), Q("1"));
  g2.SetRow(2);
  g2.SetCol(2);
  int uno = '1';
  hija->mshGrid_KeyPress(uno);
  // The comma is told, and so is the figure typed after it.
  ui_.EsperaMensaje(Q("Después del punto decimal no va coma"));
  ui_.EsperaMensaje(Q("Después del punto decimal no va coma"));
  QTest::keyClicks(hija->Text1, Q(".234,5"));
  ui_.EsperaMensaje(Q("el punto (.) separa los decimales"));
  QTest::keyClick(hija->Text1, Qt::Key_Return);
  EXPECT_EQ(ui_.Pendientes(), 0);
  EXPECT_EQ(ui_.Mensajes().back().titulo, Q("Verifique la cantidad"));
  EXPECT_TRUE(hija->Text1->isVisible());
  EXPECT_EQ(hija->Text1->Text(), Q("1.234,5"));
  EXPECT_EQ(g2.Col(), 2);

  // Left by a click elsewhere, the cell holds what was typed; the save names it and stops.
  QTest::keyClick(hija->Text1, Qt::Key_Escape);
  ASSERT_EQ(g2.TextMatrix(2, 2), Q("1.234,5"));
  ui_.EsperaMensaje(Q("No se puede guardar \"1.234,5\""));
  hija->cmdGuardar_Click();
  EXPECT_EQ(ui_.Pendientes(), 0);
  EXPECT_EQ(ui_.Mensajes().back().titulo, Q("Verifique la cantidad"));
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM GENALREP WHERE garp_nalm = 2 AND garp_cant = 1")), 1);
  EXPECT_EQ(g2.TextMatrix(2, 2), Q("1.234,5"));
}

// A stored waste without its key (its identification emptied and saved before, or written so by
// another program) is shown with what it has, and a save asks about it as missing data: Sí leaves
// it out, No keeps it stored. The key emptied in the grid is asked about the same way.
TEST_F(VentanasAlmacen, UnResiduoSinClaveSeMuestraYSePreguntaAntesDeDejarlo) {
  Almacen(2);
  auto rs = Base().OpenRecordset(Q("SELECT MIN(ctrp_id_rp) FROM CATRP"), {}, db::dbOpenSnapshot);
  const QString residuo = rs.Fields(0).Value().toString();
  rs.Close();
  ASSERT_FALSE(residuo.isEmpty());
  for (const auto& [clave, id, cantidad] :
       std::vector<std::tuple<int, QVariant, int>>{{1, residuo, 5}, {2, QVariant(), 7}}) {
    Inserta(Q("INSERT INTO GENALREP (garp_clve_sis, garp_clve, garp_nalm, garp_id_rp, garp_cant, garp_unid, "
              "garp_prdo) VALUES (?, ?, 2, ?, ?, '3', 30)"),
            {G().gsReporte[0], clave, id, cantidad});
    Inserta(Q("INSERT INTO FORALREPE (farp_clve_sis, farp_garp_clve, farp_nalm, farp_clve) VALUES (?, ?, 2, "
              "'TAM')"),
            {G().gsReporte[0], clave});
  }
  const auto guardados = [this] {
    return Cuenta(Q("SELECT COUNT(*) FROM GENALREP WHERE garp_clve_sis = ? AND garp_nalm = 2"),
                  {G().gsReporte[0]});
  };
  Abre();
  grid->SetRow(2);
  almacenes->cmdRP_Click();
  auto* hija = qobject_cast<frmSec4_3P2*>(ui::Forms::Busca(Q("frmSec4_3P2")));
  ASSERT_TRUE(hija);
  auto& g2 = *hija->mshGrid;
  ASSERT_EQ(g2.Rows(), 4);
  EXPECT_TRUE(g2.TextMatrix(2, 1).startsWith(residuo));
  EXPECT_EQ(g2.TextMatrix(3, 1), QString());
  EXPECT_EQ(g2.TextMatrix(3, 2), Q("7"));
  EXPECT_EQ(g2.TextMatrix(3, 4), Q("TAM"));

  const QString pregunta = Q("Se detectaron renglones incompletos");
  ui_.EsperaMensaje(pregunta, ui::vbNo);
  hija->cmdGuardar_Click();
  EXPECT_EQ(ui_.Pendientes(), 0);
  EXPECT_EQ(guardados(), 2);

  // The key of the other row emptied, as the Delete key leaves it.
  g2.SetTextMatrix(2, 1, QString());
  ui_.EsperaMensaje(pregunta, ui::vbNo);
  hija->cmdGuardar_Click();
  EXPECT_EQ(ui_.Pendientes(), 0);
  EXPECT_EQ(Cuenta(Q("SELECT COUNT(*) FROM GENALREP WHERE garp_clve_sis = ? AND garp_id_rp = ?"),
                   {G().gsReporte[0], residuo}),
            1);

  // Sí: the rows without a key go, the question having named them as incomplete.
  g2.SetTextMatrix(2, 1, residuo);
  ui_.EsperaMensaje(pregunta, ui::vbYes);
  hija->cmdGuardar_Click();
  EXPECT_EQ(guardados(), 1);
  EXPECT_EQ(g2.Rows(), 3);
}

TEST_F(frmSec4_3Test, AperturasRechazadasCierranAmbas) {
  Almacen(1);
  Abre();
  for (const auto& [numero, mensaje] : std::vector<std::pair<QString, QString>>{
           {Q(""), Q("No se detectó el número del almacen.")}, {Q("0"), Q("No puede numerar un almacen")}}) {
    G().gsSeleccion[0] = numero;
    ui_.EsperaMensaje(mensaje);
    EXPECT_EQ(core::Abre_Forma(Q("frmSec4_3P2")), nullptr);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(almacenes.isNull() || !almacenes->Cargada());
}

}  // namespace
}  // namespace zqv::sec4
