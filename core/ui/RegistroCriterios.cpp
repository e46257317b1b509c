#include "core/ui/RegistroCriterios.h"

#include "core/Criterios.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

void Registra_Criterio(short n, bool paso, const QString& titulo,
                       const std::function<QString(QString)>& completa, bool soloConBandera,
                       const QString& aviso) {
  const QString sonda = Registra_Resultado_Criterio(n, QString());
  if (sonda.isEmpty()) return;
  if (paso) {
    Registra_Resultado_Criterio(n, QStringLiteral("1"));
    Actualiza_Mensaje_Criterio(n, QStringLiteral("Criterio correcto"));
    return;
  }
  const int dolar = sonda.indexOf(QLatin1Char('$'));
  QString mensaje = dolar >= 0 ? sonda.left(dolar) : sonda;
  const QString bandera = dolar >= 0 ? sonda.mid(dolar + 1).trimmed() : QString();
  if (completa) mensaje = completa(mensaje);
  Registra_Resultado_Criterio(n, QStringLiteral("0"));
  if (!soloConBandera || bandera == QLatin1String("A")) ui::MsgBox(aviso.isEmpty() ? mensaje : aviso, ui::vbInformation, titulo);
  Actualiza_Mensaje_Criterio(n, mensaje);
}

}  // namespace zqv::core
