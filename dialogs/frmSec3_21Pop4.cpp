/*
 * Fills a check list from CATTDESC, key and description; the base ListaMarcas is configured with
 * "OD" as the "other" code and the caption for its text.
 */
#include "dialogs/frmSec3_21Pop4.h"

#include "core/ui/LlenaListas.h"
#include "platform/ui/ListBox.h"

namespace zqv::dialogos {

frmSec3_21Pop4::frmSec3_21Pop4(OrigenLista& origen)
    : ListaMarcas(QStringLiteral("frmSec3_21Pop4"), origen,
                  {3200, 1830, QStringLiteral("OD"), QStringLiteral("Indicar el destino de la descarga"), false,
                   50}) {}

void frmSec3_21Pop4::Carga_Catalogo() {
  core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("SELECT cttd_cve, cttd_desc FROM CATTDESC"), 0, 1);
}

}  // namespace zqv::dialogos
