/*
 * Plays a splash window as a chain of three timers that share one opacity value, transP_.
 * Form_Load fills in the logo, texts and colours, stores the state number in the globals, sets the
 * opacity to 0 and starts Timer1. Timer1 raises the opacity to 255 and starts Timer3, Timer3 waits
 * one interval and starts Timer2, and Timer2 lowers it to 0 and unloads the window. Form_Unload
 * then opens frmPrincipal, or ends the program when that does not open and no other form is
 * loaded.
 */
#include "core/ui/frmPresentacion.h"

#include <QFont>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"
#include "core/ui/Ventanas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Unidades.h"

namespace zqv::core {

namespace {

// Starting colours of the two lines; they stay in use when BORDE1 or BORDE2 is empty in the
// configuration.
constexpr long kColorLinea1 = 12583104;
constexpr long kColorLinea2 = 16761087;
// At 15 twips per pixel the window measures 560 by 320 pixels.
constexpr int kAnchoPresentacion = 8400;  // twips
constexpr int kAltoPresentacion = 4800;

// The state's number as a 16-bit integer: anything but a whole number in range is refused.
short Clave_Estado(const QString& texto) { return Entero_Corto(texto.trimmed()); }

}  // namespace

frmPresentacion::frmPresentacion() : Forma(QStringLiteral("frmPresentacion")) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);
  resize(zqv::ui::TwipsAPixeles(kAnchoPresentacion), zqv::ui::TwipsAPixeles(kAltoPresentacion));

  imgEscudo = new zqv::ui::Image(this, QStringLiteral("imgEscudo"));
  // The headings start right of a logo up to 200 pixels wide, which the picture takes unscaled.
  imgEscudo->Move(360, 900, 3000, 3000);
  Label1 = new zqv::ui::Label(this, QStringLiteral("Label1"));
  Label1->Move(3600, 900, 4440, 1200);
  Label1->SetWordWrap(true);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  negrita.setPointSize(11);
  Label1->setFont(negrita);
  Label2 = new zqv::ui::Label(this, QStringLiteral("Label2"));
  Label2->Move(3600, 2280, 4440, 1200);
  Label2->SetWordWrap(true);
  Line1 = new zqv::ui::Line(this, QStringLiteral("Line1"));
  Line1->SetPuntos(3600, 2160, 8040, 2160);
  Line1->SetBorderWidth(3);
  Line2 = new zqv::ui::Line(this, QStringLiteral("Line2"));
  Line2->SetPuntos(3600, 3600, 8040, 3600);
  Line1->SetBorderColor(kColorLinea1);
  Line2->SetBorderColor(kColorLinea2);
  Shape1 = new zqv::ui::Shape(this, QStringLiteral("Shape1"));
  Shape2 = new zqv::ui::Shape(this, QStringLiteral("Shape2"));

  Timer1 = new zqv::ui::Timer(this, QStringLiteral("Timer1"));
  Timer1->SetInterval(10);
  // The timers are created stopped, so no tick can change the opacity before Form_Load has set
  // transP_ and paso_.
  Timer1->SetEnabled(false);
  Timer3 = new zqv::ui::Timer(this, QStringLiteral("Timer3"));
  Timer3->SetInterval(2000);
  Timer3->SetEnabled(false);
  Timer2 = new zqv::ui::Timer(this, QStringLiteral("Timer2"));
  Timer2->SetInterval(10);
  Timer2->SetEnabled(false);
  connect(Timer1, &zqv::ui::Timer::Tick, this, &frmPresentacion::Timer1_Timer);
  connect(Timer2, &zqv::ui::Timer::Tick, this, &frmPresentacion::Timer2_Timer);
  connect(Timer3, &zqv::ui::Timer::Tick, this, &frmPresentacion::Timer3_Timer);
}

