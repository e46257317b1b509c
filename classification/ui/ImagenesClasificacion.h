#pragma once
// The artwork of the questionnaire, the check list and the criteria viewer, by the resource
// numbers their windows use: 180 a ticked box (a part that holds data or applies), 181 a check
// mark, 182 a cross, 331 the emblem and 332 the questionnaire's logo.
#include <QPixmap>

namespace zqv::clasificacion {

// The picture of that number; null for numbers these windows do not use.
QPixmap Imagen_Clasificacion(int numero);

// The state edition's logo (Logo_Edo1.bmp of the state folder); the emblem stands in for a
// missing or unreadable file.
QPixmap Logo_Estatal();

}  // namespace zqv::clasificacion
