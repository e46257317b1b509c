// The default database as built from data/: every table the program relies on, with the key
// columns that the wipe, the NRA re-key and the restore find by name, the catalogue columns the
// forms read, the relations, and every catalogue file read back exactly as it was written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <map>
#include <optional>

#include "platform/db/Database.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"
#include "tests/support/CarpetaAplicacionTemporal.h"

using namespace zqv::db;

namespace {

// Tables listed here must exist and must also have a key column that the generic walks recognise.
// Adding a table to the schema means adding it to one of these lists or to the catalogues, and
// raising the total checked in TieneCadaTablaYNingunaMas.
const char* const kTablasReporte[] = {
    "EMPMRP",      "TRATREPE",     "ESTABLE",        "DIRECCION",   "TELEFONO",     "CORREO_ELECTRONICO",
    "OBACLASUG",   "DIAGRAMA",     "NODOS",          "LINKS",       "DESCPRO",      "TRANSFEREN",
    "MATPRI",      "PCONSUM",      "FORALMIN",       "PRODUCTO",    "ALMAPROD",     "CONENER",
    "PROCOM",      "CONSCOMB",     "DUCTEMI",        "PGENER",      "CONTAPARMNOR", "SISEQUIC",
    "EMIATM",      "OEMIATM",      "CONAGUA",        "FUENEXT",     "DESAGRE",      "TIPODESC",
    "TRAAGURES",   "EMIDESAGUA",   "OPEMIAGUA",      "TOTEMISAGUA", "TOTOTEMISA",   "GEMAREPE",
    "TRANREPE",    "ANIOGEN",      "CARALMAC",       "GENALREP",    "FORALREPE",    "INSUZOLP",
    "IDENSUST",    "MANESUST",     "ACPRCTCN",       "PREVSUST",    "DISPSUST",     "DIFINSUS",
    "METDITRASU",  "EMITRANS",     "ECACCI",         "TRADISUS",    "RAZEMITRA",    "INFOATRECO",
    "GEMARESOLUR", "TRANRESOLUR",  "DESTRESOLUR",    "RERESO",      "ESPRORE",      "EMPMANRESOLUR",
    "MANRESOLUR",  "MANTDRESOLUR", "MANDESTRESOLUR", "GENEMRUVIBR", "EMARESPE",     "MANREPE",
    "TRAEMAREP",   "EMPMANRP",     "MANRP",          "TRATSUELO",   "GEMATRARUM",   "TRARESISOL",
};
// Checked for a key column just like the report tables, since the same walks must find their rows.
const char* const kTablasControl[] = {"CTTRACED",   "MOVSCLASIFICA", "CUEZQV",
                                      "CRITREPORT", "BITACORA",      "CONTROLWSERV"};
// Checked for existence only; the key test leaves these two out.
const char* const kTablasTemporales[] = {"ANIOGEN_TEMPORAL", "MANRP_TEMPORAL"};

// A catalogue: the columns the program reads by name, the code columns compared as quoted text,
// and the columns compared as numbers.
struct Catalogo {
  // Matches the name of the catalogue's data file without its extension. The existence test
  // compares it in upper case, so NOM052vsZOLP is looked up as NOM052VSZOLP.
  const char* tabla;
  // Each of these must exist in the table. An empty list means that no particular column is
  // required, but the table must still exist and its file must still read back unchanged.
  std::vector<const char*> columnas;
  // These must be of type dbText. A column named here should also appear in columnas, because the
  // type check passes over a column that is absent.
  std::vector<const char*> codigosTexto;
  // These may be of whichever type Es_Numerica accepts, and absent ones are passed over just like
  // the text codes.
  std::vector<const char*> numericas;
};

// Built once on the first call and shared by reference. Its 96 entries are part of the total of
// 176 tables, and the same number of .tsv files is expected in the data folder.
const std::vector<Catalogo>& Catalogos() {
  static const std::vector<Catalogo> catalogos = {
      {"CATACTCR", {}, {}, {}},
      {"CATALMAC", {"ctmac_clave", "ctmac_tipo"}, {"ctmac_clave"}, {}},
      {"CATALMEN", {}, {}, {}},
      {"CATALMGA", {"ctmac_clave", "ctmac_tipo"}, {"ctmac_clave"}, {}},
      {"CATALMLI", {}, {}, {}},
      {"CATALMSO", {}, {}, {}},
      {"CATAP42", {"ap42_contam_ZOLP_ZQV", "ap42_combus", "ap42_ton", "ap42_m3", "ap42_otroNomb"}, {}, {}},
      {"CATARGEN", {"ctag_clve", "ctag_desc", "ctag_index"}, {"ctag_clve"}, {}},
      {"CATARPREV", {}, {}, {}},
      {"CATCCAEV", {}, {}, {}},
      {"CATCCRI", {"ctcc_clve", "ctcc_desc"}, {"ctcc_clve"}, {}},
      {"CATCLAMB", {"ctca_clve", "ctca_juris", "ctca_sector"}, {"ctca_clve"}, {}},
      {"CATCLN5205", {"ctcl_id", "ctcl_desc"}, {"ctcl_id"}, {}},
      {"CATCLSUET", {"ctcs_clve", "ctcs_desc"}, {"ctcs_clve"}, {}},
      {"CATCLTGRP", {"ctge_clve", "ctge_tipo", "ctge_cate"}, {"ctge_clve"}, {}},
      {"CATCOMBUS", {"ctcb_id", "ctcb_esfi1"}, {"ctcb_id"}, {}},
      {"CATCONAG",
       {"ctca_id", "ctca_param", "ctca_nom", "ctca_lmp_emi", "ctca_lmp_trans", "ctca_cas_zolp"},
       {},
       {}},
      {"CATCVALI", {"ctai_clve"}, {"ctai_clve"}, {}},
      {"CATCVALL", {}, {}, {}},
      {"CATCVAV", {"ctav_clve"}, {"ctav_clve"}, {}},
      {"CATDELMN", {"ctdm_id", "ctdm_nomb", "ctdm_enfe"}, {"ctdm_id"}, {}},
      {"CATDELMNRGH", {"ctdmh_ctdm_id", "ctdmh_ctrh_cve"}, {"ctdmh_ctdm_id", "ctdmh_ctrh_cve"}, {}},
      {"CATDEST", {"ctda_clve", "ctda_desc", "ctda_emitrans", "ctda_mod"}, {"ctda_clve"}, {}},
      {"CATDESTRP", {"cve_tipoDestino", "descripcion"}, {"cve_tipoDestino"}, {}},
      {"CATEFS", {"ctef_clave"}, {"ctef_clave"}, {}},
      {"CATEMITRA", {"ctet_clve", "ctet_desc"}, {"ctet_clve"}, {}},
      {"CATENEREL", {"ctce_id", "ctce_desc", "ctce_te"}, {"ctce_id"}, {}},
      {"CATENFED",
       {"ctef_id", "ctef_nomb", "id_pais", "Lat_Norte_Max_Norte_Grados", "Lat_Norte_Max_Norte_Min",
        "Lat_Norte_Min_Sur_Grados", "Lat_Norte_Min_Sur_Min", "Long_Oeste_Max_Oeste_Grados",
        "Long_Oeste_Max_Oeste_Min", "Long_Oeste_Min_Este_Grados", "Long_Oeste_Min_Este_Min"},
       {"ctef_id"},
       {}},
      {"CATEQGEN",
       {"cteg_id", "cteg_clve", "cteg_nomeq", "cteg_genemi", "cteg_eqcomb", "cteg_capeq", "cteg_nomap",
        "cteg_sector", "cteg_subsector"},
       {},
       {"cteg_id"}},
      {"CATEQNORMA", {"eqno_clve", "eqno_normp", "eqno_param"}, {}, {"eqno_clve", "eqno_normp"}},
      {"CATEQUIPO", {"cateq_clve", "cateq_desc"}, {"cateq_clve"}, {}},
      {"CATFACEM", {}, {}, {}},
      {"CATFALMRP", {}, {}, {}},
      {"CATFORMMD", {"nomClve", "contam", "unidad", "calculo"}, {"contam", "unidad"}, {"nomClve"}},
      {"CATFREC", {"ctfre_clve", "ctfre_desc"}, {"ctfre_clve"}, {}},
      {"CATFUENEX", {"ctfuex_clve", "ctfuex_desc"}, {"ctfuex_clve"}, {}},
      {"CATIDRES", {"ctdres_clave", "ctdres_categoria", "ctdres_tipo"}, {"ctdres_clave"}, {}},
      {"CATIMPACAMB", {"clve_CA", "tipoEmi", "nombre", "noCAS"}, {"clve_CA"}, {}},
      {"CATIPCC", {"ctipcc_nombre", "ctipcc_combus", "ctipcc_ton", "ctipcc_m3", "ctipcc_formula"}, {}, {}},
      {"CATJUST", {}, {}, {}},
      {"CATLADAS", {"CATLADA_ENTIDAD", "CATLADA_LADA"}, {"CATLADA_ENTIDAD", "CATLADA_LADA"}, {}},
      {"CATLSTZOLP", {"ctlst_nom"}, {}, {}},
      {"CATMASUS", {"ctms_cate", "ctms_id", "ctms_desc"}, {"ctms_cate", "ctms_id"}, {}},
      {"CATMCE", {"ctmc_clve", "ctmc_desc"}, {"ctmc_clve"}, {}},
      {"CATMES", {"ctme_clave", "ctme_descripcion"}, {"ctme_clave"}, {}},
      {"CATMTD", {"ctmd_clve", "ctmd_cate"}, {"ctmd_clve"}, {}},
      {"CATN5293", {}, {}, {}},
      {"CATNOMEM",
       {"ctnp_clve", "ctnp_zmcm40", "ctnp_zmcm85", "ctnp_zmcm97", "ctnp_zc39", "ctnp_zc40", "ctnp_zc43",
        "ctnp_zc85", "ctnp_zc97", "ctnp_rp39", "ctnp_rp40", "ctnp_rp43", "ctnp_rp85", "ctnp_rp85nox",
        "ctnp_rp97"},
       // The zone flags are texts: a flag counts as set when it is neither Null nor empty.
       {"ctnp_clve", "ctnp_zmcm85", "ctnp_zc85", "ctnp_rp85", "ctnp_rp85nox", "ctnp_zc40", "ctnp_rp43"},
       {}},
      {"CATNOROF", {"ctno_clve", "ctno_desc", "ctno_equi"}, {}, {"ctno_clve"}},
      {"CATPARDESAG", {"ctpd_id", "ctpd_desc", "ctpd_cas"}, {}, {"ctpd_id"}},
      {"CATPCINSUMO", {"ctce_pal_clve"}, {}, {}},
      {"CATPMANRP", {"ctmd_clve", "ctmd_tipo", "ctmd_oper", "ctmd_cate"}, {"ctmd_clve"}, {}},
      {"CATPODCAL", {"ctpc_clve", "ctpc_mjkg_comb", "ctpc_mjm3_comb"}, {"ctpc_clve"}, {}},
      {"CATRESO", {"ctrs_id", "ctrs_desc", "ctrs_tipo"}, {"ctrs_id"}, {}},
      {"CATRGH", {"ctrh_cve", "ctrh_nomb"}, {}, {"ctrh_cve"}},
      {"CATRP",
       {"ctrp_id_rp", "ctrp_desc_rp", "ctrp_cat", "ctrp_cate", "ctrp_tipo", "ctrp_tipo_res"},
       {"ctrp_id_rp"},
       {}},
      {"CATRPN5205",
       {"ctrp_id_rp", "ctrp_list", "ctrp_fesp", "ctrp_dfes", "ctrp_tipo_res", "ctrp_acti", "ctrp_cas",
        "ctrp_desc_rp", "ctrp_cpr"},
       {"ctrp_id_rp"},
       {}},
      {"CATRPSPM", {"ctpm_id_rp", "ctpm_desc", "ctpm_cpr"}, {"ctpm_id_rp"}, {}},
      {"CATSECTOR", {"csec_cve_sector", "csec_Denominacion"}, {}, {}},
      {"CATSUBRS", {"ctsr_id", "ctsr_desc", "ctsr_ctrs_id"}, {"ctsr_id"}, {}},
      {"CATSUBSECTOR", {"ctss_Ca_Clave", "ctss_Descripcion", "csec_Cve_Sector"}, {"ctss_Ca_Clave"}, {}},
      {"CATSUS", {"ctsu_cas", "ctsu_nsdc"}, {"ctsu_cas"}, {}},
      {"CATTAC", {}, {}, {}},
      {"CATTAG", {}, {}, {}},
      {"CATTCCGASE",
       {"tccg_clveEqui", "tccg_palabrClve", "tccg_procenEficiMin", "tccg_procenEficiMax",
        "tccg_procenEficiIgual"},
       {"tccg_clveEqui"},
       {}},
      {"CATTDESC", {"cttd_cve", "cttd_desc"}, {"cttd_cve"}, {}},
      {"CATTECORU", {}, {}, {}},
      {"CATTIQUE", {}, {}, {}},
      {"CATTITS", {"ctts_clve", "ctts_desc", "ctts_clas"}, {"ctts_clve"}, {}},
      {"CATTMOMA", {"ctmm_clve", "ctmm_desc"}, {"ctmm_clve"}, {}},
      {"CATTMOMADF", {"ctmdf_clve", "ctmdf_desc"}, {"ctmdf_clve"}, {}},
      {"CATTRAGUA", {"ctagua_clave"}, {"ctagua_clave"}, {}},
      {"CATTTRA", {"cttt_cvle", "cttt_desc"}, {"cttt_cvle"}, {}},
      {"CATUNID", {"ctun_clve", "ctun_abre", "ctun_desc", "ctun_tipo"}, {"ctun_clve"}, {}},
      {"CATZOAFE", {}, {}, {}},
      {"CAT_INTERN_TRI_NPRI_AIRE",
       {"sus_ZOLP", "CA_Asociados", "rango_minimo_Interna_Kg_año", "rango_maximo_Interna_Kg_año",
        "rango_minimo_NPRI_Kg_año", "rango_maximo_NPRI_Kg_año", "rango_minimo_TRI_Kg_año",
        "rango_maximo_TRI_Kg_año"},
       {"sus_ZOLP"},
       {}},
      {"CAT_INTERN_TRI_NPRI_AGUA",
       {"sus_ZOLP", "CA_Asociados", "rango_minimo_Interna_Kg_año", "rango_maximo_Interna_Kg_año",
        "rango_minimo_NPRI_Kg_año", "rango_maximo_NPRI_Kg_año", "rango_minimo_TRI_Kg_año",
        "rango_maximo_TRI_Kg_año"},
       {"sus_ZOLP"},
       {}},
      {"CAT_INTERN_TRI_NPRI_SUELO",
       {"sus_ZOLP", "CA_Asociados", "rango_minimo_Interna_Kg_año", "rango_maximo_Interna_Kg_año",
        "rango_minimo_NPRI_Kg_año", "rango_maximo_NPRI_Kg_año", "rango_minimo_TRI_Kg_año",
        "rango_maximo_TRI_Kg_año"},
       {"sus_ZOLP"},
       {}},
      {"CLASE", {"ctti_ca", "ctti_desc"}, {"ctti_ca"}, {}},
      {"NOM052vsZOLP",
       {"rp_clve", "ZOLP", "Generacion_RP_ton1", "CAS_ZOLP1", "ZOLP1", "ZOLP2", "ZOLP3", "ZOLP4"},
       {"rp_clve", "ZOLP"},
       {}},
      {"NOM105",
       {"nom105_clveEqui", "nom105_cvlGiroAct", "nom105_parametro", "nom105_LMPANTES2ABR1998",
        "nom105_LMPDESPUES2ABR1998", "nom105_unidades"},
       {},
       {}},
      {"NOM121", {"nom121_clveEquipo", "nom121_clveCA", "nom121_parametro"}, {}, {}},
      {"NOM137", {"nom137_clveEquipo", "nom137_clveCA", "nom137_parametro"}, {}, {}},
      {"NOM39",
       {"id", "nom39_parametro", "nom39_ZCAnt19Oct1998", "nom39_RPAnt19Oct1998", "nom39_RPDesp19101998",
        "nom39_unidades"},
       {},
       {"id"}},
      {"NOM40",
       {"id", "nom40_clveEquipo", "nom40_parametro", "nom40_ZMCM", "nom40_ZC", "nom40_RP", "nom40_todoPais",
        "nom40_unidades"},
       {},
       {}},
      {"NOM43", {"nom043_parametro"}, {}, {}},
      {"NOM43_LMS", {"id", "nom43LMS_ZC", "nom43LMS_RP", "nom43LMS_unidadesZCyRP"}, {}, {"id"}},
      {"NOM46",
       {"nom046_parametro", "nom046_LMPAntes1993", "nom046_LMPDespues1993", "nom046_unidades"},
       {},
       {}},
      {"NOM85EXIST",
       {"nom85_id", "nom85_parametro", "nom85_unidades", "nom85_edoFisComb", "nom85_capEqCCMin",
        "nom85_capEqCCMax", "nom85_capEqGjhMin", "nom85_capEqGjhMax", "nom85_ZMCM", "nom85_ZC", "nom85_RP"},
       {},
       {}},
      {"NOM85NUEVO",
       {"nom85_id", "nom85_parametro", "nom85_unidades", "nom85_edoFisComb", "nom85_capEqCCMin",
        "nom85_capEqCCMax", "nom85_capEqGjhMin", "nom85_capEqGjhMax", "nom85_ZMCM", "nom85_ZC", "nom85_RP"},
       {},
       {}},
      {"NOM97",
       {"id", "non097_equiAct", "non097_GiroAct", "non097_fechaIniOper", "non097_parametro", "non097_ZMVM",
        "non097_otraZC", "non097_RP", "non097_unidades"},
       {},
       {"id"}},
      {"NOM98_ANTESDE2005",
       {"nom98_clveCA", "nom98_clveEq", "nom98_parametro", "nom98_todoPais", "nom89_unidad"},
       {},
       {}},
      {"NOM98_DESPUESDE2005",
       {"nom98_clveCA", "nom98_clveEq", "nom98_parametro", "nom98_todoPais", "nom89_unidad"},
       {},
       {}},
      {"REPERRTAB",
       {"rpcr_id_crit", "rpcr_desc", "rpcr_msg", "rpcr_Presenta", "rpcr_sec_clve", "rpcr_tipo"},
       {},
       {"rpcr_id_crit"}},
      {"TIPO_CORREO_ELECTRONICO", {"id_correo", "desc_correo"}, {"id_correo"}, {}},
      {"TIPO_TELEFONO", {"id_tipo_telefono", "desc_tipo_telefono"}, {"id_tipo_telefono"}, {}},
  };
  return catalogos;
}

// Lists that are filled by position: their leading columns, in this order.
const std::map<QString, QStringList>& Columnas_Iniciales() {
  // Only the start of each table is fixed: CATUNID must begin with ctun_clve, ctun_abre and
  // ctun_desc, while columns after those may be added freely. Inserting a column before or among
  // them would shift what the lists show.
  static const std::map<QString, QStringList> iniciales = {
      {"CATALMAC", {"ctmac_clave", "ctmac_tipo"}},
      {"CATALMGA", {"ctmac_clave", "ctmac_tipo"}},
      {"CATARGEN", {"ctag_clve", "ctag_desc"}},
      {"CATENEREL", {"ctce_id", "ctce_desc"}},
      {"CATEQUIPO", {"cateq_clve", "cateq_desc"}},
      {"CATFUENEX", {"ctfuex_clve", "ctfuex_desc"}},
      {"CATMES", {"ctme_clave", "ctme_descripcion"}},
      {"CATUNID", {"ctun_clve", "ctun_abre", "ctun_desc"}},
      {"CATMTD", {"ctmd_clve"}},
      {"CATTRAGUA", {"ctagua_clave"}},
      {"CATCVALI", {"ctai_clve"}},
      {"CATCVAV", {"ctav_clve"}},
      {"CATEFS", {"ctef_clave"}},
  };
  return iniciales;
}

// Sistema marks a column holding the report's system key, Nra one holding the NRA, and Ninguna a
// column that the walks leave alone.
enum class Llave { Ninguna, Sistema, Nra };

// How the generic walks read a column name: the part after the first underscore, trimmed and in
// lower case.
Llave Regla_Llave(const QString& columna) {
  // Cuts at the first underscore, not the last: ctcd_Clve_Sis gives clve_sis and counts as
  // Sistema, whereas cutting at the last would leave only sis. In the same way bita_nra gives nra.
  // A name without an underscore is compared whole, so a column called just NRA would match too.
  const qsizetype guion = columna.indexOf(QLatin1Char('_'));
  const QString resto = (guion < 0 ? columna : columna.mid(guion + 1)).trimmed().toLower();
  if (resto == QLatin1String("clve_sis") || resto == QLatin1String("clavedelsistema")) return Llave::Sistema;
  if (resto == QLatin1String("nra") || resto == QLatin1String("pgral")) return Llave::Nra;
  return Llave::Ninguna;
}

bool Omitida_Por_Recorridos(const QString& tabla) {
  // The prefix msys must be at the start, but aux counts anywhere in the name, so a report table
  // with those three letters in the middle would be passed over by the walks.
  const QString t = tabla.toLower();
  return t.startsWith(QLatin1String("msys")) || t.contains(QLatin1String("aux"));
}

bool Es_Numerica(int tipo) {
  // Yes/no columns are deliberately not counted as numbers; the catalogue comparison handles
  // dbBoolean separately, before asking this.
  return tipo == dbByte || tipo == dbInteger || tipo == dbLong || tipo == dbSingle || tipo == dbDouble ||
         tipo == dbCurrency;
}

// GoogleTest constructs the fixture anew for each test, so each one gets its own temporary
// application folder. The tests that insert rows rely on this when they expect exact counts such
// as 0 or 1.
class BaseConstruida : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
    // database that could not be prepared.
    ASSERT_TRUE(carpeta.Valida()) << carpeta.Error().toStdString();
    db = espacio.OpenDatabase(carpeta.Ruta_Base());
  }
  // Closes the database while the workspace and the folder still exist. Members are destroyed in
  // reverse order, so the folder, declared first, goes last.
  void TearDown() override { db.Close(); }

  // Keeps the order in which the table defines its columns. The key test depends on it to find the
  // first match, and the catalogue test to compare leading columns.
  QStringList Columnas(const QString& tabla) {
    QStringList r;
    const FieldDefs campos = db.TableDefs()[tabla].Fields();
    for (int i = 0; i < campos.Count(); ++i) r << campos[i].Name;
    return r;
  }
  int Cuenta(const QString& sql, const QVariantList& valores = {}) {
    // Reads the first field of the first row, so it suits queries that always return one row, such
    // as count(*).
    return db.OpenRecordset(sql, valores, dbOpenSnapshot).Fields(0).Value().toInt();
  }

  zqv::pruebas::CarpetaAplicacionTemporal carpeta;
  Workspace espacio;
  Database db;
};

