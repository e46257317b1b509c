#pragma once
// A text box laid over the current cell of a table grid: a printable key opens it with that key,
// any other key with the cell's text; Enter or leaving it writes the text into the cell, Esc
// drops it. Columns that take only a number refuse every other character.
#include <QObject>
#include <functional>

namespace zqv::ui {
class FlexGrid;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EditorCelda : public QObject {
  Q_OBJECT
 public:
  EditorCelda(QWidget& forma, ui::FlexGrid& grid);

  void Abre(int KeyAscii, bool soloNumero);
  ui::TextBox* txtDato;
  // Runs after a text is written into the cell (the row's modified mark).
  std::function<void()> Escrito;

 private:
  void txtDato_KeyPress(int& KeyAscii);
  void Cierra(bool escribe);

  ui::FlexGrid& grid_;
  bool soloNumero_ = false;
  int fila_ = 0, columna_ = 0;
};

}  // namespace zqv::sec4
