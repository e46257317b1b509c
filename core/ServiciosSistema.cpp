/*
 * Puts the platform's scratch-folder and program calls behind the core's error rules: a folder
 * call that reports failure becomes an ErrorSistema carrying its text, while a launch that throws
 * becomes -1.
 */
#include "core/ServiciosSistema.h"

#include "core/ErrorSistema.h"
#include "platform/sys/CarpetaTemporal.h"
#include "platform/sys/Procesos.h"

namespace zqv::core {

namespace {
ErrorSistema ErrorDeRuta(const QString& detalle) {
  return ErrorSistema(75, QStringLiteral("Error de acceso a la ruta o el archivo: %1").arg(detalle));
}
}  // namespace

void Borra_Carpeta_Temporal() {
  QString error;
  if (!zqv::sys::Borra_Carpeta_Temporal(&error)) throw ErrorDeRuta(error);
}

void Crea_Carpeta_Temporal() {
  QString error;
  if (!zqv::sys::Crea_Carpeta_Temporal(&error)) throw ErrorDeRuta(error);
}

int Ejecuta_Programa_Y_Espera(const QString& programa, const QStringList& argumentos) {
  try {
    return zqv::sys::Ejecuta_Programa_Y_Espera(programa, argumentos);
  } catch (...) {
    // Exceptions of every type end here, so the caller tests only the returned number.
    return -1;
  }
}

}  // namespace zqv::core
