/*
 * Reads, saves and deletes the wastes handled under one management modality of a report, with
 * their transports and the destinations of each transport. The three levels hang together by
 * number: a transport row carries its waste's number, a destination row both its waste's and its
 * transport's, so deletions go from the bottom up. Loads turn columns into grid cell texts,
 * joining codes with descriptions and addresses into one text, and saves split the same texts
 * again, so each pair must agree on labels and cell positions. Wastes have to be saved first,
 * since their save hands out the numbers the lower levels use.
 */
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"

#include <QVariant>
#include <utility>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/PiezasEtiqueta.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::manejo {
namespace {

using core::Campos;

using core::Actualiza_O_Agrega;
using core::Recortado_O_Nulo;

// Gives an empty text both when no row matches and when the column is blank; Lee_Autorizacion runs
// its own query because it has to tell these two apart.
QString Uno(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  return rs.Eof() ? QString() : core::Texto_Campo(rs.Fields(0).Value());
}

// The catalogue look-ups a load or a save repeats on its rows, each key read once: queries for
// every row made a large table open and save in seconds.
struct Catalogos {
  explicit Catalogos(db::Database& base)
      : unidades(base),
        nombreEstado(base, QStringLiteral("SELECT ctef_nomb FROM CATENFED WHERE ctef_id = ?")),
        nombreMunicipio(base, QStringLiteral("SELECT ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?")),
        claveEstado(base, core::kSqlEntidadPorNombre),
        claveMunicipio(base, core::kSqlMunicipioPorNombre) {}
  const core::CatalogoUnidades unidades;
  core::Busqueda_Repetida nombreEstado, nombreMunicipio, claveEstado, claveMunicipio;
};

// Serves COUNT and MAX alike. MAX over no rows still returns one row holding null, and null
// converts to 0, so the first waste of a modality gets number 0 + 1 = 1.
int Cuenta(db::Database& base, const QString& sql, const QVariantList& valores) {
  db::Recordset rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  return rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
}

// The address columns a cell gives: the parts by their labels, the state by its name and the
// municipality by its name within that state. An empty cell gives none, so a stored address
// stays; without a state or a municipality name the municipality column is left as it was.
void Agrega_Direccion(Catalogos& catalogos, const QString& prefijo, const QString& celda, Campos& campos) {
  if (celda.trimmed().isEmpty()) return;
  const estatal::Direccion d = estatal::Lee_Direccion(celda);
  campos << std::pair{prefijo + QStringLiteral("calle"), Recortado_O_Nulo(d.calle)}
         << std::pair{prefijo + QStringLiteral("numext"), Recortado_O_Nulo(d.numeroExterior)}
         << std::pair{prefijo + QStringLiteral("numint"), Recortado_O_Nulo(d.numeroInterior)}
         << std::pair{prefijo + QStringLiteral("col"), Recortado_O_Nulo(d.colonia)}
         << std::pair{prefijo + QStringLiteral("pais"), Recortado_O_Nulo(d.pais)};
  const QString estado = catalogos.claveEstado({d.estado});
  campos << std::pair{prefijo + QStringLiteral("enfe"), Recortado_O_Nulo(estado)};
  if (!estado.isEmpty() && !d.municipio.isEmpty())
    campos << std::pair{
        prefijo + QStringLiteral("dlmn"),
        Recortado_O_Nulo(catalogos.claveMunicipio({d.municipio, estado}))};
}

// The address cell of a stored row: the state and municipality by name, a state the catalogue
// lacks dropping both.
QString Texto_Direccion(Catalogos& catalogos, db::Recordset& rs, const QString& prefijo) {
  // The prefix lets one routine serve three tables with the same column endings: "manrs_" with
  // "calle" reads manrs_calle, "mtrars_" reads mtrars_calle.
  auto v = [&](const char* campo) { return core::Texto_Campo(rs[prefijo + QString::fromLatin1(campo)]); };
  estatal::Direccion d{v("calle"), v("numext"), v("numint"), v("col"), v("pais"), {}, {}};
  if (!v("enfe").isEmpty())
    d.estado = catalogos.nombreEstado({v("enfe")});
  if (!d.estado.isEmpty() && !v("dlmn").isEmpty())
    d.municipio = catalogos.nombreMunicipio({v("dlmn")});
  return estatal::Texto_Direccion(d);
}

// Cant1 with 12 gives [Cant1:12], while an empty value gives an empty cell instead of [Cant1:].
// The saves fetch the value back through Valor_Etiqueta by the same label, so a label must be
// changed in the load and the save together.
QString Pieza_Sin_Blanco(const QString& etiqueta, const QString& valor) {
  return valor.isEmpty() ? QString()
                         : QLatin1Char('[') + etiqueta + QLatin1Char(':') + valor + QLatin1Char(']');
}

}  // namespace

