#pragma once
// Start-up and shutdown of the program.
#include <functional>

namespace zqv::core {

// The start-up: refuses a second instance, finds and opens Dbzolp.accdb in the application
// folder, applies the one-shot update script, checks the state files, loads the cell colours
// and shows the splash. Every failure is told to the user and ends the program through the UI
// service; on success the splash is shown and the window events drive the program from there.
void Main();

// Unloads every loaded window except the main frame, the last loaded first. Every window is asked
// first (whether it may close, with its unsaved edits), and only when all agreed are they closed,
// without asking again: a window that refuses (Cancelar, or a save stopped at its checks) keeps
// every window open as it was. True when every window closed. Never raises: a window whose unload
// fails is reported and counts as refusing.
bool Descarga_Formas();

// Ends the program once every window agreed to close: unloads the windows, closes the database
// and the workspace and ends. False, with the database open and the program running, when a
// window refused; true when called again while the exit is already under way. Errors while
// closing the database pass to the caller.
bool Termina_Aplicacion();

// The single-instance test Main asks (tests replace it; an empty one puts back the system's).
void Establece_Prueba_Instancia(std::function<bool()> prueba);

}  // namespace zqv::core
