/*
 * Edits the wastes stored in one warehouse, whose number the warehouse window leaves in
 * gsSeleccion[0]. Form_Load checks that number and the report key before it builds the grid, and
 * fills it with the stored wastes or, when there are none, with preloaded ones. The report year
 * decides the column layout, and with it the editor a key opens, the cells that must be filled and
 * the columns read as numbers. Saving checks numbers, gaps and repeats in that order, then writes
 * the rows and reads them back. The way the window is closed decides whether the warehouses
 * reappear or are unloaded with it.
 */
#include "sections/sec4/frmSec4_3P2.h"

#include <QPointer>
#include <limits>
#include <optional>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmCatNOM052.h"
#include "dialogs/frmListaMulti1.h"
#include "dialogs/frmTextos1.h"
#include "platform/db/Database.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/AlmacenesResiduos.h"
#include "sections/sec4/MarcasAlmacen.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

// Both layouts have the fixed margin and six data columns, so one count and one set of widths
// serve the two.
constexpr int kColumnasSec4_3P2 = 7;
const QString kNombreSec4_3P2 = QStringLiteral("frmSec4_3P2");

// What edits a cell; the layout of reports before 2008 keeps the waste's name and code in
// columns 1 and 2 and everything else one column further.
enum class Editor { Residuo, Texto, Cantidad, Unidad, Formas, Tiempo, Oficio };

// Column 2 is the quantity in the current layout but plain text in the older one, and column 6 is
// the extension letter in one and the time in the other. Entry 0 only fills the place of the
// margin column. A column outside 0 to 6 makes at() throw.
Editor Editor_Columna(int col, bool actual) {
  static const std::array<Editor, kColumnasSec4_3P2> kActual = {Editor::Texto,  Editor::Residuo, Editor::Cantidad,
                                                        Editor::Unidad, Editor::Formas,  Editor::Tiempo,
                                                        Editor::Oficio};
  static const std::array<Editor, kColumnasSec4_3P2> kAnterior = {Editor::Texto,    Editor::Texto,  Editor::Texto,
                                                          Editor::Cantidad, Editor::Unidad, Editor::Formas,
                                                          Editor::Tiempo};
  return (actual ? kActual : kAnterior).at(col);
}

}  // namespace

frmSec4_3P2::frmSec4_3P2() : Forma(kNombreSec4_3P2, true) {
  Construye_Controles();
  // Closing relies on the snapshot Llena_Renglones takes, and its save is the button's own, with
  // the same checks and questions.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
}

frmSec4_3P2::~frmSec4_3P2() = default;

