#pragma once
// The justification of a substance's change: a check list of the justification catalogue under
// the cell, with a text for the "other reasons" entry. Every change rewrites the caller's cell;
// "CNS" and "NA" stand alone.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_6Pop1 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_6Pop1(dialogos::OrigenLista& origen);

  ui::ListBox* List1;
  ui::TextBox* Text1;
  ui::Label* lblTitulo;
  ui::Line* Line1;
  ui::Line* Line2;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }

 private:
  void Muestra_Texto_Otro(bool visible);
  QStringList Claves_Marcadas() const;
  void List1_ItemCheck(int Item);
  void List1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);

  bool marcando_ = false;
};

}  // namespace zqv::sec5
