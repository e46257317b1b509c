#pragma once
// The add-in's windows on Qt, inside the host's own application object.
#include <QPointer>
#include <string>

#include "addin/Modulo.h"
#include "addin/ui/Form1.h"
#include "addin/ui/frmRefresh.h"

namespace ostrivale::ui {

class ServiciosQt : public Servicios {
 public:
  // carpeta: the add-in's folder, where the about box looks for its optional files.
  ServiciosQt(std::string carpeta, const Registro& registro)
      : carpeta_(std::move(carpeta)), registro_(registro) {}

  void MuestraRefresco(std::function<void()> alTick) override;
  void DescargaRefresco() override;
  void MuestraAcercaDe() override;
  void MsgBox(const std::string& texto, const std::string& titulo, Icono icono) override;

  // A window of the add-in is open: the library must stay loaded.
  bool VentanasAbiertas() const { return !refresco_.isNull() || !acercaDe_.isNull(); }
  frmRefresh* refresco() const { return refresco_; }
  Form1* acercaDe() const { return acercaDe_; }

 private:
  std::string carpeta_;
  const Registro& registro_;
  QPointer<frmRefresh> refresco_;
  QPointer<Form1> acercaDe_;
};

}  // namespace ostrivale::ui
