#pragma once
// The UI service of the real-window tests: Qt's own message boxes, shown for real so that the
// window system moves the activation to them, each answered a moment later by a button the test
// chose (or by a rule that never saves, never deletes and never waits). Pickers, input boxes,
// colours, menus, documents and printing answer at once without a window; modal forms are shown
// for real and closed a moment later unless the test fills them. The program is never ended.
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/ui/ServicioUIQt.h"

class QMessageBox;

namespace zqv::pruebas {

class ServicioUIVentanas : public ui::ServicioUIQt {
 public:
  ServicioUIVentanas();
  ~ServicioUIVentanas() override;
  ServicioUIVentanas(const ServicioUIVentanas&) = delete;
  ServicioUIVentanas& operator=(const ServicioUIVentanas&) = delete;

  // How long a message box stays up before it is answered: long enough for the window system to
  // activate it and for the pop-up editors' focus watch to tick several times.
  static constexpr int kEsperaRespuesta = 150;

  // The next message box is answered with `respuesta` (vbYes, vbNo, ...); without one queued, a
  // box is answered No where it offers No, else with its default button.
  void Responde(int respuesta) { respuestas_.push_back(respuesta); }
  // Runs while a message box is up and active, just before it is answered.
  void AlMostrarMensaje(std::function<void(QMessageBox&)> revisa) { alMostrar_ = std::move(revisa); }

  // The texts of the message boxes shown, in order.
  const QStringList& Mensajes() const { return mensajes_; }
  void OlvidaMensajes() { mensajes_.clear(); }
  int Terminaciones() const { return terminaciones_; }

  int MsgBox(const QString& texto, int estilo = ui::vbOKOnly, const QString& titulo = {}) override;
  ui::RespuestaEntrada InputBox(const QString& texto, const QString& titulo = {},
                                const QString& porDefecto = {}) override;
  void MostrarModal(ui::Forma& forma) override;
  QString AbreArchivo(const ui::DialogoArchivo&) override { return {}; }
  QString GuardaArchivo(const ui::DialogoArchivo&) override { return {}; }
  QString EligeCarpeta(const QString&, const QString& = {}) override { return {}; }
  bool EligeColor(long, long&) override { return false; }
  int MenuEmergente(const QStringList&, const QPoint&) override { return -1; }
  bool AbreDocumento(const QString&) override { return false; }
  bool ImprimeVentana(QWidget*) override { return false; }
  void Termina(int) override { ++terminaciones_; }

 private:
  ui::ServicioUI* previo_;
  std::deque<int> respuestas_;
  std::function<void(QMessageBox&)> alMostrar_;
  QStringList mensajes_;
  int terminaciones_ = 0;
};

}  // namespace zqv::pruebas
