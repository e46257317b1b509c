#pragma once
// Upgrades that bring an older database up to the current layout, run when a form that needs
// them loads, and the text routines the backup restore applies to each restored line.
#include <QString>
#include <QVariant>

#include "platform/db/Database.h"

namespace zqv::core {

// Adds the modality "TF9" to CATPMANRP and rewrites the modality lists of GEMAREPE and MANRP
// with the current keys. All of it or nothing: on any failure the database is left as it was,
// so the callers, which test for "TF9", run it again next time. Never reports an error.
void Actualiza_Modalidades_Manejo();

// One modality list rewritten with the current keys; Null when no entry remains.
QVariant Lista_Modalidades_Actualizada(const QString& lista);

// Creates whichever of the company-tree tables of table 4.3 (EMARESPE, MANREPE, TRAEMAREP) the
// database lacks. Errors of the engine pass to the caller.
void Crea_Tablas_Sec_4_3();

// Brings the normed-parameter keys to the current catalogue: the 2011 combustion norm (13) had
// the keys 2 to 5 that belong to its 1994 edition (1), and the particles of norm 2 had key 6, so
// the year purge of table 2.2 took them. The catalogue rows move to their current keys when the
// database still has the earlier ones, and every stored CONTAPARMNOR and SISEQUIC row under such
// a norm and key follows them, in every report. Those pairs cannot arise under the current
// catalogue, so a second run changes nothing, while rows restored from an earlier backup are
// moved too. One transaction; errors of the engine pass to the caller.
void Actualiza_Claves_Normados(zqv::db::Database& base);

// Gives DESCPRO the indexes by report and process number and by report and shown number, which
// the tables that name processes look them up by, when the database lacks them. Never reports an
// error: without them the look-ups only take longer.
void Crea_Indices_Procesos(zqv::db::Database& base);

// Gives INSUZOLP and ACPRCTCN their indexes by report and material name, which the Section V
// criteria look each material up by, when the database lacks them. Never reports an error.
void Crea_Indices_Materiales(zqv::db::Database& base);

// Gives MANRP_TEMPORAL the column manr_temp_rech (the review columns whose workbook value was
// refused, of each staged row) when the database lacks it. Errors of the engine pass to the caller.
void Crea_Columna_Rechazos_Temporal(zqv::db::Database& base);

// Widens a text column keeping its values (trimmed, cut to the new length, Null as empty text);
// the column becomes the table's last one. One transaction: a failure leaves the table as it was.
void Cambia_Longitud_Campo(const QString& tabla, const QString& campo, short longitud);

// Whether the database has the table and the column. Never raises: a negative answer logs why.
bool Existe_Campo(zqv::db::Database db, const QString& tabla, const QString& campo);

// Puts nuevoB in place of the first 'valorB' and then nuevoA in place of the first 'valorA'
// (each a quoted literal, apostrophes inside doubled); a pair with an empty replacement is left
// alone.
QString Reemplaza_Valor_Entre_Apostrofos(const QString& texto, const QString& valorA, const QString& nuevoA,
                                         const QString& valorB, const QString& nuevoB);

// ",Falso" and ",Verdadero" of a restored value list become the engine's ",False" and ",True".
QString Convierte_Falso_Verdadero(const QString& texto);

}  // namespace zqv::core
