#include "sections/sec3/FormasSeccion3.h"

#include "core/ui/RegistroFormas.h"
#include "dialogs/frmSec3_21Pop4.h"
#include "sections/sec3/frmSec3_1.h"
#include "sections/sec3/frmSec3_21Pop5.h"
#include "sections/sec3/frmSec3_22_temp.h"
#include "sections/sec3/frmsec3_21.h"

namespace zqv::sec3 {

void Registra_Formas_Seccion3() {
  core::Registra_Una_Forma<frmSec3_1>(QStringLiteral("frmSec3_1"));
  core::Registra_Una_Forma<frmsec3_21>(QStringLiteral("frmsec3_21"));
  core::Registra_Una_Forma<frmSec3_22_temp>(QStringLiteral("frmSec3_22_temp"));
  // The discharge-origin checklist belongs to the open discharges table, which it writes into.
  core::Registra_Forma(QStringLiteral("frmSec3_21Pop4"), []() -> ui::Forma* {
    auto* tabla = dynamic_cast<frmsec3_21*>(ui::Forms::Busca(QStringLiteral("frmsec3_21")));
    if (!tabla) return nullptr;
    // One checklist serves the table while it is open: between cells it is only hidden.
    if (auto* abierta = ui::Forms::Busca(QStringLiteral("frmSec3_21Pop4"))) return abierta;
    auto* lista = new dialogos::frmSec3_21Pop4(*tabla);
    lista->SetLiberarAlDescargar(true);
    return lista;
  });
  core::Registra_Forma(QStringLiteral("frmSec3_21Pop5"), []() -> ui::Forma* {
    auto* tabla = dynamic_cast<frmsec3_21*>(ui::Forms::Busca(QStringLiteral("frmsec3_21")));
    if (!tabla) return nullptr;
    // One checklist serves the table while it is open: between cells it is only hidden.
    if (auto* abierta = ui::Forms::Busca(QStringLiteral("frmSec3_21Pop5"))) return abierta;
    auto* lista = new frmSec3_21Pop5(*tabla);
    lista->SetLiberarAlDescargar(true);
    return lista;
  });
}

}  // namespace zqv::sec3
