/*
 * Reads the open report's processes, equipment and discharges, and turns them into display texts
 * or look-up tables. Functions that serve a single process filter in SQL, while those that serve a
 * whole report read the table once and index it in a hash, so a caller filling many rows runs one
 * query. Where a process number or name can be stored twice, the reads that build a hash go in
 * rowid order and keep the first row. The equipment functions share one query text and one item
 * format, so both give the same list for a process. The last routine deletes, and does so in a
 * transaction.
 */
#include "core/RutinasProceso.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <QStringList>

#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"

namespace zqv::core {

namespace {

using zqv::db::Recordset;

// The leading whole number of a list item ("3" of " 3 "), 0 when it starts with anything else.
qint64 NumeroInicial(const QString& texto) {
  // The sign counts only as the first character after trimming, and reading stops at the first
  // character that is not a digit: "-12a" gives -12, while "a5" and a lone "-" give 0.
  const QString t = texto.trimmed();
  qsizetype i = 0;
  const bool negativo = i < t.size() && t.at(i) == u'-';
  if (negativo || (i < t.size() && t.at(i) == u'+')) ++i;
  qint64 valor = 0;
  for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i)
    valor = valor * 10 + (t.at(i).unicode() - u'0');
  return negativo ? -valor : valor;
}

// The first n + 1 pieces of a list written "a, b, c, " (the last one empty), each trimmed.
QStringList Piezas(const QString& lista, int n) {
  // "1, 2, " with n = 2 splits into "1", " 2" and " ", which trim to "1", "2" and an empty text.
  // Anything beyond piece n + 1 is dropped.
  QStringList piezas = lista.split(u',');
  if (piezas.size() > n + 1) piezas.resize(n + 1);
  for (QString& p : piezas) p = p.trimmed();
  return piezas;
}

// The process number, bound as a number when it reads as one (the column is numeric).
QVariant ValorProceso(const QString& proceso) {
  // " 12 " is bound as the number 12. A text such as "12A" fails the conversion as a whole and is
  // bound as it came, blanks included.
  bool ok = false;
  const qlonglong n = proceso.trimmed().toLongLong(&ok);
  return ok ? QVariant(n) : QVariant(proceso);
}

// The equipment of the report's processes, as the lists show it.
const QString kEquipos = QStringLiteral(
    "SELECT PGENER.pgen_ptem, PROCOM.prco_nomb, PROCOM.prco_o_eqac, CATEQUIPO.cateq_desc "
    "FROM PGENER, PROCOM, CATEQUIPO "
    "WHERE PGENER.pgen_clve_sis = ? AND PGENER.pgen_clve_sis = PROCOM.prco_clve_sis "
    "AND PGENER.pgen_pgen = PROCOM.prco_ptem AND PROCOM.prco_nomb = CATEQUIPO.cateq_clve ");
// Kept apart from kEquipos so that a further AND condition can go between them; kEquipos ends in a
// blank for that reason.
const QString kOrdenEquipos = QStringLiteral("ORDER BY PGENER.rowid, PROCOM.rowid");

// Code "CA", other text "X" and description "Horno" give "CA:X 'Horno'"; with a blank other text
// it is "CA 'Horno'". The quotes are always there, so an item is never empty.
QString Item_Equipo(const Recordset& rs) {
  QString item = rs[QStringLiteral("prco_nomb")].toString();
  const QString otro = rs[QStringLiteral("prco_o_eqac")].toString();
  if (!otro.trimmed().isEmpty()) item += u':' + otro;
  item += QStringLiteral(" '") + rs[QStringLiteral("cateq_desc")].toString() + u'\'';
  return item;
}

}  // namespace

