#pragma once
// What a form with unsaved edits does before it closes, switches what it shows or reloads: it
// asks one question ("¿Desea Guardar los Cambios?", Sí saves, No drops the edits, Cancelar
// stays). A form tells its edits apart from what is stored by a picture of its contents taken
// when it last loaded or saved, so every way of editing (typing, pick lists, deleting rows)
// counts without each editor having to mark it.
#include <QStringList>
#include <functional>

class QWidget;

namespace zqv::ui {
class FlexGrid;
class OptionButton;
}

namespace zqv::core {

// The question itself; vbYes, vbNo or vbCancel.
int Pregunta_Guardar_Cambios();

// The program's exit asks every window before it closes any (Descarga_Formas). While it lasts,
// a window that answered No while it was asked (ui::Forma::ConsultaCierre) is not asked again when
// it is then closed: its edits go as the user said. Any other question is asked as ever.
class SalidaConsultada {
 public:
  SalidaConsultada();
  ~SalidaConsultada();
  SalidaConsultada(const SalidaConsultada&) = delete;
  SalidaConsultada& operator=(const SalidaConsultada&) = delete;
  // Every window was asked: from now on the windows are closed.
  void Cierra();
};

// When `hayCambios`, asks the question: Sí runs `guarda`, which answers whether everything was
// stored (a save stopped by its own checks keeps the form where it is); No goes on and drops the
// edits; Cancelar stays. True when the form may go on. Nothing is asked without changes.
bool Confirma_Cambios_Pendientes(bool hayCambios, const std::function<bool()>& guarda);

// The texts of a grid's rows from `primeraFila` on, each cell from `primeraColumna` to
// `ultimaColumna` (-1: the last) trimmed, so hidden columns the form fills itself can stay out;
// rows that hold nothing (every such cell blank) and the rows `omite` names are left out, so an
// empty row added and left unfilled is no edit.
QStringList Contenido_Grid(const ui::FlexGrid& grid, int primeraFila,
                           const std::function<bool(int fila)>& omite = {}, int primeraColumna = 0,
                           int ultimaColumna = -1);

// What a form's own boxes hold, in the order they were made: each text box's trimmed text, each
// combo box's text and each check or option button's state. For pages of fixed boxes; `omite`
// leaves out boxes that show what is stored elsewhere (a marker another dialog saves).
QStringList Contenido_Controles(const QWidget& forma, const std::function<bool(const QWidget&)>& omite = {});

// The contents a form shows, compared with what they were when last stored.
class CambiosPendientes {
 public:
  explicit CambiosPendientes(std::function<QStringList()> contenido) : contenido_(std::move(contenido)) {}
  // What the form shows now is what is stored (after a load or a save).
  void Toma_Guardado() { guardado_ = contenido_(); }
  bool Hay_Cambios() const { return contenido_() != guardado_; }
  // Before closing or switching: asks when there are changes; Sí runs `guarda` and goes on only
  // when nothing is left unsaved. True when the form may go on.
  bool Confirma(const std::function<void()>& guarda);

 private:
  std::function<QStringList()> contenido_;
  QStringList guardado_;
};

// An option button `nueva` was just chosen over `anterior` (null when none was) while the form may
// hold edits: asks with `anterior` chosen again, since the save reads the options, then chooses
// `nueva` once more; neither choice raises Click. False when the user stays, with `anterior`
// chosen.
bool Confirma_Cambio_Opcion(CambiosPendientes& cambios, ui::OptionButton* anterior, ui::OptionButton& nueva,
                            const std::function<void()>& guarda);

}  // namespace zqv::core
