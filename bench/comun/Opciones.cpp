/*
 * Steps through the arguments in pairs after the program name; an even total, such as 4, means a
 * missing value.
 */
#include "bench/comun/Opciones.h"

namespace zqv::banco {

bool Lee_Opciones(const QStringList& args, const std::map<QString, LectorOpcion>& lectores) {
  if (args.size() % 2 == 0) return false;
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    const auto lector = lectores.find(args[i]);
    if (lector == lectores.end()) return false;
    lector->second(args[i + 1]);
  }
  return true;
}

}  // namespace zqv::banco
