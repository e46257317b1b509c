/*
 * Turns rows of the three tables into grid cells and grid cells back into rows. The readers join a
 * key and its free text with ":" and show a unit by its abbreviation; the two saves split at the
 * first ":" and look the unit's key up again. Each save checks its quantities first and only then
 * opens a transaction through En_Una_Transaccion, which turns a refused row into a Guardado.
 * Stored wastes are updated in place because transporter rows point at their number, while a
 * waste's transporter rows are deleted and numbered afresh at each save.
 */
#include "sections/sec4/empresas43/ArbolEmpresas.h"

#include <algorithm>
#include <functional>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ValoresCampo.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"

namespace zqv::empresas43 {

namespace {

using core::Abreviatura_Unidad;
using core::Nulo_Si_Vacio;

using core::Campo;

// The quantity a cell holds; 0 for an empty one. A cell that does not read is refused by
// Revisa_Cantidades before anything is written.
double Cantidad(const QString& celda) {
  const core::NumeroLeido n = core::Lee_Numero(celda);
  // A cell that fails to read would also become 0 here, so a save has to call Revisa_Cantidades
  // over the same rows before it uses this.
  return n.Es_Valido() ? n.valor : 0.0;
}

// Empty when every quantity cell (column `col`) of the rows `seGuarda` keeps reads as a number;
// else the refusal of the first that does not, naming its row and its text, so a quantity is
// never stored as another number than the one typed.
QString Revisa_Cantidades(const Tabla& filas, int col, const std::function<bool(const QStringList&)>& seGuarda) {
  for (int i = 0; i < filas.size(); ++i) {
    // A bad quantity in a row that will not be stored does not block the save.
    if (!seGuarda(filas[i])) continue;
    const QString celda = Celda(filas[i], col);
    const core::NumeroLeido n = core::Lee_Numero(celda);
    // Only unreadable text is refused; an empty cell passes and Cantidad stores it as 0. The
    // message counts rows from 1, so index 0 is told as row 1.
    if (n.estado == core::NumeroLeido::Invalido)
      return QString::fromUtf8("La cantidad \"%1\" del renglón %2 no es un número: %3")
          .arg(celda.trimmed())
          .arg(i + 1)
          .arg(n.mensaje);
  }
  return {};
}

// The save runs whole in one transaction; a refused row undoes it and is logged. A failure of the
// file is no fault of a row: it passes on whole, to be told as every table tells it. Neither is
// tried again: the same rows meet the same refusal, and a file held by another program has had
// its wait.
Guardado En_Una_Transaccion(db::Database& base, long empresa, const std::function<void()>& pasos) {
  try {
    db::Transaccion transaccion(base);
    pasos();
    // If pasos throws, this is not reached, and the transaction object is destroyed before a
    // handler runs; the log entries below are therefore written once the transaction is over.
    transaccion.Commit();
    return {};
  } catch (const db::ErrorArchivoBD&) {
    // Handlers are tried in order, so this one has to stand before the general ErrorBD handler to
    // let a file failure out to the caller.
    throw;
  } catch (const db::ErrorBD& e) {
    sys::Escribe_Bitacora(QStringLiteral("Guarda Forma Residuos 4.3\r\n") + e.Description());
    sys::Escribe_Bitacora(QStringLiteral("Variable Es:  ") + QString::number(empresa));
    return {false, e.Description()};
  }
}

// Writes the name only when the trimmed text differs from the stored one. The context is const, so
// the caller must refresh nraGuardado after a good save: were it left at "A" after saving "B", a
// return to "A" would look unchanged and be skipped.
void Actualiza_Nombre_Empresa(db::Database& base, const ContextoEmpresa& ctx) {
  const QString nuevo = ctx.nraEmpresa.trimmed();
  if (nuevo == ctx.nraGuardado.trimmed()) return;
  base.Execute(
      QStringLiteral("UPDATE EMARESPE SET emar_nra = ? WHERE emar_clve_sis = ? AND emar_clve_emp = ?"),
      {nuevo, ctx.clave, qlonglong(ctx.empresa)}, db::dbFailOnError);
}

// A composite cell split at its first ":", both parts trimmed.
std::pair<QString, QString> Divide(const QString& celda) {
  // Later colons stay in the second part: "SO6:lodo: seco" gives "SO6" and "lodo: seco".
  const int p = celda.indexOf(QLatin1Char(':'));
  if (p < 0) return {celda.trimmed(), QString()};
  return {celda.left(p).trimmed(), celda.mid(p + 1).trimmed()};
}

}  // namespace

QList<Empresa> Lee_Empresas(db::Database& base, const QString& clave, const QString& nraReporte,
                            bool establecimiento) {
  // Both queries take the same two parameters in the same order, so one call serves either. The
  // ifnull keeps companies whose name is NULL among the clients; a bare comparison with NULL is
  // not true and would drop them.
  const QString sql = establecimiento
                          ? QStringLiteral(
                                "SELECT emar_clve_emp, emar_nra FROM EMARESPE WHERE emar_clve_sis = ? "
                                "AND emar_nra = ? ORDER BY emar_clve_emp")
                          : QStringLiteral(
                                "SELECT emar_clve_emp, emar_nra FROM EMARESPE WHERE emar_clve_sis = ? "
                                "AND ifnull(emar_nra, '') <> ? ORDER BY emar_clve_emp");
  QList<Empresa> empresas;
  db::Recordset rs = base.OpenRecordset(sql, {clave, nraReporte}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    empresas << Empresa{long(rs.Fields(0).Value().toLongLong()), core::Texto_Campo(rs.Fields(1).Value())};
  return empresas;
}

QString Etiqueta_Residuo(const QString& norma, const QString& claveResiduo, const QString& otroResiduo) {
  QString codigo = claveResiduo;
  if (!otroResiduo.isEmpty()) codigo += QLatin1Char(':') + otroResiduo;
  // The length is that of the joined text, colon and free text included: 25 characters stay whole,
  // while 40 become the first 30 plus the dots.
  if (codigo.size() > 25) codigo = codigo.left(30).trimmed() + QStringLiteral("...");
  // The trim removes the two blanks left in front when there is no norm key, so an empty norm with
  // "SO6" reads just "SO6".
  return (norma + QStringLiteral("  ") + codigo).trimmed();
}

QList<ResiduoGuardado> Lee_Residuos(db::Database& base, const QString& clave, long empresa) {
  QList<ResiduoGuardado> residuos;
  // The unit catalogue is read once: a look-up for every row made a large company open in seconds.
  const core::CatalogoUnidades unidades(base);
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = ? ORDER BY marp_clve"),
      {clave, qlonglong(empresa)}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    ResiduoGuardado r;
    r.numero = long(rs.Fields(QStringLiteral("marp_clve")).Value().toLongLong());
    const QString nom = Campo(rs, "marp_nom"), res = Campo(rs, "marp_clve_res"),
                  otro = Campo(rs, "marp_otro_res");
    r.etiqueta = Etiqueta_Residuo(nom, res, otro);
    // Cell 0 stays empty so that every index equals its grid column, the numbering
    // Columnas_Faltantes and the save rely on.
    r.celdas = QStringList(13);
    r.celdas[1] = nom;
    // Undone by Divide when saving: "SO6" with "lodo" shows as "SO6:lodo" and splits back into the
    // same two fields.
    r.celdas[2] = otro.isEmpty() ? res : res + QLatin1Char(':') + otro;
    const char* marcas[] = {"marp_c", "marp_r", "marp_e", "marp_t", "marp_i", "marp_b"};
    // The order of the marks here fixes cells 3 to 8; the save binds those cells to its columns in
    // the same order, so the two must change together.
    for (int i = 0; i < 6; ++i) r.celdas[3 + i] = Campo(rs, marcas[i]);
    r.celdas[9] = Campo(rs, "marp_tipo");
    r.celdas[10] = Campo(rs, "marp_moda");
    const QVariant cant = rs.Fields(QStringLiteral("marp_cant")).Value();
    r.celdas[11] = core::Texto_Numero(cant);
    r.celdas[12] = unidades.Abreviatura(Campo(rs, "marp_unid"));
    residuos << r;
  }
  return residuos;
}

// The ORDER BY leaves each waste's list ascending. A waste without transporter rows has no entry
// at all, so a missing key means none.
QHash<long, QList<long>> Lee_Numeros_Transporte(db::Database& base, const QString& clave, long empresa) {
  QHash<long, QList<long>> numeros;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT tram_clve_marp, tram_clve_tran FROM TRAEMAREP WHERE tram_clve_sis = ? AND "
                     "tram_clve_emp = ? ORDER BY tram_clve_marp, tram_clve_tran"),
      {clave, qlonglong(empresa)}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    numeros[long(rs.Fields(0).Value().toLongLong())] << long(rs.Fields(1).Value().toLongLong());
  return numeros;
}

