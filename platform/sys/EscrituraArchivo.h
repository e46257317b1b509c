#pragma once
// The one way the program writes a file of its own (a backup, a copy, a picture, a page, the
// settings): the bytes go to a side file beside the target, every byte of them or a failure that
// says why, and take the target's name only when the whole file is on the disk. A write the disk
// takes only in part is written again from where it stopped: the system's error of that second
// write (a disk without room, a quota spent) is the failure, never an unnamed one.
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace zqv::sys {

// What a failed write met, as the program tells it apart.
enum class MotivoEscritura { Ninguno, Lleno, SinPermiso, EntradaSalida };
// The kind of a system error number (errno): ENOSPC and EDQUOT are a full disk.
MotivoEscritura Motivo_De_Error(int codigo);

// The words for a disk without room for `que` ("la base de datos", "el archivo …"), one sentence.
QString Texto_Sin_Espacio(const QString& que);

// The reason a write failed as a detail line tells it: a full disk in the program's words, any
// other failure as the system gave it (`delSistema`).
QString Texto_Motivo(MotivoEscritura motivo, const QString& delSistema);

// Writes all `n` bytes to the open descriptor `fd`. 0 when all are written, else the errno of the
// write that took nothing more.
int Escribe_Todo(int fd, const char* datos, qint64 n);

// The side file of `ruta` while it is written: beside it, so that putting it in place is a rename.
QString Ruta_Lado(const QString& ruta);

// A new file for `ruta`, written as a sequential device. Nothing is at `ruta` until Confirma
// succeeds; a file there keeps its bytes and its permissions until then. Destroyed unconfirmed,
// the side file goes away.
class ArchivoNuevo : public QIODevice {
 public:
  explicit ArchivoNuevo(const QString& ruta);
  ~ArchivoNuevo() override;

  // Creates the side file, replacing one a crash may have left. WriteOnly only.
  bool open(OpenMode modo) override;
  bool isSequential() const override { return true; }
  // Puts the whole file on the disk and, unless `enLugar` is false, under its name. False with
  // the reason when any step fails, the side file then removed and the target as it was.
  // Unplaced (`enLugar` false), the complete file waits under Lado() for Coloca.
  bool Confirma(bool enLugar = true);
  // Gives a confirmed side file the target's name.
  bool Coloca();
  // Closes and removes the side file.
  void Descarta();

  const QString& Ruta() const { return ruta_; }
  const QString& Lado() const { return lado_; }
  // The errno of the first failure; 0 while none.
  int Error() const { return error_; }
  MotivoEscritura Motivo() const { return Motivo_De_Error(error_); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* datos, qint64 n) override;

 private:
  bool Falla(int codigo);
  // Writes what has gathered; false at a failure.
  bool Vacia();
  bool Pasa(const char* datos, qint64 n);

  QString ruta_;
  QString lado_;
  int fd_ = -1;
  int error_ = 0;
  QByteArray bufer_;
  bool listo_ = false;  // complete on the disk under the side name
  qint64 escritos_ = 0;
  qint64 alDisco_ = 0;  // where the part not yet started on its way to the disk begins
};

// The whole file `ruta` replaced by `datos` through an ArchivoNuevo: all or nothing. 0 or errno.
int Escribe_Archivo(const QString& ruta, const QByteArray& datos);

// Copies the file `origen` to `destino` (which stays as it was on failure). 0 or errno; a failure
// to read `origen` sets *alLeer.
int Copia_Archivo(const QString& origen, const QString& destino, bool* alLeer = nullptr);
// The same into a new file, left complete under its side name when `enLugar` is false.
int Copia_Archivo(const QString& origen, ArchivoNuevo& destino, bool enLugar, bool* alLeer = nullptr);

}  // namespace zqv::sys
