/*
 * Checks the stored equipment table against other tables of the same report and returns the
 * offending items as display text, leaving the stored rows as they are. Fuel quantities are
 * brought to a common unit before totals or limits are compared. The process number links the
 * tables: it leads from a diagram stage to its equipment row and from an equipment to its fuel
 * rows. A missing equipment row and a row with another key are told apart, since the foundry check
 * lists them separately.
 */
#include "sections/sec2/equipos/datos/CriteriosEquipos211.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RutinasProceso.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/equipos/datos/Tabla211.h"

namespace zqv::sec2 {

namespace {

using core::Texto_Campo;

// The fuels compared against table 1.4.1, in the order the message lists them, with the factor
// that turns their unit "8" quantity into unit "3".
struct FactorCombustible {
  const char* codigo;
  double factor;
};
constexpr FactorCombustible kCombustibles[] = {{"DF", 0.816}, {"DI", 0.824}, {"GO", 0.895}, {"CBP", 0.995},
                                               {"CBL", 0.99}, {"LP", 0.56},  {"GN", 0.61}};


// Blank items are dropped, so a process without a shown number adds nothing to a message list.
QString Agrega(QStringList& lista, const QString& item) {
  if (!item.isEmpty()) lista << item;
  return item;
}

// The column name is spliced into the SQL because a column cannot be a bound parameter; the
// callers here pass literals. A fuel not in the catalogue yields 0, which they test before
// dividing.
double Poder_Calorifico(db::Database& base, const QString& combustible, const char* campo) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT %1 FROM CATPODCAL WHERE ctpc_clve = ?").arg(QLatin1String(campo)), {combustible},
      db::dbOpenSnapshot);
  const double v = rs.Eof() ? 0.0 : core::Val_Guardado(rs.Fields(0).Value());
  rs.Close();
  return v;
}

// Separates a fuel missing from the catalogue from one listed with a value of 0, which
// Poder_Calorifico returns alike.
bool Hay_Poder_Calorifico(db::Database& base, const QString& combustible) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT 1 FROM CATPODCAL WHERE ctpc_clve = ?"), {combustible},
                               db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

// Adds each row's quantity, in unit "3", to its fuel's total.
void Suma_Consumos(db::Database& base, const QString& sql, const QString& clave,
                   std::map<QString, double>& totales) {
  auto rs = base.OpenRecordset(sql, {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString codigo = Texto_Campo(rs.Fields(0).Value()).trimmed();
    const QString unidad = Texto_Campo(rs.Fields(1).Value()).trimmed();
    const double cantidad = core::Val_Guardado(rs.Fields(2).Value());
    if (codigo.isEmpty() || unidad.isEmpty() || cantidad <= 0) continue;
    const FactorCombustible* f = nullptr;
    for (const auto& c : kCombustibles)
      if (codigo == QLatin1String(c.codigo)) f = &c;
    if (!f) continue;
    double valor = 0.0;
    if (unidad == QLatin1String("3")) {
      valor = cantidad;
    } else if (unidad == QLatin1String("2")) {
      valor = cantidad / 1000;
    } else if (unidad == QLatin1String("8")) {
      // For example, 10 of DF in unit "8" become 8.16 in unit "3".
      valor = cantidad * f->factor;
    } else if (unidad == QLatin1String("5")) {
      // Table 1.4.1 also takes fuels in kilograms and litres; a litre is a thousandth of a m3.
      valor = cantidad / 1000 * f->factor;
    } else if (unidad == QLatin1String("12")) {
      // The quantity is divided by the heating value and then by 1000: 80000 with a value of 40
      // gives 2. Without a positive value the row adds 0.
      const double pc = Poder_Calorifico(base, codigo, "ctpc_mjkg_comb");
      if (pc > 0) valor = cantidad / pc * 0.001;
    }
    totales[codigo] += valor;
  }
  rs.Close();
}

// The PROCOM equipment key of a process, or no value when the process has no row.
std::optional<QString> Equipo_De_Proceso(db::Database& base, const QString& clave, const QVariant& ptem) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT prco_nomb FROM PROCOM WHERE prco_clve_sis = ? AND prco_ptem = ?"),
      {clave, ptem.isNull() ? 0 : ptem.toInt()}, db::dbOpenSnapshot);
  std::optional<QString> equipo;
  // A row with a blank key still gives a value, so callers take only a missing row as unreported
  // equipment.
  if (!rs.Eof()) equipo = Texto_Campo(rs.Fields(0).Value()).trimmed();
  rs.Close();
  return equipo;
}

