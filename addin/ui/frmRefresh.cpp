/*
 * Calls the given function every two seconds, counting from the constructor and not from the
 * moment the window is shown.
 */
#include "addin/ui/frmRefresh.h"

#include <QPalette>

namespace ostrivale::ui {

frmRefresh::frmRefresh(std::function<void()> alTick)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      alTick_(std::move(alTick)) {
  setObjectName(QStringLiteral("frmRefresh"));
  // close() thus deletes the window and empties the QPointer in ServiciosQt, so the next request
  // builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // 30 twips, at the screen's resolution.
  const int lado = std::max(1, 30 * logicalDpiX() / 1440);
  // At 96 dpi the side is 30 * 96 / 1440 = 2 pixels; below 48 dpi the division gives 0 and the
  // bound of 1 applies.
  setFixedSize(lado, lado);
  QPalette p = palette();
  p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
  setPalette(p);
  setAutoFillBackground(true);
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(2000);
  connect(&timer1_, &QTimer::timeout, this, &frmRefresh::Timer1_Timer);
  timer1_.start();
}

void frmRefresh::Timer1_Timer() {
  if (alTick_) alTick_();
}

}  // namespace ostrivale::ui
