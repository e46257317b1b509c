/*
 * Judges the reported limits, units, averages and control equipment of table 2.2 and stores the
 * verdict of each criterion. Evalua_Criterios_Tabla22 runs the cross-table checks, obtains the
 * points to examine, and makes one Pase over a point for each completed examination; all of them
 * write into one ResultadoTabla22. Registra_Resultado_Tabla22 then takes that result, records the
 * criteria in a single transaction and shows the notices after it. The comparison rules themselves
 * sit in functions without a database, such as Evalua_NOM040 and Evalua_NOM098, which Pase feeds
 * with rows and table limits.
 */
#include "sections/sec2/normas/ValoresNormados.h"

#include <QRegularExpression>
#include <cmath>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/EstablecimientoReporte.h"
#include "core/RutinasProceso.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

const QString kCorrecto = QStringLiteral("Criterio correcto");

// Empty entries are dropped so that no separator is left dangling; repeated entries are kept. "CO"
// followed by "SO2" gives "CO, SO2".
void Agrega(QString& lista, const QString& entrada, const QString& separador = QStringLiteral(", ")) {
  if (entrada.isEmpty()) return;
  lista = lista.isEmpty() ? entrada : lista + separador + entrada;
}

QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// Limits are kept as text in the norm tables; a Null or unreadable one counts as no limit.
double Numero(const QVariant& v) { return v.isNull() ? 0.0 : Lee_Numero_Inicial(v.toString()); }

// The first value of a one-column query, Null as empty.
QString Primero(db::Database& base, const QString& sql, const QVariantList& valores, const QString& campo) {
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  // A missing row and a Null field both come back empty; Evalua_84 relies on this to tell whether
  // a point is reported.
  const QString t = rs.Eof() ? QString() : Texto(rs[campo]);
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

using core::Abreviatura_Unidad;

// The catalogue parameter of a row: nullopt-like flag `comun` for the parameters no norm owns.
struct Parametro {
  bool comun = false;
  QString nombre;
};
Parametro Parametro_De(db::Database& base, const QVariant& clave) {
  Parametro p;
  // A Null key gives the defaults: comun false and an empty name, so the callers do not skip that
  // row as a common parameter.
  if (clave.isNull()) return p;
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT eqno_normp, eqno_param FROM CATEQNORMA WHERE eqno_clve = ?"),
                         {clave}, db::dbOpenSnapshot);
  if (!rs.Eof()) {
    // Null must be excluded first, since toLongLong() returns 0 for it and the row would be taken
    // for a common parameter.
    p.comun =
        !rs[QStringLiteral("eqno_normp")].isNull() && rs[QStringLiteral("eqno_normp")].toLongLong() == 0;
    p.nombre = Texto(rs[QStringLiteral("eqno_param")]);
  }
  rs.Close();
  return p;
}

// One row of CONTAPARMNOR. Limit, average and efficiency stay as QVariant so that a check can
// still tell Null from 0, while the monitorings are already numbers in which Null and unreadable
// text have become 0.
struct RenglonReporte {
  int punto = 0;
  QVariant parametro, valorLimite, unidadLimite, promedio, eficiencia;
  double monitoreos[4] = {0, 0, 0, 0};
};

std::vector<RenglonReporte> Renglones(db::Database& base, const QString& clave, int punto,
                                      const QVariant& norma) {
  std::vector<RenglonReporte> r;
  QString sql = QStringLiteral("SELECT * FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND copn_ptem = ?");
  QVariantList valores{clave, punto};
  // Passing an invalid QVariant drops the norm filter, as Evalua_82 does to get all rows of a
  // point; the norm passes give a number and see their own norm's rows.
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
    // The columns are numbered from 1 and the array from 0, so copn_cant_mon1 lands in
    // monitoreos[0].
    for (int k = 0; k < 4; ++k) x.monitoreos[k] = Numero(rs[QStringLiteral("copn_cant_mon%1").arg(k + 1)]);
    r.push_back(std::move(x));
  }
  rs.Close();
  return r;
}

// One pass over one point under one norm. It holds references to the caller's objects, so it must
// not outlive them, and it is filled by aggregate initialisation: the order of the fields has to
// match the initialiser in Evalua_Criterios_Tabla22.
struct Pase {
  db::Database& base;
  const EstadoReporte& reporte;
  const ZonaMunicipio& zona;
  ResultadoTabla22& r;
  int punto;
  long norma;
  QString proceso;
  QString claveEquipo;
  const DatosNOM085& nom085;
  int indice;  // which pass of the pair: picks its capacity bracket

  void Limite(const QString& parametro) {
    // For process "P1" and parameter "CO" this adds "P1:CO:" followed by the norm's description.
    Agrega(r.limites, proceso + u':' + parametro + u':' + Descripcion_Norma(base, norma));
  }
  void Unidad(const QString& parametro, const QString& unidad) {
    // Adds the reported unit, not the expected one, as in "P1-CO-unid:mg/m3".
    Agrega(r.unidades, proceso + u'-' + parametro + QStringLiteral("-unid:") + unidad);
  }

