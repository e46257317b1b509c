/*
 * Copies text between a grid and plain tables, and paints the results of the checks back onto the
 * grid. Tables and marks count rows from 0 while the grid's data begins at `primera`, so one grid
 * needs the same `primera` in every call. Writing with limpiaColores wipes earlier paint, so marks
 * are painted after the rows are written.
 */
#include "sections/sec4/empresas43/CeldasRejilla.h"

#include "dialogs/frmAviso.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/Unidades.h"

namespace zqv::empresas43 {

namespace {

struct Colores {
  long fondo;
  long texto;
};

Colores Colores_De(Marca m) {
  switch (m) {
    case Marca::Vacia:
      return {255, 0};
    case Marca::Eliminar:
      return {65280, 0};
    case Marca::GrupoPar:
      return {15793888, 0};
    case Marca::GrupoNon:
      return {16777152, 0};
    case Marca::ErrorResiduo:
      return {ui::RGB(0, 0, 255), ui::RGB(255, 255, 0)};
    case Marca::Valida:
      return {ui::RGB(255, 255, 255), ui::RGB(128, 128, 128)};
    case Marca::ErrorUnidad:
      return {ui::RGB(105, 82, 83), ui::RGB(255, 255, 255)};
    case Marca::ErrorCantidad:
      return {ui::RGB(215, 220, 221), ui::RGB(38, 74, 98)};
    case Marca::ErrorTratamiento:
      return {ui::RGB(112, 123, 143), ui::RGB(255, 255, 255)};
    case Marca::Repetida:
      return {16576, 0};
  }
  return {0, 0};
}

}  // namespace

QStringList Lee_Renglon(const ui::FlexGrid& grid, int fila) {
  QStringList f;
  for (int c = 0; c < grid.Cols(); ++c) f << grid.TextMatrix(fila, c);
  return f;
}

Tabla Lee_Renglones(const ui::FlexGrid& grid, int primera) {
  Tabla filas;
  for (int r = primera; r < grid.Rows(); ++r) filas << Lee_Renglon(grid, r);
  return filas;
}

void Escribe_Renglones(ui::FlexGrid& grid, const Tabla& filas, int primera, bool limpiaColores) {
  // The former setting is restored at the end, so a caller that had already turned redrawing off
  // keeps it off.
  const bool redibuja = grid.Redraw();
  grid.SetRedraw(false);
  // With `primera` 1 and no rows the grid keeps two rows, and the loop below blanks the second.
  grid.SetRows(primera + std::max<int>(1, filas.size()));
  for (int r = primera; r < grid.Rows(); ++r) {
    grid.SetRowHeight(r, kAltoRenglon);
    const int i = r - primera;
    for (int c = 0; c < grid.Cols(); ++c)
      grid.SetTextMatrix(r, c, i < filas.size() ? Celda(filas[i], c) : QString());
  }
  if (limpiaColores && grid.Cols() > grid.FixedCols()) {
    // The whole data block at once: a cell at a time would move the cursor a million times
    // for a large file.
    const int fillStyle = grid.FillStyle();
    grid.SetRow(primera);
    grid.SetCol(grid.FixedCols());
    grid.SetRowSel(grid.Rows() - 1);
    grid.SetColSel(grid.Cols() - 1);
    // Fill style 1 makes the two colour settings below act on the whole selected block, so the
    // selection has to be set first.
    grid.SetFillStyle(1);
    grid.SetCellBackColor(0);
    grid.SetCellForeColor(0);
    grid.SetFillStyle(fillStyle);
    // The selection shrinks to the first data cell; the earlier cursor position is not restored.
    grid.SetRowSel(primera);
    grid.SetColSel(grid.FixedCols());
  }
  grid.SetRedraw(redibuja);
}

void Pinta_Marcas(ui::FlexGrid& grid, const QList<CeldaMarcada>& marcas, int primera) {
  for (const CeldaMarcada& m : marcas) {
    // Marks beyond the grid are ignored. When two marks name the same cell, the later one in the
    // list decides its colours.
    if (primera + m.fila >= grid.Rows() || m.col >= grid.Cols()) continue;
    const Colores c = Colores_De(m.marca);
    grid.Pinta_Celda(primera + m.fila, m.col, c.fondo, c.texto);
  }
}

void Devuelve_Marco_Principal() {
  if (dialogos::frmAviso::Actual()) {
    dialogos::frmAviso::Descarga();
    return;
  }
  ui::MarcoMDI* marco = ui::MarcoMDI::Actual();
  // A frame already visible and not minimized is left as it is, so its size does not change.
  if (!marco || (marco->isVisible() && marco->WindowState() != ui::vbMinimized)) return;
  marco->SetWindowState(ui::vbMaximized);
  marco->Show();
  marco->SetEnabled(true);
  marco->SetFocus();
}

}  // namespace zqv::empresas43
