/*
 * Edits a report's warehouses in a grid whose cells hold short catalogue codes, with a combo, two
 * lists and a button laid over the current cell as its editors. Form_Load fills the lists and then
 * Carga_Almacenes reads the rows and takes the snapshot that the closing question relies on. A key
 * in the grid either marks the cell or opens its editor, and an editor writes into whichever cell
 * is current, so it has to be hidden before the current cell moves. Saving checks the rows, writes
 * the complete ones and reloads the grid, while deleting reaches the database at once.
 */
#include "sections/sec4/frmSec4_3.h"

#include "core/FiltrosTeclado.h"
#include "core/ui/EditorNumero.h"
#include "core/Busquedas.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Database.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Unidades.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "sections/sec4/AlmacenesResiduos.h"
#include "sections/sec4/MarcasAlmacen.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

// Column 0 is the fixed margin, 1 the number, 2 and 3 the two type marks, 4 to 6 the codes and 7
// the place of the RP button.
constexpr int kColumnasSec4_3 = 8;
// Background of the editable cells; the two heading rows and column 0 take the grid's fixed colour
// instead.
constexpr long kColorFondo = 16578040;
const QString kNombreSec4_3 = QStringLiteral("frmSec4_3");

// The code an editor item stands for: its text before the first blank.
QString Codigo_Item(const QString& texto) {
  // An item "VN abc" gives "VN". A text without a blank comes back whole, so a cell that already
  // holds a bare code can be passed in too.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? texto : texto.left(blanco)).trimmed();
}

}  // namespace

frmSec4_3::frmSec4_3() : Forma(kNombreSec4_3, true) {
  Construye_Controles();
  // The first callback compares the grid with the last snapshot and the second runs the same save
  // as the button. A save that stops at one of its questions takes no new snapshot, so the changes
  // stay pending.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
}

frmSec4_3::~frmSec4_3() = default;

