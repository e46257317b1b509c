/*
 * Reads and rewrites the telephone, fax and e-mail rows that one owner (NRA, person, year) has in
 * the database. Telephones and faxes share the table TELEFONO, and the type filter built by
 * Filtro_Tipo is what keeps the two lists apart, in reading as in replacing. Stored rows leave as
 * ready list texts, while the savers take structured entries, delete the old list and insert the
 * new one inside one transaction. The existence checks and the area code lookup only read, and
 * depend on no earlier call.
 */
#include "registration/ContactosBD.h"

#include "core/Busquedas.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::registro {

namespace {

using core::Nulo_Si_Vacio;

// Codes 04 and 05 are faxes; every other code is a telephone.
QString Filtro_Tipo(bool faxes, const QString& columna) {
  // The fax condition carries its own parentheses because callers append it after AND: without
  // them the OR would let code 05 rows of every owner through. The telephone condition is built of
  // ANDs alone and needs none. The column is a parameter because the joined query has to name it
  // through its table alias.
  return faxes ? QStringLiteral("(%1 = '04' OR %1 = '05')").arg(columna)
               : QStringLiteral("%1 <> '04' AND %1 <> '05'").arg(columna);
}

}  // namespace

// The inner join takes only telephones whose type is in TIPO_TELEFONO; a row with any other type
// gives no entry. The query sets no order, so callers cannot count on one.
QStringList Entradas_Telefonos(db::Database& base, const DuenoContactos& d, bool faxes) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT t.id_tipo_telefono, t.desc_tipo_telefono, f.codigo_area, f.numero, f.extension_clave "
          "FROM TELEFONO f INNER JOIN TIPO_TELEFONO t ON t.id_tipo_telefono = f.tipo_telefono "
          "WHERE f.ident_pgral = ? AND f.tipo_persona = ? AND f.ctcd_anio = ? AND ") +
          Filtro_Tipo(faxes, QStringLiteral("f.tipo_telefono")),
      {d.nra, d.persona, d.anio}, db::dbOpenSnapshot);
  QStringList entradas;
  for (; !rs.Eof(); rs.MoveNext()) {
    // A Null area, number or extension becomes empty text through toString, the reverse of the
    // Nulo_Si_Vacio applied when the list is saved.
    EntradaTelefono e;
    e.tipo = rs[QStringLiteral("id_tipo_telefono")].toString();
    e.area = rs[QStringLiteral("codigo_area")].toString();
    e.numero = rs[QStringLiteral("numero")].toString();
    e.extension = rs[QStringLiteral("extension_clave")].toString();
    entradas << Texto_Entrada_Telefono(e);
  }
  rs.Close();
  return entradas;
}

// Blanks around the NRA are ignored on both sides here, by trimmed() on the value and trim() on
// the column. Number, extension and type are compared as given.
bool Existe_Telefono(db::Database& base, const DuenoContactos& d, const QString& numero,
                     const QString& extension, const QString& tipo) {
  // An entry without extension matches only rows that have none.
  const QString ext =
      extension.isEmpty() ? QStringLiteral("extension_clave IS NULL") : QStringLiteral("extension_clave = ?");
  // The values must follow the order of the question marks. The extension has one only when it is
  // not empty, so it goes between number and type: with an extension there are six values, without
  // it five, since IS NULL binds nothing.
  QVariantList valores{d.nra.trimmed(), d.persona, d.anio, numero};
  if (!extension.isEmpty()) valores << extension;
  valores << tipo;
  return core::Hay_Filas(
      base,
      QStringLiteral("SELECT numero FROM TELEFONO WHERE trim(ident_pgral) = ? AND tipo_persona = ? AND "
                     "ctcd_anio = ? AND numero = ? AND ") +
          ext + QStringLiteral(" AND tipo_telefono = ?"),
      valores);
}

// The type is left out of the condition, so an address stored under one type also counts as
// present when it is about to be added under another.
bool Existe_Correo(db::Database& base, const DuenoContactos& d, const QString& direccion) {
  return core::Hay_Filas(
      base,
      QStringLiteral("SELECT direccion_correo FROM CORREO_ELECTRONICO WHERE trim(ident_pgral) = ? AND "
                     "tipo_persona = ? AND ctcd_anio = ? AND direccion_correo = ?"),
      {d.nra.trimmed(), d.persona, d.anio, direccion});
}

QStringList Ladas_De_Estado(db::Database& base, const QString& entidad) {
  QStringList ladas;
  // Without a state there is nothing to look up: the empty list comes back and no query is run.
  if (entidad.isEmpty()) return ladas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT DISTINCT CATLADA_LADA FROM CATLADAS WHERE CATLADA_ENTIDAD = ?"), {entidad},
      db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) ladas << rs.Fields(0).Value().toString().trimmed();
  rs.Close();
  return ladas;
}

void Guarda_Lista_Telefonos(db::Database& base, const DuenoContactos& d, bool faxes,
                            const std::vector<EntradaTelefono>& entradas) {
  // The list is replaced whole: a failure half way would leave the person without telephones.
  db::Transaccion transaccion(base);
  // The delete uses the same filter as the reading, so saving faxes removes codes 04 and 05 and
  // leaves the telephones, and the reverse. An empty list of entries is valid: the delete still
  // runs and nothing is inserted.
  base.Execute(
      QStringLiteral("DELETE FROM TELEFONO WHERE ident_pgral = ? AND tipo_persona = ? AND ctcd_anio = ? "
                     "AND ") +
          Filtro_Tipo(faxes, QStringLiteral("tipo_telefono")),
      {d.nra, d.persona, d.anio}, db::dbFailOnError);
  db::Statement inserta = base.Prepare(
      QStringLiteral("INSERT INTO TELEFONO (ident_pgral, tipo_persona, tipo_telefono, codigo_area, numero, "
                     "extension_clave, ctcd_anio) VALUES (?, ?, ?, ?, ?, ?, ?)"));
  // The statement is prepared once and run for each entry. The owner and year come from `d`, never
  // from the entry, and empty parts are stored as Null, which the IS NULL test of Existe_Telefono
  // relies on for the extension.
  for (const EntradaTelefono& e : entradas)
    inserta.Execute({d.nra, d.persona, Nulo_Si_Vacio(e.tipo), Nulo_Si_Vacio(e.area), Nulo_Si_Vacio(e.numero),
                     Nulo_Si_Vacio(e.extension), d.anio});
  transaccion.Commit();
}

void Guarda_Lista_Correos(db::Database& base, const DuenoContactos& d,
                          const std::vector<EntradaCorreo>& entradas) {
  db::Transaccion transaccion(base);
  // No type filter here: CORREO_ELECTRONICO holds a single list per owner and year, so all its
  // types are replaced together.
  base.Execute(QStringLiteral("DELETE FROM CORREO_ELECTRONICO WHERE ident_pgral = ? AND tipo_persona = ? AND "
                              "ctcd_anio = ?"),
               {d.nra, d.persona, d.anio}, db::dbFailOnError);
  db::Statement inserta = base.Prepare(
      QStringLiteral("INSERT INTO CORREO_ELECTRONICO (ident_pgral, tipo_persona, tipo_correo_electronico, "
                     "direccion_correo, ctcd_anio) VALUES (?, ?, ?, ?, ?)"));
  for (const EntradaCorreo& e : entradas)
    inserta.Execute({d.nra, d.persona, Nulo_Si_Vacio(e.tipo), Nulo_Si_Vacio(e.direccion), d.anio});
  transaccion.Commit();
}

}  // namespace zqv::registro
