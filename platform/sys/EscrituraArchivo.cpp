#include "platform/sys/EscrituraArchivo.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace zqv::sys {

namespace {

// A large file starts on its way to the disk while the rest is still being made: the sync that
// puts it in place then waits for its last part rather than for the whole file.
constexpr qint64 kParteAlDisco = qint64(8) << 20;
// Writes smaller than this gather before they go to the disk together.
constexpr qint64 kBufer = qint64(64) << 10;

QByteArray Nativa(const QString& ruta) { return QFile::encodeName(ruta); }

// A rename is only lasting once the folder that holds the name has reached the disk.
void Sincroniza_Carpeta(const QString& ruta) {
  const int fd =
      ::open(Nativa(QFileInfo(ruta).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

MotivoEscritura Motivo_De_Error(int codigo) {
  switch (codigo) {
    case 0:
      return MotivoEscritura::Ninguno;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return MotivoEscritura::Lleno;
    case EACCES:
    case EPERM:
    case EROFS:
      return MotivoEscritura::SinPermiso;
    default:
      return MotivoEscritura::EntradaSalida;
  }
}

QString Texto_Sin_Espacio(const QString& que) {
  return QStringLiteral("No hay espacio suficiente en el disco para ") + que + QLatin1Char('.');
}

QString Texto_Motivo(MotivoEscritura motivo, const QString& delSistema) {
  return motivo == MotivoEscritura::Lleno ? QStringLiteral("no hay espacio suficiente en el disco") : delSistema;
}

int Escribe_Todo(int fd, const char* datos, qint64 n) {
  while (n > 0) {
    const ssize_t k = ::write(fd, datos, size_t(std::min<qint64>(n, qint64(1) << 30)));
    if (k < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A file that takes no byte without saying why has no room for them.
    if (k == 0) return ENOSPC;
    datos += k;
    n -= k;
  }
  return 0;
}

QString Ruta_Lado(const QString& ruta) { return ruta + QStringLiteral(".parcial"); }

ArchivoNuevo::ArchivoNuevo(const QString& ruta) : ruta_(ruta), lado_(Ruta_Lado(ruta)) {}

ArchivoNuevo::~ArchivoNuevo() {
  if (fd_ >= 0 || listo_) Descarta();
}

bool ArchivoNuevo::open(OpenMode modo) {
  if (isOpen() || (modo & ReadOnly)) return false;
  error_ = 0;
  listo_ = false;
  escritos_ = alDisco_ = 0;
  bufer_.clear();
  bufer_.reserve(kBufer);
  const QByteArray lado = Nativa(lado_);
  if (::unlink(lado.constData()) != 0 && errno != ENOENT) return Falla(errno);
  fd_ = ::open(lado.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) return Falla(errno);
  // The file it replaces keeps who may read it.
  struct stat anterior {};
  if (::stat(Nativa(ruta_).constData(), &anterior) == 0) ::fchmod(fd_, anterior.st_mode & 07777);
  return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 ArchivoNuevo::writeData(const char* datos, qint64 n) {
  if (fd_ < 0 || error_) return -1;
  // Small writes (the lines of a page) gather here: one system call each would cost more than
  // the line. A large block goes straight on.
  if (qint64(bufer_.size()) + n <= kBufer) {
    bufer_.append(datos, n);
    return n;
  }
  if (!Vacia() || !Pasa(datos, n)) return -1;
  return n;
}

bool ArchivoNuevo::Vacia() {
  if (bufer_.isEmpty()) return true;
  const bool bien = Pasa(bufer_.constData(), bufer_.size());
  bufer_.clear();
  return bien;
}

bool ArchivoNuevo::Pasa(const char* datos, qint64 n) {
  if (const int e = Escribe_Todo(fd_, datos, n)) return Falla(e);
  escritos_ += n;
  if (escritos_ - alDisco_ >= kParteAlDisco) {
    ::sync_file_range(fd_, alDisco_, escritos_ - alDisco_, SYNC_FILE_RANGE_WRITE);
    alDisco_ = escritos_;
  }
  return true;
}

bool ArchivoNuevo::Falla(int codigo) {
  if (!error_) error_ = codigo ? codigo : EIO;
  setErrorString(QString::fromLocal8Bit(::strerror(error_)));
  return false;
}

bool ArchivoNuevo::Confirma(bool enLugar) {
  if (fd_ < 0 || error_) {
    Descarta();
    return error_ ? false : Falla(EBADF);
  }
  if (!Vacia()) {
    Descarta();
    return false;
  }
  // The disk may refuse the bytes only now, when it is asked to keep them.
  const int sincronia = ::fsync(fd_) == 0 ? 0 : errno;
  const int cierre = ::close(fd_) == 0 ? 0 : errno;
  fd_ = -1;
  QIODevice::close();
  if (sincronia || cierre) {
    Falla(sincronia ? sincronia : cierre);
    Descarta();
    return false;
  }
  listo_ = true;
  return !enLugar || Coloca();
}

bool ArchivoNuevo::Coloca() {
  if (!listo_) return false;
  if (::rename(Nativa(lado_).constData(), Nativa(ruta_).constData()) != 0) {
    Falla(errno);
    Descarta();
    return false;
  }
  listo_ = false;
  Sincroniza_Carpeta(ruta_);
  return true;
}

void ArchivoNuevo::Descarta() {
  bufer_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (isOpen()) QIODevice::close();
  ::unlink(Nativa(lado_).constData());
  listo_ = false;
}

int Escribe_Archivo(const QString& ruta, const QByteArray& datos) {
  ArchivoNuevo archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return archivo.Error();
  if (archivo.write(datos) != datos.size() || !archivo.Confirma())
    return archivo.Error() ? archivo.Error() : EIO;
  return 0;
}

int Copia_Archivo(const QString& origen, ArchivoNuevo& destino, bool enLugar, bool* alLeer) {
  if (alLeer) *alLeer = false;
  auto deLectura = [&](int e) {
    if (alLeer) *alLeer = true;
    destino.Descarta();
    return e ? e : EIO;
  };
  const int fd = ::open(Nativa(origen).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return deLectura(errno);
  if (!destino.open(QIODevice::WriteOnly)) {
    ::close(fd);
    return destino.Error();
  }
  QByteArray bloque(1 << 20, Qt::Uninitialized);
  for (;;) {
    const ssize_t k = ::read(fd, bloque.data(), size_t(bloque.size()));
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) {
      const int e = errno;
      ::close(fd);
      return deLectura(e);
    }
    if (k == 0) break;
    if (destino.write(bloque.constData(), k) != k) {
      ::close(fd);
      destino.Descarta();
      return destino.Error() ? destino.Error() : EIO;
    }
  }
  ::close(fd);
  if (!destino.Confirma(enLugar)) return destino.Error() ? destino.Error() : EIO;
  return 0;
}

int Copia_Archivo(const QString& origen, const QString& destino, bool* alLeer) {
  ArchivoNuevo archivo(destino);
  return Copia_Archivo(origen, archivo, true, alLeer);
}

}  // namespace zqv::sys
