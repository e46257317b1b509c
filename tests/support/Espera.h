#pragma once
// Waiting in tests: for a condition, never for a fixed time. The suite runs on busy two-core
// machines, where what takes a millisecond alone can take a second; the limit only ends a wait
// whose condition never comes.
#include <QTest>
#include <QTimer>
#include <utility>

namespace zqv::pruebas {

inline constexpr int kLimiteEspera = 30000;

// Runs the event loop until `condicion` holds or the limit passes; whether it holds.
template <class F>
bool Hasta(F&& condicion, int limite = kLimiteEspera) {
  return QTest::qWaitFor(std::forward<F>(condicion), limite);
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
