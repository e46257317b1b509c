/*
 * Makes writes under one folder fail with ENOSPC by defining the system's writing functions in
 * this library, ahead of the C library's own. Each wrapper asks Rehusa() about the descriptor
 * being written to, and either reports the failure or forwards the call unchanged. CarpetaLlena
 * only sets and clears the shared state Rehusa() reads, so a single folder is full at a time, for
 * the whole process.
 */
#include "tests/support/lleno/CarpetaLlena.h"

#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace zqv::pruebas {
namespace {

std::atomic<bool> activa{false};
std::atomic<int> rehusadas{0};
// Guards prefijo and salvos, which any writing thread may read while a test sets or clears them.
std::mutex guarda;
std::string prefijo;  // the folder's canonical path, with a final "/"
std::vector<std::string> salvos;  // the paths of the files that still find room

// Whether the file open on `fd` lies under the full folder. Sockets, pipes and the terminal
// name no path and always take their writes.
bool Rehusa(int fd) {
  // Keeps ordinary writes cheap: with no full folder, they take no lock and look up no path.
  if (!activa.load(std::memory_order_relaxed)) return false;
  char enlace[64];
  std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
  char ruta[PATH_MAX];
  // readlink adds no terminator, so one byte is kept back for the zero written below.
  const ssize_t n = ::readlink(enlace, ruta, sizeof ruta - 1);
  if (n <= 0) return false;
  ruta[n] = '\0';
  std::lock_guard<std::mutex> l(guarda);
  // The empty check covers a destructor that ran after activa was read. The final "/" keeps
  // neighbours out: "/tmp/a/" matches "/tmp/a/x" but not "/tmp/ab/x".
  if (prefijo.empty() || std::strncmp(ruta, prefijo.data(), prefijo.size()) != 0) return false;
  for (const std::string& s : salvos)
    if (std::strncmp(ruta, s.data(), s.size()) == 0) return false;
  ++rehusadas;
  errno = ENOSPC;
  return true;
}

template <class F>
F Sistema(const char* nombre) {
  // RTLD_NEXT finds the definition after this one in the search order; a plain lookup could return
  // the wrapper itself and recurse without end.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nombre));
}

}  // namespace

CarpetaLlena::CarpetaLlena(const QString& carpeta, const QStringList& salvo) {
  std::lock_guard<std::mutex> l(guarda);
  // The links in /proc show paths with symbolic links resolved, so the prefix must be canonical
  // too. A folder that does not exist has no canonical path and falls back to the absolute one.
  const QString canonica = QFileInfo(carpeta).canonicalFilePath();
  prefijo = QDir::cleanPath(canonica.isEmpty() ? QFileInfo(carpeta).absoluteFilePath() : canonica).toStdString() +
            "/";
  salvos.clear();
  // Names are relative to the folder: "datos.db" also spares "datos.db-journal", because only the
  // beginning is compared.
  for (const QString& s : salvo) salvos.push_back(prefijo + s.toStdString());
  activa = true;
}

CarpetaLlena::~CarpetaLlena() {
  std::lock_guard<std::mutex> l(guarda);
  activa = false;
  prefijo.clear();
  salvos.clear();
}

// The count runs on across instances, so a test compares it with the value read before its own
// action.
int CarpetaLlena::Rehusadas() { return rehusadas.load(); }

}  // namespace zqv::pruebas

// The system's writing calls, as the program's libraries reach them.
using zqv::pruebas::Rehusa;
using zqv::pruebas::Sistema;

extern "C" {

ssize_t write(int fd, const void* b, size_t n) {
  static auto real = Sistema<ssize_t (*)(int, const void*, size_t)>("write");
  // An empty write needs no room, so it goes to the system even in the full folder.
  if (n > 0 && Rehusa(fd)) return -1;
  return real(fd, b, n);
}

ssize_t pwrite(int fd, const void* b, size_t n, off_t o) {
  static auto real = Sistema<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  if (n > 0 && Rehusa(fd)) return -1;
  return real(fd, b, n, o);
}

ssize_t pwrite64(int fd, const void* b, size_t n, off64_t o) {
  static auto real = Sistema<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  if (n > 0 && Rehusa(fd)) return -1;
  return real(fd, b, n, o);
}

ssize_t writev(int fd, const struct iovec* v, int n) {
  static auto real = Sistema<ssize_t (*)(int, const struct iovec*, int)>("writev");
  if (n > 0 && Rehusa(fd)) return -1;
  return real(fd, v, n);
}

ssize_t pwritev(int fd, const struct iovec* v, int n, off_t o) {
  static auto real = Sistema<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev");
  if (n > 0 && Rehusa(fd)) return -1;
  return real(fd, v, n, o);
}

int fallocate(int fd, int modo, off_t o, off_t n) {
  static auto real = Sistema<int (*)(int, int, off_t, off_t)>("fallocate");
  if (Rehusa(fd)) return -1;
  return real(fd, modo, o, n);
}

int posix_fallocate(int fd, off_t o, off_t n) {
  static auto real = Sistema<int (*)(int, off_t, off_t)>("posix_fallocate");
  // posix_fallocate returns its error number directly instead of -1 with errno.
  if (Rehusa(fd)) return ENOSPC;
  return real(fd, o, n);
}

ssize_t copy_file_range(int de, off64_t* od, int a, off64_t* oa, size_t n, unsigned int m) {
  static auto real = Sistema<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned int)>("copy_file_range");
  // Only the destination is checked; copying out of the full folder still works.
  if (n > 0 && Rehusa(a)) return -1;
  return real(de, od, a, oa, n, m);
}

ssize_t sendfile(int a, int de, off_t* o, size_t n) {
  static auto real = Sistema<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
  if (n > 0 && Rehusa(a)) return -1;
  return real(a, de, o, n);
}

ssize_t sendfile64(int a, int de, off64_t* o, size_t n) {
  static auto real = Sistema<ssize_t (*)(int, int, off64_t*, size_t)>("sendfile64");
  if (n > 0 && Rehusa(a)) return -1;
  return real(a, de, o, n);
}

}  // extern "C"
