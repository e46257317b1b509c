/*
 * Edits the reasons for substance changes in a grid whose cells are typed through shared controls
 * placed over them. mshGrid_KeyPress chooses the editor by column, the editor writes to the
 * current cell, and Enter moves on and may add a row. The grid is the working copy: Llena_Razones
 * fills it from the database, and Renglones reads it back for the checks and for saving. cambios_
 * takes its reference contents at the end of each load. The flag mbMarca turns the cell rule of
 * mshGrid_EnterCell off while code moves the current cell itself.
 */
#include "sections/sec5/frmSec5_6.h"

#include <QFont>
#include <initializer_list>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/RejillaTabla5.h"
#include "sections/sec5/frmSec5_6Pop1.h"

namespace zqv::sec5 {

namespace {

using ui::FlexGrid;

constexpr long kColorRepetidoSec5_6 = 0x80000018;  // the system's tooltip background

const ColumnaRejilla kColumnasSec5_6[kColumnas56] = {
    {285, "", -1},
    {1545, "Nombre de la sustancia o contaminante", FlexGrid::flexAlignLeftCenter},
    {1305, "Clave o No. CAS", -1},
    {1215, "Justificación", FlexGrid::flexAlignLeftCenter},
    {1365, "Programa de Manejo de Sustancias Químicas", FlexGrid::flexAlignRightCenter},
    {3810, "Comentarios", FlexGrid::flexAlignRightCenter},
};

}  // namespace

frmSec5_6::frmSec5_6() : Forma(QStringLiteral("frmSec5_6"), true) {
  // The base class gets both the test for pending changes and the action that saves them. That
  // action runs the same checks as the button, so it can return without having saved.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  using namespace zqv::ui;
  const QString titulo =
      QStringLiteral("5.6 RAZONES DE LOS CAMBIOS EN EMISIONES Y/O TRANSFERENCIA DE SUSTANCIAS");
  SetCaption(titulo);
  Move(0, 0, 10245, 5985);
  auto* lblTitulo = new Label(this, QStringLiteral("lblTitulo"), titulo);
  QFont letra = lblTitulo->font();
  letra.setBold(true);
  lblTitulo->setFont(letra);
  lblTitulo->Move(120, 120, 9960, 240);
  auto* lblNota = new Label(
      this, QStringLiteral("lblNota"),
      QStringLiteral(
          "Para el caso de que en esta sección se haya dejado de reportar alguna sustancia debido a que ya "
          "no se utiliza, produce o genera como resultado de su actividad productiva, deberá indicarlo en "
          "esta tabla y/o reportarlo en la sección de comentarios y sugerencias generales."));
  lblNota->setWordWrap(true);
  lblNota->Move(120, 360, 9960, 600);
  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(240, 1080, 9615, 3615);
  ui::Crea_Comandos_Tabla(this, {1080, 4920, 1680, 1455, 495},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar}, {},
                          QStringLiteral("Agregar"), true);
  Text1 = new TextBox(this, QStringLiteral("Text1"));
  Crea_Listas_Sustancias(this, cboCATSUSN, cboCATSUSC);
  cboCATUNID = new ComboBox(this, QStringLiteral("cboCATUNID"));
  cboCATUNID->Move(0, 0, 1200, 315);
  // Index 0 is the list of names and index 1 the list of keys. The handlers below depend on this
  // order, since 1 - lista gives the other list of the pair.
  listas_ = {cboCATSUSN, cboCATSUSC};
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, cboCATSUSN, cboCATSUSC, cboCATUNID})
    w->setVisible(false);

  connect(cmdGuardar, &CommandButton::Click, this, &frmSec5_6::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec5_6::cmdAgregar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec5_6::cmdEliminar_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec5_6::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frmSec5_6::cmdCerrar_Click);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec5_6::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec5_6::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec5_6::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec5_6::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec5_6::mshGrid_Scroll);
  // Coming back to the grid closes whichever editor is still open over it.
  connect(mshGrid, &FlexGrid::GotFocus, this, &frmSec5_6::Oculta_Controles);
  connect(Text1, &TextBox::Change, this, &frmSec5_6::Text1_Change);
  connect(Text1, &TextBox::KeyPress, this, &frmSec5_6::Text1_KeyPress);
  connect(Text1, &TextBox::LostFocus, this, &frmSec5_6::Text1_LostFocus);
  for (int i = 0; i < 2; ++i) {
    connect(listas_[size_t(i)], &ComboBox::Click, this, [this, i] { Lista_Click(i); });
    connect(listas_[size_t(i)], &ComboBox::KeyPress, this, [this, i](int& k) { Lista_KeyPress(i, k); });
    connect(listas_[size_t(i)], &ComboBox::LostFocus, this, [this, i] { Lista_LostFocus(i); });
  }
}

