/*
 * Offers one choice from a list and hands it to the caller through Escribe_Eleccion, from the list
 * or from the text box. Despliega measures the list, selects the entry handed over in
 * gsSeleccion[0], runs the caller's refresh and takes the focus. Picking an entry for which
 * Es_Clave_Otro holds unfolds the box below; another pick folds it away and empties it.
 * nAltoDesplegado holds the height the dialog must have and Form_Resize restores it, so code that
 * changes the height keeps bDesplegado off until both agree.
 */
#include "dialogs/ListaSencilla.h"

#include "core/FiltrosTeclado.h"
#include "core/ui/LlenaListas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {
constexpr int kAltoTextoListaSencilla = 285;
// What the dialog leaves beside its list, a pixel either side: no empty strip beside the entries.
constexpr int kMargenLista = 30;
// Under the list: the two lines, with the free text's caption and box below them when shown.
constexpr int kBajoLista = 220;
// Two lines: the longest captions wrap rather than lose their end.
constexpr int kAltoEtiqueta = 450;
}  // namespace

ListaSencilla::ListaSencilla(const QString& nombre, OrigenLista& origen) : DialogoLista(nombre, origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"));
  // Acomoda places the rest from the list's bottom edge and does not set its height, so the list
  // gets its size first.
  List1->Move(1, 1, kAnchoInicial - kMargenLista, kAltoLista);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xFFFFFF);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("Especifique"));
  Label1->SetWordWrap(true);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetMaxLength(60);
  Acomoda(kAnchoInicial);
  Muestra_Captura_Otro(false);

  connect(List1, &ui::ListBox::Click, this, &ListaSencilla::List1_Click);
  connect(List1, &ui::ListBox::DblClick, this, &ListaSencilla::List1_DblClick);
  connect(List1, &ui::ListBox::KeyPress, this, &ListaSencilla::List1_KeyPress);
  connect(Text1, &ui::TextBox::Change, this, &ListaSencilla::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &ListaSencilla::Text1_KeyPress);
}

int ListaSencilla::AltoLista() const { return List1->Top() + List1->Height() + kBajoLista; }
int ListaSencilla::AltoTexto() const { return Text1->Top() + Text1->Height() + 250; }

// With `ancho` 3355 and the list's bottom at 1831, the list is 3325 wide, the lines lie at 1876
// and 1891, the caption at 1921 and the box at 2386.
void ListaSencilla::Acomoda(int ancho) {
  const int abajo = List1->Top() + List1->Height();
  List1->SetWidth(ancho - kMargenLista);
  Line1->SetPuntos(10, abajo + 45, ancho - 10, abajo + 45);
  Line2->SetPuntos(10, abajo + 60, ancho - 10, abajo + 60);
  Label1->Move(60, abajo + 90, ancho - 120, kAltoEtiqueta);
  Text1->Move(1, abajo + 90 + kAltoEtiqueta + 15, ancho - kMargenLista, kAltoTextoListaSencilla);
}

void ListaSencilla::Muestra_Captura_Otro(bool visible) {
  Text1->SetVisible(visible);
  Label1->SetVisible(visible);
}

void ListaSencilla::Ajusta_Alto(int alto) {
  // Off during SetHeight, because Form_Resize would otherwise put back the old nAltoDesplegado.
  bDesplegado = false;
  SetHeight(alto);
  nAltoDesplegado = alto;
  bDesplegado = true;
}

void ListaSencilla::Llena(const QString& sql, const QVariantList& valores) {
  core::Llena_Combo_Clave_Descripcion(*List1, sql, 0, 1, valores);
}

void ListaSencilla::Despliega() {
  bDesplegado = false;
  SetHeight(0);
  Muestra_Captura_Otro(false);
  Mide_Lista();
  // Shown before the selection, since List1_Click does nothing while the list is hidden.
  List1->SetVisible(true);
  Selecciona_Valor_Inicial();
  const int entradas = List1->ListCount();
  Refresca_Al_Desplegar();
  // A refresh that filled the list anew measures it again.
  if (List1->ListCount() != entradas) Mide_Lista();
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
  bDesplegado = true;
}

