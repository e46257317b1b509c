#include "core/CatalogoUnidades.h"

#include "core/Busquedas.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

QString Primer_Texto(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const QString t = rs.Eof() ? QString() : Texto_Campo(rs.Fields(0).Value());
  rs.Close();
  return t;
}

}  // namespace

QString Clave_Unidad(db::Database& base, const QString& abreviatura) {
  const QString a = abreviatura.trimmed();
  if (a.isEmpty()) return {};
  return Primer_Texto(
      base, QStringLiteral("SELECT ctun_clve FROM CATUNID WHERE ctun_abre = ? ORDER BY rowid LIMIT 1"), {a});
}

QString Abreviatura_Unidad(db::Database& base, const QVariant& clave) {
  const QString c = clave.isNull() ? QString() : Texto_Campo(clave).trimmed();
  if (c.isEmpty()) return {};
  return Primer_Texto(
      base, QStringLiteral("SELECT ctun_abre FROM CATUNID WHERE ctun_clve = ? ORDER BY rowid LIMIT 1"), {c});
}

}  // namespace zqv::core
