/*
 * Decides whether an emission point reports the parameters that a norm requires of its equipment,
 * and lists the missing ones. Examina_Punto walks the point's equipment in key order and hands the
 * rows that qualify to Evalua_Equipo, which sends norm 13 to Prueba_NOM085 and the others to
 * Prueba_General. Both tests pick rows from a norm table and compare their normalised names with
 * those of Parametros_Reportados. The profile switches between the rules of table 2.2 and those of
 * table 2.3. Two members carry state between calls: equipos_ caches equipment across examinations,
 * while nom085_ is reset by an examination, filled by Prueba_NOM085 and copied into the result on
 * leaving.
 */
#include "sections/sec2/normas/AplicabilidadNormas.h"

#include <QStringList>
#include <cmath>
#include <functional>
#include <limits>

#include "core/EstablecimientoReporte.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

using core::Normaliza_Texto;

// These texts are compared with the catalogue's fuel states and searched for in the norm tables,
// accents and capitals included, so a change of spelling here makes those comparisons fail without
// any error.
const QString kSolidos = QStringLiteral("Sólidos");
const QString kLiquidos = QStringLiteral("Líquidos");
const QString kGaseosos = QStringLiteral("Gaseosos");
const QString kSolidosLiquidos = QStringLiteral("Sólidos y Líquidos");
const QString kNieblasSO2 = QStringLiteral("Nieblas de SO2");
const QString kNieblasAcido = QStringLiteral("Nieblas H2SO4/SO3");

// Cut-off between existing and new combustion sources, and the two dates that decide which
// sulphuric-acid rows apply.
const QDate kCorteNOM085(2012, 4, 2);

// The catalogue lists are plain texts of codes: an empty list holds nothing, an empty code is in
// every non-empty list.
bool Contiene(const QString& lista, const QString& codigo) {
  // A plain case-sensitive substring search: no separator between codes is assumed.
  return !lista.isEmpty() && lista.contains(codigo);
}

// The values are read as Latin-1, which suits plain codes; an accented literal in a UTF-8 source
// would not compare equal.
bool Es_Uno_De(const QString& t, std::initializer_list<const char*> valores) {
  for (const char* v : valores)
    if (t == QLatin1String(v)) return true;
  return false;
}

// `codigo` is the point as the user sees it (its process code), not its internal number.
QString Aviso_Fecha(const QString& codigo, const QString& fecha) {
  const QString motivo =
      fecha.trimmed().isEmpty()
          ? QStringLiteral("no tiene fecha de inicio de operación")
          : QStringLiteral("tiene una fecha de inicio de operación que no es válida (\"%1\")")
                .arg(fecha.trimmed());
  // Both markers are filled by one arg call, so a percent sign followed by a digit inside the
  // point's code or the quoted date is not taken for a marker.
  return QStringLiteral(
             "No se pudieron determinar los parámetros que exige la norma al punto de emisión %1: el "
             "establecimiento %2 en los datos de registro.")
      .arg(codigo, motivo);
}

}  // namespace

// ----------------------------------------------------------------------------- free helpers

EstadoReporte EstadoReporte::De_Globales() {
  // The braces fill the fields by position, so this order has to follow the declaration of the
  // struct.
  const core::Globales& g = core::G();
  return {g.gsReporte[0], g.gsReporte[1], g.gnAnioReporte, g.gsActividad};
}

// Returns cc and GJ/h unchanged and converts the other known units to GJ/h. A missing or unknown
// unit, or a capacity of zero or less, gives -1, which callers must test before using the number.
qint64 Capacidad_Normalizada(qint64 capacidad, const QString& unidad) {
  if (unidad.isEmpty() || capacidad <= 0) return -1;
  if (unidad == QLatin1String("cc") || unidad == QLatin1String("GJ/h")) return capacidad;
  double factor = 0;
  if (unidad == QLatin1String("MJ/h"))
    factor = 0.001;
  else if (unidad == QLatin1String("Kcal/h"))
    factor = 0.000004184;
  else if (unidad == QLatin1String("BTU/h"))
    factor = 0.000001054;
  else if (unidad == QLatin1String("lb/h"))
    factor = 0.001017772;
  else
    return -1;
  // Halves go to the even neighbour under the default rounding mode: 2500 MJ/h is 2.5 and gives 2,
  // 3500 MJ/h is 3.5 and gives 4. A small capacity can end as 0, as 400 MJ/h does, and then falls
  // in no capacity class.
  return static_cast<qint64>(std::nearbyint(static_cast<double>(capacidad) * factor));
}

