#pragma once
// The service provider of a transfer row: company name and authorisation number, written into the
// caller's cell at every change as "name" or "name:number". The table of accidental releases uses
// the same editor under its own name.
#include "sections/sec5/DialogoCampos.h"

namespace zqv::ui {
class Label;
class Line;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_2Pop3 : public DialogoCampos {
  Q_OBJECT
 public:
  explicit frmSec5_2Pop3(dialogos::OrigenLista& origen,
                         const QString& nombre = QStringLiteral("frmSec5_2Pop3"));

  ui::TextBox* Text1;  // name
  ui::TextBox* Text2;  // authorisation number
  ui::Label* lblTitulo1;
  ui::Label* lblTitulo2;

 protected:
  void Carga_Catalogo() override {}
  void Despliega() override;
  void Restablece() override;
  // Typing on the cell types the company's name.
  ui::TextBox* Campo_Apertura() const override { return Text1; }

 private:
  void Muestra_Campos(bool visible);
  void Limpia_Campos();
  void Campo_Change();
  void Text2_KeyPress(int& KeyAscii);
};

}  // namespace zqv::sec5
