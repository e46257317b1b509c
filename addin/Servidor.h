#pragma once
// The add-in as an in-process server: its creatable class, the class factory the library hands
// out, and the registry entries that make the host load it at every start.
#include <atomic>
#include <string>

#include "addin/Connect.h"
#include "addin/Registro.h"
#include "addin/com/Com.h"

namespace ostrivale {

inline constexpr const char* kProgId = "Ostrivale.Connect";
// Where the host looks for the add-ins it loads, under the current user.
inline constexpr const char* kClaveAddinsAnfitrion = "Software\\Microsoft\\Office\\Access\\Addins";

extern const com::GUID CLSID_Connect;
extern const com::GUID LIBID_Ostrivale;
extern const com::GUID IID__Connect;

// Objects and server locks alive; the library may be unloaded only at zero.
std::atomic<long>& ReferenciasServidor();

// Writes the class, its ProgID and type library, and the host's add-in entry; the library's
// own path goes into the class's in-process server key.
com::HRESULT RegistraServidor(Registro& registro, const std::string& rutaLibreria);
// Removes exactly what RegistraServidor wrote.
com::HRESULT DesregistraServidor(Registro& registro);

// The creatable object: one Connect behind the connection, ribbon and late-bound interfaces.
class ObjetoConnect : public com::ObjetoDespacho {
 public:
  explicit ObjetoConnect(Modulo& modulo);
  ~ObjetoConnect() override;
  Connect& connect() { return connect_; }

 protected:
  void* OtraInterfaz(const com::GUID& iid) override;

 private:
  // Interfaces that share the object's identity and count.
  class Extensibilidad;
  class Cinta;
  void DefineMiembros();

  Connect connect_;
  Extensibilidad* extensibilidad_;
  Cinta* cinta_;
};

class FabricaConnect : public com::IClassFactory {
 public:
  explicit FabricaConnect(Modulo& modulo) : modulo_(modulo) { ++ReferenciasServidor(); }
  virtual ~FabricaConnect() { --ReferenciasServidor(); }
  com::HRESULT QueryInterface(const com::GUID& iid, void** objeto) override;
  com::ULONG AddRef() override { return ++referencias_; }
  com::ULONG Release() override;
  com::HRESULT CreateInstance(com::IUnknown* exterior, const com::GUID& iid, void** objeto) override;
  com::HRESULT LockServer(bool bloquea) override;

 private:
  Modulo& modulo_;
  std::atomic<com::ULONG> referencias_{0};
};

}  // namespace ostrivale
