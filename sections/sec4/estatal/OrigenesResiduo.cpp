/*
 * Keeps the origins of a waste in ESPRORE and the waste's own quantity and unit in RERESO. Origins
 * are keyed by report, waste and a number that Guarda_Origen assigns and returns, which the caller
 * hands back to change or delete that origin. Units are stored as catalogue keys and read back as
 * abbreviations, and both saving functions treat a quantity and its unit as a pair.
 */
#include "sections/sec4/estatal/OrigenesResiduo.h"

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::sec4::estatal {
namespace {

using core::Campo;
using core::Recortado_O_Nulo;

}  // namespace

QList<Origen> Lee_Origenes(db::Database& base, const QString& reporte, long long residuo) {
  QList<Origen> origenes;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM ESPRORE WHERE espr_clve_sis = ? AND espr_clve_rere = ? ORDER BY espr_clve"),
      {reporte, residuo}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    origenes.append({rs[QStringLiteral("espr_clve")].toLongLong(), Campo(rs, "espr_nomb"),
                     Campo(rs, "espr_dire"), Campo(rs, "espr_cant"),
                     core::Abreviatura_Unidad(base, Campo(rs, "espr_unid"))});
  return origenes;
}

long long Guarda_Origen(db::Database& base, const QString& reporte, long long residuo,
                        std::optional<long long> clave, const QString& nombre, const QString& direccion,
                        const QString& cantidad, const QString& textoUnidad) {
  QVariant valorCantidad, valorUnidad;
  // A quantity without a unit, or a unit without a quantity, leaves both values Null, and an
  // update then clears what was stored. With both present, the code is taken from the list text
  // and turned into the catalogue key.
  if (!cantidad.trimmed().isEmpty() && !textoUnidad.trimmed().isEmpty()) {
    valorCantidad = core::Valor_Numero(cantidad, QStringLiteral("Cantidad"));
    valorUnidad = Recortado_O_Nulo(core::Clave_Unidad(base, core::Codigo_De_Elemento(textoUnidad)));
  }
  // Both statements below bind these four values first and the three key values after them, so
  // their column order must stay the same.
  const QVariantList datos = {Recortado_O_Nulo(nombre), Recortado_O_Nulo(direccion), valorCantidad,
                              valorUnidad};
  db::Transaccion transaccion(base);
  long long numero = clave.value_or(0);
  if (clave) {
    base.Execute(
        QStringLiteral("UPDATE ESPRORE SET espr_nomb = ?, espr_dire = ?, espr_cant = ?, espr_unid = ? "
                       "WHERE espr_clve_sis = ? AND espr_clve_rere = ? AND espr_clve = ?"),
        datos + QVariantList{reporte, residuo, numero}, db::dbFailOnError);
  } else {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT MAX(espr_clve) FROM ESPRORE WHERE espr_clve_sis = ? AND espr_clve_rere = ?"),
        {reporte, residuo}, db::dbOpenSnapshot);
    // MAX over no rows still returns one row, holding NULL, which reads as 0, so the first origin
    // gets 1; with keys 1, 2 and 5 the next is 6. The transaction spans this read and the insert
    // that uses it.
    numero = (rs.Eof() ? 0 : rs.Fields(0).Value().toLongLong()) + 1;
    rs.Close();
    base.Execute(
        QStringLiteral("INSERT INTO ESPRORE (espr_nomb, espr_dire, espr_cant, espr_unid, espr_clve_sis, "
                       "espr_clve_rere, espr_clve) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        datos + QVariantList{reporte, residuo, numero}, db::dbFailOnError);
  }
  transaccion.Commit();
  return numero;
}

void Elimina_Origen(db::Database& base, const QString& reporte, long long residuo, long long clave) {
  base.Execute(
      QStringLiteral("DELETE FROM ESPRORE WHERE espr_clve_sis = ? AND espr_clve_rere = ? AND espr_clve = ?"),
      {reporte, residuo, clave}, db::dbFailOnError);
}

std::optional<CantidadResiduo> Lee_Cantidad_Residuo(db::Database& base, const QString& reporte,
                                                    long long residuo) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT rere_cant, rere_unid FROM RERESO WHERE rere_clve_sis = ? AND rere_clve = ?"),
      {reporte, residuo}, db::dbOpenSnapshot);
  if (rs.Eof()) return std::nullopt;
  return CantidadResiduo{Campo(rs, "rere_cant"), core::Abreviatura_Unidad(base, Campo(rs, "rere_unid"))};
}

void Guarda_Cantidad_Residuo(db::Database& base, const QString& reporte, long long residuo,
                             const QString& cantidad, const QString& textoUnidad) {
  // Left unset, both values are bound as Null, which is how the pair is cleared.
  QVariant valorCantidad, valorUnidad;
  if (!cantidad.trimmed().isEmpty() && !textoUnidad.isEmpty()) {
    valorCantidad = core::Valor_Numero(cantidad, QStringLiteral("Cantidad"));
    valorUnidad = core::Clave_Unidad(base, core::Codigo_De_Elemento(textoUnidad));
  }
  // This is an update alone: a waste without a row in RERESO is not given one.
  base.Execute(
      QStringLiteral(
          "UPDATE RERESO SET rere_cant = ?, rere_unid = ? WHERE rere_clve_sis = ? AND rere_clve = ?"),
      {valorCantidad, valorUnidad, reporte, residuo}, db::dbFailOnError);
}

}  // namespace zqv::sec4::estatal
