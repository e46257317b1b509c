#pragma once
// The corrections of lines written by older versions: codes and layouts that the current tables
// name otherwise, applied to parsed values (free text that happens to hold a code word is not
// rewritten where the correction targets a code column).
#include <QHash>
#include <QSet>
#include <QString>

#include "backup/LineaInsert.h"

namespace zqv::db {
class Database;
}

namespace zqv::backup {

// The codes the program's lists offer today for the columns the corrections rewrite, read from
// the database a backup is restored into. A correction never rewrites one of them: a current
// backup comes back as it was written, and an older one is still converted where its code is
// no longer offered.
class CodigosVigentes {
 public:
  CodigosVigentes() = default;
  explicit CodigosVigentes(db::Database& base);
  // Whether the lists behind `donde` offer `codigo` (exact text): a column a correction rewrites,
  // or the table of a correction that looks at every value of its lines.
  bool Ofrece(const QString& donde, const QString& codigo) const;

 private:
  QHash<QString, QSet<QString>> codigos_;  // upper-case column or table -> codes
};

// The waste-management codes of an older column layout translated to the current list; false
// when the line must be skipped (a list left without entries stays as Null).
void Convierte_Claves_Manejo(LineaInsert& linea);

// The corrections of codes and layouts of older versions: a code correction rewrites only the
// column that holds the code (every value of a line of an older layout that lacks it), and no
// code `vigentes` offers. `digitoClasificacion` goes into the classification rows.
void Corrige_Linea(LineaInsert& linea, int digitoClasificacion, const CodigosVigentes& vigentes = {});

// The tables that name a substance by its CAS number, without regard to case.
bool Es_Tabla_Sustancias(const QString& tabla);

// A storage line that carries one of the older storage codes as a whole value, and the line
// with each of them replaced by the code that groups them now.
bool Lleva_Codigo_Almacen_Antiguo(const LineaInsert& linea, const CodigosVigentes& vigentes = {});
void Corrige_Codigos_Almacen(LineaInsert& linea, const CodigosVigentes& vigentes = {});

}  // namespace zqv::backup