frmSec5_6::~frmSec5_6() = default;

// ----------------------------------------------------------------------------- load and unload

void frmSec5_6::Form_Load() {
  core::Globales& g = core::G();
  // Without a current report there is nothing to key the rows on, so lists and grid stay unfilled.
  if (g.gsReporte[0].isEmpty()) return;
  SetIcon(core::Icono_Recurso(258));
  Llena_Listas_Sustancias(*cboCATSUSN, *cboCATSUSC);
  Llena_Razones();
}

void frmSec5_6::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles();
}

void frmSec5_6::Form_Unload(int& /*Cancel*/) {
  try {
    core::Habilita_Secciones_Menu(true, -1);
    if (frmPop1_ && frmPop1_->Cargada()) frmPop1_->Unload();
  } catch (...) {
    // Nothing here may keep the table from closing.
  }
  // The dialog was built with a reference to this form, so it is unloaded and destroyed here,
  // before the form itself goes.
  frmPop1_.reset();
}

// ----------------------------------------------------------------------------- grid

void frmSec5_6::Formato_Grid() {
  FlexGrid& g = *mshGrid;
  const bool antes = mbMarca;
  mbMarca = false;
  Formato_Rejilla(g, kColumnasSec5_6, kColumnas56, FlexGrid::flexAlignCenterTop, 3 * cboCATUNID->Height(),
                  cboCATUNID->Height());
  mbMarca = antes;
}

// Rebuilds the whole grid from the stored rows, dropping whatever was not saved. The first record
// goes into the row that formatting leaves ready and only the later ones add a row: three records
// add two, and no records leave one blank row to type in.
void frmSec5_6::Llena_Razones() {
  const core::LlenadoEntero llenado(*this);
  // The remembered automatic row belongs to the old contents and must not exempt a row of the new
  // ones from the checks.
  renglonAutomatico_.Olvida();
  Formato_Grid();
  FlexGrid& g = *mshGrid;
  // Placing the row picture needs column 0 as the current cell. With the rule on,
  // mshGrid_EnterCell would push it to column 1 and the picture would land on the substance name.
  mbMarca = false;
  bool primero = true;
  for (const Renglon56& r : Lee_Razones(core::G().gdbBase, core::G().gsReporte[0])) {
    if (!primero) Agrega_Renglon();
    primero = false;
    const int fila = g.Rows() - 1;
    for (int c = kCol56Nombre; c < kColumnas56; ++c) g.SetTextMatrix(fila, c, r[size_t(c)]);
    g.SetRow(fila);
    g.SetCol(0);
    g.SetCellPicture(core::Bitmap_Recurso(120));
    g.SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
  }
  g.SetRow(1);
  g.SetCol(1);
  mbMarca = true;
  g.Refresh();
  // This has to follow the filling, otherwise the freshly loaded rows would count as pending
  // changes.
  cambios_.Toma_Guardado();
}

// Unlike the button's row, this one is remembered, so that Revisa_Renglones_Incompletos can pass
// over it.
void frmSec5_6::Agrega_Renglon_a_Grid() {
  Agrega_Renglon();
  renglonAutomatico_.Agregado(*mshGrid);
}

void frmSec5_6::Agrega_Renglon() {
  FlexGrid& g = *mshGrid;
  g.AddItem(QString());
  g.SetRow(g.Rows() - 1);
  g.SetCol(1);
  g.SetRowHeight(g.Rows() - 1, cboCATUNID->Height());
}

std::vector<Renglon56> frmSec5_6::Renglones() const { return Textos_Rejilla(*mshGrid, kColumnas56); }

void frmSec5_6::Pinta_Celda(int fila, int col, long color) {
  // The previous value is put back, not simply true, because painting may be asked for while the
  // rule is already off.
  const bool antes = mbMarca;
  mbMarca = false;
  mshGrid->Pinta_Celda_Actual(fila, col, color);
  mbMarca = antes;
}

void frmSec5_6::Dibujo_De_Modificado() {
  if (!core::Marca_Celda_Actual(*mshGrid, 1, false)) return;
  mbMarca = true;  // the cell rule is on from the first mark on
}

