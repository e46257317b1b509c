#include "backup/CopiaDatos.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>

#include "core/Arranque.h"
#include "core/ColumnaClave.h"
#include "core/Globales.h"
#include "platform/db/Citas.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"

namespace zqv::backup {

namespace {

// The year column of the establishment tables whose rows are taken from their latest year.
QString Columna_Anio(const QString& tabla) {
  const QString t = tabla.toUpper();
  if (t == QLatin1String("ESTABLE")) return QStringLiteral("esta_anio");
  if (t == QLatin1String("DIRECCION") || t == QLatin1String("TELEFONO") ||
      t == QLatin1String("CORREO_ELECTRONICO"))
    return QStringLiteral("ctcd_anio");
  return {};
}

// Column names of a table as the database holds them.
QStringList Columnas(db::Database& base, const QString& tabla) {
  auto rs =
      base.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE 0").arg(db::Cita(tabla)), db::dbOpenSnapshot);
  QStringList nombres;
  const auto campos = rs.Fields();
  for (int i = 0; i < campos.Count(); ++i) nombres << campos[i].Name();
  rs.Close();
  return nombres;
}

// Errors by which a table refuses one row (a repeated key, a missing related row, a required or
// invalid value); any other error means the copy itself cannot go on.
bool Es_Renglon_Rechazado(const db::ErrorBD& e) {
  switch (e.Number()) {
    case 6:
    case 3022:
    case 3163:
    case 3200:
    case 3201:
    case 3314:
    case 3317:
    case 3464:
      return true;
    default:
      return false;
  }
}

}  // namespace

CopiaDatos::CopiaDatos(ClavesCopia claves, InformeCopia informe)
    : claves_(std::move(claves)), informe_(std::move(informe)) {}

void CopiaDatos::Rechazo(const QString& descripcion) {
  ++rechazados_;
  sys::Escribe_Bitacora(QStringLiteral("Copia_Datos_De_Tablas\n") + descripcion);
  if (informe_) informe_(descripcion);
}

void CopiaDatos::Copia_Datos_De_Tablas(db::Database& dbBaseDest, db::Database& dbBaseOrig,
                                       const QString& strTabla, const QString& strCampoClave,
                                       const QString& strNra, const QString& strClaveSys) {
  const core::TipoColumnaClave tipo = core::Tipo_Parte_Clave(core::Parte_Clave_Columna(strCampoClave));
  if (tipo == core::TipoColumnaClave::Ninguna) throw db::ErrorBD::DeNumero(3265, strCampoClave);
  const bool porNra = tipo == core::TipoColumnaClave::Nra;
  const QString anioNuevo = QString::number(claves_.anio);
  const QString tabla = db::Cita(strTabla);
  const QString clave = db::Cita(strCampoClave);

  // Which source rows: the report's, or the establishment's (of its latest year where the table
  // keeps one row set per year).
  QString condicion = QStringLiteral("%1 = ?").arg(clave);
  QVariantList valores{porNra ? strNra : strClaveSys};
  const QString columnaAnio = porNra ? Columna_Anio(strTabla) : QString();
  if (!columnaAnio.isEmpty()) {
    auto rs = dbBaseOrig.OpenRecordset(
        QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?").arg(db::Cita(columnaAnio), tabla, clave),
        valores, db::dbOpenSnapshot);
    const QVariant ultimo = rs.Eof() ? QVariant() : rs.Fields(0).Value();
    rs.Close();
    // The establishment's rows of the new year are there already when its latest year is the new
    // year; copying them onto themselves would only repeat them.
    if (ultimo.isNull()) return;
    if (&dbBaseDest == &dbBaseOrig || dbBaseDest.Name() == dbBaseOrig.Name()) {
      if (ultimo.toString().trimmed() == anioNuevo) return;
    }
    condicion += QStringLiteral(" AND %1 = ?").arg(db::Cita(columnaAnio));
    valores << ultimo;
  }

  // The source is read whole before anything is added, so rows added under the new key in the
  // same database never come back into the loop. It is read in the order it was stored: a lookup
  // through an index returns rows sorted by its columns, and rows whose order means something (the
  // sources of a water right) would come back in another order.
  auto origen =
      dbBaseOrig.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(tabla, condicion),
                               valores, db::dbOpenSnapshot);

  // Columns copied by name: those the destination also has, never the row number of NODOS.
  QSet<QString> destino;
  for (const QString& c : Columnas(dbBaseDest, strTabla)) destino.insert(c.toLower());
  const auto campos = origen.Fields();
  QStringList nombres;
  std::vector<int> indices;
  for (int i = 0; i < campos.Count(); ++i) {
    const QString nombre = campos[i].Name();
    const QString menor = nombre.toLower();
    if (menor == QLatin1String("nodo_clve") || !destino.contains(menor)) continue;
    nombres << nombre;
    indices.push_back(i);
  }

