/*
 * Holds one program-wide map from lower-cased form names to makers; registering fills it, and
 * opening looks a maker up, runs it and shows the form it returns.
 */
#include "core/ui/RegistroFormas.h"

#include <map>

#include "platform/ui/Forma.h"

namespace zqv::core {

namespace {
struct Registrada {
  QString nombre;
  std::function<zqv::ui::Forma*()> fabrica;
};

// Keyed by the name in lower case, so that look-ups ignore case.
std::map<QString, Registrada>& Registro() {
  // Built on first use, so a registration made while other files' statics are being initialised
  // still finds the map ready.
  static std::map<QString, Registrada> registro;
  return registro;
}
}  // namespace

void Registra_Forma(const QString& nombre, std::function<zqv::ui::Forma*()> fabrica) {
  if (fabrica)
    Registro()[nombre.toLower()] = Registrada{nombre, std::move(fabrica)};
  else
    Registro().erase(nombre.toLower());
}

bool Hay_Forma_Registrada(const QString& nombre) { return Registro().count(nombre.toLower()) > 0; }

QStringList Formas_Registradas() {
  QStringList nombres;
  for (const auto& [clave, registrada] : Registro()) nombres << registrada.nombre;
  return nombres;
}

zqv::ui::Forma* Abre_Forma(const QString& nombre) {
  const auto it = Registro().find(nombre.toLower());
  if (it == Registro().end()) return nullptr;
  // The maker is never empty here, because registering an empty one erases the name.
  zqv::ui::Forma* forma = it->second.fabrica();
  if (forma) forma->Show();
  return forma;
}

}  // namespace zqv::core
