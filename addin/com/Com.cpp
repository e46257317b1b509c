/*
 * Implements the late-binding core: GUID text conversion, a counted object whose named members are
 * functions in a table, and helpers that call members by name. GetIDsOfNames turns a name into a
 * number, and Invoke uses that number to find the function. Invoke reports a member's exception as
 * HR_EXCEPTION with a text, and LeePropiedad and LlamaMetodo turn failure codes back into
 * exceptions. An object needs an owning reference before it is invoked, since Invoke takes and
 * drops one itself.
 */
#include "addin/com/Com.h"

#include <cctype>
#include <cstdio>

#include "addin/ErrorComplemento.h"

namespace ostrivale::com {

// Published identifiers of the interfaces the host asks for.
const GUID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IID_IDTExtensibility2{
    0xB65AD801, 0xABAF, 0x11D0, {0xBB, 0x8B, 0x00, 0xA0, 0xC9, 0x0F, 0x27, 0x44}};
const GUID IID_IRibbonExtensibility{0x000C0396, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IID_IRibbonUI{0x000C03A7, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IID_IRibbonControl{0x000C0395, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

std::string TextoGuid(const GUID& g) {
  // The text is 38 characters, 39 with the closing zero.
  char b[40];
  std::snprintf(b, sizeof b, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
                g.Data4[7]);
  return b;
}

bool LeeGuid(const std::string& texto, GUID* g) {
  std::string t = texto;
  // Braces count only as a pair: 38 characters shrink to 36, while 37 with one brace fails the
  // length test.
  if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
  if (t.size() != 36) return false;
  std::string hex;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool guion = i == 8 || i == 13 || i == 18 || i == 23;
    // Catches both a missing hyphen at these four places and a stray one elsewhere.
    if (guion != (t[i] == '-')) return false;
    if (guion) continue;
    if (!std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
    hex += t[i];
  }
  auto parte = [&](std::size_t desde, std::size_t n) {
    return std::stoull(hex.substr(desde, n), nullptr, 16);
  };
  // hex now holds exactly 32 hex digits, so stoull cannot throw. The fields start at digits 0, 8,
  // 12 and 16, and Data4[7] comes from digits 30 and 31. A refused text has left *g alone.
  g->Data1 = static_cast<std::uint32_t>(parte(0, 8));
  g->Data2 = static_cast<std::uint16_t>(parte(8, 4));
  g->Data3 = static_cast<std::uint16_t>(parte(12, 4));
  for (int i = 0; i < 8; ++i) g->Data4[i] = static_cast<std::uint8_t>(parte(16 + 2 * i, 2));
  return true;
}

HRESULT ObjetoDespacho::QueryInterface(const GUID& iid, void** objeto) {
  if (!objeto) return HR_POINTER;
  *objeto = nullptr;
  // OtraInterfaz must return a pointer already cast to the interface asked for, because Pide casts
  // the void* straight back to it.
  void* p = nullptr;
  if (iid == IID_IUnknown || iid == IID_IDispatch)
    p = static_cast<IDispatch*>(this);
  else
    p = OtraInterfaz(iid);
  if (!p) return HR_NOINTERFACE;
  // This reference belongs to the caller; Pide adopts it without counting again.
  AddRef();
  *objeto = p;
  return HR_OK;
}

ULONG ObjetoDespacho::AddRef() { return ++referencias_; }

ULONG ObjetoDespacho::Release() {
  // Decrement and read are one atomic step, so just one thread sees zero and deletes.
  const ULONG quedan = --referencias_;
  if (quedan == 0) delete this;
  return quedan;
}

void ObjetoDespacho::Define(const std::string& nombre, std::uint16_t modos, Miembro miembro) {
  // Ids are table positions plus one: the first member gets 1, and 0 is never valid. Defining a
  // name again points it at the new entry.
  ids_[nombre] = static_cast<DISPID>(miembros_.size() + 1);
  miembros_.push_back({modos, std::move(miembro)});
}

HRESULT ObjetoDespacho::GetIDsOfNames(const std::string& nombre, DISPID* id) {
  if (!id) return HR_POINTER;
  auto it = ids_.find(nombre);
  if (it == ids_.end()) return HR_UNKNOWNNAME;
  *id = it->second;
  return HR_OK;
}

HRESULT ObjetoDespacho::Invoke(DISPID id, std::uint16_t modo, const std::vector<Variante>& argumentos,
                               Variante* resultado, std::string* error) {
  if (id < 1 || static_cast<std::size_t>(id) > miembros_.size()) return HR_MEMBERNOTFOUND;
  const Entrada& e = miembros_[static_cast<std::size_t>(id - 1)];
  // modos is a bit mask: 3 answers both method (1) and property get (2) calls.
  if ((e.modos & modo) == 0) return HR_MEMBERNOTFOUND;
  // A member may drop the last reference to this object while it runs (a host releasing the
  // add-in from inside a callback); keep it alive until the call is over.
  Ref<IDispatch> vivo(this);
  try {
    Variante r = e.miembro(argumentos);
    // *resultado is written only on success, and a null one discards the value.
    if (resultado) *resultado = std::move(r);
    return HR_OK;
  } catch (const ErrorComplemento& ex) {
    if (error) *error = ex.what();
    return HR_EXCEPTION;
  } catch (const std::exception& ex) {
    if (error) *error = ex.what();
    return HR_EXCEPTION;
  }
}

namespace {

Variante Llama(IDispatch* objeto, const std::string& nombre, std::uint16_t modo,
               const std::vector<Variante>& argumentos) {
  if (!objeto) throw ErrorComplemento::ObjetoNoAsignado();
  DISPID id = 0;
  if (Fallo(objeto->GetIDsOfNames(nombre, &id)))
    throw ErrorComplemento::AnfitrionRehusa(nombre, "no such member");
  Variante r;
  std::string error;
  // error stays empty when the call fails without a description, as ObjetoDespacho does with
  // HR_MEMBERNOTFOUND.
  if (Fallo(objeto->Invoke(id, modo, argumentos, &r, &error)))
    throw ErrorComplemento::AnfitrionRehusa(nombre, error);
  return r;
}

}  // namespace

Variante LeePropiedad(IDispatch* objeto, const std::string& nombre) {
  return Llama(objeto, nombre, DISPATCH_PROPERTYGET, {});
}

Variante LlamaMetodo(IDispatch* objeto, const std::string& nombre, const std::vector<Variante>& argumentos) {
  return Llama(objeto, nombre, DISPATCH_METHOD, argumentos);
}

}  // namespace ostrivale::com
