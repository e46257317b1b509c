#pragma once
// The report's observations and clarifications, and its general comments and suggestions: two
// free texts kept in one OBACLASUG row per report.
#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Image;
class Label;
class TextBoxMultiLinea;
}  // namespace zqv::ui

namespace zqv::registro {

class frm_ObCo : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frm_ObCo();

  void Llena_Forma1();
  void Guarda1();

  zqv::ui::Label* Label1;
  zqv::ui::Label* Label2;
  zqv::ui::TextBoxMultiLinea* txtObserv;
  zqv::ui::TextBoxMultiLinea* txtComent;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdCerrar;
  zqv::ui::Image* Image1;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Texto_KeyPress(int& KeyAscii);

  // The two texts as last loaded or saved, to ask before unsaved edits are closed away.
  zqv::core::CambiosPendientes cambios_;
};

}  // namespace zqv::registro
