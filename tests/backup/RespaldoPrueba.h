#pragma once
// What the backup tests share: the report they back up and restore (its key, its establishment,
// its year and the moment its backup is stamped with), the stored backups they compare with, and
// a file's bytes.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

namespace zqv::pruebas {

inline const QString kClave = QStringLiteral("abc1232012");
inline const QString kNra = QStringLiteral("NRA0000000001");
inline constexpr int kAnio = 2012;
inline const QDateTime kMomento(QDate(2013, 3, 9), QTime(8, 5, 7));

// A backup kept with the tests; the federal report's by default.
inline QString Golden(const QString& nombre = QStringLiteral("federal.zqv")) {
  return QStringLiteral(ZQV_SOURCE_DIR "/tests/backup/datos/") + nombre;
}

// A file's bytes; none where it cannot be read.
inline QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace zqv::pruebas
