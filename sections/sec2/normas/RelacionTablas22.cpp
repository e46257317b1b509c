/*
 * Compares the rows of one report with each other and with the catalogues: generation points that
 * CONTAPARMNOR lacks, equal monitorings at points sharing an equipment, and averages above their
 * limits. The three functions are separate passes that add to the same ResultadoTabla22. Evalua_84
 * and Evalua_82 first load the report's points into a set or hashes and then test against memory,
 * while Evalua_89 queries point by point and needs r.cumplimiento.puntosRevision filled
 * beforehand.
 */
#include <QHash>
#include <QSet>

#include "core/FormatoTexto.h"
#include "core/RutinasProceso.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/normas/LimitesNormas.h"
#include "sections/sec2/normas/RevisionNormados.h"

namespace zqv::sec2::normados {

void Evalua_84(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r) {
  // The points table 2.2 reports, read once instead of once for every equipment row.
  QSet<qint64> reportados;
  {
    // Null points are filtered out in the query because toLongLong() turns Null into 0, which
    // would mark a point 0 as reported.
    auto puntos = base.OpenRecordset(
        QStringLiteral(
            "SELECT DISTINCT copn_ptem FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND copn_ptem IS NOT NULL"),
        {rep.clave}, db::dbOpenSnapshot);
    for (; !puntos.Eof(); puntos.MoveNext()) reportados.insert(puntos.Fields(0).Value().toLongLong());
  }
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT PGENER.pgen_ptem, DESCPRO.depro_subn, PROCOM.prco_nomb, PROCOM.prco_o_eqac "
          "FROM PGENER, PROCOM, DESCPRO, DUCTEMI WHERE PGENER.pgen_clve_sis = ? "
          "AND PROCOM.prco_clve_sis = PGENER.pgen_clve_sis AND PROCOM.prco_ptem = PGENER.pgen_pgen "
          "AND DESCPRO.depro_clve_sis = PGENER.pgen_clve_sis AND DESCPRO.depro_ptem = PGENER.pgen_pgen "
          "AND DUCTEMI.duce_clve_sis = PGENER.pgen_clve_sis AND DUCTEMI.duce_ptem = PGENER.pgen_ptem"),
      {rep.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant ptem = rs[QStringLiteral("pgen_ptem")];
    // A row with a Null point cannot be looked up, so it goes on to the equipment checks as not
    // reported.
    if (!ptem.isNull() && reportados.contains(ptem.toLongLong())) continue;
    if (!core::Texto_O_Vacio(rs[QStringLiteral("prco_o_eqac")]).isEmpty()) continue;
    const QString equipo = core::Texto_O_Vacio(rs[QStringLiteral("prco_nomb")]);
    auto eq = base.OpenRecordset(
        QStringLiteral(
            "SELECT cteg_nomap, cteg_subsector FROM CATEQGEN WHERE cteg_clve = ? AND cteg_nomap <> 'NA'"),
        {equipo}, db::dbOpenSnapshot);
    if (eq.Eof()) {
      eq.Close();
      continue;
    }
    const QString nomap = core::Texto_O_Vacio(eq[QStringLiteral("cteg_nomap")]);
    // Substring test: one cteg_subsector text can list several activities, and an empty
    // rep.actividad is found in any text.
    const bool actividad = core::Texto_O_Vacio(eq[QStringLiteral("cteg_subsector")]).contains(rep.actividad);
    eq.Close();
    long norma = 0;
    if (nomap == QLatin1String("85")) {
      if (actividad || equipo == QLatin1String("028") || equipo == QLatin1String("121") ||
          equipo == QLatin1String("327"))
        norma = 13;
    } else if (nomap == QLatin1String("43")) {
      // Equipment 130 reverses the test: it falls under norm 2 when the activity is absent from
      // cteg_subsector, other equipment when it is present.
      if (equipo == QLatin1String("130") ? !actividad : actividad) norma = 2;
    } else if (actividad) {
      // Maps the cteg_nomap text to the ctno_clve key of CATNOROF, so "40" becomes 4 and "98"
      // becomes 12; a text outside the table gives 0 and the row is dropped below.
      static const QHash<QString, long> kNormas{{"40", 4},  {"97", 5},  {"39", 6},   {"46", 7}, {"105", 8},
                                                {"121", 9}, {"75", 10}, {"137", 11}, {"98", 12}};
      norma = kNormas.value(nomap, 0);
    }
    if (norma == 0) continue;
    core::Agrega_Con_Separador(r.normas84, Descripcion_Norma(base, norma));
    core::Agrega_Con_Separador(r.puntos84, core::Texto_O_Vacio(rs[QStringLiteral("depro_subn")]));
  }
  rs.Close();
}

