/*
 * Builds one DELETE for each table that has a usable key column, then runs the whole list inside a
 * single transaction. The kind of key column decides which of the two arguments filters a table.
 * An empty argument drops the WHERE, so both questions come before the tables are even looked at,
 * and a No to either returns with nothing deleted.
 */
#include "core/ui/BorraDatos.h"

#include "core/ColumnaClave.h"
#include "platform/db/Citas.h"
#include "platform/db/Database.h"
#include "platform/db/Esquema.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

namespace {

bool Confirma_Borrado_Completo() {
  return zqv::ui::MsgBox(
             QStringLiteral("Esta acción limpiará la base de datos, ¿Realmente desea continuar? "),
             zqv::ui::vbQuestion | zqv::ui::vbYesNo,
             QStringLiteral("Borrado completo de la base de datos")) == zqv::ui::vbYes;
}

}  // namespace

void Borra_Datos(zqv::db::Database& base, const QString& nra, const QString& claveSistema) {
  if (nra.isEmpty() && !Confirma_Borrado_Completo()) return;
  if (claveSistema.isEmpty() && !Confirma_Borrado_Completo()) return;

  struct Borrado {
    QString sql;
    QVariantList valores;
  };
  std::vector<Borrado> borrados;
  zqv::db::TableDefs tablas = base.TableDefs();
  for (int i = 0; i < tablas.Count(); ++i) {
    const zqv::db::TableDef tabla = tablas[i];
    if (Tabla_Excluida(tabla.Name())) continue;
    const ColumnaClave columna = Columna_Clave(tabla);
    if (columna.tipo == TipoColumnaClave::Ninguna) continue;
    const QString valor = columna.tipo == TipoColumnaClave::ClaveSistema ? claveSistema : nra;
    // Names cannot be bound, so they go through Cita, while the key travels as a parameter. An
    // `nra` of "A1" ends the statement in "= ?" with "A1" bound.
    Borrado b{QStringLiteral("DELETE FROM ") + zqv::db::Cita(tabla.Name()), {}};
    if (!valor.isEmpty()) {
      b.sql += QStringLiteral(" WHERE ") + zqv::db::Cita(columna.nombre) + QStringLiteral(" = ?");
      b.valores << valor;
    }
    borrados.push_back(std::move(b));
  }

  // A wipe that stops half way would leave a report with some of its tables gone.
  zqv::db::Transaccion transaccion(base);
  for (const Borrado& b : borrados) base.Execute(b.sql, b.valores);
  transaccion.Commit();
}

}  // namespace zqv::core
