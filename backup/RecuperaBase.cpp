/*
 * Supports recovering a report from one database into another. Verifica_Tablas_Origen compares the
 * table structures, Busca_Establecimiento_Existente looks for a report already present,
 * Cambia_Anio_Reporte copies a report under new keys and a new year, and
 * vsVerificaControlWservices reads a verification mark. They work on the databases passed in; only
 * the copy writes, and it also reads the jurisdiction and edition from the globals.
 */
#include "backup/RecuperaBase.h"

#include "core/Arranque.h"
#include "core/Busquedas.h"
#include "core/Globales.h"
#include "platform/db/Esquema.h"
#include "platform/db/Recordset.h"

namespace zqv::backup {

VerificacionTablas Verifica_Tablas_Origen(db::Database& origen, db::Database& destino) {
  VerificacionTablas v;
  db::TableDefs tablas(origen);
  db::TableDefs propias(destino);
  for (int i = 0; i < tablas.Count(); ++i) {
    try {
      const db::TableDef t = tablas[i];
      const QString nombre = t.Name();
      const QString menor = nombre.toLower();
      if (menor.startsWith(QLatin1String("msys")) || menor.contains(QLatin1String("aux"))) continue;
      if (!propias.Contains(nombre)) continue;
      // Only the number of fields is compared; renamed or retyped columns pass unnoticed.
      if (t.Fields().Count() == propias[nombre].Fields().Count()) continue;
      // These two tables may differ in field count without being reported.
      if (menor == u"estable" || menor == u"cttraced") continue;
      ++v.problemas;
      v.valida = false;
    } catch (const db::ErrorBD& e) {
      v.lineas << e.Description();
      v.valida = false;
    }
  }
  if (v.problemas >= 1) {
    v.lineas << QStringLiteral(
                    "Se detectaron problemas para iniciar la recuperación. Número de problemas en tablas: ") +
                    QString::number(v.problemas);
    // From 1 to 20 differing tables give a warning and let the recovery go on; from 21 it is
    // refused.
    if (v.problemas < 21) {
      v.lineas << QStringLiteral("Es posible que no se recuperen todos los datos.");
      v.valida = true;
    } else {
      v.lineas << QStringLiteral("No es posible iniciar la recuperación de datos");
    }
  }
  return v;
}

bool Busca_Establecimiento_Existente(db::Database& base, const QString& nra, const QString& claveSistema,
                                     const QString& anio, const QString& nraRespaldo) {
  const QString nombre = core::Busca_Valor(
      base,
      QStringLiteral("SELECT E.esta_nra, E.esta_nomc FROM ESTABLE E INNER JOIN CTTRACED C ON E.esta_nra = "
                     "C.ctcd_nra WHERE (E.esta_nra = ? AND E.esta_anio = ?) OR C.ctcd_clve_sis = ?"),
      QStringLiteral("esta_nra"), nra, QStringLiteral("esta_nomc"), {nra, anio, claveSistema});
  // A match with an empty name counts as not found. A backup NRA beginning with "xxxxx" gives
  // false even when the query finds a row.
  return !nombre.isEmpty() && !nraRespaldo.left(5).remove(u' ').startsWith(QLatin1String("xxxxx"));
}

void Cambia_Anio_Reporte(db::Database& origen, db::Database& destino, const QString& claveOrigen,
                         const QString& nraOrigen, const ClavesCopia& nuevas, const InformeCopia& informe) {
  const core::Globales& g = core::G();
  CopiaDatos copia(nuevas, informe);
  db::Transaccion transaccion(destino);
  for (const TablaCopia& t : Tablas_Copia_Reporte(origen, g.gsJurisdiccion, g.gbEdicionEstatal)) {
    if (!core::Existe_Tabla(origen, t.tabla) || !core::Existe_Tabla(destino, t.tabla)) continue;
    copia.Copia_Datos_De_Tablas(destino, origen, t.tabla, t.campoClave, nraOrigen, claveOrigen);
  }
  // Runs after the copy because it finds the header row by its new system key.
  destino.Execute(QStringLiteral("UPDATE CTTRACED SET ctcd_anio = ? WHERE ctcd_clve_sis = ?"),
                  {QString::number(nuevas.anio), nuevas.Clave_Sis_Nueva}, db::dbFailOnError);
  // Reached only if no copy or update has thrown.
  transaccion.Commit();
}

bool vsVerificaControlWservices(db::Database& base, const QString& nra, const QString& claveSistema,
                                const QString& anio) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT ctrw_verificado FROM CONTROLWSERV WHERE TRIM(ctcd_clve_sis) = ? AND ctrw_nra = ? AND "
                     "ctrw_anio = ?"),
      {claveSistema.trimmed(), nra, anio}, db::dbOpenSnapshot);
  // Eof is tested first because without a row there is no field to read.
  return !rs.Eof() && core::Texto_Campo(rs.Fields(0).Value()).trimmed() == u"S";
}

}  // namespace zqv::backup
