#pragma once
// Small grid routines that the two Section I table forms share.
#include <QString>
#include <functional>

#include "core/FormatoTexto.h"

class QWidget;

namespace zqv::ui {
class CommandButton;
class FlexGrid;
}  // namespace zqv::ui

namespace zqv::sec1 {

// The storage catalogue group of a physical state: 0 gases, 1 liquids, 2 solids, 3 electric
// energy; -1 when the state has none (its storage cell cannot be edited).
int Grupo_Almacenamiento(const QString& estado);

using core::Codigo_De_Elemento;

// Gives one cell a back colour; the current cell comes back where it was unless `quedaEnCelda`.
void Colorea_Celda(ui::FlexGrid& grid, int fila, int columna, long color, bool quedaEnCelda = false);

// Puts the stored-row marker into column 0 of the row; the current cell comes back.
void Marca_Guardado(ui::FlexGrid& grid, int fila);

// The row of command buttons under a table's grid, left to right in this order, at `top` twips.
struct BotonesTabla {
  ui::CommandButton* agregar;
  ui::CommandButton* guardar;
  ui::CommandButton* cancelar;
  ui::CommandButton* eliminar;
  ui::CommandButton* cerrar;
};
BotonesTabla Crea_Botones_Tabla(QWidget* forma, int top);

// Runs a step whose failure must not stop what follows (layout and closing steps).
void Ignora_Errores(const std::function<void()>& paso);

}  // namespace zqv::sec1
