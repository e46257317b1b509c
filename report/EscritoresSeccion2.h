#pragma once
// The writers of Section II of the printable report: the emitting equipment and its fuels, the
// stacks, the normed pollutants and the annual emissions. Each throws on an error it does not
// handle; the frame decides which ones it traps.
#include "report/ContextoReporte.h"

namespace zqv::report {

void Escribe_Tabla2_1_1(ContextoReporte& ctx);
void Escribe_Tabla2_1_2(ContextoReporte& ctx);
void Escribe_Tabla2_2(ContextoReporte& ctx);
// Traps the errors of its rows itself (the frame's handler gets only those of its headings).
void Escribe_Tabla2_3(ContextoReporte& ctx);

}  // namespace zqv::report
