#pragma once
// The program and the X server in step, for the real-window tests: they wait for the window
// system's answer, never for a fixed time.
//
// A click or a key is handled at once, but what the program asks of the window system then (to
// map a pop-up, to activate a window) comes back later as events: the new window exposed, the
// focus moved. A marker message that the program sends itself through the X server comes back
// after every event that its earlier requests raised, however busy the machine.
#include <QtGlobal>

namespace zqv::pruebas {

// Sends a marker through the X server (and with it every request the program has made so far);
// its number, 0 when the program has no X connection.
quint32 Envia_Marca_X();
// Whether the marker has come back and every event before it has been handled.
bool Marca_X_Vuelta(quint32 marca);

// Round trips to the X server until one of them changes nothing that a test looks at (the active
// window, the focus, the open pop-up and modal window, the windows shown and exposed): the window
// system's answers, and the answers to those, have all come and been handled. False when they
// never settled within the wait limit.
bool Sincroniza();

}  // namespace zqv::pruebas