void frmSec4_3::Construye_Controles() {
  SetCaption(QStringLiteral("4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO.  (1)"));
  resize(ui::TwipsAPixeles(11000), ui::TwipsAPixeles(6000));
  Label2 = new ui::Label(this, QStringLiteral("Label2"),
                         QStringLiteral("4.2.2 ALMACENAMIENTO DE RESIDUOS PELIGROSOS DENTRO DEL ESTABLECIMIENTO. "));
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  Label2->Move(120, 60, 9800, 285);
  Label1 = new ui::Label(this, QStringLiteral("Label1"),
                         QStringLiteral("Registro de las características del almacenamiento, las cantidades de "
                                        "residuos peligrosos almacenados y su tiempo de almacenamiento."));
  Label1->SetWordWrap(true);
  Label1->Move(120, 330, 10600, 360);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 720, 9840, 4200);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec4_3::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec4_3::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec4_3::mshGrid_EnterCell);
  // The key handler takes its key by reference, so a mouse action needs a local variable to pass
  // as Enter.
  auto como_enter = [this] {
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  };
  connect(mshGrid, &FlexGrid::DblClick, this, como_enter);
  // One click is enough in the last column: it has no text to edit, only the RP button to bring
  // up.
  connect(mshGrid, &FlexGrid::Click, this, [this, como_enter] {
    if (mshGrid->Col() == kColumnasSec4_3 - 1) como_enter();
  });
  // The editors are children of the window and not of the grid, so they do not scroll with the
  // cells; left open they would lie over another row.
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec4_3::Oculta_Controles_Edicion);

  cboLocal = new ui::ComboBox(this, QStringLiteral("cboLocal"), ui::vbComboDropdownList);
  cboLocal->hide();
  // Writes the choice only while the combo is on screen. mshGrid_KeyPress selects the cell's
  // present code with the combo still hidden, and that selection must not count as the user's.
  connect(cboLocal, &ui::ComboBox::Click, this, [this] {
    if (cboLocal->isVisible() && cboLocal->ListIndex() >= 0) mshGrid->SetText(Codigo_Item(cboLocal->Text()));
  });
  // Enter writes no code itself, because Click has already put the choice in the cell; it marks
  // the cell and moves on to the next visible column.
  connect(cboLocal, &ui::ComboBox::KeyPress, this, [this](int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
      Marca_Celda_Modificada(*mshGrid);
      cboLocal->hide();
      mshGrid->AvanzaColVisible();
      mshGrid->SetFocus();
    } else if (KeyAscii == ui::vbKeyEscape) {
      cboLocal->hide();
      mshGrid->SetFocus();
    }
  });
  // A list left for another cell goes: still laid over its own cell, a choice in it would be
  // written into whichever cell is current by then (a local's key into the lighting column).
  connect(cboLocal, &ui::ComboBox::LostFocus, cboLocal, &QWidget::hide);
  // The loop goes over the addresses of the members because the lists do not exist yet: it creates
  // each one and stores it in its member.
  for (ui::ListBox** lista : {&List1, &List2}) {
    *lista = new ui::ListBox(this, lista == &List1 ? QStringLiteral("List1") : QStringLiteral("List2"));
    (*lista)->Move(0, 0, 3135, 1005);
    (*lista)->hide();
    // The handlers run long after the loop has ended, so they capture the list itself and not the
    // loop variable.
    ui::ListBox* l = *lista;
    connect(l, &ui::ListBox::Click, this, [this, l] { Lista_Elegida(*l); });
    connect(l, &ui::ListBox::KeyPress, this, [this, l](int& KeyAscii) { Lista_Tecla(*l, KeyAscii); });
    connect(l, &ui::ListBox::DblClick, this, [this, l] {
      int tecla = ui::vbKeyReturn;
      Lista_Tecla(*l, tecla);
    });
    connect(l, &ui::ListBox::LostFocus, l, &QWidget::hide);
  }
  cmdRP = new ui::CommandButton(this, QStringLiteral("cmdRP"));
  cmdRP->SetCaption(QStringLiteral("RP"));
  cmdRP->hide();
  connect(cmdRP, &ui::CommandButton::Click, this, &frmSec4_3::cmdRP_Click);

  // The standard buttons show their pictures only; the text is their tooltip.
  ui::Crea_Comandos_Tabla(this, {120, 5040, 1560, 1500, 450},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar});
  connect(cmdGuardar, &ui::CommandButton::Click, this, &frmSec4_3::cmdGuardar_Click);
  connect(cmdAgregar, &ui::CommandButton::Click, this, &frmSec4_3::cmdAgregar_Click);
  connect(cmdEliminar, &ui::CommandButton::Click, this, &frmSec4_3::cmdEliminar_Click);
  connect(cmdCancelar, &ui::CommandButton::Click, this, &frmSec4_3::cmdCancelar_Click);
  connect(cmdCerrar, &ui::CommandButton::Click, this, [this] { Unload(); });
}

void frmSec4_3::Form_Load() {
  auto& g = core::G();
  // Without a report key there is nothing to load, and the grid is left unconfigured.
  if (g.gsReporte[0].isEmpty()) return;
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Llena_Combo_Clave_Descripcion(*cboLocal, QStringLiteral("CATCVALL"), 0, 1);
  // From report year 2008 on only two ventilation and two lighting codes are offered; a 2007
  // report still lists both catalogues whole.
  if (g.gnAnioReporte >= 2008) {
    core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("Select * From CATCVAV Where ctav_clve In ('VN', 'VF')"),
                                        0, 1);
    core::Llena_Combo_Clave_Descripcion(*List2, QStringLiteral("Select * From CATCVALI Where ctai_clve In ('IN','NE')"),
                                        0, 1);
  } else {
    core::Llena_Combo_Clave_Descripcion(*List1, QStringLiteral("Select * From CATCVAV"), 0, 1);
    core::Llena_Combo_Clave_Descripcion(*List2, QStringLiteral("Select * From CATCVALI"), 0, 1);
  }
  Configura_Grid();
  // Correction starts off and is switched on only once the grid has its headings. Configura_Grid
  // and Carga_Almacenes later turn it off for their own work and put back the value they found.
  mbCorrigeCelda = true;
  core::Configura_Botones_Forma(*this, 241);
  Carga_Almacenes();
}

// The editors go before the closing is settled, so that none is left over a cell if the window
// stays open. Cancel is left as it came.
void frmSec4_3::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles_Edicion();
}

// The menu sections come back when the window goes; an error in doing so is swallowed so that it
// cannot stop the unloading.
void frmSec4_3::Form_Unload(int& /*Cancel*/) {
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
}

