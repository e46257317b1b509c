#pragma once
// The prevention activities (or, as "frmSec5_41Pop2", the areas they apply to) of a material: a
// check list of the catalogue under the cell, with a text for the "other" entry. Every change
// rewrites the caller's cell as the ticked codes in list order joined by ",", the other entry as
// its code, ":" and the text.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_41Pop1 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  // `actividades` false gives the area list.
  frmSec5_41Pop1(dialogos::OrigenLista& origen, bool actividades);

  ui::ListBox* List1;
  ui::TextBox* Text1;
  ui::Line* Line1;
  ui::Line* Line2;

  QString Clave_Otro() const;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;

 private:
  void Marca_Claves_Celda(const QString& texto);
  void Muestra_Texto_Otro(bool visible);
  QString Compone() const;
  void Avanza();
  void List1_ItemCheck(int Item);
  void List1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);

  bool actividades_;
  bool marcando_ = false;
};

}  // namespace zqv::sec5
