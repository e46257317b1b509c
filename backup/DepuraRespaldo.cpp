/*
 * Cleans and converts the rows of one report in the database after they have been restored,
 * through three entry points: one deletes or repairs rows the forms would not accept, one brings
 * quantities to the accepted units, and one refreshes the activity of the establishment. They
 * share no state except the database and, for the activity, the globals of core::G(). Rows are
 * generally read into memory first and written once the read is over, so no update runs under an
 * open cursor on its own table. No transaction is opened here, so a caller that needs all or
 * nothing must provide one.
 */
#include "backup/DepuraRespaldo.h"

#include <QSet>
#include <QStringList>
#include <cmath>

#include "backup/EscritorRespaldo.h"
#include "core/Busquedas.h"
#include "core/ConversionUnidades.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/datos/Tabla22.h"

namespace zqv::backup {

namespace {

// The option passed to each Execute in this code, so that all the writes treat an error alike.
constexpr auto F = db::dbFailOnError;

// The plain decimal text of a number, as the forms would have stored it.
QString TextoNumero(double x) { return Numero_Plano(x, 15); }

// A DDMM number of stored degrees and minutes, each rounded.
double Ddmm(const QString& grados, const QString& minutos) {
  // Both parts are rounded to whole numbers before they are joined, so degrees 19 and minutes 26.4
  // give 1926. Such numbers sort in the same order as the angles while the minutes have two
  // digits, but they are fit only for comparing: the difference between 1959 and 2000 is one
  // minute, not 41.
  return core::Val_Guardado(
      core::Texto_DDMM(std::llround(core::Val_Guardado(grados)), std::llround(core::Val_Guardado(minutos))));
}

// Repairs the six coordinate values of the establishment in steps that each write to ESTABLE and
// then read it back: signs first, then minutes and seconds, then the comparison with the limits of
// the state. The order matters, because a later step works on what an earlier one stored.
void Coordenadas(db::Database& base, const QString& nra, const QString& anio) {
  // The same order as the SELECT in `lee`, so an index into this list also serves for the values
  // read: 0 to 2 are the esta_ln columns and 3 to 5 the esta_lw ones.
  static const char* const campos[] = {"esta_lngr", "esta_lnmi", "esta_lnse",
                                       "esta_lwgr", "esta_lwmi", "esta_lwse"};
  // Reads the current row anew on each call and gives six texts, or an empty list when the
  // establishment has no row for that year. The check after the first call covers the later ones,
  // since nothing here deletes the row, and so v[0] to v[5] can be indexed afterwards.
  auto lee = [&] {
    QStringList v;
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT esta_lngr, esta_lnmi, esta_lnse, esta_lwgr, esta_lwmi, esta_lwse FROM ESTABLE "
                       "WHERE esta_nra = ? AND esta_anio = ?"),
        {nra, anio}, db::dbOpenSnapshot);
    if (rs.Eof()) return v;
    for (int i = 0; i < 6; ++i) v << core::Texto_O_Vacio(rs.Fields(i).Value());
    return v;
  };
  QStringList v = lee();
  if (v.isEmpty()) return;
  bool negativo = false;
  for (const QString& t : v) negativo = negativo || core::Val_Guardado(t) < 0;
  // One negative value is enough to rewrite all six as absolute values: degrees stored as -99
  // become 99 and the positive ones keep their amount.
  if (negativo) {
    QVariantList valores;
    for (const QString& t : v) valores << TextoNumero(std::fabs(core::Val_Guardado(t)));
    valores << nra << anio;
    base.Execute(
        QStringLiteral("UPDATE ESTABLE SET esta_lngr = ?, esta_lnmi = ?, esta_lnse = ?, esta_lwgr = ?, "
                       "esta_lwmi = ?, esta_lwse = ? WHERE esta_nra = ? AND esta_anio = ?"),
        valores, F);
  }
  // Minutes and seconds only; the degrees at 0 and 3 have no cap here. Reading again inside the
  // loop is what lets the cap see the values without sign: a stored -75 is 75 by now and ends as
  // 59, while the old list would still hold -75 and pass the test.
  for (int i : {1, 2, 4, 5}) {
    v = lee();
    if (core::Val_Guardado(v[i]) > 59)
      base.Execute(QStringLiteral("UPDATE ESTABLE SET %1 = '59' WHERE esta_nra = ? AND esta_anio = ?")
                       .arg(QLatin1String(campos[i])),
                   {nra, anio}, F);
  }
  // Latitude and longitude stored the wrong way round: the stored longitude lies in the state's
  // latitude range and the stored latitude in its longitude range.
  db::Recordset estado = base.OpenRecordset(
      QStringLiteral(
          "SELECT C.Lat_Norte_Max_Norte_Grados, C.Lat_Norte_Max_Norte_Min, C.Long_Oeste_Min_Este_Grados, "
          "C.Long_Oeste_Min_Este_Min, C.Lat_Norte_Min_Sur_Grados, C.Lat_Norte_Min_Sur_Min, "
          "C.Long_Oeste_Max_Oeste_Grados, C.Long_Oeste_Max_Oeste_Min FROM DIRECCION D INNER JOIN "
          "CATENFED C ON D.entidad_federativa = C.CTEF_ID WHERE D.ident_pgral = ? AND D.tipo_persona = 'M'"),
      {nra}, db::dbOpenSnapshot);
  // Without an address of kind 'M' joined to a known state there are no limits to compare with,
  // and the coordinates stay as the earlier steps left them.
  if (estado.Eof()) return;
  QStringList b;
  for (int i = 0; i < 8; ++i) b << core::Texto_O_Vacio(estado.Fields(i).Value());
  estado.Close();
  const double P = Ddmm(b[0], b[1]), Q = Ddmm(b[2], b[3]), R = Ddmm(b[4], b[5]), S = Ddmm(b[6], b[7]);
  // The list left by the loop was read before the last cap was written, so the values are read
  // once more.
  v = lee();
  const double W = Ddmm(v[3], v[4]), N = Ddmm(v[0], v[1]);
  if (P < W && W < Q && R < N && N < S)
    base.Execute(
        QStringLiteral("UPDATE ESTABLE SET esta_lngr = ?, esta_lnmi = ?, esta_lnse = ?, esta_lwgr = ?, "
                       "esta_lwmi = ?, esta_lwse = ? WHERE esta_nra = ? AND esta_anio = ?"),
        {v[3], v[4], v[5], v[0], v[1], v[2], nra, anio}, F);
}

