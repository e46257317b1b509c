#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "backup/EnvioRespaldo.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "tests/backup/HerramientasSimuladas.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

namespace zqv::backup {
namespace {

// The dollar sign is deliberate test material: a shell would expand what follows it, so the key
// arrives intact just when it is passed directly as an argument.
const QString kClaveCifrado = QStringLiteral("Cl4ve$ecr1");

// Folder names and the output name contain spaces, so a command line split at blanks would show up
// in the recorded arguments.
class EnvioRespaldoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    herramientas = carpeta.Ruta(QStringLiteral("herramientas con espacios"));
    destino = carpeta.Ruta(QStringLiteral("mis entregas"));
    QDir().mkpath(destino);
    entrada = carpeta.Ruta(QStringLiteral("Respaldo.zqv"));
    ASSERT_TRUE(carpeta.Escribe_Archivo(QStringLiteral("Respaldo.zqv"), QStringLiteral("#NRA: X\nlinea\n")));
  }
  ConfiguracionEnvio Config(const QByteArray& modo) {
    EXPECT_TRUE(pruebas::Prepara_Herramientas(herramientas, modo));
    ConfiguracionEnvio c;
    c.java = QDir(herramientas).filePath(QStringLiteral("java"));
    c.encriptador = QDir(herramientas).filePath(QStringLiteral("Encripta.jar"));
    c.clave = kClaveCifrado;
    return c;
  }
  QString Salida() const { return QDir(destino).filePath(QStringLiteral("NRA 01_2012.zqv")); }

  pruebas::CarpetaAplicacionTemporal carpeta{false};
  QString herramientas, destino, entrada;
};

TEST_F(EnvioRespaldoTest, ElEncriptadorRecibeCadaRutaComoUnSoloArgumentoYLaClaveAlFinal) {
  QString error;
  ASSERT_TRUE(Encripta_Respaldo(Config("copia"), entrada, Salida(), &error)) << error.toStdString();
  QFile salida(Salida()), origen(entrada);
  ASSERT_TRUE(salida.open(QIODevice::ReadOnly) && origen.open(QIODevice::ReadOnly));
  EXPECT_EQ(salida.readAll(), origen.readAll());
  EXPECT_EQ(pruebas::Lee_Lineas(QDir(herramientas).filePath(QStringLiteral("argumentos.txt"))),
            (QStringList{QStringLiteral("-jar"), QDir(herramientas).filePath(QStringLiteral("Encripta.jar")),
                         entrada, Salida(), kClaveCifrado}));
}

TEST_F(EnvioRespaldoTest, UnaEncripcionFallidaSeInformaSinLaClaveYNoDejaArchivoDeEnvio) {
  struct Caso {
    QByteArray modo;
    QString java;  // empty: the stand-in
    QString enError;
  };
  // Three ways to fail: the program ends with an error code, it ends without producing a file, or
  // it cannot be started at all.
  const Caso casos[] = {
      {"falla", {}, QStringLiteral("código 1")},
      {"nada", {}, QStringLiteral("no generó")},
      {"copia", QStringLiteral("/no/existe/java"), QStringLiteral("No se pudo ejecutar")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo.toStdString() + " " + c.java.toStdString());
    ConfiguracionEnvio config = Config(c.modo);
    if (!c.java.isEmpty()) config.java = c.java;
    QString error;
    EXPECT_FALSE(Encripta_Respaldo(config, entrada, Salida(), &error));
    EXPECT_TRUE(error.contains(c.enError)) << error.toStdString();
    // The key is one of the program's arguments, so a message that quoted the command line would
    // expose it.
    EXPECT_FALSE(error.contains(kClaveCifrado));
    // No output may remain that could be taken for a finished delivery, while the unencrypted
    // backup stays so the user can try again.
    EXPECT_FALSE(QFile::exists(Salida()));
    EXPECT_TRUE(QFile::exists(entrada));
  }
}

