#include "platform/db/Conexion.h"

#include <sqlite3.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/db/Constantes.h"
#include "platform/db/ErrorBD.h"

namespace zqv::db {

namespace {

QString DeUtf16(const void* p, int bytes) {
  return QString::fromUtf16(static_cast<const char16_t*>(p), bytes / 2);
}

QString TextoDe(sqlite3_value* v) {
  const void* p = sqlite3_value_text16(v);
  return p ? DeUtf16(p, sqlite3_value_bytes16(v)) : QString();
}

void ResultadoTexto(sqlite3_context* ctx, const QString& s) {
  sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

bool EsAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x80) return false;
  return true;
}

// Sort key of a case-folded text: accents dropped so that á sorts with a, and ñ kept as a
// letter of its own between n and o.
QString ClaveBase(const QString& plegado) {
  const QString nfd = plegado.normalized(QString::NormalizationForm_D);
  QString r;
  r.reserve(nfd.size());
  for (QChar c : nfd) {
    if (c.category() == QChar::Mark_NonSpacing) {
      if (c.unicode() == 0x0303 && !r.isEmpty() && r.back() == QLatin1Char('n')) r.append(QChar(0xFFFF));
      continue;
    }
    r.append(c);
  }
  return r;
}

int Signo(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// A date as the layer writes it: a day, a day and a time (blank or T between them, seconds
// with or without a fraction), or a time of day.
bool EsFechaIso(const QString& t) {
  static const QRegularExpression forma(QStringLiteral(
      "^(?:(\\d{4})-(\\d{2})-(\\d{2})(?:[ "
      "T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,9})?)?)?|(\\d{2}):(\\d{2})(?::(\\d{2}))?)$"));
  const auto m = forma.match(t);
  if (!m.hasMatch()) return false;
  if (m.capturedStart(1) >= 0) {
    if (!QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid()) return false;
    if (m.capturedStart(4) >= 0 &&
        !QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()).isValid())
      return false;
    return true;
  }
  return QTime(m.captured(7).toInt(), m.captured(8).toInt(), m.captured(9).toInt()).isValid();
}

int CompararNocase(void*, int la, const void* a, int lb, const void* b) {
  // Most keys differ, or end, within a leading run of plain ASCII: compare the bytes there
  // without building strings. Up to the first byte above 0x7F both sort keys are the folded
  // bytes themselves (a mark or an accented letter only changes what follows it), so the first
  // ASCII difference decides, and so does the end of the shorter text when the longer one goes
  // on in ASCII.
  // Keys of one report share their leading columns (the report's key): equal bytes are equal
  // texts, found at once.
  if (la == lb && std::memcmp(a, b, size_t(la)) == 0) return 0;
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  const int n = qMin(la, lb);
  int i = 0;
  for (; i < n; ++i) {
    int cx = x[i], cy = y[i];
    if (cx >= 0x80 || cy >= 0x80) break;
    if (cx >= 'A' && cx <= 'Z') cx += 32;
    if (cy >= 'A' && cy <= 'Z') cy += 32;
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  if (i == n) {
    bool resto = true;
    for (int k = n; k < la && resto; ++k) resto = x[k] < 0x80;
    for (int k = n; k < lb && resto; ++k) resto = y[k] < 0x80;
    if (resto || la == lb) return la == lb ? 0 : (la < lb ? -1 : 1);
  }
  return ComparaTexto(QString::fromUtf8(static_cast<const char*>(a), la),
                      QString::fromUtf8(static_cast<const char*>(b), lb));
}

// SQL wildcard match on case-folded texts: % any run, _ one character, `esc` quotes the next.
bool Coincide(const QString& pat, const QString& txt, QChar esc, bool hayEsc) {
  int p = 0, t = 0, comodinP = -1, comodinT = 0;
  while (t < txt.size()) {
    if (p < pat.size()) {
      const QChar c = pat[p];
      if (hayEsc && c == esc && p + 1 < pat.size()) {
        if (pat[p + 1] == txt[t]) {
          p += 2;
          ++t;
          continue;
        }
      } else if (c == QLatin1Char('%')) {
        comodinP = p++;
        comodinT = t;
        continue;
      } else if (c == QLatin1Char('_') || c == txt[t]) {
        ++p;
        ++t;
        continue;
      }
    }
    if (comodinP < 0) return false;
    p = comodinP + 1;
    t = ++comodinT;
  }
  while (p < pat.size() && pat[p] == QLatin1Char('%')) ++p;
  return p == pat.size();
}

void FuncionLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QChar esc;
  bool hayEsc = false;
  if (argc == 3) {
    const QString e = TextoDe(argv[2]);
    if (e.size() != 1) {
      sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
      return;
    }
    esc = e.toCaseFolded()[0];
    hayEsc = true;
  }
  // like(X, Y) is "Y LIKE X".
  const QString pat = TextoDe(argv[0]).toCaseFolded();
  const QString txt = TextoDe(argv[1]).toCaseFolded();
  sqlite3_result_int(ctx, Coincide(pat, txt, esc, hayEsc) ? 1 : 0);
}

void FuncionUpper(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultadoTexto(ctx, TextoDe(argv[0]).toUpper());
}

// The text as names compare when neither case nor accents count: a name typed with its accents
// finds the catalogue's name written without them.
void FuncionSinAcentos(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultadoTexto(ctx, ClaveBase(TextoDe(argv[0]).toCaseFolded()));
}

void FuncionLower(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultadoTexto(ctx, TextoDe(argv[0]).toLower());
}

void FuncionIgnora(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* con = static_cast<Conexion*>(sqlite3_user_data(ctx));
  sqlite3_result_int(ctx, con->Transaccion().Ignora_Rechazo() ? 1 : 0);
}

void FuncionCascada(sqlite3_context* ctx, int, sqlite3_value** argv) {
  auto* con = static_cast<Conexion*>(sqlite3_user_data(ctx));
  sqlite3_result_int(ctx, con->Transaccion().Cascada(sqlite3_value_int(argv[0])));
}

// Declared-type check of a row: pairs of a column's code and its new value. Codes: "T<n>" text
// of at most n characters, "N" a number, "B" "I" "L" a number within the byte, 16-bit and 32-bit
// ranges, "S" "C" within single and currency, "D" a date as ISO text; each followed by a blank
// and the column's name. Returns 1 and keeps the refusal for zqv_rechazo() at the first value
// its column refuses: 3163 a text too long, 3464 another type or no date, 6 out of range.
void FuncionTipos(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  auto* con = static_cast<Conexion*>(sqlite3_user_data(ctx));
  for (int i = 0; i + 1 < argc; i += 2) {
    sqlite3_value* v = argv[i + 1];
    const int clase = sqlite3_value_type(v);
    if (clase == SQLITE_NULL) continue;
    const char* codigo = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
    if (!codigo) continue;
    int numero = 0;
    const bool esNumero = clase == SQLITE_INTEGER || clase == SQLITE_FLOAT;
    auto fuera = [&](double minimo, double maximo) {
      if (!esNumero) return 3464;
      const double x = sqlite3_value_double(v);
      return (x < minimo || x > maximo) ? 6 : 0;
    };
    switch (codigo[0]) {
      case 'T': {
        if (clase != SQLITE_TEXT) break;
        const int maximo = atoi(codigo + 1);
        // Characters, not bytes: the size is the one the column declares. A text of no more
        // bytes than that fits, and most do; the others are counted by characters, each of
        // which begins with a byte that does not continue another.
        const int bytes = sqlite3_value_bytes(v);
        if (bytes <= maximo) break;
        const auto* p = sqlite3_value_text(v);
        int caracteres = 0;
        for (int k = 0; k < bytes; ++k) caracteres += (p[k] & 0xC0) != 0x80;
        if (caracteres > maximo) numero = 3163;
        break;
      }
      case 'N':
        numero = esNumero ? 0 : 3464;
        break;
      case 'B':
        numero = fuera(0, 255);
        break;
      case 'I':
        numero = fuera(-32768, 32767);
        break;
      case 'L':
        numero = fuera(-2147483648.0, 2147483647.0);
        break;
      case 'S':
        numero = fuera(-3.402823466e38, 3.402823466e38);
        break;
      case 'C':
        numero = fuera(-922337203685477.5808, 922337203685477.5807);
        break;
      case 'D':
        numero = clase == SQLITE_TEXT && EsFechaIso(TextoDe(v)) ? 0 : 3464;
        break;
    }
    if (numero != 0) {
      const char* espacio = strchr(codigo, ' ');
      con->rechazo = QByteArray("zqv:") + QByteArray::number(numero) + '@' + (espacio ? espacio + 1 : "");
      sqlite3_result_int(ctx, 1);
      return;
    }
  }
  sqlite3_result_int(ctx, 0);
}

void FuncionRechazo(sqlite3_context* ctx, int, sqlite3_value**) {
  auto* con = static_cast<Conexion*>(sqlite3_user_data(ctx));
  sqlite3_result_error(ctx, con->rechazo.constData(), int(con->rechazo.size()));
  sqlite3_result_error_code(ctx, SQLITE_CONSTRAINT_TRIGGER);
}

// The functions below back the translation of statements written in the other dialect.
void FuncionEsNulo(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_int(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? -1 : 0);
}

void FuncionNz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, argv[0]);
  if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
  sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void FuncionCStr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
      return sqlite3_result_null(ctx);
    case SQLITE_FLOAT:
      return ResultadoTexto(ctx, QString::number(sqlite3_value_double(argv[0]), 'g', 15));
    default:
      return ResultadoTexto(ctx, TextoDe(argv[0]));
  }
}

