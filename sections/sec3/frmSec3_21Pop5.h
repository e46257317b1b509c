#pragma once
// The water treatments of a discharge of table 3.2.1: any of the catalogue's treatments, "NA" or
// "ND" alone, and "OT1" for another treatment with its description. Emissions are never left
// untreated, so "ST" is offered to transfers only.
#include "dialogs/ListaMarcas.h"

namespace zqv::sec3 {

class frmSec3_21Pop5 : public dialogos::ListaMarcas {
  Q_OBJECT
 public:
  explicit frmSec3_21Pop5(dialogos::OrigenLista& origen);

 protected:
  void Carga_Catalogo() override;
  // Each opening lists the treatments for the type of the row it opens on.
  void Despliega() override;
  QString Motivo_Lista_Vacia() const override;
};

}  // namespace zqv::sec3
