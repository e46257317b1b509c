/*
 * Answers on a test's behalf the message boxes, input boxes, menus, file dialogs and modal forms
 * the program shows. Each showing method starts a 10 ms timer and then calls the ServicioUIQt
 * version, which blocks in its own event loop; a tick that finds the window up stops the timer and
 * acts on it, mostly through real input. The timer and what its lambda captures are locals of the
 * blocked method, so they last as long as the window does. Answers have to be set before the
 * program asks, and queued ones are used up in order.
 */
#include "tests/ventanas/ServicioUIVentanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "dialogs/emergentes/EditorEmergente.h"
#include "platform/ui/Forma.h"
#include "tests/support/Espera.h"
#include "tests/ventanas/EntradaReal.h"
#include "tests/ventanas/SincroniaX.h"

namespace zqv::pruebas {

namespace {

// NoButton matches no button of a box, so MsgBox then falls through to Escape or reject.
QMessageBox::StandardButton BotonDe(int respuesta) {
  switch (respuesta) {
    case ui::vbOK:
      return QMessageBox::Ok;
    case ui::vbCancel:
      return QMessageBox::Cancel;
    case ui::vbAbort:
      return QMessageBox::Abort;
    case ui::vbRetry:
      return QMessageBox::Retry;
    case ui::vbIgnore:
      return QMessageBox::Ignore;
    case ui::vbYes:
      return QMessageBox::Yes;
    case ui::vbNo:
      return QMessageBox::No;
    default:
      return QMessageBox::NoButton;
  }
}

// The box shown for `texto` that is still waiting for its answer.
QMessageBox* Caja_Con_Texto(const QString& texto) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible() && caja->text() == texto)
      return caja;
  return nullptr;
}

// Whether a window is up as a user meets it: active, or, where the window system activates nothing,
// shown and exposed with the window system's answer to that come back.
class Alcance {
 public:
  // Called on each tick until it says yes, and the yes is kept. The state belongs to one window,
  // so each window shown needs its own Alcance.
  bool Listo(QWidget& ventana) {
    if (listo_) return true;
    if (QApplication::activeWindow() == &ventana) return listo_ = true;
    const QWindow* nativa = ventana.windowHandle();
    if (!nativa || !nativa->isExposed()) return false;
    // Sent once, and only after exposure; later ticks just ask whether this same mark has come
    // back.
    if (!marca_) marca_ = Envia_Marca_X();
    if (!Marca_X_Vuelta(marca_)) return false;
    return listo_ = true;
  }

 private:
  quint32 marca_ = 0;
  bool listo_ = false;
};

}  // namespace

void TicksVigias::Cuenta() {
  for (ui::Forma* f : ui::Forms::Todas())
    if (auto* e = qobject_cast<emergentes::EditorEmergente*>(f); e && e->Cargada()) {
      // The lambda keeps a reference to this element, which stays valid because a std::list never
      // moves its elements as it grows.
      auto& vigia = vigias_.emplace_back(Vigia{e, 0, {}});
      vigia.conexion = QObject::connect(&e->FocusChecker(), &ui::Timer::Tick, [&vigia] { ++vigia.ticks; });
    }
}

// The editors may outlive this object, and their connections refer to elements of vigias_, so they
// are cut here.
TicksVigias::~TicksVigias() {
  for (const Vigia& v : vigias_) QObject::disconnect(v.conexion);
}

// An editor that is gone, unloaded or with its watch off holds nothing back, and with no editors
// the answer is true at once. With `ticks` at 3, one enabled editor at 2 is enough to keep it
// false.
bool TicksVigias::Llegan_A(int ticks) const {
  for (const Vigia& v : vigias_)
    if (v.editor && v.editor->Cargada() && v.editor->FocusChecker().Enabled() && v.ticks < ticks)
      return false;
  return true;
}

// The service replaced is kept and put back on destruction, so nested instances must end in
// reverse order.
ServicioUIVentanas::ServicioUIVentanas() : previo_(Instala(this)) {}

