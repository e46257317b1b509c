#pragma once
// The read-only summary of every process of the open report's diagrams, grouped by diagram,
// with an "X" for each kind of input, output and transfer the process has.
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class FlexGrid;
class Label;
class Shape;
}  // namespace zqv::ui

namespace zqv::sec1 {

class frmTablaResumen : public ui::Forma {
  Q_OBJECT
 public:
  frmTablaResumen();

  ui::Label* lblTitulo;
  ui::FlexGrid* mshGrid;
  ui::Shape* shpMarcoGrid;
  // Never shown; its height is the unit of the heading rows.
  ui::ComboBox* Combo1;

  void Encabezados_De_Grid();
  void Llena_Tabla_Resumen();

 protected:
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& Cancel) override;
};

}  // namespace zqv::sec1
