#pragma once
// The pictures of the catalogue's state look: which files of \Complementos stand for the
// jurisdiction switch and for the command button faces, by the state's code, and how a picture
// file is read.
#include <QPixmap>
#include <QString>
#include <array>

namespace zqv::catalogo {

// The state code whose edition names its pictures apart.
constexpr int kClaveEstadoAlterna = 23;

// A jurisdiction picture: its key in the image list and its file.
struct ImagenJurisdiccion {
  QString clave;
  QString archivo;  // as the program writes paths: "\Complementos\Federal1.bmp"
};

// The four jurisdiction pictures in the order they are loaded: federal 1, state 1, federal 2,
// state 2.
std::array<ImagenJurisdiccion, 4> Imagenes_Jurisdiccion(int claveEstado);

// The file of command face k (0 to 11: the six normal faces, then the six highlighted ones):
// "\Complementos\Inicio0007.bmp", or with three digits for the alternate state.
QString Archivo_Imagen_Boton(int k, int claveEstado);

// A picture file (a full path). A missing file raises ErrorSistema 53, a file that holds no
// picture ErrorSistema 481.
QPixmap Carga_Imagen(const QString& ruta);

// Face k from its file in \Complementos when there is one, else the built-in face 220 + k.
QPixmap Imagen_Boton(int k, int claveEstado);

}  // namespace zqv::catalogo