void Evalua_82(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r) {
  // One CONTAPARMNOR row; combinacion joins the texts of point and norm, so point 7 under norm 13
  // gives "713", and rows with equal texts are not compared.
  struct Fila {
    QVariant punto;
    QString combinacion, equipo;
  };
  std::vector<Fila> filas;
  {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT copn_ptem, copn_norm FROM CONTAPARMNOR WHERE "
                                                "copn_clve_sis = ? ORDER BY copn_norm, copn_ptem"),
                                 {rep.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant p = rs[QStringLiteral("copn_ptem")], n = rs[QStringLiteral("copn_norm")];
      const QString pt = p.isNull() ? QStringLiteral("0") : p.toString();
      filas.push_back({p, pt + (n.isNull() ? QStringLiteral("0") : n.toString()), QString()});
    }
    rs.Close();
  }
  // Every point's equipment and capacities, read once for all the rows.
  const QHash<qint64, QString> equipos = core::Equipos_De_Los_Procesos();
  // A point without an entry gets an empty equipo; a Null point is looked up as 0.
  for (Fila& f : filas) f.equipo = equipos.value(f.punto.isNull() ? 0 : f.punto.toLongLong());
  QHash<int, QVariantList> capacidadesPorPunto;
  {
    auto rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT PGENER.pgen_ptem, PROCOM.prco_cecc FROM PGENER, PROCOM WHERE PGENER.pgen_clve_sis = ? "
            "AND PROCOM.prco_clve_sis = PGENER.pgen_clve_sis AND PROCOM.prco_ptem = PGENER.pgen_pgen"),
        {rep.clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant punto = rs[QStringLiteral("pgen_ptem")];
      // A Null capacity is kept in the list; it equals nothing later, so it counts as a
      // difference.
      if (!punto.isNull()) capacidadesPorPunto[punto.toInt()] << rs[QStringLiteral("prco_cecc")];
    }
  }
  const QVariantList sinCapacidades;
  // The returned references point into capacidadesPorPunto or sinCapacidades, which live as long
  // as the lambda, and the hash is not changed after loading.
  auto capacidades = [&](const QVariant& punto) -> const QVariantList& {
    if (punto.isNull()) return sinCapacidades;  // no point is compared equal to Null
    const auto it = capacidadesPorPunto.constFind(punto.toInt());
    return it == capacidadesPorPunto.constEnd() ? sinCapacidades : *it;
  };
  QHash<int, std::vector<RenglonReporte>> renglonesPorPunto;
  // Reads a point's rows on first use, with an invalid QVariant so that Renglones applies no norm
  // filter. A later insert may move the stored vectors, which is why the callers copy the result
  // into ra and rb.
  auto renglones = [&](const QVariant& punto) -> const std::vector<RenglonReporte>& {
    const int clave = punto.toInt();
    auto it = renglonesPorPunto.find(clave);
    if (it != renglonesPorPunto.end()) return *it;
    return *renglonesPorPunto.insert(clave, Renglones(base, rep.clave, clave, QVariant()));
  };
  // Only rows of the same single equipment are compared, and a row whose point has no capacity
  // to differ by compares with none: grouping them first keeps a large table from comparing every
  // pair of its rows.
  QHash<QString, std::vector<size_t>> porEquipo;
  for (size_t a = 0; a < filas.size(); ++a)
    if (!filas[a].equipo.contains(u',')) porEquipo[filas[a].equipo].push_back(a);
  for (size_t a = 0; a < filas.size() && !r.identicos82; ++a) {
    if (filas[a].equipo.contains(u',') || capacidades(filas[a].punto).isEmpty()) continue;
    // Both orders of a pair are visited because the capacity test runs one way. With capacities
    // {10} and {10, 20}, the first finds all of its own in the second and is skipped, but the
    // reverse order misses 20 and goes on to the monitorings.
    for (size_t b : porEquipo.value(filas[a].equipo)) {
      if (r.identicos82) break;
      if (a == b) continue;
      const Fila &A = filas[a], &B = filas[b];
      if (A.combinacion == B.combinacion) continue;
      const QVariantList ca = capacidades(A.punto);
      const QVariantList cb = capacidades(B.punto);
      bool todas = true;
      for (const QVariant& x : ca) {
        bool hay = false;
        for (const QVariant& y : cb)
          if (!x.isNull() && !y.isNull() && core::Val_Guardado(x) == core::Val_Guardado(y)) hay = true;
        if (!hay) todas = false;
      }
      if (todas) continue;
      const auto ra = renglones(A.punto);
      const auto rb = renglones(B.punto);
      for (const auto& x : ra)
        for (const auto& y : rb) {
          if (x.parametro.isNull() || y.parametro.isNull() ||
              x.parametro.toString() != y.parametro.toString())
            continue;
          // Monitorings are compared by position, first with first and so on; the test above zero
          // keeps two absent readings from counting as identical.
          for (int k = 0; k < 4; ++k)
            if (x.monitoreos[k] > 0 && x.monitoreos[k] == y.monitoreos[k]) r.identicos82 = true;
        }
    }
  }
}

void Evalua_89(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r) {
  const QStringList puntos = r.cumplimiento.puntosRevision.split(u',', Qt::SkipEmptyParts);
  for (const QString& entrada : puntos) {
    const int punto = core::Entero_Guardado(entrada);
    QString parametros, normaTexto, proceso;
    auto rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT copn_ptem, copn_norm, copn_para_norm, copn_vmp_cant, copn_cant_prom FROM CONTAPARMNOR "
            "WHERE copn_clve_sis = ? AND copn_ptem = ?"),
        {rep.clave, punto}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      if (!(core::Val_Guardado(rs[QStringLiteral("copn_cant_prom")]) > core::Val_Guardado(rs[QStringLiteral("copn_vmp_cant")])))
        continue;
      proceso = Proceso_Del_Punto(base, rep.clave, rs[QStringLiteral("copn_ptem")].toInt());
      const QVariant par = rs[QStringLiteral("copn_para_norm")];
      core::Agrega_Con_Separador(
          parametros,
          par.isNull()
              ? QString()
              : Primero(base, QStringLiteral("SELECT eqno_param FROM CATEQNORMA WHERE eqno_clve = ?"), {par},
                        QStringLiteral("eqno_param")));
      const QString n =
          Descripcion_Norma(base, static_cast<long>(rs[QStringLiteral("copn_norm")].toLongLong()));
      // Overwritten by each exceeding row, so a point adds the norm of its last such row while
      // parametros gathers the names from all of them.
      normaTexto = n;
    }
    rs.Close();
    if (!parametros.isEmpty()) core::Agrega_Con_Separador(r.puntos89, proceso + u'(' + parametros + u')');
    core::Agrega_Con_Separador(r.normas89, normaTexto);
  }
}

}  // namespace zqv::sec2::normados
