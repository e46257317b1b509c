#pragma once
#include <QString>
#include <memory>

class QLockFile;

// Tells whether another instance of the program is already running. Each instance holds a lock
// file in the user's runtime folder for as long as it runs; the lock of an instance that crashed is
// recognised by its dead process and taken over, so a crash never locks the user out.
namespace zqv::sys {

class Instancia_Unica {
 public:
  // `clave` names the program; instances with the same key exclude each other.
  explicit Instancia_Unica(const QString& clave);
  ~Instancia_Unica();
  Instancia_Unica(const Instancia_Unica&) = delete;
  Instancia_Unica& operator=(const Instancia_Unica&) = delete;

  // True when another live instance holds the key; decided once, when the object is made.
  bool Otra_Instancia() const { return !mPropia; }

  // The lock file of a key.
  static QString Ruta_Candado(const QString& clave);

 private:
  std::unique_ptr<QLockFile> mCandado;
  bool mPropia = false;
};

// The process-wide test of start-up: made on the first call for the program's name and the
// application folder, held until the process ends.
bool Hay_Instancia_Previa();

}  // namespace zqv::sys