// ---- Wastes --------------------------------------------------------------------------------

QString Clave_Modalidad(db::Database& base, const QString& descripcion) {
  return Uno(base, QStringLiteral("SELECT ctmm_clve FROM CATTMOMA WHERE ctmm_desc = ?"), {descripcion});
}

QString Descripcion_Modalidad(db::Database& base, const QString& clave) {
  return Uno(base, QStringLiteral("SELECT ctmm_desc FROM CATTMOMA WHERE ctmm_clve = ?"), {clave});
}

// A modality counts when the report has both its authorisation row and at least one waste under
// it; one of the two alone is passed over. The first in the catalogue's row order wins, whatever
// order they were entered in. The report is bound twice, once for each EXISTS.
QString Primera_Modalidad_Guardada(db::Database& base, const QString& reporte) {
  return Uno(
      base,
      QStringLiteral("SELECT ctmm_clve FROM CATTMOMA WHERE EXISTS (SELECT 1 FROM EMPMANRESOLUR WHERE "
                     "emprs_clve_sis = ? AND emprs_moma = ctmm_clve) AND EXISTS (SELECT 1 FROM MANRESOLUR "
                     "WHERE manrs_clve_sis = ? AND manrs_moma = ctmm_clve) ORDER BY rowid LIMIT 1"),
      {reporte, reporte});
}

// No row gives nullopt, a row with a blank number gives an empty text; Guarda_Residuos relies on
// the difference to create a missing row even when the authorisation is empty.
std::optional<QString> Lee_Autorizacion(db::Database& base, const Modalidad& m) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT emprs_naut FROM EMPMANRESOLUR WHERE emprs_clve_sis = ? AND emprs_moma = ?"),
      {m.reporte, m.clave}, db::dbOpenSnapshot);
  if (rs.Eof()) return std::nullopt;
  return core::Texto_Campo(rs.Fields(0).Value());
}

// The cell numbers are a contract with Guarda_Residuos and Clave_Repeticion: 1 is the waste's
// number, 3 the address, 6 the residue code with its description, 7 and 8 quantity and unit. Cell
// 5 is left unset here and is not read by the save.
QList<CeldasResiduo> Lee_Residuos(db::Database& base, const Modalidad& m) {
  QList<CeldasResiduo> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = ? ORDER BY manrs_clve"),
      {m.reporte, m.clave}, db::dbOpenSnapshot);
  Catalogos catalogos(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto v = [&](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
    CeldasResiduo c;
    c[1] = v("manrs_clve");
    c[2] = v("manrs_nom");
    c[3] = Texto_Direccion(catalogos, rs, QStringLiteral("manrs_"));
    c[4] = v("manrs_tire");
    c[6] = estatal::Une_Codigo(v("manrs_resi"), v("manrs_otro_resi"));
    c[7] = core::Texto_Numero(rs[QStringLiteral("manrs_cant")]);
    c[8] = catalogos.unidades.Abreviatura(v("manrs_unid"));
    filas << c;
  }
  return filas;
}

