#pragma once
// The four entry points of the add-in's library, as a host resolves them by name.
#include "addin/com/Com.h"

namespace ostrivale {

using FnDllRegisterServer = com::HRESULT (*)();
using FnDllUnregisterServer = com::HRESULT (*)();
using FnDllGetClassObject = com::HRESULT (*)(const com::GUID* clsid, const com::GUID* iid, void** objeto);
using FnDllCanUnloadNow = com::HRESULT (*)();

}  // namespace ostrivale
