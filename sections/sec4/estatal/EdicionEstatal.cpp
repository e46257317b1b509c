/*
 * Lets a grid be edited in place: text boxes and a list are laid over the current cell, and the
 * text boxes' change handlers copy what is typed into it. Grid signals and toolbar commands arrive
 * here, and politica_ chooses between the shared behaviour and the form's own routine. The
 * handlers share the grid's current cell, so the marks and checks that move it block the grid's
 * signals first. The default change handlers ignore a hidden editor, which lets one be emptied
 * without touching the table. Confirma_Guardado runs the checks in order before a save.
 */
#include "sections/sec4/estatal/EdicionEstatal.h"

#include <QHash>
#include <QSignalBlocker>

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/RenglonesRepetidos.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/MensajesEstatales.h"

namespace zqv::sec4::estatal {
namespace {

constexpr long kColorRepetido = 0x80000018L;

}  // namespace

EdicionEstatal::EdicionEstatal(ui::Forma& forma, ui::FlexGrid& grid, PoliticaEstatal politica)
    : QObject(&forma), forma_(&forma), grid_(&grid), politica_(std::move(politica)) {
  // The editors become siblings of the grid where it has a parent, so they are placed in the same
  // coordinates as the grid they cover.
  QWidget* contenedor = grid.parentWidget() ? grid.parentWidget() : &forma;
  // Below the visible area until a key handler first lays one over a cell.
  txtDato = new ui::TextBox(contenedor, QStringLiteral("txtDato"));
  txtDato->Move(0, 30000, 1100, 315);
  txtDato1 = new ui::TextBox(contenedor, QStringLiteral("txtDato1"));
  txtDato1->Move(0, 30000, 1100, 315);
  lista = new ui::ListBox(contenedor, politica_.nombreLista);
  lista->Move(0, 30000, 2400, 900);
  lista->hide();

  connect(txtDato, &ui::TextBox::Change, this, &EdicionEstatal::txtDato_Change);
  connect(txtDato, &ui::TextBox::KeyPress, this, &EdicionEstatal::txtDato_KeyPress);
  connect(txtDato, &ui::TextBox::LostFocus, this, &EdicionEstatal::txtDato_LostFocus);
  connect(txtDato1, &ui::TextBox::Change, this, &EdicionEstatal::txtDato1_Change);
  connect(txtDato1, &ui::TextBox::KeyPress, this, &EdicionEstatal::txtDato1_KeyPress);
  connect(txtDato1, &ui::TextBox::LostFocus, this, &EdicionEstatal::txtDato1_LostFocus);
  connect(lista, &ui::ListBox::Click, this, &EdicionEstatal::lista_Click);
  connect(lista, &ui::ListBox::KeyPress, this, &EdicionEstatal::lista_KeyPress);
  // A double click on the list acts as Enter. The key needs a variable of its own because
  // lista_KeyPress takes it by reference and sets it to 0.
  connect(lista, &ui::ListBox::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    lista_KeyPress(tecla);
  });
  connect(lista, &ui::ListBox::LostFocus, this, &EdicionEstatal::lista_LostFocus);

  connect(&grid, &ui::FlexGrid::Click, this, &EdicionEstatal::mshGrid_Click);
  connect(&grid, &ui::FlexGrid::DblClick, this, &EdicionEstatal::mshGrid_DblClick);
  connect(&grid, &ui::FlexGrid::EnterCell, this, &EdicionEstatal::mshGrid_EnterCell);
  connect(&grid, &ui::FlexGrid::Scroll, this, &EdicionEstatal::mshGrid_Scroll);
  // The key travels by reference, so the form's routine can change it or set it to 0 for the grid.
  connect(&grid, &ui::FlexGrid::KeyPress, this, [this](int& KeyAscii) {
    if (politica_.Tecla) politica_.Tecla(KeyAscii);
  });
}

// ---- Marks and checks ---------------------------------------------------------------------

void EdicionEstatal::Dibujo_De_Modificado() {
  // The cell's own colour is the test, so typing ten characters into one cell draws the mark once.
  if (grid_->CellBackColor() == politica_.marcaModificado) return;
  if (grid_->Row() != 0) grid_->SetCellBackColor(politica_.marcaModificado);
  {
    // The row mark is drawn in place: moving the cursor by code would raise the grid's
    // cell-entry handling, which keeps the cursor out of column 0.
    const QSignalBlocker sinEventos(grid_.data());
    const int columna = grid_->Col();
    grid_->SetCol(0);
    grid_->SetCellPicture(core::Bitmap_Recurso(119));
    grid_->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
    grid_->SetCol(columna);
  }
  modificado_ = true;
}

