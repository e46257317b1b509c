/*
 * Moves the emission rows of a report between grid texts and two tables: EMIATM, where rows belong
 * to a compound code, and OEMIATM, where kCodigoOtros rows carry a typed name instead. Loading
 * turns stored process numbers and unit keys into names and abbreviations, and saving reverses
 * this through the same catalogues. The code passed in picks the table, so a load and its save
 * must use the same one. Saving converts all the rows before its transaction starts.
 */
#include "sections/sec2/emisiones/datos/Tabla23.h"

#include <cmath>

#include "core/Busquedas.h"
#include "core/ErrorSistema.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/RutinasProceso.h"
#include "core/CatalogoUnidades.h"
#include "core/ValoresCampo.h"
#include "platform/db/Recordset.h"

namespace zqv::sec2 {

// Rows under one compound code repeat when their points match. Under kCodigoOtros the name counts
// too, so two names at one point are distinct. Letter case and outer blanks are ignored.
QString Clave_Repetido_23(const Emision23& e, bool otros) {
  QStringList celdas;
  if (otros) celdas << e.nombre.trimmed();
  celdas << e.punto.trimmed();
  return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
}

namespace {

bool Es_Otros(const QString& codigo) { return codigo == kCodigoOtros; }

}  // namespace

// Splits at the first colon only, so "A: b:c" gives "A" and "b:c"; without a colon the
// specification stays empty.
Metodo23 Separa_Metodo(const QString& celda) {
  const QString t = celda.trimmed();
  const qsizetype dos = t.indexOf(u':');
  if (dos < 0) return {t, {}};
  return {t.left(dos).trimmed(), t.mid(dos + 1).trimmed()};
}

std::vector<Emision23> Lee_Emisiones(db::Database& base, const QString& clave, const QString& codigo) {
  const bool otros = Es_Otros(codigo);
  db::Recordset rs =
      // In the order the rows were written, which the index by emission point would not keep.
      otros
          ? base.OpenRecordset(QStringLiteral("SELECT * FROM OEMIATM WHERE eatm_clve_sis = ? ORDER BY rowid"),
                               {clave}, db::dbOpenSnapshot)
          : base.OpenRecordset(
                QStringLiteral(
                    "SELECT * FROM EMIATM WHERE eatm_clve_sis = ? AND eatm_tcon_cas = ? ORDER BY rowid"),
                {clave, codigo}, db::dbOpenSnapshot);
  // The processes and units are read once for the whole table: a look-up per row made a large
  // table open and save in seconds.
  const QHash<qint64, QString> nombres = core::Nombres_De_Los_Procesos(base, clave);
  const core::CatalogoUnidades unidades(base);
  std::vector<Emision23> filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Emision23 e;
    if (otros) e.nombre = core::Texto_Campo(rs["eatm_nombre"]);
    const QVariant ptem = rs["eatm_ptem"];
    // A Null process leaves the point blank, as does a number with no name in the map.
    if (!ptem.isNull())
      e.punto = nombres.value(ptem.toLongLong()).trimmed();
    e.cantidad = core::Texto_Campo(rs["eatm_cant"]).trimmed();
    const QString unidad = core::Texto_Campo(rs["eatm_unid"]).trimmed();
    if (!unidad.isEmpty())
      e.unidad = unidades.Abreviatura(unidad).trimmed();
    e.metodo = core::Texto_Campo(rs["eatm_mest"]).trimmed();
    const QString otro = core::Texto_Campo(rs["eatm_otro_om"]).trimmed();
    // Joined with the separator Separa_Metodo splits on, so the next save recovers both columns.
    if (!otro.isEmpty()) e.metodo += QLatin1Char(':') + otro;
    filas.push_back(e);
  }
  rs.Close();
  return filas;
}

void Guarda_Emisiones(db::Database& base, const QString& clave, const QString& codigo,
                      const std::vector<Emision23>& filas) {
  const bool otros = Es_Otros(codigo);
  // Everything is looked up and checked before the old rows go, so a bad row loses nothing.
  struct Registro {
    QVariant ptem, cant, unid, mest, otro, nombre;
  };
  std::vector<Registro> registros;
  registros.reserve(filas.size());
  const QHash<QString, QString> numeros = core::Numeros_De_Los_Procesos(base, clave);
  const core::CatalogoUnidades unidades(base);
  for (const Emision23& e : filas) {
    Registro r;
    // Trimmed and case-folded because the map is searched by exact key. A point not found is
    // stored as process 0 and does not stop the save.
    const QString ptem = numeros.value(e.punto.trimmed().toCaseFolded());
    // The process number is a 16-bit integer: a stored one outside is refused, never wrapped.
    r.ptem = ptem.isEmpty()
                 ? 0
                 : int(core::Entero_O_Desbordamiento(std::round(core::Val_Guardado(ptem)), -32768, 32767));
    r.cant = core::Valor_Numero(e.cantidad, QStringLiteral("Cantidad del punto %1").arg(e.punto.trimmed()))
                 .toDouble();
    QString abreviatura = e.unidad.trimmed();
    // Only the text before the first blank is looked up: "kg/h x" is searched as "kg/h".
    if (const qsizetype b = abreviatura.indexOf(u' '); b >= 0) abreviatura = abreviatura.left(b).trimmed();
    r.unid = unidades.Clave(abreviatura);
    const Metodo23 m = Separa_Metodo(e.metodo);
    r.mest = m.codigo;
    r.otro = m.especificacion.isEmpty() ? QVariant() : QVariant(m.especificacion);
    r.nombre = e.nombre.trimmed();
    registros.push_back(r);
  }

  std::vector<QVariantList> escritas;
  escritas.reserve(registros.size());
  // The values follow the column order of both lists below; only the second differs, name or
  // compound code.
  for (const Registro& r : registros)
    escritas.push_back({clave, otros ? r.nombre : QVariant(codigo), r.ptem, r.cant, r.unid, r.mest, r.otro});
  db::Transaccion tx(base);
  // The condition sets how much is replaced: all the report's rows in OEMIATM, but in EMIATM just
  // those of this compound, so its other compounds stay. The rows given must therefore be the full
  // set for that scope.
  if (otros)
    core::Reescribe_Filas(base,
                          {{QStringLiteral("OEMIATM"),
                            QStringLiteral("eatm_clve_sis, eatm_nombre, eatm_ptem, eatm_cant, eatm_unid, eatm_mest, "
                                           "eatm_otro_om"),
                            QStringLiteral("eatm_clve_sis = ?"), escritas}},
                          {clave});
  else
    core::Reescribe_Filas(base,
                          {{QStringLiteral("EMIATM"),
                            QStringLiteral("eatm_clve_sis, eatm_tcon_cas, eatm_ptem, eatm_cant, eatm_unid, "
                                           "eatm_mest, eatm_otro_om"),
                            QStringLiteral("eatm_clve_sis = ? AND eatm_tcon_cas = ?"), escritas}},
                          {clave, codigo});
  tx.Commit();
}

}  // namespace zqv::sec2