// Accepts 12, and 130 to 162 except 133 and 153. The text must equal its number written back, so
// "0130" is refused although it parses as 130.
bool Es_Clave_Horno(const QString& k) {
  if (k == QLatin1String("12")) return true;
  bool ok = false;
  const int n = k.toInt(&ok);
  if (!ok || k != QString::number(n)) return false;
  return (n >= 130 && n <= 162) && n != 133 && n != 153;
}

// Design capacity unit key to MJ/h.
double Factor_Capacidad(int unidad) {
  switch (unidad) {
    case 26:
      return 35.3;
    case 27:
      return 1.0;
    case 28:
      return 0.0041841;
    case 29:
      return 0.001054393;
    case 30:
      return 1.0;
    default:
      return 0.0;
  }
}

QString Entre_Comillas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

}  // namespace

BalanceCombustible Balance_Combustible(db::Database& base, const QString& clave) {
  std::map<QString, double> t141, t211;
  Suma_Consumos(base,
                QStringLiteral("SELECT coen_tsum, coen_unid, coen_cant FROM CONENER WHERE coen_clve_sis = ? "
                               "AND coen_arco IN ('SA','AE','PP') AND coen_otro_cf IS NULL"),
                clave, t141);
  Suma_Consumos(
      base,
      QStringLiteral("SELECT comb_tecom, comb_conu, comb_conc FROM CONSCOMB WHERE comb_clve_sis = ? "
                     "AND comb_otro IS NULL"),
      clave, t211);
  BalanceCombustible r;
  const QLocale agrupado(QLocale::English, QLocale::UnitedStates);
  for (const auto& c : kCombustibles) {
    const QString codigo = QLatin1String(c.codigo);
    // Looking up an absent fuel creates it with 0, and the test below then drops it: a share needs
    // a positive total on both sides.
    const double a = t141[codigo];
    const double b = t211[codigo];
    if (a <= 0 || b <= 0) continue;
    // Compared in hundred-thousandths so that a deviation of exactly 20 % is not lost to
    // floating-point noise.
    const double porcentaje = b * 100.0 / a;
    // Both limits are inclusive: against 1000, totals of 800 and 1200 pass, while 1200.01 becomes
    // 120001 and is listed.
    const long long p = std::llround(porcentaje * 1000.0);
    if (p >= 80000 && p <= 120000) continue;
    r.combustibles << codigo;
    // Pushed in step with combustibles, so one index gives a fuel and its share; 1234.5 shows as
    // 1,234.50%.
    r.porcentajes << agrupado.toString(porcentaje, 'f', 2) + QLatin1Char('%');
  }
  return r;
}

QStringList Cabinas_Sin_Equipo(db::Database& base, const QString& clave) {
  // Compared with the folded text from Normaliza_Texto, and the whole name must match: extra words
  // in a process name keep it out.
  static const QStringList kCabinas = {QStringLiteral("cabinadepintura"), QStringLiteral("casetadepintura"),
                                       QStringLiteral("cuartodepintura")};
  QStringList lista;
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT depro_ptem, depro_subn, depro_nomb FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString nombre = Texto_Campo(rs.Fields(2).Value());
    if (nombre.isEmpty() || !kCabinas.contains(core::Normaliza_Texto(nombre))) continue;
    if (!Equipo_De_Proceso(base, clave, rs.Fields(0).Value()))
      Agrega(lista, Texto_Campo(rs.Fields(1).Value()).trimmed());
  }
  rs.Close();
  return lista;
}

bool Es_Etapa_Fundicion(const QString& nombreProceso) {
  // Fragments, matched anywhere in the folded name: "Carga de fundición" holds "fundici" but also
  // "carga", so it is not a foundry stage.
  static const char* const kExcluye[] = {
      "lavador",  "colector", "almacen",     "disposici", "vaciado", "estampa",  "agua",     "equipo",
      "sanita",   "oficina",  "subproducto", "alimenta",  "traslad", "translad", "carga",    "calidad",
      "chimenea", "ducto",    "envi",        "aux",       "escoria", "esperar",  "extrac",   "filtro",
      "labora",   "mantenim", "maquinado",   "prima",     "recibo",  "registro", "preparac", "sanitario"};
  // Accents and case are folded first, so "FUNDICIÓN" and "fundicion" are the same stage name.
  const QString n = core::Normaliza_Texto(nombreProceso);
  if (!n.contains(QLatin1String("fundici"))) return false;
  for (const char* palabra : kExcluye)
    if (n.contains(QLatin1String(palabra))) return false;
  return true;
}

