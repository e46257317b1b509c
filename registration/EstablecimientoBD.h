#pragma once
// The establishment's rows as the first registration page keeps them: the ESTABLE row of a report
// year, its address row, and the change of its NRA in every table that holds one.
// No window is involved; every value reaches SQL as a bound parameter.
#include <QString>
#include <vector>

#include "platform/db/Database.h"
#include "registration/ReglasRegistro.h"

namespace zqv::registro {

// Columns that the key-column rule reads as NRA columns but that hold other establishments'
// numbers (the served generator, the client): an NRA change must never touch them.
bool Columna_De_Otro_Establecimiento(const QString& columna);

// The column an NRA change moves in a table: the first one, in column order, whose key part is
// "pgral" or "nra". Empty when the table is skipped: the engine's own and the auxiliary tables, a
// table without such a column, and one whose first such column holds other establishments'
// numbers.
QString Columna_NRA_Tabla(db::Database& base, const QString& tabla);

struct ColumnaNRA {
  QString tabla;
  QString columna;
};
// Every table an NRA change reaches, in the database's order, with its column.
std::vector<ColumnaNRA> Columnas_NRA(db::Database& base);

// Whether any table an NRA change reaches holds a row under `nra`.
bool NRA_Con_Datos(db::Database& base, const QString& nra);

enum class CambioNRA {
  Hecho,       // moved, or nothing to move
  NRAVacio,    // an empty number is never applied
  NRAOcupado,  // the new number already has rows: moving would join two establishments
};

// Moves every row of `anterior` to `nuevo` in every table an NRA change reaches, all years at
// once, in one transaction (a savepoint inside the caller's). A new number that differs from the
// old one only in letter case is the same establishment's.
CambioNRA Actualiza_NRA_En_Tablas(db::Database& base, const QString& anterior, const QString& nuevo);

// Whether ESTABLE holds the establishment's row of that report year.
bool Existe_Establecimiento_Anio(db::Database& base, const QString& nra, const QString& anio);
// The establishment's row of that report year, holding only its NRA and the year, when it has
// none yet. No row without a year is made: every reader takes the report year's row, and one
// without a year would only stand empty beside it.
void Inserta_Establecimiento(db::Database& base, const QString& nra, const QString& anio);

// The state and municipality an NRA carries, whichever of its shapes it has, judged against the
// municipality catalogue (CATDELMN).
UbicacionNRA Ubicacion_De_NRA(db::Database& base, const QString& nra);

// State and municipality of the establishment's own address (DIRECCION, person type "M"); Null
// reads as the empty text, and both are empty when there is no such row.
struct DireccionEstablecimiento {
  QString entidad;
  QString municipio;
};
DireccionEstablecimiento Lee_Direccion_Establecimiento(db::Database& base, const QString& nra);

// Writes state and municipality into the establishment's first address row, adding the row when
// it has none.
void Guarda_Direccion_Establecimiento(db::Database& base, const QString& nra, const QString& entidad,
                                      const QString& municipio);

}  // namespace zqv::registro
