#pragma once
// The Section II windows that the section menu opens by name.
namespace zqv::sec2 {

// Registers "frmSec2_2", the normed-pollutant monitoring table.
void Registra_Formas_Seccion2();

}  // namespace zqv::sec2