  void NOM040() {
    // The zone flags decide which column applies, so without a municipality record there is
    // nothing to compare with.
    if (!zona.existe) return;
    for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
      const Parametro p = Parametro_De(base, x.parametro);
      if (p.comun) continue;
      const QString unidad = Abreviatura_Unidad(base, x.unidadLimite);
      LimitesNOM040 l;
      // The order by id makes the choice repeatable when several rows match, because the loop
      // stops at the first one. With no match, l keeps its default values.
      auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM NOM40 ORDER BY id"), {}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // Both tests look for a substring, so one table row can cover several equipment keys or
        // parameters listed in the same text.
        if (!Texto(rs[QStringLiteral("nom40_clveEquipo")]).contains(claveEquipo) ||
            !Texto(rs[QStringLiteral("nom40_parametro")]).contains(p.nombre))
          continue;
        l.zmcm = Numero(rs[QStringLiteral("nom40_ZMCM")]);
        l.zc = Numero(rs[QStringLiteral("nom40_ZC")]);
        l.rp = Numero(rs[QStringLiteral("nom40_RP")]);
        l.pais = Numero(rs[QStringLiteral("nom40_todoPais")]);
        l.unidad = Texto(rs[QStringLiteral("nom40_unidades")]);
        break;
      }
      rs.Close();
      // For particles from equipment 161 and 162 the limit is computed from the raw material used
      // per hour; of the table row only the unit is passed on, and Evalua_NOM040 is bypassed.
      if ((claveEquipo == QLatin1String("161") || claveEquipo == QLatin1String("162")) &&
          p.nombre == QStringLiteral("Partículas")) {
        Particulas_Materia_Prima(x, p.nombre, l.unidad, unidad);
        continue;
      }
      const VeredictoNOM040 v = Evalua_NOM040(
          l, zona.Bandera(QStringLiteral("ctnp_zmcm40")), zona.Bandera(QStringLiteral("ctnp_zc40")),
          zona.Bandera(QStringLiteral("ctnp_rp40")), x.valorLimite, unidad);
      // The verdict counts one mismatch per limit compared, so the same unit may be added more
      // than once, while a wrong limit is added a single time.
      for (int i = 0; i < v.unidades; ++i) Unidad(p.nombre, unidad);
      if (v.limite) Limite(p.nombre);
    }
  }

  void Particulas_Materia_Prima(const RenglonReporte& x, const QString& parametro, const QString& unidadNorma,
                                const QString& unidad) {
    // Adds up prco_tieop over the processes joined to the point. The join with CATUNID leaves out
    // processes whose prco_cecu has no entry there.
    double horas = 0;
    {
      auto rs = base.OpenRecordset(
          QStringLiteral(
              "SELECT PROCOM.prco_tieop FROM PGENER, PROCOM, CATUNID WHERE PGENER.pgen_clve_sis = ? "
              "AND PGENER.pgen_clve_sis = PROCOM.prco_clve_sis AND PGENER.pgen_ptem = ? "
              "AND PGENER.pgen_pgen = PROCOM.prco_ptem AND PROCOM.prco_cecu = CATUNID.ctun_clve"),
          {reporte.clave, punto}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) horas += Numero(rs[QStringLiteral("prco_tieop")]);
      rs.Close();
    }
    // horas is the divisor below, so a point without operating time is left unjudged, unit
    // included.
    if (horas <= 0) return;
    double kg = 0, t = 0;
    auto rs = base.OpenRecordset(
        QStringLiteral("SELECT mapri_unid, mapri_cant FROM MATPRI WHERE mapri_clve_sis = ?"), {reporte.clave},
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString u = Texto(rs[QStringLiteral("mapri_unid")]);
      // Unit key "2" is summed as kilograms and "3" as tonnes; material in other units does not
      // enter the total. The amounts cover the whole report, not just this point.
      if (u == QLatin1String("2")) kg += Numero(rs[QStringLiteral("mapri_cant")]);
      if (u == QLatin1String("3")) t += Numero(rs[QStringLiteral("mapri_cant")]);
    }
    rs.Close();
    if (kg <= 0 && t <= 0) return;
    // Kilograms are turned into tonnes before dividing. With 10 t, 5000 kg and 100 hours the limit
    // is 15 / 100 * 0.15 = 0.0225, and the 5 % margin below accepts values up to 0.023625.
    const double limite = (t + (kg > 0 ? kg / 1000 : 0)) / horas * 0.15;
    const double valor = Numero(x.valorLimite);
    // Written as a negated range so that a Null or zero value, which Numero turns into 0, is a
    // finding too.
    if (!(valor > 0 && valor <= limite + limite * 0.05)) Limite(parametro);
    // A missing unit on either side ends the check without a finding; NOM043 treats that case as a
    // mismatch instead.
    if (unidadNorma.isEmpty() || unidad.isEmpty()) return;
    if (unidadNorma != unidad) Unidad(parametro, unidad);
  }

  void NOM043() {
    if (!zona.existe) return;
    // These live outside the loop, but the flow query depends on the point alone, so successive
    // rows arrive at the same limit, unit and formula flag.
    double limite = 0;
    bool formula = false;
    QString unidadNorma;
    const bool zc = zona.Bandera(QStringLiteral("ctnp_zc43")), rp = zona.Bandera(QStringLiteral("ctnp_rp43"));
    for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
      const Parametro p = Parametro_De(base, x.parametro);
      if (p.comun) continue;
      const QString unidad = Abreviatura_Unidad(base, x.unidadLimite);
      const double gasto = Numero(QVariant(Primero(
          base,
          QStringLiteral("SELECT DUCTEMI.duce_gavo FROM PGENER, DUCTEMI WHERE PGENER.pgen_clve_sis = ? "
                         "AND PGENER.pgen_clve_sis = DUCTEMI.duce_clve_sis AND PGENER.pgen_ptem = ? "
                         "AND PGENER.pgen_ptem = DUCTEMI.duce_ptem"),
          {reporte.clave, punto}, QStringLiteral("duce_gavo"))));
      if (gasto > 0) {
        // The id selects a row of NOM43_LMS, and 0 switches to the formula. A flow of 12 reads row
        // 3; a flow of 60000 lies beyond the table and is computed.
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
            // When both zone flags are set, the RP column wins over ZC, as it does in the formula
            // branch.
            limite = Numero(rs[rp ? QStringLiteral("nom43LMS_RP") : QStringLiteral("nom43LMS_ZC")]);
            unidadNorma = Texto(rs[QStringLiteral("nom43LMS_unidadesZCyRP")]);
          }
          rs.Close();
        }
      }
      // Without a positive flow or a zone flag there is no limit, and the row is passed over, unit
      // included.
      if (!(limite > 0)) continue;
      const double valor = Numero(x.valorLimite);
      // A computed limit allows 5 % above it and accepts lower positive values; a limit taken from
      // the table must be repeated exactly.
      const bool bien = formula ? (valor > 0 && valor <= limite + limite * 0.05) : valor == limite;
      if (!bien) {
        Limite(p.nombre);
        // A row with a wrong limit is reported for that alone; its unit is looked at once the
        // limit is right.
        continue;
      }
      if (unidadNorma.isEmpty() || unidad.isEmpty() || unidadNorma != unidad) Unidad(p.nombre, unidad);
    }
  }

  void NOM098() {
    const QString fiop = core::Inicio_Operaciones(base, reporte.nra, reporte.anio);
    const QDate inicio = fiop.isEmpty() ? QDate() : Lee_Fecha_Inicio(fiop);
    // A start in 2005 already uses the DESPUESDE2005 table. A missing or unreadable date falls
    // back to the ANTESDE2005 one, whereas NOM085 stops when it has no date.
    const QString tabla = inicio.isValid() && inicio.year() >= 2005 ? QStringLiteral("NOM98_DESPUESDE2005")
                                                                    : QStringLiteral("NOM98_ANTESDE2005");
    std::vector<RenglonNOM098> renglones;
    for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
      const Parametro p = Parametro_De(base, x.parametro);
      if (p.comun) continue;
      // All rows are collected before judging because some parameters are judged as a group, whose
      // average needs all of its members.
      renglones.push_back({p.nombre, x.valorLimite, Abreviatura_Unidad(base, x.unidadLimite)});
    }
    // Evalua_NOM098 calls this back with the name to look up, which for a group is the group's own
    // name. The limit is handed over as QVariant so that a Null limit is not mistaken for 0.
    const HallazgosNOM098 h = Evalua_NOM098(renglones, [&](const QString& parametro) {
      LimiteTablaNOM098 l;
      // The table name is one of two fixed names, never input.
      auto rs = base.OpenRecordset(
          QStringLiteral("SELECT nom98_todoPais, nom89_unidad FROM %1 WHERE nom98_parametro = ?").arg(tabla),
          {parametro}, db::dbOpenSnapshot);
      if (!rs.Eof()) {
        l.existe = true;
        l.limite = rs[QStringLiteral("nom98_todoPais")];
        l.unidad = Texto(rs[QStringLiteral("nom89_unidad")]);
      }
      rs.Close();
      return l;
    });
    for (const QString& n : h.limites) Limite(n);
    // These entries already carry the parameter and "-unid:", so they get the process in front and
    // do not go through Unidad().
    for (const QString& u : h.unidades) Agrega(r.unidades, proceso + u'-' + u);
  }

  void NOM085() {
    if (!nom085.edicion2011 || !zona.existe) return;
    const QStringList rangos = nom085.rangos.split(u',');
    // rangos holds one capacity bracket per pass, separated by commas. If indice runs past the
    // list, rango stays empty, no branch below accepts it and the method returns.
    const QString rango = indice < rangos.size() ? rangos[indice] : QString();
    const QString fiop = core::Inicio_Operaciones(base, reporte.nra, reporte.anio);
    const QDate inicio = fiop.isEmpty() ? QDate() : Lee_Fecha_Inicio(fiop);
    // A source that cannot be placed as existing or new has no table to be compared with.
    if (!inicio.isValid()) return;
    // The cut-off day itself counts as new: a start on 2 April 2012 uses NOM85NUEVO, one on 1
    // April uses NOM85EXIST.
    const bool nueva = inicio >= QDate(2012, 4, 2);
    QString sql;
    QVariantList cotas;
    // Lower and upper capacity of each bracket. They are bound as equality conditions, so they
    // must agree exactly with the numbers stored in the table. Bracket "3" is 150 to 1200 for
    // existing sources and 5.3 to 42.4 for new ones.
    static const QHash<QString, std::pair<double, double>> kExist{
        {"2", {15, 150}}, {"3", {150, 1200}}, {"4", {1200, 3000}}, {"5", {3000, 15000}}};
    static const QHash<QString, std::pair<double, double>> kNuevo{
        {"2", {0.53, 5.3}}, {"3", {5.3, 42.4}}, {"4", {42.4, 106}}, {"5", {106, 530}}, {"6", {106, 530}}};
    const auto& acotados = nueva ? kNuevo : kExist;
    const QString tabla = nueva ? QStringLiteral("NOM85NUEVO") : QStringLiteral("NOM85EXIST");
    const QString sufijo = nueva ? QStringLiteral("Gjh") : QStringLiteral("CC");
    if (acotados.contains(rango)) {
      // Table and suffix are chosen among fixed texts, since names cannot be bound as parameters.
      // For a new source in bracket "3" the condition becomes nom85_capEqGjhMin = 5.3 and
      // nom85_capEqGjhMax = 42.4.
      sql = QStringLiteral(
                "SELECT * FROM %1 WHERE nom85_capEq%2Min IS NOT NULL AND nom85_capEq%2Max IS NOT NULL "
                "AND nom85_capEq%2Min = ? AND nom85_capEq%2Max = ?")
                .arg(tabla, sufijo);
      cotas << acotados.value(rango).first << acotados.value(rango).second;
    } else if (!nueva && rango == QLatin1String("6")) {
      // Brackets with a single bound are stored with a Null minimum, which an equality test would
      // not find, hence IS NULL.
      sql = QStringLiteral(
          "SELECT * FROM NOM85EXIST WHERE nom85_capEqCCMin IS NULL AND nom85_capEqCCMax = 15000");
    } else if (nueva && (rango == QLatin1String("7") || rango == QLatin1String("8"))) {
      sql = QStringLiteral(
          "SELECT * FROM NOM85NUEVO WHERE nom85_capEqGjhMin IS NULL AND nom85_capEqGjhMax = ?");
      // Bracket "7" looks for a maximum of 1000 and "8" for 106; "7" is also treated differently
      // when the value is compared.
      cotas << (rango == QLatin1String("7") ? 1000.0 : 106.0);
    } else {
      return;
    }
    // These two conditions come last, so the parameter and nom085.estado have to be bound after
    // the capacity bounds in cotas.
    sql += QStringLiteral(" AND nom85_parametro = ? AND nom85_edoFisComb = ?");
    for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
      const Parametro p = Parametro_De(base, x.parametro);
      if (p.comun) continue;
      const QString unidad = Abreviatura_Unidad(base, x.unidadLimite);
      const bool nox = p.nombre == QLatin1String("Nox");
      // For Nox the ctnp_rp85nox flag takes over: it turns RP on and the ZMCM and ZC columns off,
      // whatever the general flags say.
      const bool modoNox = nox && zona.Bandera(QStringLiteral("ctnp_rp85nox"));
      const bool zmcm = !modoNox && zona.Bandera(QStringLiteral("ctnp_zmcm85"));
      const bool zc = !modoNox && zona.Bandera(QStringLiteral("ctnp_zc85"));
      const bool rp = modoNox || zona.Bandera(QStringLiteral("ctnp_rp85"));
      // The table is searched under "PST" where the catalogue says "Particulas", and the findings
      // show "Partículas". Other names are used unchanged for both.
      const QString busca = p.nombre == QLatin1String("Particulas") ? QStringLiteral("PST") : p.nombre;
      const QString nombre = busca == QLatin1String("PST") ? QStringLiteral("Partículas") : busca;
      QVariantList valores = cotas;
      valores << busca << nom085.estado;
      auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
      bool idValido = false;
      // A numeric nom85_id is the sign that a usable row was found; otherwise the parameter is
      // skipped without a finding.
      if (!rs.Eof()) rs[QStringLiteral("nom85_id")].toString().toDouble(&idValido);
      if (!idValido) {
        rs.Close();
        continue;
      }
      double limite = 0;
      QString unidadNorma;
      bool tomada = false;
      // tomada records that a column was chosen even if its limit reads as 0, so that the unit is
      // fetched exactly in those cases.
      const auto toma = [&](const char* columna) {
        limite = Numero(rs[QLatin1String(columna)]);
        tomada = true;
      };
      // For Nox in a new source only the RP column is considered.
      if (nueva && nox) {
        if (rp) toma("nom85_RP");
      } else {
        // Each call overwrites the previous limit, so with several flags set RP wins over ZC, and
        // ZC over ZMCM.
        if (zmcm) toma("nom85_ZMCM");
        if (zc) toma("nom85_ZC");
        if (rp) toma("nom85_RP");
      }
      if (tomada) unidadNorma = Texto(rs[QStringLiteral("nom85_unidades")]);
      rs.Close();
      const QVariant& v = x.valorLimite;
      const double valor = v.isNull() ? 0.0 : v.toDouble();
      // Null fails in both cases. A new source in bracket "7" may report any positive value up to
      // the limit; the others must state the limit itself.
      const bool bien = !v.isNull() && (nueva && rango == QLatin1String("7") ? valor > 0 && valor <= limite
                                                                             : valor == limite);
      if (!bien) Limite(nombre);
      // The unit is compared even when the limit was wrong, and a missing unit on either side is
      // not a finding.
      if (!unidadNorma.isEmpty() && !unidad.isEmpty() && unidadNorma != unidad) Unidad(nombre, unidad);
    }
  }

  void Promedios() {
    QString parametros;
    for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
      // The arithmetic test comes first so that the catalogue is queried just for rows whose
      // average is off.
      if (Promedio_Consistente(x.monitoreos, Numero(x.promedio))) continue;
      const Parametro p = Parametro_De(base, x.parametro);
      if (p.comun) continue;
      Agrega(parametros, p.nombre);
    }
    // The parameters of the pass are joined into one entry, such as "P1(con el parámetro(s): CO,
    // SO2)".
    if (!parametros.isEmpty())
      Agrega(r.promedios, proceso + QStringLiteral("(con el parámetro(s): ") + parametros + u')');
  }

  void Equipo_Control() {
    for (const RenglonReporte& x : Renglones(base, reporte.clave, punto, static_cast<qlonglong>(norma))) {
      const qlonglong clave = x.parametro.isNull() ? 0 : x.parametro.toLongLong();
      const QString sistema = Primero(base,
                                      QStringLiteral("SELECT sieq_equi FROM SISEQUIC WHERE sieq_clve_sis = ? "
                                                     "AND sieq_ptem = ? AND sieq_para_norm = ?"),
                                      {reporte.clave, punto, clave}, QStringLiteral("sieq_equi"));
      // Rows without a control system, without a parameter key or with system "OC1" have no
      // efficiency to check.
      if (sistema.isEmpty() || clave <= 0 || sistema == QLatin1String("OC1")) continue;
      const Parametro p = Parametro_De(base, x.parametro);
      if (p.comun) continue;
      // The keyword search below is case-sensitive, so "Nox" is changed to the spelling "NOX"
      // before it.
      const QString nombre = p.nombre == QLatin1String("Nox") ? QStringLiteral("NOX") : p.nombre;
      // fallas counts keyword rows that do not mention the pollutant, encontrado marks the first
      // that does. Together they separate a system that does not treat the pollutant from one with
      // no usable keywords, which is left unjudged.
      int fallas = 0;
      bool encontrado = false;
      auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM CATTCCGASE WHERE tccg_clveEqui = ?"),
                                   {sistema}, db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // This clave is the catalogue's keyword text and hides the numeric parameter key of the
        // outer loop.
        const QString clave = Texto(rs[QStringLiteral("tccg_palabrClve")]);
        if (clave.isEmpty()) continue;
        if (!clave.contains(nombre)) {
          ++fallas;
          continue;
        }
        encontrado = true;
        // A Null efficiency is judged as 0, so it falls short of a row that sets just a minimum.
        const double e = x.eficiencia.isNull() ? 0.0 : Lee_Numero_Inicial(x.eficiencia.toString());
        if (!Eficiencia_Aceptable(Numero(rs[QStringLiteral("tccg_procenEficiMin")]),
                                  Numero(rs[QStringLiteral("tccg_procenEficiMax")]),
                                  Numero(rs[QStringLiteral("tccg_procenEficiIgual")]), e)) {
          r.eficiencia = true;
          Agrega(r.puntosEficiencia, proceso);
        }
        break;
      }
      rs.Close();
      // With the rows "SO2" and "CO" and the pollutant "NOX", fallas is 2 and nothing is found, so
      // the point is added to r.control.
      if (!encontrado && fallas > 0)
        Agrega(r.control,
               proceso +
                   QStringLiteral(", sin embargo este equipo no controla las emisiones del contaminante ") +
                   nombre);
    }
  }
};

