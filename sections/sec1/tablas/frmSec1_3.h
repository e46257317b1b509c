#pragma once
// Table 1.3: the products and by-products of the establishment, with their storage forms,
// installed capacity and annual production, captured in a grid.
#include <array>
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/RecargaTrasGuardar.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class ComboBox;
class FlexGrid;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmListaMulti1;
}

namespace zqv::sec1 {

class frmSec1_3 : public ui::Forma, public dialogos::OrigenLista {
 public:
  frmSec1_3();
  ~frmSec1_3() override;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  // Marks the current cell; an electric-energy row always keeps the storage "OF:na".
  void Dibujo_De_Modificado() override;

  ui::Label* lblTitulo1;
  ui::Label* Label2;
  ui::Label* Label3;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::TextBox* Text2;
  ui::ListBox* List1;
  ui::ComboBox* Combo1;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void cmdGuardar_Click();
  void cmdCancelar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void mshGrid_LeaveCell();
  void mshGrid_GotFocus();
  void mshGrid_Scroll();
  void Texto_GotFocus();
  void Texto_KeyPress(ui::TextBox& caja, int& KeyAscii);
  void Text1_KeyDown(int& KeyCode, int Shift);
  // Writes `texto` into the current cell, moves one column to the right and closes the editor.
  void Escribe_Y_Avanza(ui::TextBox& caja, const QString& texto);
  void Texto_LostFocus(ui::TextBox& caja);
  void List1_GotFocus();
  void List1_KeyPress(int& KeyAscii);
  void List1_KeyDown(int& KeyCode, int Shift);
  void List1_DblClick();
  void List1_LostFocus();
  void Combo1_GotFocus();
  void Combo1_KeyPress(int& KeyAscii);
  void Combo1_LostFocus();

  void Configura_Grid_Productos();
  void Llena_Productos();
  void Agrega_Producto();
  void Elimina_Producto();
  void Oculta_Editores();
  QString Estado_Elegido() const;
  void Escribe_Estado(bool vaciaSiCambia);
  bool Revisa_Renglon_Incompleto(int fila);
  bool Verifica_Producto_Repetido();
  void Evalua_Criterios();

  // The rows as last loaded or saved, to ask before unsaved edits are closed away.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 1); }};
  core::CargaDeGrid carga_;
  bool bDibujando_ = false;
  int filaEditor_ = 1;
  int colEditor_ = 1;
  QString sEstadoAnterior_;
  std::array<std::unique_ptr<dialogos::frmListaMulti1>, 4> dlgAlmacen_;
};

}  // namespace zqv::sec1
