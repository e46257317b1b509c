#pragma once
// Placing windows and controls in twips: a control laid over a grid cell, a list dropped under
// it, a dialog shown under a form's cell, a window centred on the screen. They take plain
// rectangles so that any grid can use them. No step raises: a control that cannot take the
// focus or a hidden window leaves the remaining steps to run.
#include <QRect>

class QWidget;

namespace zqv::ui {

class Forma;

// A rectangle in twips.
struct RectTwips {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
  bool operator==(const RectTwips&) const = default;
};

RectTwips RectDe(const QWidget* w);
void Coloca(QWidget* w, const RectTwips& r);

// Lays `editor` over a cell: grid position plus the cell's position inside the grid, with the
// given size; then shows it and gives it the focus.
void ColocaSobreCelda(QWidget* editor, const RectTwips& grid, int celdaLeft, int celdaTop, int ancho,
                      int alto);

// Drops `lista` just below a cell, at least as wide as the column; a list that would start below
// the grid's bottom edge starts at that edge. Shows it and gives it the focus.
void MuestraBajoCelda(QWidget* lista, const RectTwips& grid, const RectTwips& celda, int anchoColumna);

// Shows `dialogo` modeless under a cell of a form's grid: 50 twips right of the cell and 400
// below its bottom, both counted from the form's outer position; its Top never passes the
// grid's bottom edge (grid Top + Height, in the form's own terms).
void MuestraDialogoBajoCelda(Forma& dialogo, const RectTwips& forma, const RectTwips& grid,
                             const RectTwips& celda);

// Screen size in twips.
int AnchoPantalla();
int AltoPantalla();
// Centres a window on the screen.
void CentraEnPantalla(Forma& forma);

}  // namespace zqv::ui
