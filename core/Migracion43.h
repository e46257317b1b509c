#pragma once
// Table 4.3 of the earliest databases: one row per managed waste in EMPMRP and the clients'
// transport rows in TRATREPE, carried into the company-tree tables EMARESPE, MANREPE and
// TRAEMAREP.

namespace zqv::core {

// Carries the open report's EMPMRP rows into the company-tree tables and deletes those it
// carried. Its two halves (the establishment's own wastes, "TD", and the wastes of clients, "ES")
// each run in one transaction: a half that fails is logged and left untouched, source rows
// included, so the next load tries again. Never raises an error to its caller.
void Recupera_Datos_Sec_4_3();

}  // namespace zqv::core
