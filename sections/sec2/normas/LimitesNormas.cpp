/*
 * Checks the limits and units reported for one point against four norms. Each Pase method walks
 * the point's reported rows, skips the parameters marked comun, finds the norm's figures in its
 * tables and files findings in the shared result. The NOM040 and NOM098 verdicts, and the flow row
 * and formula of NOM043, come from database-free functions at the end, while NOM085 is judged
 * inside its own method. Zone flags decide which limit column applies, except for NOM098, which
 * has a single countrywide limit. The norms differ in tolerance and in how they treat a missing
 * unit, so a rule cannot be carried from one to another.
 */
#include "sections/sec2/normas/LimitesNormas.h"

#include <QDate>
#include <QHash>
#include <cmath>

#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/normas/RevisionNormados.h"

namespace zqv::sec2 {

namespace normados {

// The norm table is scanned in id order and the first row whose equipment and parameter texts
// contain the wanted ones wins. When none matches, the limits stay 0 and the unit empty, and
// Evalua_NOM040 then reports nothing for the row.
void Pase::NOM040() {
  if (!zona.existe) return;
  for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
    const Parametro p = Parametro_De(base, x.parametro);
    if (p.comun) continue;
    const QString unidad = Abreviatura_Unidad(base, x.unidadLimite);
    LimitesNOM040 l;
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM NOM40 ORDER BY id"), {}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      if (!core::Texto_O_Vacio(rs[QStringLiteral("nom40_clveEquipo")]).contains(claveEquipo) ||
          !core::Texto_O_Vacio(rs[QStringLiteral("nom40_parametro")]).contains(p.nombre))
        continue;
      l.zmcm = core::Val_Guardado(rs[QStringLiteral("nom40_ZMCM")]);
      l.zc = core::Val_Guardado(rs[QStringLiteral("nom40_ZC")]);
      l.rp = core::Val_Guardado(rs[QStringLiteral("nom40_RP")]);
      l.pais = core::Val_Guardado(rs[QStringLiteral("nom40_todoPais")]);
      l.unidad = core::Texto_O_Vacio(rs[QStringLiteral("nom40_unidades")]);
      break;
    }
    rs.Close();
    // For these two equipment keys the particle limit depends on the raw material processed per
    // hour, so only the unit is taken from the table row found above.
    if ((claveEquipo == QLatin1String("161") || claveEquipo == QLatin1String("162")) &&
        p.nombre == QStringLiteral("Partículas")) {
      Particulas_Materia_Prima(x, p.nombre, l.unidad, unidad);
      continue;
    }
    const VeredictoNOM040 v = Evalua_NOM040(l, zona.Bandera(QStringLiteral("ctnp_zmcm40")),
                                            zona.Bandera(QStringLiteral("ctnp_zc40")),
                                            zona.Bandera(QStringLiteral("ctnp_rp40")), x.valorLimite, unidad);
    // The unit entry is repeated for each limit column checked, while the limit entry is filed
    // once. With two zone flags set and a differing unit, the parameter gets two unit entries.
    for (int i = 0; i < v.unidades; ++i) Unidad(p.nombre, unidad);
    if (v.limite) Limite(p.nombre);
  }
}

// The limit is 0.15 times the tonnes of raw material per operating hour, with 5 % tolerance. For
// 3000 kg plus 7 t over 100 hours it is 10 / 100 * 0.15 = 0.015, so a value up to 0.01575 passes.
// The material is summed over the whole report, the hours over this point alone.
void Pase::Particulas_Materia_Prima(const RenglonReporte& x, const QString& parametro,
                                    const QString& unidadNorma, const QString& unidad) {
  double horas = 0;
  {
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT PROCOM.prco_tieop FROM PGENER, PROCOM, CATUNID WHERE PGENER.pgen_clve_sis = ? "
                       "AND PGENER.pgen_clve_sis = PROCOM.prco_clve_sis AND PGENER.pgen_ptem = ? "
                       "AND PGENER.pgen_pgen = PROCOM.prco_ptem AND PROCOM.prco_cecu = CATUNID.ctun_clve"),
        {reporte.clave, punto}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) horas += core::Val_Guardado(rs[QStringLiteral("prco_tieop")]);
    rs.Close();
  }
  // Without hours there is nothing to divide by, so the row is left unjudged; the same goes for a
  // report with no material in the two units counted below.
  if (horas <= 0) return;
  double kg = 0, t = 0;
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT mapri_unid, mapri_cant FROM MATPRI WHERE mapri_clve_sis = ?"),
                         {reporte.clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString u = core::Texto_O_Vacio(rs[QStringLiteral("mapri_unid")]);
    // Unit key "2" is added up as kilograms and "3" as tonnes. Material in other units does not
    // enter the limit.
    if (u == QLatin1String("2")) kg += core::Val_Guardado(rs[QStringLiteral("mapri_cant")]);
    if (u == QLatin1String("3")) t += core::Val_Guardado(rs[QStringLiteral("mapri_cant")]);
  }
  rs.Close();
  if (kg <= 0 && t <= 0) return;
  const double limite = (t + (kg > 0 ? kg / 1000 : 0)) / horas * 0.15;
  const double valor = core::Val_Guardado(x.valorLimite);
  if (!(valor > 0 && valor <= limite + limite * 0.05)) Limite(parametro);
  // Here a missing unit on either side ends the check without a finding, whereas NOM043 and NOM098
  // count it as one.
  if (unidadNorma.isEmpty() || unidad.isEmpty()) return;
  if (unidadNorma != unidad) Unidad(parametro, unidad);
}

