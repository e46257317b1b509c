/*
 * Recomputes annual emissions from stored measurements, fuels and factors and gathers the
 * mismatches with the reported ones as texts. Verifica_Emisiones drives the pass and fills one
 * Hallazgos23: dioxins first, then each point and norm pair through the registered evaluator and
 * Recalcula_Medicion_Directa, then idle-looking processes, then factors. The arithmetic and
 * tolerance functions take plain values and touch no database, while the functions around them
 * fetch rows and decide what can be judged. Data that is missing or not positive generally ends a
 * comparison without a finding. The evaluator pointer is the state kept between calls, so it has
 * to be registered before a pass for measurements to be recomputed.
 */
#include "sections/sec2/emisiones/datos/Verificacion23.h"

#include <QSet>

#include <cmath>
#include <map>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

namespace {

using core::Texto_Campo;
using core::Val_Guardado;

// The gas constant in litre-atmospheres per mole and kelvin. With a molar mass in grams it yields
// litres per gram, which equals cubic metres per kilogram, so the ppm formulas come out in
// kilograms.
constexpr double kConstanteGases = 0.082057833;
constexpr double kKelvin = 273.15;
constexpr double kMmHgAtm = 760;
constexpr double kDivisorFijo = 0.978519648;
// Both tolerances are fractions of the recomputed value, not of the reported one: 0.25 gives a
// band from 75 % to 125 % of it.
constexpr double kToleranciaMedicion = 0.25;
constexpr double kToleranciaFactores = 0.5;
// A quantity typed in decimal on a band edge must not fall outside by binary rounding alone.
constexpr double kHolgura = 1e-9;

// Condicion_Metodos and Con_Metodos both walk this array, one for the placeholders and one for the
// values, so a method added here reaches the SQL and its bindings together.
const QString kMetodosFactores[] = {QStringLiteral("FE"),          QStringLiteral("FE-AP42"),
                                    QStringLiteral("FE-GFB"),      QStringLiteral("FE-IPCC"),
                                    QStringLiteral("FE-NPI"),      QStringLiteral("FE-WRAP"),
                                    QStringLiteral("FE-WRI/WBCSD")};

// Returns a reference to a function-local static, so the same accessor serves to register the
// evaluator and to call it. It is null until registration, and Verifica_Emisiones tests for that.
EvaluaNormaPunto& Evalua_Norma() {
  static EvaluaNormaPunto evalua = nullptr;
  return evalua;
}

// Both ends are inclusive and widened by a margin relative to the larger bound. For 75 to 125 the
// margin is 0.000000125, enough for rounding but far below a real difference.
bool Entre(double valor, double inferior, double superior) {
  const double margen = kHolgura * std::max(std::fabs(inferior), std::fabs(superior));
  return valor >= inferior - margen && valor <= superior + margen;
}


// Text of one field in the first row, or an empty text when the query finds nothing. Later rows
// are ignored, so the SQL should identify a single row or any row must do.
QString Primer_Texto(db::Database& base, const QString& sql, const QVariantList& valores, const char* campo) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const QString t = rs.Eof() ? QString() : Texto_Campo(rs[QString::fromLatin1(campo)]);
  rs.Close();
  return t;
}

// The findings show the process number the user knows (depro_subn), while the tables are joined by
// the internal point key; this translates one into the other.
QString Numero_Proceso(db::Database& base, const QString& clave, int punto) {
  return core::Busca_Valor(
      base, QStringLiteral("SELECT depro_subn, depro_ptem FROM DESCPRO WHERE depro_clve_sis = ?"),
      QStringLiteral("depro_ptem"), QString::number(punto), QStringLiteral("depro_subn"), {clave});
}

