#pragma once
// Which sections of the open report hold rows: the marks of the printable report's cover.
#include <QString>

#include "platform/db/Database.h"

namespace zqv::report {

// True when `tabla` holds rows whose key column `campo` equals the report key. A table or
// column the database cannot query counts as holding none (and is logged), so a damaged
// database never marks a section it cannot read.
bool Tabla_Tiene_Datos(db::Database& base, const QString& tabla, const QString& campo, const QString& clave);

bool Tiene_Datos_Secciones_I_II(db::Database& base, const QString& clave);
bool Tiene_Datos_Seccion_III(db::Database& base, const QString& clave);
bool Tiene_Datos_Seccion_IV(db::Database& base, const QString& clave);
bool Tiene_Datos_Seccion_V(db::Database& base, const QString& clave);
bool Tiene_Datos_Seccion_VI(db::Database& base, const QString& clave);

}  // namespace zqv::report