void frmPresentacion::Form_Load() {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->availableGeometry();
    // The difference of the two centres is the top left corner: an area of 1920 by 1040 at the
    // origin and a window of 560 by 320 give (959, 519) - (279, 159) = (680, 360).
    move(area.center() - rect().center());
  }
  imgEscudo->SetPicture(QPixmap(Ruta_Carpeta_Estatal(QStringLiteral("Logo_Edo.bmp"))));

  Label1->SetCaption(Lee_Configuracion(QStringLiteral("[PRESENTACION]"), QStringLiteral("PRINCIPAL2")));
  Label2->SetCaption(Lee_Configuracion(QStringLiteral("[PRESENTACION]"), QStringLiteral("PRINCIPAL1")));
  const QString borde1 = Lee_Configuracion(QStringLiteral("[PRINCIPAL]"), QStringLiteral("BORDE1"));
  if (!borde1.isEmpty()) Line1->SetBorderColor(Valor_Color(borde1));
  const QString borde2 = Lee_Configuracion(QStringLiteral("[PRINCIPAL]"), QStringLiteral("BORDE2"));
  if (!borde2.isEmpty()) Line2->SetBorderColor(Valor_Color(borde2));

  const QString claveEdo = Lee_Configuracion(QStringLiteral("[PRESENTACION]"), QStringLiteral("CLAVEEDO"));
  // An empty setting means state 0 and bypasses the conversion, which would refuse it.
  G().gnClaveEstado = claveEdo.isEmpty() ? 0 : Clave_Estado(claveEdo);

  // A width of 8400 gives 8370, so a shape placed at 10 ends at 8380 and leaves 20 free on the far
  // side.
  const int ancho = ScaleWidth() - 30;
  const int alto = ScaleHeight() - 30;
  Shape1->Move(10, 10, ancho, alto);
  Shape1->SetBorderWidth(3);
  // The frames take their colours from the lines, so this must follow the BORDE1 and BORDE2
  // settings above.
  Shape1->SetBorderColor(Line1->BorderColor());
  Shape2->Move(10, 10, ancho, alto);
  Shape2->SetBorderWidth(1);
  Shape2->SetBorderColor(Line2->BorderColor());

  Timer2->SetEnabled(false);
  Timer1->SetEnabled(true);
  transP_ = 0;
  paso_ = kPasoTransparencia;
  Transparencia_Ventana(this, transP_);
  // Set after the steps that can fail and before DoEvents, since an unload handled from there on
  // has to find it true.
  cargaCompleta_ = true;
  zqv::ui::DoEvents();
}

void frmPresentacion::Timer1_Timer() {
  // The tick that reaches 255 still only paints; the following one stops this timer and starts the
  // hold.
  if (transP_ < 255) {
    transP_ = Sube_Transparencia(transP_, paso_);
    Transparencia_Ventana(this, transP_);
  } else {
    Timer1->SetEnabled(false);
    Timer3->SetEnabled(true);
  }
}

void frmPresentacion::Timer3_Timer() {
  // Stopped on its first tick, which makes the repeating timer a single pause.
  Timer3->SetEnabled(false);
  Timer2->SetEnabled(true);
}

void frmPresentacion::Timer2_Timer() {
  if (transP_ > 0) {
    transP_ = Baja_Transparencia(transP_, paso_);
    Transparencia_Ventana(this, transP_);
  } else {
    // Stopped before unloading, so that no later tick asks for a second unload.
    Timer2->SetEnabled(false);
    Unload();
  }
}

void frmPresentacion::Form_Unload(int& /*Cancel*/) {
  // The window may be closed during any of the phases, so all three timers are stopped whichever
  // one is running.
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
  Timer3->SetEnabled(false);
  Hide();
  if (!cargaCompleta_) return;
  // Cleared before the next form opens, so a repeated unload cannot open it twice.
  cargaCompleta_ = false;
  if (Abre_Forma(QStringLiteral("frmPrincipal"))) return;
  // Without a catalogue to hand over to, no window is left and the program ends here.
  for (zqv::ui::Forma* f : zqv::ui::Forms::Todas())
    if (f != this && f->Cargada()) return;
  zqv::ui::ServicioUI::Actual().Termina(0);
}

}  // namespace zqv::core
