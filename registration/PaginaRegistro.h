#pragma once
// Pieces the three registration pages build alike: their text boxes and the way a page hands
// over to another entry of the section menu.
#include <QString>

class QWidget;

namespace zqv::ui {
class Forma;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

// A one-line text box of `maximo` characters (0: no limit), at the given place in twips.
zqv::ui::TextBox* Caja_Registro(QWidget* padre, const QString& nombre, int maximo, int left, int top,
                                int ancho);

// Asks, as a page closes, whether its changes are to be saved; true for yes.
bool Quiere_Guardar_Cambios();

// Closes the page and opens the section menu's entry `entrada` (the pages are entries 0 to 2);
// the page is hidden first so that the next one does not open over it.
void Pasa_A_Entrada_Menu(zqv::ui::Forma& pagina, int entrada);

}  // namespace zqv::registro