void frmSec4_3P2::Construye_Controles() {
  SetCaption(QStringLiteral("4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO."));
  resize(ui::TwipsAPixeles(9900), ui::TwipsAPixeles(6000));
  Label2 = new ui::Label(this, QStringLiteral("Label2"),
                         QStringLiteral("4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO."));
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  Label2->Move(120, 60, 9600, 285);
  Label1 = new ui::Label(this, QStringLiteral("Label1"),
                         QStringLiteral("Registro de las características del almacenamiento de residuos peligrosos"));
  Label1->SetWordWrap(true);
  Label1->Move(120, 360, 9600, 330);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 720, 9600, 4200);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec4_3P2::mshGrid_KeyPress);
  // A double click opens the cell's editor just as Enter does.
  connect(mshGrid, &FlexGrid::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  });
  // Delete empties a data cell without opening an editor; the headings in rows 0 and 1 are left
  // alone.
  connect(mshGrid, &FlexGrid::KeyDown, this, [this](int& KeyCode, int) {
    if (KeyCode == ui::vbKeyDelete && mshGrid->Row() >= 2) mshGrid->SetText(QString());
  });
  // Keeps the current cell out of the headings and the margin, unless code that walks through them
  // has turned the correction off.
  connect(mshGrid, &FlexGrid::EnterCell, this, [this] {
    if (!mbCorrigeCelda) return;
    if (mshGrid->Row() < 2 && mshGrid->Rows() > 2)
      mshGrid->SetRow(2);
    else if (mshGrid->Col() == 0)
      mshGrid->SetCol(1);
  });
  // The box and the combo belong to the window, not to the grid, and would stay behind over
  // another cell when it scrolls.
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec4_3P2::Oculta_Controles);

  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->hide();
  // What is typed reaches the cell at each change. A hidden box writes nothing, so it can be
  // filled from the cell or emptied without touching the grid.
  connect(Text1, &ui::TextBox::Change, this, [this] {
    if (!Text1->isVisible()) return;
    mshGrid->SetText(Text1->Text().trimmed());
    Dibujo_De_Modificado();
  });
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec4_3P2::Text1_KeyPress);
  // Hiding comes before emptying: cleared while still visible, the box would write an empty text
  // into the current cell through its Change handler.
  connect(Text1, &ui::TextBox::LostFocus, this, [this] {
    if (Text1->isVisible()) {
      Text1->hide();
      Text1->SetText(QString());
    }
  });

  cboCATUNID = new ui::ComboBox(this, QStringLiteral("cboCATUNID"), ui::vbComboDropdownList);
  cboCATUNID->hide();
  connect(cboCATUNID, &ui::ComboBox::Click, this, [this] {
    // Selections made while the combo is hidden come from mshGrid_KeyPress and are not the user's
    // choice.
    if (!cboCATUNID->isVisible() || cboCATUNID->ListIndex() < 0) return;
    const QString texto = cboCATUNID->Text();
    // The items join abbreviation and description, and the cell keeps only the part before the
    // first blank: "kg abc" would leave "kg".
    const int blanco = texto.indexOf(QLatin1Char(' '));
    mshGrid->SetText((blanco < 0 ? texto : texto.left(blanco)).trimmed());
    Dibujo_De_Modificado();
  });
  connect(cboCATUNID, &ui::ComboBox::KeyPress, this, [this](int& KeyAscii) {
    if (KeyAscii == ui::vbKeyEscape || KeyAscii == ui::vbKeyReturn) {
      cboCATUNID->hide();
      // Both keys close the combo, but only Enter moves on; the choice itself was written by
      // Click.
      if (KeyAscii == ui::vbKeyReturn) mshGrid->AvanzaColVisible();
      mshGrid->SetFocus();
    }
  });

  // The standard buttons show their pictures only; the text is their tooltip.
  ui::Crea_Comandos_Tabla(this, {120, 5040, 1560, 1500, 450},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar});
  connect(cmdGuardar, &ui::CommandButton::Click, this, &frmSec4_3P2::cmdGuardar_Click);
  // The button goes straight to Agrega_Renglon, without registering the row as automatic, so a row
  // the user asked for is checked on saving even if left blank.
  connect(cmdAgregar, &ui::CommandButton::Click, this, &frmSec4_3P2::Agrega_Renglon);
  connect(cmdEliminar, &ui::CommandButton::Click, this, &frmSec4_3P2::cmdEliminar_Click);
  connect(cmdCancelar, &ui::CommandButton::Click, this, &frmSec4_3P2::cmdCancelar_Click);
  connect(cmdCerrar, &ui::CommandButton::Click, this, &frmSec4_3P2::cmdCerrar_Click);
}

// Does not close anything itself: it clears mbAbierta, which the registration code reads after
// loading to unload the window. With the return flag off, that unloading goes to the menu and
// takes the warehouse window along.
void frmSec4_3P2::Cierra_Con_Error(const QString& texto, const QString& titulo) {
  ui::MsgBox(texto, ui::vbOKOnly, titulo);
  mbRegresaAlmacenes = false;
  mbAbierta = false;
}

