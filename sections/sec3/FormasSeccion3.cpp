#include "sections/sec3/FormasSeccion3.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec3/frmSec3_1.h"
#include "sections/sec3/frmsec3_21.h"

namespace zqv::sec3 {

void Registra_Formas_Seccion3() {
  core::Registra_Forma(QStringLiteral("frmSec3_1"),
                       [] { return core::Una_Forma<frmSec3_1>(QStringLiteral("frmSec3_1")); });
  core::Registra_Forma(QStringLiteral("frmsec3_21"),
                       [] { return core::Una_Forma<frmsec3_21>(QStringLiteral("frmsec3_21")); });
}

}  // namespace zqv::sec3
