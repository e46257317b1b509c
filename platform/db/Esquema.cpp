/*
 * Keeps the structure of a database file: tables, fields, indexes and relations, read from
 * SQLite's own catalogue and from two metadata tables that hold what SQLite has no place for.
 * Relations and type checks live in the file as generated triggers, so code that changes a table
 * must drop them, make the change and create them again. Definitions of a new table gather in
 * memory until TableDefs::Append writes them; after that, the same objects read the file. Changes
 * made of several steps run inside a PuntoGuardado, which undoes them unless Confirma is reached.
 */
#include "platform/db/Esquema.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "platform/db/Conexion.h"
#include "platform/db/Internos.h"

namespace zqv::db {

namespace {

// The SQL further down spells both table names out, so a change to either constant must be made
// there as well, or HayMetadatos would look for a table that AseguraMetadatos does not create.
const QString kPropiedades = QStringLiteral("MSysZqvPropiedades");
const QString kRelaciones = QStringLiteral("MSysZqvRelaciones");
// Index names are per table for the program but per file for SQLite.
const QChar kSeparadorIndice = QLatin1Char('~');

// Gathers every row before returning, so callers may drop or create objects while they walk the
// result without a read still open on the catalogue.
QVector<QVariantList> Filas(Conexion& con, const QString& sql, const QVariantList& valores = {}) {
  // Sentencia wants a shared pointer but only a reference is at hand: the empty deleter makes one
  // that owns nothing. It must not outlive this call, because it does not keep the connection
  // alive.
  auto compartida = std::shared_ptr<Conexion>(&con, [](Conexion*) {});
  Sentencia st(compartida, sql);
  st.Enlaza(valores);
  QVector<QVariantList> r;
  while (st.Paso()) {
    QVariantList fila;
    for (int i = 0; i < st.Columnas(); ++i) fila << st.Valor(i);
    r << fila;
  }
  return r;
}

// For statements with bound values, while Conexion::Ejecuta takes plain text; stepping until Paso
// gives false makes sure the statement runs to its end.
void Ejecuta(Conexion& con, const QString& sql, const QVariantList& valores = {}) {
  auto compartida = std::shared_ptr<Conexion>(&con, [](Conexion*) {});
  Sentencia st(compartida, sql);
  st.Enlaza(valores);
  while (st.Paso()) {
  }
}

// A file has no metadata tables until something is stored in them, and a query on a missing table
// would fail, so readers ask here first.
bool HayMetadatos(Conexion& con, const QString& tabla) { return !NombreTablaReal(con, tabla).isEmpty(); }

// An invalid QVariant means that the property was never stated; the caller decides the default.
QVariant Propiedad(Conexion& con, const QString& objeto, const QString& propiedad) {
  if (!HayMetadatos(con, kPropiedades)) return QVariant();
  const auto f =
      Filas(con, QStringLiteral("SELECT valor FROM MSysZqvPropiedades WHERE objeto = ? AND propiedad = ?"),
            {objeto, propiedad});
  return f.isEmpty() ? QVariant() : f[0][0];
}

// The primary key is the pair of objeto and propiedad, so OR REPLACE overwrites an earlier value
// instead of adding a second row.
void PonPropiedad(Conexion& con, const QString& objeto, const QString& propiedad, const QVariant& valor) {
  AseguraMetadatos(con);
  Ejecuta(
      con,
      QStringLiteral("INSERT OR REPLACE INTO MSysZqvPropiedades (objeto, propiedad, valor) VALUES (?, ?, ?)"),
      {objeto, propiedad, valor});
}

// Key of a field in the property table, such as "Clientes.Nombre". FieldDefs::Lista builds the
// same key in SQL and TableDefs::Delete matches it by prefix, so the three must change together.
QString ObjetoCampo(const QString& tabla, const QString& campo) { return tabla + QLatin1Char('.') + campo; }

QString DefinicionColumna(const FieldDef& f, bool requerido) {
  // SQLite accepts AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY, so size,
  // NOT NULL and default are left out here.
  if (f.Attributes & dbAutoIncrField)
    return Cita(f.Name) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
  QString def = Cita(f.Name) + QLatin1Char(' ') + TipoDeclaradoDe(f.Type, f.Size);
  if (requerido) def += QStringLiteral(" NOT NULL");
  if (f.DefaultValue.isValid()) def += QStringLiteral(" DEFAULT ") + Literal(f.DefaultValue);
  return def;
}

// Index Nombre of table Clientes is stored as "Clientes~Nombre", so another table can have an
// index Nombre too.
QString NombreFisicoIndice(const QString& tabla, const QString& nombre) {
  return tabla + kSeparadorIndice + nombre;
}

// A name without the table's prefix, such as that of an index made by other means, is returned
// unchanged.
QString NombreLogicoIndice(const QString& tabla, const QString& fisico) {
  const QString prefijo = tabla + kSeparadorIndice;
  return fisico.startsWith(prefijo, Qt::CaseInsensitive) ? fisico.mid(prefijo.size()) : fisico;
}

QString ListaCitada(const QStringList& nombres) {
  QStringList r;
  for (const auto& n : nombres) r << Cita(n);
  return r.join(QStringLiteral(", "));
}

// The triggers that keep one relation, with their names.
QList<QPair<QString, QString>> Disparadores(const Relation& r) {
  // Only the first pair of fields is used, so the relation must have one; Relations::Append admits
  // no more and no fewer. A change to the name pattern would leave triggers already in a file out
  // of reach of the routines that drop them by name.
  const QString p = Cita(r.Table), pk = Cita(r.Fields[0].Name);
  const QString c = Cita(r.ForeignTable), fk = Cita(r.Fields[0].ForeignName);
  const QString base = QStringLiteral("zqv_rel_") + r.Name + QLatin1Char('_');
  // A null key needs no parent. When zqv_ignora() answers true, RAISE(IGNORE) skips the row;
  // otherwise RAISE(ABORT) undoes the statement with a message of the form "zqv:3201:text", from
  // which ErrorBD takes the number and the text. The description is therefore fixed in the file
  // when the trigger is made.
  const QString faltaPadre =
      QStringLiteral(
          "WHEN NEW.%1 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %2 WHERE %2.%3 = NEW.%1) BEGIN "
          "SELECT RAISE(IGNORE) WHERE zqv_ignora(); SELECT RAISE(ABORT, %4); END")
          .arg(fk, p, pk,
               Literal(QStringLiteral("zqv:3201:") + ErrorBD::DeNumero(3201, r.Table).Description()));
  const QString hayHijos =
      Literal(QStringLiteral("zqv:3200:") + ErrorBD::DeNumero(3200, r.ForeignTable).Description());
  QList<QPair<QString, QString>> t;
  // The shared condition is joined on after arg has run, so a table name that contains "%1" is not
  // taken for a placeholder. Despite the endings "ai" and "au", both triggers run before the write
  // and refuse it in time.
  t << qMakePair(base + QStringLiteral("ai"),
                 QStringLiteral("BEFORE INSERT ON %1 FOR EACH ROW ").arg(c) + faltaPadre);
  t << qMakePair(base + QStringLiteral("au"),
                 QStringLiteral("BEFORE UPDATE OF %1 ON %2 FOR EACH ROW ").arg(fk, c) + faltaPadre);
  if (r.Attributes & dbRelationDeleteCascade) {
    // While a cascade runs, a refusal further down fails the whole statement even when refused
    // rows are being skipped: skipping a child alone would leave it without its parent.
    t << qMakePair(base + QStringLiteral("pd"),
                   QStringLiteral("AFTER DELETE ON %1 FOR EACH ROW BEGIN SELECT zqv_cascada(1); "
                                  "DELETE FROM %2 WHERE %3 = OLD.%4; SELECT zqv_cascada(-1); END")
                       .arg(p, c, fk, pk));
  } else {
    // Without cascade the test comes before the delete, while the row is still there to be kept.
    t << qMakePair(
        base + QStringLiteral("pd"),
        QStringLiteral("BEFORE DELETE ON %1 FOR EACH ROW WHEN EXISTS (SELECT 1 FROM %2 WHERE %2.%3 = "
                       "OLD.%4) BEGIN SELECT RAISE(IGNORE) WHERE zqv_ignora(); "
                       "SELECT RAISE(ABORT, %5); END")
            .arg(p, c, fk, pk, hayHijos));
  }
  if (r.Attributes & dbRelationUpdateCascade) {
    // Runs after the parent has changed: the children's own "au" trigger looks for the new key
    // among the parents, and before the update it would find none. IS NOT also compares nulls, so
    // an update that leaves the key as it was touches no child.
    t << qMakePair(base + QStringLiteral("pu"),
                   QStringLiteral("AFTER UPDATE OF %1 ON %2 FOR EACH ROW WHEN OLD.%1 IS NOT NEW.%1 BEGIN "
                                  "SELECT zqv_cascada(1); UPDATE %3 SET %4 = NEW.%1 WHERE %4 = OLD.%1; "
                                  "SELECT zqv_cascada(-1); END")
                       .arg(pk, p, c, fk));
  } else {
    // Rewriting a key with the same value is let through; only a real change of a key that
    // children use is refused.
    t << qMakePair(
        base + QStringLiteral("pu"),
        QStringLiteral("BEFORE UPDATE OF %1 ON %2 FOR EACH ROW WHEN OLD.%1 IS NOT NEW.%1 AND EXISTS "
                       "(SELECT 1 FROM %3 WHERE %3.%4 = OLD.%1) BEGIN SELECT RAISE(IGNORE) WHERE "
                       "zqv_ignora(); SELECT RAISE(ABORT, %5); END")
            .arg(pk, p, c, fk, hayHijos));
  }
  return t;
}

// With a table, gives the relations in which it stands on either side; without one, all of them.
// Rowid order keeps the positions that Relations offers steady from one read to the next.
QList<Relation> LeeRelaciones(Conexion& con, const QString& tabla = QString()) {
  QList<Relation> r;
  if (!HayMetadatos(con, kRelaciones)) return r;
  QString sql = QStringLiteral(
      "SELECT nombre, tabla, campo, tabla_foranea, campo_foraneo, atributos FROM MSysZqvRelaciones");
  QVariantList valores;
  if (!tabla.isEmpty()) {
    sql += QStringLiteral(" WHERE tabla = ? OR tabla_foranea = ?");
    valores << tabla << tabla;
  }
  sql += QStringLiteral(" ORDER BY rowid");
  for (const auto& f : Filas(con, sql, valores)) {
    Relation rel;
    rel.Name = f[0].toString();
    rel.Table = f[1].toString();
    rel.ForeignTable = f[3].toString();
    rel.Attributes = f[5].toInt();
    rel.Fields << RelationField{f[2].toString(), f[4].toString()};
    r << rel;
  }
  return r;
}

// Serves two purposes: it tells an item such as PRIMARY KEY (a, b) from a column in a CREATE TABLE
// list, and it marks where the constraints begin after a column's type.
bool EsPalabraRestriccion(const QString& palabra) {
  static const QStringList palabras = {
      QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"), QStringLiteral("NOT"),
      QStringLiteral("NULL"),       QStringLiteral("UNIQUE"),  QStringLiteral("CHECK"),
      QStringLiteral("DEFAULT"),    QStringLiteral("COLLATE"), QStringLiteral("REFERENCES"),
      QStringLiteral("GENERATED"),  QStringLiteral("AS"),      QStringLiteral("FOREIGN")};
  return palabras.contains(palabra.toUpper());
}

// Splits the CREATE TABLE text into what comes before its list, the list's items and the rest.
bool PartesCreate(const QString& sql, QString* cola, QStringList* elementos) {
  // From "CREATE TABLE t (a TEXT(5), b DECIMAL(10,2)) WITHOUT ROWID" come the items "a TEXT(5)"
  // and "b DECIMAL(10,2)" and the tail " WITHOUT ROWID". The comma in (10,2) stands at level 2 and
  // does not split.
  const int abre = sql.indexOf(QLatin1Char('('));
  if (abre < 0) return false;
  int nivel = 0;
  QChar cita;
  QString actual;
  for (int i = abre; i < sql.size(); ++i) {
    const QChar c = sql[i];
    // Inside quotes, commas and parentheses are plain text. A doubled quote closes and opens again
    // at once, so 'it''s' goes through whole.
    if (!cita.isNull()) {
      actual += c;
      if (c == cita) cita = QChar();
      continue;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
      cita = c;
    } else if (c == QLatin1Char('[')) {
      cita = QLatin1Char(']');
    } else if (c == QLatin1Char('(')) {
      // The parenthesis that opens the list is not part of the first item; deeper ones are kept.
      if (++nivel == 1) continue;
    } else if (c == QLatin1Char(')')) {
      if (--nivel == 0) {
        elementos->append(actual.trimmed());
        *cola = sql.mid(i + 1);
        return true;
      }
    } else if (c == QLatin1Char(',') && nivel == 1) {
      elementos->append(actual.trimmed());
      actual.clear();
      continue;
    }
    actual += c;
  }
  // The text ended before the list was closed; `elementos` may already hold some items, so the
  // caller must not use them.
  return false;
}

// First word of a column definition, without its quotes, and the text after it.
QString PrimeraPalabra(const QString& elemento, QString* resto) {
  // Four ways to write a name: in double quotes, in brackets, in backticks or bare. The bare form
  // stops at a space or a parenthesis, and the last group takes the rest, line breaks included.
  static const QRegularExpression re(
      QStringLiteral("^\\s*(?:\"((?:[^\"]|\"\")*)\"|\\[([^\\]]*)\\]|`([^`]*)`|([^\\s(]+))(.*)$"),
      QRegularExpression::DotMatchesEverythingOption);
  const auto m = re.match(elemento);
  if (!m.hasMatch()) return QString();
  if (resto) *resto = m.captured(5);
  // The start position tells which form matched, even when the name is empty. From "a""b" TEXT(5)
  // the name is a"b and the rest is TEXT(5).
  if (m.capturedStart(1) >= 0) return m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\""));
  for (int i = 2; i <= 4; ++i)
    if (m.capturedStart(i) >= 0) return m.captured(i);
  return QString();
}

