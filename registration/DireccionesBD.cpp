/*
 * Stores the second registration page: one or two DIRECCION rows and the setting columns of
 * ESTABLE. Guarda_Direcciones holds the transaction and calls Escribe_Direccion once for the
 * establishment and, if given, once for notifications. Escribe_Direccion looks for the row to
 * reuse, then builds a matching UPDATE or INSERT from two lists, columns and values, that must
 * grow in step.
 */
#include "registration/DireccionesBD.h"

#include <QStringList>

#include "platform/db/Recordset.h"
#include "registration/EstablecimientoBD.h"

namespace zqv::registro {

namespace {

// Writes one address row; the establishment's first row without a year (the one the first
// page writes with a provisional number's state and municipality) stands for the year's.
void Escribe_Direccion(db::Database& base, const QString& nra, const QString& anio, const QString& persona,
                       bool establecimiento, const Domicilio& c) {
  // The bound 1 or 0 switches the search for rows without a year on or off. The ORDER BY
  // expression is 0 for the year's row and 1 for one without a year, so with both stored the
  // year's row comes first and is the one written.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT rowid FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = ? AND (ctcd_anio = ? OR "
          "(? AND (ctcd_anio IS NULL OR ctcd_anio = ''))) ORDER BY ctcd_anio IS NULL OR ctcd_anio = ''"),
      {nra, persona, anio, establecimiento ? 1 : 0}, db::dbOpenSnapshot);
  const QVariant fila = rs.Eof() ? QVariant() : rs.Fields(0).Value();
  rs.Close();
  // Each position here must match the same position in `valores`. Since ctcd_anio is among the
  // columns, an UPDATE of a row without a year gives it this year; a later save for another year
  // no longer finds it and inserts its own.
  QStringList columnas = {QStringLiteral("ident_pgral"),
                          QStringLiteral("tipo_persona"),
                          QStringLiteral("calle"),
                          QStringLiteral("numero_exterior"),
                          QStringLiteral("numero_interior"),
                          QStringLiteral("colonia_barrio"),
                          QStringLiteral("localidad_poblacion"),
                          QStringLiteral("codigo_postal"),
                          QStringLiteral("entre_calle1"),
                          QStringLiteral("entre_calle2"),
                          QStringLiteral("ctcd_anio")};
  QVariantList valores{nra,         persona,     c.calle,  c.numeros, c.interior, c.colonia,
                       c.localidad, c.cp,        c.entre1, c.entre2,  anio};
  // A list without a choice keeps the stored code.
  if (!c.entidad.isEmpty()) {
    columnas << QStringLiteral("entidad_federativa");
    valores << c.entidad;
  }
  if (!c.municipio.isEmpty()) {
    columnas << QStringLiteral("delegacion_municipio");
    valores << c.municipio;
  }
  QString sql;
  // No rowid means no row was found. The question marks are generated from the number of columns,
  // so the optional state and municipality need no extra statement.
  if (fila.isNull()) {
    sql = QStringLiteral("INSERT INTO DIRECCION (") + columnas.join(QStringLiteral(", ")) +
          QStringLiteral(") VALUES (") +
          QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")");
  } else {
    // The separator carries the " = ?" of each column but the last, which the closing text
    // supplies: columns a and b give "a = ?, b = ? WHERE rowid = ?". The rowid is therefore added
    // after all column values.
    sql = QStringLiteral("UPDATE DIRECCION SET ") + columnas.join(QStringLiteral(" = ?, ")) +
          QStringLiteral(" = ? WHERE rowid = ?");
    valores << fila;
  }
  base.Execute(sql, valores, db::dbFailOnError);
}

}  // namespace

void Guarda_Direcciones(db::Database& base, const QString& nra, const QString& anio, const DatosDirecciones& d) {
  // The page's rows belong together: a failure leaves the stored address as it was.
  db::Transaccion transaccion(base);
  // Only the establishment may take over a row without a year; the notification address passes
  // false and is matched by its year alone.
  Escribe_Direccion(base, nra, anio, QStringLiteral("M"), true, d.establecimiento);
  // The UPDATE below changes nothing if the year's row is missing, so the row is made sure of
  // first.
  Inserta_Establecimiento(base, nra, anio);
  base.Execute(
      QStringLiteral("UPDATE ESTABLE SET esta_ind = ?, esta_npin = ? WHERE esta_nra = ? AND esta_anio = ?"),
      {d.ambito, d.parque, nra, anio}, db::dbFailOnError);
  if (d.notificaciones) Escribe_Direccion(base, nra, anio, QStringLiteral("F"), false, *d.notificaciones);
  transaccion.Commit();
}

}  // namespace zqv::registro
