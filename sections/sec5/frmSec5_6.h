#pragma once
// "5.6 RAZONES DE LOS CAMBIOS EN EMISIONES Y/O TRANSFERENCIA DE SUSTANCIAS": for each register
// substance, why its quantities changed against the previous year, its chemical substances
// management programme and comments.
#include <array>
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec5/datos/Tabla56.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_6Pop1;

class frmSec5_6 : public zqv::ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec5_6();
  ~frmSec5_6() override;

  // Enter on the last row's last cell, here or in a pick list: the row that follows, which asks
  // about no missing data while nothing is typed into it.
  void Agrega_Renglon_a_Grid() override;
  // A row added at the end ("Agregar", or a stored row being shown).
  void Agrega_Renglon();
  void Dibujo_De_Modificado() override;
  bool Verifica_Renglon_Repetido() override { return Revisa_Sustancias_Repetidas(); }
  zqv::ui::Forma& Forma_Origen() override { return *this; }
  zqv::ui::FlexGrid& Grid() override { return *mshGrid; }

  std::vector<Renglon56> Renglones() const;
  frmSec5_6Pop1* Justificacion() const { return frmPop1_.get(); }

  zqv::ui::FlexGrid* mshGrid;
  zqv::ui::TextBox* Text1;
  zqv::ui::ComboBox* cboCATSUSN;
  zqv::ui::ComboBox* cboCATSUSC;
  zqv::ui::ComboBox* cboCATUNID;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdAgregar;
  zqv::ui::CommandButton* cmdEliminar;
  zqv::ui::CommandButton* cmdCancelar;
  zqv::ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Formato_Grid();
  void Llena_Razones();
  bool Revisa_Renglones_Incompletos();
  bool Revisa_Sustancias_Repetidas();
  void Pinta_Celda(int fila, int col, long color);
  void Oculta_Controles();
  void Siguiente_Celda();

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_EnterCell();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_Scroll();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();
  void Lista_Click(int lista);
  void Lista_KeyPress(int lista, int& KeyAscii);
  void Lista_LostFocus(int lista);

  std::array<zqv::ui::ComboBox*, 2> listas_{};
  std::unique_ptr<frmSec5_6Pop1> frmPop1_;
  bool mbMarca = false;
  bool enCelda_ = false;
  // What the grid held when it was last loaded or saved.
  core::RenglonAutomatico renglonAutomatico_;
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 1); }};
};

}  // namespace zqv::sec5
