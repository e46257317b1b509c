/*
 * Offers the units of four CATUNID types and writes the choice into the current cell and, for the
 * two unit columns, into its twin on the same row.
 */
#include "dialogs/frmSec2_2Pop2.h"

#include "core/FiltrosTeclado.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

frmSec2_2Pop2::frmSec2_2Pop2(OrigenLista& origen) : ListaSencilla(QStringLiteral("frmSec2_2Pop2"), origen) {}

void frmSec2_2Pop2::Carga_Catalogo() {
  sClavesOtro = QStringLiteral("Otra");
  Label1->SetCaption(QStringLiteral("Especifique la unidad de concentración"));
  Text1->SetMaxLength(50);
  Llena(QStringLiteral(
      "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'concentración' OR ctun_tipo = 'exceso' OR "
      "ctun_tipo = 'humo' OR ctun_tipo = 'unidad'"));
}

void frmSec2_2Pop2::Escribe_Eleccion(const QString& valor, const QString& /*codigo*/, bool /*porEleccion*/) {
  Escribe_Valor(valor);
  auto& grid = origen_.Grid();
  const int col = grid.Col();
  // The mapping runs both ways: column 7 gives 13 and 13 gives 7. Any other column gives -1, and
  // just the current cell is written. SetTextMatrix addresses the twin directly, so the grid's
  // current cell does not move.
  const int gemela = col == kColUnidadLimite     ? kColUnidadMonitoreo
                     : col == kColUnidadMonitoreo ? kColUnidadLimite
                                                  : -1;
  if (gemela >= 0) grid.SetTextMatrix(grid.Row(), gemela, valor);
}

int frmSec2_2Pop2::Filtra_Texto(int KeyAscii) const { return core::Filtra_Caracter(KeyAscii, 6); }

}  // namespace zqv::dialogos
