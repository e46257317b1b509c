#pragma once
// The writers of Section IV of the printable report: the generation, transfer and storage of
// hazardous waste. Each throws on an error it does not handle; the frame decides which ones it
// traps.
#include "report/ContextoReporte.h"

namespace zqv::report {

void Escribe_Tabla4_2_1(ContextoReporte& ctx);
// On an error it leaves a message for the user, then lets the error pass.
void Escribe_Tabla4_2_2(ContextoReporte& ctx);
// On an error it leaves a message for the user, then lets the error pass.
void Escribe_Tabla4_3(ContextoReporte& ctx);
void Escribe_Tabla4_4(ContextoReporte& ctx);
void Escribe_Tabla4_5(ContextoReporte& ctx);

}  // namespace zqv::report
