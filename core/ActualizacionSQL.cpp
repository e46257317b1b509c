#include "core/ActualizacionSQL.h"

#include <QFile>
#include <QFileInfo>

#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

namespace zqv::core {

QStringList Sentencias_Script_Actualizacion(const QStringList& lineas) {
  QStringList sentencias;
  QString actual;
  bool enSentencia = false;
  for (const QString& linea : lineas) {
    const QString marca = linea.left(1).trimmed();
    const bool terminaEnPuntoYComa = linea.endsWith(QLatin1Char(';'));
    if (marca == QLatin1String("[") || marca == QLatin1String("$") || marca == QLatin1String(";")) continue;
    if (marca == QLatin1String("%")) {
      // A new statement drops whatever was left unfinished.
      actual = linea.mid(1);
      enSentencia = !terminaEnPuntoYComa;
      if (terminaEnPuntoYComa) sentencias << actual;
      continue;
    }
    if (enSentencia) {
      actual += linea;
      if (terminaEnPuntoYComa) {
        sentencias << actual;
        enSentencia = false;
      }
      continue;
    }
    if (!linea.isEmpty()) sentencias << linea;
  }
  return sentencias;
}

void Ejecuta_Actualizacion_SQL() {
  try {
    const QString script = zqv::sys::Ruta_Aplicacion(QStringLiteral("\\Complementos\\sqlupdate.txt"));
    if (script.isEmpty() || !QFileInfo(script).isFile()) return;
    const QString copia = zqv::sys::Ruta_Aplicacion(QStringLiteral("\\Complementos\\sqlactualiza.txt"));
    if (QFileInfo::exists(copia)) QFile::remove(copia);

    QStringList lineas;
    // A script that cannot be read (locked, unreadable) stays where it is for the next start:
    // removing it now would drop statements that never ran.
    if (!zqv::sys::Lee_Lineas_1252(script, &lineas)) return;
    for (const QString& sentencia : Sentencias_Script_Actualizacion(lineas)) {
      // A statement the database rejects is skipped and the ones after it still run; the log
      // keeps which one failed and why, since the script is gone after this start.
      try {
        G().gdbBase.ExecuteAccess(sentencia);
      } catch (const std::exception& e) {
        zqv::sys::Escribe_Bitacora(QStringLiteral("Ejecuta_Actualizacion_SQL: %1 (%2)")
                                       .arg(Descripcion_Error(e), sentencia.simplified()));
      } catch (...) {
        zqv::sys::Escribe_Bitacora(
            QStringLiteral("Ejecuta_Actualizacion_SQL: Error desconocido (%1)").arg(sentencia.simplified()));
      }
    }
    QFile::copy(script, copia);
    QFile::remove(script);
  } catch (...) {
  }
}

}  // namespace zqv::core
