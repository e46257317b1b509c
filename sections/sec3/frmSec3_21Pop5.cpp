#include "sections/sec3/frmSec3_21Pop5.h"

#include "core/ui/LlenaListas.h"
#include "platform/ui/ListBox.h"

namespace zqv::sec3 {

frmSec3_21Pop5::frmSec3_21Pop5(dialogos::OrigenLista& origen)
    : ListaMarcas(QStringLiteral("frmSec3_21Pop5"), origen,
                  {3600, 2730, QStringLiteral("OT1"), QStringLiteral("Otros tratamientos (especifique)"), true,
                   0}) {}

void frmSec3_21Pop5::Carga_Catalogo() {
  const QString tipo = origen_.Tipo_Descarga();
  if (tipo != QLatin1String("E") && tipo != QLatin1String("T")) return;
  List1->Clear();
  if (tipo == QLatin1String("E"))
    core::Llena_Combo_Tres_Campos(*List1, QStringLiteral("SELECT * FROM CATTRAGUA WHERE ctagua_clave <> 'ST'"), 0, 1,
                                  2);
  else
    core::Llena_Combo_Tres_Campos(*List1, QStringLiteral("SELECT * FROM CATTRAGUA"), 0, 1, 2);
}

void frmSec3_21Pop5::Despliega() {
  Carga_Catalogo();
  ListaMarcas::Despliega();
}

}  // namespace zqv::sec3
