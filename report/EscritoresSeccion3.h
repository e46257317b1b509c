#pragma once
// The writers of Section III of the printable report: the water extraction rights, the
// wastewater discharges and the annual transfers of their parameters. Each throws on an error it
// does not handle; the frame decides which ones it traps.
#include "report/ContextoReporte.h"

namespace zqv::report {

// On an error it leaves a message for the user, then lets the error pass.
void Escribe_Tabla3_1(ContextoReporte& ctx);
void Escribe_Tabla3_2_1(ContextoReporte& ctx);
// On an error it leaves a message for the user, then lets the error pass.
void Escribe_Tablas3_2_2_y_3_2_3(ContextoReporte& ctx);

}  // namespace zqv::report
