#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ui/CambiosPendientes.h"
#include "core/ui/Inicio.h"
#include "core/ui/RegistroFormas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/InstanciaUnica.h"
#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/Espera.h"
#include "tests/support/OtroUsuario.h"
#include "tests/support/ServicioUIGuionado.h"

namespace {

using zqv::core::G;
namespace ui = zqv::ui;

// Start-up with the shipped application folder, no other instance and two empty installation
// folders; every window left is unloaded afterwards.
class Arranque : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    ASSERT_TRUE(instalacion.isValid());
    zqv::core::Reinicia_Globales();
    zqv::core::Establece_Prueba_Instancia([this] { return otraInstancia; });
    zqv::core::Establece_Carpetas_Instalacion({Instalacion(1), Instalacion(2)});
  }
  void TearDown() override {
    ui::Forms::DescargaTodas();
    G().gdbBase.Close();
    zqv::core::Reinicia_Globales();
    zqv::core::Establece_Prueba_Instancia({});
    zqv::core::Establece_Carpetas_Instalacion({});
    zqv::core::Registra_Forma("frmPrincipal", {});
  }
  QString Instalacion(int n) const { return instalacion.filePath(QStringLiteral("ZQV%1").arg(n)); }
  void Base_En_Instalacion(int n) const {
    QDir().mkpath(Instalacion(n));
    QFile::copy(carpeta.Ruta_Base(), Instalacion(n) + "/Dbzolp.accdb");
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
  zqv::pruebas::ServicioUIGuionado servicio;
  QTemporaryDir instalacion;
  bool otraInstancia = false;
};

struct Fallo {
  const char* nombre;
  std::function<void(Arranque&)> prepara;
  QString mensaje;
  int icono;
  QString titulo;       // empty: the program's name; "*": the engine's description, which ends the text
  int instalacion = 0;  // the installation folder the wrong-folder message names
};

void PrintTo(const Fallo& f, std::ostream* os) { *os << f.nombre; }

class FallosDeArranque : public Arranque, public ::testing::WithParamInterface<Fallo> {};

TEST_P(FallosDeArranque, AvisaYTermina) {
  const Fallo& caso = GetParam();
  caso.prepara(*this);
  const QString esperado = caso.instalacion
                               ? "Coloque este archivo en la siguiente ubicación\n" +
                                     Instalacion(caso.instalacion) + "\nRealize la acción que se recomienda."
                               : caso.mensaje;
  servicio.EsperaMensaje(esperado);
  zqv::core::Main();

  ASSERT_EQ(servicio.Mensajes().size(), 1u);
  const auto& m = servicio.Mensajes().front();
  EXPECT_EQ(m.icono(), caso.icono);
  if (caso.titulo == "*") {
    EXPECT_FALSE(m.titulo.isEmpty());
    EXPECT_EQ(m.texto.toStdString(), (esperado + m.titulo).toStdString());
  } else {
    EXPECT_EQ(m.texto.toStdString(), esperado.toStdString());
    EXPECT_EQ(m.titulo.toStdString(),
              (caso.titulo.isEmpty() ? QStringLiteral("ZQVE") : caso.titulo).toStdString());
  }
  EXPECT_TRUE(servicio.CodigoDeTermino().has_value());
  EXPECT_EQ(ui::Forms::Count(), 0);
  EXPECT_EQ(G().gnAnioCambioCatalogo, 2011);
}

const QString kUbicacion = QStringLiteral("Ubicación del archivo incorrecta");

