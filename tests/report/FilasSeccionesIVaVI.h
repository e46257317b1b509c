#pragma once
// Rows of Sections IV to VI for one report, chosen so that each table shows its groups and spans,
// its empty cells, its catalogue look-ups that find nothing and its escaped values.
#include <tuple>

#include "tests/report/FilasSeccionesIIyIII.h"

namespace zqv::pruebas {

// Hazardous waste: a catalogue waste of category 1 with two transfers (two years, then one), a
// category-2 waste with transfers but no year rows, a waste named by the user with no transfer,
// and a key the catalogue does not hold. Two warehouses, one with three stored wastes, one empty.
inline void Llena_Residuos_Peligrosos(db::Database& base, const QString& clave) {
  const QVariant nulo;
  Agrega_Fila(base, "GEMAREPE",
              {{"gmrp_clve_sis", clave}, {"gmrp_clve", 1}, {"gmrp_nrg_nomb", "Acme & Hijos"},
               {"gmrp_nrg_num", "AHI<01>&7"},
               {"gmrp_id_rp", "A1"}, {"gmrp_corr", "X"}, {"gmrp_toxi", "X"}, {"gmrp_mezc", "M"},
               {"gmrp_cagc", 2.5}, {"gmrp_cagu", "3"}, {"gmrp_areas", "PP,MN"}, {"gmrp_mm", "RE"},
               {"gmrp_pm", "PM-1"}, {"gmrp_naut", "CPM <9>"}});
  Agrega_Fila(base, "GEMAREPE",
              {{"gmrp_clve_sis", clave}, {"gmrp_clve", 2}, {"gmrp_nrg_num", "LDP0000002"},
               {"gmrp_id_rp", "L1"}, {"gmrp_cagc", 10.0}, {"gmrp_cagu", "99"}});
  Agrega_Fila(base, "GEMAREPE",
              {{"gmrp_clve_sis", clave}, {"gmrp_clve", 3}, {"gmrp_nrg_nomb", "Beta"}, {"gmrp_nrg_num", "  "},
               {"gmrp_id_rp", "O2"}, {"gmrp_otro_cvre", "Trapos <sucios>"}});
  Agrega_Fila(base, "GEMAREPE", {{"gmrp_clve_sis", clave}, {"gmrp_clve", 4}, {"gmrp_id_rp", "ZZ9"}});
  // Waste 1: transfer 1 over two years, transfer 2 over one; transfer 3 has no year row.
  Agrega_Fila(base, "TRANREPE",
              {{"trrp_clve_sis", clave}, {"trrp_clve_gmrp", 1}, {"trrp_clve", 1}, {"trrp_naut_tran", "T-1"},
               {"trrp_nom_acop", "Acopio"}, {"trrp_naut_acop", "AC-1"}, {"trrp_nom_tran2", "Segundo"},
               {"trrp_nom_trat", "Recicla"}, {"trrp_naut_trat", "R-7"}, {"trrp_domi", "Calle 1"},
               {"trrp_pais", "México"}, {"trrp_enfe", "01"}, {"trrp_dlmn", "01001"}});
  Agrega_Fila(base, "TRANREPE",
              {{"trrp_clve_sis", clave}, {"trrp_clve_gmrp", 1}, {"trrp_clve", 2}, {"trrp_nom_tran", "Flete"},
               {"trrp_naut_tran", "F-2"}, {"trrp_nom_tran2", "Otro"}, {"trrp_naut_tran2", "O-2"},
               {"trrp_nom_trat", "Planta"}, {"trrp_enfe", "77"}, {"trrp_dlmn", "01001"}});
  Agrega_Fila(base, "TRANREPE",
              {{"trrp_clve_sis", clave}, {"trrp_clve_gmrp", 1}, {"trrp_clve", 3}, {"trrp_nom_tran", "Nadie"}});
  Agrega_Fila(base, "TRANREPE",
              {{"trrp_clve_sis", clave}, {"trrp_clve_gmrp", 2}, {"trrp_clve", 1}, {"trrp_nom_tran", "Solo"}});
  for (const auto& [trrp, anio, cant, unid] :
       std::vector<std::tuple<int, int, double, QVariant>>{
           {2, 2015, 0.5, QVariant("2")}, {1, 2015, 1.5, QVariant("3")}, {1, 2014, 0.0, QVariant("99")}})
    Agrega_Fila(base, "ANIOGEN",
                {{"agen_clve_sis", clave}, {"agen_clve_gmrp", 1}, {"agen_clve_trrp", trrp}, {"agen_anio", anio},
                 {"agen_cant", cant}, {"agen_unid", unid}});
  // A year row of waste 3, whose transfer was deleted: it must not stretch the key's span.
  Agrega_Fila(base, "ANIOGEN",
              {{"agen_clve_sis", clave}, {"agen_clve_gmrp", 3}, {"agen_clve_trrp", 1}, {"agen_anio", 2015},
               {"agen_cant", 1.0}, {"agen_unid", nulo}});

  // Warehouse 2 (roofed) with three stored wastes, warehouse 1 without type and without wastes.
  Agrega_Fila(base, "CARALMAC",
              {{"caal_clve_sis", clave}, {"caal_nalm", 2}, {"caal_tial", "BJ"}, {"caal_cval", "LC"},
               {"caal_cvav", "VN"}, {"caal_cvai", "IN"}});
  Agrega_Fila(base, "CARALMAC", {{"caal_clve_sis", clave}, {"caal_nalm", 1}});
  Agrega_Fila(base, "GENALREP",
              {{"garp_clve_sis", clave}, {"garp_clve", 2}, {"garp_nalm", 2}, {"garp_id_rp", "L1"},
               {"garp_cant", 3.25}, {"garp_unid", "2"}, {"garp_prdo", 90.0}, {"garp_ofic", "OF-1"}});
  Agrega_Fila(base, "GENALREP",
              {{"garp_clve_sis", clave}, {"garp_clve", 1}, {"garp_nalm", 2}, {"garp_id_rp", "O2"},
               {"garp_otro_o", "Estopa & trapo"}, {"garp_unid", "99"}, {"garp_fech", "01/02/2015"}});
  Agrega_Fila(base, "GENALREP", {{"garp_clve_sis", clave}, {"garp_clve", 3}, {"garp_nalm", 2}});
  // Stored in a warehouse the report does not have.
  Agrega_Fila(base, "GENALREP",
              {{"garp_clve_sis", clave}, {"garp_clve", 4}, {"garp_nalm", 9}, {"garp_id_rp", "HUERFANO"}});
  for (const auto& [farp, otro] : std::vector<std::pair<const char*, const char*>>{
           {"OF", "Tambos"}, {"GR", ""}, {"", ""}})
    Agrega_Fila(base, "FORALREPE",
                {{"farp_clve_sis", clave}, {"farp_nalm", 2}, {"farp_garp_clve", 1}, {"farp_clve", farp},
                 {"farp_otro", otro}});
}

// Service provider: two modalities (two wastes, then one) and one without wastes; a
// recommendation; two soil treatments, one with every identifier and one with none.
inline void Llena_Servicios_Residuos(db::Database& base, const QString& clave) {
  for (const auto& [moma, naut] : std::vector<std::pair<const char*, const char*>>{
           {"ACO", "AUT-1"}, {"RET", "AUT-2"}, {"INC", "AUT-3"}})
    Agrega_Fila(base, "EMPMANRP", {{"empr_clve_sis", clave}, {"empr_moma", moma}, {"empr_naut", naut}});
  Agrega_Fila(base, "MANRP",
              {{"manr_clve_sis", clave}, {"manr_empr_moma", "ACO"}, {"manr_clve", 1}, {"manr_nrg", "G1"},
               {"manr_nra", "N1"}, {"manr_id_rp", "A1"}, {"manr_c", "X"}, {"manr_nom_tran", "Fletes"},
               {"manr_moda", "AC,OT:caja"}, {"manr_cant", 4.5}, {"manr_unid", "3"}, {"manr_naut_defi", "D-9"}});
  Agrega_Fila(base, "MANRP",
              {{"manr_clve_sis", clave}, {"manr_empr_moma", "RET"}, {"manr_clve", 2}, {"manr_rupa", "R<1>"},
               {"manr_otro_res", "Lodo"}, {"manr_naut_tran", "T-3"}, {"manr_unid", "99"}});
  Agrega_Fila(base, "MANRP",
              {{"manr_clve_sis", clave}, {"manr_empr_moma", "ACO"}, {"manr_clve", 3}, {"manr_id_rp", "L1"},
               {"manr_mezc", "M"}});
  Agrega_Fila(base, "INFOATRECO",
              {{"info_clve_sis", clave}, {"info_clve", 1}, {"info_reco", "Reducir & reusar"}, {"info_aten", "SI"}});
  Agrega_Fila(base, "TRATSUELO",
              {{"trat_clve_sis", clave}, {"trat_clve", 1}, {"trat_nrg", "G1"}, {"trat_rupa", ""},
               {"trat_otro", "RFC"}, {"trat_edo", "01"}, {"trat_mun", "01001"}, {"trat_motr", "LS"},
               {"trat_clve_sue", "S1"}, {"trat_otros", "arcilla"}, {"trat_b", "X"}, {"trat_tcant", 12.5},
               {"trat_tunid", "2"}, {"trat_tnom", "Camión"}, {"trat_dnum", "D-1"}});
  Agrega_Fila(base, "TRATSUELO", {{"trat_clve_sis", clave}, {"trat_clve", 2}, {"trat_motr", "ZZ"}});
}

// Section V: materials of three categories, emissions and transfers under the stored category
// and separation codes, accident rows without a category, prevention and treatment materials
// with and without substances, received substances of one kind only, reasons for change. A
// substance key the catalogue lacks ("9999-X") shows in each.
inline void Llena_Seccion_V(db::Database& base, const QString& clave) {
  const char* cas = "4685-14-7";
  // Table 5.1: a direct-use material with three substances, an indirect one with none, a
  // produced one with one.
  Agrega_Fila(base, "INSUZOLP", {{"insu_clve_sis", clave}, {"insu_tima", "UD"}, {"insu_clve", 1}, {"insu_noin", "Solvente <A>"}});
  Agrega_Fila(base, "INSUZOLP", {{"insu_clve_sis", clave}, {"insu_tima", "UI"}, {"insu_clve", 1}, {"insu_noin", "Grasa"}});
  Agrega_Fila(base, "INSUZOLP", {{"insu_clve_sis", clave}, {"insu_tima", "UI"}, {"insu_clve", 2}, {"insu_noin", "Aceite"}});
  Agrega_Fila(base, "INSUZOLP", {{"insu_clve_sis", clave}, {"insu_tima", "SP"}, {"insu_clve", 1}, {"insu_noin", "Pintura"}});
  for (const auto& [abre, otro] : std::vector<std::pair<const char*, const char*>>{{"MP", ""}, {"OT", "lavado"}, {"", ""}})
    Agrega_Fila(base, "MANESUST", {{"masu_clve_sis", clave}, {"masu_clve_tima", "UD"}, {"masu_clve_insu", 1},
                                   {"masu_abre", abre}, {"masu_otro", otro}});
  for (const auto& [tima, cas_, peso] : std::vector<std::tuple<const char*, const char*, double>>{
           {"UD", cas, 10.5}, {"UD", "9999-X", 2.0}, {"UD", cas, 1.0}, {"SP", cas, 50.0}})
    Agrega_Fila(base, "IDENSUST", {{"idsu_clve_sis", clave}, {"idsu_clve_tima", tima}, {"idsu_clve_insu", 1},
                                   {"idsu_cas", cas_}, {"idsu_peso", peso}, {"idsu_cant", 3.5}, {"idsu_unid", "2"}});
  // Table 5.2: two water emissions as the capture form stores them, one air emission under the
  // earlier category, a separation under RME, a row of no known destination.
  for (const auto& [tipoET, tipo, noma] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"E", "B", "Agua uno"}, {"E", "B", "Agua dos"}, {"EMI", "A", "Aire viejo"}, {"RME", "PP", "Separado"},
           {"RP", "Z", "Perdido"}})
    Agrega_Fila(base, "EMITRANS",
                {{"emtr_clve_sis", clave}, {"emtr_clve", noma[5] == 'd' ? 2 : 1}, {"emtr_tipoET", tipoET}, {"emtr_tipo", tipo},
                 {"emtr_noma", noma}, {"emtr_cas", "9999-X"}, {"emtr_cant", 1.25}, {"emtr_unid", "2"},
                 {"emtr_otro_om", "AP42"}, {"emtr_tnum", "A-1"}, {"emtr_pais", "  México "}, {"emtr_domi", " "}});
  // Table 5.3: rows without a category, placed by their destination code.
  Agrega_Fila(base, "ECACCI",
              {{"eacc_clve_sis", clave}, {"eacc_clve", 1}, {"eacc_tipo", "D"}, {"eacc_noma", "Fuga & derrame"},
               {"eacc_cas", cas}, {"eacc_mest", "FE"}, {"eacc_otro_om", ""}, {"eacc_tnom", "Planta"}});
  Agrega_Fila(base, "ECACCI",
              {{"eacc_clve_sis", clave}, {"eacc_clve", 1}, {"eacc_tipo", "PP"}, {"eacc_noma", "Separación"}});
  // Tables 5.4.1 and 5.4.2.
  Agrega_Fila(base, "ACPRCTCN", {{"apcc_clve_sis", clave}, {"apcc_clve", 2}, {"apcc_noin", "Tinta"}, {"apcc_efis", "LN"},
                                 {"apcc_acti", "BOC"}, {"apcc_area", "PP"}});
  Agrega_Fila(base, "ACPRCTCN", {{"apcc_clve_sis", clave}, {"apcc_clve", 1}, {"apcc_noin", "Resina"}, {"apcc_efis", "S"}});
  for (const char* c : {cas, "9999-X"})
    Agrega_Fila(base, "PREVSUST", {{"prev_clve_sis", clave}, {"prev_clve_apcc", 1}, {"prev_cas", c}});
  Agrega_Fila(base, "DISPSUST", {{"disu_clve_sis", clave}, {"disu_tipo", "DP"}, {"disu_clve", 1}, {"disu_noin", "Lodos"}});
  Agrega_Fila(base, "DISPSUST", {{"disu_clve_sis", clave}, {"disu_tipo", "RE"}, {"disu_clve", 1}, {"disu_noin", "Tambores"}});
  Agrega_Fila(base, "DIFINSUS", {{"difi_clve_sis", clave}, {"difi_tipo_disu", "DP"}, {"difi_clve_disu", 1},
                                 {"difi_cas", cas}, {"difi_cant", 7.0}, {"difi_unid", "3"}, {"difi_efic", 95.5}});
  for (const auto& [met, otro] : std::vector<std::pair<const char*, const char*>>{{"DF1", ""}, {"DF2", "celda"}})
    Agrega_Fila(base, "METDITRASU", {{"medi_clve_sis", clave}, {"medi_tipo_disu", "DP"}, {"medi_clve_disu", 1},
                                     {"medi_cas", cas}, {"medi_met", met}, {"medi_otro", otro}});
  // Table 5.5: wastewater only, and a kind this table does not print.
  Agrega_Fila(base, "TRADISUS", {{"tdis_clve_sis", clave}, {"tdis_clve", 1}, {"tdis_cont", "A"}, {"tdis_nure", "NR-1"},
                                 {"tdis_enfe", "01"}, {"tdis_muni", "01001"}, {"tdis_cas", "9999-X"},
                                 {"tdis_cant", 8.0}, {"tdis_unid", "2"}});
  Agrega_Fila(base, "TRADISUS", {{"tdis_clve_sis", clave}, {"tdis_clve", 2}, {"tdis_cont", "RME"}, {"tdis_naut", "NO"}});
  Agrega_Fila(base, "RAZEMITRA", {{"rzem_clve_sis", clave}, {"rzem_cas", cas}, {"rzem_just", "CNP,CME"}});
  // Table 6.1: a noise source and one of unknown kind.
  Agrega_Fila(base, "GENEMRUVIBR", {{"gnrv_clve_sis", clave}, {"gnrv_clve", 1}, {"gnrv_nomb", "Compresor"},
                                    {"gnrv_ruvi", "R"}, {"gnrv_limp_sono", 68.5}});
  Agrega_Fila(base, "GENEMRUVIBR", {{"gnrv_clve_sis", clave}, {"gnrv_clve", 2}, {"gnrv_ruvi", "Q"}});
}