TEST_F(BaseConstruida, TieneCadaTablaYNingunaMas) {
  // Names go into the sets in upper case so that a difference in case is not taken for a missing
  // or extra table.
  QSet<QString> esperadas;
  for (const char* t : kTablasReporte) esperadas << QString::fromUtf8(t).toUpper();
  for (const char* t : kTablasControl) esperadas << QString::fromUtf8(t).toUpper();
  for (const char* t : kTablasTemporales) esperadas << QString::fromUtf8(t).toUpper();
  for (const Catalogo& c : Catalogos()) esperadas << QString::fromUtf8(c.tabla).toUpper();
  // The total is 72 report tables, 6 control tables, 2 temporary ones and 96 catalogues. Since
  // this is a set, a name listed twice would lower the size and fail here, before the comparison
  // with the database.
  ASSERT_EQ(esperadas.size(), 176);

  QSet<QString> halladas;
  TableDefs tablas = db.TableDefs();
  for (int i = 0; i < tablas.Count(); ++i) {
    const QString nombre = tablas[i].Name();
    // The engine's own system tables are not part of the schema, so they must not count as
    // unexpected.
    if (nombre.toLower().startsWith(QLatin1String("msys"))) continue;
    halladas << nombre.toUpper();
  }
  // ADD_FAILURE does not stop the test, so one run names all the missing and all the unexpected
  // tables.
  for (const QString& t : esperadas - halladas) ADD_FAILURE() << "missing table " << t.toStdString();
  for (const QString& t : halladas - esperadas) ADD_FAILURE() << "unexpected table " << t.toStdString();

  // Start-up ends the program unless this one opens.
  EXPECT_NO_THROW(db.OpenRecordset(QStringLiteral("GEMATRARUM"), dbOpenTable));
}

