#include "sections/sec5/datos/CriteriosSeccion5.h"

#include "core/Criterios.h"

namespace zqv::sec5 {

QString Aplica_Resultado_Criterio(short criterio, bool cumple,
                                  const std::function<QString(const QString&)>& compone) {
  const QString respuesta = core::Registra_Resultado_Criterio(criterio, QString());
  if (respuesta.isEmpty()) return {};
  const QString catalogo = respuesta.section(u'$', 0, 0);
  if (cumple) {
    core::Registra_Resultado_Criterio(criterio, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(criterio, QStringLiteral("Criterio correcto"));
    return {};
  }
  core::Registra_Resultado_Criterio(criterio, QStringLiteral("0"));
  const QString mensaje = compone ? compone(catalogo) : catalogo;
  core::Actualiza_Mensaje_Criterio(criterio, mensaje);
  return mensaje;
}

void Registra_No_Aplicable(short criterio) {
  core::Registra_Resultado_Criterio(criterio, QStringLiteral("1"));
  core::Actualiza_Mensaje_Criterio(criterio, QStringLiteral("Criterio no aplicable a este establecimiento"));
}

}  // namespace zqv::sec5