// Production in kilograms and in tonnes; both 0 when any product is in another unit or none.
void Totales_Produccion(db::Database& base, const QString& clave, double& kg, double& t) {
  // Both outputs are cleared before the first row, so a report without products leaves 0 and 0
  // whatever the caller passed in.
  kg = t = 0;
  db::Recordset rs =
      base.OpenRecordset(QStringLiteral("SELECT prod_unid, prod_cant FROM PRODUCTO WHERE prod_clve_sis = ?"),
                         {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString unidad = Texto_Campo(rs["prod_unid"]).trimmed();
    const double cantidad = core::Val_Guardado(rs["prod_cant"]);
    // Unit key 2 is kilograms and 3 is tonnes. Products of 500 kg and 2 t leave kg = 500 and t =
    // 2: the two totals stay apart and Emision_Por_Formula combines them.
    if (unidad == QLatin1String("2")) {
      kg += cantidad;
    } else if (unidad == QLatin1String("3")) {
      t += cantidad;
    } else {
      // Partial totals would understate the production, so one product in another unit discards
      // what was summed and ends the walk. The per-production formulas then return nothing.
      kg = t = 0;
      break;
    }
  }
  rs.Close();
}

// Picks the catalogue column that matches the unit of the fuel: key 3 takes the factor per tonne,
// key 8 the factor per cubic metre. Any other unit gives 0, which makes the fuel contribute
// nothing instead of applying a factor of the wrong unit.
double Factor_Por_Unidad(const db::Recordset& rs, const char* porTonelada, const char* porMetro,
                         const QString& unidad) {
  if (unidad == QLatin1String("3")) return core::Val_Guardado(rs[QString::fromLatin1(porTonelada)]);
  if (unidad == QLatin1String("8")) return core::Val_Guardado(rs[QString::fromLatin1(porMetro)]);
  return 0;
}

// Fuels whose sulphur dioxide factor from AP-42 is multiplied by the sulphur content the report
// declares for them.
bool Combustible_Azufrado(const QString& combustible) {
  return combustible == QLatin1String("CBP") || combustible == QLatin1String("CBL") ||
         combustible == QLatin1String("GO") || combustible == QLatin1String("DI");
}

const QString kBioxidoAzufre = QStringLiteral("Bioxido de azufre");

// One fuel burnt for an emission point: the yearly quantity, the key of its unit and the fuel code
// used to search the factor catalogues.
struct Combustible {
  double Q;
  QString unidad;
  QString clave;
};

// Goes from the emission point to its generating points through PGENER and takes the fuels
// recorded at those. The inner join with CATUNID leaves out any fuel whose unit key is not in the
// catalogue. A point fed by several generators returns the fuels of all of them.
std::vector<Combustible> Combustibles_Del_Punto(db::Database& base, const QString& clave, int punto) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT PGENER.pgen_pgen, CONSCOMB.comb_tecom, CONSCOMB.comb_conc, CONSCOMB.comb_conu, "
                     "CATUNID.ctun_abre FROM PGENER, CONSCOMB, CATUNID WHERE PGENER.pgen_clve_sis = ? AND "
                     "PGENER.pgen_clve_sis = CONSCOMB.comb_clve_sis AND PGENER.pgen_ptem = ? AND "
                     "PGENER.pgen_pgen = CONSCOMB.comb_ptem AND CONSCOMB.comb_conu = CATUNID.ctun_clve"),
      {clave, punto}, db::dbOpenSnapshot);
  std::vector<Combustible> lista;
  for (; !rs.Eof(); rs.MoveNext())
    lista.push_back({core::Val_Guardado(rs["comb_conc"]), Texto_Campo(rs["comb_conu"]).trimmed(),
                     Texto_Campo(rs["comb_tecom"]).trimmed()});
  rs.Close();
  return lista;
}