// Makes the kind of each discharge agree with its destination and carries the new kind to the two
// tables that repeat it. The rows are matched by the report key and the discharge number.
void Descargas(db::Database& base, const QString& clave) {
  struct Fila {
    double des;
    QString tipo, dest;
  };
  std::vector<Fila> filas;
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT dagr_des, dagr_tipo, dagr_dest FROM DESAGRE WHERE dagr_clve_sis = ?"), {clave},
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      filas.push_back({core::Val_Guardado(core::Texto_O_Vacio(rs.Fields(0).Value())),
                       core::Texto_O_Vacio(rs.Fields(1).Value()).trimmed(),
                       core::Texto_O_Vacio(rs.Fields(2).Value()).trimmed()});
  }
  for (const Fila& f : filas) {
    QString nuevo;
    // Only these two contradictions are corrected: E with AL becomes T, and T with CR becomes E.
    // Any other pair, such as E with CR or an unlisted destination, leaves `nuevo` empty and the
    // row untouched.
    if (f.tipo == u"E" && QStringList{"AL", "DR", "VE", "RI"}.contains(f.dest))
      nuevo = QStringLiteral("T");
    else if (f.tipo == u"T" && QStringList{"CR", "RA", "RV"}.contains(f.dest))
      nuevo = QStringLiteral("E");
    if (nuevo.isEmpty()) continue;
    base.Execute(QStringLiteral("UPDATE DESAGRE SET dagr_tipo = ? WHERE dagr_clve_sis = ? AND dagr_des = ?"),
                 {nuevo, clave, f.des}, F);
    // TRAAGURES and TIPODESC hold their own copy of the kind. Updating DESAGRE alone would leave
    // them naming a discharge of the former kind.
    base.Execute(
        QStringLiteral("UPDATE TRAAGURES SET tagr_dagr_tipo = ? WHERE tagr_clve_sis = ? AND tagr_des = ?"),
        {nuevo, clave, f.des}, F);
    base.Execute(QStringLiteral(
                     "UPDATE TIPODESC SET tide_dagr_tipo = ? WHERE tide_clve_sis = ? AND tide_des_dagr = ?"),
                 {nuevo, clave, f.des}, F);
  }
}

