/*
 * Answers how much data a report holds, table by table, and reads and writes the receipt data of a
 * received report. Bloques_Secciones describes Sections 1 to 5 as rows of text plus table and key
 * column, and Respuesta_Renglon turns one such row into its answer. Count rows go through
 * Revisa_Datos_De_Tabla, which accepts just the tables it finds in fixed lists; flag rows query
 * CONENER directly. The counts and flags use the global database, while the two receipt functions
 * work on the database they are given. The receipt is stored by updating a header that already
 * exists, then the BITACORA row of the same NRA.
 */
#include "classification/ResumenSecciones.h"

#include "core/Busquedas.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/SeccionesReporte.h"
#include "platform/db/Recordset.h"

namespace zqv::clasificacion {

namespace {

// The registration's contact tables, keyed by the NRA: counted beside the sections' tables.
constexpr core::TablaReporte kContactos[] = {{"TELEFONO", "ident_pgral"}, {"CORREO_ELECTRONICO", "ident_pgral"}};

// The table and key column the check list and the printable report's cover may count; null for
// any other.
const core::TablaReporte* Busca_Contable(const QString& tabla, const QString& campo) {
  // Spaces around the names and letter case are ignored, so " telefono " with "IDENT_PGRAL"
  // matches the first contact entry. Both names must match the same entry: a known table with
  // another table's key column finds nothing.
  const auto es = [&](const core::TablaReporte& t) {
    return tabla.trimmed().compare(QLatin1String(t.tabla), Qt::CaseInsensitive) == 0 &&
           campo.trimmed().compare(QLatin1String(t.campo), Qt::CaseInsensitive) == 0;
  };
  // Six sections are searched although the blocks below cover five. The address of the entry
  // itself is returned, so the section lists must outlive this call.
  for (int seccion = 1; seccion <= 6; ++seccion)
    for (const core::TablaReporte& t : core::Tablas_De_Seccion(seccion))
      if (es(t)) return &t;
  // The contact tables belong to no section list and are tried last. The array has static storage,
  // so a pointer into it stays valid.
  for (const core::TablaReporte& t : kContactos)
    if (es(t)) return &t;
  return nullptr;
}

RenglonSeccion T(const char* texto) { return {RenglonSeccion::Titulo, QString::fromUtf8(texto), {}, {}}; }
// The caption is decoded as UTF-8 because it carries accents; table and column names are plain
// ASCII, for which Latin-1 gives the same text.
RenglonSeccion C(const char* texto, const char* tabla, const char* campo) {
  return {RenglonSeccion::Cuenta, QString::fromUtf8(texto), QString::fromLatin1(tabla),
          QString::fromLatin1(campo)};
}

}  // namespace

QString Revisa_Datos_De_Tabla(const QString& strTabla, const QString& strCampo, const QString& strClaveZQV,
                              const QString& strClaveNRA) {
  // This test comes before the table lookup, so with two empty keys even an unknown table yields
  // an empty answer instead of the refusal text.
  if (strClaveZQV.isEmpty() && strClaveNRA.isEmpty()) return {};
  const core::TablaReporte* t = Busca_Contable(strTabla, strCampo);
  // Both names go into one arg call, which replaces the two markers in a single pass; a "%2"
  // inside the table name is therefore not replaced in turn.
  if (!t)
    return QStringLiteral("La tabla '%1' con el campo '%2' no se revisa en la lista de verificación.")
        .arg(strTabla, strCampo);
  // The system key wins when both are given. The contact tables are keyed by the NRA, so a caller
  // counting them has to leave strClaveZQV empty, or the NRA column is compared with the wrong
  // key.
  const QString clave = strClaveZQV.isEmpty() ? strClaveNRA : strClaveZQV;
  try {
    // SQL parameters cannot stand for table or column names, so those are written into the text,
    // taken from the list entry and not from the arguments. The key is bound.
    auto rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                                  .arg(QLatin1String(t->tabla), QLatin1String(t->campo)),
                                              {clave}, db::dbOpenSnapshot);
    // COUNT(*) without grouping returns exactly one row, even for an empty table, so the field is
    // read without testing Eof.
    const int n = rs.Fields(0).Value().toInt();
    rs.Close();
    // Three rows give "3 Registros contenidos" and zero rows give an empty text, not a "0".
    return n > 0 ? QString::number(n) + QStringLiteral(" Registros contenidos") : QString();
  } catch (const std::exception& e) {
    // The error travels in the same text as a count would, so a caller that treats any non-empty
    // answer as data present also takes an error for data.
    return core::Descripcion_Error(e);
  }
}

