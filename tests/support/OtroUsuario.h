#pragma once
// Child processes of a test that stand for another user of the same computer. Where the tests run
// as the administrator (root, as in CI containers, where file permissions bind no one), the child
// runs as the unprivileged user "nobody", so that permissions bind it as they bind any user; it
// also gets a home folder of its own, as another login has. Otherwise it runs as the tests' user
// and the test takes the permissions away itself.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace zqv::pruebas {

inline bool Pruebas_Como_Administrador() { return ::geteuid() == 0; }

// Makes `proceso` run this test program as another user when the tests run as the administrator,
// with `casa` as its home folder; the caller gives the arguments and starts it. The build's own copy
// of the program may lie under a folder that only the tests' user may enter (a checkout in a home
// folder, or in one made by mktemp -d), where the other user meets it as a file it cannot run: that
// user starts a copy in its home folder instead, which it can reach, open to everyone to read and run
// whatever the tests' umask. The program needs nothing else of the build: its libraries are the
// system's, its files are those of the folders the test hands it.
inline void Como_Otro_Usuario(QProcess& proceso, const QString& casa) {
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("HOME"), casa);
  entorno.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  proceso.setProcessEnvironment(entorno);
  const QString programa = QCoreApplication::applicationFilePath();
  proceso.setProgram(programa);
  if (!Pruebas_Como_Administrador()) return;
  const passwd* nadie = ::getpwnam("nobody");
  const uid_t uid = nadie ? nadie->pw_uid : 65534;
  const gid_t gid = nadie ? nadie->pw_gid : 65534;
  ::chmod(QFile::encodeName(casa).constData(), 0777);
  const QString copia = casa + QLatin1Char('/') + QFileInfo(programa).fileName();
  if (QFile::exists(copia) || QFile::copy(programa, copia)) {
    ::chmod(QFile::encodeName(copia).constData(), 0755);
    proceso.setProgram(copia);
  }
  proceso.setChildProcessModifier([uid, gid] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
  });
}

// Sets the permission bits of `ruta` and, for a folder, of everything beneath it: folders get
// `carpetas`, files `archivos`.
inline void Permisos(const QString& ruta, mode_t carpetas, mode_t archivos) {
  QDirIterator it(ruta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString r = it.next();
    ::chmod(QFile::encodeName(r).constData(), it.fileInfo().isDir() ? carpetas : archivos);
  }
  ::chmod(QFile::encodeName(ruta).constData(), QFileInfo(ruta).isDir() ? carpetas : archivos);
}

}  // namespace zqv::pruebas
