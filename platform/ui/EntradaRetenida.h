#pragma once
// The user's input held away from every window for one scope: clicks, keys, the wheel, drops and
// the window system's closing of a window are dropped, while painting, timers and the program's
// own calls go on. For a command that keeps a transaction open while it lets events run so that
// its progress shows: another command started meanwhile would write inside that transaction and
// share its fate.
#include <QObject>

namespace zqv::ui {

class EntradaRetenida : public QObject {
 public:
  EntradaRetenida();
  ~EntradaRetenida() override;
  EntradaRetenida(const EntradaRetenida&) = delete;
  EntradaRetenida& operator=(const EntradaRetenida&) = delete;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace zqv::ui
