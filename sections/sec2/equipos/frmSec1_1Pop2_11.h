#pragma once
// "Características de la Maq. Equipo o Act. que Genera Cont.": the table 2.1.1 data of one
// diagram process (its equipment and the fuels it burns), opened from the diagram's pop-up menu
// with the process's shown number in G().gsSeleccion[0]. It sits against the diagram's lower
// right corner and keeps its process while it is open.
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"
#include "sections/sec2/equipos/datos/EquipoProceso.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec2 {

class frmSec1_1Pop2_11 : public ui::Forma {
  Q_OBJECT
 public:
  frmSec1_1Pop2_11();

  ui::TextBox* txtPunto;
  ui::ComboBox* cboCATEQUIPO;
  ui::TextBox* txtOtros;
  ui::Label* lblOtros;
  ui::TextBox* TxtTmeOper;
  std::array<ui::OptionButton*, 3> OptTipoEmis{};
  ui::TextBox* TxtCanEq;
  ui::ComboBox* CboUniEq;
  ui::ComboBox* cboCATTIQUE;
  ui::TextBox* txtTipoQuemador;
  ui::Label* lblTipoQuemador;
  ui::FlexGrid* msfGrid;
  ui::ListBox* List1;
  ui::ListBox* List2;
  ui::TextBox* TxtCapCom;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdCerrar;

  void Agrega_Renglon_a_Grid();
  void Elimina_Renglon_Grid();
  // The process number the dialog edits (empty until loaded).
  QString Proceso() const { return proceso_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Muestra_Otro_Equipo(bool mostrar);
  void Limpia_Controles();
  void Muestra_Datos_Equipo();
  void Llena_Combustibles(const std::vector<CombustibleProceso>& combustibles);
  EquipoProceso Datos_Capturados() const;
  void Oculta_Editores();
  // Opens the fuel grid's editor of the current cell; a typing key that opened it is its first.
  void Abre_Editor(int KeyAscii);
  void Siguiente_Celda();

  void cmdGuardar_Click();
  void cboCATEQUIPO_Click();
  void cboCATTIQUE_Click();
  void txtOtros_KeyPress(int& KeyAscii);
  void msfGrid_KeyPress(int& KeyAscii);
  void msfGrid_EnterCell();
  void Lista_Click(ui::ListBox& lista);
  void Editor_KeyPress(int& KeyAscii);
  void TxtCapCom_Change();

  // What the boxes and the fuel grid show, as the closing compares it with what is stored.
  QStringList Contenido() const;

  core::CambiosPendientes cambios_{[this] { return Contenido(); }};
  QString proceso_;
  bool nuevo_ = true;
};

}  // namespace zqv::sec2