ServicioUIVentanas::~ServicioUIVentanas() { Instala(previo_); }

int ServicioUIVentanas::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  mensajes_ << texto;
  momentos_ << Ahora_Ms();
  // Zero stands for no answer chosen yet.
  int respuesta = 0;
  bool conEnter = false;
  if (!respuestas_.empty()) {
    respuesta = respuestas_.front();
    respuestas_.pop_front();
  } else {
    // The loop does not stop at a match, so when several fixed texts fit, the one added last wins.
    for (const auto& [parte, fija] : fijas_)
      if (texto.contains(parte)) respuesta = fija;
    if (respuesta == 0 && porDefecto_) {
      respuesta = ui::RespuestaPorDefecto(estilo);
      conEnter = true;
    }
  }
  const QList<int> ofrecidas = ui::RespuestasDe(estilo);
  // Also catches the zero of an unanswered box: a Yes/No box gets No. A queued vbYes on a box with
  // only OK turns into that box's default.
  if (!ofrecidas.contains(respuesta))
    respuesta = ofrecidas.contains(ui::vbNo) ? ui::vbNo : ui::RespuestaPorDefecto(estilo);

  // The box is answered from the event loop it runs, once it is up and the editors' focus watch
  // has had its ticks under it.
  QTimer vigia;
  Alcance alcance;
  TicksVigias ticks;
  bool arriba = false;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QMessageBox* caja = Caja_Con_Texto(texto);
    if (!caja) return;
    // Counting starts once, on the first tick that finds the box up, so ticks from before it do
    // not count.
    if (!arriba) {
      if (!alcance.Listo(*caja)) return;
      arriba = true;
      ticks.Cuenta();
    }
    if (!ticks.Llegan_A(kTicksVigia)) return;
    // Stopped before acting, since the test's function and the real input can run events, and a
    // further tick would answer twice.
    vigia.stop();
    if (alMostrar_) alMostrar_(*caja);
    // Answered as a user answers it: the hand that pressed what raised the box lets go, then
    // presses Enter on it (the default answer) or clicks the box's button; a box without that
    // button takes Escape.
    QPointer<QMessageBox> abierta(caja);
    // Releasing the button may run events that end the box, hence the guarded pointer and the
    // check after it.
    real::Suelta_Boton();
    if (!abierta) return;
    // The key needs the box active to reach it; otherwise `respuesta` still holds the default
    // answer and its button is clicked.
    if (conEnter && abierta->isActiveWindow())
      real::Tecla(Qt::Key_Return);
    else if (QAbstractButton* boton = abierta->button(BotonDe(respuesta)))
      real::Clic(boton);
    else if (QApplication::activeWindow() == abierta)
      real::Tecla(Qt::Key_Escape);
    else
      abierta->reject();
  });
  vigia.start();
  return ServicioUIQt::MsgBox(texto, estilo, titulo);
}

ui::RespuestaEntrada ServicioUIVentanas::InputBox(const QString& texto, const QString& titulo,
                                                  const QString& porDefecto, const ui::ReglaEntrada& regla) {
  mensajes_ << texto;
  momentos_ << Ahora_Ms();
  // With no function set, the answer is an empty text marked as cancelled.
  if (!alEntrada_) return {QString(), true};
  QTimer vigia;
  Alcance alcance;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QDialog* dialogo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w);
          d && d->isVisible() && (d->objectName() == u"zqvEntrada" || qobject_cast<QInputDialog*>(d)))
        dialogo = d;
    if (!dialogo || !alcance.Listo(*dialogo)) return;
    vigia.stop();
    QPointer<QDialog> abierto(dialogo);
    alEntrada_(*dialogo);
    // Skipped when the test's function already closed the box, so its answer stands.
    if (abierto && abierto->isVisible()) abierto->reject();
  });
  vigia.start();
  return ServicioUIQt::InputBox(texto, titulo, porDefecto, regla);
}

