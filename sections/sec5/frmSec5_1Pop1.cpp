/*
 * Keeps a check list of coded modes in step with one grid cell. Carga_Catalogo fills the list for
 * the caller's category; Despliega then ticks what the text in gsSeleccion[0] names, so it needs
 * the list loaded first. From there the ticks are the source: List1_ItemCheck and Text1_Change
 * recompose the whole cell from them through Compone_Modalidades. The visibility of Text1 is
 * shared state: it tells the writing methods whether the text of the "OT" mode counts.
 */
#include "sections/sec5/frmSec5_1Pop1.h"

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Tabla51.h"
#include "sections/sec5/frmSec5_1.h"

namespace zqv::sec5 {

namespace {
constexpr int kAltoTextoSec5_1Pop1 = 288;

using core::Codigo_De_Elemento;

}  // namespace

// The signals are connected last, so building the controls and hiding the text box reaches none of
// the handlers.
frmSec5_1Pop1::frmSec5_1Pop1(dialogos::OrigenLista& origen)
    : DialogoLista(QStringLiteral("frmSec5_1Pop1"), origen) {
  List1 = new ui::ListBox(this, QStringLiteral("List1"), ui::vbListBoxCheckbox);
  List1->Move(1, 1, kAncho - 20, kAltoLista);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, 1800, kAncho - 10, 1800);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0xE0E0E0);
  Line2->SetPuntos(10, 1815, kAncho - 10, 1815);
  lblTitulo = new ui::Label(this, QStringLiteral("lblTitulo"), QStringLiteral("Otra modalidad de manejo"));
  lblTitulo->Move(0, 1920, kAncho - 60, 225);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->Move(1, 2160, kAncho - 50, kAltoTextoSec5_1Pop1);
  Muestra_Texto_Otro(false);

  connect(List1, &ui::ListBox::ItemCheck, this, &frmSec5_1Pop1::List1_ItemCheck);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec5_1Pop1::List1_KeyPress);
  connect(List1, &ui::ListBox::DblClick, this, &frmSec5_1Pop1::List1_DblClick);
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_1Pop1::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_1Pop1::Text1_KeyPress);
}

void frmSec5_1Pop1::Carga_Catalogo() {
  // The caller hands its category, not a form name, in the second element.
  const QString categoria = sFormaOrigen;
  // Cleared ahead of the category test, so an opening without a category drops the earlier
  // selection too.
  core::G().gsSeleccion[1].clear();
  if (categoria.isEmpty()) return;
  core::Llena_Combo_Clave_Descripcion(
      *List1, QStringLiteral("SELECT ctms_id, ctms_desc FROM CATMASUS WHERE ctms_cate = ? ORDER BY rowid"), 0,
      1, {categoria});
}

void frmSec5_1Pop1::Muestra_Texto_Otro(bool visible) {
  Text1->SetVisible(visible);
  lblTitulo->SetVisible(visible);
  Line1->setVisible(visible);
  Line2->setVisible(visible);
}

void frmSec5_1Pop1::Despliega() {
  SetWidth(kAncho);
  List1->Move(1, 1, kAncho - 20, kAltoLista);
  Text1->SetWidth(kAncho - 50);
  // The height starts at the list alone, 1 + 1605 = 1606 by the sizes set above.
  // Marca_Claves_Celda may then raise it to 2160 + 288 + 30 = 2478, so it has to come after this
  // line.
  SetHeight(List1->Top() + List1->Height());
  Muestra_Texto_Otro(false);
  Marca_Claves_Celda(core::G().gsSeleccion[0]);
  if (List1->isVisible() && List1->isEnabled()) List1->SetFocus();
}

void frmSec5_1Pop1::Restablece() {
  // While marcando_ is set List1_ItemCheck returns at once, so clearing the ticks does not rewrite
  // the cell entry by entry.
  marcando_ = true;
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  Text1->SetText(QString());
  Muestra_Texto_Otro(false);
  marcando_ = false;
}

