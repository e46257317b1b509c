/*
 * Rewrites one Access SQL statement as SQLite reads it. The text is cut into tokens that carry
 * their original form and an output form: tests look at the original, changes go to the output,
 * and the result is the outputs joined in order. TraduceSqlAccess checks the verb, deals with
 * ALTER TABLE, walks the tokens for column types, operators, functions and patterns, and finally
 * trims DELETE. Constructs it knows to have no translation raise an error. A change of a column's
 * type is not turned into SQL but described in the fields of the result.
 */
#include "platform/db/TraductorAccess.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

#include "platform/db/Conexion.h"
#include "platform/db/Constantes.h"
#include "platform/db/ErrorBD.h"

namespace zqv::db {

namespace {

// Bracketed names are a kind of their own so that they are not taken for keywords or functions:
// [Top] is a column, while a bare TOP in a SELECT is refused.
enum class Clase { Espacio, Cadena, Nombre, NombreCitado, Numero, Fecha, Simbolo };

// Clearing `salida` takes a token out of the result, while `texto` still answers the tests made on
// it later.
struct Ficha {
  Clase clase;
  QString texto;   // as written
  QString salida;  // as SQLite reads it
};

// Raises 3075 with the reason and the statement, its blanks collapsed. It does not return, so
// callers need no path after it.
[[noreturn]] void Rechaza(const QString& sql, const QString& motivo) {
  throw ErrorBD(3075, QStringLiteral("No se puede ejecutar la instrucción: %1. Instrucción: %2")
                          .arg(motivo, sql.simplified()));
}

// Tries the formats in order and writes year-month-day text. With slashes and the year last, the
// month comes first: #3/4/2020# gives 2020-03-04, and #3/4/2020 9:05# gives 2020-03-04 09:05:00.
QString Fecha(const QString& sql, const QString& texto) {
  const QString t = texto.trimmed();
  static const char* formatos[] = {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm",    "M/d/yyyy", "yyyy-M-d H:mm:ss",
                                   "yyyy-M-d",         "yyyy/M/d H:mm:ss", "yyyy/M/d"};
  for (const char* f : formatos) {
    const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
    // The time is dropped only when none was written: #3/4/2020 0:00# has a colon and keeps its
    // 00:00:00.
    if (dt.isValid())
      return Literal(dt.time() == QTime(0, 0) && !t.contains(QLatin1Char(':'))
                         ? dt.date().toString(Qt::ISODate)
                         : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  }
  Rechaza(sql, QStringLiteral("fecha no reconocida #%1#").arg(texto));
}

// Splits the statement without losing anything: blanks are tokens too, so untouched parts keep
// their spacing. Texts, bracketed names and dates are taken whole, so a keyword or semicolon
// inside them is not seen as syntax; one left unclosed is rejected.
std::vector<Ficha> Fichas(const QString& sql) {
  std::vector<Ficha> r;
  int i = 0;
  const int n = int(sql.size());
  while (i < n) {
    const QChar c = sql[i];
    const int inicio = i;
    if (c.isSpace()) {
      while (i < n && sql[i].isSpace()) ++i;
      r.push_back({Clase::Espacio, sql.mid(inicio, i - inicio), sql.mid(inicio, i - inicio)});
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      // Access accepts either quote mark around a text, but SQLite takes double quotes for a name,
      // so the value is extracted and written again as a literal. A doubled mark stands for one:
      // 'it''s' holds it's.
      QString valor;
      ++i;
      bool cerrada = false;
      while (i < n) {
        if (sql[i] == c) {
          if (i + 1 < n && sql[i + 1] == c) {
            valor += c;
            i += 2;
            continue;
          }
          ++i;
          cerrada = true;
          break;
        }
        valor += sql[i++];
      }
      if (!cerrada) Rechaza(sql, QStringLiteral("texto sin cerrar"));
      r.push_back({Clase::Cadena, valor, Literal(valor)});
    } else if (c == QLatin1Char('[') || c == QLatin1Char('`')) {
      const QChar fin = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('`');
      // The name runs to the first closing mark, so it cannot contain that mark itself.
      const int cierre = int(sql.indexOf(fin, i + 1));
      if (cierre < 0) Rechaza(sql, QStringLiteral("nombre sin cerrar"));
      const QString nombre = sql.mid(i + 1, cierre - i - 1);
      i = cierre + 1;
      r.push_back({Clase::NombreCitado, nombre, Cita(nombre)});
    } else if (c == QLatin1Char('#')) {
      const int cierre = int(sql.indexOf(QLatin1Char('#'), i + 1));
      if (cierre < 0) Rechaza(sql, QStringLiteral("fecha sin cerrar"));
      const QString texto = sql.mid(i + 1, cierre - i - 1);
      i = cierre + 1;
      r.push_back({Clase::Fecha, texto, Fecha(sql, texto)});
    } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
      while (i < n && (sql[i].isDigit() || sql[i] == QLatin1Char('.'))) ++i;
      // The exponent and its sign belong to the number, so 1.5E-3 is one token; a minus in front
      // of a number is a separate symbol.
      if (i < n && (sql[i] == QLatin1Char('e') || sql[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (sql[i] == QLatin1Char('+') || sql[i] == QLatin1Char('-'))) ++i;
        while (i < n && sql[i].isDigit()) ++i;
      }
      r.push_back({Clase::Numero, sql.mid(inicio, i - inicio), sql.mid(inicio, i - inicio)});
    } else if (c.isLetter() || c == QLatin1Char('_')) {
      while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_') || sql[i] == QLatin1Char('$')))
        ++i;
      r.push_back({Clase::Nombre, sql.mid(inicio, i - inicio), sql.mid(inicio, i - inicio)});
    } else {
      // The operators <>, <=, >=, != and || become one token each; any other character stands
      // alone.
      QString s(c);
      ++i;
      if (i < n && ((c == QLatin1Char('<') && (sql[i] == QLatin1Char('>') || sql[i] == QLatin1Char('='))) ||
                    (c == QLatin1Char('>') && sql[i] == QLatin1Char('=')) ||
                    (c == QLatin1Char('!') && sql[i] == QLatin1Char('=')) ||
                    (c == QLatin1Char('|') && sql[i] == QLatin1Char('|'))))
        s += sql[i++];
      r.push_back({Clase::Simbolo, s, s});
    }
  }
  return r;
}

bool Es(const Ficha& f, const char* palabra) {
  return f.clase == Clase::Nombre && f.texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
}

bool EsSimbolo(const Ficha& f, const char* s) {
  return f.clase == Clase::Simbolo && f.texto == QLatin1String(s);
}

// Index of the next token that is not blank, or the size when none.
size_t Siguiente(const std::vector<Ficha>& f, size_t i) {
  while (i < f.size() && f[i].clase == Clase::Espacio) ++i;
  return i;
}

// A LIKE pattern: * and ? become % and _, [*] [?] [#] [[] are the characters themselves, and a
// literal % or _ is escaped. Character classes and the digit wildcard have no SQLite form.
QString Patron(const QString& sql, const QString& patron, bool* escapa) {
  // For example 50%* gives 50\%% and sets `escapa`, after which the caller must add an ESCAPE
  // clause, while [*]a? gives *a_ and does not. The flag is set but never cleared here, so the
  // caller has to start it at false.
  QString r;
  for (int i = 0; i < patron.size(); ++i) {
    const QChar c = patron[i];
    if (c == QLatin1Char('*')) {
      r += QLatin1Char('%');
    } else if (c == QLatin1Char('?')) {
      r += QLatin1Char('_');
    } else if (c == QLatin1Char('#')) {
      Rechaza(sql, QStringLiteral("el comodín # de LIKE"));
    } else if (c == QLatin1Char('[')) {
      // A bracket around one character stands for that character.
      if (i + 2 < patron.size() && patron[i + 2] == QLatin1Char(']') && patron[i + 1] != QLatin1Char('!')) {
        const QChar literal = patron[i + 1];
        if (literal == QLatin1Char('%') || literal == QLatin1Char('_') || literal == QLatin1Char('\\')) {
          r += QLatin1Char('\\');
          *escapa = true;
        }
        r += literal;
        // Moves to the closing bracket; the loop's own step then goes past it.
        i += 2;
      } else {
        Rechaza(sql, QStringLiteral("una clase de caracteres en LIKE"));
      }
    } else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
      r += QLatin1Char('\\');
      r += c;
      *escapa = true;
    } else {
      r += c;
    }
  }
  return r;
}

// `contador` marks the types that number their rows. They share dbLong with plain integers but
// need a different declaration.
struct TipoAccess {
  int tipo;
  bool contador;
};

// The name is looked up in upper case. For an unknown one it returns false and leaves the result
// as it was.
bool TipoDe(const QString& nombre, TipoAccess* t) {
  static const QHash<QString, TipoAccess> tipos = {
      {QStringLiteral("TEXT"), {dbText, false}},         {QStringLiteral("VARCHAR"), {dbText, false}},
      {QStringLiteral("CHAR"), {dbText, false}},         {QStringLiteral("CHARACTER"), {dbText, false}},
      {QStringLiteral("STRING"), {dbText, false}},       {QStringLiteral("NVARCHAR"), {dbText, false}},
      {QStringLiteral("LONGTEXT"), {dbMemo, false}},     {QStringLiteral("MEMO"), {dbMemo, false}},
      {QStringLiteral("NOTE"), {dbMemo, false}},         {QStringLiteral("LONG"), {dbLong, false}},
      {QStringLiteral("INTEGER"), {dbLong, false}},      {QStringLiteral("INT"), {dbLong, false}},
      {QStringLiteral("INTEGER4"), {dbLong, false}},     {QStringLiteral("SHORT"), {dbInteger, false}},
      {QStringLiteral("SMALLINT"), {dbInteger, false}},  {QStringLiteral("INTEGER2"), {dbInteger, false}},
      {QStringLiteral("BYTE"), {dbByte, false}},         {QStringLiteral("TINYINT"), {dbByte, false}},
      {QStringLiteral("INTEGER1"), {dbByte, false}},     {QStringLiteral("DOUBLE"), {dbDouble, false}},
      {QStringLiteral("FLOAT"), {dbDouble, false}},      {QStringLiteral("FLOAT8"), {dbDouble, false}},
      {QStringLiteral("NUMBER"), {dbDouble, false}},     {QStringLiteral("NUMERIC"), {dbDouble, false}},
      {QStringLiteral("DECIMAL"), {dbDouble, false}},    {QStringLiteral("SINGLE"), {dbSingle, false}},
      {QStringLiteral("REAL"), {dbSingle, false}},       {QStringLiteral("FLOAT4"), {dbSingle, false}},
      {QStringLiteral("CURRENCY"), {dbCurrency, false}}, {QStringLiteral("MONEY"), {dbCurrency, false}},
      {QStringLiteral("DATETIME"), {dbDate, false}},     {QStringLiteral("DATE"), {dbDate, false}},
      {QStringLiteral("TIME"), {dbDate, false}},         {QStringLiteral("TIMESTAMP"), {dbDate, false}},
      {QStringLiteral("BIT"), {dbBoolean, false}},       {QStringLiteral("YESNO"), {dbBoolean, false}},
      {QStringLiteral("LOGICAL"), {dbBoolean, false}},   {QStringLiteral("LOGICAL1"), {dbBoolean, false}},
      {QStringLiteral("BOOLEAN"), {dbBoolean, false}},   {QStringLiteral("COUNTER"), {dbLong, true}},
      {QStringLiteral("AUTOINCREMENT"), {dbLong, true}},
  };
  auto it = tipos.constFind(nombre.toUpper());
  if (it == tipos.cend()) return false;
  *t = *it;
  return true;
}

// Reads a column type at token i (a name and an optional "(n)" or "(p, s)"), blanks the tokens
// it used and returns the index after them.
size_t LeeTipo(const QString& sql, std::vector<Ficha>& f, size_t i, int* tipo, int* tamano, bool* contador) {
  if (i >= f.size() || f[i].clase != Clase::Nombre)
    Rechaza(sql, QStringLiteral("falta el tipo de la columna"));
  TipoAccess t;
  if (!TipoDe(f[i].texto, &t)) Rechaza(sql, QStringLiteral("tipo de columna desconocido %1").arg(f[i].texto));
  *tipo = t.tipo;
  *contador = t.contador;
  *tamano = 0;
  // The old type goes out of the result here; TraduceColumna writes the new one into this same
  // token.
  f[i].salida.clear();
  size_t j = Siguiente(f, i + 1);
  if (j < f.size() && EsSimbolo(f[j], "(")) {
    size_t k = j;
    while (k < f.size() && !EsSimbolo(f[k], ")")) {
      // The first number is the size and later ones are dropped: DECIMAL(10, 2) gives 10.
      if (f[k].clase == Clase::Numero && *tamano == 0) *tamano = f[k].texto.toInt();
      f[k].salida.clear();
      ++k;
    }
    if (k >= f.size()) Rechaza(sql, QStringLiteral("paréntesis sin cerrar"));
    // The blanks between the type and its parenthesis go too, so TEXT (50) leaves nothing behind.
    for (size_t m = i + 1; m < j; ++m) f[m].salida.clear();
    f[k].salida.clear();
    return k + 1;
  }
  return i + 1;
}

// Puts our declared type in place of the column type that follows a column name at token i.
size_t TraduceColumna(const QString& sql, std::vector<Ficha>& f, size_t i) {
  const size_t t = Siguiente(f, i + 1);
  int tipo = 0, tamano = 0;
  bool contador = false;
  // LeeTipo rejects a missing type, so `t` is a valid index from here on.
  const size_t fin = LeeTipo(sql, f, t, &tipo, &tamano, &contador);
  if (contador) {
    // SQLite allows AUTOINCREMENT only on an INTEGER PRIMARY KEY and refuses a second primary key,
    // so a repeated one must be removed: id COUNTER PRIMARY KEY becomes id INTEGER PRIMARY KEY
    // AUTOINCREMENT.
    f[t].salida = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // A PRIMARY KEY written after the counter is already said.
    size_t p = Siguiente(f, fin);
    if (p < f.size() && Es(f[p], "PRIMARY")) {
      const size_t k = Siguiente(f, p + 1);
      if (k < f.size() && Es(f[k], "KEY")) {
        for (size_t m = p; m <= k; ++m) f[m].salida.clear();
      }
    }
  } else {
    // A text without a size is declared with 255, the same as TEXT(255); other types pass on the
    // size as read, 0 when there was none.
    f[t].salida = TipoDeclaradoDe(tipo, tipo == dbText && tamano == 0 ? 255 : tamano);
  }
  return fin;
}

QString Une(const std::vector<Ficha>& f) {
  QString r;
  for (const auto& x : f) r += x.salida;
  return r;
}

}  // namespace

// Takes one statement. Once the trailing part is cut off, tokens are changed in place and the
// vector must not grow or shrink, because `verbo` refers into it. An empty text or another verb
// raises 3129, a second statement 3142.
SqlTraducido TraduceSqlAccess(const QString& sql) {
  std::vector<Ficha> f = Fichas(sql);
  // A trailing ";" ends the statement; anything after it is a second statement.
  while (!f.empty() && (f.back().clase == Clase::Espacio || EsSimbolo(f.back(), ";"))) f.pop_back();
  // A semicolon inside a text or a bracketed name is part of that token and does not count.
  for (const auto& x : f)
    if (EsSimbolo(x, ";")) throw ErrorBD::DeNumero(3142);
  const size_t primero = Siguiente(f, 0);
  if (primero >= f.size()) throw ErrorBD::DeNumero(3129, sql.simplified());
  const Ficha& verbo = f[primero];
  const bool esSelect = Es(verbo, "SELECT");
  if (!esSelect && !Es(verbo, "INSERT") && !Es(verbo, "UPDATE") && !Es(verbo, "DELETE") &&
      !Es(verbo, "CREATE") && !Es(verbo, "DROP") && !Es(verbo, "ALTER"))
    throw ErrorBD::DeNumero(3129, sql.simplified());

  SqlTraducido r;
  if (Es(verbo, "ALTER")) {
    // ALTER TABLE t ALTER COLUMN c type, ADD [COLUMN] c type, DROP [COLUMN] c.
    size_t i = Siguiente(f, primero + 1);
    if (i >= f.size() || !Es(f[i], "TABLE")) Rechaza(sql, QStringLiteral("ALTER sin TABLE"));
    const size_t iTabla = Siguiente(f, i + 1);
    if (iTabla >= f.size()) Rechaza(sql, QStringLiteral("falta la tabla"));
    size_t accion = Siguiente(f, iTabla + 1);
    if (accion >= f.size()) Rechaza(sql, QStringLiteral("falta la acción"));
    r.tabla = f[iTabla].texto;
    if (Es(f[accion], "ALTER")) {
      size_t c = Siguiente(f, accion + 1);
      if (c < f.size() && Es(f[c], "COLUMN")) c = Siguiente(f, c + 1);
      if (c >= f.size()) Rechaza(sql, QStringLiteral("falta la columna"));
      bool contador = false;
      const size_t fin = LeeTipo(sql, f, Siguiente(f, c + 1), &r.tipo, &r.tamano, &contador);
      // Only blanks may follow the type. This form leaves no SQL behind, so a NOT NULL written
      // after it would otherwise be lost without notice.
      if (contador || Siguiente(f, fin) < f.size())
        Rechaza(sql, QStringLiteral("ALTER COLUMN con restricciones"));
      if (r.tipo == dbText && r.tamano == 0) r.tamano = 255;
      // SQLite's ALTER TABLE cannot change a column's type, so the method returns here with the
      // table, column, type and size for the caller to act on, and without joining the tokens into
      // `sql`.
      r.clase = SqlTraducido::CambiaColumna;
      r.tabla = f[iTabla].texto;
      r.columna = f[c].texto;
      return r;
    }
    if (Es(f[accion], "ADD")) {
      size_t c = Siguiente(f, accion + 1);
      if (c < f.size() &&
          (Es(f[c], "CONSTRAINT") || Es(f[c], "PRIMARY") || Es(f[c], "UNIQUE") || Es(f[c], "FOREIGN")))
        Rechaza(sql, QStringLiteral("ADD CONSTRAINT"));
      // ADD c LONG and ADD COLUMN c LONG both come out with COLUMN; in the short form the word is
      // added to the ADD token.
      if (c < f.size() && Es(f[c], "COLUMN"))
        c = Siguiente(f, c + 1);
      else
        f[accion].salida = QStringLiteral("ADD COLUMN");
      if (c >= f.size()) Rechaza(sql, QStringLiteral("falta la columna"));
      TraduceColumna(sql, f, c);
    } else if (!Es(f[accion], "DROP")) {
      Rechaza(sql, QStringLiteral("acción de ALTER TABLE %1").arg(f[accion].texto));
    }
  }

  int nivel = 0;
  bool enCreateTabla = false;
  if (Es(verbo, "CREATE")) {
    const size_t i = Siguiente(f, primero + 1);
    enCreateTabla = i < f.size() && Es(f[i], "TABLE");
    // For other statements the index is set past the end, so the test below fails and no table
    // name is recorded.
    const size_t nombre = enCreateTabla ? Siguiente(f, i + 1) : f.size();
    if (nombre < f.size() && (f[nombre].clase == Clase::Nombre || f[nombre].clase == Clase::NombreCitado)) {
      r.tabla = f[nombre].texto;
      r.creaTabla = true;
    }
  }
  // In CREATE TABLE a definition starts after the outer parenthesis and after each comma at that
  // level. Deeper commas, as in CHECK (a IN (1, 2)), have a higher `nivel` and start nothing.
  bool esperaColumna = false;
  for (size_t i = primero; i < f.size(); ++i) {
    Ficha& x = f[i];
    if (EsSimbolo(x, "(")) {
      ++nivel;
      if (enCreateTabla && nivel == 1) esperaColumna = true;
      continue;
    }
    if (EsSimbolo(x, ")")) {
      --nivel;
      continue;
    }
    if (enCreateTabla && nivel == 1 && EsSimbolo(x, ",")) {
      esperaColumna = true;
      continue;
    }
    if (x.clase == Clase::Espacio) continue;
    if (esperaColumna) {
      esperaColumna = false;
      // These words begin a constraint of the table, which has no type to translate. For a column
      // the loop resumes right after its type, the minus one making up for its own step, so the
      // type's parentheses never reach `nivel` and the column's name is not tested as a function.
      if (!(Es(x, "CONSTRAINT") || Es(x, "PRIMARY") || Es(x, "UNIQUE") || Es(x, "FOREIGN") || Es(x, "CHECK")))
        i = TraduceColumna(sql, f, i) - 1;
      continue;
    }
    if (EsSimbolo(x, "&")) {
      x.salida = QStringLiteral("||");
    } else if (x.clase == Clase::Nombre) {
      const size_t sig = Siguiente(f, i + 1);
      // A name counts as a function only when a parenthesis follows, with or without blanks: LEFT
      // JOIN and a column called Len stay as they are.
      const bool llamada = sig < f.size() && EsSimbolo(f[sig], "(");
      static const QHash<QString, QString> funciones = {
          {QStringLiteral("ISNULL"), QStringLiteral("zqv_isnull")},
          {QStringLiteral("NZ"), QStringLiteral("zqv_nz")},
          {QStringLiteral("CSTR"), QStringLiteral("zqv_cstr")},
          {QStringLiteral("IIF"), QStringLiteral("iif")},
          {QStringLiteral("UCASE"), QStringLiteral("upper")},
          {QStringLiteral("LCASE"), QStringLiteral("lower")},
          {QStringLiteral("LEN"), QStringLiteral("length")},
          {QStringLiteral("MID"), QStringLiteral("substr")},
          {QStringLiteral("LEFT"), QStringLiteral("zqv_left")},
          {QStringLiteral("RIGHT"), QStringLiteral("zqv_right")},
      };
      // Refusing these here gives an error that names the function.
      static const QStringList sinTraduccion = {
          QStringLiteral("FORMAT"),   QStringLiteral("DATESERIAL"), QStringLiteral("DATEADD"),
          QStringLiteral("DATEDIFF"), QStringLiteral("DATEPART"),   QStringLiteral("DATEVALUE"),
          QStringLiteral("NOW"),      QStringLiteral("VAL"),        QStringLiteral("CINT"),
          QStringLiteral("CLNG"),     QStringLiteral("CDBL"),       QStringLiteral("CSNG"),
          QStringLiteral("CCUR"),     QStringLiteral("CDATE"),      QStringLiteral("CBOOL"),
          QStringLiteral("INSTR"),    QStringLiteral("STRCOMP"),    QStringLiteral("SWITCH"),
          QStringLiteral("CHOOSE"),   QStringLiteral("DLOOKUP"),    QStringLiteral("DCOUNT"),
          QStringLiteral("DSUM"),     QStringLiteral("FIRST"),      QStringLiteral("LAST"),
          QStringLiteral("CHR"),      QStringLiteral("ASC"),        QStringLiteral("SPACE"),
          QStringLiteral("STRING"),
      };
      const QString mayus = x.texto.toUpper();
      // After a dot the word is a column's name, so t.True is kept, while a bare True becomes -1,
      // the value Access gives it.
      const bool tras_punto = i > 0 && EsSimbolo(f[i - 1], ".");
      if (llamada && funciones.contains(mayus)) {
        x.salida = funciones.value(mayus);
      } else if (llamada && sinTraduccion.contains(mayus)) {
        Rechaza(sql, QStringLiteral("la función %1").arg(x.texto));
      } else if (!tras_punto && (mayus == QLatin1String("TRUE") || mayus == QLatin1String("FALSE"))) {
        x.salida = mayus == QLatin1String("TRUE") ? QStringLiteral("-1") : QStringLiteral("0");
      } else if (esSelect && (mayus == QLatin1String("TOP") || mayus == QLatin1String("INTO") ||
                              mayus == QLatin1String("DISTINCTROW"))) {
        // INTO is refused only under SELECT, so INSERT INTO passes. The test looks at the bare
        // word anywhere in the statement, so a column called Top has to be bracketed.
        Rechaza(sql, QStringLiteral("SELECT con %1").arg(mayus));
      } else if (mayus == QLatin1String("TRANSFORM") || mayus == QLatin1String("PIVOT") ||
                 mayus == QLatin1String("PARAMETERS")) {
        Rechaza(sql, mayus);
      } else if (mayus == QLatin1String("WITH") && Es(verbo, "CREATE")) {
        Rechaza(sql, QStringLiteral("CREATE INDEX ... WITH"));
      } else if (mayus == QLatin1String("LIKE")) {
        const size_t p = Siguiente(f, i + 1);
        // Only a text literal right after LIKE is rewritten. The ESCAPE clause goes into the same
        // token so that it stands directly behind the pattern, and the loop does not change text
        // tokens when it reaches them.
        if (p < f.size() && f[p].clase == Clase::Cadena) {
          bool escapa = false;
          const QString patron = Patron(sql, f[p].texto, &escapa);
          f[p].salida = Literal(patron) + (escapa ? QStringLiteral(" ESCAPE '\\'") : QString());
        }
      }
    }
  }
  // DELETE * FROM t and DELETE t.* FROM t name the rows SQLite's DELETE FROM already takes.
  if (Es(verbo, "DELETE")) {
    size_t i = Siguiente(f, primero + 1);
    size_t desde = i;
    while (desde < f.size() && !Es(f[desde], "FROM")) ++desde;
    if (desde >= f.size()) Rechaza(sql, QStringLiteral("DELETE sin FROM"));
    // DELETE t.* FROM t WHERE a = 1 comes out as DELETE FROM t WHERE a = 1, with the blanks in
    // between kept. A comma or an expression before FROM is rejected.
    for (size_t k = i; k < desde; ++k) {
      if (f[k].clase == Clase::Espacio) continue;
      if (!(EsSimbolo(f[k], "*") || EsSimbolo(f[k], ".") || f[k].clase == Clase::Nombre ||
            f[k].clase == Clase::NombreCitado))
        Rechaza(sql, QStringLiteral("DELETE con lista de columnas"));
      f[k].salida.clear();
    }
  }
  r.sql = Une(f);
  return r;
}

}  // namespace zqv::db