// The two limits in each result are lookup keys for the norm table, not just bounds: Prueba_NOM085
// searches for them by equality, so they must match the stored figures. The tests use whole
// numbers because the capacity is already rounded. For example, 42 GJ/h gives class 3 with limits
// 5.3 and 42.4, and 43 GJ/h gives class 4 with 42.4 and 106.
RangoNOM085 Rango_Capacidad_NOM085(bool fuenteNueva, bool escalaCC, qint64 c) {
  // Solid and liquid fuels share rows just for existing sources, and there in the two highest
  // classes of each scale.
  const bool fusion = !fuenteNueva;
  if (escalaCC) {
    if (c < 15) return {};
    if (c <= 150) return {2, false, 15, 150, false};
    if (c <= 1200) return {3, false, 150, 1200, false};
    if (c <= 3000) return {4, false, 1200, 3000, false};
    if (c <= 15000) return {5, false, 3000, 15000, fusion};
    // An open class has no upper bound: its last limit is the capacity it starts from, and the 0
    // before it is not used in the search.
    return {6, true, 0, 15000, fusion};
  }
  if (c <= 0) return {};
  if (c <= 5) return {2, false, 0.53, 5.3, false};
  if (c <= 42) return {3, false, 5.3, 42.4, false};
  if (c <= 106) return {4, false, 42.4, 106, false};
  if (c <= 530) return {5, false, 106, 530, fusion};
  // Existing sources end here, so the two tests below concern new sources alone. Number 6
  // therefore means an open class for an existing source and a closed one for a new source.
  if (!fuenteNueva) return {6, true, 0, 530, true};
  // New sources have no row set of their own between 530 and 1000 GJ/h.
  if (c <= 1000) return {6, false, 106, 530, false};
  return {7, true, 0, 1000, false};
}

// ----------------------------------------------------------------------------- engine

AplicabilidadNormas::AplicabilidadNormas(db::Database& base, EstadoReporte reporte, PerfilNormas perfil)
    : base_(base), reporte_(std::move(reporte)), perfil_(perfil) {}

// Reads a point on first request and serves it from the cache afterwards. Once all points are
// loaded, one that is absent from the cache has no equipment, so no query is made and an empty
// list is returned.
std::vector<EquipoPunto> AplicabilidadNormas::Equipos_Del_Punto(int punto) {
  if (!todosLosPuntos_ && !equipos_.contains(punto)) Lee_Equipos(punto);
  return equipos_.value(punto);
}

// Saves one query per point when many are examined. The cache is emptied first because Lee_Equipos
// appends, and a point read earlier would otherwise hold its equipment twice.
void AplicabilidadNormas::Lee_Equipos_De_Todos_Los_Puntos() {
  if (todosLosPuntos_) return;
  equipos_.clear();
  Lee_Equipos(std::nullopt);
  todosLosPuntos_ = true;
}

// Without a point it reads the whole report. The joins are inner ones, so equipment whose type or
// capacity unit is not in its catalogue does not appear.
void AplicabilidadNormas::Lee_Equipos(std::optional<int> punto) {
  QString sql = QStringLiteral(
      "SELECT PGENER.pgen_ptem, PGENER.pgen_pgen, PROCOM.prco_nomb, PROCOM.prco_ccde, CATUNID.ctun_abre, "
      "CATEQGEN.cteg_subsector, CATEQGEN.cteg_nomap FROM PGENER, PROCOM, CATEQGEN, CATUNID "
      "WHERE PGENER.pgen_clve_sis = ? AND PGENER.pgen_clve_sis = PROCOM.prco_clve_sis "
      "AND PGENER.pgen_pgen = PROCOM.prco_ptem "
      "AND PROCOM.prco_nomb = CATEQGEN.cteg_clve AND PROCOM.prco_cecu = CATUNID.ctun_clve");
  QVariantList valores{reporte_.clave};
  // The placeholders are positional: the point's condition and its value must both come after
  // those of the report key, and before the ORDER BY is added.
  if (punto) {
    sql += QStringLiteral(" AND PGENER.pgen_ptem = ?");
    valores << *punto;
    equipos_[*punto];  // a point without equipment is known to have none
  }
  // Table 2.3 does not see equipment types that no norm can concern.
  if (perfil_ == PerfilNormas::Emisiones) sql += QStringLiteral(" AND CATEQGEN.cteg_nomap <> 'NA'");
  // Each point's equipment in key order, equal keys as they were stored.
  sql += QStringLiteral(" ORDER BY PGENER.pgen_ptem, PROCOM.prco_nomb, PGENER.rowid, PROCOM.rowid");
  auto rs = base_.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant dePunto = rs[QStringLiteral("pgen_ptem")];
    // A null point would convert to 0 and file the equipment under a point 0.
    if (dePunto.isNull()) continue;
    std::vector<EquipoPunto>& equipos = equipos_[dePunto.toInt()];
    EquipoPunto e;
    e.proceso = rs[QStringLiteral("pgen_pgen")].toInt();
    e.clave = core::Texto_O_Vacio(rs[QStringLiteral("prco_nomb")]);
    e.subsectores = core::Texto_O_Vacio(rs[QStringLiteral("cteg_subsector")]);
    e.normaAplicable = core::Texto_O_Vacio(rs[QStringLiteral("cteg_nomap")]);
    // The capacity becomes a whole number before any unit conversion, so 0.4 is kept as 0 and
    // later counts as unusable. The limits go along because casting a double outside the qint64
    // range is undefined.
    e.capacidad = core::Entero_O_Desbordamiento(std::nearbyint(rs[QStringLiteral("prco_ccde")].toDouble()),
                                                std::numeric_limits<qint64>::min(),
                                                std::numeric_limits<qint64>::max());
    e.unidad = core::Texto_O_Vacio(rs[QStringLiteral("ctun_abre")]);
    equipos.push_back(std::move(e));
  }
  rs.Close();
}

