#include "core/EstablecimientoReporte.h"

#include "core/Busquedas.h"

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

QString Inicio_Operaciones(db::Database& base, const QString& nra, int anio) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT esta_fiop FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ? ORDER BY rowid"),
      {nra, QString::number(anio)}, db::dbOpenSnapshot);
  const QString fecha = rs.Eof() ? QString() : Texto_Campo(rs.Fields(0).Value());
  rs.Close();
  return fecha;
}

}  // namespace zqv::core