// Rebuilds the empty grid: two heading rows and one data row numbered 1. Carga_Almacenes counts on
// that data row being there for its first warehouse.
void frmSec4_3::Configura_Grid() {
  // The loops below reach the cells by making each one current. With correction on,
  // mshGrid_EnterCell would push the heading cells to row 2 or column 1 and the colours would land
  // in the wrong place.
  const bool corrige = mbCorrigeCelda;
  mbCorrigeCelda = false;
  mshGrid->Clear();
  mshGrid->SetWordWrap(true);
  mshGrid->SetRows(3);
  mshGrid->SetCols(kColumnasSec4_3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kColumnasSec4_3; ++c) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(r < 2 || c == 0 ? mshGrid->BackColorFixed() : kColorFondo);
      mshGrid->SetCellPicture(QPixmap());
    }
  mshGrid->SetFixedRows(2);
  mshGrid->SetFixedCols(1);
  static const std::array<std::pair<const char*, const char*>, kColumnasSec4_3> kTitulos = {
      {{"", ""},
       {"No. de Almacén", ""},
       {"Tipo de almacenamiento", "Bajo techo"},
       {"Tipo de almacenamiento", "Intemperie"},
       {"Características del almacén", "Local"},
       {"Características del almacén", "Ventilación"},
       {"Características del almacén", "Iluminación"},
       {"Residuos peligrosos", "almacenados"}}};
  static const std::array<int, kColumnasSec4_3> kAnchos = {285, 1150, 1150, 1150, 1350, 1350, 1350, 1510};
  for (int c = 0; c < kColumnasSec4_3; ++c) {
    // The titles are narrow literals with accented letters, so they are converted as UTF-8
    // explicitly.
    mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kTitulos[c].first));
    mshGrid->SetTextMatrix(1, c, QString::fromUtf8(kTitulos[c].second));
    mshGrid->SetColWidth(c, kAnchos[c]);
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterTop);
  }
  // Neighbouring cells of row 0 with the same text are drawn as one, which is why the titles above
  // repeat: the type heading spans columns 2 and 3 and the features heading columns 4 to 6.
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetRowHeight(0, 630);
  mshGrid->SetRowHeight(1, 315);  // the type and feature heads fit one line
  mshGrid->SetRowHeight(2, 315);
  // Agrega_Almacen counts this number too, so a row added to an empty table becomes 2.
  mshGrid->SetTextMatrix(2, 1, QStringLiteral("1"));
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  // Puts back the value found on entry and not simply true, since Carga_Almacenes also calls this
  // with correction already off.
  mbCorrigeCelda = corrige;
}

void frmSec4_3::Carga_Almacenes() {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  // Open editors go first, as the cells under them are about to be replaced.
  Oculta_Controles_Edicion();
  QList<Almacen> almacenes = Lee_Almacenes(g.gdbBase, g.gsReporte[0]);
  // A report with no stored warehouses gets them created if possible. Only when that succeeds is
  // the user told to check them and the list read again; otherwise the single blank row stays.
  if (almacenes.isEmpty() && Crea_Almacenes_Faltantes(g.gdbBase, g.gsReporte[0])) {
    ui::MsgBox(QStringLiteral("Verifique el número de almacenes y sus características"), ui::vbInformation,
               QStringLiteral("¡Verifique la información!"));
    almacenes = Lee_Almacenes(g.gdbBase, g.gsReporte[0]);
  }
  Configura_Grid();
  // The automatic row belonged to the grid just cleared; still remembered, it could be confused
  // with a loaded row.
  renglonAutomatico_.Olvida();
  const bool corrige = mbCorrigeCelda;
  mbCorrigeCelda = false;
  int fila = 2;
  for (int i = 0; i < almacenes.size(); ++i) {
    const Almacen& a = almacenes.at(i);
    // The first warehouse takes row 2, left by Configura_Grid, and the others are appended: three
    // warehouses fill rows 2, 3 and 4.
    if (i > 0) {
      mshGrid->SetRows(mshGrid->Rows() + 1);
      fila = mshGrid->Rows() - 1;
      mshGrid->SetRowHeight(fila, 315);
    }
    mshGrid->SetTextMatrix(fila, 1, a.numero);
    // BJ marks column 2 and IT column 3. Any other type leaves both blank, which the check on
    // saving reports as incomplete.
    mshGrid->SetTextMatrix(fila, 2, a.tipo == QLatin1String("BJ") ? QStringLiteral("X") : QString());
    mshGrid->SetTextMatrix(fila, 3, a.tipo == QLatin1String("IT") ? QStringLiteral("X") : QString());
    mshGrid->SetTextMatrix(fila, 4, a.local);
    mshGrid->SetTextMatrix(fila, 5, a.ventilacion);
    mshGrid->SetTextMatrix(fila, 6, a.iluminacion);
    Marca_Renglon_Guardado(*mshGrid, fila);
  }
  mshGrid->SetRow(mshGrid->Rows() - 1);
  mshGrid->SetCol(1);
  mbCorrigeCelda = corrige;
  // The flag and the snapshot serve different checks: the flag blocks the RP button, the snapshot
  // decides whether closing asks. Both start afresh once the grid shows what is stored.
  mbModificado = false;
  cambios_.Toma_Guardado();
}

