#pragma once
// The units catalogue (CATUNID) read once, for the loads and saves that turn a unit key into its
// abbreviation, or back, on every row: one read per load or save instead of one query per row.
#include <QHash>
#include <QString>

namespace zqv::db {
class Database;
}

namespace zqv::core {

class CatalogoUnidades {
 public:
  explicit CatalogoUnidades(db::Database& base);

  // The key of the first unit (in stored order) whose abbreviation is `abreviatura`, letter case
  // ignored as the catalogue's own comparison ignores it; empty when none.
  QString Clave(const QString& abreviatura) const;
  // The abbreviation of the unit with key `clave`, letter case of the key ignored; empty when
  // none or Null.
  QString Abreviatura(const QString& clave) const;

 private:
  QHash<QString, QString> claves_;        // case-folded abbreviation -> key
  QHash<QString, QString> abreviaturas_;  // case-folded key -> abbreviation
};

}  // namespace zqv::core
