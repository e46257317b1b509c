#pragma once
// The editing layer of the hazardous-waste grids: cell and row states shown as colours, a copy
// and paste of one cell per column and of one row held in a hidden buffer grid, the six copy
// tools with their shortcuts and right-click menu, the in-cell text editor with its key filter
// by column kind and, for the table grid, the hazard-mark check box. A form builds one over its
// grid and keeps its own row checks and save; the layer never touches the database.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Forma.h"
#include "sections/sec4/CopiaResiduos.h"
#include "sections/sec4/ResiduosTexto.h"

namespace zqv::ui {
class CheckBox;
class CommandButton;
class FlexGrid;
class Forma;
class Frame;
class Image;
class TextBox;
}  // namespace zqv::ui

namespace zqv::emergentes {
class frmSec4_1EstaPop2;
}

namespace zqv::sec4 {

class EdicionResiduos : public QObject {
  Q_OBJECT
 public:
  // Builds the buffer grid, the tool strip, the editor and (table grid) the check box on the
  // grid's form, hidden, and wires the grid's events. The tool strip is laid at (izquierda,
  // arriba) in twips: horizontal in the table grid, vertical in the pop-up grid.
  EdicionResiduos(ui::Forma& forma, ui::FlexGrid& grid, GridResiduos tipo, int izquierda, int arriba);

  ui::FlexGrid* mshCopiarPegar;
  ui::Frame* fmeTools;
  std::array<ui::Image*, 6> imgTool{};
  ui::TextBox* txtDato;
  ui::CheckBox* chkX = nullptr;  // table grid only

  // In the pop-up grid some columns hold composite texts: given the column and the editor's
  // text, the text the cell gets. Unset, the cell takes the editor's text as it stands.
  std::function<QString(int columna, const QString& texto)> Texto_Para_Celda;
  // Runs after a marked row was pasted into row `fila` (a grid whose rows carry a stored key
  // gives the pasted row a key of its own).
  std::function<void(int fila)> Renglon_Pegado;
  // Further entries of the right-click menu, after a separator; the chosen one's index is handed
  // to Comando_Menu.
  QStringList Comandos_Menu;
  std::function<void(int indice)> Comando_Menu;

  // Pop-up grids whose last column holds no data (a row icon) leave it out of the row copies.
  bool sinUltimaColumna = false;

  // Empties the buffer and sizes it to the grid (3 rows, the grid's columns and widths); every
  // mark is forgotten. Call after each layout of the grid.
  void Prepara_Copia();

  void Color_Celda(const QString& palabra);
  void Color_Renglon(const QString& palabra);
  // "Copiar", "Pegar", "Limpiar" or "CambioEnCelda".
  void Copia_Pega_Celda(const QString& accion);
  // "Copiar", "Pegar" or "Limpiar".
  void Copia_Pega_Renglon(const QString& accion);
  // Table grid: the row's last cell shows whether the row's transfers are open.
  void Marca_Renglon_Captura(int fila, bool marca, const QString& palabra);

  // Lays the editor over the current cell with the cell's text selected; `tipo` is the kind
  // letter ("X", "M", "C", "E", "T", "A" or empty) that filters the keys. `texto`, when given,
  // replaces the cell's text as the editor's starting value (one value of a composite cell). A
  // typing key that opened the editor (`KeyAscii`) is its first key, through the editor's rules.
  void Abre_Editor(const QString& tipo, int maxLength, const std::optional<QString>& texto = std::nullopt,
                   int KeyAscii = 0);
  // Table grid: the check box over the current cell, ticked when the cell holds text.
  void Abre_Casilla();

  // The tools: 0 mark cell, 1 paste cell, 2 unmark cell, 3 mark row, 4 paste row, 5 unmark row.
  void imgTool_Click(int Index);
  // The clipboard copies of the right-click menu: 0 cell, 1 row, 2 column, 3 whole grid.
  void mnuCopiar_Click(int Index);
  // Shows the right-click menu (marks and clipboard copies) and runs the chosen entry.
  void Muestra_Menu(const QPoint& posicionGlobal);

  // The grid's first data row and the last column the row copy covers.
  int Primera_Fila() const;
  int Ultima_Columna_Copia() const;

 private:
  bool Tabla() const { return tipo_ == GridResiduos::Tabla; }
  bool Emergente() const { return tipo_ == GridResiduos::Emergente; }
  QString Buffer(int fila, int columna) const { return copia_->Buffer(fila, columna); }
  void Escribe_Celda(const QString& texto);

  void mshGrid_Tecla(int& KeyCode, int Shift);
  void mshGrid_MouseUp(int Button, int Shift, float X, float Y);
  void mshGrid_EnterCell();
  void mshGrid_LeaveCell();
  void mshGrid_GotFocus();
  void mshGrid_LostFocus();
  void txtDato_Change();
  void txtDato_KeyPress(int& KeyAscii);
  void txtDato_LostFocus();
  void chkX_Click();
  void chkX_KeyPress(int& KeyAscii);
  void chkX_LostFocus();
  void Cierra_Casilla();

  QPointer<ui::Forma> forma_;
  QPointer<ui::FlexGrid> grid_;
  GridResiduos tipo_;
  std::unique_ptr<CopiaResiduos> copia_;
};

// The keys every cell text editor of the waste grids answers alike: Esc and Enter close it
// (Enter moving on to the next column) and hand the keys back to the grid. True when the key
// needs nothing more, Backspace included, which the editor keeps as it is.
bool Tecla_Editor_Celda(ui::FlexGrid& grid, ui::TextBox& editor, int& KeyAscii);
// An editor left for another control closes with its text emptied.
void Sale_Editor_Celda(ui::TextBox& editor);

// The row of five command buttons of the waste grid windows: "cmdComando" 0 to 4 with their
// captions, at `arriba` twips; a click runs `comando` with the button's index. The first is the save.
std::array<ui::CommandButton*, 5> Crea_Botones_Comando(ui::Forma& forma, const QStringList& captions,
                                                       int arriba, const std::function<void(int)>& comando);

// Where the top-left corner of the opener's `control` lies, in twips of the area the windows
// share; none when the pop-up window or the control is not in that area.
std::optional<QPoint> Esquina_En_Area(const ui::Forma& emergente, const QWidget* control);

// Opens the general cell editor over the grid's current cell for `columna`, starting from the
// cell's text (or, without `conTexto`, from whatever the exchange buffer holds). A typing key that
// opened it (`KeyAscii`) is its first key: in its box, or its list's type-ahead.
void Abre_Editor_General(ui::Forma& forma, ui::FlexGrid& grid, int columna, bool conTexto = true,
                         int KeyAscii = 0);

// Opens the composite editor of names, numbers and addresses over the grid's current cell through
// the opening that `panel` names for this kind of grid, starting from the cell's text. A typing
// key that opened it is the first key of the box it shows.
using AperturaCompuesta = void (emergentes::frmSec4_1EstaPop2::*)(ui::Forma&, ui::FlexGrid&, int);
void Abre_Editor_Compuesto(ui::Forma& forma, ui::FlexGrid& grid, AperturaCompuesta panel, int KeyAscii = 0);

}  // namespace zqv::sec4
