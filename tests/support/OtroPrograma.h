#pragma once
// Another program at the database file: a connection of its own that holds the file as
// BEGIN EXCLUSIVE does, for as long as a test needs, and a picture of every row the file holds,
// to tell whether a command that failed left the file as it was.
#include <QString>
#include <QStringList>

struct sqlite3;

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

  // Takes the file whole: no other connection reads or writes it until Suelta.
  bool Retiene();
  bool Suelta();

 private:
  sqlite3* db_ = nullptr;
  bool retenido_ = false;
};

// Every row of every table of the file, read through a connection of its own, sorted.
QStringList Contenido_Base(const QString& ruta);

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

// The disk filling at one table: every row the program's own connection then adds to, changes in
// or deletes from `tabla` fails as a write to a full disk fails, while the other tables take theirs;
// a command's later writes meet the failure after its earlier ones were made. Undone when the
// object goes.
class LlenoEnTabla {
 public:
  LlenoEnTabla(db::Database& base, const QString& tabla);
  ~LlenoEnTabla();
  LlenoEnTabla(const LlenoEnTabla&) = delete;
  LlenoEnTabla& operator=(const LlenoEnTabla&) = delete;

 private:
  db::Database& base_;
};

}  // namespace zqv::pruebas
