/*
 * Offers the entries of three method catalogues in one grid and turns the ticks into the text of a
 * single cell. Despliega restores the ticks from gsSeleccion[0]; from then on each tick, untick or
 * typed description ends in Devuelve_Seleccion, which rebuilds the whole text from the grid. The
 * grid is the only store: the text of column 0 is the tick, column 2 the description on show and
 * column 4 the catalogue's own wording, so a difference between the last two marks a description
 * typed by the user. Text1 lies over column 2 while one is typed, and filaDescripcion_ ties it to
 * its row.
 */
#include "sections/sec5/frmSec5_42Pop1.h"

#include <QPainter>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/Tabla54.h"

namespace zqv::sec5 {

namespace {
constexpr long kColorDescrito = 13748706;
constexpr long kBlancoColor = 16777215;
constexpr int kAltoRenglon = 285;
constexpr int kColMarca = 0, kColClave = 1, kColDescripcion = 2, kColCatalogo = 4;

// A small purple tick on white, drawn once: the program's picture set has none of this size.
const QPixmap& Palomita() {
  // Built on the first call and not at program start, because a QPixmap needs the GUI application
  // object to exist.
  static const QPixmap imagen = [] {
    QPixmap p(7, 7);
    p.fill(Qt::white);
    QPainter pintor(&p);
    pintor.setPen(QColor(128, 0, 128));
    pintor.drawLine(0, 3, 2, 5);
    pintor.drawLine(2, 5, 6, 1);
    return p;
  }();
  return imagen;
}

}  // namespace

frmSec5_42Pop1::frmSec5_42Pop1(dialogos::OrigenLista& origen) : DialogoLista(QStringLiteral("frmSec5_42Pop1"), origen) {
  mshCat = new ui::FlexGrid(this);
  mshCat->setObjectName(QStringLiteral("mshCat"));
  mshCat->Move(0, 0, 5175, 3975);
  mshCat->SetBackColor(kBlancoColor);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetBackColor(kColorDescrito);
  Text1->SetMaxLength(60);
  Text1->SetVisible(false);
  SetWidth(5175);
  connect(mshCat, &ui::FlexGrid::Click, this, &frmSec5_42Pop1::mshCat_Click);
  connect(mshCat, &ui::FlexGrid::KeyPress, this, &frmSec5_42Pop1::mshCat_KeyPress);
  connect(mshCat, &ui::FlexGrid::DblClick, this, &frmSec5_42Pop1::mshCat_DblClick);
  connect(Text1, &ui::TextBox::Change, this, &frmSec5_42Pop1::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec5_42Pop1::Text1_KeyPress);
  // Left for another row or control, the editor goes: still laid over its row, what is typed in
  // it then would be written into whichever row is current.
  connect(Text1, &ui::TextBox::LostFocus, this, [this] {
    // Termina_Descripcion hides the box itself, which can raise LostFocus again; the test keeps
    // that from ending the editor twice. The focus is not pulled back, since the user has just
    // moved it.
    if (Text1->Visible()) Termina_Descripcion(false);
  });
}

// Exact, case-sensitive match: an entry whose key is missing here can be ticked but gets no
// description editor.
bool frmSec5_42Pop1::Es_Clave_Otro(const QString& clave) {
  static const QStringList kOtras = {"OC1", "OT1", "RE3", "RE4", "RM7", "RS5", "OR1", "OMT1"};
  return kOtras.contains(clave);
}

void frmSec5_42Pop1::Carga_Catalogo() {
  // With no fixed rows or columns, row 0 is already an entry, so the loops over the rows start at
  // 0.
  mshCat->SetFixedRows(0);
  mshCat->SetFixedCols(0);
  mshCat->SetRows(0);
  mshCat->SetCols(5);
  for (const QString& tabla : {QStringLiteral("CATTAG"), QStringLiteral("CATTRAGUA"), QStringLiteral("CATMTD")})
    Llena_Catalogo(tabla);
  // The last width of 0 hides the catalogue's wording. The others add up to 210 + 570 + 2880 +
  // 2880 = 6540, more than the grid's 5175, so it can scroll sideways.
  const int anchos[] = {210, 570, 2880, 2880, 0};
  for (int c = 0; c < 5; ++c) mshCat->SetColWidth(c, anchos[c]);
  mshCat->SetColAlignment(kColMarca, ui::FlexGrid::flexAlignCenterBottom);
}

void frmSec5_42Pop1::Llena_Catalogo(const QString& tabla) {
  // The table names are this window's own, never a user's.
  db::Recordset rs = core::G().gdbBase.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabla),
                                                     {}, db::dbOpenSnapshot);
  const int campos = rs.Fields().Count();
  for (; !rs.Eof(); rs.MoveNext()) {
    mshCat->AddItem(QString());
    const int fila = mshCat->Rows() - 1;
    // Tables with fewer fields are accepted: a missing second or third field is left as empty
    // text.
    const QString descripcion = campos > 1 ? core::Texto_Campo(rs.Fields(1).Value()) : QString();
    mshCat->SetTextMatrix(fila, kColClave, core::Texto_Campo(rs.Fields(0).Value()));
    mshCat->SetTextMatrix(fila, kColDescripcion, descripcion);
    mshCat->SetTextMatrix(fila, 3, campos > 2 ? core::Texto_Campo(rs.Fields(2).Value()) : QString());
    // A second copy that is not edited: it serves to detect a typed description and to put the
    // original back.
    mshCat->SetTextMatrix(fila, kColCatalogo, descripcion);
    mshCat->SetRowHeight(fila, kAltoRenglon);
  }
  rs.Close();
}

