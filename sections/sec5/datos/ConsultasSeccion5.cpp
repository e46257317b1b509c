/*
 * Runs small lookups with bound values and hands back the first field found, as a variant or as
 * text. The single and the repeated name lookup share one statement, so both read the same column.
 */
#include "sections/sec5/datos/ConsultasSeccion5.h"

#include "core/Busquedas.h"
#include "platform/db/Recordset.h"

namespace zqv::sec5 {

QVariant Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  // Stays null without rows, so a caller cannot tell a missing row from a stored NULL.
  QVariant valor;
  if (!rs.Eof()) valor = rs.Fields(0).Value();
  rs.Close();
  return valor;
}

QString Texto_Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores) {
  return core::Texto_Campo(Primer_Valor(base, sql, valores));
}

namespace {
const QString kNombreSustancia = QStringLiteral("SELECT ctsu_nsdc FROM CATSUS WHERE ctsu_cas = ?");
}

QString Nombre_Sustancia(db::Database& base, const QString& cas) {
  return Texto_Primer_Valor(base, kNombreSustancia, {cas});
}

core::Busqueda_Repetida Nombres_Sustancias(db::Database& base) {
  return core::Busqueda_Repetida(base, kNombreSustancia);
}

}  // namespace zqv::sec5
