/*
 * Picks a management modality from a list and, for certain codes, takes a text beside it, with the
 * caller's cell following as the code or "code:text". Despliega selects the item that matches
 * gsSeleccion[0]; Combo1_Click decides whether the text box opens, and Text1_Change writes only
 * while it is visible. eligiendo_ mutes Combo1_Click while Restablece deselects the list.
 */
#include "sections/sec5/frmSec5_2Pop4.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec5 {

namespace {
constexpr int kAnchoSec5_2Pop4 = 6000;
constexpr int kAltoListaSec5_2Pop4 = 2520;
constexpr int kArribaTextoSec5_2Pop4 = 3000;
constexpr int kAltoTextoSec5_2Pop4 = 285;
}  // namespace

frmSec5_2Pop4::frmSec5_2Pop4(dialogos::OrigenLista& origen)
    : DialogoLista(QStringLiteral("frmSec5_2Pop4"), origen) {
  Combo1 = new ui::ListBox(this, QStringLiteral("Combo1"));
  Combo1->Move(1, 1, kAnchoSec5_2Pop4 - 20, kAltoListaSec5_2Pop4);
  for (int i = 0; i < 2; ++i) {
    auto* linea = new ui::Line(this, QStringLiteral("Line%1").arg(i + 1));
    linea->SetBorderColor(i == 0 ? 0x808080 : 0xE0E0E0);
    linea->SetPuntos(10, 2640 + 15 * i, kAnchoSec5_2Pop4 - 10, 2640 + 15 * i);
  }
  Label1 = new ui::Label(this, QStringLiteral("Label1"));
  Label1->Move(120, 2760, kAnchoSec5_2Pop4 - 240, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, kArribaTextoSec5_2Pop4, kAnchoSec5_2Pop4 - 20, kAltoTextoSec5_2Pop4);
  // Showing the dialog focuses the window itself; the keys belong to its first field.
  setFocusProxy(Combo1);
  SetWidth(kAnchoSec5_2Pop4);
  Muestra_Campo_Texto(false);
  connect(Combo1, &ui::ListBox::Click, this, &frmSec5_2Pop4::Combo1_Click);
  connect(Combo1, &ui::ListBox::KeyPress, this, &frmSec5_2Pop4::Combo1_KeyPress);
  connect(Combo1, &ui::ListBox::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    Combo1_KeyPress(enter);
  });
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_2Pop4::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_2Pop4::Text1_KeyPress);
}

// Exact match on the code before the entry's first blank. DF2 is added by hand in Carga_Catalogo,
// so its spelling has to agree in both places.
bool frmSec5_2Pop4::Pide_Texto(const QString& codigo) {
  static const QStringList kCodigos = {QStringLiteral("DF2"), QStringLiteral("OMT1"), QStringLiteral("RE3"),
                                       QStringLiteral("RE2"), QStringLiteral("RE4"),  QStringLiteral("RM7"),
                                       QStringLiteral("RS5"), QStringLiteral("OR1")};
  return kCodigos.contains(codigo);
}

void frmSec5_2Pop4::Carga_Catalogo() {
  core::Llena_Combo_Tres_Campos(*Combo1, QStringLiteral("SELECT * FROM CATMTD ORDER BY rowid"), 0, 1, 2);
  // These two follow the table's rows. They begin with the code and a blank because Codigo_Actual
  // cuts there: "DF1   Disposición final   Confinamiento" yields "DF1".
  Combo1->AddItem(QStringLiteral("DF1   Disposición final   Confinamiento"));
  Combo1->AddItem(QStringLiteral("DF2   Otro tipo de confinamiento"));
}

QString frmSec5_2Pop4::Codigo_Actual() const {
  const int i = Combo1->ListIndex();
  if (i < 0) return {};
  const QString entrada = Combo1->List(i);
  const int blanco = entrada.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? entrada : entrada.left(blanco)).trimmed();
}

void frmSec5_2Pop4::Muestra_Campo_Texto(bool visible) {
  Text1->SetVisible(visible);
  Label1->SetVisible(visible);
  // With the text: 3000 + 285 + 20 = 3305. Without it: 1 + 2520 + 20 = 2541, which also leaves the
  // rules at 2640 out of the window.
  SetHeight(visible ? kArribaTextoSec5_2Pop4 + kAltoTextoSec5_2Pop4 + 20 : 1 + kAltoListaSec5_2Pop4 + 20);
}

void frmSec5_2Pop4::Despliega() {
  SetWidth(kAnchoSec5_2Pop4);
  Muestra_Campo_Texto(false);
  const Pieza pieza = Separa_Pieza(core::G().gsSeleccion[0]);
  for (int i = 0; i < Combo1->ListCount(); ++i) {
    const QString entrada = Combo1->List(i);
    const int blanco = entrada.indexOf(QLatin1Char(' '));
    if ((blanco < 0 ? entrada : entrada.left(blanco)).trimmed() == pieza.codigo && !pieza.codigo.isEmpty()) {
      Combo1->SetListIndex(i);
      break;
    }
  }
  // The box was hidden above, so it is visible here only if selecting the item ran Combo1_Click
  // for a code that takes a text. A text stored after any other code is not restored.
  if (!pieza.texto.isEmpty() && Text1->Visible()) Text1->SetText(pieza.texto);
  if (Combo1->isEnabled()) Combo1->SetFocus();
}

void frmSec5_2Pop4::Restablece() {
  SetHeight(30);
  Text1->SetVisible(false);
  Label1->SetVisible(false);
  // Cleared after hiding, so Text1_Change returns early and the cell keeps its value.
  Text1->SetText(QString());
  eligiendo_ = true;
  Combo1->SetListIndex(-1);
  eligiendo_ = false;
}

void frmSec5_2Pop4::Combo1_Click() {
  if (eligiendo_ || !Abierto() || Combo1->ListIndex() < 0) return;
  const QString entrada = Combo1->List(Combo1->ListIndex());
  const QString codigo = Codigo_Actual();
  const int blanco = entrada.indexOf(QLatin1Char(' '));
  if (blanco >= 0) Label1->SetCaption(entrada.mid(blanco + 1).trimmed());
  if (Pide_Texto(codigo)) {
    Muestra_Campo_Texto(true);
    // The code goes in with its text, through the text's own write-back.
    origen_.Grid().SetText(QString());
  } else {
    Muestra_Campo_Texto(false);
    Text1->SetText(QString());
    origen_.Grid().SetText(codigo);
  }
}

void frmSec5_2Pop4::Text1_Change() {
  if (!Abierto() || !Text1->Visible()) return;
  const QString texto = Text1->Text().trimmed();
  origen_.Grid().SetText(texto.isEmpty() ? QString() : Codigo_Actual() + u':' + texto);
}

// Enter closes the dialog only while the text box is hidden; otherwise it passes the focus there.
// Escape closes and leaves the cell as the last choice wrote it.
void frmSec5_2Pop4::Combo1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    if (Text1->Visible()) {
      Text1->SetEnabled(true);
      Text1->SetFocus();
      return;
    }
    Avanza_Columna();
    Cierra();
  }
}

void frmSec5_2Pop4::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter || KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    // Needed when the text did not change after the item did: going from RE3 to RE2 blanks the
    // cell but keeps the typed text, and this call writes it under the new code.
    Text1_Change();
    Avanza_Columna();
    Cierra();
  } else {
    KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
  }
}

}  // namespace zqv::sec5