QList<long> Lee_Numeros_Transporte(db::Database& base, const QString& clave, long empresa, long residuo) {
  QList<long> numeros;
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral("SELECT tram_clve_tran FROM TRAEMAREP WHERE tram_clve_sis = ? AND tram_clve_emp = ? AND "
                     "tram_clve_marp = ? ORDER BY tram_clve_tran"),
      {clave, qlonglong(empresa), qlonglong(residuo)}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) numeros << long(rs.Fields(0).Value().toLongLong());
  return numeros;
}

// The rows do not carry their transporter number. Lee_Numeros_Transporte for the same waste sorts
// by the same column, so position i in one result belongs to position i in the other.
Tabla Lee_Transportes(db::Database& base, const QString& clave, long empresa, long residuo) {
  Tabla filas;
  const core::CatalogoUnidades unidades(base);
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM TRAEMAREP WHERE tram_clve_sis = ? AND tram_clve_emp = ? AND tram_clve_marp = ? "
          "ORDER BY tram_clve_tran"),
      {clave, qlonglong(empresa), qlonglong(residuo)}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList f(5);
    const QVariant cant = rs.Fields(QStringLiteral("tram_cant")).Value();
    f[1] = core::Texto_Numero(cant);
    f[2] = unidades.Abreviatura(Campo(rs, "tram_unid"));
    // The colon appears only when there is a number. A number without a name gives ":12", which
    // the save splits back into a NULL name and "12".
    auto compuesto = [&](const char* nombre, const char* numero) {
      const QString n = Campo(rs, nombre), a = Campo(rs, numero);
      return a.isEmpty() ? n : n + QLatin1Char(':') + a;
    };
    f[3] = compuesto("tram_nom_tra", "tram_num_tra");
    f[4] = compuesto("tram_nom_emp", "tram_num_emp");
    filas << f;
  }
  return filas;
}

