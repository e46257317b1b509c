/*
 * Lets the user justify a change by ticking catalogue entries and typing a free text, and keeps
 * the caller's grid cell in step. Despliega turns the cell's codes into ticks; after that the tick
 * and text handlers rebuild the whole value from Claves_Marcadas and Text1 and hand it to
 * Escribe_Valor. marcando_ is raised while code fills the controls, so that their events do not
 * write to the cell. The text box, its title and the two lines follow the tick of the kJustOtro
 * entry.
 */
#include "sections/sec5/frmSec5_6Pop1.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Tabla56.h"

namespace zqv::sec5 {

namespace {
constexpr int kAnchoSec5_6Pop1 = 6500;
constexpr int kAltoListaSec5_6Pop1 = 2505;
constexpr int kArribaTextoSec5_6Pop1 = 3000;
constexpr int kAltoTextoSec5_6Pop1 = 288;
}  // namespace

frmSec5_6Pop1::frmSec5_6Pop1(dialogos::OrigenLista& origen) : DialogoLista(QStringLiteral("frmSec5_6Pop1"), origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"), ui::vbListBoxCheckbox);
  List1->Move(1, 1, kAnchoSec5_6Pop1 - 20, kAltoListaSec5_6Pop1);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, 2640, kAnchoSec5_6Pop1 - 10, 2640);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  Line2->SetPuntos(10, 2655, kAnchoSec5_6Pop1 - 10, 2655);
  lblTitulo = new ui::Label(this, QStringLiteral("lblTitulo"), QStringLiteral("Otros tratamientos (especifique)"));
  lblTitulo->Move(60, 2760, kAnchoSec5_6Pop1 - 120, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, kArribaTextoSec5_6Pop1, kAnchoSec5_6Pop1 - 50, kAltoTextoSec5_6Pop1);
  SetWidth(kAnchoSec5_6Pop1);
  // Comes after List1 is placed, because the short height is worked out from the list's Top and
  // Height.
  Muestra_Texto_Otro(false);
  connect(List1, &ui::ListBox::ItemCheck, this, &frmSec5_6Pop1::List1_ItemCheck);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec5_6Pop1::List1_KeyPress);
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_6Pop1::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_6Pop1::Text1_KeyPress);
}

void frmSec5_6Pop1::Carga_Catalogo() {
  core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("SELECT * FROM CATJUST ORDER BY rowid"), 0, 1);
}

void frmSec5_6Pop1::Muestra_Texto_Otro(bool visible) {
  Text1->SetVisible(visible);
  lblTitulo->setVisible(visible);
  Line1->setVisible(visible);
  Line2->setVisible(visible);
  // With the text the form is 3000 + 288 + 30 = 3318 high; without it the form ends 30 below the
  // list.
  SetHeight(visible ? kArribaTextoSec5_6Pop1 + kAltoTextoSec5_6Pop1 + 30 : List1->Top() + List1->Height() + 30);
}

void frmSec5_6Pop1::Despliega() {
  Muestra_Texto_Otro(false);
  const LecturaJustificacion lectura = Lee_Claves_Celda(core::G().gsSeleccion[0]);
  // Without the flag, the tick of the first code could rewrite the cell with that code alone while
  // the rest are still being restored.
  marcando_ = true;
  for (const QString& clave : lectura.claves) {
    for (int i = 0; i < List1->ListCount(); ++i) {
      // Upper and lower case count as equal here. A code that matches no entry is passed over, and
      // the first entry that matches ends the search.
      if (Clave_Entrada_Justificacion(List1->List(i)).compare(clave, Qt::CaseInsensitive) != 0) continue;
      List1->SetSelected(i, true);
      if (Clave_Entrada_Justificacion(List1->List(i)) == kJustOtro) {
        Muestra_Texto_Otro(true);
        Text1->SetText(lectura.texto);
      }
      break;
    }
  }
  marcando_ = false;
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

void frmSec5_6Pop1::Restablece() {
  // Emptying the ticks and the text must leave the cell as it is.
  marcando_ = true;
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  Text1->SetText(QString());
  Muestra_Texto_Otro(false);
  marcando_ = false;
}

QStringList frmSec5_6Pop1::Claves_Marcadas() const {
  QStringList claves;
  for (int i = 0; i < List1->ListCount(); ++i)
    if (List1->Selected(i)) claves << Clave_Entrada_Justificacion(List1->List(i));
  return claves;
}

void frmSec5_6Pop1::List1_ItemCheck(int Item) {
  if (marcando_ || !Abierto() || Item < 0) return;
  if (Clave_Entrada_Justificacion(List1->List(Item)) == kJustOtro) {
    const bool marcado = List1->Selected(Item);
    // Text1_Change has to stay out of this: the one write at the end of the handler covers both
    // the ticks and the emptied text.
    marcando_ = true;
    Text1->SetText(QString());
    marcando_ = false;
    Muestra_Texto_Otro(marcado);
  }
  // A change of ticks writes the codes alone; the free text comes back with its next change.
  Escribe_Valor(Arma_Claves_Justificacion(Claves_Marcadas(), QString()));
}

void frmSec5_6Pop1::Text1_Change() {
  if (marcando_ || !Text1->Visible() || !Abierto()) return;
  const QString actual = origen_.Grid().Text();
  // A cell that holds one of these two codes keeps it, and the typed text is not written.
  if (actual == kJustNoSignificativo || actual == kJustNoAplica) return;
  Escribe_Valor(Arma_Claves_Justificacion(Claves_Marcadas(), Text1->Text()));
}

void frmSec5_6Pop1::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza_Columna(); });
  } else if (KeyAscii == core::kTeclaEscape) {
    Cierra();
  }
}

void frmSec5_6Pop1::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    Avanza_Columna();
    Cierra();
  } else if (KeyAscii == core::kTeclaEscape) {
    Cierra();
  } else {
    // The set keeps "," and ":" out of the text, so the cell can be read back.
    KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
  }
}

}  // namespace zqv::sec5
