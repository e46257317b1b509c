/*
 * Stands in for the user in tests: the test queues answers first, then the program's calls for
 * messages, input, pickers, colours and menus take them from the front of their queues and record
 * what was asked. With nothing queued, a call falls back to a cancel, a default button or not
 * showing the form, so the program under test carries on. Such a fallback adds a non-fatal gtest
 * failure, except for messages that are tolerated.
 */
#include "tests/support/ServicioUIGuionado.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QPointer>

#include "platform/ui/Control.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Teclado.h"

namespace zqv::pruebas {

// instalacion_ is the first member declared, so it receives this before the queues are built and
// is destroyed after they are gone.
ServicioUIGuionado::ServicioUIGuionado() : instalacion_(this) {}

ServicioUIGuionado::~ServicioUIGuionado() {
  for (const Espera& e : esperas_) ADD_FAILURE() << "Expected message never shown: " << e.parte.toStdString();
  for (const Llenado& l : llenados_)
    ADD_FAILURE() << "Expected modal form never shown: " << l.nombre.toStdString();
  if (!entradas_.empty()) ADD_FAILURE() << entradas_.size() << " queued input box answer(s) left unused";
  if (!rutas_.empty()) ADD_FAILURE() << rutas_.size() << " queued picker answer(s) left unused";
}

void ServicioUIGuionado::EsperaMensaje(const QString& parteDelTexto, int respuesta) {
  esperas_.push_back({parteDelTexto, respuesta});
}

void ServicioUIGuionado::EsperaEntrada(const QString& texto) { entradas_.push_back({texto, false}); }
void ServicioUIGuionado::CancelaEntrada() { entradas_.push_back({QString(), true}); }

void ServicioUIGuionado::AlMostrarModal(const QString& nombre, std::function<void(ui::Forma&)> llenar) {
  llenados_.push_back({nombre, std::move(llenar)});
}

void ServicioUIGuionado::EsperaRuta(const QString& ruta) { rutas_.push_back(ruta); }
void ServicioUIGuionado::EsperaColor(std::optional<long> color) { colores_.push_back(color); }
void ServicioUIGuionado::EsperaMenu(int indice) { opcionesMenu_.push_back(indice); }

QStringList ServicioUIGuionado::TextosDeMensajes() const {
  QStringList r;
  for (const MensajeRegistrado& m : mensajes_) r << m.texto;
  return r;
}

std::vector<int> ServicioUIGuionado::Opacidades(const QWidget* ventana) const {
  std::vector<int> r;
  for (const auto& [w, a] : opacidades_)
    if (w == ventana) r.push_back(a);
  return r;
}

// Adds up the queues that are used up one answer at a time. The standing answers in fijas_ and
// siempre_ are left out, since showing a message does not consume them.
int ServicioUIGuionado::Pendientes() const {
  return int(esperas_.size() + entradas_.size() + llenados_.size() + rutas_.size() + colores_.size() +
             opcionesMenu_.size());
}

int ServicioUIGuionado::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  // Runs before any queue is read, so the callback can still announce the answer to this very
  // message. Mensajes() does not hold the message yet at that point.
  if (alMostrar_) alMostrar_(texto);
  MensajeRegistrado m{texto, ui::TituloMensaje(titulo), estilo, 0};
  // Only the front expectation is compared, which is what enforces the order. With "A" and "B"
  // queued, a message containing just "B" matches nothing here and leaves both waiting.
  if (!esperas_.empty() && texto.contains(esperas_.front().parte)) {
    m.respuesta = esperas_.front().respuesta;
    esperas_.pop_front();
    // A scripted answer must be one the user could give: vbOK for a box with only Yes and No fails
    // the test, though it is still returned.
    if (!ui::RespuestasDe(estilo).contains(m.respuesta))
      ADD_FAILURE() << "Answer " << m.respuesta << " is not a button of the message: " << texto.toStdString();
  } else if (const auto s = std::find_if(siempre_.begin(), siempre_.end(),
                                          [&](const Espera& e) { return texto.contains(e.parte); });
             s != siempre_.end()) {
    m.respuesta = s->respuesta;
  } else {
    // A key a box's set refuses says so; a test that types one meets that word as the user does.
    if (!tolera_ && m.titulo != QStringLiteral("Carácter no admitido")) {
      ADD_FAILURE() << "Unexpected message: \"" << texto.toStdString() << "\" (title \""
                    << m.titulo.toStdString() << "\")"
                    << (esperas_.empty()
                            ? std::string()
                            : ", expected one containing \"" + esperas_.front().parte.toStdString() + "\"");
    }
    m.respuesta = ui::RespuestaPorDefecto(estilo);
    // There is no break, so when several fijas_ match, the last one added wins; in siempre_ the
    // first one wins.
    if (tolera_)
      for (const Espera& f : fijas_)
        if (texto.contains(f.parte)) m.respuesta = f.respuesta;
  }
  mensajes_.push_back(m);
  return m.respuesta;
}

