/*
 * Edits where one movement's waste ends up, in a pop-up grid whose first data row is row 4.
 * PopupNow passes waste, movement and destination type to Abre; Llena_Destinos then shows the
 * stored destination and Guarda_Destinos writes the rows back under the same movement, together
 * with the destination type. Double clicks and typed keys share Tecla_Columna, which opens the
 * general editor for the modality and a composite editor for name, authorisation and address.
 */
#include "sections/sec4/estatal/frmSec4_1BEsta52.h"

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"

namespace zqv::sec4::estatal {

frmSec4_1BEsta52::frmSec4_1BEsta52()
    : EmergenteMovimiento(QStringLiteral("frmSec4_1BEsta52"), kColumnasDestino, kDeCantidad, kDeUnidad, false) {
  SetCaption(QString::fromUtf8("Transferencia de residuos de manejo especial  y sólidos urbanos"));
}

void frmSec4_1BEsta52::PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, long long idGEMARESOLUR,
                                int id, int /*lRen*/, const QString& idTranDest) {
  Abre(ParentForm, ParentControl, idGEMARESOLUR, id, idTranDest);
}

void frmSec4_1BEsta52::Configura_Grid() {
  Prepara_Grid(
      1000, QStringLiteral("Destino Final de los residuos"), 2, 4,
      {QString(), QString(), QStringLiteral("Modalidad de manejo"), QStringLiteral("Nombre de la Empresa"),
       QString::fromUtf8("Autorización"),
       QString::fromUtf8("Dirección de la Empresa o del sitio de destino final.") + QString(77, ' ') +
           QString::fromUtf8("Dirección: Calle, número exterior, número interior, Colonia, Municipio, "
                             "Estado, País"),
       QStringLiteral("Cantidad"), QStringLiteral("Unidad")},
      {300, 0, 2000, 2000, 2000, 4000, -1, -1});
}

void frmSec4_1BEsta52::Llena_Destinos() {
  const int n = Mov().numero;
  if (n >= 1 && n <= 3)
    lblAviso->SetCaption(QStringLiteral("Destino %1 de los residuos: ").arg(n) + Tipo_Destino());
  if (Mov().residuo == 0) return;
  if (const auto destino = Lee_Destino(core::G().gdbBase, Mov())) Escribe_Renglon(4, *destino, true);
}

// Returns true even when rows were skipped: only a failed Revisa_Numeros makes it return false,
// and Avisa_Omitidos is called once for the rows left out.
bool frmSec4_1BEsta52::Guarda_Destinos() {
  if (!Edicion->Revisa_Numeros()) return false;
  bool omitidos = false;
  for (int fila = 4; fila < mshGrid->Rows(); ++fila) {
    if (!Revisa_Renglon(fila, kDeModalidad, kDeModalidad, kDeModalidad, kDeDireccion)) {
      omitidos = true;
      continue;
    }
    Guarda_Destino(core::G().gdbBase, Mov(), Tipo_Destino(), Celdas(fila));
  }
  if (omitidos) Avisa_Omitidos();
  return true;
}

// A row whose column 1 reads as 0 was never stored, so there is nothing to delete and the result
// is false. Otherwise the deletion goes by the movement in Mov(), not by the row.
bool frmSec4_1BEsta52::Elimina_Guardado(int fila) {
  if (core::Val_Guardado(mshGrid->TextMatrix(fila, 1)) == 0) return false;
  Elimina_Destino(core::G().gdbBase, Mov());
  return true;
}

// The result is dropped: a column without an editor simply ignores the double click.
void frmSec4_1BEsta52::DobleClic_Columna(int columna) { Tecla_Columna(columna, 0); }

bool frmSec4_1BEsta52::Tecla_Columna(int columna, int KeyAscii) {
  if (columna == kDeModalidad) {
    Abre_Editor_General(columna, KeyAscii);
  } else if (columna == kDeNombre || columna == kDeAutorizacion || columna == kDeDireccion) {
    sec4::Abre_Editor_Compuesto(*this, *mshGrid, &emergentes::frmSec4_1EstaPop2::PopupNow52, KeyAscii);
  } else {
    return false;
  }
  return true;
}

}  // namespace zqv::sec4::estatal
