#pragma once
// The registration windows that other folders open by name.
namespace zqv::registro {

// Registers "frm_reg1", the first registration page, which the section menu opens when it loads
// and from its first entry.
void Registra_Formas_Registro();

}  // namespace zqv::registro