// The constraints of a column definition without its type and collation.
QString RestriccionesDe(const QString& resto) {
  // For TEXT(50) COLLATE ZQV_NOCASE NOT NULL DEFAULT 5 the first constraint word is COLLATE; the
  // type before it is cut, the collation is removed, and NOT NULL DEFAULT 5 remains. The new
  // column's text brings its own type and collation, so keeping the old ones would state them
  // twice.
  static const QRegularExpression palabra(QStringLiteral("\\b([A-Za-z]+)\\b"));
  int inicio = resto.size();
  auto it = palabra.globalMatch(resto);
  while (it.hasNext()) {
    const auto m = it.next();
    if (EsPalabraRestriccion(m.captured(1))) {
      inicio = int(m.capturedStart(1));
      break;
    }
  }
  QString r = resto.mid(inicio);
  static const QRegularExpression collate(QStringLiteral("\\bCOLLATE\\s+\\S+"),
                                          QRegularExpression::CaseInsensitiveOption);
  r.remove(collate);
  return r.simplified();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared routines

QString NombreTablaReal(Conexion& con, const QString& tabla) {
  // Returns the name as the file spells it, or an empty string when there is none; views are found
  // as well. Later queries compare catalogue names letter by letter, so the result, not the
  // caller's spelling, must be passed on to them.
  const auto f = Filas(con,
                       QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND "
                                      "name = ? COLLATE ZQV_NOCASE"),
                       {tabla});
  return f.isEmpty() ? QString() : f[0][0].toString();
}

