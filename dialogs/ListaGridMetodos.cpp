/*
 * Shows a catalogue in a grid where the user ticks codes and gives some of them a description, and
 * writes the result into the caller's cell as a comma-separated list. Carga_Catalogo fills the
 * rows, Despliega ticks the codes the cell already held, and each later tick or keystroke in Text1
 * rebuilds the whole list from the grid through Escribe_Lista_En_Celda. The grid itself is the
 * state: column 0 holds the tick, 1 the code, 2 the description as edited and 4 the catalogue's
 * own. Text1 edits column 2 of the current row, so the current row must be right before the editor
 * opens or the list is written.
 */
#include "dialogs/ListaGridMetodos.h"

#include <QPainter>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {

constexpr int kAnchoGrid = 5175;
// Holds at most 13 whole rows of 285 (3705); a fourteenth would need 3990.
constexpr int kAltoGrid = 3975;
constexpr int kAltoRenglon = 285;

// A small tick for the ticked rows.
QPixmap Palomita() {
  // The transparent ground lets the cell's own colour show around the strokes.
  QPixmap imagen(7, 7);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(0.5, 3.5), QPointF(2.5, 6));
  p.drawLine(QPointF(2.5, 6), QPointF(6.5, 0.5));
  return imagen;
}

}  // namespace

const QStringList& ListaGridMetodos::Claves_Con_Descripcion() {
  static const QStringList claves = {QStringLiteral("RE3"), QStringLiteral("RE4"),  QStringLiteral("OMT1"),
                                     QStringLiteral("OR1"), QStringLiteral("RM7"),  QStringLiteral("RS5"),
                                     QStringLiteral("OR1"), QStringLiteral("OMT1"), QStringLiteral("CP3")};
  return claves;
}

ListaGridMetodos::ListaGridMetodos(const QString& nombre, OrigenLista& origen)
    : DialogoLista(nombre, origen) {
  mshCat = new ui::FlexGrid(this);
  mshCat->setObjectName(QStringLiteral("mshCat"));
  mshCat->Move(0, 0, kAnchoGrid, kAltoGrid);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  // Limits what is typed here; a description handed in by the cell goes straight into column 2
  // without passing this box.
  Text1->SetMaxLength(30);
  Text1->SetBackColor(kColorDescripcion);
  Text1->SetHeight(kAltoRenglon);
  Text1->SetVisible(false);

  connect(mshCat, &ui::FlexGrid::Click, this, &ListaGridMetodos::mshCat_Click);
  connect(mshCat, &ui::FlexGrid::DblClick, this, &ListaGridMetodos::mshCat_DblClick);
  connect(mshCat, &ui::FlexGrid::KeyPress, this, &ListaGridMetodos::mshCat_KeyPress);
  connect(mshCat, &ui::FlexGrid::Scroll, this, &ListaGridMetodos::mshCat_Scroll);
  connect(mshCat, &ui::FlexGrid::GotFocus, this, &ListaGridMetodos::mshCat_GotFocus);
  connect(Text1, &ui::TextBox::Change, this, &ListaGridMetodos::Text1_Change);
  connect(Text1, &ui::TextBox::GotFocus, this, &ListaGridMetodos::Text1_GotFocus);
  connect(Text1, &ui::TextBox::KeyPress, this, &ListaGridMetodos::Text1_KeyPress);
  connect(Text1, &ui::TextBox::LostFocus, this, &ListaGridMetodos::Text1_LostFocus);
}

void ListaGridMetodos::Carga_Catalogo() {
  // Every row is a catalogue row and every column the user's: a fixed column would keep a click
  // in the tick column from making its row current, and the tick would go to the row current
  // before.
  mshCat->SetRows(0);
  mshCat->SetCols(5);
  mshCat->SetFixedRows(0);
  mshCat->SetFixedCols(0);
  Llena_Catalogo(Consulta_Catalogo());
  Configura_Columnas();
  Text1->SetVisible(false);
}

// The query must yield the code, the description and a third text, in that order. With no records
// the grid stays at zero rows.
void ListaGridMetodos::Llena_Catalogo(const QString& sql) {
  auto rs = core::G().gdbBase.OpenRecordset(sql, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const int fila = mshCat->Rows();
    mshCat->SetRows(fila + 1);
    const QString descripcion = core::Texto_Campo(rs.Fields(1).Value());
    mshCat->SetTextMatrix(fila, 1, core::Texto_Campo(rs.Fields(0).Value()));
    mshCat->SetTextMatrix(fila, 2, descripcion);
    mshCat->SetTextMatrix(fila, 3, core::Texto_Campo(rs.Fields(2).Value()));
    // The untouched copy that Tiene_Descripcion compares with and that undoing a description
    // restores.
    mshCat->SetTextMatrix(fila, 4, descripcion);
    // Rows take the editor's height, so that Text1 matches the cell it covers.
    mshCat->SetRowHeight(fila, Text1->Height());
  }
  rs.Close();
}

