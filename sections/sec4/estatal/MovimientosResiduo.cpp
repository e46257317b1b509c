/*
 * Reads and writes one movement's rows in TRANRESOLUR and DESTRESOLUR, turning columns into the
 * texts of the pop-up grid cells and back. Reading and saving must stay mirror images: a code and
 * its detail share a cell through Une_Codigo and Divide_Codigo, and addresses go through
 * Texto_Direccion and Lee_Direccion. Both tables are keyed by report, waste and movement number. A
 * destination row can hold its type alone, so kSqlDestinoCapturado decides whether there is a
 * destination to show or clear.
 */
#include "sections/sec4/estatal/MovimientosResiduo.h"

#include <cmath>

#include "core/Busquedas.h"
#include "core/LecturaNumeros.h"
#include "core/FormatoTexto.h"
#include "core/PiezasEtiqueta.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::estatal {
namespace {

using core::Actualiza_O_Agrega;
using core::Campo;
using core::Celda;
using core::Recortado_O_Nulo;

// What the destination pop-up stores of a destination, the type aside.
const QStringList kColumnasDestinoCapturado = {
    "desrs_momadf", "desrs_otr_momadf", "desrs_nom", "desrs_naut", "desrs_calle", "desrs_numext", "desrs_numint",
    "desrs_col",    "desrs_pais",       "desrs_enfe", "desrs_dlmn", "desrs_cant",  "desrs_unid"};

// The placeholders take the report, the waste number and the movement number, in that order;
// values bound before or after them must line up.
const QString kSqlClaveDestino =
    QStringLiteral("desrs_clve_sis = ? AND desrs_clve_gmrs = ? AND desrs_clve_trars = ?");

QStringList Vacias(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString();
  return l;
}

// The address columns of a table by their prefix ("trars_", "desrs_").
QString Texto_Direccion_Guardada(db::Database& base, const db::Recordset& rs, const QString& p) {
  Direccion d{Campo(rs, p + "calle"),
              Campo(rs, p + "numext"),
              Campo(rs, p + "numint"),
              Campo(rs, p + "col"),
              Campo(rs, p + "pais"),
              QString(),
              QString()};
  // The row holds catalogue ids and the cell shows names. The municipality is looked up only once
  // the state's name was found, in step with Texto_Direccion, which writes no municipality without
  // a state.
  const QString enfe = Campo(rs, p + "enfe");
  if (!enfe.isEmpty())
    d.estado =
        core::Busca_Valor(base, QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED WHERE ctef_id = ?"),
                          QStringLiteral("ctef_id"), enfe, QStringLiteral("ctef_nomb"), {enfe});
  const QString dlmn = Campo(rs, p + "dlmn");
  if (!d.estado.isEmpty() && !dlmn.isEmpty())
    d.municipio =
        core::Busca_Valor(base, QStringLiteral("SELECT ctdm_id, ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"),
                          QStringLiteral("ctdm_id"), dlmn, QStringLiteral("ctdm_nomb"), {dlmn});
  return Texto_Direccion(d);
}

// Column names and values of an address cell; nothing when the cell is empty, so a stored
// address stays.
void Agrega_Direccion(db::Database& base, const QString& p, const QString& celda, QStringList& columnas,
                      QVariantList& valores) {
  if (celda.trimmed().isEmpty()) return;
  const Direccion d = Lee_Direccion(celda);
  // Names and values are matched by position, so a column appended here needs its value appended
  // in the same order. A piece missing from a non-empty cell stores Null over the old value.
  columnas << p + "calle" << p + "numext" << p + "numint" << p + "col" << p + "pais" << p + "enfe";
  valores << Recortado_O_Nulo(d.calle) << Recortado_O_Nulo(d.numeroExterior)
          << Recortado_O_Nulo(d.numeroInterior) << Recortado_O_Nulo(d.colonia) << Recortado_O_Nulo(d.pais);
  const QString estado =
      d.estado.isEmpty()
          ? QString()
          : core::Busqueda_Repetida(base, core::kSqlEntidadPorNombre)({d.estado});
  valores << Recortado_O_Nulo(estado);
  // The municipality is searched together with the id of the state found above, because the same
  // name can occur in several states. A name the catalogue lacks under that state is stored as
  // Null.
  if (!estado.isEmpty() && !d.municipio.isEmpty()) {
    db::Recordset rs = base.OpenRecordset(
        core::kSqlMunicipioPorNombre, {d.municipio, estado}, db::dbOpenSnapshot);
    columnas << p + "dlmn";
    valores << (rs.Eof() ? QVariant() : rs.Fields(0).Value());
  }
}

}  // namespace

