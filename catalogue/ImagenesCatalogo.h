#pragma once
// The catalogue window's own artwork, by the resource numbers its forms use: the catalogue
// picture (200), the faces of the six command buttons, normal (220 to 225) and highlighted (226
// to 231), and the criteria button of the report list (354). An edition restyles the command
// faces with its \Complementos\Inicio pictures instead.
#include <QPixmap>
#include <QString>

namespace zqv::catalogo {

// The built-in picture of that number; null for numbers the catalogue does not draw.
QPixmap Bitmap_Catalogo(int numero);
// The words on the face of command button `comando` (0 to 5).
QString Texto_Comando(int comando);

// Size of a command button face, in pixels.
constexpr int kAnchoCaraBoton = 121;
constexpr int kAltoCaraBoton = 37;

}  // namespace zqv::catalogo
