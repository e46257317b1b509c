#pragma once
// Start-up and shutdown of the program.
#include <functional>

namespace zqv::core {

// The start-up: refuses a second instance, finds and opens Dbzolp.accdb in the application
// folder, applies the one-shot update script, checks the state files, loads the cell colours
// and shows the splash. Every failure is told to the user and ends the program through the UI
// service; on success the splash is shown and the window events drive the program from there.
void Main();

// Unloads every loaded window except the main frame; a window that refuses stays. Never raises.
void Descarga_Formas();

// Unloads the windows, closes the database and the workspace and ends the program. Errors while
// closing the database pass to the caller.
void Termina_Aplicacion();

// The single-instance test Main asks (tests replace it; an empty one puts back the system's).
void Establece_Prueba_Instancia(std::function<bool()> prueba);

}  // namespace zqv::core
