#include "backup/ArchivoZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sys/Zip.h"

namespace zqv::backup {

namespace {

// The entry's path inside the folder, or empty when it would leave it.
QString Ruta_Segura(const QString& carpeta, QString nombre) {
  nombre.replace(u'\\', u'/');
  if (nombre.isEmpty() || nombre.startsWith(u'/') || (nombre.size() > 1 && nombre.at(1) == u':')) return {};
  for (const QString& parte : nombre.split(u'/', Qt::SkipEmptyParts))
    if (parte == u"..") return {};
  const QString base = QDir(carpeta).absolutePath();
  const QString ruta = QDir::cleanPath(base + u'/' + nombre);
  if (!ruta.startsWith(base + u'/')) return {};
  return ruta;
}

}  // namespace

bool Descomprime_Zip(const QString& archivo, const QString& carpeta, QString* error) {
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return falla(f.errorString());
  if (quint64(f.size()) > sys::kTamanoMaximoZip)
    return falla(QStringLiteral("El archivo comprimido es demasiado grande."));
  std::vector<sys::EntradaZip> entradas;
  if (!sys::Lee_Zip(f.readAll(), &entradas, error)) return false;

  // Every path is checked before anything is written, so a crafted entry leaves no partial folder.
  std::vector<QString> rutas;
  rutas.reserve(entradas.size());
  for (const sys::EntradaZip& e : entradas) {
    const QString ruta = Ruta_Segura(carpeta, e.nombre);
    if (ruta.isEmpty())
      return falla(QStringLiteral("El archivo comprimido contiene una ruta no permitida: %1").arg(e.nombre));
    rutas.push_back(ruta);
  }
  for (size_t i = 0; i < entradas.size(); ++i) {
    const sys::EntradaZip& e = entradas[i];
    if (e.nombre.endsWith(u'/') || e.nombre.endsWith(u'\\')) {
      QDir().mkpath(rutas[i]);
      continue;
    }
    QDir().mkpath(QFileInfo(rutas[i]).absolutePath());
    QFile salida(rutas[i]);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(e.datos) != e.datos.size())
      return falla(salida.errorString());
  }
  return true;
}

}  // namespace zqv::backup
