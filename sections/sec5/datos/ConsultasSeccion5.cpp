#include "sections/sec5/datos/ConsultasSeccion5.h"

#include "core/Busquedas.h"
#include "platform/db/Recordset.h"

namespace zqv::sec5 {

QVariant Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  QVariant valor;
  if (!rs.Eof()) valor = rs.Fields(0).Value();
  rs.Close();
  return valor;
}

QString Texto_Primer_Valor(db::Database& base, const QString& sql, const QVariantList& valores) {
  return core::Texto_Campo(Primer_Valor(base, sql, valores));
}

QString Nombre_Sustancia(db::Database& base, const QString& cas) {
  return Texto_Primer_Valor(base, QStringLiteral("SELECT ctsu_nsdc FROM CATSUS WHERE ctsu_cas = ?"), {cas});
}

QString BusquedasCatalogo::Nombre_Sustancia(const QString& cas) {
  auto v = nombres_.constFind(cas);
  if (v == nombres_.constEnd()) v = nombres_.insert(cas, sec5::Nombre_Sustancia(base_, cas));
  return *v;
}

QString BusquedasCatalogo::Abreviatura_Unidad(const QString& clave) {
  auto v = abreviaturas_.constFind(clave);
  if (v == abreviaturas_.constEnd())
    v = abreviaturas_.insert(
        clave, Texto_Primer_Valor(base_, QStringLiteral("SELECT ctun_abre FROM CATUNID WHERE ctun_clve = ?"), {clave}));
  return *v;
}

QVariant BusquedasCatalogo::Clave_Unidad(const QString& abreviatura) {
  auto v = claves_.constFind(abreviatura);
  if (v == claves_.constEnd())
    v = claves_.insert(abreviatura, Primer_Valor(base_, QStringLiteral("SELECT ctun_clve FROM CATUNID WHERE ctun_abre = ?"),
                                                 {abreviatura}));
  return *v;
}

}  // namespace zqv::sec5
