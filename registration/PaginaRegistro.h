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

// Closes a page whose unsaved edits were already asked about: `confirmado` keeps the page's own
// unload from asking a second time. The page is hidden first so that what opens next does not
// open over it, and shown again when it stays after all. True when the page went.
bool Descarga_Pagina(zqv::ui::Forma& pagina, bool& confirmado);

// Closes the page as above and opens the section menu's entry `entrada` (the pages are entries
// 0 to 2).
void Pasa_A_Entrada_Menu(zqv::ui::Forma& pagina, int entrada, bool& confirmado);

}  // namespace zqv::registro
