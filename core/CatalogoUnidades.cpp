#include "core/CatalogoUnidades.h"

#include "core/Busquedas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

void Primero(QHash<QString, QString>& tabla, const QString& clave, const QString& valor) {
  const QString plegada = clave.toCaseFolded();
  if (!tabla.contains(plegada)) tabla.insert(plegada, valor);
}

}  // namespace

CatalogoUnidades::CatalogoUnidades(db::Database& base) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID ORDER BY rowid"), db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant clave = rs.Fields(0).Value();
    const QVariant abreviatura = rs.Fields(1).Value();
    // The catalogue's text comparison matches exactly the texts whose case-folded forms match;
    // the first row wins, as a look-up by condition finds it, and Null matches nothing.
    if (!abreviatura.isNull()) Primero(claves_, abreviatura.toString(), Texto_Campo(clave));
    if (!clave.isNull()) Primero(abreviaturas_, clave.toString(), Texto_Campo(abreviatura));
  }
  rs.Close();
}

QString CatalogoUnidades::Clave(const QString& abreviatura) const {
  return claves_.value(abreviatura.toCaseFolded());
}

QString CatalogoUnidades::Abreviatura(const QString& clave) const {
  return abreviaturas_.value(clave.toCaseFolded());
}

}  // namespace zqv::core
