#include "platform/sys/InstanciaUnica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::sys {

Instancia_Unica::Instancia_Unica(const QString& carpeta) {
  const QByteArray ruta = QFile::encodeName(Ruta_Candado(carpeta));
  // Opened for reading where another user made it: a lock needs no more than that.
  mDescriptor = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (mDescriptor < 0) mDescriptor = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC);
  struct stat datos {};
  if (mDescriptor < 0) {
    // A lock file that is there and cannot be opened would let two instances run on one database;
    // one that is not there is a folder the start-up finds it cannot write.
    mInaccesible = ::lstat(ruta.constData(), &datos) == 0;
    return;
  }
  // Something else under its name (a folder, a device) is no lock every instance takes alike.
  if (::fstat(mDescriptor, &datos) != 0 || !S_ISREG(datos.st_mode)) {
    mInaccesible = true;
    ::close(mDescriptor);
    mDescriptor = -1;
    return;
  }
  // Whoever made it lets every other user open it, whatever their file mask.
  if (datos.st_uid == ::geteuid() && (datos.st_mode & 0444) != 0444) ::fchmod(mDescriptor, 0644);
  if (::flock(mDescriptor, LOCK_EX | LOCK_NB) == 0) return;
  mOtra = true;
  ::close(mDescriptor);
  mDescriptor = -1;
}

Instancia_Unica::~Instancia_Unica() {
  // Closing releases the lock; the file stays, since removing it would let a second instance lock
  // a new file while a third still waits on the old one.
  if (mDescriptor >= 0) ::close(mDescriptor);
}

QString Instancia_Unica::Ruta_Candado(const QString& carpeta) {
  return QDir(carpeta).filePath(QStringLiteral(".ZQVE.en_uso"));
}

UsoCarpeta Hay_Instancia_Previa() {
  static std::unique_ptr<Instancia_Unica> propia;
  static QString carpetaPropia;
  const QString carpeta = Carpeta_Aplicacion();
  if (propia && carpeta == carpetaPropia) return UsoCarpeta::Libre;
  propia.reset();
  auto instancia = std::make_unique<Instancia_Unica>(carpeta);
  if (instancia->Otra_Instancia()) return UsoCarpeta::Otra_Instancia;
  if (instancia->Candado_Inaccesible()) return UsoCarpeta::Candado_Inaccesible;
  propia = std::move(instancia);
  carpetaPropia = carpeta;
  return UsoCarpeta::Libre;
}

}  // namespace zqv::sys