// Applies the walks' own naming rule to the real columns of the report and control tables. Every
// table needs one key the walks will find, and a further column that looks like a key must be
// listed as a known exception.
TEST_F(BaseConstruida, LosRecorridosGenericosHallanLaLlaveDeCadaTablaDeReporte) {
  // The first column either rule matches is the one the wipe acts on.
  const std::map<QString, std::pair<QString, Llave>> nombradas = {
      {"CTTRACED", {"ctcd_clve_sis", Llave::Sistema}},
      {"MOVSCLASIFICA", {"ctcd_Clve_Sis", Llave::Sistema}},
      {"CUEZQV", {"cue_clve_sis", Llave::Sistema}},
      {"CRITREPORT", {"ctre_clve_sis", Llave::Sistema}},
      {"CONTROLWSERV", {"ctcd_clve_sis", Llave::Sistema}},
      {"BITACORA", {"bita_nra", Llave::Nra}},
      {"ESTABLE", {"esta_nra", Llave::Nra}},
      {"DIRECCION", {"ident_pgral", Llave::Nra}},
      {"TELEFONO", {"ident_pgral", Llave::Nra}},
      {"CORREO_ELECTRONICO", {"ident_pgral", Llave::Nra}},
      {"CONAGUA", {"cagu_clve_sis", Llave::Sistema}},
      {"DESAGRE", {"dagr_clve_sis", Llave::Sistema}},
      {"GEMAREPE", {"gmrp_clve_sis", Llave::Sistema}},
      {"EMPMRP", {"emrp_clve_sis", Llave::Sistema}},
      {"TRATREPE", {"trep_clve_sis", Llave::Sistema}},
      {"EMARESPE", {"emar_clve_sis", Llave::Sistema}},
      {"MANREPE", {"marp_clve_sis", Llave::Sistema}},
      {"TRAEMAREP", {"tram_clve_sis", Llave::Sistema}},
      {"MATPRI", {"mapri_clve_sis", Llave::Sistema}},
      {"MANRP", {"manr_clve_sis", Llave::Sistema}},
  };
  // Further columns that the rule reads as NRA columns: the header's and the control tables'
  // copies of the report's NRA, and three that hold other establishments' numbers.
  const QSet<QString> otrasNra = {"CTTRACED.ctcd_nra", "MOVSCLASIFICA.mcla_nra", "CONTROLWSERV.ctrw_nra",
                                  "EMARESPE.emar_nra", "MANRP.manr_nra",         "TRATSUELO.trat_nra"};

  QStringList tablas;
  for (const char* t : kTablasReporte) tablas << QString::fromUtf8(t);
  for (const char* t : kTablasControl) tablas << QString::fromUtf8(t);
  for (const QString& tabla : std::as_const(tablas)) {
    SCOPED_TRACE(tabla.toStdString());
    EXPECT_FALSE(Omitida_Por_Recorridos(tabla));
    // Holds the first matching column in definition order, with the kind of key it is. Moving a
    // key column behind another matching one would therefore change what the walks act on.
    std::optional<std::pair<QString, Llave>> primera;
    for (const QString& columna : Columnas(tabla)) {
      const Llave regla = Regla_Llave(columna);
      if (regla == Llave::Ninguna) continue;
      // In EMARESPE, emar_clve_sis matches first and is kept, emar_clve_emp matches nothing, and
      // emar_nra then reaches the check below, where it passes because it is listed.
      if (!primera) {
        primera = {columna, regla};
        continue;
      }
      // A second system key always fails, and a second NRA column fails unless listed. The lookup
      // uses the table name as spelled in the arrays and the column in lower case, so mcla_NRA
      // must be listed as mcla_nra.
      EXPECT_TRUE(regla == Llave::Nra && otrasNra.contains(tabla + QLatin1Char('.') + columna.toLower()))
          << "column " << columna.toStdString() << " would be taken for a key";
    }
    // Stops the test here because the lines below read the value, which must not be done while the
    // optional is empty.
    ASSERT_TRUE(primera.has_value()) << "no key column";
    const auto it = nombradas.find(tabla);
    if (it != nombradas.end()) {
      // This comparison is case-sensitive, so the spelling in the map must follow the schema:
      // ctcd_Clve_Sis for MOVSCLASIFICA but ctcd_clve_sis for CTTRACED.
      EXPECT_EQ(primera->first, it->second.first);
      EXPECT_EQ(primera->second, it->second.second);
    } else {
      // A table not named in the map must have a system key. The ending is checked as well because
      // the rule also accepts clavedelsistema, which is not the form wanted here.
      EXPECT_EQ(primera->second, Llave::Sistema) << primera->first.toStdString();
      EXPECT_TRUE(primera->first.toLower().endsWith(QLatin1String("_clve_sis")))
          << primera->first.toStdString();
    }
  }

  // A catalogue column read as a key would have the wipe empty the catalogue.
  for (const Catalogo& c : Catalogos()) {
    // Checks the whole table and not just the columns listed in Catalogos, because the walks look
    // at every column name. id_pais, for instance, is reduced to pais and is harmless, but a
    // column ending in _nra right after its prefix would fail.
    for (const QString& columna : Columnas(QString::fromUtf8(c.tabla)))
      EXPECT_EQ(Regla_Llave(columna), Llave::Ninguna) << c.tabla << "." << columna.toStdString();
  }
}

