/*
 * Presents the add-in's Connect as a COM class that a host can find, create and call.
 * RegistraServidor and DesregistraServidor write and remove its keys, each inside one set of
 * changes, and FabricaConnect creates the ObjetoConnect that wraps a Connect. A call on the
 * connection or ribbon interface passes through a small adapter that shares the object's identity
 * and count, and an exception from Connect comes back as a result code. Late-bound calls use the
 * names that DefineMiembros sets up. Objects, factories and server locks all move one counter,
 * ReferenciasServidor.
 */
#include "addin/Servidor.h"

#include "addin/ErrorComplemento.h"

namespace ostrivale {

using namespace com;

// The registry paths below are built from these values, so after a change DesregistraServidor
// would look under other keys than an earlier registration wrote. The extern declarations in the
// header give these constants external linkage; a namespace-level const would otherwise be private
// to this unit.
const GUID CLSID_Connect{0xD403D49E, 0x9CC1, 0x4634, {0xB4, 0x8C, 0xFC, 0x90, 0x64, 0xD9, 0x73, 0x8C}};
const GUID LIBID_Ostrivale{0x28C7A21D, 0xFA5F, 0x4412, {0xB7, 0x4D, 0x9A, 0x37, 0x08, 0x6A, 0x5E, 0x2C}};
const GUID IID__Connect{0x2A010F83, 0xFA06, 0x416A, {0x97, 0x9C, 0x50, 0xB6, 0x6E, 0xEB, 0x17, 0x71}};

// The counter is a local static, so it is initialised on first use, whichever caller comes first.
// A live factory, one object and one lock make it 3.
std::atomic<long>& ReferenciasServidor() {
  static std::atomic<long> n{0};
  return n;
}

namespace {

// The paths carry no root name; the Registro passed in decides where they lie. ClaveAddin, for
// example, gives "Software\Microsoft\Office\Access\Addins\Ostrivale.Connect".
std::string Clases() { return "Software\\Classes"; }
std::string ClaveProgId() { return Clases() + "\\" + kProgId; }
std::string ClaveClase() { return Clases() + "\\CLSID\\" + TextoGuid(CLSID_Connect); }
std::string ClaveInterfaz() { return Clases() + "\\Interface\\" + TextoGuid(IID__Connect); }
std::string ClaveBiblioteca() { return Clases() + "\\TypeLib\\" + TextoGuid(LIBID_Ostrivale); }
std::string ClaveAddin() { return std::string(kClaveAddinsAnfitrion) + "\\" + kProgId; }

// Rethrows the stored exception to recover its type, so that the adapters share one mapping. It
// must be given a captured exception, not an empty pointer. Just the code survives; the
// exception's text is not passed on.
HRESULT ResultadoDe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const ErrorComplemento&) {
    return HR_EXCEPTION;
  } catch (...) {
    return HR_FAIL;
  }
}

}  // namespace

// A key written outside the five roots that DesregistraServidor lists would stay behind after
// unregistering, so a new root has to be added there too.
HRESULT RegistraServidor(Registro& r, const std::string& rutaLibreria) {
  // An empty path is refused before any change is opened, since it would register a class with no
  // library to load.
  if (rutaLibreria.empty()) return HR_SELFREG_CLASS;
  try {
    // Every value of the registration reaches the store, or none does: a host must never find
    // half an add-in.
    CambiosRegistro cambios(r);
    const std::string clsid = TextoGuid(CLSID_Connect), libid = TextoGuid(LIBID_Ostrivale);
    r.EscribeTexto(ClaveProgId(), "", "Ostrivale.Connect");
    r.EscribeTexto(ClaveProgId() + "\\CLSID", "", clsid);
    r.EscribeTexto(ClaveClase(), "", "Ostrivale.Connect");
    r.EscribeTexto(ClaveClase() + "\\ProgID", "", kProgId);
    r.EscribeTexto(ClaveClase() + "\\InprocServer32", "", rutaLibreria);
    // With "Apartment", COM delivers calls to an object on the thread of the apartment it lives
    // in.
    r.EscribeTexto(ClaveClase() + "\\InprocServer32", "ThreadingModel", "Apartment");
    r.EscribeTexto(ClaveClase() + "\\TypeLib", "", libid);
    r.EscribeTexto(ClaveClase() + "\\VERSION", "", "1.0");
    r.EscribeTexto(ClaveInterfaz(), "", "_Connect");
    r.EscribeTexto(ClaveInterfaz() + "\\TypeLib", "", libid);
    r.EscribeTexto(ClaveInterfaz() + "\\TypeLib", "Version", "1.0");
    r.EscribeTexto(ClaveBiblioteca() + "\\1.0", "", "Ostrivale");
    r.EscribeTexto(ClaveBiblioteca() + "\\1.0\\0\\lib", "", rutaLibreria);
    r.EscribeTexto(ClaveAddin(), "FriendlyName", "Ostrivale");
    r.EscribeTexto(ClaveAddin(), "Description", "Add-In Project Template");
    // 3: load and connect at every start of the host.
    r.EscribeDword(ClaveAddin(), "LoadBehavior", 3);
    // This has to stay the last step: an exception from any write above skips it, and one thrown
    // here is still turned into HR_SELFREG_CLASS below.
    cambios.Confirma();
    return HR_OK;
  } catch (...) {
    return HR_SELFREG_CLASS;
  }
}

