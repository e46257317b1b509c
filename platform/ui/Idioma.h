#pragma once
// The program speaks Spanish: Qt's own dialogs (file pickers, input boxes) take its Spanish texts
// when the desktop's translations are installed.

namespace zqv::ui {

// Installs Qt's Spanish translation of its standard dialogs; false when none is installed (the
// dialogs then keep Qt's built-in texts).
bool Carga_Traduccion_Dialogos();

}  // namespace zqv::ui
