#pragma once
// "2.3 Emisiones Anuales": for each air pollutant, one row per emission point with the annual
// quantity, its unit and the estimation method. Nine buttons choose the pollutant the grid shows;
// the ninth holds the pollutants the user names. A save stores the shown pollutant, reloads it
// and cross-checks the whole table against Sections I and II.
#include <array>
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/RecargaTrasGuardar.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmLista1;
}

namespace zqv::sec2 {

struct Hallazgos23;

class frmSec2_3temp : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec2_3temp();
  ~frmSec2_3temp() override;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  QString Tipo_Contaminante() const override { return tipoCont; }
  void Dibujo_De_Modificado() override;
  bool Verifica_Renglon_Repetido() override;
  void Agrega_Renglon_a_Grid() override;

  // The shown pollutant's code; empty until a button is chosen.
  QString tipoCont;

  ui::FlexGrid* mshGrid;
  ui::Frame* fmeTipoCont;
  std::array<ui::CommandButton*, 9> imgBoton{};
  ui::Label* lblTitulo2;
  ui::Label* Label2;
  ui::Label* lblNota;
  ui::TextBox* Text1;
  ui::TextBox* Text2;
  ui::ComboBox* cboCATUNID;
  ui::ComboBox* Combo1;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;

  // Chooses pollutant button `indice` (0 to 8) and reloads the grid; with unsaved edits of the
  // shown pollutant asks first whether to save them.
  void imgBoton_Click(int indice);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();

  int Desplazamiento() const;
  void Encabezados_De_Grid();
  void Llena_Emisiones();
  bool Guarda_Emisiones();
  bool Revisa_Renglon_Completo(int fila);
  void Dibujo_De_Guardado(int fila);
  void Oculta_Controles_Edicion();
  void Limpia_Controles_Edicion();
  void Registra_Criterios(const Hallazgos23& h);

  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void mshGrid_Scroll();
  void Editor_KeyPress(ui::TextBox& caja, int& KeyAscii, const QString& admitidas);
  void Text1_Change();
  void Text2_Change();
  void Editor_LostFocus(ui::TextBox& caja);
  void cboCATUNID_Click();
  void cboCATUNID_GotFocus();
  void cboCATUNID_KeyPress(int& KeyAscii);
  void cboCATUNID_LostFocus();

  bool bAjustaCelda_ = false;
  bool enCelda_ = false;
  std::unique_ptr<dialogos::frmLista1> dlgPunto_;
  std::unique_ptr<dialogos::frmLista1> dlgMetodo_;
  // What the grid held when it was last loaded or saved.
  core::CambiosPendientes cambios_;
  core::CargaDeGrid carga_;

  friend class SinAjuste23;
};

// Registers table 2.3 under the name the section menu opens it by.
void Registra_Formas_Emisiones_Seccion2();

}  // namespace zqv::sec2
