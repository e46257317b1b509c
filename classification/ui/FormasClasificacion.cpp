#include "classification/ui/FormasClasificacion.h"

#include "classification/ui/frmCUE.h"
#include "classification/ui/frmCheckList.h"
#include "classification/ui/frmChkCrit.h"
#include "core/Globales.h"
#include "core/ui/RegistroFormas.h"

namespace zqv::clasificacion {

void Registra_Formas_Clasificacion() {
  core::Registra_Forma(QStringLiteral("frmCUE"),
                       [] { return core::Una_Forma<frmCUE>(QStringLiteral("frmCUE")); });
  // The viewer of the open report: a loaded one only changes its NRA and comes forward.
  core::Registra_Forma(QStringLiteral("frmChkCrit"), [] {
    auto* visor = static_cast<frmChkCrit*>(core::Una_Forma<frmChkCrit>(QStringLiteral("frmChkCrit")));
    visor->Clave_NRA = core::G().gsReporte[1];
    return static_cast<ui::Forma*>(visor);
  });
  // The restore opens the check list by name, handing over the restored report's NRA in the
  // exchange buffer.
  core::Registra_Forma(QStringLiteral("frmCheckList"), [] {
    return static_cast<ui::Forma*>(frmCheckList::Muestra(core::G().gsSeleccion[0]));
  });
}

}  // namespace zqv::clasificacion