// Builds the text by which repeated rows are recognised. Number, quantity and unit stay out, so
// two rows alike in name, address, cell 4 and residue share a key even if one says 5 and the other
// 8; letter case is ignored too. The address is split into parts first, so blanks around a part
// make no difference.
QString Clave_Repeticion(const CeldasResiduo& c) {
  const estatal::Direccion d = estatal::Lee_Direccion(c[3]);
  const estatal::CodigoDescripcion residuo = estatal::Divide_Codigo(c[6]);
  const QStringList partes{c[2].trimmed(),
                           d.calle.trimmed(),
                           d.numeroExterior.trimmed(),
                           d.numeroInterior.trimmed(),
                           d.colonia.trimmed(),
                           d.pais.trimmed(),
                           d.estado.trimmed(),
                           d.municipio.trimmed(),
                           c[4].trimmed(),
                           residuo.codigo,
                           residuo.descripcion.value_or(QString())};
  return core::Clave_Celdas(partes, Qt::CaseInsensitive);
}

// Returns the number of each saved row in the order the rows came in, so a caller can match new
// numbers to its rows by position. An empty modality key returns an empty list before anything is
// written. Stored rows missing from the list are left as they are; removing one is the work of
// Elimina_Residuo.
QList<int> Guarda_Residuos(db::Database& base, const Modalidad& m, const QString& autorizacion,
                           const QList<CeldasResiduo>& renglones) {
  QList<int> claves;
  if (m.clave.isEmpty()) return claves;
  db::Transaccion transaccion(base);
  const Campos claveAutorizacion{{QStringLiteral("emprs_clve_sis"), m.reporte},
                                 {QStringLiteral("emprs_moma"), m.clave}};
  const std::optional<QString> guardada = Lee_Autorizacion(base, m);
  // Without rows no authorisation is stored, which fits Elimina_Residuo dropping it with the last
  // waste. With rows it is written when missing or when it differs from the trimmed text, so an
  // unchanged one costs no write.
  if (!renglones.isEmpty() && (!guardada || *guardada != autorizacion.trimmed()))
    Actualiza_O_Agrega(base, QStringLiteral("EMPMANRESOLUR"), claveAutorizacion,
                       {{QStringLiteral("emprs_naut"), autorizacion.trimmed()}});
  Catalogos catalogos(base);
  for (const CeldasResiduo& c : renglones) {
    int clave = c[1].trimmed().toInt();
    // Blank or non-numeric text converts to 0 and marks a new row. With 1, 2 and 4 stored the next
    // number is 5, and a second new row gets 6 because the first has been written by then; gaps
    // such as 3 are not filled.
    if (clave < 1) {
      // One more than the highest key of this report and modality, read again for every new row.
      clave =
          Cuenta(base,
                 QStringLiteral(
                     "SELECT MAX(manrs_clve) FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = ?"),
                 {m.reporte, m.clave}) +
          1;
    }
    Campos campos{{QStringLiteral("manrs_nom"), c[2].isEmpty() ? QVariant() : QVariant(c[2])}};
    Agrega_Direccion(catalogos, QStringLiteral("manrs_"), c[3], campos);
    const estatal::CodigoDescripcion residuo = estatal::Divide_Codigo(c[6]);
    campos << std::pair{QStringLiteral("manrs_tire"), Recortado_O_Nulo(c[4])}
           << std::pair{QStringLiteral("manrs_resi"), Recortado_O_Nulo(residuo.codigo)}
           << std::pair{QStringLiteral("manrs_otro_resi"),
                        Recortado_O_Nulo(residuo.descripcion.value_or(QString()))}
           << std::pair{QStringLiteral("manrs_cant"), core::Valor_Numero(c[7], QStringLiteral("Cantidad"))}
           << std::pair{QStringLiteral("manrs_unid"), Recortado_O_Nulo(catalogos.unidades.Clave(c[8]))};
    Actualiza_O_Agrega(base, QStringLiteral("MANRESOLUR"),
                       {{QStringLiteral("manrs_clve_sis"), m.reporte},
                        {QStringLiteral("manrs_moma"), m.clave},
                        {QStringLiteral("manrs_clve"), clave}},
                       campos);
    claves << clave;
  }
  transaccion.Commit();
  return claves;
}

