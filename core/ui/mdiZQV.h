#pragma once
// The main frame: the section menu, the clock window, the section forms and the background
// window live inside it while a report is open. Closing it ends the program.
#include "platform/ui/ImageList.h"
#include "platform/ui/MarcoMDI.h"

namespace zqv::core {

class frmFondo;

class mdiZQV : public zqv::ui::MarcoMDI {
  Q_OBJECT
 public:
  mdiZQV();

  // The pictures of the table 4.3 forms: the five command pictures (save, new row, delete,
  // cancel, close) normal at 1 to 5, under the mouse at 6 to 10, pressed at 11 to 15; and the
  // six grid tool pictures.
  zqv::ui::ImageList imglistCMD;
  zqv::ui::ImageList imglstBarToolGrid;

 protected:
  void Form_Load() override;
  // Closing the frame ends the program, once every other window agreed to close.
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
};

}  // namespace zqv::core