  // Columns that take the new values in every row.
  QList<std::pair<QString, QVariant>> fijas{
      {strCampoClave, porNra ? claves_.Clave_NRA_Nueva : claves_.Clave_Sis_Nueva}};
  if (!columnaAnio.isEmpty()) fijas.append({columnaAnio, anioNuevo});
  if (strTabla.compare(QLatin1String("CTTRACED"), Qt::CaseInsensitive) == 0) {
    fijas.append({QStringLiteral("ctcd_nra"), claves_.Clave_NRA_Nueva});
    fijas.append({QStringLiteral("ctcd_clve_sis"), claves_.Clave_Sis_Nueva});
    fijas.append({QStringLiteral("ctcd_anio"), anioNuevo});
    // The receipt number and date belong to the report the authority received, not to a new year.
    if (claves_.nuevoPeriodo) {
      fijas.append({QStringLiteral("ctcd_bita"), QVariant()});
      fijas.append({QStringLiteral("ctcd_flle"), QVariant()});
    }
  }
  QStringList columnas;
  QList<int> posicionFija;  // for each fixed value, the column it fills
  for (const auto& [columna, valor] : fijas) {
    int j = -1;
    for (int k = 0; k < nombres.size(); ++k)
      if (nombres[k].compare(columna, Qt::CaseInsensitive) == 0) j = k;
    if (j < 0) {
      nombres << columna;
      indices.push_back(-1);
      j = int(nombres.size()) - 1;
    }
    posicionFija << j;
  }
  for (const QString& n : nombres) columnas << db::Cita(n);
  QStringList marcas;
  for (int k = 0; k < nombres.size(); ++k) marcas << QStringLiteral("?");

  if (!origen.Eof()) {
    // A destination without one of the key or year columns fails here, before any row.
    db::Statement alta = dbBaseDest.Prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabla, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        db::dbFailOnError);
    for (; !origen.Eof(); origen.MoveNext()) {
      QVariantList fila;
      fila.reserve(nombres.size());
      for (int idx : indices) fila << (idx >= 0 ? campos[idx].Value() : QVariant());
      for (int f = 0; f < fijas.size(); ++f) fila[posicionFija[f]] = fijas[f].second;
      try {
        alta.Execute(fila);
      } catch (const db::ErrorBD& e) {
        // A row the table refuses (a repeated key, a required value) is left out; the next goes on.
        // A full disk or a failing file is no refusal: the copy stops and the caller undoes it.
        if (!Es_Renglon_Rechazado(e)) throw;
        Rechazo(e.Description());
      }
    }
  }
  origen.Close();

  if (strTabla.compare(QLatin1String("CONTROLWSERV"), Qt::CaseInsensitive) == 0) {
    // The new period counts as checked at the authority's service; a table that refuses the row
    // simply goes without it (any other error stops the copy, as for the copied rows).
    try {
      dbBaseDest.Execute(
          QStringLiteral("INSERT INTO CONTROLWSERV (ctrw_nra, ctcd_clve_sis, ctrw_anio, "
                         "ctrw_verificado) VALUES (?, ?, ?, ?)"),
          QVariantList{claves_.Clave_NRA_Nueva, claves_.Clave_Sis_Nueva, anioNuevo, QStringLiteral("S")},
          db::dbFailOnError);
    } catch (const db::ErrorBD& e) {
      if (!Es_Renglon_Rechazado(e)) throw;
    }
  }
}