// The flow of the point's duct selects the limit: a row of NOM43_LMS when the flow falls in the
// table, the formula otherwise. If neither zone flag is set, limite stays 0 and the norm produces
// no findings.
void Pase::NOM043() {
  if (!zona.existe) return;
  double limite = 0;
  bool formula = false;
  QString unidadNorma;
  const bool zc = zona.Bandera(QStringLiteral("ctnp_zc43")), rp = zona.Bandera(QStringLiteral("ctnp_rp43"));
  for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
    const Parametro p = Parametro_De(base, x.parametro);
    if (p.comun) continue;
    const QString unidad = Abreviatura_Unidad(base, x.unidadLimite);
    const double gasto = core::Val_Guardado(QVariant(
        Primero(base,
                QStringLiteral("SELECT DUCTEMI.duce_gavo FROM PGENER, DUCTEMI WHERE PGENER.pgen_clve_sis = ? "
                               "AND PGENER.pgen_clve_sis = DUCTEMI.duce_clve_sis AND PGENER.pgen_ptem = ? "
                               "AND PGENER.pgen_ptem = DUCTEMI.duce_ptem"),
                {reporte.clave, punto}, QStringLiteral("duce_gavo"))));
    if (gasto > 0) {
      const int id = Renglon_NOM43_Por_Gasto(gasto);
      if (id == 0) {
        formula = true;
        if (zc || rp) {
          limite = Limite_NOM43_Formula(gasto, rp);
          unidadNorma = QStringLiteral("mg/m3");
        }
      } else {
        auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM NOM43_LMS WHERE id = ?"), {id},
                                     db::dbOpenSnapshot);
        if (!rs.Eof() && (zc || rp)) {
          // With both flags set the rest-of-country column wins over the critical zone, the same
          // precedence the formula branch gets by passing rp.
          limite = core::Val_Guardado(rs[rp ? QStringLiteral("nom43LMS_RP") : QStringLiteral("nom43LMS_ZC")]);
          unidadNorma = core::Texto_O_Vacio(rs[QStringLiteral("nom43LMS_unidadesZCyRP")]);
        }
        rs.Close();
      }
    }
    if (!(limite > 0)) continue;
    const double valor = core::Val_Guardado(x.valorLimite);
    // A formula result is a ceiling with 5 % tolerance, since it rarely comes out as a round
    // figure. A table limit has to be reported exactly.
    const bool bien = formula ? (valor > 0 && valor <= limite + limite * 0.05) : valor == limite;
    if (!bien) {
      Limite(p.nombre);
      // A wrong limit already marks the row, so its unit is checked only when the limit is right.
      continue;
    }
    if (unidadNorma.isEmpty() || unidad.isEmpty() || unidadNorma != unidad) Unidad(p.nombre, unidad);
  }
}

