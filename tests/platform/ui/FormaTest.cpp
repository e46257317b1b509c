/*
 * Exercises the form layer on real Qt widgets: loading and unloading with refusals, the passing of
 * activation, child forms inside an MDI frame, focus, placement in twips, and the timer. Most
 * tests drive a form that logs its handler calls and returns the refusals the test has set, then
 * compare that log and the form's state. Forms answers through static calls for the whole process,
 * so forms are unloaded or destroyed before their test ends. A QApplication must exist before any
 * test runs, because Qt widgets cannot be built without one.
 */
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/Botones.h"
#include "platform/ui/Forma.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Ubicacion.h"
#include "platform/ui/Unidades.h"
#include "tests/support/Espera.h"

using namespace zqv::ui;

namespace {

// Records its life cycle; Cancel answers come from the test.
class FormaDePrueba : public Forma {
 public:
  // With hija true the form shows inside a loaded MarcoMDI and gets a SubVentana; the default
  // leaves it a window of its own.
  explicit FormaDePrueba(const QString& nombre, bool hija = false) : Forma(nombre, hija) {}
  QStringList eventos;
  // Nonzero refuses. The handlers read both answers at each attempt, so a test can change its mind
  // between two unloads of the same form.
  int cancelarConsulta = 0;
  int cancelarDescarga = 0;
  // Stays -1 until the first QueryUnload, then keeps only the latest mode.
  int ultimoModo = -1;

 protected:
  void Form_Load() override { eventos << QStringLiteral("Load"); }
  void Form_Activate() override { eventos << QStringLiteral("Activate"); }
  void Form_Deactivate() override { eventos << QStringLiteral("Deactivate"); }
  // The event is logged before the answer is given, so a refused unload still leaves its entry and
  // its mode.
  void Form_QueryUnload(int& Cancel, int UnloadMode) override {
    eventos << QStringLiteral("QueryUnload");
    ultimoModo = UnloadMode;
    Cancel = cancelarConsulta;
  }
  void Form_Unload(int& Cancel) override {
    eventos << QStringLiteral("Unload");
    Cancel = cancelarDescarga;
  }
};

}  // namespace

// Hiding and showing again must not reload: three visibility changes leave a single Load. Only a
// completed unload makes the next Show load again, which brings the count to 2.
TEST(Forma, CargaUnaVezYUnaDescargaCanceladaLaDejaCargada) {
  FormaDePrueba f(QStringLiteral("frmSec3_1"));
  f.Show();
  f.Hide();
  f.Show();
  EXPECT_EQ(f.eventos.count(QStringLiteral("Load")), 1);

  // The first attempt is refused by QueryUnload, the second passes it and is refused by Unload;
  // either refusal is enough to keep the form loaded and visible.
  f.cancelarConsulta = 1;
  EXPECT_FALSE(f.Unload());
  f.cancelarConsulta = 0;
  f.cancelarDescarga = 1;
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(f.Cargada());
  EXPECT_TRUE(f.Visible());

  f.cancelarDescarga = 0;
  // Created after both refused attempts, so the count of 1 covers the successful unload alone.
  QSignalSpy descargada(&f, &Forma::Descargada);
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.Cargada());
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(descargada.count(), 1);
  EXPECT_EQ(f.ultimoModo, vbFormCode);

  // Showing it again loads it afresh.
  f.Show();
  EXPECT_EQ(f.eventos.count(QStringLiteral("Load")), 2);
  f.Unload();
}

TEST(Forma, CerrarLaVentanaPreguntaQueryUnloadConElModoDeMenuDeControl) {
  FormaDePrueba f(QStringLiteral("frmRuidVib1"));
  f.Show();
  f.cancelarConsulta = 1;
  // QWidget::close returns false when the close event is ignored, which is how the refusal reaches
  // the caller.
  EXPECT_FALSE(f.close());
  EXPECT_EQ(f.ultimoModo, vbFormControlMenu);
  EXPECT_TRUE(f.Cargada());
  f.cancelarConsulta = 0;
  EXPECT_TRUE(f.close());
  EXPECT_FALSE(f.Cargada());
}