void frmSec5_42Pop1::Despliega() {
  SetWidth(mshCat->Width());
  // Integer division rounds down to a multiple of 30: a height of 3975 gives 132 * 30 = 3960.
  SetHeight(mshCat->Height() / 30 * 30);
  QString& celda = core::G().gsSeleccion[0];
  const QString texto = celda;
  celda.clear();
  Marca_Seleccion_Previa(texto);
  if (mshCat->isVisible() && mshCat->isEnabled()) mshCat->SetFocus();
}

void frmSec5_42Pop1::Restablece() {
  marcando_ = true;
  Text1->SetVisible(false);
  Text1->SetText(QString());
  for (int r = 0; r < mshCat->Rows(); ++r) {
    Desmarca_Renglon(r);
    // Brings back the catalogue's wording, so a description typed for one cell does not show up
    // when the list opens for another.
    mshCat->SetTextMatrix(r, kColDescripcion, mshCat->TextMatrix(r, kColCatalogo));
    mshCat->SetRow(r);
    mshCat->SetCol(kColDescripcion);
    mshCat->SetCellBackColor(kBlancoColor);
  }
  marcando_ = false;
}

// Unknown keys are skipped, and so disappear from the cell at the next rewrite. The search stops
// at the first match: a key found in two catalogues is ticked only where it appears first.
void frmSec5_42Pop1::Marca_Seleccion_Previa(const QString& texto) {
  marcando_ = true;
  for (const ParClaveTexto& e : Divide_Lista_Claves(texto)) {
    for (int r = 0; r < mshCat->Rows(); ++r) {
      if (mshCat->TextMatrix(r, kColClave) != e.clave) continue;
      Marca_Renglon(r);
      if (!e.texto.isEmpty()) {
        mshCat->SetTextMatrix(r, kColDescripcion, e.texto);
        // Only the column needs setting, since Marca_Renglon has just made `r` the current row.
        mshCat->SetCol(kColDescripcion);
        mshCat->SetCellBackColor(kColorDescrito);
      }
      break;
    }
  }
  if (mshCat->Rows() > 0) {
    mshCat->SetRow(0);
    mshCat->SetCol(kColMarca);
    // Marking and the last closing's resets scrolled the grid (a hidden window is no wide): the
    // user starts from the first entry with its tick column in sight.
    mshCat->SetTopRow(0);
    mshCat->SetLeftCol(0);
  }
  marcando_ = false;
}

// The "." is the tick as Marcado reads it; the picture only shows it. The current cell moves to
// the row's tick column, which callers have to allow for.
void frmSec5_42Pop1::Marca_Renglon(int fila) {
  mshCat->SetRow(fila);
  mshCat->SetCol(kColMarca);
  mshCat->SetText(QStringLiteral("."));
  mshCat->SetCellPicture(Palomita());
}

void frmSec5_42Pop1::Desmarca_Renglon(int fila) {
  mshCat->SetRow(fila);
  mshCat->SetCol(kColMarca);
  mshCat->SetText(QString());
  mshCat->SetCellPicture(QPixmap());
}

bool frmSec5_42Pop1::Marcado(int fila) const { return !mshCat->TextMatrix(fila, kColMarca).trimmed().isEmpty(); }

void frmSec5_42Pop1::Devuelve_Seleccion() {
  std::vector<ParClaveTexto> entradas;
  for (int r = 0; r < mshCat->Rows(); ++r) {
    if (!Marcado(r)) continue;
    const QString descripcion = mshCat->TextMatrix(r, kColDescripcion);
    // A description that still equals the catalogue's is not sent: the untouched row gives just
    // its key, an edited one its key with the text.
    const bool propia = descripcion != mshCat->TextMatrix(r, kColCatalogo);
    entradas.push_back({mshCat->TextMatrix(r, kColClave).trimmed(), propia ? descripcion.trimmed() : QString()});
  }
  Escribe_Valor(Compone_Lista_Claves(entradas));
}

void frmSec5_42Pop1::Abre_Descripcion() {
  const int fila = filaDescripcion_ = mshCat->Row();
  const QString actual = mshCat->TextMatrix(fila, kColDescripcion).trimmed();
  marcando_ = true;
  // The catalogue's wording is not offered for editing: the box starts empty unless the row
  // already has its own text.
  Text1->SetText(actual != mshCat->TextMatrix(fila, kColCatalogo).trimmed() ? actual : QString());
  marcando_ = false;
  mshCat->SetCol(kColDescripcion);
  mshCat->SetCellBackColor(kColorDescrito);
  core::Ubica_Control_En_Celda(*mshCat, *Text1, fila, kColDescripcion);
  Text1->SetVisible(true);
  Text1->SetFocus();
  Text1->SetSelStart(int(Text1->Text().size()));
}

