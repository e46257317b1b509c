#pragma once
// The table 2.1.1 window that the section menu opens by name.
namespace zqv::sec2 {

// Registers "frmSec2_11", the equipment and fuel table.
void Registra_Formas_Equipos_Seccion2();

}  // namespace zqv::sec2