// True as soon as one listed column is not NULL, be it only a 0 or an empty text. It is built from
// the list above at start-up, so it must stay defined after that list, and a static initialiser in
// another source file cannot count on it being filled. Elimina_Destino clears the same list.
const QString kSqlDestinoCapturado =
    QStringLiteral("COALESCE(") + kColumnasDestinoCapturado.join(QStringLiteral(", ")) + QStringLiteral(") IS NOT NULL");

// Two statements replace a prior read: the first corrects an existing row, the second adds a row
// of the type alone when none exists. The other destination columns are left as they are.
void Guarda_Tipo_Movimiento(db::Database& base, const Movimiento& m, const QString& codigo) {
  const QVariantList clave = {m.reporte, m.residuo, m.numero};
  // NULL needs its own test, since in SQL a comparison with NULL is not true and a row without a
  // type would be passed over. The code is bound twice, around the three key values.
  base.Execute(QStringLiteral("UPDATE DESTRESOLUR SET desrs_tipoDestino = ? WHERE ") + kSqlClaveDestino +
                   QStringLiteral(" AND (desrs_tipoDestino IS NULL OR desrs_tipoDestino <> ?)"),
               QVariantList{codigo} + clave + QVariantList{codigo}, db::dbFailOnError);
  base.Execute(QStringLiteral("INSERT INTO DESTRESOLUR (desrs_clve_sis, desrs_clve_gmrs, desrs_clve_trars, "
                              "desrs_tipoDestino) SELECT ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM DESTRESOLUR "
                              "WHERE ") +
                   kSqlClaveDestino + QStringLiteral(")"),
               clave + QVariantList{codigo} + clave, db::dbFailOnError);
}

std::optional<QStringList> Lee_Transporte(db::Database& base, const Movimiento& m) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM TRANRESOLUR WHERE trars_clve_sis = ? AND trars_clve_gmrs = ? AND trars_clve = ? "
          "ORDER BY trars_clve"),
      {m.reporte, m.residuo, m.numero}, db::dbOpenSnapshot);
  if (rs.Eof()) return std::nullopt;
  QStringList f = Vacias(kColumnasTransporte);
  f[1] = Campo(rs, "trars_clve");
  // D, S and M stand alone in the cell; SF brings trars_dias_frec and O brings trars_otro_frec
  // after a colon. Any other stored code leaves the cell blank.
  const QString frec = Campo(rs, "trars_frec");
  if (frec == QLatin1String("D") || frec == QLatin1String("S") || frec == QLatin1String("M"))
    f[kTrFrecuencia] = frec;
  else if (frec == QLatin1String("SF"))
    f[kTrFrecuencia] = Une_Codigo(frec, Campo(rs, "trars_dias_frec"));
  else if (frec == QLatin1String("O"))
    f[kTrFrecuencia] = Une_Codigo(frec, Campo(rs, "trars_otro_frec"));
  f[kTrCantidad] = Campo(rs, "trars_cant");
  const QString unidad = Campo(rs, "trars_unid");
  // Guarda_Transporte holds the reverse mapping, kg to 2 and ton to 3, so a unit added here has to
  // be added there as well.
  f[kTrUnidad] = unidad == QLatin1String("2")   ? QStringLiteral("kg")
                 : unidad == QLatin1String("3") ? QStringLiteral("ton")
                                                : QString();
  if (!Campo(rs, "trars_nom").isEmpty()) f[kTrNombre] = "[Nombre:" + Campo(rs, "trars_nom") + "]";
  if (!Campo(rs, "trars_naut").isEmpty())
    f[kTrAutorizacion] = QString::fromUtf8("[Autorización:") + Campo(rs, "trars_naut") + "]";
  f[kTrDireccion] = Texto_Direccion_Guardada(base, rs, QStringLiteral("trars_"));
  return f;
}

