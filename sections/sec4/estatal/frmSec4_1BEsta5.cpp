/*
 * Runs the pop-up grid for the transport of one movement of a waste: it lays out the columns,
 * loads the stored transport into row 4, writes the rows back and leads on to the destination
 * pop-up. PopupNow hands the waste, movement number and destination type to Abre, and the other
 * methods read them through Mov() and Tipo_Destino(). Typed keys and double clicks both pass
 * through Tecla_Columna, which picks the editor by column. A destination opens only after
 * Existe_Transporte finds the transport in the database, so saving has to come first.
 */
#include "sections/sec4/estatal/frmSec4_1BEsta5.h"

#include <QSignalBlocker>
#include <QTimer>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/frmSec4_1BEsta52.h"

namespace zqv::sec4::estatal {
namespace {


}  // namespace

frmSec4_1BEsta5::frmSec4_1BEsta5()
    : EmergenteMovimiento(QStringLiteral("frmSec4_1BEsta5"), kColumnasTransporte, kTrCantidad, kTrUnidad, true) {
  cboTipoDestino = new ui::ComboBox(this, QStringLiteral("cboTipoDestino"));
  cboTipoDestino->hide();
  connect(cboTipoDestino, &ui::ComboBox::DropDown, this, &frmSec4_1BEsta5::cboTipoDestino_DropDown);
  connect(cboTipoDestino, &ui::ComboBox::Click, this, &frmSec4_1BEsta5::cboTipoDestino_Click);
  // The type box belongs to the cell it was opened on: still laid there after the user moved on,
  // a type chosen in it would be written into whichever cell is current by then.
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, [this] { cboTipoDestino->hide(); });
}

void frmSec4_1BEsta5::PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, long long id, int /*lRen*/,
                               int idTranDest, const QString& tipoDest) {
  Abre(ParentForm, ParentControl, id, idTranDest, tipoDest);
}

void frmSec4_1BEsta5::Configura_Grid() {
  Prepara_Grid(1300, QStringLiteral("Transporte"), 2, 7,
               {QString(), QString(), QStringLiteral("Frecuencia de transporte"), QStringLiteral("Cantidad"),
                QStringLiteral("Unidad"), QStringLiteral("Nombre del transportista"),
                QString::fromUtf8("Autorización"),
                QString::fromUtf8("Dirección: Calle, número exterior, número interior, Colonia, Municipio, "
                                  "Estado, País"),
                QString(), QStringLiteral("Destino Final")},
               {300, 0, 1300, 1300, 1500, 2000, 2000, 2900, 0, 1000});
}

void frmSec4_1BEsta5::Llena_Transportes() {
  static const QStringList kAvisos = {QStringLiteral("Primer movimiento de los residuos, Destino: "),
                                      QStringLiteral("Segundo movimiento de los residuos, Destino: "),
                                      QStringLiteral("Tercer movimiento de los residuos, Destino ")};
  const int n = Mov().numero;
  // The number check keeps the index inside the three captions: movement 2 takes kAvisos.at(1),
  // the second one, and a number outside 1 to 3 leaves the caption alone.
  if (n >= 1 && n <= 3) lblAviso->SetCaption(kAvisos.at(n - 1) + Tipo_Destino());
  if (Mov().residuo == 0) return;
  const auto transporte = Lee_Transporte(core::G().gdbBase, Mov());
  if (!transporte) return;
  // Column 1 has width 0 in Configura_Grid and carries the stored transport's mark; Abre_Destino
  // goes no further on a row where it is empty.
  mshGrid->SetTextMatrix(4, 1, transporte->at(1));
  Escribe_Renglon(4, *transporte, false);
}

