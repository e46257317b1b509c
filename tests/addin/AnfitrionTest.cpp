// Our host program loads the built library through the current user's registry, as the office
// host does, and calls every callback of the markup it receives.
#include <QDir>
#include <QProcess>

#include "ApoyoAddin.h"
#include "addin/Servidor.h"

namespace ostrivale {
namespace {

// The add-in's key under the host's add-ins key.
std::string Clave_Connect() {
  return (QString::fromLatin1(kClaveAddinsAnfitrion) + u'\\' + QLatin1String(kProgId)).toStdString();
}

// The outcome of one host run. salida stays -1 when the run did not finish, so a check for 0 fails
// as well.
struct Corrida {
  int salida = -1;
  QString texto, errores;
};

class AnfitrionPrueba : public ::testing::Test {
 protected:
  // Runs the host as a separate process and waits for it, so files and registry can be read as
  // soon as this returns.
  Corrida Ejecuta(const QStringList& argumentos) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // The user's registry of this run is a scratch file.
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), usuario.path());
    // Qt's offscreen platform lets the host run where there is no display.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral(ZQV_ADDIN_ANFITRION), argumentos);
    Corrida c;
    // False when the host could not be started or is still running after 60 seconds; the caller
    // then gets -1 and empty texts.
    if (!p.waitForFinished(60000)) return c;
    c.salida = p.exitCode();
    c.texto = QString::fromUtf8(p.readAllStandardOutput());
    c.errores = QString::fromUtf8(p.readAllStandardError());
    return c;
  }
  // Opens the file the host keeps under XDG_CONFIG_HOME. Each call makes a new object, so that it
  // reads what the last run wrote.
  RegistroArchivo Registro() {
    return RegistroArchivo(usuario.filePath(QStringLiteral("Ostrivale/RegistroUsuario.ini")));
  }

  // GoogleTest builds a new fixture for each test, so a test starts with an empty registry, while
  // the runs inside one test share it.
  QTemporaryDir usuario;
  QTemporaryDir salida;
};

TEST_F(AnfitrionPrueba, ElAnfitrionRegistraCargaConectaYLlamaCadaCallback) {
  const QString libreria = QStringLiteral(ZQV_ADDIN_LIBRERIA);
  // Type 2 is a form, here in design view: the form and format callbacks must answer true, the
  // datasheet and query ones false.
  const Corrida c =
      Ejecuta({QStringLiteral("--registra"), libreria, QStringLiteral("--tipo"), QStringLiteral("2"),
               QStringLiteral("--pulsado"), QStringLiteral("ViewsDesignView"), QStringLiteral("--salida"),
               salida.path(), QStringLiteral("--espera-timer")});
  ASSERT_EQ(c.salida, 0) << c.texto.toStdString() << c.errores.toStdString();
  for (const char* linea :
       {"connecting Ostrivale.Connect", "ribbonLoaded -> done", "OnGetVisibleFormOrReport -> true",
        "OnGetVisibleDatasheet -> false", "OnGetVisibleQuery -> false", "OnGetVisibleFormat -> true",
        "ShowAbout0 -> About", "Uninstall0 -> done",
        "message: Ostrivale: To uninstall, close Access and then go to\\n\\nStart > Program Files > "
        "Ostrivale > "
        "Uninstall Ostrivale",
        "after disconnecting: 0", "library may unload: yes"})
    EXPECT_TRUE(c.texto.contains(QString::fromUtf8(linea))) << linea << "\n" << c.texto.toStdString();
  EXPECT_FALSE(c.texto.contains(QStringLiteral("invalidations while connected: 0"))) << c.texto.toStdString();

  // What the host received: one markup document for each call (checked against the schema below).
  EXPECT_EQ(QDir(salida.path()).entryList({QStringLiteral("*.xml")}, QDir::Files).size(), 7);

  // Registered under the current user; the host's next start loads it again by itself.
  RegistroArchivo r = Registro();
  EXPECT_EQ(r.LeeDword(Clave_Connect(), "LoadBehavior"), 3u);
  // No --registra this time: the add-in is found through the key the first run left. Under Excel's
  // name it gives empty markup, so ribbonLoaded is not called.
  const Corrida otra = Ejecuta({QStringLiteral("--nombre"), QStringLiteral("Microsoft Office Excel")});
  ASSERT_EQ(otra.salida, 0) << otra.errores.toStdString();
  EXPECT_TRUE(otra.texto.contains(QStringLiteral("GetCustomUI -> 0 characters"))) << otra.texto.toStdString();
  EXPECT_FALSE(otra.texto.contains(QStringLiteral("ribbonLoaded")));

  // Type 0 is a table, now in datasheet view, so the datasheet callback turns true. The same run
  // also removes the key.
  const Corrida fin = Ejecuta({QStringLiteral("--registra"), libreria, QStringLiteral("--desregistra"),
                               QStringLiteral("--tipo"), QStringLiteral("0"), QStringLiteral("--pulsado"),
                               QStringLiteral("ViewsDatasheetView")});
  ASSERT_EQ(fin.salida, 0) << fin.errores.toStdString();
  EXPECT_TRUE(fin.texto.contains(QStringLiteral("OnGetVisibleDatasheet -> true")));
  EXPECT_FALSE(Registro().ExisteClave(Clave_Connect()));
  const Corrida vacia = Ejecuta({});
  EXPECT_EQ(vacia.salida, 0);
  EXPECT_TRUE(vacia.texto.contains(QStringLiteral("no add-in to load"))) << vacia.texto.toStdString();
}

TEST_F(AnfitrionPrueba, TodoLoQueRecibeElAnfitrionValidaContraElEsquema) {
  // The macro skips by returning from the function it stands in, so it belongs in the test body,
  // ahead of the run.
  ZQV_REQUIERE_ESQUEMA();
  const Corrida c =
      Ejecuta({QStringLiteral("--registra"), QStringLiteral(ZQV_ADDIN_LIBRERIA), QStringLiteral("--tipo"),
               QStringLiteral("2"), QStringLiteral("--pulsado"), QStringLiteral("ViewsDesignView"),
               QStringLiteral("--salida"), salida.path(), QStringLiteral("--espera-timer")});
  ASSERT_EQ(c.salida, 0) << c.texto.toStdString() << c.errores.toStdString();
  const QStringList archivos = QDir(salida.path()).entryList({QStringLiteral("*.xml")}, QDir::Files);
  // Without this count an empty folder would pass, since the loop would have nothing to check.
  EXPECT_EQ(archivos.size(), 7);
  for (const QString& a : archivos) {
    QFile f(salida.filePath(a));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(ErroresEsquema(f.readAll().toStdString()), "") << a.toStdString();
  }
}

}  // namespace
}  // namespace ostrivale
