/*
 * Finds where the database keeps an establishment's NRA and uses that to check, move or create its
 * rows. Columns_NRA walks the tables and asks Columna_NRA_Tabla for the one column that counts in
 * each; Hay_Datos and Actualiza_NRA_En_Tablas then work from that list, so a new table is reached
 * without being named here. The remaining functions deal with the ESTABLE row of a year and with
 * the state and municipality of the address. The writers of those rows open no transaction of
 * their own and rely on the caller's.
 */
#include "registration/EstablecimientoBD.h"

#include "core/Busquedas.h"
#include "core/ColumnaClave.h"
#include "platform/db/Citas.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"

namespace zqv::registro {

namespace {

const QString kPersonaEstablecimiento = QStringLiteral("M");

}  // namespace

// The name is trimmed and lowered before the comparison, so the spelling used in the table
// definition does not matter.
bool Columna_De_Otro_Establecimiento(const QString& columna) {
  static const QStringList kAjenas = {QStringLiteral("manr_nra"), QStringLiteral("trat_nra"),
                                      QStringLiteral("emar_nra")};
  return kAjenas.contains(columna.trimmed().toLower());
}

QString Columna_NRA_Tabla(db::Database& base, const QString& tabla) {
  if (core::Tabla_Excluida(tabla)) return {};
  // The column names come from an empty result: the table's definition is read once, whatever
  // the number of its columns.
  db::Recordset rs = base.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(db::Cita(tabla)),
                                        db::dbOpenSnapshot);
  const db::Fields campos = rs.Fields();
  QString columna;
  // The search ends at the first column with an NRA key part, even when that column is excluded. A
  // table with manr_nra followed by another NRA column therefore gives an empty name and is
  // skipped whole; going on to the second column would change which tables a move touches.
  for (int i = 0; i < campos.Count(); ++i) {
    const QString nombre = campos[i].Name();
    if (core::Tipo_Parte_Clave(core::Parte_Clave_Columna(nombre)) != core::TipoColumnaClave::Nra) continue;
    if (!Columna_De_Otro_Establecimiento(nombre)) columna = nombre;
    break;
  }
  rs.Close();
  return columna;
}

std::vector<ColumnaNRA> Columnas_NRA(db::Database& base) {
  std::vector<ColumnaNRA> columnas;
  db::TableDefs tablas = base.TableDefs();
  // Tables without a usable column are left out, so users of the list need not test for an empty
  // name.
  const int n = tablas.Count();
  for (int i = 0; i < n; ++i) {
    const QString tabla = tablas[i].Name();
    const QString columna = Columna_NRA_Tabla(base, tabla);
    if (!columna.isEmpty()) columnas.push_back({tabla, columna});
  }
  return columnas;
}

namespace {

// Stops at the first table with a match, and LIMIT 1 keeps each query from reading further than
// one row.
bool Hay_Datos(db::Database& base, const std::vector<ColumnaNRA>& columnas, const QString& nra) {
  for (const ColumnaNRA& c : columnas)
    if (core::Hay_Filas(base,
                        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(db::Cita(c.tabla), db::Cita(c.columna)),
                        {nra}))
      return true;
  return false;
}

}  // namespace

bool NRA_Con_Datos(db::Database& base, const QString& nra) {
  return Hay_Datos(base, Columnas_NRA(base), nra);
}

// Blanks count only for the test of emptiness; the numbers are then compared and written exactly
// as given. Equal numbers return Hecho before any table is examined.
CambioNRA Actualiza_NRA_En_Tablas(db::Database& base, const QString& anterior, const QString& nuevo) {
  if (nuevo.trimmed().isEmpty() || anterior.trimmed().isEmpty()) return CambioNRA::NRAVacio;
  if (nuevo == anterior) return CambioNRA::Hecho;
  const std::vector<ColumnaNRA> columnas = Columnas_NRA(base);
  // Half a change would split one establishment's years between two numbers.
  db::Transaccion transaccion(base);
  // The occupied check is skipped when only letter case differs: "ab1" to "AB1" goes straight to
  // the updates, while "ab1" to "AB2" is refused if some table already has "AB2". Returning here
  // leaves the data untouched, as no update has run yet.
  if (nuevo.compare(anterior, Qt::CaseInsensitive) != 0 && Hay_Datos(base, columnas, nuevo))
    return CambioNRA::NRAOcupado;
  // The column marker appears twice and both are filled with the same name; the first value bound
  // is the new number and the second the old one.
  for (const ColumnaNRA& c : columnas)
    base.Execute(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(db::Cita(c.tabla), db::Cita(c.columna)),
        {nuevo, anterior}, db::dbFailOnError);
  transaccion.Commit();
  return CambioNRA::Hecho;
}

bool Existe_Establecimiento_Anio(db::Database& base, const QString& nra, const QString& anio) {
  return core::Hay_Filas(
      base, QStringLiteral("SELECT esta_nra FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"), {nra, anio});
}

// Calling it again for the same number and year does nothing, so each save can call it without
// knowing whether an earlier page made the row.
void Inserta_Establecimiento(db::Database& base, const QString& nra, const QString& anio) {
  if (!Existe_Establecimiento_Anio(base, nra, anio))
    base.Execute(QStringLiteral("INSERT INTO ESTABLE (esta_nra, esta_anio) VALUES (?, ?)"), {nra, anio},
                 db::dbFailOnError);
}

UbicacionNRA Ubicacion_De_NRA(db::Database& base, const QString& nra) {
  // Ubicacion_NRA takes the number apart and calls back to ask whether a state and municipality
  // pair exists. The callback receives the state first, but the query binds the municipality
  // first.
  return Ubicacion_NRA(nra, [&base](const QString& estado, const QString& municipio) {
    return core::Hay_Filas(base, QStringLiteral("SELECT 1 FROM CATDELMN WHERE CTDM_ID = ? AND CTDM_ENFE = ?"),
                           {municipio, estado});
  });
}

// The query does not look at the year: with several address rows, the first one returned is used.
DireccionEstablecimiento Lee_Direccion_Establecimiento(db::Database& base, const QString& nra) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT delegacion_municipio, entidad_federativa FROM DIRECCION WHERE ident_pgral = ? AND "
          "tipo_persona = ?"),
      {nra, kPersonaEstablecimiento}, db::dbOpenSnapshot);
  DireccionEstablecimiento d;
  if (!rs.Eof()) {
    d.entidad = rs[QStringLiteral("entidad_federativa")].toString();
    d.municipio = rs[QStringLiteral("delegacion_municipio")].toString();
  }
  rs.Close();
  return d;
}

void Guarda_Direccion_Establecimiento(db::Database& base, const QString& nra, const QString& entidad,
                                      const QString& municipio) {
  db::Recordset rs =
      base.OpenRecordset(QStringLiteral("SELECT * FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = ?"),
                         {nra, kPersonaEstablecimiento}, db::dbOpenDynaset);
  // AddNew or Edit must come before the values are set, and Update writes them. On an existing row
  // the other address columns stay as they are. No year is set here; a row added this way is the
  // one Guarda_Direcciones later takes over for its year.
  if (rs.Eof())
    rs.AddNew();
  else
    rs.Edit();
  rs.Fields(QStringLiteral("ident_pgral")).SetValue(nra);
  rs.Fields(QStringLiteral("entidad_federativa")).SetValue(entidad);
  rs.Fields(QStringLiteral("delegacion_municipio")).SetValue(municipio);
  rs.Fields(QStringLiteral("tipo_persona")).SetValue(kPersonaEstablecimiento);
  rs.Update();
  rs.Close();
}

}  // namespace zqv::registro
