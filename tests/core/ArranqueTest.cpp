/*
 * Exercises the check of the state files made at start-up, the test for whether a table exists,
 * and the reading of a key type out of a column name. The fixture opens the database of a
 * temporary application folder as G().gdbBase, and the first two work through that global, so the
 * globals are reset before and after each of those tests. The column-name cases need no open
 * database and stand apart as a plain TEST.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "core/Arranque.h"
#include "core/ColumnaClave.h"
#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

using zqv::core::G;

class ArchivosEstatales : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    G().gdbBase = zqv::db::Workspace::Default().OpenDatabase(carpeta.Ruta_Base());
  }
  void TearDown() override {
    G().gdbBase.Close();
    zqv::core::Reinicia_Globales();
  }
  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
};

TEST_F(ArchivosEstatales, LaCarpetaEnviadaPasa) {
  EXPECT_TRUE(zqv::core::Verifica_Archivos_Estatales());
  // The fixture does not set gsCarpetaEstatal, so this value is filled in by the check itself. The
  // literal holds one backslash.
  EXPECT_EQ(G().gsCarpetaEstatal, "\\Estatal");
}

struct Falta {
  const char* nombre;
  std::function<void(zqv::pruebas::CarpetaAplicacionTemporal&)> prepara;
  bool pasa;
};

TEST_F(ArchivosEstatales, CadaPiezaSeExige) {
  const std::vector<Falta> casos = {
      {"docxEnLugarDeRep",
       [](auto& c) { QFile::rename(c.Ruta("Estatal/frzqve.rep"), c.Ruta("Estatal/frzqve.docx")); }, true},
      {"ningunFormato", [](auto& c) { QFile::remove(c.Ruta("Estatal/frzqve.rep")); }, false},
      {"logo1", [](auto& c) { QFile::remove(c.Ruta("Estatal/Logo_Edo1.bmp")); }, false},
      {"cfrg", [](auto& c) { QFile::remove(c.Ruta("Estatal/cfrg")); }, false},
      {"tabla", [](auto&) { G().gdbBase.Execute("DROP TABLE GEMATRARUM"); }, false},
      // Without configuracion.ini the check fails even with every state file in the application
      // folder itself.
      {"sinIni",
       [](auto& c) {
         QFile::remove(c.Ruta("configuracion.ini"));
         // QFile::copy does not overwrite, so a cfrg already in the application folder has to go
         // before the copies are made.
         QFile::remove(c.Ruta("cfrg"));
         for (const char* f : {"Logo_Edo.bmp", "Logo_Edo1.bmp", "Logo_Edo2.bmp", "cfrg", "frzqve.rep"})
           QFile::copy(c.Ruta(QStringLiteral("Estatal/") + f), c.Ruta(f));
       },
       false},
  };
  for (const Falta& caso : casos) {
    zqv::pruebas::CarpetaAplicacionTemporal otra;
    ASSERT_TRUE(otra.Valida());
    G().gdbBase.Close();
    // The first case passes and leaves the folder name set; clearing it keeps that result out of
    // the next case.
    G().gsCarpetaEstatal.clear();
    G().gdbBase = zqv::db::Workspace::Default().OpenDatabase(otra.Ruta_Base());
    // Runs after the database is opened, because the "tabla" case drops its table through
    // G().gdbBase.
    caso.prepara(otra);
    EXPECT_EQ(zqv::core::Verifica_Archivos_Estatales(), caso.pasa) << caso.nombre;
  }
}

TEST_F(ArchivosEstatales, ExisteTablaSoloTomaNombres) {
  EXPECT_TRUE(zqv::core::Existe_Tabla("GEMATRARUM"));
  EXPECT_TRUE(zqv::core::Existe_Tabla("gematrarum"));
  EXPECT_FALSE(zqv::core::Existe_Tabla("NOEXISTE"));
  EXPECT_FALSE(zqv::core::Existe_Tabla(""));
  // A name read from a file never runs as a statement.
  G().gdbBase.Execute("CREATE TABLE VICTIMA (v INTEGER)");
  G().gdbBase.Execute("INSERT INTO VICTIMA VALUES (1)");
  EXPECT_FALSE(zqv::core::Existe_Tabla("DELETE FROM VICTIMA"));
  // Placed between square brackets, this text would close the first bracket and add a DELETE; it
  // has to be taken as one odd name.
  EXPECT_FALSE(zqv::core::Existe_Tabla("VICTIMA] WHERE 1 = 1; DELETE FROM [VICTIMA"));
  auto rs = G().gdbBase.OpenRecordset("SELECT COUNT(*) AS n FROM VICTIMA", zqv::db::dbOpenSnapshot);
  EXPECT_EQ(rs["n"].toInt(), 1);
}

TEST_F(ArchivosEstatales, SinBaseAbiertaNoHayTabla) {
  G().gdbBase.Close();
  // With the database closed the answer is false, not an error.
  EXPECT_FALSE(zqv::core::Existe_Tabla("GEMATRARUM"));
}

TEST(ColumnaClave, ParteClaveDelNombre) {
  using zqv::core::TipoColumnaClave;
  // The key part is what follows the first underscore, trimmed and in lower case: esta_nra_ant
  // gives nra_ant, which no longer counts as nra. A name without an underscore is kept whole, so
  // NRA matches, while clve_sis is cut down to sis and matches nothing.
  const struct {
    const char* columna;
    const char* parte;
    TipoColumnaClave tipo;
  } casos[] = {
      {"ctcd_clve_sis", "clve_sis", TipoColumnaClave::ClaveSistema},
      {"CTCD_Clve_Sis", "clve_sis", TipoColumnaClave::ClaveSistema},
      {"clve_sis", "sis", TipoColumnaClave::Ninguna},
      {"x_ClaveDelSistema ", "clavedelsistema", TipoColumnaClave::ClaveSistema},
      {"esta_nra", "nra", TipoColumnaClave::Nra},
      {"NRA", "nra", TipoColumnaClave::Nra},
      {"gen_pgral", "pgral", TipoColumnaClave::Nra},
      {"esta_nra_ant", "nra_ant", TipoColumnaClave::Ninguna},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(zqv::core::Parte_Clave_Columna(c.columna), c.parte) << c.columna;
    EXPECT_EQ(zqv::core::Tipo_Parte_Clave(zqv::core::Parte_Clave_Columna(c.columna)), c.tipo) << c.columna;
  }
  EXPECT_TRUE(zqv::core::Tabla_Excluida("MSysObjects"));
  EXPECT_TRUE(zqv::core::Tabla_Excluida("TablaAUXiliar"));
  EXPECT_FALSE(zqv::core::Tabla_Excluida("CTTRACED"));
}

}  // namespace