void FuncionIzquierda(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultadoTexto(ctx, TextoDe(argv[0]).left(qMax(0, sqlite3_value_int(argv[1]))));
}

void FuncionDerecha(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultadoTexto(ctx, TextoDe(argv[0]).right(qMax(0, sqlite3_value_int(argv[1]))));
}

// Told by the engine of everything a statement being compiled touches: a statement that
// defines or drops tables, indexes, views or triggers marks its connection, whose kept
// statements were compiled under the definitions it changes.
int Autoriza(void* datos, int accion, const char*, const char*, const char*, const char*) {
  switch (accion) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
      static_cast<Conexion*>(datos)->definicionCompilada = true;
      break;
    default:
      break;
  }
  return SQLITE_OK;
}

void Registra(sqlite3* db, const char* nombre, int n, void (*f)(sqlite3_context*, int, sqlite3_value**),
              void* datos = nullptr, int marcas = SQLITE_DETERMINISTIC) {
  sqlite3_create_function_v2(db, nombre, n, SQLITE_UTF16 | marcas, datos, f, nullptr, nullptr, nullptr);
}

}  // namespace

int ComparaTexto(const QString& a, const QString& b) {
  if (EsAscii(a) && EsAscii(b)) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
      ushort x = a[i].unicode(), y = b[i].unicode();
      if (x >= 'A' && x <= 'Z') x += 32;
      if (y >= 'A' && y <= 'Z') y += 32;
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  }
  const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
  if (fa == fb) return 0;
  const int c = Signo(ClaveBase(fa).compare(ClaveBase(fb)));
  return c != 0 ? c : Signo(fa.compare(fb));
}

