#pragma once
// Routines over the process diagram, the Section II equipment and the Section III discharges of
// the open report (system key in G().gsReporte[0]).
#include <QString>

namespace zqv::core {

// The names, as the diagram shows them, of the processes listed in listaB that listaA lacks,
// joined by ", " in listaB's order. Both lists are process numbers each followed by ", "; nA and
// nB are their numbers of items. Empty when either count is 0 or less. A process with no diagram
// row, or with an empty name, is left out.
QString Lista_Procesos_Faltantes(const QString& listaA, const QString& listaB, short nA, short nB);

// The equipment related to a process, one item per equipment joined by ", ": its code, ":" and
// the other-equipment text when there is one, then " '" + catalogue description + "'". The process
// is `proceso` (its number) or, when that is empty, the diagram process named `subproceso`. Empty
// when neither is given or the process is not found.
QString Lista_Equipos_Del_Proceso(const QString& subproceso, const QString& proceso);

// Removes the wastewater parameter rows (EMIDESAGUA, OPEMIAGUA) whose discharge no longer exists
// in DESAGRE, all in one transaction.
void Depura_Descargas_Agua();

}  // namespace zqv::core
