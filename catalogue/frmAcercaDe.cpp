/*
 * Builds an about window whose title and department text move by themselves, one step per timer
 * tick. The constructor creates the controls and wires both timers and the close button; Form_Load
 * then sets the starting positions that the tick handlers work from. No separate counters are
 * kept: the caption and the text box's top are themselves the scrolling state. Unloading stops
 * both timers and then hands the section menu back to the user.
 */
#include "catalogue/frmAcercaDe.h"

#include "catalogue/ImagenesMenu.h"
#include "core/ui/FormasSeccion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

namespace zqv::catalogo {

namespace {

// The title enters from the right: this many blanks go before the name.
constexpr int kBlancosTitulo = 80;
// The scrolling text's top: where it starts on load, where it starts again, and where it leaves.
constexpr int kInicioTexto = 2040;
constexpr int kReinicioTexto = 1560;
// The text box is 2310 high, so at this top its lower edge is 40 above the panel's upper edge and
// nothing of it still shows.
constexpr int kFinTexto = -2350;
constexpr int kPasoTexto = 30;

const QString kDepartamentos = QStringLiteral(
    "Dirección del Registro ZOLP\r\n"
    "\r\n"
    "Dirección de Calidad del Aire\r\n"
    "\r\n"
    "Dirección de Gestión Integral de Residuos\r\n"
    "\r\n"
    "Dirección de Calidad del Agua\r\n"
    "\r\n"
    "Dirección de Sistemas de Información Ambiental\r\n");

}  // namespace

const QString frmAcercaDe::kNombreAutoridad = QStringLiteral("Autoridad Ambiental del Registro ZOLP");

frmAcercaDe::frmAcercaDe() : Forma(QStringLiteral("frmAcercaDe")) {
  SetCaption(QStringLiteral("Acerca de..."));
  Move(0, 0, 6600, 4200);
  L1 = new zqv::ui::Label(this, QStringLiteral("L1"), kNombreAutoridad);
  L1->SetWordWrap(true);
  L1->Move(2040, 120, 4320, 600);
  Image1 = new zqv::ui::Image(this, QStringLiteral("Image1"));
  Image1->Move(240, 240, 1440, 1440);
  Image1->SetStretch(true);
  // The text scrolls inside a clipping panel between the emblem's column and the window's edge.
  auto* ventana = new QWidget(this);
  ventana->setObjectName(QStringLiteral("panelTexto"));
  // The panel is a plain QWidget, which takes pixels, so the twips are converted here; the
  // project's own controls take twips in Move.
  ventana->setGeometry(zqv::ui::TwipsAPixeles(2040), zqv::ui::TwipsAPixeles(0), zqv::ui::TwipsAPixeles(4320),
                       zqv::ui::TwipsAPixeles(3360));
  txtMensaje = new zqv::ui::TextBoxMultiLinea(ventana, QStringLiteral("txtMensaje"));
  // The top counts from the panel, the box's parent, not from the form.
  txtMensaje->Move(0, kInicioTexto, 4320, 2310);
  txtMensaje->SetText(kNombreAutoridad + QStringLiteral("\r\n\r\n") + kDepartamentos);
  txtMensaje->SetLocked(true);
  txtMensaje->setFrameShape(QFrame::NoFrame);
  txtMensaje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Label2 = new zqv::ui::Label(this, QStringLiteral("Label2"),
                              QStringLiteral("Desarrollado por: ") + kNombreAutoridad);
  Label2->SetWordWrap(true);
  Label2->Move(120, 1800, 1800, 900);
  Label1 = new zqv::ui::Label(this, QStringLiteral("Label1"), QStringLiteral("www.registro-zolp.example"));
  Label1->Move(120, 2760, 1800, 255);
  lblURL = new zqv::ui::Label(this, QStringLiteral("lblURL"));
  lblURL->Move(120, 3060, 1800, 255);
  Command1 = new zqv::ui::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("&Cerrar"));
  Command1->Move(5040, 3480, 1320, 375);
  Command1->SetCancel(true);
  connect(Command1, &zqv::ui::CommandButton::Click, this, &frmAcercaDe::Command1_Click);
  T = new zqv::ui::Timer(this, QStringLiteral("T"));
  T->SetInterval(100);
  tmrScrollTitle = new zqv::ui::Timer(this, QStringLiteral("tmrScrollTitle"));
  tmrScrollTitle->SetInterval(100);
  connect(T, &zqv::ui::Timer::Tick, this, &frmAcercaDe::T_Timer);
  connect(tmrScrollTitle, &zqv::ui::Timer::Tick, this, &frmAcercaDe::tmrScrollTitle_Timer);
}

void frmAcercaDe::Form_Load() {
  txtMensaje->SetTop(kInicioTexto);
  Image1->SetPicture(Imagen_Acerca_De());
  lblURL->SetCaption(QString());
  // Replaces the constructor's caption, which the title timer would otherwise eat away first.
  SetCaption(QString(kBlancosTitulo, QLatin1Char(' ')) + kNombreAutoridad);
}

void frmAcercaDe::tmrScrollTitle_Timer() {
  // Each tick drops the first character. With 80 blanks and a name of 37 characters, the 117th
  // tick would leave nothing, so it puts the full title back instead.
  QString titulo = Caption().mid(1);
  if (titulo.isEmpty()) titulo = QString(kBlancosTitulo, QLatin1Char(' ')) + kNombreAutoridad;
  SetCaption(titulo);
}

void frmAcercaDe::T_Timer() {
  // The test must be <= because steps of 30 from 2040 skip -2350: they pass -2340 and reach -2370.
  // The next tick restarts at 1560 and still takes its step, giving 1530.
  if (txtMensaje->Top() <= kFinTexto) txtMensaje->SetTop(kReinicioTexto);
  txtMensaje->SetTop(txtMensaje->Top() - kPasoTexto);
}

void frmAcercaDe::Command1_Click() { Unload(); }

void frmAcercaDe::Form_Unload(int& Cancel) {
  // Cancel stays as it came, so this form never refuses to close.
  Q_UNUSED(Cancel);
  T->SetEnabled(false);
  tmrScrollTitle->SetEnabled(false);
  core::Habilita_Secciones_Menu(true, -1);
}

}  // namespace zqv::catalogo