void frmSec4_3::Agrega_Almacen(bool delUsuario) {
  // The new number follows the highest one in use, and gaps are not filled: with 1, 2 and 5 in the
  // grid, numero goes 2, 3, 6 and the row gets 6.
  int numero = 1;
  for (int r = 2; r < mshGrid->Rows(); ++r) {
    const int valor = core::Entero_Guardado(mshGrid->TextMatrix(r, 1));
    if (valor >= numero) numero = core::Entero_Siguiente(valor);
  }
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRowHeight(fila, 315);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(1);
  // A row the user asked for is checked on saving like the others. One that Enter added is
  // registered instead, so that it can be skipped while nothing has been typed in it.
  if (delUsuario) {
    Marca_Celda_Modificada(*mshGrid);
    renglonAutomatico_.Olvida();
  } else {
    renglonAutomatico_.Agregado(*mshGrid);
  }
  mshGrid->SetTextMatrix(fila, 1, QString::number(numero));
  if (mshGrid->isEnabled() && mshGrid->isVisible()) mshGrid->SetFocus();
}

void frmSec4_3::cmdAgregar_Click() {
  Agrega_Almacen(true);
  // A row added by hand blocks the RP button until it is saved; the row Enter adds does not set
  // this flag.
  mbModificado = true;
}

// Reading the table again drops every unsaved edit. Warehouses already deleted do not return,
// because their deletion was written at once.
void frmSec4_3::cmdCancelar_Click() { Carga_Almacenes(); }

void frmSec4_3::Oculta_Controles_Edicion() {
  cboLocal->hide();
  List1->hide();
  List2->hide();
  cmdRP->hide();
}

// Keeps the current cell out of the headings and column 0. One call corrects one direction, the
// row first, and does nothing while code that moves through the headings has switched correction
// off.
void frmSec4_3::mshGrid_EnterCell() {
  if (!mbCorrigeCelda) return;
  if (mshGrid->Row() < 2 && mshGrid->Rows() > 2)
    mshGrid->SetRow(2);
  else if (mshGrid->Col() == 0)
    mshGrid->SetCol(1);
}

void frmSec4_3::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode != ui::vbKeyDelete || mshGrid->Row() < 2) return;
  mshGrid->SetText(QString());
  mbModificado = true;
}

