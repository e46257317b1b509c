/*
 * Keeps the tests in step with the X server by sending the program a numbered message through it
 * and watching for its return. One shared marker object owns the hidden window and sits in the
 * application's native event filter, so a returning marker is noted there and goes no further. The
 * waiting loop compares a snapshot of focus and windows taken before each round trip with one
 * taken after it, and ends when the two agree.
 */
#include "tests/ventanas/SincroniaX.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "tests/support/Espera.h"

namespace zqv::pruebas {

namespace {

// A window of the tests' own, never shown, to which the markers are sent; and the filter that takes
// them off the program's events as they come back.
class Marcas : public QAbstractNativeEventFilter {
 public:
  // Without an X11 connection the constructor stops early, Valida stays false and markers are
  // numbered 0. The window is input-only and never mapped, so it can receive messages without
  // showing or taking focus.
  Marcas() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    conexion_ = x11 ? x11->connection() : nullptr;
    if (!conexion_) return;
    const xcb_setup_t* setup = xcb_get_setup(conexion_);
    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(setup).data;
    ventana_ = xcb_generate_id(conexion_);
    xcb_create_window(conexion_, XCB_COPY_FROM_PARENT, ventana_, pantalla->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    static const char kNombre[] = "_ZQV_PRUEBAS_MARCA";
    xcb_intern_atom_reply_t* atomo = xcb_intern_atom_reply(
        conexion_, xcb_intern_atom(conexion_, 0, std::strlen(kNombre), kNombre), nullptr);
    if (atomo) {
      tipo_ = atomo->atom;
      std::free(atomo);
    }
    qApp->installNativeEventFilter(this);
  }

  bool Valida() const { return conexion_ && tipo_ != XCB_ATOM_NONE; }

  quint32 Envia() {
    if (!Valida()) return 0;
    xcb_client_message_event_t evento;
    std::memset(&evento, 0, sizeof evento);
    evento.response_type = XCB_CLIENT_MESSAGE;
    evento.format = 32;
    evento.window = ventana_;
    evento.type = tipo_;
    // Incremented before use, so the first marker is 1 and 0 stays free to mean that nothing was
    // sent.
    evento.data.data32[0] = ++enviada_;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which is this program.
    xcb_send_event(conexion_, 0, ventana_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&evento));
    xcb_flush(conexion_);
    return enviada_;
  }

  // Markers return in the order sent, so a later one vouches for the earlier: once 3 is back, 1
  // and 2 count as back too.
  bool Vuelta(quint32 marca) const { return Valida() && vuelta_ >= marca; }

  bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto* evento = static_cast<const xcb_generic_event_t*>(mensaje);
    // The server sets the top bit of the type on events made by xcb_send_event; the mask drops it,
    // or no marker would match.
    if ((evento->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* cliente = reinterpret_cast<const xcb_client_message_event_t*>(evento);
    if (cliente->window != ventana_ || cliente->type != tipo_) return false;
    vuelta_ = cliente->data.data32[0];
    return true;
  }

 private:
  xcb_connection_t* conexion_ = nullptr;
  xcb_window_t ventana_ = 0;
  xcb_atom_t tipo_ = XCB_ATOM_NONE;
  quint32 enviada_ = 0;
  quint32 vuelta_ = 0;
};

Marcas& Las_Marcas() {
  static Marcas marcas;
  return marcas;
}

// What the tests look at of the window system's side: who is active and has the focus, what
// pop-up and modal window are open, which windows are shown, exposed, and where.
QList<quintptr> Estado() {
  // Pointers and numbers are kept only to be compared for equality, never dereferenced, so a
  // window deleted between two snapshots does no harm.
  QList<quintptr> e = {quintptr(QGuiApplication::focusWindow()), quintptr(QApplication::activeWindow()),
                       quintptr(QApplication::focusWidget()), quintptr(QApplication::activePopupWidget()),
                       quintptr(QApplication::activeModalWidget())};
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    const QWindow* v = w->windowHandle();
    const QRect g = w->geometry();
    e << quintptr(w) << quintptr(v && v->isExposed()) << quintptr(g.x()) << quintptr(g.y())
      << quintptr(g.width()) << quintptr(g.height());
  }
  return e;
}

}  // namespace

quint32 Envia_Marca_X() { return Las_Marcas().Envia(); }

bool Marca_X_Vuelta(quint32 marca) { return Las_Marcas().Vuelta(marca); }

bool Sincroniza() {
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < kLimiteEspera) {
    QCoreApplication::processEvents();
    // processEvents alone can leave deleteLater objects alive, so their deletion is forced before
    // the snapshot.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<quintptr> antes = Estado();
    const quint32 marca = Envia_Marca_X();
    if (!marca || !Hasta([&] { return Marca_X_Vuelta(marca); })) return false;
    // What the events queued for the program's windows bring is handled too.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // If a pop-up is exposed during the first round, the snapshots differ and another round
    // follows; a quiet round ends the wait.
    if (Estado() == antes) return true;
  }
  return false;
}

}  // namespace zqv::pruebas
