#pragma once
// A folder on a full disk, for as long as a test says: every write to a file under it fails as
// the system fails it when the disk has no room left (ENOSPC), whoever writes (the database
// engine, Qt's files, the settings), while files elsewhere take their writes. Reading, creating,
// renaming and removing files go on as on a real full disk. The files `salvo` names (their names
// and what begins with them, a database and its journal) still find room, as the small writes of a
// database find room a large file does not.
//
// The writes of the whole test program are looked at: the system's calls that write are stood in
// for by this library's, which pass every write to the system's except those it must refuse.
#include <QString>
#include <QStringList>

namespace zqv::pruebas {

class CarpetaLlena {
 public:
  explicit CarpetaLlena(const QString& carpeta, const QStringList& salvo = {});
  ~CarpetaLlena();
  CarpetaLlena(const CarpetaLlena&) = delete;
  CarpetaLlena& operator=(const CarpetaLlena&) = delete;

  // The writes refused so far: a test that meant the disk to fail a command sees that it did.
  static int Rehusadas();
};

}  // namespace zqv::pruebas