void frmSec4_3::mshGrid_KeyPress(int& KeyAscii) {
  // Column 1 falls to the default case further down and opens no editor: the form assigns the
  // warehouse numbers itself.
  if (!core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < 2) return;
  const int fila = mshGrid->Row(), col = mshGrid->Col();
  const bool x = QChar(KeyAscii).toUpper() == QLatin1Char('X');
  switch (col) {
    case 2:
    case 3:
      // Enter, like "X", marks the type: the two kinds exclude each other.
      if (x || KeyAscii == ui::vbKeyReturn) {
        mshGrid->SetText(QStringLiteral("X"));
        mshGrid->SetTextMatrix(fila, col == 2 ? 3 : 2, QString());
      } else {
        int tecla = KeyAscii;
        core::Filtra_Tecla_Marca(tecla, QLatin1Char('X'));
      }
      break;
    case 4:
      // The order matters: hidden, the combo can take the cell's code without its Click handler
      // writing it back; only then is it laid over the cell and given the opening key.
      cboLocal->hide();
      core::Selecciona_Elemento_Lista(*cboLocal, Codigo_Item(mshGrid->Text()), true);
      core::Ubica_Control_En_Celda(*mshGrid, *cboLocal, fila, col);
      core::Inicia_Combo_Con_Tecla(*cboLocal, KeyAscii);
      break;
    case 5:
    case 6: {
      // Column 5 uses the ventilation list and column 6 the lighting list, with the same hide,
      // select, show and type sequence as the combo.
      ui::ListBox& lista = col == 5 ? *List1 : *List2;
      lista.hide();
      core::Selecciona_Elemento_Lista(lista, Codigo_Item(mshGrid->Text()), true);
      core::Muestra_Lista_Bajo_Celda(*mshGrid, lista, fila, col);
      core::Inicia_Lista_Con_Tecla(lista, KeyAscii);
      break;
    }
    case 7:
      core::Ubica_Control_En_Celda(*mshGrid, *cmdRP, fila, col);
      // Leaves before the lines that record a change. Bringing up the button edits nothing, and
      // with mbModificado set cmdRP_Click would refuse to go on.
      return;
    default:
      return;
  }
  Marca_Celda_Modificada(*mshGrid);
  // Opening an editor already counts as a change for the RP button, even if nothing is chosen;
  // closing compares the contents instead.
  mbModificado = true;
}

void frmSec4_3::Lista_Elegida(ui::ListBox& lista) {
  // A selection made in code while the list is hidden is ignored, as with the combo.
  if (!lista.isVisible() || lista.ListIndex() < 0) return;
  mshGrid->SetText(Codigo_Item(lista.Text()));
  Marca_Celda_Modificada(*mshGrid);
}

void frmSec4_3::Lista_Tecla(ui::ListBox& lista, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    lista.hide();
    mshGrid->SetFocus();
  } else if (KeyAscii == ui::vbKeyReturn) {
    lista.hide();
    // Lighting is the last column with a list, so Enter there goes on to the next row, adding an
    // automatic one after the last. From ventilation it only moves to the next column.
    if (&lista == List2) {
      if (mshGrid->Row() == mshGrid->Rows() - 1) Agrega_Almacen(false);
      else mshGrid->SetRow(mshGrid->Row() + 1);
      mshGrid->SetCol(1);
    } else {
      mshGrid->AvanzaColVisible();
    }
    mshGrid->SetFocus();
  }
}

void frmSec4_3::cmdRP_Click() {
  // The stored wastes hang on the warehouse number, so that number has to be saved before they can
  // be entered.
  if (mbModificado) {
    ui::MsgBox(QStringLiteral("No podrá continuar a menos que guarde primero los cambios.") +
                   core::kSaltoLinea + QStringLiteral("Guarde cambios"),
               ui::vbCritical, QStringLiteral("Guardar cambios antes de continuar"));
    return;
  }
  auto& g = core::G();
  // The next window takes the warehouse number from this global when it loads, so it has to be set
  // before Abre_Forma.
  g.gsSeleccion[0] = mshGrid->TextMatrix(mshGrid->Row(), 1);
  if (g.gsSeleccion[0].isEmpty()) {
    ui::MsgBox(QStringLiteral("Guarde los datos capturados antes de iniciar la captura de los residuos."),
               ui::vbOKOnly);
    return;
  }
  // Hidden and not unloaded: the wastes' window looks this one up by name and shows it again when
  // it is closed with its own button.
  Hide();
  cmdRP->hide();
  try {
    core::Abre_Forma(QStringLiteral("frmSec4_3P2"));
  } catch (...) {
  }
}

bool frmSec4_3::Verifica_Renglon_Incompleto(int fila) {
  // Goes on after the first gap so that all the missing cells of the row are painted. The type
  // needs a mark in either column 2 or 3, while columns 4 to 6 must each hold a code.
  bool incompleto = false;
  if (mshGrid->TextMatrix(fila, 2).trimmed().isEmpty() && mshGrid->TextMatrix(fila, 3).trimmed().isEmpty()) {
    mshGrid->Pinta_Celda_Actual(fila, 2, core::kColorIncompletoArena);
    mshGrid->Pinta_Celda_Actual(fila, 3, core::kColorIncompletoArena);
    incompleto = true;
  }
  for (int c = 4; c <= 6; ++c)
    if (mshGrid->TextMatrix(fila, c).isEmpty()) {
      mshGrid->Pinta_Celda_Actual(fila, c, core::kColorIncompletoArena);
      incompleto = true;
    }
  return incompleto;
}

