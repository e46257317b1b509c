/*
 * Places a dialog by subtracting its size from the diagram's right and bottom edges, floored at 0:
 * left 100, width 800 and ancho 300 give 600.
 */
#include "sections/sec2/equipos/DialogosDiagrama.h"

#include <algorithm>

#include "platform/ui/Forma.h"

namespace zqv::sec2 {

void Coloca_Junto_Al_Diagrama(ui::Forma& dialogo, int ancho, int alto) {
  int izquierda = 0;
  int arriba = 0;
  if (ui::Forma* diagrama = ui::Forms::Busca(QStringLiteral("frmSec1_1"))) {
    izquierda = std::max(0, diagrama->Left() + diagrama->Width() - ancho);
    arriba = std::max(0, diagrama->Top() + diagrama->Height() - alto);
  }
  dialogo.Move(izquierda, arriba, ancho, alto);
}

}  // namespace zqv::sec2
