#include "sections/sec4/estatal/GeneracionResiduos.h"

#include <QHash>
#include <QPair>
#include <limits>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4::estatal {
namespace {

using core::Campo;
using core::Celda;
using core::Recortado_O_Nulo;

// Deletes the transports and destinations of movements `desde` to 3.
void Elimina_Movimientos_Desde(db::Database& base, const QString& reporte, long long clave, int desde) {
  base.Execute(QStringLiteral("DELETE FROM TRANRESOLUR WHERE trars_clve_sis = ? AND trars_clve_gmrs = ? "
                              "AND trars_clve >= ? AND trars_clve <= 3"),
               {reporte, clave, desde}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM DESTRESOLUR WHERE desrs_clve_sis = ? AND desrs_clve_gmrs = ? "
                              "AND desrs_clve_trars >= ? AND desrs_clve_trars <= 3"),
               {reporte, clave, desde}, db::dbFailOnError);
}

// The description of movement n's type as the grid shows it: its stored destination's type,
// empty when the movement has no destination (yet) or its type is not in the catalogue.
QString Tipo_Movimiento_Guardado(db::Database& base, const QString& reporte, long long clave, int n) {
  db::Recordset tipo = base.OpenRecordset(
      QStringLiteral("SELECT descripcion FROM DESTRESOLUR INNER JOIN CATDESTRP "
                     "ON DESTRESOLUR.desrs_tipoDestino = CATDESTRP.cve_tipoDestino "
                     "WHERE desrs_clve_sis = ? AND desrs_clve_gmrs = ? AND desrs_clve_trars = ?"),
      {reporte, clave, n}, db::dbOpenSnapshot);
  return tipo.Eof() ? QString() : Campo(tipo, "descripcion");
}

}  // namespace

// The waste's number is the program's own, written into the hidden column.
long long Clave_Residuo(const QString& celda) {
  return core::Entero_O_Desbordamiento(core::Val_Guardado(celda), std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max());
}

TiposMovimiento Lee_Tipos_Movimiento(db::Database& base, const QString& reporte) {
  TiposMovimiento tipos;
  db::Recordset t = base.OpenRecordset(
      QStringLiteral("SELECT desrs_clve_gmrs, desrs_clve_trars, descripcion FROM DESTRESOLUR INNER JOIN CATDESTRP "
                     "ON DESTRESOLUR.desrs_tipoDestino = CATDESTRP.cve_tipoDestino WHERE desrs_clve_sis = ?"),
      {reporte}, db::dbOpenSnapshot);
  for (; !t.Eof(); t.MoveNext()) {
    const QPair<long long, int> movimiento(t.Fields(0).Value().toLongLong(), t.Fields(1).Value().toInt());
    if (!tipos.contains(movimiento)) tipos.insert(movimiento, Campo(t, "descripcion"));
  }
  return tipos;
}

QList<QStringList> Lee_Generacion(db::Database& base, const QString& reporte) {
  QList<QStringList> filas;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT GEMARESOLUR.*, ctun_abre FROM GEMARESOLUR "
                     "LEFT JOIN CATUNID ON ctun_clve = gmrs_unid WHERE gmrs_clve_sis = ? ORDER BY gmrs_clve"),
      {reporte}, db::dbOpenSnapshot);
  // Every movement's type of the report at once: one query per waste and movement made the load
  // of a large report crawl.
  const TiposMovimiento tipos = Lee_Tipos_Movimiento(base, reporte);
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList f;
    for (int c = 0; c < kColumnasGeneracion; ++c) f << QString();
    const QString clave = Campo(rs, "gmrs_clve");
    f[kColClave] = clave;
    f[kColArea] = Une_Codigo(Campo(rs, "gmrs_area"), Campo(rs, "gmrs_otra_area"));
    f[kColTipo] = Campo(rs, "gmrs_tire");
    f[kColResiduo] = Une_Codigo(Campo(rs, "gmrs_resi"), Campo(rs, "gmrs_otro_resi"));
    f[kColCantidad] = Campo(rs, "gmrs_cant");
    f[kColUnidad] = Campo(rs, "ctun_abre");
    f[kColAlmacen] = Une_Codigo(Campo(rs, "gmrs_alma"), Campo(rs, "gmrs_otro_alma"));
    f[kColTiempo] = Campo(rs, "gmrs_tmax");
    for (int n = 1; n <= 3; ++n)
      f[Columna_Tipo_Movimiento(n)] = tipos.value(qMakePair(Clave_Residuo(clave), n));
    filas << f;
  }
  return filas;
}

