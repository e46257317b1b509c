#pragma once
// The energy tables of Section I, opened by name from the section menu.

namespace zqv::seccion1 {

void Registra_Formas_Energia_Seccion1();

}  // namespace zqv::seccion1