bool Residuo_Guardado(db::Database& base, const Modalidad& m, int residuo) {
  return residuo >= 1 &&
         Cuenta(
             base,
             QStringLiteral("SELECT COUNT(*) FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = ? AND "
                            "manrs_clve = ?"),
             {m.reporte, m.clave, residuo}) > 0;
}

// Destinations go first, then transports, then the waste itself. Leaving the lower rows behind
// would do harm later: Guarda_Residuos takes the highest number plus one, so deleting waste 4 of 4
// frees number 4, and the next new waste would inherit the old transports.
void Elimina_Residuo(db::Database& base, const Modalidad& m, int residuo) {
  db::Transaccion transaccion(base);
  const QVariantList v{m.reporte, m.clave, residuo};
  base.Execute(QStringLiteral("DELETE FROM MANDESTRESOLUR WHERE mdesrs_clve_sis = ? AND mdesrs_moma = ? AND "
                              "mdesrs_clve_manrs = ?"),
               v, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM MANTDRESOLUR WHERE mtrars_clve_sis = ? AND mtrars_moma = ? AND "
                              "mtrars_clve_manrs = ?"),
               v, db::dbFailOnError);
  base.Execute(
      QStringLiteral("DELETE FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = ? AND manrs_clve = ?"),
      v, db::dbFailOnError);
  // Counted after the delete and inside the same transaction, so 0 means no waste is left under
  // the modality, and its authorisation goes too.
  if (Cuenta(base,
             QStringLiteral("SELECT COUNT(*) FROM MANRESOLUR WHERE manrs_clve_sis = ? AND manrs_moma = ?"),
             {m.reporte, m.clave}) == 0)
    base.Execute(QStringLiteral("DELETE FROM EMPMANRESOLUR WHERE emprs_clve_sis = ? AND emprs_moma = ?"),
                 {m.reporte, m.clave}, db::dbFailOnError);
  transaccion.Commit();
}

// ---- Transports ----------------------------------------------------------------------------

QList<CeldasTransporte> Lee_Transportes(db::Database& base, const Modalidad& m, int residuo) {
  QList<CeldasTransporte> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM MANTDRESOLUR WHERE mtrars_clve_sis = ? AND mtrars_clve_manrs = ? AND "
                     "mtrars_moma = ? ORDER BY mtrars_clve"),
      {m.reporte, residuo, m.clave}, db::dbOpenSnapshot);
  Catalogos catalogos(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto v = [&](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
    CeldasTransporte c;
    c[1] = v("mtrars_clve");
    c[2] = Pieza_Sin_Blanco(QStringLiteral("Cant1"), core::Texto_Numero(rs[QStringLiteral("mtrars_cant")]));
    c[3] = Pieza_Sin_Blanco(QStringLiteral("Unid1"), catalogos.unidades.Abreviatura(v("mtrars_unid")));
    c[4] = Pieza_Sin_Blanco(QStringLiteral("Nombre"), v("mtrars_nom"));
    c[5] = Pieza_Sin_Blanco(QString::fromUtf8("Autorización"), v("mtrars_naut"));
    c[6] = Texto_Direccion(catalogos, rs, QStringLiteral("mtrars_"));
    // A stored list of codes is shown as it stands, so saving it again never loses it.
    const QString detalle = !v("mtrars_dias_frec").isEmpty() ? v("mtrars_dias_frec") : v("mtrars_otro_frec");
    // Une_Codigo is bypassed when code and detail are both empty, so a transport without a
    // frequency shows an empty cell. Otherwise the detail is mtrars_dias_frec if that is filled,
    // else mtrars_otro_frec.
    c[7] = v("mtrars_frec").isEmpty() && detalle.isEmpty() ? QString()
                                                           : estatal::Une_Codigo(v("mtrars_frec"), detalle);
    filas << c;
  }
  return filas;
}

