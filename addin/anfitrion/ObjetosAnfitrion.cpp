/*
 * Plays the office host for an add-in: late-bound members answer from public fields that a test
 * can set, and counters record the calls. The application owns one command bars object, which
 * reads the pressed buttons back out of the application. While the application's rehusa is set its
 * members throw, and Invoke turns that into HR_EXCEPTION; the ribbon has a flag of its own that
 * makes Invalidate fail.
 */
#include "addin/anfitrion/ObjetosAnfitrion.h"

#include <stdexcept>

namespace ostrivale::anfitrion {

using namespace com;

class BarrasComandos : public ObjetoDespacho {
 public:
  explicit BarrasComandos(AplicacionFalsa& app) {
    Define("GetPressedMso", DISPATCH_METHOD, [&app](const std::vector<Variante>& a) {
      if (app.rehusa) throw std::runtime_error("The host is busy");
      ++app.preguntasPulsado;
      // get_if gives null when the first argument is not a string, so a number is refused just
      // like a missing argument.
      const auto* id = a.empty() ? nullptr : std::get_if<std::string>(&a[0].valor);
      if (!id) throw std::runtime_error("GetPressedMso needs a control id");
      return Variante(app.pulsados.count(*id) != 0);
    });
  }
};

AplicacionFalsa::AplicacionFalsa() : barras_(new BarrasComandos(*this)) {
  // Counts start at zero, so this takes the application's own reference, which the destructor
  // gives back.
  barras_->AddRef();
  Define("Name", DISPATCH_PROPERTYGET, [this](const std::vector<Variante>&) {
    if (rehusa) throw std::runtime_error("The host is busy");
    return Variante(nombre);
  });
  Define("CurrentObjectType", DISPATCH_PROPERTYGET, [this](const std::vector<Variante>&) {
    if (rehusa) throw std::runtime_error("The host is busy");
    ++lecturasTipo;
    return Variante(tipoObjeto);
  });
  Define("CommandBars", DISPATCH_PROPERTYGET, [this](const std::vector<Variante>&) {
    if (rehusa) throw std::runtime_error("The host is busy");
    // The Variante counts a reference of its own, separate from the one behind barras_.
    return Variante(static_cast<IUnknown*>(static_cast<IDispatch*>(barras_)));
  });
}

AplicacionFalsa::~AplicacionFalsa() { barras_->Release(); }

HRESULT CintaFalsa::QueryInterface(const GUID& iid, void** objeto) {
  if (!objeto) return HR_POINTER;
  *objeto = nullptr;
  if (!(iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IRibbonUI)) return HR_NOINTERFACE;
  AddRef();
  *objeto = static_cast<IRibbonUI*>(this);
  return HR_OK;
}

ULONG CintaFalsa::Release() {
  // The count is copied because the members are gone after the delete.
  const ULONG n = --referencias_;
  if (n == 0) delete this;
  return n;
}

HRESULT CintaFalsa::Invalidate() {
  if (rehusa) return HR_FAIL;
  ++invalidaciones;
  return HR_OK;
}

HRESULT ControlFalso::QueryInterface(const GUID& iid, void** objeto) {
  if (!objeto) return HR_POINTER;
  *objeto = nullptr;
  if (!(iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IRibbonControl)) return HR_NOINTERFACE;
  AddRef();
  *objeto = static_cast<IRibbonControl*>(this);
  return HR_OK;
}

ULONG ControlFalso::Release() {
  const ULONG n = --referencias_;
  if (n == 0) delete this;
  return n;
}

}  // namespace ostrivale::anfitrion