// A window unloaded while a message it raised waits for its answer (a timer's unload under the
// box) stays alive until the box is gone: the code that raised the box runs on after the answer.
TEST(Forma, LaQueSeDescargaBajoSuMensajeViveHastaQueElMensajeSeCierra) {
  // On the heap because the form is set to free itself once unloaded, which a stack object could
  // not survive. The QPointer turns null at the moment of destruction.
  QPointer<FormaDePrueba> forma = new FormaDePrueba(QStringLiteral("frmPrincipal"));
  forma->SetLiberarAlDescargar(true);
  forma->Show();
  // The form is the box's parent, so destroying the form early would destroy the box while its
  // exec() is still running.
  QPointer<QMessageBox> caja = new QMessageBox(QMessageBox::Information, QStringLiteral("ZQVE"),
                                               QStringLiteral("No coinciden los tipos"), QMessageBox::Ok, forma);
  bool vivaBajoLaCaja = false;
  // A zero timer fires only once an event loop runs, here the one inside exec(), so the unload
  // happens with the box open. The captured locals outlive it, since exec() returns before they
  // go.
  QTimer::singleShot(0, [&] {
    forma->Unload();
    // Whatever deferred deletions the box's own event loop carries out meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Sampled before accept(), while the box still waits for its answer.
    vivaBajoLaCaja = !forma.isNull() && !caja.isNull();
    if (caja) caja->accept();
  });
  caja->exec();
  EXPECT_TRUE(vivaBajoLaCaja);
  ASSERT_TRUE(forma);
  EXPECT_FALSE(forma->Cargada());
  // The answer only hides the box; deleting it is what lets the pending release of the form go
  // ahead. The predicate delivers deferred deletions itself, so the wait does not depend on
  // returning to an outer event loop.
  delete caja.data();
  EXPECT_TRUE(zqv::pruebas::Hasta([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return forma.isNull();
  }));
}

// A window destroyed takes every pop-up opened from it along, however many.
TEST(Forma, LaDestruidaDescargaATodasSusEmergentes) {
  auto* abridor = new FormaDePrueba(QStringLiteral("frmSec1_1"));
  abridor->Show();
  QList<QPointer<FormaDePrueba>> emergentes;
  for (int i = 0; i < 4; ++i) {
    auto* e = new FormaDePrueba(QStringLiteral("frmEmergente%1").arg(i));
    e->Show();
    e->Abierta_Desde(*abridor);
    emergentes << e;
  }
  // Destroying the opener unloads the pop-ups but does not delete them: the pointers stay set, and
  // the test still has to free the objects.
  delete abridor;
  for (const QPointer<FormaDePrueba>& e : emergentes) {
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->Cargada()) << e->Name().toStdString();
  }
  qDeleteAll(emergentes);
}

TEST(Forms, BuscaFormasCargadasPorNombreYDescargaTodasMenosUna) {
  FormaDePrueba menu(QStringLiteral("frmMenu2")), a(QStringLiteral("frmSec1_2")),
      b(QStringLiteral("frmSec1_3"));
  menu.Load();
  a.Load();
  b.Show();
  // Names match without regard to case, and a form that is loaded but never shown is found too.
  EXPECT_EQ(Forms::Busca(QStringLiteral("FRMSEC1_2")), &a);
  EXPECT_EQ(Forms::Busca(QStringLiteral("frmNada")), nullptr);
  // Compares relative positions, so forms listed earlier do not matter: if a is at 1, b must be at
  // 2, the order in which they were loaded.
  EXPECT_EQ(Forms::Todas().indexOf(&a) + 1, Forms::Todas().indexOf(&b));

  // The result counts the forms that refused: b gives 1, while the spared menu is not counted. The
  // later call unloads both menu and b and returns 0, so it is not a count of forms unloaded.
  b.cancelarConsulta = 1;
  EXPECT_EQ(Forms::DescargaTodas(&menu), 1);
  EXPECT_TRUE(menu.Cargada());
  EXPECT_FALSE(a.Cargada());
  EXPECT_TRUE(b.Cargada());
  b.cancelarConsulta = 0;
  EXPECT_EQ(Forms::DescargaTodas(), 0);
  EXPECT_EQ(Forms::Busca(QStringLiteral("frmMenu2")), nullptr);
}

