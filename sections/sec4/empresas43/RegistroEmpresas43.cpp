#include "sections/sec4/empresas43/RegistroEmpresas43.h"

#include "core/ui/RegistroFormas.h"
#include "sections/sec4/empresas43/frmExportar.h"
#include "sections/sec4/empresas43/frmImportar4_3.h"
#include "sections/sec4/empresas43/frmSec4_3_Fix.h"

namespace zqv::empresas43 {

void Registra_Formas_Empresas43() {
  // One window of each at a time: asking again brings the loaded one.
  core::Registra_Una_Forma<frmSec4_3_Fix>(frmSec4_3_Fix::kNombre);
  core::Registra_Una_Forma<frmImportar4_3>(frmImportar4_3::kNombre);
  core::Registra_Una_Forma<frmExportar>(frmExportar::kNombre);
}

}  // namespace zqv::empresas43
