/*
 * Keeps a report's discharge rows in the database and answers the questions asked about them. A
 * save splits the grid's text cells into code and text pairs and writes DESAGRE with its two child
 * tables in one transaction; ListasDescargas makes the return trip, joining child rows into cell
 * text held in memory. Child rows hang from a discharge by report key and number, so a row needs
 * its number before it is saved. The checks query the stored tables and see edits in the grid only
 * after a save.
 */
#include "sections/sec3/datos/Descargas.h"

#include <cmath>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ValoresCampo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace zqv::sec3 {

namespace {

// Items of a multi-code cell: each "," starts one (an empty item keeps its row), a trailing ","
// gives none; each item is split at its first ":".
QList<QPair<QString, QString>> Divide_Codigos(const QString& celda) {
  // For example "OD:lago, ,A1," gives ("OD", "lago"), ("", "") and ("A1", "").
  QList<QPair<QString, QString>> items;
  QString resto = celda.trimmed();
  while (!resto.isEmpty()) {
    const int coma = resto.indexOf(QLatin1Char(','));
    const QString pieza = (coma < 0 ? resto : resto.left(coma)).trimmed();
    // Trimming the remainder is what ends the loop after a last comma, even one followed by
    // spaces.
    resto = coma < 0 ? QString() : resto.mid(coma + 1).trimmed();
    const int dos = pieza.indexOf(QLatin1Char(':'));
    items.append(dos < 0 ? qMakePair(pieza, QString())
                         : qMakePair(pieza.left(dos).trimmed(), pieza.mid(dos + 1).trimmed()));
  }
  return items;
}

using core::Nulo_Si_Vacio;

// The query must return its count in the first column; no row, or a Null there, counts as 0.
int Cuenta(db::Database& base, const QString& sql, const QVariantList& valores) {
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  const int n = rs.Eof() ? 0 : rs.Fields(0).Value().toInt();
  rs.Close();
  return n;
}

// A discharge's letter and number as one key: the letter as stored (its own comparison was
// exact), the number as the engine's integer column gives it.
QString Llave_Descarga(const QString& tipo, const QVariant& numero) {
  // The separator keeps the parts from running together: without it "T1" with 2 and "T" with 12
  // would give the same key.
  return tipo + QLatin1Char('\x1f') + numero.toString();
}

// Both queries must give letter, number, code and text in that order and take the report key as
// their one parameter. Row order becomes list order.
QHash<QString, QStringList> Lee_Listas(db::Database& base, const QString& sql, const QString& clave) {
  QHash<QString, QStringList> listas;
  auto rl = base.OpenRecordset(sql, {clave}, db::dbOpenSnapshot);
  for (; !rl.Eof(); rl.MoveNext()) {
    QString pieza = core::Texto_Campo(rl.Fields(2).Value());
    const QString otro = core::Texto_Campo(rl.Fields(3).Value());
    // The colon is added only when there is text, the reverse of Divide_Codigos, so a plain code
    // stays plain when the cell is saved again.
    if (!otro.isEmpty()) pieza += QLatin1Char(':') + otro;
    listas[Llave_Descarga(core::Texto_Campo(rl.Fields(0).Value()), rl.Fields(1).Value())] << pieza;
  }
  rl.Close();
  return listas;
}

}  // namespace

// Both tables are read here and not again, so an object built before a save keeps showing the old
// lists. COALESCE lets rows with a Null letter match an empty `tipo`.
ListasDescargas::ListasDescargas(db::Database& base, const QString& clave)
    : procedencias_(Lee_Listas(base,
                               QStringLiteral("SELECT COALESCE(tide_dagr_tipo, ''), tide_des_dagr, tide_clve, tide_otro "
                                              "FROM TIPODESC WHERE tide_clve_sis = ? AND tide_des_dagr IS NOT NULL "
                                              "ORDER BY rowid"),
                               clave)),
      tratamientos_(Lee_Listas(base,
                               QStringLiteral("SELECT COALESCE(tagr_dagr_tipo, ''), tagr_des, tagr_trag, "
                                              "tagr_otro_otta FROM TRAAGURES WHERE tagr_clve_sis = ? AND tagr_des "
                                              "IS NOT NULL ORDER BY rowid"),
                               clave)) {}

