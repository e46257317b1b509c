#include "report/DatosSecciones.h"

#include <utility>
#include <vector>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "platform/db/Recordset.h"

namespace zqv::report {

namespace {

using Tablas = std::vector<std::pair<const char*, const char*>>;

bool Alguna_Tiene_Datos(db::Database& base, const Tablas& tablas, const QString& clave) {
  for (const auto& [tabla, campo] : tablas) {
    if (Tabla_Tiene_Datos(base, QString::fromLatin1(tabla), QString::fromLatin1(campo), clave)) return true;
  }
  return false;
}

// A row of the report's energy consumption in one of the given areas.
bool Consumo_En_Areas(db::Database& base, const QString& clave, const QString& areas) {
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT coen_clve_sis FROM CONENER WHERE coen_clve_sis = ? AND coen_arco IN (%1) LIMIT 1")
          .arg(areas),
      {clave}, db::dbOpenSnapshot);
  const bool hay = !rs.Eof();
  rs.Close();
  return hay;
}

}  // namespace

bool Tabla_Tiene_Datos(db::Database& base, const QString& tabla, const QString& campo, const QString& clave) {
  if (clave.isEmpty()) return false;
  try {
    // The table and column names are the program's own constants; only the key is a value.
    auto rs = base.OpenRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tabla, campo),
                                 {clave}, db::dbOpenSnapshot);
    const bool hay = !rs.Eof();
    rs.Close();
    return hay;
  } catch (const std::exception& e) {
    core::Escribe_Bitacora(tabla + QStringLiteral("\r\n") + core::Descripcion_Error(e));
    return false;
  }
}

bool Tiene_Datos_Secciones_I_II(db::Database& base, const QString& clave) {
  if (Alguna_Tiene_Datos(base,
                         {{"DIAGRAMA", "diag_clve_sis"},
                          {"NODOS", "nodo_clve_sis"},
                          {"DESCPRO", "depro_clve_sis"},
                          {"MATPRI", "mapri_clve_sis"},
                          {"PRODUCTO", "prod_clve_sis"}},
                         clave))
    return true;
  if (Consumo_En_Areas(base, clave, QStringLiteral("'PP', 'AE', 'SA'"))) return true;
  if (Consumo_En_Areas(base, clave, QStringLiteral("'SE'"))) return true;
  return Alguna_Tiene_Datos(base,
                            {{"PROCOM", "prco_clve_sis"},
                             {"CONSCOMB", "comb_clve_sis"},
                             {"DUCTEMI", "duce_clve_sis"},
                             {"CONTAPARMNOR", "copn_clve_sis"},
                             {"EMIATM", "eatm_clve_sis"},
                             {"OEMIATM", "eatm_clve_sis"}},
                            clave);
}

bool Tiene_Datos_Seccion_III(db::Database& base, const QString& clave) {
  return Alguna_Tiene_Datos(base,
                            {{"CONAGUA", "cagu_clve_sis"},
                             {"DESAGRE", "dagr_clve_sis"},
                             {"EMIDESAGUA", "emag_clve_sis"},
                             {"TOTEMISAGUA", "toea_clve_sis"}},
                            clave);
}

bool Tiene_Datos_Seccion_IV(db::Database& base, const QString& clave) {
  return Alguna_Tiene_Datos(base,
                            {{"GEMAREPE", "gmrp_clve_sis"},
                             {"TRANREPE", "trrp_clve_sis"},
                             {"CARALMAC", "caal_clve_sis"},
                             {"GENALREP", "garp_clve_sis"},
                             {"EMPMRP", "emrp_clve_sis"},
                             {"INFOATRECO", "info_clve_sis"},
                             {"TRATSUELO", "trat_clve_sis"},
                             {"EMARESPE", "emar_clve_sis"},
                             {"MANREPE", "marp_clve_sis"},
                             {"TRAEMAREP", "tram_clve_sis"},
                             {"EMPMANRP", "empr_clve_sis"},
                             {"MANRP", "manr_clve_sis"},
                             {"TRATREPE", "trep_clve_sis"}},
                            clave);
}

bool Tiene_Datos_Seccion_V(db::Database& base, const QString& clave) {
  return Alguna_Tiene_Datos(base,
                            {{"INSUZOLP", "insu_clve_sis"},
                             {"IDENSUST", "idsu_clve_sis"},
                             {"EMITRANS", "emtr_clve_sis"},
                             {"ECACCI", "eacc_clve_sis"},
                             {"ACPRCTCN", "apcc_clve_sis"},
                             {"PREVSUST", "prev_clve_sis"},
                             {"DISPSUST", "disu_clve_sis"},
                             {"DIFINSUS", "difi_clve_sis"},
                             {"TRADISUS", "tdis_clve_sis"},
                             {"RAZEMITRA", "rzem_clve_sis"}},
                            clave);
}

bool Tiene_Datos_Seccion_VI(db::Database& base, const QString& clave) {
  return Alguna_Tiene_Datos(base, {{"GENEMRUVIBR", "gnrv_clve_sis"}}, clave);
}

}  // namespace zqv::report
