#pragma once
// Forms that the core opens by name without knowing their classes: the modules that build them
// register a maker under the form's name (the report catalogue registers "frmPrincipal").
#include <QString>
#include <functional>

namespace zqv::ui {
class Forma;
}

namespace zqv::core {

// The maker returns the form to show (a new one, or a shared instance it keeps); it may return
// nullptr when there is nothing to show. A second registration under a name replaces the first;
// an empty maker removes the name.
void Registra_Forma(const QString& nombre, std::function<zqv::ui::Forma*()> fabrica);

bool Hay_Forma_Registrada(const QString& nombre);

// Shows the form registered under the name modeless; nullptr when none is registered or its
// maker gave none. Names are compared without regard to case.
zqv::ui::Forma* Abre_Forma(const QString& nombre);

}  // namespace zqv::core
