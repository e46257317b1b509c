#include "core/ui/RegistroCriterios.h"

#include "core/Criterios.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

void Registra_Criterio(short n, bool paso, const QString& titulo,
                       const std::function<QString(QString)>& completa, bool soloConBandera,
                       const QString& aviso, bool conBandera) {
  const CriterioAnotado a = Anota_Criterio(n, paso, completa, conBandera);
  if (!a.fallo) return;
  if (!soloConBandera || a.bandera == QLatin1String("A"))
    ui::MsgBox(aviso.isEmpty() ? a.mensaje : aviso, ui::vbInformation, titulo);
}

bool Registra_Criterio_Por_Bandera(short n, bool paso, const QString& titulo) {
  const CriterioAnotado a = Anota_Criterio(n, paso, {}, false, QLatin1Char('O'));
  if (!a.fallo) return true;
  if (a.alto || a.bandera.startsWith(QLatin1Char('W'))) ui::MsgBox(a.mensaje, ui::vbInformation, titulo);
  return !a.alto;
}

}  // namespace zqv::core
