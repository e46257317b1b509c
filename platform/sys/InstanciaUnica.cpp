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
  if (mDescriptor < 0) return;
  // Whoever made it lets every other user open it, whatever their file mask.
  struct stat datos {};
  if (::fstat(mDescriptor, &datos) == 0 && datos.st_uid == ::geteuid() && (datos.st_mode & 0444) != 0444)
    ::fchmod(mDescriptor, 0644);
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

bool Hay_Instancia_Previa() {
  static std::unique_ptr<Instancia_Unica> propia;
  static QString carpetaPropia;
  const QString carpeta = Carpeta_Aplicacion();
  if (propia && carpeta == carpetaPropia) return false;
  propia.reset();
  auto instancia = std::make_unique<Instancia_Unica>(carpeta);
  if (instancia->Otra_Instancia()) return true;
  propia = std::move(instancia);
  carpetaPropia = carpeta;
  return false;
}

}  // namespace zqv::sys