// Criterion 84: every emission point whose equipment is subject to a norm is reported.
void Evalua_84(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r) {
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
    // A non-empty answer means the point has at least one row in CONTAPARMNOR. A Null point skips
    // the query and counts as not reported.
    if (!ptem.isNull() &&
        !Primero(
             base,
             QStringLiteral("SELECT copn_ptem FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND copn_ptem = ?"),
             {rep.clave, ptem}, QStringLiteral("copn_ptem"))
             .isEmpty())
      continue;
    if (!Texto(rs[QStringLiteral("prco_o_eqac")]).isEmpty()) continue;
    const QString equipo = Texto(rs[QStringLiteral("prco_nomb")]);
    auto eq = base.OpenRecordset(
        QStringLiteral(
            "SELECT cteg_nomap, cteg_subsector FROM CATEQGEN WHERE cteg_clve = ? AND cteg_nomap <> 'NA'"),
        {equipo}, db::dbOpenSnapshot);
    // Equipment without a catalogue row, or with 'NA' as its norm, imposes nothing on the point.
    if (eq.Eof()) {
      eq.Close();
      continue;
    }
    const QString nomap = Texto(eq[QStringLiteral("cteg_nomap")]);
    const bool actividad = Texto(eq[QStringLiteral("cteg_subsector")]).contains(rep.actividad);
    eq.Close();
    long norma = 0;
    // Norm key 0 means not subject. Under "85" the three listed equipment keys are subject
    // whatever the activity; under "43" equipment 130 is subject when the activity does not match.
    if (nomap == QLatin1String("85")) {
      if (actividad || equipo == QLatin1String("028") || equipo == QLatin1String("121") ||
          equipo == QLatin1String("327"))
        norma = 13;
    } else if (nomap == QLatin1String("43")) {
      if (equipo == QLatin1String("130") ? !actividad : actividad) norma = 2;
    } else if (actividad) {
      static const QHash<QString, long> kNormas{{"40", 4},  {"97", 5},  {"39", 6},   {"46", 7}, {"105", 8},
                                                {"121", 9}, {"75", 10}, {"137", 11}, {"98", 12}};
      // A cteg_nomap outside the table yields 0, so the row adds neither norm nor point.
      norma = kNormas.value(nomap, 0);
    }
    if (norma == 0) continue;
    Agrega(r.normas84, Descripcion_Norma(base, norma));
    Agrega(r.puntos84, Texto(rs[QStringLiteral("depro_subn")]));
  }
  rs.Close();
}

