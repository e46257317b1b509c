/*
 * Offers a catalogue in a drop-down and writes each pick straight into the caller's current grid
 * cell, so closing the dialog has nothing left to save. The calling form's name decides which
 * catalogue is loaded, which keys may be typed and what Enter does. Picks arrive through
 * Combo1_Click; typed codes are filtered by Combo1_KeyPress and settled by Enter_En_Combo. An
 * "other" key opens Text1, whose text then goes to the cell behind the key. The flag bDesplegado
 * separates the dialog's own resizing from the user's, so it must be down whenever code changes
 * the size.
 */
#include "dialogs/frmCombo1.h"

#include <QLineEdit>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {
constexpr int kAltoCombo = 315;
constexpr int kAltoTextoCombo1 = 285;
const QString kCaracteresCas = QStringLiteral("1234567890-NAD");
// Capitals are enough here, because Combo1_KeyPress tests the capital form of the typed key.
const QString kCaracteresClave = QStringLiteral(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ/.&");
// A CAS number has at most 15 characters; a longer text without blanks is a mistake.
constexpr int kLargoMaximoCas = 15;

// The code a text stands for: up to its first blank, trimmed, or the whole text trimmed.
QString Codigo_De_Texto(const QString& texto) {
  // "7439-89-6 HIERRO" gives "7439-89-6" and "326" gives itself. A text that starts with a blank
  // gives an empty code.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? texto : texto.left(blanco)).trimmed();
}
}  // namespace

frmCombo1::frmCombo1(OrigenLista& origen) : DialogoLista(QStringLiteral("frmCombo1"), origen) {
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"), ui::vbComboDropdown);
  Combo1->Move(0, 0, kAnchoInicial - 200, kAltoCombo);
  // The gray and the white line, which Ajusta_Ancho sets 15 units apart, look like one engraved
  // groove under the combo.
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xFFFFFF);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("#"));
  Label1->Move(60, kAltoCombo + 120, kAnchoInicial - 120, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(0, kAltoCombo + 360, kAnchoInicial - 20, kAltoTextoCombo1);
  Muestra_Captura_Otro(false);

  connect(Combo1, &ui::ComboBox::Click, this, &frmCombo1::Combo1_Click);
  connect(Combo1, &ui::ComboBox::Change, this, &frmCombo1::Combo1_Change);
  connect(Combo1, &ui::ComboBox::KeyPress, this, &frmCombo1::Combo1_KeyPress);
  connect(Combo1, &ui::ComboBox::DblClick, this, &frmCombo1::Combo1_DblClick);
  connect(Text1, &ui::TextBox::Change, this, &frmCombo1::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmCombo1::Text1_KeyPress);
}

void frmCombo1::Carga_Catalogo() {
  QString sql;
  if (Es_Equipo()) {
    sql = QStringLiteral("CATEQUIPO");
    sClavesOtro = QStringLiteral("326");
    Label1->SetCaption(QStringLiteral("Otros (especificar):"));
  } else if (Es_Cas()) {
    sql = QStringLiteral("SELECT ctsu_cas, ctsu_nsdc FROM CATSUS");
    Label1->SetCaption(QString());
  } else if (sFormaOrigen == QLatin1String("frmSec4_3_Fix")) {
    sql = QStringLiteral("CATN5293");
    Label1->SetCaption(QString());
  }
  // A caller that matches none of the branches gets an empty combo and no query.
  if (!sql.isEmpty()) core::Llena_Combo_Clave_Descripcion(*Combo1, sql, 0, 1);
}

void frmCombo1::Muestra_Captura_Otro(bool visible) {
  Text1->SetVisible(visible);
  Label1->SetVisible(visible);
}

// Form_Resize restores nAltoDesplegado while bDesplegado is up, so the flag is lowered until the
// new height is both set and recorded. It is left up on return, whatever it was before.
void frmCombo1::Ajusta_Alto(int alto) {
  bDesplegado = false;
  SetHeight(alto);
  nAltoDesplegado = alto;
  bDesplegado = true;
}

void frmCombo1::Ajusta_Ancho() {
  Combo1->SetWidth(Width() - 200);
  Text1->SetWidth(Width());
  const int y1 = Combo1->Top() + Combo1->Height() + 60;
  Line1->SetPuntos(0, y1, Width(), y1);
  Line2->SetPuntos(0, y1 + 15, Width(), y1 + 15);
}