void Pase::NOM098() {
  const QString fiop = core::Inicio_Operaciones(base, reporte.nra, reporte.anio);
  const QDate inicio = fiop.isEmpty() ? QDate() : core::Lee_Fecha_Inicio(fiop);
  // Plants that started in 2005 or later use the later table. A missing or unreadable start date
  // falls back to the earlier one, unlike NOM085, which then gives up.
  const QString tabla = inicio.isValid() && inicio.year() >= 2005 ? QStringLiteral("NOM98_DESPUESDE2005")
                                                                  : QStringLiteral("NOM98_ANTESDE2005");
  // The rows are gathered before judging because the metal groups are averaged over several of
  // them.
  std::vector<RenglonNOM098> renglones;
  for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
    const Parametro p = Parametro_De(base, x.parametro);
    if (p.comun) continue;
    renglones.push_back({p.nombre, x.valorLimite, Abreviatura_Unidad(base, x.unidadLimite)});
  }
  // The table lookup is handed over as a callback, which keeps the group rules in Evalua_NOM098
  // independent of the database.
  const HallazgosNOM098 h = Evalua_NOM098(renglones, [&](const QString& parametro) {
    LimiteTablaNOM098 l;
    // The table name is one of two fixed names, never input.
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT nom98_todoPais, nom89_unidad FROM %1 WHERE nom98_parametro = ?").arg(tabla),
        {parametro}, db::dbOpenSnapshot);
    if (!rs.Eof()) {
      l.existe = true;
      l.limite = rs[QStringLiteral("nom98_todoPais")];
      l.unidad = core::Texto_O_Vacio(rs[QStringLiteral("nom89_unidad")]);
    }
    rs.Close();
    return l;
  });
  for (const QString& n : h.limites) Limite(n);
  // These entries already carry the name and the unit, so only the process code is put in front.
  for (const QString& u : h.unidades) core::Agrega_Con_Separador(r.unidades, proceso + u'-' + u);
}

void Pase::NOM085() {
  if (!nom085.edicion2011 || !zona.existe) return;
  const QStringList rangos = nom085.rangos.split(u',');
  // indice selects this pass's entry in the comma-separated capacity ranges. Past the end the
  // range is empty, matches no branch below, and the method returns.
  const QString rango = indice < rangos.size() ? rangos[indice] : QString();
  const QString fiop = core::Inicio_Operaciones(base, reporte.nra, reporte.anio);
  const QDate inicio = fiop.isEmpty() ? QDate() : core::Lee_Fecha_Inicio(fiop);
  // A source that cannot be placed as existing or new has no table to be compared with.
  if (!inicio.isValid()) return;
  // The cutoff day itself counts as new: 2 April 2012 is new, 1 April 2012 is existing.
  const bool nueva = inicio >= QDate(2012, 4, 2);
  QString sql;
  QVariantList cotas;
  // These pairs are keys, not intervals to test a capacity against: both numbers must equal the
  // Min and Max stored in the table row. Range "3" of an existing source looks for 150 and 1200 in
  // the CC columns, and of a new one for 5.3 and 42.4 in the Gjh columns.
  static const QHash<QString, std::pair<double, double>> kExist{
      {"2", {15, 150}}, {"3", {150, 1200}}, {"4", {1200, 3000}}, {"5", {3000, 15000}}};
  static const QHash<QString, std::pair<double, double>> kNuevo{
      {"2", {0.53, 5.3}}, {"3", {5.3, 42.4}}, {"4", {42.4, 106}}, {"5", {106, 530}}, {"6", {106, 530}}};
  const auto& acotados = nueva ? kNuevo : kExist;
  const QString tabla = nueva ? QStringLiteral("NOM85NUEVO") : QStringLiteral("NOM85EXIST");
  const QString sufijo = nueva ? QStringLiteral("Gjh") : QStringLiteral("CC");
  if (acotados.contains(rango)) {
    sql = QStringLiteral(
              "SELECT * FROM %1 WHERE nom85_capEq%2Min IS NOT NULL AND nom85_capEq%2Max IS NOT NULL "
              "AND nom85_capEq%2Min = ? AND nom85_capEq%2Max = ?")
              .arg(tabla, sufijo);
    cotas << acotados.value(rango).first << acotados.value(rango).second;
  } else if (!nueva && rango == QLatin1String("6")) {
    // The open-ended ranges are stored with a Null minimum, which "= ?" could not match, hence
    // separate queries for them.
    sql = QStringLiteral(
        "SELECT * FROM NOM85EXIST WHERE nom85_capEqCCMin IS NULL AND nom85_capEqCCMax = 15000");
  } else if (nueva && (rango == QLatin1String("7") || rango == QLatin1String("8"))) {
    sql =
        QStringLiteral("SELECT * FROM NOM85NUEVO WHERE nom85_capEqGjhMin IS NULL AND nom85_capEqGjhMax = ?");
    cotas << (rango == QLatin1String("7") ? 1000.0 : 106.0);
  } else {
    return;
  }
  // Appended last, so the parameter and the fuel state must be bound after the capacity bounds;
  // valores is built in that order for each row.
  sql += QStringLiteral(" AND nom85_parametro = ? AND nom85_edoFisComb = ?");
  for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
    const Parametro p = Parametro_De(base, x.parametro);
    if (p.comun) continue;
    const QString unidad = Abreviatura_Unidad(base, x.unidadLimite);
    const bool nox = p.nombre == QLatin1String("Nox");
    // Where the municipality has the special Nox flag, Nox is judged by the rest-of-country column
    // alone and the other zone flags are ignored for it.
    const bool modoNox = nox && zona.Bandera(QStringLiteral("ctnp_rp85nox"));
    const bool zmcm = !modoNox && zona.Bandera(QStringLiteral("ctnp_zmcm85"));
    const bool zc = !modoNox && zona.Bandera(QStringLiteral("ctnp_zc85"));
    const bool rp = modoNox || zona.Bandera(QStringLiteral("ctnp_rp85"));
    // Particles are stored as "PST" in the NOM085 tables but reported to the user as "Partículas",
    // so the search name and the display name are kept apart.
    const QString busca = p.nombre == QLatin1String("Particulas") ? QStringLiteral("PST") : p.nombre;
    const QString nombre = busca == QLatin1String("PST") ? QStringLiteral("Partículas") : busca;
    QVariantList valores = cotas;
    valores << busca << nom085.estado;
    auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
    bool idValido = false;
    if (!rs.Eof()) rs[QStringLiteral("nom85_id")].toString().toDouble(&idValido);
    // No row, or one whose id is not numeric, means the norm sets nothing for this parameter and
    // range, so the row is skipped.
    if (!idValido) {
      rs.Close();
      continue;
    }
    double limite = 0;
    QString unidadNorma;
    bool tomada = false;
    // Each call overwrites limite, so the last flag set decides. With both zmcm and rp set, the
    // nom85_RP figure is the one compared.
    const auto toma = [&](const char* columna) {
      limite = core::Val_Guardado(rs[QLatin1String(columna)]);
      tomada = true;
    };
    if (nueva && nox) {
      if (rp) toma("nom85_RP");
    } else {
      if (zmcm) toma("nom85_ZMCM");
      if (zc) toma("nom85_ZC");
      if (rp) toma("nom85_RP");
    }
    if (tomada) unidadNorma = core::Texto_O_Vacio(rs[QStringLiteral("nom85_unidades")]);
    rs.Close();
    const QVariant& v = x.valorLimite;
    const double valor = v.isNull() ? 0.0 : v.toDouble();
    // Range "7" of a new source treats the limit as a ceiling; elsewhere the reported figure must
    // equal it. A Null value fails in both cases.
    const bool bien = !v.isNull() &&
                      (nueva && rango == QLatin1String("7") ? valor > 0 && valor <= limite : valor == limite);
    if (!bien) Limite(nombre);
    if (!unidadNorma.isEmpty() && !unidad.isEmpty() && unidadNorma != unidad) Unidad(nombre, unidad);
  }
}

}  // namespace normados