// Just the root keys are named, so the subkeys written at registration, such as InprocServer32,
// depend on BorraClave taking them along.
HRESULT DesregistraServidor(Registro& r) {
  try {
    CambiosRegistro cambios(r);
    for (const std::string& clave :
         {ClaveAddin(), ClaveBiblioteca(), ClaveInterfaz(), ClaveClase(), ClaveProgId()})
      r.BorraClave(clave);
    cambios.Confirma();
    return HR_OK;
  } catch (...) {
    return HR_SELFREG_CLASS;
  }
}

// ---- The connection object ----

class ObjetoConnect::Extensibilidad final : public IDTExtensibility2 {
 public:
  // The adapter has no count of its own. A reference to it is a reference to the owning
  // ObjetoConnect, which deletes it in its destructor, so the last Release destroys the adapter as
  // well and nothing may touch it afterwards.
  explicit Extensibilidad(ObjetoConnect& o) : o_(o) {}
  HRESULT QueryInterface(const GUID& iid, void** p) override { return o_.QueryInterface(iid, p); }
  ULONG AddRef() override { return o_.AddRef(); }
  ULONG Release() override { return o_.Release(); }
  HRESULT GetIDsOfNames(const std::string& n, DISPID* id) override { return o_.GetIDsOfNames(n, id); }
  HRESULT Invoke(DISPID id, std::uint16_t m, const std::vector<Variante>& a, Variante* r,
                 std::string* e) override {
    return o_.Invoke(id, m, a, r, e);
  }
  HRESULT OnConnection(IDispatch* app, std::int32_t modo, IDispatch* inst, void* c) override {
    return Llama([&] { o_.connect_.AddinInstance_OnConnection(app, modo, inst, c); });
  }
  HRESULT OnDisconnection(std::int32_t modo, void* c) override {
    return Llama([&] { o_.connect_.AddinInstance_OnDisconnection(modo, c); });
  }
  HRESULT OnAddInsUpdate(void* c) override {
    return Llama([&] { o_.connect_.AddinInstance_OnAddInsUpdate(c); });
  }
  HRESULT OnStartupComplete(void* c) override {
    return Llama([&] { o_.connect_.AddinInstance_OnStartupComplete(c); });
  }
  HRESULT OnBeginShutdown(void* c) override {
    return Llama([&] { o_.connect_.AddinInstance_OnBeginShutdown(c); });
  }

 private:
  // Runs one event and keeps C++ exceptions from crossing the interface boundary, where the caller
  // understands result codes alone.
  template <class F>
  HRESULT Llama(F f) {
    try {
      f();
      return HR_OK;
    } catch (...) {
      return ResultadoDe(std::current_exception());
    }
  }
  ObjetoConnect& o_;
};

