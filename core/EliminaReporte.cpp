#include "core/EliminaReporte.h"

#include "core/ImagenesDiagrama.h"
#include "platform/db/Constantes.h"
#include "platform/db/Esquema.h"

namespace zqv::core {

using zqv::db::Database;

namespace {

// A report table and its system-key column.
struct TablaReporte {
  const char* tabla;
  const char* columna;
};

// Observations, then Section V back to Section I.
constexpr TablaReporte kAntesDeTabla43[] = {
    {"OBACLASUG", "obco_clve_sis"},  {"RAZEMITRA", "rzem_clve_sis"}, {"TRADISUS", "tdis_clve_sis"},
    {"METDITRASU", "medi_clve_sis"}, {"DIFINSUS", "difi_clve_sis"},  {"DISPSUST", "disu_clve_sis"},
    {"PREVSUST", "prev_clve_sis"},   {"ACPRCTCN", "apcc_clve_sis"},  {"ECACCI", "eacc_clve_sis"},
    {"EMITRANS", "emtr_clve_sis"},   {"MANESUST", "masu_clve_sis"},  {"IDENSUST", "idsu_clve_sis"},
    {"INSUZOLP", "insu_clve_sis"},   {"TRATSUELO", "trat_clve_sis"}, {"INFOATRECO", "info_clve_sis"},
};

// Table 4.3 in its company-tree layout, present once the table 4.3 form has created it.
constexpr TablaReporte kTabla43Arbol[] = {
    {"EMARESPE", "emar_clve_sis"},
    {"MANREPE", "marp_clve_sis"},
    {"TRAEMAREP", "tram_clve_sis"},
};

// The earliest layout's rows that a database with the company tree may still hold for a report
// (a restored older backup, a migration not yet run). Left behind, they would surface again in a
// later report of the same key, and a new period builds its key from the previous report's.
constexpr TablaReporte kTabla43AntiguaSiExiste[] = {
    {"TRATREPE", "trep_clve_sis"},
    {"EMPMRP", "emrp_clve_sis"},
};

// Table 4.3 by modality, in both variants.
constexpr TablaReporte kTabla43Modalidad[] = {
    {"EMPMANRP", "empr_clve_sis"},
    {"MANRP", "manr_clve_sis"},
};

// Table 4.3 in the earliest layout.
constexpr TablaReporte kTabla43Antigua[] = {
    {"TRATREPE", "trep_clve_sis"},
    {"EMPMRP", "emrp_clve_sis"},
    {"EMPMANRP", "empr_clve_sis"},
    {"MANRP", "manr_clve_sis"},
};

// Noise and vibration and the solid and special-handling waste tables: every report is worked on
// under the state jurisdiction, so these hold report rows like any other section.
constexpr TablaReporte kEstatales[] = {
    {"GENEMRUVIBR", "gnrv_clve_sis"},    {"MANDESTRESOLUR", "mdesrs_clve_sis"},
    {"MANTDRESOLUR", "mtrars_clve_sis"}, {"MANRESOLUR", "manrs_clve_sis"},
    {"EMPMANRESOLUR", "emprs_clve_sis"}, {"DESTRESOLUR", "desrs_clve_sis"},
    {"TRANRESOLUR", "trars_clve_sis"},   {"GEMARESOLUR", "gmrs_clve_sis"},
    {"ESPRORE", "espr_clve_sis"},        {"RERESO", "rere_clve_sis"},
    {"TRARESISOL", "trar_clve_sis"},     {"GEMATRARUM", "gema_clve_sis"},
};

// Section IV to Section I.
constexpr TablaReporte kDespuesDeTabla43[] = {
    {"FORALREPE", "farp_clve_sis"},    {"GENALREP", "garp_clve_sis"},  {"CARALMAC", "caal_clve_sis"},
    {"TRANREPE", "trrp_clve_sis"},     {"GEMAREPE", "gmrp_clve_sis"},  {"ANIOGEN", "agen_clve_sis"},
    {"TOTOTEMISA", "tooe_clve_sis"},   {"OPEMIAGUA", "opag_clve_sis"}, {"TOTEMISAGUA", "toea_clve_sis"},
    {"EMIDESAGUA", "emag_clve_sis"},   {"TIPODESC", "tide_clve_sis"},  {"TRAAGURES", "tagr_clve_sis"},
    {"DESAGRE", "dagr_clve_sis"},      {"FUENEXT", "fuex_clve_sis"},   {"CONAGUA", "cagu_clve_sis"},
    {"OEMIATM", "eatm_clve_sis"},      {"EMIATM", "eatm_clve_sis"},    {"SISEQUIC", "sieq_clve_sis"},
    {"CONTAPARMNOR", "copn_clve_sis"}, {"PGENER", "pgen_clve_sis"},    {"DUCTEMI", "duce_clve_sis"},
    {"CONSCOMB", "comb_clve_sis"},     {"PROCOM", "prco_clve_sis"},    {"CONENER", "coen_clve_sis"},
    {"ALMAPROD", "almp_clve_sis"},     {"PRODUCTO", "prod_clve_sis"},  {"FORALMIN", "fain_clve_sis"},
    {"PCONSUM", "pcon_clve_sis"},      {"MATPRI", "mapri_clve_sis"},
};

// Criterion results, classification, web-service mark, then the diagram's tables.
constexpr TablaReporte kDiagramaYControl[] = {
    {"CRITREPORT", "ctre_clve_sis"}, {"MOVSCLASIFICA", "ctcd_clve_sis"}, {"CONTROLWSERV", "ctcd_clve_sis"},
    {"NODOS", "nodo_clve_sis"},      {"LINKS", "link_clve_sis"},         {"DIAGRAMA", "diag_clve_sis"},
    {"TRANSFEREN", "tran_clve_sis"}, {"DESCPRO", "depro_clve_sis"},
};

// The establishment's rows of the report year, found by NRA and year.
struct TablaRegistro {
  const char* tabla;
  const char* columnaNRA;
  const char* columnaAnio;
};

constexpr TablaRegistro kRegistro[] = {
    {"TELEFONO", "ident_pgral", "ctcd_anio"},  {"CORREO_ELECTRONICO", "ident_pgral", "ctcd_anio"},
    {"DIRECCION", "ident_pgral", "ctcd_anio"}, {"CONTROLWSERV", "ctrw_nra", "ctrw_anio"},
    {"ESTABLE", "esta_nra", "esta_anio"},
};

void Elimina_De_Tabla(Database& base, const TablaReporte& t, const QString& clave) {
  base.Execute(
      QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(t.tabla), QLatin1String(t.columna)),
      {clave}, zqv::db::dbFailOnError);
}

template <std::size_t N>
void Elimina_Por_Clave(Database& base, const TablaReporte (&tablas)[N], const QString& clave) {
  for (const auto& t : tablas) Elimina_De_Tabla(base, t, clave);
}

}  // namespace