const std::vector<BloqueSeccion>& Bloques_Secciones() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held. The second number of a block is stored apart from its rows and is not derived from them:
  // Section 1 has 13 for 13 rows, Section 2 has 11 for 10 and Section 3 has 8 for 7. Adding or
  // removing a row does not change it.
  static const std::vector<BloqueSeccion> bloques = {
      {1,
       13,
       {T("Diagrama de operación y funcionamiento"),
        C("Diagramas detectados", "DIAGRAMA", "diag_clve_sis"),
        C("Nodos detectados", "NODOS", "nodo_clve_sis"),
        T("Tabla resúmen"),
        C("Actividades detectadas", "DESCPRO", "depro_clve_sis"),
        T("1.2 INSUMOS"),
        C("Total de insumos", "MATPRI", "mapri_clve_sis"),
        T("1.3 PRODUCTOS Y SUBPRODUCTOS. (No incluye subproductos y combustibles formulados que se "
          "produjeron y se "
          "consumieron en la misma planta)"),
        C("Total de productos", "PRODUCTO", "prod_clve_sis"),
        T("1.4.1 Consumo anual de combustibles para uso energético"),
        {RenglonSeccion::BanderaCombustibles, QStringLiteral("Reporta combustibles"),
         QStringLiteral("CONENER"), QStringLiteral("coen_clve_sis")},
        T("1.4.2 Consumo anual, autogeneración y transferencia de energía eléctrica"),
        {RenglonSeccion::BanderaElectrica, QStringLiteral("Consumo detectado"), QStringLiteral("CONENER"),
         QStringLiteral("coen_clve_sis")}}},
      {2,
       11,
       {T("2.1.1  Características de la  maquinaria, equipo o actividad que genera contaminantes"),
        C("Actividades, equipos o maquinarias detectados", "PROCOM", "prco_clve_sis"),
        C("Combustibles asociados", "CONSCOMB", "comb_clve_sis"),
        T("2.1.2  Características de las chimeneas y ductos de descarga de las emisiones conducidas en la "
          "Tabla "
          "anterior 2.1.1"),
        C("Chimeneas o ductos detectados", "DUCTEMI", "duce_clve_sis"),
        T("2.2 CONTAMINANTES ATMOSFÉRICOS NORMADOS"),
        C("Equipos normados detectados", "CONTAPARMNOR", "copn_clve_sis"), T("2.3 EMISIONES ANUALES"),
        C("Total de emisiones al aire detectadas", "EMIATM", "eatm_clve_sis"),
        C("Total de otras emisiones al aire detectadas", "OEMIATM", "eatm_clve_sis")}},
      {3,
       8,
       {T("3.1 APROVECHAMIENTO. Registro de las fuentes de extracción de agua por el establecimiento."),
        C("No. de registros de extracción", "CONAGUA", "cagu_clve_sis"),
        T("3.2.1 Descargas a cuerpos receptores que sean aguas o bienes nacionales (emisión)y al "
          "alcantarillado "
          "(transferencia)"),
        C("No. de descargas", "DESAGRE", "dagr_clve_sis"),
        T("3.2.3  Emisiones y transferencias anuales de las descargas de aguas residuales"),
        C("Parámetros", "EMIDESAGUA", "emag_clve_sis"),
        C("Total de Parámetros", "TOTEMISAGUA", "toea_clve_sis")}},
      {4,
       8,
       {T("4.1 REGISTRO DE GENERACIÓN Y TRANSFERENCIA DE RESIDUOS PELIGROSOS"),
        C("Residuos peligrosos generados", "GEMAREPE", "gmrp_clve_sis"),
        C("Transferencias detectadas", "TRANREPE", "trrp_clve_sis"),
        T("4.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO"),
        C("Almacenes reportados", "CARALMAC", "caal_clve_sis"),
        C("Residuos almacenados", "GENALREP", "garp_clve_sis"), T("4.3 MANEJO DE RESIDUOS PELIGROSOS"),
        C("Residuos tratados", "EMPMRP", "emrp_clve_sis")}},
      {5,
       17,
       {T("5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO"),
        C("Insumos utilizados", "INSUZOLP", "insu_clve_sis"), C("Sustancias", "IDENSUST", "idsu_clve_sis"),
        T("5.2 EMISIONES  Y TRANSFERENCIA"), C("Total de emisiones", "EMITRANS", "emtr_clve_sis"),
        T("5.3 EMISIONES POR ACCIDENTE"), C("Total de emisiones", "ECACCI", "eacc_clve_sis"),
        T("5.4.1 ACTIVIDADES DE PREVENCIÓN Y CONTROL DE LA CONTAMINACIÓN"),
        C("Insumos", "ACPRCTCN", "apcc_clve_sis"), C("Sustancias", "PREVSUST", "prev_clve_sis"),
        T("5.4.2 DISPOSICION FINAL DE SUSTANCIAS DENTRO DEL ESTABLECIMIENTO"),
        C("Disposición de insumos", "DISPSUST", "disu_clve_sis"),
        C("Sustancias", "DIFINSUS", "difi_clve_sis"), T("5.5 TRATAMIENTO Y DISPOSICIÓN DE SUSTANCIAS"),
        C("Tratamiento", "TRADISUS", "tdis_clve_sis"),
        T("5.6 RAZONES DE LOS CAMBIOS EN EMISIONES Y/O TRANSFERENCIA DE SUSTANCIAS"),
        C("Razones registradas", "RAZEMITRA", "rzem_clve_sis")}},
  };
  return bloques;
}

