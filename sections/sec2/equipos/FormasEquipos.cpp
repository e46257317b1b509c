#include "sections/sec2/equipos/FormasEquipos.h"

#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RegistroFormas.h"
#include "sections/sec2/equipos/CriteriosTabla211.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_11.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_12.h"
#include "sections/sec2/equipos/frmSec1_1Pop2_3.h"
#include "sections/sec2/equipos/frmSec2_11.h"

namespace zqv::sec2 {

namespace {

// A dialog that refuses its input unloads itself while loading; then there is nothing to show.
template <class Dialogo>
ui::Forma* Abre_Dialogo() {
  auto* dialogo = new Dialogo();
  dialogo->SetLiberarAlDescargar(true);
  dialogo->Load();
  return dialogo->Cargada() ? dialogo : nullptr;
}

}  // namespace

void Registra_Formas_Equipos_Seccion2() {
  Registra_Criterios_Equipos_Tabla211();
  core::Registra_Forma_Seccion<frmSec2_11>(QStringLiteral("frmSec2_11"));
  core::Registra_Forma(QStringLiteral("frmSec1_1Pop2_11"), []() -> ui::Forma* {
    // While open it keeps the process it was opened for; a new request only brings it forward.
    if (ui::Forma* abierta = ui::Forms::Busca(QStringLiteral("frmSec1_1Pop2_11"))) return abierta;
    auto* dialogo = new frmSec1_1Pop2_11();
    dialogo->SetLiberarAlDescargar(true);
    dialogo->Load();
    return dialogo->Cargada() ? dialogo : nullptr;
  });
  // The stack and emission dialogs of a process: nothing in the diagram opens them yet.
  core::Registra_Forma(QStringLiteral("frmSec1_1Pop2_12"), [] { return Abre_Dialogo<frmSec1_1Pop2_12>(); });
  core::Registra_Forma(QStringLiteral("frmSec1_1Pop2_3"), [] { return Abre_Dialogo<frmSec1_1Pop2_3>(); });
}

}  // namespace zqv::sec2
