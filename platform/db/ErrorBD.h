#pragma once
#include <QString>
#include <stdexcept>

struct sqlite3;

namespace zqv::db {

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

  // Error of the given number with the layer's description; %1 in it takes `detalle`.
  static ErrorBD DeNumero(int numero, const QString& detalle = QString());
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
};

}  // namespace zqv::db
