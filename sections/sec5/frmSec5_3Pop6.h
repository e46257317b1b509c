#pragma once
// The service provider of an accidental transfer: its name and authorisation number, written
// into the caller's cell as "name:number" at every keystroke.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_3Pop6 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop6(dialogos::OrigenLista& origen);

  ui::Label* lblTitulo1;
  ui::TextBox* Text1;  // name
  ui::Label* lblTitulo2;
  ui::TextBox* Text2;  // authorisation number

 protected:
  void Carga_Catalogo() override {}
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }

 private:
  void Muestra_Cajas(bool visibles);
  void Limpia_Cajas();
  void Separa_Nombre_Numero();
  void Caja_Change();
  void Caja_KeyPress(bool numero, int& KeyAscii);

  ui::Line* Line1;
  ui::Line* Line2;
};

// The key filter of the provider and address boxes: set 7 without "," and ":", which separate the
// pieces of these cells and would split a value when it is read back.
int Filtra_Pieza_Celda(int KeyAscii);

}  // namespace zqv::sec5
