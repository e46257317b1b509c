/*
 * Edits an address in three boxes, street address, state and country, and joins them into one cell
 * at each keystroke. Despliega shows the boxes and fills them from gsSeleccion[0]; Caja_Change
 * then rebuilds the cell from all three. A box writes only while it is visible and the dialog is
 * open, so the order of showing, filling, hiding and clearing matters.
 */
#include "sections/sec5/frmSec5_3Pop7.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasSeccion5.h"
#include "sections/sec5/frmSec5_3Pop6.h"

namespace zqv::sec5 {

namespace {
constexpr int kAncho = 4200;
constexpr int kAlto = 2040;
// The lowest byte is red: 0xF8 is 248, 0xF5 is 245 and 0xFC is 252.
constexpr long kFondoCaja = 0xFCF5F8;  // RGB (248, 245, 252)
}  // namespace

frmSec5_3Pop7::frmSec5_3Pop7(dialogos::OrigenLista& origen) : DialogoLista(QStringLiteral("frmSec5_3Pop7"), origen) {
  struct Caja {
    // The address of the member pointer, so that the loop can store each new box in its member.
    ui::TextBox** caja;
    const char* nombre;
    const char* etiqueta;
    const char* nombreEtiqueta;
    int arriba;
    int largo;
  };
  // The array runs from top to bottom in steps of 600, enough for a label of 240 and a box of 285.
  // Text1 is the last box, not the first.
  const Caja cajas[] = {{&Text2, "Text2", "Domicilio", "lblDomicilio", 120, 25},
                        {&Text3, "Text3", "Estado", "lblCATENFED", 720, 25},
                        {&Text1, "Text1", "País", "lblPais", 1320, 20}};
  for (const Caja& c : cajas) {
    auto* etiqueta = new ui::Label(this, QString::fromLatin1(c.nombreEtiqueta), QString::fromUtf8(c.etiqueta));
    etiqueta->Move(30, c.arriba, kAncho - 60, 240);
    auto* caja = new ui::TextBox(this, QString::fromLatin1(c.nombre));
    caja->SetMaxLength(c.largo);
    caja->SetBackColor(kFondoCaja);
    caja->Move(30, c.arriba + 240, kAncho - 60, 285);
    caja->SetVisible(false);
    *c.caja = caja;
    connect(caja, &ui::TextBox::Change, this, &frmSec5_3Pop7::Caja_Change);
    connect(caja, &ui::TextBox::KeyPress, this, [this, caja](int& k) { Caja_KeyPress(caja, k); });
  }
  SetWidth(kAncho);
}

void frmSec5_3Pop7::Despliega() {
  SetWidth(kAncho);
  for (ui::TextBox* c : {Text2, Text3, Text1}) c->SetVisible(true);
  SetHeight(kAlto);
  Lee_Domicilio_Celda();
  core::G().gsSeleccion[0].clear();
  if (Text2->isEnabled() && Text2->isVisible()) Text2->SetFocus();
}

void frmSec5_3Pop7::Lee_Domicilio_Celda() {
  // The pieces are taken from the global before any box changes. The first SetText rewrites the
  // cell with the other boxes as they stand, so the cell could not serve as the source for the
  // rest.
  const Domicilio d = Divide_Domicilio(core::G().gsSeleccion[0]);
  // The boxes are shown: each value read rewrites the cell in the editor's order, as typing does.
  if (d.domicilio) Text2->SetText(*d.domicilio);
  if (d.estado) Text3->SetText(*d.estado);
  if (d.pais) Text1->SetText(*d.pais);
}

void frmSec5_3Pop7::Restablece() {
  // Hiding comes before clearing; in visible boxes the clearing would wipe the address from the
  // cell.
  for (ui::TextBox* c : {Text2, Text3, Text1}) c->SetVisible(false);
  SetHeight(0);
  for (ui::TextBox* c : {Text2, Text3, Text1}) c->SetText(QString());
}

void frmSec5_3Pop7::Caja_Change() {
  auto* caja = qobject_cast<ui::TextBox*>(sender());
  if (!caja || !caja->Visible() || !Abierto()) return;
  origen_.Grid().SetText(Compone_Domicilio(Text2->Text(), Text3->Text(), Text1->Text(), OrdenDomicilio::Editor));
}

void frmSec5_3Pop7::Caja_KeyPress(ui::TextBox* caja, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Only the country box, the last one, finishes the edit; in the other two Enter is used up and
    // the focus stays.
    if (caja != Text1) return;
    Avanza_Con_Renglon(false, 1);
    Cierra();
  } else {
    KeyAscii = Filtra_Pieza_Celda(KeyAscii);
  }
}

}  // namespace zqv::sec5