// The rounds take away, in turn, the key, the encryptor's path and the encryptor's file, whose
// name then points to nothing.
TEST_F(EnvioRespaldoTest, SinProgramaOClaveConfiguradosNoSeEjecutaNada) {
  for (int i = 0; i < 3; ++i) {
    ConfiguracionEnvio config = Config("copia");
    if (i == 0) config.clave.clear();
    if (i == 1) config.encriptador.clear();
    if (i == 2) config.encriptador = QDir(herramientas).filePath(QStringLiteral("Otro.jar"));
    QString error;
    EXPECT_FALSE(Encripta_Respaldo(config, entrada, Salida(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(herramientas).filePath(QStringLiteral("argumentos.txt"))));
  }
}

TEST_F(EnvioRespaldoTest, LaConfiguracionSoloSeLeeSiNadieMasPuedeLeerla) {
  const QString ruta = Ruta_Configuracion_Envio();
  ConfiguracionEnvio c;
  QString error;
  // Nothing configured is no fault by itself; the encryption will say what is missing.
  ASSERT_TRUE(Lee_Configuracion_Envio(ruta, &c, &error));
  EXPECT_TRUE(c.encriptador.isEmpty());
  EXPECT_TRUE(c.firma.isEmpty());
  // Without a settings file, java is left as a bare name to be found through the system's search
  // path.
  EXPECT_EQ(c.java, QStringLiteral("java"));

  const QString texto = QStringLiteral("[encriptador]\nprograma=Encripta.jar\nclave=") + kClaveCifrado +
                        QStringLiteral("\n[firma]\nprograma=/usr/local/bin/firma zqv\n");
  // The last argument leaves the file readable by other users, which must be enough to refuse it.
  ASSERT_TRUE(pruebas::Escribe_Configuracion(ruta, texto, true));
  EXPECT_FALSE(Lee_Configuracion_Envio(ruta, &c, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("otros usuarios")));
  EXPECT_FALSE(error.contains(kClaveCifrado));
  // A refused file must not leave its key in the structure, even though the caller sees the
  // failure.
  EXPECT_TRUE(c.clave.isEmpty());

  ASSERT_TRUE(pruebas::Escribe_Configuracion(ruta, texto));
  ASSERT_TRUE(Lee_Configuracion_Envio(ruta, &c, &error)) << error.toStdString();
  // A bare program name is taken from the application's folder; the absolute path of the signing
  // program below stays as written.
  EXPECT_EQ(c.encriptador, sys::Ruta_Aplicacion(QStringLiteral("Encripta.jar")));
  EXPECT_EQ(c.clave, kClaveCifrado);
  // Ini readers such as QSettings split an unquoted value at its commas into a list; the key has
  // to come back as one text.
  ASSERT_TRUE(pruebas::Escribe_Configuracion(ruta, QStringLiteral("[encriptador]\nclave=ab,cd,ef\n")));
  ASSERT_TRUE(Lee_Configuracion_Envio(ruta, &c, &error));
  EXPECT_EQ(c.clave, QStringLiteral("ab,cd,ef"));
  // The previous text had no signing section, so the full one is written again before that section
  // is checked.
  ASSERT_TRUE(pruebas::Escribe_Configuracion(ruta, texto));
  ASSERT_TRUE(Lee_Configuracion_Envio(ruta, &c, &error));
  EXPECT_EQ(c.firma, QStringLiteral("/usr/local/bin/firma zqv"));
  // With no arguments configured, the command falls back to the file's path followed by the
  // entity.
  const Comando f = Comando_Firma(c, QStringLiteral("/a b/N_2012.zqv"), QStringLiteral("09"));
  EXPECT_EQ(f.programa, c.firma);
  EXPECT_EQ(f.argumentos, (QStringList{QStringLiteral("/a b/N_2012.zqv"), QStringLiteral("09")}));
}

TEST_F(EnvioRespaldoTest, ElComandoDeFirmaTomaSusArgumentosDeLaConfiguracion) {
  ConfiguracionEnvio c;
  // With no signing program configured, the command comes back with an empty program, which a
  // caller can test for.
  EXPECT_TRUE(Comando_Firma(c, QStringLiteral("x.zqv"), QStringLiteral("09")).programa.isEmpty());
  c.firma = QStringLiteral("/opt/firma");
  // A placeholder is replaced both inside a longer argument and when it is the whole argument.
  c.argumentosFirma = {QStringLiteral("--archivo={archivo}"), QStringLiteral("--entidad"),
                       QStringLiteral("{entidad}")};
  // The spaces and the semicolon in the path stay inside a single argument, as plain text.
  const Comando f = Comando_Firma(c, QStringLiteral("/a b/x; rm -rf ~.zqv"), QStringLiteral("09"));
  EXPECT_EQ(f.argumentos, (QStringList{QStringLiteral("--archivo=/a b/x; rm -rf ~.zqv"),
                                       QStringLiteral("--entidad"), QStringLiteral("09")}));
}

// Without a year in the header, the key's last four characters serve if they are all digits:
// abc1232011 gives 2011, while abc123xx13 ends in xx13 and gives nothing.
TEST(NombreRespaldoTest, ElAnioSaleDelEncabezadoODeLaClave) {
  struct Caso {
    const char* encabezado;
    const char* clave;
    const char* anio;
  };
  const Caso casos[] = {
      {"2012", "abc1232012", "2012"}, {"", "abc1232011", "2011"},
      {"", "abc1230013", "0013"},  // newer keys end in 00 and two digits, kept as they are
      {"", "abc123xx13", ""},         {"", "", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Anio_Nombre_Respaldo(QString::fromUtf8(c.encabezado), QString::fromUtf8(c.clave)),
              QString::fromUtf8(c.anio))
        << c.encabezado << " " << c.clave;
}

// The name is passed without an extension, and both N.zqv and N.doc are looked for in the folder.
// The two copies made here set up one clash of each kind.
TEST_F(EnvioRespaldoTest, UnDestinoInvalidoDiceElPrimerMotivo) {
  ASSERT_TRUE(QFile(entrada).copy(QDir(destino).filePath(QStringLiteral("N_2012.zqv"))));
  ASSERT_TRUE(QFile(entrada).copy(QDir(destino).filePath(QStringLiteral("N_2011.doc"))));
  const QString app = sys::Carpeta_Aplicacion();
  EXPECT_EQ(Motivo_Destino_Invalido(app, QStringLiteral("N_2012")),
            QStringLiteral("Seleccione otra ruta para sus archivos"));
  // The application's folder is recognised even when its letters differ in case.
  EXPECT_EQ(Motivo_Destino_Invalido(app.toUpper(), QStringLiteral("N_2012")),
            QStringLiteral("Seleccione otra ruta para sus archivos"));
  EXPECT_EQ(Motivo_Destino_Invalido(QStringLiteral("A:"), QStringLiteral("N_2012")),
            QStringLiteral("Seleccione una ruta en su disco duro"));
  EXPECT_TRUE(Motivo_Destino_Invalido(destino, QStringLiteral("N_2012"))
                  .startsWith(QStringLiteral("El respaldo electrónico ya existe")));
  EXPECT_TRUE(Motivo_Destino_Invalido(destino, QStringLiteral("N_2011"))
                  .startsWith(QStringLiteral("El documento ya existe")));
  // An empty reason means the destination can be used.
  EXPECT_TRUE(Motivo_Destino_Invalido(destino, QStringLiteral("N_2013")).isEmpty());
}

}  // namespace
}  // namespace zqv::backup