// Materials without any substance of their number (and category) go.
void MaterialesSinSustancias(db::Database& base, const QString& clave, const char* tabla, const char* sis,
                             const char* numero, const char* categoria, const char* tablaSust,
                             const char* sisSust, const char* numeroSust, const char* categoriaSust) {
  // A null `categoria` means that the number alone identifies the material. `categoriaSust` must
  // then be null as well, and is not read; with a category, both names are required.
  const bool conCategoria = categoria != nullptr;
  struct Fila {
    double numero;
    QString categoria;
  };
  std::vector<Fila> filas;
  {
    // Without a category the number column is selected twice, which keeps the query at two
    // columns; the second is then ignored.
    db::Recordset rs =
        base.OpenRecordset(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                               .arg(QLatin1String(numero), QLatin1String(conCategoria ? categoria : numero),
                                    QLatin1String(tabla), QLatin1String(sis)),
                           {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
      filas.push_back({core::Val_Guardado(core::Texto_O_Vacio(rs.Fields(0).Value())),
                       conCategoria ? core::Texto_O_Vacio(rs.Fields(1).Value()) : QString()});
  }
  // The report's substances are read once: a query for every material would make the restore of
  // a large report wait on them. A number matches as the database compares a stored number with
  // a bound one; a category, as it compares two texts (exactly).
  QSet<std::pair<double, QString>> sustancias;
  {
    // COALESCE makes a missing category equal to an empty one, as the reading of the materials and
    // the DELETE below also do. Without categories this column is the empty text, which in Qt
    // compares and hashes equal to the null QString stored in `filas`.
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT %1, COALESCE(%2, '') FROM %3 WHERE %4 = ?")
            .arg(QLatin1String(numeroSust), conCategoria ? QLatin1String(categoriaSust) : QLatin1String("''"),
                 QLatin1String(tablaSust), QLatin1String(sisSust)),
        {clave}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const QVariant n = rs.Fields(0).Value();
      const int tipo = n.typeId();
      // Only numeric values enter the set. A NULL number would otherwise turn into 0 and keep a
      // material numbered 0 that has no substance.
      if (tipo != QMetaType::Int && tipo != QMetaType::LongLong && tipo != QMetaType::Double) continue;
      sustancias.insert({n.toDouble(), rs.Fields(1).Value().toString()});
    }
  }
  for (const Fila& f : filas) {
    // The pair must match as a whole: material 3 of category A is deleted when the only substance
    // of number 3 belongs to category B.
    if (sustancias.contains({f.numero, f.categoria})) continue;
    QVariantList valores{clave, f.numero};
    if (conCategoria) valores << f.categoria;
    QString borra = QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                        .arg(QLatin1String(tabla), QLatin1String(sis), QLatin1String(numero));
    if (conCategoria) borra += QStringLiteral(" AND COALESCE(%1, '') = ?").arg(QLatin1String(categoria));
    base.Execute(borra, valores, F);
  }
}

}  // namespace

