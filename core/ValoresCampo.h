#pragma once
// What the data modules write into a column and read out of one: the Null that stands for an
// empty text, a column as text, and a row written by its key whether or not it is stored yet.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

// Null for the empty text; any other text exactly as typed, blanks included.
QVariant Nulo_Si_Vacio(const QString& texto);
// The text without white space at either end; Null when nothing remains. For the columns whose
// value is the trimmed text of a box or a cell.
QVariant Recortado_O_Nulo(const QString& texto);
QVariant Recortado_O_Nulo(const std::optional<QString>& texto);

// A stored value as text in its plain form (numbers as QVariant writes them, not as Texto_Campo
// shows them); Null as the empty text.
QString Texto_O_Vacio(const QVariant& valor);

// The column `nombre` of the current row as Texto_Campo shows it (Null as the empty text).
QString Campo(const db::Recordset& rs, const QString& nombre);

// Whether the rows `sql` gives with `valores` bound are, in their order, exactly `filas`, each value
// equal to the one a save would bind: a save that would write the same rows again writes nothing.
// A value of another type than the stored one counts as a difference, never as the same.
bool Filas_Guardadas_Iguales(db::Database& base, const QString& sql, const QVariantList& valores,
                             const std::vector<QVariantList>& filas);
// The same for the `columnas` (names joined by ", ") of the rows of `tabla` that the condition
// `donde` selects with `valores` bound, in the order they were written. The names and the
// condition are the program's own, never a user's.
bool Filas_Escritas_Iguales(db::Database& base, const QString& tabla, const QString& columnas, const QString& donde,
                            const QVariantList& valores, const std::vector<QVariantList>& filas);

// Inserts `filas` into `tabla`, each value in the order of `columnas` (names joined by ", "),
// through one prepared statement. The names are the program's own, never a user's.
void Inserta_Filas(db::Database& base, const QString& tabla, const QString& columnas,
                   const std::vector<QVariantList>& filas);

// The rows of one table that a save writes: those of `tabla` that `donde` selects, replaced by
// `filas` (each in the order of `columnas`).
struct FilasDeTabla {
  QString tabla, columnas, donde;
  const std::vector<QVariantList>& filas;
};
// Writes each table's rows in place of those `donde` selects with `valores` bound, unless every
// table already holds them as they stand, in the order written (then nothing is written). The
// tables' rows are deleted last listed first and inserted in the order listed. Within the
// caller's transaction.
void Reescribe_Filas(db::Database& base, const std::vector<FilasDeTabla>& tablas, const QVariantList& valores);

// Column names paired with their values.
using Campos = QList<std::pair<QString, QVariant>>;

// Sets `columnas` to `valores` on the rows of `tabla` whose `claves` hold `valoresClave`; when
// there is none, adds the row with its key and those values. The names are the program's own,
// never a user's; every value is bound.
void Actualiza_O_Agrega(db::Database& base, const QString& tabla, const QStringList& claves,
                        const QVariantList& valoresClave, const QStringList& columnas,
                        const QVariantList& valores);
// The same with the key and the values as pairs; no values only adds a missing row.
void Actualiza_O_Agrega(db::Database& base, const QString& tabla, const Campos& clave, const Campos& campos);

}  // namespace zqv::core
