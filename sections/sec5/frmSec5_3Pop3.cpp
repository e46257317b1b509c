/*
 * Lets several causes be ticked in a list and rebuilds the whole cell from the ticks and the two
 * texts after each change. Despliega loads the former cell from gsSeleccion[0] with bListo false,
 * so the ticks and texts it sets are not written back one by one; bListo then turns true and the
 * handlers start to write. The two text boxes have fixed places, the natural one below the human
 * one. Whenever the natural box is open the human box is therefore shown too, locked if its own
 * cause is not chosen.
 */
#include "sections/sec5/frmSec5_3Pop3.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasTabla53.h"

namespace zqv::sec5 {

namespace {
constexpr int kAnchoSec5_3Pop3 = 4500;
constexpr int kAltoListaSec5_3Pop3 = 1935;
constexpr int kAltoTextoSec5_3Pop3 = 288;
// The human box starts at 1935 + 300 = 2235 and the natural one at 2235 + 288 + 300 = 2823; each
// 300 holds a line and a label.
constexpr int kArribaHumana = kAltoListaSec5_3Pop3 + 300;
constexpr int kArribaNatural = kArribaHumana + kAltoTextoSec5_3Pop3 + 300;
}  // namespace

frmSec5_3Pop3::frmSec5_3Pop3(dialogos::OrigenLista& origen)
    : DialogoLista(QStringLiteral("frmSec5_3Pop3"), origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"), ui::vbListBoxCheckbox);
  List1->Move(1, 1, kAnchoSec5_3Pop3 - 20, kAltoListaSec5_3Pop3);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, kAltoListaSec5_3Pop3 + 30, kAnchoSec5_3Pop3 - 10, kAltoListaSec5_3Pop3 + 30);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0x808080);
  Line2->SetPuntos(10, kArribaHumana + kAltoTextoSec5_3Pop3 + 30, kAnchoSec5_3Pop3 - 10, kArribaHumana + kAltoTextoSec5_3Pop3 + 30);
  lblHumana =
      new ui::Label(this, QStringLiteral("lblHumana"), QStringLiteral("Otro evento de indole humana"));
  lblHumana->Move(60, kArribaHumana - 240, kAnchoSec5_3Pop3 - 120, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, kArribaHumana, kAnchoSec5_3Pop3 - 80, kAltoTextoSec5_3Pop3);
  lblNatural =
      new ui::Label(this, QStringLiteral("lblNatural"), QStringLiteral("Otro evento de indole natural"));
  lblNatural->Move(60, kArribaNatural - 240, kAnchoSec5_3Pop3 - 120, 225);
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  Text2->Move(1, kArribaNatural, kAnchoSec5_3Pop3 - 80, kAltoTextoSec5_3Pop3);
  SetWidth(kAnchoSec5_3Pop3);
  Muestra_Humana(false, false);
  Muestra_Natural(false);
  connect(List1, &ui::ListBox::ItemCheck, this, &frmSec5_3Pop3::List1_ItemCheck);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec5_3Pop3::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, [this] {
    if (Text1->Visible()) Text1->SetFocus();
  });
  for (ui::TextBox* t : {Text1, Text2}) {
    connect(t, &ui::TextBox::Change, this, [this, t] {
      if (bListo && t->Visible()) Escribe_Causas();
    });
    connect(t, &ui::TextBox::KeyPress, this, [this, t](int& k) { Texto_KeyPress(t == Text2, k); });
  }
}

void frmSec5_3Pop3::Carga_Catalogo() {
  core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("SELECT * FROM CATCCAEV ORDER BY rowid"), 0, 1);
}

void frmSec5_3Pop3::Muestra_Humana(bool visible, bool editable) {
  Text1->SetVisible(visible);
  lblHumana->setVisible(visible);
  Line1->setVisible(visible);
  // Read-only and empty, the human-kind box only keeps the natural-kind one in its place.
  Text1->SetLocked(!editable);
  Ajusta_Alto();
}

void frmSec5_3Pop3::Muestra_Natural(bool visible) {
  Text2->SetVisible(visible);
  lblNatural->setVisible(visible);
  Line2->setVisible(visible);
  Ajusta_Alto();
}

// Fits the height to the lowest visible box: 3161 with the natural one, 2573 with the human one
// alone, 1945 with the list alone. Text2 is tested first because Text1 is visible along with it.
void frmSec5_3Pop3::Ajusta_Alto() {
  if (Text2->Visible())
    SetHeight(kArribaNatural + kAltoTextoSec5_3Pop3 + 50);
  else if (Text1->Visible())
    SetHeight(kArribaHumana + kAltoTextoSec5_3Pop3 + 50);
  else
    SetHeight(kAltoListaSec5_3Pop3 + 10);
}