// With "1, 2, " and "2, 3, ", both counted as 2, the pieces are {1, 2, empty} and {2, 3, empty}.
// The closing empty piece is known from the first list, so only 3 is looked up.
QString Lista_Procesos_Faltantes(const QString& listaA, const QString& listaB, int nA, int nB) {
  if (nA <= 0 || nB <= 0) return {};
  const QStringList a = Piezas(listaA, nA);
  const QStringList b = Piezas(listaB, nB);
  const QSet<QString> conocidos(a.begin(), a.end());

  // The report's processes are read once, the first row of each number: a query for each
  // missing process made a report of many processes check its tables in seconds.
  std::optional<QHash<qint64, QString>> subprocesos;
  QString faltantes;
  for (const QString& pieza : b) {
    if (conocidos.contains(pieza)) continue;
    // The table is read at the first missing process, so lists that agree cost no query. Once
    // emplaced, the hash counts as read even if it stays empty, and the query is not repeated.
    if (!subprocesos) {
      subprocesos.emplace();
      Recordset rs = G().gdbBase.OpenRecordset(
          QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
          {Clave_Reporte()}, zqv::db::dbOpenSnapshot);
      for (; !rs.Eof(); rs.MoveNext()) {
        // The look-up compares numbers: a whole number in the column is one, anything else none.
        const QVariant v = rs.Fields(0).Value();
        if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong) continue;
        if (!subprocesos->contains(v.toLongLong()))
          subprocesos->insert(v.toLongLong(), rs.Fields(1).Value().toString());
      }
      rs.Close();
    }
    // Pieces are compared as text against listaA, but looked up here as numbers, to match the
    // hash's keys. A number without a row adds nothing.
    if (const auto it = subprocesos->constFind(NumeroInicial(pieza)); it != subprocesos->constEnd())
      Agrega_Con_Separador(faltantes, *it, QStringLiteral(", "));
  }
  return faltantes;
}

QString Lista_Equipos_Del_Proceso(const QString& subproceso, const QString& proceso) {
  if (subproceso.isEmpty() && proceso.isEmpty()) return {};
  zqv::db::Database base = G().gdbBase;
  const QString clave = Clave_Reporte();

  QVariant numero;
  // A given process number wins over the name, which is then not consulted.
  if (!proceso.isEmpty()) {
    numero = ValorProceso(proceso);
  } else {
    Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT depro_ptem FROM DESCPRO WHERE depro_subn = ? AND depro_clve_sis = ?"),
        {subproceso, clave}, zqv::db::dbOpenSnapshot);
    if (!rs.Eof()) numero = rs[QStringLiteral("depro_ptem")];
    rs.Close();
    // Covers both a name without a row and a row whose number is Null: in either case there is no
    // number to ask the equipment for.
    if (numero.isNull()) return {};
  }

  // The values follow the order of the marks in the joined text: the report key sits in kEquipos,
  // the process number in the added condition.
  Recordset rs = base.OpenRecordset(kEquipos + QStringLiteral("AND PGENER.pgen_ptem = ? ") + kOrdenEquipos,
                                    {clave, numero}, zqv::db::dbOpenSnapshot);
  QStringList items;
  for (; !rs.Eof(); rs.MoveNext()) items << Item_Equipo(rs);
  rs.Close();
  return items.join(QStringLiteral(", "));
}

QHash<qint64, QString> Nombres_De_Los_Procesos(zqv::db::Database& base, const QString& clave) {
  Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
      {clave}, zqv::db::dbOpenSnapshot);
  QHash<qint64, QString> nombres;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant ptem = rs.Fields(0).Value();
    // A Null would read as 0 and could take the place of a real process 0, so it is tested before
    // the conversion. The contains test keeps the lowest rowid's name.
    if (!ptem.isNull() && !nombres.contains(ptem.toLongLong()))
      nombres.insert(ptem.toLongLong(), Texto_Campo(rs.Fields(1).Value()));
  }
  rs.Close();
  return nombres;
}

