#pragma once
// The causes of an accidental release: several codes of the cause catalogue under the cell; the
// other human ("OH") and natural ("ON") causes each take a text. Every change rewrites the
// caller's cell with the chosen causes in list order.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_3Pop3 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop3(dialogos::OrigenLista& origen);

  ui::ListBox* List1;
  ui::Label* lblHumana;
  ui::TextBox* Text1;  // the other human cause
  ui::Label* lblNatural;
  ui::TextBox* Text2;  // the other natural cause

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }

 private:
  void Muestra_Humana(bool visible, bool editable);
  void Muestra_Natural(bool visible);
  void Ajusta_Alto();
  void Selecciona_Valores_Actuales();
  void Escribe_Causas();
  void Avanza();
  void List1_ItemCheck(int Item);
  void List1_KeyPress(int& KeyAscii);
  void Texto_KeyPress(bool natural, int& KeyAscii);

  ui::Line* Line1;
  ui::Line* Line2;
  bool bListo = false;
};

}  // namespace zqv::sec5