// Each row includes its upper bound and excludes its lower one. A flow of 45 lies above 40 and not
// above 50, which is kTopes[4], so it gives row 6; 50000 gives row 20, and anything larger gives 0
// and leads to the formula.
int Renglon_NOM43_Por_Gasto(double q) {
  if (q > 0 && q < 5) return 1;
  static const double kTopes[] = {10,  20,   30,   40,   50,   60,    80,    100,   200,  500,
                                  800, 1000, 3000, 5000, 8000, 10000, 20000, 30000, 50000};
  double inferior = 5;
  for (int i = 0; i < 19; ++i) {
    if (q > inferior && q <= kTopes[i]) return i + 2;
    inferior = kTopes[i];
  }
  return 0;
}

// At a flow of 60000 the power is about 101.6, giving a limit near 44.6 for the rest of the
// country and 29.7 for the critical zone.
double Limite_NOM43_Formula(double q, bool restoDelPais) {
  return (restoDelPais ? 4529.7 : 3020.0) / std::pow(q, 0.42);
}

// A countrywide limit takes precedence and must be matched exactly; zone limits are ceilings, and
// failing one of several is enough. With zmcm 50 and zc 80 both flagged, a value of 60 passes the
// second but fails the first, so the row gets a limit finding. A Null value is read as 0 and fails
// whichever limit is checked.
VeredictoNOM040 Evalua_NOM040(const LimitesNOM040& n, bool zmcm, bool zc, bool rp, const QVariant& valor,
                              const QString& unidadReportada) {
  // Without both units the row cannot be judged at all, not even its value.
  if (n.unidad.isEmpty() || unidadReportada.isEmpty()) return {};
  VeredictoNOM040 v;
  const double x = valor.isNull() ? 0.0 : valor.toDouble();
  int cuenta = 0;
  auto unidad = [&] {
    if (n.unidad != unidadReportada) ++v.unidades;
  };
  if (n.pais > 0) {
    // Clearing the flags turns the three zone calls below into no-ops, so a countrywide limit is
    // not judged a second time.
    zmcm = zc = rp = false;
    if (x != n.pais) cuenta = 1;
    unidad();
  }
  const auto zona = [&](bool bandera, double limite) {
    if (!bandera) return;
    if (!(x > 0 && x <= limite)) ++cuenta;
    unidad();
  };
  zona(zmcm, n.zmcm);
  zona(zc, n.zc);
  zona(rp, n.rp);
  v.limite = cuenta > 0;
  return v;
}