QString Respuesta_Renglon(const RenglonSeccion& r, const QString& claveZQV) {
  switch (r.tipo) {
    case RenglonSeccion::Titulo:
      return {};
    case RenglonSeccion::Cuenta:
      // The NRA is passed empty, so an empty system key ends in an empty answer without a query.
      return Revisa_Datos_De_Tabla(r.tabla, r.campo, claveZQV, QString());
    case RenglonSeccion::BanderaCombustibles:
    case RenglonSeccion::BanderaElectrica: {
      // Both flag rows name the same table and column; coen_arco alone tells them apart. A report
      // whose single CONENER row has 'SE' answers "SI" for electricity and empty for fuels.
      const QString areas = r.tipo == RenglonSeccion::BanderaCombustibles
                                ? QStringLiteral("('PP', 'AE', 'SA')")
                                : QStringLiteral("('SE')");
      const QString hallada = core::Busca_Valor(
          core::G().gdbBase,
          QStringLiteral("SELECT coen_clve_sis FROM CONENER WHERE coen_arco IN %1 AND coen_clve_sis = ?")
              .arg(areas),
          QStringLiteral("coen_clve_sis"), claveZQV, QStringLiteral("coen_clve_sis"), {claveZQV});
      // The column searched and the column returned are the same, so the value carries no news;
      // what counts is whether one came back. Unlike a count, an exception from this lookup goes
      // on to the caller.
      return hallada.trimmed().isEmpty() ? QString() : QStringLiteral("SI");
    }
  }
  // Reached just for a tipo outside the enumeration; it gives that case a defined result.
  return {};
}

DatosRecepcion Carga_Datos_Recepcion(db::Database& base, const QString& nra, int anio) {
  DatosRecepcion d;
  // Should several headers share the NRA and year, the lowest rowid is taken, the same row
  // Guarda_Datos_Recepcion updates, so what is shown is what gets edited.
  auto rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT ctcd_bita, ctcd_flle FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ? ORDER BY rowid"),
      {nra, QString::number(anio)}, db::dbOpenSnapshot);
  // Without a header the flag stays false and the texts empty, which lets the caller tell a
  // missing row from one stored blank.
  if (!rs.Eof()) {
    d.hayEncabezado = true;
    d.registro = rs[QStringLiteral("ctcd_bita")].toString();
    d.fecha = rs[QStringLiteral("ctcd_flle")].toString();
  }
  rs.Close();
  // BITACORA is searched by NRA without a year, so the reports of one registration share a single
  // gestor across years.
  auto bita = base.OpenRecordset(QStringLiteral("SELECT bita_gestor FROM BITACORA WHERE bita_nra = ?"), {nra},
                                 db::dbOpenSnapshot);
  if (!bita.Eof()) {
    d.hayBitacora = true;
    d.gestor = bita[QStringLiteral("bita_gestor")].toString();
  }
  bita.Close();
  return d;
}

bool Guarda_Datos_Recepcion(db::Database& base, const QString& nra, int anio, const DatosRecepcion& datos) {
  db::Transaccion transaccion(base);
  // The subquery narrows the update to the first matching header, leaving later ones of the same
  // NRA and year untouched.
  base.Execute(
      QStringLiteral("UPDATE CTTRACED SET ctcd_bita = ?, ctcd_flle = ? WHERE rowid = (SELECT rowid FROM "
                     "CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ? ORDER BY rowid LIMIT 1)"),
      {datos.registro.trimmed(), datos.fecha.trimmed(), nra, QString::number(anio)}, db::dbFailOnError);
  // The count belongs to the latest statement, so it must be read before the next Execute. Leaving
  // here skips both the BITACORA write and the Commit.
  if (base.RecordsAffected() == 0) return false;
  base.Execute(QStringLiteral("UPDATE BITACORA SET bita_nra = ?, bita_gestor = ? WHERE bita_nra = ?"),
               {nra, datos.gestor.trimmed(), nra}, db::dbFailOnError);
  // No BITACORA row was changed, so the NRA has none yet and gets its first; testing after the
  // update avoids a second row for an NRA that has one.
  if (base.RecordsAffected() == 0)
    base.Execute(QStringLiteral("INSERT INTO BITACORA (bita_nra, bita_gestor) VALUES (?, ?)"),
                 {nra, datos.gestor.trimmed()}, db::dbFailOnError);
  // Both writes have succeeded by now; an exception in either leaves the function before this
  // point.
  transaccion.Commit();
  return true;
}

}  // namespace zqv::clasificacion
