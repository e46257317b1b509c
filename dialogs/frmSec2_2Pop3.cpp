/*
 * Builds the list from two fixed entries, NA and ND, followed by the CATTAG rows; ListaMarcas is
 * given the sizes, the "other" code and its caption.
 */
#include "dialogs/frmSec2_2Pop3.h"

#include "core/ui/LlenaListas.h"
#include "platform/ui/ListBox.h"

namespace zqv::dialogos {

frmSec2_2Pop3::frmSec2_2Pop3(OrigenLista& origen)
    : ListaMarcas(QStringLiteral("frmSec2_2Pop3"), origen,
                  {3600, 2730, QStringLiteral("OC1"), QStringLiteral("Especificar sistema o equipo de control"),
                   true, 0}) {}

void frmSec2_2Pop3::Carga_Catalogo() {
  // The fixed entries are added by hand, so a repeated load would duplicate them without this.
  List1->Clear();
  List1->AddItem(QStringLiteral("NA  No se cuenta con sistemas o equpos de control de emisiones"));
  List1->AddItem(QStringLiteral("ND  No existe información disponible"));
  core::Llena_Combo_Tres_Campos(*List1, QStringLiteral("SELECT ctag_clve, ctag_desc, ctag_index FROM CATTAG"), 0,
                                1, 2);
}

}  // namespace zqv::dialogos
