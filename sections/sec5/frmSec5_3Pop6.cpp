/*
 * Gives the inherited provider editor its own name and limits Text2 to 25 characters.
 */
#include "sections/sec5/frmSec5_3Pop6.h"

#include "platform/ui/TextBox.h"

namespace zqv::sec5 {

frmSec5_3Pop6::frmSec5_3Pop6(dialogos::OrigenLista& origen)
    : frmSec5_2Pop3(origen, QStringLiteral("frmSec5_3Pop6")) {
  Text2->SetMaxLength(25);
}

}  // namespace zqv::sec5
