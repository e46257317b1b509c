#include "tests/ventanas/ServicioUIVentanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "platform/ui/Forma.h"

namespace zqv::pruebas {

namespace {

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

}  // namespace

ServicioUIVentanas::ServicioUIVentanas() : previo_(Instala(this)) {}

ServicioUIVentanas::~ServicioUIVentanas() { Instala(previo_); }

int ServicioUIVentanas::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  mensajes_ << texto;
  int respuesta = 0;
  if (!respuestas_.empty()) {
    respuesta = respuestas_.front();
    respuestas_.pop_front();
  }
  const QList<int> ofrecidas = ui::RespuestasDe(estilo);
  if (!ofrecidas.contains(respuesta))
    respuesta = ofrecidas.contains(ui::vbNo) ? ui::vbNo : ui::RespuestaPorDefecto(estilo);

  // The box is answered from the event loop it runs, once the window system has activated it and
  // the answer wait has passed (or, where nothing activates it, after a second).
  QTimer vigia;
  QElapsedTimer desde;
  QElapsedTimer activa;
  desde.start();
  vigia.setInterval(20);
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    QMessageBox* caja = Caja_Con_Texto(texto);
    if (!caja) return;
    if (!activa.isValid() && (QApplication::activeWindow() == caja || desde.elapsed() > 1000)) activa.start();
    if (!activa.isValid() || activa.elapsed() < kEsperaRespuesta) return;
    vigia.stop();
    if (alMostrar_) alMostrar_(*caja);
    if (QAbstractButton* boton = caja->button(BotonDe(respuesta)))
      boton->click();
    else
      caja->reject();
  });
  vigia.start();
  return ServicioUIQt::MsgBox(texto, estilo, titulo);
}

ui::RespuestaEntrada ServicioUIVentanas::InputBox(const QString& texto, const QString&, const QString&) {
  mensajes_ << texto;
  return {QString(), true};
}

void ServicioUIVentanas::MostrarModal(ui::Forma& forma) {
  QPointer<ui::Forma> f(&forma);
  QTimer::singleShot(kEsperaRespuesta, [f] {
    if (f && f->Cargada()) f->Unload();
  });
  ServicioUIQt::MostrarModal(forma);
}

}  // namespace zqv::pruebas