void ServicioUIVentanas::MostrarModal(ui::Forma& forma) {
  modales_ << forma.Name();
  QPointer<ui::Forma> f(&forma);
  QTimer vigia;
  Alcance alcance;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    // A form unloaded before it was ever seen up ends the watch.
    if (!f || !f->Cargada()) return vigia.stop();
    if (!alcance.Listo(*f->window())) return;
    vigia.stop();
    if (alMostrarModal_) alMostrarModal_(*f);
    // Closed as its user closes it, by its window's close box through the window system; one that
    // stays (its close asked, and was kept) is unloaded.
    if (f && f->Cargada() && f->isWindow() && f->isVisible()) real::Cierra_Ventana(f);
    // Ensures the modal loop ends even if the form refused to close.
    if (f && f->Cargada()) f->Unload();
  });
  vigia.start();
  ServicioUIQt::MostrarModal(forma);
}

int ServicioUIVentanas::MenuEmergente(const QStringList& opciones, const QPoint& posicionGlobal) {
  if (menus_.empty()) return -1;
  const int indice = menus_.front();
  menus_.pop_front();
  // The menu the program shows, its entry clicked once it is up.
  QTimer vigia;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Exposure alone is awaited here, without activation or a mark.
    if (!menu || !menu->isVisible() || !menu->windowHandle() || !menu->windowHandle()->isExposed()) return;
    vigia.stop();
    const QList<QAction*> entradas = menu->actions();
    // The index counts the menu's actions from 0; with three entries, 3 or -1 closes the menu
    // without choosing.
    if (indice < 0 || indice >= entradas.size())
      menu->close();
    else
      real::Clic(menu, menu->actionGeometry(entradas[indice]).center());
  });
  vigia.start();
  return ServicioUIQt::MenuEmergente(opciones, posicionGlobal);
}

QString ServicioUIVentanas::Con_Dialogo_Archivo(const std::function<void(QFileDialog&)>& usa,
                                                const std::function<QString()>& muestra) {
  QTimer vigia;
  Alcance alcance;
  vigia.setInterval(10);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QFileDialog* dialogo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) dialogo = f;
    if (!dialogo || !alcance.Listo(*dialogo)) return;
    vigia.stop();
    QPointer<QFileDialog> abierto(dialogo);
    usa(*dialogo);
    if (abierto && abierto->isVisible()) abierto->reject();
  });
  vigia.start();
  return muestra();
}

std::function<void(QFileDialog&)> ServicioUIVentanas::Teclea_Archivo() const {
  // The path is copied, so a later EligeArchivo does not alter an answer under way.
  return [ruta = archivo_](QFileDialog& dialogo) {
    QPointer<QFileDialog> abierto(&dialogo);
    real::Tecla(Qt::Key_A, Qt::ControlModifier);
    real::Escribe(ruta);
    real::Tecla(Qt::Key_Return);
    // Waits for the dialog to close by itself; returning sooner would let Con_Dialogo_Archivo
    // cancel it while it is still accepting.
    Hasta([&] { return !abierto || !abierto->isVisible(); });
  };
}

QString ServicioUIVentanas::AbreArchivo(const ui::DialogoArchivo& d) {
  if (archivo_.isEmpty()) return {};
  return Con_Dialogo_Archivo(Teclea_Archivo(), [&] { return ServicioUIQt::AbreArchivo(d); });
}

QString ServicioUIVentanas::GuardaArchivo(const ui::DialogoArchivo& d) {
  if (archivo_.isEmpty() && !alGuardar_) return {};
  // A chosen file takes precedence over the save function, which runs only when no file is set.
  return Con_Dialogo_Archivo(archivo_.isEmpty() ? alGuardar_ : Teclea_Archivo(),
                             [&] { return ServicioUIQt::GuardaArchivo(d); });
}

}  // namespace zqv::pruebas
