/*
 * Holds the fixed catalogue of 72 entries that a backup goes through and answers two questions
 * about it. Lista_Respaldo joins the column-list constants to a table of rows and converts them to
 * Qt strings; its argument picks the edition's variants but drops no entry. Aplica then tells
 * whether an entry's condition holds for a given report, so a caller has to filter the list
 * through it. Columnas_De_Reporte takes one entry and the columns of an actual row and names those
 * that tie the row to its report. The functions share no changing state and touch no database.
 */
#include "backup/ListaRespaldo.h"

namespace zqv::backup {

namespace {

// Column lists in the order of their values.
const char* const kEstableEstatal =
    "esta_nra,esta_rupa,esta_rfc,esta_nomc,esta_cama,esta_ncam,esta_ca,esta_cmap99,esta_ind,"
    "esta_npin,esta_fiop,esta_emps,esta_inver,esta_maq,esta_corp,esta_ncorp,esta_pcap,"
    "esta_zona,esta_coox,esta_cooy,esta_datc,esta_lngr,esta_lnmi,esta_lnse,esta_lwgr,"
    "esta_lwmi,esta_lwse,esta_ctap,esta_asnm,esta_apri,esta_dnb,esta_ncor,esta_pcor,"
    "esta_ecor,esta_dnb_corp,esta_nra_fede,esta_nra_esta,esta_nohab";
// Differs from the state list only by leaving out esta_nra_fede and esta_nra_esta, so 36 columns
// instead of 38. A column added to one list usually has to be added to the other. Neither list
// holds esta_anio, the year field of the ESTABLE entry, so Columnas_De_Reporte finds only the NRA
// in a row written with exactly these columns.
const char* const kEstable =
    "esta_nra,esta_rupa,esta_rfc,esta_nomc,esta_cama,esta_ncam,esta_ca,esta_cmap99,esta_ind,"
    "esta_npin,esta_fiop,esta_emps,esta_inver,esta_maq,esta_corp,esta_ncorp,esta_pcap,"
    "esta_zona,esta_coox,esta_cooy,esta_datc,esta_lngr,esta_lnmi,esta_lnse,esta_lwgr,"
    "esta_lwmi,esta_lwse,esta_ctap,esta_asnm,esta_apri,esta_dnb,esta_ncor,esta_pcor,"
    "esta_ecor,esta_dnb_corp,esta_nohab";
// This list and the next two have no column ending in _clve_sis. Their rows are tied to the report
// through ident_pgral, which the entries give as the key field.
const char* const kDireccion =
    "ident_pgral,tipo_direccion,tipo_persona,calle,numero_exterior,edificio,entrada,"
    "numero_interior,entre_calle1,entre_calle2,colonia_barrio,localidad_poblacion,"
    "delegacion_municipio,entidad_federativa,codigo_postal,pais";
const char* const kTelefono = "ident_pgral,tipo_persona,tipo_telefono,numero,codigo_area,extension_clave";
const char* const kCorreoElectronico = "ident_pgral,tipo_persona,tipo_correo_electronico,direccion_correo";
// Used for the federal variant only; the state variant passes an empty list, which stands for all
// the columns. ctcd_clve_sis, ctcd_nra and ctcd_anio must stay in it, because Columnas_De_Reporte
// requires all three of a CTTRACED row.
const char* const kCttraced =
    "ctcd_clve_sis,ctcd_nra,ctcd_bita,ctcd_flle,ctcd_farz,ctcd_nume_aut,ctcd_noma,ctcd_anra,"
    "ctcd_lau,ctcd_lf,ctcd_tec,ctcd_tec_tipo,ctcd_cons,ctcd_legal,ctcd_lega_curp,ctcd_nemp,"
    "ctcd_nobr,ctcd_lvh,ctcd_sh,ctcd_dh,ctcd_sema,ctcd_anio,ctcd_volu_tota";
const char* const kConener =
    "coen_clve_sis,coen_clve,coen_arco,coen_tsum,coen_cant,coen_unid,coen_otro_ee,"
    "coen_otro_cf,coen_cazu";
// The control systems keep the column list older programs restore; the norm that newer
// databases add to a row is left out and the restored rows belong to every norm of their
// parameter at their point.
const char* const kSisequic = "sieq_clve_sis,sieq_ptem,sieq_para_norm,sieq_equi,sieq_otro";
// Both editions write the receiving body's name and the region: the state edition's forms take
// them too, and the restore reads each line's own column list.
const char* const kDesagre =
    "dagr_clve_sis,dagr_des,dagr_tipo,dagr_dest,dagr_nomdes,dagr_rehi,dagr_volu,dagr_cant,"
    "dagr_unid,dagr_otro_dest";
// The lists from here to kForalrepe serve two entries apiece, one federal (34 to 39) and one state
// (51 to 56). A change to one of them therefore alters the backups of both jurisdictions.
const char* const kGemarepe =
    "gmrp_clve_sis,gmrp_clve,gmrp_nrg_nomb,gmrp_nrg_num,gmrp_areas,gmrp_area,gmrp_id_rp,"
    "gmrp_nom,gmrp_cvre,gmrp_cagc,gmrp_cagu,gmrp_corr,gmrp_reac,gmrp_expl,gmrp_toxi,gmrp_te,"
    "gmrp_th,gmrp_tt,gmrp_infl,gmrp_biol,gmrp_mezc,gmrp_naut,gmrp_pm,gmrp_mm,gmrp_otro_cvre,"
    "gmrp_otra_area";
const char* const kTranrepe =
    "trrp_clve_sis,trrp_clve_gmrp,trrp_clve,trrp_cant,trrp_unid,trrp_tipo_tran,trrp_moma,"
    "trrp_nom_tran,trrp_naut_tran,trrp_nom_tran2,trrp_naut_tran2,trrp_nom_acop,"
    "trrp_naut_acop,trrp_nom_trat,trrp_naut_trat,trrp_pais,trrp_domi,trrp_enfe,trrp_dlmn";
// The columns agen_clve_gmrp and agen_clve_trrp refer to rows of GEMAREPE and TRANREPE, which is
// why ANIOGEN comes after both of them in the two places it is listed (34, 35, 36 and 51, 52, 53).
const char* const kAniogen = "agen_clve_sis,agen_clve_gmrp,agen_clve_trrp,agen_anio,agen_cant,agen_unid";
const char* const kCaralmac = "caal_clve_sis,caal_nalm,caal_tial,caal_cval,caal_cvav,caal_cvai";
const char* const kGenalrep =
    "garp_clve_sis,garp_clve,garp_nalm,garp_id_rp,garp_nom,garp_cvre,garp_cant,garp_unid,"
    "garp_prdo,garp_ofic,garp_fech,garp_otro_o";
const char* const kForalrepe = "farp_clve_sis,farp_nalm,farp_garp_clve,farp_clve,farp_otro";
const char* const kEmpmanrp = "empr_clve_sis,empr_moma,empr_naut";
// manr_nra is another party's number, not that of the reporting establishment. Columnas_De_Reporte
// leaves it out because it picks columns by the ending _clve_sis or by exact name, never by an
// ending such as _nra.
const char* const kManrp =
    "manr_clve_sis,manr_empr_moma,manr_clve,manr_nrg,manr_nra,manr_rupa,manr_id_rp,manr_c,"
    "manr_r,manr_e,manr_t,manr_te,manr_th,manr_tt,manr_i,manr_b,manr_mezc,manr_nom_tran,"
    "manr_moda,manr_naut_tran,manr_cant,manr_unid,manr_nom_defi,manr_naut_defi,manr_otro_res";
const char* const kInfoatreco =
    "info_clve_sis,info_clve,info_reco,info_meta,info_indi,info_avan,info_aten,info_just";
// trat_nra is also a number of someone other than the reporting establishment, so it must not be
// compared with the backup's header.
const char* const kTratsuelo =
    "trat_clve_sis,trat_clve,trat_nrg,trat_nra,trat_rupa,trat_otro,trat_edo,trat_mun,"
    "trat_motr,trat_clve_sue,trat_otros,trat_b,trat_q,trat_qb,trat_fqb,trat_f,trat_fb,trat_t,"
    "trat_o,trat_tcant,trat_tunid,trat_tnom,trat_tnum,trat_dnom,trat_dnum";
const char* const kGemaresolur =
    "gmrs_clve_sis,gmrs_clve,gmrs_area,gmrs_tire,gmrs_resi,gmrs_cant,gmrs_unid,gmrs_alma,"
    "gmrs_tmax,gmrs_otra_area,gmrs_otro_resi,gmrs_otro_alma";
// trars_clve_gmrs points to the GEMARESOLUR row, and desrs_clve_gmrs with desrs_clve_trars in the
// next list point to both levels above. Entries 44, 45 and 46 keep that order, parent first.
const char* const kTranresolur =
    "trars_clve_sis,trars_clve_gmrs,trars_clve,trars_frec,trars_dias_frec,trars_otro_frec,"
    "trars_cant,trars_unid,trars_nom,trars_naut,trars_calle,trars_numext,trars_numint,"
    "trars_col,trars_enfe,trars_dlmn,trars_pais";
const char* const kDestresolur =
    "desrs_clve_sis,desrs_clve_gmrs,desrs_clve_trars,desrs_tipoDestino,desrs_momadf,"
    "desrs_otr_momadf,desrs_nom,desrs_naut,desrs_calle,desrs_numext,desrs_numint,desrs_col,"
    "desrs_enfe,desrs_dlmn,desrs_pais,desrs_cant,desrs_unid";
const char* const kEmpmanresolur = "emprs_clve_sis,emprs_moma,emprs_naut";
const char* const kManresolur =
    "manrs_clve_sis,manrs_clve,manrs_moma,manrs_nom,manrs_calle,manrs_numext,manrs_numint,"
    "manrs_col,manrs_enfe,manrs_dlmn,manrs_pais,manrs_tire,manrs_resi,manrs_cant,manrs_unid,"
    "manrs_otro_resi";
// Hangs on MANRESOLUR through mtrars_clve_manrs, so its entry, 49, has to stay after entry 48.
const char* const kMantdresolur =
    "mtrars_clve_sis,mtrars_clve_manrs,mtrars_clve,mtrars_moma,mtrars_nom,mtrars_naut,"
    "mtrars_calle,mtrars_numext,mtrars_numint,mtrars_col,mtrars_enfe,mtrars_dlmn,mtrars_pais,"
    "mtrars_frec,mtrars_dias_frec,mtrars_otro_frec,mtrars_cant,mtrars_unid";
const char* const kMandestresolur =
    "mdesrs_clve_sis,mdesrs_clve_manrs,mdesrs_clve_mtrars,mdesrs_clve,mdesrs_moma,"
    "mdesrs_momadf,mdesrs_nom,mdesrs_naut,mdesrs_calle,mdesrs_numext,mtrars_frec,"
    "mdesrs_numint,mtrars_dias_frec,mdesrs_col,mdesrs_enfe,mdesrs_dlmn,mdesrs_pais,"
    "mdesrs_otr_momadf";

}  // namespace

// Returns all 72 entries in either edition. The flag changes just three things: the columns of
// ESTABLE, the columns of CTTRACED and the filter of DESAGRE. Six tables, GEMAREPE to FORALREPE,
// appear twice under different conditions and titles, so a table name alone does not identify an
// entry; its number does.
std::vector<EntradaRespaldo> Lista_Respaldo(bool estatal) {
  using C = CondicionRespaldo;
  // A row of plain literals, filled by position. Most fields share the type const char*, so two
  // values swapped in a row, or two fields reordered here, still compile and only show up as wrong
  // queries or titles.
  struct Fila {
    // Runs from 1 to 72 without gaps, in the order of the rows. A row put in the middle means
    // renumbering those after it.
    int numero;
    const char* tabla;
    // In rows 1 to 4 this is the field that holds the NRA; from row 5 on it is a system key ending
    // in _clve_sis. The prefix is not always the table's own: MOVSCLASIFICA uses ctcd_clve_sis,
    // and EMIATM and OEMIATM share eatm_clve_sis.
    const char* campoClave;
    // Filled in rows 1 to 4 only. A value here is what makes PorNra() true, so giving one to
    // another row would also change its key from system key to NRA.
    const char* campoAnio;
    // An empty string stands for all the table's columns, so it must not be read as a table
    // without columns.
    const char* columnas;
    // Separate from the notice below because the two do not always go together. DIAGRAMA has only
    // the notice, while DESCPRO, the entry after it, has the same words as its title; rows 2 to 5
    // have a title and no notice.
    const char* titulo;
    const char* aviso;
    // Only DESAGRE in the state edition has one, dagr_tipo = 'T', which keeps the rows of that
    // type. It becomes part of a query as it stands, so it must remain a literal from this table.
    const char* filtro;
    C condicion;
  };
  // Titles are written as the authority's forms caption them, double blanks included.
  const Fila filas[] = {
      {1, "ESTABLE", "esta_nra", "esta_anio", estatal ? kEstableEstatal : kEstable,
       "DATOS DE REGISTRO y otros generales", "DATOS DE REGISTRO y otros generales", "", C::Siempre},
      {2, "DIRECCION", "ident_pgral", "ctcd_anio", kDireccion, "Dirección", "", "", C::Siempre},
      {3, "TELEFONO", "ident_pgral", "ctcd_anio", kTelefono, "Teléfono", "", "", C::Siempre},
      {4, "CORREO_ELECTRONICO", "ident_pgral", "ctcd_anio", kCorreoElectronico, "Correo electrónico", "", "",
       C::Siempre},
      {5, "CTTRACED", "ctcd_clve_sis", "", estatal ? "" : kCttraced, "Datos técnicos", "", "", C::Siempre},
      {6, "DIAGRAMA", "diag_clve_sis", "", "", "", "Diagrama de Operación y funcionamiento", "",
       C::SeccionesIyII},
      {7, "DESCPRO", "depro_clve_sis", "", "", "Diagrama de Operación y funcionamiento", "", "",
       C::SeccionesIyII},
      {8, "TRANSFEREN", "tran_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {9, "LINKS", "link_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {10, "NODOS", "nodo_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {11, "MATPRI", "mapri_clve_sis", "", "", "1.2 INSUMOS", "1.2 INSUMOS", "", C::SeccionesIyII},
      {12, "PCONSUM", "pcon_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {13, "FORALMIN", "fain_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {14, "PRODUCTO", "prod_clve_sis", "", "",
       "1.3 PRODUCTOS Y SUBPRODUCTOS. (No incluye subproductos y combustibles formulados que se produjeron y "
       "se consumieron en la misma planta)",
       "1.3 PRODUCTOS Y SUBPRODUCTOS. (No incluye subproductos y combustibles formulados que se produjeron y "
       "se consumieron en la misma planta)",
       "", C::SeccionesIyII},
      {15, "ALMAPROD", "almp_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {16, "CONENER", "coen_clve_sis", "", kConener,
       "1.4.1 Consumo anual de combustibles para uso energético",
       "1.4.1 Consumo anual de combustibles para uso energético", "", C::SeccionesIyII},
      {17, "PROCOM", "prco_clve_sis", "", "",
       "2.1.1  Características de la  maquinaria, equipo o actividad que genera contaminantes",
       "2.1.1  Características de la  maquinaria, equipo o actividad que genera contaminantes", "",
       C::SeccionesIyII},
      {18, "CONSCOMB", "comb_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {19, "DUCTEMI", "duce_clve_sis", "", "",
       "2.1.2  Características de las chimeneas y ductos de descarga de las emisiones conducidas en la Tabla "
       "anterior 2.1.1",
       "2.1.2  Características de las chimeneas y ductos de descarga de las emisiones conducidas en la Tabla "
       "anterior 2.1.1",
       "", C::SeccionesIyII},
      {20, "PGENER", "pgen_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {21, "CONTAPARMNOR", "copn_clve_sis", "", "", "2.2 CONTAMINANTES ATMOSFÉRICOS NORMADOS",
       "2.2 CONTAMINANTES ATMOSFÉRICOS NORMADOS", "", C::SeccionesIyII},
      {22, "SISEQUIC", "sieq_clve_sis", "", kSisequic, "", "", "", C::SeccionesIyII},
      {23, "EMIATM", "eatm_clve_sis", "", "", "2.3 EMISIONES ANUALES", "2.3 EMISIONES ANUALES", "",
       C::SeccionesIyII},
      {24, "OEMIATM", "eatm_clve_sis", "", "", "", "", "", C::SeccionesIyII},
      {25, "CONAGUA", "cagu_clve_sis", "", "",
       "3.1 APROVECHAMIENTO. Registro de las fuentes de extracción de agua por el establecimiento.",
       "3.1 APROVECHAMIENTO. Registro de las fuentes de extracción de agua por el establecimiento.", "",
       C::Siempre},
      {26, "FUENEXT", "fuex_clve_sis", "", "", "", "", "", C::Siempre},
      {27, "DESAGRE", "dagr_clve_sis", "", kDesagre,
       "3.2.1 Descargas a cuerpos receptores que sean aguas o bienes nacionales (emisión)y al alcantarillado "
       "(transferencia)",
       "3.2.1 Descargas a cuerpos receptores que sean aguas o bienes nacionales (emisión)y al alcantarillado "
       "(transferencia)",
       estatal ? "dagr_tipo = 'T'" : "", C::Siempre},
      {28, "TRAAGURES", "tagr_clve_sis", "", "", "", "", "", C::Siempre},
      {29, "TIPODESC", "tide_clve_sis", "", "", "", "", "", C::Siempre},
      {30, "EMIDESAGUA", "emag_clve_sis", "", "",
       "3.2.3  Emisiones y transferencias anuales de las descargas de aguas residuales",
       "3.2.3  Emisiones y transferencias anuales de las descargas de aguas residuales", "", C::Siempre},
      {31, "TOTEMISAGUA", "toea_clve_sis", "", "", "", "", "", C::Siempre},
      {32, "OPEMIAGUA", "opag_clve_sis", "", "", "", "", "", C::Siempre},
      {33, "TOTOTEMISA", "tooe_clve_sis", "", "", "", "", "", C::Siempre},
      {34, "GEMAREPE", "gmrp_clve_sis", "", kGemarepe,
       "4.1 REGISTRO DE GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS",
       "4.1 REGISTRO DE GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS", "", C::Federal},
      {35, "TRANREPE", "trrp_clve_sis", "", kTranrepe, "", "", "", C::Federal},
      {36, "ANIOGEN", "agen_clve_sis", "", kAniogen, "", "", "", C::Federal},
      {37, "CARALMAC", "caal_clve_sis", "", kCaralmac,
       "4.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO",
       "4.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO", "", C::Federal},
      {38, "GENALREP", "garp_clve_sis", "", kGenalrep, "", "", "", C::Federal},
      {39, "FORALREPE", "farp_clve_sis", "", kForalrepe, "", "", "", C::Federal},
      {40, "EMPMANRP", "empr_clve_sis", "", kEmpmanrp, "4.3 MANEJO DE RESIDUOS PELIGROSOS",
       "4.3 MANEJO DE RESIDUOS PELIGROSOS", "", C::Federal},
      {41, "MANRP", "manr_clve_sis", "", kManrp, "", "", "", C::Federal},
      {42, "INFOATRECO", "info_clve_sis", "", kInfoatreco,
       "4.4 INFORME DE ATENCIÓN A RECOMENDACIONES REALIZADAS A PLANES DE MANEJO DE RESIDUOS PELIGROSOS",
       "4.4 INFORME DE ATENCIÓN A RECOMENDACIONES REALIZADAS A PLANES DE MANEJO DE RESIDUOS PELIGROSOS", "",
       C::Federal},
      {43, "TRATSUELO", "trat_clve_sis", "", kTratsuelo, "4.5 TRATAMIENTO DE SUELOS CONTAMINADOS",
       "4.5 TRATAMIENTO DE SUELOS CONTAMINADOS", "", C::Federal},
      {44, "GEMARESOLUR", "gmrs_clve_sis", "", kGemaresolur,
       "4.1.1 GENERACIÓN Y TRANSFERENCIA DE RESIDUOS DE MANEJO ESPECIAL Y SÓLIDOS URBANOS",
       "4.1.1 GENERACIÓN Y TRANSFERENCIA DE RESIDUOS DE MANEJO ESPECIAL Y SÓLIDOS URBANOS", "", C::Estatal},
      {45, "TRANRESOLUR", "trars_clve_sis", "", kTranresolur, "", "", "", C::Estatal},
      {46, "DESTRESOLUR", "desrs_clve_sis", "", kDestresolur, "", "", "", C::Estatal},
      {47, "EMPMANRESOLUR", "emprs_clve_sis", "", kEmpmanresolur,
       "4.1.2 MANEJO DE RESIDUOS DE MANEJO ESPECIAL(RESIDUOS NO PELIGROSOS) Y RESIDUOS SÓLIDOS URBANOS",
       "4.1.2 MANEJO DE RESIDUOS DE MANEJO ESPECIAL(RESIDUOS NO PELIGROSOS) Y RESIDUOS SÓLIDOS URBANOS", "",
       C::Estatal},
      {48, "MANRESOLUR", "manrs_clve_sis", "", kManresolur, "", "", "", C::Estatal},
      {49, "MANTDRESOLUR", "mtrars_clve_sis", "", kMantdresolur, "", "", "", C::Estatal},
      {50, "MANDESTRESOLUR", "mdesrs_clve_sis", "", kMandestresolur, "", "", "", C::Estatal},
      {51, "GEMAREPE", "gmrp_clve_sis", "", kGemarepe,
       "4.2.1 REGISTRO DE GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS",
       "4.2.1 REGISTRO DE GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS", "", C::Estatal},
      {52, "TRANREPE", "trrp_clve_sis", "", kTranrepe, "", "", "", C::Estatal},
      {53, "ANIOGEN", "agen_clve_sis", "", kAniogen, "", "", "", C::Estatal},
      {54, "CARALMAC", "caal_clve_sis", "", kCaralmac,
       "4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO",
       "4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO", "", C::Estatal},
      {55, "GENALREP", "garp_clve_sis", "", kGenalrep, "", "", "", C::Estatal},
      {56, "FORALREPE", "farp_clve_sis", "", kForalrepe, "", "", "", C::Estatal},
      {57, "INSUZOLP", "insu_clve_sis", "", "",
       "5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO",
       "5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO", "", C::Siempre},
      {58, "IDENSUST", "idsu_clve_sis", "", "", "", "", "", C::Siempre},
      {59, "MANESUST", "masu_clve_sis", "", "", "", "", "", C::Siempre},
      {60, "EMITRANS", "emtr_clve_sis", "", "", "5.2 EMISIONES  Y TRANSFERENCIA",
       "5.2 EMISIONES  Y TRANSFERENCIA", "", C::Siempre},
      {61, "ECACCI", "eacc_clve_sis", "", "", "5.3 EMISIONES POR ACCIDENTE", "5.3 EMISIONES POR ACCIDENTE",
       "", C::Siempre},
      {62, "ACPRCTCN", "apcc_clve_sis", "", "",
       "5.4.1 ACTIVIDADES DE PREVENCIÓN Y CONTROL DE LA CONTAMINACIÓN",
       "5.4.1 ACTIVIDADES DE PREVENCIÓN Y CONTROL DE LA CONTAMINACIÓN", "", C::Siempre},
      {63, "PREVSUST", "prev_clve_sis", "", "", "", "", "", C::Siempre},
      {64, "DISPSUST", "disu_clve_sis", "", "",
       "5.4.2 DISPOSICION FINAL DE SUSTANCIAS DENTRO DEL ESTABLECIMIENTO",
       "5.4.2 DISPOSICION FINAL DE SUSTANCIAS DENTRO DEL ESTABLECIMIENTO", "", C::Siempre},
      {65, "DIFINSUS", "difi_clve_sis", "", "", "", "", "", C::Siempre},
      {66, "METDITRASU", "medi_clve_sis", "", "", "", "", "", C::Siempre},
      {67, "TRADISUS", "tdis_clve_sis", "", "", "5.5 TRATAMIENTO Y DISPOSICIÓN DE SUSTANCIAS",
       "5.5 TRATAMIENTO Y DISPOSICIÓN DE SUSTANCIAS", "", C::Siempre},
      {68, "RAZEMITRA", "rzem_clve_sis", "", "",
       "5.6 RAZONES DE LOS CAMBIOS EN EMISIONES Y/O TRANSFERENCIA DE SUSTANCIAS",
       "5.6 RAZONES DE LOS CAMBIOS EN EMISIONES Y/O TRANSFERENCIA DE SUSTANCIAS", "", C::Siempre},
      {69, "GENEMRUVIBR", "gnrv_clve_sis", "", "", "6.1 Generación de emisión de ruido o vibraciones.",
       "6.1 Generación de emisión de ruido o vibraciones.", "", C::Estatal},
      {70, "OBACLASUG", "obco_clve_sis", "", "", "OBSERVACIONES, ACLARACIONES, COMENTARIOS Y SUGERENCIAS",
       "OBSERVACIONES, ACLARACIONES, COMENTARIOS Y SUGERENCIAS", "", C::Siempre},
      {71, "MOVSCLASIFICA", "ctcd_clve_sis", "", "", " CRITERIOS", " CRITERIOS", "", C::Siempre},
      {72, "CRITREPORT", "ctre_clve_sis", "", "", "", "", "", C::Siempre},
  };
  // The rows are turned into entries that own their strings, so the result does not depend on the
  // local array.
  std::vector<EntradaRespaldo> lista;
  lista.reserve(std::size(filas));
  for (const Fila& f : filas) {
    EntradaRespaldo e;
    e.numero = f.numero;
    // Latin-1 is enough here because table names, fields, column lists and the filter are plain
    // ASCII. An accented character in one of them would come out wrong.
    e.tabla = QString::fromLatin1(f.tabla);
    e.campoClave = QString::fromLatin1(f.campoClave);
    // An empty literal gives an empty QString, and PorNra() relies on that to tell rows 1 to 4
    // from the rest.
    e.campoAnio = QString::fromLatin1(f.campoAnio);
    e.columnas = QString::fromLatin1(f.columnas);
    // The captions carry accents, so they are decoded as UTF-8. Read as Latin-1, the two bytes of
    // the "ó" in "Dirección" would become two characters. The source has to stay saved in UTF-8 as
    // well.
    e.titulo = QString::fromUtf8(f.titulo);
    e.aviso = QString::fromUtf8(f.aviso);
    e.filtro = QString::fromLatin1(f.filtro);
    e.condicion = f.condicion;
    lista.push_back(std::move(e));
  }
  return lista;
}

// Looks only at flags already worked out in `reporte`. Federal asks for a jurisdiction other than
// "E" and Estatal for "E", so the two copies of a repeated table never both apply to one report.
bool Aplica(CondicionRespaldo condicion, const CondicionesReporte& reporte) {
  switch (condicion) {
    case CondicionRespaldo::Siempre:
      return true;
    case CondicionRespaldo::SeccionesIyII:
      return reporte.seccionesIyII;
    case CondicionRespaldo::Federal:
      return reporte.federal;
    case CondicionRespaldo::Estatal:
      return reporte.estatal;
  }
  // Reached only by a value outside the four cases, which then does not apply. The switch has no
  // default, so a compiler can warn when a new condition is left unhandled.
  return false;
}

// Collects system keys first, then the NRA and the year. For CTTRACED with kCttraced the loop
// finds ctcd_clve_sis and the end adds ctcd_nra and ctcd_anio, three in all; for DIRECCION with
// kDireccion the result is ident_pgral alone. The result may name columns the row lacks, so the
// caller has to check for their presence.
std::vector<ColumnaReporte> Columnas_De_Reporte(const EntradaRespaldo& entrada, const QStringList& columnas) {
  std::vector<ColumnaReporte> r;
  auto tiene = [&](const QString& c) { return columnas.contains(c, Qt::CaseInsensitive); };
  // Every report table names its system key prefix_clve_sis, and no other column ends so.
  for (const QString& c : columnas)
    if (c.endsWith(QLatin1String("_clve_sis"), Qt::CaseInsensitive))
      r.push_back({c, ColumnaReporte::Clave, true});
  // The key is added without looking for it in the list, so a row that lacks its NRA column can be
  // noticed.
  if (entrada.PorNra()) {
    r.push_back({entrada.campoClave, ColumnaReporte::Nra, true});
    // Older backups carry no year column; the year is the header's then.
    if (tiene(entrada.campoAnio)) r.push_back({entrada.campoAnio, ColumnaReporte::Anio, true});
  } else if (!tiene(entrada.campoClave)) {
    // A key present in the list ends in _clve_sis and was taken by the loop above, so adding it
    // only when absent avoids a duplicate. Here it stands for a required column that the row does
    // not have.
    r.push_back({entrada.campoClave, ColumnaReporte::Clave, true});
  }
  // Upper case lets the comparisons below work however the entry spells its table.
  const QString t = entrada.tabla.toUpper();
  if (t == u"CTTRACED") {
    // The report header is what ties the establishment to its report.
    r.push_back({QStringLiteral("ctcd_nra"), ColumnaReporte::Nra, true});
    // Required even when the list lacks it, unlike the year of the tables selected by NRA: this
    // row is the header itself, and there is no other place to take its year from.
    r.push_back({QStringLiteral("ctcd_anio"), ColumnaReporte::Anio, true});
  } else if (t == u"MOVSCLASIFICA" && tiene(QStringLiteral("mcla_NRA"))) {
    // Taken only when the row has the column, and not obligatory, so a row with no value in it
    // still belongs to the report through its system key.
    r.push_back({QStringLiteral("mcla_NRA"), ColumnaReporte::Nra, false});
  }
  // Never empty for an entry of Lista_Respaldo, since the NRA or a system key is in it in either
  // case.
  return r;
}

}  // namespace zqv::backup