void ListaGridMetodos::Configura_Columnas() {
  // The visible widths add up to 6540 against a grid of 5175, so the list scrolls sideways; width
  // 0 hides the catalogue's copy in column 4.
  const int anchos[] = {210, 570, 2880, 2880, 0};
  for (int c = 0; c < 5; ++c) mshCat->SetColWidth(c, anchos[c]);
  mshCat->SetColAlignment(0, ui::FlexGrid::flexAlignCenterBottom);
}

// The tick is the text of column 0; the picture is only its look, so both must change together.
bool ListaGridMetodos::Marcado(int fila) const { return !mshCat->TextMatrix(fila, 0).trimmed().isEmpty(); }

// A typed text identical to the catalogue's counts as no description.
bool ListaGridMetodos::Tiene_Descripcion(int fila) const {
  return mshCat->TextMatrix(fila, 2) != mshCat->TextMatrix(fila, 4);
}

// SetCellPicture works on the current cell, so this moves the grid to column 0 of `fila` and
// leaves it there. Callers that need another cell must set it again afterwards.
void ListaGridMetodos::Marca_Renglon(int fila) {
  mshCat->SetCol(0);
  mshCat->SetRow(fila);
  mshCat->SetTextMatrix(fila, 0, QStringLiteral("."));
  mshCat->SetCellPicture(Palomita());
  mshCat->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
}

void ListaGridMetodos::Desmarca_Renglon(int fila) {
  mshCat->SetCol(0);
  mshCat->SetRow(fila);
  mshCat->SetTextMatrix(fila, 0, QString());
  mshCat->SetCellPicture(QPixmap());
}

void ListaGridMetodos::Color_Descripcion(int fila, long color) { mshCat->Pinta_Celda(fila, 2, color); }

// With "Lavado" typed on a row whose code is OR1, the entry is "OR1:Lavado" if that code asks for
// a text or the picker allows free descriptions. Without a description, a code that asks for one
// gives an empty entry, which keeps it out of the list, and any other gives its bare code.
QString ListaGridMetodos::Entrada(int fila) const {
  const QString clave = mshCat->TextMatrix(fila, 1);
  const bool otro = Es_Clave_Otro(clave);
  if (Tiene_Descripcion(fila) && (otro || Descripcion_Libre()))
    return clave + QLatin1Char(':') + mshCat->TextMatrix(fila, 2);
  return otro ? QString() : clave;
}

void ListaGridMetodos::Despliega() {
  SetHeight(0);
  SetWidth(mshCat->Width());
  // Each opening may warn about the length again.
  avisoLargo_ = false;
  Marca_Claves_De_Celda();
  SetHeight(mshCat->Height());
  // The columns are wider than the list: the ticks and codes are what a user picks by, so the
  // list opens scrolled to them whatever the sizes it passed through while unrolling moved.
  mshCat->SetLeftCol(0);
  if (mshCat->isEnabled() && mshCat->isVisible()) mshCat->SetFocus();
}

// Takes the handed text and clears it from the globals. "RE3,OR1:Lavado" ticks both rows and puts
// "Lavado" in the second's description. A code that no row holds is passed over, and only the
// first row with a code is ticked.
void ListaGridMetodos::Marca_Claves_De_Celda() {
  auto& g = core::G();
  const QString entregado = g.gsSeleccion[0];
  g.gsSeleccion[0].clear();
  for (const QString& parte : entregado.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const Pieza pieza = Separa_Pieza(parte);
    for (int fila = 0; fila < mshCat->Rows(); ++fila) {
      if (mshCat->TextMatrix(fila, 1) != pieza.codigo) continue;
      Marca_Renglon(fila);
      if (!pieza.texto.isEmpty()) {
        mshCat->SetTextMatrix(fila, 2, pieza.texto);
        Color_Descripcion(fila, kColorDescripcion);
      }
      break;
    }
  }
  // Ticking moved the current cell; the user starts at the first tick, in the column where the
  // blank toggles and Enter accepts.
  if (mshCat->Rows() > 0) {
    mshCat->SetCol(0);
    mshCat->SetRow(0);
  }
}

void ListaGridMetodos::Coloca_Texto_Descripcion() {
  mshCat->SetCol(2);
  core::Edita_Celda_Grid(*mshCat, *Text1, mshCat->Row(), 2);
}

