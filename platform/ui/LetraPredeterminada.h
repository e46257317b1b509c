#pragma once
// The program's windows are laid out in twips for a small sans-serif text of 8 points; the
// desktop's default (often 10 points or more) would clip captions and boxes everywhere.

namespace zqv::ui {

// Makes the program's default text face the application-wide font: a sans-serif face whose
// widths match the forms' original layout (Liberation Sans when installed), 8 points.
void Aplica_Letra_Predeterminada();

}  // namespace zqv::ui
