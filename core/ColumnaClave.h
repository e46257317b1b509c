#pragma once
// Which column of a report table holds the system key or the NRA, found by the column's name
// alone, so the wipe, the NRA re-key and the restore treat every report table alike.
#include <QString>

namespace zqv::db {
class TableDef;
}

namespace zqv::core {

enum class TipoColumnaClave { Ninguna, ClaveSistema, Nra };

// The key part of a column name: the text after its first "_", trimmed, in lower case, or the
// whole name in lower case when it has no "_" ("ctcd_clve_sis" gives "clve_sis").
QString Parte_Clave_Columna(const QString& columna);

// What a key part names: "clavedelsistema" and "clve_sis" the system key, "pgral" and "nra" the
// NRA, anything else nothing.
TipoColumnaClave Tipo_Parte_Clave(const QString& parteClave);

// Tables no generic walk touches: the engine's own (a lower-case name beginning with "msys") and
// the auxiliary ones (a lower-case name containing "aux").
bool Tabla_Excluida(const QString& tabla);

struct ColumnaClave {
  TipoColumnaClave tipo = TipoColumnaClave::Ninguna;
  QString nombre;
};

// The first column of the table, in column order, whose key part names a key; tipo Ninguna when
// the table has none.
ColumnaClave Columna_Clave(const zqv::db::TableDef& tabla);

}  // namespace zqv::core