INSTANTIATE_TEST_SUITE_P(
    Tabla, FallosDeArranque,
    ::testing::Values(
        Fallo{"otraInstancia", [](Arranque& a) { a.otraInstancia = true; }, "La aplicación ya esta en uso",
              ui::vbInformation, ""},
        Fallo{"baseEnLaPrimeraInstalacion",
              [](Arranque& a) {
                a.Base_En_Instalacion(1);
                a.Base_En_Instalacion(2);
                QFile::remove(a.carpeta.Ruta_Base());
              },
              "", ui::vbCritical, kUbicacion, 1},
        Fallo{"baseEnLaSegundaInstalacion",
              [](Arranque& a) {
                a.Base_En_Instalacion(2);
                QFile::remove(a.carpeta.Ruta_Base());
              },
              "", ui::vbCritical, kUbicacion, 2},
        Fallo{"sinBase", [](Arranque& a) { QFile::remove(a.carpeta.Ruta_Base()); },
              "No se encuentra la base de datos", ui::vbCritical, kUbicacion},
        Fallo{"baseIlegible",
              [](Arranque& a) { a.carpeta.Escribe_Archivo("Dbzolp.accdb", QString(4096, QChar('x'))); },
              "Error en sistema: \n", ui::vbInformation, "*"},
        Fallo{"faltaUnLogo", [](Arranque& a) { QFile::remove(a.carpeta.Ruta("Estatal/Logo_Edo2.bmp")); },
              "No se encontraron los archivos correspondientes al estado", 0, ""},
        Fallo{"faltaLaTablaDelEstado",
              [](Arranque& a) {
                a.carpeta.Escribe_Archivo("Complementos/sqlupdate.txt", "DROP TABLE GEMATRARUM;\r\n");
              },
              "No se encontraron los archivos correspondientes al estado", 0, ""},
        Fallo{"iniConLineaVacia",
              [](Arranque& a) {
                a.carpeta.Escribe_Archivo("configuracion.ini", "[carpeta_estatal]=\\Estatal\r\n\r\n");
              },
              "Error en sistema: \nSubíndice fuera del intervalo", ui::vbInformation,
              "Subíndice fuera del intervalo"},
        Fallo{"claveDeEstadoNoNumerica",
              [](Arranque& a) {
                a.carpeta.Escribe_Archivo("Estatal/cfrg", "[PRESENTACION]\r\nCLAVEEDO=Jalisco\r\n");
              },
              "Error en sistema: \nNo coinciden los tipos", ui::vbInformation, "No coinciden los tipos"}),
    [](const ::testing::TestParamInfo<Fallo>& i) { return std::string(i.param.nombre); });

// A database file cut to nothing is said to be empty, not taken for a missing state edition, and is
// left as it was.
TEST_F(Arranque, UnaBaseVaciaSeNombraComoTal) {
  carpeta.Escribe_Archivo("Dbzolp.accdb", QString());
  servicio.EsperaMensaje(QStringLiteral("El archivo está vacío."));
  zqv::core::Main();
  ASSERT_EQ(servicio.Mensajes().size(), 1u);
  EXPECT_TRUE(servicio.Mensajes().front().texto.contains(carpeta.Ruta_Base()));
  EXPECT_EQ(servicio.CodigoDeTermino(), 1);
  EXPECT_EQ(ui::Forms::Count(), 0);
  EXPECT_EQ(QFileInfo(carpeta.Ruta_Base()).size(), 0);
}

// The start-up run by another user of the computer, in a process of its own: what it showed and how
// it ended. Where the tests run as the administrator the child is the user "nobody", bound by the
// folder's permissions as any user is.
struct ArranqueAjeno {
  QStringList mensajes;
  int termino = -2;  // -1: the program went on running
  QString salida;    // the child's own output, for a failure's message
};

constexpr char kCarpetaHijo[] = "ZQV_PRUEBA_ARRANQUE_CARPETA";
constexpr char kModoHijo[] = "ZQV_PRUEBA_ARRANQUE_MODO";

