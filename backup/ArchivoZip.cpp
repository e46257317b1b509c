/*
 * Unpacks an archive in two passes over its entries: the first turns each name into a full path
 * under the target folder, the second creates folders and copies file contents. Both passes use
 * the same entry index, so rutas[i] belongs to entry i.
 */
#include "backup/ArchivoZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sys/Zip.h"

namespace zqv::backup {

namespace {

// The entry's path inside the folder, or empty when it would leave it.
QString Ruta_Segura(const QString& carpeta, QString nombre) {
  // Done first, so that a name such as "..\x" is split at its separator and its ".." is seen
  // below.
  nombre.replace(u'\\', u'/');
  if (nombre.isEmpty() || nombre.startsWith(u'/') || (nombre.size() > 1 && nombre.at(1) == u':')) return {};
  for (const QString& parte : nombre.split(u'/', Qt::SkipEmptyParts))
    if (parte == u"..") return {};
  const QString base = QDir(carpeta).absolutePath();
  const QString ruta = QDir::cleanPath(base + u'/' + nombre);
  // The added slash matters: with base "/a/b", the path "/a/bc" would pass a plain prefix test. An
  // entry named "." resolves to the base itself and is refused too.
  if (!ruta.startsWith(base + u'/')) return {};
  return ruta;
}

}  // namespace

bool Descomprime_Zip(const QString& archivo, const QString& carpeta, QString* error) {
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  const auto zip = sys::LectorZip::Abre(archivo, sys::kLimitesRespaldo, nullptr, error);
  if (!zip) return false;

  // Every path is checked before anything is written, so a crafted entry leaves no partial folder.
  std::vector<QString> rutas;
  rutas.reserve(size_t(zip->Entradas()));
  for (int i = 0; i < zip->Entradas(); ++i) {
    const QString ruta = Ruta_Segura(carpeta, zip->Nombre(i));
    if (ruta.isEmpty())
      return falla(QStringLiteral("El archivo comprimido contiene una ruta no permitida: %1").arg(zip->Nombre(i)));
    rutas.push_back(ruta);
  }
  for (int i = 0; i < zip->Entradas(); ++i) {
    const QString& ruta = rutas[size_t(i)];
    if (zip->Es_Carpeta(i)) {
      QDir().mkpath(ruta);
      continue;
    }
    // An archive may list a file without, or ahead of, an entry for its folder.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile salida(ruta);
    // WriteOnly truncates, so of two entries with the same path the later one remains.
    if (!salida.open(QIODevice::WriteOnly)) return falla(salida.errorString());
    if (!zip->Copia(i, &salida, error)) return false;
  }
  return true;
}

}  // namespace zqv::backup
