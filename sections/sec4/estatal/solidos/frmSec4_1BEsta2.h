#pragma once
// The origins of one waste acquired for recycling: quantity, unit, and the name and address of
// the establishment it came from, one grid row per origin.
#include "sections/sec4/estatal/solidos/EmergenteSolidos.h"

namespace zqv::sec4::solidos {

class frmSec4_1BEsta2 : public EmergenteSolidos {
  Q_OBJECT
 public:
  frmSec4_1BEsta2();

 protected:
  void Configura_Grid() override;
  void Llena() override;
  bool Guarda() override;
  void Elimina_Numero(int numero) override;
  void Abre_Editor_Columna(int KeyAscii) override;
};

}  // namespace zqv::sec4::solidos
