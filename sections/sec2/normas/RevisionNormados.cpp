/*
 * Looks up catalogue texts and reads the reported rows of a point for the table 2.2 checks, and
 * writes their findings. Rows are copied into RenglonReporte structs and the recordset is closed
 * before they are returned, so callers hold nothing open while they go through them. Pase::Limite
 * and Pase::Unidad append to the result the pass holds by reference, so findings from several
 * passes build up in the same lists.
 */
#include "sections/sec2/normas/RevisionNormados.h"

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/normas/LimitesNormas.h"

namespace zqv::sec2::normados {

QString Primero(db::Database& base, const QString& sql, const QVariantList& valores, const QString& campo) {
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  // No row and a Null field both give an empty text, so callers cannot tell them apart.
  const QString t = rs.Eof() ? QString() : core::Texto_O_Vacio(rs[campo]);
  rs.Close();
  return t;
}

QString Descripcion_Norma(db::Database& base, long norma) {
  return Primero(base, QStringLiteral("SELECT ctno_desc FROM CATNOROF WHERE ctno_clve = ?"),
                 {static_cast<qlonglong>(norma)}, QStringLiteral("ctno_desc"));
}

QString Proceso_Del_Punto(db::Database& base, const QString& clave, int punto) {
  return core::Busca_Valor(
      base,
      QStringLiteral(
          "SELECT depro_subn, depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ptem = ?"),
      QStringLiteral("depro_ptem"), QString::number(punto), QStringLiteral("depro_subn"), {clave, punto});
}

Parametro Parametro_De(db::Database& base, const QVariant& clave) {
  Parametro p;
  if (clave.isNull()) return p;
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT eqno_normp, eqno_param FROM CATEQNORMA WHERE eqno_clve = ?"),
                         {clave}, db::dbOpenSnapshot);
  if (!rs.Eof()) {
    // The Null test comes first because toLongLong() also gives 0 for Null; only a stored 0 sets
    // the flag.
    p.comun =
        !rs[QStringLiteral("eqno_normp")].isNull() && rs[QStringLiteral("eqno_normp")].toLongLong() == 0;
    p.nombre = core::Texto_O_Vacio(rs[QStringLiteral("eqno_param")]);
  }
  rs.Close();
  return p;
}

std::vector<RenglonReporte> Renglones(db::Database& base, const QString& clave, int punto,
                                      const QVariant& norma) {
  std::vector<RenglonReporte> r;
  QString sql = QStringLiteral("SELECT * FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND copn_ptem = ?");
  QVariantList valores{clave, punto};
  // An invalid QVariant means all norms. The norm is bound last because its placeholder is
  // appended last.
  if (norma.isValid()) {
    sql += QStringLiteral(" AND copn_norm = ?");
    valores << norma;
  }
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    RenglonReporte x;
    x.punto = rs[QStringLiteral("copn_ptem")].toInt();
    x.parametro = rs[QStringLiteral("copn_para_norm")];
    x.valorLimite = rs[QStringLiteral("copn_vmp_cant")];
    x.unidadLimite = rs[QStringLiteral("copn_vmp_unid")];
    x.promedio = rs[QStringLiteral("copn_cant_prom")];
    x.eficiencia = rs[QStringLiteral("copn_efic")];
    // Index 0 holds copn_cant_mon1 and index 3 holds copn_cant_mon4.
    for (int k = 0; k < 4; ++k) x.monitoreos[k] = core::Val_Guardado(rs[QStringLiteral("copn_cant_mon%1").arg(k + 1)]);
    r.push_back(std::move(x));
  }
  rs.Close();
  return r;
}

void Pase::Limite(const QString& parametro) {
  // Gives entries such as "P1:CO:" followed by the norm's description.
  core::Agrega_Con_Separador(r.limites, proceso + u':' + parametro + u':' + Descripcion_Norma(base, norma));
}

void Pase::Unidad(const QString& parametro, const QString& unidad) {
  core::Agrega_Con_Separador(r.unidades, proceso + u'-' + parametro + QStringLiteral("-unid:") + unidad);
}

}  // namespace zqv::sec2::normados
