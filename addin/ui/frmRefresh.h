#pragma once
// A tiny borderless window in the screen's corner whose only task is to own the timer that
// makes the host re-ask the ribbon's callbacks.
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ostrivale::ui {

class frmRefresh : public QWidget {
 public:
  explicit frmRefresh(std::function<void()> alTick);
  QTimer* Timer1() { return &timer1_; }

 private:
  void Timer1_Timer();

  std::function<void()> alTick_;
  QTimer timer1_;
};

}  // namespace ostrivale::ui
