#pragma once
// The process properties dialog: name, shown number, the nine indicators and the three
// transfers of the process whose box is the canvas's current node. It works on the drawing
// only; what it changes is stored with the diagram.
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CheckBox;
class CommandButton;
class Frame;
class Image;
class ImageList;
class Label;
class OptionButton;
class TabStrip;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec1 {

class LienzoDiagrama;

class frmPropiedProceso : public ui::Forma {
  Q_OBJECT
 public:
  // The pictures beside the indicator boxes come from the editor's list; a transfer node takes
  // its picture by key.
  frmPropiedProceso(LienzoDiagrama& lienzo, const ui::ImageList& indicadores);

  ui::TabStrip* SSTab1;
  ui::Label* Label1;
  ui::TextBox* txtNombre;
  ui::Label* Label2;
  ui::TextBox* txtNumero;
  std::array<ui::CheckBox*, 3> chkEntrada{};
  std::array<ui::CheckBox*, 6> chkSalidas{};
  std::array<ui::Image*, 9> imgIconos{};
  std::array<ui::Frame*, 3> marcos{};  // Frame2 (RP), Frame1 (RS), Frame3 (AG)
  std::array<ui::OptionButton*, 6> optTransfer{};
  std::array<ui::CheckBox*, 24> chkTipo{};
  ui::CommandButton* cmdAceptar;
  ui::CommandButton* cmdAplicar;
  ui::CommandButton* cmdCancelar;

  // Fills the controls again from the current process, as each showing does.
  void Recarga();

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void Asigna_Etiquetas();
  void Limpia_Controles();
  void Carga_Propiedades_Proceso();
  void Aplica_Propiedades_Proceso();
  void Marca_Tratamientos(const QString& texto, int primero, int ultimo);
  QString Arma_Lista_Tratamientos(int primero, int ultimo) const;
  ui::CheckBox* Indicador(int i) const { return i < 3 ? chkEntrada[size_t(i)] : chkSalidas[size_t(i - 3)]; }

  void cmdAceptar_Click();
  void cmdAplicar_Click();
  void cmdCancelar_Click();
  void optTransfer_KeyPress(int Index, int& KeyAscii);
  void txtNombre_KeyPress(int& KeyAscii);
  void txtNumero_KeyPress(int& KeyAscii);
  void txtNumero_LostFocus();

  LienzoDiagrama& lienzo_;
  const ui::ImageList& indicadores_;
};

}  // namespace zqv::sec1
