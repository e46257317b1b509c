/*
 * Checks the update script that is run against the user's database at start-up, in two stages. The
 * first group of tests covers only how script lines are joined into statements. The second writes
 * a real script into a temporary application folder, runs it and looks at the table, the files and
 * the log. A script runs once: whatever its statements did, it is kept as sqlactualiza.txt and
 * sqlupdate.txt is removed, so the next start finds nothing to do.
 */
#include <gtest/gtest.h>

#include "core/ActualizacionSQL.h"

namespace {

struct Caso {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* nombre;
  QStringList lineas;
  QStringList esperadas;
};

// Without this, GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class ScriptActualizacion : public ::testing::TestWithParam<Caso> {};

TEST_P(ScriptActualizacion, SentenciasDelScript) {
  EXPECT_EQ(zqv::core::Sentencias_Script_Actualizacion(GetParam().lineas), GetParam().esperadas);
}

// A "%" opens a statement, and the lines after it are appended until one ends exactly in ";". "SET
// x = 1; " ends in a blank, so the statement stays open and the WHERE line still joins it. Outside
// such a statement each line stands alone, with or without a semicolon.
INSTANTIATE_TEST_SUITE_P(
    Marcas, ScriptActualizacion,
    ::testing::Values(
        Caso{"lineaSuelta", {"UPDATE A SET x = 1;"}, {"UPDATE A SET x = 1;"}},
        Caso{"porcientoConPuntoYComaCorreAlInstante", {"%DELETE * FROM A;"}, {"DELETE * FROM A;"}},
        // The continued line is joined with nothing in between.
        Caso{"uneSinBlanco", {"%UPDATE A SET", "x = 1;"}, {"UPDATE A SETx = 1;"}},
        Caso{"uneConBlancoFinal", {"%UPDATE A SET ", "x = 1;"}, {"UPDATE A SET x = 1;"}},
        Caso{"comentarioDentroDeSentencia", {"%UPDATE A ", "; nota", "SET x = 1;"}, {"UPDATE A SET x = 1;"}},
        Caso{"comentarios", {"[seccion]", "$ nota", "; otra"}, {}},
        Caso{"puntoYComaSeguidoDeBlancoNoCierra",
             {"%UPDATE A ", "SET x = 1; ", "WHERE y = 2;"},
             {"UPDATE A SET x = 1; WHERE y = 2;"}},
        Caso{"porcientoNuevoDescartaLoInconcluso", {"%UPDATE A ", "%DELETE * FROM B;"}, {"DELETE * FROM B;"}},
        Caso{"inconclusoAlFinalNoCorre",
             {"UPDATE X SET y = 1;", "%UPDATE A ", "SET x = 1"},
             {"UPDATE X SET y = 1;"}},
        Caso{"lineaVaciaFueraSeIgnora", {"", "DELETE * FROM A;"}, {"DELETE * FROM A;"}},
        // A blank first character gives an empty marker: the line is plain text, not a comment.
        Caso{"blancoInicialNoEsComentario", {" ; DELETE * FROM A"}, {" ; DELETE * FROM A"}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

}  // namespace

#include <QFile>

#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Texto1252.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

class AplicaScript : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    base = zqv::db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
    zqv::core::G().gdbBase = base;
    base.Execute("CREATE TABLE PRUEBA (p_id INTEGER, p_texto TEXT)");
    base.Execute("INSERT INTO PRUEBA VALUES (1, 'uno'), (2, 'dos'), (3, 'tres')");
  }
  void TearDown() override {
    // Closed here because the temporary folder, with the database file in it, is removed only
    // later, when the fixture's members are destroyed.
    base.Close();
    zqv::core::Reinicia_Globales();
  }
  int Filas() {
    auto rs = base.OpenRecordset("SELECT COUNT(*) AS n FROM PRUEBA", zqv::db::dbOpenSnapshot);
    return rs["n"].toInt();
  }
  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
  zqv::db::Database base;
};

TEST_F(AplicaScript, CorreUnaVezSeGuardaComoCopiaYSeBorra) {
  // The "%" line and the WHERE line form one statement, with the comment between them left out:
  // "DELETE * FROM PRUEBA WHERE p_id = 1;". The blank before the first line break is needed, since
  // lines are joined with nothing between them. Two of the three rows remain.
  const QString script =
      "[actualizacion]\r\n"
      "%DELETE * FROM PRUEBA \r\n"
      "; the next statement fails and is skipped\r\n"
      "WHERE p_id = 1;\r\n"
      "UPDATE NOEXISTE SET x = 1;\r\n"
      "%UPDATE PRUEBA SET p_texto = 'cambiado' WHERE p_id = 2;\r\n";
  ASSERT_TRUE(carpeta.Escribe_Archivo("Complementos/sqlupdate.txt", script));
  // A copy from an earlier update already exists, so the run has to replace it rather than fail on
  // it.
  ASSERT_TRUE(carpeta.Escribe_Archivo("Complementos/sqlactualiza.txt", "anterior"));
  zqv::core::Ejecuta_Actualizacion_SQL();

  EXPECT_EQ(Filas(), 2);
  auto rs = base.OpenRecordset("SELECT p_texto FROM PRUEBA WHERE p_id = 2", zqv::db::dbOpenSnapshot);
  // This statement comes after the one that fails, so the new text proves that a failure does not
  // stop the script.
  EXPECT_EQ(rs["p_texto"].toString(), "cambiado");
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("Complementos/sqlupdate.txt")));
  QString copia;
  ASSERT_TRUE(zqv::sys::Lee_Archivo_1252(carpeta.Ruta("Complementos/sqlactualiza.txt"), &copia));
  EXPECT_EQ(copia, script);

  // Nothing left to run at the next start.
  zqv::core::Ejecuta_Actualizacion_SQL();
  EXPECT_EQ(Filas(), 2);
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("Complementos/sqlactualiza.txt")));
}

TEST_F(AplicaScript, TodoFallaYAunAsiNoVuelveACorrer) {
  ASSERT_TRUE(
      carpeta.Escribe_Archivo("Complementos/sqlupdate.txt", "UPDATE NOEXISTE SET x = 1;\r\nBASURA;\r\n"));
  zqv::core::Ejecuta_Actualizacion_SQL();
  EXPECT_EQ(Filas(), 3);
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("Complementos/sqlupdate.txt")));
  EXPECT_TRUE(QFile::exists(carpeta.Ruta("Complementos/sqlactualiza.txt")));

  // Each refused statement is in the log with the reason, as the script itself is gone.
  QString bitacora;
  ASSERT_TRUE(zqv::sys::Lee_Archivo_1252(carpeta.Ruta("bitades.log"), &bitacora));
  const QStringList lineas = bitacora.split("\r\n", Qt::SkipEmptyParts);
  // One line for each refused statement, in script order, and nothing else in the log.
  ASSERT_EQ(lineas.size(), 2) << bitacora.toStdString();
  EXPECT_TRUE(lineas[0].contains("UPDATE NOEXISTE SET x = 1;")) << lineas[0].toStdString();
  EXPECT_TRUE(lineas[0].contains("NOEXISTE") && lineas[0].contains("no puede encontrar la tabla"))
      << lineas[0].toStdString();
  EXPECT_TRUE(lineas[1].contains("BASURA;")) << lineas[1].toStdString();
}

}  // namespace