// Paints every empty cell found instead of stopping at the first, so the user sees all that is
// missing at once. The vector starts at 0 and grid row 0 holds the titles, hence index 0 is row 1.
bool frmSec5_6::Revisa_Renglones_Incompletos() {
  bool incompletos = false;
  const auto renglones = Renglones();
  for (size_t i = 0; i < renglones.size(); ++i) {
    if (renglonAutomatico_.Es(*mshGrid, int(i) + 1)) continue;
    for (int c : Celdas_Vacias56(renglones[i])) {
      Pinta_Celda(int(i) + 1, c, core::kColorIncompleto);
      incompletos = true;
    }
  }
  return incompletos;
}

bool frmSec5_6::Revisa_Sustancias_Repetidas() {
  const auto repetidos = Renglones_Nombre_Repetido56(Renglones());
  for (int i : repetidos) Pinta_Celda(i + 1, kCol56Nombre, kColorRepetidoSec5_6);
  return !repetidos.empty();
}

// Each control is hidden before it is emptied. Text1_Change and Lista_Click ignore hidden
// controls; in the other order, clearing Text1 would blank the current cell.
void frmSec5_6::Oculta_Controles() {
  Text1->SetVisible(false);
  Text1->SetText(QString());
  cboCATUNID->SetVisible(false);
  for (ui::ComboBox* c : listas_) {
    c->SetVisible(false);
    c->SetListIndex(-1);
    c->setEditText(QString());
  }
}

// ----------------------------------------------------------------------------- buttons

void frmSec5_6::cmdGuardar_Click() {
  Oculta_Controles();
  // The check for missing data runs at once, while the one for repeated names is handed over as a
  // function for the confirmation to call.
  if (!Confirma_Guardado_Renglones(Revisa_Renglones_Incompletos(),
                                   [this] { return Revisa_Sustancias_Repetidas(); }))
    return;
  Guarda_Razones(core::G().gdbBase, core::G().gsReporte[0], Renglones());
  // Reading the table back also renews the reference contents in cambios_, so the saved rows stop
  // counting as changes.
  Llena_Razones();
}

void frmSec5_6::cmdAgregar_Click() {
  Agrega_Renglon();
  mshGrid->SetFocus();
}

void frmSec5_6::cmdEliminar_Click() {
  FlexGrid& g = *mshGrid;
  // Fewer than three rows means the titles plus a single data row. That row is blanked instead of
  // removed, because the rest of the code expects row 1 to exist.
  if (g.Rows() < 3) {
    g.SetRow(1);
    for (int c = 1; c < kColumnas56; ++c) g.SetTextMatrix(1, c, QString());
    Dibujo_De_Modificado();
  } else if (g.Row() >= 1) {
    g.RemoveItem(g.Row());
  }
  g.SetFocus();
}

void frmSec5_6::cmdCancelar_Click() { Llena_Razones(); }
void frmSec5_6::cmdCerrar_Click() { Unload(); }

// ----------------------------------------------------------------------------- grid events

void frmSec5_6::mshGrid_EnterCell() {
  // Keeps the current cell off the titles and off the picture column: entering row 0, column 0
  // ends at row 1, column 1. enCelda_ stops the two corrections from re-entering this handler.
  if (enCelda_ || !mbMarca) return;
  enCelda_ = true;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1) mshGrid->SetRow(1);
  if (mshGrid->Col() == 0) mshGrid->SetCol(1);
  enCelda_ = false;
}

void frmSec5_6::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  // The row test protects the column titles in row 0.
  if (KeyCode == ui::vbKeyDelete && mshGrid->Row() >= 1) mshGrid->SetText(QString());
}

