// Build step: lays the default database into the application folder when it is missing.
#include <QCoreApplication>
#include <cstdio>

#include "data/builder/ConstruyeBase.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: zqvconstruyebd DATA_DIR DATABASE_FILE\n");
    return 2;
  }
  QString error;
  bool yaExiste = false;
  if (zqv::datos::Construye_Base(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), &error,
                                 &yaExiste))
    return 0;
  if (yaExiste) return 0;  // a user's database is never replaced
  std::fprintf(stderr, "zqvconstruyebd: %s\n", qPrintable(error));
  return 1;
}