// Builds "(TABLE.eatm_mest = ? OR ...)" with one placeholder per method. The parentheses are
// needed because the callers join it with AND, which binds tighter than OR; without them the
// report filter would apply to the first method alone.
QString Condicion_Metodos(const QString& tabla) {
  QStringList partes;
  for (const QString& m : kMetodosFactores) {
    Q_UNUSED(m);
    partes << tabla + QStringLiteral(".eatm_mest = ?");
  }
  return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Appends the method codes after the values already given, so the condition must follow the
// placeholders of those values in the SQL. Callers put the report key first for that reason.
QVariantList Con_Metodos(QVariantList valores) {
  for (const QString& m : kMetodosFactores) valores << m;
  return valores;
}

// A listed pollutant: the IPCC factor when the catalogue has the pair, else AP-42's.
double Aporte_Listado(db::Database& base, const QString& clave, const QString& contaminante,
                      const Combustible& f) {
  db::Recordset ipcc = base.OpenRecordset(
      QStringLiteral("SELECT * FROM CATIPCC WHERE ctipcc_nombre = ? AND ctipcc_combus = ?"),
      {contaminante, f.clave}, db::dbOpenSnapshot);
  // Finding the pair settles the matter: the IPCC result is returned even when it is 0 for this
  // fuel's unit, and AP-42 is not consulted.
  if (!ipcc.Eof()) {
    const double c = Factor_Por_Unidad(ipcc, "ctipcc_ton", "ctipcc_m3", f.unidad) * f.Q;
    ipcc.Close();
    return c;
  }
  ipcc.Close();
  const bool azufre = Combustible_Azufrado(f.clave) && contaminante == kBioxidoAzufre;
  double s = 0;
  // The sulphur content is read only for sulphur dioxide from a sulphur-bearing fuel; for other
  // pairs the AP-42 factor applies as it stands.
  if (azufre) {
    db::Recordset e = base.OpenRecordset(
        QStringLiteral(
            "SELECT coen_cazu FROM CONENER WHERE coen_clve_sis = ? AND coen_arco IN ('SA','AE','PP') "
            "AND coen_tsum = ?"),
        {clave, f.clave}, db::dbOpenSnapshot);
    if (!e.Eof()) s = core::Val_Guardado(e["coen_cazu"]);
    e.Close();
  }
  db::Recordset ap42 = base.OpenRecordset(
      QStringLiteral("SELECT * FROM CATAP42 WHERE ap42_contam_ZOLP_ZQV = ? AND ap42_combus = ?"),
      {contaminante, f.clave}, db::dbOpenSnapshot);
  double c = 0;
  if (!ap42.Eof()) {
    const double factor = Factor_Por_Unidad(ap42, "ap42_ton", "ap42_m3", f.unidad);
    // A sulphur content of 0, also the value when no row was found, counts as 1 so that the
    // product does not vanish. With factor 19, content 2 and quantity 10 the result is 380;
    // without a content it is 190.
    if (factor > 0) c = azufre ? factor * (s == 0 ? 1 : s) * f.Q : factor * f.Q;
  }
  ap42.Close();
  return c;
}

// An other pollutant, matched by name or formula: every matching IPCC row adds; AP-42's first
// match stands in when no IPCC row gave a factor.
double Aporte_Otro(db::Database& base, const QString& clave, const QString& contaminante,
                   const Combustible& f) {
  // The typed name is normalised once and then sought inside the normalised catalogue texts, so a
  // part of a catalogue name or formula is enough to match.
  const QString n = core::Normaliza_Texto(contaminante);
  double suma = 0;
  bool hallado = false;
  double ultimo = 0;
  db::Recordset ipcc = base.OpenRecordset(QStringLiteral("SELECT * FROM CATIPCC WHERE ctipcc_combus = ?"),
                                          {f.clave}, db::dbOpenSnapshot);
  for (; !ipcc.Eof(); ipcc.MoveNext()) {
    // Rows need both the name and the formula filled in to take part, even though a match in
    // either one is sufficient.
    if (ipcc["ctipcc_nombre"].isNull() || ipcc["ctipcc_formula"].isNull()) continue;
    if (!core::Normaliza_Texto(Texto_Campo(ipcc["ctipcc_formula"])).contains(n) &&
        !core::Normaliza_Texto(Texto_Campo(ipcc["ctipcc_nombre"])).contains(n))
      continue;
    hallado = true;
    ultimo = Factor_Por_Unidad(ipcc, "ctipcc_ton", "ctipcc_m3", f.unidad) * f.Q;
    if (ultimo > 0) suma += ultimo;
  }
  ipcc.Close();
  if (hallado && ultimo != 0) return suma;

  const bool azufre = Combustible_Azufrado(f.clave) && contaminante == kBioxidoAzufre;
  double s = 0;
  if (azufre) {
    db::Recordset e = base.OpenRecordset(
        QStringLiteral(
            "SELECT coen_cazu FROM CONENER WHERE coen_clve_sis = ? AND coen_arco IN ('SA','AE','PP') "
            "AND coen_tsum = ?"),
        {clave, f.clave}, db::dbOpenSnapshot);
    for (; !e.Eof(); e.MoveNext()) s += core::Val_Guardado(e["coen_cazu"]);
    e.Close();
  }
  db::Recordset ap42 = base.OpenRecordset(QStringLiteral("SELECT * FROM CATAP42 WHERE ap42_combus = ?"),
                                          {f.clave}, db::dbOpenSnapshot);
  for (; !ap42.Eof(); ap42.MoveNext()) {
    if (ap42["ap42_contam_ZOLP_ZQV"].isNull() || ap42["ap42_otroNomb"].isNull()) continue;
    if (!core::Normaliza_Texto(Texto_Campo(ap42["ap42_contam_ZOLP_ZQV"])).contains(n) &&
        !core::Normaliza_Texto(Texto_Campo(ap42["ap42_otroNomb"])).contains(n))
      continue;
    const double factor = Factor_Por_Unidad(ap42, "ap42_ton", "ap42_m3", f.unidad);
    if (factor > 0) suma += azufre ? factor * (s == 0 ? 1 : s) * f.Q : factor * f.Q;
    break;
  }
  ap42.Close();
  return suma;
}

}  // namespace

