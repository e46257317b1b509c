/*
 * Lays out a throwaway application folder for a test and points the whole process at it until the
 * object dies. The constructor copies the shipped files, then a database taken from a template
 * that is built on first demand and kept in function statics for later folders. The first error
 * found stops the remaining copying, is kept in the object and is reported to gtest. Because the
 * application folder is one setting per process, objects whose lives overlap must be destroyed in
 * reverse order of creation.
 */
#include "tests/support/CarpetaAplicacionTemporal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "data/builder/ConstruyeBase.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"

namespace zqv::pruebas {

namespace {

const QString kNombreBase = QStringLiteral("Dbzolp.accdb");

// The database built from data/ once for the whole test process; empty with *error set when
// the build failed (every later call reports the same failure).
QString Base_Plantilla(QString* error) {
  // Static, so the template's folder outlives each test and is removed when the process ends.
  static std::unique_ptr<QTemporaryDir> dir;
  static QString ruta;
  static QString fallo;
  // Either string being set means the build was already tried; a failed build is not repeated.
  if (!ruta.isEmpty() || !fallo.isEmpty()) {
    if (error) *error = fallo;
    return ruta;
  }
  dir = std::make_unique<QTemporaryDir>();
  if (!dir->isValid()) {
    fallo = QStringLiteral("no se pudo crear la carpeta de la base de prueba: ") + dir->errorString();
  } else {
    const QString destino = dir->filePath(kNombreBase);
    QString errorBase;
    if (datos::Construye_Base(QStringLiteral(ZQV_DATA_DIR), destino, &errorBase))
      ruta = destino;
    else
      fallo = QStringLiteral("no se pudo construir la base de prueba: ") + errorBase;
  }
  if (error) *error = fallo;
  return ruta;
}

// Walks files only, so an empty subfolder is not reproduced. It stops at the first failure,
// leaving what was already copied, and `error` must not be null.
bool Copia_Carpeta(const QString& origen, const QString& destino, QString* error) {
  QDirIterator it(origen, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  const QDir base(origen);
  while (it.hasNext()) {
    const QString archivo = it.next();
    // The path relative to the source keeps the subfolders: "a/b.ini" under `origen` lands at
    // "a/b.ini" under `destino`.
    const QString copia = destino + u'/' + base.relativeFilePath(archivo);
    if (!QDir().mkpath(QFileInfo(copia).path()) || !QFile::copy(archivo, copia)) {
      *error = QStringLiteral("no se pudo copiar ") + archivo;
      return false;
    }
    // Copies of read-only sources must stay writable for the tests that change them.
    QFile::setPermissions(copia, QFile::permissions(copia) | QFile::WriteOwner);
  }
  return true;
}

}  // namespace

// The current folder is saved in the initialiser, before the body replaces it.
CarpetaAplicacionTemporal::CarpetaAplicacionTemporal(bool conBase) : mAnterior(sys::Carpeta_Aplicacion()) {
  if (!mDir.isValid()) {
    mError = QStringLiteral("no se pudo crear la carpeta temporal: ") + mDir.errorString();
  } else {
    mRuta = QDir(mDir.path()).absolutePath();
    Copia_Carpeta(QStringLiteral(ZQV_DATA_DIR "/aplicacion"), mRuta, &mError);
  }
  if (mError.isEmpty() && conBase) {
    const QString plantilla = Base_Plantilla(&mError);
    if (mError.isEmpty()) {
      const QString copia = mRuta + u'/' + kNombreBase;
      // Tests write to this copy; the template must stay as built for the folders that follow.
      if (QFile::copy(plantilla, copia))
        QFile::setPermissions(copia, QFile::permissions(copia) | QFile::WriteOwner);
      else
        mError = QStringLiteral("no se pudo copiar la base de prueba");
    }
  }
  // ADD_FAILURE does not stop the test, so callers still have to check Valida before going on.
  if (!mError.isEmpty()) ADD_FAILURE() << "Carpeta de aplicación de prueba: " << mError.toStdString();
  // Done even after a failed copy, so a test that carries on works in the temporary folder and not
  // in the previous one.
  if (!mRuta.isEmpty()) sys::Establece_Carpeta_Aplicacion(mRuta);
}

// This body runs before mDir is destroyed, so the process has left the folder by the time it is
// deleted.
CarpetaAplicacionTemporal::~CarpetaAplicacionTemporal() { sys::Establece_Carpeta_Aplicacion(mAnterior); }

// "\Estatal\cfrg" becomes "/Estatal/cfrg", loses its leading slash and is joined to mRuta. An
// empty path, or one of separators alone, gives the folder itself.
QString CarpetaAplicacionTemporal::Ruta(const QString& relativa) const {
  QString texto = relativa;
  texto.replace(u'\\', u'/');
  while (texto.startsWith(u'/')) texto.remove(0, 1);
  return texto.isEmpty() ? mRuta : mRuta + u'/' + texto;
}

bool CarpetaAplicacionTemporal::Escribe_Archivo(const QString& relativa, const QString& texto) const {
  const QString ruta = Ruta(relativa);
  return QDir().mkpath(QFileInfo(ruta).path()) && sys::Escribe_Archivo_1252(ruta, texto);
}

}  // namespace zqv::pruebas
