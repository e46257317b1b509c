/*
 * Classifies a table by walking its columns in order, cutting each name down to its key part and
 * stopping at the first one recognised.
 */
#include "core/ColumnaClave.h"

#include "platform/db/Esquema.h"

namespace zqv::core {

QString Parte_Clave_Columna(const QString& columna) {
  // Only the first "_" cuts: "esta_nra" gives "nra", but "a_esta_nra" gives "esta_nra", which
  // names no key.
  const qsizetype guion = columna.indexOf(QLatin1Char('_'));
  if (guion < 0) return columna.toLower();
  return columna.mid(guion + 1).trimmed().toLower();
}

TipoColumnaClave Tipo_Parte_Clave(const QString& parteClave) {
  // The comparison is exact, so the part must arrive in lower case, as Parte_Clave_Columna gives
  // it.
  if (parteClave == QLatin1String("clavedelsistema") || parteClave == QLatin1String("clve_sis"))
    return TipoColumnaClave::ClaveSistema;
  if (parteClave == QLatin1String("pgral") || parteClave == QLatin1String("nra"))
    return TipoColumnaClave::Nra;
  return TipoColumnaClave::Ninguna;
}

bool Tabla_Excluida(const QString& tabla) {
  const QString minusculas = tabla.toLower();
  return minusculas.startsWith(QLatin1String("msys")) || minusculas.contains(QLatin1String("aux"));
}

ColumnaClave Columna_Clave(const zqv::db::TableDef& tabla) {
  const zqv::db::FieldDefs campos = tabla.Fields();
  for (int i = 0; i < campos.Count(); ++i) {
    const QString nombre = campos[i].Name;
    const TipoColumnaClave tipo = Tipo_Parte_Clave(Parte_Clave_Columna(nombre));
    if (tipo != TipoColumnaClave::Ninguna) return {tipo, nombre};
  }
  return {};
}

}  // namespace zqv::core