QString TipoDeclaradoDe(int tipo, int tamano) {
  switch (tipo) {
    case dbText:
      return QStringLiteral("TEXT(%1) COLLATE %2")
          .arg(tamano > 0 ? tamano : 255)
          .arg(QLatin1String(kColacion));
    case dbMemo:
      return QStringLiteral("LONGTEXT COLLATE ") + QLatin1String(kColacion);
    case dbLong:
      return QStringLiteral("INTEGER");
    case dbInteger:
      return QStringLiteral("SMALLINT");
    case dbByte:
      return QStringLiteral("TINYINT");
    case dbDouble:
      return QStringLiteral("DOUBLE");
    case dbSingle:
      return QStringLiteral("FLOAT");
    case dbCurrency:
      return QStringLiteral("CURRENCY");
    case dbDate:
      return QStringLiteral("DATETIME");
    case dbBoolean:
      return QStringLiteral("BIT");
    default:
      throw ErrorBD::DeNumero(3001);
  }
}

bool TipoDesdeDeclarado(const QString& declarado, int* tipo, int* tamano) {
  static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z]+)\\s*(?:\\(\\s*(\\d+)[^)]*\\))?"));
  const auto m = re.match(declarado);
  const QString nombre = m.hasMatch() ? m.captured(1).toUpper() : QString();
  const int n = m.hasMatch() && !m.captured(2).isEmpty() ? m.captured(2).toInt() : 0;
  struct Par {
    const char* nombre;
    int tipo;
    int tamano;
  };
  static const Par pares[] = {
      {"TEXT", dbText, 255},      {"VARCHAR", dbText, 255},    {"CHAR", dbText, 255},
      {"NVARCHAR", dbText, 255},  {"LONGTEXT", dbMemo, 0},     {"MEMO", dbMemo, 0},
      {"CLOB", dbMemo, 0},        {"INTEGER", dbLong, 4},      {"INT", dbLong, 4},
      {"LONG", dbLong, 4},        {"COUNTER", dbLong, 4},      {"BIGINT", dbLong, 4},
      {"SMALLINT", dbInteger, 2}, {"SHORT", dbInteger, 2},     {"TINYINT", dbByte, 1},
      {"BYTE", dbByte, 1},        {"DOUBLE", dbDouble, 8},     {"NUMERIC", dbDouble, 8},
      {"DECIMAL", dbDouble, 8},   {"FLOAT", dbSingle, 4},      {"REAL", dbSingle, 4},
      {"SINGLE", dbSingle, 4},    {"CURRENCY", dbCurrency, 8}, {"MONEY", dbCurrency, 8},
      {"DATETIME", dbDate, 8},    {"DATE", dbDate, 8},         {"BIT", dbBoolean, 1},
      {"YESNO", dbBoolean, 1},    {"BOOLEAN", dbBoolean, 1},   {"LOGICAL", dbBoolean, 1},
  };
  for (const auto& p : pares) {
    if (nombre == QLatin1String(p.nombre)) {
      *tipo = p.tipo;
      *tamano = (p.tipo == dbText && n > 0) ? n : p.tamano;
      return true;
    }
  }
  *tipo = dbText;
  *tamano = n > 0 ? n : 255;
  return false;
}

