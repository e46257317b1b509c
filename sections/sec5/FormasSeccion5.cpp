/*
 * Binds seven Section V form classes to text names through core::Registra_Forma_Seccion, so that a
 * window can be asked for by its name instead of its type.
 */
#include "sections/sec5/FormasSeccion5.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "sections/sec5/frmSec5_1.h"
#include "sections/sec5/frmSec5_2.h"
#include "sections/sec5/frmSec5_3.h"
#include "sections/sec5/frmSec5_41.h"
#include "sections/sec5/frmSec5_42.h"
#include "sections/sec5/frmSec5_5.h"
#include "sections/sec5/frmSec5_6.h"

namespace zqv::sec5 {

// The compiler checks the class in each pair but not the string, so a misspelled name still
// builds; a renamed class needs its string changed by hand.
void Registra_Formas_Seccion5() {
  core::Registra_Forma_Seccion<frmSec5_1>(QStringLiteral("frmSec5_1"));
  core::Registra_Forma_Seccion<frmSec5_2>(QStringLiteral("frmSec5_2"));
  core::Registra_Forma_Seccion<frmSec5_3>(QStringLiteral("frmSec5_3"));
  core::Registra_Forma_Seccion<frmSec5_41>(QStringLiteral("frmSec5_41"));
  core::Registra_Forma_Seccion<frmSec5_42>(QStringLiteral("frmSec5_42"));
  core::Registra_Forma_Seccion<frmSec5_5>(QStringLiteral("frmSec5_5"));
  core::Registra_Forma_Seccion<frmSec5_6>(QStringLiteral("frmSec5_6"));
}

}  // namespace zqv::sec5
