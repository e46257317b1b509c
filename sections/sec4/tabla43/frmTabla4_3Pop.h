#pragma once
// Pop-up cell editor of the modality table: the generator's identification (NRG, NRA, RUPA),
// the transporter's and the final destination's name and authorisation number.
#include "sections/sec4/tabla43/EmergenteTabla.h"

namespace zqv::sec4 {

class frmTabla4_3Pop : public EmergenteTabla {
  Q_OBJECT
 public:
  frmTabla4_3Pop();

 protected:
  bool Abre_Panel(int columna, QWidget*& foco) override;
};

}  // namespace zqv::sec4