// The lookup is exact, so variants of case or accent need their own entry, as "Particulas" and
// "Partículas" have. Beware that the parameter "CO" maps to the code "MC", while the code "CO"
// belongs to "COVs". An empty result sends the caller to OEMIATM.
QString Codigo_Contaminante_Listado(const QString& nombre) {
  static const std::map<QString, QString> kCodigos = {
      {QStringLiteral("Particulas"), QStringLiteral("PS")},
      {QStringLiteral("Partículas"), QStringLiteral("PS")},
      {QStringLiteral("Nox"), QStringLiteral("NO")},
      {QStringLiteral("NOx"), QStringLiteral("NO")},
      {QStringLiteral("CO Monóxido de carbono"), QStringLiteral("MC")},
      {QStringLiteral("CO"), QStringLiteral("MC")},
      {QStringLiteral("CO2"), QStringLiteral("BO")},
      {QStringLiteral("HCt (como CH4)"), QStringLiteral("HC")},
      {QStringLiteral("COVs"), QStringLiteral("CO")},
  };
  const auto it = kCodigos.find(nombre);
  return it == kCodigos.end() ? QString() : it->second;
}

// Starting from an empty list, adding "NOx", then an empty text, then "COVs" gives "NOx, COVs",
// with no stray separator.
void Agrega_A_Lista(QString& lista, const QString& item) {
  if (item.isEmpty()) return;
  if (!lista.isEmpty()) lista += QStringLiteral(", ");
  lista += item;
}

// The formula name and the unit must both match a branch; a known name with another unit falls
// through to the final empty result. Callers are expected to have checked C, Q and H already,
// because this function tests only temperature and production.
std::optional<double> Emision_Por_Formula(const QString& calculo, const QString& u, const DatosMedicion& d) {
  // The flow is stored per minute and the operating time in hours, hence the factor of 60.
  const double flujoHora = d.Q * 60;
  const bool conGas = d.T > 0;
  // The stack window does not ask for the gas pressure: without one the gas is taken at one
  // atmosphere, as the flow check of the stacks does, so a measured ppm is still weighed.
  const double presion = d.P > 0 ? d.P : kMmHgAtm;
  // Turns ppm into kilograms a year by dividing the volume fraction by the cubic metres one
  // kilogram of gas occupies. At 25 °C, 760 mm Hg and molar mass 28 that volume is about 0.874, so
  // 100 ppm at 10 m3/min over 1000 hours gives about 68.7 kg. Other pollutants use the fixed
  // divisor and ignore temperature, pressure and molar mass.
  auto porVolumenMolar = [&](double masaMolar) -> std::optional<double> {
    if (!d.listado) return d.C * 0.000001 / kDivisorFijo * flujoHora * d.H;
    // A temperature of 0 or less is taken as not reported, so a listed pollutant gets no result
    // instead of one computed at a made-up temperature.
    if (!conGas) return std::nullopt;
    const double vm = (d.T + kKelvin) * kConstanteGases / ((presion / kMmHgAtm) * masaMolar);
    return d.C * 0.000001 / vm * flujoHora * d.H;
  };
  const bool hayProduccion = d.totalKg > 0 || d.totalT > 0;
  // All the production in tonnes for the kg/t formulas: 500 kg plus 2 t make 2.5.
  const double toneladas = d.totalT + (d.totalKg > 0 ? d.totalKg / 1000 : d.totalKg);

  // The accented names use QStringLiteral because QLatin1String would read each byte of the
  // accented letter as a separate character and the comparison would fail.
  if (calculo == QStringLiteral("EMISIÓN ANUAL DE CO")) {
    if (d.listado && u == QLatin1String("ppm")) return porVolumenMolar(28);
    // Dividing by 1000000 turns milligrams into kilograms, so concentration times hourly flow
    // times hours is already kilograms a year.
    if (!d.listado && u == QLatin1String("mg/m3")) return d.C / 1000000 * flujoHora * d.H;
    return std::nullopt;
  }
  if (calculo == QLatin1String("EMISION ANUAL NOx") && u == QLatin1String("ppm"))
    return porVolumenMolar(46.0055);
  if (calculo == QLatin1String("EMISION ANUAL SO2") && u == QLatin1String("ppm")) return porVolumenMolar(64);
  if (calculo == QLatin1String("EMISION ANUAL PST y OTROS") && u == QLatin1String("mg/m3"))
    return d.C / 1000000 * flujoHora * d.H;
  // The measured value is kilograms per tonne produced, so flow and hours play no part and
  // production is what must be present.
  if ((calculo == QLatin1String("NOX -Vidrio") || calculo == QLatin1String("SO2-039")) &&
      u == QLatin1String("kg/t")) {
    if (!hayProduccion) return std::nullopt;
    return d.C * toneladas;
  }
  if (calculo == QStringLiteral("Partículas -40") && u == QLatin1String("kg/h")) return d.C * d.H;
  // The factor 0.000000001 turns nanograms into grams and the final division by 1000 turns grams
  // into kilograms, the unit the tolerance check expects.
  if (calculo == QLatin1String("Dioxinas y furanos") && u == QLatin1String("ng/m3"))
    return d.C * 0.000000001 / kDivisorFijo * d.Q * d.H * 60 / 1000;
  // Grams per kilogram times kilograms produced gives grams. This is the one formula that does not
  // return kilograms, which is why the caller passes its name as the `enGramos` test.
  if (calculo == QLatin1String("SO2 y Neblinas-046") && u == QLatin1String("g/kg")) {
    if (!hayProduccion) return std::nullopt;
    return d.C * (d.totalKg + (d.totalT > 0 ? d.totalT * 1000 : d.totalT));
  }
  return std::nullopt;
}

