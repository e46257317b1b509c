/*
 * Picks the ESTABLE row that stands for an establishment in a report year and reads its
 * start-of-operations date. The two row functions share one query, so the row identified and the
 * row read follow the same order of preference. Dates are handed out as stored text, and a
 * separate parser turns such text into a QDate.
 */
#include "core/EstablecimientoReporte.h"

#include <QStringList>
#include <algorithm>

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
  // columnas becomes part of the SQL text, while nra and anio are bound. With rows for 2019, 2021
  // and no year, asking for 2020 gives the 2021 row.
  return base.OpenRecordset(kConsulta.arg(columnas), {nra, anio}, db::dbOpenSnapshot);
}

// Takes the exact year only, with no fallback to another year's row.
QString Inicio_Operaciones(db::Database& base, const QString& nra, int anio) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT esta_fiop FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ? ORDER BY rowid"),
      {nra, QString::number(anio)}, db::dbOpenSnapshot);
  const QString fecha = rs.Eof() ? QString() : Texto_Campo(rs.Fields(0).Value());
  rs.Close();
  return fecha;
}

QDate Lee_Fecha_Inicio(const QString& texto) {
  QString t = texto.trimmed();
  const qsizetype blanco = t.indexOf(u' ');
  if (blanco > 0) t = t.left(blanco);
  // A hyphen decides the order: "5-3-2020" is taken year first and refused, since "5" is not four
  // digits long.
  const bool iso = t.contains(u'-');
  const QStringList partes = t.split(iso ? u'-' : u'/');
  if (partes.size() != 3) return {};
  const QString& textoAnio = iso ? partes[0] : partes[2];
  if (textoAnio.size() != 4) return {};
  for (const QString& p : partes)
    if (p.isEmpty() || p.size() > 4 ||
        !std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
      return {};
  const int anio = textoAnio.toInt();
  if (iso) return QDate(anio, partes[1].toInt(), partes[2].toInt());
  int dia = partes[0].toInt();
  int mes = partes[1].toInt();
  // "3/25/2020" arrives as day 3, month 25 and is swapped into 25 March; "3/4/2020" stays 3 April.
  if (mes > 12) std::swap(dia, mes);
  return QDate(anio, mes, dia);  // invalid when the numbers make no date
}

}  // namespace zqv::core