// Applies the numbered steps in order to a single report. Tables of the establishment are filtered
// by `nra` and year, and those of the report by `clave`. Step 1 comes before the coordinates and
// affects them: if it removes the only address of kind 'M', the state limits cannot be found and
// that comparison is not made.
void Depura_Datos_Recuperados(db::Database& base, const QString& clave, const QString& nra, int anioNumero) {
  const QString anio = QString::number(anioNumero);
  // 1. Addresses in a state the forms do not offer, or without postal code, street or number.
  base.Execute(QStringLiteral("DELETE FROM DIRECCION WHERE ident_pgral = ? AND ctcd_anio = ? AND "
                              "entidad_federativa = '33'"),
               {nra, anio}, F);
  // Only NULL counts as missing here; an address whose street is an empty text stays.
  base.Execute(
      QStringLiteral("DELETE FROM DIRECCION WHERE ident_pgral = ? AND ctcd_anio = ? AND (codigo_postal "
                     "IS NULL OR calle IS NULL OR numero_exterior IS NULL)"),
      {nra, anio}, F);
  // 2. D&B numbers.
  {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT esta_dnb, esta_dnb_corp FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"),
        {nra, anio}, db::dbOpenSnapshot);
    if (!rs.Eof()) {
      const QString dnb = core::Texto_O_Vacio(rs.Fields(0).Value()),
                    corp = core::Texto_O_Vacio(rs.Fields(1).Value());
      rs.Close();
      // The two numbers are judged separately, so a bad one becomes 'NA' without touching the
      // other. The texts were copied before the recordset was closed, since the updates go to the
      // same row.
      if (dnb != u"NA" && !core::Valida_DUNS(dnb))
        base.Execute(
            QStringLiteral("UPDATE ESTABLE SET esta_dnb = 'NA' WHERE esta_nra = ? AND esta_anio = ?"),
            {nra, anio}, F);
      if (corp != u"NA" && !core::Valida_DUNS(corp))
        base.Execute(
            QStringLiteral("UPDATE ESTABLE SET esta_dnb_corp = 'NA' WHERE esta_nra = ? AND esta_anio = ?"),
            {nra, anio}, F);
    }
  }
  // 3 and 4. Coordinates.
  Coordenadas(base, nra, anio);
  // 5. Kinds and units the current lists no longer hold, in this report's rows.
  base.Execute(
      QStringLiteral("DELETE FROM TELEFONO WHERE ident_pgral = ? AND ctcd_anio = ? AND tipo_telefono "
                     "NOT IN ('01','04','05','06','07','12')"),
      {nra, anio}, F);
  // A row whose kind is NULL is not deleted, because in SQL a NULL compared through NOT IN is not
  // true. The same holds for the telephone kinds above and the consumption areas below.
  base.Execute(QStringLiteral("DELETE FROM CORREO_ELECTRONICO WHERE ident_pgral = ? AND ctcd_anio = ? AND "
                              "tipo_correo_electronico NOT IN ('01','03')"),
               {nra, anio}, F);
  // Normaliza_Unidades_Reporte can write unit '50' in this table and in PRODUCTO, out of '51' and
  // '52'. Rows converted before this step would be deleted with the rest, so changing the order of
  // the two functions changes the result.
  base.Execute(QStringLiteral("DELETE FROM MATPRI WHERE mapri_clve_sis = ? AND mapri_unid = '50'"), {clave},
               F);
  base.Execute(QStringLiteral("DELETE FROM PRODUCTO WHERE prod_clve_sis = ? AND prod_unid = '50'"), {clave},
               F);
  // 6. Consumption areas.
  if (anioNumero > 2008)
    base.Execute(QStringLiteral("DELETE FROM CONENER WHERE coen_clve_sis = ? AND coen_arco NOT IN "
                                "('PP','SA','SE','AE')"),
                 {clave}, F);
  // 7. Normed parameters by year.
  sec2::Depura_Normados_Anio(base, clave, anioNumero);
  // 8. Kind of wastewater discharges by their destination.
  Descargas(base, clave);
  // 9 to 11. Materials without substances.
  MaterialesSinSustancias(base, clave, "INSUZOLP", "insu_clve_sis", "insu_clve", "insu_tima", "IDENSUST",
                          "idsu_clve_sis", "idsu_clve_insu", "idsu_clve_tima");
  // These materials have no category, hence the two null names: a substance with the same number
  // is enough to keep one.
  MaterialesSinSustancias(base, clave, "ACPRCTCN", "apcc_clve_sis", "apcc_clve", nullptr, "PREVSUST",
                          "prev_clve_sis", "prev_clve_apcc", nullptr);
  MaterialesSinSustancias(base, clave, "DISPSUST", "disu_clve_sis", "disu_clve", "disu_tipo", "DIFINSUS",
                          "difi_clve_sis", "difi_clve_disu", "difi_tipo_disu");
  // 12. Observations longer than the form accepts.
  base.Execute(
      QStringLiteral("DELETE FROM OBACLASUG WHERE obco_clve_sis = ? AND (LENGTH(obco_obs_acla) > 1500 OR "
                     "LENGTH(obco_com_sug) > 1500)"),
      {clave}, F);
}

