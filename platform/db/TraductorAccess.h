#pragma once
#include <QString>

namespace zqv::db {

// A statement of the other engine's dialect made ready for SQLite.
struct SqlTraducido {
  enum Clase { Sentencia, CambiaColumna };
  Clase clase = Sentencia;
  QString sql;  // for Sentencia
  // For CambiaColumna (ALTER TABLE ... ALTER COLUMN), which SQLite has no statement for; for a
  // Sentencia that creates a table or changes its columns, that table.
  QString tabla;
  bool creaTabla = false;
  QString columna;
  int tipo = 0;
  int tamano = 0;
};

// Translates what such statements use: DELETE * FROM, the * and ? wildcards of LIKE,
// & concatenation, True/False, #date# literals, "text" literals, [names], ALTER COLUMN,
// the column types of CREATE/ALTER TABLE, and the functions IsNull, IIf, Nz, CStr, UCase,
// LCase, Len, Mid, Left, Right, Trim. Anything else of that dialect is refused with ErrorBD.
SqlTraducido TraduceSqlAccess(const QString& sql);

}  // namespace zqv::db
