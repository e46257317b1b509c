#pragma once
// Routines over the process diagram, the Section II equipment and the Section III discharges of
// the open report (system key in G().gsReporte[0]).
#include <QHash>
#include <QString>

#include "platform/db/Database.h"

namespace zqv::core {

// The names, as the diagram shows them, of the processes listed in listaB that listaA lacks,
// joined by ", " in listaB's order. Both lists are process numbers each followed by ", "; nA and
// nB are their numbers of items. Empty when either count is 0 or less. A process with no diagram
// row, or with an empty name, is left out.
QString Lista_Procesos_Faltantes(const QString& listaA, const QString& listaB, int nA, int nB);

// The equipment related to a process, one item per equipment joined by ", ": its code, ":" and
// the other-equipment text when there is one, then " '" + catalogue description + "'". The process
// is `proceso` (its number) or, when that is empty, the diagram process named `subproceso`. Empty
// when neither is given or the process is not found.
QString Lista_Equipos_Del_Proceso(const QString& subproceso, const QString& proceso);
// The same list for every process of the report at once, by process number: one query for a
// table that shows it on every row. A process without equipment is not in it.
QHash<qint64, QString> Equipos_De_Los_Procesos();

// The diagram name (`depro_subn`, empty when Null) of every process of report `clave`, by
// process number, read at once for tables that show it on every row; where a number is stored
// twice the first row counts, as a look-up by number finds it.
QHash<qint64, QString> Nombres_De_Los_Procesos(db::Database& base, const QString& clave);
// The reverse look-up, read at once: the number (`depro_ptem` as its text, empty when Null) of
// every diagram name of report `clave`, keyed by the name case-folded, as the catalogue's text
// comparison matches it; where a name is stored twice the first row counts.
QHash<QString, QString> Numeros_De_Los_Procesos(db::Database& base, const QString& clave);

// Removes the wastewater parameter rows (EMIDESAGUA, OPEMIAGUA) whose discharge no longer exists
// in DESAGRE, all in one transaction.
void Depura_Descargas_Agua();

}  // namespace zqv::core
