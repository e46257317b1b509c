/*
 * Supplies the popup for a generated waste's transfers with its seven columns and its database
 * functions. The base class does the filling and saving through conversion functions between grid
 * cells and records, so the column order here has to agree with those functions.
 */
#include "sections/sec4/estatal/solidos/frmSec4_1BEsta.h"

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec4/estatal/solidos/RegistrosSolidos.h"

namespace zqv::sec4::solidos {

frmSec4_1BEsta::frmSec4_1BEsta() : EmergenteSolidos(QStringLiteral("frmSec4_1BEsta"), 7) {}

void frmSec4_1BEsta::Configura_Grid() {
  Configura_Base(QStringLiteral("Transferencia de residuos no peligrosos generados"), 5, 800,
                 {"", "", "Cantidad", "Unidad", "Frecuencia de manejo", "Manejo", "Empresa de manejo"},
                 {300, 0, 1200, 1200, 2500, 2000, 3000});
}

void frmSec4_1BEsta::Llena() { Llena_Registros(Lee_Transferencias, Celdas_Transferencia); }

bool frmSec4_1BEsta::Guarda() {
  return Guarda_Registros<Transferencia>(6, Transferencia_De_Celdas, Guarda_Transferencias);
}

// The number identifies a transfer only within the report and the waste held in residuo_.
void frmSec4_1BEsta::Elimina_Numero(int numero) {
  auto& g = core::G();
  Elimina_Transferencia(g.gdbBase, g.gsReporte[0], residuo_, numero);
}

void frmSec4_1BEsta::Abre_Editor_Columna(int KeyAscii) {
  const int columna = mshGrid->Col();
  // Column 5, the management, has an editor of its own; this test must come first because the
  // range 2 to 6 below includes it.
  if (columna == 5)
    Abre_Editor_General(5, KeyAscii);
  else if (columna >= 2 && columna <= 6)
    Abre_Editor_Compuesto(KeyAscii);
}

}  // namespace zqv::sec4::solidos
