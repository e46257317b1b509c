#pragma once
// The establishment row a report reads. ESTABLE keeps one row of an establishment per report year;
// databases written by earlier versions also hold a row without a year that carries only the
// NRA. The report year's row is the one the user filled in.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

// The rowid of the establishment row of report year `anio`: that year's row; without one, the
// row of the latest year; the row without a year last. Empty when ESTABLE has no row of `nra`.
std::optional<qint64> Fila_Establecimiento_Reporte(db::Database& base, const QString& nra,
                                                   const QString& anio);

// The `columnas` (an SQL select list) of that row, as a snapshot; at its end when there is none.
db::Recordset Abre_Establecimiento_Reporte(db::Database& base, const QString& columnas, const QString& nra,
                                           const QString& anio);

// The start-of-operations date (esta_fiop) of the establishment's row of report year `anio`, as
// stored; the empty text when there is no such row or the date is Null.
QString Inicio_Operaciones(db::Database& base, const QString& nra, int anio);

// The one reader of a start-of-operations text. The registration form stores "d/m/yyyy"; a text
// whose middle number cannot be a month is read month first, and "yyyy-mm-dd" is read as written.
// A time part after a blank plays no part. An invalid date when the text is no date, two-digit
// years included: the century is never guessed.
QDate Lee_Fecha_Inicio(const QString& texto);

}  // namespace zqv::core