// Builds the result for one point and one norm. Rows that do not qualify are skipped without an
// entry in evaluados, so an empty list means that nothing was tested, not that the point complies.
ExamenPunto AplicabilidadNormas::Examina_Punto(int punto, long norma) {
  ExamenPunto examen;
  examen.punto = punto;
  examen.norma = norma;
  if (norma == 1) return examen;
  // Cleared for each examination, so that a norm other than 13 does not return the combustion data
  // of an earlier one.
  nom085_ = {};

  const std::vector<EquipoPunto> equipos = Equipos_Del_Punto(punto);
  const QString& act = reporte_.actividad;
  auto anota = [&](const EquipoPunto& e, const EvaluacionEquipo& ev) {
    examen.evaluados.emplace_back(e, ev);
    if (ev.desenlace == Desenlace::Completo) ++examen.completos;
  };

  size_t inicio = 0;
  // The sulphuric-acid norm does not depend on the equipment: it is judged once for the point,
  // and the walk goes on from the second row.
  if (norma == 6 && Es_Uno_De(act, {"MB", "5I", "QV", "5N"})) {
    const EvaluacionEquipo ev = Evalua_Equipo(punto, norma, EquipoPunto{});
    anota(EquipoPunto{}, ev);
    // Both ways out after the equipment has been read copy nom085_ into the result; a new early
    // return has to do the same.
    if (ev.Detiene()) {
      examen.nom085 = nom085_;
      return examen;
    }
    inicio = 1;
  }

  for (size_t i = inicio; i < equipos.size(); ++i) {
    const EquipoPunto& e = equipos[i];
    // Set before the filters, so after the walk it names the last row looked at, even if that row
    // was skipped.
    examen.ultimoEquipo = e;
    // For norm 13 these four types go straight to the test, without the activity and
    // applicable-norm filters below; Prueba_NOM085 checks the applicable norm itself.
    const bool combustion = norma == 13 && Es_Uno_De(e.clave, {"029", "028", "121", "316"});
    if (!combustion) {
      // In table 2.2, equipment 130 is tested under norm 2 even when its subsectors do not include
      // the establishment's activity. It still has to pass the applicable-norm test below.
      const bool excepcion130 =
          perfil_ == PerfilNormas::Cumplimiento && e.clave == QLatin1String("130") && norma == 2;
      if (!Contiene(e.subsectores, act) && !excepcion130) continue;
      // This ends the walk, whereas the activity filter above merely skips a row. The order of the
      // two matters: equipment of another activity must not stop the search for the rows after it.
      if (e.normaAplicable.isEmpty() || Es_Uno_De(e.normaAplicable, {"NE", "NA"})) break;
    }
    const EvaluacionEquipo ev = Evalua_Equipo(punto, norma, e);
    // The test may have judged the row as other equipment, as norms 3 and 4 do with 162 and 161.
    // The key actually used is kept here, while evaluados keeps the row as it was read.
    examen.ultimoEquipo.clave = ev.claveEquipo;
    anota(e, ev);
    if (ev.Detiene()) break;
  }
  examen.nom085 = nom085_;
  return examen;
}

EvaluacionEquipo AplicabilidadNormas::Evalua_Equipo(int punto, long norma, const EquipoPunto& equipo) {
  if (norma == 13) return Prueba_NOM085(punto, norma, equipo);
  return Prueba_General(punto, norma, equipo);
}

