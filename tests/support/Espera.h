#pragma once
// Waiting in tests: for a condition, never for a fixed time. The suite runs on busy two-core
// machines, where what takes a millisecond alone can take a second; the limit only ends a wait
// whose condition never comes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <utility>

namespace zqv::pruebas {

inline constexpr int kLimiteEspera = 30000;

// When no event comes, a wait still looks at its condition and its clock this often: a condition
// outside the program (a file, another process) is seen within it.
inline constexpr int kVistazoMs = 50;

// Runs the event loop until `condicion` holds or the limit passes; whether it holds. The condition
// is looked at after each batch of events, as soon as they come: a wait that slept 10 ms between
// looks took that long at least for every answer of the X server, thousands of times a walk.
template <class F>
bool Hasta(F&& condicion, int limite = kLimiteEspera) {
  if (condicion()) return true;
  QElapsedTimer reloj;
  reloj.start();
  QTimer despertador;
  despertador.start(kVistazoMs);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (condicion()) return true;
  } while (reloj.elapsed() < limite);
  return condicion();
}

// Runs the event loop until a timer of `intervalo` ms has ticked `ticks` times: the time in which a
// timer of that interval under test had the same chances to tick, however busy the machine.
inline bool Pasan_Ticks(int intervalo, int ticks) {
  QTimer testigo;
  int vistos = 0;
  QObject::connect(&testigo, &QTimer::timeout, [&] { ++vistos; });
  testigo.start(intervalo);
  return Hasta([&] { return vistos >= ticks; });
}

}  // namespace zqv::pruebas