// Criterion 82: two points with the same single equipment but different capacities do not report
// identical monitorings.
void Evalua_82(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r) {
  // combinacion is the point text followed by the norm text, with "0" for Null; it keeps rows of
  // the same point and norm from being compared with each other.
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
  QHash<QString, QString> equipos;
  for (Fila& f : filas) {
    const QString pt = f.punto.isNull() ? QStringLiteral("0") : f.punto.toString();
    // The equipment list is fetched once per point, since several rows usually share one.
    if (!equipos.contains(pt)) equipos.insert(pt, core::Lista_Equipos_Del_Proceso(QString(), pt));
    f.equipo = equipos.value(pt);
  }
  // Every pair of rows is compared, so each point's capacities and rows are read once.
  QHash<int, QVariantList> capacidadesPorPunto;
  // Returns a reference into the hash, which a later insert may invalidate; ca and cb are
  // therefore copies, and so are ra and rb below.
  auto capacidades = [&](const QVariant& punto) -> const QVariantList& {
    const int clave = punto.toInt();
    auto it = capacidadesPorPunto.find(clave);
    if (it != capacidadesPorPunto.end()) return *it;
    QVariantList c;
    auto rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT PROCOM.prco_cecc FROM PGENER, PROCOM WHERE PGENER.pgen_clve_sis = ? AND PGENER.pgen_ptem "
            "= ? "
            "AND PROCOM.prco_clve_sis = PGENER.pgen_clve_sis AND PROCOM.prco_ptem = PGENER.pgen_pgen"),
        {rep.clave, punto}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) c << rs[QStringLiteral("prco_cecc")];
    rs.Close();
    return *capacidadesPorPunto.insert(clave, c);
  };
  QHash<int, std::vector<RenglonReporte>> renglonesPorPunto;
  auto renglones = [&](const QVariant& punto) -> const std::vector<RenglonReporte>& {
    const int clave = punto.toInt();
    auto it = renglonesPorPunto.find(clave);
    if (it != renglonesPorPunto.end()) return *it;
    return *renglonesPorPunto.insert(clave, Renglones(base, rep.clave, clave, QVariant()));
  };
  // Pairs are tried in both orders because the capacity test is not symmetric, and both loops end
  // at the first identical monitoring.
  for (size_t a = 0; a < filas.size() && !r.identicos82; ++a) {
    for (size_t b = 0; b < filas.size() && !r.identicos82; ++b) {
      if (a == b) continue;
      const Fila &A = filas[a], &B = filas[b];
      // A comma means the point has several equipment, in which case a reading cannot be tied to
      // one of them.
      if (A.equipo.contains(u',') || B.equipo.contains(u',') || A.equipo != B.equipo ||
          A.combinacion == B.combinacion)
        continue;
      const QVariantList ca = capacidades(A.punto);
      const QVariantList cb = capacidades(B.punto);
      // todas stays true when each capacity of A also appears in B, and then the pair is skipped.
      // Capacities {10, 20} against {10} leave 20 unmatched, so the readings are compared; an
      // empty ca is skipped too.
      bool todas = true;
      for (const QVariant& x : ca) {
        bool hay = false;
        for (const QVariant& y : cb)
          if (!x.isNull() && !y.isNull() && Numero(x) == Numero(y)) hay = true;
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
          // Readings are matched by position, and those not above zero are ignored, since absent
          // ones are read as 0.
          for (int k = 0; k < 4; ++k)
            if (x.monitoreos[k] > 0 && x.monitoreos[k] == y.monitoreos[k]) r.identicos82 = true;
        }
    }
  }
}

