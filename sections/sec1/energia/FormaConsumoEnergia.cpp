/*
 * Shows the energy consumption rows of one area at a time in a grid, lets them be edited through a
 * text box and a list laid over it, and stores them in CONENER. Choosing an area option leads to
 * Cambia_Area, which sets sArea and refills the grid; loading and saving both work on the rows of
 * sArea. bModificado tells whether there are edits to ask about, and nFilaEditor with nColEditor
 * name the cell an editor writes to. While bDibujando is false the code may move the current cell
 * into the heading row or the mark column.
 */
#include "sections/sec1/energia/FormaConsumoEnergia.h"

#include <QFont>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::seccion1 {

namespace {

constexpr int kAltoEncabezado = 576;
constexpr int kAltoRenglonFormaConsumoEnergia = 288;

}  // namespace

FormaConsumoEnergia::FormaConsumoEnergia(const QString& nombre, std::vector<Opcion> opciones)
    : Forma(nombre, true), defs_(std::move(opciones)) {
  // Both functions read the form when they are called, so the question depends on bModificado at
  // that moment and not on its value here.
  Pide_Guardar_Al_Cerrar([this] { return bModificado; }, [this] { Guarda(); });
  Shape1 = new ui::Shape(this, QStringLiteral("Shape1"));
  Shape2 = new ui::Shape(this, QStringLiteral("Shape2"));
  Shape3 = new ui::Shape(this, QStringLiteral("Shape3"));
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Label1 = new ui::Label(this, QStringLiteral("Label1"));
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->SetWordWrap(true);
  // The form given the focus (back from the fuel list, or brought forward) hands it to the grid,
  // so typing carries on in the current cell.
  setFocusProxy(mshGrid);
  // Option i stands for defs_[i], and the click handler gets the same number, so opciones_ and
  // defs_ must keep the same order and length.
  for (std::size_t i = 0; i < defs_.size(); ++i) {
    auto* opcion = new ui::OptionButton(this, QStringLiteral("optTipoConsumo"), defs_[i].caption);
    opcion->SetIndex(int(i));
    opcion->SetForeColor(defs_[i].color);
    opcion->SetVisible(defs_[i].visible);
    connect(opcion, &ui::OptionButton::Click, this, [this, i] { optTipoConsumo_Click(int(i)); });
    opciones_.push_back(opcion);
  }
  // Each table of this shape lays them out itself; their actions are connected below.
  const auto b = ui::Crea_Comandos(
      this, std::nullopt,
      {{QStringLiteral("cmdGuardar"), {}, QStringLiteral("Guardar"), {}, ui::ClaseOrden::Guardado},
       {QStringLiteral("cmdAgregar"), {}, QStringLiteral("Agregar renglón")},
       {QStringLiteral("cmdEliminar"), {}, QStringLiteral("Eliminar renglón")},
       {QStringLiteral("cmdCancelar"), {}, QStringLiteral("Cancelar cambios")},
       {QStringLiteral("cmdCerrar"), {}, QStringLiteral("Cerrar")}});
  // Tab focus only: under Qt's rules a mouse click on a button does not take the keyboard focus.
  for (ui::CommandButton* boton : b) boton->setFocusPolicy(Qt::TabFocus);
  // Positions follow the list given above; a command inserted there shifts the ones after it.
  cmdGuardar = b[0];
  cmdAgregar = b[1];
  cmdEliminar = b[2];
  cmdCancelar = b[3];
  cmdCerrar = b[4];
  // The editors lie over the grid, hidden until a cell is edited.
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetVisible(false);
  List1 = new ui::ListBox(this, QStringLiteral("List1"));
  List1->SetVisible(false);

  connect(cmdEliminar, &ui::CommandButton::Click, this, &FormaConsumoEnergia::cmdEliminar_Click);
  connect(cmdGuardar, &ui::CommandButton::Click, this, &FormaConsumoEnergia::cmdGuardar_Click);
  connect(cmdCancelar, &ui::CommandButton::Click, this, &FormaConsumoEnergia::cmdCancelar_Click);
  connect(cmdCerrar, &ui::CommandButton::Click, this, &FormaConsumoEnergia::cmdCerrar_Click);
  connect(mshGrid, &ui::FlexGrid::KeyDown, this, &FormaConsumoEnergia::mshGrid_KeyDown);
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, &FormaConsumoEnergia::mshGrid_EnterCell);
  connect(mshGrid, &ui::FlexGrid::GotFocus, this, &FormaConsumoEnergia::mshGrid_GotFocus);
  connect(mshGrid, &ui::FlexGrid::Scroll, this, &FormaConsumoEnergia::mshGrid_Scroll);
  connect(mshGrid, &ui::FlexGrid::KeyPress, this, &FormaConsumoEnergia::mshGrid_KeyPress);
  connect(mshGrid, &ui::FlexGrid::DblClick, this, &FormaConsumoEnergia::mshGrid_DblClick);
  connect(Text1, &ui::TextBox::GotFocus, this, &FormaConsumoEnergia::Text1_GotFocus);
  connect(Text1, &ui::TextBox::LostFocus, this, &FormaConsumoEnergia::Text1_LostFocus);
  connect(List1, &ui::ListBox::GotFocus, this, &FormaConsumoEnergia::List1_GotFocus);
  connect(List1, &ui::ListBox::LostFocus, this, &FormaConsumoEnergia::List1_LostFocus);
}