void frmSec5_3Pop3::Despliega() {
  SetWidth(kAnchoSec5_3Pop3);
  // Ticks and texts are not cleared here; that is left to Restablece.
  bListo = false;
  Muestra_Natural(false);
  Muestra_Humana(false, false);
  Selecciona_Valores_Actuales();
  bListo = true;
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

void frmSec5_3Pop3::Selecciona_Valores_Actuales() {
  const QString celda = core::G().gsSeleccion[0];
  // The value is used once: it is copied first and then emptied, so it does not stay behind in the
  // shared global.
  core::G().gsSeleccion[0].clear();
  for (const ElementoCelda& e : Elementos_Celda(celda)) {
    if (e.codigo == kCausaHumana)
      Text1->SetText(e.texto);
    else if (e.codigo == kCausaNatural)
      Text2->SetText(e.texto);
    // Codes are matched exactly here: a code in other capitals chooses nothing.
    for (int i = 0; i < List1->ListCount(); ++i)
      if (Clave_De_Entrada(List1->List(i)) == e.codigo) List1->SetSelected(i, true);
  }
  // The boxes are decided after the loop, because the two causes may stand in either order in the
  // cell. They follow the texts, not the ticks, and a text of blanks counts as none.
  const bool humana = !Text1->Text().trimmed().isEmpty();
  if (humana) Muestra_Humana(true, true);
  if (!Text2->Text().trimmed().isEmpty()) {
    if (!humana) Muestra_Humana(true, false);
    Muestra_Natural(true);
  }
}

void frmSec5_3Pop3::Restablece() {
  bListo = false;
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  Text1->SetText(QString());
  Text2->SetText(QString());
  Muestra_Natural(false);
  Muestra_Humana(false, false);
  // This must come last: Muestra_Natural and Muestra_Humana both end in Ajusta_Alto, which would
  // set the height back to 1945.
  SetHeight(30);
}

void frmSec5_3Pop3::Escribe_Causas() {
  std::vector<CausaLista> lista;
  // Every entry is passed with its tick, chosen or not, so the order of the cell comes from the
  // list and not from the order of the clicks.
  for (int i = 0; i < List1->ListCount(); ++i)
    lista.push_back({Clave_De_Entrada(List1->List(i)), List1->Selected(i)});
  // The grid marked the row when it opened the list; writing does not mark it again.
  origen_.Grid().SetText(Texto_Causas(lista, Text1->Text(), Text2->Text()));
}

void frmSec5_3Pop3::List1_ItemCheck(int Item) {
  if (!bListo || Item < 0) return;
  const QString codigo = Clave_De_Entrada(List1->List(Item));
  const bool elegido = List1->Selected(Item);
  if (codigo == kCausaHumana) {
    if (elegido) {
      Muestra_Humana(true, true);
    } else if (Text2->Visible()) {
      // Clearing a visible box already rewrites the cell through its Change handler; the call at
      // the end of this method writes the final state once more.
      Text1->SetText(QString());
      Muestra_Humana(true, false);
    } else {
      Text1->SetText(QString());
      Muestra_Humana(false, false);
    }
  } else if (codigo == kCausaNatural) {
    if (elegido) {
      if (!Text1->Visible()) Muestra_Humana(true, false);
      Muestra_Natural(true);
    } else {
      // An unlocked, visible Text1 means that the human cause is still chosen, so its box stays. A
      // locked one was only holding the place and goes away with the natural box: the height falls
      // from 3161 to 1945.
      if (!Text1->Locked() && Text1->Visible())
        Muestra_Humana(true, true);
      else
        Muestra_Humana(false, false);
      Text2->SetText(QString());
      Muestra_Natural(false);
    }
  }
  Escribe_Causas();
}

void frmSec5_3Pop3::Avanza() { Avanza_Con_Renglon(false, 1); }

void frmSec5_3Pop3::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // This runs before the boxes are tested, so that one opened by a tick made here is found
    // below.
    Marca_Resaltada_Sin_Marcas();
    // A cause that asks for its description takes the keys there next.
    if (Text1->Visible() && !Text1->Locked()) {
      Text1->SetFocus();
      return;
    }
    if (Text2->Visible()) {
      Text2->SetFocus();
      return;
    }
    Avanza();
    Cierra();
  }
}

void frmSec5_3Pop3::Texto_KeyPress(bool natural, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // While the natural box is open, Enter in the human box is used up without closing; the dialog
    // is finished from the natural box.
    if (!natural && Text2->Visible()) return;
    Avanza();
    Cierra();
  } else {
    // Set 6 keeps out "," and ":", which would break the reading of the cell.
    KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
  }
}

}  // namespace zqv::sec5
