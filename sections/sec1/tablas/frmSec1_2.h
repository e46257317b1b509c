#pragma once
// Table 1.2: the inputs that the processes ("PT") and the auxiliary services ("SS") consume, one
// list at a time, captured in a grid whose columns open text, state and pick-list editors.
#include <array>
#include <memory>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/RecargaTrasGuardar.h"
#include "core/ui/EdicionGrid.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class ComboBox;
class FlexGrid;
class Label;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmCombo1;
class frmLista2;
class frmListaMulti1;
}  // namespace zqv::dialogos

namespace zqv::sec1 {

class frmSec1_2 : public ui::Forma, public dialogos::OrigenLista {
 public:
  frmSec1_2();
  ~frmSec1_2() override;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override;
  // Enter on the last cell: whether the current row repeats another (both marked).
  bool Verifica_Renglon_Repetido() override;
  // The save's check: every group of repeated rows marked.
  bool Verifica_Renglones_Repetidos();
  // True when a row names a chemical (not "na") without its CAS number; colours that cell.
  bool Revisa_NoCas();

  // The input type on display, "PT" or "SS" (empty when no option is set).
  QString Tipo_Insumo() const;

  ui::Label* Label1;
  ui::Label* Label2;
  std::array<ui::OptionButton*, 2> OptTipoProceso;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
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
  void OptTipoProceso_Click(int Index);
  void cmdEliminar_Click();
  void cmdGuardar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void mshGrid_Scroll();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void Text1_LostFocus();
  void Combo1_Click();
  void Combo1_KeyPress(int& KeyAscii);
  void Combo1_LostFocus();
  void Combo1_DropDown();

  void Configura_Grid();
  void Llena_Insumos();
  void Marca_Renglon_Guardado(int fila);
  void Oculta_Editores();
  // A row's key for the repeated-row checks.
  QString Clave_Repetido(int fila) const;
  void Marca_Repetidos(const std::vector<std::vector<int>>& grupos);
  void Limpia_Editores();
  void Colorea_Marco(long color);
  void Avanza_Celda();
  void cmdAgregar_Click();
  void Habilita_Opciones(bool b);
  bool Marca_Celdas_Vacias(int fila);
  bool Guarda_Insumos();
  void Evalua_Criterios();

  // The rows as last loaded or saved, to ask before unsaved edits are closed away.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 1); }};
  core::CargaDeGrid carga_;
  bool bDibujando_ = true;
  core::RenglonAutomatico renglonAutomatico_;
  bool bCambiandoTipo_ = false;
  QString sEstadoAnterior_;
  std::unique_ptr<dialogos::frmCombo1> dlgCas_;
  std::unique_ptr<dialogos::frmListaMulti1> dlgPuntos_;
  std::array<std::unique_ptr<dialogos::frmListaMulti1>, 4> dlgAlmacen_;
  std::unique_ptr<dialogos::frmLista2> dlgUnidad_;
};

}  // namespace zqv::sec1
