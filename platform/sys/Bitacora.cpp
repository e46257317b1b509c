#include "platform/sys/Bitacora.h"

#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

namespace zqv::sys {

QString Linea_Bitacora(const QString& mensaje, const QDateTime& momento) {
  // A message that spans lines would split the entry; the log keeps one entry per line.
  QString texto = mensaje;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
  return texto + QStringLiteral("   ") + momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
         QStringLiteral("\r\n");
}

void Escribe_Bitacora(const QString& mensaje) {
  if (mensaje.isEmpty()) return;
  Agrega_Archivo_1252(Ruta_Aplicacion(QStringLiteral("\\bitades.log")),
                      Linea_Bitacora(mensaje, QDateTime::currentDateTime()));
}

}  // namespace zqv::sys
