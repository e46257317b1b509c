#pragma once
#include <QString>

// Where the Section II dialogs of a diagram process sit: against the diagram window's lower
// right corner, or at the top left when no diagram is open.
namespace zqv::ui {
class Forma;
}

namespace zqv::sec2 {

void Coloca_Junto_Al_Diagrama(ui::Forma& dialogo, int ancho, int alto);

}  // namespace zqv::sec2