std::vector<TablaCopia> Tablas_Copia_Reporte(db::Database& origen, const QString& jurisdiccion,
                                             bool edicionEstatal) {
  std::vector<TablaCopia> t = {
      {"ESTABLE", "esta_nra"},         {"DIRECCION", "ident_pgral"},
      {"TELEFONO", "ident_pgral"},     {"CORREO_ELECTRONICO", "ident_pgral"},
      {"CTTRACED", "ctcd_clve_sis"},   {"CONTROLWSERV", "ctcd_clve_sis"},
      {"DIAGRAMA", "diag_clve_sis"},   {"DESCPRO", "depro_clve_sis"},
      {"NODOS", "nodo_clve_sis"},      {"TRANSFEREN", "tran_clve_sis"},
      {"LINKS", "link_clve_sis"},      {"MATPRI", "mapri_clve_sis"},
      {"PCONSUM", "pcon_clve_sis"},    {"FORALMIN", "fain_clve_sis"},
      {"PRODUCTO", "prod_clve_sis"},   {"ALMAPROD", "almp_clve_sis"},
      {"CONENER", "coen_clve_sis"},    {"PROCOM", "prco_clve_sis"},
      {"CONSCOMB", "comb_clve_sis"},   {"DUCTEMI", "duce_clve_sis"},
      {"PGENER", "pgen_clve_sis"},     {"CONTAPARMNOR", "copn_clve_sis"},
      {"SISEQUIC", "sieq_clve_sis"},   {"EMIATM", "eatm_clve_sis"},
      {"OEMIATM", "eatm_clve_sis"},    {"CONAGUA", "cagu_clve_sis"},
      {"FUENEXT", "fuex_clve_sis"},    {"DESAGRE", "dagr_clve_sis"},
      {"TRAAGURES", "tagr_clve_sis"},  {"TIPODESC", "tide_clve_sis"},
      {"EMIDESAGUA", "emag_clve_sis"}, {"TOTEMISAGUA", "toea_clve_sis"},
      {"OPEMIAGUA", "opag_clve_sis"},  {"TOTOTEMISA", "tooe_clve_sis"},
  };
  const std::vector<TablaCopia> peligrosos = {
      {"GEMAREPE", "gmrp_clve_sis"}, {"TRANREPE", "trrp_clve_sis"}, {"ANIOGEN", "agen_clve_sis"},
      {"CARALMAC", "caal_clve_sis"}, {"GENALREP", "garp_clve_sis"}, {"FORALREPE", "farp_clve_sis"},
  };
  const bool estatal = jurisdiccion == QLatin1String("E");
  if (!estatal) {
    t.insert(t.end(), peligrosos.begin(), peligrosos.end());
    if (core::Existe_Tabla(origen, QStringLiteral("EMARESPE"))) {
      t.insert(t.end(),
               {{"EMARESPE", "emar_clve_sis"}, {"MANREPE", "marp_clve_sis"}, {"TRAEMAREP", "tram_clve_sis"}});
    } else {
      t.insert(t.end(), {{"EMPMRP", "emrp_clve_sis"}, {"TRATREPE", "trep_clve_sis"}});
    }
    t.insert(t.end(), {{"EMPMANRP", "empr_clve_sis"},
                       {"MANRP", "manr_clve_sis"},
                       {"INFOATRECO", "info_clve_sis"},
                       {"TRATSUELO", "trat_clve_sis"}});
  } else if (edicionEstatal) {
    t.insert(t.end(), {{"GEMARESOLUR", "gmrs_clve_sis"},
                       {"TRANRESOLUR", "trars_clve_sis"},
                       {"DESTRESOLUR", "desrs_clve_sis"},
                       {"EMPMANRESOLUR", "emprs_clve_sis"},
                       {"MANRESOLUR", "manrs_clve_sis"},
                       {"MANTDRESOLUR", "mtrars_clve_sis"}});
    t.insert(t.end(), peligrosos.begin(), peligrosos.end());
  }
  t.insert(t.end(), {{"INSUZOLP", "insu_clve_sis"},
                     {"IDENSUST", "idsu_clve_sis"},
                     {"MANESUST", "masu_clve_sis"},
                     {"EMITRANS", "emtr_clve_sis"},
                     {"ECACCI", "eacc_clve_sis"},
                     {"ACPRCTCN", "apcc_clve_sis"},
                     {"PREVSUST", "prev_clve_sis"},
                     {"DISPSUST", "disu_clve_sis"},
                     {"DIFINSUS", "difi_clve_sis"},
                     {"METDITRASU", "medi_clve_sis"},
                     {"TRADISUS", "tdis_clve_sis"},
                     {"RAZEMITRA", "rzem_clve_sis"}});
  if (estatal && edicionEstatal) t.push_back({"GENEMRUVIBR", "gnrv_clve_sis"});
  t.push_back({"OBACLASUG", "obco_clve_sis"});
  return t;
}

void Recupera_Datos(const InformeCopia& informe) {
  core::Globales& g = core::G();
  db::Database& base = g.gdbBase;
  CopiaDatos copia(ClavesCopia{g.gsReporte[0], g.gsClaveMenu, g.gsReporte[1], g.gnAnioReporte, true},
                   informe);
  // A period copied in part is worse than none: the rows stay only when every table went through.
  db::Transaccion transaccion(base);
  for (const TablaCopia& t : Tablas_Copia_Reporte(base, g.gsJurisdiccion, g.gbEdicionEstatal))
    copia.Copia_Datos_De_Tablas(base, base, t.tabla, t.campoClave, g.gsReporte[1], g.gsReporte[0]);
  transaccion.Commit();
}

}  // namespace zqv::backup
