/*
 * Reads the data folder in the source tree and checks that its files are present, how they are
 * written and that its settings can be found. Lee_Carpeta follows configuracion.ini to the state
 * folder and loads the cfrg lines from there. The key test then looks each key up twice over those
 * lines, loosely with Busca and strictly with Propio, and wants the same value from both. The
 * application folder is shared by the process, so it is saved before each change and set back
 * after the reads.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

// The application folder shipped with the program: the settings the program reads must be found
// by the configuration reader's rule (first line after the section that contains the key and
// "="), whether it compares letter case or not.
namespace zqv::sys {
namespace {

// The build must define ZQV_SOURCE_DIR as a string literal, because it is joined here to the
// literal beside it.
const QString kFuente = QStringLiteral(ZQV_SOURCE_DIR "/data/aplicacion");

// Matches by containment and does not stop at the next section. A search for FORECOLOR would
// accept a FORECOLORFIXED line that came first, and a key absent from its section can be answered
// by a later one.
QString Busca(const QStringList& lineas, const QString& seccion, const QString& clave,
              Qt::CaseSensitivity caja) {
  qsizetype i = 0;
  while (i < lineas.size() && !lineas[i].contains(seccion, caja)) ++i;
  // Steps past the section line first. When no section was found, i is already at the end and the
  // loop does not run, so the result is null.
  for (++i; i < lineas.size(); ++i)
    if (lineas[i].contains(clave, caja) && lineas[i].contains(u'='))
      return lineas[i].mid(lineas[i].indexOf(u'=') + 1).trimmed();
  return {};
}

// The value on the key's own line inside its section, or nothing.
QString Propio(const QStringList& lineas, const QString& seccion, const QString& clave) {
  bool dentro = false;
  for (const QString& linea : lineas) {
    // Any header line opens or closes the section, and only an exact match opens it. The key must
    // start its line and be followed at once by "=", so a longer key with the same beginning does
    // not match.
    if (linea.startsWith(u'['))
      dentro = linea == seccion;
    else if (dentro && linea.startsWith(clave + u'='))
      return linea.mid(clave.size() + 1).trimmed();
  }
  return {};
}

// The state folder is kept as configuracion.ini gives it, relative to the application folder, so
// it has to pass through Ruta_Aplicacion before a file is opened.
struct Carpeta {
  QString estatal;
  QStringList cfrg;
};

// Order matters: the application folder is set before any path is resolved, and the state folder
// is known before its cfrg is read. The checks are EXPECT because a fatal assertion cannot be used
// in a function that returns a value; after a failure the result may be partly empty.
Carpeta Lee_Carpeta() {
  Carpeta c;
  const QString anterior = Carpeta_Aplicacion();
  Establece_Carpeta_Aplicacion(kFuente);
  QStringList ini;
  EXPECT_TRUE(Lee_Lineas_1252(Ruta_Aplicacion(QStringLiteral("\\configuracion.ini")), &ini));
  for (const QString& linea : ini) {
    EXPECT_FALSE(linea.isEmpty()) << "an empty line stops the start-up";
    const QStringList partes = linea.split(u'=');
    // The name is trimmed but the value is not, so blanks around the path would stay in it. If the
    // name appears twice, the last one wins.
    if (partes[0].trimmed() == QLatin1String("[carpeta_estatal]") && partes.size() > 1) c.estatal = partes[1];
  }
  EXPECT_TRUE(Lee_Lineas_1252(Ruta_Aplicacion(c.estatal + QStringLiteral("\\cfrg")), &c.cfrg));
  Establece_Carpeta_Aplicacion(anterior);
  return c;
}

TEST(CarpetaPorDefecto, ArchivosEstatalesPresentes) {
  const Carpeta c = Lee_Carpeta();
  // File names are appended straight to this value, which must therefore begin at the root by
  // itself. It is checked before the folder is switched, so a failure here leaves nothing to
  // restore.
  ASSERT_TRUE(c.estatal.startsWith(u'\\'));
  const QString anterior = Carpeta_Aplicacion();
  Establece_Carpeta_Aplicacion(kFuente);
  for (const char* archivo :
       {"\\cfrg", "\\Logo_Edo.bmp", "\\Logo_Edo1.bmp", "\\Logo_Edo2.bmp", "\\frzqve.rep"}) {
    const QString ruta = c.estatal + QString::fromLatin1(archivo);
    EXPECT_TRUE(Existe_Archivo(ruta)) << ruta.toStdString();
    if (ruta.endsWith(QLatin1String(".bmp"))) {
      QFile f(Ruta_Aplicacion(ruta));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // A Windows bitmap begins with the two letters BM, so a renamed file of another format is
      // caught.
      EXPECT_TRUE(f.read(2) == "BM") << ruta.toStdString();
    }
  }
  // Written as the installation's own editors write them: CR LF line ends.
  for (const QString& ruta : {Ruta_Aplicacion(QStringLiteral("\\configuracion.ini")),
                              Ruta_Aplicacion(c.estatal + QStringLiteral("\\cfrg"))}) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A bare LF raises only the first count: "a\r\nb\n" gives 2 against 1.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << ruta.toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << ruta.toStdString();
  }
  // Beside the program, so the state colours apply to the grids.
  EXPECT_TRUE(Existe_Archivo(QStringLiteral("\\cfrg")));
  EXPECT_TRUE(Existe_Carpeta(QStringLiteral("\\Complementos")));
  EXPECT_TRUE(Existe_Carpeta(QStringLiteral("\\imgs")));
  Establece_Carpeta_Aplicacion(anterior);
}

TEST(CarpetaPorDefecto, CadaClaveSeEncuentraEnSuSeccion) {
  const Carpeta c = Lee_Carpeta();
  struct Clave {
    const char* seccion;
    const char* clave;
  };
  const Clave claves[] = {
      {"[ADMINISTRADOR]", "SHAPE1"},
      {"[ADMINISTRADOR]", "FORECOLOR"},
      {"[ADMINISTRADOR]", "FORECOLORFIXED"},
      {"[ADMINISTRADOR]", "GRIDCOLORFIXED"},
      {"[ADMINISTRADOR]", "GRIDCOLOR"},
      {"[ADMINISTRADOR]", "BACKCOLOR"},
      {"[ADMINISTRADOR]", "BACKCOLORFIXED"},
      {"[ADMINISTRADOR]", "CellBackModified"},
      {"[ADMINISTRADOR]", "ForeColModified"},
      {"[ADMINISTRADOR]", "CellBack"},
      {"[ADMINISTRADOR]", "ForeCol"},
      {"[ADMINISTRADOR]", "TEXTBOX"},
      {"[ADMINISTRADOR]", "MOSTRARCHECKLIST"},
      {"[RUIDOYVIBRACIONES]", "MOSTRAR"},
      {"[RESIDUOSPELIGROSOS]", "ENABLE"},
      {"[PRESENTACION]", "PRINCIPAL1"},
      {"[PRESENTACION]", "PRINCIPAL2"},
      {"[PRESENTACION]", "CLAVEEDO"},
      {"[PRESENTACION]", "ESTADO"},
      {"[PRINCIPAL]", "BORDE1"},
      {"[PRINCIPAL]", "BORDE2"},
      {"[MENU2]", "MDIZQVCAPTION"},
      {"[DATOSGEN]", "ETIQUETANRA"},
      {"[DATOSGEN]", "OCULTAETIQUETANRA"},
      {"[DATOSGEN]", "ETIQUETAREPLEG1"},
      {"[DATOSGEN]", "ETIQUETAREPLEG2"},
      {"[DATOSGEN]", "ETIQUETAPIEPAG1"},
      {"[DATOSGEN]", "ETIQUETAPIEPAG2"},
      {"[SECCION322]", "Label2"},
      {"[SECCION323]", "Label1"},
      {"[RESIDUOSSOLIDOS]", "CAPTION"},
      {"[RESIDUOSSOLIDOS]", "LBLTITULO1"},
      {"[RESIDUOSSOLIDOS]", "LBLTITULO2"},
      {"[MANEJORESIDUOSSOLIDOS]", "CAPTION"},
      {"[MANEJORESIDUOSSOLIDOS]", "LBLTITULO1"},
      {"[MANEJORESIDUOSSOLIDOS]", "LBLTITULO2"},
  };
  for (const Clave& k : claves) {
    const QString seccion = QString::fromLatin1(k.seccion), clave = QString::fromLatin1(k.clave);
    const QString propio = Propio(c.cfrg, seccion, clave);
    EXPECT_FALSE(propio.isEmpty()) << k.seccion << " " << k.clave;
    // Compared with case and then without it, because the second search meets more lines: ignoring
    // case, ForeCol is also contained in FORECOLOR. The order of the lines in cfrg therefore
    // matters, and moving one can break a key that was not edited.
    EXPECT_EQ(Busca(c.cfrg, seccion, clave, Qt::CaseSensitive).toStdString(), propio.toStdString())
        << k.seccion << " " << k.clave;
    EXPECT_EQ(Busca(c.cfrg, seccion, clave, Qt::CaseInsensitive).toStdString(), propio.toStdString())
        << k.seccion << " " << k.clave;
  }
  // Read as numbers by the splash; the catalogue's codes run from 01 to 32.
  bool numero = false;
  // Text that is not a number gives 0 and clears the flag; "01" is read as 1.
  const int estado =
      Propio(c.cfrg, QStringLiteral("[PRESENTACION]"), QStringLiteral("CLAVEEDO")).toInt(&numero);
  EXPECT_TRUE(numero && estado >= 1 && estado <= 32);
}

}  // namespace
}  // namespace zqv::sys
