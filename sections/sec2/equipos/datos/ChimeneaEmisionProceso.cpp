/*
 * Moves one process's stack and emission data between database rows and structs of text. Each
 * reader takes the first row by rowid and returns no value when there is none. Each writer parses
 * the typed numbers, then opens a transaction, updates that same first row and inserts one if the
 * update touched nothing. Generation points travel as shown numbers but are stored as process
 * keys, and the pollutant code decides which of two tables an emission uses.
 */
#include "sections/sec2/equipos/datos/ChimeneaEmisionProceso.h"

#include <stdexcept>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/equipos/datos/EquipoProceso.h"
#include "sections/sec2/equipos/datos/Tabla211.h"

namespace zqv::sec2 {

namespace {

using core::Texto_Campo;

QString Numero_Guardado(const QVariant& v) { return core::Texto_Numero(v); }

using core::Recortado_O_Nulo;

// The answer changes the table, the key column and the filter, so reader and writer must both
// decide through this test.
bool Es_Otro(const QString& codigo) { return codigo == QLatin1String("OT"); }

}  // namespace

std::optional<ChimeneaProceso> Lee_Chimenea_Proceso(db::Database& base, const QString& clave, int proceso) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT duce_ndch, duce_altu, duce_altu_pert, duce_dint, "
                                              "duce_vfg, duce_gavo, duce_tms FROM DUCTEMI "
                                              "WHERE duce_clve_sis = ? AND duce_ptem = ? ORDER BY rowid"),
                               {clave, proceso}, db::dbOpenSnapshot);
  if (rs.Eof()) {
    rs.Close();
    return std::nullopt;
  }
  ChimeneaProceso c;
  c.nombre = Texto_Campo(rs.Fields(0).Value());
  c.altura = Numero_Guardado(rs.Fields(1).Value());
  c.alturaPert = Numero_Guardado(rs.Fields(2).Value());
  c.diametro = Numero_Guardado(rs.Fields(3).Value());
  c.velocidad = Texto_Campo(rs.Fields(4).Value());
  c.gasto = Texto_Campo(rs.Fields(5).Value());
  c.temperatura = Texto_Campo(rs.Fields(6).Value());
  rs.Close();
  // The stored key is joined back to the number its process shows. Rows holding 0 are left out,
  // and a key without a process gives a null number, which the loop drops as empty.
  auto pg = base.OpenRecordset(
      QStringLiteral(
          "SELECT d.depro_subn FROM PGENER p LEFT JOIN DESCPRO d ON d.depro_clve_sis = p.pgen_clve_sis "
          "AND d.depro_ptem = p.pgen_pgen WHERE p.pgen_clve_sis = ? AND p.pgen_ptem = ? AND p.pgen_pgen <> 0 "
          "ORDER BY p.rowid"),
      {clave, proceso}, db::dbOpenSnapshot);
  for (; !pg.Eof(); pg.MoveNext()) {
    const QString n = Texto_Campo(pg.Fields(0).Value()).trimmed();
    if (!n.isEmpty()) c.puntos << n;
  }
  pg.Close();
  return c;
}