// The parameters the point reports, under any of its norms, as compared names.
QStringList AplicabilidadNormas::Parametros_Reportados(int punto, bool varianteNOM137) {
  // Chooses which side may carry norm 0 as a wildcard: the reported row in the variant, the
  // catalogue's parameter otherwise. The parameter key has to match in both cases.
  const QString condicion = varianteNOM137 ? QStringLiteral(
                                                 "(CONTAPARMNOR.copn_norm = CATEQNORMA.eqno_normp "
                                                 "OR CONTAPARMNOR.copn_norm = 0)")
                                           : QStringLiteral(
                                                 "(CONTAPARMNOR.copn_norm = CATEQNORMA.eqno_normp "
                                                 "OR CATEQNORMA.eqno_normp = 0)");
  const QString sql = QStringLiteral(
                          "SELECT CATEQNORMA.eqno_param, CONTAPARMNOR.copn_para_norm "
                          "FROM CONTAPARMNOR, CATEQNORMA WHERE CONTAPARMNOR.copn_clve_sis = ? "
                          "AND CONTAPARMNOR.copn_ptem = ? AND ") +
                      condicion + QStringLiteral(" AND CONTAPARMNOR.copn_para_norm = CATEQNORMA.eqno_clve");
  QStringList nombres;
  auto rs = base_.OpenRecordset(sql, {reporte_.clave, punto}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    // Key 1 is compared under the fixed name "Otro", whatever text its catalogue row holds.
    const bool otro = rs[QStringLiteral("copn_para_norm")].toLongLong() == 1;
    nombres << Normaliza_Texto(otro ? QStringLiteral("Otro")
                                    : core::Texto_O_Vacio(rs[QStringLiteral("eqno_param")]));
  }
  rs.Close();
  return nombres;
}

// The texts must be passed already normalised, since just the product's name is normalised here.
// One product containing one of them is enough, and the reading stops there.
bool AplicabilidadNormas::Producto_Con_Texto(const QStringList& textos) {
  auto rs = base_.OpenRecordset(QStringLiteral("SELECT prod_nomb FROM PRODUCTO WHERE prod_clve_sis = ?"),
                                {reporte_.clave}, db::dbOpenSnapshot);
  bool hallado = false;
  for (; !rs.Eof() && !hallado; rs.MoveNext()) {
    const QString nombre = core::Texto_O_Vacio(rs[QStringLiteral("prod_nomb")]);
    if (nombre.isEmpty()) continue;
    const QString n = Normaliza_Texto(nombre);
    for (const QString& t : textos)
      if (n.contains(t)) hallado = true;
  }
  rs.Close();
  return hallado;
}

QString AplicabilidadNormas::Codigo_Del_Punto(int punto) {
  auto rs = base_.OpenRecordset(
      QStringLiteral("SELECT depro_subn FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ptem = ?"),
      {reporte_.clave, punto}, db::dbOpenSnapshot);
  const QString codigo =
      rs.Eof() ? QString() : core::Texto_O_Vacio(rs[QStringLiteral("depro_subn")]).trimmed();
  rs.Close();
  return codigo;
}

// Joins on the equipment's own process number being the point, unlike Lee_Equipos, which follows
// the generating process linked to the point. Returns the first row's key, or an empty text when
// there is none.
QString AplicabilidadNormas::Equipo_Propio_Del_Punto(int punto) {
  auto rs = base_.OpenRecordset(
      QStringLiteral("SELECT PROCOM.prco_nomb FROM PROCOM, PGENER WHERE PGENER.pgen_clve_sis = ? "
                     "AND PGENER.pgen_ptem = ? AND PGENER.pgen_clve_sis = PROCOM.prco_clve_sis "
                     "AND PGENER.pgen_ptem = PROCOM.prco_ptem"),
      {reporte_.clave, punto}, db::dbOpenSnapshot);
  const QString clave = rs.Eof() ? QString() : core::Texto_O_Vacio(rs[QStringLiteral("prco_nomb")]);
  rs.Close();
  return clave;
}