void frmSec5_42Pop1::Alterna_Renglon() {
  if (marcando_ || mshCat->Rows() == 0) return;
  const int fila = mshCat->Row();
  const QString clave = mshCat->TextMatrix(fila, kColClave);
  if (!Marcado(fila)) {
    Marca_Renglon(fila);
    // The row is ticked before the editor opens; Termina_Descripcion takes the tick away again if
    // no text was given.
    if (Es_Clave_Otro(clave)) Abre_Descripcion();
  } else {
    if (Es_Clave_Otro(clave)) {
      // Unticking discards the typed description, so ticking the row again starts from the
      // catalogue's wording.
      mshCat->SetTextMatrix(fila, kColDescripcion, mshCat->TextMatrix(fila, kColCatalogo));
      mshCat->SetCol(kColDescripcion);
      mshCat->SetCellBackColor(kBlancoColor);
    }
    Desmarca_Renglon(fila);
  }
  Devuelve_Seleccion();
}

void frmSec5_42Pop1::mshCat_Click() {
  // Only the tick and key columns toggle. The current column then goes to the ticks, where
  // mshCat_KeyPress listens for the space bar, Enter and Esc.
  if (!Abierto() || mshCat->Col() > kColClave) return;
  mshCat->SetCol(kColMarca);
  Alterna_Renglon();
}

void frmSec5_42Pop1::mshCat_KeyPress(int& KeyAscii) {
  const int col = mshCat->Col();
  if (col == kColMarca && KeyAscii == 32) {
    Alterna_Renglon();
  } else if (col == kColMarca && KeyAscii == core::kTeclaEnter) {
    Cierra();
    Avanza_Columna();
  } else if (col == kColMarca && KeyAscii == core::kTeclaEscape) {
    Cierra();
  } else if (col == kColDescripcion && KeyAscii == core::kTeclaEnter) {
    const int fila = mshCat->Row();
    if (Marcado(fila) && Es_Clave_Otro(mshCat->TextMatrix(fila, kColClave))) Abre_Descripcion();
  }
}

void frmSec5_42Pop1::mshCat_DblClick() {
  // A double click anywhere on a row chooses it: the row ends ticked (the first click, on its tick
  // or key, may have just unticked it) and the list closes as Enter on the ticks closes it. A key
  // that takes a description opens its editor instead, and the list stays for the text.
  if (!Abierto() || mshCat->Rows() == 0) return;
  const int fila = mshCat->Row();
  if (!Marcado(fila)) {
    mshCat->SetCol(kColMarca);
    Alterna_Renglon();
  } else if (Es_Clave_Otro(mshCat->TextMatrix(fila, kColClave)) && !Text1->Visible()) {
    Abre_Descripcion();
  }
  // The list stays open while a description is being typed. For a plain row, the double click has
  // ticked it again if its first click unticked it, and it now closes.
  if (Text1->Visible() || !Marcado(fila)) return;
  // mshCat_KeyPress closes the list on Enter only from the tick column.
  mshCat->SetCol(kColMarca);
  int tecla = core::kTeclaEnter;
  mshCat_KeyPress(tecla);
}

void frmSec5_42Pop1::Text1_Change() {
  if (marcando_ || !Text1->Visible()) return;
  // Written to the row the editor was opened on, not to the grid's current row, which a click may
  // have changed.
  const int fila = filaDescripcion_;
  if (fila < 0 || fila >= mshCat->Rows()) return;
  const QString t = Text1->Text().trimmed();
  if (t.isEmpty()) {
    mshCat->SetTextMatrix(fila, kColDescripcion, mshCat->TextMatrix(fila, kColCatalogo));
    mshCat->Pinta_Celda(fila, kColDescripcion, kBlancoColor);
  } else {
    mshCat->SetTextMatrix(fila, kColDescripcion, t);
  }
  Devuelve_Seleccion();
}

void frmSec5_42Pop1::Text1_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter || KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Termina_Descripcion(true);
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 6);
}

// Hides the editor and forgets its row before anything else, so a second call finds -1 and
// returns. A row whose description still equals the catalogue's loses its tick: choosing OT1 and
// pressing Enter without typing leaves OT1 out of the cell.
void frmSec5_42Pop1::Termina_Descripcion(bool enfoca) {
  Text1->SetVisible(false);
  if (enfoca) mshCat->SetFocus();
  const int fila = filaDescripcion_;
  filaDescripcion_ = -1;
  if (fila < 0 || fila >= mshCat->Rows()) return;
  if (mshCat->TextMatrix(fila, kColDescripcion) == mshCat->TextMatrix(fila, kColCatalogo)) {
    mshCat->Pinta_Celda(fila, kColDescripcion, kBlancoColor);
    Desmarca_Renglon(fila);
  }
  Devuelve_Seleccion();
}

}  // namespace zqv::sec5
