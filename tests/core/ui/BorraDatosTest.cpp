/*
 * Checks which rows Borra_Datos deletes for a given NRA and system key, and when it asks first.
 * Each test gets a fresh database on disk and a scripted message service, queues the answers it
 * will need, makes the call and compares the row counts of five tables. An empty argument brings a
 * question and widens the deletion to whole tables; with both given there is no question.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/ui/BorraDatos.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/ServicioUIGuionado.h"

namespace {

namespace ui = zqv::ui;

// Two reports (keys K1 and K'2) of two establishments (N1 and N2), in a table keyed by the
// system key, one keyed by the NRA, one whose NRA column comes before its system-key column, an
// auxiliary table and a catalogue.
class BorraDatos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    base = zqv::db::Workspace::Default().CreateDatabase(dir.filePath("borra.accdb"));
    for (const char* sql : {
             "CREATE TABLE REPA (repa_id INTEGER, repa_clve_sis TEXT)",
             "CREATE TABLE ESTB (estb_nombre TEXT, ESTB_NRA TEXT)",
             "CREATE TABLE MIXTA (mixt_pgral TEXT, mixt_clve_sis TEXT)",
             "CREATE TABLE TablaAux (taux_clve_sis TEXT)",
             "CREATE TABLE CATX (catx_clave TEXT, clve_sis TEXT)",
             "INSERT INTO REPA VALUES (1, 'K1'), (2, 'K''2')",
             "INSERT INTO ESTB VALUES ('uno', 'N1'), ('dos', 'N2')",
             "INSERT INTO MIXTA VALUES ('N1', 'K''2'), ('N2', 'K1')",
             "INSERT INTO TablaAux VALUES ('K1')",
             "INSERT INTO CATX VALUES ('a', 'K1')",
         })
      base.Execute(sql);
  }
  void TearDown() override { base.Close(); }
  int Filas(const QString& tabla) {
    auto rs = base.OpenRecordset("SELECT COUNT(*) AS n FROM " + tabla, zqv::db::dbOpenSnapshot);
    return rs["n"].toInt();
  }
  // The expected vectors follow this order. TablaAux and CATX hold K1 in a system-key column and
  // still stay at 1 in every test.
  std::vector<int> Todas() {
    return {Filas("REPA"), Filas("ESTB"), Filas("MIXTA"), Filas("TablaAux"), Filas("CATX")};
  }

  // Members are destroyed in reverse order, so base goes before the directory that holds its file.
  QTemporaryDir dir;
  zqv::db::Database base;
  zqv::pruebas::ServicioUIGuionado servicio;
};

// The blank at the end belongs to the text, which is compared exactly.
const QString kPregunta =
    QStringLiteral("Esta acción limpiará la base de datos, ¿Realmente desea continuar? ");

TEST_F(BorraDatos, SinArgumentosPreguntaDosVecesYVaciaLasTablasDeReporte) {
  servicio.EsperaMensaje(kPregunta, ui::vbYes);
  servicio.EsperaMensaje(kPregunta, ui::vbYes);
  zqv::core::Borra_Datos(base, "", "");
  ASSERT_EQ(servicio.Mensajes().size(), 2u);
  EXPECT_EQ(servicio.Mensajes()[0].texto, kPregunta);
  EXPECT_EQ(servicio.Mensajes()[0].titulo, "Borrado completo de la base de datos");
  EXPECT_EQ(servicio.Mensajes()[0].estilo, ui::vbQuestion | ui::vbYesNo);
  EXPECT_EQ(Todas(), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(BorraDatos, UnNoDejaTodo) {
  // The first round is refused at once and shows one message; the second gets a yes and then a no,
  // two more. A total of 3 shows that a first no skips the second question.
  for (int respuestaPrimera : {ui::vbNo, ui::vbYes}) {
    servicio.EsperaMensaje(kPregunta, respuestaPrimera);
    if (respuestaPrimera == ui::vbYes) servicio.EsperaMensaje(kPregunta, ui::vbNo);
    zqv::core::Borra_Datos(base, "", "");
    EXPECT_EQ(Todas(), (std::vector<int>{2, 2, 2, 1, 1}));
  }
  EXPECT_EQ(servicio.Mensajes().size(), 3u);
  EXPECT_EQ(servicio.Pendientes(), 0);
}

TEST_F(BorraDatos, ConAmbosSoloEseReporteYEseEstablecimiento) {
  zqv::core::Borra_Datos(base, "N1", "K'2");
  EXPECT_TRUE(servicio.Mensajes().empty());
  // REPA keeps K1; ESTB keeps N2; MIXTA goes by its NRA column, which comes first.
  EXPECT_EQ(Todas(), (std::vector<int>{1, 1, 1, 1, 1}));
  auto rs = base.OpenRecordset("SELECT mixt_pgral FROM MIXTA", zqv::db::dbOpenSnapshot);
  EXPECT_EQ(rs["mixt_pgral"].toString(), "N2");
  rs = base.OpenRecordset("SELECT repa_clve_sis FROM REPA", zqv::db::dbOpenSnapshot);
  EXPECT_EQ(rs["repa_clve_sis"].toString(), "K1");
}

TEST_F(BorraDatos, SinNraPreguntaUnaVezYVaciaLasTablasDeNra) {
  servicio.EsperaMensaje(kPregunta, ui::vbYes);
  zqv::core::Borra_Datos(base, "", "K1");
  EXPECT_EQ(servicio.Mensajes().size(), 1u);
  // REPA loses K1 alone. MIXTA drops to 0 because its NRA column decides and no NRA was given; by
  // its system key the row of K'2 would have stayed.
  EXPECT_EQ(Todas(), (std::vector<int>{1, 0, 0, 1, 1}));
}

TEST_F(BorraDatos, UnFalloDeshaceTodoElBorrado) {
  // ESTB comes after REPA in table order; its delete is refused as a whole.
  base.Execute("CREATE TRIGGER no_borra BEFORE DELETE ON ESTB BEGIN SELECT RAISE(FAIL, 'bloqueada'); END");
  EXPECT_ANY_THROW(zqv::core::Borra_Datos(base, "N1", "K1"));
  // REPA at 2 shows the rollback: its K1 row would be missing if the deletes made before the
  // refusal were kept.
  EXPECT_EQ(Todas(), (std::vector<int>{2, 2, 2, 1, 1}));
}

}  // namespace
