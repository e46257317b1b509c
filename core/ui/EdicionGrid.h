#pragma once
// The shared pieces of cell editing on a grid: an editor laid over the current cell, a list or
// pick-list dialog dropped below it, a row sized to an editor, the modified mark of a row,
// copying cells to the clipboard, and key codes of a column replaced by their descriptions.
// Positions are in twips: a grid's Left and Top in its form's client area, the cell's relative
// to the grid, a form's Left and Top its outer position.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <functional>

#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/TextBox.h"

namespace zqv::core {

// The background of a cell the user changed, in the grids that mark a change by that colour and
// the pencil mark alone (Marca_Renglon_Modificado's configurable colours start from it too).
constexpr long kColorCeldaModificada = 16703719;

// The background of a cell that its row needs and lacks, as a save or a check marks it: each
// table's grid marks it in one of these two, a light peach or a sand.
constexpr long kColorIncompleto = 12640511;
constexpr long kColorIncompletoArena = 10735588;

// The empty row a grid adds by itself when the user finishes its last row. It is not the user's:
// no edit marks it and no save counts it incomplete until something is typed into it.
class RenglonAutomatico {
 public:
  // The grid's last row was just added by the grid itself.
  void Agregado(const ui::FlexGrid& grid) { fila_ = grid.Rows() - 1; }
  void Olvida() { fila_ = -1; }
  // True for that row while it is still the grid's last and every cell from `primeraColumna` on
  // is blank.
  bool Es(const ui::FlexGrid& grid, int fila, int primeraColumna = 1) const;

 private:
  int fila_ = -1;
};

// Marks cell (fila, columna) in the modified colours and shows the pencil mark in column 0 of
// its row; the current cell moves to that row and keeps its column. Nothing happens while the
// header row is the current row.
void Marca_Renglon_Modificado(ui::FlexGrid& grid, int fila, int columna);

// The marks of an edit on the grid's current cell, unless the cell bears them already (its back
// colour is kColorCeldaModificada): that colour on the cell, except in the rows above
// `primeraFila`, and the pencil (picture 119) in column 0 of its row, centred when `centrada`.
// The current cell stays and no cell event fires. False when the cell was marked already.
bool Marca_Celda_Actual(ui::FlexGrid& grid, int primeraFila, bool centrada);

// Enter's move in a grid: to the next visible column; from the last one to `primeraColumna` of
// the next row, or, from the last row, of the row current after `enElUltimo` (which may add a
// row, or refuse to).
void Avanza_Con_Enter(ui::FlexGrid& grid, const std::function<void()>& enElUltimo, int primeraColumna = 1);

// Lays the editor over the current cell, sized to the column's width and the row's height, shows
// it and gives it the focus. The current cell is not changed. Never raises.
void Ubica_Control_En_Celda(ui::FlexGrid& grid, QWidget& editor, int fila, int columna);

// Makes (fila, columna) the current cell and lays the editor over it, sized to the cell.
void Edita_Celda_Grid(ui::FlexGrid& grid, QWidget& editor, int fila, int columna);

// Drops a list, combo or box beside the current cell, within the window that holds it: under the
// part of the cell the grid shows, or above it when there is no room below, clear of the form's
// command buttons where the window allows (core/ui/LugarJuntoACelda.h), at least as wide as the
// column. A list takes the width of its widest entry and the height of its entries, up to the
// room it has. `fila` plays no part.
void Muestra_Lista_Bajo_Celda(ui::FlexGrid& grid, QWidget& lista, int fila, int columna);

// Shows a pick-list dialog modeless beside the current cell of a grid, by the same rule, within
// the main frame's area (the screen without one); it stays beside the cell as it unrolls and
// grows. `forma`, `fila` and `columna` play no part: the grid knows its form and current cell.
void Muestra_Control_Bajo_Celda(ui::Forma& forma, ui::FlexGrid& grid, ui::Forma& dialogo, int fila,
                                int columna);

// Starts a text editor laid over a cell: it holds the cell's text and, when a typing key opened
// it (`KeyAscii` other than Enter), that key is typed over the whole text, through the editor's own
// KeyPress rules, so a key they refuse leaves the cell's text as it was (selected). After Enter
// the caret ends last.
void Inicia_Editor_Texto(ui::TextBox& editor, const QString& textoCelda, int KeyAscii);

// A text editor that writes column `campo` of `tabla` stops at the size the stored table declares
// for it, or at `largoForma` when the form's layout gives a smaller one (0: none), so what is
// typed is never cut or refused when it is saved. Call it before Inicia_Editor_Texto.
void Limita_Editor_Al_Campo(ui::TextBox& editor, const QString& tabla, const QString& campo,
                            int largoForma = 0);

// The same for a combo laid over or dropped under a cell: a typing key is typed over the edit text
// of one with an edit field, so a simple combo's list moves to what it begins; on a drop-down list
// it is the list's type-ahead, so the item it begins is chosen (and written, in a combo that writes
// at every choice) and Enter then takes it. Enter and the control keys do nothing.
void Inicia_Combo_Con_Tecla(ui::ComboBox& combo, int KeyAscii);

// A list (any item view) opened from a cell by a typing key: that key starts the list's
// type-ahead, so the entry it begins becomes current (and chosen, in a list that writes at every
// move), and the keys typed after it go on from there; in a list of several choices it only moves
// there, ticking nothing, and the blank ticks the entry. Enter, the blank (which ticks) and the
// control keys do nothing; nor does a control that is no list. Call it once the list shows what
// the cell holds.
void Inicia_Lista_Con_Tecla(QWidget& lista, int KeyAscii);

// A combo whose list is filled as it drops down, laid over a cell: a typing key drops the list
// down and is its type-ahead there, so the item it begins is the one Enter or a click chooses;
// nothing is chosen until then. Enter and the control keys do nothing.
void Despliega_Combo_Con_Tecla(ui::ComboBox& combo, int KeyAscii);

// The row's height becomes the control's height.
void Ajusta_Alto_Renglon(ui::FlexGrid& grid, int fila, QWidget& control);

// The context-menu captions of the grids that offer copying; an entry's index is its copy mode.
inline const QStringList kOpcionesCopiaGrid = {
    QStringLiteral("Copiar celda"), QStringLiteral("Copiar renglón"), QStringLiteral("Copiar columna"),
    QStringLiteral("Copiar cuadricula")};

// Replaces the clipboard with text of the grid: mode 0 the current cell, 1 the current row from
// `primeraColumna`, 2 the current column from `primeraFila`, 3 the block from (primeraFila,
// primeraColumna) to the last cell. Cells are joined by a tab, rows by CR LF. Any other mode
// leaves the clipboard empty.
void Copia_Grid_Portapapeles(ui::FlexGrid& grid, int modo, int primeraFila, int primeraColumna);
// The text that mode would copy (what Copia_Grid_Portapapeles puts on the clipboard).
QString Texto_Copia_Grid(ui::FlexGrid& grid, int modo, int primeraFila, int primeraColumna);

// In every row below the header, the code in `columna` becomes the description of the first
// record of `sql` (with `valores` bound) whose key field equals it; a code without a record keeps
// its text. `campoClave` is a field name or its position as a number. Under an Integer, Long or
// Double key the codes compare as numbers, under any other key as text ignoring case. A code
// that cannot be compared with a numeric key raises ErrorBD 3464; the rows after it keep
// their codes.
void Sustituye_Claves_Grid(ui::FlexGrid& grid, int columna, const QString& sql, const QString& campoClave,
                           const QString& campoDescripcion, const QVariantList& valores = {});

}  // namespace zqv::core
