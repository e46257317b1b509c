#pragma once
// The event key of an accidental release: one code of the event catalogue under the cell; the
// other event "OE" takes a text. Every choice and keystroke rewrites the caller's cell.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_3Pop2 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop2(dialogos::OrigenLista& origen);

  ui::ListBox* List1;
  ui::Label* lblEspecifique;
  ui::TextBox* Text1;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }

 private:
  void Muestra_Especifique(bool visible);
  void Selecciona_Valor_Actual();
  void List1_Click();
  void List1_KeyPress(int& KeyAscii);
  void Text1_Change();

  ui::Line* Line1;
  ui::Line* Line2;
  bool restableciendo_ = false;
};

}  // namespace zqv::sec5