// Criterion 89 over the points whose equipment passed the parameter check.
void Evalua_89(db::Database& base, const EstadoReporte& rep, ResultadoTabla22& r) {
  // Evalua_Cumplimiento_Normativo must have filled this list before; empty pieces between commas
  // are dropped.
  const QStringList puntos = r.cumplimiento.puntosRevision.split(u',', Qt::SkipEmptyParts);
  for (const QString& entrada : puntos) {
    const int punto = static_cast<int>(Lee_Numero_Inicial(entrada));
    QString parametros, normaTexto, proceso;
    auto rs = base.OpenRecordset(
        QStringLiteral(
            "SELECT copn_ptem, copn_norm, copn_para_norm, copn_vmp_cant, copn_cant_prom FROM CONTAPARMNOR "
            "WHERE copn_clve_sis = ? AND copn_ptem = ?"),
        {rep.clave, punto}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // Null or unreadable amounts count as 0, so an average with no limit next to it is taken as
      // exceeding.
      if (!(Numero(rs[QStringLiteral("copn_cant_prom")]) > Numero(rs[QStringLiteral("copn_vmp_cant")])))
        continue;
      proceso = Proceso_Del_Punto(base, rep.clave, rs[QStringLiteral("copn_ptem")].toInt());
      const QVariant par = rs[QStringLiteral("copn_para_norm")];
      Agrega(parametros,
             par.isNull()
                 ? QString()
                 : Primero(base, QStringLiteral("SELECT eqno_param FROM CATEQNORMA WHERE eqno_clve = ?"),
                           {par}, QStringLiteral("eqno_param")));
      const QString n =
          Descripcion_Norma(base, static_cast<long>(rs[QStringLiteral("copn_norm")].toLongLong()));
      // Keeps the norm of the last exceeding row, while parametros collects the names of all of
      // them.
      normaTexto = n;
    }
    rs.Close();
    // A point gives one entry, such as "P1(CO, SO2)"; with no exceeding row, both lists stay as
    // they were.
    if (!parametros.isEmpty()) Agrega(r.puntos89, proceso + u'(' + parametros + u')');
    Agrega(r.normas89, normaTexto);
  }
}

