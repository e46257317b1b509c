/*
 * Edits a waste grid in place by reacting to its cell, key, mouse and focus events. Text in the
 * floating box goes into the grid's current cell as it changes, not when the box closes, so the
 * current cell must stay put while an editor is open. The Change and Click handlers ignore a
 * hidden control, so editors are hidden before their values are reset. Cell marks are read from
 * the buffer behind copia_: row 0 has a column's marker, row 1 the text compared with the cell.
 * The two openers at the end pass the cell to a separate pop-up through gsSeleccion.
 */
#include "sections/sec4/EdicionResiduos.h"

#include <QMdiSubWindow>

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "dialogs/emergentes/frmSec4_1Pop1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::sec4 {
namespace {

// Same order as the tool indexes, since Muestra_Menu pairs entry i with tool i. These are display
// texts; the keys themselves are resolved by Herramienta_De_Tecla.
const QStringList kAtajos = {QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+V"), QStringLiteral("Ctrl+L"),
                             QStringLiteral("Ctrl+R"), QStringLiteral("Ctrl+W"), QStringLiteral("Ctrl+I")};
constexpr int kLadoTool = 300;

}  // namespace

EdicionResiduos::EdicionResiduos(ui::Forma& forma, ui::FlexGrid& grid, GridResiduos tipo, int izquierda,
                                 int arriba)
    : QObject(&forma), forma_(&forma), grid_(&grid), tipo_(tipo) {
  // The helper controls share the grid's parent, so they are placed in the same coordinates as the
  // grid; a grid without a parent falls back to the form.
  QWidget* contenedor = grid.parentWidget() ? grid.parentWidget() : &forma;
  mshCopiarPegar = new ui::FlexGrid(contenedor);
  mshCopiarPegar->setObjectName(QStringLiteral("mshCopiarPegar"));
  mshCopiarPegar->hide();

  fmeTools = Crea_Herramientas_Copia(contenedor, izquierda, arriba, kLadoTool, Tabla(), Emergente(), imgTool);
  for (int i = 0; i < 6; ++i) connect(imgTool[i], &ui::Image::Click, this, [this, i] { imgTool_Click(i); });
  fmeTools->hide();
  copia_ = std::make_unique<CopiaResiduos>(grid, *mshCopiarPegar, imgTool, tipo, false);
  // Both callbacks read the members when they run, not now, so a form may set sinUltimaColumna or
  // Renglon_Pegado after construction. The table grid leaves its last column out whatever the flag
  // says.
  copia_->Sin_Ultima_Columna = [this] { return Tabla() || sinUltimaColumna; };
  copia_->Renglon_Pegado = [this](int fila) {
    if (Renglon_Pegado) Renglon_Pegado(fila);
  };

  txtDato = new ui::TextBox(contenedor, QStringLiteral("txtDato"));
  txtDato->hide();
  connect(txtDato, &ui::TextBox::Change, this, &EdicionResiduos::txtDato_Change);
  connect(txtDato, &ui::TextBox::KeyPress, this, &EdicionResiduos::txtDato_KeyPress);
  connect(txtDato, &ui::TextBox::LostFocus, this, &EdicionResiduos::txtDato_LostFocus);
  // The table grid listens to KeyDown and the other kinds to KeyUp, through the same handler. In
  // the other kinds chkX stays null, so its handlers are never connected.
  if (Tabla()) {
    chkX = new ui::CheckBox(contenedor, QStringLiteral("chkX"));
    chkX->hide();
    connect(chkX, &ui::CheckBox::Click, this, &EdicionResiduos::chkX_Click);
    connect(chkX, &ui::CheckBox::KeyPress, this, &EdicionResiduos::chkX_KeyPress);
    connect(chkX, &ui::CheckBox::LostFocus, this, &EdicionResiduos::chkX_LostFocus);
    connect(&grid, &ui::FlexGrid::KeyDown, this, &EdicionResiduos::mshGrid_Tecla);
    connect(&grid, &ui::FlexGrid::MouseUp, this, &EdicionResiduos::mshGrid_MouseUp);
  } else {
    connect(&grid, &ui::FlexGrid::KeyUp, this, &EdicionResiduos::mshGrid_Tecla);
    // The pop-up grid gets no right-click handler here; its menu appears only if something else
    // calls Muestra_Menu.
    if (!Emergente()) connect(&grid, &ui::FlexGrid::MouseUp, this, &EdicionResiduos::mshGrid_MouseUp);
  }
  connect(&grid, &ui::FlexGrid::EnterCell, this, &EdicionResiduos::mshGrid_EnterCell);
  connect(&grid, &ui::FlexGrid::LeaveCell, this, &EdicionResiduos::mshGrid_LeaveCell);
  connect(&grid, &ui::FlexGrid::GotFocus, this, &EdicionResiduos::mshGrid_GotFocus);
  connect(&grid, &ui::FlexGrid::LostFocus, this, &EdicionResiduos::mshGrid_LostFocus);
}

