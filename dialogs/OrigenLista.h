#pragma once
// How a section form and the pick-list dialogs it opens under a grid cell talk to each other.
//
// The caller (a section form) keeps one private dialog instance per grid column that uses one,
// creates it on first use and unloads it in its own Form_Unload. Before each showing it writes
// its form name into G().gsSeleccion[1] and the cell's text into G().gsSeleccion[0]; the dialog
// copies the name once, when it loads, and chooses its catalogue from that name and the grid's
// current column. Abre_Dialogo_Lista does those steps.
//
// The dialog then writes every choice straight into the grid's current cell (Grid().Text), calls
// Dibujo_De_Modificado after each write, moves the grid on Enter (Row, Col, LeftCol, TopRow) and
// closes on Enter, Escape or when the caller is activated again. What was written stays.
#include <QString>
#include <memory>
#include <optional>

#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ListBox;
}

namespace zqv::dialogos {

// What a caller offers the dialogs. A form with two grids (the table 4.3 company form and its
// transport rows) hands each dialog a binding of the grid it edits and that grid's marking.
class OrigenLista {
 public:
  virtual ~OrigenLista() = default;

  // The calling form: it gets the focus back when the dialog closes, and its position places
  // the dialog.
  virtual ui::Forma& Forma_Origen() = 0;
  // The grid whose current cell the dialog reads and writes and whose cursor it moves.
  virtual ui::FlexGrid& Grid() = 0;
  // Marks the current cell and its row as modified; called after every write into the grid.
  virtual void Dibujo_De_Modificado() = 0;
  // Appends a row at the end of the grid and makes it current; called by Enter on the last
  // cell for the callers that grow their grid that way.
  virtual void Agrega_Renglon_a_Grid() {}
  // True when the grid holds repeated rows by the caller's rule; no row is added then.
  virtual bool Verifica_Renglon_Repetido() { return false; }

  // Values of single callers that choose a catalogue: the pollutant type of table 2.3 ("OT" for
  // other pollutants) and the discharge type of table 3.2.1 ("E" or "T").
  virtual QString Tipo_Contaminante() const { return {}; }
  virtual QString Tipo_Descarga() const { return {}; }
  // The norm list of table 2.2, which follows the norm picked in column 4; nullptr elsewhere.
  virtual ui::ListBox* Lista_Normas() { return nullptr; }
};

// The keys that open a dialog from a grid cell: those that open a cell's editor
// (core::Abre_Editor_Celda). Key codes are Windows-1252.
bool Es_Tecla_Apertura(int KeyAscii);

// The caller's side of an opening: the form's name and the handed text (the current cell's
// text unless `textoEntregado` says otherwise) into G().gsSeleccion, the instance created on first
// use, then placed under the current cell and shown.
template <class Dialogo>
Dialogo& Abre_Dialogo_Lista(OrigenLista& origen, std::unique_ptr<Dialogo>& instancia,
                            std::optional<QString> textoEntregado = std::nullopt) {
  auto& g = core::G();
  g.gsSeleccion[1] = origen.Forma_Origen().Name();
  g.gsSeleccion[0] = textoEntregado ? *textoEntregado : origen.Grid().Text();
  if (!instancia) instancia = std::make_unique<Dialogo>(origen);
  core::Muestra_Control_Bajo_Celda(origen.Forma_Origen(), origen.Grid(), *instancia, origen.Grid().Row(),
                                   origen.Grid().Col());
  return *instancia;
}

}  // namespace zqv::dialogos
