#pragma once
// The question a window with unsaved edits asks before it closes, switches what it shows or
// reloads: "¿Desea Guardar los Cambios?", Sí saves, No drops the edits, Cancelar stays.
#include <functional>

namespace zqv::ui {

// The question itself; vbYes, vbNo or vbCancel.
int Pregunta_Guardar_Cambios();

// When `hayCambios`, asks the question: Sí runs `guarda`, which answers whether everything was
// stored (a save stopped by its own checks keeps the window where it is); No goes on and drops the
// edits; Cancelar stays. True when the window may go on. Nothing is asked without changes.
bool Confirma_Cambios_Pendientes(bool hayCambios, const std::function<bool()>& guarda);

}  // namespace zqv::ui