// A notice held back until the transaction has been committed.
struct Caja {
  QString texto, titulo;
};

// Probes the criterion; records the outcome and returns the text to show, if any.
bool Registra(short id, bool falla, const std::function<QString(const QString&)>& mensaje,
              QString* probe = nullptr) {
  // An empty answer means there is nothing to record: no result or message is written and the
  // caller shows no notice.
  const QString respuesta = core::Registra_Resultado_Criterio(id, QString());
  if (probe) *probe = respuesta;
  if (respuesta.isEmpty()) return false;
  if (!falla) {
    core::Registra_Resultado_Criterio(id, QStringLiteral("1"));
    core::Actualiza_Mensaje_Criterio(id, kCorrecto);
    return false;
  }
  core::Registra_Resultado_Criterio(id, QStringLiteral("0"));
  // The message is the part before '$', so "Texto$A" gives "Texto"; without a '$', indexOf returns
  // -1 and left(-1) keeps the whole text. The full answer remains available through probe.
  core::Actualiza_Mensaje_Criterio(id, mensaje(respuesta.left(respuesta.indexOf(u'$'))));
  return true;
}

}  // namespace

// Reads the unsigned number at the start of a text and ignores what follows: "12.5 mg/m3" gives
// 12.5 and ".5" gives 0.5. A text that starts with a sign or a letter gives 0, and a comma ends
// the number, so "1,200" gives 1.
double Lee_Numero_Inicial(const QString& texto) {
  static const QRegularExpression kNumero(QStringLiteral("^\\s*(\\d+\\.?\\d*|\\.\\d+)"));
  const auto m = kNumero.match(texto);
  return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// Finds the NOM43_LMS row for a flow. Below 5 it is row 1; after that, each interval excludes its
// lower end and includes its upper one, so 10 gives row 2, 12 gives row 3 and 45000 gives row 20.
// The loop bound must equal the length of kTopes, and the ids depend on the order of its values.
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

// The limit falls as the flow grows, and q must be positive because it ends up in the divisor. For
// a flow of 60000 the power is about 101.6, which gives about 29.7, or 44.6 with restoDelPais.
double Limite_NOM43_Formula(double q, bool restoDelPais) {
  return (restoDelPais ? 4529.7 : 3020.0) / std::pow(q, 0.42);
}

// Monitorings that are zero or less do not enter the mean: 10, 20, 0, 0 gives 15, and averages
// from 13.5 to 16.5 are accepted. With no positive monitoring the mean is 0 and the result is
// false.
bool Promedio_Consistente(const double m[4], double promedio) {
  double suma = 0;
  int n = 0;
  for (int k = 0; k < 4; ++k)
    if (m[k] > 0) {
      suma += m[k];
      ++n;
    }
  const double a = n > 0 ? suma / n : 0;
  const double t = a * 0.1;
  // The bounds are compared with a little slack so that a reported average typed at the bound
  // (13.5 for a mean of 15) is not refused over the last binary digit.
  constexpr double kHolgura = 1e-9;
  return a > 0 && promedio > 0 && promedio >= a - t - kHolgura && promedio <= a + t + kHolgura;
}

// A value of 0 means that the catalogue row does not set that bound. The bounds are strict: with a
// minimum of 80 and a maximum of 95, 80 fails and 80.1 passes. Combinations not listed, such as
// all three at 0, accept any efficiency.
bool Eficiencia_Aceptable(double minimo, double maximo, double igual, double e) {
  if (minimo > 0 && maximo == 0 && igual == 0) return e > minimo;
  if (minimo == 0 && maximo > 0 && igual == 0) return e < maximo;
  if (minimo > 0 && maximo > 0 && igual == 0) return e > minimo && e < maximo;
  if (minimo == 0 && maximo == 0 && igual > 0) return e == igual;
  return true;
}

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
    // A limit for the whole country replaces the zone limits, so the flags are cleared. It has to
    // be matched exactly, whereas the zone limits below are ceilings.
    zmcm = zc = rp = false;
    if (x != n.pais) cuenta = 1;
    unidad();
  }
  // Each zone that is set is judged separately and one failure is enough. With limits of 50 and 60
  // and both flags set, 55 fails the first and passes the second, so limite is true and the unit
  // is compared twice.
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

