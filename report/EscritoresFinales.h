#pragma once
// The two free-text pages that close the printable report: observations and clarifications, and
// general comments and suggestions.
#include "report/ContextoReporte.h"

namespace zqv::report {

void Escribe_Observaciones(ContextoReporte& ctx);
void Escribe_Comentarios(ContextoReporte& ctx);

}  // namespace zqv::report