QHash<QString, QString> Numeros_De_Los_Procesos(zqv::db::Database& base, const QString& clave) {
  Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ? ORDER BY rowid"),
      {clave}, zqv::db::dbOpenSnapshot);
  QHash<QString, QString> numeros;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant subn = rs.Fields(1).Value();
    // A process without a name cannot be found by name, so it gets no entry; an empty text, unlike
    // Null, does get one.
    if (subn.isNull()) continue;
    const QString nombre = subn.toString().toCaseFolded();
    // The test is made on the folded name, so "Horno" and "HORNO" are one key and the earlier
    // row's number stays.
    if (!numeros.contains(nombre)) numeros.insert(nombre, Texto_Campo(rs.Fields(0).Value()));
  }
  rs.Close();
  return numeros;
}

QHash<qint64, QString> Equipos_De_Los_Procesos() {
  Recordset rs =
      G().gdbBase.OpenRecordset(kEquipos + kOrdenEquipos, {Clave_Reporte()}, zqv::db::dbOpenSnapshot);
  QHash<qint64, QString> listas;
  for (; !rs.Eof(); rs.MoveNext()) {
    // The index operator creates an empty list at a process's first row. As an item is never
    // empty, an empty list means that no separator is due yet.
    QString& lista = listas[rs[QStringLiteral("pgen_ptem")].toLongLong()];
    if (!lista.isEmpty()) lista += QStringLiteral(", ");
    lista += Item_Equipo(rs);
  }
  rs.Close();
  return listas;
}

void Depura_Descargas_Agua() {
  zqv::db::Database base = G().gdbBase;
  const QString clave = Clave_Reporte();

  QSet<qint64> descargas;
  {
    Recordset rs = base.OpenRecordset(QStringLiteral("SELECT dagr_des FROM DESAGRE WHERE dagr_clve_sis = ?"),
                                      {clave}, zqv::db::dbOpenSnapshot);
    // A Null here also becomes 0, the same reading the parameter tables get below, so both sides
    // are compared alike.
    for (; !rs.Eof(); rs.MoveNext()) descargas.insert(rs[QStringLiteral("dagr_des")].toLongLong());
    rs.Close();
  }

  // Discharge numbers that the parameter tables still name but the report no longer has; a Null
  // number reads as 0.
  QSet<qint64> huerfanas;
  // One set collects the orphans of both tables. With discharges 1 and 2 in DESAGRE, 1 and 3 in
  // the first table, and 3 and 4 in the second, it ends as {3, 4}.
  const QString consultas[] = {
      QStringLiteral("SELECT DISTINCT emag_des FROM EMIDESAGUA WHERE emag_clve_sis = ? ORDER BY emag_des"),
      QStringLiteral("SELECT DISTINCT opag_des FROM OPEMIAGUA WHERE opag_clve_sis = ? ORDER BY opag_des")};
  for (const QString& sql : consultas) {
    Recordset rs = base.OpenRecordset(sql, {clave}, zqv::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      const qint64 numero = rs.Fields(0).Value().toLongLong();
      if (!descargas.contains(numero)) huerfanas.insert(numero);
    }
    rs.Close();
  }
  // Nothing to delete, so no transaction is opened.
  if (huerfanas.isEmpty()) return;

  // The two tables describe one discharge together: they lose its rows together or not at all.
  zqv::db::Transaccion transaccion(base);
  zqv::db::Statement borraEmisiones =
      base.Prepare(QStringLiteral("DELETE FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_des = ?"),
                   zqv::db::dbFailOnError);
  zqv::db::Statement borraOperacion =
      base.Prepare(QStringLiteral("DELETE FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_des = ?"),
                   zqv::db::dbFailOnError);
  // Each number is deleted from both tables, even if only one named it; the other delete then just
  // matches no rows.
  for (qint64 numero : huerfanas) {
    borraEmisiones.Execute({clave, numero});
    borraOperacion.Execute({clave, numero});
  }
  // Reached only after every delete has run: an error raised by one of them leaves the function
  // before this line.
  transaccion.Commit();
}

}  // namespace zqv::core
