/*
 * Asks about unsaved edits and reduces the answer to whether the caller may go on.
 */
#include "platform/ui/PreguntaGuardar.h"

#include <QString>

#include "platform/ui/ServicioUI.h"

namespace zqv::ui {

int Pregunta_Guardar_Cambios() {
  return MsgBox(QStringLiteral("SI.- Guarda y continua\rNO.- Continua y se pierden los cambios\r"
                               "Cancelar.- Cancela el cambio de pagina"),
                vbYesNoCancel | vbQuestion, QStringLiteral("¿Desea Guardar los Cambios?"));
}

bool Confirma_Cambios_Pendientes(bool hayCambios, const std::function<bool()>& guarda) {
  if (!hayCambios) return true;
  switch (Pregunta_Guardar_Cambios()) {
    case vbYes:
      // `guarda` must hold a function: calling an empty one throws.
      return guarda();
    case vbNo:
      return true;
    // Anything other than yes or no counts as staying, so no edits are lost.
    default:
      return false;
  }
}

}  // namespace zqv::ui