long Siguiente_Empresa(db::Database& base, const QString& clave, long mayorVista) {
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT max(emar_clve_emp) FROM EMARESPE WHERE emar_clve_sis = ? AND emar_clve_emp <> ?"),
      {clave, qlonglong(kEmpresaEstablecimiento)}, db::dbOpenSnapshot);
  // max() over no rows yields NULL, read as 0, so the first company gets 1. With 1, 2 and 99999
  // stored and mayorVista 4 the result is 5; counting 99999 would give 100000.
  const long mayor = rs.Eof() ? 0 : long(rs.Fields(0).Value().toLongLong());
  return std::max(mayor, mayorVista) + 1;
}

void Agrega_Empresa(db::Database& base, const QString& clave, long numero, const QString& nra) {
  base.Execute(
      QStringLiteral("INSERT INTO EMARESPE (emar_clve_sis, emar_clve_emp, emar_nra) VALUES (?, ?, ?)"),
      {clave, qlonglong(numero), nra}, db::dbFailOnError);
}

// Deletes from the transporters up to the company, so no step leaves rows whose parent is gone.
// Unlike the saves, it lets a database error pass to the caller, with the commit not reached.
void Elimina_Empresa(db::Database& base, const QString& clave, long empresa) {
  db::Transaccion transaccion(base);
  const QVariantList llave{clave, qlonglong(empresa)};
  base.Execute(QStringLiteral("DELETE FROM TRAEMAREP WHERE tram_clve_sis = ? AND tram_clve_emp = ?"), llave,
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = ?"), llave,
               db::dbFailOnError);
  base.Execute(QStringLiteral("DELETE FROM EMARESPE WHERE emar_clve_sis = ? AND emar_clve_emp = ?"), llave,
               db::dbFailOnError);
  transaccion.Commit();
}

