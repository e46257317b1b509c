#include "sections/sec4/estatal/manejo/RegistroManejoRuido.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/estatal/manejo/frmResSolid6.h"
#include "sections/sec4/estatal/manejo/frmRuidVib1.h"

namespace zqv::sec4 {

void Registra_Formas_Manejo_Ruido() {
  core::Registra_Forma(QStringLiteral("frmRuidVib1"),
                       [] { return core::Una_Forma<frmRuidVib1>(QStringLiteral("frmRuidVib1")); });
  core::Registra_Forma(QStringLiteral("frmResSolid6"),
                       [] { return core::Una_Forma<frmResSolid6>(QStringLiteral("frmResSolid6")); });
}

}  // namespace zqv::sec4