Conexion::Conexion(const QString& ruta, bool crear) : ruta_(QFileInfo(ruta).absoluteFilePath()) {
  if (!crear && !QFileInfo::exists(ruta_)) {
    const bool carpeta = QFileInfo(QFileInfo(ruta_).absolutePath()).isDir();
    throw ErrorBD::DeNumero(carpeta ? 3024 : 3044, ruta_);
  }
  // The engine would take an empty file for a new database and write one into it: a file cut to
  // nothing is no database the program made.
  if (!crear && QFileInfo(ruta_).size() == 0)
    throw ErrorBD(3343,
                  ErrorBD::DeNumero(3343, ruta_).Description() + QStringLiteral(" El archivo está vacío."));
  // A connection is used by one thread only: the engine's lock around every call is not needed.
  const int marcas = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (crear ? SQLITE_OPEN_CREATE : 0);
  const int rc = sqlite3_open_v2(QFile::encodeName(ruta_).constData(), &db_, marcas, nullptr);
  if (rc != SQLITE_OK) {
    ErrorBD e =
        rc == SQLITE_CANTOPEN ? ErrorBD::DeNumero(crear ? 3044 : 3024, ruta_) : ErrorBD::DeSqlite(db_, rc);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    e.Lanza();
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_handler(
      db_, [](void* con, int) { return static_cast<Conexion*>(con)->EsperaArchivo() ? 1 : 0; }, this);
  // A large report's tables do not fit in the default 2 MB of pages: every look-up of a row would
  // read its pages from the file again. The cache grows only as far as the file is read.
  sqlite3_exec(db_, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
  // Under a name of its own, so that a tool without it stops at the file's indexes instead of
  // reading them with SQLite's NOCASE, which orders accented letters differently.
  sqlite3_set_authorizer(db_, &Autoriza, this);
  sqlite3_create_collation_v2(db_, kColacion, SQLITE_UTF8, nullptr, &CompararNocase, nullptr);
  Registra(db_, "like", 2, &FuncionLike);
  Registra(db_, "like", 3, &FuncionLike);
  Registra(db_, "upper", 1, &FuncionUpper);
  Registra(db_, "lower", 1, &FuncionLower);
  Registra(db_, "zqv_sin_acentos", 1, &FuncionSinAcentos);
  Registra(db_, "zqv_ignora", 0, &FuncionIgnora, this, 0);
  Registra(db_, "zqv_cascada", 1, &FuncionCascada, this, 0);
  Registra(db_, "zqv_tipos", -1, &FuncionTipos, this, 0);
  Registra(db_, "zqv_rechazo", 0, &FuncionRechazo, this, 0);
  Registra(db_, "zqv_isnull", 1, &FuncionEsNulo);
  Registra(db_, "zqv_nz", 1, &FuncionNz);
  Registra(db_, "zqv_nz", 2, &FuncionNz);
  Registra(db_, "zqv_cstr", 1, &FuncionCStr);
  Registra(db_, "zqv_left", 2, &FuncionIzquierda);
  Registra(db_, "zqv_right", 2, &FuncionDerecha);
  try {
    // A file that is not a database only shows it when first read.
    Ejecuta(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  } catch (const ErrorBD& e) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    if (e.Number() == 3343) throw ErrorBD::DeNumero(3343, ruta_);
    throw;
  }
  try {
    RenombraColacion();
  } catch (const ErrorBD&) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw;
  }
}

void Conexion::RenombraColacion() {
  // Files written before the comparison had its own name declare SQLite's NOCASE while their
  // indexes are ordered by ours: the declarations take the new name and the indexes are
  // rebuilt, so that the program and other tools read the same order.
  struct Objeto {
    QString tipo, nombre, sql;
  };
  std::vector<Objeto> cambiados;
  {
    sqlite3_stmt* st = nullptr;
    const char* consulta =
        "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'index', 'view') AND "
        "(sql GLOB '*[Cc][Oo][Ll][Ll][Aa][Tt][Ee] [Nn][Oo][Cc][Aa][Ss][Ee]*' OR "
        "sql GLOB '*[Cc][Oo][Ll][Ll][Aa][Tt][Ee] \"[Nn][Oo][Cc][Aa][Ss][Ee]\"*')";
    if (sqlite3_prepare_v2(db_, consulta, -1, &st, nullptr) != SQLITE_OK)
      ErrorBD::DeSqlite(db_, SQLITE_ERROR).Lanza();
    static const QRegularExpression nocase(QStringLiteral("\\b(COLLATE\\s+)(\"?)NOCASE\\2(?![A-Za-z0-9_])"),
                                           QRegularExpression::CaseInsensitiveOption);
    while (sqlite3_step(st) == SQLITE_ROW) {
      Objeto o{QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))),
               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)))};
      const QString antes = o.sql;
      o.sql.replace(nocase, QStringLiteral("\\1") + QLatin1String(kColacion));
      if (o.sql != antes) cambiados.push_back(std::move(o));
    }
    sqlite3_finalize(st);
  }
  if (cambiados.empty()) return;

  Ejecuta(QStringLiteral("SAVEPOINT zqv_colacion"));
  try {
    int version = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, &st, nullptr);
    if (st && sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    Ejecuta(QStringLiteral("PRAGMA writable_schema = ON"));
    st = nullptr;
    sqlite3_prepare_v2(db_, "UPDATE sqlite_master SET sql = ?1 WHERE type = ?2 AND name = ?3", -1, &st,
                       nullptr);
    if (!st) ErrorBD::DeSqlite(db_, SQLITE_ERROR).Lanza();
    for (const auto& o : cambiados) {
      sqlite3_bind_text16(st, 1, o.sql.utf16(), int(o.sql.size() * 2), SQLITE_TRANSIENT);
      sqlite3_bind_text16(st, 2, o.tipo.utf16(), int(o.tipo.size() * 2), SQLITE_TRANSIENT);
      sqlite3_bind_text16(st, 3, o.nombre.utf16(), int(o.nombre.size() * 2), SQLITE_TRANSIENT);
      const int rc = sqlite3_step(st);
      sqlite3_reset(st);
      if (rc != SQLITE_DONE) {
        ErrorBD e = ErrorBD::DeSqlite(db_, rc);
        sqlite3_finalize(st);
        e.Lanza();
      }
    }
    sqlite3_finalize(st);
    Ejecuta(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    Ejecuta(QStringLiteral("RELEASE zqv_colacion"));
  } catch (const ErrorBD&) {
    sqlite3_exec(db_, "ROLLBACK TO zqv_colacion; RELEASE zqv_colacion; PRAGMA writable_schema = RESET",
                 nullptr, nullptr, nullptr);
    throw;
  }
  // RESET also reads the schema again, so that the rebuild sees the new declarations.
  Ejecuta(QStringLiteral("PRAGMA writable_schema = RESET"));
  Ejecuta(QStringLiteral("REINDEX ") + QLatin1String(kColacion));
}