bool frmSec4_3::Verifica_Renglones_Repetidos() {
  // Rows are compared by number alone, trimmed and without regard to case: " a1" and "A1" count as
  // the same warehouse.
  return Pinta_Renglones_Repetidos(
      *mshGrid, [this](int r) { return mshGrid->TextMatrix(r, 1).trimmed().toCaseFolded(); });
}

void frmSec4_3::Guarda_Almacenes() {
  QList<Almacen> renglones;
  for (int r = 2; r < mshGrid->Rows(); ++r) {
    // Incomplete rows are left out of the list; the user has agreed to lose them by the time this
    // runs.
    if (renglonAutomatico_.Es(*mshGrid, r, 2) || Verifica_Renglon_Incompleto(r)) continue;
    Almacen a;
    a.numero = mshGrid->TextMatrix(r, 1).trimmed();
    if (!mshGrid->TextMatrix(r, 2).trimmed().isEmpty() || !mshGrid->TextMatrix(r, 3).trimmed().isEmpty())
      a.tipo = !mshGrid->TextMatrix(r, 2).isEmpty() ? QStringLiteral("BJ") : QStringLiteral("IT");
    a.local = mshGrid->TextMatrix(r, 4);
    a.ventilacion = mshGrid->TextMatrix(r, 5);
    a.iluminacion = mshGrid->TextMatrix(r, 6);
    renglones << a;
  }
  auto& g = core::G();
  // The namespace is needed: inside the class the plain name means this method, which hides the
  // free function that does the storing.
  sec4::Guarda_Almacenes(g.gdbBase, g.gsReporte[0], renglones);
}

void frmSec4_3::cmdGuardar_Click() {
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  Oculta_Controles_Edicion();
  const bool corrige = mbCorrigeCelda;
  // The checks paint cells, so the current cell must not be redirected meanwhile.
  mbCorrigeCelda = false;
  bool incompleto = false;
  // The check stands before the "||" so that it runs for each row; the other way round the first
  // incomplete row would keep the later ones from being painted.
  for (int r = 2; r < mshGrid->Rows(); ++r)
    if (!renglonAutomatico_.Es(*mshGrid, r, 2)) incompleto = Verifica_Renglon_Incompleto(r) || incompleto;
  mbCorrigeCelda = corrige;
  if (incompleto &&
      ui::MsgBox(QStringLiteral(
                     "Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.") +
                     core::kSaltoLinea + QStringLiteral("¿Desea eliminarlas?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?")) == ui::vbNo)
    return;
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, verifique los datos proporcionados"),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Verifique información"));
    return;
  }
  Guarda_Almacenes();
  // Reading back what was stored removes the rows left out and clears the pending changes.
  Carga_Almacenes();
}

void frmSec4_3::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  if (fila < 2) return;
  if (ui::MsgBox(QStringLiteral("Una vez eliminado el almacén no podrá recuperar la información del mismo ni de "
                                "los residuos almacenados en él, ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Aviso")) == ui::vbNo)
    return;
  auto& g = core::G();
  // The warehouse and its stored wastes go together, at once: a later cancel must not leave
  // stored wastes behind without their warehouse.
  Elimina_Almacen(g.gdbBase, g.gsReporte[0], mshGrid->TextMatrix(fila, 1));
  Oculta_Controles_Edicion();
  // Three rows mean the two headings and one warehouse. That last data row is emptied and kept,
  // since the rest of the form counts on row 2 being there.
  if (mshGrid->Rows() == 3) {
    for (int c = 0; c < kColumnasSec4_3; ++c) mshGrid->SetTextMatrix(fila, c, QString());
    mshGrid->SetCol(0);
    mshGrid->SetCellPicture(QPixmap());
    mshGrid->SetCol(1);
  } else {
    mshGrid->RemoveItem(fila);
    // The row above becomes current, but never a heading: deleting row 5 goes to 4, and deleting
    // row 2 stays on 2.
    mshGrid->SetRow(std::max(2, fila - 1));
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  }
}

void Registra_Forma_Almacenes() {
  // Other windows refer to this one only by its name, which has to match the one they look up.
  core::Registra_Una_Forma<frmSec4_3>(kNombreSec4_3);
}

}  // namespace zqv::sec4