// Brings E to the unit of the reported quantity instead of converting A. With E = 1000 kg and A =
// 0.8 in tonnes, E becomes 1, the band is 0.75 to 1.25 and A is inside. A unit key without a
// branch leaves E as it came.
std::optional<bool> Dentro_Banda_Medicion(double E, bool enGramos, double A, int U) {
  if (enGramos) {
    if (U == 2)
      E /= 1000;
    else if (U == 3)
      E /= 1000000;
  } else {
    if (U == 31)
      E *= 1000;
    else if (U == 3)
      E /= 1000;
  }
  const double d = E * kToleranciaMedicion;
  const double superior = E + d;
  const double inferior = E - d;
  // An empty result differs from false: the caller reports only a definite false, so a comparison
  // that cannot be made raises no finding.
  if (A <= 0 || inferior <= 0 || superior <= 0) return std::nullopt;
  return Entre(A, inferior, superior);
}

// Here the reported quantity is converted, since R is in tonnes. With R = 2 the band is 1 to 3,
// and A = 2500 kg becomes 2.5 and passes. Keys other than 31 and 2 are read as tonnes.
bool Dentro_Banda_Factores(double R, double A, const QString& U) {
  double T = A;
  if (U == QLatin1String("31"))
    T = A * 0.000001;
  else if (U == QLatin1String("2"))
    T = A * 0.001;
  const double mitad = R * kToleranciaFactores;
  return T > 0 && Entre(T, R - mitad, R + mitad);
}

// Each row is judged alone and quantities are not added up across rows, so two rows of 0.6 g leave
// the answer at "0".
QString Revisa_Dioxinas_Furanos(db::Database& base, const QString& clave) {
  static const QStringList kPalabras =
      QStringLiteral("dioxina,furano,TCDD,PeCDD,HxCDD,HpCDD,OCDD,TCDF,PeCDF,HxCDF,HpCDF").split(u',');
  QString excede = QStringLiteral("0");
  db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT * FROM OEMIATM WHERE eatm_clve_sis = ?"),
                                        {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString nombre = Texto_Campo(rs["eatm_nombre"]).toLower();
    if (nombre.isEmpty()) continue;
    // The words are searched inside the lowercased name, and one match is enough. The break keeps
    // a name such as "dioxinas y furanos" from being evaluated once per word.
    for (const QString& palabra : kPalabras) {
      if (!nombre.contains(palabra.toLower())) continue;
      const double cantidad = core::Val_Guardado(rs["eatm_cant"]);
      if (cantidad <= 0) continue;
      const int unidad = core::Entero_Guardado(rs["eatm_unid"]);
      // Dividing by 0.000001 or 0.001 converts tonnes or kilograms to grams: 0.002 kg becomes 2 g
      // and exceeds the limit. Any other unit key is taken as grams.
      const double gramos = unidad == 3 ? cantidad / 0.000001 : unidad == 2 ? cantidad / 0.001 : cantidad;
      if (gramos > 1) excede = QStringLiteral("1");
      break;
    }
  }
  rs.Close();
  return excede;
}

