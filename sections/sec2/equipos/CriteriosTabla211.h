#pragma once
// Plugs the fuel-balance and equipment-kind criteria into the table 2.1.1 save.
namespace zqv::sec2 {

void Registra_Criterios_Equipos_Tabla211();

}  // namespace zqv::sec2