Conexion::~Conexion() { Cierra(); }

Conexion::Guardada::~Guardada() { sqlite3_finalize(st); }

void Conexion::Cierra() {
  transaccion_.Cierra();
  VaciaSentencias();
  sqlite3_finalize(version_);
  version_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

namespace {

// Counts the times the program went back to wait for the user: each ends a command.
std::atomic<quint64> gOrdenes{1};

quint64 Orden_Actual() {
  static bool atendida = false;
  if (!atendida)
    if (auto* app = QCoreApplication::instance())
      if (auto* despachador = QAbstractEventDispatcher::instance(app->thread())) {
        QObject::connect(despachador, &QAbstractEventDispatcher::aboutToBlock, [] { ++gOrdenes; });
        atendida = true;
      }
  return gOrdenes.load();
}

qint64 Ahora_Ms() {
  static QElapsedTimer reloj = [] {
    QElapsedTimer r;
    r.start();
    return r;
  }();
  return reloj.elapsed();
}

}  // namespace

void Conexion::EmpiezaEspera() {
  // The command that spent the wait has none left: its later statements and transactions fail at
  // once. Without an event loop to end commands, the wait comes back after a while.
  if (esperadoMs_ >= kEsperaArchivoMs && ordenAgotada_ == Orden_Actual() &&
      Ahora_Ms() - agotadaMs_ < 2 * kEsperaArchivoMs)
    return;
  esperadoMs_ = 0;
}

void Conexion::Lanza(const ErrorBD& e) {
  transaccion_.Anota(e);
  e.Lanza();
}

// ---------------------------------------------------------------------------------------------
// EstadoTransaccion

void EstadoTransaccion::Comienza() {
  con_.Ejecuta(QStringLiteral("SAVEPOINT zqv_trans_%1").arg(profundidad_ + 1));
  ++profundidad_;
}

void EstadoTransaccion::Confirma() {
  if (profundidad_ == 0) throw ErrorBD::DeNumero(3034);
  con_.Ejecuta(QStringLiteral("RELEASE zqv_trans_%1").arg(profundidad_));
  --profundidad_;
  // Kept in the level around it, the registrations wait on that level now; kept in the file, they
  // have nothing left to undo.
  for (auto& [nivel, deshecho] : alDeshacer_) nivel = std::min(nivel, profundidad_);
  std::erase_if(alDeshacer_, [](const auto& r) { return r.first == 0; });
}

bool EstadoTransaccion::Al_Deshacer(std::function<void()> deshecho) {
  if (profundidad_ == 0 || !deshecho) return false;
  alDeshacer_.emplace_back(profundidad_, std::move(deshecho));
  return true;
}

void EstadoTransaccion::Deshace() {
  if (profundidad_ == 0) throw ErrorBD::DeNumero(3034);
  // What was registered within the level undone runs once the level is gone, whatever the
  // rollback met; the last registered first, so that each puts back what was there before it.
  struct Corre {
    std::vector<std::function<void()>> deshechos;
    ~Corre() {
      for (auto it = deshechos.rbegin(); it != deshechos.rend(); ++it) try {
          (*it)();
        } catch (...) {
        }
    }
  } corre;
  for (auto& [nivel, deshecho] : alDeshacer_)
    if (nivel >= profundidad_) corre.deshechos.push_back(std::move(deshecho));
  std::erase_if(alDeshacer_, [this](const auto& r) { return r.first >= profundidad_; });
  sqlite3* db = con_.Handle();
  // The engine undoes the whole transaction by itself after some failures of the file (full,
  // input/output): then there is nothing left to roll back at any level. The level goes whatever
  // the rollback met, so the count never names a level the file no longer has.
  struct Baja {
    EstadoTransaccion& e;
    ~Baja() {
      if (--e.profundidad_ == 0) e.falla_.reset();
    }
  } baja{*this};
  if (!db || sqlite3_get_autocommit(db) != 0) return;
  // The outermost level ends the whole transaction: a plain ROLLBACK needs no lock and also drops
  // any savepoint a failed operation left inside it.
  if (profundidad_ == 1)
    con_.Ejecuta(QStringLiteral("ROLLBACK"));
  else
    con_.Ejecuta(QStringLiteral("ROLLBACK TO zqv_trans_%1; RELEASE zqv_trans_%1").arg(profundidad_));
}

void EstadoTransaccion::Revisa_Falla() const {
  if (falla_) falla_->Lanza();
}

void EstadoTransaccion::Anota(const ErrorBD& e) {
  if (e.DelArchivo() && profundidad_ > 0 && !falla_) falla_ = e;
}

void EstadoTransaccion::Cierra() {
  falla_.reset();
  alDeshacer_.clear();
  profundidad_ = 0;
  cascada_ = 0;
}

int EstadoTransaccion::Cascada(int paso) {
  cascada_ = qMax(0, cascada_ + paso);
  return cascada_;
}

EstadoTransaccion::Modo::Modo(EstadoTransaccion& estado, bool ignoraRechazos)
    : e_(estado), antes_(estado.ignora_) {
  e_.ignora_ = ignoraRechazos;
  // A cascade that a refusal aborted never counted itself out.
  e_.cascada_ = 0;
}

EstadoTransaccion::Modo::~Modo() {
  e_.ignora_ = antes_;
  e_.cascada_ = 0;
}

void Conexion::RevisaReentrada() const {
  if (esperando_) ErrorBD::DeFalla(3260, FallaArchivo::EnUso).Lanza();
}

bool Conexion::EsperaArchivo() {
  if (esperando_) return false;
  if (esperadoMs_ >= kEsperaArchivoMs) {
    ordenAgotada_ = Orden_Actual();
    agotadaMs_ = Ahora_Ms();
    return false;
  }
  QElapsedTimer reloj;
  reloj.start();
  auto* app = QCoreApplication::instance();
  if (app && app->thread() == QThread::currentThread()) {
    esperando_ = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    esperando_ = false;
  }
  const qint64 resto = kEsperaArchivoMs - esperadoMs_ - reloj.elapsed();
  if (resto > 0) QThread::msleep(static_cast<unsigned long>(std::min<qint64>(resto, 20)));
  esperadoMs_ += reloj.elapsed();
  return true;
}

void Conexion::Ejecuta(const QString& sql) {
  RevisaReentrada();
  if (!sql.startsWith(QLatin1String("ROLLBACK"))) transaccion_.Revisa_Falla();
  if (db_ && sqlite3_get_autocommit(db_)) EmpiezaEspera();
  // Starting a transaction or going back inside one is when the file's definitions may have
  // changed under the kept statements: they are looked at again before the next is handed out.
  if (sql.startsWith(QLatin1String("ROLLBACK")) ||
      (sql.startsWith(QLatin1String("SAVEPOINT")) && db_ && sqlite3_get_autocommit(db_)))
    esquemaRevisado_ = false;
  definicionCompilada = false;
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
  sqlite3_free(error);
  if (definicionCompilada) VaciaSentencias();
  if (rc != SQLITE_OK) Lanza(ErrorBD::DeSqlite(db_, rc, sql));
}

void Conexion::VaciaSentencias() {
  sentencias_.clear();
  ++generacion_;
  versionEsquema_ = -1;
  esquemaRevisado_ = false;
  definicionCompilada = false;
}

void Conexion::RevisaEsquema() {
  const bool enTransaccion = sqlite3_get_autocommit(db_) == 0;
  if (enTransaccion && esquemaRevisado_) return;
  if (!version_ && sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, &version_, nullptr) != SQLITE_OK) {
    VaciaSentencias();
    return;
  }
  qint64 version = -1;
  if (sqlite3_step(version_) == SQLITE_ROW) version = sqlite3_column_int64(version_, 0);
  sqlite3_reset(version_);
  if (version < 0 || version != versionEsquema_) {
    // Another connection (or a rollback) changed the definitions: what was compiled before may
    // report columns the tables no longer have, and so would a statement compiled now, until
    // the connection reads the definitions again, which a statement over them makes it do. An
    // unknown version (the cache was just emptied) may hide such a change too.
    sqlite3_exec(db_, "SELECT 1 FROM sqlite_master LIMIT 0", nullptr, nullptr, nullptr);
    if (!sentencias_.isEmpty()) VaciaSentencias();
    versionEsquema_ = version;
  }
  esquemaRevisado_ = enTransaccion;
}

