#pragma once
// The program's windows are laid out in twips for a small sans-serif text of 8 points; the
// desktop's default (often 10 points or more) would clip captions and boxes everywhere.
#include <QFont>

namespace zqv::ui {

// Makes the program's default text face the application-wide font: a sans-serif face whose
// widths match the forms' original layout (Liberation Sans when installed), 8 points.
void Aplica_Letra_Predeterminada();

// Liberation Sans at `puntos` points, bold or not: the face of the headings and of the small print
// that the windows set apart from the default text.
QFont Letra_Formas(double puntos, bool negrita = false);

}  // namespace zqv::ui
