#pragma once
// The unit catalogue (CATUNID) as the tables read and write units: a grid or a box shows the
// abbreviation, the report stores the unit's key. One look-up for a single value; each unit read
// once for loads and saves that turn units on every row.
#include <QString>
#include <QVariant>

#include "core/Busquedas.h"
#include "platform/db/Database.h"

namespace zqv::core {

// The key of the unit whose abbreviation is `abreviatura` without its outer blanks, compared as the
// catalogue compares its texts (letter case aside). The empty text for a blank abbreviation or one
// the catalogue does not hold.
QString Clave_Unidad(db::Database& base, const QString& abreviatura);

// The abbreviation of the unit whose key is `clave`; the empty text for a Null or blank key or one
// the catalogue does not hold.
QString Abreviatura_Unidad(db::Database& base, const QVariant& clave);

// The same two look-ups, each abbreviation and key read once: one query per distinct unit of a
// load or save instead of one per row. Gives what the look-ups above give.
class CatalogoUnidades {
 public:
  explicit CatalogoUnidades(db::Database& base);

  QString Clave(const QString& abreviatura) const;
  QString Abreviatura(const QString& clave) const;

 private:
  mutable Busqueda_Repetida claves_;
  mutable Busqueda_Repetida abreviaturas_;
};

}  // namespace zqv::core