void Guarda_Renglon_Generacion(db::Database& base, const QString& reporte, const QStringList& celdas,
                               QString& tmp, QString& aux) {
  const long long clave = Clave_Residuo(Celda(celdas, kColClave));
  tmp = Celda(celdas, kColClave);
  aux.clear();
  // One waste at a time: whatever of it fails leaves it as it was stored.
  db::Transaccion transaccion(base);
  QVariantList valores;
  for (int c : {kColArea, kColResiduo, kColAlmacen}) {
    const CodigoDescripcion d = Divide_Codigo(Celda(celdas, c));
    tmp = d.codigo;
    aux = d.descripcion.value_or(QString());
    valores << Recortado_O_Nulo(d.codigo) << (d.descripcion ? Recortado_O_Nulo(*d.descripcion) : QVariant());
  }
  tmp = Celda(celdas, kColCantidad);
  const QVariant cantidad = core::Valor_Numero(tmp, QStringLiteral("Cantidad del residuo"));
  tmp = Celda(celdas, kColTiempo);
  const QVariant tiempo = core::Valor_Numero(tmp, QString::fromUtf8("Tiempo máximo"));
  aux = Celda(celdas, kColUnidad).trimmed();
  tmp = core::Clave_Unidad(base, aux);
  valores << Recortado_O_Nulo(Celda(celdas, kColTipo)) << cantidad << Recortado_O_Nulo(tmp) << tiempo << reporte
          << clave;
  // valores: area, otra area, residuo, otro residuo, almacen, otro almacen, tipo, cantidad,
  // unidad, tiempo, reporte, clave
  const int cambiados = base.Execute(
      QStringLiteral(
          "UPDATE GEMARESOLUR SET gmrs_area = ?, gmrs_otra_area = ?, gmrs_resi = ?, gmrs_otro_resi = ?, "
          "gmrs_alma = ?, gmrs_otro_alma = ?, gmrs_tire = ?, gmrs_cant = ?, gmrs_unid = ?, gmrs_tmax = ? "
          "WHERE gmrs_clve_sis = ? AND gmrs_clve = ?"),
      valores, db::dbFailOnError);
  if (cambiados == 0)
    base.Execute(
        QStringLiteral("INSERT INTO GEMARESOLUR (gmrs_area, gmrs_otra_area, gmrs_resi, gmrs_otro_resi, "
                       "gmrs_alma, gmrs_otro_alma, gmrs_tire, gmrs_cant, gmrs_unid, gmrs_tmax, "
                       "gmrs_clve_sis, gmrs_clve) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        valores, db::dbFailOnError);

  // A type chosen is stored with its movement, in the movement's destination row, captured or
  // not yet; an emptied type removes its movement and every later one. A movement with a
  // transport and no type stored loads with an empty type: only a type the grid showed, and the
  // user took away, removes anything.
  for (int n = 1; n <= 3; ++n) {
    const QString descripcion = Celda(celdas, Columna_Tipo_Movimiento(n)).trimmed();
    tmp = descripcion;
    aux.clear();
    if (descripcion.isEmpty()) {
      if (!Tipo_Movimiento_Guardado(base, reporte, clave, n).isEmpty())
        Elimina_Movimientos_Desde(base, reporte, clave, n);
      break;
    }
    const QString codigo = core::Busca_Valor(
        base, QStringLiteral("SELECT cve_tipoDestino, descripcion FROM CATDESTRP WHERE descripcion = ?"),
        QStringLiteral("descripcion"), descripcion, QStringLiteral("cve_tipoDestino"), {descripcion});
    tmp = codigo;
    if (codigo.isEmpty()) continue;
    Guarda_Tipo_Movimiento(base, {reporte, clave, n}, codigo);
  }
  transaccion.Commit();
}

QList<int> Guarda_Generacion(db::Database& base, const QString& reporte,
                             const QList<RenglonGrid>& renglones) {
  QList<int> fallidos;
  // One transaction for the whole save; each waste is a savepoint inside it, so a waste its
  // rules refuse is undone alone and the others still go in. A failure of the file itself is no
  // fault of a row: it ends the whole save, undone.
  db::Transaccion todo(base);
  for (const RenglonGrid& r : renglones) {
    QString tmp, aux;
    try {
      Guarda_Renglon_Generacion(base, reporte, r.celdas, tmp, aux);
    } catch (const db::ErrorArchivoBD&) {
      throw;
    } catch (const std::exception& e) {
      fallidos << r.fila;
      sys::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                            core::Descripcion_Error(e) + QStringLiteral(". Dato tmp: ") + tmp +
                            QStringLiteral(". dato aux: ") + aux);
    }
  }
  todo.Commit();
  return fallidos;
}

void Elimina_Residuo(db::Database& base, const QString& reporte, long long clave) {
  db::Transaccion transaccion(base);
  base.Execute(QStringLiteral("DELETE FROM TRANRESOLUR WHERE trars_clve_sis = ? AND trars_clve_gmrs = ?"),
               {reporte, clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM DESTRESOLUR WHERE desrs_clve_sis = ? AND desrs_clve_gmrs = ?"),
               {reporte, clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM GEMARESOLUR WHERE gmrs_clve_sis = ? AND gmrs_clve = ?"),
               {reporte, clave}, db::dbFailOnError);
  transaccion.Commit();
}

bool Existe_Residuo(db::Database& base, const QString& reporte, long long clave) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT gmrs_clve_sis FROM GEMARESOLUR WHERE gmrs_clve = ? AND gmrs_clve_sis = ?"),
      {clave, reporte}, db::dbOpenSnapshot);
  return !rs.Eof();
}

bool Destino_Permite_Siguiente(db::Database& base, const QString& reporte, long long clave, int movimiento) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT COUNT(*) AS existe FROM DESTRESOLUR WHERE desrs_clve_sis = ? AND desrs_clve_gmrs = ? "
          "AND desrs_clve_trars = ? AND desrs_tipoDestino <> 'MR' AND ") + kSqlDestinoCapturado,
      {reporte, clave, movimiento}, db::dbOpenSnapshot);
  return !rs.Eof() && rs.Fields(0).Value().toLongLong() != 0;
}

}  // namespace zqv::sec4::estatal
