#include "core/ui/RegistroFormas.h"

#include <map>

#include "platform/ui/Forma.h"

namespace zqv::core {

namespace {
std::map<QString, std::function<zqv::ui::Forma*()>>& Registro() {
  static std::map<QString, std::function<zqv::ui::Forma*()>> registro;
  return registro;
}
}  // namespace

void Registra_Forma(const QString& nombre, std::function<zqv::ui::Forma*()> fabrica) {
  if (fabrica)
    Registro()[nombre.toLower()] = std::move(fabrica);
  else
    Registro().erase(nombre.toLower());
}

bool Hay_Forma_Registrada(const QString& nombre) { return Registro().count(nombre.toLower()) > 0; }

zqv::ui::Forma* Abre_Forma(const QString& nombre) {
  const auto it = Registro().find(nombre.toLower());
  if (it == Registro().end()) return nullptr;
  zqv::ui::Forma* forma = it->second();
  if (forma) forma->Show();
  return forma;
}

}  // namespace zqv::core
