#include "sections/sec5/DialogoCampos.h"

#include "core/FiltrosTeclado.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

void DialogoCampos::Campo_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEnter) return;
  KeyAscii = Filtra_Tecla_Pieza(KeyAscii);
}

void DialogoCampos::Ultimo_Campo_KeyPress(int& KeyAscii, const std::function<void()>& avanza) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    avanza();
    Cierra();
  } else {
    KeyAscii = Filtra_Tecla_Pieza(KeyAscii);
  }
}

}  // namespace zqv::sec5
