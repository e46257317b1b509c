#pragma once
// The splash window: the state logo and headings, faded in, held two seconds, faded out; its
// unload opens the report catalogue.
#include "platform/ui/Forma.h"

namespace zqv::ui {
class Image;
class Label;
class Line;
class Shape;
class Timer;
}  // namespace zqv::ui

namespace zqv::core {

class frmPresentacion : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmPresentacion();

  // The current opacity, 0 to 255.
  int Opacidad() const { return transP_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

  zqv::ui::Image* imgEscudo;
  zqv::ui::Label* Label1;
  zqv::ui::Label* Label2;
  zqv::ui::Line* Line1;
  zqv::ui::Line* Line2;
  zqv::ui::Shape* Shape1;
  zqv::ui::Shape* Shape2;
  zqv::ui::Timer* Timer1;
  zqv::ui::Timer* Timer2;
  zqv::ui::Timer* Timer3;

  int transP_ = 0;
  int paso_ = 0;
  // Only a splash that finished loading hands over to the catalogue; one whose load failed is
  // simply closed by the start-up's error path.
  bool cargaCompleta_ = false;
};

}  // namespace zqv::core