int EdicionResiduos::Primera_Fila() const { return Tabla() ? 2 : 3; }

int EdicionResiduos::Ultima_Columna_Copia() const { return copia_->Ultima_Columna(grid_->Cols()); }

void EdicionResiduos::Prepara_Copia() { copia_->Prepara(3); }

void EdicionResiduos::Color_Celda(const QString& palabra) { copia_->Color_Celda(palabra); }

void EdicionResiduos::Color_Renglon(const QString& palabra) { copia_->Color_Renglon(palabra); }

void EdicionResiduos::Copia_Pega_Celda(const QString& accion) { copia_->Copia_Pega_Celda(accion); }

void EdicionResiduos::Copia_Pega_Renglon(const QString& accion) { copia_->Copia_Pega_Renglon(accion); }

// Paints the last cell with the capture colour for "Captura" or "FaltanDatos", with 0 for another
// word, and with the unmarked colour when `marca` is false, whatever the word. Rows outside the
// grid are ignored, which lets mshGrid_GotFocus pass a number read from the Tag unchecked.
void EdicionResiduos::Marca_Renglon_Captura(int fila, bool marca, const QString& palabra) {
  if (fila < 0 || fila >= grid_->Rows()) return;
  const long color =
      (palabra == QLatin1String("Captura") || palabra == QLatin1String("FaltanDatos")) ? 33023 : 0;
  grid_->Pinta_Celda(fila, grid_->Cols() - 1, marca ? color : 16777215);
}

void EdicionResiduos::imgTool_Click(int Index) {
  // In the table grid the last column shows the capture state and takes no cell or row tool. A
  // hidden strip means the grid has lost the focus, so shortcuts and menu entries do nothing then
  // either.
  if (Tabla() && (grid_->Col() == grid_->Cols() - 1 || fmeTools->isHidden())) return;
  copia_->Usa_Herramienta(Index);
}

void EdicionResiduos::mnuCopiar_Click(int Index) {
  // Every data row counts, the first one included.
  core::Copia_Grid_Portapapeles(*grid_, Index, Primera_Fila(), 2);
}

// The chosen index counts separators too: 0 to 5 are the tools, 6 a separator, 7 to 10 the
// clipboard copies, 11 a separator and 12 onwards the form's own commands. Choosing 8 therefore
// runs mnuCopiar_Click(1), and 13 runs Comando_Menu(1). Adding an entry before these means
// shifting every offset below.
void EdicionResiduos::Muestra_Menu(const QPoint& posicionGlobal) {
  QStringList opciones;
  for (int i = 0; i < 6; ++i) opciones << Ayuda_Herramienta(i, false) + QLatin1Char('\t') + kAtajos.at(i);
  opciones << QStringLiteral("-");
  opciones << core::kOpcionesCopiaGrid;
  if (!Comandos_Menu.isEmpty()) opciones << QStringLiteral("-") << Comandos_Menu;
  const int elegido = ui::ServicioUI::Actual().MenuEmergente(opciones, posicionGlobal);
  if (elegido >= 0 && elegido < 6)
    imgTool_Click(elegido);
  else if (elegido >= 7 && elegido < 11)
    mnuCopiar_Click(elegido - 7);
  else if (elegido >= 12 && elegido < 12 + Comandos_Menu.size() && Comando_Menu)
    Comando_Menu(elegido - 12);
}