sqlite3_stmt* Conexion::TomaSentencia(const QString& sql, quint64* generacion, qint64* version) {
  *generacion = generacion_;
  *version = -1;
  if (!db_) return nullptr;
  // Looked at even with nothing kept: a statement compiled now takes the version read here, and
  // is compiled over definitions read again when they moved.
  RevisaEsquema();
  *generacion = generacion_;
  *version = versionEsquema_;
  Guardada* g = sentencias_.take(sql);
  if (!g) return nullptr;
  sqlite3_stmt* st = g->st;
  const bool vigente = g->version == versionEsquema_;
  g->st = nullptr;
  delete g;
  if (vigente) return st;
  sqlite3_finalize(st);
  return nullptr;
}

void Conexion::DevuelveSentencia(const QString& sql, sqlite3_stmt* st, quint64 generacion, qint64 version) {
  // A statement is kept under the version it was compiled under, never under the one the file
  // has when it comes back: another connection may have changed the definitions meanwhile.
  if (!db_ || generacion != generacion_ || version < 0 || version != versionEsquema_) {
    sqlite3_finalize(st);
    return;
  }
  // A statement stopped half way keeps its read lock and its bound texts until it is reset.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  auto* g = new Guardada;
  g->st = st;
  g->version = version;
  sentencias_.insert(sql, g);
}