// The title starts at 120 and is 360 narrower than ancho, which leaves 240 free on the right: with
// ancho 6000 it spans 120 to 5760. The form is its parent and so deletes it.
ui::Label* FormaConsumoEnergia::Crea_Titulo(const QString& nombre, const QString& texto, int top, int ancho) {
  auto* l = new ui::Label(this, nombre, texto);
  QFont letra = l->font();
  letra.setBold(true);
  l->setFont(letra);
  l->Move(120, top, ancho - 360, 300);
  l->SetAlignment(2);
  return l;
}

// Resets the grid to a heading row and one blank data row. Column 0 is kept for the row marks, so
// five headings give six columns, and ancho is asked for each column's width by its heading text.
void FormaConsumoEnergia::Arma_Grid(const QStringList& encabezados,
                                    const std::function<int(const QString&)>& ancho) {
  // The earlier value is put back at the end rather than true, so a caller that had already
  // lowered the flag keeps it lowered.
  const bool dibujando = bDibujando;
  bDibujando = false;
  mshGrid->SetRows(2);
  mshGrid->SetCols(int(encabezados.size()) + 1);
  mshGrid->SetFixedRows(1);
  mshGrid->SetFixedCols(1);
  mshGrid->Clear();
  mshGrid->SetColWidth(0, 280);
  for (int c = 1; c <= encabezados.size(); ++c) {
    mshGrid->SetTextMatrix(0, c, encabezados[c - 1]);
    mshGrid->SetFixedAlignment(c, ui::FlexGrid::flexAlignCenterCenter);
    mshGrid->SetColWidth(c, ancho(encabezados[c - 1]));
  }
  mshGrid->SetRowHeight(0, kAltoEncabezado);
  mshGrid->SetRowHeight(1, kAltoRenglonFormaConsumoEnergia);
  mshGrid->SetRow(1);
  mshGrid->SetCol(1);
  bDibujando = dibujando;
}

// --- Editors ---

