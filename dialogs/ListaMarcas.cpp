/*
 * Keeps a tick list and the caller's cell in step. Despliega sizes the dialog, then turns the text
 * in gsSeleccion[0] into ticks while listo_ is off, so that restoring the ordinary ticks writes
 * nothing. From then on a tick or a typed character rebuilds the whole cell text from the ticks
 * plus the description box, and the old text is not patched. The box's own text decides whether
 * the other code is written, so it has to be emptied when that entry is unticked. Restablece turns
 * listo_ off again before it clears anything.
 */
#include "dialogs/ListaMarcas.h"

#include "core/FiltrosTeclado.h"
#include "dialogs/MarcasLista.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {
constexpr int kAltoTextoListaMarcas = 288;
}

ListaMarcas::ListaMarcas(const QString& nombre, OrigenLista& origen, Disposicion disposicion)
    : DialogoLista(nombre, origen), d_(std::move(disposicion)) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"), ui::vbListBoxCheckbox);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  lblTitulo = new ui::Label(this, QStringLiteral("lblTitulo"), d_.titulo);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Acomoda(d_.ancho, d_.altoLista);
  if (d_.largoTexto > 0) Text1->SetMaxLength(d_.largoTexto);
  Muestra_Captura_Otro(false);

  // The signals are connected last, so nothing set up above reaches the handlers.
  connect(List1, &ui::ListBox::ItemCheck, this, &ListaMarcas::List1_ItemCheck);
  connect(List1, &ui::ListBox::KeyPress, this, &ListaMarcas::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, &ListaMarcas::List1_DblClick);
  connect(Text1, &ui::TextBox::Change, this, &ListaMarcas::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &ListaMarcas::Text1_KeyPress);
}

int ListaMarcas::AltoPlegado() const { return List1->Top() + List1->Height(); }
int ListaMarcas::AltoExtendido() const { return Text1->Top() + Text1->Height() + 30; }
bool ListaMarcas::Extendida() const { return Height() >= AltoExtendido() - 45; }

void ListaMarcas::Muestra_Captura_Otro(bool visible) {
  Text1->SetVisible(visible);
  lblTitulo->SetVisible(visible);
  Line1->setVisible(visible);
}

QStringList ListaMarcas::Claves_Marcadas() const {
  QStringList claves;
  for (int i = 0; i < List1->ListCount(); ++i)
    if (List1->Selected(i)) claves << Clave_De_Entrada(List1->List(i) + QLatin1Char(' '));
  return claves;
}

// Arma_Texto_Marcas skips the other code among the ticks; only the box text brings it in. With A,
// B and OC1 ticked, OC1 as the other code and "x" typed, the result is "A,B,OC1:x"; with the box
// empty it is "A,B".
QString ListaMarcas::Valor_Celda() const {
  return Arma_Texto_Marcas(Claves_Marcadas(), d_.claveOtro, Text1->Text(), d_.otroTrasExclusiva);
}

void ListaMarcas::Acomoda(int ancho, int altoLista) {
  Acomoda_Lista_Con_Otro(*List1, *Line1, *Line2, *lblTitulo, *Text1, ancho, altoLista,
                         {150, 270, 510, kAltoTextoListaMarcas});
}

void ListaMarcas::Despliega() {
  SetHeight(0);
  // The widest entry shows whole, tick and scroll bar beside it, and every entry up to the room
  // beside the cell, as far as the frame's area lets.
  const QSize lista = Medida_Lista(*List1, d_.ancho - 20, 20, 1);
  SetWidth(lista.width() + 20);
  Acomoda(lista.width() + 20, lista.height());
  SetHeight(AltoPlegado());
  List1->SetVisible(true);
  Muestra_Captura_Otro(false);
  listo_ = false;
  Marca_Claves_Recibidas();
  listo_ = true;
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
  bDesplegado = true;
}

void ListaMarcas::Marca_Claves_Recibidas() {
  QStringList codigos;
  // One code per entry, in list order, so the positions that come back are list indexes.
  for (int i = 0; i < List1->ListCount(); ++i) codigos << Clave_De_Entrada(List1->List(i) + QLatin1Char(' '));
  const MarcasDeTexto marcas = Marcas_De_Texto(codigos, core::G().gsSeleccion[0]);
  int otro = -1;
  for (int i : marcas.posiciones) {
    // Held back until the ordinary ticks are in place, because its own tick writes the cell from
    // all of them.
    if (codigos[i] == d_.claveOtro)
      otro = i;
    else
      List1->SetSelected(i, true);
  }
  if (otro < 0) return;
  // The other entry opens its box as a user's tick would, and its description follows.
  restaurando_ = true;
  listo_ = true;
  List1->SetListIndex(otro);
  List1->SetSelected(otro, true);
  // The tick above wrote the cell while the box was still empty, so without the other code; this
  // text brings it back. From "NA,OC1:x" the cell first drops to "NA", and restaurando_ lets
  // Text1_Change past its check for that value.
  if (!marcas.textoOtro.isEmpty()) Text1->SetText(marcas.textoOtro);
  restaurando_ = false;
}

void ListaMarcas::List1_ItemCheck(int Item) {
  if (!listo_ || !List1->isVisible() || Item < 0) return;
  const QString codigo = Clave_De_Entrada(List1->List(Item) + QLatin1Char(' '));
  if (!d_.claveOtro.isEmpty() && codigo == d_.claveOtro) {
    if (List1->Selected(Item)) {
      Muestra_Captura_Otro(true);
      if (!Extendida()) SetHeight(AltoExtendido());
    } else {
      if (Extendida()) SetHeight(AltoPlegado());
      // Hidden before it is emptied: Text1_Change ignores a hidden box, so the cell is written
      // once, below, from the final state.
      Muestra_Captura_Otro(false);
      Text1->SetText(QString());
    }
  }
  Escribe_Valor(Valor_Celda());
}

void ListaMarcas::Text1_Change() {
  if (!Text1->isVisible()) return;
  // A cell of "NA" or "ND" alone takes no description from typing. The description a cell
  // already holds is put back whole while the list opens, so opening and closing keeps it.
  const QString celda = origen_.Grid().Text();
  if (!restaurando_ && (celda == QLatin1String("NA") || celda == QLatin1String("ND"))) return;
  const QString valor = Valor_Celda();
  origen_.Grid().SetText(valor);
  if (restaurando_ && celda != valor) origen_.Dibujo_De_Modificado();
}

void ListaMarcas::Avanza() { Avanza_Columna(); }

void ListaMarcas::Enter_En_Lista() {
  Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza(); });
}

void ListaMarcas::List1_DblClick() { Enter_En_Lista(); }

void ListaMarcas::List1_KeyPress(int& KeyAscii) {
  Tecla_En_Lista_Con_Texto(KeyAscii, *Text1, [this] { Avanza(); });
}

void ListaMarcas::Text1_KeyPress(int& KeyAscii) {
  Tecla_En_Texto_Libre(KeyAscii, [this] { Avanza(); });
}

// listo_ goes off and the box is hidden first, so neither clearing the ticks nor emptying the text
// writes to the cell.
void ListaMarcas::Restablece() {
  listo_ = false;
  Muestra_Captura_Otro(false);
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  Text1->SetText(QString());
}

}  // namespace zqv::dialogos
