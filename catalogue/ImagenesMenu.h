#pragma once
// The section menu's, the clock window's and the about box's own artwork, by the resource
// numbers their forms use: the small entry pictures (bitmaps 121 to 151 and 362, icons 228 to
// 256), the about box's emblem (331) and the clock window's picture buttons.
#include <QPixmap>

namespace zqv::catalogo {

// The entry picture of that resource number; a null picture for a number the menu does not use.
QPixmap Imagen_Menu(int numero);

// The about box's emblem (bitmap resource 331).
QPixmap Imagen_Acerca_De();

// A picture button of the clock window: `boton` 0 "&Inicio" or 1 "&Salida", `estado` 0 normal,
// 1 under the pointer, 2 pressed.
QPixmap Imagen_Boton_Reloj(int boton, int estado);

}  // namespace zqv::catalogo
