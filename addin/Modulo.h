#pragma once
// What one loaded add-in keeps outside its connection object: the settings store, the windows
// it shows, and the second reference to the host's ribbon that the refresh timer uses.
#include <functional>
#include <string>

#include "addin/Registro.h"
#include "addin/com/Com.h"

namespace ostrivale {

// The product title: caption of the add-in's messages and title of its about box.
inline constexpr const char* kTituloProducto = "Ostrivale";

// The windows of the add-in, so that the core needs no widget and a test can stand in for them.
class Servicios {
 public:
  virtual ~Servicios() = default;
  // Shows the refresh window modeless at the screen's top-left corner; the first showing loads
  // it and starts its timer, which calls alTick every 2000 ms until the window is unloaded.
  virtual void MuestraRefresco(std::function<void()> alTick) = 0;
  virtual void DescargaRefresco() = 0;
  // Shows the about box modeless and without owner; a second call shows the same window.
  virtual void MuestraAcercaDe() = 0;
  enum class Icono { Ninguno, Aviso };
  // A message with an OK button only.
  virtual void MsgBox(const std::string& texto, const std::string& titulo, Icono icono = Icono::Ninguno) = 0;
};

class Modulo {
 public:
  Modulo(Registro& registro, Servicios& servicios) : registro_(registro), servicios_(servicios) {}

  Registro& registro() const { return registro_; }
  Servicios& servicios() const { return servicios_; }
  com::IRibbonUI* gRibbon() const { return gRibbon_.get(); }

  // Keeps the ribbon for the timer and shows the refresh window, which starts the timer.
  void Registra_Ribbon(com::IRibbonUI* ribbon);
  // One tick of the refresh timer: the host re-asks every callback before it next draws.
  void Timer1_Timer();

 private:
  Registro& registro_;
  Servicios& servicios_;
  com::Ref<com::IRibbonUI> gRibbon_;
};

}  // namespace ostrivale
