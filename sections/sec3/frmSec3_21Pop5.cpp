/*
 * Fills the treatment check list from the catalogue by the discharge type that the calling row
 * reports: type E gets the catalogue without ST, type T gets it whole, and another type, such as
 * an empty one, leaves the list empty.
 */
#include "sections/sec3/frmSec3_21Pop5.h"

#include "core/ui/LlenaListas.h"
#include "platform/ui/ListBox.h"

namespace zqv::sec3 {

frmSec3_21Pop5::frmSec3_21Pop5(dialogos::OrigenLista& origen)
    : ListaMarcas(QStringLiteral("frmSec3_21Pop5"), origen,
                  {3600, 2730, QStringLiteral("OT1"), QStringLiteral("Otros tratamientos (especifique)"), true,
                   0}) {}

void frmSec3_21Pop5::Carga_Catalogo() {
  // A row without its destination has no treatments to offer, not those of the row before.
  List1->Clear();
  const QString tipo = origen_.Tipo_Descarga();
  if (tipo != QLatin1String("E") && tipo != QLatin1String("T")) return;
  if (tipo == QLatin1String("E"))
    core::Llena_Combo_Tres_Campos(*List1, QStringLiteral("SELECT * FROM CATTRAGUA WHERE ctagua_clave <> 'ST'"), 0, 1,
                                  2);
  else
    core::Llena_Combo_Tres_Campos(*List1, QStringLiteral("SELECT * FROM CATTRAGUA"), 0, 1, 2);
}

QString frmSec3_21Pop5::Motivo_Lista_Vacia() const {
  return QStringLiteral("Elija primero el destino de la descarga");
}

// The list is refilled before the base class shows it, because the row's type may have changed
// since the last opening.
void frmSec3_21Pop5::Despliega() {
  Carga_Catalogo();
  ListaMarcas::Despliega();
}

}  // namespace zqv::sec3
