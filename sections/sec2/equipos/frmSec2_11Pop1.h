#pragma once
// The emission-type picker of table 2.1.1: three options (conducted, fugitive, open air) shown
// under the grid's current cell; every choice is written straight into that cell.
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class OptionButton;
class Shape;
class Line;
}  // namespace zqv::ui

namespace zqv::sec2 {

class frmSec2_11;

class frmSec2_11Pop1 : public ui::Forma {
  Q_OBJECT
 public:
  explicit frmSec2_11Pop1(frmSec2_11& tabla);

  std::array<ui::OptionButton*, 3> optTipo{};

  // Hides the picker and gives the focus back to the table's grid.
  void Cierra();

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Deactivate() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(int& Cancel) override;

 private:
  void optTipo_Click(int Index);
  void optTipo_KeyPress(int Index, int& KeyAscii);
  void optTipo_DblClick(int Index);
  void Confirma(int Index);

  frmSec2_11& tabla_;
  bool cerrando_ = false;
};

}  // namespace zqv::sec2