// A failed Revisa_Numeros stops the save before anything is written. After that each row stands
// alone: one that fails Revisa_Renglon is skipped, the rest are stored, and the result is still
// true, with a single notice after the loop however many were left out.
bool frmSec4_1BEsta5::Guarda_Transportes() {
  if (!Edicion->Revisa_Numeros()) return false;
  bool omitidos = false;
  for (int fila = 4; fila < mshGrid->Rows(); ++fila) {
    if (!Revisa_Renglon(fila, kTrFrecuencia, kTrFrecuencia, kTrFrecuencia, kTrDireccion)) {
      omitidos = true;
      continue;
    }
    Guarda_Transporte(core::G().gdbBase, Mov(), Celdas(fila));
  }
  if (omitidos) Avisa_Omitidos();
  return true;
}

bool frmSec4_1BEsta5::Elimina_Guardado(int /*fila*/) {
  Elimina_Transporte(core::G().gdbBase, Mov());
  return true;
}

// Key 0 stands for no typed key. Tecla_Columna refuses it on the destination column, since it is
// not Enter, and that refusal lets the double click open the destination directly.
void frmSec4_1BEsta5::DobleClic_Columna(int columna) {
  if (!Tecla_Columna(columna, 0) && columna == kTrDestino) Abre_Destino();
}

bool frmSec4_1BEsta5::Tecla_Columna(int columna, int KeyAscii) {
  switch (columna) {
    case kTrFrecuencia:
      Abre_Editor_General(columna, KeyAscii);
      return true;
    case kTrNombre:
    case kTrAutorizacion:
    case kTrDireccion:
      sec4::Abre_Editor_Compuesto(*this, *mshGrid, &emergentes::frmSec4_1EstaPop2::PopupNow3, KeyAscii);
      return true;
    case kTrTipoDestino:
      if (cboTipoDestino->isHidden()) {
        cboTipoDestino->SetText(QString());
        cboTipoDestino->show();
      }
      cboTipoDestino->SetText(mshGrid->Text());
      core::Ubica_Control_En_Celda(*mshGrid, *cboTipoDestino, mshGrid->Row(), mshGrid->Col());
      core::Despliega_Combo_Con_Tecla(*cboTipoDestino, KeyAscii);
      return true;
    case kTrDestino:
      // Enter on the truck opens the destination as a double click does, as the opener's truck does;
      // once the key is handled, so that the grid's own handling of it leaves the destination in front.
      if (KeyAscii != core::kTeclaEnter) return false;
      QTimer::singleShot(0, this, [this] { Abre_Destino(); });
      return true;
    default:
      return false;
  }
}

// The list is rebuilt at each drop-down with the combo's signals blocked; otherwise clearing and
// filling it could run cboTipoDestino_Click and write into the current cell.
void frmSec4_1BEsta5::cboTipoDestino_DropDown() {
  const QSignalBlocker sinEventos(cboTipoDestino);
  cboTipoDestino->Clear();
  const QStringList tipos = {QStringLiteral("Centro de Acopio"),
                             QString::fromUtf8("Estación de Transferencia"),
                             QStringLiteral("Manejo de Residuos")};
  for (int i = 0; i < tipos.size(); ++i) {
    cboTipoDestino->AddItem(tipos.at(i));
    cboTipoDestino->SetItemData(i, i);
  }
}

void frmSec4_1BEsta5::cboTipoDestino_Click() {
  const int i = cboTipoDestino->ListIndex();
  if (i >= 0 && i <= 2) mshGrid->SetText(cboTipoDestino->List(i));
}

void frmSec4_1BEsta5::Abre_Destino() {
  const int fila = mshGrid->Row();
  if (mshGrid->TextMatrix(fila, 1).isEmpty()) return;
  Edicion->Dibujo_De_Guardado(fila);
  // The mark in column 1 only shows what the grid holds; the destination hangs on a stored
  // transport, so the database decides before the next form opens.
  if (!Existe_Transporte(core::G().gdbBase, Mov())) {
    ui::MsgBox(QStringLiteral("Guarde su información antes de continuar"), ui::vbOKOnly);
    return;
  }
  auto* destino = new frmSec4_1BEsta52();
  destino->SetLiberarAlDescargar(true);
  destino->PopupNow(*this, mshGrid, Mov().residuo, Mov().numero, fila, Tipo_Destino());
}

}  // namespace zqv::sec4::estatal
