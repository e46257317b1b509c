#pragma once
// Where a list or dialog dropped from a grid cell lies: under the cell when there is room, above
// it when there is not; inside the cell's own form where the form has room, else inside the room
// it may use (the main frame's area); clear of the form's command buttons wherever that room
// allows. Plain rectangles in one coordinate system (pixels of the window that holds the pop-up,
// or of the screen), so the rule can be checked without a window.
#include <QList>
#include <QRect>
#include <QSize>

namespace zqv::core {

struct LugarCelda {
  // The part of the cell that is seen.
  QRect celda;
  // Where the pop-up may lie: the main frame's area, or the window that holds it.
  QRect limite;
  // The window of the form the cell belongs to, where the pop-up is best kept; may be empty.
  QRect forma;
  // What it should leave uncovered: the command buttons of that form.
  QList<QRect> despejar;

  bool Valido() const { return limite.isValid() && celda.isValid(); }
};

// The place of a pop-up of size `tam`, at the cell's left edge (moved left only as far as the
// right edge of the room it lies in asks) and directly under or above the cell, the first of
// these that fits clear of the buttons: under the cell inside the form, above it inside the form,
// under it inside the limit, above it inside the limit. When none is clear, under the cell while
// it fits the limit, else above it, else the side with more room, moved into the limit. Never
// larger than the limit.
QRect Lugar_Junto_A_Celda(const QSize& tam, const LugarCelda& lugar);

// The tallest pop-up `ancho` pixels wide that fits under or above the cell clear of the buttons:
// inside the form when the form has room for at least `minimo` pixels, else inside the limit.
// What a list may take before it has to scroll.
int Alto_Libre_Junto_A_Celda(const LugarCelda& lugar, int ancho, int minimo = 0);

}  // namespace zqv::core