Fundicion211 Etapas_Fundicion(db::Database& base, const QString& clave, const QString& actividad) {
  Fundicion211 r;
  if (!actividad.isEmpty()) {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT ctca_clve FROM CATCLAMB WHERE ctca_sector LIKE ?"),
                                 {QStringLiteral("%Metalúrgica%")}, db::dbOpenSnapshot);
    // The activity must equal the key of a catalogue class whose sector contains the word; the
    // scan stops at the first match. Without a match, or with an empty activity, the result keeps
    // its defaults.
    for (; !rs.Eof() && !r.metalurgico; rs.MoveNext()) {
      const QVariant v = rs.Fields(0).Value();
      r.metalurgico = !v.isNull() && v.toString() == actividad;
    }
    rs.Close();
  }
  if (!r.metalurgico) return r;
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT depro_ptem, depro_subn, depro_nomb FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    if (!Es_Etapa_Fundicion(Texto_Campo(rs.Fields(2).Value()))) continue;
    const QString numero = Texto_Campo(rs.Fields(1).Value()).trimmed();
    const auto equipo = Equipo_De_Proceso(base, clave, rs.Fields(0).Value());
    // A stage without a row goes into its own list and does not count as reported. Of the reported
    // ones, a furnace only sets a flag, while key 326 and the remaining keys list the stage
    // number.
    if (!equipo) {
      Agrega(r.sinEquipo, numero);
      continue;
    }
    r.etapaReportada = true;
    if (Es_Clave_Horno(*equipo)) {
      r.horno = true;
    } else if (*equipo == QLatin1String("326")) {
      r.clave326 = true;
      Agrega(r.conClave326, numero);
    } else {
      Agrega(r.otroEquipo, numero);
    }
  }
  rs.Close();
  return r;
}

double Horas_Operacion_Establecimiento(db::Database& base, const QString& clave, const QString& nra) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT ctcd_lvh, ctcd_sh, ctcd_dh, ctcd_sema FROM CTTRACED WHERE ctcd_clve_sis = ?"),
      {clave}, db::dbOpenSnapshot);
  if (rs.Eof()) {
    rs.Close();
    return 0.0;
  }
  // std::nearbyint rounds a half to the even neighbour under the default rounding mode.
  auto entero = [&](int i) { return std::nearbyint(core::Val_Guardado(rs.Fields(i).Value())); };
  // Hours of 8, 4 and 0 give 8 * 5 + 4 + 0 = 44 a week; over 50 weeks that is 2200.
  const double semanal = entero(0) * 5 + entero(1) + entero(2);
  double semanas = core::Val_Guardado(rs.Fields(3).Value());
  rs.Close();
  // Only exactly 52 is stretched to a full year: 44 weekly hours become 2294.6 with 52.15, or
  // 2300.76 with 52.29.
  if (semanas == 52.0) {
    bool bisiesto = false;
    auto est =
        base.OpenRecordset(QStringLiteral("SELECT esta_fiop FROM ESTABLE WHERE esta_nra = ? ORDER BY rowid"),
                           {nra}, db::dbOpenSnapshot);
    if (!est.Eof()) {
      static const QRegularExpression kAnio(QStringLiteral("(\\d{4})"));
      // The first four digits in a row are taken as the year, so a text holding 1996 selects
      // 52.29; without such a run 52.15 applies.
      const auto m = kAnio.match(Texto_Campo(est.Fields(0).Value()));
      if (m.hasMatch()) bisiesto = m.captured(1).toInt() % 4 == 0;
    }
    est.Close();
    semanas = bisiesto ? 52.29 : 52.15;
  }
  return semanal * semanas;
}