// The form's own check, when given, replaces this one entirely. Otherwise columns from 2 on are
// tested, a cell of blanks counts as empty, and the cursor stays on the last empty cell found, or
// just moves to the row when none is.
bool EdicionEstatal::Revisa_Renglon_Completo(int fila) {
  if (politica_.Revisa_Renglon) return politica_.Revisa_Renglon(fila);
  const QSignalBlocker sinEventos(grid_.data());
  grid_->SetRow(fila);
  bool falta = false;
  for (int c = 2; c < grid_->Cols(); ++c) {
    if (!politica_.columnasRequeridas.contains(c)) continue;
    if (!grid_->TextMatrix(fila, c).trimmed().isEmpty()) continue;
    grid_->SetCol(c);
    grid_->SetCellBackColor(mensajes::kColorFaltante);
    falta = true;
  }
  return falta;
}

bool EdicionEstatal::Verifica_Renglon_Repetido() {
  // Keys compare without regard to case; a form's own key already does.
  auto clave = [this](int r) {
    if (politica_.Clave_Renglon) return politica_.Clave_Renglon(r);
    QStringList celdas;
    for (int c = 2; c <= 5 && c < grid_->Cols(); ++c) celdas << grid_->TextMatrix(r, c);
    return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
  };
  const QSignalBlocker sinEventos(grid_.data());
  auto pinta = [this](int r) {
    grid_->SetRow(r);
    for (int c = 1; c <= 4 && c < grid_->Cols(); ++c) {
      grid_->SetCol(c);
      grid_->SetCellBackColor(kColorRepetido);
    }
  };
  // Rows counted by their key in one pass: comparing every pair made the save of a large table
  // grow with the square of its rows.
  QStringList claves;
  claves.reserve(grid_->Rows());
  QHash<QString, int> veces;
  veces.reserve(grid_->Rows());
  // The key of row r is stored at index r - 2, since the data starts at row 2; the lookups below
  // rely on that offset.
  for (int r = 2; r < grid_->Rows(); ++r) {
    claves << clave(r);
    ++veces[claves.back()];
  }
  int ultima = -1;
  for (int r = 2; r < grid_->Rows(); ++r)
    if (veces.value(claves.at(r - 2)) > 1) {
      pinta(r);
      ultima = r;
    }
  // Without repeats pinta has not run, so the current cell is still where the user left it.
  if (ultima < 0) return false;
  // The cursor ends where the pairwise check left it: on the last repeated row's previous twin.
  int gemelo = ultima - 1;
  while (claves.at(gemelo - 2) != claves.at(ultima - 2)) --gemelo;
  // The search above ends because the key of `ultima` was counted at least twice and no later row
  // has it. With keys A, B, A, C, B in rows 2 to 6, `ultima` is 6 and `gemelo` steps through 5 and
  // 4 to 3; painting row 3 again puts the cursor there.
  pinta(gemelo);
  return true;
}

// A column without an entry in the policy gets a default-built rule.
core::ReglaNumero EdicionEstatal::Regla_Columna() const { return politica_.numeros.value(grid_->Col()); }

// Columns are read one after another in ascending order, not row by row: with number columns 3 and
// 5, a bad cell in row 9 of column 3 is reported before one in row 4 of column 5. The grid gets
// the focus back so the cell can be corrected.
bool EdicionEstatal::Revisa_Numeros() {
  for (auto it = politica_.numeros.cbegin(); it != politica_.numeros.cend(); ++it)
    if (!core::Revisa_Numeros_Grid(*grid_, politica_.primeraFila, {it.key()}, core::kTituloCantidad,
                                   it.value())) {
      grid_->SetFocus();
      return false;
    }
  return true;
}

