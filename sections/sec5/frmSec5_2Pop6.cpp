/*
 * Edits an address as street, state and country and rewrites the caller's cell from the three
 * boxes whenever one changes. Despliega empties the boxes, then loads them from the value in
 * gsSeleccion[0]; Restablece hides and empties them. mostrando_ separates changes that belong in
 * the cell from the dialog's own clearing.
 */
#include "sections/sec5/frmSec5_2Pop6.h"

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

namespace {
constexpr int kAnchoSec5_2Pop6 = 3390;
constexpr int kAltoSec5_2Pop6 = 2040;
}  // namespace

frmSec5_2Pop6::frmSec5_2Pop6(dialogos::OrigenLista& origen, const QString& nombre)
    : DialogoCampos(nombre, origen) {
  // Builds one label and box pair and stores both through the member references. arriba is the
  // box's top and the label sits 240 above it: 360 puts the label at 120, 960 at 720 and 1560 at
  // 1320.
  auto campo = [this](ui::Label*& etiqueta, const char* nombreEtiqueta, const QString& texto,
                      ui::TextBox*& caja, const char* nombreCaja, int arriba, int largo) {
    etiqueta = new ui::Label(this, QString::fromLatin1(nombreEtiqueta), texto);
    etiqueta->Move(60, arriba - 240, kAnchoSec5_2Pop6 - 120, 225);
    caja = new ui::TextBox(this, QString::fromLatin1(nombreCaja));
    caja->Move(30, arriba, kAnchoSec5_2Pop6 - 60, 285);
    caja->SetMaxLength(largo);
    caja->SetVisible(false);
    connect(caja, &ui::TextBox::Change, this, &frmSec5_2Pop6::Campo_Change);
  };
  campo(lblDomicilio, "lblDomicilio", QStringLiteral("Domicilio"), Text2, "Text2", 360, 25);
  campo(lblCATENFED, "lblCATENFED", QStringLiteral("Estado"), Text3, "Text3", 960, 25);
  campo(lblPais, "lblPais", QStringLiteral("País"), Text1, "Text1", 1560, 20);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, Text1);
  // Showing the dialog focuses the window itself; the keys belong to its first field.
  setFocusProxy(Text2);
  SetWidth(kAnchoSec5_2Pop6);
  connect(Text2, &ui::TextBox::KeyPress, this, &frmSec5_2Pop6::Campo_KeyPress);
  connect(Text3, &ui::TextBox::KeyPress, this, &frmSec5_2Pop6::Campo_KeyPress);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_2Pop6::Text1_KeyPress);
}

QString frmSec5_2Pop6::Arma_Domicilio() const {
  return Compone_Domicilio(Text2->Text().trimmed(), Text3->Text().trimmed(), Text1->Text().trimmed(),
                           OrdenDomicilio::Editor);
}

void frmSec5_2Pop6::Despliega() {
  SetWidth(kAnchoSec5_2Pop6);
  // With the flag down, emptying the boxes cannot overwrite the cell with an empty address.
  mostrando_ = false;
  for (ui::TextBox* c : {Text2, Text3, Text1}) {
    c->SetText(QString());
    c->SetVisible(true);
  }
  SetHeight(kAltoSec5_2Pop6);
  mostrando_ = true;
  // Write-backs during the load may carry a partial address, but the load reads gsSeleccion and
  // not the grid, so the later fields still arrive; the entry is cleared only afterwards.
  Carga_Valor_Celda();
  core::G().gsSeleccion[0].clear();
  if (Text2->isEnabled()) Text2->SetFocus();
}

void frmSec5_2Pop6::Carga_Valor_Celda() {
  const Domicilio d = Divide_Domicilio(core::G().gsSeleccion[0]);
  // A part absent from the value leaves its box empty, as Despliega cleared it just before.
  if (d.pais) Text1->SetText(d.pais->trimmed());
  if (d.domicilio) Text2->SetText(d.domicilio->trimmed());
  if (d.estado) Text3->SetText(d.estado->trimmed());
}

void frmSec5_2Pop6::Restablece() {
  // Lowered before the boxes are emptied, so that the reset does not blank the cell.
  mostrando_ = false;
  SetHeight(0);
  for (ui::TextBox* c : {Text2, Text3, Text1}) {
    c->SetVisible(false);
    c->SetText(QString());
  }
}

void frmSec5_2Pop6::Campo_Change() {
  if (!mostrando_ || !Abierto()) return;
  origen_.Grid().SetText(Arma_Domicilio());
}

void frmSec5_2Pop6::Text1_KeyPress(int& KeyAscii) {
  // The country is the last field: Enter moves on to the next cell to fill, past the last row.
  Ultimo_Campo_KeyPress(KeyAscii, [this] { Avanza_Con_Renglon(false, 1); });
}

}  // namespace zqv::sec5