void Guarda_Chimenea_Proceso(db::Database& base, const QString& clave, int proceso,
                             const ChimeneaProceso& c) {
  // Parsing comes before the transaction because Numero_O_Error throws on unreadable text; at this
  // point the stored stack and its points are still untouched.
  const double altura = Numero_O_Error(c.altura, QStringLiteral("Altura"));
  const double alturaPert = Numero_O_Error(c.alturaPert, QStringLiteral("Altura"));
  const double diametro = Numero_O_Error(c.diametro, QStringLiteral("Diámetro interior"));
  db::Transaccion transaccion(base);
  // One order serves both statements: seven column values, then the key pair, which is the WHERE
  // of the UPDATE and the last two columns of the INSERT.
  const QVariantList valores = {
      c.nombre.trimmed(),      altura, alturaPert, diametro, c.velocidad.trimmed(), c.gasto.trimmed(),
      c.temperatura.trimmed(), clave,  proceso};
  const int editados = base.Execute(
      QStringLiteral(
          "UPDATE DUCTEMI SET duce_ndch = ?, duce_altu = ?, duce_altu_pert = ?, duce_dint = ?, duce_vfg = ?, "
          "duce_gavo = ?, duce_tms = ? WHERE rowid = (SELECT MIN(rowid) FROM DUCTEMI WHERE duce_clve_sis = ? "
          "AND duce_ptem = ?)"),
      valores, db::dbFailOnError);
  // With no stack row MIN(rowid) is NULL, the comparison matches nothing and the count is 0, so
  // the row has to be added.
  if (editados == 0)
    base.Execute(
        QStringLiteral(
            "INSERT INTO DUCTEMI (duce_ndch, duce_altu, duce_altu_pert, duce_dint, duce_vfg, duce_gavo, "
            "duce_tms, duce_clve_sis, duce_ptem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        valores, db::dbFailOnError);
  // The points are replaced whole, so one removed from the list disappears from the table too.
  base.Execute(QStringLiteral("DELETE FROM PGENER WHERE pgen_clve_sis = ? AND pgen_ptem = ?"),
               {clave, proceso}, db::dbFailOnError);
  db::Statement punto = base.Prepare(
      QStringLiteral("INSERT INTO PGENER (pgen_clve_sis, pgen_ptem, pgen_pgen) VALUES (?, ?, ?)"));
  for (const QString& item : c.puntos) {
    const QString n = item.trimmed();
    if (n.isEmpty()) continue;
    // A number that no process shows comes back as empty text, toInt turns it into 0, and
    // Lee_Chimenea_Proceso later skips that row.
    punto.Execute({clave, proceso, Proceso_De_Numero(base, clave, n).toInt()});
  }
  transaccion.Commit();
}

std::optional<EmisionProceso> Lee_Emision_Proceso(db::Database& base, const QString& clave, int proceso,
                                                  const QString& codigo) {
  // Both queries list their first four columns in the same order so the reads below can share
  // indexes; only the other-pollutant query has a fifth, the name.
  const bool otro = Es_Otro(codigo);
  auto rs = otro ? base.OpenRecordset(
                       QStringLiteral(
                           "SELECT eatm_cant, eatm_unid, eatm_mest, eatm_otro_om, eatm_nombre FROM OEMIATM "
                           "WHERE eatm_clve_sis = ? AND eatm_ptem = ? ORDER BY rowid"),
                       {clave, proceso}, db::dbOpenSnapshot)
                 : base.OpenRecordset(
                       QStringLiteral(
                           "SELECT eatm_cant, eatm_unid, eatm_mest, eatm_otro_om FROM EMIATM "
                           "WHERE eatm_tcon_cas = ? AND eatm_clve_sis = ? AND eatm_ptem = ? ORDER BY rowid"),
                       {codigo, clave, proceso}, db::dbOpenSnapshot);
  if (rs.Eof()) {
    rs.Close();
    return std::nullopt;
  }
  EmisionProceso e;
  e.cantidad = Numero_Guardado(rs.Fields(0).Value());
  // The row holds the unit's key while the struct carries its abbreviation; Guarda_Emision_Proceso
  // converts it back with Clave_Unidad.
  e.unidad = core::Abreviatura_Unidad(base, rs.Fields(1).Value());
  e.metodo = Texto_Campo(rs.Fields(2).Value());
  e.otroMetodo = Texto_Campo(rs.Fields(3).Value());
  if (otro) e.nombre = Texto_Campo(rs.Fields(4).Value());
  rs.Close();
  return e;
}

void Guarda_Emision_Proceso(db::Database& base, const QString& clave, int proceso, const QString& codigo,
                            const EmisionProceso& e) {
  const double cantidad = Numero_O_Error(e.cantidad, QStringLiteral("Cantidad"));
  const QString unidad = core::Clave_Unidad(base, e.unidad);
  const bool otro = Es_Otro(codigo);
  db::Transaccion transaccion(base);
  const QString tabla = otro ? QStringLiteral("OEMIATM") : QStringLiteral("EMIATM");
  const QString llave = otro ? QStringLiteral("eatm_nombre") : QStringLiteral("eatm_tcon_cas");
  const QVariant valorLlave = otro ? QVariant(e.nombre.trimmed()) : QVariant(codigo);
  // For another pollutant the filter leaves the name out, so saving a new name renames the
  // process's first row instead of adding a second.
  const QString filtro = otro ? QStringLiteral("eatm_clve_sis = ? AND eatm_ptem = ?")
                              : QStringLiteral("eatm_tcon_cas = ? AND eatm_clve_sis = ? AND eatm_ptem = ?");
  QVariantList valores = {valorLlave, cantidad, unidad, e.metodo, Recortado_O_Nulo(e.otroMetodo)};
  // The listed filter starts with the pollutant code, so codigo is bound twice: as the new column
  // value and here, ahead of clave and proceso.
  if (!otro) valores << codigo;
  valores << clave << proceso;
  const int editados = base.Execute(
      QStringLiteral(
          "UPDATE %1 SET %2 = ?, eatm_cant = ?, eatm_unid = ?, eatm_mest = ?, eatm_otro_om = ? WHERE rowid = "
          "(SELECT MIN(rowid) FROM %1 WHERE %3)")
          .arg(tabla, llave, filtro),
      valores, db::dbFailOnError);
  if (editados == 0)
    base.Execute(
        QStringLiteral("INSERT INTO %1 (%2, eatm_cant, eatm_unid, eatm_mest, eatm_otro_om, eatm_clve_sis, "
                       "eatm_ptem) VALUES (?, ?, ?, ?, ?, ?, ?)")
            .arg(tabla, llave),
        {valorLlave, cantidad, unidad, e.metodo, Recortado_O_Nulo(e.otroMetodo), clave, proceso},
        db::dbFailOnError);
  transaccion.Commit();
}

}  // namespace zqv::sec2