// The transporter rows must go along with the waste because its number can return: a new waste
// takes the highest number plus one, so after deleting 3 of 1, 2, 3 the next is 3 again and would
// inherit any rows left behind.
void Elimina_Residuo(db::Database& base, const QString& clave, long empresa, long residuo) {
  db::Transaccion transaccion(base);
  const QVariantList llave{clave, qlonglong(empresa), qlonglong(residuo)};
  base.Execute(
      QStringLiteral(
          "DELETE FROM TRAEMAREP WHERE tram_clve_sis = ? AND tram_clve_emp = ? AND tram_clve_marp = ?"),
      llave, db::dbFailOnError);
  base.Execute(
      QStringLiteral("DELETE FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = ? AND marp_clve = ?"),
      llave, db::dbFailOnError);
  transaccion.Commit();
}

// The remaining rows keep their numbers, so 1, 2, 3 without 2 stays 1, 3 until
// Guarda_Transportes_Residuo numbers them again.
void Elimina_Transporte(db::Database& base, const QString& clave, long empresa, long residuo,
                        long transporte) {
  base.Execute(QStringLiteral("DELETE FROM TRAEMAREP WHERE tram_clve_sis = ? AND tram_clve_emp = ? AND "
                              "tram_clve_marp = ? AND tram_clve_tran = ?"),
               {clave, qlonglong(empresa), qlonglong(residuo), qlonglong(transporte)}, db::dbFailOnError);
}

// Answers in stages: while norm key, code or marks are lacking, a missing quantity or unit is not
// yet reported. An empty result is also what makes the save check and store a row, so a change
// here changes what gets written.
QList<int> Columnas_Faltantes(const QStringList& fila) {
  auto vacia = [&](int c) { return Celda(fila, c).trimmed().isEmpty(); };
  QList<int> faltan;
  if (vacia(1)) {
    bool marcas = false;
    for (int c = 3; c <= 8; ++c) marcas = marcas || !vacia(c);
    if (vacia(2)) return {1, 2};
    // Only the first three characters count, in exact case, so "SO6:lodo" needs no marks. A code
    // such as "X1" without norm key or marks returns the six mark columns and then 2.
    if (Celda(fila, 2).trimmed().left(3) != QLatin1String("SO6") && !marcas) return {3, 4, 5, 6, 7, 8, 2};
  }
  if (vacia(11)) faltan << 11;
  if (vacia(12)) faltan << 12;
  return faltan;
}

QList<QPair<int, int>> Renglones_Repetidos(const Tabla& filas) {
  // Every pair (i < j) of rows whose columns 1 and 2, each ignoring case, are equal, in the order
  // i, then j; rows are grouped by that key in one pass, so only equal rows are paired.
  const auto grupos =
      core::Renglones_Repetidos(0, int(filas.size()) - 1, [&](int f) -> std::optional<QString> {
        // The range starts at 0, so f is an index into filas and the pairs returned are table
        // positions, not grid rows.
        return core::Clave_Celdas({Celda(filas[f], 1), Celda(filas[f], 2)}, Qt::CaseInsensitive);
      });
  QList<QPair<int, int>> pares;
  for (const auto& [a, b] : core::Pares_Repetidos(grupos)) pares << qMakePair(a, b);
  return pares;
}

