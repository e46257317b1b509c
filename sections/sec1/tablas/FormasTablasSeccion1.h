#pragma once

namespace zqv::sec1 {

// Makes tables 1.2 and 1.3 known by name to the section menu.
void Registra_Formas_Tablas_Seccion1();

}  // namespace zqv::sec1