// Single parameters must equal their limit, while the metals of a group are averaged and the
// average must not exceed it. The group is judged on the row that completes it: lead 0.2, total
// chromium 0.4, copper 0.6 and zinc 0.8 average 0.5, which is compared with the limit stored under
// "Plomo". Names are matched by exact spelling, accents included.
HallazgosNOM098 Evalua_NOM098(const std::vector<RenglonNOM098>& renglones, const BuscaLimiteNOM098& busca) {
  static const QStringList kGrupoA{QStringLiteral("Selenio"),   QStringLiteral("Arsenico"),
                                   QStringLiteral("Cobalto"),   QStringLiteral("Niquel"),
                                   QStringLiteral("Manganeso"), QStringLiteral("Estaño")};
  static const QStringList kGrupoB{QStringLiteral("Cromo total"), QStringLiteral("Plomo"),
                                   QStringLiteral("Cobre"), QStringLiteral("Zinc")};
  static const QStringList kSolos{QStringLiteral("CO"),
                                  QStringLiteral("HCL"),
                                  QStringLiteral("Nox"),
                                  QStringLiteral("SO2"),
                                  QStringLiteral("Partículas"),
                                  QStringLiteral("Cadmio"),
                                  QStringLiteral("Mercurio"),
                                  QStringLiteral("Dioxinas y furanos EQT (instalaciones nuevas)"),
                                  QStringLiteral("Dioxinas y furanos EQT instalaciones antes de NOM")};
  struct Grupo {
    QString nombre, texto;
    int tamano = 0, cuenta = 0;
    double suma = 0;
    bool nulo = false;  // a member without a reported value: the group cannot be averaged
  } a{QStringLiteral("Arsénico"), QStringLiteral("Arsenico, Selenio, Cobalto, Niquel, Manganeso, Estaño"), 6},
      b{QStringLiteral("Plomo"), QStringLiteral("Plomo, Cromo total, Cobre, Zinc"), 4};
  HallazgosNOM098 h;
  for (const RenglonNOM098& x : renglones) {
    Grupo* g = kGrupoA.contains(x.parametro) ? &a : kGrupoB.contains(x.parametro) ? &b : nullptr;
    QString nombre = x.parametro;
    if (g) {
      if (x.valor.isNull())
        g->nulo = true;
      else
        g->suma += x.valor.toDouble();
      ++g->cuenta;
      nombre = g->nombre;
      // The count goes by rows, not by distinct names. Until it reaches the group size nothing is
      // looked up, so a group with a member unreported gives no finding at all.
      if (g->cuenta != g->tamano) continue;
    } else if (!kSolos.contains(nombre)) {
      continue;
    }
    const LimiteTablaNOM098 l = busca(nombre);
    const double limite = l.limite.isNull() ? 0.0 : core::Val_Guardado(l.limite.toString());
    bool bien;
    if (g) {
      const double promedio = g->suma / g->tamano;
      bien = !g->nulo && l.existe && !l.limite.isNull() && promedio > 0 && limite >= promedio;
      // A failed group is reported with its full member list, and the unit entry below then uses
      // that text too. A group that passes keeps its representative name there.
      if (!bien) nombre = g->texto;
    } else {
      bien = !x.valor.isNull() && l.existe && !l.limite.isNull() && x.valor.toDouble() == limite;
    }
    if (!bien) h.limites << nombre;
    // A missing unit on either side counts as a finding, so a parameter absent from the table gets
    // both a limit and a unit entry. For a group, only the completing row's unit is compared.
    if (l.unidad.isEmpty() || x.unidad.isEmpty() || l.unidad != x.unidad)
      h.unidades << nombre + QStringLiteral("-unid:") + x.unidad;
  }
  return h;
}

}  // namespace zqv::sec2