// Takes the measured parameters of one point and norm, finds the reported emission of each and
// compares it with the recomputed one. The results are appended to `h`, which collects over all
// the calls of a pass, so nothing here may reset it.
void Recalcula_Medicion_Directa(db::Database& base, const QString& clave, int punto, long norma,
                                long& normaFormula, Hallazgos23& h) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM CONTAPARMNOR WHERE copn_clve_sis = ? AND copn_ptem = ? AND copn_norm = ?"),
      {clave, punto, qlonglong(norma)}, db::dbOpenSnapshot);
  QString faltantes;
  const QString proceso = Numero_Proceso(base, clave, punto);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant parametro = rs["copn_para_norm"];
    if (parametro.isNull()) continue;
    db::Recordset cat =
        base.OpenRecordset(QStringLiteral("SELECT eqno_param FROM CATEQNORMA WHERE eqno_clve = ?"),
                           {parametro}, db::dbOpenSnapshot);
    if (cat.Eof()) {
      cat.Close();
      continue;
    }
    const QString nombre = Texto_Campo(cat["eqno_param"]);
    cat.Close();
    const double C = core::Val_Guardado(rs["copn_cant_prom"]);
    const QString unidadPromedio = Texto_Campo(rs["copn_unid_prom"]).trimmed();
    const QString u =
        unidadPromedio.isEmpty()
            ? QString()
            : Primer_Texto(base, QStringLiteral("SELECT ctun_abre FROM CATUNID WHERE ctun_clve = ?"),
                           {unidadPromedio}, "ctun_abre");
    // These two parameters leave before the reported emission is looked up, so they are neither
    // recomputed nor listed as missing.
    if (nombre == QLatin1String("Humo") || nombre == QLatin1String("SO2")) continue;

    const QString codigo = Codigo_Contaminante_Listado(nombre);
    const bool listado = !codigo.isEmpty();
    // Listed pollutants are found by code in EMIATM and the others by name in OEMIATM. Both tables
    // share the column names read below, which lets one recordset serve either case.
    db::Recordset rep =
        listado ? base.OpenRecordset(
                      QStringLiteral("SELECT * FROM EMIATM WHERE eatm_clve_sis = ? AND eatm_ptem = ? "
                                     "AND eatm_tcon_cas = ?"),
                      {clave, punto, codigo}, db::dbOpenSnapshot)
                : base.OpenRecordset(
                      QStringLiteral("SELECT * FROM OEMIATM WHERE eatm_clve_sis = ? AND eatm_ptem = ? "
                                     "AND eatm_nombre = ?"),
                      {clave, punto, nombre}, db::dbOpenSnapshot);
    // A measured parameter without a reported emission is noted by name; the names are gathered
    // for the point and added to the findings as one entry after the loop.
    if (rep.Eof()) {
      rep.Close();
      Agrega_A_Lista(faltantes, nombre);
      continue;
    }
    const double A = core::Val_Guardado(rep["eatm_cant"]);
    const int U = core::Entero_Guardado(rep["eatm_unid"]);
    const QString metodo = Texto_Campo(rep["eatm_mest"]);
    rep.Close();
    // This comes before the method tests, so equal numbers are noted whatever estimation method
    // the row declares.
    if (C > 0 && A > 0 && C == A) h.sValorIgual = QStringLiteral("Son iguales");
    if (metodo.isEmpty()) continue;
    // The change is made through the reference, so it also affects the parameters and points
    // handled later in the same pair, and the order of the rows matters.
    if (listado && (normaFormula == 3 || normaFormula == 4)) normaFormula = 3;
    // Only rows declared as direct measurement ("MD") can be checked against a measurement. The
    // rest are listed for their method and not recomputed.
    if (metodo != QLatin1String("MD")) {
      Agrega_A_Lista(h.sListaMetodoNoMD, nombre);
      continue;
    }
    db::Recordset formula = base.OpenRecordset(
        QStringLiteral("SELECT calculo FROM CATFORMMD WHERE nomClve = ? AND contam = ? AND unidad = ?"),
        {qlonglong(normaFormula), nombre, u}, db::dbOpenSnapshot);
    if (formula.Eof()) {
      formula.Close();
      continue;
    }
    const QString calculo = Texto_Campo(formula["calculo"]);
    formula.Close();

    DatosMedicion d;
    d.listado = listado;
    d.C = C;
    // The hours and the equipment name come from the generating point for a listed pollutant, and
    // from the emission point itself for the others.
    int generacion = punto;
    if (listado) {
      const QString pgen = Primer_Texto(
          base,
          QStringLiteral("SELECT PGENER.pgen_pgen FROM PGENER, PROCOM WHERE PGENER.pgen_clve_sis = ? AND "
                         "PGENER.pgen_clve_sis = PROCOM.prco_clve_sis AND PGENER.pgen_ptem = ? AND "
                         "PGENER.pgen_pgen = PROCOM.prco_ptem"),
          {clave, punto}, "pgen_pgen");
      generacion = core::Entero_Guardado(pgen);
    }
    QString equipo;
    {
      db::Recordset eq = base.OpenRecordset(
          QStringLiteral(
              "SELECT prco_tieop, prco_nomb FROM PROCOM WHERE prco_clve_sis = ? AND prco_ptem = ?"),
          {clave, generacion}, db::dbOpenSnapshot);
      if (!eq.Eof()) {
        d.H = core::Val_Guardado(eq["prco_tieop"]);
        equipo = eq["prco_nomb"].isNull() ? QStringLiteral("0") : Texto_Campo(eq["prco_nomb"]);
      }
      eq.Close();
    }
    {
      // The duct is always searched by the emission point, not by `generacion`. Temperature and
      // pressure are loaded for listed pollutants alone, because the formulas use the fixed
      // divisor for the others.
      db::Recordset ducto = base.OpenRecordset(
          QStringLiteral(
              "SELECT duce_gavo, duce_tms, duce_pdg FROM DUCTEMI WHERE duce_clve_sis = ? AND duce_ptem = ?"),
          {clave, punto}, db::dbOpenSnapshot);
      if (!ducto.Eof()) {
        d.Q = core::Val_Guardado(ducto["duce_gavo"]);
        if (listado) {
          d.T = core::Val_Guardado(ducto["duce_tms"]);
          d.P = core::Val_Guardado(ducto["duce_pdg"]);
        }
      }
      ducto.Close();
    }
    // These values are factors of the formulas or, for the unit, needed to scale the result, so a
    // missing one means there is nothing to compare. Testing here also spares the production query
    // for such rows.
    if (C <= 0 || d.Q <= 0 || d.H <= 0 || U < 1) continue;
    Totales_Produccion(base, clave, d.totalKg, d.totalT);
    const std::optional<double> E = Emision_Por_Formula(calculo, u, d);
    if (!E) continue;
    const std::optional<bool> dentro =
        Dentro_Banda_Medicion(*E, calculo == QLatin1String("SO2 y Neblinas-046"), A, U);
    if (!dentro || *dentro) continue;
    Agrega_A_Lista(h.sListaContaminantesFuera, nombre);
    // Each pollutant out of range adds an entry to both lists, so the equipment is repeated when
    // several of its pollutants fail.
    Agrega_A_Lista(h.sListaEquiposFuera, proceso + QLatin1Char('-') + equipo);
  }
  rs.Close();
  // Process 3 without NOx and COVs is reported as "3(NOx, COVs)". Points with nothing missing add
  // no entry.
  if (!faltantes.isEmpty())
    Agrega_A_Lista(h.sListaSinEmision, proceso + QLatin1Char('(') + faltantes + QLatin1Char(')'));
}

