/*
 * Collects the picture names in a report's DIAGRAMA rows and later deletes the files that no row
 * names. The names must be read before those rows go and the removal run after, because each name
 * is looked up again across the whole table. A name check comes before every deletion.
 */
#include "core/ImagenesDiagrama.h"

#include <QFile>

#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::core {

QStringList Imagenes_De_Diagramas(db::Database& base, const QString& claveSistema) {
  QStringList nombres;
  auto rs = base.OpenRecordset(QStringLiteral("SELECT diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ?"),
                               {claveSistema}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString nombre = rs[QStringLiteral("diag_nom_arch")].toString();
    // Windows file names ignore case, so "A.svg" and "a.svg" are one file and give one entry, the
    // first spelling read.
    if (!nombre.isEmpty() && !nombres.contains(nombre, Qt::CaseInsensitive)) nombres << nombre;
  }
  rs.Close();
  return nombres;
}

void Elimina_Imagenes_Sin_Uso(db::Database& base, const QStringList& nombres) {
  for (const QString& nombre : nombres) {
    if (!Es_Nombre_Imagen_Diagrama(nombre)) continue;
    bool enUso = true;
    try {
      auto rs = base.OpenRecordset(QStringLiteral("SELECT 1 FROM DIAGRAMA WHERE diag_nom_arch = ?"), {nombre},
                                   db::dbOpenSnapshot);
      enUso = !rs.Eof();
      rs.Close();
    } catch (const db::ErrorBD& e) {
      // The command that called is already stored: a file it cannot read now only leaves the
      // unused pictures in the folder, which is no reason to tell the user it failed.
      if (!e.DelArchivo()) throw;
      sys::Escribe_Bitacora(QStringLiteral("No se revisaron las imágenes sin uso: ") + e.Description());
      return;
    }
    if (enUso) continue;
    const QString relativa = QLatin1Char('\\') + nombre;
    if (sys::Existe_Archivo(relativa)) QFile::remove(sys::Ruta_Aplicacion(relativa));
  }
}

bool Es_Nombre_Imagen_Diagrama(const QString& nombre) {
  static const QString prohibidos = QStringLiteral("\\/:*?\"<>|");
  // Four characters are only the extension: ".svg" alone is refused, while "a.svg", with five,
  // goes on.
  if (nombre.size() <= 4 || !(nombre.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive) ||
                              nombre.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)))
    return false;
  // Only leading blanks can fail here, since the name is already known to end in its extension.
  if (nombre.trimmed() != nombre) return false;
  for (const QChar c : nombre)
    if (c.unicode() < 0x20 || prohibidos.contains(c)) return false;
  return true;
}

}  // namespace zqv::core
