#include "addin/Modulo.h"

namespace ostrivale {

void Modulo::Registra_Ribbon(com::IRibbonUI* ribbon) {
  gRibbon_ = ribbon;
  servicios_.MuestraRefresco([this] { Timer1_Timer(); });
}

void Modulo::Timer1_Timer() {
  // A tick runs inside the host's message loop: a ribbon that refuses (the host is closing)
  // must neither end nor disturb the host, so the refusal is dropped and the next tick retries.
  if (!gRibbon_) return;
  try {
    gRibbon_->Invalidate();
  } catch (...) {
  }
}

}  // namespace ostrivale
