#pragma once
// "2.1.2 Características de las chimeneas y ductos": one grid row per stack or duct with its
// emission point, the generation points that discharge through it, heights, diameter, gas
// velocity, flow and exit temperature. The save rewrites the report's stacks and records the
// table's criteria on the stored rows.
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/RecargaTrasGuardar.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec2/chimeneas/datos/Tabla212.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmLista1;
class frmListaMulti1;
}  // namespace zqv::dialogos

namespace zqv::sec2 {

class frmSec2_12 : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec2_12();
  ~frmSec2_12() override;

  ui::Label* Label1;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::ComboBox* Combo1;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override;
  bool Verifica_Renglon_Repetido() override;
  bool Temperatura_incorrecta();

  std::vector<Renglon212> Renglones() const;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();
  void Encabezados_De_Grid();
  void Llena_Chimeneas();
  bool Guarda_Chimeneas();
  bool Verifica_Renglon_Incompleto(int fila);
  void Marca_Renglon_Guardado(int fila);
  void Criterios();
  void Pinta_Celda(int fila, int columna, long color);
  void Oculta_Controles();
  void Limpia_Controles();

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void mshGrid_Scroll();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();

  // The stacks as last loaded or saved, to ask before unsaved edits are closed away.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 1); }};
  core::CargaDeGrid carga_;
  core::RenglonAutomatico renglonAutomatico_;
  bool bCelda_ = false;
  bool enCelda_ = false;
  QString tipo_;
  std::unique_ptr<dialogos::frmLista1> lista_;
  std::unique_ptr<dialogos::frmListaMulti1> multi_;

  friend class SinGuardaCelda;
};

}  // namespace zqv::sec2
