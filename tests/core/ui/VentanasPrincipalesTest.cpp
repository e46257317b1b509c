/*
 * Runs the program's opening windows without a user: the splash that fades in and out and hands
 * over to the catalogue, the main frame with its background, and the fitting of list columns.
 * Timers are ticked by hand, so no test waits for real time. The scripted UI service keeps the
 * opacities set and the exit code, which lets a test check that the program would end. Windows
 * find each other through a shared registry and shared globals, so both are cleared after each
 * window test.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/Ventanas.h"
#include "core/ui/frmFondo.h"
#include "core/ui/frmPresentacion.h"
#include "core/ui/mdiZQV.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Unidades.h"
#include "tests/support/CarpetaAplicacionTemporal.h"
#include "tests/support/ServicioUIGuionado.h"

namespace {

using zqv::core::G;
namespace ui = zqv::ui;

class Ventanas : public ::testing::Test {
 protected:
  // The state folder and edition are set after the reset, which would otherwise wipe them, and
  // before any window reads them.
  void SetUp() override {
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    zqv::core::Reinicia_Globales();
    G().gsCarpetaEstatal = "\\Estatal";
    G().gbEdicionEstatal = true;
  }
  // Windows are unloaded first, while the globals they may use are still set. The factory for
  // frmPrincipal is then emptied, because the one a test registers captures a local variable by
  // reference and must not outlive that test.
  void TearDown() override {
    ui::Forms::DescargaTodas();
    zqv::core::Registra_Forma("frmPrincipal", {});
    zqv::core::Reinicia_Globales();
  }
  // Drives a timer by hand while it stays enabled.
  static int Hasta_Que_Pare(ui::Timer* t) {
    // The limit of 1000 ends the loop if a timer never disables itself, so a broken fade fails the
    // test instead of hanging it.
    int ticks = 0;
    while (t->Enabled() && ticks < 1000) {
      emit t->Tick();
      ++ticks;
    }
    return ticks;
  }
  zqv::pruebas::CarpetaAplicacionTemporal carpeta{false};
  zqv::pruebas::ServicioUIGuionado servicio;
};

TEST_F(Ventanas, PresentacionSubeSostieneBajaYAbreElCatalogo) {
  // A QPointer turns null when its object is deleted, which lets the end of the test check that
  // the catalogue outlived the splash.
  QPointer<ui::Forma> catalogo = new ui::Forma("frmPrincipal");
  zqv::core::Registra_Forma("frmPrincipal", [&] { return catalogo.data(); });
  QPointer<zqv::core::frmPresentacion> splash = new zqv::core::frmPresentacion();
  // The splash deletes itself once unloaded, so the test does not delete it.
  splash->SetLiberarAlDescargar(true);
  splash->Show();
  EXPECT_EQ(splash->findChild<ui::Label*>("Label1")->Caption(),
            "Dirección de Calidad del Aire y Registro de Emisiones Contaminantes");
  EXPECT_EQ(splash->findChild<ui::Shape*>("Shape1")->BorderColor(), 3368448);
  EXPECT_EQ(G().gnClaveEstado, 14);

  // The splash is gone by the time the opacities are asked for. This pointer then serves only to
  // identify the window and is not dereferenced.
  const QWidget* ventana = splash.data();
  auto* t1 = splash->findChild<ui::Timer*>("Timer1");
  auto* t2 = splash->findChild<ui::Timer*>("Timer2");
  auto* t3 = splash->findChild<ui::Timer*>("Timer3");
  EXPECT_EQ(t1->Interval(), 10);
  EXPECT_EQ(t3->Interval(), 2000);
  // The timers form a chain: Timer1 raises the opacity and starts Timer3, whose single tick ends
  // the hold and starts Timer2, which lowers it and opens the catalogue.
  Hasta_Que_Pare(t1);
  EXPECT_TRUE(t3->Enabled());
  EXPECT_FALSE(t2->Enabled());
  emit t3->Tick();
  EXPECT_FALSE(t3->Enabled());
  ASSERT_TRUE(t2->Enabled());
  Hasta_Que_Pare(t2);

  // Never past 255 nor below 0: 252 to 255 on the way up, 3 to 0 on the way down.
  std::vector<int> esperadas;
  // Steps of 6 give 43 values from 0 to 252, and the next would be 258, so 255 is added by hand.
  // Downwards 249 to 3 gives 42 values, then 0.
  for (int a = 0; a < 255; a += 6) esperadas.push_back(a);
  esperadas.push_back(255);
  for (int a = 249; a > 0; a -= 6) esperadas.push_back(a);
  esperadas.push_back(0);
  EXPECT_EQ(servicio.Opacidades(ventana), esperadas);
  ASSERT_TRUE(catalogo);
  EXPECT_TRUE(catalogo->Visible());
  EXPECT_EQ(ui::Forms::Busca("frmPresentacion"), nullptr);
  // No exit code may be present, since the program goes on in the catalogue.
  EXPECT_FALSE(servicio.CodigoDeTermino().has_value());
  delete catalogo.data();
}

TEST_F(Ventanas, PresentacionSinCatalogoTerminaYSinBordesUsaSusColores) {
  // The section has a text but no border colours, so the shapes are expected to show the splash's
  // own.
  ASSERT_TRUE(carpeta.Escribe_Archivo("Estatal/cfrg", "[PRESENTACION]\r\nPRINCIPAL1=Uno\r\n"));
  // A value other than the expected 0, so the check below proves that showing the splash
  // overwrites it.
  G().gnClaveEstado = 7;
  QPointer<zqv::core::frmPresentacion> splash = new zqv::core::frmPresentacion();
  splash->SetLiberarAlDescargar(true);
  splash->Show();
  EXPECT_EQ(splash->findChild<ui::Label*>("Label2")->Caption(), "Uno");
  EXPECT_EQ(splash->findChild<ui::Shape*>("Shape1")->BorderColor(), 12583104);
  EXPECT_EQ(splash->findChild<ui::Shape*>("Shape2")->BorderColor(), 16761087);
  EXPECT_EQ(G().gnClaveEstado, 0);
  // Closed early, it still hands over; with no catalogue there is nothing left and it ends.
  splash->Unload();
  EXPECT_EQ(servicio.CodigoDeTermino(), 0);
}

TEST_F(Ventanas, MarcoConFondoSegunLaJurisdiccion) {
  for (const char* jurisdiccion : {"F", "E"}) {
    // Set before the frame is created, because it decides which picture the background shows.
    G().gsJurisdiccion = jurisdiccion;
    auto* marco = new zqv::core::mdiZQV();
    marco->SetLiberarAlDescargar(true);
    marco->Show();
    EXPECT_EQ(marco->imglistCMD.Count(), 15);
    EXPECT_EQ(marco->imglstBarToolGrid.Count(), 6);
    ui::Forma* fondo = ui::Forms::Busca("frmFondo");
    ASSERT_NE(fondo, nullptr);
    EXPECT_TRUE(fondo->Visible());
    // Centred by the screen's size, as the dialogs are.
    const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
    // Positions are in twips, and 15 twips are one pixel at 96 dots per inch, so the tolerance
    // absorbs rounding to whole pixels.
    EXPECT_NEAR(fondo->Left(), (ui::PixelesATwips(pantalla.width()) - fondo->Width()) / 2, 15);
    EXPECT_NEAR(fondo->Top(), (ui::PixelesATwips(pantalla.height()) - fondo->Height()) / 2, 15);
    const QPixmap imagen = fondo->findChild<ui::Image*>("imgLogo")->Picture();
    const QPixmap logo(carpeta.Ruta("Estatal/Logo_Edo.bmp"));
    // If the logo failed to load, the comparison for "E" would be against an empty image and prove
    // nothing.
    ASSERT_FALSE(logo.isNull());
    // Outside the state jurisdiction the program's own picture shows, even with a state logo.
    if (QString(jurisdiccion) == "E")
      EXPECT_EQ(imagen.toImage(), logo.toImage());
    else
      EXPECT_EQ(imagen.toImage(), zqv::core::frmFondo::Imagen_Fondo_Propia().toImage());

    // Closing the frame ends the program.
    marco->Unload();
    EXPECT_EQ(servicio.CodigoDeTermino(), 0);
    // The background goes with the frame, so the next round starts with no windows and its search
    // for frmFondo cannot find an old one.
    EXPECT_EQ(ui::Forms::Count(), 0);
  }
}

TEST_F(Ventanas, IconoDelMarcoEnLaEdicionEstatal) {
  G().gsJurisdiccion = "E";
  // The file is empty: its presence is what counts, not its content.
  ASSERT_TRUE(carpeta.Escribe_Archivo("Complementos/Logo.ico", ""));
  // The marker without the icon it announces: the frame's load fails and says so.
  auto* marco = new zqv::core::mdiZQV();
  marco->SetLiberarAlDescargar(true);
  EXPECT_ANY_THROW(marco->Show());
  // The failed frame is still unloaded, which frees it and leaves the registry empty for the next
  // one.
  marco->Unload();

  // A copied bitmap under the icon's name is enough, as the test asks only that some icon was set.
  QFile::copy(carpeta.Ruta("Estatal/Logo_Edo1.bmp"), carpeta.Ruta("LogoZQVE.ico"));
  marco = new zqv::core::mdiZQV();
  marco->SetLiberarAlDescargar(true);
  marco->Show();
  EXPECT_FALSE(marco->windowIcon().isNull());
  marco->Unload();
}

TEST(AjustaColumnas, SoloEnVistaDeDetalle) {
  QWidget ventana;
  auto* detalle = new QTreeWidget(&ventana);
  detalle->setColumnCount(3);
  detalle->setHeaderLabels({"A", "Encabezado bastante largo", "C"});
  detalle->addTopLevelItem(
      new QTreeWidgetItem(QStringList{"un texto mucho más largo que su encabezado", "b", "c"}));
  // Both columns start far too narrow, so any width found later comes from the call under test.
  detalle->header()->resizeSection(0, 10);
  detalle->header()->resizeSection(1, 10);
  auto* iconos = new QListView(&ventana);
  QStandardItemModel modelo;
  modelo.appendRow(new QStandardItem("elemento"));
  iconos->setModel(&modelo);
  iconos->setViewMode(QListView::IconMode);
  // A child widget is visible only if its window is shown, so the visibility checks below depend
  // on this.
  ventana.show();

  zqv::core::Ajusta_Columnas_ListView(detalle);
  // Column 0 has to grow to its long cell text. In column 1 the cell is just "b", so there the
  // heading sets the width.
  EXPECT_GT(detalle->header()->sectionSize(0), 100);
  EXPECT_GE(detalle->header()->sectionSize(1), detalle->header()->sectionSizeHint(1));
  EXPECT_TRUE(detalle->isVisible());

  zqv::core::Ajusta_Columnas_ListView(iconos);
  EXPECT_TRUE(iconos->isVisible());
  // A null list is accepted and does nothing.
  zqv::core::Ajusta_Columnas_ListView(nullptr);
}

}  // namespace
