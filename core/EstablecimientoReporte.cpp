#include "core/EstablecimientoReporte.h"

namespace zqv::core {

namespace {

// Binds the NRA and the year. A Null or empty year sorts after every year.
const QString kConsulta = QStringLiteral(
    "SELECT %1 FROM ESTABLE WHERE esta_nra = ? ORDER BY (esta_anio = ?) DESC, "
    "COALESCE(esta_anio, '') = '', esta_anio DESC, rowid LIMIT 1");

}  // namespace

std::optional<qint64> Fila_Establecimiento_Reporte(db::Database& base, const QString& nra,
                                                   const QString& anio) {
  db::Recordset rs = Abre_Establecimiento_Reporte(base, QStringLiteral("rowid"), nra, anio);
  std::optional<qint64> fila;
  if (!rs.Eof()) fila = rs.Fields(0).Value().toLongLong();
  rs.Close();
  return fila;
}

db::Recordset Abre_Establecimiento_Reporte(db::Database& base, const QString& columnas, const QString& nra,
                                           const QString& anio) {
  return base.OpenRecordset(kConsulta.arg(columnas), {nra, anio}, db::dbOpenSnapshot);
}

}  // namespace zqv::core