HallazgosNOM098 Evalua_NOM098(const std::vector<RenglonNOM098>& renglones, const BuscaLimiteNOM098& busca) {
  // The names are compared whole, accents and case included, so they must be written as the
  // catalogue's eqno_param has them.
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
  // Running total of a group judged by its average. nombre is the parameter looked up in the limit
  // table, texto the list of members shown in findings, and tamano must equal the number of names
  // in the group's list.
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
      // The group is judged on the row that completes it: the sixth for a, the fourth for b. An
      // incomplete group yields no finding, and rows beyond its size are passed over.
      if (g->cuenta != g->tamano) continue;
    } else if (!kSolos.contains(nombre)) {
      continue;
    }
    const LimiteTablaNOM098 l = busca(nombre);
    const double limite = l.limite.isNull() ? 0.0 : Lee_Numero_Inicial(l.limite.toString());
    bool bien;
    if (g) {
      // Four members adding up to 1.2 average 0.3, which passes under a limit of 0.5. A single
      // Null member makes the group fail.
      const double promedio = g->suma / g->tamano;
      bien = !g->nulo && l.existe && !l.limite.isNull() && promedio > 0 && limite >= promedio;
      if (!bien) nombre = g->texto;
    } else {
      // A parameter judged alone must state the table's limit exactly; a missing table row or a
      // Null on either side is a finding.
      bien = !x.valor.isNull() && l.existe && !l.limite.isNull() && x.valor.toDouble() == limite;
    }
    if (!bien) h.limites << nombre;
    // Here a missing unit counts as a mismatch. For a group, the unit compared is that of the row
    // that completed it.
    if (l.unidad.isEmpty() || x.unidad.isEmpty() || l.unidad != x.unidad)
      h.unidades << nombre + QStringLiteral("-unid:") + x.unidad;
  }
  return h;
}

ResultadoTabla22 Evalua_Criterios_Tabla22(db::Database& base, const EstadoReporte& reporte) {
  ResultadoTabla22 r;
  Evalua_84(base, reporte, r);
  Evalua_82(base, reporte, r);
  // Must come before the passes and before Evalua_89: it supplies the pairs, the zone and the list
  // of points under review.
  r.cumplimiento = Evalua_Cumplimiento_Normativo(base, reporte);
  for (const ParCumplimiento& par : r.cumplimiento.pares) {
    const ExamenPunto& e = par.examen;
    // One pass per completed examination; i is handed on as indice, which NOM085 uses to pick the
    // capacity bracket.
    for (int i = 0; i < e.completos; ++i) {
      Pase pase{base,
                reporte,
                r.cumplimiento.zona,
                r,
                e.punto,
                e.norma,
                Proceso_Del_Punto(base, reporte.clave, e.punto),
                e.ultimoEquipo.clave,
                e.nom085,
                i};
      // Norm keys 3 and 4 share the same limit check. A key with no check of its own still gets
      // the averages and control equipment passes.
      if (e.norma == 3 || e.norma == 4) pase.NOM040();
      if (e.norma == 2) pase.NOM043();
      if (e.norma == 12) pase.NOM098();
      if (e.norma == 13) pase.NOM085();
      pase.Promedios();
      pase.Equipo_Control();
    }
  }
  Evalua_89(base, reporte, r);
  return r;
}