void EdicionResiduos::mshGrid_Tecla(int& KeyCode, int Shift) {
  // Delete empties the cell directly, without going through Texto_Para_Celda.
  if (KeyCode == ui::vbKeyDelete && Shift == 0) {
    grid_->SetText(QString());
    return;
  }
  // An exact comparison: Ctrl together with Shift or Alt is not a shortcut.
  if (Shift != ui::vbCtrlMask) return;
  if (const int herramienta = Herramienta_De_Tecla(KeyCode); herramienta >= 0) imgTool_Click(herramienta);
}

void EdicionResiduos::mshGrid_MouseUp(int Button, int Shift, float, float) {
  if (Button == ui::vbRightButton && Shift == 0) Muestra_Menu(QCursor::pos());
}

// Marks are kept per column, so the paste and unmark tools follow the column just entered, not the
// row. The tools for whole rows are left as they are.
void EdicionResiduos::mshGrid_EnterCell() {
  if (!Buffer(0, grid_->Col()).isEmpty()) {
    for (int i = 0; i < 3; ++i) imgTool[i]->SetVisible(true);
  } else {
    imgTool[1]->SetVisible(false);
    imgTool[2]->SetVisible(false);
  }
}

// Detects an edit of the marked cell itself. With marker "[5,3]" in buffer column 3, leaving row 5
// of that column compares its text with buffer row 1 and reports "CambioEnCelda" if they differ;
// leaving row 6 does nothing.
void EdicionResiduos::mshGrid_LeaveCell() {
  const int c = grid_->Col();
  const QString marcador = Buffer(0, c);
  if (marcador.isEmpty() || !marcador.contains(QLatin1Char(','))) return;
  if (marcador != Texto_Marcador(grid_->Row(), c)) return;
  if (Buffer(1, c) != grid_->Text()) Copia_Pega_Celda(QStringLiteral("CambioEnCelda"));
}

void EdicionResiduos::mshGrid_GotFocus() {
  // The Tag may carry the number of a row whose capture mark is to be cleared when the focus
  // returns. Text that is not a number clears no mark, and the Tag is emptied below in either
  // case, so a request is served once.
  if (!Emergente() && !grid_->Tag().isEmpty()) {
    bool ok = false;
    const int fila = grid_->Tag().toInt(&ok);
    if (ok) Marca_Renglon_Captura(fila, false, QString());
  }
  fmeTools->show();
  fmeTools->raise();
  grid_->SetTag(QString());
}

void EdicionResiduos::mshGrid_LostFocus() { fmeTools->hide(); }

void EdicionResiduos::Escribe_Celda(const QString& texto) {
  grid_->SetText(Texto_Para_Celda ? Texto_Para_Celda(grid_->Col(), texto) : texto);
}

// Hiding the box first makes txtDato_Change ignore the SetText calls below; otherwise emptying the
// box would erase the cell. The Tag must be set before a key arrives, because it selects the key
// filter. A `texto` that is given but empty still replaces the cell's text.
void EdicionResiduos::Abre_Editor(const QString& tipo, int maxLength, const std::optional<QString>& texto,
                                  int KeyAscii) {
  txtDato->hide();
  txtDato->SetText(QString());
  txtDato->SetMaxLength(maxLength);
  txtDato->SetTag(tipo);
  txtDato->SetText(texto ? *texto : grid_->Text());
  core::Ubica_Control_En_Celda(*grid_, *txtDato, grid_->Row(), grid_->Col());
  // Codes up to and including the space do not count as a first character: the box then opens with
  // its whole text selected, so the next key replaces it.
  if (KeyAscii > ui::vbKeySpace) {
    core::Inicia_Editor_Texto(*txtDato, txtDato->Text(), KeyAscii);
    return;
  }
  txtDato->SetSelStart(0);
  txtDato->SetSelLength(txtDato->Text().size());
}