// `fila` must already be the current row, since the placing of Text1 and Text1_Change both go by
// mshCat->Row().
void ListaGridMetodos::Abre_Editor(int fila) {
  // Set while the box is still hidden, so Text1_Change returns at once and the caller's cell is
  // not rewritten.
  Text1->SetText(Tiene_Descripcion(fila) ? mshCat->TextMatrix(fila, 2).trimmed() : QString());
  Coloca_Texto_Descripcion();
  Text1->SetSelStart(int(Text1->Text().size()));
  Text1->SetFocus();
  mshCat->SetCol(2);
  Color_Descripcion(fila, kColorDescripcion);
}

void ListaGridMetodos::Cambia_Marca(int fila) {
  mshCat->SetCol(0);
  mshCat->SetRow(fila);
  const QString clave = mshCat->TextMatrix(fila, 1);
  if (!Marcado(fila)) {
    Marca_Renglon(fila);
    // A code that needs a text stays out of the written list until one is typed, although its row
    // is already ticked.
    if (Descripcion_Libre() || Es_Clave_Otro(clave)) Abre_Editor(fila);
  } else {
    // Only these codes go back to the catalogue text on unticking. In a picker with free
    // descriptions, any other code keeps its text in the row, and a later tick opens the editor
    // with it.
    if (Es_Clave_Otro(clave)) {
      mshCat->SetTextMatrix(fila, 2, mshCat->TextMatrix(fila, 4));
      Color_Descripcion(fila, kColorBlanco);
    }
    Desmarca_Renglon(fila);
  }
  Escribe_Lista_En_Celda();
}

// Gathers the other ticked rows first and puts the current one last, so a list that grows too long
// costs the row being changed and not an earlier choice. With rows 0 and 2 ticked and row 1
// current, the order is 0, 2, 1.
void ListaGridMetodos::Escribe_Lista_En_Celda() {
  const int actual = mshCat->Row();
  QString lista;
  for (int fila = 0; fila < mshCat->Rows(); ++fila) {
    if (fila == actual || !Marcado(fila)) continue;
    const QString entrada = Entrada(fila);
    if (entrada.isEmpty()) continue;
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    lista += entrada;
  }
  if (actual >= 0 && actual < mshCat->Rows() && (Marcado(actual) || Text1->isVisible())) {
    const QString entrada = Entrada(actual);
    if (!entrada.isEmpty()) {
      // The strict comparison leaves room for the comma: with a limit of 50, 40 + 9 passes and
      // makes 50 with its comma, while 40 + 10 is refused.
      if (lista.size() + entrada.size() < Largo_Maximo_Celda()) {
        avisoLargo_ = false;
        Marca_Renglon(actual);
        if (!lista.isEmpty()) lista += QLatin1Char(',');
        lista += entrada;
      } else {
        // The cell cannot take this row: say so instead of dropping it unseen. A text being
        // typed stays in the editor and in the grid so the user can shorten it.
        if (!avisoLargo_) {
          // Raised so that further keystrokes do not repeat the message; it falls again once an
          // entry fits or the picker reopens.
          avisoLargo_ = true;
          ui::MsgBox(QStringLiteral("La lista no puede pasar de %1 caracteres: \"").arg(Largo_Maximo_Celda()) +
                         mshCat->TextMatrix(actual, 1) +
                         QStringLiteral("\" no cabe en ella. Acorte las descripciones o quite otra clave."),
                     ui::vbExclamation);
        }
        // With no editor open, the tick is taken off so that the ticks shown agree with the list
        // written.
        if (!Text1->isVisible()) Desmarca_Renglon(actual);
      }
    }
  }
  // Runs for an empty list too, so unticking the last row also reaches the caller.
  Escribe_Lista(lista.trimmed());
}

// Visits unticked rows as well, since they may still hold a description or its colour.
void ListaGridMetodos::Limpia_Marcas() {
  for (int fila = 0; fila < mshCat->Rows(); ++fila) {
    mshCat->SetTextMatrix(fila, 0, QString());
    // The picture can only be cleared on the current cell, so the user's position is kept and put
    // back around it.
    const int col = mshCat->Col();
    const int renglon = mshCat->Row();
    mshCat->SetRow(fila);
    mshCat->SetCol(0);
    mshCat->SetCellPicture(QPixmap());
    mshCat->SetRow(renglon);
    mshCat->SetCol(col);
    if (Tiene_Descripcion(fila)) mshCat->SetTextMatrix(fila, 2, mshCat->TextMatrix(fila, 4));
    Color_Descripcion(fila, kColorBlanco);
  }
}

