/*
 * Supplies the popup for the origins of an acquired waste with its six columns and its database
 * functions. Filling and saving are left to the base class, which turns rows into records and back
 * through the conversion functions passed here.
 */
#include "sections/sec4/estatal/solidos/frmSec4_1BEsta2.h"

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "sections/sec4/estatal/solidos/RegistrosSolidos.h"

namespace zqv::sec4::solidos {

frmSec4_1BEsta2::frmSec4_1BEsta2() : EmergenteSolidos(QStringLiteral("frmSec4_1BEsta2"), 6) {}

void frmSec4_1BEsta2::Configura_Grid() {
  Configura_Base(QStringLiteral("Adquisición anual de residuos para su manejo"), 2, 800,
                 {"", "", "Cantidad", "Unidad", "Nombre del establecimiento de procedencia",
                  "Dirección del establecimiento de procedencia"},
                 {300, 0, 1800, 1800, 3000, 3000});
  // Equal text in neighbouring heading cells forms the group titles: row 1 groups name and
  // address, row 0 spans columns 2 to 5. These calls follow Configura_Base because they add to the
  // layout it sets up.
  const QString procedencia = QStringLiteral("Procedencia del residuo para su manejo");
  mshGrid->SetTextMatrix(1, 4, procedencia);
  mshGrid->SetTextMatrix(1, 5, procedencia);
  mshGrid->SetRowHeight(0, 500);
  for (int c = 2; c <= 5; ++c)
    mshGrid->SetTextMatrix(0, c, QStringLiteral("Procedencia y adquisición de residuos para su manejo"));
}

void frmSec4_1BEsta2::Llena() { Llena_Registros(Lee_Procedencias, Celdas_Procedencia); }

bool frmSec4_1BEsta2::Guarda() {
  // Only the quantity is required; unit, name and address may stay empty.
  return Guarda_Registros<Procedencia>(2, Procedencia_De_Celdas, Guarda_Procedencias);
}

void frmSec4_1BEsta2::Elimina_Numero(int numero) {
  auto& g = core::G();
  Elimina_Procedencia(g.gdbBase, g.gsReporte[0], residuo_, numero);
}

void frmSec4_1BEsta2::Abre_Editor_Columna(int KeyAscii) {
  // Columns 0 and 1 take no editor; the four data columns share the compound one.
  if (mshGrid->Col() >= 2 && mshGrid->Col() <= 5) Abre_Editor_Compuesto(KeyAscii);
}

}  // namespace zqv::sec4::solidos