TEST_F(BaseConstruida, LosCatalogosTienenLasColumnasQueSeLeen) {
  for (const Catalogo& c : Catalogos()) {
    const QString tabla = QString::fromUtf8(c.tabla);
    SCOPED_TRACE(c.tabla);
    // Guards the list itself: a report or control table entered among the catalogues by mistake
    // fails here, unless its name happens to start with CAT or NOM. A catalogue with another kind
    // of name has to be added to the four exceptions.
    EXPECT_TRUE(
        tabla.startsWith(QLatin1String("CAT")) || tabla.startsWith(QLatin1String("NOM")) ||
        QStringList({"CLASE", "REPERRTAB", "TIPO_TELEFONO", "TIPO_CORREO_ELECTRONICO"}).contains(tabla));
    const FieldDefs campos = db.TableDefs()[tabla].Fields();
    // Reports each missing column by name and goes on, so the type checks below need not report
    // the same absence again.
    for (const char* columna : c.columnas)
      EXPECT_TRUE(campos.Contains(QString::fromUtf8(columna))) << columna;
    for (const char* columna : c.codigosTexto) {
      // Avoids asking for the type of a field that is not there.
      if (campos.Contains(QString::fromUtf8(columna))) {
        EXPECT_EQ(campos[QString::fromUtf8(columna)].Type, dbText) << columna;
      }
    }
    for (const char* columna : c.numericas) {
      if (campos.Contains(QString::fromUtf8(columna))) {
        EXPECT_TRUE(Es_Numerica(campos[QString::fromUtf8(columna)].Type)) << columna;
      }
    }
  }
  for (const auto& [tabla, iniciales] : Columnas_Iniciales()) {
    // mid returns fewer names when the table is shorter than the expected list, so the joined
    // texts differ and the check fails without reading past the end. The comparison covers both
    // order and spelling.
    const QStringList columnas = Columnas(tabla);
    EXPECT_EQ(columnas.mid(0, iniciales.size()).join(','), iniciales.join(',')) << tabla.toStdString();
  }
}

