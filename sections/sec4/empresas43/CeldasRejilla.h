#pragma once
// What the import's windows share: between a grid and the window-free rows, copying the data
// rows in and out and painting the marks of the checks in their colours; and giving the main
// frame back when the import ends.
#include "platform/ui/FlexGrid.h"
#include "sections/sec4/empresas43/TablaTexto.h"

namespace zqv::empresas43 {

// The height of every data row of the import's grids, in twips.
constexpr int kAltoRenglon = 315;

// One row's cells, every column.
QStringList Lee_Renglon(const ui::FlexGrid& grid, int fila);
// The rows from `primera` to the last, every column.
Tabla Lee_Renglones(const ui::FlexGrid& grid, int primera);
// Writes the rows' texts from `primera` on, the grid growing or shrinking to them (at least one
// data row, emptied when there is none). `colores` false keeps the cells' colours.
void Escribe_Renglones(ui::FlexGrid& grid, const Tabla& filas, int primera, bool limpiaColores);
// Paints the marked cells, rows counted from `primera`; the current cell stays where it is.
void Pinta_Marcas(ui::FlexGrid& grid, const QList<CeldaMarcada>& marcas, int primera);

// Ends the import's hold on the main frame: the notice's unload brings the frame back; an
// import opened without the notice (by name) brings it back itself.
void Devuelve_Marco_Principal();

}  // namespace zqv::empresas43
