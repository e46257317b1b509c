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
               {"gmrp_id_rp", "A1"}, {"gmrp_corr", "X"}, {"gmrp_toxi", "X"}, {"gmrp_mezc", "M"},
               {"gmrp_cagc", 2.5}, {"gmrp_cagu", "3"}, {"gmrp_areas", "PP,MN"}, {"gmrp_mm", "RE"},
               {"gmrp_pm", "PM-1"}, {"gmrp_naut", "CPM <9>"}});
  Agrega_Fila(base, "GEMAREPE",
              {{"gmrp_clve_sis", clave}, {"gmrp_clve", 2}, {"gmrp_id_rp", "L1"}, {"gmrp_cagc", 10.0},
               {"gmrp_cagu", "99"}});
  Agrega_Fila(base, "GEMAREPE",
              {{"gmrp_clve_sis", clave}, {"gmrp_clve", 3}, {"gmrp_nrg_nomb", "Beta"}, {"gmrp_id_rp", "O2"},
               {"gmrp_otro_cvre", "Trapos <sucios>"}});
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

inline void Llena_Observaciones(db::Database& base, const QString& clave) {
  Agrega_Fila(base, "OBACLASUG",
              {{"obco_clve_sis", clave}, {"obco_obs_acla", "Línea uno\r\nLínea <dos> & tres"},
               {"obco_com_sug", "Sin comentarios </p>"}});
}

}  // namespace zqv::pruebas