class ObjetoConnect::Cinta final : public IRibbonExtensibility {
 public:
  explicit Cinta(ObjetoConnect& o) : o_(o) {}
  HRESULT QueryInterface(const GUID& iid, void** p) override { return o_.QueryInterface(iid, p); }
  ULONG AddRef() override { return o_.AddRef(); }
  ULONG Release() override { return o_.Release(); }
  HRESULT GetIDsOfNames(const std::string& n, DISPID* id) override { return o_.GetIDsOfNames(n, id); }
  HRESULT Invoke(DISPID id, std::uint16_t m, const std::vector<Variante>& a, Variante* r,
                 std::string* e) override {
    return o_.Invoke(id, m, a, r, e);
  }
  HRESULT GetCustomUI(const std::string& idRibbon, std::string* xml) override {
    // The output is assigned after Connect has returned its text, so when that call throws, the
    // caller's string keeps its former content.
    if (!xml) return HR_POINTER;
    try {
      *xml = o_.connect_.IRibbonExtensibility_GetCustomUI(idRibbon);
      return HR_OK;
    } catch (...) {
      return ResultadoDe(std::current_exception());
    }
  }

 private:
  ObjetoConnect& o_;
};

// The adapters store a reference to an object still under construction. That holds because they
// merely keep it here and use it once calls arrive.
ObjetoConnect::ObjetoConnect(Modulo& modulo)
    : connect_(modulo), extensibilidad_(new Extensibilidad(*this)), cinta_(new Cinta(*this)) {
  ++ReferenciasServidor();
  DefineMiembros();
}

ObjetoConnect::~ObjetoConnect() {
  delete extensibilidad_;
  delete cinta_;
  --ReferenciasServidor();
}

// Each cast is made before the conversion to void*, because the receiver will read the pointer as
// exactly that interface. No reference is added here, and null means the interface is not offered.
void* ObjetoConnect::OtraInterfaz(const GUID& iid) {
  if (iid == IID__Connect) return static_cast<IDispatch*>(this);
  if (iid == IID_IDTExtensibility2) return static_cast<IDTExtensibility2*>(extensibilidad_);
  if (iid == IID_IRibbonExtensibility) return static_cast<IRibbonExtensibility*>(cinta_);
  return nullptr;
}

namespace {

IRibbonControl* Control(const std::vector<Variante>& a) {
  if (a.empty()) return nullptr;
  // The control is passed on, never looked at; a borrowed pointer is enough for the call.
  auto c = Pide<IRibbonControl>(a[0].Objeto(), IID_IRibbonControl);
  // The local reference ends on return. The pointer stays usable because the caller's arguments
  // still hold the object during the call.
  return c.get();
}

}  // namespace

