#pragma once
// The row marks and checks that the warehouse grid and the stored-waste grid share: the fixed
// colour of a changed cell with the pencil in column 0, the tick of a stored row, and the
// painting of repeated rows.
#include <QString>
#include <functional>

namespace zqv::ui {
class FlexGrid;
}

namespace zqv::sec4 {

inline constexpr long kColorRepetido = 14154201;
inline constexpr int kPrimerRenglonAlmacen = 2;

// Colours the current cell as changed and puts the pencil in column 0 of its row; nothing when
// the cell is already coloured or the current row is the title row.
void Marca_Celda_Modificada(ui::FlexGrid& grid);
// Puts the tick of a stored row in column 0 of `fila`.
void Marca_Renglon_Guardado(ui::FlexGrid& grid, int fila);
// Paints column 1 of every pair of data rows whose keys are equal (keys that ignore case fold
// it themselves); true when any.
bool Pinta_Renglones_Repetidos(ui::FlexGrid& grid, const std::function<QString(int)>& clave);

}  // namespace zqv::sec4