// Splits the cell into pairs of code and text and ticks the first entry with each code, ignoring
// case. A code that no entry carries ticks nothing, and of several texts the last non-empty one is
// kept for Text1.
void frmSec5_1Pop1::Marca_Claves_Celda(const QString& texto) {
  QString otro;
  bool conOtro = false;
  marcando_ = true;
  for (const auto& [codigo, textoEntrada] : Divide_Modalidades(texto)) {
    for (int i = 0; i < List1->ListCount(); ++i) {
      if (Codigo_De_Elemento(List1->List(i)).compare(codigo, Qt::CaseInsensitive) != 0) continue;
      List1->SetSelected(i, true);
      if (codigo == QLatin1String("OT")) conOtro = true;
      break;
    }
    if (!textoEntrada.isEmpty()) otro = textoEntrada;
  }
  marcando_ = false;
  if (conOtro) {
    Muestra_Texto_Otro(true);
    SetHeight(Text1->Top() + Text1->Height() + 30);
    Escribe_Celda();
  }
  if (!otro.isEmpty() && Text1->Visible()) Text1->SetText(otro);
}

QString frmSec5_1Pop1::Obtiene_Claves_Marcadas() const {
  std::vector<QString> codigos;
  for (int i = 0; i < List1->ListCount(); ++i)
    if (List1->Selected(i)) codigos.push_back(Codigo_De_Elemento(List1->List(i)));
  const QString celda = Compone_Modalidades(codigos, QString());
  // A result of one blank is handed on as an empty string, so the caller can test it with isEmpty.
  return celda == QLatin1String(" ") ? QString() : celda;
}

void frmSec5_1Pop1::Escribe_Celda() {
  std::vector<QString> codigos;
  for (int i = 0; i < List1->ListCount(); ++i)
    if (List1->Selected(i)) codigos.push_back(Codigo_De_Elemento(List1->List(i)));
  // The text is passed on only while its box is visible, so the cell gets no text when "OT" is not
  // ticked.
  Escribe_Valor(Compone_Modalidades(codigos, Text1->Visible() ? Text1->Text() : QString()));
}

void frmSec5_1Pop1::List1_ItemCheck(int Item) {
  if (marcando_ || !Abierto() || Item < 0) return;
  const QString codigo = Codigo_De_Elemento(List1->List(Item));
  if (codigo == QLatin1String("OT")) {
    if (List1->Selected(Item)) {
      Muestra_Texto_Otro(true);
      SetHeight(Text1->Top() + Text1->Height() + 30);
    } else {
      Text1->SetText(QString());
      Muestra_Texto_Otro(false);
      SetHeight(List1->Top() + List1->Height());
    }
  }
  // Comes after the "OT" branch because Escribe_Celda looks at the visibility and content of
  // Text1, which that branch has just changed.
  Escribe_Celda();
}

void frmSec5_1Pop1::Text1_Change() {
  if (!Text1->Visible() || !Abierto()) return;
  const QString celda = origen_.Grid().Text();
  // "ND" and "NA" stand alone in a cell, so typing here must not replace them.
  if (celda == QLatin1String("ND") || celda == QLatin1String("NA")) return;
  origen_.Grid().SetText(Compone_Modalidades(
      [&] {
        std::vector<QString> c;
        for (int i = 0; i < List1->ListCount(); ++i)
          if (List1->Selected(i)) c.push_back(Codigo_De_Elemento(List1->List(i)));
        return c;
      }(),
      Text1->Text()));
  // For a caller that is not a frmSec5_1 the cast gives null and just the cell changes.
  if (auto* tabla = dynamic_cast<frmSec5_1*>(&origen_.Forma_Origen())) tabla->Propaga_Material();
}

void frmSec5_1Pop1::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    List1_DblClick();
  } else if (KeyAscii == core::kTeclaEscape) {
    Cierra();
  }
}

void frmSec5_1Pop1::List1_DblClick() {
  Enter_En_Lista_Con_Texto(*Text1, [this] { Avanza_Columna(); });
}

void frmSec5_1Pop1::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    Avanza_Columna();
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    Cierra();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
}

}  // namespace zqv::sec5
