#include "sections/sec5/datos/CriteriosSeccion5.h"

#include "core/Criterios.h"

namespace zqv::sec5 {

QString Mensaje_Criterio(short criterio) {
  const QString respuesta = core::Registra_Resultado_Criterio(criterio, QString());
  return respuesta.left(respuesta.indexOf(QLatin1Char('$')));
}

bool Aplica_Resultado_Criterio(short criterio, bool cumple, const std::function<QString(const QString&)>& compone,
                               const QString& titulo, const AvisoCriterio& avisa) {
  const QString respuesta = core::Registra_Resultado_Criterio(criterio, QString());
  if (respuesta.isEmpty()) return false;
  if (cumple) {
    core::Registra_Resultado_Criterio(criterio, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(criterio, QStringLiteral("Criterio correcto"));
    return true;
  }
  core::Registra_Resultado_Criterio(criterio, QStringLiteral("0"));
  const QString catalogo = respuesta.left(respuesta.indexOf(QLatin1Char('$')));
  const QString mensaje = compone ? compone(catalogo) : catalogo;
  if (avisa) avisa(mensaje, titulo);
  core::Actualiza_Mensaje_Criterio(criterio, mensaje);
  return true;
}

}  // namespace zqv::sec5
