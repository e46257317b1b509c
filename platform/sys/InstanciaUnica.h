#pragma once
#include <QString>

// Tells whether another instance of the program runs on the same application folder. Each
// instance locks a file in the folder for as long as it runs, so that two logins, two users or two
// sessions never work on one database at once. The lock is the operating system's: it goes with
// the process, so a crash never locks anyone out; and programs the instance starts do not inherit it.
namespace zqv::sys {

class Instancia_Unica {
 public:
  // Locks the folder `carpeta` for this object's life.
  explicit Instancia_Unica(const QString& carpeta);
  ~Instancia_Unica();
  Instancia_Unica(const Instancia_Unica&) = delete;
  Instancia_Unica& operator=(const Instancia_Unica&) = delete;

  // True when another live instance holds the folder; decided once, when the object is made. A
  // folder where the lock file can be neither made nor opened counts as free: the start-up then
  // finds that it cannot write there.
  bool Otra_Instancia() const { return mOtra; }
  // True when the lock file is there but is no file this user can open, to write or to read: no
  // lock can be taken, so whether another instance runs cannot be told.
  bool Candado_Inaccesible() const { return mInaccesible; }

  // The lock file of a folder.
  static QString Ruta_Candado(const QString& carpeta);

 private:
  int mDescriptor = -1;
  bool mOtra = false;
  bool mInaccesible = false;
};

enum class UsoCarpeta { Libre, Otra_Instancia, Candado_Inaccesible };

// The test of start-up for the application folder: locks it on the first call and holds the lock
// until the process ends. Otra_Instancia when another instance holds it, Candado_Inaccesible when
// its lock file cannot be opened (nothing is held then, and a later call tries again). A change of
// application folder moves the lock to the new one.
UsoCarpeta Hay_Instancia_Previa();

}  // namespace zqv::sys
