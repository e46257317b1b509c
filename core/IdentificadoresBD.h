#pragma once
// The identifier routines wired to an open database: a new system key is checked against the
// report headers, a provisional NRA against the establishments, and state and municipality names
// are looked up in their catalogues. Every value reaches SQL as a bound parameter.
#include <QString>

#include "core/Identificadores.h"
#include "platform/db/Database.h"

namespace zqv::core {

// Whether a report header (CTTRACED) already holds the system key.
ExisteClave Existe_Clave_Sistema_En(zqv::db::Database base);

// State and municipality lookups (CATENFED, CATDELMN) and the NRA test on ESTABLE. A municipality
// found by name gives the last three characters of its catalogue code, as a code typed in does:
// the catalogue keeps the state's two digits in front of them.
ConsultasNRA Consultas_NRA_En(zqv::db::Database base);

// On the open database (G().gdbBase): a random text followed by sufijo that no report header holds.
// Database errors pass to the caller.
QString Genera_Clave_Sistema(const QString& sufijo);

// On the open database: the system key of a new report of that year, held by no report header.
QString Genera_Clave_Reporte(int anio);

// On the open database: a provisional NRA that no establishment holds. Database errors, and the
// ErrorSistema raised when every sequence value is taken, pass to the caller.
QString Genera_NRA(const QString& rfc, const QString& entidad, const QString& municipio);

}  // namespace zqv::core
