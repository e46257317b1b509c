#pragma once
#include <QCache>
#include <QString>
#include <QStringEncoder>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Citas.h"
#include "platform/db/ErrorBD.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zqv::db {

// Name of the program's text comparison (case and accents ignored, ñ after n), which text
// columns declare with COLLATE.
inline constexpr char kColacion[] = "ZQV_NOCASE";

class Conexion;

// The transactions open on one connection, and what a statement run inside them carries.
// - The levels BeginTrans opens, nested as savepoints: Comienza opens one, Confirma keeps its
//   writes in the level around it (in the file at the outermost), Deshace undoes it.
// - The failure of the file met inside a transaction: it stays until the outermost level is
//   undone, and every later statement and commit of the transaction fails the same way, so a
//   caller that goes on past a failed row cannot keep part of the work (nor write the later rows
//   one by one, once the engine undid the transaction by itself). Outside a transaction nothing
//   is kept.
// - Whether the relation triggers skip a refused row, for the statement running, and the depth
//   of the cascades it runs: inside a cascade no row is skipped.
class EstadoTransaccion {
 public:
  explicit EstadoTransaccion(Conexion& con) : con_(con) {}
  EstadoTransaccion(const EstadoTransaccion&) = delete;
  EstadoTransaccion& operator=(const EstadoTransaccion&) = delete;

  // Levels open; 0 outside any transaction.
  int Profundidad() const { return profundidad_; }
  void Comienza();
  // A commit that fails (the file busy) leaves the level open, for the caller to retry or undo.
  // Both throw 3034 when no level is open.
  void Confirma();
  void Deshace();

  // Throws the failure kept, if any.
  void Revisa_Falla() const;

  // `deshecho` runs should the level open now, or one around it, be undone (the last registered
  // first); it is forgotten once the outermost level is kept. What a window took for stored while
  // a command wrote (its record of the rows a save reloaded) goes back with the command. False, and
  // nothing kept, outside a transaction.
  bool Al_Deshacer(std::function<void()> deshecho);

  // For one statement: whether a refused row is skipped (without dbFailOnError) or fails it; the
  // connection's mode comes back when the statement ends.
  class Modo {
   public:
    Modo(EstadoTransaccion& estado, bool ignoraRechazos);
    ~Modo();
    Modo(const Modo&) = delete;
    Modo& operator=(const Modo&) = delete;

   private:
    EstadoTransaccion& e_;
    bool antes_;
  };
  // What the relation triggers ask: skip the refused row now.
  bool Ignora_Rechazo() const { return ignora_ && cascada_ == 0; }
  // A cascade starts (+1) or ends (-1); the depth now.
  int Cascada(int paso);

 private:
  friend class Conexion;
  // Keeps a failure of the file met inside a transaction.
  void Anota(const ErrorBD& e);
  // The file closed: nothing is open any more.
  void Cierra();

  Conexion& con_;
  int profundidad_ = 0;
  // Each with the level it was registered at.
  std::vector<std::pair<int, std::function<void()>>> alDeshacer_;
  std::optional<ErrorBD> falla_;
  bool ignora_ = false;
  int cascada_ = 0;
};

// Owns one sqlite3 connection and installs on it the comparison and functions the program's
// SQL relies on: the Unicode, case-insensitive ZQV_NOCASE and like(), upper()/lower(), and the
// functions the relation triggers and translated statements call.
class Conexion {
 public:
  // Opens an existing file, or creates it when `crear` is set. Throws ErrorBD.
  Conexion(const QString& ruta, bool crear);
  ~Conexion();
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  sqlite3* Handle() const { return db_; }
  // Closes the file now; statements still prepared on it are finalized as they go.
  void Cierra();
  const QString& Ruta() const { return ruta_; }

  // Runs SQL of our own that takes no values (DDL, savepoints). Throws ErrorBD.
  void Ejecuta(const QString& sql);

  // Prepared statements kept for their next use, by their text: compiling a statement costs
  // more than running a small one. A statement of the cache is handed out only while the
  // file's definitions are those it was compiled under: the cache is emptied when the layer runs
  // a definition statement, and when the file's schema version moved (looked at once per
  // transaction, and before every statement outside one). Null when there is none; *version is
  // then the schema version a statement compiled now is compiled under.
  sqlite3_stmt* TomaSentencia(const QString& sql, quint64* generacion, qint64* version);
  // Gives a statement back after its use, with the schema version it was compiled under; one
  // compiled before the cache was last emptied, or under another version than the file's, goes.
  void DevuelveSentencia(const QString& sql, sqlite3_stmt* st, quint64 generacion, qint64 version);
  void VaciaSentencias();
  quint64 Generacion() const { return generacion_; }
  // Set by the engine while it compiles a statement that changes the file's definitions.
  bool definicionCompilada = false;

