#pragma once
// The about box: the issuing authority's emblem, names and departments, with a title that
// scrolls from right to left and a text that scrolls upwards. Shown modal from the section menu.
#include <QString>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Image;
class Label;
class TextBoxMultiLinea;
class Timer;
}  // namespace zqv::ui

namespace zqv::catalogo {

class frmAcercaDe : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmAcercaDe();

  // The authority's full name: the scrolling title and the first label.
  static const QString kNombreAutoridad;

  zqv::ui::Label* L1;
  zqv::ui::TextBoxMultiLinea* txtMensaje;
  zqv::ui::Image* Image1;
  zqv::ui::Label* Label1;
  zqv::ui::Label* Label2;
  zqv::ui::Label* lblURL;
  zqv::ui::CommandButton* Command1;
  zqv::ui::Timer* T;
  zqv::ui::Timer* tmrScrollTitle;

  // One tick of each timer.
  void T_Timer();
  void tmrScrollTitle_Timer();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Command1_Click();
};

}  // namespace zqv::catalogo
