#include "report/DatosSecciones.h"

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/SeccionesReporte.h"
#include "platform/db/Recordset.h"

namespace zqv::report {

namespace {

bool Alguna_Tiene_Datos(db::Database& base, int seccion, const QString& clave) {
  // A table that cannot be read answers false, so the search goes on with the next one.
  for (const core::TablaReporte& t : core::Tablas_De_Seccion(seccion)) {
    if (Tabla_Tiene_Datos(base, QString::fromLatin1(t.tabla), QString::fromLatin1(t.campo), clave)) return true;
  }
  return false;
}

// A row of the report's energy consumption in one of the given areas.
bool Consumo_En_Areas(db::Database& base, const QString& clave, const QString& areas) {
  // `areas` becomes part of the SQL, so it must be a list of quoted constants. Errors are not
  // caught here, unlike in Tabla_Tiene_Datos, and reach the caller.
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT coen_clve_sis FROM CONENER WHERE coen_clve_sis = ? AND coen_arco IN (%1) LIMIT 1")
          .arg(areas),
      {clave}, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

}  // namespace

bool Tabla_Tiene_Datos(db::Database& base, const QString& tabla, const QString& campo, const QString& clave) {
  // Without a key there is no open report to look for, and no query is made.
  if (clave.isEmpty()) return false;
  try {
    // The table and column names are the program's own constants; only the key is a value.
    auto rs = base.OpenRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tabla, campo),
                                 {clave}, db::dbOpenSnapshot);
    const bool hay = !rs.Eof();
    rs.Close();
    return hay;
  } catch (const std::exception& e) {
    core::Escribe_Bitacora(tabla + QStringLiteral("\r\n") + core::Descripcion_Error(e));
    return false;
  }
}

bool Tiene_Datos_Secciones_I_II(db::Database& base, const QString& clave) {
  // Any one hit is enough; the later queries run only while the earlier ones find nothing.
  if (Alguna_Tiene_Datos(base, 1, clave)) return true;
  if (Consumo_En_Areas(base, clave, QStringLiteral("'PP', 'AE', 'SA'"))) return true;
  if (Consumo_En_Areas(base, clave, QStringLiteral("'SE'"))) return true;
  return Alguna_Tiene_Datos(base, 2, clave);
}

bool Tiene_Datos_Seccion_III(db::Database& base, const QString& clave) { return Alguna_Tiene_Datos(base, 3, clave); }

bool Tiene_Datos_Seccion_IV(db::Database& base, const QString& clave) { return Alguna_Tiene_Datos(base, 4, clave); }

bool Tiene_Datos_Seccion_V(db::Database& base, const QString& clave) { return Alguna_Tiene_Datos(base, 5, clave); }

bool Tiene_Datos_Seccion_VI(db::Database& base, const QString& clave) { return Alguna_Tiene_Datos(base, 6, clave); }

}  // namespace zqv::report
