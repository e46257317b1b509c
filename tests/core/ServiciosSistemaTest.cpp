/*
 * Runs real child processes and works on a real folder to check exit codes, argument passing and
 * the creation, emptying and removal of the Temporal folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/ServiciosSistema.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace {

TEST(ProgramaExterno, CodigoDeSalidaOMenosUno) {
  EXPECT_EQ(zqv::core::Ejecuta_Programa_Y_Espera("sh", {"-c", "exit 3"}), 3);
  // A program that cannot be started gives -1, which keeps it apart from the exit codes 3 and 0
  // seen here.
  EXPECT_EQ(zqv::core::Ejecuta_Programa_Y_Espera("/no/existe/programa", {}), -1);
  // Each argument reaches the program as it stands, blanks and quotes included.
  EXPECT_EQ(zqv::core::Ejecuta_Programa_Y_Espera("sh", {"-c", "test \"$1\" = \"a b'c\"", "sh", "a b'c"}), 0);
}

TEST(CarpetaTemporal, SeCreaVaciaYSeBorra) {
  zqv::pruebas::CarpetaAplicacionTemporal carpeta(false);
  ASSERT_TRUE(carpeta.Valida());
  const QString actual = QDir::currentPath();
  EXPECT_NO_THROW(zqv::core::Borra_Carpeta_Temporal());  // none yet: nothing happens
  EXPECT_EQ(QDir::currentPath(), actual);

  zqv::core::Crea_Carpeta_Temporal();
  ASSERT_TRUE(zqv::sys::Existe_Carpeta("\\Temporal"));
  ASSERT_TRUE(carpeta.Escribe_Archivo("Temporal/Dbzolp.zqv", "x"));
  // Creating the folder again while it holds a file must leave it empty.
  zqv::core::Crea_Carpeta_Temporal();
  EXPECT_FALSE(QFile::exists(carpeta.Ruta("Temporal/Dbzolp.zqv")));
  zqv::core::Borra_Carpeta_Temporal();
  EXPECT_FALSE(zqv::sys::Existe_Carpeta("\\Temporal"));
}

}  // namespace
