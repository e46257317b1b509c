#pragma once
// "Sección 2.1.2": the stack or duct of one diagram process and the generation points that
// discharge through it. It takes the process's shown number in G().gsSeleccion[0].
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec2 {

class frmSec1_1Pop2_12 : public ui::Forma {
  Q_OBJECT
 public:
  frmSec1_1Pop2_12();

  std::array<ui::TextBox*, 8> txtDato{};
  std::array<ui::Label*, 8> lblDato{};
  ui::ListBox* lstPGENER;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdCerrar;

  QString Proceso() const { return proceso_; }
  void Guarda_Datos_Chimenea();

 protected:
  void Form_Load() override;

 private:
  void Limpia_Controles();
  void Muestra_Datos_Chimenea();
  void Marca_Puntos_Generacion();
  void txtDato_KeyPress(int Index, int& KeyAscii);
  void txtDato_LostFocus(int Index);
  void txtDato_GotFocus(int Index);
  void lstPGENER_Click();

  core::CambiosPendientes cambios_{[this] { return core::Contenido_Controles(*this); }};
  QString proceso_;
};

}  // namespace zqv::sec2