// Unlike the waste save, this one gives out no numbers: cell 1 must already hold the transport's
// number, since blank text becomes 0, which Transporte_Guardado counts as not stored. One
// transaction covers the whole list, and stored transports missing from it stay.
void Guarda_Transportes(db::Database& base, const Modalidad& m, int residuo,
                        const QList<CeldasTransporte>& renglones) {
  db::Transaccion transaccion(base);
  Catalogos catalogos(base);
  for (const CeldasTransporte& c : renglones) {
    Campos campos{{QStringLiteral("mtrars_cant"),
                   core::Valor_Numero(core::Valor_Etiqueta(c[2], QStringLiteral("Cant1")), QStringLiteral("Cantidad"))},
                  {QStringLiteral("mtrars_unid"),
                   Recortado_O_Nulo(catalogos.unidades.Clave(core::Valor_Etiqueta(c[3], QStringLiteral("Unid1"))))},
                  {QStringLiteral("mtrars_nom"),
                   Recortado_O_Nulo(core::Valor_Etiqueta(c[4], QStringLiteral("Nombre")))},
                  {QStringLiteral("mtrars_naut"), Recortado_O_Nulo(core::Valor_Etiqueta(
                                                      c[5], QString::fromUtf8("Autorización")))}};
    Agrega_Direccion(catalogos, QStringLiteral("mtrars_"), c[6], campos);
    const estatal::CodigoDescripcion f = estatal::Divide_Codigo(c[7]);
    // The last code of a comma-separated list decides where the detail goes. A code part "A, SF"
    // gives "SF" after trimming, so the detail lands in mtrars_dias_frec and mtrars_otro_frec is
    // set to null; an ending in "O" does the reverse, and another ending sets both to null. A
    // single code without a comma is its own last one.
    const QString ultimo = f.codigo.section(QLatin1Char(','), -1).trimmed();
    const QString detalle = f.descripcion.value_or(QString());
    campos << std::pair{QStringLiteral("mtrars_frec"), Recortado_O_Nulo(f.codigo)}
           << std::pair{QStringLiteral("mtrars_dias_frec"),
                        ultimo == QLatin1String("SF") ? Recortado_O_Nulo(detalle) : QVariant()}
           << std::pair{QStringLiteral("mtrars_otro_frec"),
                        ultimo == QLatin1String("O") ? Recortado_O_Nulo(detalle) : QVariant()};
    Actualiza_O_Agrega(base, QStringLiteral("MANTDRESOLUR"),
                       {{QStringLiteral("mtrars_clve_sis"), m.reporte},
                        {QStringLiteral("mtrars_clve_manrs"), residuo},
                        {QStringLiteral("mtrars_clve"), c[1].trimmed().toInt()},
                        {QStringLiteral("mtrars_moma"), m.clave}},
                       campos);
  }
  transaccion.Commit();
}

bool Transporte_Guardado(db::Database& base, const Modalidad& m, int residuo, int transporte) {
  return transporte >= 1 &&
         Cuenta(base,
                QStringLiteral(
                    "SELECT COUNT(*) FROM MANTDRESOLUR WHERE mtrars_clve_sis = ? AND mtrars_clve_manrs = ? "
                    "AND mtrars_clve = ? AND mtrars_moma = ?"),
                {m.reporte, residuo, transporte, m.clave}) > 0;
}

// The destinations go with their transport; the transport number in the first condition spares
// those of the waste's other transports. The waste itself stays, even when this was its last
// transport.
void Elimina_Transporte(db::Database& base, const Modalidad& m, int residuo, int transporte) {
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM MANDESTRESOLUR WHERE mdesrs_clve_sis = ? AND mdesrs_moma = ? AND "
                              "mdesrs_clve_manrs = ? AND mdesrs_clve_mtrars = ?"),
               {m.reporte, m.clave, residuo, transporte}, db::dbFailOnError);
  base.Execute(
      QStringLiteral("DELETE FROM MANTDRESOLUR WHERE mtrars_clve_sis = ? AND mtrars_clve_manrs = ? AND "
                     "mtrars_clve = ? AND mtrars_moma = ?"),
      {m.reporte, residuo, transporte, m.clave}, db::dbFailOnError);
  transaccion.Commit();
}

