#include "sections/sec4/estatal/solidos/EmergenteSolidos.h"

#include <QPointer>

#include "core/Globales.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"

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
  auto& g = core::G();
  g.gsSeleccion[1] = Name();
  g.gsSeleccion[0] = mshGrid->Text();
  QPointer<emergentes::frmSec4_1EstaPop2> editor = new emergentes::frmSec4_1EstaPop2();
  if (Name() == QLatin1String("frmSec4_1BEsta"))
    editor->PopupNow(*this, *mshGrid, 0);
  else
    editor->PopupNow2(*this, *mshGrid, 0);
  if (editor) editor->Teclea_Apertura(KeyAscii);
}

void EmergenteSolidos::Teclea(int& KeyAscii) {
  switch (mshGrid->Col()) {
    case 2:
      Teclea_Cantidad(KeyAscii);
      break;
    case 3:
      Teclea_Unidad(KeyAscii);
      break;
    case 4:
      Abre_Editor_Compuesto(KeyAscii);
      break;
    default:
      break;
  }
}

void EmergenteSolidos::Pon_Numeros(const QList<Renglon>& renglones, const QList<int>& numeros) {
  for (int i = 0; i < renglones.size() && i < numeros.size(); ++i)
    mshGrid->SetTextMatrix(renglones.at(i).fila, 1, QString::number(numeros.at(i)));
}

}  // namespace zqv::sec4::solidos