void FormaConsumoEnergia::mshGrid_DblClick() {
  // A double click does what Enter does on the current cell.
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

// The cell is noted on entry because the grid may already stand on another one when the editor
// loses the focus.
void FormaConsumoEnergia::Text1_GotFocus() { Fija_Celda_Editor(mshGrid->Row(), mshGrid->Col()); }

void FormaConsumoEnergia::Text1_LostFocus() {
  // An editor that was hidden beforehand writes nothing, so the cell keeps the text it had.
  if (!Text1->Visible()) return;
  // Written before Marca_Modificado, which changes nColEditor to the grid's current column.
  mshGrid->SetTextMatrix(nFilaEditor, nColEditor, Text1->Text());
  Marca_Modificado();
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

// The part of the chosen entry before its first blank: "GN Gas natural" gives "GN", and an entry
// without blanks comes back whole. No selection gives an empty string.
QString FormaConsumoEnergia::Valor_Lista() const {
  if (List1->ListIndex() < 0) return QString();
  const QString texto = List1->List(List1->ListIndex());
  const int blanco = texto.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? texto : texto.left(blanco)).trimmed();
}

void FormaConsumoEnergia::List1_GotFocus() {
  Fija_Celda_Editor(mshGrid->Row(), mshGrid->Col());
  // With an empty cell nothing is searched for, and the list keeps the selection it has.
  if (!mshGrid->Text().isEmpty()) core::Selecciona_Elemento_Lista(*List1, mshGrid->Text(), true);
}

void FormaConsumoEnergia::List1_LostFocus() {
  if (!List1->Visible()) return;
  // Valor_Lista reads the selection, so this comes before the index is reset below. Leaving the
  // list with nothing chosen empties the cell.
  mshGrid->SetTextMatrix(nFilaEditor, nColEditor, Valor_Lista());
  Marca_Modificado();
  List1->SetVisible(false);
  List1->SetListIndex(-1);
}

void FormaConsumoEnergia::Abre_Area(int indice) {
  // Cleared first so that the click handler goes straight to the new area without asking about
  // changes.
  bModificado = false;
  opciones_.at(indice)->SetValue(true);
}

// --- Area options ---

void FormaConsumoEnergia::optTipoConsumo_Click(int Index) {
  // Options are also switched from code, by Restablece_Opcion and by the save below; the flag
  // keeps those switches from starting another change of area.
  if (bCambiandoArea) return;
  const bool modificado = bModificado;
  if (bModificado) {
    const int respuesta = core::Pregunta_Guardar_Cambios();
    if (respuesta == ui::vbCancel) {
      // The click has already moved the option, so it must go back to the area still on display.
      Restablece_Opcion();
      return;
    }
    if (respuesta == ui::vbYes) {
      // The option goes back to the area on display while its rows are saved, so a save that
      // stops (or fails) leaves option, grid and edits together.
      Restablece_Opcion();
      {
        ui::GuardaReentrada guarda(bCambiandoArea);
        Guarda();
      }
      // Guarda_Consumos lowers bModificado only after its commit. If it is still raised the rows
      // were not stored, and changing area would lose them.
      if (bModificado) return;
      ui::GuardaReentrada guarda(bCambiandoArea);
      // Restablece_Opcion had returned the option to the old area; this selects the requested one
      // again, and Cambia_Area below does the loading.
      opciones_.at(Index)->SetValue(true);
    } else {
      bModificado = false;
    }
  }
  try {
    Cambia_Area(Index);
  } catch (...) {
    // The file stopped the new area's rows: the area on display stays, with its edits.
    bModificado = modificado;
    Restablece_Opcion();
    throw;
  }
}

void FormaConsumoEnergia::Cambia_Area(int Index) {
  // Taken before the area changes: a file another program holds leaves the area on display.
  const core::LlenadoEntero llenado(*this);
  const Opcion& o = defs_.at(Index);
  // Set before the refill, because Llena_Consumos selects its rows by sArea.
  sArea = o.area;
  Al_Cambiar_Area();
  // A colour of zero or less becomes 0, which is black.
  Colorea_Marco(o.color > 0 ? o.color : 0);
  Llena_Consumos();
}

// Finds the option by its area code in sArea rather than by a remembered index, and switches it
// under the guard so that the click handler ignores it. If no definition has that code, the
// options stay as they are.
void FormaConsumoEnergia::Restablece_Opcion() {
  ui::GuardaReentrada guarda(bCambiandoArea);
  for (std::size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].area == sArea) opciones_[i]->SetValue(true);
}