// Walks the equipment in row order and sorts the combustion items into four lists. The first three
// tests need just the hours, the capacity and the summed fuel; the exits after them skip only the
// last test, fuel against design capacity.
EquiposCombustion211 Revisa_Equipos_Combustion(db::Database& base, const QString& clave, const QString& nra) {
  EquiposCombustion211 r;
  // One read for the whole check, each equipment key and process number looked up once: queries
  // for every equipment made a large table's save take seconds.
  db::Transaccion lectura(base);
  EmisoresCombustion emisores(base);
  const QHash<qint64, QString> numeros = core::Nombres_De_Los_Procesos(base, clave);
  const double horasEst = Horas_Operacion_Establecimiento(base, clave, nra);
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT prco_nomb, prco_ptem, prco_tieop, prco_cecc, prco_ccde, prco_cecu FROM PROCOM "
                     "WHERE prco_clve_sis = ? ORDER BY rowid"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString k = Texto_Campo(rs.Fields(0).Value());
    if (!emisores.Es(k)) continue;
    r.hayCombustion = true;
    const QVariant ptem = rs.Fields(1).Value();
    const QString n = numeros.value(ptem.isNull() ? 0 : ptem.toInt()).trimmed();
    const double h = core::Val_Guardado(rs.Fields(2).Value());
    const double cop = core::Val_Guardado(rs.Fields(3).Value());
    const double cde = core::Val_Guardado(rs.Fields(4).Value());
    const int m = core::Entero_Guardado(rs.Fields(5).Value());

    struct Fila {
      QString tipo;
      int unidad;
      double cantidad;
    };
    std::vector<Fila> filas;
    auto cc = base.OpenRecordset(
        QStringLiteral(
            "SELECT comb_tecom, comb_conu, comb_conc FROM CONSCOMB WHERE comb_clve_sis = ? AND comb_ptem = ? "
            "ORDER BY rowid"),
        {clave, ptem.isNull() ? 0 : ptem.toInt()}, db::dbOpenSnapshot);
    for (; !cc.Eof(); cc.MoveNext())
      filas.push_back(Fila{Texto_Campo(cc.Fields(0).Value()).trimmed(), core::Entero_Guardado(cc.Fields(1).Value()),
                           core::Val_Guardado(cc.Fields(2).Value())});
    cc.Close();
    // With several fuels the equipment's fuel is what all its own rows add up to.
    double q1 = 0.0;
    // Quantities are added in whatever unit each row has, so q1 tells whether there is fuel, not
    // how much.
    for (const Fila& f : filas) q1 += f.cantidad;

    // Null hours are shown as 0, so an item can read "12-5-0": key, process number, hours.
    const QString horas = rs.Fields(2).Value().isNull() ? QStringLiteral("0") : core::Texto_Numero(h);
    if ((h == 0 || cop == 0) && q1 > 0)
      r.sinHorasOCapacidad << Entre_Comillas(k + QLatin1Char('-') + n + QLatin1Char('-') + horas);
    // An establishment without a schedule row has 0 hours, so any positive equipment hours exceed
    // it.
    if (h > horasEst) r.excesoHoras << Entre_Comillas(k + QLatin1Char('-') + n);
    if (k != QLatin1String("243") && h > 0 && q1 == 0)
      r.sinCombustible << Entre_Comillas(k + QLatin1Char('-') + n + QLatin1Char(':') + horas);

    // The capacity test divides by one heating value, so it takes only equipment with exactly one
    // fuel row.
    if (filas.size() != 1) continue;
    const Fila& f = filas.front();
    if (f.tipo.isEmpty() && f.unidad == 0 && f.cantidad == 0 && cde == 0 && m == 0 && h == 0) continue;
    if (!Hay_Poder_Calorifico(base, f.tipo)) continue;
    double usado = 0.0;
    double pc = 0.0;
    // The amount and the heating value must share a basis: unit 3 is multiplied by 1000, unit 8 is
    // used as it is with the other catalogue column, and unit 12 is divided by the heating value.
    // Other units are not tested.
    if (f.unidad == 3) {
      usado = f.cantidad * 1000.0;
      pc = Poder_Calorifico(base, f.tipo, "ctpc_mjkg_comb");
    } else if (f.unidad == 8) {
      usado = f.cantidad;
      pc = Poder_Calorifico(base, f.tipo, "ctpc_mjm3_comb");
    } else if (f.unidad == 12) {
      pc = Poder_Calorifico(base, f.tipo, "ctpc_mjkg_comb");
      if (pc != 0) usado = f.cantidad / pc;
    } else {
      continue;
    }
    if (pc == 0) continue;
    // Capacity 100 with unit key 27 over 2000 hours and a heating value of 40 allows 5000; 6 in
    // unit 3 is 6000 and gets listed. A capacity key without a factor gives a maximum of 0.
    const double maximo = cde * Factor_Capacidad(m) * h / pc;
    if (maximo < usado) r.excesoCombustible << Entre_Comillas(k + QLatin1Char('-') + n);
  }
  rs.Close();
  if (!r.hayCombustion) r = EquiposCombustion211{};
  return r;
}

}  // namespace zqv::sec2
