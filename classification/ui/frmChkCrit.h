#pragma once
// The verification criteria viewer: the criteria of one report part at a time, with the report's
// recorded outcome (a check mark or a cross) and message. The check pictures act as tabs: a part
// that does not apply to the report has none. It reads and writes nothing else.
#include "classification/ui/VentanaVerificacion.h"

namespace zqv::ui {
class ComboBox;
}

namespace zqv::clasificacion {

class frmChkCrit : public VentanaVerificacion {
  Q_OBJECT
 public:
  frmChkCrit();

  // Shows the viewer of that report: a new window, or the open one brought forward with only its
  // NRA changed.
  static frmChkCrit* Muestra(const QString& nra);

  zqv::ui::ComboBox* Combo1;

  // A click on the tab of part `Index`.
  void imgCheck_Click(int Index);
  // Fills the grid with the criteria of that tab; the number of criteria shown.
  int vsCargaCriterios(int pintSeccion);

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Limpia_Marcas_Secciones();
  void Configura_Grid_Criterios();
  void mhgDatos_Click();
};

}  // namespace zqv::clasificacion