void Registra_Resultado_Tabla22(db::Database& base, const ResultadoTabla22& c,
                                const AvisoCumplimiento& avisa) {
  // Notices are gathered here and shown after the commit, so the callback does not run while the
  // transaction is open.
  std::vector<Caja> cajas;
  {
    db::Transaccion t(base);
    QString probe;
    // The lambda takes the message by value and replaces the sample texts in that copy; a message
    // without them is stored unchanged.
    if (Registra(84, !c.puntos84.isEmpty() || !c.normas84.isEmpty(), [&](QString m) {
          m.replace(QStringLiteral("1,2,3…"), c.puntos84);
          return m.replace(QStringLiteral("NOM-XXX-KAMBIROT-XXXX"), c.normas84);
        }))
      cajas.push_back(
          {QStringLiteral("Reportar en la Tabla 2.2. los puntos de generación relacionados: ") + c.puntos84 +
               QStringLiteral(" referidos en la  Tabla 2.1.2; ya que pueden ser equipos normados."),
           QStringLiteral("Verificar relación entre Tablas")});
    if (Registra(82, c.identicos82, [](const QString& m) { return m; }))
      cajas.push_back(
          {QStringLiteral("Revisar que no se incluyan valores idénticos para dos equipos. Se recomienda "
                          "incluir escaneado el reporte de resultados de los monitoreos realizados."),
           QStringLiteral("Verificar valores de los monitoreos")});
    const ResultadoCumplimiento& cu = c.cumplimiento;
    if (!cu.procesosRevision.isEmpty())
      cajas.push_back({QStringLiteral("Puntos que se revisarán automáticamente: ") +
                           cu.procesosRevision.chopped(2) + u'.',
                       QStringLiteral("CUMPLIMIENTO NORMATIVO")});
    // Criterion 85 is recorded without the probe that Registra makes, because its message comes
    // ready from the compliance check.
    if (cu.mensaje85.isEmpty()) {
      core::Registra_Resultado_Criterio(85, QStringLiteral("1"));
      core::Actualiza_Mensaje_Criterio(85, kCorrecto);
    } else {
      core::Registra_Resultado_Criterio(85, QStringLiteral("0"));
      core::Actualiza_Mensaje_Criterio(85, cu.mensaje85);
      cajas.push_back({cu.caja85, QStringLiteral("Verificar parámetros")});
    }
    // The stored text names no place for the list, so it goes after the criterion's sentence.
    if (Registra(86, !c.limites.isEmpty(),
                 [&](const QString& m) { return m + QStringLiteral(" Límites: ") + c.limites; }))
      cajas.push_back(
          {QStringLiteral("Revise que los valores máximos permisibles que incorpora correspondan a lo "
                          "establecido en la norma aplicable."),
           QStringLiteral("Verificar valores de límites máximos permisibles")});
    if (Registra(87, !c.unidades.isEmpty(), [&](const QString& m) {
          return QStringLiteral("mal unidades: ") + c.unidades + QStringLiteral(". ") + m;
        }))
      cajas.push_back(
          {QStringLiteral("Revise que las unidades que incorpora, correspondan a lo establecido en la norma "
                          "aplicable."),
           QStringLiteral("Verificar unidades de parámetros normados")});
    QString m89;
    // The result is stored in either case, but the notice needs an answer ending in 'A'. Registra
    // has to stand first in the condition, as it fills both probe and m89.
    if (Registra(
            89, !c.puntos89.isEmpty(),
            [&](QString m) {
              m.replace(QStringLiteral("1, 2, 3, …"), c.puntos89);
              m89 = m.replace(QStringLiteral("NOM-XXX-KAMBIROT-XXX"), c.normas89);
              return m89;
            },
            &probe) &&
        probe.endsWith(u'A'))
      cajas.push_back({m89, QStringLiteral("Verificar valor promedio")});
    // Shared by the three criteria below. Registra returns true only after calling the lambda,
    // which assigns m, so the text pushed belongs to the criterion just recorded.
    QString m;
    if (Registra(90, !c.promedios.isEmpty(), [&](QString t) {
          return m = t.replace(QStringLiteral("X (con el parámetro X) y Y (con el parámetro Y)"),
                               c.promedios);
        }))
      cajas.push_back({m, QStringLiteral("Verificar valor promedio de parámetros normados")});
    if (Registra(94, !c.control.isEmpty(), [&](QString t) {
          return m = t.replace(QStringLiteral(
                                   "1, sin embargo este equipo no controla las emisiones del contaminante A"),
                               c.control);
        }))
      cajas.push_back({m, QStringLiteral("Verificar equipo de control")});
    if (Registra(83, c.eficiencia, [&](QString t) {
          return m = t.replace(QStringLiteral("declarado."),
                               QStringLiteral("declarado. Puntos: ") + c.puntosEficiencia);
        }))
      cajas.push_back({m, QStringLiteral("Verificar eficiencia de equipos de control")});
    // If something above throws, neither this line nor the notices are reached.
    t.Commit();
  }
  for (const Caja& k : cajas) avisa(k.texto, k.titulo);
}

}  // namespace zqv::sec2
