#pragma once
// The address a substance was transferred to: street address, state and country, written into the
// caller's cell at every change as "País:.., Domicilio:.., Estado:..". Enter in the country moves
// the caller's grid on to the next cell to fill, adding a row after the last one. The table of
// accidental releases uses the same editor under its own name.
#include "sections/sec5/DialogoCampos.h"

namespace zqv::ui {
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_2Pop6 : public DialogoCampos {
  Q_OBJECT
 public:
  explicit frmSec5_2Pop6(dialogos::OrigenLista& origen,
                         const QString& nombre = QStringLiteral("frmSec5_2Pop6"));

  QString Arma_Domicilio() const;

  ui::TextBox* Text2;  // street address
  ui::TextBox* Text3;  // state
  ui::TextBox* Text1;  // country
  ui::Label* lblDomicilio;
  ui::Label* lblCATENFED;
  ui::Label* lblPais;

 protected:
  void Carga_Catalogo() override {}
  void Despliega() override;
  void Restablece() override;
  // Typing on the cell types the street address, the first field.
  ui::TextBox* Campo_Apertura() const override { return Text2; }

 private:
  void Carga_Valor_Celda();
  void Campo_Change();
  void Text1_KeyPress(int& KeyAscii);

  bool mostrando_ = false;
};

}  // namespace zqv::sec5
