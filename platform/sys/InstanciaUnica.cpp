#include "platform/sys/InstanciaUnica.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::sys {

Instancia_Unica::Instancia_Unica(const QString& clave)
    : mCandado(std::make_unique<QLockFile>(Ruta_Candado(clave))) {
  // No age limit: a long-running instance stays the owner; only a dead owner's lock is stale.
  mCandado->setStaleLockTime(0);
  mPropia = mCandado->tryLock(0);
}

Instancia_Unica::~Instancia_Unica() = default;

QString Instancia_Unica::Ruta_Candado(const QString& clave) {
  // The key may hold any character (a folder path); the file name must not.
  const QByteArray huella =
      QCryptographicHash::hash(clave.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  // Per user: another user's running copy is not this user's instance.
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (carpeta.isEmpty()) carpeta = QDir::tempPath();
  return carpeta + QStringLiteral("/zqve-") + QString::fromLatin1(huella) + QStringLiteral(".lock");
}

bool Hay_Instancia_Previa() {
  // Two copies of the program in different folders are different installations.
  static const Instancia_Unica instancia(QCoreApplication::applicationName() + u'|' + Carpeta_Aplicacion());
  return instancia.Otra_Instancia();
}

}  // namespace zqv::sys