// The stored handlers outlive this method. They capture connect_ by reference, which lives as long
// as the object, and copy f and the helper cinta, which are locals.
void ObjetoConnect::DefineMiembros() {
  Connect& c = connect_;
  const std::uint16_t M = DISPATCH_METHOD, G = DISPATCH_PROPERTYGET, P = DISPATCH_PROPERTYPUT;

  auto visible = [&](const char* nombre, bool (Connect::*f)(IRibbonControl*)) {
    Define(nombre, M, [&c, f](const std::vector<Variante>& a) { return Variante((c.*f)(Control(a))); });
  };
  auto contenido = [&](const char* nombre, std::string (Connect::*f)(IRibbonControl*)) {
    Define(nombre, M, [&c, f](const std::vector<Variante>& a) { return Variante((c.*f)(Control(a))); });
  };
  auto accion = [&](const char* nombre, void (Connect::*f)(IRibbonControl*)) {
    Define(nombre, M, [&c, f](const std::vector<Variante>& a) {
      (c.*f)(Control(a));
      return Variante();
    });
  };
  // Unlike Control, this insists on an argument. A null object passes the type check, while an
  // object that is not a ribbon raises the mismatch error.
  auto cinta = [](const std::vector<Variante>& a) {
    if (a.empty()) throw ErrorComplemento::ObjetoNoAsignado();
    IUnknown* o = a[0].Objeto();
    auto ribbon = Pide<IRibbonUI>(o, IID_IRibbonUI);
    if (o && !ribbon) throw ErrorComplemento::TiposIncompatibles();
    return ribbon;
  };

  Define("GetRibbonXML", M, [&c](const std::vector<Variante>&) { return Variante(c.GetRibbonXML()); });
  // A missing or non-text argument becomes an empty id instead of an error.
  Define("IRibbonExtensibility_GetCustomUI", M, [&c](const std::vector<Variante>& a) {
    std::string id;
    if (!a.empty())
      if (auto* t = std::get_if<std::string>(&a[0].valor)) id = *t;
    return Variante(c.IRibbonExtensibility_GetCustomUI(id));
  });
  Define("ribbonLoaded", M, [&c, cinta](const std::vector<Variante>& a) {
    c.ribbonLoaded(cinta(a).get());
    return Variante();
  });
  Define("InvalidateRibbon", M, [&c](const std::vector<Variante>&) {
    c.InvalidateRibbon();
    return Variante();
  });
  // One handler serves both reading and assigning, told apart by the arguments: none reads the
  // ribbon, one replaces it.
  Define("oRibbon", G | P, [&c, cinta](const std::vector<Variante>& a) {
    if (a.empty()) return Variante(static_cast<IUnknown*>(c.oRibbon()));
    c.SetoRibbon(cinta(a).get());
    return Variante();
  });
  visible("OnGetVisibleFormOrReport", &Connect::OnGetVisibleFormOrReport);
  visible("OnGetVisibleTable0", &Connect::OnGetVisibleTable0);
  visible("OnGetVisibleQuery0", &Connect::OnGetVisibleQuery0);
  visible("OnGetVisibleText", &Connect::OnGetVisibleText);
  visible("OnGetVisibleDatasheet", &Connect::OnGetVisibleDatasheet);
  accion("ShowAbout0", &Connect::ShowAbout0);
  accion("Uninstall0", &Connect::Uninstall0);
  contenido("OnGetContentEdit", &Connect::OnGetContentEdit);
  visible("OnGetVisibleEdit", &Connect::OnGetVisibleEdit);
  contenido("OnGetContentView", &Connect::OnGetContentView);
  visible("OnGetVisibleView", &Connect::OnGetVisibleView);
  contenido("OnGetContentInsert", &Connect::OnGetContentInsert);
  visible("OnGetVisibleInsert", &Connect::OnGetVisibleInsert);
  contenido("OnGetContentFormat", &Connect::OnGetContentFormat);
  visible("OnGetVisibleFormat", &Connect::OnGetVisibleFormat);
  contenido("OnGetContentQuery", &Connect::OnGetContentQuery);
  visible("OnGetVisibleQuery", &Connect::OnGetVisibleQuery);
  contenido("OnGetContentRecords", &Connect::OnGetContentRecords);
  visible("OnGetVisibleRecords", &Connect::OnGetVisibleRecords);
}

// ---- Class factory ----

HRESULT FabricaConnect::QueryInterface(const GUID& iid, void** objeto) {
  if (!objeto) return HR_POINTER;
  *objeto = nullptr;
  // The output is already null here, so a refused caller is not left with a stale pointer.
  if (!(iid == IID_IUnknown || iid == IID_IClassFactory)) return HR_NOINTERFACE;
  AddRef();
  *objeto = static_cast<IClassFactory*>(this);
  return HR_OK;
}

ULONG FabricaConnect::Release() {
  // The new count is kept in a local because the member is gone after the delete. The count starts
  // at 0, so whoever creates a factory must take a reference first.
  const ULONG quedan = --referencias_;
  if (quedan == 0) delete this;
  return quedan;
}

HRESULT FabricaConnect::CreateInstance(IUnknown* exterior, const GUID& iid, void** objeto) {
  if (!objeto) return HR_POINTER;
  *objeto = nullptr;
  if (exterior) return HR_NOAGGREGATION;
  // The local reference keeps the new object alive during the query. On success the caller's own
  // reference remains after it ends; on refusal the object goes with it.
  Ref<ObjetoConnect> nuevo = Crea<ObjetoConnect>(modulo_);
  return nuevo->QueryInterface(iid, objeto);
}

// Locks share the counter with live objects, so each true must be matched by one false or the
// count never returns to its level.
HRESULT FabricaConnect::LockServer(bool bloquea) {
  if (bloquea)
    ++ReferenciasServidor();
  else
    --ReferenciasServidor();
  return HR_OK;
}

}  // namespace ostrivale
