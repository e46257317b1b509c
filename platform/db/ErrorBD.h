#pragma once
#include <QString>

class QFileDevice;
#include <exception>
#include <stdexcept>

struct sqlite3;

namespace zqv::sys {
enum class MotivoEscritura;
}

namespace zqv::db {

// A failure of the database file itself, apart from the refusal of a row: the file held by another
// program, the disk full, the file not writable (or the folder it lies in, where the engine keeps
// its journal), the disk failing or the file damaged. A command that writes ends whole at such a
// failure, since no row of it is at fault. Other files the program writes fail the same ways.
enum class FallaArchivo { Ninguna, EnUso, Lleno, SoloLectura, CarpetaSoloLectura, EntradaSalida };

// The one error of the data layer: the engine's number and a description in Spanish. The engine's
// own English text never enters the description: where a file or a name belongs in it, the file or
// the name is put there.
class ErrorBD : public std::runtime_error {
 public:
  ErrorBD(int numero, const QString& descripcion);

  int Number() const { return numero_; }
  QString Description() const { return descripcion_; }
  // The engine's own text for the failure, in English: for the log, never for a message.
  QString Texto_Motor() const { return textoMotor_; }
  // The failure of the file behind the error; Ninguna for a refused row or a faulty statement.
  // Kept by every copy, so a handler that caught the error by value still tells it apart.
  FallaArchivo Falla() const { return falla_; }
  bool DelArchivo() const { return falla_ != FallaArchivo::Ninguna; }
  // The database file a failure of the file concerns; empty when unknown.
  const QString& Archivo() const { return archivo_; }
  // Throws this error, as ErrorArchivoBD when it is a failure of the file.
  [[noreturn]] void Lanza() const;

  // Error of the given number with the layer's description; %1 in it takes `detalle`.
  static ErrorBD DeNumero(int numero, const QString& detalle = QString());
  // The same for a failure of the file.
  static ErrorBD DeFalla(int numero, FallaArchivo falla, const QString& detalle = QString());
  // Error for a failing SQLite call, sorted into the engine's numbers. `sql` is the statement
  // that failed (it tells an INSERT's syntax error from an expression's).
  static ErrorBD DeSqlite(sqlite3* db, int rc, const QString& sql = QString());
  // The numbers the layer raises, with their description, for tests and callers that list them.
  static QString DescripcionDe(int numero);

 private:
  static ErrorBD DeSqliteSinMotor(sqlite3* db, int rc, const QString& msg, const QString& sql);

  int numero_;
  QString descripcion_;
  QString textoMotor_;
  FallaArchivo falla_ = FallaArchivo::Ninguna;
  QString archivo_;
};

// The type under which the layer throws a failure of the file, so that a handler that goes on
// past a refused row lets this one through with a catch clause of its own before ErrorBD's.
class ErrorArchivoBD : public ErrorBD {
 public:
  explicit ErrorArchivoBD(const ErrorBD& e) : ErrorBD(e) {}
};

// The failure of the file behind any error; Ninguna for one that is not of the data layer.
FallaArchivo FallaDe(const std::exception& e);

// The failure behind a file of the program's own (a backup, a picture, a copy) that could not be
// opened or written, as QFileDevice reports it; EntradaSalida when nothing more is known.
FallaArchivo FallaDe(const QFileDevice& archivo);
// The same for a file written through the program's writer, which knows what the disk said.
FallaArchivo FallaDe(sys::MotivoEscritura motivo);

}  // namespace zqv::db
