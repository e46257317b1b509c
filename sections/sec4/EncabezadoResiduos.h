#pragma once
// The drawn heading of the hazardous-waste grids (4.2.1 and the transfers of one of its wastes):
// boxes over runs of columns, each caption centred and wrapped in a small bold face, drawn as one
// picture at the columns' own widths and laid over a heading row slice by slice.
#include <QString>
#include <functional>
#include <span>

namespace zqv::ui {
class FlexGrid;
}

namespace zqv::sec4 {

// Draws a box over columns c1 to c2 between the heights `arriba` and `abajo` (pixels from the
// heading's top) with its caption.
using CajaEncabezado = std::function<void(int c1, int c2, int arriba, int abajo, const QString& texto)>;

// Draws the heading of columns `primera` to `ultima` (widths in twips, by column, in `anchos`),
// `altoTwips` high, with `dibuja` (given the box painter and the height in pixels), and sets each
// of those columns' cells of row `fila` to its slice: a picture belongs to its own cell, even
// inside a merged block.
void Pon_Encabezado_Residuos(ui::FlexGrid& grid, int fila, int primera, int ultima, std::span<const int> anchos,
                             int altoTwips, const std::function<void(const CajaEncabezado& caja, int alto)>& dibuja);

}  // namespace zqv::sec4
