/*
 * Makes the noise and vibration window and the waste window known to the form registry under the
 * names that callers ask for.
 */
#include "sections/sec4/estatal/manejo/RegistroManejoRuido.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/estatal/manejo/frmResSolid6.h"
#include "sections/sec4/estatal/manejo/frmRuidVib1.h"

namespace zqv::sec4 {

void Registra_Formas_Manejo_Ruido() {
  core::Registra_Una_Forma<frmRuidVib1>(QStringLiteral("frmRuidVib1"));
  core::Registra_Una_Forma<frmResSolid6>(QStringLiteral("frmResSolid6"));
}

}  // namespace zqv::sec4
