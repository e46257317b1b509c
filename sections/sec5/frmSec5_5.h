#pragma once
// "5.5 TRATAMIENTO Y/O DISPOSICIÓN DE SUSTANCIAS ZOLP POR PRESTADORES DE SERVICIO": the register
// substances a service provider received inside other establishments' waste or wastewater, one
// content kind at a time.
#include <array>
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec5/RejillaTabla5.h"
#include "sections/sec5/datos/Tabla55.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class Line;
class OptionButton;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_5Pop1;

class frmSec5_5 : public zqv::ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec5_5();
  ~frmSec5_5() override;

  // Enter on the last row's last cell, here or in a pick list: the row that follows, which asks
  // about no missing data while nothing is typed into it.
  void Agrega_Renglon_a_Grid() override;
  // A row added at the end ("Agregar", or a stored row being shown).
  void Agrega_Renglon();
  void Dibujo_De_Modificado() override { rejilla_.Marca_Celda_Modificada(); }
  zqv::ui::Forma& Forma_Origen() override { return *this; }
  zqv::ui::FlexGrid& Grid() override { return *mshGrid; }

  QString Contenido() const { return contenido_; }
  std::vector<Renglon55> Renglones() const;
  frmSec5_5Pop1* Generador() const { return frmPop1_.get(); }

  zqv::ui::FlexGrid* mshGrid;
  zqv::ui::TextBox* Text1;
  zqv::ui::ComboBox* cboCATSUSN;
  zqv::ui::ComboBox* cboCATSUSC;
  zqv::ui::ComboBox* cboCATUNID;
  std::array<zqv::ui::OptionButton*, 4> optTipo{};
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
  void Llena_Recepciones();
  void Aplica_Color_Contenido(long color);
  bool Verifica_Renglon_Incompleto(int fila);
  bool Revisa_Renglones_Repetidos();
  void Oculta_Controles_Edicion();
  void Limpia_Controles_Edicion();
  void Elimina_Renglon();
  void Siguiente_Columna();

  void optTipo_Click(int Index);
  void cmdGuardar_Click();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();
  void Sustancia_Click(int lista);
  void Sustancia_KeyPress(int lista, int& KeyAscii);
  void Sustancia_LostFocus(int lista);
  void cboCATUNID_Click();
  void cboCATUNID_KeyPress(int& KeyAscii);
  void cboCATUNID_LostFocus();

  RejillaTabla5 rejilla_;
  // What the grid held when it was last loaded or saved.
  core::RenglonAutomatico renglonAutomatico_;
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 1); }};
  int tipoElegido_ = -1;
  std::array<zqv::ui::ComboBox*, 2> sustancias_{};
  std::array<zqv::ui::Shape*, 2> marcos_{};
  std::array<zqv::ui::Line*, 2> lineas_{};
  std::unique_ptr<frmSec5_5Pop1> frmPop1_;
  QString contenido_;
  QString tipoEditor_;
};

}  // namespace zqv::sec5