// Lays the dialog out at its compact size, then restores the selection. With the combo at its 315
// units the height is 0 + 315 + 215 = 530, which leaves Text1 (top at 675) below the edge until an
// "other" key is chosen.
void frmCombo1::Despliega() {
  bDesplegado = false;
  SetHeight(0);
  SetWidth(kAnchoInicial);
  Combo1->SetVisible(false);
  Text1->Move(0, Text1->Top(), kAnchoInicial - 20, kAltoTextoCombo1);
  Combo1->SetVisible(true);
  Ajusta_Alto(Combo1->Top() + Combo1->Height() + 215);
  Muestra_Captura_Otro(false);
  Selecciona_Valor_Inicial();
  if (Combo1->isVisible() && Combo1->isEnabled()) Combo1->SetFocus();
  bDesplegado = true;
  Ajusta_Ancho();
  // Cleared only after Selecciona_Valor_Inicial has read it, so the next opening does not start
  // from this cell's value.
  core::G().gsSeleccion[0].clear();
}

void frmCombo1::Selecciona_Valor_Inicial() {
  const Pieza pieza = Separa_Pieza(core::G().gsSeleccion[0]);
  core::Selecciona_Elemento_Lista(*Combo1, pieza.codigo, true);
  // Text1_Change passes this text on to the cell only if Text1 is visible by now.
  Text1->SetText(pieza.texto);
}

// With nothing selected the result is empty, which no typed code can equal; Enter_En_Combo relies
// on this to spot an unlisted key.
QString frmCombo1::Clave_Seleccionada() const {
  const int i = Combo1->ListIndex();
  return i < 0 ? QString() : Clave_De_Entrada(Combo1->List(i));
}

void frmCombo1::Escribe_Codigo(const QString& valor) {
  auto& grid = origen_.Grid();
  grid.SetText(valor);
  if (Es_Equipo()) {
    // Another equipment asks for its unit again.
    grid.SetTextMatrix(grid.Row(), 8, QStringLiteral(" "));
    core::G().gsSeleccion[1].clear();
  }
  origen_.Dibujo_De_Modificado();
}

// Writes the picked key, or a blank for an "other" key until its text is typed. A hidden combo or
// a missing selection writes nothing, which lets Restablece change the selection without touching
// the grid.
void frmCombo1::Combo1_Click() {
  if (Combo1->Text().isEmpty()) {
    Combo1->SetListIndex(-1);
    Muestra_Captura_Otro(false);
    return;
  }
  if (!Combo1->isVisible() || Combo1->ListIndex() < 0) return;
  const QString codigo = Clave_Seleccionada();
  QString valor;
  if (Es_Clave_Otro(codigo)) {
    Muestra_Captura_Otro(true);
    valor = QStringLiteral(" ");
    // Grows only from the compact size: at 530 the test 530 >= 530 holds and the height becomes
    // 675 + 285 + 200 = 1160. A second "other" pick finds 530 < 1160 and leaves it alone.
    if (Combo1->Top() + Combo1->Height() + 215 >= Height()) Ajusta_Alto(Text1->Top() + Text1->Height() + 200);
  } else {
    if (Text1->Top() + Text1->Height() + 185 <= Height()) Ajusta_Alto(Combo1->Top() + Combo1->Height() + 200);
    // Hidden before it is emptied, so that Text1_Change does not write a blank into the cell on
    // the way.
    Muestra_Captura_Otro(false);
    Text1->SetText(QString());
    valor = codigo;
  }
  Escribe_Codigo(valor);
}

void frmCombo1::Combo1_Change() {
  if (!Es_Cas()) return;
  const QString texto = Combo1->Text().trimmed();
  // A text with a blank inside is taken as a code with its name and may be longer. Clearing can
  // raise Change again, but the empty text passes the test.
  if (!texto.contains(QLatin1Char(' ')) && texto.size() > kLargoMaximoCas) Combo1->SetText(QString());
}

void frmCombo1::Combo1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Enter_En_Combo();
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaRetroceso) return;
  // Only the test uses the capital; the key itself goes on as typed, and Enter_En_Combo puts the
  // code in capitals before searching the list.
  const QChar c = QChar(ushort(core::Mayuscula_Ansi(KeyAscii)));
  if (Es_Cas()) {
    // What stays of the text once the key replaces its selection.
    const QString actual = Combo1->Text().remove(Combo1->SelStart(), Combo1->SelLength()).toUpper();
    bool pasa = kCaracteresCas.contains(c);
    // Letters only spell "NA" or "ND" in an otherwise empty field.
    if (c == QLatin1Char('N')) pasa = actual.isEmpty();
    // "N" followed by "A" or "D" passes, while the "D" of "NAD" is refused because the rest is
    // then "NA".
    if (c == QLatin1Char('A') || c == QLatin1Char('D')) pasa = actual == QLatin1String("N");
    if (!pasa) {
      // A dropped key would leave another number than the one typed ("1234.75" as "123475").
      KeyAscii = 0;
      ui::MsgBox(QStringLiteral("El número CAS solo admite dígitos y guiones, o ND o NA."), ui::vbExclamation,
                 QStringLiteral("Verifique el número CAS"));
    }
  } else if (!kCaracteresClave.contains(c)) {
    // A dropped key would leave another key than the one typed ("RE-01" as "RE01").
    KeyAscii = 0;
    ui::MsgBox(QStringLiteral("La clave solo admite %1").arg(core::Descripcion_Conjunto(kCaracteresClave)),
               ui::vbExclamation, QStringLiteral("Verifique la clave"));
  }
}

