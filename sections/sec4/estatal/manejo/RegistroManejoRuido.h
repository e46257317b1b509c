#pragma once

namespace zqv::sec4 {
// Registers under their names the noise and vibration table, the table of waste received for
// management and its transport and destination grids.
void Registra_Formas_Manejo_Ruido();
}  // namespace zqv::sec4
