#pragma once
// The rows of one report in every report table: its sections, criterion results and
// classification, its header, and the establishment's registration rows of the report year.
#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

namespace zqv::core {

// Deletes the rows of the report of system key `claveSistema` and year `anio`, and the
// registration rows of NRA `nra` in that year, in one transaction (a savepoint inside the
// caller's): when a statement fails nothing is deleted and the engine's error is raised.
// Returns the picture names of the deleted diagrams; removing the files is the caller's step,
// once its own transaction is committed (Elimina_Imagenes_Sin_Uso).
QStringList Elimina_Renglones_Reporte(db::Database& base, const QString& nra, const QString& claveSistema,
                                      int anio);

}  // namespace zqv::core
