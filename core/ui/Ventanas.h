#pragma once
// Window routines the forms share: the opacity that drives every fade, and list columns sized
// to their contents.
class QWidget;
class QAbstractItemView;

namespace zqv::core {

// Each fade moves the opacity by this step, one step per tick of its 10 ms timer.
constexpr int kPasoTransparencia = 6;

// Sets the window's opacity (0 transparent to 255 opaque; values outside are held at the nearer
// end). True when the window system took the call; where it offers no opacity the window simply
// stays as it is, so a fade still runs its steps and ends.
bool Transparencia_Ventana(QWidget* ventana, int alfa);

// One fade step on a byte opacity: up (or down) by the step, held at 255 (or 0).
int Sube_Transparencia(int alfa, int paso = kPasoTransparencia);
int Baja_Transparencia(int alfa, int paso = kPasoTransparencia);

// In report view (a list with columns and a header) sizes every column to fit its heading and
// its entries, the last one taking the remaining width; any other view is left as it is.
// Errors are ignored.
void Ajusta_Columnas_ListView(QAbstractItemView* lista);

}  // namespace zqv::core
