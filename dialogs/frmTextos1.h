#pragma once
// Two short texts joined by a colon in one grid cell: the number and date of an extension of
// storage (stored hazardous wastes) or the name and authorisation number of a carrier or service
// company (transport rows of table 4.3). Every change is written into the caller's cell; the
// dialog is loaded afresh for each opening.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class frmTextos1 : public DialogoLista {
  Q_OBJECT
 public:
  explicit frmTextos1(OrigenLista& origen);

  ui::Label* lblTituloP;
  ui::Label* lblTitulo1;
  ui::Label* lblTitulo2;
  ui::TextBox* Text1;
  ui::TextBox* Text2;
  ui::Line* Line1;
  ui::Line* Line2;

  static constexpr int kAncho = 5145;
  static constexpr int kAlto = 2070;

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  bool Con_Colores() const override { return false; }
  bool Descarga_Al_Cerrar() const override { return true; }
  // Typing on the cell types the first of the two texts.
  ui::TextBox* Campo_Apertura() const override { return Text1; }

 private:
  void Muestra_Textos(bool visible);
  void Limpia_Textos();
  void Carga_Textos();
  void Escribe_Textos();
  void Text1_Change();
  void Text2_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Text2_KeyPress(int& KeyAscii);
  void Avanza();
};

}  // namespace zqv::dialogos