TEST_F(BaseConstruida, TablasDeControlYDeLaTabla43) {
  // One expected column per row. For tipo only the distinction between text and number counts, so
  // an entry with dbLong is met by any type that Es_Numerica accepts.
  struct Columna {
    const char* tabla;
    const char* nombre;
    int tipo;
    int tamano;  // text size; 0 when any
  };
  const Columna columnas[] = {
      {"CONTROLWSERV", "ctcd_clve_sis", dbText, 10},
      {"CONTROLWSERV", "ctrw_nra", dbText, 13},
      {"CONTROLWSERV", "ctrw_anio", dbText, 0},
      {"CONTROLWSERV", "ctrw_verificado", dbText, 0},
      {"CTTRACED", "ctcd_clve_sis", dbText, 10},
      {"CTTRACED", "ctcd_nra", dbText, 0},
      {"CTTRACED", "ctcd_anio", dbText, 0},
      {"CRITREPORT", "ctre_clve_sis", dbText, 10},
      {"CRITREPORT", "crte_id_crit", dbLong, 0},
      {"CRITREPORT", "ctre_ok", dbText, 0},
      {"CRITREPORT", "ctre_msj", dbText, 0},
      {"ESTABLE", "esta_anio", dbText, 0},
      {"DIRECCION", "tipo_persona", dbText, 0},
      {"DIRECCION", "ctcd_anio", dbText, 0},
      {"DIRECCION", "tipo_direccion", dbText, 0},
      {"TELEFONO", "tipo_telefono", dbText, 0},
      {"CORREO_ELECTRONICO", "tipo_correo_electronico", dbText, 0},
      {"MOVSCLASIFICA", "mcla_NRA", dbText, 13},
      {"CONSCOMB", "comb_tecom", dbText, 10},
      {"CATENEREL", "ctce_id", dbText, 0},
      {"EMARESPE", "emar_nra", dbText, 30},
      {"MANREPE", "marp_moda", dbText, 150},
      {"MANREPE", "marp_otro_res", dbText, 60},
      {"TRAEMAREP", "tram_nom_tra", dbText, 40},
      {"TRAEMAREP", "tram_num_emp", dbText, 30},
  };
  for (const Columna& c : columnas) {
    SCOPED_TRACE(std::string(c.tabla) + "." + c.nombre);
    const FieldDefs campos = db.TableDefs()[QString::fromUtf8(c.tabla)].Fields();
    // Stops at the first missing column, because its definition is read on the next line.
    ASSERT_TRUE(campos.Contains(QString::fromUtf8(c.nombre)));
    const FieldDef f = campos[QString::fromUtf8(c.nombre)];
    if (c.tipo == dbText) {
      // A long text column is accepted where dbText is expected, since what matters here is that
      // the value is held as text.
      EXPECT_TRUE(f.Type == dbText || f.Type == dbMemo) << f.Type;
    } else {
      EXPECT_TRUE(Es_Numerica(f.Type));
    }
    // CONTROLWSERV.ctrw_nra must be exactly 13 wide, neither narrower nor wider, while an entry
    // with 0 leaves the width open.
    if (c.tamano) { EXPECT_EQ(f.Size, c.tamano); }
  }
  // The company-tree tables of table 4.3 as their upgrade creates them, in column order.
  EXPECT_EQ(Columnas("EMARESPE").join(','), "emar_clve_sis,emar_clve_emp,emar_nra");
  EXPECT_EQ(Columnas("MANREPE").join(','),
            "marp_clve_sis,marp_clve_emp,marp_clve,marp_nom,marp_clve_res,marp_c,marp_r,marp_e,marp_t,marp_i,"
            "marp_b,marp_tipo,marp_moda,marp_cant,marp_unid,marp_otro_res");
  EXPECT_EQ(Columnas("TRAEMAREP").join(','),
            "tram_clve_sis,tram_clve_emp,tram_clve_marp,tram_clve_tran,tram_cant,tram_unid,tram_nom_tra,"
            "tram_num_tra,tram_nom_emp,tram_num_emp");
  // Stays empty when the table has no primary index, so the comparison below then fails. The order
  // of the key parts is checked too.
  QStringList primaria;
  const IndexDefs indices = db.TableDefs()["MANREPE"].Indexes();
  for (int i = 0; i < indices.Count(); ++i)
    if (indices[i].Primary) primaria = indices[i].Fields;
  EXPECT_EQ(primaria.join(','), "marp_clve_sis,marp_clve_emp,marp_clve");
  // Table 1.2 widens this column when it finds it narrower.
  EXPECT_GE(db.TableDefs()["MATPRI"].Fields()["mapri_nqui"].Size, 100);
}

