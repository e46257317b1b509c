#include "platform/ui/Timer.h"

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

Timer::Timer(QObject* parent, const QString& nombre) : QObject(parent) {
  setObjectName(nombre);
  reloj_.setTimerType(Qt::PreciseTimer);
  connect(&reloj_, &QTimer::timeout, this, [this] {
    // A tick whose handler switched the timer off is the last one.
    if (habilitado_ && intervalo_ > 0) Despacha_Evento(this, "Timer", [this] { emit Tick(); });
  });
}

void Timer::SetInterval(int ms) {
  intervalo_ = std::max(0, ms);
  Ajusta();
}

void Timer::SetEnabled(bool b) {
  if (b == habilitado_) return;
  habilitado_ = b;
  Ajusta();
}

void Timer::Ajusta() {
  // Enabling or changing the interval starts the count afresh.
  if (habilitado_ && intervalo_ > 0)
    reloj_.start(intervalo_);
  else
    reloj_.stop();
}

}  // namespace zqv::ui
