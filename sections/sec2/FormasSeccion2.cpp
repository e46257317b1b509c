#include "sections/sec2/FormasSeccion2.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec2/frmSec2_2.h"
#include "sections/sec2/normas/CumplimientoNormativo.h"
#include "sections/sec2/normas/ValoresNormados.h"

namespace zqv::sec2 {

void Registra_Formas_Seccion2() {
  // A save of table 2.2 ends with its criteria: every outcome is computed before the first is
  // recorded, so a failing query leaves all of them as they were.
  Registra_Criterios_Tabla22(
      [](frmSec2_2&) {
        db::Database& base = core::G().gdbBase;
        const ResultadoTabla22 r = Evalua_Criterios_Tabla22(base, EstadoReporte::De_Globales());
        Registra_Resultado_Tabla22(base, r, [](const QString& texto, const QString& titulo) {
          ui::MsgBox(texto, ui::vbInformation, titulo);
        });
      },
      {});
  core::Registra_Forma(QStringLiteral("frmSec2_2"), []() -> ui::Forma* {
    // One table window at a time: an open one is shown again rather than doubled.
    if (ui::Forma* abierta = ui::Forms::Busca(QStringLiteral("frmSec2_2"))) return abierta;
    auto* forma = new frmSec2_2();
    forma->SetLiberarAlDescargar(true);
    const core::Globales& g = core::G();
    core::Muestra_Forma_Seccion(*forma, g.gsJurisdiccion == QLatin1String("E") && g.gbEdicionEstatal);
    return forma;
  });
}

}  // namespace zqv::sec2
