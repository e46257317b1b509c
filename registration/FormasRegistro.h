#pragma once
// The registration windows that other folders open by name.
namespace zqv::registro {

// Registers the three registration pages ("frm_reg1", "frm_reg2", "frm_reg3") and the
// observations form ("frm_ObCo"), which the section menu opens from its entries.
void Registra_Formas_Registro();

}  // namespace zqv::registro
