#pragma once
// Where a discharge of table 3.2.1 comes from: any of the catalogue's origins, "NA" or "ND"
// alone, and "OD" for another origin with its description.
#include "dialogs/ListaMarcas.h"

namespace zqv::dialogos {

class frmSec3_21Pop4 : public ListaMarcas {
  Q_OBJECT
 public:
  explicit frmSec3_21Pop4(OrigenLista& origen);

 protected:
  void Carga_Catalogo() override;
};

}  // namespace zqv::dialogos
