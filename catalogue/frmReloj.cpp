/*
 * Shows a small clock window and offers two ways out of an open report: back to the catalogue or
 * out of the program. Crea_Controles builds the window and Form_Load places it and records it in
 * gReloj, which Muestra, Actual and Vuelve_Al_Catalogo read. Picture buttons and command buttons
 * both end in cmdComando_Click. Closing the window is itself a way out: Form_Unload returns to the
 * catalogue when regreso_ is set and otherwise ends the program, so the flag must be set before
 * Unload is called. The picture faces depend on the order in which imgListCmd_ is filled and on
 * the state in each Tag.
 */
#include "catalogue/frmReloj.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPointer>

#include "catalogue/ImagenesMenu.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/BorraDatos.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/Inicio.h"
#include "core/ui/RegistroFormas.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Timer.h"

namespace zqv::catalogo {

namespace {

// Set by Form_Load and cleared by Form_Unload. As a QPointer it also turns null by itself if the
// window is destroyed, so it never dangles.
QPointer<frmReloj> gReloj;

// The function-local static is built on first use, so a clock can be set before any window exists.
// While it is empty, Ahora falls back to the system time.
std::function<QDateTime()>& Reloj() {
  static std::function<QDateTime()> reloj;
  return reloj;
}

QDateTime Ahora() { return Reloj() ? Reloj()() : QDateTime::currentDateTime(); }

// Picture-button drawing states, kept in each button's Tag.
const QString kNormal = QStringLiteral("Normal");
const QString kSobre = QStringLiteral("Sobre");
const QString kPresion = QStringLiteral("Presion");

// What the information message tells about the program where the build gave nothing.
const QString kEmpresa = QStringLiteral("Vormelia");
const QString kCopyright = QStringLiteral("Copyright © Vormelia");
const QString kComentarios = QStringLiteral("Captura y entrega de la Vormelia");

// The pattern fixes a 24-hour clock with two digits in each part, such as 14:05:09, whatever the
// system's own time format is. The date does follow the system's short format.
QString Texto_Hora(const QDateTime& t) {
  return QLocale::system().toString(t.time(), QStringLiteral("HH:mm:ss"));
}
QString Texto_Fecha(const QDateTime& t) { return QLocale::system().toString(t.date(), QLocale::ShortFormat); }

}  // namespace

const QString frmReloj::kSeccionCodigos = QStringLiteral("[MANTENIMIENTO]");
const QString frmReloj::kClaveCodigoBotones = QStringLiteral("CODIGOBOTONES");
const QString frmReloj::kClaveCodigoBorrado = QStringLiteral("CODIGOBORRADO");

frmReloj::frmReloj() : Forma(QStringLiteral("frmReloj"), true) {
  SetCaption(QStringLiteral("Reloj"));
  Crea_Controles();
}

frmReloj::~frmReloj() = default;

frmReloj* frmReloj::Actual() { return gReloj.data(); }

// A second call shows the loaded window again instead of creating another. A new window is set to
// free itself on unload, so callers should ask Actual again rather than keep the pointer.
frmReloj* frmReloj::Muestra() {
  frmReloj* reloj = gReloj.data();
  if (!reloj) {
    reloj = new frmReloj();
    reloj->SetLiberarAlDescargar(true);
  }
  reloj->Show();
  return reloj;
}

void frmReloj::Establece_Reloj(std::function<QDateTime()> reloj) { Reloj() = std::move(reloj); }

void frmReloj::Crea_Controles() {
  Move(0, 0, 1875, 1755);
  // Without tracking, Qt sends moves only while a button is held, and the picture buttons would
  // stay highlighted after the pointer leaves them.
  setMouseTracking(true);
  imgFondo = new ui::Image(this, QStringLiteral("imgFondo"));
  imgFondo->Move(0, 0, 1905, 1755);
  // The background covers the whole window. Letting the mouse through it makes the moves reach
  // mouseMoveEvent, which restores the faces.
  imgFondo->setAttribute(Qt::WA_TransparentForMouseEvents);
  imgSoftwareZQV = new ui::Image(this, QStringLiteral("imgSoftwareZQV"));
  imgSoftwareZQV->Move(120, 60, 480, 480);
  imgSoftwareZQV->SetStretch(true);
  imgSoftwareZQV->SetPicture(Imagen_Acerca_De());
  lblTiempo = new ui::Label(this, QStringLiteral("lblTiempo"));
  lblTiempo->Move(660, 120, 1140, 300);
  lblDate = new ui::Label(this, QStringLiteral("lblDate"));
  lblDate->Move(660, 420, 1140, 300);
  Label2 = new ui::Label(this, QStringLiteral("Label2"), QStringLiteral("Manual software ZQV"));
  Label2->Move(120, 780, 1680, 255);
  Label2->setCursor(Qt::PointingHandCursor);
  for (int i = 0; i < 2; ++i) {
    // Pictures 1 and 2 normal, 3 and 4 under the pointer, 5 and 6 pressed.
    imgListCmd_.Add(QString(), Imagen_Boton_Reloj(i, 0));
  }
  // The order of these loops fixes the picture numbers: button i finds its faces at i + 1, i + 3
  // and i + 5, so button 1 uses 2, 4 and 6. Adding a picture in between would shift them all.
  for (int i = 0; i < 2; ++i) imgListCmd_.Add(QString(), Imagen_Boton_Reloj(i, 1));
  for (int i = 0; i < 2; ++i) imgListCmd_.Add(QString(), Imagen_Boton_Reloj(i, 2));
  for (int i = 0; i < 2; ++i) {
    auto* imagen = new ui::Image(this, QStringLiteral("imgComando"));
    imagen->SetIndex(i);
    imagen->SetTag(kNormal);
    imagen->Move(120 + i * 870, 1200, 840, 330);
    imagen->SetStretch(true);
    imgComando_[i] = imagen;
    connect(imagen, &ui::Image::MouseMove, this,
            [this, i](int, int, float, float) { imgComando_MouseMove(i); });
    connect(imagen, &ui::Image::MouseDown, this,
            [this, i](int, int, float, float) { imgComando_MouseDown(i); });
    connect(imagen, &ui::Image::MouseUp, this, [this, i](int, int, float, float) { imgComando_MouseUp(i); });
    connect(imagen, &ui::Image::Click, this, [this, i] { imgComando_Click(i); });
    // Below the shown part of the window: the user works with the picture buttons.
    auto* boton = new ui::CommandButton(this, QStringLiteral("cmdComando"),
                                        i == 0 ? QStringLiteral("&Inicio") : QStringLiteral("&Salida"));
    boton->SetIndex(i);
    boton->Move(120 + i * 870, 2520, 840, 375);
    cmdComando_[i] = boton;
    connect(boton, &ui::CommandButton::Click, this, [this, i] { cmdComando_Click(i); });
  }
  Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
  Timer1->SetInterval(1000);
  Timer1->SetEnabled(true);
  connect(Timer1, &ui::Timer::Tick, this, &frmReloj::Timer1_Timer);
  connect(lblTiempo, &ui::Label::DblClick, this, &frmReloj::lblTiempo_DblClick);
  // Both labels share the menu, and only the right button opens it, which leaves the double click
  // on the time free for the maintenance mode.
  for (ui::Label* l : {lblTiempo, lblDate}) {
    connect(l, &ui::Label::MouseUp, this, [this](int Button, int, float, float) {
      if (Button == ui::vbRightButton) Menu_Boton_Derecho();
    });
  }
  connect(Label2, &ui::Label::Click, this, &frmReloj::Label2_Click);
  // The logo handles its own mouse moves, so a pointer that goes from a button straight onto it
  // must restore the faces here.
  connect(imgSoftwareZQV, &ui::Image::MouseMove, this,
          [this](int, int, float, float) { Restaura_Botones(); });
}

void frmReloj::Form_Load() {
  gReloj = this;
  regreso_ = false;
  SetWidth(1875);
  const QDateTime ahora = Ahora();
  lblTiempo->SetCaption(Texto_Hora(ahora));
  lblDate->SetCaption(Texto_Fecha(ahora));
  // Placed directly under the section menu: a menu with top 300 and height 4000 puts the clock at
  // 4300. With no menu loaded the position is left alone.
  if (ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"))) {
    SetLeft(menu->Left());
    SetTop(menu->Top() + menu->Height());
  }
  Show();
  // A tool window without title bar: its client area is all that shows.
  if (QWidget* ventana = SubVentana()) {
    ventana->setWindowFlags(ventana->windowFlags() | Qt::FramelessWindowHint);
    // Qt hides a widget when its window flags change, so it has to be shown again.
    ventana->show();
  }
  for (int i = 0; i < 2; ++i) imgComando_[i]->SetPicture(imgListCmd_.Item(i + 1));
  ui::DoEvents();
}

void frmReloj::Timer1_Timer() { lblTiempo->SetCaption(Texto_Hora(Ahora())); }

// The other button goes back to normal only from the highlighted state; a pressed one keeps its
// face. Moving from button 0 to button 1 shows picture 4 on the latter and picture 1 on the
// former.
void frmReloj::imgComando_MouseMove(int Index) {
  imgComando_[Index]->SetPicture(imgListCmd_.Item(Index + 3));
  imgComando_[Index]->SetTag(kSobre);
  for (int i = 0; i < 2; ++i) {
    if (i == Index || imgComando_[i]->Tag() != kSobre) continue;
    imgComando_[i]->SetPicture(imgListCmd_.Item(i + 1));
    imgComando_[i]->SetTag(kNormal);
  }
}

void frmReloj::imgComando_MouseDown(int Index) {
  imgComando_[Index]->SetPicture(imgListCmd_.Item(Index + 5));
  imgComando_[Index]->SetTag(kPresion);
}

// The face returns to normal, not to highlighted, even with the pointer still over the button; the
// next move highlights it again.
void frmReloj::imgComando_MouseUp(int Index) {
  imgComando_[Index]->SetPicture(imgListCmd_.Item(Index + 1));
  imgComando_[Index]->SetTag(kNormal);
}

void frmReloj::imgComando_Click(int Index) {
  if (imgComando_[Index]->Visible()) cmdComando_Click(Index);
}

// Buttons already normal are skipped, so the picture is not set again on every mouse move. Unlike
// imgComando_MouseMove, this also resets a pressed face.
void frmReloj::Restaura_Botones() {
  for (int i = 0; i < 2; ++i) {
    if (imgComando_[i]->Tag() == kNormal) continue;
    imgComando_[i]->SetPicture(imgListCmd_.Item(i + 1));
    imgComando_[i]->SetTag(kNormal);
  }
}

void frmReloj::mouseMoveEvent(QMouseEvent* e) {
  Forma::mouseMoveEvent(e);
  Restaura_Botones();
}

void frmReloj::cmdComando_Click(int Index) {
  if (Index == 0) {
    Regresa_Al_Catalogo();
  } else if (Index == 1) {
    core::Termina_Aplicacion();
  }
}

// The windows listed here do not hold up the return. Another one that does is named to the user,
// and nothing is unloaded.
void frmReloj::Regresa_Al_Catalogo() {
  static const QStringList kPropias = {QStringLiteral("frmreloj"), QStringLiteral("frmfondo"),
                                       QStringLiteral("mdizqv"), QStringLiteral("frmmenu2")};
  if (ui::Forma* forma = core::Ventana_Que_Impide_Salir(kPropias)) {
    ui::MsgBox(QStringLiteral("Cierre la ventana activa '") + forma->Caption() + QStringLiteral("'.") +
                   core::kSaltoLinea,
               ui::vbInformation, QStringLiteral("Cerrar ventana activa"));
    return;
  }
  // This window goes with it: nothing below may use its members.
  Vuelve_Al_Catalogo();
}

// Static, so it also works with no clock loaded; the other windows are then unloaded directly.
// With a clock, the same work happens inside its Form_Unload. The catalogue opens only after the
// unload has succeeded.
void frmReloj::Vuelve_Al_Catalogo() {
  if (frmReloj* reloj = gReloj) {
    // Its unload takes every other window but the main frame along. A hidden window that kept
    // its unsaved edits when asked keeps the session open, this window with it.
    reloj->regreso_ = true;
    if (!reloj->Unload()) {
      // The window stays, so the flag is taken back; otherwise a later ordinary close would return
      // to the catalogue instead of ending the program.
      reloj->regreso_ = false;
      return;
    }
  } else if (!core::Descarga_Formas()) {
    return;
  }
  if (ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"))) menu->Unload();
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->Hide();
  core::Globales& g = core::G();
  g.gsReporte[0].clear();
  g.gsReporte[1].clear();
  core::Abre_Forma(QStringLiteral("frmPrincipal"));
}

// Setting Cancel to 1 keeps the window loaded. The registration and the timer are touched only
// after the other windows have agreed to go, so a refused close leaves the clock running and
// reachable through Actual.
void frmReloj::Form_Unload(int& Cancel) {
  if (regreso_) {
    if (!core::Descarga_Formas()) {
      Cancel = 1;
      return;
    }
    regreso_ = false;
  } else if (!core::Termina_Aplicacion()) {
    // A window kept its unsaved edits: the program, and this window with it, stay.
    Cancel = 1;
    return;
  }
  if (gReloj == this) gReloj = nullptr;
  Timer1->SetEnabled(false);
}

void frmReloj::Label2_Click() {
  // A missing manual or a desktop without a handler for it is not reported.
  ui::ServicioUI::Actual().AbreDocumento(sys::Ruta_Aplicacion(QStringLiteral("\\Manual_Software_ZQV.pdf")));
}

// The result is the position of the chosen entry counted from 0; a value other than 0 or 1 does
// nothing.
void frmReloj::Menu_Boton_Derecho() {
  const int opcion =
      ui::ServicioUI::Actual().MenuEmergente({QStringLiteral("Mostrar carpeta de la aplicación"),
                                              QStringLiteral("Mostrar información de la aplicación")},
                                             QCursor::pos());
  if (opcion == 0) {
    ui::ServicioUI::Actual().AbreDocumento(sys::Carpeta_Aplicacion());
  } else if (opcion == 1) {
    ui::MsgBox(Informacion_Aplicacion(), ui::vbInformation, QCoreApplication::applicationName());
  }
}

QString frmReloj::Informacion_Aplicacion() {
  QStringList version = QCoreApplication::applicationVersion().split(QLatin1Char('.'), Qt::SkipEmptyParts);
  while (version.size() < 3) version << QStringLiteral("0");
  // Padding alone would turn a missing version into 0.0.0, so that case gets 1.0.0 instead.
  if (QCoreApplication::applicationVersion().isEmpty()) version = {"1", "0", "0"};
  const QString empresa =
      QCoreApplication::organizationName().isEmpty() ? kEmpresa : QCoreApplication::organizationName();
  return core::kSaltoLinea + QStringLiteral("Nombre de la aplicación: ") +
         QCoreApplication::applicationName() + core::kSaltoLinea + QStringLiteral("Ruta de la aplicación: ") +
         sys::Carpeta_Aplicacion() + core::kSaltoLinea + QStringLiteral("Nombre de la empresa: ") + empresa +
         core::kSaltoLinea + QStringLiteral("Copyright: ") + kCopyright + core::kSaltoLinea +
         QStringLiteral("Versión: ") + version.mid(0, 3).join(QLatin1Char('.')) + core::kSaltoLinea +
         QStringLiteral("Comentarios de versión: ") + kComentarios;
}

void frmReloj::lblTiempo_DblClick() {
  const ui::RespuestaEntrada r =
      ui::ServicioUI::Actual().InputBox(QStringLiteral("   "), QStringLiteral("   "));
  if (r.cancelado || r.texto.isEmpty()) return;
  try {
    // The codes are settings of the installation; one that is not set opens nothing.
    const QString botones = core::Lee_Configuracion(kSeccionCodigos, kClaveCodigoBotones);
    const QString borrado = core::Lee_Configuracion(kSeccionCodigos, kClaveCodigoBorrado);
    // The emptiness test keeps an unset code from matching. This code is compared first, so if
    // both settings held the same text, the deletion would not be reached.
    if (!botones.isEmpty() && r.texto == botones) {
      for (ui::CommandButton* b : cmdComando_) b->SetVisible(!b->Visible());
    } else if (!borrado.isEmpty() && r.texto == borrado) {
      core::Borra_Datos(core::G().gdbBase, QString(), QString());
    }
  } catch (const std::exception& e) {
    const QString descripcion = core::Descripcion_Error(e);
    // Logged before the message, so the record does not wait for the user to close it.
    sys::Escribe_Bitacora(QStringLiteral("frmReloj lblTiempo_DblClick\n") + descripcion);
    ui::MsgBox(QStringLiteral("No fue posible completar la operación; la base de datos queda como estaba.") +
                   core::kSaltoLinea + core::kSaltoLinea + descripcion,
               ui::vbExclamation, QStringLiteral("Borrado completo de la base de datos"));
  }
}

}  // namespace zqv::catalogo
