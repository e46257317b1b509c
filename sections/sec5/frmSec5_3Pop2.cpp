/*
 * Offers the event codes in a list under the grid cell and writes the chosen one back at once,
 * with no step to accept it. Despliega takes the cell's former content from gsSeleccion[0] and
 * replays it through List1_Click and Text1_Change, the same two handlers that serve the user. Both
 * write only while the dialog is open and restableciendo_ is false, so clearing the controls
 * leaves the cell alone. The code kEventoOtro is the one that opens the text box.
 */
#include "sections/sec5/frmSec5_3Pop2.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasTabla53.h"

namespace zqv::sec5 {

namespace {
constexpr int kAnchoSec5_3Pop2 = 5000;
constexpr int kAltoListaSec5_3Pop2 = 1875;
// The text box starts at 1875 + 360 = 2235, which leaves room above it for the two lines and the
// label.
constexpr int kArribaTextoSec5_3Pop2 = kAltoListaSec5_3Pop2 + 360;
constexpr int kAltoTextoSec5_3Pop2 = 288;
}  // namespace

frmSec5_3Pop2::frmSec5_3Pop2(dialogos::OrigenLista& origen)
    : DialogoLista(QStringLiteral("frmSec5_3Pop2"), origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"));
  List1->Move(1, 1, kAnchoSec5_3Pop2 - 20, kAltoListaSec5_3Pop2);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, kAltoListaSec5_3Pop2 + 40, kAnchoSec5_3Pop2 - 10, kAltoListaSec5_3Pop2 + 40);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  Line2->SetPuntos(10, kAltoListaSec5_3Pop2 + 55, kAnchoSec5_3Pop2 - 10, kAltoListaSec5_3Pop2 + 55);
  lblEspecifique = new ui::Label(this, QStringLiteral("lblEspecifique"), QStringLiteral("Especifique"));
  lblEspecifique->Move(60, kAltoListaSec5_3Pop2 + 100, kAnchoSec5_3Pop2 - 120, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetMaxLength(60);
  Text1->Move(1, kArribaTextoSec5_3Pop2, kAnchoSec5_3Pop2 - 50, kAltoTextoSec5_3Pop2);
  SetWidth(kAnchoSec5_3Pop2);
  Muestra_Especifique(false);
  connect(List1, &ui::ListBox::Click, this, &frmSec5_3Pop2::List1_Click);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec5_3Pop2::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this,
          [this] { Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza_Columna(); }); });
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_3Pop2::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this,
          [this](int& k) { Tecla_En_Texto_Libre(k, [this] { Avanza_Columna(); }); });
}

void frmSec5_3Pop2::Carga_Catalogo() {
  core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("SELECT * FROM CATTAC ORDER BY rowid"), 0, 1);
}

void frmSec5_3Pop2::Muestra_Especifique(bool visible) {
  Text1->SetVisible(visible);
  lblEspecifique->setVisible(visible);
  Line1->setVisible(visible);
  Line2->setVisible(visible);
  // With the text box shown the height is 2235 + 288 + 30 = 2553; otherwise the dialog ends where
  // the list ends.
  SetHeight(visible ? kArribaTextoSec5_3Pop2 + kAltoTextoSec5_3Pop2 + 30 : List1->Top() + List1->Height());
}

void frmSec5_3Pop2::Despliega() {
  SetWidth(kAnchoSec5_3Pop2);
  Muestra_Especifique(false);
  Selecciona_Valor_Actual();
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

void frmSec5_3Pop2::Selecciona_Valor_Actual() {
  // Each element is chosen in turn as a click would, so a list of codes ends on its last one.
  for (const ElementoCelda& e : Elementos_Celda(core::G().gsSeleccion[0])) {
    for (int i = 0; i < List1->ListCount(); ++i) {
      if (Clave_De_Entrada(List1->List(i)).compare(e.codigo, Qt::CaseInsensitive) != 0) continue;
      // The list may already stand on this entry. The handler is then called directly, since the
      // index does not change and cannot be relied on to raise Click.
      if (List1->ListIndex() == i)
        List1_Click();
      else
        List1->SetListIndex(i);
      break;
    }
    // The text goes in after the code: choosing "OE" has shown the box and written the key without
    // text, and this change rewrites the cell with both.
    if (!e.texto.isEmpty()) Text1->SetText(e.texto);
  }
}

void frmSec5_3Pop2::Restablece() {
  // Text1 may still be visible here, and without this flag clearing it would write an empty "OE"
  // over the cell.
  restableciendo_ = true;
  List1->SetListIndex(-1);
  Text1->SetText(QString());
  Muestra_Especifique(false);
  restableciendo_ = false;
}

void frmSec5_3Pop2::List1_Click() {
  if (restableciendo_ || !Abierto() || List1->ListIndex() < 0) return;
  const QString codigo = Clave_De_Entrada(List1->List(List1->ListIndex()));
  if (codigo != kEventoOtro) {
    // The box is hidden before it is cleared, so Text1_Change returns early and does not put "OE"
    // in the cell.
    Muestra_Especifique(false);
    Text1->SetText(QString());
  } else {
    Muestra_Especifique(true);
  }
  // "OE" alone holds a blank until its text is typed.
  Escribe_Valor(Texto_Clave_Evento(codigo, QString()));
}

void frmSec5_3Pop2::List1_KeyPress(int& KeyAscii) {
  Tecla_En_Lista_Con_Texto(KeyAscii, *Text1, [this] { Avanza_Columna(); });
}

void frmSec5_3Pop2::Text1_Change() {
  if (restableciendo_ || !Text1->Visible() || !Abierto()) return;
  origen_.Grid().SetText(Texto_Clave_Evento(kEventoOtro, Text1->Text()));
}

}  // namespace zqv::sec5