// Showing b deactivates a, and SetFocus on a reverses that, so a ends with two Activate entries
// and b with one of each. Neither form loads twice.
TEST(Forma, LaActivacionPasaEntreFormas) {
  FormaDePrueba a(QStringLiteral("frmA")), b(QStringLiteral("frmB"));
  a.Show();
  b.Show();
  a.SetFocus();
  EXPECT_EQ(a.eventos, QStringList({"Load", "Activate", "Deactivate", "Activate"}));
  EXPECT_EQ(b.eventos, QStringList({"Load", "Activate", "Deactivate"}));
  EXPECT_EQ(Forms::Activa(), &a);
  a.Unload();
  b.Unload();
}

TEST(Forma, MarcoTraidoAlFrenteDejaActivaSuHijaActivaYSinBarrasDeTitulo) {
  MarcoMDI marco(QStringLiteral("mdiZQV"));
  marco.Show();
  FormaDePrueba hija(QStringLiteral("frmHija"), true);
  // Set before Show, because the subwindow made for the child is expected to carry the frameless
  // flag over.
  hija.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  hija.Show();
  ASSERT_NE(hija.SubVentana(), nullptr);
  EXPECT_TRUE(hija.SubVentana()->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(Forms::Activa(), &hija);
  // Cleared so that the empty log below proves the frame's activation neither deactivated nor
  // reactivated the child.
  hija.eventos.clear();
  // The window system activating the frame again, as after a message box.
  QEvent activa(QEvent::WindowActivate);
  QApplication::sendEvent(&marco, &activa);
  EXPECT_EQ(Forms::Activa(), &hija);
  EXPECT_TRUE(hija.eventos.isEmpty());
  hija.Unload();
  marco.Unload();
}

// focusWidget() reports the child that last received setFocus even when its window is not the
// active one, so these checks do not depend on the window system granting activation.
TEST(Forma, SetFocusDaLasTeclasAUnControlDeLaForma) {
  Forma forma(QStringLiteral("frmFoco"));
  auto* primero = new TextBox(&forma, QStringLiteral("txtPrimero"));
  auto* segundo = new TextBox(&forma, QStringLiteral("txtSegundo"));
  forma.Show();
  forma.SetFocus();
  EXPECT_EQ(forma.focusWidget(), primero) << "the first control that takes the focus";
  segundo->setFocus();
  Forma otra(QStringLiteral("frmOtra"));
  otra.Show();
  otra.SetFocus();
  forma.SetFocus();
  EXPECT_EQ(forma.focusWidget(), segundo) << "the control that had it last";
  Forma conDelegado(QStringLiteral("frmDelegado"));
  new TextBox(&conDelegado, QStringLiteral("txtUno"));
  auto* elegido = new TextBox(&conDelegado, QStringLiteral("txtDos"));
  // The proxy wins over the usual choice of the first control, which would be txtUno.
  conDelegado.setFocusProxy(elegido);
  conDelegado.Show();
  conDelegado.SetFocus();
  EXPECT_EQ(conDelegado.focusWidget(), elegido) << "the control the form names for its focus";
  Forma vacia(QStringLiteral("frmVacia"));
  vacia.Show();
  vacia.SetFocus();
  // With no control to take the keys, the form keeps them itself.
  EXPECT_EQ(vacia.focusWidget(), &vacia);
}

TEST(Forma, GeometriaEsLaVentanaExteriorEnTwips) {
  FormaDePrueba f(QStringLiteral("frmLista1"));
  // Set before the first Show, which must not replace it. At 96 dpi a pixel is 15 twips, so this
  // asks for 100, 50, 300 and 200 pixels.
  f.Move(1500, 750, 4500, 3000);
  f.Show();
  EXPECT_EQ(f.Left(), 1500);
  EXPECT_EQ(f.Top(), 750);
  EXPECT_EQ(f.Width(), 4500);
  EXPECT_EQ(f.Height(), 3000);
  EXPECT_LE(f.ScaleWidth(), 4500);
  CentraEnPantalla(f);
  // Centring uses the outer width: a screen 28800 twips wide would give (28800 - 4500) / 2 =
  // 12150.
  EXPECT_EQ(f.Left(), (AnchoPantalla() - 4500) / 2);
  f.Unload();
}

TEST(MarcoMDI, FormasHijasVivenEnElMarcoYSeDescarganConEl) {
  MarcoMDI marco(QStringLiteral("mdiZQV"));
  marco.resize(800, 600);
  marco.Show();
  // Declared after the frame, so it is destroyed before it.
  FormaDePrueba hija(QStringLiteral("frmSec2_2"), true);
  // At 15 twips a pixel 3010 is not a whole number of pixels, yet Left must return exactly 3010
  // and not a value rounded to the pixel.
  hija.Move(3010, 0, 6000, 4500);
  hija.Show();
  ASSERT_NE(hija.SubVentana(), nullptr);
  EXPECT_EQ(marco.Hijas(), QList<Forma*>{&hija});
  EXPECT_EQ(hija.Left(), 3010);
  EXPECT_EQ(hija.Top(), 0);
  EXPECT_EQ(hija.Width(), 6000);

  // A child that refuses keeps the frame loaded.
  hija.cancelarConsulta = 1;
  EXPECT_FALSE(marco.Unload());
  EXPECT_TRUE(marco.Cargada());
  EXPECT_EQ(hija.ultimoModo, vbFormMDIForm);
  hija.cancelarConsulta = 0;
  EXPECT_TRUE(marco.Unload());
  EXPECT_FALSE(hija.Cargada());
  // Unloading drops the subwindow, while the form object itself lives on.
  EXPECT_EQ(hija.SubVentana(), nullptr);
}

TEST(MarcoMDI, CerrarUnaHijaTraeLaUsadaAntesNoLaMasAntigua) {
  MarcoMDI marco(QStringLiteral("mdiZQV"));
  marco.resize(800, 600);
  marco.Show();
  QApplication::setActiveWindow(&marco);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  FormaDePrueba fondo(QStringLiteral("frmFondo"), true), pagina(QStringLiteral("frm_reg1"), true),
      tabla(QStringLiteral("frmResSolid5"), true);
  fondo.Show();
  pagina.Show();
  tabla.Show();
  // Makes the order of use differ from the order of showing only in intent: fondo is the oldest,
  // pagina the last used before tabla, so pagina must come forward when tabla goes.
  pagina.SetFocus();
  tabla.SetFocus();
  ASSERT_EQ(marco.ActiveForm(), &tabla);
  tabla.Unload();
  // The activation may arrive through the event loop. The wait's result is not used; the
  // expectation after it reports the failure.
  zqv::pruebas::Hasta([&] { return marco.ActiveForm() == &pagina; });
  EXPECT_EQ(marco.ActiveForm(), &pagina);
  marco.Unload();
}

TEST(MarcoMDI, ElFondoQuedaDebajoYNuncaQuitaElFrenteAUnaForma) {
  MarcoMDI marco(QStringLiteral("mdiZQV"));
  marco.resize(800, 600);
  marco.Show();
  QApplication::setActiveWindow(&marco);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&marco));
  FormaDePrueba fondo(QStringLiteral("frmFondo"), true), tabla(QStringLiteral("frmResSolid5"), true);
  fondo.Show();
  marco.SetFondo(fondo);
  tabla.Show();
  ASSERT_EQ(marco.ActiveForm(), &tabla);
  // Activated by code, by the focus or by a click, the background hands the front back.
  marco.Area()->setActiveSubWindow(fondo.SubVentana());
  EXPECT_EQ(marco.ActiveForm(), &tabla);
  fondo.SubVentana()->raise();
  // QTest delivers the click straight to the given widget, so it reaches the background even where
  // another form covers it.
  QTest::mouseClick(fondo.SubVentana(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(marco.ActiveForm(), &tabla);
  // childAt returns the deepest child at the point, which may be a widget inside tabla, hence the
  // ancestor test. Subwindow geometry is already in viewport coordinates.
  QWidget* alCentro = marco.Area()->viewport()->childAt(tabla.SubVentana()->geometry().center());
  EXPECT_TRUE(alCentro == tabla.SubVentana() || tabla.SubVentana()->isAncestorOf(alCentro));
  // Stacking order runs from bottom to top, so the first entry is the lowest window.
  const QList<QMdiSubWindow*> apilado = marco.Area()->subWindowList(QMdiArea::StackingOrder);
  EXPECT_EQ(apilado.first(), fondo.SubVentana());
  EXPECT_EQ(fondo.SubVentana()->focusPolicy(), Qt::NoFocus);
  marco.Unload();
}

TEST(MarcoMDI, UnaHijaEnParteFueraDelMarcoEntraEntera) {
  MarcoMDI marco(QStringLiteral("mdiZQV"));
  marco.resize(800, 600);
  marco.Show();
  // Read after Show and used in place of 800 by 600, since the viewport can be smaller than the
  // frame.
  const QSize area = marco.Area()->viewport()->size();
  FormaDePrueba ancha(QStringLiteral("frmSec5_42"), true), baja(QStringLiteral("frmSec1_2"), true);
  // 200 + 700 = 900 pixels overruns the frame, so the form slides left until its right edge meets
  // the area's; in an area 800 wide it would start at 100.
  ancha.Move(PixelesATwips(200), 0, PixelesATwips(700), PixelesATwips(300));
  ancha.Show();
  EXPECT_EQ(ancha.SubVentana()->geometry(), QRect(area.width() - 700, 0, 700, 300));
  // Moved or sized by the program once shown, it is kept inside too; its size is its own.
  baja.Show();
  // 500 + 200 = 700 overruns the height, so only the top changes: an area 600 high would put it at
  // 400.
  baja.Move(PixelesATwips(100), PixelesATwips(500), PixelesATwips(300), PixelesATwips(200));
  EXPECT_EQ(baja.SubVentana()->geometry(), QRect(100, area.height() - 200, 300, 200));
  // Too tall to fit, it is pinned to the top and overhangs the bottom by 50 pixels instead of
  // being shrunk.
  baja.SetHeight(PixelesATwips(area.height() + 50));
  EXPECT_EQ(baja.SubVentana()->geometry().top(), 0);
  EXPECT_EQ(baja.SubVentana()->height(), area.height() + 50);
  marco.Unload();
}

TEST(Forma, EscPulsaElBotonCancelar) {
  FormaDePrueba f(QStringLiteral("frmTexto"));
  auto* cmd = new CommandButton(&f, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
  cmd->SetCancel(true);
  QSignalSpy clic(cmd, &CommandButton::Click);
  f.Show();
  // The key goes to the form, not the button, so the form has to find the button marked as Cancel.
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_EQ(clic.count(), 1);
  f.Unload();
}

TEST(Ubicacion, ListaBajoUnaCeldaEsAlMenosTanAnchaComoLaColumnaYNoPasaDelFondoDelGrid) {
  QWidget forma;
  QWidget lista(&forma);
  const RectTwips grid{300, 600, 9000, 3000};
  struct Caso {
    int anchoLista, anchoColumna, celdaTop, esperadoAncho, esperadoTop;
  };
  // The cell's top is relative to the grid. The first list widens from 795 to the column's 1200,
  // the second keeps its 2010. In the last case 600 + 2850 + 255 = 3705 passes the grid's bottom
  // at 600 + 3000 = 3600, so 3600 is used.
  const Caso casos[] = {
      {795, 1200, 255, 1200, 600 + 255 + 255},
      {2010, 1200, 255, 2010, 600 + 255 + 255},
      // The last visible row: its bottom lies below the grid, so the list starts at the edge.
      {795, 1200, 2850, 1200, 3600},
  };
  for (const Caso& c : casos) {
    // Resets the list on each pass, since the previous case may have widened it.
    Coloca(&lista, {0, 0, c.anchoLista, 1500});
    MuestraBajoCelda(&lista, grid, {1200, c.celdaTop, 1200, 255}, c.anchoColumna);
    const RectTwips r = RectDe(&lista);
    EXPECT_EQ(r.Left, 1500);
    EXPECT_EQ(r.Width, c.esperadoAncho);
    EXPECT_EQ(r.Top, c.esperadoTop);
    EXPECT_EQ(r.Height, 1500);
    // The parent is never shown, so isVisible() would be false; this asks whether the list would
    // appear along with it.
    EXPECT_TRUE(lista.isVisibleTo(&forma));
  }
}

TEST(Ubicacion, EditorSobreUnaCeldaYDialogoBajoUnaCeldaDeForma) {
  QWidget forma;
  QWidget editor(&forma);
  // The editor covers the cell itself: 300 + 1200 = 1500 across and 600 + 255 = 855 down, with the
  // cell's own size.
  ColocaSobreCelda(&editor, {300, 600, 9000, 3000}, 1200, 255, 1500, 255);
  EXPECT_EQ(RectDe(&editor), (RectTwips{1500, 855, 1500, 255}));

  FormaDePrueba dialogo(QStringLiteral("frmLista1"));
  const RectTwips formaRect{3000, 0, 9000, 6000};
  MuestraDialogoBajoCelda(dialogo, formaRect, {300, 600, 9000, 3000}, {1200, 255, 1500, 255});
  // The dialog is a window of its own, so the form's position is added to the grid's and the
  // cell's, plus fixed offsets of 50 across and 400 down: 4550 and 1510.
  EXPECT_EQ(dialogo.Left(), 300 + 3000 + 1200 + 50);
  EXPECT_EQ(dialogo.Top(), 600 + 0 + 255 + 255 + 400);
  EXPECT_TRUE(dialogo.Visible());
  // Deep in the grid the Top is held at the grid's bottom edge, in the form's own terms.
  MuestraDialogoBajoCelda(dialogo, formaRect, {300, 600, 9000, 3000}, {1200, 2700, 1500, 255});
  // Without the limit it would be 600 + 2700 + 255 + 400 = 3955, beyond the grid's bottom at 3600.
  EXPECT_EQ(dialogo.Top(), 3600);
  dialogo.Unload();
}

TEST(Timer, LatePorHabilitadoYSeDetieneCuandoSuManejadorLoDeshabilita) {
  Timer t(nullptr, QStringLiteral("Timer1"));
  int ticks = 0;
  QObject::connect(&t, &Timer::Tick, [&] {
    if (++ticks == 3) t.SetEnabled(false);
  });
  // Setting an interval is enough to start it, as the timer is enabled from construction.
  t.SetInterval(10);
  EXPECT_TRUE(t.Enabled());
  ASSERT_TRUE(zqv::pruebas::Hasta([&] { return ticks >= 3; }));
  EXPECT_FALSE(t.Enabled());
  // Stopped by its handler: while a timer of its interval ticks five times, it ticks no more; nor
  // with no interval, enabled or not.
  ASSERT_TRUE(zqv::pruebas::Pasan_Ticks(10, 5));
  EXPECT_EQ(ticks, 3);
  // Zero means stopped here, unlike a plain QTimer, where a zero interval fires on every pass of
  // the event loop.
  t.SetInterval(0);
  t.SetEnabled(true);
  ASSERT_TRUE(zqv::pruebas::Pasan_Ticks(10, 5));
  EXPECT_EQ(ticks, 3);
}
