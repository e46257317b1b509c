/*
 * Copies a report into another year under a new system key. Crea_Nuevo_Periodo drives the work
 * through the shared core::G() state: it obtains the key, lets backup::Recupera_Datos copy the
 * data, purges the result and then makes the new key current. Existe_Reporte_Anio is a separate
 * query that the carry-over does not call itself.
 */
#include "catalogue/NuevoPeriodo.h"

#include "backup/CopiaDatos.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "core/IdentificadoresBD.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sections/sec2/datos/Tabla22.h"

namespace zqv::catalogo {

// The join is on NRA alone, so a registration row of any year satisfies it; the year is tested on
// the header.
bool Existe_Reporte_Anio(db::Database& base, const QString& nra, int anio) {
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT ESTABLE.esta_nra FROM CTTRACED INNER JOIN ESTABLE ON CTTRACED.ctcd_nra = "
                     "ESTABLE.esta_nra WHERE CTTRACED.ctcd_nra = ? AND ctcd_anio = ?"),
      {nra, QString::number(anio)}, db::dbOpenSnapshot);
  const bool existe = !rs.Eof();
  rs.Close();
  return existe;
}

QString Clave_Nuevo_Periodo(db::Database& base, const QString& claveOrigen, int anio) {
  const QString codigo = core::Codigo_Anio_Clave(anio);
  const core::ExisteClave existe = core::Existe_Clave_Sistema_En(base);
  const QString propia = claveOrigen.left(6) + codigo;
  if (!existe(propia)) return propia;
  const QString nueva = core::Genera_Clave_Sistema(codigo, existe);
  if (nueva.isEmpty())
    throw core::ErrorSistema(5,
                             QStringLiteral("No hay una clave del sistema libre para el año %1.").arg(anio));
  return nueva;
}

void Purga_Nuevo_Periodo(db::Database& base, const QString& clave, int anio) {
  // The table 2.2 form runs the same purge each time it loads.
  sec2::Depura_Normados_Anio(base, clave, anio);
}

void Crea_Nuevo_Periodo() {
  core::Globales& g = core::G();
  // Found before any state changes, so running out of keys raises with nothing to undo.
  const QString nueva = Clave_Nuevo_Periodo(g.gdbBase, g.gsReporte[0], g.gnAnioReporte);
  // A period that could not be stored leaves no trace in the report state either.
  struct Estado {
    QString claveMenu = core::G().gsClaveMenu;
    bool hecho = false;
    ~Estado() {
      core::G().gbNuevoPeriodo = false;
      if (!hecho) core::G().gsClaveMenu = claveMenu;
    }
  } estado;
  g.gsClaveMenu = nueva;
  // Declared after estado, hence destroyed before it: on an exception the transaction ends first
  // and the key is restored next.
  db::Transaccion transaccion(g.gdbBase);
  g.gbNuevoPeriodo = true;
  backup::Recupera_Datos();
  g.gbNuevoPeriodo = false;
  Purga_Nuevo_Periodo(g.gdbBase, nueva, g.gnAnioReporte);
  transaccion.Commit();
  // Set after the commit; until then the destructor puts the earlier key back.
  estado.hecho = true;
  g.gsReporte[0] = nueva;
}

}  // namespace zqv::catalogo
