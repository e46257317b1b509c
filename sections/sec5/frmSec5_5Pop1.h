#pragma once
// The generator from which a service provider received a substance: register number, company
// name, country, state and municipality, typed under the cell. Every change rewrites the caller's
// cell as the bracketed generator text.
#include <array>

#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class Label;
class Line;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_5Pop1 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_5Pop1(dialogos::OrigenLista& origen);

  void Ajusta_Objetos();

  ui::TextBox* Text1;
  ui::TextBox* Text2;
  ui::TextBox* Text3;
  ui::TextBox* Text4;
  ui::TextBox* Text5;

 protected:
  void Carga_Catalogo() override {}
  void Despliega() override;
  void Restablece() override;
  bool Requiere_Origen() const override { return false; }
  // Typing on the cell types the register number.
  ui::TextBox* Campo_Apertura() const override { return Text1; }

 private:
  void Muestra_Campos(bool visibles);
  void Limpia_Campos();
  void Carga_Valor_Celda();
  void Arma_Identificacion();
  void Campo_KeyPress(int campo, int& KeyAscii);

  std::array<ui::TextBox*, 5> campos_{};
  std::array<ui::Label*, 5> etiquetas_{};
  std::array<ui::Line*, 4> lineas_{};
};

}  // namespace zqv::sec5
