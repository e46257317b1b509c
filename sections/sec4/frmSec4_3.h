#pragma once
// Table 4.2.2: the establishment's hazardous-waste warehouses, one grid row per warehouse with
// its number, whether it is roofed or in the open air, and its location, ventilation and
// lighting. The "RP" button of a saved row hides this window and opens the wastes stored in
// that warehouse.
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class frmSec4_3 : public ui::Forma {
  Q_OBJECT
 public:
  frmSec4_3();
  ~frmSec4_3() override;

  ui::Label* Label1;
  ui::Label* Label2;
  ui::FlexGrid* mshGrid;
  ui::ComboBox* cboLocal;
  ui::ListBox* List1;
  ui::ListBox* List2;
  ui::CommandButton* cmdRP;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;

  bool Modificado() const { return mbModificado; }

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdRP_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Configura_Grid();
  void Carga_Almacenes();
  // A new warehouse row, numbered next; the user's own (a click on "Agregar") is marked as an
  // edit, the one Enter adds after the last row is the grid's until something is typed in it.
  void Agrega_Almacen(bool delUsuario);
  void Oculta_Controles_Edicion();
  bool Verifica_Renglon_Incompleto(int fila);
  bool Verifica_Renglones_Repetidos();
  void Guarda_Almacenes();
  void Lista_Elegida(ui::ListBox& lista);
  void Lista_Tecla(ui::ListBox& lista, int& KeyAscii);
  void mshGrid_EnterCell();

  bool mbModificado = false;
  core::RenglonAutomatico renglonAutomatico_;
  bool mbCorrigeCelda = false;
  // Column 1 holds the warehouse numbers the form writes itself, so it is no edit.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 2, {}, 2); }};
};

void Registra_Forma_Almacenes();

}  // namespace zqv::sec4
