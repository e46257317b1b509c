#include "data/builder/ConstruyeBase.h"

#include <QFile>

namespace zqv::datos {

bool Construye_Base(const QString& dirDatos, const QString& rutaBase, QString* error, bool* yaExiste) {
  if (yaExiste) *yaExiste = QFile::exists(rutaBase);
  if (QFile::exists(rutaBase)) return false;
  // Placeholder until the data layer lands: an empty file stands for the database.
  QFile f(rutaBase);
  if (!f.open(QIODevice::WriteOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

}  // namespace zqv::datos
