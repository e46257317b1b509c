#pragma once
// Typing into a grid as a user does: the first key goes to the grid's current cell (opening its
// editor), every later key to the control that then has the focus. A key that raises a message
// ends the typing there, as the modal box would take the keys that follow. "⏎" stands for Enter
// "⎋" for Escape and "⌫" for Backspace.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "tests/support/ServicioUIGuionado.h"

namespace zqv::pruebas {

struct Tecleo {
  // The messages the keys raised (with their titles), joined by " | "; empty when none.
  QString mensajes;
  // How many keys were typed before the typing ended.
  int teclas = 0;
};

// Types `teclas` at cell (fila, col) of `grid`. The service must tolerate messages.
Tecleo Teclea_En_Celda(ServicioUIGuionado& servicio, ui::FlexGrid& grid, int fila, int col,
                       const QString& teclas);

// Types `teclas` into `control` and the controls the focus then moves to, as above.
Tecleo Teclea_En(ServicioUIGuionado& servicio, QWidget& control, const QString& teclas);

}  // namespace zqv::pruebas