// Runs only as the child of the tests below: in "arranca" mode the start-up, in "retiene" mode only
// the lock of the folder, held until its input closes or it is killed.
TEST(ArranqueHijo, EnLaCarpetaDelPadre) {
  const QString ruta = qEnvironmentVariable(kCarpetaHijo);
  if (ruta.isEmpty()) GTEST_SKIP() << "solo como proceso hijo";
  zqv::sys::Establece_Carpeta_Aplicacion(ruta);
  zqv::core::Reinicia_Globales();
  if (qEnvironmentVariable(kModoHijo) == QLatin1String("retiene")) {
    std::printf(zqv::sys::Hay_Instancia_Previa() == zqv::sys::UsoCarpeta::Otra_Instancia ? "OCUPADA\n"
                                                                                         : "LISTO\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return;
  }
  zqv::pruebas::ServicioUIGuionado servicio;
  servicio.ToleraMensajes(true);
  zqv::core::Main();
  for (const auto& m : servicio.Mensajes())
    std::printf("MENSAJE:%s\n", (m.titulo + QLatin1Char('|') + m.texto).toUtf8().toBase64().constData());
  std::printf("TERMINO:%d\n", servicio.CodigoDeTermino().value_or(-1));
  std::fflush(stdout);
  ui::Forms::DescargaTodas();
  G().gdbBase.Close();
}

class ArranqueDeOtroUsuario : public Arranque {
 protected:
  void TearDown() override {
    for (QProcess* p : hijos) {
      p->kill();
      p->waitForFinished();
      delete p;
    }
    // Whatever the test took away, the folder can be removed again.
    zqv::pruebas::Permisos(carpeta.Ruta(), 0755, 0644);
    Arranque::TearDown();
  }
  QProcess* Inicia_Hijo(const QString& modo) {
    auto* hijo = new QProcess;
    hijos << hijo;
    zqv::pruebas::Como_Otro_Usuario(*hijo, casa.path());
    QProcessEnvironment entorno = hijo->processEnvironment();
    entorno.insert(QString::fromLatin1(kCarpetaHijo), carpeta.Ruta());
    entorno.insert(QString::fromLatin1(kModoHijo), modo);
    hijo->setProcessEnvironment(entorno);
    hijo->setArguments({QStringLiteral("--gtest_filter=ArranqueHijo.EnLaCarpetaDelPadre")});
    hijo->start();
    return hijo;
  }
  ArranqueAjeno Arranca() {
    QProcess* hijo = Inicia_Hijo(QStringLiteral("arranca"));
    ArranqueAjeno r;
    if (!hijo->waitForFinished(60000)) {
      r.salida = QStringLiteral("el arranque no terminó");
      return r;
    }
    const QByteArray salida = hijo->readAllStandardOutput();
    r.salida = QString::fromUtf8(salida + hijo->readAllStandardError());
    for (const QByteArray& linea : salida.split('\n')) {
      if (linea.startsWith("MENSAJE:")) r.mensajes << QString::fromUtf8(QByteArray::fromBase64(linea.mid(8)));
      if (linea.startsWith("TERMINO:")) r.termino = linea.mid(8).toInt();
    }
    return r;
  }
  QTemporaryDir casa;
  QList<QProcess*> hijos;
};

// A folder or a database file the user cannot write: a clear message in the program's words, titled
// "No se puede escribir", saying what to do, and a clean end with the database untouched.
TEST_F(ArranqueDeOtroUsuario, UnaCarpetaOUnaBaseDeSoloLecturaSeNombranYTermina) {
  struct Caso {
    const char* nombre;
    mode_t carpetas, archivos, base;  // the permissions the other user meets
    const char* dice;
  };
  const bool administrador = zqv::pruebas::Pruebas_Como_Administrador();
  // As the administrator, the child is another user: the files stay the administrator's.
  const Caso casos[] = {
      {"carpeta de sólo lectura", mode_t(administrador ? 0755 : 0555), mode_t(administrador ? 0644 : 0444),
       mode_t(administrador ? 0644 : 0444), "No se puede escribir en la carpeta de la aplicación"},
      {"base de sólo lectura", 0777, 0666, 0444, "No se puede escribir en la base de datos"},
  };
  const QByteArray base = [&] {
    QFile f(carpeta.Ruta_Base());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  for (const Caso& c : casos) {
    zqv::pruebas::Permisos(carpeta.Ruta(), c.carpetas, c.archivos);
    ::chmod(QFile::encodeName(carpeta.Ruta_Base()).constData(), c.base);
    const ArranqueAjeno r = Arranca();
    ASSERT_EQ(r.mensajes.size(), 1) << c.nombre << ": " << r.salida.toStdString();
    const QString& m = r.mensajes.front();
    EXPECT_TRUE(m.startsWith(QStringLiteral("No se puede escribir|"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8(c.dice))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("vuelva a iniciar el programa"))) << m.toStdString();
    for (const char* ingles : {"readonly", "attempt", "database"})
      EXPECT_FALSE(m.contains(QLatin1String(ingles))) << m.toStdString();
    EXPECT_EQ(r.termino, 1) << c.nombre;
    QFile f(carpeta.Ruta_Base());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == base) << c.nombre;
  }
}

// Another user running the program on the same application folder keeps a second start out, with
// the existing message; once it has ended (here: crashed), the folder is free again.
TEST_F(ArranqueDeOtroUsuario, UnSegundoArranqueEnLaMismaCarpetaSeRechaza) {
  zqv::core::Establece_Prueba_Instancia({});
  zqv::pruebas::Permisos(carpeta.Ruta(), 0777, 0666);
  QProcess* primero = Inicia_Hijo(QStringLiteral("retiene"));
  QByteArray salida;
  while (!salida.contains("LISTO") && !salida.contains("OCUPADA") && primero->waitForReadyRead(30000))
    salida += primero->readAllStandardOutput();
  ASSERT_TRUE(salida.contains("LISTO")) << salida.toStdString() << primero->readAllStandardError().toStdString();

  servicio.EsperaMensaje(QStringLiteral("La aplicación ya esta en uso"));
  zqv::core::Main();
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
  EXPECT_FALSE(G().gdbBase.IsOpen());

  primero->kill();
  ASSERT_TRUE(primero->waitForFinished());
  zqv::pruebas::ServicioUIGuionado otro;
  zqv::core::Main();
  EXPECT_TRUE(otro.Mensajes().empty());
  EXPECT_TRUE(G().gdbBase.IsOpen());
}

// A lock file the user cannot open (here a folder under its name, which the administrator meets
// too) keeps the program from starting, with a message that names the file.
TEST_F(Arranque, UnCandadoQueNoSePuedeAbrirSeNombraYTermina) {
  zqv::core::Establece_Prueba_Instancia({});
  const QString candado = zqv::sys::Instancia_Unica::Ruta_Candado(carpeta.Ruta());
  ASSERT_TRUE(QDir().mkdir(candado));
  servicio.EsperaMensaje(QDir::toNativeSeparators(candado));
  zqv::core::Main();
  ASSERT_EQ(servicio.Mensajes().size(), 1u);
  const auto& m = servicio.Mensajes().front();
  EXPECT_TRUE(m.texto.contains(QDir::toNativeSeparators(candado))) << m.texto.toStdString();
  EXPECT_EQ(m.titulo, QStringLiteral("No se puede abrir"));
  EXPECT_EQ(m.icono(), ui::vbCritical);
  EXPECT_EQ(servicio.CodigoDeTermino(), 1);
  EXPECT_FALSE(G().gdbBase.IsOpen());
  EXPECT_EQ(ui::Forms::Count(), 0);
}

TEST_F(Arranque, BaseAquiYEnInstalacionAbreLaDeAqui) {
  Base_En_Instalacion(1);
  zqv::core::Main();
  EXPECT_TRUE(servicio.Mensajes().empty());
  EXPECT_EQ(QFileInfo(G().gdbBase.Name()).canonicalFilePath(),
            QFileInfo(carpeta.Ruta_Base()).canonicalFilePath());
}

TEST_F(Arranque, LaPresentacionLlevaAlCatalogo) {
  carpeta.Escribe_Archivo("Complementos/sqlupdate.txt", "CREATE TABLE NUEVA (n INTEGER);\r\n");
  QPointer<ui::Forma> catalogo = new ui::Forma("frmPrincipal");
  zqv::core::Registra_Forma("frmPrincipal", [&] { return catalogo.data(); });

  zqv::core::Main();

  EXPECT_TRUE(servicio.Mensajes().empty());
  EXPECT_FALSE(servicio.CodigoDeTermino().has_value());
  EXPECT_TRUE(G().gdbBase.IsOpen());
  EXPECT_TRUE(G().gbEdicionEstatal);
  EXPECT_EQ(G().gsCarpetaEstatal, "\\Estatal");
  EXPECT_EQ(G().gnClaveEstado, 14);
  EXPECT_EQ(G().gdColorFondoCelda, 15332840);  // the shipped cfrg's CellBack
  EXPECT_TRUE(zqv::core::Existe_Tabla("NUEVA"));
  ASSERT_NE(ui::Forms::Busca("frmPresentacion"), nullptr);

  // Fade in, two seconds' hold, fade out: then the catalogue.
  EXPECT_TRUE(zqv::pruebas::Hasta([&] { return catalogo && catalogo->Visible(); }));
  EXPECT_EQ(ui::Forms::Busca("frmPresentacion"), nullptr);
  delete catalogo.data();
}

TEST_F(Arranque, TerminaCierraLaBaseYDejaElMarcoParaElFinal) {
  servicio.ToleraMensajes(true);
  zqv::core::Main();
  ASSERT_TRUE(G().gdbBase.IsOpen());
  ui::Forms::DescargaTodas();

  auto* marco = new ui::Forma("MDIzqv");
  auto* otra = new ui::Forma("frmOtra");
  marco->Load();
  otra->Load();
  zqv::core::Descarga_Formas();
  EXPECT_TRUE(marco->Cargada());
  EXPECT_FALSE(otra->Cargada());

  zqv::core::Termina_Aplicacion();
  EXPECT_FALSE(G().gdbBase.IsOpen());
  EXPECT_EQ(G().gwsEspacio, nullptr);
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
  marco->Unload();
  delete marco;
  delete otra;
}

// A window that keeps its unsaved edits keeps the program: the windows opened before it (the menu)
// are not unloaded, the database stays open and the program goes on; once it agrees, the exit ends.
TEST_F(Arranque, UnaVentanaQueNoSeCierraDetieneLaSalida) {
  G().gwsEspacio = &zqv::db::Workspace::Default();
  G().gdbBase = G().gwsEspacio->OpenDatabase(carpeta.Ruta_Base());

  class Edicion : public ui::Forma {
   public:
    using Forma::Forma;
    int rehusa = 1;

   protected:
    void Form_QueryUnload(int& Cancel, int) override { Cancel = rehusa; }
  };
  QPointer<ui::Forma> menu = new ui::Forma("frmMenu2");
  QPointer<Edicion> edicion = new Edicion("frmSec1_2");
  menu->Load();
  edicion->Load();

  EXPECT_FALSE(zqv::core::Termina_Aplicacion());
  EXPECT_TRUE(menu->Cargada());
  EXPECT_TRUE(edicion->Cargada());
  EXPECT_TRUE(G().gdbBase.IsOpen());
  EXPECT_FALSE(servicio.CodigoDeTermino().has_value());

  edicion->rehusa = 0;
  EXPECT_TRUE(zqv::core::Termina_Aplicacion());
  EXPECT_FALSE(menu->Cargada());
  EXPECT_FALSE(edicion->Cargada());
  EXPECT_FALSE(G().gdbBase.IsOpen());
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
  delete menu.data();
  delete edicion.data();
}

// Every window is asked before any closes, and none twice: a No on the window asked first and a
// Cancelar on the next keep both loaded with their edits; No on both then closes both, each asked
// once more and only once.
TEST_F(Arranque, LaSalidaPreguntaATodasLasVentanasAntesDeCerrarAlguna) {
  G().gwsEspacio = &zqv::db::Workspace::Default();
  G().gdbBase = G().gwsEspacio->OpenDatabase(carpeta.Ruta_Base());

  class Edicion : public ui::Forma {
   public:
    using Forma::Forma;

   protected:
    void Form_QueryUnload(int& Cancel, int) override {
      if (!zqv::core::Confirma_Cambios_Pendientes(true, [] { return false; })) Cancel = 1;
    }
  };
  QPointer<Edicion> primera = new Edicion("frmSec1_2");
  QPointer<Edicion> segunda = new Edicion("frmSec3_1");
  primera->Load();
  segunda->Load();

  // The last loaded is asked first.
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbNo);
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbCancel);
  EXPECT_FALSE(zqv::core::Termina_Aplicacion());
  EXPECT_EQ(servicio.Mensajes().size(), 2u);
  EXPECT_TRUE(primera->Cargada());
  EXPECT_TRUE(segunda->Cargada()) << "the window answered No closed before the exit was agreed";
  EXPECT_TRUE(G().gdbBase.IsOpen());

  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbNo);
  servicio.EsperaMensaje(QStringLiteral("Guarda y continua"), ui::vbNo);
  EXPECT_TRUE(zqv::core::Termina_Aplicacion());
  EXPECT_EQ(servicio.Mensajes().size(), 4u) << "a window was asked again as it closed";
  EXPECT_FALSE(primera->Cargada());
  EXPECT_FALSE(segunda->Cargada());
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
  delete primera.data();
  delete segunda.data();
}

}  // namespace
