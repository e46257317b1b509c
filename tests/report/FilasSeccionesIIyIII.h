/*
 * Fills the tables behind two report sections with fixed rows, all tied to one report key and
 * written through a single insert helper. A row names just the columns it sets, so an omitted
 * column keeps the table's default and differs from one given an empty text. Later rows refer to
 * earlier ones by point, right or discharge number, and some refer to numbers that were not
 * inserted. Insertion order often differs from numeric order, so a table that relies on storage
 * order will show it.
 */
#pragma once
// Rows of Sections II and III for one report, chosen so that each of their tables shows its
// groups, its empty cells and its escaped values: equipment with one, three and no fuels, a stack
// whose generation points include 0 and Null, monitoring rows of two points, listed and other
// pollutants, water rights, discharges numbered with a gap, and parameters missing from some
// discharges.
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace zqv::pruebas {

using Columnas = std::vector<std::pair<const char*, QVariant>>;

// Builds one parameterised insert: two columns a and b give "INSERT INTO T (a, b) VALUES (?, ?)".
// Table and column names go into the SQL text as they are, so pass fixed names, and at least one
// column. Values are bound, so quotes, "<" and "&" reach the table unchanged. Names and values are
// gathered in the same loop, which keeps each value under its own placeholder.
inline void Agrega_Fila(db::Database& base, const char* tabla, const Columnas& columnas) {
  QStringList nombres;
  QVariantList valores;
  for (const auto& [nombre, valor] : columnas) {
    nombres << QString::fromLatin1(nombre);
    valores << valor;
  }
  base.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(QString::fromLatin1(tabla), nombres.join(QStringLiteral(", ")),
                        QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               valores, db::dbFailOnError);
}

// The report's header row must exist already (the total volume is set on it).
inline void Llena_Secciones_II_III(db::Database& base, const QString& clave) {
  // An invalid QVariant, which stands for a database Null.
  const QVariant nulo;
  // Later rows refer to the number, while the label is a separate text: 20 is "E1" and 21 is "E2".
  // A table that prints the number in place of the label is therefore noticed at these two points.
  for (const auto& [ptem, subn] :
       std::vector<std::pair<int, const char*>>{{10, "10"}, {11, "11"}, {12, "12"}, {20, "E1"}, {21, "E2"}})
    Agrega_Fila(base, "DESCPRO", {{"depro_clve_sis", clave}, {"depro_ptem", ptem}, {"depro_subn", subn}});

  // Equipment: three fuels, none, one.
  Agrega_Fila(base, "PROCOM",
              {{"prco_clve_sis", clave},
               {"prco_ptem", 10},
               {"prco_nomb", "028"},
               {"prco_o_eqac", ""},
               {"prco_tieop", 8760.0},
               {"prco_temis", "C"},
               {"prco_cecc", 2.5},
               {"prco_cecu", "2"},
               {"prco_otra_cecu", ""},
               {"prco_tque", "Q1"},
               {"prco_otro_tque", ""}});
  // The equipment without fuels. Its consumption amount is left out and its unit is an empty text,
  // so both kinds of blank occur in one row.
  Agrega_Fila(base, "PROCOM",
              {{"prco_clve_sis", clave},
               {"prco_ptem", 11},
               {"prco_nomb", "ZZZ"},
               {"prco_tieop", 100.75},
               {"prco_temis", "F"},
               {"prco_cecu", ""}});
  // Holds free text both beside a filled code (the unit) and beside an empty one (the burner
  // type), the two ways such a pair can be stored.
  Agrega_Fila(base, "PROCOM",
              {{"prco_clve_sis", clave},
               {"prco_ptem", 12},
               {"prco_nomb", "121"},
               {"prco_o_eqac", "Horno <rotatorio> & más"},
               {"prco_tieop", 12.0},
               {"prco_temis", "A"},
               {"prco_cecc", 0.5},
               {"prco_cecu", "2"},
               {"prco_otra_cecu", "lb/h"},
               {"prco_tque", ""},
               {"prco_otro_tque", "mixto"}});
  // Stored interleaved: each equipment keeps its own fuels in their order.
  Agrega_Fila(base, "CONSCOMB",
              {{"comb_clve_sis", clave},
               {"comb_ptem", 10},
               {"comb_tecom", "GN"},
               {"comb_otro", ""},
               {"comb_conc", 1.5},
               {"comb_conu", "2"}});
  // Placed between the fuels of point 10, so grouping by neighbouring rows would split that
  // equipment in two.
  Agrega_Fila(base, "CONSCOMB",
              {{"comb_clve_sis", clave},
               {"comb_ptem", 12},
               {"comb_tecom", "DI"},
               {"comb_conc", 0.25},
               {"comb_conu", "3"}});
  Agrega_Fila(base, "CONSCOMB",
              {{"comb_clve_sis", clave},
               {"comb_ptem", 10},
               {"comb_tecom", "RO"},
               {"comb_otro", "aceite & grasa"},
               {"comb_conc", 3.0},
               {"comb_conu", "zz9"}});
  // A fuel with neither amount nor unit, the third of point 10.
  Agrega_Fila(base, "CONSCOMB", {{"comb_clve_sis", clave}, {"comb_ptem", 10}, {"comb_tecom", "LP"}});

  // Stacks.
  Agrega_Fila(base, "DUCTEMI",
              {{"duce_clve_sis", clave},
               {"duce_ndch", "Chimenea <1>"},
               {"duce_ptem", 20},
               {"duce_altu", 12.5},
               {"duce_dint", 0.75},
               {"duce_vfg", "3.2"},
               {"duce_tms", "180"}});
  // A stack with the report key alone: it has no point, so it has no label or generation points to
  // look up.
  Agrega_Fila(base, "DUCTEMI", {{"duce_clve_sis", clave}});
  // 10 and 12 lead to points inserted above; 0 and Null lead to none. The four rows keep the
  // unmatched values between and beside good ones.
  for (const QVariant& pgen : {QVariant(10), QVariant(0), nulo, QVariant(12)})
    Agrega_Fila(base, "PGENER", {{"pgen_clve_sis", clave}, {"pgen_ptem", 20}, {"pgen_pgen", pgen}});
  Agrega_Fila(base, "PGENER", {{"pgen_clve_sis", clave}, {"pgen_ptem", 21}, {"pgen_pgen", 11}});

  // Monitoring, stored out of point order; a second catalogue row of parameter 2 under
  // another norm.
  Agrega_Fila(base, "CATEQNORMA", {{"eqno_clve", 2}, {"eqno_normp", 99}, {"eqno_param", "Otra PST"}});
  // Uses parameter 2 under norm 1, so a look-up by parameter alone would also find "Otra PST" of
  // norm 99. The second measurement is omitted between the first and the third, which must not
  // shift the later ones to the left.
  Agrega_Fila(base, "CONTAPARMNOR",
              {{"copn_clve_sis", clave},
               {"copn_ptem", 21},
               {"copn_norm", 1},
               {"copn_para_norm", 2},
               {"copn_otro_para", ""},
               {"copn_vmp_cant", 350.5},
               {"copn_vmp_unid", "1"},
               {"copn_cant_mon1", 1.25},
               {"copn_cant_mon3", 3.0},
               {"copn_cant_mon4", 4.0},
               {"copn_cant_prom", 2.75},
               {"copn_unid_prom", "16"},
               {"copn_efic", "95"}});
  // Point 20 comes after point 21 in storage. The pollutant is named by its own text, and no
  // measurements are given.
  Agrega_Fila(base, "CONTAPARMNOR",
              {{"copn_clve_sis", clave},
               {"copn_ptem", 20},
               {"copn_norm", 999},
               {"copn_para_norm", 999},
               {"copn_otro_para", "Dioxinas & furanos"},
               {"copn_vmp_unid", "zz"}});
  // Two control devices share point 20 and parameter 999, so one monitoring row has to gather
  // both; the second is described by free text.
  Agrega_Fila(base, "SISEQUIC",
              {{"sieq_clve_sis", clave}, {"sieq_ptem", 20}, {"sieq_para_norm", 999}, {"sieq_equi", "CC"}});
  Agrega_Fila(base, "SISEQUIC",
              {{"sieq_clve_sis", clave},
               {"sieq_ptem", 20},
               {"sieq_para_norm", 999},
               {"sieq_equi", "OT"},
               {"sieq_otro", "filtro <HEPA>"}});
  // A device row without a device code, for the monitoring row of point 21.
  Agrega_Fila(base, "SISEQUIC", {{"sieq_clve_sis", clave}, {"sieq_ptem", 21}, {"sieq_para_norm", 2}});

  // Annual emissions.
  Agrega_Fila(base, "EMIATM",
              {{"eatm_clve_sis", clave},
               {"eatm_tcon_cas", "NO"},
               {"eatm_ptem", 20},
               {"eatm_cant", 1.5},
               {"eatm_unid", "3"},
               {"eatm_mest", "MD"}});
  Agrega_Fila(base, "EMIATM",
              {{"eatm_clve_sis", clave},
               {"eatm_tcon_cas", "BA"},
               {"eatm_ptem", 21},
               {"eatm_cant", 0.001},
               {"eatm_unid", "zz"},
               {"eatm_mest", "FE"},
               {"eatm_otro_om", "AP-42 <1.4>"}});
  // The same substance as the first emission, with no point and separated from it by another
  // substance, so grouping by substance cannot depend on adjacent rows.
  Agrega_Fila(base, "EMIATM",
              {{"eatm_clve_sis", clave},
               {"eatm_tcon_cas", "NO"},
               {"eatm_cant", 2.0},
               {"eatm_unid", "3"},
               {"eatm_mest", "BM"}});
  // This table has the same column prefix as the listed emissions but identifies the pollutant by
  // name instead of by a code.
  Agrega_Fila(base, "OEMIATM",
              {{"eatm_clve_sis", clave},
               {"eatm_nombre", "Amoníaco & otros"},
               {"eatm_ptem", 20},
               {"eatm_cant", 7.5},
               {"eatm_unid", "2"},
               {"eatm_mest", "CI"},
               {"eatm_otro_om", ""}});

  // Water rights.
  Agrega_Fila(base, "CONAGUA",
              {{"cagu_clve_sis", clave},
               {"cagu_clve", 1},
               {"cagu_ntas", "NA"},
               {"cagu_regh", "RH12"},
               {"cagu_cant", 1500.5},
               {"cagu_unid", "8"}});
  // A right without sources or amount; the three sources that follow belong to right 1.
  Agrega_Fila(base, "CONAGUA", {{"cagu_clve_sis", clave}, {"cagu_clve", 2}, {"cagu_unid", "zz"}});
  Agrega_Fila(base, "FUENEXT", {{"fuex_clve_sis", clave}, {"fuex_clve_cagu", 1}, {"fuex_clve", "AB"}});
  // A source whose code and text are both empty, set between two that have something to print.
  Agrega_Fila(base, "FUENEXT",
              {{"fuex_clve_sis", clave}, {"fuex_clve_cagu", 1}, {"fuex_clve", ""}, {"fuex_otro", ""}});
  Agrega_Fila(
      base, "FUENEXT",
      {{"fuex_clve_sis", clave}, {"fuex_clve_cagu", 1}, {"fuex_clve", "O"}, {"fuex_otro", "pipa <x>"}});

  // Discharges 1, 2, 3 and 5, stored out of order; 2 is an emission.
  Agrega_Fila(base, "DESAGRE",
              {{"dagr_clve_sis", clave},
               {"dagr_des", 3},
               {"dagr_tipo", "T"},
               {"dagr_otro_dest", "riego <verde>"},
               {"dagr_nomdes", "Río Lerma"},
               {"dagr_rehi", "RH12"},
               {"dagr_volu", 2500.5},
               {"dagr_unid", "8"}});
  // Carries both a volume and a second amount, and names its destination by code, where discharge
  // 3 uses free text.
  Agrega_Fila(base, "DESAGRE",
              {{"dagr_clve_sis", clave},
               {"dagr_des", 1},
               {"dagr_tipo", "T"},
               {"dagr_dest", "AL"},
               {"dagr_volu", 1000.0},
               {"dagr_cant", 2.5},
               {"dagr_unid", "zz"}});
  Agrega_Fila(base, "DESAGRE", {{"dagr_clve_sis", clave}, {"dagr_des", 2}, {"dagr_tipo", "E"}});
  Agrega_Fila(base, "DESAGRE",
              {{"dagr_clve_sis", clave},
               {"dagr_des", 5},
               {"dagr_tipo", "T"},
               {"dagr_dest", "CR"},
               {"dagr_volu", 10.0}});
  Agrega_Fila(base, "TIPODESC",
              {{"tide_clve_sis", clave}, {"tide_des_dagr", 1}, {"tide_dagr_tipo", "T"}, {"tide_clve", "PP"}});
  Agrega_Fila(base, "TIPODESC",
              {{"tide_clve_sis", clave},
               {"tide_des_dagr", 1},
               {"tide_dagr_tipo", "T"},
               {"tide_clve", "OD"},
               {"tide_otro", "lavado & enjuague"}});
  // Discharge 3 was stored with type T, but this row says E. Matching by number alone would give
  // that discharge a description that is not its own.
  Agrega_Fila(base, "TIPODESC",
              {{"tide_clve_sis", clave}, {"tide_des_dagr", 3}, {"tide_dagr_tipo", "E"}, {"tide_clve", "XX"}});
  // The discharge matches in number and type, but the description code is Null.
  Agrega_Fila(base, "TIPODESC", {{"tide_clve_sis", clave}, {"tide_des_dagr", 5}, {"tide_dagr_tipo", "T"}});
  Agrega_Fila(base, "TRAAGURES",
              {{"tagr_clve_sis", clave}, {"tagr_des", 1}, {"tagr_dagr_tipo", "T"}, {"tagr_trag", "TP"}});
  Agrega_Fila(base, "TRAAGURES",
              {{"tagr_clve_sis", clave},
               {"tagr_des", 1},
               {"tagr_dagr_tipo", "T"},
               {"tagr_trag", "OT"},
               {"tagr_otro_otta", "ósmosis"}});

  // Parameter values: some discharges lack a value, one names a discharge that is gone.
  Agrega_Fila(base, "EMIDESAGUA",
              {{"emag_clve_sis", clave}, {"emag_des", 3}, {"emag_para", 1}, {"emag_emis", "0"}});
  // Parameter 1 now has values for discharges 1 and 3 and none for 2 and 5. Discharge 3 has an
  // emission of "0" without a concentration, so a zero and a missing value appear together.
  Agrega_Fila(base, "EMIDESAGUA",
              {{"emag_clve_sis", clave},
               {"emag_des", 1},
               {"emag_para", 1},
               {"emag_conc", 25.5},
               {"emag_emis", "1.5"}});
  // The concentration is text that is not a number and also holds a character to be escaped.
  Agrega_Fila(base, "EMIDESAGUA",
              {{"emag_clve_sis", clave},
               {"emag_des", 5},
               {"emag_para", 2},
               {"emag_conc", "<1"},
               {"emag_emis", "0.1"}});
  // No discharge 7 was inserted, so this value has no column of its own.
  Agrega_Fila(base, "EMIDESAGUA",
              {{"emag_clve_sis", clave}, {"emag_des", 7}, {"emag_para", 3}, {"emag_conc", "9"}});
  Agrega_Fila(base, "EMIDESAGUA",
              {{"emag_clve_sis", clave}, {"emag_des", 1}, {"emag_para", 9999}, {"emag_conc", "9"}});
  // The stored total is 4.25 while the emissions of parameter 1 add up to 0 + 1.5 = 1.5, so a
  // total computed from the rows would be told apart from the stored one.
  Agrega_Fila(base, "TOTEMISAGUA",
              {{"toea_clve_sis", clave}, {"toea_para", 1}, {"toea_emis", 4.25}, {"toea_unid", "2"}});
  Agrega_Fila(base, "TOTEMISAGUA", {{"toea_clve_sis", clave}, {"toea_para", 2}});
  // The same pollutant in discharges 5 and 3, stored in descending order.
  Agrega_Fila(base, "OPEMIAGUA",
              {{"opag_clve_sis", clave},
               {"opag_des", 5},
               {"opag_nopa", "Boro"},
               {"opag_conc", "0.5"},
               {"opag_emis", "5"}});
  Agrega_Fila(base, "OPEMIAGUA",
              {{"opag_clve_sis", clave},
               {"opag_des", 3},
               {"opag_nopa", "Boro"},
               {"opag_conc", "0.5"},
               {"opag_emis", "1250.25"}});
  Agrega_Fila(
      base, "OPEMIAGUA",
      {{"opag_clve_sis", clave}, {"opag_des", 1}, {"opag_nopa", "Arsénico <total>"}, {"opag_emis", "2"}});
  // Discharge 9 does not exist, and this pollutant appears in no other discharge.
  Agrega_Fila(base, "OPEMIAGUA",
              {{"opag_clve_sis", clave}, {"opag_des", 9}, {"opag_nopa", "Cianuro"}, {"opag_conc", "1"}});
  // Written in lower case where the discharges say "Boro", so the total meets its pollutant only
  // if case is ignored.
  Agrega_Fila(base, "TOTOTEMISA",
              {{"tooe_clve_sis", clave}, {"tooe_nopa", "boro"}, {"tooe_emis", 3.0}, {"tooe_unid", "zz"}});
  // An update that matches no row is not an SQL error, so without the header row the total would
  // simply be missing. The value also differs from the sum of the discharges, 2500.5 + 1000 + 10 =
  // 3510.5.
  base.Execute(QStringLiteral("UPDATE CTTRACED SET ctcd_volu_tota = ? WHERE ctcd_clve_sis = ?"),
               {3500.75, clave}, db::dbFailOnError);
}

}  // namespace zqv::pruebas
