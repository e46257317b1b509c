/*
 * Reads the stored reports for the catalogue list with queries on CTTRACED, ESTABLE and DIRECCION.
 * Abre_Lista_Reportes hands back an open snapshot for the caller to walk; the look-ups open their
 * own, use the first row at most and close it before returning. They search by NRA and year
 * together, and an empty optional or false means that no row matched.
 */
#include "catalogue/ListaReportes.h"

#include "core/Busquedas.h"

namespace zqv::catalogo {

QStringList Encabezados_Lista(int columnas) {
  // The order must follow ColumnaLista, since a heading belongs to its column by position alone.
  // The last two of the 17 columns have blank headings.
  static const QStringList encabezados = {
      QStringLiteral("Reporte de Criterios"),
      QStringLiteral("Nombre del establecimiento"),
      QStringLiteral("# de identificación estatal"),
      QStringLiteral("Año de reporte"),
      QStringLiteral("Actividad productiva del establecimiento"),
      QStringLiteral("# de licencia ambiental"),
      QStringLiteral("         L F         "),
      QStringLiteral("Nombre del técnico responsable"),
      QStringLiteral("Entidad Federativa"),
      QStringLiteral("Municipio"),
      QStringLiteral("     Calle     "),
      QStringLiteral("Número Exterior"),
      QStringLiteral("Número Interior"),
      QStringLiteral("Número de Identificación Estatal"),
      QStringLiteral("Licencia de Funcionamiento"),
      QString(),
      QString(),
  };
  // Asking for 14 keeps positions 0 to 13 and drops the state licence and the two blank headings;
  // a request above 17 gives 17.
  return encabezados.mid(0, std::min<qsizetype>(columnas, encabezados.size()));
}

db::Recordset Abre_Lista_Reportes(db::Database& base) {
  return base.OpenRecordset(
      QStringLiteral("SELECT DISTINCT CTTRACED.*, ESTABLE.* FROM CTTRACED INNER JOIN ESTABLE "
                     "ON CTTRACED.ctcd_anio = ESTABLE.esta_anio AND CTTRACED.ctcd_nra = ESTABLE.esta_nra "
                     "ORDER BY ESTABLE.esta_nomc, CTTRACED.ctcd_anio"),
      db::dbOpenSnapshot);
}

std::optional<DomicilioReporte> Busca_Domicilio_Reporte(db::Database& base, const QString& nra,
                                                        const QString& anio) {
  // The values are bound by position: year first, then NRA, the reverse of this function's
  // parameter order.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT DIRECCION.calle, DIRECCION.numero_exterior, DIRECCION.numero_interior, "
          "CATENFED.CTEF_NOMB, CATDELMN.CTDM_NOMB "
          "FROM (DIRECCION INNER JOIN CATENFED ON DIRECCION.entidad_federativa = CATENFED.CTEF_ID) "
          "INNER JOIN CATDELMN ON DIRECCION.delegacion_municipio = CATDELMN.CTDM_ID "
          "WHERE DIRECCION.tipo_persona = 'M' AND DIRECCION.ctcd_anio = ? AND DIRECCION.ident_pgral = ? "
          "ORDER BY DIRECCION.tipo_persona"),
      {anio, nra}, db::dbOpenSnapshot);
  // Stays empty unless a row is found, which keeps a missing address distinct from one whose
  // fields are blank.
  std::optional<DomicilioReporte> domicilio;
  if (!rs.Eof()) {
    domicilio = DomicilioReporte{core::Texto_Campo(rs[QStringLiteral("calle")]),
                                 core::Texto_Campo(rs[QStringLiteral("numero_exterior")]),
                                 core::Texto_Campo(rs[QStringLiteral("numero_interior")]),
                                 core::Texto_Campo(rs[QStringLiteral("CTEF_NOMB")]),
                                 core::Texto_Campo(rs[QStringLiteral("CTDM_NOMB")])};
  }
  rs.Close();
  return domicilio;
}

std::optional<QString> Clave_Reporte(db::Database& base, const QString& nra, const QString& anio) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT ctcd_clve_sis FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"), {nra, anio},
      db::dbOpenSnapshot);
  std::optional<QString> clave;
  if (!rs.Eof()) clave = core::Texto_Campo(rs[QStringLiteral("ctcd_clve_sis")]);
  rs.Close();
  return clave;
}

// Trims both values before binding; Clave_Reporte and Busca_Domicilio_Reporte bind theirs as
// received.
bool Existe_Establecimiento_Periodo(db::Database& base, const QString& nra, const QString& anio) {
  db::Recordset rs =
      base.OpenRecordset(QStringLiteral("SELECT esta_nra FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"),
                         {core::Recorta_Blancos(nra), core::Recorta_Blancos(anio)}, db::dbOpenSnapshot);
  const bool existe = !rs.Eof();
  rs.Close();
  return existe;
}

}  // namespace zqv::catalogo
