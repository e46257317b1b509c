/*
 * Resolves program-style paths against one process-wide base folder, guarded by a mutex so that it
 * can be changed while other threads read it. Ruta_Aplicacion takes the base once, then matches
 * the path against the disk one component at a time. The existence checks go through it, so they
 * accept the same spellings.
 */
#include "platform/sys/CarpetaAplicacion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace zqv::sys {

namespace {

QMutex gCandado;
QString gCarpeta;  // empty: the executable's folder

// Stops at one character so that the root "/" survives; stripped to an empty text, it would make
// gCarpeta mean the executable's folder.
QString Quita_Separador_Final(QString carpeta) {
  while (carpeta.size() > 1 && carpeta.endsWith(u'/')) carpeta.chop(1);
  return carpeta;
}

// The entry of `carpeta` whose name equals `nombre` without regard to case, or `nombre` itself
// when the exact name exists or none matches.
QString Busca_Nombre(const QString& carpeta, const QString& nombre) {
  if (QFileInfo::exists(carpeta + u'/' + nombre)) return nombre;
  const QStringList entradas =
      QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entrada : entradas)
    if (entrada.compare(nombre, Qt::CaseInsensitive) == 0) return entrada;
  return nombre;
}

}  // namespace

QString Carpeta_Aplicacion() {
  QMutexLocker bloqueo(&gCandado);
  if (!gCarpeta.isEmpty()) return gCarpeta;
  return Quita_Separador_Final(QCoreApplication::applicationDirPath());
}

void Establece_Carpeta_Aplicacion(const QString& carpeta) {
  QMutexLocker bloqueo(&gCandado);
  gCarpeta = carpeta.isEmpty() ? QString() : Quita_Separador_Final(QDir::fromNativeSeparators(carpeta));
}

QString Ruta_Aplicacion(const QString& ruta) {
  QString texto = ruta;
  texto.replace(u'\\', u'/');
  // Skipping empty parts drops the leading separator and doubled ones: "\Estatal\\cfrg" gives
  // "Estatal", "cfrg".
  const QStringList partes = texto.split(u'/', Qt::SkipEmptyParts);
  QString resultado = Carpeta_Aplicacion();
  for (const QString& parte : partes) {
    if (parte == QLatin1String(".")) continue;
    if (parte == QLatin1String("..")) return {};
    // Each lookup searches the folder as already matched on disk: after "Complementos" resolves to
    // "complementos", the next name is sought in there.
    resultado += u'/' + Busca_Nombre(resultado, parte);
  }
  return resultado;
}

bool Existe_Archivo(const QString& ruta) {
  const QString real = Ruta_Aplicacion(ruta);
  return !real.isEmpty() && QFileInfo(real).isFile();
}

bool Existe_Carpeta(const QString& ruta) {
  const QString real = Ruta_Aplicacion(ruta);
  return !real.isEmpty() && QFileInfo(real).isDir();
}

}  // namespace zqv::sys
