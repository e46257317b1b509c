#include "sections/sec5/FormasSeccion5.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "sections/sec5/frmSec5_1.h"

namespace zqv::sec5 {

void Registra_Formas_Seccion5() {
  core::Registra_Forma(QStringLiteral("frmSec5_1"), []() -> ui::Forma* {
    // One table window at a time: an open one is shown again rather than doubled.
    if (ui::Forma* abierta = ui::Forms::Busca(QStringLiteral("frmSec5_1"))) return abierta;
    auto* forma = new frmSec5_1();
    forma->SetLiberarAlDescargar(true);
    const core::Globales& g = core::G();
    core::Muestra_Forma_Seccion(*forma, g.gsJurisdiccion == QLatin1String("E") && g.gbEdicionEstatal);
    return forma;
  });
}

}  // namespace zqv::sec5
