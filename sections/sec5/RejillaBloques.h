#pragma once
// What every Section V grid of material blocks does the same way: separator rows ("-" in the
// hidden column 1) between blocks, the row marks, and the removal of a whole block with one
// adjoining separator.
#include <functional>

namespace zqv::ui {
class FlexGrid;
}

namespace zqv::sec5 {

bool Es_Separador_Rejilla(const ui::FlexGrid& grid, int fila);
// The top row of the block that holds `fila`; `primero` is the grid's first data row.
int Primer_Renglon_De_Bloque(const ui::FlexGrid& grid, int fila, int primero);
// The saved mark in column 0 of `fila`; leaves that cell current.
void Marca_Renglon_Guardado(ui::FlexGrid& grid, int fila);
// The modified colour on the current cell (data rows only) and the modified mark on its row;
// false when the cell already had it.
bool Marca_Celda_Modificada(ui::FlexGrid& grid);
// Removes the block of `fila` with the separator above it (below it for the first block). The
// only block is not removed: `vaciaUnico` empties it in place instead.
void Elimina_Bloque(ui::FlexGrid& grid, int fila, int primero, const std::function<void()>& vaciaUnico);

}  // namespace zqv::sec5
