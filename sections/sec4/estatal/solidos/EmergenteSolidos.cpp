/*
 * Adds to the shared pop-up frame what the solid-waste grids have in common: opening over the
 * opener's grid, choosing an editor by column and writing saved numbers back into the rows. Keys
 * and double clicks end in Abre_Editor_Columna, except for typed quantities and units, which
 * Teclea handles itself.
 */
#include "sections/sec4/estatal/solidos/EmergenteSolidos.h"

#include <QPointer>

#include "core/Globales.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "sections/sec4/EdicionResiduos.h"

namespace zqv::sec4::solidos {

EmergenteSolidos::EmergenteSolidos(const QString& nombre, int columnas)
    : MarcoManejo(nombre, columnas, false) {
  lblAviso->SetCaption(
      QStringLiteral("Transferencia de residuos no peligrosos generados por el establecimiento"));
}

void EmergenteSolidos::PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int id, int lRen) {
  // Laid with its top-left corner on the opener's grid.
  Abre_Sobre(ParentForm, ParentControl, 0, 12045, id, lRen, QString());
}

void EmergenteSolidos::Abre_Editor_Compuesto(int KeyAscii) {
  // The sec4 qualifier is needed: unqualified, the name would find this method and not the free
  // function. The form's name picks which entry of the composite editor is used.
  sec4::Abre_Editor_Compuesto(*this, *mshGrid,
                              Name() == QLatin1String("frmSec4_1BEsta") ? &emergentes::frmSec4_1EstaPop2::PopupNow
                                                                        : &emergentes::frmSec4_1EstaPop2::PopupNow2,
                              KeyAscii);
}

void EmergenteSolidos::Teclea(int& KeyAscii) {
  switch (mshGrid->Col()) {
    case 2:
      Teclea_Cantidad(KeyAscii);
      break;
    case 3:
      Teclea_Unidad(KeyAscii);
      break;
    default:
      Abre_Editor_Columna(KeyAscii);
      break;
  }
}

void EmergenteSolidos::mshGrid_DblClick() { Abre_Editor_Columna(0); }

void EmergenteSolidos::Pon_Numeros(const QList<Renglon>& renglones, const QList<int>& numeros) {
  // Numbers pair with rows by position in the lists, and fila gives the grid row, so skipped rows
  // do not shift them: rows 2 and 4 with numbers 7 and 8 put 8 in row 4.
  for (int i = 0; i < renglones.size() && i < numeros.size(); ++i)
    mshGrid->SetTextMatrix(renglones.at(i).fila, 1, QString::number(numeros.at(i)));
}

}  // namespace zqv::sec4::solidos