QStringList Elimina_Renglones_Reporte(Database& base, const QString& strClaveNRA, const QString& strClaveZQV,
                                      int anio) {
  const QString anioTexto = QString::number(anio);
  zqv::db::Transaccion transaccion(base);
  Elimina_Por_Clave(base, kAntesDeTabla43, strClaveZQV);
  if (base.TableDefs().Contains(QStringLiteral("EMARESPE"))) {
    Elimina_Por_Clave(base, kTabla43Arbol, strClaveZQV);
    for (const auto& t : kTabla43AntiguaSiExiste)
      if (base.TableDefs().Contains(QString::fromLatin1(t.tabla))) Elimina_De_Tabla(base, t, strClaveZQV);
    Elimina_Por_Clave(base, kTabla43Modalidad, strClaveZQV);
  } else {
    Elimina_Por_Clave(base, kTabla43Antigua, strClaveZQV);
  }
  Elimina_Por_Clave(base, kEstatales, strClaveZQV);
  Elimina_Por_Clave(base, kDespuesDeTabla43, strClaveZQV);
  const QStringList imagenes = Imagenes_De_Diagramas(base, strClaveZQV);
  Elimina_Por_Clave(base, kDiagramaYControl, strClaveZQV);
  base.Execute(QStringLiteral("DELETE FROM CTTRACED WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
               {strClaveZQV, anioTexto}, zqv::db::dbFailOnError);
  for (const auto& t : kRegistro)
    base.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ?")
                     .arg(QLatin1String(t.tabla), QLatin1String(t.columnaNRA), QLatin1String(t.columnaAnio)),
                 {strClaveNRA, anioTexto}, zqv::db::dbFailOnError);
  transaccion.Commit();
  return imagenes;
}

}  // namespace zqv::core
