#pragma once
// The Section V windows that the section menu opens by name.
namespace zqv::sec5 {

// Registers "frmSec5_1", the substance-use table.
void Registra_Formas_Seccion5();

}  // namespace zqv::sec5
