#pragma once
// The program's own pictures, by the resource numbers the forms use: the modified-row mark
// (119), the stored-row mark (120), the standard button faces (250 to 255), the insert and
// remove symbols (256, 257), and the form icons. A picture of the same name in \Complementos
// (Marca_Modificado.png, Boton_Guardar.png...) takes the place of the built-in artwork, so an
// edition can restyle them.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zqv::core {

// The bitmap resource; a number the program does not have raises ErrorSistema 326.
QPixmap Bitmap_Recurso(int numero);

// The file in \Complementos that replaces a bitmap resource, empty for numbers without one.
QString Archivo_Bitmap_Recurso(int numero);

// The built-in artwork of a bitmap resource, ignoring \Complementos (null for unknown numbers).
QPixmap Dibuja_Bitmap_Recurso(int numero);

// The form icon resource: each number its own colour, so the windows are told apart.
QIcon Icono_Recurso(int numero);
// The icon of the backup, sending and restore windows.
constexpr int kIconoRespaldo = 257;

}  // namespace zqv::core
