/*
 * Loads small lookup tables into hashes at construction and answers later lookups from memory, so
 * the database is needed only while the objects are built. Text keys pass through the same folding
 * when stored and when asked for; changing one side alone would make lookups miss. Process numbers
 * go through Lee_Entero on both sides instead, so 3 and "3.0" meet.
 */
#include "report/Catalogos.h"

#include <QStringList>
#include <cmath>

#include "platform/db/Recordset.h"
#include "report/DocumentoReporte.h"

namespace zqv::report {

Unidades::Unidades(db::Database& base) {
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID"), db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString clave = Texto_Valor(rs["ctun_clve"]).toCaseFolded();
    // The first row of a repeated key wins; `insert` alone would keep the last.
    if (!mAbreviaturas.contains(clave)) mAbreviaturas.insert(clave, Texto_Valor(rs["ctun_abre"]));
  }
  rs.Close();
}

QString Unidades::Abreviatura(const QVariant& clave) const {
  return mAbreviaturas.value(Texto_Valor(clave).toCaseFolded());
}

Catalogo::Catalogo(db::Database& base, const QString& sql) {
  auto rs = base.OpenRecordset(sql, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString clave = Texto_Valor(rs.Fields(0).Value()).trimmed().toCaseFolded();
    if (!mTextos.contains(clave)) mTextos.insert(clave, Texto_Valor(rs.Fields(1).Value()));
  }
  rs.Close();
}

QString Catalogo::Texto(const QVariant& codigo) const {
  const QString clave = Texto_Valor(codigo).trimmed().toCaseFolded();
  return clave.isEmpty() ? QString() : mTextos.value(clave);
}

QString Catalogo::Textos(const QVariant& codigos) const {
  QStringList textos;
  // Texto trims each piece, so "A, b" looks up "a" and "b"; an empty piece, as in "A,,b", adds no
  // separator.
  for (const QString& c : Texto_Valor(codigos).split(QLatin1Char(','))) {
    const QString t = Texto(c);
    if (!t.isEmpty()) textos << t;
  }
  return textos.join(QStringLiteral(", "));
}

NumerosProceso::NumerosProceso(db::Database& base, const QString& clave) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE "
                                              "depro_clve_sis = ? ORDER BY rowid"),
                               {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    qint64 ptem = 0;
    // The first process of a number is the one the diagram shows.
    if (Lee_Entero(rs["depro_ptem"], &ptem) && !mNumeros.contains(ptem))
      mNumeros.insert(ptem, Texto_Valor(rs["depro_subn"]));
  }
  rs.Close();
}

QString NumerosProceso::Numero(const QVariant& punto) const {
  qint64 ptem = 0;
  return Lee_Entero(punto, &ptem) ? mNumeros.value(ptem) : QString();
}

bool Lee_Entero(const QVariant& valor, qint64* entero) {
  if (valor.isNull()) return false;
  bool ok = false;
  const double d =
      valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toDouble(&ok) : valor.toDouble(&ok);
  // Up to 9e15 each whole number is exact in a double and fits qint64: "12.0" gives 12, while
  // "12.5", infinity and blank text are refused and *entero stays untouched.
  if (!ok || !std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9e15) return false;
  *entero = qint64(d);
  return true;
}

}  // namespace zqv::report
