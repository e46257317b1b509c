#pragma once
// The clock tool window under the section menu while a report is open: the time and the date,
// the two commands that leave the report ("&Inicio" back to the catalogue, "&Salida" out of the
// program), the user manual, the application folder and the program's information, and a
// maintenance mode behind two access codes.
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>

#include "platform/ui/Forma.h"
#include "platform/ui/ImageList.h"

namespace zqv::ui {
class CommandButton;
class Image;
class Label;
class Timer;
}  // namespace zqv::ui

namespace zqv::catalogo {

class frmReloj : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmReloj();
  ~frmReloj() override;

  // The clock window, created when none is loaded, and shown.
  static frmReloj* Muestra();
  // The loaded clock window, nullptr when none.
  static frmReloj* Actual();
  // Where the window reads the time (tests set a clock of their own; an empty one puts back the
  // system's).
  static void Establece_Reloj(std::function<QDateTime()> reloj);

  // The cfrg settings that hold the two access codes of the maintenance mode.
  static const QString kSeccionCodigos;
  static const QString kClaveCodigoBotones;
  static const QString kClaveCodigoBorrado;

  zqv::ui::Label* lblTiempo;
  zqv::ui::Label* lblDate;
  zqv::ui::Label* Label2;
  zqv::ui::Timer* Timer1;
  zqv::ui::Image* imgFondo;
  zqv::ui::Image* imgSoftwareZQV;
  zqv::ui::Image* imgComando(int i) const { return imgComando_.at(i); }
  zqv::ui::CommandButton* cmdComando(int i) const { return cmdComando_.at(i); }
  const zqv::ui::ImageList& imgListCmd() const { return imgListCmd_; }

  // The commands of the two buttons: 0 back to the report catalogue, 1 end of the program.
  void cmdComando_Click(int Index);
  // The maintenance mode: asks for an access code and acts on it.
  void lblTiempo_DblClick();
  // The right-button menu of the time and the date.
  void Menu_Boton_Derecho();
  // The information message about the program, as shown.
  static QString Informacion_Aplicacion();
  // Back from a capture to the report catalogue: every window of the capture unloaded (this
  // window, when loaded, and the section menu with them), the main frame hidden, no report open,
  // the catalogue shown.
  static void Vuelve_Al_Catalogo();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Crea_Controles();
  void Timer1_Timer();
  void imgComando_MouseMove(int Index);
  void imgComando_MouseDown(int Index);
  void imgComando_MouseUp(int Index);
  void imgComando_Click(int Index);
  void Restaura_Botones();
  void Label2_Click();
  void Regresa_Al_Catalogo();

  std::array<zqv::ui::Image*, 2> imgComando_{};
  std::array<zqv::ui::CommandButton*, 2> cmdComando_{};
  zqv::ui::ImageList imgListCmd_;
  // Set by "&Inicio": the unload it causes returns to the catalogue instead of ending the program.
  bool regreso_ = false;
};

}  // namespace zqv::catalogo