void FormaConsumoEnergia::Colorea_Marco(long color) {
  Shape1->SetBorderColor(color);
  Shape2->SetBorderColor(color);
  Shape3->SetBorderColor(color);
  Line1->SetBorderColor(color);
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

// --- Load and write ---

void FormaConsumoEnergia::Llena_Consumos() {
  const core::LlenadoEntero llenado(*this);
  Configura_Grid();
  auto& base = core::G().gdbBase;
  // Guarda_Consumos inserts from the top of the grid down, so reading by rowid brings the rows
  // back in that order.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT coen_tsum, coen_cant, coen_unid, coen_otro_ee, coen_otro_cf FROM CONENER "
                     "WHERE coen_clve_sis = ? AND coen_arco = ? ORDER BY rowid"),
      {core::G().gsReporte[0], sArea}, db::dbOpenSnapshot);
  const core::CatalogoUnidades unidades(base);
  int fila = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    ++fila;
    // The first record uses the blank data row the grid starts with and only later ones add a row:
    // three records end with four rows, heading included.
    if (fila > 1) mshGrid->SetRows(mshGrid->Rows() + 1);
    mshGrid->SetRowHeight(fila, kAltoRenglonFormaConsumoEnergia);
    Consumo c;
    c.combustible = core::Texto_Campo(rs.Fields(0).Value());
    // Kept as the stored variant, so an empty quantity does not turn into zero.
    c.cantidad = rs.Fields(1).Value();
    // The table holds the unit's key and the grid its abbreviation; Guarda_Consumos turns it back
    // with Clave.
    c.unidad = unidades.Abreviatura(core::Texto_Campo(rs.Fields(2).Value()));
    // Only one of the two detail-text columns is filled for an area; both show when present.
    const QString ee = core::Texto_Campo(rs.Fields(3).Value());
    const QString cf = core::Texto_Campo(rs.Fields(4).Value());
    c.especifica = ee;
    // With "a" in one column and "b" in the other the cell shows "a:b"; with only one filled it
    // shows that one alone.
    if (!cf.isEmpty()) c.especifica = c.especifica.isEmpty() ? cf : c.especifica + QLatin1Char(':') + cf;
    Muestra_Renglon(fila, c);
    Marca_Renglon_Guardado(fila);
  }
  rs.Close();
  for (int r = 0; r < mshGrid->Rows(); ++r) mshGrid->SetTextMatrix(r, 0, QString());
  // Marking the rows left the current cell in column 0. It goes to the first data cell, which
  // exists even when no record was found.
  const bool dibujando = bDibujando;
  bDibujando = false;
  mshGrid->SetRow(1);
  mshGrid->SetCol(1);
  bDibujando = dibujando;
  // Row 0 stands for no edited cell, and Marca_Modificado then paints none.
  nFilaEditor = 0;
  nColEditor = 0;
}

