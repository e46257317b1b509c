/*
 * Ties the name "frmSec2_12" to the form class of that name, so callers must use this exact
 * string.
 */
#include "sections/sec2/chimeneas/FormasChimeneas.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "sections/sec2/chimeneas/frmSec2_12.h"

namespace zqv::sec2 {

void Registra_Formas_Chimeneas_Seccion2() {
  core::Registra_Forma_Seccion<frmSec2_12>(QStringLiteral("frmSec2_12"));
}

}  // namespace zqv::sec2