// The fuel state of the process's listed fuels. Table 2.2 weighs the states of all of them;
// table 2.3 takes the state of the fuel burnt in the largest quantity. Empty when none counts.
QString AplicabilidadNormas::Estado_Combustible(int proceso) {
  auto rs = base_.OpenRecordset(
      QStringLiteral(
          "SELECT CONSCOMB.comb_tecom, CONSCOMB.comb_conc, CATCOMBUS.ctcb_esfi1 "
          "FROM CONSCOMB, CATCOMBUS WHERE CONSCOMB.comb_clve_sis = ? "
          "AND CONSCOMB.comb_tecom IN ('CA','CBL','CBP','CCA','CPE','DI','GN','GO','LP') "
          "AND CONSCOMB.comb_ptem = ? AND CATCOMBUS.ctcb_id = CONSCOMB.comb_tecom ORDER BY CONSCOMB.rowid"),
      {reporte_.clave, proceso}, db::dbOpenSnapshot);
  QString estado;
  if (perfil_ == PerfilNormas::Emisiones) {
    bool primero = true;
    double mayor = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      const double cantidad = rs[QStringLiteral("comb_conc")].toDouble();
      // The flag lets the first fuel count even with a quantity of 0. The strict comparison keeps
      // the earlier row on a tie, which is why the query orders by rowid: quantities 0, 50, 50
      // take the second fuel's state.
      if (primero || cantidad > mayor) {
        mayor = cantidad;
        estado = core::Texto_O_Vacio(rs[QStringLiteral("ctcb_esfi1")]);
        primero = false;
      }
    }
  } else {
    // What matters is whether a count is above zero, not its size: two solids and one gas give
    // solids, and a single liquid outweighs them all. A state other than these three is not
    // counted.
    int s = 0, l = 0, g = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString e = core::Texto_O_Vacio(rs[QStringLiteral("ctcb_esfi1")]);
      if (e == kSolidos)
        ++s;
      else if (e == kLiquidos)
        ++l;
      else if (e == kGaseosos)
        ++g;
    }
    // Liquids prevail over the rest, solids over gases.
    if (l > 0)
      estado = kLiquidos;
    else if (s > 0)
      estado = kSolidos;
    else if (g > 0)
      estado = kGaseosos;
  }
  rs.Close();
  return estado;
}

// Per norm: the table of its rows, which rows apply, the mappings of the compared names and the
// name listed when a row is not satisfied.
struct AplicabilidadNormas::Renglones {
  // Stays empty for norm 6 until its start date has been read, because the date decides the query.
  QString sql;
  QVariantList valores;
  QString columnaParametro;
  std::function<bool(const db::Recordset&)> aplica;
  // Pairs of normalised names, from the table's wording to the reported one; they are applied to
  // the required name, not to what the point reports.
  std::vector<std::pair<QString, QString>> mapeos;
  // Receives the name as the table spells it. An empty answer means that the missing parameter is
  // not listed, so it does not make the equipment incomplete.
  std::function<QString(const QString&)> nombreListado;
};