QString Revisa_Procesos_Sin_Emision(db::Database& base, const QString& clave) {
  // The equipment hours and the emitting points are read once: three look-ups per process made a
  // large report's save take seconds.
  QHash<qint64, QString> horasDe;
  {
    db::Recordset equipos = base.OpenRecordset(
        QStringLiteral("SELECT prco_ptem, prco_tieop FROM PROCOM WHERE prco_clve_sis = ? ORDER BY rowid"), {clave},
        db::dbOpenSnapshot);
    for (; !equipos.Eof(); equipos.MoveNext()) {
      const QVariant ptem = equipos.Fields(0).Value();
      // When a process has several rows the first by rowid is kept, which is why the query fixes
      // the order.
      if (!ptem.isNull() && !horasDe.contains(ptem.toLongLong()))
        horasDe.insert(ptem.toLongLong(), Texto_Campo(equipos.Fields(1).Value()));
    }
  }
  QSet<qint64> emiten;
  // An emission in either table is enough to count the point as emitting, so the two sets of
  // points are merged before the processes are walked.
  for (const char* tabla : {"EMIATM", "OEMIATM"}) {
    db::Recordset puntos = base.OpenRecordset(
        QStringLiteral("SELECT DISTINCT eatm_ptem FROM %1 WHERE eatm_clve_sis = ? AND eatm_ptem IS NOT NULL")
            .arg(QLatin1String(tabla)),
        {clave}, db::dbOpenSnapshot);
    for (; !puntos.Eof(); puntos.MoveNext()) emiten.insert(puntos.Fields(0).Value().toLongLong());
  }
  QString lista;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? AND depro_aire = 'SI'"),
      {clave}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant ptem = rs["depro_ptem"];
    if (ptem.isNull()) continue;
    const double horas = Val_Guardado(horasDe.value(ptem.toLongLong()));
    // A process with zero hours did not operate, so the absence of an emission is expected and not
    // reported.
    if (horas == 0) continue;
    if (emiten.contains(ptem.toLongLong())) continue;
    Agrega_A_Lista(lista, Texto_Campo(rs["depro_subn"]));
  }
  rs.Close();
  return lista;
}