bool EdicionEstatal::Confirma_Guardado() {
  if (!Revisa_Numeros()) return false;
  bool faltan = false;
  // The check stands to the left of ||, so it still runs once `faltan` is true; the other way
  // round, rows after the first incomplete one would stay unpainted.
  for (int fila = politica_.primeraFila; fila < grid_->Rows(); ++fila)
    faltan = Revisa_Renglon_Completo(fila) || faltan;
  if (faltan && ui::MsgBox(mensajes::kPreguntaFaltantes, ui::vbYesNo | ui::vbQuestion,
                           mensajes::kTituloFaltantes) != ui::vbYes)
    return false;
  // Accepting incomplete rows does not skip this check, and here the user has no choice to go on.
  if (Verifica_Renglon_Repetido()) {
    ui::MsgBox(mensajes::kDatosRepetidos, ui::vbOKOnly | ui::vbInformation, mensajes::kDatosRepetidos);
    return false;
  }
  return true;
}

// The colour is set on the current cell, so the cursor visits the row's last column and then
// returns. A row outside the grid is ignored.
void EdicionEstatal::Dibujo_De_Guardado(int fila) {
  if (fila < 0 || fila >= grid_->Rows()) return;
  const QSignalBlocker sinEventos(grid_.data());
  const int r = grid_->Row(), c = grid_->Col();
  grid_->SetRow(fila);
  grid_->SetCol(grid_->Cols() - 1);
  grid_->SetCellBackColor(0);
  grid_->SetRow(r);
  grid_->SetCol(c);
}

// Call this after hiding txtDato1: while the box is visible, its default change handler would copy
// the empty text into the current cell.
void EdicionEstatal::Limpia_Controles_Edicion() {
  lista->SetListIndex(-1);
  txtDato1->SetText(QString());
}

void EdicionEstatal::Oculta_Controles_Edicion() {
  lista->hide();
  txtDato1->hide();
}

// ---- Text editors -------------------------------------------------------------------------

void EdicionEstatal::Abre_Texto(ui::TextBox& editor, const QString& tag, int largoMaximo, int KeyAscii) {
  if (editor.isHidden()) {
    editor.SetText(QString());
    editor.show();
  }
  // The limit and the tag are set before the text arrives, and the tag later decides which filter
  // txtDato_KeyPress applies.
  editor.SetMaxLength(largoMaximo);
  editor.SetTag(tag);
  editor.SetText(grid_->Text());
  core::Ubica_Control_En_Celda(*grid_, editor, grid_->Row(), grid_->Col());
  editor.SetSelStart(0);
  editor.SetSelLength(editor.Text().size());
  // Enter (13), a space (32) and the default 0 stop at the selected text; a digit such as 7 (code
  // 55) passes the test and is typed over it.
  if (KeyAscii > ui::vbKeySpace) core::Inicia_Editor_Texto(editor, editor.Text(), KeyAscii);
}

void EdicionEstatal::Avanza_Columna() {
  grid_->AvanzaColVisible();
}

void EdicionEstatal::txtDato_Change() {
  if (txtDato->isHidden()) return;
  // A number's key filter keeps out what cannot become one; the save reads what stays.
  grid_->SetText(txtDato->Text());
  if (politica_.marcaCambios) Dibujo_De_Modificado();
}

// The order matters: Enter on a number is validated before Tecla_Editor_Celda can act on it, and
// the character filters see just the keys that call leaves unhandled. A tag other than "C" or "E"
// is not filtered here.
void EdicionEstatal::txtDato_KeyPress(int& KeyAscii) {
  const bool numero = txtDato->Tag() == QLatin1String("C");
  // A number that does not read keeps its editor open, with the reason.
  if (numero && KeyAscii == ui::vbKeyReturn && !core::Confirma_Numero(*txtDato, Regla_Columna())) {
    KeyAscii = 0;
    return;
  }
  if (Tecla_Editor_Celda(*grid_, *txtDato, KeyAscii)) return;
  if (numero)
    core::Filtra_Tecla_Numero(*txtDato, KeyAscii, Regla_Columna());
  else if (txtDato->Tag() == QLatin1String("E"))
    KeyAscii = core::Filtra_Caracter(KeyAscii, 4);
}

void EdicionEstatal::txtDato_LostFocus() { Sale_Editor_Celda(*txtDato); }

