#pragma once
// The UI service of the real-window tests: Qt's own message boxes, shown for real so that the
// window system moves the activation to them, each answered once it is up by a click, through the
// X server, on the button the test chose (or that a rule that never saves, never deletes and never
// waits chooses). A pop-up menu the test chooses in is shown for real and its entry clicked the
// same way, and a file dialog over a file the test chose takes the file's name typed into it.
// Input boxes, colours, folders, documents and printing answer at once without a window; modal
// forms are shown for real and closed by their close box once they are up unless the test fills
// them. The program is never ended.
#include <QPointer>
#include <QStringList>
#include <chrono>
#include <deque>
#include <functional>
#include <list>

#include "platform/ui/ServicioUIQt.h"

class QDialog;
class QFileDialog;
class QMessageBox;

namespace zqv::emergentes {
class EditorEmergente;
}

namespace zqv::pruebas {

// The ticks of the focus watch of every pop-up editor open, counted from Cuenta on.
class TicksVigias {
 public:
  TicksVigias() = default;
  TicksVigias(const TicksVigias&) = delete;
  TicksVigias& operator=(const TicksVigias&) = delete;
  ~TicksVigias();
  void Cuenta();
  // Each editor still open with its watch on has ticked `ticks` times.
  bool Llegan_A(int ticks) const;

 private:
  struct Vigia {
    QPointer<emergentes::EditorEmergente> editor;
    int ticks;
    QMetaObject::Connection conexion;
  };
  std::list<Vigia> vigias_;
};

// A steady clock in milliseconds, for how long the program took to say something.
inline qint64 Ahora_Ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class ServicioUIVentanas : public ui::ServicioUIQt {
 public:
  ServicioUIVentanas();
  ~ServicioUIVentanas() override;
  ServicioUIVentanas(const ServicioUIVentanas&) = delete;
  ServicioUIVentanas& operator=(const ServicioUIVentanas&) = delete;

  // A message box is answered once the window system has activated it (or, where nothing
  // activates it, has answered its showing) and the focus watch of every pop-up editor open has
  // ticked this many times under it.
  static constexpr int kTicksVigia = 3;

  // The next message box is answered with `respuesta` (vbYes, vbNo, ...); without one queued, a
  // box is answered No where it offers No, else with its default button.
  void Responde(int respuesta) { respuestas_.push_back(respuesta); }
  // Boxes whose text contains `parteDelTexto`, with no answer queued, are answered `respuesta`.
  void ContestaSiempre(const QString& parteDelTexto, int respuesta) { fijas_.push_back({parteDelTexto, respuesta}); }
  // While set, a box with no answer queued nor fixed is answered as a user who only presses Enter
  // answers it: its default button, by the key through the window system.
  void ContestaPorDefecto(bool porDefecto) { porDefecto_ = porDefecto; }
  // Runs while a message box is up and active, just before it is answered.
  void AlMostrarMensaje(std::function<void(QMessageBox&)> revisa) { alMostrar_ = std::move(revisa); }
  // The next pop-up menu is shown and its entry `indice` clicked (without one queued a menu
  // chooses nothing, and shows nothing).
  void EligeEnMenu(int indice) { menus_.push_back(indice); }
  // Runs while a modal form is up, just before it is closed (unless the function closed it) by its
  // window's close box.
  void AlMostrarModal(std::function<void(ui::Forma&)> usa) { alMostrarModal_ = std::move(usa); }
  // While set and no file is chosen (EligeArchivo), a save-file dialog is Qt's own, shown for real,
  // and `usa` runs once it is up (the dialog is cancelled after it unless `usa` closed it); unset,
  // the dialog answers no file at once.
  void AlMostrarGuardarArchivo(std::function<void(QFileDialog&)> usa) { alGuardar_ = std::move(usa); }
  // While set, an input box is the program's own, shown for real, and `usa` runs once it is up
  // (the box is cancelled after it unless `usa` closed it); unset, an input box is cancelled at once.
  void AlMostrarEntrada(std::function<void(QDialog&)> usa) { alEntrada_ = std::move(usa); }

  // The texts of the message boxes shown, in order.
  const QStringList& Mensajes() const { return mensajes_; }
  // The names of the modal forms shown, in order.
  const QStringList& Modales() const { return modales_; }
  // When message `i` was asked for, in the milliseconds of Ahora_Ms.
  qint64 Momento(qsizetype i) const { return i < momentos_.size() ? momentos_[i] : -1; }
  void OlvidaMensajes() {
    mensajes_.clear();
    momentos_.clear();
  }
  int Terminaciones() const { return terminaciones_; }

  int MsgBox(const QString& texto, int estilo = ui::vbOKOnly, const QString& titulo = {}) override;
  ui::RespuestaEntrada InputBox(const QString& texto, const QString& titulo = {}, const QString& porDefecto = {},
                                const ui::ReglaEntrada& regla = {}) override;
  void MostrarModal(ui::Forma& forma) override;
  // The file a user picks in the file dialogs from now on: each dialog is Qt's own, shown for
  // real, and the file's name is typed into it through the X server, then Enter. None by default:
  // an open-file dialog then answers no file at once, a save-file dialog follows
  // AlMostrarGuardarArchivo.
  void EligeArchivo(const QString& ruta) { archivo_ = ruta; }
  QString AbreArchivo(const ui::DialogoArchivo& d) override;
  QString GuardaArchivo(const ui::DialogoArchivo& d) override;
  QString EligeCarpeta(const QString&, const QString& = {}) override { return {}; }
  bool EligeColor(long, long&) override { return false; }
  int MenuEmergente(const QStringList& opciones, const QPoint& posicionGlobal) override;
  bool AbreDocumento(const QString&) override { return false; }
  bool ImprimeVentana(QWidget*) override { return false; }
  void Termina(int) override { ++terminaciones_; }

 private:
  // Runs `muestra`, which shows a file dialog, and `usa` over the dialog once it is up; the dialog
  // is cancelled after it unless `usa` closed it.
  static QString Con_Dialogo_Archivo(const std::function<void(QFileDialog&)>& usa,
                                     const std::function<QString()>& muestra);
  // A user's answer to a file dialog: the chosen file's name typed over the name box's text, then
  // Enter.
  std::function<void(QFileDialog&)> Teclea_Archivo() const;

  ui::ServicioUI* previo_;
  std::deque<int> respuestas_;
  std::deque<int> menus_;
  std::vector<std::pair<QString, int>> fijas_;
  std::function<void(QMessageBox&)> alMostrar_;
  std::function<void(ui::Forma&)> alMostrarModal_;
  std::function<void(QFileDialog&)> alGuardar_;
  std::function<void(QDialog&)> alEntrada_;
  QStringList mensajes_;
  QList<qint64> momentos_;
  QStringList modales_;
  int terminaciones_ = 0;
  bool porDefecto_ = false;
  QString archivo_;
};

}  // namespace zqv::pruebas