void Guarda_Transporte(db::Database& base, const Movimiento& m, const QStringList& celdas) {
  const QString f = Celda(celdas, kTrFrecuencia).trimmed();
  const CodigoDescripcion frecuencia = Divide_Codigo(f);
  const QVariant detalle = frecuencia.descripcion ? Recortado_O_Nulo(*frecuencia.descripcion) : QVariant();
  const QString unidad = Celda(celdas, kTrUnidad).trimmed();
  const QVariant cantidad = core::Valor_Numero(Celda(celdas, kTrCantidad), QStringLiteral("Cantidad"));
  QStringList columnas = {"trars_frec", "trars_dias_frec", "trars_otro_frec", "trars_cant",
                          "trars_unid", "trars_nom",       "trars_naut"};
  // The detail goes to one column by code and Null to the other: "SF:x" puts x in trars_dias_frec,
  // "O:x" puts it in trars_otro_frec, and "D" leaves both Null. Since both columns are always
  // written, changing the frequency also clears the detail of the former one.
  QVariantList valores = {
      Recortado_O_Nulo(frecuencia.codigo),
      frecuencia.codigo == QLatin1String("SF") ? detalle : QVariant(),
      frecuencia.codigo == QLatin1String("O") ? detalle : QVariant(),
      cantidad,
      unidad == QLatin1String("kg")    ? QVariant(QStringLiteral("2"))
      : unidad == QLatin1String("ton") ? QVariant(QStringLiteral("3"))
                                       : QVariant(),
      Recortado_O_Nulo(core::Valor_Etiqueta(Celda(celdas, kTrNombre), QStringLiteral("Nombre"))),
      Recortado_O_Nulo(
          core::Valor_Etiqueta(Celda(celdas, kTrAutorizacion), QString::fromUtf8("Autorización")))};
  Agrega_Direccion(base, QStringLiteral("trars_"), Celda(celdas, kTrDireccion), columnas, valores);
  Actualiza_O_Agrega(base, QStringLiteral("TRANRESOLUR"), {"trars_clve_sis", "trars_clve_gmrs", "trars_clve"},
                     {m.reporte, m.residuo, m.numero}, columnas, valores);
}

void Elimina_Transporte(db::Database& base, const Movimiento& m) {
  // One transaction spans both steps and is committed only after Elimina_Destino has returned, so
  // the transport's removal does not become final on its own.
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM TRANRESOLUR WHERE trars_clve_sis = ? AND trars_clve_gmrs = ? AND "
                              "trars_clve = ?"),
               {m.reporte, m.residuo, m.numero}, db::dbFailOnError);
  Elimina_Destino(base, m);
  transaccion.Commit();
}

bool Existe_Transporte(db::Database& base, const Movimiento& m) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT trars_clve_sis FROM TRANRESOLUR WHERE trars_clve = ? AND trars_clve_sis = ? AND "
                     "trars_clve_gmrs = ?"),
      {m.numero, m.reporte, m.residuo}, db::dbOpenSnapshot);
  return !rs.Eof();
}

std::optional<QStringList> Lee_Destino(db::Database& base, const Movimiento& m) {
  // The added condition passes over a row that holds only the type, so such a movement reads as
  // having no destination.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM DESTRESOLUR WHERE ") + kSqlClaveDestino + QStringLiteral(" AND ") +
          kSqlDestinoCapturado,
      {m.reporte, m.residuo, m.numero}, db::dbOpenSnapshot);
  if (rs.Eof()) return std::nullopt;
  QStringList f = Vacias(kColumnasDestino);
  f[kDeModalidad] = Une_Codigo(Campo(rs, "desrs_momadf"), Campo(rs, "desrs_otr_momadf"));
  if (!Campo(rs, "desrs_nom").isEmpty()) f[kDeNombre] = "[Nombre:" + Campo(rs, "desrs_nom") + "]";
  if (!Campo(rs, "desrs_naut").isEmpty())
    f[kDeAutorizacion] = QString::fromUtf8("[Autorización:") + Campo(rs, "desrs_naut") + "]";
  f[kDeDireccion] = Texto_Direccion_Guardada(base, rs, QStringLiteral("desrs_"));
  f[kDeCantidad] = Campo(rs, "desrs_cant");
  // The unit is shown as stored, because Guarda_Destino writes the cell's text and not a code;
  // TRANRESOLUR, by contrast, keeps 2 or 3.
  f[kDeUnidad] = Campo(rs, "desrs_unid");
  return f;
}

