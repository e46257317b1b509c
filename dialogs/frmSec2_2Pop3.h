#pragma once
// The control systems of a table 2.2 parameter: "NA" (none), "ND" (no information) or any of the
// catalogue's systems, and "OC1" for another system with its description.
#include "dialogs/ListaMarcas.h"

namespace zqv::dialogos {

class frmSec2_2Pop3 : public ListaMarcas {
  Q_OBJECT
 public:
  explicit frmSec2_2Pop3(OrigenLista& origen);

 protected:
  void Carga_Catalogo() override;
};

}  // namespace zqv::dialogos
