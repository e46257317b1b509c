#pragma once
// The cell and row copies of the waste grids. A hidden buffer grid holds, by column, the marked
// cell (row 0 its marker, row 1 its text) and the marked row (row 2, its marker in column 0); the
// marks are painted into the grid and the copy tools shown or hidden to match.
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "sections/sec4/ResiduosTexto.h"

class QPixmap;
class QWidget;

namespace zqv::ui {
class FlexGrid;
class Frame;
class Image;
}  // namespace zqv::ui

namespace zqv::sec4 {

// The copy tool's help text; the pop-up grids keep their own spelling of the last one.
QString Ayuda_Herramienta(int i, bool emergente);
// The copy tool a Ctrl+letter runs, or -1.
int Herramienta_De_Tecla(int KeyCode);
// The picture of copy tool `i`, `lado` pixels square: a page for the cell tools, a strip for the
// row tools, with a plus (mark), an arrow (paste) or a cross (unmark).
QPixmap Dibujo_Herramienta(int i, int lado);
// The frame "fmeTools" of the six copy tools "imgTool", `lado` twips each, in a row (`horizontal`)
// or a column from (izquierda, arriba) of `contenedor`, each with its picture and help (`emergente`
// for a pop-up grid's); only the two mark tools are shown. The tools go into `tools`.
ui::Frame* Crea_Herramientas_Copia(QWidget* contenedor, int izquierda, int arriba, int lado, bool horizontal,
                                   bool emergente, std::array<ui::Image*, 6>& tools);

class CopiaResiduos {
 public:
  // `tools`: 0 mark cell, 1 paste cell, 2 unmark cell, 3 mark row, 4 paste row, 5 unmark row.
  // `sinEventos`: the moves the copies make over the grid are hidden from its cell events.
  CopiaResiduos(ui::FlexGrid& grid, ui::FlexGrid& buffer, const std::array<ui::Image*, 6>& tools,
                GridResiduos tipo, bool sinEventos);

  // Whether the grid's last column (a row icon or mark) stays out of the row copies.
  std::function<bool()> Sin_Ultima_Columna;
  // Runs after a marked row was pasted into row `fila`.
  std::function<void(int fila)> Renglon_Pegado;

  // Empties the buffer and sizes it to the grid: `filas` rows, the grid's columns and widths.
  void Prepara(int filas);
  QString Buffer(int fila, int columna) const;
  void Pon_Buffer(int fila, int columna, const QString& texto);
  // The last column a row copy covers, of a grid of `columnas` columns.
  int Ultima_Columna(int columnas) const;

  void Color_Celda(const QString& palabra);
  void Color_Renglon(const QString& palabra);
  // "Copiar", "Pegar", "Limpiar" or "CambioEnCelda".
  void Copia_Pega_Celda(const QString& accion);
  // "Copiar", "Pegar" or "Limpiar".
  void Copia_Pega_Renglon(const QString& accion);
  // Runs copy tool `Index` when it is shown.
  void Usa_Herramienta(int Index);

 private:
  void Pinta(long color);

  QPointer<ui::FlexGrid> grid_;
  QPointer<ui::FlexGrid> buffer_;
  std::array<ui::Image*, 6> tools_;
  GridResiduos tipo_;
  bool sinEventos_;
};

}  // namespace zqv::sec4
