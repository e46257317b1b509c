/*
 * Edits one grid cell that holds a comma-joined list of catalogue codes, shown as a check list
 * with a text box for the entry that takes free text. Despliega takes the cell's text from
 * gsSeleccion[0] and ticks the matching entries; after that each tick or typed letter rebuilds the
 * whole value through Compone and hands it to Escribe_Valor. The flag given to the constructor
 * switches name, width, catalogue and free-text code between two variants. While marcando_ is up,
 * the change handlers return at once, so filling the controls from code does not write a
 * half-built value back.
 */
#include "sections/sec5/frmSec5_41Pop1.h"

#include "core/ui/FiltroTeclas.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Tabla54.h"

namespace zqv::sec5 {

namespace {
constexpr int kAltoListaSec5_41Pop1 = 2280;
constexpr int kArribaTextoSec5_41Pop1 = 2520;
constexpr int kAltoTextoSec5_41Pop1 = 288;
}  // namespace

frmSec5_41Pop1::frmSec5_41Pop1(dialogos::OrigenLista& origen, bool actividades)
    : DialogoLista(actividades ? QStringLiteral("frmSec5_41Pop1") : QStringLiteral("frmSec5_41Pop2"), origen),
      actividades_(actividades) {
  const int ancho = actividades ? 4200 : 3330;
  List1 = new ui::ListBox(this, QStringLiteral("List1"), ui::vbListBoxCheckbox);
  List1->Move(1, 1, ancho - 20, kAltoListaSec5_41Pop1);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, 2400, ancho - 10, 2400);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  Line2->SetPuntos(10, 2415, ancho - 10, 2415);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, kArribaTextoSec5_41Pop1, ancho - 20, kAltoTextoSec5_41Pop1);
  if (actividades) Text1->SetMaxLength(60);
  SetWidth(ancho);
  // Reads the list's bottom edge and toggles the text and both lines, so it has to come after all
  // four controls exist and the list is placed.
  Muestra_Texto_Otro(false);
  connect(List1, &ui::ListBox::ItemCheck, this, &frmSec5_41Pop1::List1_ItemCheck);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec5_41Pop1::List1_KeyPress);
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_41Pop1::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_41Pop1::Text1_KeyPress);
}

QString frmSec5_41Pop1::Clave_Otro() const { return actividades_ ? QStringLiteral("O") : QStringLiteral("OA"); }

// Reading in rowid order fixes the order of the list, and with it the order of the codes in the
// cell, because Compone walks the list from top to bottom.
void frmSec5_41Pop1::Carga_Catalogo() {
  core::Llena_Combo_Clave_Descripcion(
      *List1,
      actividades_ ? QStringLiteral("SELECT * FROM CATACTCR ORDER BY rowid")
                   : QStringLiteral("SELECT * FROM CATARPREV ORDER BY rowid"),
      0, 1);
}

void frmSec5_41Pop1::Muestra_Texto_Otro(bool visible) {
  Text1->SetVisible(visible);
  Line1->setVisible(visible);
  Line2->setVisible(visible);
  // With the text shown the height is 2520 + 288 + 30 = 2838; without it the window ends 30 below
  // the list.
  SetHeight(visible ? kArribaTextoSec5_41Pop1 + kAltoTextoSec5_41Pop1 + 30 : List1->Top() + List1->Height() + 30);
}

void frmSec5_41Pop1::Despliega() {
  Muestra_Texto_Otro(false);
  QString& celda = core::G().gsSeleccion[0];
  // Copied before the clear: `celda` refers to the shared slot itself, so its text would be gone
  // by the time the codes are split.
  const QString texto = celda;
  celda.clear();
  Marca_Claves_Celda(texto);
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

void frmSec5_41Pop1::Restablece() {
  marcando_ = true;
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  Text1->SetText(QString());
  Muestra_Texto_Otro(false);
  marcando_ = false;
}

// A code that no list entry carries ticks nothing, and so drops out of the cell the next time
// Compone rebuilds it.
void frmSec5_41Pop1::Marca_Claves_Celda(const QString& texto) {
  marcando_ = true;
  for (const ParClaveTexto& e : Divide_Lista_Claves(texto)) {
    for (int i = 0; i < List1->ListCount(); ++i) {
      if (Clave_De_Entrada(List1->List(i)) != e.clave) continue;
      List1->SetSelected(i, true);
      if (e.clave == Clave_Otro()) {
        Muestra_Texto_Otro(true);
        Text1->SetText(e.texto);
      }
    }
  }
  marcando_ = false;
}

QString frmSec5_41Pop1::Compone() const {
  std::vector<ParClaveTexto> entradas;
  for (int i = 0; i < List1->ListCount(); ++i) {
    if (!List1->Selected(i)) continue;
    const QString clave = Clave_De_Entrada(List1->List(i));
    if (clave == Clave_Otro()) {
      const QString otro = Text1->Text().trimmed();
      // Ticked but still without text, the other entry is left out, so its bare code does not
      // reach the cell.
      if (!otro.isEmpty()) entradas.push_back({clave, otro});
    } else {
      entradas.push_back({clave, QString()});
    }
  }
  const QString celda = Compone_Lista_Claves(entradas);
  // An empty selection comes back as one blank, not as an empty string.
  return celda.isEmpty() ? QStringLiteral(" ") : celda;
}

void frmSec5_41Pop1::List1_ItemCheck(int Item) {
  if (marcando_ || !Abierto() || Item < 0) return;
  // Only a change of the other entry's own tick touches its text: moving onto it keeps what was
  // typed.
  if (Clave_De_Entrada(List1->List(Item)) == Clave_Otro()) {
    // Emptying the text raises Change; under the flag Text1_Change stays quiet and the cell is
    // written once, at the end, with the new tick already in place.
    marcando_ = true;
    Text1->SetText(QString());
    marcando_ = false;
    Muestra_Texto_Otro(List1->Selected(Item));
  }
  Escribe_Valor(Compone());
}

void frmSec5_41Pop1::Text1_Change() {
  if (marcando_ || !Text1->Visible() || !Abierto()) return;
  Escribe_Valor(Compone());
}

void frmSec5_41Pop1::Avanza() {
  if (actividades_) Avanza_Columna();
  else Avanza_Con_Renglon(false, 1);
}

void frmSec5_41Pop1::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza(); });
  } else if (KeyAscii == core::kTeclaEscape) {
    Cierra();
  }
}

void frmSec5_41Pop1::Text1_KeyPress(int& KeyAscii) {
  // Neither "," nor ":" is accepted: they separate codes and texts in the cell, and typed here
  // they would split the value wrongly on the next opening.
  static const QString kAcepta = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ1234567890 ");
  if (KeyAscii == core::kTeclaEnter) {
    // Nothing is written on Enter or Esc, since Text1_Change has already sent each change to the
    // cell.
    Avanza();
    Cierra();
  } else if (KeyAscii == core::kTeclaEscape) {
    Cierra();
  } else {
    KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kAcepta);
  }
}

}  // namespace zqv::sec5
