#include "sections/sec5/DialogoCampos.h"

#include "core/FiltrosTeclado.h"
#include "core/ui/FiltroTeclas.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

namespace {

// A labelled piece's value cannot hold the separators of the pieces; a refused key says so.
int Filtra_Pieza(int KeyAscii) {
  const int pasa = Filtra_Tecla_Pieza(KeyAscii);
  if (pasa == 0 && KeyAscii >= 32) core::Avisa_Caracter_Rechazado(KeyAscii, Descripcion_Tecla_Pieza());
  return pasa;
}

}  // namespace

void DialogoCampos::Campo_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEnter) return;
  KeyAscii = Filtra_Pieza(KeyAscii);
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
    KeyAscii = Filtra_Pieza(KeyAscii);
  }
}

}  // namespace zqv::sec5
