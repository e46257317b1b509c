/*
 * Binds the shared MarcoManejo grid to the transports of one waste. PopupNow opens it for a waste
 * and a modality, Llena turns the stored records into rows and Guarda turns the rows back into
 * records. Each database call is keyed by modalidad_ and residuo_, and the number in column 1
 * tells the transports of one waste apart. Keys and double clicks are dispatched by the current
 * column, and the last column leads to a second grid with the destinations of a transport that is
 * already stored.
 */
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta6.h"

#include <QTimer>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/MensajesEstatales.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta62.h"

namespace zqv::sec4 {

using manejo::kColumnasTransporte;

frmSec4_1BEsta6::frmSec4_1BEsta6()
    : MarcoManejo(QStringLiteral("frmSec4_1BEsta6"), kColumnasTransporte, true) {}

void frmSec4_1BEsta6::PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int id, int lRen,
                               const QString& moma_clve) {
  Abre_Sobre(ParentForm, ParentControl, 1000, 13700, id, lRen, moma_clve);
}

void frmSec4_1BEsta6::Configura_Grid() {
  Configura_Base(QStringLiteral("Transporte"), 6, 1300,
                 {"", "", "Cantidad", "Unidad", "Nombre del transportista", "Autorización",
                  "Dirección: Calle, número exterior, número interior, Colonia, Municipio, Estado, País",
                  "Frecuencia de transporte", "Destino Final de los residuos"},
                 {300, 0, 1200, 1200, 2000, 1500, 2500, 1800, 1300});
}

void frmSec4_1BEsta6::Llena() {
  // Without a waste number there is nothing to look up, so the grid keeps its configured state.
  if (residuo_ < 1) return;
  QList<QStringList> filas;
  // The last column holds the row's icon, no stored text.
  for (const manejo::CeldasTransporte& c : manejo::Lee_Transportes(core::G().gdbBase, modalidad_, residuo_))
    filas << QStringList(c.begin(), c.end() - 1);
  Escribe_Renglones(filas);
}

bool frmSec4_1BEsta6::Guarda() {
  return Guarda_Renglones(2, kColumnasTransporte - 2, [this](const QList<Renglon>& renglones) {
    QList<manejo::CeldasTransporte> completos;
    for (const Renglon& r : renglones) {
      manejo::CeldasTransporte c;
      // The copy starts at column 1 so that the row's number travels with its data, and stops
      // before the icon column. A cell the row lacks becomes an empty text through value().
      for (int k = 1; k < kColumnasTransporte - 1; ++k) c[k] = r.celdas.value(k);
      completos << c;
    }
    manejo::Guarda_Transportes(core::G().gdbBase, modalidad_, residuo_, completos);
  });
}

void frmSec4_1BEsta6::Elimina_Numero(int numero) {
  manejo::Elimina_Transporte(core::G().gdbBase, modalidad_, residuo_, numero);
}

void frmSec4_1BEsta6::Teclea(int& KeyAscii) {
  switch (mshGrid->Col()) {
    case 2:
      Teclea_Cantidad(KeyAscii);
      break;
    case 3:
      Teclea_Unidad(KeyAscii);
      break;
    case 4:
      Teclea_Etiqueta(QStringLiteral("Nombre"), 150, KeyAscii);
      break;
    case 5:
      Teclea_Etiqueta(QStringLiteral("Autorización"), 50, KeyAscii);
      break;
    // The address and the frequency open their editors as a double click does, the key their first.
    case 6:
      Abre_Editor_Compuesto(KeyAscii);
      break;
    case 7:
      Abre_Editor_General(7, KeyAscii);
      break;
    case kColumnasTransporte - 1:
      // Enter on the destination's picture opens it as a double click does, once the key is handled,
      // so that the grid's own handling of it leaves the destination in front.
      if (KeyAscii == core::kTeclaEnter) QTimer::singleShot(0, this, [this] { Abre_Destinos(); });
      break;
    default:
      break;
  }
}

void frmSec4_1BEsta6::mshGrid_DblClick() {
  // Here columns 2 to 6 share the composite editor, while Teclea handles a typed key in columns 2
  // to 5 by the kind of cell.
  const int columna = mshGrid->Col();
  if (columna >= 2 && columna <= 6)
    Abre_Editor_Compuesto();
  else if (columna == 7)
    Abre_Editor_General(7);
  else if (columna == kColumnasTransporte - 1)
    Abre_Destinos();
}

void frmSec4_1BEsta6::Abre_Destinos() {
  const int fila = mshGrid->Row();
  if (mshGrid->TextMatrix(fila, 1).isEmpty()) return;
  mshGrid->SetTag(QString::number(fila));
  Edicion->Marca_Renglon_Captura(fila, true, QString());
  const int numero = mshGrid->TextMatrix(fila, 1).trimmed().toInt();
  // Destinations are stored under the transport's number, so a row that was typed but not yet
  // saved ends with the message instead of a grid whose rows would have no parent.
  if (!manejo::Transporte_Guardado(core::G().gdbBase, modalidad_, residuo_, numero)) {
    ui::MsgBox(mensajes::kGuardeAntes, ui::vbOKOnly);
    return;
  }
  auto* destinos = new frmSec4_1BEsta62();
  destinos->PopupNow(*this, mshGrid, residuo_, numero, fila, modalidad_.clave);
}

}  // namespace zqv::sec4
