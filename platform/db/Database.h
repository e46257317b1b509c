#pragma once
#include <QByteArrayView>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Constantes.h"
#include "platform/db/ErrorBD.h"

namespace zqv::db {

class Conexion;
class Sentencia;
class Recordset;
class TableDef;
class TableDefs;
class Relation;
class Relations;
struct DatosBase;
struct DatosEspacio;

// A statement prepared once and run for many rows: bulk writes bind each row's values and run.
class Statement {
 public:
  // Runs with the values bound to the statement's "?" in order; returns the rows it changed.
  int Execute(const QVariantList& valores = {});
  int RecordsAffected() const { return afectados_; }

 private:
  friend class Database;
  Statement(std::shared_ptr<Conexion> con, const QString& sql, OpcionesEjecucion opciones);
  std::shared_ptr<Conexion> con_;
  std::shared_ptr<Sentencia> st_;
  OpcionesEjecucion opciones_;
  int clase_ = 0;
  int afectados_ = 0;
};

// A query read forward one row at a time, for a reader that goes once through many rows (the
// backup writer): only the current row is held, and its values are read where the engine keeps
// them, without copies. Move-only; the values of a row last until the next call of Siguiente.
class Lectura {
 public:
  enum class Clase { Nulo, Entero, Real, Texto, Binario };

  // The next row; false after the last. Throws ErrorBD.
  bool Siguiente();
  int Columnas() const;
  QString Nombre(int i) const;
  // The engine's type of the column as it is declared (dbText, dbLong ...); 0 for a column of
  // an expression, which declares none.
  int Tipo(int i) const;
  Clase ClaseDe(int i) const;
  qint64 Entero(int i) const;
  double Real(int i) const;
  // A text value in UTF-8, as the file keeps it.
  QByteArrayView Utf8(int i) const;
  // The value as a recordset's field gives it.
  QVariant Valor(int i) const;

  // One value of the current row in a single look at the engine: its class and, by class, the
  // whole number, the real or the text's UTF-8 bytes. A reader of every value of many rows asks
  // once rather than for the class and then the value.
  struct Celda {
    Clase clase = Clase::Nulo;
    qint64 entero = 0;
    double real = 0;
    QByteArrayView utf8;
  };
  Celda Lee_Celda(int i) const;

  Lectura(Lectura&&) noexcept;
  Lectura& operator=(Lectura&&) noexcept;
  ~Lectura();

 private:
  friend class Database;
  explicit Lectura(std::unique_ptr<Sentencia> st);
  std::unique_ptr<Sentencia> st_;
  std::vector<int> tipos_;
  // The file keeps its texts in UTF-8 (as the program makes its files): a text's bytes are then
  // read where they lie, without the copy the engine makes to end them with a zero.
  bool utf8_ = false;
};

// An open database file. Copies share the one connection, as object references do.
class Database {
 public:
  Database() = default;

  // Full path of the file.
  QString Name() const;
  bool IsOpen() const;
  // Whether the file could be written now, looked at without waiting for it: false while another
  // program holds it (as its BEGIN EXCLUSIVE or BEGIN IMMEDIATE does) or it cannot be opened.
  bool Escritura_Libre() const;
  void Close();

  // One action statement. Without options a row that a unique key, a required value or a
  // relation refuses is skipped silently; with dbFailOnError the whole statement is undone and
  // the error raised. Returns the rows changed, also kept in RecordsAffected(): 0 for anything
  // but an insert, update or delete. A query is refused (3065), and so is a transaction
  // statement (3129): BeginTrans, CommitTrans and Rollback keep the levels.
  int Execute(const QString& sql, OpcionesEjecucion opciones = dbSinOpciones);
  int Execute(const QString& sql, const QVariantList& valores, OpcionesEjecucion opciones = dbSinOpciones);
  int RecordsAffected() const;
  // A mark that moves whenever a row of the file changes, by this connection (even in a
  // transaction later undone) or by another one: two equal marks mean nothing was written between.
  QPair<qint64, qint64> Marca_Escritura() const;
  // A statement written in the other engine's dialect (the one-shot update script, backup
  // lines): translated first; what cannot be translated is refused with ErrorBD.
  int ExecuteAccess(const QString& sql, OpcionesEjecucion opciones = dbSinOpciones);

  // Unlike Execute, a prepared statement reports every refused row unless dbSinOpciones is given.
  Statement Prepare(const QString& sql, OpcionesEjecucion opciones = dbFailOnError);

  // A table name or a SELECT. Snapshots are read-only; dynasets and table recordsets of one
  // table write through Edit/AddNew/Update/Delete.
  Recordset OpenRecordset(const QString& origen, TipoRecordset tipo = dbOpenDynaset);
  Recordset OpenRecordset(const QString& origen, const QVariantList& valores,
                          TipoRecordset tipo = dbOpenDynaset);
  // A SELECT read forward without holding its rows; "?" take `valores`.
  Lectura Lee(const QString& sql, const QVariantList& valores = {});

  // Transactions of this file; nested calls are savepoints. The nesting count is the
  // connection's own, shared with the calls of the workspace that opened the file.
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  // Runs `deshecho` should the transaction open now be undone (see EstadoTransaccion::Al_Deshacer);
  // false, and nothing kept, outside one.
  bool Al_Deshacer(std::function<void()> deshecho);

  ::zqv::db::TableDefs TableDefs();
  ::zqv::db::Relations Relations();
  TableDef CreateTableDef(const QString& nombre);
  Relation CreateRelation(const QString& nombre, const QString& tabla = QString(),
                          const QString& tablaForanea = QString(), int atributos = 0);

  // Changes a column's declared type (and text size) keeping every row, by rebuilding the table.
  void AlterColumn(const QString& tabla, const QString& columna, int tipo, int tamano);

  // The connection underneath, for the layer's own classes.
  std::shared_ptr<Conexion> ConexionSql() const;

 private:
  friend class Workspace;
  explicit Database(std::shared_ptr<DatosBase> datos) : d_(std::move(datos)) {}
  std::shared_ptr<DatosBase> d_;
};

// The engine's workspace: opens databases and holds one transaction across all of them.
class Workspace {
 public:
  Workspace();
  // The default workspace (the engine's workspace 0).
  static Workspace& Default();

  Database OpenDatabase(const QString& ruta);
  // Creates a new, empty database file; fails when the file exists.
  Database CreateDatabase(const QString& ruta);
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  // Closes every database opened through this workspace.
  void Close();

 private:
  Database Abre(const QString& ruta, bool crear);
  std::shared_ptr<DatosEspacio> d_;
};

// Rolls back unless committed: for C++ callers whose writes belong together.
class Transaccion {
 public:
  explicit Transaccion(Workspace& espacio);
  explicit Transaccion(Database& base);
  ~Transaccion();
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  void Commit();

 private:
  Workspace* espacio_ = nullptr;
  Database base_;
  bool abierta_ = true;
};

}  // namespace zqv::db
