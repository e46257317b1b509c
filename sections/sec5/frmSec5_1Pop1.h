#pragma once
// The handling modes of a substance-use material: a check list of the shown category's modes
// under the cell, with a text for another mode. Every tick rewrites the caller's cell ("ND" or
// "NA" alone, the other mode's text last as "OT:text"); closing writes nothing more.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_1Pop1 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_1Pop1(dialogos::OrigenLista& origen);

  ui::ListBox* List1;
  ui::Label* lblTitulo;
  ui::TextBox* Text1;
  ui::Line* Line1;
  ui::Line* Line2;

  static constexpr int kAncho = 4700;
  static constexpr int kAltoLista = 1605;

  // The codes of the ticked entries in list order as the cell shows them, without the other text.
  QString Obtiene_Claves_Marcadas() const;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }

 private:
  void Marca_Claves_Celda(const QString& texto);
  void Muestra_Texto_Otro(bool visible);
  void Escribe_Celda();
  void List1_ItemCheck(int Item);
  void List1_KeyPress(int& KeyAscii);
  void List1_DblClick();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);

  // Ticks the window sets or clears itself are no user's choice and write nothing.
  bool marcando_ = false;
};

}  // namespace zqv::sec5
