/*
 * Builds the core routines' numbered errors and, for a handler that holds only a std::exception,
 * recovers number and description by trying this error type first and the data layer's ErrorBD
 * next.
 */
#include "core/ErrorSistema.h"

#include "platform/db/ErrorBD.h"

namespace zqv::core {

// The base class gets the description as UTF-8 for what(), while Description() returns the QString
// kept here.
ErrorSistema::ErrorSistema(int numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion) {}

ErrorSistema ErrorSistema::SubindiceFueraDeIntervalo() {
  return ErrorSistema(9, QStringLiteral("Subíndice fuera del intervalo"));
}
ErrorSistema ErrorSistema::Desbordamiento() { return ErrorSistema(6, QStringLiteral("Desbordamiento")); }
ErrorSistema ErrorSistema::TiposNoCoinciden() {
  return ErrorSistema(13, QStringLiteral("No coinciden los tipos"));
}
ErrorSistema ErrorSistema::ArchivoNoEncontrado() {
  return ErrorSistema(53, QStringLiteral("No se ha encontrado el archivo"));
}
ErrorSistema ErrorSistema::ErrorEntradaSalida(const QString& detalle) {
  return ErrorSistema(57, QStringLiteral("Error de E/S en dispositivo: %1").arg(detalle));
}

// 0 means an exception that carries no number of its own, such as a plain std::exception.
int Numero_Error(const std::exception& e) {
  if (auto* s = dynamic_cast<const ErrorSistema*>(&e)) return s->Number();
  if (auto* d = dynamic_cast<const zqv::db::ErrorBD*>(&e)) return d->Number();
  return 0;
}

QString Descripcion_Error(const std::exception& e) {
  if (auto* s = dynamic_cast<const ErrorSistema*>(&e)) return s->Description();
  if (auto* d = dynamic_cast<const zqv::db::ErrorBD*>(&e)) return d->Description();
  return QString::fromUtf8(e.what());
}

}  // namespace zqv::core