// Runs once for the listed pollutants and once for the others, and adds up for each reported row
// what the fuels of its point would emit. Only rows whose method is one of kMetodosFactores are
// read.
QString Recalcula_Factores_Emision(db::Database& base, const QString& clave, const QString& actividad) {
  QString lista;
  for (const bool otros : {false, true}) {
    const QString sql =
        otros ? QStringLiteral(
                    "SELECT OEMIATM.eatm_unid, OEMIATM.eatm_cant, OEMIATM.eatm_ptem, OEMIATM.eatm_nombre "
                    "FROM OEMIATM WHERE OEMIATM.eatm_clve_sis = ? AND ") +
                    Condicion_Metodos(QStringLiteral("OEMIATM"))
              : QStringLiteral(
                    "SELECT EMIATM.eatm_unid, EMIATM.eatm_cant, EMIATM.eatm_ptem, CATCCRI.ctcc_desc FROM "
                    "EMIATM, CATCCRI WHERE EMIATM.eatm_clve_sis = ? AND ") +
                    Condicion_Metodos(QStringLiteral("EMIATM")) +
                    QStringLiteral(" AND EMIATM.eatm_tcon_cas = CATCCRI.ctcc_clve");
    db::Recordset rs = base.OpenRecordset(sql, Con_Metodos({clave}), db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const int punto = core::Entero_Guardado(rs["eatm_ptem"]);
      // The listed pollutants are searched in the factor catalogues by their description from
      // CATCCRI, not by their code; the others by the name stored in the row.
      const QString contaminante =
          Texto_Campo(rs[otros ? QStringLiteral("eatm_nombre") : QStringLiteral("ctcc_desc")]);
      const double A = core::Val_Guardado(rs["eatm_cant"]);
      const QString U = Texto_Campo(rs["eatm_unid"]).trimmed();
      double R = 0;
      for (const Combustible& f : Combustibles_Del_Punto(base, clave, punto)) {
        // A fuel counts only when its quantity and unit and those of the reported row are present.
        // Skipped fuels leave R untouched, so the comparison goes on with the remaining ones.
        if (!(A > 0 && f.Q > 0 && !U.isEmpty() && !f.unidad.isEmpty())) continue;
        double c = 0;
        if (otros) {
          c = Aporte_Otro(base, clave, contaminante, f);
        } else {
          if (f.clave.isEmpty()) continue;
          // For this activity, listed carbon dioxide gets no contribution from any fuel, so R
          // stays 0 and the row is never reported.
          if (actividad == QLatin1String("73") && contaminante == QStringLiteral("Bióxido de carbono"))
            continue;
          c = Aporte_Listado(base, clave, contaminante, f);
        }
        if (c > 0) R += c;
      }
      // R = 0 means no fuel had a usable factor, which is no evidence against the reported
      // quantity, so the row is passed over.
      if (R > 0 && !Dentro_Banda_Factores(R, A, U))
        Agrega_A_Lista(
            lista, Numero_Proceso(base, clave, punto) + QLatin1Char('(') + contaminante + QLatin1Char(')'));
    }
    rs.Close();
  }
  return lista;
}

// Replaces any evaluator registered earlier; a null pointer returns to the state in which no pair
// is recomputed.
void Registra_Evalua_Norma_Punto(EvaluaNormaPunto evalua) { Evalua_Norma() = evalua; }

Hallazgos23 Verifica_Emisiones(db::Database& base, const QString& clave, const QString& actividad) {
  // One read: every look-up of the checks sees the same report, and none pays for a read of its
  // own.
  db::Transaccion lectura(base);
  Hallazgos23 h;
  // Assigned directly, while the measurement findings are appended to by successive calls on the
  // same `h`.
  h.sDioxinasExceden = Revisa_Dioxinas_Furanos(base, clave);
  db::Recordset pares = base.OpenRecordset(
      QStringLiteral("SELECT DISTINCT copn_ptem, copn_norm FROM CONTAPARMNOR WHERE copn_clve_sis = ?"),
      {clave}, db::dbOpenSnapshot);
  for (; !pares.Eof(); pares.MoveNext()) {
    const int punto = core::Entero_Guardado(pares["copn_ptem"]);
    const long norma = core::Entero_Guardado(pares["copn_norm"]);
    // Pairs with norm key 1 are not offered to the evaluator and so produce no measurement
    // findings.
    if (norma == 1) continue;
    const std::vector<int> medicion =
        Evalua_Norma() ? Evalua_Norma()(base, clave, punto, norma) : std::vector<int>{};
    // Started again for every pair but shared by all the points of one, so a change from 4 to 3
    // lasts until the pair ends. `norma` itself is kept unchanged because it selects the rows of
    // CONTAPARMNOR.
    long normaFormula = norma;
    for (int p : medicion) Recalcula_Medicion_Directa(base, clave, p, norma, normaFormula, h);
  }
  pares.Close();
  // Decided once for the whole report, so a report without table 2.2 pairs is checked too.
  h.sListaProcesosSinEmision = Revisa_Procesos_Sin_Emision(base, clave);
  h.sListaFactoresFuera = Recalcula_Factores_Emision(base, clave, actividad);
  // Nothing was written, so the commit merely closes the shared read once the last check has
  // finished.
  lectura.Commit();
  return h;
}

}  // namespace zqv::sec2