void frmSec4_3P2::Form_Load() {
  auto& g = core::G();
  // Counts as not opened until all the checks below have passed, so that an early exit leaves the
  // refusal in force.
  mbAbierta = false;
  bool ok = false;
  // A text that is no number leaves ok false and so gives no warehouse, the same as a value
  // outside the range of int.
  const double numero = g.gsSeleccion[0].trimmed().toDouble(&ok);
  // A warehouse number no stored row can have is as wrong as none.
  const std::optional<qint64> almacen =
      ok ? core::Entero_En_Rango(numero, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
         : std::nullopt;
  if (g.gsSeleccion[0].trimmed().isEmpty() || !almacen) {
    Cierra_Con_Error(QStringLiteral("No se detectó el número del almacen."),
                     QStringLiteral("Número de almacen faltante o incorrecto"));
    return;
  }
  mbRegresaAlmacenes = false;
  mnAlmacen = int(*almacen);
  // The number is used up here. Left in place, it would be taken again by a later opening that had
  // set none.
  g.gsSeleccion[0].clear();
  // Zero fits the range tested above but is no valid warehouse number, so it is refused
  // separately.
  if (mnAlmacen == 0) {
    Cierra_Con_Error(QStringLiteral("No puede numerar un almacen con el número cero."),
                     QStringLiteral("Número de almacen faltante o incorrecto"));
    return;
  }
  if (g.gsReporte[0].isEmpty()) {
    Cierra_Con_Error(QStringLiteral("No se detectó la clave principal."),
                     QStringLiteral("Número de clave de sistema en ceros."));
    return;
  }
  mbAbierta = true;
  Label2->SetCaption(QStringLiteral("Residuos peligrosos almacenados en almacen No. ") + QString::number(mnAlmacen));
  Configura_Grid();
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 241);
  // Turned on after the first Configura_Grid, which moves through the headings, and before the
  // user can reach the grid.
  mbCorrigeCelda = true;
  core::Llena_Combo_Clave_Descripcion(
      *cboCATUNID, QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2', '3', '8')"), 0,
      1);
  // Only a warehouse with nothing stored is offered the preloaded wastes; one stored row is enough
  // to show just what was saved.
  if (Cuenta_Residuos_Almacen(g.gdbBase, g.gsReporte[0], mnAlmacen) == 0)
    Precarga_Residuos_Generados();
  else
    Llena_Residuos_Almacenados();
}

void frmSec4_3P2::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles();
}

void frmSec4_3P2::Form_Unload(int& /*Cancel*/) {
  // The window disappears first, then its dialogs are unloaded and released, and only after that
  // is it decided what the user sees next.
  Hide();
  if (mfrmTextos) mfrmTextos->Unload();
  mfrmTextos.reset();
  if (mfrmListaMulti) mfrmListaMulti->Unload();
  mfrmListaMulti.reset();
  ui::Forma* almacenes = ui::Forms::Busca(QStringLiteral("frmSec4_3"));
  // Only the close button sets this flag. The warehouse window was hidden and not unloaded, so
  // showing it is enough, and the menu is not touched.
  if (mbRegresaAlmacenes && almacenes) {
    almacenes->Show();
    return;
  }
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
  // On any other way out the hidden warehouse window has to go as well, or it would stay loaded
  // with nothing on screen to close it.
  if (almacenes) almacenes->Unload();
}

void frmSec4_3P2::Configura_Grid() {
  // The rows are about to be replaced, and the automatic one among them must not be confused with
  // a new row in its place.
  renglonAutomatico_.Olvida();
  const bool corrige = mbCorrigeCelda;
  // The loop below makes heading cells current to colour them; with correction on they would be
  // swapped for data cells.
  mbCorrigeCelda = false;
  const bool actual = Formato_Actual(core::G().gnAnioReporte);
  mshGrid->Clear();
  mshGrid->SetWordWrap(true);
  // Two headings and one blank data row, the least the grid ever holds; Llena_Renglones uses that
  // row for its first waste.
  mshGrid->SetRows(3);
  mshGrid->SetCols(kColumnasSec4_3P2);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kColumnasSec4_3P2; ++c) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(r < 2 || c == 0 ? mshGrid->BackColorFixed() : mshGrid->BackColor());
      mshGrid->SetCellPicture(QPixmap());
    }
  mshGrid->SetFixedRows(2);
  mshGrid->SetFixedCols(1);
  static const QStringList kActual = {QString(),
                                      QStringLiteral("Identificación del residuo"),
                                      QStringLiteral("Cantidad anual"),
                                      QStringLiteral("Unidad"),
                                      QStringLiteral("Forma de almacenamiento"),
                                      QStringLiteral("Tiempo máximo de almacenamiento"),
                                      QStringLiteral("Oficio y fecha de prórroga")};
  static const QStringList kAnterior = {QString(),
                                        QStringLiteral("Nombre del residuo"),
                                        QStringLiteral("Clave del residuo"),
                                        QStringLiteral("Cantidad anual"),
                                        QStringLiteral("Unidad"),
                                        QStringLiteral("Forma de almacenamiento"),
                                        QStringLiteral("Tiempo máximo de almacenamiento")};
  static const std::array<int, kColumnasSec4_3P2> kAnchos = {285, 2390, 1310, 1345, 1345, 1530, 1310};
  for (int c = 0; c < kColumnasSec4_3P2; ++c) {
    // The same text in columns 1 to 6 of row 0 is drawn as a single heading across them; column 0
    // stays blank to keep out of it.
    if (c > 0) mshGrid->SetTextMatrix(0, c, QStringLiteral("Residuos peligrosos almacenados"));
    mshGrid->SetTextMatrix(1, c, (actual ? kActual : kAnterior).at(c));
    mshGrid->SetColWidth(c, kAnchos[c]);
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
  }
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetRowHeight(0, 375);
  mshGrid->SetRowHeight(1, 750);
  mshGrid->SetRowHeight(2, 375);
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  // Restores the caller's value: off during the first load, on in later refills.
  mbCorrigeCelda = corrige;
}