QString NombreColumnaReal(Conexion& con, const QString& tabla, const QString& columna) {
  const auto f =
      Filas(con, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE ZQV_NOCASE"),
            {tabla, columna});
  return f.isEmpty() ? QString() : f[0][0].toString();
}

void AseguraMetadatos(Conexion& con) {
  // Can be called before every write, since IF NOT EXISTS leaves existing tables alone. The column
  // valor declares no type, so SQLite keeps each value in the class it was bound with, a number as
  // a number and a name as text. The names compare under ZQV_NOCASE wherever these columns are
  // searched.
  con.Ejecuta(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS MSysZqvPropiedades (objeto TEXT(255) COLLATE ZQV_NOCASE NOT NULL, "
      "propiedad TEXT(64) COLLATE ZQV_NOCASE NOT NULL, valor, PRIMARY KEY (objeto, propiedad));"
      "CREATE TABLE IF NOT EXISTS MSysZqvRelaciones (nombre TEXT(255) COLLATE ZQV_NOCASE PRIMARY KEY, "
      "tabla TEXT(255) COLLATE ZQV_NOCASE NOT NULL, campo TEXT(255) COLLATE ZQV_NOCASE NOT NULL, "
      "tabla_foranea TEXT(255) COLLATE ZQV_NOCASE NOT NULL, campo_foraneo TEXT(255) COLLATE ZQV_NOCASE NOT "
      "NULL, "
      "atributos INTEGER NOT NULL)"));
}

// Also drops the triggers that lie on the other table of each relation. The rows of
// MSysZqvRelaciones stay, and CreaDisparadores builds the same triggers again from them.
void QuitaDisparadores(Conexion& con, const QString& tabla) {
  for (const auto& r : LeeRelaciones(con, tabla))
    for (const auto& d : Disparadores(r))
      con.Ejecuta(QStringLiteral("DROP TRIGGER IF EXISTS ") + Cita(d.first));
}

// IF NOT EXISTS keeps a trigger that is already there, even one with another body; replacing an
// old body needs a drop first, as ActualizaDisparadores does.
void CreaDisparadores(Conexion& con, const QString& tabla) {
  for (const auto& r : LeeRelaciones(con, tabla))
    for (const auto& d : Disparadores(r))
      con.Ejecuta(QStringLiteral("CREATE TRIGGER IF NOT EXISTS ") + Cita(d.first) + QLatin1Char(' ') +
                  d.second);
}

namespace {

const QString kPrefijoTipos = QStringLiteral("zqv_tipo_");

// Code of the check a column's declared type asks for (see FuncionTipos), followed by the
// column's name; empty when the type asks for none.
QString CodigoDeTipo(const QString& declarado, const QString& columna) {
  int tipo = 0, tamano = 0;
  // A declaration the layer does not know gets no code, and its column is then left without a
  // check.
  if (!TipoDesdeDeclarado(declarado, &tipo, &tamano)) return QString();
  QString codigo;
  switch (tipo) {
    case dbText:
      // The size travels in the code: a text column Nombre of size 50 gives "T50 Nombre".
      codigo = QStringLiteral("T%1").arg(tamano);
      break;
    case dbBoolean:
    case dbDouble:
      codigo = QStringLiteral("N");
      break;
    case dbByte:
      codigo = QStringLiteral("B");
      break;
    case dbInteger:
      codigo = QStringLiteral("I");
      break;
    case dbLong:
      codigo = QStringLiteral("L");
      break;
    case dbSingle:
      codigo = QStringLiteral("S");
      break;
    case dbCurrency:
      codigo = QStringLiteral("C");
      break;
    case dbDate:
      codigo = QStringLiteral("D");
      break;
    default:
      return QString();
  }
  return codigo + QLatin1Char(' ') + columna;
}

}  // namespace

// The table name is compared exactly, so it must be spelled as the file has it. The underscores
// are escaped because LIKE takes a bare one for any character.
bool TieneReglasDeTipo(Conexion& con, const QString& tabla) {
  return !Filas(con,
                QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? AND "
                               "name LIKE 'zqv\\_tipo\\_%' ESCAPE '\\' LIMIT 1"),
                {tabla})
              .isEmpty();
}

void QuitaReglasDeTipo(Conexion& con, const QString& tabla) {
  // Found by table rather than by name, so that a renamed table loses its old rules too.
  for (const auto& f : Filas(con,
                             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND "
                                            "tbl_name = ? AND name LIKE 'zqv\\_tipo\\_%' ESCAPE '\\'"),
                             {tabla}))
    con.Ejecuta(QStringLiteral("DROP TRIGGER ") + Cita(f[0].toString()));
}