ui::RespuestaEntrada ServicioUIGuionado::InputBox(const QString& texto, const QString& titulo,
                                                  const QString& porDefecto, const ui::ReglaEntrada& regla) {
  entradasMostradas_ << texto;
  if (entradas_.empty()) {
    ADD_FAILURE() << "Unexpected input box: " << texto.toStdString();
    return {QString(), true};
  }
  ui::RespuestaEntrada r = entradas_.front();
  entradas_.pop_front();
  // A cancel, or a box without a rule, gets the queued reply as it stands; only a rule makes the
  // text go through the key by key typing below.
  if (r.cancelado || regla.Vacia()) return r;
  QString tecleado;
  for (const QChar c : r.texto) {
    int ascii = ui::CodigoAnsi(c);
    if (ascii < 0) {
      ui::Avisa_Caracter_Sin_Codigo(QString(c));
      continue;
    }
    // The filter may change the code in place: 0 swallows the key, another value is typed instead.
    // It runs before the length test, so a swallowed key takes up no room.
    if (regla.filtro) regla.filtro(ascii);
    if (ascii == 0) continue;
    // With largo 3 and "abcd", the first three keys are kept and the fourth raises the notice;
    // each further key that passes the filter raises it again.
    if (regla.largo > 0 && tecleado.size() >= regla.largo) {
      ui::Avisa_Largo_Maximo(regla.largo);
      continue;
    }
    tecleado += ui::CaracterAnsi(ascii);
  }
  r.texto = tecleado;
  return r;
}

void ServicioUIGuionado::MostrarModal(ui::Forma& forma) {
  // Takes the first entry that fits, not just the front one, so fillers for differently named
  // forms may be queued in any order. An entry with an empty name fits whichever form comes first.
  auto it = std::find_if(llenados_.begin(), llenados_.end(), [&](const Llenado& l) {
    return l.nombre.isEmpty() || l.nombre.compare(forma.Name(), Qt::CaseInsensitive) == 0;
  });
  if (it == llenados_.end()) {
    ADD_FAILURE() << "Modal form shown with no test to fill it: " << forma.Name().toStdString();
    return;
  }
  // The entry leaves the queue before the form is shown, so a modal opened from inside the
  // callback cannot pick it again, and changes to the queue meanwhile do no harm.
  auto llenar = std::move(it->llenar);
  llenados_.erase(it);
  // Showing or filling the form can destroy it; the QPointer then turns null and the steps after
  // it are skipped.
  QPointer<ui::Forma> f(&forma);
  forma.MuestraModalInterno();
  if (f && f->Cargada()) llenar(*f);
  // Whatever the callback left open closes as the modal showing returns.
  if (f && f->Cargada() && f->Visible()) f->Hide();
  if (f) f->TerminaModalInterno();
}

// A queued empty path and a missing one return the same empty text, a cancel to the caller; only
// the missing one fails the test.
QString ServicioUIGuionado::SiguienteRuta(const QString& que) {
  if (rutas_.empty()) {
    ADD_FAILURE() << "Unexpected " << que.toStdString() << " picker";
    return QString();
  }
  QString r = rutas_.front();
  rutas_.pop_front();
  return r;
}

QString ServicioUIGuionado::AbreArchivo(const ui::DialogoArchivo& d) {
  selectores_.push_back(d);
  return SiguienteRuta(QStringLiteral("open-file"));
}

QString ServicioUIGuionado::GuardaArchivo(const ui::DialogoArchivo& d) {
  selectores_.push_back(d);
  return SiguienteRuta(QStringLiteral("save-file"));
}

QString ServicioUIGuionado::EligeCarpeta(const QString& titulo, const QString& carpetaInicial) {
  ui::DialogoArchivo d;
  d.titulo = titulo;
  d.carpetaInicial = carpetaInicial;
  selectores_.push_back(d);
  return SiguienteRuta(QStringLiteral("folder"));
}

bool ServicioUIGuionado::EligeColor(long inicial, long& elegido) {
  if (colores_.empty()) {
    ADD_FAILURE() << "Unexpected colour dialog";
    return false;
  }
  const std::optional<long> c = colores_.front();
  colores_.pop_front();
  // An empty optional is the user's cancel: elegido keeps the caller's value.
  if (!c) return false;
  elegido = *c;
  return true;
}

int ServicioUIGuionado::MenuEmergente(const QStringList& opciones, const QPoint&) {
  menus_.push_back(opciones);
  if (opcionesMenu_.empty()) {
    ADD_FAILURE() << "Unexpected pop-up menu: " << opciones.join(QStringLiteral(", ")).toStdString();
    return -1;
  }
  const int r = opcionesMenu_.front();
  opcionesMenu_.pop_front();
  return r;
}

bool ServicioUIGuionado::AbreDocumento(const QString& rutaOUrl) {
  documentos_ << rutaOUrl;
  return true;
}

bool ServicioUIGuionado::Opacidad(QWidget* ventana, int alfa) {
  // The pointer serves only for comparison in Opacidades(), so the record remains usable after the
  // window is gone.
  opacidades_.emplace_back(ventana, alfa);
  return true;
}

bool ServicioUIGuionado::ImprimeVentana(QWidget*) {
  ++impresas_;
  return true;
}

void ServicioUIGuionado::PermiteEventos() {
  ++eventos_;
  QCoreApplication::processEvents();
}

}  // namespace zqv::pruebas
