#include "platform/sys/CarpetaTemporal.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::sys {

namespace {

// Removes everything inside `carpeta`. A link is an entry of its own: removing it leaves what
// it points at untouched, whether a file or a folder outside the scratch folder.
bool Vacia(const QString& carpeta, QString* error) {
  const QFileInfoList entradas =
      QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QFileInfo& entrada : entradas) {
    const QString ruta = entrada.filePath();
    if (entrada.isDir() && !entrada.isSymLink()) {
      if (!Vacia(ruta, error)) return false;
      if (!QDir().rmdir(ruta)) {
        if (error)
          *error = QStringLiteral("No se pudo borrar la carpeta %1").arg(QDir::toNativeSeparators(ruta));
        return false;
      }
    } else {
      QFile archivo(ruta);
      if (!archivo.remove()) {
        if (error)
          *error = QStringLiteral("No se pudo borrar el archivo %1: %2")
                       .arg(QDir::toNativeSeparators(ruta), archivo.errorString());
        return false;
      }
    }
  }
  return true;
}

}  // namespace

QString Carpeta_Temporal() { return Ruta_Aplicacion(QStringLiteral("\\Temporal")); }

bool Borra_Carpeta_Temporal(QString* error) {
  const QString carpeta = Carpeta_Temporal();
  const QFileInfo info(carpeta);
  if (info.isSymLink()) {
    // A link named like the scratch folder is dropped; its target is not ours to empty.
    if (QFile::remove(carpeta)) return true;
    if (error) *error = QStringLiteral("No se pudo borrar %1").arg(QDir::toNativeSeparators(carpeta));
    return false;
  }
  if (!info.exists()) return true;
  if (!info.isDir()) {
    if (error) *error = QStringLiteral("%1 no es una carpeta").arg(QDir::toNativeSeparators(carpeta));
    return false;
  }
  if (!Vacia(carpeta, error)) return false;
  if (!QDir().rmdir(carpeta)) {
    if (error)
      *error = QStringLiteral("No se pudo borrar la carpeta %1").arg(QDir::toNativeSeparators(carpeta));
    return false;
  }
  return true;
}

bool Crea_Carpeta_Temporal(QString* error) {
  if (!Borra_Carpeta_Temporal(error)) return false;
  // Created under its own name, whatever the case of a folder removed above.
  const QString carpeta = Carpeta_Aplicacion() + QStringLiteral("/Temporal");
  if (!QDir().mkdir(carpeta)) {
    if (error)
      *error = QStringLiteral("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(carpeta));
    return false;
  }
  return true;
}

}  // namespace zqv::sys
