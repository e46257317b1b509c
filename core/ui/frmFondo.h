#pragma once
// The background window behind the section forms inside the main frame: the state logo, or the
// program's own picture outside the state edition, scaled to the window.
#include "platform/ui/Forma.h"

namespace zqv::ui {
class Image;
}

namespace zqv::core {

class frmFondo : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmFondo();

  // The program's own background picture.
  static QPixmap Imagen_Fondo_Propia();

 protected:
  void Form_Load() override;
  void Form_Resize() override;

 private:
  zqv::ui::Image* imgLogo;
};

}  // namespace zqv::core
