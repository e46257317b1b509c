#include "sections/sec1/NumeroProceso.h"

#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/diagrama/Diagrama.h"

namespace zqv::sec1 {

void Filtra_Tecla_Numero_Proceso(const ui::TextBox& caja, int& KeyAscii) {
  KeyAscii = core::Filtra_Caracter(KeyAscii, diagrama::kFiltroNumeroProceso);
  if (KeyAscii != '.') return;
  // Emptying the box after such a point, as it once did, threw away what was typed before it and
  // kept what came after.
  const QString texto = core::Texto_Con_Tecla(caja, KeyAscii).trimmed();
  QString rechazo = core::Rechazo_Numero_Parcial(texto, false);
  if (rechazo.isEmpty() && texto.startsWith(u'.'))
    rechazo = QStringLiteral("El número de proceso debe empezar con una cifra: escriba 0.5, no .5.");
  if (rechazo.isEmpty()) return;
  ui::MsgBox(rechazo, ui::vbExclamation, core::kTituloCantidad);
  KeyAscii = 0;
}

}  // namespace zqv::sec1
