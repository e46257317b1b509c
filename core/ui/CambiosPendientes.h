#pragma once
// How a form tells its unsaved edits apart from what is stored, for the question it asks before it
// closes, switches what it shows or reloads ("¿Desea Guardar los Cambios?"): a picture of its
// contents taken when it last loaded or saved, so every way of editing (typing, pick lists,
// deleting rows) counts without each editor having to mark it.
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ui/PreguntaGuardar.h"

class QWidget;

namespace zqv::ui {
class FlexGrid;
class OptionButton;
}

namespace zqv::core {

// The question and its answer (Sí saves, No drops, Cancelar stays) are the platform's, asked by
// every window's closing (ui::Forma::ConsultaCierre) and by the forms that switch what they show.
using ui::Confirma_Cambios_Pendientes;
using ui::Pregunta_Guardar_Cambios;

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
  CambiosPendientes(const CambiosPendientes&) = delete;
  CambiosPendientes& operator=(const CambiosPendientes&) = delete;
  // What the form shows now is what is stored (after a load or a save). Taken while a command's
  // transaction is open (a save that reloads what it wrote), it holds only if the command is kept:
  // undone, for whatever reason, the record goes back to what it was, and what the form shows
  // counts as unsaved edits again.
  void Toma_Guardado() { Marca(contenido_()); }
  // The same after a save that left out the entries `sinGuardar` (as the contents give them: rows
  // its checks marked), which stay unsaved edits.
  void Toma_Guardado_Salvo(const QStringList& sinGuardar);
  // One stored entry, as the contents gave it, was deleted from the database; edits elsewhere stay.
  void Quita_Guardado(const QString& entrada);
  bool Hay_Cambios() const { return contenido_() != guardado_; }
  // What was last stored, and putting it back after a save that was undone: what the form shows
  // then counts as edits again.
  const QStringList& Guardado() const { return guardado_; }
  void Restaura_Guardado(QStringList guardado) { Marca(std::move(guardado)); }
  // Before closing or switching: asks when there are changes; Sí runs `guarda` and goes on only
  // when nothing is left unsaved. True when the form may go on.
  bool Confirma(const std::function<void()>& guarda);

 private:
  void Marca(QStringList guardado);

  std::function<QStringList()> contenido_;
  QStringList guardado_;
  // Lives as long as the record: an undo that comes after it finds it gone.
  std::shared_ptr<CambiosPendientes*> vivo_ = std::make_shared<CambiosPendientes*>(this);
};

// An option button `nueva` was just chosen over `anterior` (null when none was) while the form may
// hold edits: asks with `anterior` chosen again, since the save reads the options, then chooses
// `nueva` once more; neither choice raises Click. False when the user stays, with `anterior`
// chosen.
bool Confirma_Cambio_Opcion(CambiosPendientes& cambios, ui::OptionButton* anterior, ui::OptionButton& nueva,
                            const std::function<void()>& guarda);

}  // namespace zqv::core
