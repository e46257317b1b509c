#pragma once
// Small grid routines that the two Section I table forms share.
#include <QString>
#include <functional>

#include "core/FormatoTexto.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"

namespace zqv::ui {
class CommandButton;
class Forma;
}  // namespace zqv::ui

namespace zqv::sec1 {

// The storage catalogue group of a physical state: 0 gases, 1 liquids, 2 solids, 3 electric
// energy; -1 when the state has none (its storage cell cannot be edited).
int Grupo_Almacenamiento(const QString& estado);

using core::Codigo_De_Elemento;

// Puts the stored-row marker into column 0 of the row; the current cell stays where it is.
void Marca_Guardado(ui::FlexGrid& grid, int fila);

// The row of command buttons under a table's grid, left to right in this order, at `top` twips.
struct BotonesTabla {
  ui::CommandButton* agregar;
  ui::CommandButton* guardar;
  ui::CommandButton* cancelar;
  ui::CommandButton* eliminar;
  ui::CommandButton* cerrar;
};
// What each button runs; "Cerrar" unloads the form.
struct AccionesTabla {
  std::function<void()> agregar, guardar, cancelar, eliminar;
};
BotonesTabla Crea_Botones_Tabla(ui::Forma* forma, int top, const AccionesTabla& acciones);

// The handlers a table form gives its grid and its cell text editor; a null one is connected by
// the form itself.
template <class F>
struct ManejoGridTabla {
  void (F::*teclaGrid)(int&);
  void (F::*bajaTeclaGrid)(int&, int);
  void (F::*entraCelda)();
  void (F::*desplazaGrid)();
  void (F::*teclaTexto)(int&);
  void (F::*cambiaTexto)();
  void (F::*dejaTexto)();
};
// The wiring the table forms share: the grid's keys (a double click is Enter), its cell moves and
// scrolling, and the cell editor's keys, changes and leaving.
template <class F>
void Conecta_Grid_Tabla(F* forma, ui::FlexGrid* grid, ui::TextBox* texto, const ManejoGridTabla<F>& m) {
  QObject::connect(grid, &ui::FlexGrid::KeyPress, forma, m.teclaGrid);
  QObject::connect(grid, &ui::FlexGrid::DblClick, forma, [forma, tecla = m.teclaGrid] {
    int enter = 13;
    (forma->*tecla)(enter);
  });
  QObject::connect(grid, &ui::FlexGrid::KeyDown, forma, m.bajaTeclaGrid);
  QObject::connect(grid, &ui::FlexGrid::EnterCell, forma, m.entraCelda);
  if (m.desplazaGrid) QObject::connect(grid, &ui::FlexGrid::Scroll, forma, m.desplazaGrid);
  QObject::connect(texto, &ui::TextBox::KeyPress, forma, m.teclaTexto);
  QObject::connect(texto, &ui::TextBox::Change, forma, m.cambiaTexto);
  QObject::connect(texto, &ui::TextBox::LostFocus, forma, m.dejaTexto);
}

// Runs a step whose failure must not stop what follows (layout and closing steps).
void Ignora_Errores(const std::function<void()>& paso);

}  // namespace zqv::sec1
