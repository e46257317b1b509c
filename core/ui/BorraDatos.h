#pragma once
// Deletes report rows from every table of a database by the key-column rule.
#include <QString>

namespace zqv::db {
class Database;
}

namespace zqv::core {

// Deletes the rows of the report `claveSistema` (tables keyed by the system key) and of the
// establishment `nra` (tables keyed by the NRA, every year). An empty argument empties every
// table of its kind, and is asked for first (twice with both empty: both answers must be Yes).
// Engine tables, tables whose name contains "aux" and tables without a key column are never
// touched. All of it runs in one transaction; an engine error undoes it and reaches the caller.
void Borra_Datos(zqv::db::Database& base, const QString& nra, const QString& claveSistema);

}  // namespace zqv::core
