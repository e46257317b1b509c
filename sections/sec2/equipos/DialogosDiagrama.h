#pragma once
#include <QString>

// Where the Section II dialogs of a diagram process sit: against the diagram window's lower
// right corner, or at the top left when no diagram is open.
namespace zqv::ui {
class Forma;
}

namespace zqv::sec2 {

void Coloca_Junto_Al_Diagrama(ui::Forma& dialogo, int ancho, int alto);

// The code of a catalogue item or cell: its text before the first blank, trimmed.
QString Codigo_Elemento(const QString& texto);

}  // namespace zqv::sec2