// State tables: two generated wastes (several area codes; a transport without destination in
// movement 2), and a provider's two modalities with wastes whose transports are numbered with a
// gap.
inline void Llena_Estatales(db::Database& base, const QString& clave) {
  Agrega_Fila(base, "GEMARESOLUR",
              {{"gmrs_clve_sis", clave}, {"gmrs_clve", 1}, {"gmrs_area", "PR,MA"}, {"gmrs_tire", "RME"},
               {"gmrs_resi", "R1"}, {"gmrs_cant", 2.5}, {"gmrs_unid", "3"}, {"gmrs_alma", "TAM, TAN"},
               {"gmrs_otro_alma", "patio"}});
  Agrega_Fila(base, "GEMARESOLUR", {{"gmrs_clve_sis", clave}, {"gmrs_clve", 2}, {"gmrs_area", "XX"},
                                    {"gmrs_otra_area", "Comedor <1>"}});
  Agrega_Fila(base, "TRANRESOLUR",
              {{"trars_clve_sis", clave}, {"trars_clve_gmrs", 1}, {"trars_clve", 1}, {"trars_frec", "D"},
               {"trars_cant", 2.0}, {"trars_unid", "7x"}, {"trars_nom", "Fletes"}, {"trars_enfe", "77"},
               {"trars_dlmn", "01001"}, {"trars_col", "Centro"}});
  Agrega_Fila(base, "DESTRESOLUR",
              {{"desrs_clve_sis", clave}, {"desrs_clve_gmrs", 1}, {"desrs_clve_trars", 1},
               {"desrs_tipoDestino", "RE"}, {"desrs_cant", 150}, {"desrs_momadf", "RS"}, {"desrs_nom", "Relleno"},
               {"desrs_calle", "Av 1"}, {"desrs_enfe", "01"}, {"desrs_dlmn", "01001"}});
  Agrega_Fila(base, "TRANRESOLUR", {{"trars_clve_sis", clave}, {"trars_clve_gmrs", 2}, {"trars_clve", 2},
                                    {"trars_nom", "Segundo"}});
  Agrega_Fila(base, "EMPMANRESOLUR", {{"emprs_clve_sis", clave}, {"emprs_moma", "ACO"}, {"emprs_naut", "A-1"}});
  Agrega_Fila(base, "EMPMANRESOLUR", {{"emprs_clve_sis", clave}, {"emprs_moma", "RET"}});
  for (int n : {1, 2})
    Agrega_Fila(base, "MANRESOLUR", {{"manrs_clve_sis", clave}, {"manrs_moma", "ACO"}, {"manrs_clve", n},
                                     {"manrs_nom", n == 1 ? "Gen & Cía" : "Otro"}, {"manrs_cant", 1.5}});
  // Transports 2 and 3 of waste 1 (transport 1 deleted); transport 2 has two destinations.
  for (int t : {2, 3})
    Agrega_Fila(base, "MANTDRESOLUR", {{"mtrars_clve_sis", clave}, {"mtrars_clve_manrs", 1}, {"mtrars_moma", "ACO"},
                                       {"mtrars_clve", t}, {"mtrars_nom", t == 2 ? "Flete dos" : "Flete tres"},
                                       {"mtrars_frec", "S"}, {"mtrars_dias_frec", "lunes"}});
  for (int d : {1, 2})
    Agrega_Fila(base, "MANDESTRESOLUR", {{"mdesrs_clve_sis", clave}, {"mdesrs_clve_manrs", 1}, {"mdesrs_clve_mtrars", 2},
                                         {"mdesrs_moma", "ACO"}, {"mdesrs_clve", d}, {"mdesrs_momadf", "RC"},
                                         {"mdesrs_nom", d == 1 ? "Recicla" : "Otra"}});
  // Same numbers under another modality: not this transport's destination.
  Agrega_Fila(base, "MANDESTRESOLUR", {{"mdesrs_clve_sis", clave}, {"mdesrs_clve_manrs", 1}, {"mdesrs_clve_mtrars", 2},
                                       {"mdesrs_moma", "RET"}, {"mdesrs_clve", 1}, {"mdesrs_nom", "Ajena"}});
}

inline void Llena_Observaciones(db::Database& base, const QString& clave) {
  Agrega_Fila(base, "OBACLASUG",
              {{"obco_clve_sis", clave}, {"obco_obs_acla", "Línea uno\r\nLínea <dos> & tres"},
               {"obco_com_sug", "Sin comentarios </p>"}});
}

}  // namespace zqv::pruebas
