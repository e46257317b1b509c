/*
 * Translates units in both directions with two mirrored statements, run through a temporary
 * Busqueda_Repetida for one value or through two kept by the class. Texts are trimmed before the
 * search, so "kg" and " kg " share one cached answer, and blanks never reach the database.
 */
#include "core/CatalogoUnidades.h"

namespace zqv::core {

namespace {

// Should an abbreviation be repeated, the row with the lowest rowid wins, so the answer stays the
// same between runs.
const QString kClaveDeAbreviatura =
    QStringLiteral("SELECT ctun_clve FROM CATUNID WHERE ctun_abre = ? ORDER BY rowid LIMIT 1");
const QString kAbreviaturaDeClave =
    QStringLiteral("SELECT ctun_abre FROM CATUNID WHERE ctun_clve = ? ORDER BY rowid LIMIT 1");

}  // namespace

QString Clave_Unidad(db::Database& base, const QString& abreviatura) {
  const QString a = abreviatura.trimmed();
  if (a.isEmpty()) return {};
  return Busqueda_Repetida(base, kClaveDeAbreviatura)({a});
}

QString Abreviatura_Unidad(db::Database& base, const QVariant& clave) {
  const QString c = clave.isNull() ? QString() : Texto_Campo(clave).trimmed();
  if (c.isEmpty()) return {};
  return Busqueda_Repetida(base, kAbreviaturaDeClave)({c});
}

// Both caches keep a reference to the database, which must outlive this object.
CatalogoUnidades::CatalogoUnidades(db::Database& base)
    : claves_(base, kClaveDeAbreviatura), abreviaturas_(base, kAbreviaturaDeClave) {}

QString CatalogoUnidades::Clave(const QString& abreviatura) const {
  const QString a = abreviatura.trimmed();
  return a.isEmpty() ? QString() : claves_({a});
}

QString CatalogoUnidades::Abreviatura(const QString& clave) const {
  const QString c = clave.trimmed();
  return c.isEmpty() ? QString() : abreviaturas_({c});
}

}  // namespace zqv::core