// Shared by the stored and the preloaded wastes. The grid is rebuilt each time, so an empty list
// leaves one blank row.
void frmSec4_3P2::Llena_Renglones(const QList<CeldasAlmacenado>& filas) {
  Configura_Grid();
  const bool corrige = mbCorrigeCelda;
  mbCorrigeCelda = false;
  for (int i = 0; i < filas.size(); ++i) {
    // The first waste takes the blank row 2 and the others are appended, so four wastes fill rows
    // 2 to 5.
    int fila = 2;
    if (i > 0) {
      mshGrid->SetRows(mshGrid->Rows() + 1);
      fila = mshGrid->Rows() - 1;
      core::Ajusta_Alto_Renglon(*mshGrid, fila, *cboCATUNID);
    }
    // The cells are indexed by grid column, so element 0, the margin, is never read.
    for (int c = 1; c < kColumnasSec4_3P2; ++c) mshGrid->SetTextMatrix(fila, c, filas.at(i)[c]);
    Marca_Renglon_Guardado(*mshGrid, fila);
  }
  mshGrid->SetRow(2);
  mshGrid->SetCol(1);
  mbCorrigeCelda = corrige;
  // Taken for preloaded rows too: closing the window without touching them counts as no change.
  cambios_.Toma_Guardado();
}

void frmSec4_3P2::Llena_Residuos_Almacenados() {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  Oculta_Controles();
  // Shows what the warehouse has stored and never preloads, even when the result is empty.
  Llena_Renglones(Lee_Residuos_Almacenados(g.gdbBase, g.gsReporte[0], mnAlmacen, g.gnAnioReporte));
}

void frmSec4_3P2::Precarga_Residuos_Generados() {
  auto& g = core::G();
  // The namespace picks the free function; the plain name would mean this method, which hides it.
  Llena_Renglones(sec4::Precarga_Residuos_Generados(g.gdbBase, g.gsReporte[0], g.gnAnioReporte));
}

void frmSec4_3P2::Oculta_Controles() {
  Text1->hide();
  cboCATUNID->hide();
}

void frmSec4_3P2::Dibujo_De_Modificado() {
  // Marking runs with correction off and then puts back the earlier value, so it can be called
  // from code that has already turned it off.
  const bool corrige = mbCorrigeCelda;
  mbCorrigeCelda = false;
  Marca_Celda_Modificada(*mshGrid);
  mbCorrigeCelda = corrige;
}

void frmSec4_3P2::Agrega_Renglon_a_Grid() {
  // The row has to exist before it is registered. Registered, it is left out of the checks and the
  // save while it is still the grid's own.
  Agrega_Renglon();
  renglonAutomatico_.Agregado(*mshGrid);
}