// A discharge with no rows gives an empty string. The letter must be the stored one: asking with
// "EMI" does not find rows kept under "E".
QString ListasDescargas::Procedencias(const QString& tipo, const QVariant& numero) const {
  return procedencias_.value(Llave_Descarga(tipo, numero)).join(QLatin1Char(','));
}

QString ListasDescargas::Tratamientos(const QString& tipo, const QVariant& numero) const {
  return tratamientos_.value(Llave_Descarga(tipo, numero)).join(QLatin1Char(','));
}

void Limpia_Descargas_Huerfanas(db::Database& base, const QString& clave) {
  db::Transaccion t(base);
  // The IS NOT NULL matters: NOT IN is never true against a list holding a Null, so one unnumbered
  // discharge would stop every delete below. When the list is empty NOT IN holds for every row,
  // and all the report's child rows go.
  const QString sub = QStringLiteral("(SELECT dagr_des FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_des IS NOT NULL)");
  // The key is bound twice, once for the outer table and once inside the subquery.
  base.Execute(QStringLiteral("DELETE FROM TRAAGURES WHERE tagr_clve_sis = ? AND tagr_des NOT IN ") +
                   sub,
               {clave, clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM TIPODESC WHERE tide_clve_sis = ? AND "
                              "tide_des_dagr NOT IN ") + sub,
               {clave, clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM EMIDESAGUA WHERE emag_clve_sis = ? AND emag_des NOT IN ") +
                   sub,
               {clave, clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM OPEMIAGUA WHERE opag_clve_sis = ? AND opag_des NOT IN ") +
                   sub,
               {clave, clave}, db::dbFailOnError);
  // These totals belong to the report and not to one discharge, so they go only when no discharge
  // is left, numbered or not.
  if (Cuenta(base, QStringLiteral("SELECT COUNT(*) FROM DESAGRE WHERE dagr_clve_sis = ?"), {clave}) == 0) {
    base.Execute(QStringLiteral("DELETE FROM TOTEMISAGUA WHERE toea_clve_sis = ?"), {clave}, db::dbFailOnError);
    base.Execute(QStringLiteral("DELETE FROM TOTOTEMISA WHERE tooe_clve_sis = ?"), {clave}, db::dbFailOnError);
  }
  t.Commit();
}

// This call may write: it numbers stored rows when none has a number.
int Siguiente_Numero_Descarga(db::Database& base, const QString& clave, const QList<int>& enPantalla) {
  int numero = 1;
  const int total = Cuenta(base, QStringLiteral("SELECT COUNT(*) FROM DESAGRE WHERE dagr_clve_sis = ?"), {clave});
  if (total > 0) {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT MAX(dagr_des) FROM DESAGRE WHERE dagr_clve_sis = ?"), {clave},
                                 db::dbOpenSnapshot);
    const QVariant maximo = rs.Fields(0).Value();
    rs.Close();
    // With at least one row counted, a Null maximum means that not one of them has a number.
    if (maximo.isNull()) {
      db::Transaccion t(base);
      QList<qlonglong> filas;
      auto rf = base.OpenRecordset(QStringLiteral("SELECT rowid FROM DESAGRE WHERE dagr_clve_sis = ? ORDER BY rowid"),
                                   {clave}, db::dbOpenSnapshot);
      // The row ids are gathered and the recordset closed before the updates touch the same table.
      for (; !rf.Eof(); rf.MoveNext()) filas << rf.Fields(0).Value().toLongLong();
      rf.Close();
      // The increment comes before each use: three rows get 1001, 1002 and 1003, and the new
      // discharge 1004.
      int n = 1000;
      for (const qlonglong id : filas)
        base.Execute(QStringLiteral("UPDATE DESAGRE SET dagr_des = ? WHERE rowid = ?"), {++n, id}, db::dbFailOnError);
      t.Commit();
      numero = n + 1;
    } else {
      // One numbered row is enough to come here; rows without a number then stay without one.
      numero = maximo.toInt() + 1;
    }
  }
  // The order on screen does not matter: from 4, the values 4 and 7 lead to 8 whichever comes
  // first.
  for (const int v : enPantalla)
    if (v >= numero) numero = v + 1;
  return numero;
}

// The unit column is not looked at: quantities are added as they stand, so the sum means something
// only for rows in the same unit.
double Total_Tratado(const std::vector<RenglonDescarga>& renglones) {
  double total = 0;
  for (const auto& r : renglones) total += core::Numero_O_Cero(r.cantidad, QStringLiteral("dagr_cant"));
  return total;
}

double Total_Extraido(db::Database& base, const QString& clave) {
  auto rs = base.OpenRecordset(QStringLiteral("SELECT SUM(cagu_cant) FROM CONAGUA WHERE cagu_clve_sis = ?"), {clave},
                               db::dbOpenSnapshot);
  const double a = rs.Eof() ? 0.0 : rs.Fields(0).Value().toDouble();
  rs.Close();
  return a;
}

// Works by marking: each row written gets dagr_db_estatus 1, unmarked rows are deleted, then the
// marks are cleared. Numbers must be unique in `renglones`, since a repeated one overwrites the
// earlier row while the child rows of both are added.
void Guarda_Descargas_Base(db::Database& base, const QString& clave, const std::vector<RenglonDescarga>& renglones) {
  db::Transaccion t(base);
  // Child rows are rebuilt whole, so their insertion order follows the cell again, which the rowid
  // order in ListasDescargas depends on.
  base.Execute(QStringLiteral("DELETE FROM TIPODESC WHERE tide_clve_sis = ?"), {clave}, db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM TRAAGURES WHERE tagr_clve_sis = ?"), {clave}, db::dbFailOnError);
  // Statements prepared once and each region and unit looked up once: a query of the catalogues
  // for every row made a large table's save take seconds.
  db::Statement existe = base.Prepare(
      QStringLiteral("INSERT INTO DESAGRE (dagr_clve_sis, dagr_des) SELECT ?1, ?2 WHERE NOT EXISTS (SELECT 1 FROM "
                     "DESAGRE WHERE dagr_clve_sis = ?1 AND dagr_des = ?2)"));
  // dagr_volu is not among the columns set, which is how a stored discharge keeps its volume. The
  // mark is set here, for old and new rows alike.
  db::Statement actualiza = base.Prepare(
      QStringLiteral("UPDATE DESAGRE SET dagr_tipo = ?, dagr_dest = ?, dagr_otro_dest = ?, dagr_nomdes = ?, "
                     "dagr_cant = ?, dagr_unid = ?, dagr_db_estatus = 1 WHERE dagr_clve_sis = ? AND dagr_des = ?"));
  // Kept apart from the main update so that a row can be saved without touching its region.
  db::Statement region =
      base.Prepare(QStringLiteral("UPDATE DESAGRE SET dagr_rehi = ? WHERE dagr_clve_sis = ? AND dagr_des = ?"));
  db::Statement procedencia = base.Prepare(
      QStringLiteral("INSERT INTO TIPODESC (tide_clve_sis, tide_des_dagr, tide_dagr_tipo, tide_clve, tide_otro) "
                     "VALUES (?, ?, ?, ?, ?)"));
  db::Statement tratamiento = base.Prepare(
      QStringLiteral("INSERT INTO TRAAGURES (tagr_clve_sis, tagr_des, tagr_dagr_tipo, tagr_trag, tagr_otro_otta) "
                     "VALUES (?, ?, ?, ?, ?)"));
  core::Busqueda_Repetida regiones(
      base, QStringLiteral("SELECT ctrh_cve FROM CATRGH WHERE ctrh_nomb = ? COLLATE ZQV_NOCASE"));
  const core::CatalogoUnidades unidades(base);
  for (const auto& r : renglones) {
    // The row's number is the program's own, written into its hidden column.
    const int numero = int(std::lround(core::Val_Guardado(r.numero)));
    // "EMI" is stored as "E" and "TRA" as "T", the letters the checks filter by; an empty type
    // stays empty.
    const QString letra = r.tipo.trimmed().left(1);
    const QString destino = r.destino.trimmed();
    // "O:lago" is stored as code "O" with text "lago"; without a colon the whole cell is the code
    // and the text is Null.
    const int dos = destino.indexOf(QLatin1Char(':'));
    const QString dest = dos < 0 ? destino : destino.left(dos).trimmed();
    const QString otroDest = dos < 0 ? QString() : destino.mid(dos + 1).trimmed();
    // Rows of any type but "EMI" get this constant, replacing a region stored earlier.
    QVariant rehi = core::kClaveRegionNoAplica;
    bool escribeRegion = true;
    if (r.tipo.trimmed() == QLatin1String("EMI")) {
      // A name the catalogue lacks leaves the stored region as it was.
      const std::optional<QString> v = regiones.Busca({r.region.trimmed()});
      escribeRegion = v.has_value();
      if (escribeRegion) rehi = *v;
    }
    // Quantity and unit are kept only together: "12.5" with a blank unit is stored as 0 without a
    // unit, and an emission then fails Criterio116_Pasa.
    QVariant cantidad = 0.0, unidad;
    if (!r.cantidad.trimmed().isEmpty() && !r.unidad.trimmed().isEmpty()) {
      cantidad = core::Numero_O_Cero(r.cantidad, QStringLiteral("dagr_cant"));
      unidad = unidades.Clave(r.unidad);
    }
    // The insert must come first, because the update that fills and marks the row changes nothing
    // if the row does not exist.
    existe.Execute({clave, numero});
    actualiza.Execute({letra, dest, Nulo_Si_Vacio(otroDest), Nulo_Si_Vacio(r.cuerpo.trimmed()), cantidad, unidad,
                       clave, numero});
    if (escribeRegion) region.Execute({rehi, clave, numero});
    // Child rows carry the same letter as their discharge, since ListasDescargas finds them by
    // letter and number together.
    for (const auto& [codigo, texto] : Divide_Codigos(r.procedencia))
      procedencia.Execute({clave, numero, letra, codigo, Nulo_Si_Vacio(texto)});
    for (const auto& [codigo, texto] : Divide_Codigos(r.tratamientos))
      tratamiento.Execute({clave, numero, letra, codigo, Nulo_Si_Vacio(texto)});
  }
  // With 1, 2 and 3 stored and 1, 3 and 4 in the grid, only 2 is still unmarked here and is
  // deleted.
  base.Execute(QStringLiteral("DELETE FROM DESAGRE WHERE dagr_clve_sis = ? AND (dagr_db_estatus IN (0) OR "
                              "dagr_db_estatus IS NULL)"),
               {clave}, db::dbFailOnError);
  // Marks left at 1 would make the next save keep rows that had been taken out of the grid.
  base.Execute(QStringLiteral("UPDATE DESAGRE SET dagr_db_estatus = 0 WHERE dagr_clve_sis = ? AND dagr_db_estatus IN (1)"),
               {clave}, db::dbFailOnError);
  t.Commit();
}

bool Criterio111_Aplica(db::Database& base, const QString& clave, const QString& actividad) {
  auto rj = base.OpenRecordset(QStringLiteral("SELECT ctca_juris FROM CATCLAMB WHERE ctca_clve = ?"), {actividad},
                               db::dbOpenSnapshot);
  // An activity the catalogue lacks counts as not federal, and the processes then decide.
  const bool federal = !rj.Eof() && core::Texto_Campo(rj.Fields(0).Value()) == QLatin1String("F");
  rj.Close();
  return federal || Cuenta(base,
                           QStringLiteral("SELECT COUNT(*) FROM DESCPRO WHERE depro_clve_sis = ? AND depro_ares = 'SI'"),
                           {clave}) > 0;
}

bool Criterio111_Pasa(db::Database& base, const QString& clave) {
  return Cuenta(base, QStringLiteral("SELECT COUNT(*) FROM DESAGRE WHERE dagr_clve_sis = ?"), {clave}) > 0;
}

// Counts the emissions that break the rule, so a report without emissions passes. A Null quantity
// is taken as 0 and fails.
bool Criterio116_Pasa(db::Database& base, const QString& clave) {
  return Cuenta(base,
                QStringLiteral("SELECT COUNT(*) FROM DESAGRE d WHERE d.dagr_clve_sis = ? AND d.dagr_tipo = 'E' AND "
                               "(COALESCE(d.dagr_cant, 0) <= 0 OR NOT EXISTS (SELECT 1 FROM TRAAGURES t WHERE "
                               "t.tagr_clve_sis = d.dagr_clve_sis AND t.tagr_des = d.dagr_des))"),
                {clave}) == 0;
}

// Also a count of offenders: a name of 4 characters fails, one of 5 passes, and a Null name has
// length 0.
bool Criterio123_Pasa(db::Database& base, const QString& clave) {
  return Cuenta(base,
                QStringLiteral("SELECT COUNT(*) FROM DESAGRE WHERE dagr_clve_sis = ? AND dagr_tipo = 'E' AND "
                               "LENGTH(COALESCE(dagr_nomdes, '')) < 5"),
                {clave}) == 0;
}

}  // namespace zqv::sec3