// ---- Destinations --------------------------------------------------------------------------

QList<CeldasDestino> Lee_Destinos(db::Database& base, const Modalidad& m, int residuo, int transporte) {
  QList<CeldasDestino> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT * FROM MANDESTRESOLUR WHERE mdesrs_clve_sis = ? AND mdesrs_moma = ? AND "
                     "mdesrs_clve_manrs = ? AND mdesrs_clve_mtrars = ? ORDER BY mdesrs_clve"),
      {m.reporte, m.clave, residuo, transporte}, db::dbOpenSnapshot);
  Catalogos catalogos(base);
  for (; !rs.Eof(); rs.MoveNext()) {
    auto v = [&](const char* campo) { return core::Texto_Campo(rs[QString::fromLatin1(campo)]); };
    CeldasDestino c;
    c[1] = v("mdesrs_clve");
    // Cell 2 joins the code with its description and is split again by Divide_Codigo, while cells
    // 3 and 4 carry labels because Guarda_Destinos extracts their values by label.
    c[2] = estatal::Une_Codigo(v("mdesrs_momadf"), v("mdesrs_otr_momadf"));
    c[3] = Pieza_Sin_Blanco(QStringLiteral("Nombre"), v("mdesrs_nom"));
    c[4] = Pieza_Sin_Blanco(QString::fromUtf8("Autorización"), v("mdesrs_naut"));
    c[5] = Texto_Direccion(catalogos, rs, QStringLiteral("mdesrs_"));
    filas << c;
  }
  return filas;
}

// The waste and transport numbers come from the caller and are not checked here, so both should be
// stored before; Transporte_Guardado answers that for the transport. Cell 1 supplies the
// destination's number, as nothing here assigns one.
void Guarda_Destinos(db::Database& base, const Modalidad& m, int residuo, int transporte,
                     const QList<CeldasDestino>& renglones) {
  db::Transaccion transaccion(base);
  Catalogos catalogos(base);
  for (const CeldasDestino& c : renglones) {
    const estatal::CodigoDescripcion modalidad = estatal::Divide_Codigo(c[2]);
    Campos campos{
        {QStringLiteral("mdesrs_momadf"), Recortado_O_Nulo(modalidad.codigo)},
        {QStringLiteral("mdesrs_otr_momadf"), Recortado_O_Nulo(modalidad.descripcion.value_or(QString()))},
        {QStringLiteral("mdesrs_nom"),
         Recortado_O_Nulo(core::Valor_Etiqueta(c[3], QStringLiteral("Nombre")))},
        {QStringLiteral("mdesrs_naut"),
         Recortado_O_Nulo(core::Valor_Etiqueta(c[4], QString::fromUtf8("Autorización")))}};
    Agrega_Direccion(catalogos, QStringLiteral("mdesrs_"), c[5], campos);
    Actualiza_O_Agrega(base, QStringLiteral("MANDESTRESOLUR"),
                       {{QStringLiteral("mdesrs_clve_sis"), m.reporte},
                        {QStringLiteral("mdesrs_moma"), m.clave},
                        {QStringLiteral("mdesrs_clve_manrs"), residuo},
                        {QStringLiteral("mdesrs_clve_mtrars"), transporte},
                        {QStringLiteral("mdesrs_clve"), c[1].trimmed().toInt()}},
                       campos);
  }
  transaccion.Commit();
}

// A single statement needs no transaction of its own, and the transport stays even when its last
// destination goes.
void Elimina_Destino(db::Database& base, const Modalidad& m, int residuo, int transporte, int destino) {
  base.Execute(QStringLiteral("DELETE FROM MANDESTRESOLUR WHERE mdesrs_clve_sis = ? AND mdesrs_moma = ? AND "
                              "mdesrs_clve_manrs = ? AND mdesrs_clve_mtrars = ? AND mdesrs_clve = ?"),
               {m.reporte, m.clave, residuo, transporte, destino}, db::dbFailOnError);
}

}  // namespace zqv::sec4::manejo