// Unlike txtDato, this box writes its text without leading or trailing blanks. A form's own rule
// runs even while the box is hidden, so it has to test that itself.
void EdicionEstatal::txtDato1_Change() {
  if (politica_.txtDato1_Change) return politica_.txtDato1_Change();
  if (txtDato1->isHidden()) return;
  grid_->SetText(txtDato1->Text().trimmed());
  if (politica_.marcaCambios) Dibujo_De_Modificado();
}

void EdicionEstatal::txtDato1_KeyPress(int& KeyAscii) {
  if (politica_.txtDato1_KeyPress) return politica_.txtDato1_KeyPress(KeyAscii);
  if (KeyAscii == ui::vbKeyEscape) {
    txtDato1->hide();
    mshGrid_EnterCell();
    grid_->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyReturn) {
    Avanza_Columna();
    // Hidden first, emptied second: the cursor has already moved on, and a visible empty box would
    // blank the newly current cell under the default change rule.
    txtDato1->hide();
    txtDato1->SetText(QString());
    KeyAscii = 0;
  }
}

void EdicionEstatal::txtDato1_LostFocus() { Sale_Editor_Celda(*txtDato1); }

// ---- List editor --------------------------------------------------------------------------

void EdicionEstatal::lista_Click() {
  // Clicks raised while the list is hidden are dropped, so resetting its selection after hiding it
  // cannot run the form's rule.
  if (politica_.Lista_Click && !lista->isHidden()) politica_.Lista_Click();
}

void EdicionEstatal::lista_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    lista->hide();
    mshGrid_EnterCell();
    grid_->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyReturn) {
    Avanza_Columna();
    lista->hide();
    lista->SetListIndex(-1);
    mshGrid_EnterCell();
    grid_->SetFocus();
    KeyAscii = 0;
  }
}

void EdicionEstatal::lista_LostFocus() {
  // Esc and Enter hide the list themselves, so the focus lost through that hiding has nothing left
  // to close.
  if (lista->isHidden()) return;
  Oculta_Controles_Edicion();
  Limpia_Controles_Edicion();
}

// ---- Grid events and commands ---------------------------------------------------------------

void EdicionEstatal::mshGrid_Click() { mshGrid_EnterCell(); }

void EdicionEstatal::mshGrid_DblClick() {
  if (politica_.DobleClic) return politica_.DobleClic();
  int tecla = ui::vbKeyReturn;
  if (politica_.Tecla) politica_.Tecla(tecla);
}

// Brings the cursor back into the data area: with both limits at 2, row 0 and column 1 become row
// 2 and column 2. Moving it can raise this handler again, but the nested call finds the corrected
// column or row and ends. A grid without data rows is left alone.
void EdicionEstatal::mshGrid_EnterCell() {
  if (grid_->Rows() <= politica_.primeraFila || grid_->Cols() <= politica_.primeraColumna) return;
  if (grid_->Col() < politica_.primeraColumna) grid_->SetCol(politica_.primeraColumna);
  if (grid_->Row() < politica_.primeraFila) grid_->SetRow(politica_.primeraFila);
}

// The list and txtDato1 were placed over a cell that has now moved, so they are closed instead of
// left over another one.
void EdicionEstatal::mshGrid_Scroll() {
  Oculta_Controles_Edicion();
  Limpia_Controles_Edicion();
}

// The check is run for its red marks; its result is not used, so an incomplete row does not
// prevent a new one.
void EdicionEstatal::cmdAgregar_Click() {
  Revisa_Renglon_Completo(grid_->Row());
  if (politica_.Agrega_Renglon) politica_.Agrega_Renglon();
}

void EdicionEstatal::cmdCancelar_Click() {
  if (politica_.Recarga) politica_.Recarga();
}

void EdicionEstatal::cmdCerrar_Click() { forma_->Unload(); }

// `guardar` and `eliminar` are called without a test, so both must hold a function; an empty one
// throws when its index arrives. Indexes outside 0 to 4 do nothing.
void EdicionEstatal::Comando(int Index, const std::function<void()>& guardar,
                             const std::function<void()>& eliminar) {
  switch (Index) {
    case 0:
      guardar();
      break;
    case 1:
      cmdAgregar_Click();
      break;
    case 2:
      eliminar();
      break;
    case 3:
      cmdCancelar_Click();
      break;
    case 4:
      cmdCerrar_Click();
      break;
    default:
      break;
  }
}

}  // namespace zqv::sec4::estatal
