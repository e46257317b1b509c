// The add-in's own windows: the refresh window that owns the timer, and the about box.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

#include "ApoyoAddin.h"
#include "addin/ui/ServiciosQt.h"
#include "tests/support/Espera.h"

namespace ostrivale {
namespace {

// Sends the move straight to the given widget, wherever the real pointer is. sendEvent returns
// after the handlers have run, so callers can check the result at once.
void Mueve(QWidget* w) {
  QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Carries out pending deleteLater calls at once, for every object. Tests call it after closing a
// window, because the window lives on until its deferred deletion is processed.
void Borra() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class VentanasPrueba : public ::testing::Test {
 protected:
  VentanasPrueba() : registro(dir.filePath(QStringLiteral("registro.ini"))) {
    registro.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), "Website", "https://ostrivale.example/");
    registro.EscribeTexto(ClaveAjustes("Quelmaris", "Ostrivale"), "Support E-mail",
                          "soporte@ostrivale.example");
  }
  // Unloads both windows and runs their deferred deletions while the services and the store still
  // exist. A test that never called Servicios has nothing to unload.
  ~VentanasPrueba() override {
    if (servicios) {
      servicios->DescargaRefresco();
      if (servicios->acercaDe()) servicios->acercaDe()->close();
      Borra();
    }
  }
  // Replaces the previous services, so a reference returned earlier dangles after a second call.
  // Close their windows first, as the pointer test does in its loop.
  ui::ServiciosQt& Servicios(const QString& carpeta) {
    servicios = std::make_unique<ui::ServiciosQt>(carpeta.toStdString(), registro);
    return *servicios;
  }

  // The order of these members matters: the store's file lies in dir and the services are built on
  // the store, so each is destroyed before what it depends on.
  QTemporaryDir dir;
  RegistroArchivo registro;
  std::unique_ptr<ui::ServiciosQt> servicios;
};

TEST_F(VentanasPrueba, LaVentanaDeRefrescoEstaEnLaEsquinaYSuRelojParaAlDescargarla) {
  auto& s = Servicios(dir.path());
  int ticks = 0;
  s.MuestraRefresco([&] { ++ticks; });
  ui::frmRefresh* f = s.refresco();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->pos(), QPoint(0, 0));
  EXPECT_TRUE(f->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_LE(f->width(), 4);
  EXPECT_EQ(f->Timer1()->interval(), 2000);
  EXPECT_TRUE(f->Timer1()->isActive());
  // The interval is 2000 ms, so this wait lasts about two seconds before the first tick arrives.
  EXPECT_TRUE(zqv::pruebas::Hasta([&] { return ticks >= 1; }));
  // Shown again: the same window, the same timer.
  s.MuestraRefresco([&] { ticks += 100; });
  EXPECT_EQ(s.refresco(), f);
  EXPECT_TRUE(s.VentanasAbiertas());

  s.DescargaRefresco();
  // Unloading stops the timer at once but defers the deletion, so f can still be read here. After
  // Borra it dangles, and the services are asked instead.
  EXPECT_FALSE(f->Timer1()->isActive());
  Borra();
  EXPECT_EQ(s.refresco(), nullptr);
  EXPECT_FALSE(s.VentanasAbiertas());
}

TEST_F(VentanasPrueba, ElAcercaDeMuestraSusTextosYUnaSolaVentana) {
  auto& s = Servicios(dir.path());
  s.MuestraAcercaDe();
  ui::Form1* f = s.acercaDe();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("About"));
  EXPECT_EQ(f->lblTitle()->text(), QStringLiteral("Ostrivale"));
  EXPECT_EQ(f->lblVersion()->text(), QStringLiteral("Version 7.0.0"));
  EXPECT_EQ(f->lblDisclaimer()->text(), QStringLiteral("Website: "));
  // This text is the Website setting that the fixture wrote, not a constant of the window.
  EXPECT_EQ(f->Label1()->text(), QStringLiteral("https://ostrivale.example/"));
  EXPECT_EQ(f->PushButton22()->text(), QStringLiteral("OK"));
  EXPECT_EQ(f->palette().color(QPalette::Window), QColor(Qt::white));
  // The folder given to the services holds no skin file, so the window keeps its white background.
  EXPECT_FALSE(f->Desollada());
  EXPECT_TRUE(f->Label1()->font().underline());
  EXPECT_FALSE(f->parentWidget());
  // Saves a picture of the window only when the variable names a folder; otherwise the step has no
  // effect on the test.
  if (const QByteArray carpeta = qgetenv("ZQV_CAPTURAS"); !carpeta.isEmpty())
    f->grab().save(QString::fromLocal8Bit(carpeta) + QStringLiteral("/Form1.png"));

  s.MuestraAcercaDe();
  EXPECT_EQ(s.acercaDe(), f) << "a second showing shows the same window";

  // "OK" unloads it; the next showing loads it again.
  QTest::mouseClick(f->PushButton22(), Qt::LeftButton);
  // From here f points to a deleted window, so the checks below fetch the new one from the
  // services.
  Borra();
  EXPECT_EQ(s.acercaDe(), nullptr);
  s.MuestraAcercaDe();
  ASSERT_NE(s.acercaDe(), nullptr);
  EXPECT_TRUE(s.acercaDe()->Label1()->font().underline());
}

