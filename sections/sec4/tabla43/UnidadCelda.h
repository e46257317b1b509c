#pragma once
// The unit drop-down of the quantity tables, laid over the unit cell: every change of its choice
// writes the unit's abbreviation into the cell at once; Esc closes it keeping that, Enter writes
// it once more and moves on to the next column. Its list holds "abbreviation     description".
#include <QObject>
#include <functional>

namespace zqv::ui {
class ComboBox;
class FlexGrid;
}  // namespace zqv::ui

class QWidget;

namespace zqv::sec4 {

class UnidadCelda : public QObject {
  Q_OBJECT
 public:
  // `columna` is the grid's unit column, whose width the drop-down keeps while closed.
  UnidadCelda(QWidget& forma, ui::FlexGrid& grid, int columna);

  // Fills the list with the units of `sql` (abbreviation and description).
  void Llena(const QString& sql);
  // Opens over the current cell with the cell's unit chosen (none when the list lacks it); the
  // typing key that opened it chooses the unit it begins, as typed in the open drop-down.
  void Abre(int KeyAscii = 0);
  // Closes without writing.
  void Oculta();

  ui::ComboBox* cboCATUNID;
  // The form's reset of a painted cell and its row's modified mark, run when a unit is chosen.
  std::function<void()> Restablece_Color_Celda;
  // The grid's cell-entry handling, run after Enter moved the current cell.
  std::function<void()> Entra_Celda;

 private:
  void cboCATUNID_Click();
  void cboCATUNID_KeyPress(int& KeyAscii);
  void cboCATUNID_LostFocus();
  void Escribe_Unidad();
  void Ancho_De_Columna();

  ui::FlexGrid& grid_;
  int columna_;
};

}  // namespace zqv::sec4