void frmSec4_3P2::Agrega_Renglon() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRow(fila);
  mshGrid->SetCol(1);
  core::Ajusta_Alto_Renglon(*mshGrid, fila, *cboCATUNID);
  // The mark goes on the current cell, so the new row is made current before this.
  Dibujo_De_Modificado();
  // Focus is asked for only when the grid can take it, that is, enabled and on screen.
  if (mshGrid->isEnabled() && mshGrid->isVisible()) mshGrid->SetFocus();
}

void frmSec4_3P2::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < 2) return;
  const int fila = mshGrid->Row(), col = mshGrid->Col();
  const bool actual = Formato_Actual(core::G().gnAnioReporte);
  // The same column number can need another editor in an older report, so the layout is looked up
  // at each key.
  switch (Editor_Columna(col, actual)) {
    case Editor::Residuo:
      // The dialog is handed the grid itself, not just the text of the cell.
      dialogos::frmCatNOM052::Abre(*this, *mshGrid, false);
      break;
    case Editor::Texto:
    case Editor::Cantidad:
    case Editor::Tiempo: {
      // Three kinds of cell share the box, and from here on the kind sets the allowed length and
      // what becomes of the opening key.
      const Editor editor = Editor_Columna(col, actual);
      Text1->hide();
      Text1->SetMaxLength(editor == Editor::Cantidad ? 13 : editor == Editor::Tiempo ? 6 : 255);
      // Filled while hidden, so that the Change handler does not take the cell's own text for an
      // edit.
      Text1->SetText(mshGrid->Text().trimmed());
      core::Ubica_Control_En_Celda(*mshGrid, *Text1, fila, col);
      if (KeyAscii != ui::vbKeyReturn) {
        // The opening key goes in through the box's own rules: a number's in place of the cell's
        // value (dropped, ".5" would become the old value followed by 5), a text's after it.
        if (editor != Editor::Texto)
          Text1->SetText(QString());
        else
          Text1->SetSelStart(int(Text1->Text().size()));
        // The box is already visible, so the key reaches the cell as well through Change. A
        // quantity of 25 opened with "7" becomes 7, while the text "ab" opened with "c" becomes
        // "abc".
        ui::Teclea_Caracter(*Text1, KeyAscii);
      }
      if (KeyAscii != ui::vbKeyReturn) Text1->SetSelStart(Text1->Text().size());
      if (editor != Editor::Tiempo) Dibujo_De_Modificado();
      break;
    }
    case Editor::Unidad: {
      // Hidden before the cell's unit is selected, because the Click handler writes into the grid
      // only while the combo is visible.
      cboCATUNID->hide();
      core::Selecciona_Elemento_Lista(*cboCATUNID, mshGrid->Text().trimmed(), true);
      core::Ubica_Control_En_Celda(*mshGrid, *cboCATUNID, fila, col);
      core::Inicia_Combo_Con_Tecla(*cboCATUNID, KeyAscii);
      Dibujo_De_Modificado();
      break;
    }
    case Editor::Formas:
      // The dialog is held in a member that Form_Unload releases, and the key that opened it is
      // passed on so the user does not have to type it again.
      dialogos::Abre_Dialogo_Lista(*this, mfrmListaMulti).Teclea_Apertura(KeyAscii);
      break;
    case Editor::Oficio:
      dialogos::Abre_Dialogo_Lista(*this, mfrmTextos).Teclea_Apertura(KeyAscii);
      Dibujo_De_Modificado();
      break;
  }
  // The key has been dealt with by the editor, so it is cleared to keep it from being handled a
  // second time.
  KeyAscii = 0;
}

void frmSec4_3P2::Text1_KeyPress(int& KeyAscii) {
  // The current cell tells whether the box holds free text or a number; only numbers go through
  // the checks below.
  const bool libre = Editor_Columna(mshGrid->Col(), Formato_Actual(core::G().gnAnioReporte)) == Editor::Texto;
  if (KeyAscii == ui::vbKeyEscape) {
    Text1->hide();
    mshGrid->SetFocus();
    KeyAscii = 0;
  } else if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    // A quantity that does not read stays in its box with the reason, never in the cell as another.
    if (!libre && !core::Confirma_Numero(*Text1)) return;
    mshGrid->SetText(Text1->Text().trimmed());
    Dibujo_De_Modificado();
    // The box goes before the current cell moves: still visible, it would write into the new cell.
    Text1->hide();
    // The callback supplies a new row when Enter has no further cell to go to, and that row is
    // registered as automatic.
    core::Avanza_Con_Enter(*mshGrid, [this] { Agrega_Renglon_a_Grid(); });
    mshGrid->SetFocus();
    KeyAscii = 0;
  } else if (!libre) {
    // A quantity is read as a number: a key that makes none is told, never dropped into another number.
    core::Filtra_Tecla_Numero(*Text1, KeyAscii);
  }
}

