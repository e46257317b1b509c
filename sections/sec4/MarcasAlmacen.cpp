/*
 * Marks grid rows as changed, stored or repeated through cell colours and pictures. These helpers
 * work on the current cell and may move it.
 */
#include "sections/sec4/MarcasAlmacen.h"

#include <QApplication>
#include <QPalette>

#include "core/RenglonesRepetidos.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/FlexGrid.h"

namespace zqv::sec4 {
namespace {

// Packs the tooltip colour with red in the low byte: (255, 255, 220) gives 255 + 65280 + 14417920
// = 14483455.
long Color_Ayuda() {
  const QColor c = QApplication::palette().color(QPalette::ToolTipBase);
  return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

}  // namespace

void Marca_Celda_Modificada(ui::FlexGrid& grid) {
  if (grid.Row() != 0) core::Marca_Celda_Actual(grid, 1, true);
}

void Marca_Renglon_Guardado(ui::FlexGrid& grid, int fila) {
  // The column is restored at the end, but the current row stays at `fila`.
  const int columna = grid.Col();
  grid.SetRow(fila);
  grid.SetCol(0);
  grid.SetCellPicture(core::Bitmap_Recurso(120));
  grid.SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  grid.SetCol(columna);
}

bool Pinta_Renglones_Repetidos(ui::FlexGrid& grid, const std::function<QString(int)>& clave) {
  // Painted and left on the cell the every-pair comparison left, in one pass over the rows.
  const auto grupos =
      core::Renglones_Repetidos(kPrimerRenglonAlmacen, grid.Rows() - 1,
                                [&](int fila) -> std::optional<QString> { return clave(fila); });
  // Keep the order of this list: the last cell painted is where the grid is left.
  for (const core::PintaRepetido& p : core::Pintado_Por_Pares(grupos))
    grid.Pinta_Celda_Actual(p.fila, 1, p.primerColor ? kColorRepetido : Color_Ayuda());
  return !grupos.empty();
}

}  // namespace zqv::sec4
