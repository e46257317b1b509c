/*
 * Picks an estimation method from a catalogue list and, for some codes, takes a text beside it,
 * writing the result straight into the caller's grid cell. Despliega takes the cell's value from
 * gsSeleccion[0], splits it and restores item and text; from there List1_Click and Text1_Change
 * keep the cell in step. Both handlers do nothing until the dialog is open, and typed text reaches
 * the cell only while its box is visible.
 */
#include "sections/sec5/frmSec5_2Pop2.h"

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
constexpr int kAnchoSec5_2Pop2 = 3355;
constexpr int kAltoEtiqueta = 450;
// Packed with red in the low byte, then green, then blue; the constructor unpacks it in that order
// into QColor(248, 245, 252).
constexpr long kFondo = 248 + 245 * 256L + 252 * 65536L;
}  // namespace

frmSec5_2Pop2::frmSec5_2Pop2(dialogos::OrigenLista& origen)
    : DialogoLista(QStringLiteral("frmSec5_2Pop2"), origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"));
  List1->Move(1, 1, kAnchoSec5_2Pop2 - 250, 1785);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, 1920, kAnchoSec5_2Pop2 - 10, 1920);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  Line2->SetPuntos(10, 1935, kAnchoSec5_2Pop2 - 10, 1935);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("Especifique"));
  // Two lines: the long caption wraps within the dialog's width rather than lose its end.
  Label1->SetWordWrap(true);
  Label1->Move(0, 1950, kAnchoSec5_2Pop2 - 250, kAltoEtiqueta);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, 1950 + kAltoEtiqueta + 15, kAnchoSec5_2Pop2 - 250, 288);
  Text1->SetMaxLength(60);
  for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Text1)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(int(kFondo & 0xFF), int((kFondo >> 8) & 0xFF), int(kFondo >> 16)));
    w->setPalette(p);
  }
  // Showing the dialog focuses the window itself; the keys belong to its first field.
  setFocusProxy(List1);
  SetWidth(kAnchoSec5_2Pop2);
  Muestra_Texto(false);
  connect(List1, &ui::ListBox::Click, this, &frmSec5_2Pop2::List1_Click);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec5_2Pop2::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    List1_KeyPress(enter);
  });
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_2Pop2::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_2Pop2::Text1_KeyPress);
}

// The match is exact and case-sensitive, against the part of the list entry before its first
// blank. A code missing here is written bare.
bool frmSec5_2Pop2::Pide_Especificacion(const QString& codigo) {
  static const QStringList kCodigos = {
      QStringLiteral("FE"),     QStringLiteral("FE-AP42"), QStringLiteral("FE-IPCC"),
      QStringLiteral("FE-NPI"), QStringLiteral("FE-WRAP"), QStringLiteral("FE-WRI/WBCSD"),
      QStringLiteral("FE-GFB"), QStringLiteral("MM"),      QStringLiteral("OM")};
  return kCodigos.contains(codigo);
}

void frmSec5_2Pop2::Carga_Catalogo() {
  core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("SELECT * FROM CATFACEM ORDER BY rowid"), 0, 1);
}

QString frmSec5_2Pop2::Codigo_Actual() const {
  const int i = List1->ListIndex();
  if (i < 0) return {};
  const QString entrada = List1->List(i);
  const int blanco = entrada.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? entrada : entrada.left(blanco)).trimmed();
}

// With "MM" chosen and "v2" typed this gives "MM:v2". With nothing typed it gives an empty string,
// so a method still lacking its text leaves the cell blank instead of half filled.
QString frmSec5_2Pop2::Valor_Metodo() const {
  const QString codigo = Codigo_Actual();
  if (!Pide_Especificacion(codigo)) return codigo;
  const QString texto = Text1->Text().trimmed();
  return texto.isEmpty() ? QString() : codigo + u':' + texto;
}

void frmSec5_2Pop2::Muestra_Texto(bool visible) {
  Text1->SetVisible(visible);
  // Hidden, the window ends at 1995, just below the rules at 1920 and 1935. Shown, it grows to the
  // text's top 2415 plus its height 288 plus 250, or 2953.
  SetHeight(visible ? Text1->Top() + Text1->Height() + 250 : 1995);
}

void frmSec5_2Pop2::Despliega() {
  auto& g = core::G();
  const Pieza pieza = Separa_Pieza(g.gsSeleccion[0]);
  g.gsSeleccion[0].clear();
  SetWidth(kAnchoSec5_2Pop2);
  Muestra_Texto(false);
  if (!pieza.codigo.isEmpty()) {
    for (int i = 0; i < List1->ListCount(); ++i) {
      const QString entrada = List1->List(i);
      const int blanco = entrada.indexOf(QLatin1Char(' '));
      if ((blanco < 0 ? entrada : entrada.left(blanco)).trimmed() == pieza.codigo) {
        List1->SetListIndex(i);
        break;
      }
    }
  }
  // The text goes in after the item, because Text1_Change pairs it with the code selected at that
  // moment and ignores it while the box is hidden.
  if (!pieza.texto.isEmpty()) Text1->SetText(pieza.texto);
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

// Despliega neither deselects the list nor empties the text, so anything left here would show up
// at the next opening.
void frmSec5_2Pop2::Restablece() {
  if (List1->ListCount() > 0) List1->SetListIndex(-1);
  Text1->SetText(QString());
  Muestra_Texto(false);
}

// Text1 keeps its contents when the item changes: after "MM:v2", picking "OM" writes "OM:v2". The
// box is shown or hidden before the write, and the write happens only with the grid on column 7.
void frmSec5_2Pop2::List1_Click() {
  if (!Abierto() || List1->ListIndex() < 0) return;
  const bool pide = Pide_Especificacion(Codigo_Actual());
  if (pide) Label1->SetCaption(QStringLiteral("Especifique método, versión y factor con unidades"));
  Muestra_Texto(pide);
  if (origen_.Grid().Col() == 7) origen_.Grid().SetText(Valor_Metodo());
}

void frmSec5_2Pop2::Text1_Change() {
  if (!Abierto() || !Text1->Visible()) return;
  const QString texto = Text1->Text().trimmed();
  origen_.Grid().SetText(texto.isEmpty() ? QString() : Codigo_Actual() + u':' + texto);
}

void frmSec5_2Pop2::Avanza() { Avanza_Con_Renglon(false, 1); }

void frmSec5_2Pop2::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    origen_.Grid().SetText(Valor_Metodo());
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // A method that needs its text takes the keys there next.
    Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza(); });
  }
}

// Enter moves the grid on before closing. Escape only closes, with no write of its own, since
// Text1_Change has already copied each change to the cell.
void frmSec5_2Pop2::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Avanza();
    Cierra();
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else {
    KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
  }
}

}  // namespace zqv::sec5
