/*
 * Lists the wastes acquired for recycling by filling in a layout and a set of overrides for the
 * base form, which drives the grid. Reading, saving and existence checks go to the database for
 * the current report, taken from the global state at each call. The overrides also tell the base
 * which columns are served by lists and which popup holds a row's origins. Two paths lead to those
 * origins: the popup over the grid, and a separate form opened by the button, which needs a row
 * with a key.
 */
#include "sections/sec4/estatal/solidos/frmResSolid3.h"

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/frmResSolid4.h"
#include "sections/sec4/estatal/solidos/frmSec4_1BEsta2.h"

namespace zqv::sec4::solidos {
namespace {

// Must match the position of the import authorisation in the headings of Diseno_Adquiridos;
// Tecla_Columna opens the text box for this column alone.
constexpr int kColAutorizacion = 5;
// What an import authorisation may hold, compared in upper case.
const QString kAutorizacion = QString::fromUtf8(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&-/");

FormaRegistroSolidos::Diseno Diseno_Adquiridos() {
  FormaRegistroSolidos::Diseno d;
  d.nombre = QStringLiteral("frmResSolid3");
  d.caption = QStringLiteral("RESIDUOS NO PELIGROSOS");
  d.seccionCfrg = QStringLiteral("[MANEJORESIDUOSSOLIDOS]");
  d.titulo1 = QStringLiteral("RESIDUOS NO PELIGROSOS");
  d.titulo2 = QString::fromUtf8(
      "Esta sección sólo aplica para la actividad de proceso de reciclaje de residuos sólidos urbanos y de "
      "manejo "
      "especial (PRR).");
  d.ancho = 10635;
  d.alto = 7395;
  d.gridIzq = 240;
  d.gridArriba = 1920;
  d.gridAncho = 9495;
  d.gridAlto = 4215;
  // Headings, widths and the upper heading row are parallel lists of nine entries, one for each
  // column from 0 to 8. A column added to one has to be added to the others, and the column
  // numbers in the overrides below shift with it.
  d.encabezados = {QString(),
                   QString(),
                   QStringLiteral("Tipo de residuo"),
                   QString::fromUtf8("Subclasificación o clasificación"),
                   QStringLiteral("Clave del residuo"),
                   QString::fromUtf8("Autorización de importación"),
                   QStringLiteral("Cantidad del Residuo"),
                   QStringLiteral("Unidad"),
                   QStringLiteral("Procedencia del residuo")};
  d.anchos = {200, 0, 1500, 1325, 1000, 1500, 1325, 1000, 1300};
  const QString grupo = QString::fromUtf8("Información del residuo adquirido para reciclaje");
  // The group title is repeated in columns 2 to 7, the six that describe the waste; column 8, the
  // origin, stays outside the group.
  d.fila0 = {QString(), QString(), grupo, grupo, grupo, grupo, grupo, grupo, QString()};
  d.requeridas = {2};
  d.marcaModificado = -1;
  d.altoTitulos = 2;
  return d;
}

}  // namespace

frmResSolid3::frmResSolid3() : FormaRegistroSolidos(Diseno_Adquiridos()) {
  cmdSiguiente->SetCaption(QStringLiteral("Procedencia"));
  Edicion->txtDato1->SetMaxLength(40);
  // After the shared handling of Enter and Esc: the characters an authorisation may hold.
  connect(Edicion->txtDato1, &ui::TextBox::KeyPress, this, &frmResSolid3::txtDato1_KeyPress);
  // This handler runs from the button, while the popup of Abre_Emergente_Renglon is a second way
  // to a row's origins.
  connect(cmdSiguiente, &ui::CommandButton::Click, this, &frmResSolid3::cmdSiguiente_Click);
}

QList<QStringList> frmResSolid3::Lee() {
  auto& g = core::G();
  return Lee_Adquiridos(g.gdbBase, g.gsReporte[0]);
}

QMap<int, int> frmResSolid3::Guarda(const QList<RenglonRegistro>& renglones) {
  auto& g = core::G();
  return Guarda_Adquiridos(g.gdbBase, g.gsReporte[0], renglones);
}

bool frmResSolid3::Existe(int numero) {
  auto& g = core::G();
  return Existe_Adquirido(g.gdbBase, g.gsReporte[0], numero);
}

MarcoManejo* frmResSolid3::Abre_Emergente_Renglon(int numero, int fila) {
  auto* emergente = new frmSec4_1BEsta2();
  emergente->PopupNow(*this, mshGrid, numero, fila);
  return emergente;
}

bool frmResSolid3::Columna_Lista(int columna) const {
  return columna == 2 || columna == 3 || columna == 4 || columna == 7;
}

bool frmResSolid3::Columna_Condicionada(int columna) const { return columna == 3 || columna == 4; }

void frmResSolid3::Tecla_Columna(int columna, int KeyAscii) {
  if (columna != kColAutorizacion) return;
  // A typed character starts the authorisation anew, through the box's own key rules; Enter
  // edits the one in the cell.
  Edicion->Abre_Texto(*Edicion->txtDato1, QString(), 40, KeyAscii);
  // The caret goes behind the character that opened the box, with nothing selected, so that the
  // next key is appended instead of replacing it.
  Edicion->txtDato1->SetSelStart(Edicion->txtDato1->Text().size());
  Edicion->txtDato1->SetSelLength(0);
}

// Control keys pass untouched, and a key already set to 0 by an earlier handler stays cancelled.
// Anything else goes through the authorisation's character set.
void frmResSolid3::txtDato1_KeyPress(int& KeyAscii) {
  if (KeyAscii == 0 || KeyAscii == ui::vbKeyBack || KeyAscii == ui::vbKeyReturn ||
      KeyAscii == ui::vbKeyEscape)
    return;
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kAutorizacion);
}

void frmResSolid3::cmdSiguiente_Click() {
  // No value means that the row has no key to work with, and nothing is opened.
  const std::optional<int> clave = Entra_A_Registro_Del_Renglon();
  if (!clave) return;
  auto* origenes = new estatal::frmResSolid4();
  origenes->SetLiberarAlDescargar(true);
  origenes->Show();
  // The key has to be set before Inicia_Captura, which starts the capture for that waste.
  origenes->Clave_RERE = *clave;
  origenes->Inicia_Captura();
  // The four boxes repeat grid columns 2 to 5, from the type of waste to the import authorisation,
  // so that the user sees which waste the origins belong to.
  for (int i = 0; i < 4; ++i) origenes->txtColumna[i]->SetText(mshGrid->TextMatrix(mshGrid->Row(), 2 + i));
}

}  // namespace zqv::sec4::solidos