// Works in three steps: the switch selects the norm's table and filters, the reported names are
// read, and the table's rows are checked against them. A bare return of ev inside the switch
// leaves the default outcome, for equipment that the norm does not concern.
EvaluacionEquipo AplicabilidadNormas::Prueba_General(int punto, long norma, const EquipoPunto& equipo) {
  EvaluacionEquipo ev;
  ev.claveEquipo = equipo.clave;
  const QString& act = reporte_.actividad;
  const QString& nomap = equipo.normaAplicable;
  const bool cumplimiento = perfil_ == PerfilNormas::Cumplimiento;
  // A null catalogue list reads as empty and so matches no code, which leaves that row out.
  auto lista = [](const db::Recordset& rs, const char* columna, const QString& codigo) {
    return Contiene(core::Texto_O_Vacio(rs[QLatin1String(columna)]), codigo);
  };
  auto comoEsta = [](const QString& p) { return p; };
  Renglones r;
  r.nombreListado = comoEsta;
  r.aplica = [](const db::Recordset&) { return true; };
  const QString clave = equipo.clave;

  switch (norma) {
    case 2:
      // Unlike the other norms, equipment outside this one counts as complete instead of keeping
      // the default outcome.
      if (nomap != QLatin1String("43")) {
        ev.desenlace = Desenlace::Completo;
        return ev;
      }
      r.sql = QStringLiteral("SELECT * FROM NOM43 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom043_parametro");
      r.mapeos = {{QStringLiteral("particulassolidas"), QStringLiteral("particulas")}};
      break;
    case 3:
    case 4: {
      if (act != QLatin1String("73") || nomap != QLatin1String("40")) return ev;
      // Combustion equipment that only serves the point's own furnace or dryer is judged as that
      // equipment.
      if (cumplimiento && Es_Uno_De(clave, {"162", "161"})) {
        const QString propio = Equipo_Propio_Del_Punto(punto);
        if (Es_Uno_De(propio, {"095", "033"})) ev.claveEquipo = propio;
      }
      // Taken after the possible replacement above, so that the rows are filtered by the
      // substituted equipment. The filter below captures it by value because it runs after this
      // block has ended.
      const QString elegida = ev.claveEquipo;
      r.sql = QStringLiteral("SELECT * FROM NOM40 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom40_parametro");
      r.aplica = [lista, elegida](const db::Recordset& rs) { return lista(rs, "nom40_clveEquipo", elegida); };
      r.mapeos = {{QStringLiteral("co"), QStringLiteral("comonoxidodecarbono")}};
      break;
    }
    case 5:
      if (nomap != QLatin1String("97")) return ev;
      r.sql = QStringLiteral("SELECT * FROM NOM97 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("non097_parametro");
      r.aplica = [lista, clave, act](const db::Recordset& rs) {
        return lista(rs, "non097_equiAct", clave) && lista(rs, "non097_GiroAct", act);
      };
      break;
    case 6:
      if (!Es_Uno_De(act, {"MB", "5I", "QV", "5N"})) return ev;
      // The activity alone is not enough: a product of the establishment must also mention the
      // acid. The query is left unset here and chosen further down.
      if (!Producto_Con_Texto({QStringLiteral("h2so4"), QStringLiteral("sulfuri")})) return ev;
      r.columnaParametro = QStringLiteral("nom39_parametro");
      r.mapeos = {{QStringLiteral("so2"), QStringLiteral("nieblasdeso2")},
                  {QStringLiteral("neblinasdeso3yh2so4"), QStringLiteral("nieblasdeh2so4so3")}};
      r.nombreListado = [](const QString& p) {
        if (p == QLatin1String("SO2")) return kNieblasSO2;
        if (p == QLatin1String("Neblinas de SO3 y H2SO4")) return kNieblasAcido;
        return QString();
      };
      break;
    case 7:
      if (!Es_Uno_De(act, {"MB", "5I", "QV", "5H"}) || clave != QLatin1String("263")) return ev;
      if (!Producto_Con_Texto({QStringLiteral("dodecil")})) return ev;
      r.sql = QStringLiteral("SELECT * FROM NOM46 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom046_parametro");
      r.mapeos = {{QStringLiteral("so2"), QStringLiteral("nieblasdeso2")},
                  {QStringLiteral("so3yh2so4"), QStringLiteral("nieblash2so4so3")}};
      r.nombreListado = [](const QString& p) {
        if (p == QLatin1String("SO2")) return kNieblasSO2;
        if (p == QLatin1String("SO3 y H2SO4")) return kNieblasAcido;
        return QString();
      };
      break;
    case 8:
      if (nomap != QLatin1String("105")) return ev;
      r.sql = QStringLiteral("SELECT * FROM NOM105 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom105_parametro");
      r.aplica = [lista, clave, act](const db::Recordset& rs) {
        return lista(rs, "nom105_clveEqui", clave) && lista(rs, "nom105_cvlGiroAct", act);
      };
      r.mapeos = {{QStringLiteral("pst"), QStringLiteral("particulas")},
                  {QStringLiteral("artreducidototalcomoh2s"), QStringLiteral("sreducidototal(comoh2s)")}};
      break;
    case 9:
      if (nomap != QLatin1String("121")) return ev;
      r.sql = QStringLiteral("SELECT * FROM NOM121 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom121_parametro");
      r.aplica = [lista, clave, act](const db::Recordset& rs) {
        return lista(rs, "nom121_clveEquipo", clave) && lista(rs, "nom121_clveCA", act);
      };
      break;
    case 11:
      if (nomap != QLatin1String("137")) return ev;
      r.sql = QStringLiteral("SELECT * FROM NOM137 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom137_parametro");
      r.aplica = [lista, clave, act](const db::Recordset& rs) {
        return lista(rs, "nom137_clveEquipo", clave) && lista(rs, "nom137_clveCA", act);
      };
      break;
    case 12: {
      if (nomap != QLatin1String("98")) return ev;
      const QString fecha = core::Inicio_Operaciones(base_, reporte_.nra, reporte_.anio);
      int anio = 0;
      // An empty date is accepted and leaves the year at 0, which selects the table for before
      // 2005. A date that is present but unreadable stops with a notice instead. The year 2005
      // itself takes the later table.
      if (!fecha.trimmed().isEmpty()) {
        const QDate d = core::Lee_Fecha_Inicio(fecha);
        if (!d.isValid()) {
          ev.desenlace = Desenlace::Incompleto;
          ev.aviso = Aviso_Fecha(Codigo_Del_Punto(punto), fecha);
          return ev;
        }
        anio = d.year();
      }
      r.sql = anio >= 2005 ? QStringLiteral("SELECT * FROM NOM98_DESPUESDE2005 ORDER BY rowid")
                           : QStringLiteral("SELECT * FROM NOM98_ANTESDE2005 ORDER BY rowid");
      r.columnaParametro = QStringLiteral("nom98_parametro");
      r.aplica = [lista, clave, act](const db::Recordset& rs) {
        return lista(rs, "nom98_clveEq", clave) && lista(rs, "nom98_clveCA", act);
      };
      break;
    }
    default:
      // A norm the check holds no table for requires nothing here.
      ev.desenlace = Desenlace::Completo;
      return ev;
  }

  const QStringList reportados = Parametros_Reportados(punto, cumplimiento && norma == 11);
  // Tested before the norm's rows are read, so a point that reports nothing gets its own outcome
  // and not a list with all the parameters missing.
  if (reportados.isEmpty()) {
    ev.desenlace = Desenlace::SinParametros;
    return ev;
  }

  // Here an empty date also stops the test, unlike norm 98. As the reported parameters were
  // checked first, a point without any gets that outcome rather than the date notice.
  if (norma == 6) {
    const QString fecha = core::Inicio_Operaciones(base_, reporte_.nra, reporte_.anio);
    const QDate d = core::Lee_Fecha_Inicio(fecha);
    if (!d.isValid()) {
      ev.desenlace = Desenlace::Incompleto;
      ev.aviso = Aviso_Fecha(Codigo_Del_Punto(punto), fecha);
      return ev;
    }
    // Sources that started after 13 March 1995 are not held to the row with id 6.
    r.sql = d >= QDate(1995, 3, 13) ? QStringLiteral("SELECT * FROM NOM39 WHERE id NOT IN (6) ORDER BY rowid")
                                    : QStringLiteral("SELECT * FROM NOM39 ORDER BY rowid");
  }

  auto rs = base_.OpenRecordset(r.sql, r.valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!r.aplica(rs)) continue;
    const QString parametro = core::Texto_O_Vacio(rs[r.columnaParametro]);
    if (parametro.isEmpty()) continue;  // a row that names no parameter requires none
    QString n = Normaliza_Texto(parametro);
    // The pairs are tried in order on the same variable, so a result equal to the start of a later
    // pair would be changed again; no current list has such a chain.
    for (const auto& [de, a] : r.mapeos)
      if (n == de) n = a;
    if (reportados.contains(n)) continue;
    const QString pendiente = r.nombreListado(parametro);
    if (cumplimiento) {
      // Table 2.2 names nitrogen oxides once and the acid mists once per equipment.
      if (norma == 5 && ev.faltantes.contains(QLatin1String("Nox"))) continue;
      if (norma == 6 && ev.faltantes.contains(kNieblasSO2) && !pendiente.contains(kNieblasAcido)) continue;
    }
    if (pendiente.isEmpty()) continue;
    core::Agrega_Con_Separador(ev.faltantes, pendiente);
  }
  rs.Close();
  // Complete means that nothing was listed as missing, which also covers a table where no row
  // applied.
  ev.desenlace = ev.faltantes.isEmpty() ? Desenlace::Completo : Desenlace::Incompleto;
  return ev;
}