// Replaces all stored rows of the current area with those on the grid. The delete and the inserts
// share one transaction, so the new rows take the place of the old ones together at Commit.
void FormaConsumoEnergia::Guarda_Consumos() {
  auto& g = core::G();
  const QString clave = g.gsReporte[0];
  db::Transaccion transaccion(g.gdbBase);
  g.gdbBase.Execute(QStringLiteral("DELETE FROM CONENER WHERE coen_clve_sis = ? AND coen_arco = ?"),
                    {clave, sArea}, db::dbFailOnError);
  auto cuenta = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT COUNT(*) FROM CONENER WHERE coen_clve_sis = ?"), {clave}, db::dbOpenSnapshot);
  int numero = cuenta.Fields(0).Value().toInt();
  cuenta.Close();
  auto inserta = g.gdbBase.Prepare(QStringLiteral(
      "INSERT INTO CONENER (coen_clve_sis, coen_clve, coen_arco, coen_tsum, coen_cant, coen_unid, "
      "coen_otro_ee, coen_otro_cf) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  // The detail text of self-generation fuels has a column of its own.
  const bool autogeneracion = sArea == QLatin1String("AE");
  const core::CatalogoUnidades unidades(g.gdbBase);
  for (int fila = 1; fila < mshGrid->Rows(); ++fila) {
    Consumo c;
    // A row that Lee_Renglon turns down is not inserted, and as the old rows are already deleted
    // it is no longer in the table after the save.
    if (!Lee_Renglon(fila, c)) continue;
    const QString unidad = unidades.Clave(c.unidad);
    // An empty detail text is stored as null rather than as an empty string.
    const QVariant texto = c.especifica.isEmpty() ? QVariant() : QVariant(c.especifica);
    // For area "AE" the text goes to coen_otro_ee and coen_otro_cf stays null; for other areas it
    // is the reverse.
    inserta.Execute({clave, QString::number(++numero), sArea, c.combustible, c.cantidad, unidad,
                     autogeneracion ? texto : QVariant(), autogeneracion ? QVariant() : texto});
  }
  transaccion.Commit();
  // Lowered only after the commit: an exception on the way leaves the edits marked as unsaved.
  bModificado = false;
}

// --- Rows and marks ---

int FormaConsumoEnergia::Renglones_Datos() const { return mshGrid->Rows() - 1; }

// A cell holding only blanks counts as empty.
bool FormaConsumoEnergia::Celda_Vacia(int fila, int col) const {
  return mshGrid->TextMatrix(fila, col).trimmed().isEmpty();
}

// Takes out the current row, or empties it when it is the only one, so that the grid keeps at
// least one data row to type in. The table itself changes only with the next save.
void FormaConsumoEnergia::Elimina_Renglon() {
  if (Renglones_Datos() > 1) {
    const int fila = mshGrid->Row();
    const bool ultima = fila == mshGrid->Rows() - 1;
    mshGrid->RemoveItem(fila);
    // The cursor stays at the same position, now on the row that moved up. After removing the last
    // one it goes to the new last: with rows 1 to 3, deleting 3 selects 2.
    mshGrid->SetRow(ultima ? mshGrid->Rows() - 1 : fila);
  } else {
    for (int c = 1; c < mshGrid->Cols(); ++c) mshGrid->SetTextMatrix(1, c, QString());
    mshGrid->SetRow(1);
    Fija_Celda_Editor(1, mshGrid->Col());
  }
  mshGrid->SetFocus();
  bModificado = true;
}

// Puts the stored-row picture in column 0. It leaves the current cell there and bDibujando raised,
// so the caller must place the cell afterwards, as Llena_Consumos does.
void FormaConsumoEnergia::Marca_Renglon_Guardado(int fila) {
  // With the flag raised, Regla_Celda would push the cell out of column 0 and the picture would
  // land on a data cell.
  bDibujando = false;
  mshGrid->SetRow(fila);
  mshGrid->SetCol(0);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  bDibujando = true;
}

// Paints the edited cell in the colour of changes, puts the changed-row picture in column 0 and
// returns to the column the user was in. It only draws and leaves bModificado as it was.
void FormaConsumoEnergia::Marca_Modificado() {
  // A mark that cannot be drawn must never interrupt the edit that asked for it.
  try {
    const int fila = mshGrid->Row();
    const int col = mshGrid->Col();
    // The noted cell may be row 0 after a fill, or lie past the end once rows were removed;
    // neither is painted.
    if (nFilaEditor > 0 && nFilaEditor < mshGrid->Rows() && nColEditor < mshGrid->Cols())
      mshGrid->Pinta_Celda(nFilaEditor, nColEditor, core::kColorCeldaModificada);
    bDibujando = false;
    mshGrid->SetRow(fila);
    nColEditor = col;
    // The heading row carries no mark.
    if (fila > 0) {
      mshGrid->SetCol(0);
      mshGrid->SetCellPicture(core::Bitmap_Recurso(119));
      mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
    }
    mshGrid->SetCol(col);
    bDibujando = true;
  } catch (...) {
    // Without this a failure halfway would leave Regla_Celda switched off.
    bDibujando = true;
  }
}

// The highlighted cell also becomes the one the editors write to.
void FormaConsumoEnergia::Resalta_Celda(int fila, int col, long color) {
  mshGrid->Pinta_Celda_Actual(fila, col, color);
  Fija_Celda_Editor(fila, col);
}

void FormaConsumoEnergia::Fija_Celda_Editor(int fila, int col) {
  nFilaEditor = fila;
  nColEditor = col;
}

// Keeps the user out of the heading row and the mark column: entering (0, 0) leads to (1, 1). It
// applies only while bDibujando is true, so code that has to visit column 0 lowers the flag first.
void FormaConsumoEnergia::Regla_Celda() {
  if (!bDibujando) return;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1) mshGrid->SetRow(1);
  if (mshGrid->Col() == 0 && mshGrid->Cols() > 1) mshGrid->SetCol(1);
}

// Hides the editors without writing their contents to the grid; the LostFocus handlers do the
// writing, and only for a visible editor.
void FormaConsumoEnergia::Oculta_Editores() {
  Text1->SetVisible(false);
  List1->SetVisible(false);
}

void FormaConsumoEnergia::Limpia_Editores() {
  Text1->SetText(QString());
  List1->SetListIndex(-1);
}

// --- Grid events ---

void FormaConsumoEnergia::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode != ui::vbKeyDelete) return;
  // The heading row and the mark column cannot be emptied from the keyboard.
  if (mshGrid->Row() < 1 || mshGrid->Col() < 1) return;
  mshGrid->SetText(QString());
  // An emptied cell is a change like any other: it is marked and asks before being lost.
  Fija_Celda_Editor(mshGrid->Row(), mshGrid->Col());
  Marca_Modificado();
  bModificado = true;
}

