#pragma once
// A temporary current folder for the tests of the service locations: location.xml is read from the
// current folder once per run, so each test gets a fresh folder and a fresh collection.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "webservice/Ubicaciones.h"

namespace zqv::pruebas {

class CarpetaUbicaciones {
 public:
  CarpetaUbicaciones() : anterior_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    servicioweb::Reinicia_Ubicaciones();
  }
  ~CarpetaUbicaciones() {
    QDir::setCurrent(anterior_);
    servicioweb::Reinicia_Ubicaciones();
  }
  // Writes location.xml and forgets what was read before.
  void Escribe(const QByteArray& xml) {
    QFile f(dir_.filePath(QStringLiteral("location.xml")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(xml);
    f.close();
    servicioweb::Reinicia_Ubicaciones();
  }

 private:
  QTemporaryDir dir_;
  QString anterior_;
};

}  // namespace zqv::pruebas
