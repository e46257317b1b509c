/*
 * Edits a cell that holds two texts joined by a colon, in two boxes whose captions and length
 * limits depend on the calling section. Despliega takes the handed value from G().gsSeleccion[0],
 * splits it while the boxes are hidden and then shows them; after that each change in either box
 * rewrites the whole cell through Escribe_Textos. Enter in the second box moves the grid on and
 * closes the dialog, and Escape in either closes it without undoing what was already written.
 */
#include "dialogs/frmTextos1.h"

#include "core/ui/FiltroTeclas.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {
// Neither set contains the colon, because it separates the two texts in the cell and a typed one
// would shift the split at the next opening.
const QString kCaracteresTexto1 = QStringLiteral("&ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ- 1234567890.");
// Built from the set above, so it must stay below it. The slash is allowed just in the second
// text, which takes a date for frmSec4_3P2.
const QString kCaracteresTexto2 = kCaracteresTexto1 + QLatin1Char('/');
}  // namespace

frmTextos1::frmTextos1(OrigenLista& origen) : DialogoLista(QStringLiteral("frmTextos1"), origen) {
  lblTituloP = new ui::Label(this, QStringLiteral("lblTituloP"));
  lblTituloP->Move(0, 60, kAncho, 450);
  lblTituloP->SetWordWrap(true);
  lblTituloP->SetAlignment(2);
  QFont negrita = lblTituloP->font();
  negrita.setBold(true);
  lblTituloP->setFont(negrita);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, 555, kAncho - 60, 555);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xFFFFFF);
  Line2->SetPuntos(10, 570, kAncho - 60, 570);
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"));
  lblTitulo1->Move(120, 660, kAncho - 260, 255);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(120, 930, kAncho - 260, 315);
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"));
  lblTitulo2->Move(120, 1350, kAncho - 260, 255);
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  Text2->Move(120, 1620, kAncho - 260, 315);

  connect(Text1, &ui::TextBox::Change, this, &frmTextos1::Text1_Change);
  connect(Text2, &ui::TextBox::Change, this, &frmTextos1::Text2_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmTextos1::Text1_KeyPress);
  connect(Text2, &ui::TextBox::KeyPress, this, &frmTextos1::Text2_KeyPress);
}

// Visibility also acts as the write switch: the Change handlers ignore a hidden box.
void frmTextos1::Muestra_Textos(bool visible) {
  Text1->SetVisible(visible);
  Text2->SetVisible(visible);
}

void frmTextos1::Limpia_Textos() {
  Text1->SetText(QString());
  Text2->SetText(QString());
  lblTitulo1->SetCaption(QString());
  lblTitulo2->SetCaption(QString());
}

void frmTextos1::Carga_Catalogo() { Muestra_Textos(false); }

void frmTextos1::Despliega() {
  SetWidth(kAncho);
  Text1->SetWidth(kAncho - 260);
  Text2->SetWidth(kAncho - 260);
  lblTituloP->Move(0, lblTituloP->Top(), kAncho, lblTituloP->Height());
  SetHeight(0);
  Limpia_Textos();
  if (sFormaOrigen == QLatin1String("frmSec4_3P2")) {
    lblTituloP->SetCaption(QStringLiteral("Prórroga para el almacenamiento de residuos peligrosos"));
    lblTitulo1->SetCaption(QStringLiteral("Número de oficio"));
    Text1->SetMaxLength(40);
    lblTitulo2->SetCaption(QStringLiteral("Fecha de expedición"));
    Text2->SetMaxLength(60);
  } else if (sFormaOrigen == QLatin1String("frmSec4_3_Fix")) {
    const int col = origen_.Grid().Col();
    // Just columns 3 and 4 hold such a pair in this section; from any other the dialog unloads
    // before it reads the handed value.
    if (col != 3 && col != 4) {
      Unload();
      return;
    }
    lblTituloP->SetCaption(
        col == 3 ? QStringLiteral("Datos del recolector y transportista")
                 : QStringLiteral("Empresa prestadora de servicios para manejo de residuos peligrosos"));
    lblTitulo1->SetCaption(QStringLiteral("Nombre"));
    Text1->SetMaxLength(40);
    lblTitulo2->SetCaption(QStringLiteral("Número de autorización"));
    Text2->SetMaxLength(30);
  }
  // The boxes are filled before they are shown; in the other order, setting the first text would
  // write the cell without the second.
  Carga_Textos();
  SetHeight(kAlto);
  Muestra_Textos(true);
  if (Text1->isEnabled() && Text1->isVisible()) Text1->SetFocus();
}

void frmTextos1::Carga_Textos() {
  auto& g = core::G();
  const QString entregado = g.gsSeleccion[0];
  // The handed value is used once, so a later opening cannot pick it up again.
  g.gsSeleccion[0].clear();
  if (entregado.isEmpty()) return;
  // The first colon splits: "AB:12-3" gives "AB" and "12-3", and "AB:1:2" gives "AB" and "1:2".
  // Without a colon the whole value is the first text.
  const int dosPuntos = entregado.indexOf(QLatin1Char(':'));
  if (dosPuntos < 0) {
    Text1->SetText(entregado.trimmed());
    return;
  }
  Text1->SetText(entregado.left(dosPuntos).trimmed());
  Text2->SetText(entregado.mid(dosPuntos + 1).trimmed());
}

void frmTextos1::Escribe_Textos() {
  const QString texto1 = Text1->Text().trimmed();
  const QString texto2 = Text2->Text().trimmed();
  // The second text counts only beside a first one: "" with "12" empties the cell, "AB" with ""
  // writes "AB" with no colon, and both give "AB:12".
  Escribe_Valor(texto1.isEmpty()   ? QString()
                : texto2.isEmpty() ? texto1
                                   : texto1 + QLatin1Char(':') + texto2);
}

void frmTextos1::Text1_Change() {
  if (isVisible() && Text1->isVisible()) Escribe_Textos();
}

void frmTextos1::Text2_Change() {
  if (isVisible() && Text2->isVisible()) Escribe_Textos();
}

void frmTextos1::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEnter) {
    // Enter is swallowed here and neither moves on nor closes; that is left to the second box.
    KeyAscii = 0;
    return;
  }
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kCaracteresTexto1);
}

void frmTextos1::Text2_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Nothing has to be saved first, since each change has already written the cell.
    Avanza();
    Cierra();
    return;
  }
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kCaracteresTexto2);
}

void frmTextos1::Avanza() {
  auto& grid = origen_.Grid();
  if (sFormaOrigen == QLatin1String("frmSec4_3_Fix")) {
    Avanza_Con_Renglon(false, 1);
    grid.setFocus(Qt::OtherFocusReason);
  } else if (sFormaOrigen == QLatin1String("frmSec4_3P2")) {
    // After the pair, entry goes on at column 1 of the row below, or, from the last row, after the
    // caller is asked for a new one.
    if (Ultimo_Renglon())
      origen_.Agrega_Renglon_a_Grid();
    else
      grid.SetRow(grid.Row() + 1);
    grid.SetCol(1);
  }
}

void frmTextos1::Restablece() {
  Limpia_Textos();
  Muestra_Textos(false);
}

}  // namespace zqv::dialogos