namespace {

void CreaReglasDeTipo(Conexion& con, const QString& tabla) {
  // Dropping first lets this serve both a new table and a changed one; the plain CREATE TRIGGER
  // below would fail on a name still in use.
  QuitaReglasDeTipo(con, tabla);
  // The subquery counts the columns of the primary key, because only a key of a single INTEGER
  // column is the rowid; in a key of two columns each one still needs its check.
  const auto columnas =
      Filas(con,
            QStringLiteral("SELECT name, type, pk, (SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0) "
                           "FROM pragma_table_info(?1) ORDER BY cid"),
            {tabla});
  // The checks are made by the program's own function, called once per written row with each
  // value beside its column's code: the file keeps one short call instead of an expression per
  // column, and the first refused column is the one reported.
  QStringList llamadas, argumentos;
  // Each column adds two arguments, its code and its new value, so 50 columns make a call of 100.
  // A table with 120 checked columns gets three calls, of 50, 50 and 20.
  int enLlamada = 0;
  auto cierra = [&] {
    if (!argumentos.isEmpty())
      llamadas << QStringLiteral("zqv_tipos(%1)").arg(argumentos.join(QStringLiteral(", ")));
    argumentos.clear();
    enLlamada = 0;
  };
  for (const auto& c : columnas) {
    // The rowid itself: SQLite already takes nothing but an integer there.
    if (c[2].toInt() > 0 && c[3].toInt() == 1 &&
        c[1].toString().trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
      continue;
    const QString codigo = CodigoDeTipo(c[1].toString(), c[0].toString());
    if (codigo.isEmpty()) continue;
    argumentos << Literal(codigo) << QStringLiteral("NEW.") + Cita(c[0].toString());
    // Well within SQLite's limit on a function's arguments.
    if (++enLlamada == 50) cierra();
  }
  cierra();
  // No column asks for a check, so the table gets no trigger, and TieneReglasDeTipo will answer
  // false for it.
  if (llamadas.isEmpty()) return;
  QString condicion = llamadas[0];
  if (llamadas.size() > 1) {
    // Tested in order, so that the first refused column is the one reported.
    condicion = QStringLiteral("CASE");
    // Each call is true when it refuses a value, and CASE stops at the first that is, so later
    // groups are not called.
    for (const auto& l : llamadas) condicion += QStringLiteral(" WHEN %1 THEN 1").arg(l);
    condicion += QStringLiteral(" ELSE 0 END");
  }
  // A refused row is skipped when zqv_ignora() answers true; otherwise zqv_rechazo() is called to
  // report the refusal. The condition stands in WHEN, so an accepted row never enters the body.
  const QString cuerpo = QStringLiteral(
                             "FOR EACH ROW WHEN %1 BEGIN SELECT RAISE(IGNORE) WHERE zqv_ignora(); "
                             "SELECT zqv_rechazo(); END")
                             .arg(condicion);
  con.Ejecuta(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 ")
                  .arg(Cita(kPrefijoTipos + tabla + QStringLiteral("_ai")), Cita(tabla)) +
              cuerpo);
  // No column list is given, so any update tests all the checked columns of the row and not just
  // the ones it sets.
  con.Ejecuta(QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE ON %2 ")
                  .arg(Cita(kPrefijoTipos + tabla + QStringLiteral("_au")), Cita(tabla)) +
              cuerpo);
}

}  // namespace

// With `crear` false a table that never had rules stays without them; only existing rules are
// brought up to date with the columns.
void RenuevaReglasDeTipo(Conexion& con, const QString& tabla, bool crear) {
  if (crear || TieneReglasDeTipo(con, tabla)) CreaReglasDeTipo(con, tabla);
}

void ActualizaDisparadores(Conexion& con) {
  // Triggers written before a cascade could tell a refusal below it: made again from the
  // relations the file keeps.
  const auto viejos = Filas(
      con,
      QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND (name GLOB 'zqv_rel_*_pd' OR "
                     "name GLOB 'zqv_rel_*_pu') AND instr(sql, 'zqv_cascada') = 0 AND "
                     "instr(sql, 'zqv:3200:') = 0 LIMIT 1"));
  if (viejos.isEmpty()) return;
  // All relations are made again in one savepoint, so a failure halfway leaves the old triggers in
  // place instead of a mixture.
  PuntoGuardado punto(con);
  for (const auto& r : LeeRelaciones(con)) {
    for (const auto& d : Disparadores(r)) {
      con.Ejecuta(QStringLiteral("DROP TRIGGER IF EXISTS ") + Cita(d.first));
      con.Ejecuta(QStringLiteral("CREATE TRIGGER ") + Cita(d.first) + QLatin1Char(' ') + d.second);
    }
  }
  punto.Confirma();
}

// Savepoints of the same name may nest, and SQLite acts on the innermost one: FieldDefs::Append
// holds one while ReconstruyeTabla opens and releases its own. Outside a transaction the savepoint
// starts one, and its release commits it.
PuntoGuardado::PuntoGuardado(Conexion& con) : con_(con) {
  con_.Ejecuta(QStringLiteral("SAVEPOINT zqv_operacion"));
}

PuntoGuardado::~PuntoGuardado() {
  // Nothing is undone after Confirma, or when the connection has been closed and has no handle
  // left.
  if (!abierto_ || !con_.Handle()) return;
  try {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be released too. An
    // error is swallowed because this may run while another exception is on its way, and a second
    // one would end the program.
    con_.Ejecuta(QStringLiteral("ROLLBACK TO zqv_operacion; RELEASE zqv_operacion"));
  } catch (const ErrorBD&) {
  }
}

void PuntoGuardado::Confirma() {
  // The flag changes only after a successful release: if the release throws, the destructor still
  // rolls back.
  con_.Ejecuta(QStringLiteral("RELEASE zqv_operacion"));
  abierto_ = false;
}

// SQLite cannot change a column's declaration in place, so the table is made anew from its edited
// CREATE text and the rows are copied over. With `columna` empty, `nuevaColumna` is added;
// otherwise it replaces that column and must keep its name, since the copy lists the old column
// names. `tabla` must be spelled as in the file.
void ReconstruyeTabla(Conexion& con, const QString& tabla, const QString& columna,
                      const QString& nuevaColumna) {
  const auto f =
      Filas(con, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabla});
  if (f.isEmpty()) throw ErrorBD::DeNumero(3078, tabla);
  QString cola;
  QStringList elementos;
  if (!PartesCreate(f[0][0].toString(), &cola, &elementos)) throw ErrorBD::DeNumero(3000, tabla);

  QStringList columnas;
  for (const auto& c :
       Filas(con, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {tabla}))
    columnas << c[0].toString();

  bool hecho = false;
  int ultimaColumna = -1;
  for (int i = 0; i < elementos.size(); ++i) {
    QString resto;
    const QString nombre = PrimeraPalabra(elementos[i], &resto);
    // Items such as PRIMARY KEY (a) are not columns, so they neither match `columna` nor move the
    // place where a new column goes.
    if (EsPalabraRestriccion(nombre)) continue;
    ultimaColumna = i;
    if (!columna.isEmpty() && nombre.compare(columna, Qt::CaseInsensitive) == 0) {
      const QString restricciones = RestriccionesDe(resto);
      elementos[i] = nuevaColumna + (restricciones.isEmpty() ? QString() : QLatin1Char(' ') + restricciones);
      hecho = true;
    }
  }
  if (columna.isEmpty()) {
    // SQLite wants all columns before the table's constraints, so the new one goes right after the
    // last column rather than at the end of the list.
    elementos.insert(ultimaColumna + 1, nuevaColumna);
    hecho = true;
  }
  if (!hecho) throw ErrorBD::DeNumero(3265, columna);