void frmSec4_3P2::cmdEliminar_Click() {
  // The deletion stays in the grid until the next save, so Cancel can bring the row back, unlike
  // in the warehouse window.
  const int fila = mshGrid->Row();
  if (fila < 2) return;
  Oculta_Controles();
  // The only data row is emptied and kept, because row 2 has to exist for the next entry.
  if (mshGrid->Rows() == 3) {
    for (int c = 0; c < kColumnasSec4_3P2; ++c) mshGrid->SetTextMatrix(fila, c, QString());
  } else {
    mshGrid->RemoveItem(fila);
    // Goes to the row above but never to a heading: from row 4 to 3, from row 2 to 2.
    mshGrid->SetRow(std::max(2, fila - 1));
    mshGrid->SetFocus();
  }
}

// Goes back to what is stored, so preloaded wastes that were never saved disappear with the other
// edits.
void frmSec4_3P2::cmdCancelar_Click() { Llena_Residuos_Almacenados(); }

void frmSec4_3P2::cmdCerrar_Click() {
  // Back to the warehouses only when the window goes; kept open, any other closing goes to the menu.
  QPointer<frmSec4_3P2> viva(this);
  // Set before unloading because Form_Unload reads it while the window goes.
  mbRegresaAlmacenes = true;
  // A window that was unloaded may have deleted itself, so the member is touched only if the
  // guarded pointer still holds it.
  if (!Unload() && viva) mbRegresaAlmacenes = false;
}

bool frmSec4_3P2::Verifica_Renglon_Incompleto(int fila) {
  // Before 2008 every column after the name and code sits one place further.
  const bool actual = Formato_Actual(core::G().gnAnioReporte);
  // The offset moves the checks along: with 0 they look at quantity 2, unit 3, forms 4 and time 5;
  // with 1, at columns 3, 4, 5 and 6.
  const int d = actual ? 0 : 1;
  bool incompleto = false;
  // A stored waste is known by its key: a row without one is missing data, as in the generation
  // table, and is asked about before a save leaves it out.
  if (actual && mshGrid->TextMatrix(fila, 1).trimmed().isEmpty()) {
    mshGrid->Pinta_Celda_Actual(fila, 1, core::kColorIncompletoArena);
    incompleto = true;
  }
  // Quantity and unit are reported only when both are empty; either one alone is enough here.
  if (mshGrid->TextMatrix(fila, 2 + d).isEmpty() && mshGrid->TextMatrix(fila, 3 + d).isEmpty()) {
    mshGrid->Pinta_Celda_Actual(fila, 2 + d, core::kColorIncompletoArena);
    mshGrid->Pinta_Celda_Actual(fila, 3 + d, core::kColorIncompletoArena);
    incompleto = true;
  }
  // Forms and time are each required. The letter in column 6 of the current layout is not, since
  // it exists only for an extension.
  for (int c : {4 + d, 5 + d})
    if (mshGrid->TextMatrix(fila, c).isEmpty()) {
      mshGrid->Pinta_Celda_Actual(fila, c, core::kColorIncompletoArena);
      incompleto = true;
    }
  return incompleto;
}

bool frmSec4_3P2::Verifica_Renglones_Repetidos() {
  // Only columns 1 and 2 go into the comparison, and Clave_Repetido_Almacenado turns them into the
  // key; the other cells are left at their defaults.
  return Pinta_Renglones_Repetidos(*mshGrid, [this](int r) {
    CeldasAlmacenado c;
    for (int k : {1, 2}) c[size_t(k)] = mshGrid->TextMatrix(r, k);
    return Clave_Repetido_Almacenado(c);
  });
}