Sentencia::Sentencia(std::shared_ptr<Conexion> con, const QString& sql) : con_(std::move(con)), sql_(sql) {
  if (!con_ || !con_->Handle()) throw ErrorBD::DeNumero(3420);
  con_->RevisaReentrada();
  con_->transaccion_.Revisa_Falla();
  st_ = con_->TomaSentencia(sql, &generacion_, &version_);
  if (st_) return;
  const char16_t* resto = nullptr;
  con_->definicionCompilada = false;
  const int rc = sqlite3_prepare16_v2(con_->Handle(), sql.utf16(), int(sql.size() * 2), &st_,
                                      reinterpret_cast<const void**>(&resto));
  definicion_ = con_->definicionCompilada;
  con_->definicionCompilada = false;
  if (rc != SQLITE_OK) {
    ErrorBD e = ErrorBD::DeSqlite(con_->Handle(), rc, sql);
    sqlite3_finalize(st_);
    st_ = nullptr;
    con_->Lanza(e);
  }
  // One statement per call: anything but blanks, a final ";" or comments after it is refused.
  QString cola = resto ? QString::fromUtf16(resto) : QString();
  static const QRegularExpression relleno(QStringLiteral("^(\\s|;|--[^\\n]*(\\n|$)|/\\*.*?\\*/)*$"),
                                          QRegularExpression::DotMatchesEverythingOption);
  if (!st_ || !relleno.match(cola).hasMatch()) {
    sqlite3_finalize(st_);
    st_ = nullptr;
    throw ErrorBD::DeNumero(cola.trimmed().isEmpty() ? 3129 : 3142, sql.simplified());
  }
}

Sentencia::~Sentencia() {
  if (!st_) return;
  if (definicion_ || !con_->Handle())
    sqlite3_finalize(st_);
  else
    con_->DevuelveSentencia(sql_, st_, generacion_, version_);
}

int Sentencia::Parametros() const { return sqlite3_bind_parameter_count(st_); }