// Judges one piece of combustion equipment by fuel state, capacity class and start date. It
// overwrites nom085_ as it goes, so after an examination that holds the data of the last equipment
// tested. The early returns before the date check leave the default outcome.
EvaluacionEquipo AplicabilidadNormas::Prueba_NOM085(int punto, long norma, const EquipoPunto& equipo) {
  EvaluacionEquipo ev;
  ev.claveEquipo = equipo.clave;

  auto rsNorma = base_.OpenRecordset(QStringLiteral("SELECT ctno_desc FROM CATNOROF WHERE ctno_clve = ?"),
                                     {static_cast<qlonglong>(norma)}, db::dbOpenSnapshot);
  // The edition is recognised by the year in the norm's catalogue description; without it the test
  // stops below, whatever the equipment.
  nom085_.edicion2011 =
      !rsNorma.Eof() &&
      core::Texto_O_Vacio(rsNorma[QStringLiteral("ctno_desc")]).contains(QLatin1String("2011"));
  rsNorma.Close();
  if (equipo.normaAplicable != QLatin1String("85") || !nom085_.edicion2011) return ev;
  nom085_.rangos.clear();

  // Every value below belongs to this equipment row alone: nothing is carried over from the
  // previous row or pair.
  nom085_.estado = Estado_Combustible(equipo.proceso);
  // A comma marks a combined state, for which no single set of rows can be chosen.
  if (nom085_.estado.isEmpty() || nom085_.estado == QLatin1String("NA") || nom085_.estado.contains(u','))
    return ev;
  if (equipo.unidad.contains(QLatin1String("Otra"))) return ev;
  const qint64 c = Capacidad_Normalizada(equipo.capacidad, equipo.unidad);
  // An unusable capacity becomes 0, which Rango_Capacidad_NOM085 puts in no class on either scale.
  nom085_.capacidad = c < 0 ? 0 : c;
  const bool escalaCC = equipo.unidad == QLatin1String("cc");

  const bool completo = Es_Uno_De(equipo.clave, {"029", "028", "121", "316"});
  const bool abierto317 = equipo.clave == QLatin1String("317");
  if (!completo && !abierto317) return ev;

  const QString fecha = core::Inicio_Operaciones(base_, reporte_.nra, reporte_.anio);
  const QDate inicio = core::Lee_Fecha_Inicio(fecha);
  if (!inicio.isValid()) {
    ev.desenlace = Desenlace::Incompleto;
    ev.aviso = Aviso_Fecha(Codigo_Del_Punto(punto), fecha);
    return ev;
  }
  // A start on the cut-off day itself counts as new.
  nom085_.fuenteNueva = inicio >= kCorteNOM085;
  const QString tabla = nom085_.fuenteNueva ? QStringLiteral("NOM85NUEVO") : QStringLiteral("NOM85EXIST");
  const QString minimo = escalaCC ? QStringLiteral("nom85_capEqCCMin") : QStringLiteral("nom85_capEqGjhMin");
  const QString maximo = escalaCC ? QStringLiteral("nom85_capEqCCMax") : QStringLiteral("nom85_capEqGjhMax");

  RangoNOM085 rango;
  if (abierto317) {
    // This type is only regulated as a new source above 3000 cc (106 GJ/h); below that, or as an
    // existing source, nothing is required of it.
    if (!nom085_.fuenteNueva) {
      ev.desenlace = Desenlace::Completo;
      return ev;
    }
    const double tope = escalaCC ? 3000 : 106;
    if (nom085_.capacidad <= tope) {
      ev.desenlace = Desenlace::Completo;
      return ev;
    }
    // An open class that starts at the threshold: 3001 cc searches for the rows whose maximum is
    // 3000 and whose minimum is null.
    rango = {8, true, 0, tope, false};
  } else {
    rango = Rango_Capacidad_NOM085(nom085_.fuenteNueva, escalaCC, nom085_.capacidad);
  }
  nom085_.rangos += QString::number(rango.numero) + u',';
  // The classes are numbered from 2 upwards, so 1 marks a capacity without a class and there are
  // no rows to look for.
  if (rango.numero == 1) return ev;
  // Has to come after the class is known and before the rows are filtered by state. An existing
  // source of 5000 cc burning solids falls in class 5 and searches for the joint state; gases keep
  // their own.
  if (rango.fusion && (nom085_.estado == kSolidos || nom085_.estado == kLiquidos))
    nom085_.estado = kSolidosLiquidos;

  const QStringList reportados = Parametros_Reportados(punto, false);
  if (reportados.isEmpty()) {
    ev.desenlace = Desenlace::SinParametros;
    return ev;
  }

  QString sql;
  QVariantList valores;
  if (rango.abierto) {
    // In an open class the limit is stored in the maximum column and the minimum is null, so a
    // single value is bound.
    sql = QStringLiteral("SELECT * FROM %1 WHERE %2 IS NULL AND %3 = ? ORDER BY rowid")
              .arg(tabla, minimo, maximo);
    valores = {rango.maximo};
  } else {
    // The limits are matched by equality, so this finds the rows of exactly that class, not those
    // whose interval contains the capacity.
    sql = QStringLiteral(
              "SELECT * FROM %1 WHERE %2 IS NOT NULL AND %3 IS NOT NULL AND %2 = ? AND %3 = ? "
              "ORDER BY rowid")
              .arg(tabla, minimo, maximo);
    valores = {rango.minimo, rango.maximo};
  }
  auto rs = base_.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!Contiene(core::Texto_O_Vacio(rs[QStringLiteral("nom85_edoFisComb")]), nom085_.estado)) continue;
    const QString parametro = core::Texto_O_Vacio(rs[QStringLiteral("nom85_parametro")]);
    if (parametro.isEmpty()) continue;
    QString n = Normaliza_Texto(parametro);
    // The table's abbreviation is compared as the name that points report, and is written out in
    // full when listed as missing.
    if (n == QLatin1String("pst")) n = QStringLiteral("particulas");
    if (reportados.contains(n)) continue;
    core::Agrega_Con_Separador(ev.faltantes,
                               parametro == QLatin1String("PST") ? QStringLiteral("Partículas") : parametro);
  }
  rs.Close();
  ev.desenlace = ev.faltantes.isEmpty() ? Desenlace::Completo : Desenlace::Incompleto;
  return ev;
}

}  // namespace zqv::sec2