TEST_F(VentanasPrueba, ElPunteroYElSubrayadoSiguenAlRaton) {
  auto& s = Servicios(dir.path());
  s.MuestraAcercaDe();
  ui::Form1* f = s.acercaDe();
  AcercaDe& m = f->modelo();

  Mueve(f);
  EXPECT_FALSE(f->Label1()->font().underline());
  EXPECT_EQ(m.MousePointer(), AcercaDe::PunteroPredeterminado);
  Mueve(f->Label1());
  EXPECT_TRUE(f->Label1()->font().underline());
  EXPECT_EQ(m.MousePointer(), AcercaDe::PunteroPropio);
  // Going back over the window first resets the pointer to the default, so the next check shows
  // that the button sets its own pointer and does not inherit the link's.
  Mueve(f);
  Mueve(f->PushButton22());
  EXPECT_EQ(m.MousePointer(), AcercaDe::PunteroPropio);

  // The hourglass stays over the window and the button, not over the link.
  m.SetMousePointer(AcercaDe::PunteroEspera);
  Mueve(f);
  EXPECT_EQ(m.MousePointer(), AcercaDe::PunteroEspera);
  EXPECT_EQ(f->cursor().shape(), Qt::WaitCursor);
  Mueve(f->PushButton22());
  EXPECT_EQ(m.MousePointer(), AcercaDe::PunteroEspera);
  Mueve(f->Label1());
  EXPECT_EQ(m.MousePointer(), AcercaDe::PunteroPropio);
}

TEST_F(VentanasPrueba, ConPielLaVentanaTomaElColorDeLosBotones) {
  QDir(dir.path()).mkpath(QStringLiteral("x"));
  QFile piel(dir.filePath(QStringLiteral("x/o.cjs")));
  // The skin has to be in place before the window is shown, because the window looks for it while
  // loading.
  ASSERT_TRUE(piel.open(QIODevice::WriteOnly));
  piel.write("QPushButton { font-weight: bold; }");
  piel.close();
  auto& s = Servicios(dir.path());
  s.MuestraAcercaDe();
  ui::Form1* f = s.acercaDe();
  EXPECT_TRUE(f->Desollada());
  // Compared with the palette's own button colour rather than a fixed one, since that colour
  // depends on the style in use.
  const QColor cara = f->palette().color(QPalette::Button);
  EXPECT_EQ(f->palette().color(QPalette::Window), cara);
  EXPECT_EQ(f->Label1()->palette().color(QPalette::Window), cara);
  EXPECT_EQ(f->lblTitle()->palette().color(QPalette::Window), cara);
}

TEST_F(VentanasPrueba, ElPunteroPropioEsLaManoDelArchivoOLaFlechaSiFaltaOEstaDanado) {
  for (const char* caso : {"mano", "danado", "sin archivo"}) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("HAND-M.CUR"));
    if (std::string(caso) == "mano") {
      QImage mano(32, 32, QImage::Format_ARGB32);
      mano.fill(Qt::black);
      // Writing this format needs Qt's icon image plugin; without it save returns false and the
      // test stops here.
      ASSERT_TRUE(mano.save(ruta, "CUR"));
    } else if (std::string(caso) == "danado") {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("not a cursor");
    }
    auto& s = Servicios(carpeta.path());
    s.MuestraAcercaDe();
    ui::Form1* f = s.acercaDe();
    Mueve(f->Label1());
    // The model asks for its own pointer in all three cases. Only the cursor shown differs: a
    // bitmap when the file can be read, the arrow when it is damaged or absent.
    EXPECT_EQ(f->modelo().MousePointer(), AcercaDe::PunteroPropio) << caso;
    EXPECT_EQ(f->cursor().shape(), std::string(caso) == "mano" ? Qt::BitmapCursor : Qt::ArrowCursor) << caso;
    // Closed and deleted before the next pass, which replaces the services that own this window.
    f->close();
    Borra();
  }
}

TEST(AcercaDe, ElEnlaceSoloAbrePaginasWebYUnFalloAlCerrarSeAvisa) {
  for (const auto& [url, web] :
       std::vector<std::pair<std::string, bool>>{{"https://ostrivale.example/", true},
                                                 {"HTTP://ostrivale.example", true},
                                                 {"http://", false},
                                                 {"", false},
                                                 {"file:///bin/sh", false},
                                                 {"/usr/bin/xterm", false},
                                                 {"javascript:alert(1)", false}}) {
    std::vector<std::string> abiertas;
    // Of the three hooks only the one that opens a page is filled, and it records the address
    // instead of starting a browser.
    AcercaDe m("/nada", {url, ""}, {nullptr, [&](const std::string& u) { abiertas.push_back(u); }, nullptr});
    m.Form_Load();
    m.Label1_Click();
    EXPECT_EQ(abiertas.size(), web ? 1u : 0u) << url;
  }

  std::vector<std::pair<std::string, std::string>> avisos;
  AcercaDe m("/nada", {"", "soporte@ostrivale.example"},
             {[] { throw std::runtime_error("Unload failed"); }, nullptr,
              [&](const std::string& t, const std::string& titulo) {
                // The hook receives the text first and the title second; the pair stores them the
                // other way round, so first is the title in the checks below.
                avisos.push_back({titulo, t});
              }});
  m.Form_Load();
  // With neither file under this folder the paths stay empty rather than naming files that do not
  // exist.
  EXPECT_EQ(m.RutaPiel(), "");
  EXPECT_EQ(m.RutaPuntero(), "");
  // The close hook throws, and the click must catch it and turn it into a notice instead of
  // letting it escape into the caller.
  EXPECT_NO_THROW(m.PushButton22_Click());
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].first, "Application Error");
  // The notice joins the exception's text, the place it was caught and the support address from
  // the settings. The mix of line ends is part of the expected text.
  EXPECT_EQ(avisos[0].second,
            "Unload failed\r\nin Ostrivale.Form1.PushButton22_Click at line 1\r\r"
            "Please email screenshot of this message to soporte@ostrivale.example");
}

}  // namespace
}  // namespace ostrivale
