/*
 * Hands a criterion's outcome to the core recorders and returns just the message text.
 */
#include "sections/sec5/datos/CriteriosSeccion5.h"

#include "core/Criterios.h"

namespace zqv::sec5 {

QString Aplica_Resultado_Criterio(short criterio, bool cumple,
                                  const std::function<QString(const QString&)>& compone) {
  return core::Anota_Criterio(criterio, cumple, compone).mensaje;
}

void Registra_No_Aplicable(short criterio) {
  // Stores the pass first, then sets the fixed not-applicable text as its message.
  core::Registra_Resultado_Criterio(criterio, QStringLiteral("1"));
  core::Actualiza_Mensaje_Criterio(criterio, QStringLiteral("Criterio no aplicable a este establecimiento"));
}

}  // namespace zqv::sec5
