#pragma once
// The writers of the state edition's own Section IV tables: the urban solid and special-handling
// waste the establishment generates, with its movements, and the waste it manages as a service
// provider. Neither handles its errors; an error ends the run.
#include "report/ContextoReporte.h"

namespace zqv::report {

void Escribe_Tabla4_1_1(ContextoReporte& ctx);
void Escribe_Tabla4_1_2(ContextoReporte& ctx);

}  // namespace zqv::report
