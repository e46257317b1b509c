#pragma once
// Where an accidental transfer went: the transfers table's destination address editor under this
// table's name.
#include "sections/sec5/frmSec5_2Pop6.h"

namespace zqv::sec5 {

class frmSec5_3Pop7 : public frmSec5_2Pop6 {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop7(dialogos::OrigenLista& origen)
      : frmSec5_2Pop6(origen, QStringLiteral("frmSec5_3Pop7")) {}
};

}  // namespace zqv::sec5
