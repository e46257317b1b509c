#pragma once
// Where an accidental transfer went: street address, state and country, written into the
// caller's cell as labelled pieces at every keystroke.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_3Pop7 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop7(dialogos::OrigenLista& origen);

  ui::TextBox* Text2;  // street address
  ui::TextBox* Text3;  // state
  ui::TextBox* Text1;  // country

 protected:
  void Carga_Catalogo() override {}
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }

 private:
  void Lee_Domicilio_Celda();
  void Caja_Change();
  void Caja_KeyPress(ui::TextBox* caja, int& KeyAscii);

};

}  // namespace zqv::sec5