  // DROP TABLE takes the table's indexes and triggers with it, so their text must be read now.
  // Indexes without text are the ones SQLite makes for PRIMARY KEY and UNIQUE, and they come back
  // with the new table.
  QStringList indices, otrosDisparadores;
  for (const auto& i :
       Filas(con,
             QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                            "AND sql IS NOT NULL"),
             {tabla}))
    indices << i[0].toString();
  // Relation and type triggers are left out because they are generated again from the metadata and
  // the new columns; running their old text as well would clash on the names.
  for (const auto& t : Filas(con,
                             QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND "
                                            "tbl_name = ? AND name NOT LIKE 'zqv\\_rel\\_%' ESCAPE '\\' "
                                            "AND name NOT LIKE 'zqv\\_tipo\\_%' ESCAPE '\\'"),
                             {tabla}))
    otrosDisparadores << t[0].toString();
  // The type rules follow the new declarations.
  const bool reglas = TieneReglasDeTipo(con, tabla);

  const QString temporal = QStringLiteral("zqv_nueva_") + tabla;
  PuntoGuardado punto(con);
  // These come off both tables of each relation, so no trigger elsewhere names the table while it
  // is missing.
  QuitaDisparadores(con, tabla);
  con.Ejecuta(QStringLiteral("CREATE TABLE ") + Cita(temporal) + QStringLiteral(" (") +
              elementos.join(QStringLiteral(", ")) + QLatin1Char(')') + cola);
  const QString lista = ListaCitada(columnas);
  // Columns are copied by name, so an added one takes its default or null; a required one without
  // a default therefore fails as soon as there is a row. The new table has no triggers yet, so
  // only its own constraints can refuse a copied row.
  con.Ejecuta(
      QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(Cita(temporal), lista, Cita(tabla)));
  con.Ejecuta(QStringLiteral("DROP TABLE ") + Cita(tabla));
  // The rename must not try to rewrite triggers of other tables that name this one: they are
  // dropped above and created again below.
  con.Ejecuta(QStringLiteral("PRAGMA legacy_alter_table = ON"));
  try {
    con.Ejecuta(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Cita(temporal), Cita(tabla)));
  } catch (...) {
    // The setting belongs to the connection and is not undone by the savepoint, so it must be put
    // back before the error goes on, or later renames would follow the legacy rules.
    con.Ejecuta(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    throw;
  }
  con.Ejecuta(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
  // The saved texts name the original table, so they can run only once the rename has given that
  // name back.
  for (const auto& i : indices) con.Ejecuta(i);
  for (const auto& t : otrosDisparadores) con.Ejecuta(t);
  CreaDisparadores(con, tabla);
  if (reglas) CreaReglasDeTipo(con, tabla);
  punto.Confirma();
}

// ---------------------------------------------------------------------------------------------
// Table definitions

// The state of a file's definitions as one connection sees it: SQLite's schema version moves
// with every change of tables and columns, and the connection's count of changed rows with every
// write to the layer's property table. A list read under the same state is still the file's.
struct EstadoEsquema {
  qint64 version = -1;
  qint64 cambios = -1;
  bool operator==(const EstadoEsquema&) const = default;
};

EstadoEsquema EstadoDe(Conexion& con) {
  EstadoEsquema e;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(con.Handle(), "PRAGMA schema_version", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    e.version = sqlite3_column_int64(st, 0);
  // Reached on every path; finalizing a null statement does nothing, so a failed prepare needs no
  // branch of its own.
  sqlite3_finalize(st);
  e.cambios = sqlite3_total_changes64(con.Handle());
  return e;
}

// The names TableDefs last read, with the state that decides whether they still hold.
struct ListaVigente {
  EstadoEsquema estado;
  QStringList nombres;
};

// Shared by a TableDef and the FieldDefs and IndexDefs it hands out, so a field appended through
// one is seen by the others. While `nueva` is true, `campos` and `indices` are the definition;
// afterwards they are empty and the file is read instead.
struct DatosTableDef {
  Database base;
  QString nombre;
  bool nueva = false;
  QList<FieldDef> campos;
  QList<IndexDef> indices;
  // The fields of an existing table as last read, and the state they were read in.
  EstadoEsquema estadoCampos;
  QList<FieldDef> camposLeidos;

  Conexion& Con() const { return *base.ConexionSql(); }
};

TableDef::TableDef(const Database& base, const QString& nombre, bool nueva)
    : d_(std::make_shared<DatosTableDef>()) {
  d_->base = base;
  d_->nombre = nombre;
  d_->nueva = nueva;
}

QString TableDef::Name() const { return d_->nombre; }
FieldDefs TableDef::Fields() const { return FieldDefs(d_); }
IndexDefs TableDef::Indexes() const { return IndexDefs(d_); }

FieldDef TableDef::CreateField(const QString& nombre, int tipo, int tamano) const {
  FieldDef f;
  f.Name = nombre;
  f.Type = tipo;
  int t = 0, tam = 0;
  // The size goes through the declared type and back, so the new field shows the size that would
  // later be read from the file and not simply the one asked for.
  TipoDesdeDeclarado(TipoDeclaradoDe(tipo, tamano), &t, &tam);
  f.Size = tam;
  return f;
}

IndexDef TableDef::CreateIndex(const QString& nombre) const {
  IndexDef i;
  i.Name = nombre;
  return i;
}

QList<FieldDef> FieldDefs::Lista() const {
  if (d_->nueva) return d_->campos;
  Conexion& con = d_->Con();
  // Walks ask for the count and then each field in turn: one read serves them all.
  const EstadoEsquema estado = EstadoDe(con);
  // A fresh object starts at -1 and -1, and SQLite's change count is never negative, so the first
  // call always reads. A loop that writes rows through the same connection moves the count and
  // makes each call read again.
  if (estado == d_->estadoCampos) return d_->camposLeidos;
  QList<FieldDef> r;
  // Each column's stated property comes in the same read.
  const QString propiedad =
      HayMetadatos(con, kPropiedades)
          ? QStringLiteral(
                "(SELECT valor FROM MSysZqvPropiedades WHERE objeto = ?1 || '.' || name AND "
                "propiedad = 'AllowZeroLength')")
          : QStringLiteral("NULL");
  const auto filas = Filas(con,
                           QStringLiteral("SELECT name, type, \"notnull\", dflt_value, %1 FROM "
                                          "pragma_table_info(?1) ORDER BY cid")
                               .arg(propiedad),
                           {d_->nombre});
  for (int i = 0; i < filas.size(); ++i) {
    FieldDef f;
    f.Name = filas[i][0].toString();
    TipoDesdeDeclarado(filas[i][1].toString(), &f.Type, &f.Size);
    f.Required = filas[i][2].toInt() != 0;
    f.OrdinalPosition = i;
    if (!filas[i][3].isNull()) f.DefaultValue = filas[i][3];
    // Columns made without a stated property accept the empty text.
    const QVariant& permite = filas[i][4];
    f.AllowZeroLength = permite.isNull() ? true : permite.toInt() != 0;
    r << f;
  }
  d_->estadoCampos = estado;
  d_->camposLeidos = r;
  return r;
}

int FieldDefs::Count() const { return int(Lista().size()); }

FieldDef FieldDefs::operator[](int indice) const {
  const auto l = Lista();
  // Positions run from 0 to Count() - 1; anything else is 3265 with the number as its detail.
  if (indice < 0 || indice >= l.size()) throw ErrorBD::DeNumero(3265, QString::number(indice));
  return l[indice];
}

FieldDef FieldDefs::operator[](const QString& nombre) const {
  for (const auto& f : Lista())
    if (f.Name.compare(nombre, Qt::CaseInsensitive) == 0) return f;
  throw ErrorBD::DeNumero(3265, nombre);
}

bool FieldDefs::Contains(const QString& nombre) const {
  for (const auto& f : Lista())
    if (f.Name.compare(nombre, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void FieldDefs::Append(const FieldDef& campo) {
  // Checked for both kinds of table. If an existing table has since vanished the list is empty,
  // this test passes, and the lookup below raises 3078.
  if (Contains(campo.Name)) throw ErrorBD::DeNumero(3191, campo.Name);
  if (d_->nueva) {
    FieldDef f = campo;
    // Only a table still in memory needs the position set here; for one in the file Lista numbers
    // the columns as it reads them.
    f.OrdinalPosition = int(d_->campos.size());
    d_->campos << f;
    return;
  }
  Conexion& con = d_->Con();
  const QString tabla = NombreTablaReal(con, d_->nombre);
  if (tabla.isEmpty()) throw ErrorBD::DeNumero(3078, d_->nombre);
  PuntoGuardado punto(con);
  if (campo.Required || (campo.Attributes & dbAutoIncrField)) {
    // SQLite adds no required column in place: the table is rebuilt, and refuses when it has rows.
    ReconstruyeTabla(con, tabla, QString(), DefinicionColumna(campo, campo.Required));
  } else {
    con.Ejecuta(
        QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Cita(tabla), DefinicionColumna(campo, false)));
    // The old triggers do not know the new column, so they are made again, but only if the table
    // had them.
    RenuevaReglasDeTipo(con, tabla, false);
  }
  // Written even when it is 1, which replaces any value left under the same key.
  PonPropiedad(con, ObjetoCampo(tabla, campo.Name), QStringLiteral("AllowZeroLength"),
               campo.AllowZeroLength ? 1 : 0);
  punto.Confirma();
}

void FieldDefs::Delete(const QString& nombre) {
  if (d_->nueva) {
    for (int i = 0; i < d_->campos.size(); ++i) {
      if (d_->campos[i].Name.compare(nombre, Qt::CaseInsensitive) == 0) {
        d_->campos.removeAt(i);
        return;
      }
    }
    throw ErrorBD::DeNumero(3265, nombre);
  }
  Conexion& con = d_->Con();
  const QString tabla = NombreTablaReal(con, d_->nombre);
  if (tabla.isEmpty()) throw ErrorBD::DeNumero(3078, d_->nombre);
  const QString columna = NombreColumnaReal(con, tabla, nombre);
  if (columna.isEmpty()) throw ErrorBD::DeNumero(3265, nombre);
  PuntoGuardado punto(con);
  // SQLite drops no column that a trigger names: the type rules go first and come back after.
  const bool reglas = TieneReglasDeTipo(con, tabla);
  QuitaReglasDeTipo(con, tabla);
  // SQLite also refuses to drop a column that is indexed, part of a key or named by a relation's
  // trigger, and those triggers are left in place here. The throw leaves through `punto`, whose
  // rollback brings back the type rules dropped just above.
  try {
    con.Ejecuta(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(Cita(tabla), Cita(columna)));
  } catch (const ErrorBD&) {
    throw ErrorBD::DeNumero(3280, columna);
  }
  if (reglas) CreaReglasDeTipo(con, tabla);
  // Without this, a later field of the same name would inherit the property of the one deleted.
  if (HayMetadatos(con, kPropiedades))
    Ejecuta(con, QStringLiteral("DELETE FROM MSysZqvPropiedades WHERE objeto = ?"),
            {ObjetoCampo(tabla, columna)});
  punto.Confirma();
}

QList<IndexDef> IndexDefs::Lista() const {
  if (d_->nueva) return d_->indices;
  Conexion& con = d_->Con();
  const QString tabla = NombreTablaReal(con, d_->nombre);
  // Raised before any index is read; Append relies on it, as it calls Lista first and does not
  // test the table name again.
  if (tabla.isEmpty()) throw ErrorBD::DeNumero(3078, d_->nombre);
  QSet<QString> requeridas;
  QStringList clavePrimaria;
  // Ordered by pk so that a key of several columns keeps its own order; columns outside the key
  // have pk 0 and are passed over.
  for (const auto& c :
       Filas(con, QStringLiteral("SELECT name, \"notnull\", pk FROM pragma_table_info(?) ORDER BY pk"),
             {tabla})) {
    if (c[1].toInt()) requeridas.insert(c[0].toString().toCaseFolded());
    if (c[2].toInt() > 0) clavePrimaria << c[0].toString();
  }
  const QString nombrePrimario = Propiedad(con, tabla, QStringLiteral("PrimaryName")).toString();
  QList<IndexDef> r;
  bool hayPrimario = false;
  for (const auto& i :
       Filas(con, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?) ORDER BY seq"),
             {tabla})) {
    IndexDef def;
    const QString fisico = i[0].toString();
    def.Unique = i[1].toInt() != 0;
    const bool deClave = i[2].toString() == QLatin1String("pk");
    // The index behind a PRIMARY KEY has a name made up by SQLite, so the stored PrimaryName is
    // shown instead, or "PrimaryKey" when none was stored.
    def.Name = deClave ? (nombrePrimario.isEmpty() ? QStringLiteral("PrimaryKey") : nombrePrimario)
                       : NombreLogicoIndice(tabla, fisico);
    // A primary index added to an existing table is just a unique index to SQLite; it is
    // recognised by the name that Append stored.
    def.Primary = deClave || (!nombrePrimario.isEmpty() && def.Name == nombrePrimario);
    hayPrimario = hayPrimario || def.Primary;
    for (const auto& c :
         Filas(con, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {fisico}))
      def.Fields << c[0].toString();
    // Required only when every field is NOT NULL: with A required and B not, an index on both is
    // not required.
    def.Required = !def.Fields.isEmpty();
    for (const auto& c : def.Fields) def.Required = def.Required && requeridas.contains(c.toCaseFolded());
    r << def;
  }
  if (!hayPrimario && !clavePrimaria.isEmpty()) {
    // An INTEGER PRIMARY KEY is the rowid itself and has no index of its own.
    IndexDef def;
    def.Name = nombrePrimario.isEmpty() ? QStringLiteral("PrimaryKey") : nombrePrimario;
    def.Primary = def.Unique = def.Required = true;
    def.Fields = clavePrimaria;
    // Put first, so this key has position 0 and the other indexes move up by one.
    r.prepend(def);
  }
  return r;
}

int IndexDefs::Count() const { return int(Lista().size()); }

IndexDef IndexDefs::operator[](int indice) const {
  const auto l = Lista();
  if (indice < 0 || indice >= l.size()) throw ErrorBD::DeNumero(3265, QString::number(indice));
  return l[indice];
}

IndexDef IndexDefs::operator[](const QString& nombre) const {
  for (const auto& i : Lista())
    if (i.Name.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  throw ErrorBD::DeNumero(3265, nombre);
}

void IndexDefs::Append(const IndexDef& indice) {
  // Checked before anything else, so an index without fields is refused for a table in memory as
  // well as for one in the file.
  if (indice.Fields.isEmpty()) throw ErrorBD::DeNumero(3001);
  for (const auto& i : Lista())
    if (i.Name.compare(indice.Name, Qt::CaseInsensitive) == 0) throw ErrorBD::DeNumero(3012, indice.Name);
  if (d_->nueva) {
    d_->indices << indice;
    return;
  }
  Conexion& con = d_->Con();
  const QString tabla = NombreTablaReal(con, d_->nombre);
  PuntoGuardado punto(con);
  // A PRIMARY KEY cannot be added to a table that exists, so a primary index becomes a unique one,
  // and PrimaryName is what marks it as primary afterwards.
  con.Ejecuta(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                  .arg(indice.Unique || indice.Primary ? QStringLiteral("UNIQUE ") : QString(),
                       Cita(NombreFisicoIndice(tabla, indice.Name)), Cita(tabla),
                       ListaCitada(indice.Fields)));
  if (indice.Primary) PonPropiedad(con, tabla, QStringLiteral("PrimaryName"), indice.Name);
  punto.Confirma();
}

// ---------------------------------------------------------------------------------------------
// TableDefs

QStringList TableDefs::Nombres() const {
  // A walk by position asks for the names at every step: one read serves the whole walk.
  const EstadoEsquema estado = EstadoDe(*base_.ConexionSql());
  // The list is kept in this object, so the saving works only while the caller goes on using the
  // same TableDefs.
  if (nombres_ && nombres_->estado == estado) return nombres_->nombres;
  QStringList r;
  // Leaves out SQLite's internal tables; the layer's own MSysZqv tables are ordinary ones and do
  // appear.
  for (const auto& f :
       Filas(*base_.ConexionSql(),
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                            "'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE ZQV_NOCASE")))
    r << f[0].toString();
  nombres_ = std::make_shared<ListaVigente>(ListaVigente{estado, r});
  return r;
}

int TableDefs::Count() const { return int(Nombres().size()); }

TableDef TableDefs::operator[](int indice) const {
  const auto n = Nombres();
  if (indice < 0 || indice >= n.size()) throw ErrorBD::DeNumero(3265, QString::number(indice));
  return TableDef(base_, n[indice], false);
}

TableDef TableDefs::operator[](const QString& nombre) const {
  // The TableDef gets the stored spelling, which the exact comparisons in the catalogue queries
  // depend on.
  const QString real = NombreTablaReal(*base_.ConexionSql(), nombre);
  if (real.isEmpty()) throw ErrorBD::DeNumero(3265, nombre);
  return TableDef(base_, real, false);
}

bool TableDefs::Contains(const QString& nombre) const {
  return !NombreTablaReal(*base_.ConexionSql(), nombre).isEmpty();
}

void TableDefs::Append(const TableDef& tabla) {
  // The data is shared with the caller's object although the parameter is const; this is how that
  // object can be turned into an existing table at the end.
  auto& d = *tabla.d_;
  if (!d.nueva) throw ErrorBD::DeNumero(3012, d.nombre);
  Conexion& con = *base_.ConexionSql();
  if (!NombreTablaReal(con, d.nombre).isEmpty()) throw ErrorBD::DeNumero(3010, d.nombre);
  if (d.campos.isEmpty()) throw ErrorBD::DeNumero(3001);

  // Points into d.indices and is compared by address below, so that list must not change until the
  // indexes have been created. If several are marked primary, the last becomes the key and the
  // others ordinary indexes.
  const IndexDef* primario = nullptr;
  QSet<QString> requeridas;
  for (const auto& i : d.indices) {
    if (i.Primary) primario = &i;
    // A required or primary index makes each of its fields NOT NULL, even where the field itself
    // did not ask for it.
    if (i.Required || i.Primary)
      for (const auto& c : i.Fields) requeridas.insert(c.toCaseFolded());
  }
  QStringList elementos;
  bool autoincremento = false;
  for (const auto& f : d.campos) {
    elementos << DefinicionColumna(f, f.Required || requeridas.contains(f.Name.toCaseFolded()));
    autoincremento = autoincremento || (f.Attributes & dbAutoIncrField);
  }
  // An autoincrement column already states PRIMARY KEY, and SQLite allows one per table; the
  // primary index then lends only its name, stored below as PrimaryName.
  if (primario && !autoincremento)
    elementos << QStringLiteral("PRIMARY KEY (%1)").arg(ListaCitada(primario->Fields));

  PuntoGuardado punto(con);
  con.Ejecuta(
      QStringLiteral("CREATE TABLE %1 (%2)").arg(Cita(d.nombre), elementos.join(QStringLiteral(", "))));
  for (const auto& i : d.indices) {
    if (&i == primario) continue;
    con.Ejecuta(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                    .arg(i.Unique ? QStringLiteral("UNIQUE ") : QString(),
                         Cita(NombreFisicoIndice(d.nombre, i.Name)), Cita(d.nombre), ListaCitada(i.Fields)));
  }
  if (primario) PonPropiedad(con, d.nombre, QStringLiteral("PrimaryName"), primario->Name);
  // Needs the table to exist, since the checks are worked out from the columns as SQLite reports
  // them.
  CreaReglasDeTipo(con, d.nombre);
  for (const auto& f : d.campos)
    PonPropiedad(con, ObjetoCampo(d.nombre, f.Name), QStringLiteral("AllowZeroLength"),
                 f.AllowZeroLength ? 1 : 0);
  punto.Confirma();
  // Only after Confirma, so a failed Append leaves the definition whole and still new, ready to be
  // corrected and tried again.
  d.nueva = false;
  d.campos.clear();
  d.indices.clear();
}

void TableDefs::Delete(const QString& nombre) {
  Conexion& con = *base_.ConexionSql();
  const QString real = NombreTablaReal(con, nombre);
  if (real.isEmpty()) throw ErrorBD::DeNumero(3265, nombre);
  // A table on either side of a relation cannot go: the relation must be deleted first, or its
  // triggers and its metadata row would name a missing table.
  if (!LeeRelaciones(con, real).isEmpty()) throw ErrorBD::DeNumero(3280, real);
  PuntoGuardado punto(con);
  con.Ejecuta(QStringLiteral("DROP TABLE ") + Cita(real));
  if (HayMetadatos(con, kPropiedades))
    Ejecuta(con,
            QStringLiteral("DELETE FROM MSysZqvPropiedades WHERE objeto = ? OR objeto LIKE ? ESCAPE '\\'"),
            {real, QString(real)
                           .replace(QLatin1Char('_'), QLatin1String("\\_"))
                           .replace(QLatin1Char('%'), QLatin1String("\\%")) +
                       QStringLiteral(".%")});
  punto.Confirma();
}

// Gives the checks to a table whether or not it had them, and leaves rows already stored
// untouched, since the triggers act only on later writes.
void AplicaReglasDeTipo(const Database& base, const QString& tabla) {
  Conexion& con = *base.ConexionSql();
  const QString real = NombreTablaReal(con, tabla);
  if (real.isEmpty()) throw ErrorBD::DeNumero(3078, tabla);
  PuntoGuardado punto(con);
  CreaReglasDeTipo(con, real);
  punto.Confirma();
}

// ---------------------------------------------------------------------------------------------
// Relations

QList<Relation> Relations::Lista() const { return LeeRelaciones(*base_.ConexionSql()); }

int Relations::Count() const { return int(Lista().size()); }

Relation Relations::operator[](int indice) const {
  const auto l = Lista();
  if (indice < 0 || indice >= l.size()) throw ErrorBD::DeNumero(3265, QString::number(indice));
  return l[indice];
}

Relation Relations::operator[](const QString& nombre) const {
  for (const auto& r : Lista())
    if (r.Name.compare(nombre, Qt::CaseInsensitive) == 0) return r;
  throw ErrorBD::DeNumero(3265, nombre);
}

bool Relations::Contains(const QString& nombre) const {
  for (const auto& r : Lista())
    if (r.Name.compare(nombre, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Everything is checked before the first write. Names are replaced by their stored spelling, so
// the metadata and the triggers agree with the catalogue whatever case the caller used.
void Relations::Append(const Relation& relacion) {
  Conexion& con = *base_.ConexionSql();
  if (relacion.Name.trimmed().isEmpty()) throw ErrorBD::DeNumero(3001);
  if (relacion.Fields.isEmpty()) throw ErrorBD::DeNumero(3366, relacion.Name);
  if (relacion.Fields.size() != 1) throw ErrorBD::DeNumero(3368, relacion.Name);
  if (Contains(relacion.Name)) throw ErrorBD::DeNumero(3012, relacion.Name);
  Relation r = relacion;
  r.Table = NombreTablaReal(con, relacion.Table);
  if (r.Table.isEmpty()) throw ErrorBD::DeNumero(3078, relacion.Table);
  r.ForeignTable = NombreTablaReal(con, relacion.ForeignTable);
  if (r.ForeignTable.isEmpty()) throw ErrorBD::DeNumero(3078, relacion.ForeignTable);
  r.Fields[0].Name = NombreColumnaReal(con, r.Table, relacion.Fields[0].Name);
  if (r.Fields[0].Name.isEmpty()) throw ErrorBD::DeNumero(3265, relacion.Fields[0].Name);
  r.Fields[0].ForeignName = NombreColumnaReal(con, r.ForeignTable, relacion.Fields[0].ForeignName);
  if (r.Fields[0].ForeignName.isEmpty()) throw ErrorBD::DeNumero(3265, relacion.Fields[0].ForeignName);

  // The primary column must be a unique key by itself.
  bool unica = false;
  const IndexDefs indices = TableDefs(base_)[r.Table].Indexes();
  // A unique index on two fields does not do: with a key on A and B, the value of A alone may
  // repeat, and a child could not tell its parent.
  for (int k = 0, n = indices.Count(); k < n && !unica; ++k) {
    const IndexDef i = indices[k];
    unica = (i.Unique || i.Primary) && i.Fields.size() == 1 &&
            i.Fields[0].compare(r.Fields[0].Name, Qt::CaseInsensitive) == 0;
  }
  if (!unica) throw ErrorBD::DeNumero(3369, r.Name);
  // The triggers judge only later writes, so children already without a parent must be looked for
  // now. A null key is allowed, as it is in the triggers.
  const auto huerfanos = Filas(
      con,
      QStringLiteral("SELECT 1 FROM %1 c WHERE c.%2 IS NOT NULL AND NOT EXISTS (SELECT 1 FROM %3 p WHERE "
                     "p.%4 = c.%2) LIMIT 1")
          .arg(Cita(r.ForeignTable), Cita(r.Fields[0].ForeignName), Cita(r.Table), Cita(r.Fields[0].Name)));
  if (!huerfanos.isEmpty()) throw ErrorBD::DeNumero(3378, r.Name);

  PuntoGuardado punto(con);
  AseguraMetadatos(con);
  Ejecuta(con,
          QStringLiteral("INSERT INTO MSysZqvRelaciones (nombre, tabla, campo, tabla_foranea, campo_foraneo, "
                         "atributos) VALUES (?, ?, ?, ?, ?, ?)"),
          {r.Name, r.Table, r.Fields[0].Name, r.ForeignTable, r.Fields[0].ForeignName, r.Attributes});
  // The names must be free: a trigger left under one of them makes the plain CREATE fail, and the
  // savepoint takes the metadata row back with it.
  for (const auto& d : Disparadores(r))
    con.Ejecuta(QStringLiteral("CREATE TRIGGER ") + Cita(d.first) + QLatin1Char(' ') + d.second);
  punto.Confirma();
}

void Relations::Delete(const QString& nombre) {
  Conexion& con = *base_.ConexionSql();
  // Read before anything is removed, because the trigger names are derived from the stored
  // relation; an unknown name raises 3265 here.
  const Relation r = (*this)[nombre];
  PuntoGuardado punto(con);
  for (const auto& d : Disparadores(r))
    con.Ejecuta(QStringLiteral("DROP TRIGGER IF EXISTS ") + Cita(d.first));
  // Triggers and row go in one savepoint: a row left without triggers would have them created
  // again at the next rebuild of either table.
  Ejecuta(con, QStringLiteral("DELETE FROM MSysZqvRelaciones WHERE nombre = ?"), {r.Name});
  punto.Confirma();
}

}  // namespace zqv::db
