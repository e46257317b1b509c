/*
 * Binds the shared MarcoManejo grid to the final destinations of one transport. A destination is
 * found by four keys: modality, waste, transport and its own number in column 1. PopupNow keeps
 * the transport's key in transporte_, and the load, the save and the delete all pass it on with
 * the modality and waste held by the frame.
 */
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta62.h"

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"

namespace zqv::sec4 {

using manejo::kColumnasDestino;

frmSec4_1BEsta62::frmSec4_1BEsta62()
    : MarcoManejo(QStringLiteral("frmSec4_1BEsta62"), kColumnasDestino, false) {}

void frmSec4_1BEsta62::PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int idManejo, int id, int lRen,
                                const QString& moma_clve) {
  // Set before the frame opens, because Llena reads nothing while transporte_ is below 1.
  transporte_ = id;
  Abre_Sobre(ParentForm, ParentControl, 800, 13000, idManejo, lRen, moma_clve);
}

void frmSec4_1BEsta62::Configura_Grid() {
  const QString direccion = QStringLiteral("Dirección de la Empresa o del sitio de destino final.") +
                            QString(77, QLatin1Char(' ')) +
                            QStringLiteral(
                                "Dirección: Calle, número exterior, número interior, Colonia, "
                                "Municipio, Estado, País");
  Configura_Base(QStringLiteral("Destino Final de los residuos"), 3, 1000,
                 {"", "", "Modalidad de manejo", "Nombre de la Empresa", "Autorización"},
                 {300, 0, 2000, 2000, 2000, 4000});
  // The title list covers columns 0 to 4 only, although six widths are given; column 5 gets its
  // text here, after the base layout is in place.
  mshGrid->SetTextMatrix(2, 5, direccion);
}

void frmSec4_1BEsta62::Llena() {
  if (residuo_ < 1 || transporte_ < 1) return;
  QList<QStringList> filas;
  for (const manejo::CeldasDestino& c :
       manejo::Lee_Destinos(core::G().gdbBase, modalidad_, residuo_, transporte_))
    filas << QStringList(c.begin(), c.end());
  Escribe_Renglones(filas);
}

bool frmSec4_1BEsta62::Guarda() {
  // The address alone does not make a destination: the modality, name and number decide.
  return Guarda_Renglones(2, 4, [this](const QList<Renglon>& renglones) {
    QList<manejo::CeldasDestino> completos;
    for (const Renglon& r : renglones) {
      manejo::CeldasDestino c;
      // The copy goes on to the last column, past the ones that decide whether the row counts, so
      // the address in column 5 is stored with its destination.
      for (int k = 1; k < kColumnasDestino; ++k) c[k] = r.celdas.value(k);
      completos << c;
    }
    manejo::Guarda_Destinos(core::G().gdbBase, modalidad_, residuo_, transporte_, completos);
  });
}

void frmSec4_1BEsta62::Elimina_Numero(int numero) {
  manejo::Elimina_Destino(core::G().gdbBase, modalidad_, residuo_, transporte_, numero);
}

void frmSec4_1BEsta62::Teclea(int& KeyAscii) {
  // Typed names and numbers go in as the labelled pieces the save reads; the modality and the
  // address open their editors.
  switch (mshGrid->Col()) {
    case 2:
      Abre_Editor_General(2, KeyAscii);
      break;
    case 3:
      Teclea_Etiqueta(QStringLiteral("Nombre"), 150, KeyAscii);
      break;
    case 4:
      Teclea_Etiqueta(QStringLiteral("Autorización"), 50, KeyAscii);
      break;
    case 5:
      Abre_Editor_Compuesto(KeyAscii);
      break;
    default:
      break;
  }
}

void frmSec4_1BEsta62::mshGrid_DblClick() {
  // The modality has a list editor of its own; the name, the authorisation and the address open
  // the composite one.
  const int columna = mshGrid->Col();
  if (columna == 2)
    Abre_Editor_General(2);
  else if (columna >= 3 && columna <= 5)
    Abre_Editor_Compuesto();
}

}  // namespace zqv::sec4
