#pragma once
// The service provider of an accidental transfer: the transfers table's provider editor under this
// table's name, with the shorter authorisation number this table keeps.
#include "sections/sec5/frmSec5_2Pop3.h"

namespace zqv::sec5 {

class frmSec5_3Pop6 : public frmSec5_2Pop3 {
  Q_OBJECT
 public:
  explicit frmSec5_3Pop6(dialogos::OrigenLista& origen);
};

}  // namespace zqv::sec5
