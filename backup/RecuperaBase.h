#pragma once
// The restore from a database file of an earlier version: the check that its tables suit the open
// database, the look-up of an establishment already stored, and the copy of its report under a
// new key and year.
#include <QString>
#include <QStringList>

#include "backup/CopiaDatos.h"
#include "platform/db/Database.h"

namespace zqv::backup {

struct VerificacionTablas {
  bool valida = true;
  int problemas = 0;
  QStringList lineas;  // what the check tells the user
};

// Compares the column counts of the tables both databases have; up to 20 differing tables still
// allow the copy, with a warning. The engine's own tables and the auxiliary ones are skipped.
VerificacionTablas Verifica_Tablas_Origen(db::Database& origen, db::Database& destino);

// Whether `base` already holds the establishment nra in year anio, or a report of that key.
bool Busca_Establecimiento_Existente(db::Database& base, const QString& nra, const QString& claveSistema,
                                     const QString& anio, const QString& nraRespaldo);

// Copies the report (claveOrigen, nraOrigen) of `origen` into `destino` under the new key, NRA
// and year, in one transaction, and writes the year into its report header. Rows the destination
// refuses go to `informe`; any other error undoes the copy and passes to the caller.
void Cambia_Anio_Reporte(db::Database& origen, db::Database& destino, const QString& claveOrigen,
                         const QString& nraOrigen, const ClavesCopia& nuevas,
                         const InformeCopia& informe = {});

// True when the authority's service has marked the report (system key, NRA, year) as checked.
bool vsVerificaControlWservices(db::Database& base, const QString& nra, const QString& claveSistema,
                                const QString& anio);

}  // namespace zqv::backup
