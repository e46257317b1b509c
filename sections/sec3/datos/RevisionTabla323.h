#pragma once
// The checks of table 3.2.3 over every discharge of a report, without any window: each gives
// whether it passed and, where it names offenders, their list as the criterion's message shows it.
#include <QString>
#include <QStringList>

namespace zqv::db {
class Database;
}

namespace zqv::sec3 {

struct ResultadoRevision {
  bool pasa = true;
  QStringList lista;
};

// Emission volumes with parameter rows, in m3, against the total of table 3.2.2.
ResultadoRevision Criterio125(db::Database& base, const QString& clave);
// Norm parameters left empty: emissions (NOM-001) in the first, transfers (NOM-002) in the second.
std::pair<ResultadoRevision, ResultadoRevision> Criterios127_206(db::Database& base, const QString& clave);
// Loads within 2% of concentration times volume; items "number(names)".
ResultadoRevision Criterio128(db::Database& base, const QString& clave);
// No discharge with a zero or missing volume.
ResultadoRevision Criterio131(db::Database& base, const QString& clave);
// Every discharge with parameter rows has one complete parameter: emissions first, transfers second.
std::pair<ResultadoRevision, ResultadoRevision> Criterios132_207(db::Database& base, const QString& clave);
// Annual totals within 2% of the emission discharges' loads.
ResultadoRevision Criterio133(db::Database& base, const QString& clave);
// Concentrations within the norm's limits; items "number(names)".
ResultadoRevision Criterio134(db::Database& base, const QString& clave);

}  // namespace zqv::sec3
