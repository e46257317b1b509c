#include "core/Globales.h"

namespace zqv::core {

namespace {
Globales& Instancia() {
  static Globales g;
  return g;
}
}  // namespace

Globales& G() { return Instancia(); }

void Reinicia_Globales() { Instancia() = Globales{}; }

}  // namespace zqv::core
