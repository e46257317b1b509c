#include "platform/ui/Control.h"

namespace zqv::ui {

int BotonRaton(Qt::MouseButtons botones) {
  int b = 0;
  if (botones & Qt::LeftButton) b |= vbLeftButton;
  if (botones & Qt::RightButton) b |= vbRightButton;
  if (botones & Qt::MiddleButton) b |= vbMiddleButton;
  return b;
}

}  // namespace zqv::ui
