#pragma once
// The annual emission of one pollutant at one diagram process: its quantity, mass unit and
// estimation method, and for another pollutant its name. It takes the process's shown number in
// G().gsSeleccion[0] and the pollutant's index ("0" to "8") in G().gsSeleccion[1].
#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec2 {

class frmSec1_1Pop2_3 : public ui::Forma {
  Q_OBJECT
 public:
  frmSec1_1Pop2_3();

  ui::Frame* fmeDatos;
  ui::TextBox* txtCantidad;
  ui::ComboBox* cboCATUNID;
  ui::ComboBox* cboCATMES;
  ui::Label* lblOtroMetodo;
  ui::TextBox* txtOtroMetodo;
  ui::Label* lblOtroCont;
  ui::TextBox* txtOtroCont;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdCerrar;

  QString Contaminante() const { return codigo_; }
  QString Proceso() const { return proceso_; }

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;

 private:
  void Muestra_Otro_Contaminante(bool mostrar);
  void Muestra_Emision();
  void Limpia_Emision();
  void cmdGuardar_Click();
  void cboCATMES_Click();
  void txtOtroCont_KeyPress(int& KeyAscii);

  core::CambiosPendientes cambios_{[this] { return core::Contenido_Controles(*this); }};
  QString codigo_;
  QString proceso_;
};

}  // namespace zqv::sec2