void Guarda_Destino(db::Database& base, const Movimiento& m, const QString& descripcionTipo,
                    const QStringList& celdas) {
  const QString descripcion = descripcionTipo.trimmed();
  const QString tipo = core::Busca_Valor(
      base, QStringLiteral("SELECT cve_tipoDestino, descripcion FROM CATDESTRP WHERE descripcion = ?"),
      QStringLiteral("descripcion"), descripcion, QStringLiteral("cve_tipoDestino"), {descripcion});
  const CodigoDescripcion modalidad = Divide_Codigo(Celda(celdas, kDeModalidad));
  QStringList columnas = {"desrs_tipoDestino", "desrs_momadf", "desrs_otr_momadf", "desrs_nom",
                          "desrs_naut",        "desrs_cant",   "desrs_unid"};
  // The quantity is written even when blank, as a 0, so a saved destination satisfies
  // kSqlDestinoCapturado and Lee_Destino finds it again although its name, authorisation and
  // address are empty.
  QVariantList valores = {
      tipo, Recortado_O_Nulo(modalidad.codigo),
      modalidad.descripcion ? Recortado_O_Nulo(*modalidad.descripcion) : QVariant(),
      Recortado_O_Nulo(core::Valor_Etiqueta(Celda(celdas, kDeNombre), QStringLiteral("Nombre"))),
      Recortado_O_Nulo(
          core::Valor_Etiqueta(Celda(celdas, kDeAutorizacion), QString::fromUtf8("Autorización"))),
      // A destination carries what was generated, as typed; a blank quantity has always been 0.
      core::Numero_O_Cero(Celda(celdas, kDeCantidad), QStringLiteral("Cantidad")),
      Celda(celdas, kDeUnidad)};
  Agrega_Direccion(base, QStringLiteral("desrs_"), Celda(celdas, kDeDireccion), columnas, valores);
  Actualiza_O_Agrega(base, QStringLiteral("DESTRESOLUR"),
                     {"desrs_clve_sis", "desrs_clve_gmrs", "desrs_clve_trars"},
                     {m.reporte, m.residuo, m.numero}, columnas, valores);
}

void Elimina_Destino(db::Database& base, const Movimiento& m) {
  // The type was chosen in the table, which still shows it: deleting the destination (or its
  // transport) in a pop-up leaves it stored, as a row of the type alone.
  const QVariantList clave = {m.reporte, m.residuo, m.numero};
  // A row without a type, NULL or empty, has nothing left to keep and is deleted whole; COALESCE
  // folds both cases into one test.
  base.Execute(QStringLiteral("DELETE FROM DESTRESOLUR WHERE ") + kSqlClaveDestino +
                   QStringLiteral(" AND COALESCE(desrs_tipoDestino, '') = ''"),
               clave, db::dbFailOnError);
  // The join puts " = NULL, " between the names and the last one gets its own ending: desrs_momadf
  // = NULL, desrs_otr_momadf = NULL, up to desrs_unid = NULL. The closing condition leaves rows
  // that hold only a type unwritten.
  base.Execute(QStringLiteral("UPDATE DESTRESOLUR SET ") +
                   kColumnasDestinoCapturado.join(QStringLiteral(" = NULL, ")) + QStringLiteral(" = NULL WHERE ") +
                   kSqlClaveDestino + QStringLiteral(" AND ") + kSqlDestinoCapturado,
               clave, db::dbFailOnError);
}

std::optional<QString> Texto_Residuo_Movimiento(db::Database& base, const QString& reporte,
                                                long long residuo) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT gmrs_resi, gmrs_otro_resi, ctsr_desc FROM GEMARESOLUR, CATSUBRS WHERE gmrs_clve_sis = ? "
          "AND gmrs_resi = ctsr_id AND gmrs_clve = ? ORDER BY gmrs_clve"),
      {reporte, residuo}, db::dbOpenSnapshot);
  std::optional<QString> texto;
  // A text in gmrs_otro_resi replaces the catalogue description: residue 7 with "lodos" gives "7:
  // lodos", and without it "7: " and ctsr_desc. Should several rows match, the last one that
  // yields a text wins.
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString r = Campo(rs, "gmrs_resi"), o = Campo(rs, "gmrs_otro_resi");
    if (o.isEmpty())
      texto = r + QStringLiteral(": ") + Campo(rs, "ctsr_desc");
    else if (!r.isEmpty())
      texto = r + QStringLiteral(": ") + o;
  }
  return texto;
}

QString Unidad_Residuo(db::Database& base, const QString& reporte, long long residuo) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT gmrs_unid FROM GEMARESOLUR WHERE gmrs_clve_sis = ? AND gmrs_clve = ?"),
      {reporte, residuo}, db::dbOpenSnapshot);
  if (rs.Eof()) return {};
  const QString unidad = Campo(rs, "gmrs_unid");
  // The codes are those of trars_unid; a missing row and an unknown code both end in an empty
  // text.
  if (unidad == QLatin1String("2")) return QStringLiteral("kg");
  if (unidad == QLatin1String("3")) return QStringLiteral("ton");
  return {};
}

}  // namespace zqv::sec4::estatal
