#pragma once
// Stand-ins for the office host's objects that an add-in talks to: the application with its
// current object and view buttons, the ribbon, and a ribbon control. A host of our own and the
// tests hand these to the add-in.
#include <set>
#include <string>

#include "addin/com/Com.h"

namespace ostrivale::anfitrion {

class BarrasComandos;

class AplicacionFalsa : public com::ObjetoDespacho {
 public:
  AplicacionFalsa();
  ~AplicacionFalsa() override;

  std::string nombre = "Microsoft Office Access";
  std::int32_t tipoObjeto = 0;
  std::set<std::string> pulsados;  // view buttons that are down
  bool rehusa = false;             // every member fails, as a host that is closing

  int lecturasTipo = 0;
  int preguntasPulsado = 0;

 private:
  BarrasComandos* barras_;
};

class CintaFalsa : public com::IRibbonUI {
 public:
  com::HRESULT QueryInterface(const com::GUID& iid, void** objeto) override;
  com::ULONG AddRef() override { return ++referencias_; }
  com::ULONG Release() override;
  com::HRESULT GetIDsOfNames(const std::string&, com::DISPID*) override { return com::HR_UNKNOWNNAME; }
  com::HRESULT Invoke(com::DISPID, std::uint16_t, const std::vector<com::Variante>&, com::Variante*,
                      std::string*) override {
    return com::HR_MEMBERNOTFOUND;
  }
  com::HRESULT Invalidate() override;
  com::HRESULT InvalidateControl(const std::string&) override { return com::HR_OK; }

  int invalidaciones = 0;
  bool rehusa = false;

 private:
  virtual ~CintaFalsa() = default;
  std::atomic<com::ULONG> referencias_{0};
};

class ControlFalso : public com::IRibbonControl {
 public:
  ControlFalso(std::string id, std::string tag) : id_(std::move(id)), tag_(std::move(tag)) {}
  com::HRESULT QueryInterface(const com::GUID& iid, void** objeto) override;
  com::ULONG AddRef() override { return ++referencias_; }
  com::ULONG Release() override;
  com::HRESULT GetIDsOfNames(const std::string&, com::DISPID*) override { return com::HR_UNKNOWNNAME; }
  com::HRESULT Invoke(com::DISPID, std::uint16_t, const std::vector<com::Variante>&, com::Variante*,
                      std::string*) override {
    return com::HR_MEMBERNOTFOUND;
  }
  std::string Id() const override { return id_; }
  std::string Tag() const override { return tag_; }

 private:
  virtual ~ControlFalso() = default;
  std::string id_, tag_;
  std::atomic<com::ULONG> referencias_{0};
};

}  // namespace ostrivale::anfitrion
