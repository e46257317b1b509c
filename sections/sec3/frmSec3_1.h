#pragma once
// Table 3.1: the report's water extraction rights, one grid row each, with their sources picked
// in a check list, the title number, the hydrological region and the annual quantity.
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

namespace zqv::sec3 {

class frmSec3_1 : public ui::Forma, public dialogos::OrigenLista {
 public:
  frmSec3_1();
  ~frmSec3_1() override;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override;

  ui::Label* Label1;
  ui::Label* Label2;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::ListBox* lstRH;
  ui::ListBox* lstCATUNID;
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
  // True when everything typed was stored; false when a check stopped the save.
  bool cmdGuardar_Click();
  void cmdEliminar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void mshGrid_Scroll();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();
  void Lista_Click(ui::ListBox& lista);
  void Lista_GotFocus(ui::ListBox& lista);
  void Lista_KeyPress(ui::ListBox& lista, int& KeyAscii);
  void Lista_LostFocus(ui::ListBox& lista);

  void Encabezados_De_Grid();
  void Llena_Aprovechamiento();
  void Dibujo_De_Guardado(int fila);
  void Limpia_Controles_Edicion();
  void Oculta_Controles_Edicion();
  bool Seccion_Requerida();
  bool Revisa_Renglon_Completo(int fila);
  bool Guarda_Aprovechamiento();
  void Evalua_Criterios();

  QString sRegionDefecto;
  // The establishment's address gives no region: the list offers only "No aplica".
  bool bSinRegiones = false;
  bool bAjustaCelda = false;
  QString sTipoEditor;
  std::unique_ptr<dialogos::frmListaMulti1> frmListaFuentes;
  // A row holding only the default region is the empty row the form offers, not an edit.
  core::CambiosPendientes cambios_{[this] {
    return core::Contenido_Grid(*mshGrid, 2, [this](int fila) { return Renglon_Sin_Captura(fila); });
  }};
  core::CargaDeGrid carga_;
  bool Renglon_Sin_Captura(int fila) const;
};

}  // namespace zqv::sec3