  // The refusal the type rules found in the row being written, as the triggers raise it.
  QByteArray rechazo;

  // The transactions open on the connection and how its statements treat a refused row.
  EstadoTransaccion& Transaccion() { return transaccion_; }
  const EstadoTransaccion& Transaccion() const { return transaccion_; }

  // How long, in all, the statements of one command wait for a file another program holds
  // before they give up with a failure of the file in use: a save of many rows, or of many
  // transactions, must not wait once per row. A command ends when the program waits for the
  // user again; a transaction, or a statement outside any, that starts later has the whole wait.
  static constexpr int kEsperaArchivoMs = 3000;
  // One step of that wait, called by the engine while the file is held; false when the wait
  // is spent. The window keeps painting and its timers run meanwhile; what the user types
  // waits until the command ends.
  bool EsperaArchivo();

  // Throws a failure of the engine, which the transaction open keeps when it is one of the file.
  [[noreturn]] void Lanza(const ErrorBD& e);

 private:
  void RenombraColacion();
  void RevisaEsquema();
  // A new transaction, or a statement outside any, starts with the whole wait.
  void EmpiezaEspera();
  // Nothing may run on the connection while the engine waits inside one of its statements: the
  // events handled meanwhile find the file in use.
  void RevisaReentrada() const;
  friend class Sentencia;
  friend class EstadoTransaccion;

  struct Guardada {
    sqlite3_stmt* st = nullptr;
    // The schema version the statement was compiled under.
    qint64 version = -1;
    ~Guardada();
  };
  sqlite3* db_ = nullptr;
  QString ruta_;
  QCache<QString, Guardada> sentencias_{kSentenciasGuardadas};
  quint64 generacion_ = 1;
  qint64 versionEsquema_ = -1;
  // The schema version was looked at inside the current transaction.
  bool esquemaRevisado_ = false;
  sqlite3_stmt* version_ = nullptr;
  qint64 esperadoMs_ = 0;
  // When the wait was last spent: the command it was spent in, and the time.
  quint64 ordenAgotada_ = 0;
  qint64 agotadaMs_ = 0;
  bool esperando_ = false;
  EstadoTransaccion transaccion_{*this};
  static constexpr int kSentenciasGuardadas = 200;
};

// One prepared statement on a connection. Values are bound from QVariant: a null QVariant is
// Null, a QString (even empty) is text, bool is stored as -1/0, dates as ISO text.
class Sentencia {
 public:
  Sentencia(std::shared_ptr<Conexion> con, const QString& sql);
  ~Sentencia();
  Sentencia(const Sentencia&) = delete;
  Sentencia& operator=(const Sentencia&) = delete;

  void Enlaza(const QVariantList& valores);
  // Advances; true when a row is ready. Throws ErrorBD.
  bool Paso();
  void Reinicia();
  int Columnas() const;
  QVariant Valor(int i) const;
  QString NombreColumna(int i) const;
  QString TipoDeclarado(int i) const;
  QString TablaOrigen(int i) const;
  QString ColumnaOrigen(int i) const;
  int Parametros() const;
  sqlite3_stmt* Handle() const { return st_; }
  const QString& Sql() const { return sql_; }

 private:
  bool EsLogica(int i) const;

  std::shared_ptr<Conexion> con_;
  sqlite3_stmt* st_ = nullptr;
  QString sql_;
  quint64 generacion_ = 0;
  qint64 version_ = -1;
  // The statement changes the file's definitions: it is never kept, and running it empties
  // the connection's cache.
  bool definicion_ = false;
  // Per column: 1 when it declares a yes/no type, 0 when not, -1 not yet looked at.
  mutable std::vector<signed char> logicas_;
  // The bound texts in UTF-8, which the engine reads in place until the next binding.
  QByteArray textos_;
  QStringEncoder codificador_{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

// Compares two texts as the database does: case ignored (accented letters too), accents
// ordered next to their base letter and ñ after n. Zero only when the case-folded texts match.
int ComparaTexto(const QString& a, const QString& b);

// Declared SQL type for a field of the engine's type and size.
QString TipoDeclaradoDe(int tipo, int tamano);
// Engine type and size read back from a declared SQL type. Unknown types read as text, and
// give false.
bool TipoDesdeDeclarado(const QString& declarado, int* tipo, int* tamano);

}  // namespace zqv::db
