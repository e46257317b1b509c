/*
 * One function-local static, built at first use, holds the shared state; resetting assigns over
 * it, so references stay valid.
 */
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

bool Vista_Estatal() {
  const Globales& g = G();
  return g.gsJurisdiccion == QLatin1String("E") && g.gbEdicionEstatal;
}

}  // namespace zqv::core
