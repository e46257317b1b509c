#pragma once
// The transfers of one generated waste: quantity, unit, frequency, management and the managing
// company of each, one grid row per transfer.
#include "sections/sec4/estatal/solidos/EmergenteSolidos.h"

namespace zqv::sec4::solidos {

class frmSec4_1BEsta : public EmergenteSolidos {
  Q_OBJECT
 public:
  frmSec4_1BEsta();

 protected:
  void Configura_Grid() override;
  void Llena() override;
  bool Guarda() override;
  void Elimina_Numero(int numero) override;
  void Abre_Editor_Columna(int KeyAscii) override;
};

}  // namespace zqv::sec4::solidos