void EdicionResiduos::txtDato_Change() {
  if (txtDato->isHidden()) return;
  const QString tipo = txtDato->Tag();
  QString texto = txtDato->Text();
  if (tipo == QLatin1String("X") || tipo == QLatin1String("M")) {
    // Returning here leaves the cell to the nested Change, so the lower-case text is never
    // written.
    if (texto != texto.toUpper()) {
      core::Pasa_A_Mayusculas(*txtDato);  // raises Change again with the upper-case text
      return;
    }
  }
  Escribe_Celda(texto);
}

// A zeroed KeyAscii swallows the key. Esc writes nothing back, so what a Change handler already
// put in the cell stays there. Backspace returns true with its code intact, which skips the
// caller's filters but still lets the box delete.
bool Tecla_Editor_Celda(ui::FlexGrid& grid, ui::TextBox& editor, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    grid.SetFocus();
    editor.hide();
    editor.SetText(QString());
    KeyAscii = 0;
    return true;
  }
  if (KeyAscii == ui::vbKeyBack) return true;
  if (KeyAscii == ui::vbKeyReturn) {
    // Hidden before the focus moves, so the LostFocus that follows finds nothing left to close in
    // Sale_Editor_Celda.
    editor.hide();
    editor.SetText(QString());
    grid.SetFocus();
    grid.AvanzaColVisible();
    KeyAscii = 0;
    return true;
  }
  return false;
}

void Sale_Editor_Celda(ui::TextBox& editor) {
  if (editor.isHidden()) return;
  // Hide before emptying: a visible txtDato would pass the empty text on to the cell.
  editor.hide();
  editor.SetText(QString());
}

void EdicionResiduos::txtDato_KeyPress(int& KeyAscii) {
  const QString tipo = txtDato->Tag();
  // A quantity that does not read keeps its editor open, with the reason, instead of reaching the
  // cell the save reads.
  if (tipo == QLatin1String("C") && KeyAscii == ui::vbKeyReturn && !core::Confirma_Numero(*txtDato)) {
    KeyAscii = 0;
    return;
  }
  if (Tecla_Editor_Celda(*grid_, *txtDato, KeyAscii)) return;
  // The kind letter picks the filter; an empty or unknown kind lets the key through unchanged.
  if (tipo == QLatin1String("X") || tipo == QLatin1String("M")) {
    core::Filtra_Tecla_Marca(KeyAscii, tipo.at(0));
  } else if (tipo == QLatin1String("C")) {
    core::Filtra_Tecla_Numero(*txtDato, KeyAscii);
  } else if (tipo == QLatin1String("E")) {
    KeyAscii = core::Filtra_Caracter(KeyAscii, 11);
  } else if (tipo == QLatin1String("T")) {
    KeyAscii = core::Filtra_Caracter(KeyAscii, 0);
  } else if (tipo == QLatin1String("A")) {
    KeyAscii = core::Filtra_Caracter(KeyAscii, 3);
  }
}

void EdicionResiduos::txtDato_LostFocus() { Sale_Editor_Celda(*txtDato); }

// Any text in the cell counts as ticked, not just "X". The box is still hidden while its value is
// set, so chkX_Click does not write to the cell.
void EdicionResiduos::Abre_Casilla() {
  if (!chkX) return;
  chkX->hide();
  chkX->SetValue(0);
  if (!grid_->Text().isEmpty()) chkX->SetValue(1);
  core::Ubica_Control_En_Celda(*grid_, *chkX, grid_->Row(), grid_->Col());
}

