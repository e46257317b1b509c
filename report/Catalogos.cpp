#include "report/Catalogos.h"

#include "platform/db/Recordset.h"
#include "report/DocumentoReporte.h"

namespace zqv::report {

Unidades::Unidades(db::Database& base) {
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID"), db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString clave = Texto_Valor(rs["ctun_clve"]).toCaseFolded();
    if (!mAbreviaturas.contains(clave)) mAbreviaturas.insert(clave, Texto_Valor(rs["ctun_abre"]));
  }
  rs.Close();
}

QString Unidades::Abreviatura(const QVariant& clave) const {
  return mAbreviaturas.value(Texto_Valor(clave).toCaseFolded());
}

}  // namespace zqv::report
