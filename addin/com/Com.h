#pragma once
// The binary contract the office host speaks with an in-process add-in: result codes, interface
// identifiers, reference counting and late binding by member name. Written for this add-in
// alone, so the same core builds on a system that has no COM.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ostrivale::com {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using DISPID = std::int32_t;

inline constexpr HRESULT HR_OK = 0;
inline constexpr HRESULT HR_FALSE = 1;
inline constexpr HRESULT HR_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT HR_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT HR_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT HR_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT HR_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT HR_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT HR_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT HR_SELFREG_CLASS = static_cast<HRESULT>(0x80040201u);
inline constexpr HRESULT HR_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT HR_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT HR_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT HR_EXCEPTION = static_cast<HRESULT>(0x80020009u);
inline constexpr HRESULT HR_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);

inline bool Fallo(HRESULT hr) { return hr < 0; }

struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};
  friend bool operator==(const GUID&, const GUID&) = default;
};

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in capitals, as the registry keeps it.
std::string TextoGuid(const GUID& g);
// Reads the registry form (braces optional); false when the text is not one.
bool LeeGuid(const std::string& texto, GUID* g);

struct IUnknown {
  virtual HRESULT QueryInterface(const GUID& iid, void** objeto) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

// An owning reference: AddRef on copy, Release on reset.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~Ref() { Suelta(); }
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  // Takes over a reference the callee already counted (an interface handed back by QueryInterface).
  static Ref Adopta(T* p) {
    Ref r;
    r.p_ = p;
    return r;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void Suelta() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }

 private:
  T* p_ = nullptr;
};

// Asks an object for another of its interfaces; empty when it has not that one.
template <class T>
Ref<T> Pide(IUnknown* objeto, const GUID& iid) {
  void* p = nullptr;
  if (!objeto || Fallo(objeto->QueryInterface(iid, &p)) || !p) return {};
  return Ref<T>::Adopta(static_cast<T*>(p));
}

// One argument or result of a late-bound call.
struct Variante {
  std::variant<std::monostate, bool, std::int32_t, double, std::string, Ref<IUnknown>> valor;

  Variante() = default;
  Variante(bool b) : valor(b) {}
  Variante(std::int32_t n) : valor(n) {}
  Variante(double d) : valor(d) {}
  Variante(std::string s) : valor(std::move(s)) {}
  Variante(const char* s) : valor(std::string(s)) {}
  Variante(IUnknown* o) : valor(Ref<IUnknown>(o)) {}

  bool Vacia() const { return std::holds_alternative<std::monostate>(valor); }
  IUnknown* Objeto() const {
    auto* r = std::get_if<Ref<IUnknown>>(&valor);
    return r ? r->get() : nullptr;
  }
};

inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;

// Late binding: a member is found by its name and called with a list of arguments.
struct IDispatch : IUnknown {
  virtual HRESULT GetIDsOfNames(const std::string& nombre, DISPID* id) = 0;
  // On HR_EXCEPTION, *error (when given) holds the member's description of its failure.
  virtual HRESULT Invoke(DISPID id, std::uint16_t modo, const std::vector<Variante>& argumentos,
                         Variante* resultado, std::string* error) = 0;

 protected:
  ~IDispatch() = default;
};

struct IClassFactory : IUnknown {
  virtual HRESULT CreateInstance(IUnknown* exterior, const GUID& iid, void** objeto) = 0;
  virtual HRESULT LockServer(bool bloquea) = 0;

 protected:
  ~IClassFactory() = default;
};

// The connection events an add-in receives from its host.
struct IDTExtensibility2 : IDispatch {
  virtual HRESULT OnConnection(IDispatch* aplicacion, std::int32_t modo, IDispatch* instancia,
                               void* adicional) = 0;
  virtual HRESULT OnDisconnection(std::int32_t modo, void* adicional) = 0;
  virtual HRESULT OnAddInsUpdate(void* adicional) = 0;
  virtual HRESULT OnStartupComplete(void* adicional) = 0;
  virtual HRESULT OnBeginShutdown(void* adicional) = 0;

 protected:
  ~IDTExtensibility2() = default;
};

// The host asks the add-in for its ribbon markup through this one member.
struct IRibbonExtensibility : IDispatch {
  virtual HRESULT GetCustomUI(const std::string& idRibbon, std::string* xml) = 0;

 protected:
  ~IRibbonExtensibility() = default;
};

// The host's ribbon, handed to the onLoad callback.
struct IRibbonUI : IDispatch {
  virtual HRESULT Invalidate() = 0;
  virtual HRESULT InvalidateControl(const std::string& id) = 0;

 protected:
  ~IRibbonUI() = default;
};

// The control a callback answers for.
struct IRibbonControl : IDispatch {
  virtual std::string Id() const = 0;
  virtual std::string Tag() const = 0;

 protected:
  ~IRibbonControl() = default;
};

extern const GUID IID_IUnknown;
extern const GUID IID_IDispatch;
extern const GUID IID_IClassFactory;
extern const GUID IID_IDTExtensibility2;
extern const GUID IID_IRibbonExtensibility;
extern const GUID IID_IRibbonUI;
extern const GUID IID_IRibbonControl;

// A counted object with late binding over a table of named members; the add-in's own objects
// and a test host's stand-ins for the office host's objects are built on it.
class ObjetoDespacho : public IDispatch {
 public:
  using Miembro = std::function<Variante(const std::vector<Variante>&)>;

  HRESULT QueryInterface(const GUID& iid, void** objeto) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetIDsOfNames(const std::string& nombre, DISPID* id) override;
  HRESULT Invoke(DISPID id, std::uint16_t modo, const std::vector<Variante>& argumentos, Variante* resultado,
                 std::string* error) override;

  // Adds a member answering to the given call kinds (DISPATCH_METHOD and/or DISPATCH_PROPERTYGET...).
  void Define(const std::string& nombre, std::uint16_t modos, Miembro miembro);
  bool Tiene(const std::string& nombre) const { return ids_.count(nombre) != 0; }

 protected:
  ObjetoDespacho() = default;
  virtual ~ObjetoDespacho() = default;
  // Further interfaces of a derived object; the base answers IUnknown and IDispatch.
  virtual void* OtraInterfaz(const GUID& iid) { return nullptr; }

 private:
  struct Entrada {
    std::uint16_t modos;
    Miembro miembro;
  };
  std::atomic<ULONG> referencias_{0};
  std::map<std::string, DISPID> ids_;
  std::vector<Entrada> miembros_;
};

// Builds a counted object of the given class; the caller holds the first reference.
template <class T, class... A>
Ref<T> Crea(A&&... a) {
  return Ref<T>(new T(std::forward<A>(a)...));
}

// Late-bound calls that turn a failure into the add-in's error (see ErrorComplemento).
Variante LeePropiedad(IDispatch* objeto, const std::string& nombre);
Variante LlamaMetodo(IDispatch* objeto, const std::string& nombre, const std::vector<Variante>& argumentos);

}  // namespace ostrivale::com