void ListaGridMetodos::Restablece() {
  // Hidden before it is emptied: Text1_Change ignores a hidden box, so the reset does not write
  // into the caller's cell.
  Text1->SetVisible(false);
  Text1->SetText(QString());
  Limpia_Marcas();
}

void ListaGridMetodos::mshCat_Click() {
  const int col = mshCat->Col();
  // A click on another column only makes its row current.
  if (col == 0 || col == 1) Cambia_Marca(mshCat->Row());
}

void ListaGridMetodos::mshCat_DblClick() {
  // A double click anywhere on a row chooses it: the row ends ticked (the first click, on its tick
  // or code, may have just unticked it) and the picker closes as Enter on the ticks closes it. A
  // code that takes a description opens its editor instead, and the picker stays for the text.
  const int fila = mshCat->Row();
  if (fila < 0 || fila >= mshCat->Rows()) return;
  if (!Marcado(fila))
    Cambia_Marca(fila);
  else if (Es_Clave_Otro(mshCat->TextMatrix(fila, 1)) && !Text1->isVisible())
    Abre_Editor(fila);
  // The row can still be unticked here when its entry did not fit in the cell; the picker then
  // stays open.
  if (Text1->isVisible() || !Marcado(fila)) return;
  // Enter closes the picker only from column 0; from column 2 it could open the editor.
  mshCat->SetCol(0);
  int tecla = core::kTeclaEnter;
  mshCat_KeyPress(tecla);
}

void ListaGridMetodos::mshCat_KeyPress(int& KeyAscii) {
  const int col = mshCat->Col();
  if (col == 0) {
    if (KeyAscii == ' ') {
      KeyAscii = 0;
      Cambia_Marca(mshCat->Row());
    } else if (KeyAscii == core::kTeclaEnter) {
      KeyAscii = 0;
      // Closing clears the ticks, so Avanza cannot rely on them; the cell already holds the list
      // from the last change.
      Cierra();
      Avanza();
    } else if (KeyAscii == core::kTeclaEscape) {
      KeyAscii = 0;
      Cierra();
    }
  } else if (col == 2 && KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    const int fila = mshCat->Row();
    // Enter on a description edits it only where the row is ticked and its code requires a text.
    if (Marcado(fila) && Es_Clave_Otro(mshCat->TextMatrix(fila, 1))) Abre_Editor(fila);
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  }
}

void ListaGridMetodos::mshCat_Scroll() {
  // The editor does not move with the rows, so it is put away. Nothing typed is lost: Text1_Change
  // has already copied it into the grid.
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

void ListaGridMetodos::mshCat_GotFocus() { Text1->SetVisible(false); }

void ListaGridMetodos::Text1_Change() {
  if (!Text1->isVisible()) return;
  const int fila = mshCat->Row();
  const QString texto = Text1->Text().trimmed();
  if (texto.isEmpty()) {
    // Back to the catalogue text, which makes Tiene_Descripcion false; a code that needs a text
    // thus leaves the list at once.
    mshCat->SetTextMatrix(fila, 2, mshCat->TextMatrix(fila, 4));
    Color_Descripcion(fila, kColorBlanco);
  } else {
    mshCat->SetTextMatrix(fila, 2, texto);
  }
  // Runs after column 2 is updated, because Entrada reads the description from the grid and not
  // from Text1.
  Escribe_Lista_En_Celda();
}

void ListaGridMetodos::Text1_GotFocus() { mshCat->SetCol(2); }

void ListaGridMetodos::Text1_KeyPress(int& KeyAscii) {
  // Both keys just end the editing. Escape undoes nothing, since each change was written as it was
  // typed.
  if (KeyAscii == core::kTeclaEnter || KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    const int fila = mshCat->Row();
    // Must precede the rewrite below: Escribe_Lista_En_Celda unticks a row that does not fit only
    // when the editor is hidden.
    Text1->SetVisible(false);
    mshCat->SetFocus();
    // A code that needs a text and got none cannot stand in the list.
    if (Es_Clave_Otro(mshCat->TextMatrix(fila, 1)) && !Tiene_Descripcion(fila)) {
      Color_Descripcion(fila, kColorBlanco);
      // No rewrite is needed, as a code without its text gave an empty entry and was never in the
      // list.
      Desmarca_Renglon(fila);
    } else if (avisoLargo_) {
      // Still too long once the editing ends: the row leaves the ticks, its text stays shown.
      Escribe_Lista_En_Celda();
    }
    return;
  }
  KeyAscii = Filtra_Descripcion(KeyAscii);
}

void ListaGridMetodos::Text1_LostFocus() {
  // Hiding comes first here too, otherwise emptying the box would put the catalogue text back over
  // the typed description.
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

}  // namespace zqv::dialogos