void frmSec5_6::mshGrid_DblClick() {
  // A double click opens the editor as Enter does. The key needs a variable because the handler
  // takes it by reference and zeroes it.
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

// Opens the editor that suits the column: a list for name and key, the dialog for the
// justification, and the shared text box for the rest. The key that opened it is passed on to the
// editor, so the first character typed on a cell is not lost.
void frmSec5_6::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < 1 || col < 1) return;
  const QString texto = g.TextMatrix(fila, col).trimmed();
  switch (col) {
    case kCol56Nombre:
    case kCol56Cas: {
      ui::ComboBox& lista = *listas_[size_t(col == kCol56Nombre ? 0 : 1)];
      core::Muestra_Lista_Bajo_Celda(g, lista, fila, col);
      if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(lista, texto, true);
      if (lista.Visible() && lista.Enabled()) {
        lista.SetFocus();
        lista.SetWidth(col == kCol56Nombre ? 4500 : 2000);
        core::Inicia_Combo_Con_Tecla(lista, KeyAscii);
      }
      break;
    }
    case kCol56Just: {
      // The dialog receives the cell's text through this shared slot, so it must be set before the
      // dialog is shown.
      core::G().gsSeleccion[0] = texto;
      // Built on first use and then kept for later cells until Form_Unload.
      if (!frmPop1_) frmPop1_ = std::make_unique<frmSec5_6Pop1>(*this);
      core::Muestra_Control_Bajo_Celda(*this, g, *frmPop1_, fila, col);
      frmPop1_->SetFocus();
      frmPop1_->Teclea_Apertura(KeyAscii);
      break;
    }
    default:
      core::Ubica_Control_En_Celda(g, *Text1, fila, col);
      if (Text1->Visible() && Text1->Enabled()) {
        // Text1 serves two columns, so the limit is set on each opening; otherwise the one for the
        // program column would carry over to the comments.
        Text1->SetMaxLength(col == kCol56Programa ? kLargoPrograma56 : 0);
        Text1->SetFocus();
        // The opening key is the editor's first key, through its own filter.
        core::Inicia_Editor_Texto(*Text1, g.TextMatrix(fila, col), KeyAscii);
      }
      break;
  }
  KeyAscii = 0;
  // The cell is marked as soon as its editor opens, even if nothing is then typed.
  Dibujo_De_Modificado();
}

// The editors are placed over a cell by position and would stay behind when the cell scrolls away.
void frmSec5_6::mshGrid_Scroll() { Oculta_Controles(); }

// ----------------------------------------------------------------------------- editors

void frmSec5_6::Siguiente_Celda() {
  FlexGrid& g = *mshGrid;
  core::Avanza_Con_Enter(g, [this] {
    // A new row is added only if no substance name is repeated; otherwise the repeated ones are
    // painted and the table keeps its size.
    if (!Revisa_Sustancias_Repetidas()) Agrega_Renglon_a_Grid();
  });
}

void frmSec5_6::Text1_Change() {
  if (!Text1->Visible()) return;
  // The cell follows the box at each keystroke, so Escape closes the editor without bringing back
  // the earlier text.
  mshGrid->SetText(Text1->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec5_6::Text1_KeyPress(int& KeyAscii) {
  static const QString kAcepta = QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ&.-/ ");
  if (KeyAscii == core::kTeclaEscape) {
    Text1->SetVisible(false);
    mshGrid->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Hidden before it is emptied, and both before moving on: otherwise the clearing would erase
    // what was just typed.
    Text1->SetVisible(false);
    Text1->SetText(QString());
    Siguiente_Celda();
    mshGrid->SetFocus();
  } else {
    KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kAcepta);
  }
}

void frmSec5_6::Text1_LostFocus() {
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

// Writes the picked entry and its counterpart together, so name and key stay paired. The two lists
// are matched by position: picking entry 4 among the names puts entry 4 of the keys in the
// neighbouring column. A blank entry, or a position past the end of the other list, blanks the
// neighbour. Resets to -1 and changes while hidden are ignored.
void frmSec5_6::Lista_Click(int lista) {
  ui::ComboBox& esta = *listas_[size_t(lista)];
  const int posicion = esta.ListIndex();
  if (!esta.Visible() || posicion < 0) return;
  FlexGrid& g = *mshGrid;
  const QString texto = esta.List(posicion).trimmed();
  g.SetText(texto);
  ui::ComboBox& otra = *listas_[size_t(1 - lista)];
  const int vecina = lista == 0 ? kCol56Cas : kCol56Nombre;
  g.SetTextMatrix(
      g.Row(), vecina,
      texto.isEmpty() || posicion >= otra.ListCount() ? QString() : otra.List(posicion).trimmed());
  Dibujo_De_Modificado();
}

void frmSec5_6::Lista_KeyPress(int lista, int& KeyAscii) {
  ui::ComboBox& esta = *listas_[size_t(lista)];
  if (KeyAscii == core::kTeclaEscape) {
    esta.SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // When the typed text is refused, the list stays open on the same cell and the key is
    // consumed.
    if (Rechaza_Sustancia_Tecleada(esta)) {
      KeyAscii = 0;
      return;
    }
    mshGrid->AvanzaColVisible();
    Lista_LostFocus(lista);
    mshGrid->SetFocus();
  } else {
    // Typing in the edit field only searches: the cell takes only a picked entry.
    return;
  }
  // Only Escape and Enter get here; other keys have returned unchanged to the list.
  KeyAscii = 0;
}

void frmSec5_6::Lista_LostFocus(int lista) { Oculta_Lista_Sustancia(*listas_[size_t(lista)]); }

}  // namespace zqv::sec5
