#pragma once
// The unit catalogue (CATUNID) as the tables read and write units: a grid or a box shows the
// abbreviation, the report stores the unit's key.
#include <QString>
#include <QVariant>

#include "platform/db/Database.h"

namespace zqv::core {

// The key of the unit whose abbreviation is `abreviatura` without its outer blanks, compared as the
// catalogue compares its texts (letter case aside). The empty text for a blank abbreviation or one
// the catalogue does not hold.
QString Clave_Unidad(db::Database& base, const QString& abreviatura);

// The abbreviation of the unit whose key is `clave`; the empty text for a Null or blank key or one
// the catalogue does not hold.
QString Abreviatura_Unidad(db::Database& base, const QVariant& clave);

}  // namespace zqv::core