void Sentencia::Enlaza(const QVariantList& valores) {
  // Every parameter is bound below, so the previous values need no clearing: the engine keeps
  // its buffers for the next row.
  sqlite3_reset(st_);
  logicas_.clear();
  if (valores.size() != Parametros()) throw ErrorBD::DeNumero(3061, QString::number(Parametros()));
  // Texts go to the engine in UTF-8, the file's own encoding, from one buffer that lives until
  // the next binding: the engine neither converts nor copies them.
  qsizetype espacio = 0;
  for (const QVariant& v : valores)
    if (v.typeId() == QMetaType::QString) espacio += 3 * static_cast<const QString*>(v.constData())->size();
  textos_.resize(0);
  textos_.reserve(espacio + 1);
  for (int i = 0; i < valores.size(); ++i) {
    const QVariant& v = valores[i];
    const int n = i + 1;
    int rc = SQLITE_OK;
    if (v.isNull() && v.typeId() != QMetaType::QString) {
      rc = sqlite3_bind_null(st_, n);
    } else {
      switch (v.typeId()) {
        case QMetaType::QString: {
          // Null QString binds as the empty text: only a null QVariant is Null.
          const QString& s = *static_cast<const QString*>(v.constData());
          const qsizetype inicio = textos_.size();
          textos_.resize(inicio + 3 * s.size());
          char* fin = codificador_.appendToBuffer(textos_.data() + inicio, s);
          textos_.resize(fin - textos_.constData());
          rc = sqlite3_bind_text(st_, n, textos_.constData() + inicio, int(textos_.size() - inicio),
                                 SQLITE_STATIC);
          break;
        }
        case QMetaType::Bool:
          rc = sqlite3_bind_int(st_, n, v.toBool() ? -1 : 0);
          break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
          rc = sqlite3_bind_int64(st_, n, v.toLongLong());
          break;
        case QMetaType::Double:
        case QMetaType::Float:
          rc = sqlite3_bind_double(st_, n, v.toDouble());
          break;
        case QMetaType::QByteArray: {
          const QByteArray b = v.toByteArray();
          rc = sqlite3_bind_blob(st_, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
          break;
        }
        case QMetaType::QDate: {
          const QString s = v.toDate().toString(Qt::ISODate);
          rc = sqlite3_bind_text16(st_, n, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
          break;
        }
        case QMetaType::QDateTime: {
          const QString s = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
          rc = sqlite3_bind_text16(st_, n, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
          break;
        }
        default: {
          const QString s = v.toString();
          static const char16_t vacio[] = u"";
          const void* datos =
              s.isNull() ? static_cast<const void*>(vacio) : static_cast<const void*>(s.utf16());
          rc = sqlite3_bind_text16(st_, n, datos, int(s.size() * 2), SQLITE_TRANSIENT);
          break;
        }
      }
    }
    if (rc != SQLITE_OK) ErrorBD::DeSqlite(con_->Handle(), rc, sql_).Lanza();
  }
}

bool Sentencia::Paso() {
  con_->RevisaReentrada();
  con_->transaccion_.Revisa_Falla();
  if (sqlite3_get_autocommit(con_->Handle()) && !sqlite3_stmt_busy(st_)) con_->EmpiezaEspera();
  const int rc = sqlite3_step(st_);
  if (definicion_) con_->VaciaSentencias();
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ErrorBD e = ErrorBD::DeSqlite(con_->Handle(), rc, sql_);
  sqlite3_reset(st_);
  con_->Lanza(e);
}

void Sentencia::Reinicia() { sqlite3_reset(st_); }

bool Sentencia::EsLogica(int i) const {
  // The declared type is read once per column, not once per value: a large table holds many.
  // A statement compiled again under other definitions starts from no columns known.
  if (logicas_.size() != size_t(sqlite3_column_count(st_)))
    logicas_.assign(size_t(sqlite3_column_count(st_)), -1);
  if (i < 0 || size_t(i) >= logicas_.size()) return false;
  signed char& l = logicas_[size_t(i)];
  if (l < 0) {
    int tipo = 0, tamano = 0;
    const char* decl = sqlite3_column_decltype(st_, i);
    l = decl && TipoDesdeDeclarado(QString::fromUtf8(decl), &tipo, &tamano) && tipo == dbBoolean ? 1 : 0;
  }
  return l == 1;
}

int Sentencia::Columnas() const { return sqlite3_column_count(st_); }

QVariant Sentencia::Valor(int i) const {
  switch (sqlite3_column_type(st_, i)) {
    case SQLITE_NULL:
      return QVariant();
    case SQLITE_INTEGER: {
      const qint64 v = sqlite3_column_int64(st_, i);
      if (EsLogica(i)) return QVariant(v != 0);
      if (v >= INT_MIN && v <= INT_MAX) return QVariant(int(v));
      return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(st_, i));
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(st_, i)), sqlite3_column_bytes(st_, i));
    default: {
      // Read in UTF-8, the file's own encoding, and turned by Qt's decoder: the engine's turning
      // into UTF-16 took a good part of a large table's load.
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
      return QVariant(p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, i)) : QString(QLatin1String("")));
    }
  }
}

QString Sentencia::NombreColumna(int i) const { return QString::fromUtf8(sqlite3_column_name(st_, i)); }
QString Sentencia::TipoDeclarado(int i) const { return QString::fromUtf8(sqlite3_column_decltype(st_, i)); }
QString Sentencia::TablaOrigen(int i) const { return QString::fromUtf8(sqlite3_column_table_name(st_, i)); }
QString Sentencia::ColumnaOrigen(int i) const {
  return QString::fromUtf8(sqlite3_column_origin_name(st_, i));
}

}  // namespace zqv::db