// The company-tree tables of table 4.3 as their upgrade makes them: a primary index admits no Null
// part, so a row without its full key is refused. Other report tables keep Null key parts that older
// databases hold (a discharge without a number is renumbered by its form).
TEST_F(BaseConstruida, LasLlavesDeLaTabla43NoAdmitenNulos) {
  for (const char* t : {"EMARESPE", "MANREPE", "TRAEMAREP"}) {
    SCOPED_TRACE(t);
    const TableDef definicion = db.TableDefs()[QString::fromUtf8(t)];
    const FieldDefs campos = definicion.Fields();
    const IndexDefs indices = definicion.Indexes();
    // Counted because the inner check runs only for a primary index: a table without one would
    // otherwise pass without having been tested at all.
    int primarias = 0;
    for (int i = 0; i < indices.Count(); ++i) {
      if (!indices[i].Primary) continue;
      ++primarias;
      for (const QString& columna : indices[i].Fields)
        EXPECT_TRUE(campos[columna].Required) << columna.toStdString();
    }
    EXPECT_EQ(primarias, 1);
  }
  // emar_clve_emp is the one column left out, so its Null is what must be refused. With
  // dbFailOnError the refusal has to arrive as an exception.
  EXPECT_THROW(
      db.Execute("INSERT INTO EMARESPE (emar_clve_sis, emar_nra) VALUES ('k0000a2012', 'N1')", dbFailOnError),
      ErrorBD);
  // marp_clve, the third part of the key, is missing. Without dbFailOnError the refusal must not
  // throw, so the count of 0 on the next line is what proves that the row was turned away.
  db.Execute("INSERT INTO MANREPE (marp_clve_sis, marp_clve_emp) VALUES ('k0000a2012', 99999)");
  EXPECT_EQ(Cuenta("SELECT count(*) FROM MANREPE"), 0);
  // The opposite case: here a Null discharge number must be accepted, and dbFailOnError would turn
  // a refusal into an exception. Making this column required would break the behaviour described
  // above.
  db.Execute("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des) VALUES ('k0000a2012', NULL)", dbFailOnError);
  EXPECT_EQ(Cuenta("SELECT count(*) FROM DESAGRE"), 1);
}

