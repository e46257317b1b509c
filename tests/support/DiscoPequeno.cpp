/*
 * Gives a test a real file system of a chosen size by mounting a tmpfs on a temporary folder,
 * which needs superuser rights. If the folder or the mount fails, the constructor keeps the reason
 * and leaves montado_ unset. Once mounted, Deja_Libres uses up space with a filler file and Libera
 * gives it back by deleting that file.
 */
#include "tests/support/DiscoPequeno.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

namespace zqv::pruebas {

namespace {
const char* const kRelleno = ".relleno";
}

DiscoPequeno::DiscoPequeno(qint64 tamano) {
  if (!dir_.isValid()) {
    motivo_ = QStringLiteral("no se pudo crear la carpeta temporal");
    return;
  }
  const QByteArray opciones = "size=" + QByteArray::number(tamano) + ",mode=0777";
  if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              opciones.constData()) != 0) {
    motivo_ = QStringLiteral("no se pudo montar un tmpfs (%1); hace falta ser super-usuario")
                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  montado_ = true;
}

DiscoPequeno::~DiscoPequeno() {
  // MNT_DETACH lets the unmount succeed while files are still open. It comes before dir_ is
  // destroyed, which then removes the bare mount point.
  if (montado_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString DiscoPequeno::Ruta(const QString& relativa) const {
  return relativa.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(relativa);
}

qint64 DiscoPequeno::Libres() const {
  struct statvfs v {};
  if (::statvfs(QFile::encodeName(dir_.path()).constData(), &v) != 0) return -1;
  // Counts the blocks open to unprivileged users, in units of f_frsize; -1 means the query failed.
  return qint64(v.f_bavail) * qint64(v.f_frsize);
}

bool DiscoPequeno::Deja_Libres(qint64 libres) {
  const int fd = ::open(QFile::encodeName(Ruta(QString::fromLatin1(kRelleno))).constData(),
                        O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  static const QByteArray bloque(4096, 'r');
  bool bien = true;
  // Free space is measured again after each write because tmpfs hands out whole pages. With
  // 4096-byte pages, 12288 free and 5000 wanted, it writes 4096 and then 3192, ending at 4096, a
  // little under the request. If less is free already, nothing is written.
  for (qint64 sobra = Libres() - libres; bien && sobra > 0; sobra = Libres() - libres) {
    const qint64 n = std::min<qint64>(sobra, bloque.size());
    // A short write counts as failure too.
    bien = ::write(fd, bloque.constData(), size_t(n)) == n;
  }
  ::close(fd);
  return bien;
}

void DiscoPequeno::Libera() { QFile::remove(Ruta(QString::fromLatin1(kRelleno))); }

}  // namespace zqv::pruebas
