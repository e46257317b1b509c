/*
 * Treats a grid as blocks of rows divided by separator rows, those with "-" in column 1. No block
 * limits are stored: each call scans the rows again.
 */
#include "sections/sec5/RejillaBloques.h"

#include "core/ui/EdicionGrid.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/FlexGrid.h"

namespace zqv::sec5 {

bool Es_Separador_Rejilla(const ui::FlexGrid& grid, int fila) {
  return grid.TextMatrix(fila, 1) == QLatin1String("-");
}

// The scan includes `fila`: with a separator at 5, rows 5 and 7 both give 6.
int Primer_Renglon_De_Bloque(const ui::FlexGrid& grid, int fila, int primero) {
  for (int r = fila; r >= primero; --r)
    if (Es_Separador_Rejilla(grid, r)) return std::min(r + 1, grid.Rows() - 1);
  return primero;
}

// Leaves column 0 of `fila` as the current cell.
void Marca_Renglon_Guardado(ui::FlexGrid& grid, int fila) {
  grid.SetCol(0);
  grid.SetRow(fila);
  grid.SetCellPicture(core::Bitmap_Recurso(120));
  grid.SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
}

bool Marca_Celda_Modificada(ui::FlexGrid& grid) { return core::Marca_Celda_Actual(grid, 2, false); }

void Elimina_Bloque(ui::FlexGrid& grid, int fila, int primero, const std::function<void()>& vaciaUnico) {
  int p = -1;
  for (int r = fila; r >= primero; --r)
    if (Es_Separador_Rejilla(grid, r)) {
      p = r;
      break;
    }
  int n = -1;
  for (int r = fila; r < grid.Rows(); ++r)
    if (Es_Separador_Rejilla(grid, r)) {
      n = r;
      break;
    }
  // With no separator either way this is the only block, so the callback handles it and no row is
  // removed here.
  if (p < 0 && n < 0) {
    vaciaUnico();
    return;
  }
  // The rows go at one index: the block and the separator above it (or, for the first block,
  // the separator below it).
  const int desde = p >= 0 ? p : primero;
  // With `primero` 2, 10 rows and separators at 5 and 8, row 6 removes 5-7, row 9 removes 8-9 and
  // row 3 removes 2-5.
  const int cuantos = p >= 0 ? (n >= 0 ? n - p : grid.Rows() - p) : n - primero + 1;
  grid.SetRow(desde);
  for (int k = 0; k < cuantos; ++k) grid.RemoveItem(desde);
  // After the last block goes, `desde` equals Rows(), hence the clamp.
  grid.SetRow(std::min(desde, grid.Rows() - 1));
}

}  // namespace zqv::sec5