TEST_F(BaseConstruida, TresRelacionesEnCascada) {
  // tabla and columna are the referenced side, foranea and columnaForanea the side that refers to
  // it. The name joins both tables, as in CTTRACED + CONTROLWSERV.
  struct Esperada {
    const char* nombre;
    const char* tabla;
    const char* columna;
    const char* foranea;
    const char* columnaForanea;
  };
  const Esperada esperadas[] = {
      {"CTTRACEDCONTROLWSERV", "CTTRACED", "ctcd_clve_sis", "CONTROLWSERV", "ctcd_clve_sis"},
      {"CTTRACEDMOVSCLASIFICA", "CTTRACED", "ctcd_clve_sis", "MOVSCLASIFICA", "ctcd_Clve_Sis"},
      {"CATENERELCONSCOMB", "CATENEREL", "ctce_id", "CONSCOMB", "comb_tecom"},
  };
  Relations relaciones = db.Relations();
  // The exact count makes an added relation fail as well as a lost one, and the loop then checks
  // each by name.
  ASSERT_EQ(relaciones.Count(), 3);
  for (const Esperada& e : esperadas) {
    SCOPED_TRACE(e.nombre);
    ASSERT_TRUE(relaciones.Contains(QString::fromUtf8(e.nombre)));
    const Relation r = relaciones[QString::fromUtf8(e.nombre)];
    // Only the value from the database is converted to upper case, so the table names in the
    // expected list must be written in capitals.
    EXPECT_EQ(r.Table.toUpper(), QString::fromUtf8(e.tabla));
    EXPECT_EQ(r.ForeignTable.toUpper(), QString::fromUtf8(e.foranea));
    // Equality demands both cascades and no further attribute; a relation that cascaded deletions
    // alone would fail.
    EXPECT_EQ(r.Attributes, dbRelationUpdateCascade | dbRelationDeleteCascade);
    // Makes sure there is exactly one pair of columns before reading element 0.
    ASSERT_EQ(r.Fields.size(), 1);
    EXPECT_EQ(r.Fields[0].Name.toLower(), QString::fromUtf8(e.columna).toLower());
    EXPECT_EQ(r.Fields[0].ForeignName.toLower(), QString::fromUtf8(e.columnaForanea).toLower());
  }

  // A report header carries its control rows with it.
  db.Execute("INSERT INTO CTTRACED (ctcd_clve_sis, ctcd_nra, ctcd_anio) VALUES ('k0000a2012', 'N1', '2012')",
             dbFailOnError);
  // The header row must already be there, because these control rows refer to its key.
  db.Execute(
      "INSERT INTO CONTROLWSERV (ctcd_clve_sis, ctrw_nra, ctrw_anio, ctrw_verificado) VALUES ('k0000a2012', "
      "'N1', '2012', 'S')",
      dbFailOnError);
  db.Execute("INSERT INTO MOVSCLASIFICA (ctcd_Clve_Sis, mcla_NRA) VALUES ('k0000a2012', 'N1')",
             dbFailOnError);
  // Only the header is changed. Both control tables are then searched under the new key, which
  // they can have received only through the update cascade.
  db.Execute("UPDATE CTTRACED SET ctcd_clve_sis = 'k0000b2012' WHERE ctcd_clve_sis = 'k0000a2012'",
             dbFailOnError);
  EXPECT_EQ(Cuenta("SELECT count(*) FROM CONTROLWSERV WHERE ctcd_clve_sis = 'k0000b2012'"), 1);
  EXPECT_EQ(Cuenta("SELECT count(*) FROM MOVSCLASIFICA WHERE ctcd_Clve_Sis = 'k0000b2012'"), 1);
  // Again only the header is touched, so the two counts of 0 show the delete cascade at work.
  db.Execute("DELETE FROM CTTRACED WHERE ctcd_clve_sis = 'k0000b2012'", dbFailOnError);
  EXPECT_EQ(Cuenta("SELECT count(*) FROM CONTROLWSERV"), 0);
  EXPECT_EQ(Cuenta("SELECT count(*) FROM MOVSCLASIFICA"), 0);
}

