#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/Forma.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/Espera.h"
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

}  // namespace