// ---------------------------------------------------------------------------------------------
// Units

namespace {

// Each list holds the unit codes that turn into the code its name ends with, and leaves that code
// out. kMasa6 is the exception in its name: its target is 2, and it omits 3 and 31 because the
// tables that use it accept them as they are.
const QStringList kMasaA2{"1", "3", "4", "31", "35", "36"};
const QStringList kVolumenA8{"5", "6", "7", "9", "38", "39", "43", "44", "45", "48"};
// The list above plus 46 and 49, for the tables that do not accept those two. MATPRI and PRODUCTO
// do accept them and so use the shorter list.
const QStringList kVolumenTodoA8{"5", "6", "7", "9", "38", "39", "43", "44", "45", "46", "48", "49"};
const QStringList kMasaA3{"1", "2", "4", "31", "35", "36"};
const QStringList kEnergiaA12{"11", "13", "14", "15"};
const QStringList kMasa6{"1", "4", "35", "36"};

struct Conversion {
  QStringList origen;
  QString destino;
};

// Describes one table, or one part of it, whose quantities are to be converted, so that a single
// routine can serve them all. The names go straight into the SQL text and must be constants of the
// program, not data.
struct Miembro {
  const char* tabla;
  const char* sis;
  // All of them share the one unit column, so they are converted together or not at all.
  QStringList cantidades;
  const char* unidad;
  // Rows in one of these units are left alone. Each target of the conversions must be listed here
  // too; that is what keeps a second run from converting a quantity again.
  QStringList aceptadas;
  std::vector<Conversion> conversiones;
  QString destinoUnico;  // members that convert every other unit into one
  // Together with `sis` they must single out a row: the update writes the same quantities to every
  // row they match.
  QStringList claves;
  // Used in the read but not in the update. The two CONENER entries therefore carry coen_arco
  // among their keys, which keeps the update within the same area.
  const char* filtro = "";
};

// CONENER appears twice because its target depends on the area: code 14 is the accepted unit for
// 'SE', while in 'PP', 'SA' and 'AE' it is converted to 12. Within an entry no code may stand in
// two origin lists, since the last match would decide.
std::vector<Miembro> Miembros() {
  const std::vector<Conversion> m1{
      {kMasaA2, "2"}, {kVolumenA8, "8"}, {{"32", "37", "41"}, "10"}, {{"51", "52"}, "50"}};
  std::vector<Conversion> m2 = m1;
  m2.push_back({{"11", "12", "13", "15"}, "14"});
  const std::vector<Conversion> m3{{kMasaA3, "3"}, {kVolumenTodoA8, "8"}, {kEnergiaA12, "12"}};
  const std::vector<Conversion> m6{{kMasa6, "2"}};
  return {
      {"MATPRI",
       "mapri_clve_sis",
       {"mapri_cant"},
       "mapri_unid",
       {"2", "8", "10", "50", "46", "49"},
       m1,
       {},
       {"mapri_clve", "mapri_tipo"}},
      {"PRODUCTO",
       "prod_clve_sis",
       {"prod_cant", "prod_capp"},
       "prod_unid",
       {"2", "8", "10", "14", "50", "46", "49"},
       m2,
       {},
       {"prod_clve"}},
      {"CONENER",
       "coen_clve_sis",
       {"coen_cant"},
       "coen_unid",
       {"3", "8", "12"},
       m3,
       {},
       {"coen_clve", "coen_arco"},
       "coen_arco IN ('PP','SA','AE')"},
      {"CONENER",
       "coen_clve_sis",
       {"coen_cant"},
       "coen_unid",
       {"14"},
       {{{"11", "12", "13", "15"}, "14"}},
       {},
       {"coen_clve", "coen_arco"},
       "coen_arco = 'SE'"},
      {"CONSCOMB",
       "comb_clve_sis",
       {"comb_conc"},
       "comb_conu",
       {"3", "8", "12"},
       m3,
       {},
       {"comb_ptem", "comb_tecom"}},
      {"EMIATM",
       "eatm_clve_sis",
       {"eatm_cant"},
       "eatm_unid",
       {"2", "3", "31"},
       m6,
       {},
       {"eatm_ptem", "eatm_tcon_cas"}},
      {"OEMIATM",
       "eatm_clve_sis",
       {"eatm_cant"},
       "eatm_unid",
       {"2", "3", "31"},
       m6,
       {},
       {"eatm_ptem", "eatm_nombre"}},
      {"CONAGUA", "cagu_clve_sis", {"cagu_cant"}, "cagu_unid", {"8"}, {}, "8", {"cagu_clve"}},
      {"DESAGRE", "dagr_clve_sis", {"dagr_cant"}, "dagr_unid", {"8"}, {}, "8", {"dagr_des"}},
      {"TOTEMISAGUA", "toea_clve_sis", {"toea_emis"}, "toea_unid", {"1"}, {}, "1", {"toea_para"}},
      {"TOTOTEMISA", "tooe_clve_sis", {"tooe_emis"}, "tooe_unid", {"1"}, {}, "1", {"tooe_nopa"}},
      {"GENALREP",
       "garp_clve_sis",
       {"garp_cant"},
       "garp_unid",
       {"2", "3", "8"},
       {{{"1", "4", "31", "35", "36"}, "2"}, {kVolumenTodoA8, "8"}},
       {},
       {"garp_clve", "garp_nalm"}},
      {"MANRP",
       "manr_clve_sis",
       {"manr_cant"},
       "manr_unid",
       {"2", "3"},
       {{{"1", "4", "31", "35", "36"}, "2"}},
       {},
       {"manr_clve", "manr_empr_moma"}},
      {"TRATSUELO",
       "trat_clve_sis",
       {"trat_tcant"},
       "trat_tunid",
       {"3", "8"},
       {{kMasaA3, "3"}, {kVolumenTodoA8, "8"}},
       {},
       {"trat_clve"}},
      {"IDENSUST",
       "idsu_clve_sis",
       {"idsu_cant"},
       "idsu_unid",
       {"2", "3", "31"},
       m6,
       {},
       {"idsu_clve_insu", "idsu_clve_tima", "idsu_cas"}},
      {"EMITRANS",
       "emtr_clve_sis",
       {"emtr_cant"},
       "emtr_unid",
       {"2", "3", "31"},
       m6,
       {},
       {"emtr_clve", "emtr_tipo"}},
      {"ECACCI",
       "eacc_clve_sis",
       {"eacc_emic"},
       "eacc_emiu",
       {"2", "3", "31"},
       m6,
       {},
       {"eacc_clve", "eacc_tipo"}},
      {"DIFINSUS",
       "difi_clve_sis",
       {"difi_cant"},
       "difi_unid",
       {"2", "3", "8", "31"},
       {{kMasa6, "2"}, {kVolumenTodoA8, "8"}},
       {},
       {"difi_clve_disu", "difi_tipo_disu", "difi_cas"}},
      {"TRADISUS",
       "tdis_clve_sis",
       {"tdis_cant"},
       "tdis_unid",
       {"2", "3", "31"},
       m6,
       {},
       {"tdis_clve", "tdis_cont"}},
  };
}

// A converted quantity as a person would have typed it: 15 significant digits.
double Redondea15(double x) { return Numero_Plano(x, 15).toDouble(); }

void Normaliza(db::Database& base, const Miembro& m, const QString& clave) {
  // Keys first, then quantities, then the unit. The field indexes below are computed from this
  // order.
  const QStringList columnas = m.claves + m.cantidades + QStringList{QLatin1String(m.unidad)};
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                    .arg(columnas.join(u','), QLatin1String(m.tabla), QLatin1String(m.sis));
  if (*m.filtro) sql += QStringLiteral(" AND ") + QLatin1String(m.filtro);
  // Most rows already hold an accepted unit as it is written: they are left out of the read
  // (compared byte for byte; anything else is judged below).
  QVariantList valores{clave};
  if (!m.aceptadas.isEmpty()) {
    // The NULL test is needed to bring rows without a unit into the read, as NOT IN alone would
    // drop them.
    sql += QStringLiteral(" AND (%1 IS NULL OR %1 COLLATE BINARY NOT IN (").arg(QLatin1String(m.unidad));
    for (qsizetype i = 0; i < m.aceptadas.size(); ++i) {
      sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
      valores << m.aceptadas[i];
    }
    sql += QStringLiteral("))");
  }
  struct Cambio {
    QVariantList claves;
    std::vector<double> cantidades;
    QString destino;
  };
  std::vector<Cambio> cambios;
  {
    db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const int nc = int(m.claves.size());
      const QString unidad = core::Texto_O_Vacio(rs.Fields(nc + int(m.cantidades.size())).Value()).trimmed();
      // Catches what the exact comparison in SQL let through, such as an accepted code with spaces
      // around it. That row is left as it is stored.
      if (m.aceptadas.contains(unidad)) continue;
      QString destino = m.destinoUnico;
      for (const Conversion& c : m.conversiones)
        if (c.origen.contains(unidad)) destino = c.destino;
      // A unit without a conversion keeps its quantity: a zero would lose the data.
      if (destino.isEmpty() || core::Convierte_Unidades(1, unidad, destino) == 0) continue;
      Cambio cambio;
      bool vacia = false;
      for (int i = 0; i < nc; ++i) cambio.claves << rs.Fields(i).Value();
      for (int i = 0; i < int(m.cantidades.size()); ++i) {
        const QVariant v = rs.Fields(nc + i).Value();
        vacia = vacia || v.isNull();
        // Rounding removes the tail of binary arithmetic: 0.30000000000000004 is stored as 0.3.
        cambio.cantidades.push_back(Redondea15(core::Convierte_Unidades(v.toDouble(), unidad, destino)));
      }
      // One NULL quantity leaves the whole row in its old unit. Writing the new unit for a
      // PRODUCTO row with prod_cant but no prod_capp would otherwise also store a 0 where there
      // was no value.
      if (vacia) continue;
      cambio.destino = destino;
      cambios.push_back(cambio);
    }
  }
  // The placeholders run quantities, new unit, report key, row keys; the values bound in the loop
  // below must follow the same order.
  QString update = QStringLiteral("UPDATE %1 SET ").arg(QLatin1String(m.tabla));
  for (const QString& c : m.cantidades) update += c + QStringLiteral(" = ?, ");
  update +=
      QLatin1String(m.unidad) + QStringLiteral(" = ? WHERE ") + QLatin1String(m.sis) + QStringLiteral(" = ?");
  for (const QString& c : m.claves) update += QStringLiteral(" AND ") + c + QStringLiteral(" = ?");
  for (const Cambio& c : cambios) {
    QVariantList valores;
    for (double x : c.cantidades) valores << x;
    valores << c.destino << clave;
    valores += c.claves;
    base.Execute(update, valores, F);
  }
}

}  // namespace

// Can be repeated on the same report: converted rows already hold an accepted unit and are passed
// over.
void Normaliza_Unidades_Reporte(db::Database& base, const QString& claveSistema) {
  for (const Miembro& m : Miembros()) Normaliza(base, m, claveSistema);
}

// Loads the activity into the globals and copies it from there to the row of the establishment, so
// the load must come first and replaces whatever activity the globals held. The year is taken from
// gnAnioReporte and not from a parameter, so that global must name the restored report.
void Actualiza_Actividad_Restaurada(db::Database& base, const QString& nra) {
  core::Carga_Actividad_Establecimiento(nra);
  const QString actividad = core::G().gsActividad;
  // An empty activity does not overwrite the stored one, and only an `nra` of exactly 12
  // characters is written.
  if (actividad.isEmpty() || nra.size() != 12) return;
  base.Execute(QStringLiteral("UPDATE ESTABLE SET esta_ca = ? WHERE esta_nra = ? AND esta_anio = ?"),
               {actividad, nra, QString::number(core::G().gnAnioReporte)}, F);
}

}  // namespace zqv::backup
