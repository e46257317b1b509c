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

void Primero(QHash<QString, QString>& tabla, const QString& clave, const QString& valor) {
  const QString plegada = clave.trimmed().toCaseFolded();
  if (!tabla.contains(plegada)) tabla.insert(plegada, valor);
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

CatalogoUnidades::CatalogoUnidades(db::Database& base) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID ORDER BY rowid"), db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant clave = rs.Fields(0).Value();
    const QVariant abreviatura = rs.Fields(1).Value();
    // The catalogue's text comparison matches exactly the texts whose case-folded forms match;
    // Null matches nothing.
    if (!abreviatura.isNull()) Primero(claves_, abreviatura.toString(), Texto_Campo(clave));
    if (!clave.isNull()) Primero(abreviaturas_, clave.toString(), Texto_Campo(abreviatura));
  }
  rs.Close();
}

QString CatalogoUnidades::Clave(const QString& abreviatura) const {
  const QString a = abreviatura.trimmed();
  return a.isEmpty() ? QString() : claves_.value(a.toCaseFolded());
}

QString CatalogoUnidades::Abreviatura(const QString& clave) const {
  const QString c = clave.trimmed();
  return c.isEmpty() ? QString() : abreviaturas_.value(c.toCaseFolded());
}

}  // namespace zqv::core
