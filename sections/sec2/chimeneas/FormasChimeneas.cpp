#include "sections/sec2/chimeneas/FormasChimeneas.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "sections/sec2/chimeneas/frmSec2_12.h"

namespace zqv::sec2 {

void Registra_Formas_Chimeneas_Seccion2() {
  core::Registra_Forma(QStringLiteral("frmSec2_12"), []() -> ui::Forma* {
    // One table window at a time: an open one is shown again rather than doubled.
    if (ui::Forma* abierta = ui::Forms::Busca(QStringLiteral("frmSec2_12"))) return abierta;
    auto* forma = new frmSec2_12();
    forma->SetLiberarAlDescargar(true);
    core::Muestra_Forma_Seccion(*forma, core::Vista_Estatal());
    return forma;
  });
}

}  // namespace zqv::sec2