void EdicionResiduos::chkX_Click() {
  if (chkX->isHidden()) return;
  if (chkX->Value() == 1)
    grid_->SetText(QStringLiteral("X"));
  else if (chkX->Value() == 0)
    grid_->SetText(QString());
}

// Hidden before the reset to 0; the other way round, chkX_Click could take the reset for an untick
// and empty the cell.
void EdicionResiduos::Cierra_Casilla() {
  chkX->hide();
  chkX->SetValue(0);
  grid_->SetFocus();
}

void EdicionResiduos::chkX_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    // Written even if the box was never clicked, so a cell holding other text becomes "X". This
    // has to come before AvanzaColVisible, which changes the current cell.
    grid_->SetText(chkX->Value() == 1 ? QStringLiteral("X") : QString());
    grid_->AvanzaColVisible();
    Cierra_Casilla();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyEscape) {
    Cierra_Casilla();
    KeyAscii = 0;
  }
}

// Unlike the text box, the check box returns the focus to the grid when left. The hidden test
// stops the closing from running a second time.
void EdicionResiduos::chkX_LostFocus() {
  if (chkX->isHidden()) return;
  Cierra_Casilla();
}

std::array<ui::CommandButton*, 5> Crea_Botones_Comando(ui::Forma& forma, const QStringList& captions,
                                                       int arriba, const std::function<void(int)>& comando) {
  std::vector<ui::Comando> comandos;
  for (int i = 0; i < 5; ++i)
    comandos.push_back({QStringLiteral("cmdComando"),
                        captions.value(i),
                        {},
                        [comando, i] { comando(i); },
                        i == 0 ? ui::ClaseOrden::Guardado : ui::ClaseOrden::Otra,
                        i});
  const auto b = ui::Crea_Comandos(&forma, ui::FilaComandos{120, arriba, 1500, 1400, 420}, comandos);
  return {b[0], b[1], b[2], b[3], b[4]};
}

std::optional<QPoint> Esquina_En_Area(const ui::Forma& emergente, const QWidget* control) {
  const QWidget* area = emergente.SubVentana() ? emergente.SubVentana()->parentWidget() : nullptr;
  // mapTo needs an ancestor of the control, so the ancestry is checked before mapping.
  if (!control || !area || !area->isAncestorOf(control)) return std::nullopt;
  const QPoint esquina = control->mapTo(area, QPoint(0, 0));
  return QPoint(ui::PixelesATwips(esquina.x()), ui::PixelesATwips(esquina.y()));
}

// The gsSeleccion slots are filled before the editor is created. Without `conTexto`, slot 0 keeps
// what the caller left there. The QPointer turns null if the window is destroyed during PopupGrid,
// and the opening key is then dropped.
void Abre_Editor_General(ui::Forma& forma, ui::FlexGrid& grid, int columna, bool conTexto, int KeyAscii) {
  auto& g = core::G();
  g.gsSeleccion[1] = forma.Name();
  if (conTexto) g.gsSeleccion[0] = grid.Text();
  QPointer<emergentes::frmSec4_1Pop1> editor = new emergentes::frmSec4_1Pop1();
  editor->PopupGrid(forma, grid, columna);
  if (editor) editor->Teclea_Apertura(KeyAscii);
}

// Differs from Abre_Editor_General in always passing the cell's text and in opening through the
// member function the caller chose.
void Abre_Editor_Compuesto(ui::Forma& forma, ui::FlexGrid& grid, AperturaCompuesta panel, int KeyAscii) {
  auto& g = core::G();
  g.gsSeleccion[1] = forma.Name();
  g.gsSeleccion[0] = grid.Text();
  QPointer<emergentes::frmSec4_1EstaPop2> editor = new emergentes::frmSec4_1EstaPop2();
  (editor->*panel)(forma, grid, 0);
  if (editor) editor->Teclea_Apertura(KeyAscii);
}

}  // namespace zqv::sec4
