#pragma once
// The writers of Section V of the printable report: the register substances used, produced,
// emitted and transferred, and their prevention and treatment. Each throws on an error it does
// not handle; the frame decides which ones it traps.
#include "report/ContextoReporte.h"

namespace zqv::report {

// On an error it leaves a message for the user, then lets the error pass.
void Escribe_Tabla5_1(ContextoReporte& ctx);
void Escribe_Tabla5_2(ContextoReporte& ctx);
void Escribe_Tabla5_3(ContextoReporte& ctx);
void Escribe_Tabla5_4_1(ContextoReporte& ctx);
void Escribe_Tabla5_4_2(ContextoReporte& ctx);
void Escribe_Tabla5_5(ContextoReporte& ctx);
void Escribe_Tabla5_6(ContextoReporte& ctx);
// Section VI: the fixed sources of noise and vibration.
void Escribe_Tabla6_1(ContextoReporte& ctx);

}  // namespace zqv::report
