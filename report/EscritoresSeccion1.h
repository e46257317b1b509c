#pragma once
// The writers of Section I of the printable report: the diagram pages and tables 1.1 to 1.4.2.
// Each throws on an error it does not handle; the frame decides which ones it traps.
#include "report/ContextoReporte.h"

namespace zqv::report {

void Escribe_Tabla1_1(ContextoReporte& ctx);
// Called by Escribe_Tabla1_1; handles its own errors.
void Escribe_Paginas_Diagramas(ContextoReporte& ctx);
void Escribe_Tabla1_2(ContextoReporte& ctx);
void Escribe_Tabla1_3(ContextoReporte& ctx);
void Escribe_Tabla1_4_1(ContextoReporte& ctx);
void Escribe_Tabla1_4_2(ContextoReporte& ctx);

}  // namespace zqv::report
