#pragma once
// Another program at the database file: a connection of its own that holds the file as
// BEGIN EXCLUSIVE does (no other connection reads or writes it) or as BEGIN IMMEDIATE does
// (others still read it), for as long as a test needs, and a picture of every row the file holds,
// to tell whether a command that failed left the file as it was.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/db/ErrorBD.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace zqv::db {
class Database;
}

namespace zqv::pruebas {

class OtroPrograma {
 public:
  explicit OtroPrograma(const QString& ruta);
  ~OtroPrograma();
  OtroPrograma(const OtroPrograma&) = delete;
  OtroPrograma& operator=(const OtroPrograma&) = delete;

  enum class Retencion { Exclusiva, Inmediata };
  // Takes the file: with Exclusiva no other connection reads or writes it until Suelta, with
  // Inmediata no other one writes it.
  bool Retiene(Retencion retencion = Retencion::Exclusiva);
  bool Suelta();

 private:
  sqlite3* db_ = nullptr;
  bool retenido_ = false;
};

// Every row of every table of the file, read through a connection of its own, sorted.
QStringList Contenido_Base(const QString& ruta);
// The file's bytes as they are on the disk: a command that ended whole at a failure left them as
// they were.
QByteArray Huella_Archivo(const QString& ruta);

// The program's own file as on a full disk: packed (no free page left inside it) and held at
// the size it has, so that any write needing one more page fails as a full disk fails. Room
// again when Libera is called or the object goes.
class DiscoLleno {
 public:
  explicit DiscoLleno(db::Database& base) : base_(base) {}
  ~DiscoLleno() { Libera(); }
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
  void Llena();
  void Libera();

 private:
  db::Database& base_;
  bool lleno_ = false;
};

// The file failing at one table: every row the program's own connection then adds to, changes in
// or deletes from `tabla` fails as a write to a full disk fails (or, with EnUso, as a write to a
// file another program holds), while the other tables take theirs; a command's later writes meet
// the failure after its earlier ones were made. Undone when the object goes.
class FallaEnTabla {
 public:
  FallaEnTabla(db::Database& base, const QString& tabla, db::FallaArchivo falla = db::FallaArchivo::Lleno);
  ~FallaEnTabla();
  FallaEnTabla(const FallaEnTabla&) = delete;
  FallaEnTabla& operator=(const FallaEnTabla&) = delete;
  // The writes it refused so far.
  int Veces() const { return veces_; }

 private:
  static void Falla(sqlite3_context* ctx, int, sqlite3_value**);
  db::Database& base_;
  int codigo_;
  int veces_ = 0;
};

class LlenoEnTabla : public FallaEnTabla {
 public:
  LlenoEnTabla(db::Database& base, const QString& tabla) : FallaEnTabla(base, tabla) {}
};

}  // namespace zqv::pruebas
