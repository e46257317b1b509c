#pragma once

namespace zqv::sec3 {

// Makes the Section III water forms known by the names the section menu opens.
void Registra_Formas_Seccion3();

}  // namespace zqv::sec3
