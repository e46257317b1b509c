#pragma once
// Pop-ups dropped from a grid cell (a list inside the form, or a pick-list dialog in the main
// frame) find their place and size here: beside the cell by the rule of core/LugarEmergente.h,
// a list as wide as its widest entry and as tall as its entries within the room the frame and
// the form's command buttons leave.
#include <QRect>

#include "core/LugarEmergente.h"

class QListWidget;
class QWidget;

namespace zqv::ui {
class FlexGrid;
class Forma;
}  // namespace zqv::ui

namespace zqv::core {

// The grid's current cell (the part of it the grid shows) and the command buttons of the form
// that holds the grid, in the coordinates of `contenedor` (nullptr: the screen), to be placed
// within `limite`.
LugarCelda Lugar_De_Celda_Actual(ui::FlexGrid& grid, const QWidget* contenedor, const QRect& limite);

// The place of a pick-list dialog opened from the grid's current cell: in the main frame's
// area when the dialog lives there, otherwise on the screen.
LugarCelda Lugar_Dialogo_De_Celda(ui::FlexGrid& grid, const ui::Forma& dialogo);

// Keeps `emergente` (a form, or a control of the form) beside the cell: placed at once and
// again whenever its size changes while it is shown, until it is hidden. A pop-up that grows
// for a free text turns above the cell when it no longer fits below; one that grows while the
// pointer is over it waits for the pointer to leave it before it moves.
void Ancla_Junto_A_Celda(QWidget& emergente, const LugarCelda& lugar);
// The place `emergente` is kept beside now; nullptr when none.
const LugarCelda* Lugar_Anclado(const QWidget& emergente);
// Lets `emergente` be placed by other means again.
void Suelta_Ancla(QWidget& emergente);

// The height of one entry of `lista`, and of the least a list dropped from a cell shows (three
// entries, or all when it has fewer), in pixels.
int Alto_Fila(const QListWidget& lista);
int Alto_Minimo_Lista(const QListWidget& lista);

// Rows a list dropped from a cell shows before it scrolls.
constexpr int kFilasListaCelda = 12;

// The size, in pixels, at which `lista` shows its entries whole: as wide as its widest entry
// (at least `anchoMinimo`, at most `anchoMaximo`), as tall as its entries up to `filasMaximas`,
// and no taller than `altoMaximo` unless that leaves fewer than three rows.
QSize Medida_Para_Entradas(const QListWidget& lista, int anchoMinimo, int anchoMaximo, int altoMaximo,
                           int filasMaximas = kFilasListaCelda);

}  // namespace zqv::core
