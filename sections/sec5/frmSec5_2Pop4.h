#pragma once
// The management modality of a transfer row: the waste-management methods and two confinement
// entries in an always-open list, with a text for the entries that need one. The cell follows
// every choice and keystroke as the code or "code:text".
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class ListBox;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_2Pop4 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_2Pop4(dialogos::OrigenLista& origen);

  static bool Pide_Texto(const QString& codigo);

  ui::ListBox* Combo1;  // an always-open list
  ui::Label* Label1;
  ui::TextBox* Text1;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;

 private:
  QString Codigo_Actual() const;
  void Muestra_Campo_Texto(bool visible);
  void Combo1_Click();
  void Combo1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);

  bool eligiendo_ = false;
};

}  // namespace zqv::sec5