void ListaSencilla::Mide_Lista() {
  // As wide as its widest entry and as tall as its entries, within the room beside the cell.
  const QSize lista =
      Medida_Lista(*List1, kAnchoInicial - kMargenLista, kMargenLista, List1->Top() + kBajoLista);
  const int ancho = lista.width() + kMargenLista;
  List1->SetHeight(lista.height());
  SetWidth(ancho);
  Acomoda(ancho);
  // isHidden tells whether the box itself was hidden, even while the dialog is not on screen;
  // isVisible would be false then in either case.
  const int alto = Text1->isHidden() ? AltoLista() : AltoTexto();
  SetHeight(alto);
  nAltoDesplegado = alto;
}

// Codes match in any letter case and the first matching entry is taken; with several pieces the
// last one found stays selected. An empty handed value selects nothing, and an unknown code leaves
// the selection as it was.
void ListaSencilla::Selecciona_Valor_Inicial() {
  const QString entregado = core::G().gsSeleccion[0];
  if (entregado.isEmpty()) return;
  for (const QString& parte : entregado.split(QLatin1Char(','))) {
    const Pieza pieza = Separa_Pieza(parte);
    const QString buscado = pieza.codigo.toUpper();
    for (int i = 0; i < List1->ListCount(); ++i) {
      if (Clave_De_Elemento(List1->List(i)).toUpper() == buscado) {
        List1->SetListIndex(i);
        break;
      }
    }
    // Set after the selection, as a click on an ordinary entry empties the box.
    if (!pieza.texto.isEmpty()) Text1->SetText(pieza.texto);
  }
}

QString ListaSencilla::Clave_Seleccionada() const {
  const int i = List1->ListIndex();
  return i < 0 ? QString() : Clave_De_Elemento(List1->List(i));
}

void ListaSencilla::List1_Click() {
  if (!List1->isVisible() || List1->ListIndex() < 0) return;
  const QString codigo = Clave_Seleccionada();
  QString valor;
  if (Es_Clave_Otro(codigo)) {
    Muestra_Captura_Otro(true);
    if (AltoLista() >= Height()) Ajusta_Alto(AltoTexto());
    if (Vacia_Texto_Otro()) Text1->SetText(QString());
    valor = Valor_Otro_Elegido(codigo);
  } else {
    if (Height() >= Text1->Top() + Text1->Height() - 15) Ajusta_Alto(AltoLista());
    // Hidden before it is emptied, or Text1_Change would write an empty value.
    Muestra_Captura_Otro(false);
    Text1->SetText(QString());
    valor = codigo;
  }
  Escribe_Eleccion(valor, codigo, true);
}

void ListaSencilla::Text1_Change() {
  if (!Text1->isVisible()) return;
  const QString texto = Text1->Text().trimmed();
  const QString codigo = Clave_Seleccionada();
  // Blank text writes an empty value, not the bare code: with code X, " abc " gives "X:abc" and
  // spaces alone give "".
  Escribe_Eleccion(texto.isEmpty() ? QString() : codigo + QLatin1Char(':') + texto, codigo, false);
}

void ListaSencilla::Enter_En_Lista() {
  // With the box open, Enter takes two steps: the first moves into the box, the second, from
  // there, advances and closes.
  if (Text1->isVisible()) {
    Text1->SetEnabled(true);
    Text1->SetFocus();
    return;
  }
  Avanza(false);
  Cierra();
}

void ListaSencilla::List1_DblClick() { Enter_En_Lista(); }

void ListaSencilla::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Enter_En_Lista();
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  }
}

void ListaSencilla::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Avanza(true);
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  KeyAscii = Filtra_Texto(KeyAscii);
}

void ListaSencilla::Restablece() {
  if (List1->ListCount() > 0) List1->SetListIndex(0);
  List1->SetListIndex(-1);
  Text1->SetText(QString());
}

void ListaSencilla::Form_Resize() {
  if (!bDesplegado) return;
  // Off so that the SetHeight below does not act in here a second time.
  bDesplegado = false;
  if (Height() != nAltoDesplegado) SetHeight(nAltoDesplegado);
  // Under 1030 wide the contents keep their width; at 3355 the list and the box get 3325.
  if (Width() - kMargenLista >= 1000) {
    List1->SetWidth(Width() - kMargenLista);
    Text1->SetWidth(Width() - kMargenLista);
    Line1->SetPuntos(Line1->X1(), Line1->Y1(), Width() - 30, Line1->Y2());
    Line2->SetPuntos(Line2->X1(), Line2->Y1(), Width() - 30, Line2->Y2());
  }
  bDesplegado = true;
}

}  // namespace zqv::dialogos