// A value as a catalogue file writes it: \N for Null, and tab, line break and backslash escaped.
QString Como_Campo(const QVariant& v) {
  // Null has to be told apart first, because as a text it would become an empty field, and an
  // empty field stands for the empty text.
  if (v.isNull()) return QStringLiteral("\\N");
  QString t = v.toString();
  // Backslashes must be doubled before the others are replaced. If a tab were turned into \t
  // first, the backslash just added would be doubled too, and the result would read as a backslash
  // followed by the letter t.
  t.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
      .replace(QLatin1Char('\t'), QLatin1String("\\t"))
      .replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return t;
}

// Compares each file with its table in both directions: a row lost, added or altered by the build
// shows up as a difference. File rows stay in their escaped form, and Como_Campo brings database
// values into that same form, so the file side needs no decoding of its own.
TEST_F(BaseConstruida, CadaArchivoDeCatalogoSeLeeTalComoSeEscribio) {
  QDir dir(QStringLiteral(ZQV_DATA_DIR "/catalogos"));
  const QStringList archivos = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
  // Matches the 96 entries of Catalogos, so a new catalogue file has to be entered there and
  // counted here.
  ASSERT_EQ(archivos.size(), 96);
  for (const QString& archivo : archivos) {
    SCOPED_TRACE(archivo.toStdString());
    QFile f(dir.filePath(archivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Strips the carriage return so that a file saved with Windows line endings compares the same
    // as one without.
    for (QString& l : lineas)
      if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // The line break at the end of the file leaves an empty last piece after the split, which is
    // not a row.
    lineas.removeAll(QString());
    ASSERT_FALSE(lineas.isEmpty());
    const QStringList columnas = lineas.takeFirst().split(QLatin1Char('\t'));
    // Removes the four characters of ".tsv": CATUNID.tsv is loaded into the table CATUNID.
    const QString tabla = archivo.chopped(4);
    const FieldDefs campos = db.TableDefs()[tabla].Fields();
    std::vector<FieldDef> definiciones;
    // Runs parallel to columnas, so the same index gives a column's name in one and its definition
    // in the other.
    for (const QString& c : columnas) definiciones.push_back(campos[c]);

    // Rows compared as sorted sets: numbers by value, everything else character for character.
    QStringList citadas;
    // The query below selects by quoted name in the file's own order, so field i of the record
    // matches column i of the file even when the table has more columns or a different order.
    for (const QString& c : columnas) citadas << QLatin1Char('"') + c + QLatin1Char('"');
    // Both sides go through this function with the same column index, so one value written in two
    // ways ends up as the same text. A number in the file such as 5.0 and a stored 5 both become
    // 5.
    auto Normaliza = [&](int i, const QString& campo) {
      const int tipo = definiciones[i].Type;
      // Null is settled before the type is looked at; otherwise \N in a numeric or yes/no column
      // would be reported as a bad value.
      if (campo == QLatin1String("\\N")) return campo;
      if (tipo == dbBoolean) {
        // Yes/no columns: a file may write 1 or -1 for yes and 0 for no.
        const QString t = campo.toLower();
        // The word forms are accepted as well because the database side passes through QVariant,
        // which writes a bool as true or false.
        const bool si = t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true");
        EXPECT_TRUE(si || t == QLatin1String("0") || t == QLatin1String("false"))
            << columnas[i].toStdString() << " = \"" << campo.toStdString() << '"';
        return QString::fromLatin1(si ? "true" : "false");
      }
      // Text is left exactly as it is, so a code that lost its leading zero, 02 turned into 2,
      // shows up as a difference.
      if (!Es_Numerica(tipo)) return campo;
      bool numero = false;
      const double valor = campo.toDouble(&numero);
      // A numeric column holds numbers or Null; any other text would fail the program's sums.
      EXPECT_TRUE(numero) << columnas[i].toStdString() << " = \"" << campo.toStdString() << '"';
      // Fifteen significant digits are as many as a double reliably carries, so noise in its last
      // bits does not count as a change. A text that is not a number has already failed above and
      // is returned unchanged.
      return numero ? QString::number(valor, 'g', 15) : campo;
    };
    QStringList delArchivo;
    for (const QString& linea : std::as_const(lineas)) {
      // Splitting on raw tabs is enough, because a tab inside a value is written as the two
      // characters \t.
      const QStringList partes = linea.split(QLatin1Char('\t'));
      // Guards the indexing in Normaliza: a row with more fields than the header would read past
      // definiciones.
      ASSERT_EQ(partes.size(), columnas.size());
      QStringList fila;
      for (int i = 0; i < partes.size(); ++i) fila << Normaliza(i, partes[i]);
      delArchivo << fila.join(QLatin1Char('\t'));
    }
    QStringList deLaBase;
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM \"%2\"").arg(citadas.join(QStringLiteral(", ")), tabla),
        dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList fila;
      for (int i = 0; i < columnas.size(); ++i) {
        const QVariant v = rs.Fields(i).Value();
        const FieldDef& campo = definiciones[i];
        // The engine refuses a text longer than its column.
        if (campo.Type == dbText && campo.Size > 0 && !v.isNull()) {
          EXPECT_LE(v.toString().size(), campo.Size)
              << columnas[i].toStdString() << " = " << v.toString().toStdString();
        }
        // The value is escaped first and normalised afterwards, so it reaches Normaliza in the
        // same form as a field taken from the file.
        fila << Normaliza(i, Como_Campo(v));
      }
      deLaBase << fila.join(QLatin1Char('\t'));
    }
    // The query has no ORDER BY, so the order of its rows is not guaranteed, and both lists are
    // sorted. They stay lists and not sets, so a row that appears twice on one side only is still
    // noticed.
    delArchivo.sort();
    deLaBase.sort();
    // A difference here does not end the loop, so the remaining files are still compared.
    EXPECT_EQ(deLaBase, delArchivo);
  }
}

}  // namespace