void frmCombo1::Combo1_DblClick() { Enter_En_Combo(); }

void frmCombo1::Teclea_Apertura(int KeyAscii) {
  if (KeyAscii <= 32 || !Combo1->isVisible() || !Combo1->lineEdit()) return;
  // Selecting everything makes the key replace the preselected entry. Combo1_KeyPress then sees an
  // empty rest, so an opening "N" passes in the CAS list.
  Combo1->lineEdit()->selectAll();
  ui::Teclea_Caracter(*Combo1, KeyAscii);
}

// Ends the typing in the combo. While Text1 is visible Enter only moves there; otherwise the typed
// code is looked up and the caller's own rule decides whether the cell is rewritten, the cursor
// advances and the dialog closes.
void frmCombo1::Enter_En_Combo() {
  if (Text1->isVisible()) {
    Text1->SetEnabled(true);
    Text1->SetFocus();
    return;
  }
  auto& grid = origen_.Grid();
  const QString codigo = Codigo_De_Texto(Combo1->Text());
  if (!codigo.isEmpty()) core::Selecciona_Elemento_Lista(*Combo1, codigo.toUpper(), true);
  if (sFormaOrigen == QLatin1String("frmSec4_3_Fix")) {
    // Only a miss is written here; for a listed key the cell depends on what Combo1_Click wrote.
    if (Combo1->ListIndex() < 0) grid.SetText(QString());
    Avanza_Columna();
    Cierra();
  } else if (Es_Cas()) {
    // A substance outside the catalogue is still a valid CAS number for the report.
    grid.SetText(codigo);
    origen_.Dibujo_De_Modificado();
    Avanza_Columna();
    Cierra();
  } else if (Es_Equipo()) {
    // A typed key that is no entry of the catalogue would leave the cell empty without a word: the
    // list stays open and says so.
    if (!codigo.isEmpty() && Clave_Seleccionada().compare(codigo, Qt::CaseInsensitive) != 0) {
      ui::MsgBox(QStringLiteral("La clave \"%1\" no está en la lista de equipos.\r\nElija una de la lista; para "
                                "otro equipo, maquinaria o actividad elija 326.")
                     .arg(codigo),
                 ui::vbExclamation, QStringLiteral("Verifique la clave"));
      Combo1->SetFocus();
      return;
    }
    // The dialog stays open for the description: a first Enter on "326" selects it, and with Text1
    // showing the next one moves the focus there.
    if (Es_Clave_Otro(codigo)) return;
    Avanza_Columna();
    grid.SetLeftCol(grid.Col());
    Cierra();
  } else {
    Cierra();
  }
}

// Joins key and text, as in "326:Horno". An empty text leaves a blank in the cell, not a bare key.
void frmCombo1::Escribe_Texto_Otro() {
  const QString texto = Text1->Text().trimmed();
  origen_.Grid().SetText(texto.isEmpty() ? QStringLiteral(" ")
                                         : Clave_Seleccionada() + QLatin1Char(':') + texto);
  origen_.Dibujo_De_Modificado();
}

void frmCombo1::Text1_Change() {
  if (Text1->isVisible()) Escribe_Texto_Otro();
}

void frmCombo1::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Must come before Avanza_Columna, because the text goes to whichever cell is current.
    Escribe_Texto_Otro();
    auto& grid = origen_.Grid();
    Avanza_Columna();
    grid.SetLeftCol(grid.Col());
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
}

void frmCombo1::Restablece() {
  Text1->SetText(QString());
  // Hidden before the selection changes, so that Combo1_Click returns without writing the first
  // entry into the caller's cell.
  Combo1->SetVisible(false);
  Combo1->SetListIndex(-1);
  if (Combo1->ListCount() > 0) Combo1->SetListIndex(0);
}

// Lets the user change the width but puts the height back. The flag stays down meanwhile, so the
// resizes made here do not enter this method again.
void frmCombo1::Form_Resize() {
  if (!bDesplegado) return;
  bDesplegado = false;
  if (Height() != nAltoDesplegado) SetHeight(nAltoDesplegado);
  Ajusta_Ancho();
  bDesplegado = true;
}

}  // namespace zqv::dialogos
