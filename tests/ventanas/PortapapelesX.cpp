/*
 * Runs a small X client that owns the CLIPBOARD selection and answers other clients' requests for
 * its text. Copia stores the text, raises a counter and wakes the client's thread through a pipe,
 * then waits until that thread has taken the selection. From then on the thread's loop, Corre,
 * hands each request to Atiende, which writes the text into the requestor's property. The text,
 * counters and stop flag are shared under one mutex.
 */
#include "tests/ventanas/PortapapelesX.h"

#include <poll.h>
#include <unistd.h>

#include <QByteArray>
#include <condition_variable>
#include <mutex>
#include <thread>

// Xlib's macros (None, Bool ...) would clash with Qt's names: its headers come last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zqv::pruebas::real {

// Every call on the client's connection is made by its own thread, which waits on the connection
// and on a pipe by which Copia wakes it: Xlib is never called on one connection from two threads.
struct PortapapelesX::Estado {
  Display* d = nullptr;
  Window ventana = 0;
  Atom clipboard = 0, targets = 0, utf8 = 0, texto = 0, mime = 0;
  // Read end, then write end; -1 marks a pipe never opened, which the destructor skips.
  int aviso[2] = {-1, -1};
  std::thread hilo;
  std::mutex m;
  std::condition_variable cambio;
  QString copiado;
  // They differ while a copy waits for its selection: the first Copia makes pedidas 1 with tomadas
  // at 0, and Corre evens them.
  unsigned pedidas = 0, tomadas = 0;
  bool fin = false;

  void Atiende(const XSelectionRequestEvent& r) {
    XSelectionEvent respuesta{};
    respuesta.type = SelectionNotify;
    respuesta.display = r.display;
    respuesta.requestor = r.requestor;
    respuesta.selection = r.selection;
    respuesta.target = r.target;
    respuesta.time = r.time;
    // An old client names no property: the answer goes into the target's own.
    respuesta.property = r.property != 0 ? r.property : r.target;
    QString t;
    {
      // Held just for the copy, so the Xlib calls below run without the mutex.
      std::lock_guard<std::mutex> l(m);
      t = copiado;
    }
    if (r.target == targets) {
      // Format 32 data is passed to Xlib as an array of longs, which is what Atom is, even where a
      // long has 64 bits.
      const Atom lista[] = {targets, utf8, mime, XA_STRING, texto};
      XChangeProperty(d, r.requestor, respuesta.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(lista), int(std::size(lista)));
    } else if (r.target == utf8 || r.target == mime) {
      const QByteArray b = t.toUtf8();
      XChangeProperty(d, r.requestor, respuesta.property, r.target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(b.constData()), int(b.size()));
    } else if (r.target == XA_STRING || r.target == texto) {
      const QByteArray b = t.toLatin1();
      XChangeProperty(d, r.requestor, respuesta.property, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(b.constData()), int(b.size()));
    } else {
      // No property in the answer tells the requestor that the conversion was refused.
      respuesta.property = 0;
    }
    XSendEvent(d, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&respuesta));
    XFlush(d);
  }

  void Corre() {
    for (;;) {
      {
        std::unique_lock<std::mutex> l(m);
        if (fin) return;
        if (tomadas != pedidas) {
          XSetSelectionOwner(d, clipboard, ventana, CurrentTime);
          // Waits for the server to process the change of owner, so Copia is released only after
          // it.
          XSync(d, False);
          tomadas = pedidas;
          cambio.notify_all();
        }
      }
      // Events already read into Xlib's queue, as XSync may do, no longer make the socket
      // readable: poll would sleep on them.
      while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == SelectionRequest) Atiende(e.xselectionrequest);
      }
      pollfd esperas[2] = {{ConnectionNumber(d), POLLIN, 0}, {aviso[0], POLLIN, 0}};
      if (poll(esperas, 2, -1) > 0 && (esperas[1].revents & POLLIN)) {
        char basura[64];
        // One read may swallow several wake-ups; nothing is lost, since the loop rechecks fin and
        // the counters.
        [[maybe_unused]] const ssize_t leidos = read(aviso[0], basura, sizeof basura);
      }
    }
  }

  void Despierta() {
    const char uno = 1;
    [[maybe_unused]] const ssize_t escritos = write(aviso[1], &uno, 1);
  }
};

PortapapelesX::PortapapelesX() : e_(std::make_unique<Estado>()) {
  e_->d = XOpenDisplay(nullptr);
  // Without a thread started, Falta gives the reason and Copia returns false.
  if (!e_->d || pipe(e_->aviso) != 0) return;
  Display* d = e_->d;
  e_->ventana = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  e_->clipboard = XInternAtom(d, "CLIPBOARD", False);
  e_->targets = XInternAtom(d, "TARGETS", False);
  e_->utf8 = XInternAtom(d, "UTF8_STRING", False);
  e_->texto = XInternAtom(d, "TEXT", False);
  e_->mime = XInternAtom(d, "text/plain;charset=utf-8", False);
  XSync(d, False);
  e_->hilo = std::thread([e = e_.get()] { e->Corre(); });
}

PortapapelesX::~PortapapelesX() {
  if (e_->hilo.joinable()) {
    {
      std::lock_guard<std::mutex> l(e_->m);
      e_->fin = true;
    }
    e_->Despierta();
    // The thread uses the connection, the pipe and Estado, so it must end before they are
    // released.
    e_->hilo.join();
  }
  if (e_->d) XCloseDisplay(e_->d);
  for (int f : e_->aviso)
    if (f >= 0) close(f);
}

QString PortapapelesX::Falta() const {
  if (!e_->d) return QStringLiteral("no X server on DISPLAY to own the clipboard on");
  if (!e_->hilo.joinable()) return QStringLiteral("the clipboard's client could not start");
  return {};
}

bool PortapapelesX::Copia(const QString& texto) {
  if (!Falta().isEmpty()) return false;
  std::unique_lock<std::mutex> l(e_->m);
  e_->copiado = texto;
  const unsigned pedida = ++e_->pedidas;
  e_->Despierta();
  // Waiting releases the mutex, which Corre needs to take the selection.
  e_->cambio.wait(l, [&] { return e_->tomadas == pedida; });
  return true;
}

}  // namespace zqv::pruebas::real