// Updates or inserts the complete rows and deletes no waste: a stored one that is absent from
// filas, or whose row is now incomplete, keeps its old values. *numeros runs parallel to filas;
// with a null pointer every complete row is inserted as new.
Guardado Guarda_Residuos_Empresa(db::Database& base, const ContextoEmpresa& ctx, const Tabla& filas,
                                 QList<long>* numeros) {
  const QString rechazo =
      Revisa_Cantidades(filas, 11, [](const QStringList& f) { return Columnas_Faltantes(f).isEmpty(); });
  if (!rechazo.isEmpty()) return {false, rechazo};
  QList<long> asignados = numeros ? *numeros : QList<long>();
  while (asignados.size() < filas.size()) asignados << 0;
  Guardado resultado = En_Una_Transaccion(base, ctx.empresa, [&] {
    // The steps work on their own copy, which reaches asignados after the last step and *numeros
    // only after the commit. A refused save thus leaves the caller's numbers as they were, with
    // none pointing at an undone row.
    QList<long> nuevos = numeros ? *numeros : QList<long>();
    while (nuevos.size() < filas.size()) nuevos << 0;
    const QVariantList empresa{ctx.clave, qlonglong(ctx.empresa)};
    // The establishment's company row is created on demand, before the name update and the wastes
    // that belong to it.
    if (ctx.establecimiento) {
      db::Recordset rs = base.OpenRecordset(
          QStringLiteral("SELECT count(*) FROM EMARESPE WHERE emar_clve_sis = ? AND emar_nra = ?"),
          {ctx.clave, ctx.nraReporte}, db::dbOpenSnapshot);
      if (rs.Fields(0).Value().toInt() == 0)
        Agrega_Empresa(base, ctx.clave, kEmpresaEstablecimiento, ctx.nraReporte);
    }
    Actualiza_Nombre_Empresa(base, ctx);

    // The thirteen values and then report, company and waste number come in the same order in the
    // UPDATE and the INSERT, so one list of values feeds both. A column added to one must take the
    // same place in the other.
    db::Statement existe = base.Prepare(QStringLiteral(
        "UPDATE MANREPE SET marp_nom = ?, marp_clve_res = ?, marp_otro_res = ?, marp_c = ?, "
        "marp_r = ?, marp_e = ?, marp_t = ?, marp_i = ?, marp_b = ?, marp_tipo = ?, marp_moda = ?, "
        "marp_cant = ?, marp_unid = ? WHERE marp_clve_sis = ? AND marp_clve_emp = ? AND marp_clve = ?"));
    db::Statement nuevo = base.Prepare(
        QStringLiteral("INSERT INTO MANREPE (marp_nom, marp_clve_res, marp_otro_res, marp_c, marp_r, marp_e, "
                       "marp_t, marp_i, marp_b, marp_tipo, marp_moda, marp_cant, marp_unid, marp_clve_sis, "
                       "marp_clve_emp, marp_clve) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    db::Recordset mayor = base.OpenRecordset(
        QStringLiteral("SELECT max(marp_clve) FROM MANREPE WHERE marp_clve_sis = ? AND marp_clve_emp = ?"),
        empresa, db::dbOpenSnapshot);
    // NULL for a company without wastes reads as 0, so numbering starts at 1; with 7 as the
    // highest, two new rows get 8 and 9.
    long siguiente = long(mayor.Fields(0).Value().toLongLong()) + 1;
    mayor.Close();

    for (int i = 0; i < filas.size(); ++i) {
      const QStringList& f = filas[i];
      if (!Columnas_Faltantes(f).isEmpty()) continue;
      QVariantList valores;
      valores << Nulo_Si_Vacio(Celda(f, 1).trimmed());
      const QString codigo = Celda(f, 2).trimmed();
      // "SO6:lodo" is stored as "SO6" and "lodo"; "SO6" alone leaves the free text NULL.
      if (codigo.contains(QLatin1Char(':'))) {
        const auto [res, otro] = Divide(codigo);
        valores << res << otro;
      } else {
        valores << Nulo_Si_Vacio(codigo) << QVariant();
      }
      for (int c = 3; c <= 9; ++c) valores << Nulo_Si_Vacio(Celda(f, c).trimmed());
      // The cut comes before the trim, so leading blanks count towards the 150 characters.
      valores << Nulo_Si_Vacio(Celda(f, 10).left(150).trimmed());
      valores << Cantidad(Celda(f, 11));
      valores << Nulo_Si_Vacio(core::Clave_Unidad(base, Celda(f, 12)));
      valores << ctx.clave << qlonglong(ctx.empresa);
      long numero = nuevos[i];
      if (numero > 0) {
        existe.Execute(valores + QVariantList{qlonglong(numero)});
        // No row affected means the number is no longer stored. The row then falls through to the
        // insert and takes a fresh number, not its old one.
        if (existe.RecordsAffected() > 0) continue;
      }
      numero = siguiente++;
      nuevo.Execute(valores + QVariantList{qlonglong(numero)});
      nuevos[i] = numero;
    }

    // An establishment row left without wastes goes; a company that still has wastes stays.
    if (ctx.establecimiento)
      base.Execute(
          QStringLiteral("DELETE FROM EMARESPE WHERE emar_clve_sis = ? AND emar_nra = ? AND NOT EXISTS "
                         "(SELECT 1 FROM MANREPE WHERE marp_clve_sis = emar_clve_sis AND marp_clve_emp = "
                         "emar_clve_emp)"),
          {ctx.clave, ctx.nraReporte}, db::dbFailOnError);
    asignados = nuevos;
  });
  if (resultado.ok && numeros) *numeros = asignados;
  return resultado;
}

Guardado Guarda_Transportes_Residuo(db::Database& base, const ContextoEmpresa& ctx, long residuo,
                                    const Tabla& filas) {
  // Must keep the same rows as the conTexto test below; a row stored but not checked would have an
  // unreadable quantity written as 0.
  const QString rechazo = Revisa_Cantidades(filas, 1, [](const QStringList& f) {
    for (int c = 1; c <= 4; ++c)
      if (!Celda(f, c).trimmed().isEmpty()) return true;
    return false;
  });
  if (!rechazo.isEmpty()) return {false, rechazo};
  return En_Una_Transaccion(base, ctx.empresa, [&] {
    // Inside the same transaction, so a refused transporter row undoes the name change too.
    Actualiza_Nombre_Empresa(base, ctx);
    // Clearing first frees the numbers from 1 on for the inserts. A grid without text therefore
    // leaves the waste with no transporters, and numbers read before the save no longer hold.
    base.Execute(
        QStringLiteral(
            "DELETE FROM TRAEMAREP WHERE tram_clve_sis = ? AND tram_clve_emp = ? AND tram_clve_marp = ?"),
        {ctx.clave, qlonglong(ctx.empresa), qlonglong(residuo)}, db::dbFailOnError);
    db::Statement inserta = base.Prepare(
        QStringLiteral("INSERT INTO TRAEMAREP (tram_clve_sis, tram_clve_emp, tram_clve_marp, tram_clve_tran, "
                       "tram_cant, tram_unid, tram_nom_tra, tram_num_tra, tram_nom_emp, tram_num_emp) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    long numero = 0;
    for (const QStringList& f : filas) {
      bool conTexto = false;
      for (int c = 1; c <= 4; ++c) conTexto = conTexto || !Celda(f, c).trimmed().isEmpty();
      if (!conTexto) continue;
      // The number grows only for rows that are stored: a filled, a blank and a filled row get 1
      // and 2, without a gap.
      QVariantList valores{
          ctx.clave,           qlonglong(ctx.empresa), qlonglong(residuo),
          qlonglong(++numero), Cantidad(Celda(f, 1)),  Nulo_Si_Vacio(core::Clave_Unidad(base, Celda(f, 2)))};
      for (int c = 3; c <= 4; ++c) {
        const QString celda = Celda(f, c);
        const int p = celda.indexOf(QLatin1Char(':'));
        // The name is cut to 40 characters and the number after the colon is kept whole; without a
        // colon the number is NULL.
        const QString nombre = (p < 0 ? celda : celda.left(p)).left(40).trimmed();
        valores << Nulo_Si_Vacio(nombre) << (p < 0 ? QVariant() : Nulo_Si_Vacio(celda.mid(p + 1).trimmed()));
      }
      inserta.Execute(valores);
    }
  });
}

}  // namespace zqv::empresas43
