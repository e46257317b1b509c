#pragma once
// Forms that the core opens by name without knowing their classes: the modules that build them
// register a maker under the form's name (the report catalogue registers "frmPrincipal").
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/Forma.h"

namespace zqv::core {

// The maker returns the form to show (a new one, or a shared instance it keeps); it may return
// nullptr when there is nothing to show. A second registration under a name replaces the first;
// an empty maker removes the name.
void Registra_Forma(const QString& nombre, std::function<zqv::ui::Forma*()> fabrica);

bool Hay_Forma_Registrada(const QString& nombre);

// The registered names, as registered, in alphabetical order (without regard to case).
QStringList Formas_Registradas();

// Shows the form registered under the name modeless; nullptr when none is registered or its
// maker gave none. Names are compared without regard to case.
zqv::ui::Forma* Abre_Forma(const QString& nombre);

// A maker's usual body for a window of which one at a time is open: a loaded one is shown again
// rather than doubled; a new one frees itself when it is unloaded.
template <class F>
zqv::ui::Forma* Una_Forma(const QString& nombre) {
  if (zqv::ui::Forma* cargada = zqv::ui::Forms::Busca(nombre)) return cargada;
  auto* forma = new F();
  forma->SetLiberarAlDescargar(true);
  return forma;
}

// Registers `nombre` for a window of which one at a time is open.
template <class F>
void Registra_Una_Forma(const QString& nombre) {
  Registra_Forma(nombre, [nombre] { return Una_Forma<F>(nombre); });
}

}  // namespace zqv::core