void FormaConsumoEnergia::mshGrid_EnterCell() { Regla_Celda(); }

void FormaConsumoEnergia::mshGrid_GotFocus() {
  // Hidden before being cleared, so that a LostFocus that comes late finds them invisible and does
  // not write an empty value over a cell.
  Oculta_Editores();
  Limpia_Editores();
}

void FormaConsumoEnergia::mshGrid_Scroll() {
  // The editors do not move with the cells, so after a scroll they would lie over the wrong one.
  Oculta_Editores();
  Limpia_Editores();
}

// --- Commands and closing ---

void FormaConsumoEnergia::cmdEliminar_Click() { Elimina_Renglon(); }

void FormaConsumoEnergia::cmdGuardar_Click() {
  ui::FormaOcupada ocupada(*this);
  Guarda();
}

// Does nothing without changes. Yes stores the grid, No reads the stored rows back, and the third
// answer leaves grid and edits as they are.
void FormaConsumoEnergia::cmdCancelar_Click() {
  if (!bModificado) return;
  const int respuesta = core::Pregunta_Guardar_Cambios();
  if (respuesta == ui::vbYes) {
    ui::FormaOcupada ocupada(*this);
    Guarda();
  } else if (respuesta == ui::vbNo) {
    // Dropped only once the stored rows are shown again: a fill the file stopped keeps them.
    Llena_Consumos();
    bModificado = false;
  }
}

// The question about unsaved changes is not asked here; it was arranged with
// Pide_Guardar_Al_Cerrar in the constructor.
void FormaConsumoEnergia::cmdCerrar_Click() { Unload(); }

void FormaConsumoEnergia::Form_Unload(int& /*Cancel*/) {
  // The hook runs before the menu sections are enabled again. Cancel is left alone, so this step
  // does not stop the closing.
  Al_Descargar();
  core::Habilita_Secciones_Menu(true, -1);
}

// --- Criteria ---

}  // namespace zqv::seccion1