void frmSec4_3P2::Guarda_Residuos_Almacen() {
  QList<CeldasAlmacenado> renglones;
  for (int r = 2; r < mshGrid->Rows(); ++r) {
    // Runs the check again for each row and skips the incomplete ones, whose loss the user has
    // accepted, along with the untouched automatic row.
    if (renglonAutomatico_.Es(*mshGrid, r) || Verifica_Renglon_Incompleto(r)) continue;
    CeldasAlmacenado celdas;
    for (int c = 1; c < kColumnasSec4_3P2; ++c) celdas[c] = mshGrid->TextMatrix(r, c);
    renglones << celdas;
  }
  auto& g = core::G();
  // The rows go over with the warehouse number and the report year, since the year decides what
  // each column means. The namespace avoids calling this same method again.
  sec4::Guarda_Residuos_Almacen(g.gdbBase, g.gsReporte[0], mnAlmacen, g.gnAnioReporte, renglones);
}

void frmSec4_3P2::cmdGuardar_Click() {
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // Hidden before the checks, so that no editor covers a cell they paint or can still write into
  // one.
  Oculta_Controles();
  // A quantity or a time that does not read stops the save, with what the cell takes, before
  // anything is asked or written.
  const bool actual = Formato_Actual(g.gnAnioReporte);
  // The numeric columns depend on the layout: 2 and 5 in the current one, 3 and 6 in the older
  // one.
  std::vector<int> numeros;
  for (int c = 1; c < kColumnasSec4_3P2; ++c)
    if (const Editor e = Editor_Columna(c, actual); e == Editor::Cantidad || e == Editor::Tiempo) numeros.push_back(c);
  if (!core::Revisa_Numeros_Grid(*mshGrid, 2, numeros, core::kTituloCantidad)) return;
  const bool corrige = mbCorrigeCelda;
  // Painting the gaps must not send the current cell elsewhere, so correction is off until the
  // loop ends.
  mbCorrigeCelda = false;
  bool incompleto = false;
  // The check is called before the "||" so that it is not skipped once a gap has been found; all
  // the gaps are painted before the question.
  for (int r = 2; r < mshGrid->Rows(); ++r)
    if (!renglonAutomatico_.Es(*mshGrid, r)) incompleto = Verifica_Renglon_Incompleto(r) || incompleto;
  mbCorrigeCelda = corrige;
  if (incompleto &&
      ui::MsgBox(QStringLiteral(
                     "Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.") +
                     core::kSaltoLinea + QStringLiteral("¿Desea eliminarlas?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?")) == ui::vbNo)
    return;
  // Comes after the question on incomplete rows and also stops the save, so nothing has been
  // written when either one sends the user back.
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, verifique los datos proporcionados"),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Verifique información"));
    return;
  }
  // The save goes in as one callback and the notices as another; each notice gets a box of its
  // own.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec4_3P2 Guardar"), cambios_,
      [this] {
        // Reading back straight after writing refills the grid with the stored rows and takes the
        // new snapshot, so closing next asks nothing.
        Guarda_Residuos_Almacen();
        Llena_Residuos_Almacenados();
        return true;
      },
      [] {
        for (const AvisoCriterio& aviso : Evalua_Criterios_Almacenes())
          ui::MsgBox(aviso.mensaje, ui::vbOKOnly | ui::vbInformation, aviso.titulo);
      });
}

void Registra_Forma_Residuos_Almacen() {
  core::Registra_Forma(kNombreSec4_3P2, []() -> ui::Forma* {
    // A window already loaded is handed back as it is, without running Form_Load again, so there
    // is at most one under this name.
    if (auto* cargada = qobject_cast<frmSec4_3P2*>(ui::Forms::Busca(kNombreSec4_3P2))) return cargada;
    auto* forma = new frmSec4_3P2();
    // Set before loading, so that a refused window is also freed by its Unload and its pointer
    // must not be used after that.
    forma->SetLiberarAlDescargar(true);
    forma->Load();
    // A refused opening has told the user why; the window leaves as if closed.
    if (!forma->Abierta()) {
      forma->Unload();
      return nullptr;
    }
    return forma;
  });
}

}  // namespace zqv::sec4
