// Writes the format workbook of table 4.3 that comes with the program into the application folder.
#include <QCoreApplication>
#include <cstdio>

#include "sections/sec4/tabla43/LibroTabla43.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  QString error;
  if (!zqv::sec4::libro43::Crea_Formato_Tabla43(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
