/*
 * Checks how paths are resolved against the application folder, how the log is written and how the
 * scratch folder is made, emptied and removed. The application folder is a setting shared by the
 * whole process, so the fixture points it at a fresh temporary directory before each test and puts
 * the earlier value back afterwards. The functions under test then work on real files below that
 * directory, and the expected paths are built from its absolute form. The tests count on a file
 * system that tells letter case apart.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/CarpetaTemporal.h"
#include "platform/sys/Texto1252.h"

namespace zqv::sys {
namespace {

// Makes a temporary folder the application folder for one test.
class CarpetaAplicacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    // Saved before the change, because the setting outlives the fixture object and TearDown has
    // nothing else to restore it from.
    mAnterior = Carpeta_Aplicacion();
    Establece_Carpeta_Aplicacion(mDir.path());
  }
  void TearDown() override { Establece_Carpeta_Aplicacion(mAnterior); }
  QString Raiz() const { return QDir(mDir.path()).absolutePath(); }
  // Makes an empty file; its folder must already exist, since opening a file creates no folders. A
  // failed assertion leaves only this helper, and the calling test goes on.
  static void Toca(const QString& ruta) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
  }

  QTemporaryDir mDir;
  QString mAnterior;
};

TEST_F(CarpetaAplicacionTest, RutaConDiagonalInvertidaYOtraCaja) {
  ASSERT_TRUE(QDir(Raiz()).mkpath(QStringLiteral("complementos")));
  Toca(Raiz() + QStringLiteral("/complementos/SQLUpdate.txt"));

  struct Caso {
    const char* ruta;
    QString esperada;
  };
  // Parts that exist take their spelling from the disk, and parts that do not keep the one asked
  // for: "\Complementos\nuevo.txt" gives "complementos/nuevo.txt". A path that climbs above the
  // root gives an empty string, even when it first goes down a level.
  const Caso casos[] = {
      {"\\Complementos\\sqlupdate.txt", Raiz() + "/complementos/SQLUpdate.txt"},
      {"Complementos/sqlupdate.txt", Raiz() + "/complementos/SQLUpdate.txt"},
      {"\\COMPLEMENTOS\\", Raiz() + "/complementos"},
      {"\\Complementos\\nuevo.txt", Raiz() + "/complementos/nuevo.txt"},
      {"\\Falta\\Otro.txt", Raiz() + "/Falta/Otro.txt"},
      {"", Raiz()},
      {"\\..\\fuera.txt", QString()},
      {"\\Complementos\\..\\..\\fuera.txt", QString()},
  };
  for (const Caso& c : casos) EXPECT_EQ(Ruta_Aplicacion(QString::fromUtf8(c.ruta)), c.esperada) << c.ruta;

  EXPECT_TRUE(Existe_Archivo(QStringLiteral("\\Complementos\\sqlupdate.txt")));
  EXPECT_FALSE(Existe_Archivo(QStringLiteral("\\Complementos")));
  EXPECT_TRUE(Existe_Carpeta(QStringLiteral("\\Complementos")));
  // This path leaves the root and comes back to a file that does exist, so the answer must come
  // from the climb and not from a missing file.
  EXPECT_FALSE(Existe_Archivo(QStringLiteral("\\..\\") + QFileInfo(Raiz()).fileName() +
                              QStringLiteral("\\complementos\\SQLUpdate.txt")));
}

TEST_F(CarpetaAplicacionTest, SinCarpetaElegidaEsLaDelEjecutable) {
  Establece_Carpeta_Aplicacion(QString());
  EXPECT_EQ(Carpeta_Aplicacion(), QCoreApplication::applicationDirPath());
}

TEST_F(CarpetaAplicacionTest, BitacoraUnaLineaPorMensaje) {
  // A fixed 5 March shows that the day goes before the month.
  const QDateTime momento(QDate(2024, 3, 5), QTime(14, 7, 9));
  EXPECT_EQ(Linea_Bitacora(QStringLiteral("Falló la copia"), momento),
            QStringLiteral("Falló la copia   05/03/2024 14:07:09\r\n"));

  Escribe_Bitacora(QStringLiteral("Error en la copia ñ"));
  // An empty message writes nothing, so the three calls leave two lines.
  Escribe_Bitacora(QString());
  // The line break inside the message must become one blank, or the log would hold a line without
  // its date.
  Escribe_Bitacora(QStringLiteral("segundo\r\nrenglón"));
  QFile f(Raiz() + QStringLiteral("/bitades.log"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const QStringList lineas = Divide_Lineas(Decodifica_1252(bytes));
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // In code page 1252 the ñ is the single byte F1; UTF-8 would have written two bytes.
  EXPECT_TRUE(bytes.startsWith("Error en la copia \xF1   "));
  const QRegularExpression forma(QStringLiteral("^(.*)   \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
  EXPECT_EQ(forma.match(lineas[0]).captured(1), QStringLiteral("Error en la copia ñ"));
  EXPECT_EQ(forma.match(lineas[1]).captured(1), QStringLiteral("segundo renglón"));
}

TEST_F(CarpetaAplicacionTest, CarpetaTemporalSeVaciaSinSeguirLigas) {
  // Something outside the scratch folder that a link inside it points at.
  ASSERT_TRUE(QDir(Raiz()).mkpath(QStringLiteral("fuera")));
  Toca(Raiz() + QStringLiteral("/fuera/conservar.txt"));

  EXPECT_TRUE(Borra_Carpeta_Temporal());  // no folder: nothing to do
  ASSERT_TRUE(Crea_Carpeta_Temporal());
  const QString temporal = Raiz() + QStringLiteral("/Temporal");
  EXPECT_EQ(Carpeta_Temporal(), temporal);
  ASSERT_TRUE(QDir(temporal).mkpath(QStringLiteral("sub/interior")));
  Toca(temporal + QStringLiteral("/a.txt"));
  Toca(temporal + QStringLiteral("/.oculto"));
  Toca(temporal + QStringLiteral("/sub/interior/b.txt"));
  // One link leads to a folder and the next to a file. Emptying must remove the links themselves
  // and leave what they point at.
  ASSERT_TRUE(QFile::link(Raiz() + QStringLiteral("/fuera"), temporal + QStringLiteral("/liga")));
  ASSERT_TRUE(
      QFile::link(Raiz() + QStringLiteral("/fuera/conservar.txt"), temporal + QStringLiteral("/liga.txt")));

  QString error;
  ASSERT_TRUE(Crea_Carpeta_Temporal(&error)) << error.toStdString();
  // Hidden entries are listed so that ".oculto" counts, and system ones so that a broken link
  // does.
  EXPECT_TRUE(QDir(temporal).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  EXPECT_TRUE(QFile::exists(Raiz() + QStringLiteral("/fuera/conservar.txt")));

  ASSERT_TRUE(Borra_Carpeta_Temporal());
  EXPECT_FALSE(QFileInfo::exists(temporal));
  EXPECT_TRUE(QFile::exists(Raiz() + QStringLiteral("/fuera/conservar.txt")));
}

TEST_F(CarpetaAplicacionTest, CarpetaTemporalConOtraCajaSeReemplaza) {
  ASSERT_TRUE(QDir(Raiz()).mkpath(QStringLiteral("temporal")));
  Toca(Raiz() + QStringLiteral("/temporal/x.txt"));
  ASSERT_TRUE(Crea_Carpeta_Temporal());
  // The folder spelled in lower case must be gone, not left beside the new one.
  EXPECT_FALSE(QFileInfo::exists(Raiz() + QStringLiteral("/temporal")));
  EXPECT_TRUE(QFileInfo(Raiz() + QStringLiteral("/Temporal")).isDir());
}

}  // namespace
}  // namespace zqv::sys
