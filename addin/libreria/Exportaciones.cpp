// The library's four entry points: registration, the class factory and the unload question.
#include "addin/Exportaciones.h"

#include <dlfcn.h>

#include <filesystem>

#include "addin/RegistroArchivo.h"
#include "addin/Servidor.h"
#include "addin/ui/ServiciosQt.h"

using namespace ostrivale;
using namespace ostrivale::com;

#define OSTRIVALE_EXPORTA extern "C" __attribute__((visibility("default")))

OSTRIVALE_EXPORTA HRESULT DllGetClassObject(const GUID* clsid, const GUID* iid, void** objeto);

namespace {

// The path of this library file, as the loader found it.
std::string RutaLibreria() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DllGetClassObject), &info) == 0 || !info.dli_fname) return {};
  std::error_code ec;
  const auto absoluta = std::filesystem::absolute(info.dli_fname, ec);
  return ec ? std::string(info.dli_fname) : absoluta.string();
}

// One per loaded library. Never destroyed: windows may outlive the host's last reference, and
// tearing them down while the library unloads would be worse than leaving them to the process.
struct Global {
  RegistroArchivo registro{RegistroArchivo::ArchivoDelUsuario()};
  ui::ServiciosQt servicios{std::filesystem::path(RutaLibreria()).parent_path().string(), registro};
  Modulo modulo{registro, servicios};
};

Global* global = nullptr;

Global& G() {
  if (!global) global = new Global;
  return *global;
}

}  // namespace

OSTRIVALE_EXPORTA HRESULT DllRegisterServer() {
  RegistroArchivo registro(RegistroArchivo::ArchivoDelUsuario());
  return RegistraServidor(registro, RutaLibreria());
}

OSTRIVALE_EXPORTA HRESULT DllUnregisterServer() {
  RegistroArchivo registro(RegistroArchivo::ArchivoDelUsuario());
  return DesregistraServidor(registro);
}

OSTRIVALE_EXPORTA HRESULT DllGetClassObject(const GUID* clsid, const GUID* iid, void** objeto) {
  if (!objeto || !clsid || !iid) return HR_POINTER;
  *objeto = nullptr;
  if (!(*clsid == CLSID_Connect)) return HR_CLASSNOTAVAILABLE;
  try {
    Ref<FabricaConnect> fabrica = Crea<FabricaConnect>(G().modulo);
    return fabrica->QueryInterface(*iid, objeto);
  } catch (...) {
    return HR_FAIL;
  }
}

OSTRIVALE_EXPORTA HRESULT DllCanUnloadNow() {
  if (ReferenciasServidor() != 0) return HR_FALSE;
  // Windows of this library still on screen would lose their code with it.
  return global && global->servicios.VentanasAbiertas() ? HR_FALSE : HR_OK;
}
