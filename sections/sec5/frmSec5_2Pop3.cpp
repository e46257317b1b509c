/*
 * Edits a name and an authorisation number in two boxes and rewrites the caller's cell from both
 * at each change. Despliega splits the value handed over in gsSeleccion[0] into the boxes;
 * Campo_Change joins them again. Text1's visibility doubles as the switch for that write-back, so
 * the fields are hidden whenever the dialog itself fills or empties them.
 */
#include "sections/sec5/frmSec5_2Pop3.h"

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

namespace {
constexpr int kAnchoSec5_2Pop3 = 5115;
constexpr int kAltoSec5_2Pop3 = 1780;
}  // namespace

frmSec5_2Pop3::frmSec5_2Pop3(dialogos::OrigenLista& origen, const QString& nombre)
    : DialogoCampos(nombre, origen) {
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"));
  lblTitulo1->Move(120, 120, kAnchoSec5_2Pop3 - 240, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, 360, kAnchoSec5_2Pop3 - 60, 375);
  Text1->SetMaxLength(60);
  for (int i = 0; i < 3; ++i) {
    auto* linea = new ui::Line(this, QStringLiteral("Line%1").arg(i + 1));
    linea->SetBorderColor(i == 0 ? 0x808080 : 0xE0E0E0);
    linea->SetPuntos(10, 960 + 15 * i, kAnchoSec5_2Pop3 - 60, 960 + 15 * i);
  }
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"));
  lblTitulo2->Move(120, 1080, kAnchoSec5_2Pop3 - 240, 225);
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  Text2->Move(1, 1320, kAnchoSec5_2Pop3 - 60, 375);
  Text2->SetMaxLength(30);
  // Showing the dialog focuses the window itself; the keys belong to its first field.
  setFocusProxy(Text1);
  SetWidth(kAnchoSec5_2Pop3);
  Muestra_Campos(false);
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_2Pop3::Campo_Change);
  connect(Text2, &ui::TextBox::Change, this, &frmSec5_2Pop3::Campo_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_2Pop3::Campo_KeyPress);
  connect(Text2, &ui::TextBox::KeyPress, this, &frmSec5_2Pop3::Text2_KeyPress);
}

void frmSec5_2Pop3::Muestra_Campos(bool visible) {
  Text1->SetVisible(visible);
  Text2->SetVisible(visible);
}

void frmSec5_2Pop3::Limpia_Campos() {
  Text1->SetText(QString());
  Text2->SetText(QString());
  lblTitulo1->SetCaption(QString());
  lblTitulo2->SetCaption(QString());
}

void frmSec5_2Pop3::Despliega() {
  SetWidth(kAnchoSec5_2Pop3);
  // Hidden first, so that clearing and loading the boxes does not write half-loaded values into
  // the cell; they are shown again only once both hold their text.
  Muestra_Campos(false);
  Limpia_Campos();
  lblTitulo1->SetCaption(QStringLiteral("Nombre de la empresa prestadora de servicios"));
  lblTitulo2->SetCaption(QStringLiteral("Número de autorización"));
  auto& g = core::G();
  const QString texto = g.gsSeleccion[0];
  g.gsSeleccion[0].clear();
  // A blank cell skips the split and leaves both boxes empty.
  if (!texto.trimmed().isEmpty()) {
    const ParClaveTexto par = Divide_Clave_Texto(texto);
    Text1->SetText(par.clave);
    Text2->SetText(par.texto);
  }
  SetHeight(kAltoSec5_2Pop3);
  Muestra_Campos(true);
  if (Text1->isEnabled()) Text1->SetFocus();
}

void frmSec5_2Pop3::Restablece() {
  SetHeight(30);
  // Hiding comes before clearing: with Text1 still visible, emptying it could blank the cell just
  // edited.
  Muestra_Campos(false);
  Limpia_Campos();
}

void frmSec5_2Pop3::Campo_Change() {
  if (!Abierto() || !Text1->Visible()) return;
  origen_.Grid().SetText(Compone_Clave_Texto(Text1->Text().trimmed(), Text2->Text().trimmed()));
}

void frmSec5_2Pop3::Text2_KeyPress(int& KeyAscii) {
  // The last field supplies the step to the next column as its way on; Text1 uses the plain
  // Campo_KeyPress.
  Ultimo_Campo_KeyPress(KeyAscii, [this] { Avanza_Columna(); });
}

}  // namespace zqv::sec5
