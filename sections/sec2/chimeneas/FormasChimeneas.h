#pragma once
// The table 2.1.2 window that the section menu opens by name.
namespace zqv::sec2 {

// Registers "frmSec2_12", the stacks and ducts table.
void Registra_Formas_Chimeneas_Seccion2();

}  // namespace zqv::sec2
