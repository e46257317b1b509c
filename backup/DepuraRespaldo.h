#pragma once
// What a restore does to the report it has just brought in: it removes or converts data that
// earlier versions let a report hold and the current forms refuse, and brings every quantity
// into a unit its table accepts. Every statement is limited to the restored report, so the other
// reports of the database are never touched.
#include <QString>

#include "platform/db/Database.h"

namespace zqv::backup {

// The clean-ups of the report (system key, NRA, year). Database errors pass to the caller.
void Depura_Datos_Recuperados(db::Database& base, const QString& claveSistema, const QString& nra, int anio);

// Converts the quantities of the report into the units its tables accept. A unit that has no
// conversion, or an empty quantity, is left as it was rather than turned into a zero.
void Normaliza_Unidades_Reporte(db::Database& base, const QString& claveSistema);

// Loads the establishment's activity class into the program state and writes it back to its
// rows of the report year (G().gnAnioReporte).
void Actualiza_Actividad_Restaurada(db::Database& base, const QString& nra);

}  // namespace zqv::backup
