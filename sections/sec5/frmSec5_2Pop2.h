#pragma once
// The estimation method of an emissions row: the emission-factor catalogue under the cell, with a
// text for the methods that need their version and factor. The cell follows every pick and
// keystroke as the code or "code:text".
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_2Pop2 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_2Pop2(dialogos::OrigenLista& origen);

  // Codes whose value needs a text typed beside the code.
  static bool Pide_Especificacion(const QString& codigo);
  // The value written for the current item.
  QString Valor_Metodo() const;

  ui::ListBox* List1;
  ui::TextBox* Text1;
  ui::Label* Label1;
  ui::Line* Line1;
  ui::Line* Line2;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;

 private:
  QString Codigo_Actual() const;
  void Muestra_Texto(bool visible);
  void List1_Click();
  void List1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Avanza();
};

}  // namespace zqv::sec5
