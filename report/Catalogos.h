#pragma once
// Catalogue texts the table writers print, read once per run so that a table of many rows costs
// one query per catalogue, not one per row.
#include <QHash>
#include <QString>

#include "platform/db/Database.h"

namespace zqv::report {

class Unidades {
 public:
  explicit Unidades(db::Database& base);
  // The unit's abbreviation (the key compared as text, ignoring case); empty when unknown.
  QString Abreviatura(const QVariant& clave) const;

 private:
  QHash<QString, QString> mAbreviaturas;
};

}  // namespace zqv::report
