/*
 * Captures the products and by-products of one report in a grid with one row per product, and
 * checks them before they are stored. The grid itself holds the data: two text boxes, a list, a
 * combo and the storage dialogs edit its cells, and a save gathers its complete rows. Loading,
 * cancelling and a successful save all refill it through Llena_Productos, which joins PRODUCTO
 * with the storage forms in ALMAPROD. The flag bDibujando_ is shared by nearly all of this: while
 * it is false, the cell handlers ignore moves made by the code itself. Editors remember their cell
 * when they gain focus, because the current cell may have changed by the time they lose it. After
 * a save, the numbered criteria are evaluated from both the stored count and the cells on screen.
 */
#include "sections/sec1/tablas/frmSec1_3.h"

#include <QApplication>
#include <QHash>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/RenglonesRepetidos.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/LlenadoEntero.h"
#include "dialogs/frmListaMulti1.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec1/tablas/GridTablas.h"

namespace zqv::sec1 {

namespace {

// Counts the fixed column 0 as well, so loops over a product's data run from 1 to 7.
constexpr int kColumnasSec1_3 = 8;
constexpr long kColorRepetido = 0x80000018L;
const char* const kEncabezadosSec1_3[kColumnasSec1_3] = {"",
                                             "Nombre del producto o subproducto",
                                             "Nombre Químico",
                                             "Estado Físico",
                                             "Forma de Almacenamiento",
                                             "* Capacidad de producción instalada",
                                             "Cantidad de producción anual",
                                             "Unidad de producción anual"};
// Same order as the headings. The widths of columns 3 and 7 are also the resting widths of the
// state list and the unit combo, which are read back from the grid.
constexpr int kAnchosSec1_3[kColumnasSec1_3] = {285, 1425, 1155, 1155, 1425, 1245, 1245, 1425};

}  // namespace

// Builds the controls and wires their events, but reads no data; the lists, the grid layout and
// the rows wait for Form_Load.
frmSec1_3::frmSec1_3() : Forma(QStringLiteral("frmSec1_3"), true) {
  // Closing the form uses the same save as the button, so the checks in cmdGuardar_Click apply
  // there too.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  SetCaption(QStringLiteral("1.3 Productos y subproductos"));
  Move(0, 0, 10400, 6900);
  lblTitulo1 =
      new ui::Label(this, QStringLiteral("lblTitulo1"), QStringLiteral("1.3 Productos y subproductos"));
  lblTitulo1->Move(120, 60, 8000, 300);
  QFont negrita = lblTitulo1->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  lblTitulo1->setFont(negrita);
  Label2 =
      new ui::Label(this, QStringLiteral("Label2"),
                    QStringLiteral("(No incluye subproductos y combustibles alternos que se produjeron y se "
                                   "consumieron en la misma planta)"));
  Label2->setWordWrap(true);
  Label2->Move(120, 420, 10000, 480);
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 960, 10100, 4700);
  Label3 = new ui::Label(this, QStringLiteral("Label3"),
                         QStringLiteral("* Capacidad de producción instalada o capacidad de manejo anual"));
  Label3->Move(120, 5720, 8000, 285);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  List1 = new ui::ListBox(this, QStringLiteral("List1"));
  List1->SetHeight(1500);
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"), ui::vbComboDropdownList);
  Combo1->SetHeight(315);
  const BotonesTabla cmd = Crea_Botones_Tabla(this, 6080,
                                              {.agregar = [this] { Agrega_Producto(); },
                                               .guardar = [this] { cmdGuardar_Click(); },
                                               .cancelar = [this] { cmdCancelar_Click(); },
                                               .eliminar = [this] { Elimina_Producto(); }});
  cmdAgregar = cmd.agregar;
  cmdGuardar = cmd.guardar;
  cmdCancelar = cmd.cancelar;
  cmdEliminar = cmd.eliminar;
  cmdCerrar = cmd.cerrar;
  connect(mshGrid, &ui::FlexGrid::KeyPress, this, &frmSec1_3::mshGrid_KeyPress);
  // A double click is treated as Enter (13). The handler takes the key by reference and may change
  // it, hence the local variable.
  connect(mshGrid, &ui::FlexGrid::DblClick, this, [this] {
    int enter = 13;
    mshGrid_KeyPress(enter);
  });
  connect(mshGrid, &ui::FlexGrid::KeyDown, this, &frmSec1_3::mshGrid_KeyDown);
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, &frmSec1_3::mshGrid_EnterCell);
  connect(mshGrid, &ui::FlexGrid::LeaveCell, this, &frmSec1_3::mshGrid_LeaveCell);
  connect(mshGrid, &ui::FlexGrid::GotFocus, this, &frmSec1_3::mshGrid_GotFocus);
  connect(mshGrid, &ui::FlexGrid::Scroll, this, &frmSec1_3::mshGrid_Scroll);
  // Both boxes share their handlers, which receive the box because Text2 accepts only numbers and
  // Text1 takes names. Tab is wired separately, for Text1 alone.
  for (ui::TextBox* caja : {Text1, Text2}) {
    connect(caja, &ui::TextBox::GotFocus, this, &frmSec1_3::Texto_GotFocus);
    connect(caja, &ui::TextBox::KeyPress, this,
            [this, caja](int& KeyAscii) { Texto_KeyPress(*caja, KeyAscii); });
    connect(caja, &ui::TextBox::LostFocus, this, [this, caja] { Texto_LostFocus(*caja); });
  }
  connect(List1, &ui::ListBox::GotFocus, this, &frmSec1_3::List1_GotFocus);
  connect(List1, &ui::ListBox::KeyPress, this, &frmSec1_3::List1_KeyPress);
  connect(List1, &ui::ListBox::KeyDown, this, &frmSec1_3::List1_KeyDown);
  connect(Text1, &ui::TextBox::KeyDown, this, &frmSec1_3::Text1_KeyDown);
  connect(List1, &ui::ListBox::DblClick, this, &frmSec1_3::List1_DblClick);
  connect(List1, &ui::ListBox::LostFocus, this, &frmSec1_3::List1_LostFocus);
  connect(Combo1, &ui::ComboBox::GotFocus, this, &frmSec1_3::Combo1_GotFocus);
  connect(Combo1, &ui::ComboBox::KeyPress, this, &frmSec1_3::Combo1_KeyPress);
  connect(Combo1, &ui::ComboBox::LostFocus, this, &frmSec1_3::Combo1_LostFocus);
  // The combo is as wide as its column (1425) at rest and 2300 while dropped down, so that the
  // descriptions have more room; choosing an item narrows it again.
  connect(Combo1, &ui::ComboBox::Click, this, [this] { Combo1->SetWidth(mshGrid->ColWidth(7)); });
  connect(Combo1, &ui::ComboBox::DropDown, this, [this] { Combo1->SetWidth(2300); });
}

frmSec1_3::~frmSec1_3() = default;

// Order matters here: the activity is loaded before the state list is chosen by it, and the grid
// is laid out before the rows are filled in.
void frmSec1_3::Form_Load() {
  auto& g = core::G();
  // Without a report key there is nothing to query, so the lists and the grid are left unfilled.
  if (g.gsReporte[0].isEmpty()) return;
  const bool estatal = core::Vista_Estatal();
  core::Muestra_Forma_Seccion(*this, estatal);
  if (estatal && g.gnClaveEstado == 23)
    lblTitulo1->SetCaption(QStringLiteral("1.3 Productos, subproductos y servicios"));
  core::Configura_Botones_Forma(*this, 229);
  Oculta_Editores();
  // The electric-energy state is offered only to the activities that produce energy.
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  core::Llena_Combo_Clave_Descripcion(
      *Combo1,
      QStringLiteral(
          "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','8','10','14','46','49')"),
      0, 1);
  const bool energia = g.gsActividad == QLatin1String("LS") || g.gsActividad == QLatin1String("AD");
  core::Llena_Combo_Clave_Descripcion(
      *List1,
      energia ? QStringLiteral("CATEFS")
              : QStringLiteral("SELECT * FROM CATEFS WHERE ctef_clave NOT IN ('EE')"),
      0, 1);
  Configura_Grid_Productos();
  bDibujando_ = true;
  auto rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PRODUCTO WHERE prod_clve_sis = ?"),
                                    {g.gsReporte[0]}, db::dbOpenSnapshot);
  const int productos = rs.Fields(0).Value().toInt();
  rs.Close();
  // With no stored products the grid keeps the single blank row from Configura_Grid_Productos, and
  // that row is marked as modified, ready for typing.
  if (productos > 0)
    Llena_Productos();
  else
    Dibujo_De_Modificado();
  // Taken after either branch, so the table as first shown is the reference and only later edits
  // count as changes.
  cambios_.Toma_Guardado();
}

void frmSec1_3::Form_Unload(int&) {
  // Each dialog is unloaded under its own guard, so trouble with one does not keep the others open
  // or leave the menu sections disabled.
  for (auto& dialogo : dlgAlmacen_)
    if (dialogo && dialogo->Cargada()) Ignora_Errores([&] { dialogo->Unload(); });
  Ignora_Errores([] { core::Habilita_Secciones_Menu(true, -1); });
}

// Leaves the grid with its headings and one blank row, dropping whatever it held. The previous
// value of bDibujando_ is put back instead of a plain true, so a caller that had already silenced
// the cell handlers keeps them silent.
void frmSec1_3::Configura_Grid_Productos() {
  const bool dibujando = bDibujando_;
  bDibujando_ = false;
  Ignora_Errores([&] {
    mshGrid->Clear();
    mshGrid->SetCols(kColumnasSec1_3);
    mshGrid->SetRows(2);
    mshGrid->SetFixedRows(1);
    mshGrid->SetFixedCols(1);
    mshGrid->SetRow(1);
    mshGrid->SetCol(1);
    for (int c = 0; c < kColumnasSec1_3; ++c) {
      mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kEncabezadosSec1_3[c]));
      mshGrid->SetColWidth(c, kAnchosSec1_3[c]);
    }
    mshGrid->SetWordWrap(true);
    // Row heights derive from the combo's so that an editor fits its cell; the heading row gets
    // three times that because its long titles wrap.
    mshGrid->SetRowHeight(0, Combo1->Height() * 3);
    mshGrid->SetRowHeight(1, Combo1->Height());
  });
  bDibujando_ = dibujando;
}

// Replaces the whole grid with the stored rows, so edits not yet saved are lost. Rows come in
// rowid order, and each product's storage forms are looked up by its prod_clve.
void frmSec1_3::Llena_Productos() {
  const core::LlenadoEntero llenado(*this);
  auto& g = core::G();
  const QString clave = g.gsReporte[0];
  Oculta_Editores();
  Configura_Grid_Productos();
  auto rs =
      g.gdbBase.OpenRecordset(QStringLiteral("SELECT * FROM PRODUCTO WHERE prod_clve_sis = ? ORDER BY rowid"),
                              {clave}, db::dbOpenSnapshot);
  // The blank row laid out above stays, and the reference for detecting changes is still renewed
  // before leaving.
  if (rs.Eof()) {
    rs.Close();
    cambios_.Toma_Guardado();
    carga_.Toma(*mshGrid);
    return;
  }
  bDibujando_ = false;
  // Drops the blank row, leaving only the headings, so that the first AddItem lands on row 1.
  mshGrid->SetRows(1);
  mshGrid->SetRedraw(false);
  // The storage forms of all the products in one read, in their stored order: a query for each
  // product made a large table open in seconds.
  QHash<QString, QStringList> formasDe;
  {
    auto ra = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT almp_clve_prod, almp_clve, almp_otro FROM ALMAPROD WHERE almp_clve_sis = ? "
                       "ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !ra.Eof(); ra.MoveNext()) {
      const QVariant producto = ra.Fields(0).Value();
      if (producto.isNull()) continue;
      const QString codigo = core::Texto_Campo(ra.Fields(1).Value());
      // The code "OF" carries its free text after a colon: "OF" with the text "na" becomes
      // "OF:na", the same form that Dibujo_De_Modificado writes for energy and criterion 45 looks
      // for.
      formasDe[producto.toString()]
          << (codigo == QLatin1String("OF") ? codigo + QLatin1Char(':') + core::Texto_Campo(ra.Fields(2).Value())
                                            : codigo);
    }
    ra.Close();
  }
  ui::PinturaDeLlenado pintura(*mshGrid, true);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QVariant producto = rs[QStringLiteral("prod_clve")];
    // A product without a key or without storage forms gets an empty list, and so a blank cell.
    const QStringList formas = producto.isNull() ? QStringList() : formasDe.value(producto.toString());
    // The order must follow the columns, starting with the empty fixed one, because AddItem
    // spreads the tab-separated text over the cells from left to right.
    const QStringList celdas = {QString(),
                                core::Texto_Campo(rs[QStringLiteral("prod_nomb")]),
                                core::Texto_Campo(rs[QStringLiteral("prod_nqui")]),
                                core::Texto_Campo(rs[QStringLiteral("prod_esfi")]),
                                formas.join(QLatin1Char(',')),
                                core::Texto_Campo(rs[QStringLiteral("prod_capp")]),
                                core::Texto_Campo(rs[QStringLiteral("prod_cant")]),
                                core::Texto_Campo(rs[QStringLiteral("prod_unid")])};
    mshGrid->AddItem(celdas.join(QLatin1Char('\t')));
    Marca_Guardado(*mshGrid, mshGrid->Rows() - 1);
    // The fill shows its progress at the bottom of the grid.
    pintura.Fila();
  }
  rs.Close();
  // PRODUCTO stores the unit's key, but the grid and the combo work with its abbreviation. The
  // column is translated once after the fill, with no lookup per row.
  core::Sustituye_Claves_Grid(*mshGrid, 7, QStringLiteral("SELECT ctun_clve, ctun_abre FROM CATUNID"),
                              QStringLiteral("ctun_clve"), QStringLiteral("ctun_abre"));
  Ignora_Errores([&] {
    mshGrid->SetFixedRows(1);
    mshGrid->SetFixedCols(1);
    mshGrid->SetRowHeight(0, Combo1->Height() * 3);
    for (int f = 1; f < mshGrid->Rows(); ++f) mshGrid->SetRowHeight(f, Combo1->Height());
    mshGrid->SetRow(1);
    mshGrid->SetCol(1);
    // The load showed its progress at the bottom; the table opens at its first rows.
    mshGrid->SetTopRow(1);
  });
  // Drawn again only now: each row height set while drawing would lay the whole grid out anew.
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  bDibujando_ = true;
  cambios_.Toma_Guardado();
  carga_.Toma(*mshGrid);
}

// Marks the current row as modified and keeps the rule that energy has no storage: with "EE" in
// column 3, column 4 becomes "OF:na". The box, list and combo handlers call it after writing their
// cell, since it reads the state from the grid. It works on the grid's current row, so it must run
// before any move to another one.
void frmSec1_3::Dibujo_De_Modificado() {
  const bool dibujando = bDibujando_;
  bDibujando_ = false;
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
  const int fila = mshGrid->Row();
  if (fila > 0 && mshGrid->TextMatrix(fila, 3) == QLatin1String("EE"))
    mshGrid->SetTextMatrix(fila, 4, QStringLiteral("OF:na"));
  bDibujando_ = dibujando;
}

// Hides the editors before emptying them: their focus handlers write the content of a visible
// editor into the grid, so clearing one while still visible could blank a cell.
void frmSec1_3::Oculta_Editores() {
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, List1, Combo1}) w->setVisible(false);
  Text1->SetText(QString());
  Text2->SetText(QString());
  Combo1->SetListIndex(-1);
  for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
}

// Adds a blank row at the end and scrolls it to the top. The row is made current before it is
// marked, because Dibujo_De_Modificado acts on the current row.
void frmSec1_3::Agrega_Producto() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  mshGrid->SetRow(mshGrid->Rows() - 1);
  Dibujo_De_Modificado();
  mshGrid->SetCol(1);
  core::Ajusta_Alto_Renglon(*mshGrid, mshGrid->Row(), *Combo1);
  Ignora_Errores([&] {
    mshGrid->SetLeftCol(1);
    mshGrid->SetTopRow(mshGrid->Row());
  });
  mshGrid->setFocus();
}

// The grid keeps at least one row under the headings: the last remaining product is blanked
// instead of removed. Only the screen changes; the stored rows wait for a save.
void frmSec1_3::Elimina_Producto() {
  if (mshGrid->Rows() <= 2) {
    for (int c = 1; c < kColumnasSec1_3; ++c) mshGrid->SetTextMatrix(1, c, QString());
    mshGrid->SetRow(1);
  } else if (mshGrid->Row() > 0) {
    const int fila = mshGrid->Row();
    mshGrid->RemoveItem(fila);
    // Selects the row that moved up into the gap, or the new last one. With four products,
    // deleting row 4 leaves Rows() at 4, and min(4, 3) selects row 3.
    mshGrid->SetRow(std::min(fila, mshGrid->Rows() - 1));
  }
  mshGrid->setFocus();
}

void frmSec1_3::cmdCancelar_Click() {
  if (ui::MsgBox(QStringLiteral("Al cancelar todos los cambios realizados se perderan\r¿Desea continuar?"),
                 ui::vbQuestion | ui::vbYesNo, QStringLiteral("Cancelar cambios.")) == ui::vbYes)
    Llena_Productos();
}

// Opens the editor that belongs to the current column. The key that opened it is passed on, so
// that a typed character can already count as input to the box, list, combo or dialog.
void frmSec1_3::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < 1) return;
  switch (col) {
    case 1:
    case 2:
      // One box serves both names, so its limit is set at each opening: 45 characters for the
      // product and 35 for the chemical name.
      Text1->SetMaxLength(col == 1 ? 45 : 35);
      core::Ubica_Control_En_Celda(*mshGrid, *Text1, fila, col);
      core::Inicia_Editor_Texto(*Text1, mshGrid->Text(), KeyAscii);
      break;
    case 3:
      // Kept so that Escribe_Estado can tell whether the choice really changed the state before it
      // empties the storage cell.
      sEstadoAnterior_ = mshGrid->Text().trimmed();
      core::Muestra_Lista_Bajo_Celda(*mshGrid, *List1, fila, col);
      core::Inicia_Lista_Con_Tecla(*List1, KeyAscii);
      break;
    case 4: {
      // The storage forms on offer depend on the physical state in column 3, with one dialog per
      // group. A negative group opens nothing; group 3 empties the cell first and opens its dialog
      // with "OF:na".
      const int grupo = Grupo_Almacenamiento(mshGrid->TextMatrix(fila, 3));
      if (grupo < 0) break;
      if (grupo == 3) {
        mshGrid->SetText(QString());
        dialogos::Abre_Dialogo_Lista(*this, dlgAlmacen_[3], QStringLiteral("OF:na"));
      } else {
        dialogos::Abre_Dialogo_Lista(*this, dlgAlmacen_[grupo]).Teclea_Apertura(KeyAscii);
      }
      break;
    }
    case 5:
    case 6: {
      Text2->SetMaxLength(17);
      core::Ubica_Control_En_Celda(*mshGrid, *Text2, fila, col);
      core::Inicia_Editor_Texto(*Text2, mshGrid->Text(), KeyAscii);
      break;
    }
    case 7:
      core::Selecciona_Elemento_Lista(*Combo1, Codigo_De_Elemento(mshGrid->Text()), true);
      core::Ubica_Control_En_Celda(*mshGrid, *Combo1, fila, col);
      core::Inicia_Combo_Con_Tecla(*Combo1, KeyAscii);
      break;
    default:
      break;
  }
}

void frmSec1_3::mshGrid_KeyDown(int& KeyCode, int) {
  // Delete (46) empties the current cell without opening an editor; the heading row and the fixed
  // column are excluded.
  if (KeyCode == 46 && mshGrid->Row() > 0 && mshGrid->Col() > 0) mshGrid->SetText(QString());
}

// Moves the selection off the headings and the fixed column. The editors also call it directly
// when they close, so that they return to an editable cell.
void frmSec1_3::mshGrid_EnterCell() {
  if (!bDibujando_) return;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1) mshGrid->SetRow(1);
  if (mshGrid->Col() == 0 && mshGrid->Cols() > 1) mshGrid->SetCol(1);
}

void frmSec1_3::mshGrid_LeaveCell() {
  // Only the user's own moves warn; the form's internal moves (marking, colouring) do not.
  if (!bDibujando_) return;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < 1 || (col != 5 && col != 6)) return;
  const QString capacidad = mshGrid->TextMatrix(fila, 5);
  const QString produccion = mshGrid->TextMatrix(fila, 6);
  if (capacidad.isEmpty() || produccion.isEmpty()) return;
  // Only a warning: the move goes on and both values stay. It needs both cells filled, so a
  // capacity of 100 with a production of 120 warns, while equal values or a blank one do not.
  if (core::Lee_Numero(produccion).valor > core::Lee_Numero(capacidad).valor)
    ui::MsgBox(
        QStringLiteral(
            "La cantidad de producción instalada no puede ser inferior a la cantidad de producción anual"),
        ui::vbCritical, QStringLiteral("Problemas en los valores"));
}

void frmSec1_3::mshGrid_GotFocus() {
  // Focus may reach the grid while an editor is still open; resetting the editors then would
  // discard what it holds.
  if (Text1->isVisible() || Text2->isVisible() || List1->isVisible() || Combo1->isVisible()) return;
  Oculta_Editores();
}

// An editor is placed over its cell and does not move with the rows, so scrolling closes it.
void frmSec1_3::mshGrid_Scroll() { Oculta_Editores(); }

// Texto_LostFocus writes to this remembered cell: a click elsewhere in the grid may already have
// changed the current one.
void frmSec1_3::Texto_GotFocus() {
  filaEditor_ = mshGrid->Row();
  colEditor_ = mshGrid->Col();
}

// Enter writes the trimmed text and advances, Escape closes the box without touching the cell, and
// other keys go through the filter of their box. In Text1, backspace (8) skips the filter so that
// it can still erase. Setting KeyAscii to 0 consumes the key.
void frmSec1_3::Texto_KeyPress(ui::TextBox& caja, int& KeyAscii) {
  // A number that is not confirmed keeps the box open with its text, and the cell is not written.
  if (KeyAscii == 13 && &caja == Text2 && !core::Confirma_Numero(caja)) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == 13) {
    Escribe_Y_Avanza(caja, caja.Text().trimmed());
    KeyAscii = 0;
  } else if (KeyAscii == 27) {
    caja.setVisible(false);
    caja.SetText(QString());
    mshGrid_EnterCell();
    mshGrid->setFocus();
    KeyAscii = 0;
  } else if (&caja == Text2) {
    core::Filtra_Tecla_Numero(caja, KeyAscii);
  } else if (KeyAscii != 8) {
    KeyAscii = core::Filtra_Caracter(KeyAscii, 0);
  }
}

// The cell is written and marked before the advance, since both steps use the current cell and the
// capacity check on leaving it must see the new value. The box is hidden before the grid takes the
// focus, so that Texto_LostFocus finds it closed and does not write again.
void frmSec1_3::Escribe_Y_Avanza(ui::TextBox& caja, const QString& texto) {
  mshGrid->SetText(texto);
  Dibujo_De_Modificado();
  mshGrid->AvanzaColVisible();
  caja.setVisible(false);
  caja.SetText(QString());
  mshGrid_EnterCell();
  mshGrid->setFocus();
}

void frmSec1_3::Text1_KeyDown(int& KeyCode, int) {
  // Tab writes the name as typed and moves one column to the right.
  if (KeyCode != ui::vbKeyTab) return;
  Escribe_Y_Avanza(*Text1, Text1->Text());
  KeyCode = 0;
}

void frmSec1_3::Texto_LostFocus(ui::TextBox& caja) {
  // Enter, Tab and Escape hide the box themselves; one that is still visible was left in another
  // way, such as a click, and its text is kept.
  if (!caja.isVisible()) return;
  mshGrid->SetTextMatrix(filaEditor_, colEditor_, caja.Text());
  Dibujo_De_Modificado();
  caja.setVisible(false);
  caja.SetText(QString());
}

// The code of the selected item, or an empty string when nothing is selected, which blanks the
// state cell once written.
QString frmSec1_3::Estado_Elegido() const {
  return List1->ListIndex() < 0 ? QString() : Codigo_De_Elemento(List1->List(List1->ListIndex()));
}

// Starts from the state already in the cell and widens the list well beyond its column to show the
// descriptions; each way of closing it restores the column's width.
void frmSec1_3::List1_GotFocus() {
  filaEditor_ = mshGrid->Row();
  colEditor_ = mshGrid->Col();
  const QString actual = mshGrid->TextMatrix(filaEditor_, colEditor_);
  if (!actual.isEmpty()) core::Selecciona_Elemento_Lista(*List1, actual, true);
  List1->SetWidth(4800);
}

// Writes the chosen state and goes on to the storage column. A double click passes true and so
// empties the storage forms of a changed state, while Enter passes false and keeps them.
void frmSec1_3::Escribe_Estado(bool vaciaSiCambia) {
  const QString estado = Estado_Elegido();
  mshGrid->SetTextMatrix(filaEditor_, colEditor_, estado);
  // Must come before Dibujo_De_Modificado. Changing a blank state to "EE" first empties column 4,
  // and the marking then fills it with "OF:na"; in the opposite order that value would be erased.
  if (vaciaSiCambia && estado != sEstadoAnterior_) mshGrid->SetTextMatrix(filaEditor_, 4, QString());
  Dibujo_De_Modificado();
  List1->setVisible(false);
  List1->SetWidth(mshGrid->ColWidth(3));
  mshGrid->SetCol(4);
  mshGrid_EnterCell();
  mshGrid->setFocus();
}

void frmSec1_3::List1_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    Escribe_Estado(false);
    KeyAscii = 0;
  } else if (KeyAscii == 27) {
    List1->setVisible(false);
    List1->SetWidth(mshGrid->ColWidth(3));
    mshGrid_EnterCell();
    mshGrid->setFocus();
    KeyAscii = 0;
  }
}

void frmSec1_3::List1_KeyDown(int& KeyCode, int) {
  // Tab moves one column to the right; the list writes its state as it loses the focus.
  if (KeyCode != ui::vbKeyTab) return;
  mshGrid->AvanzaColVisible();
  mshGrid->setFocus();
  KeyCode = 0;
}

void frmSec1_3::List1_DblClick() { Escribe_Estado(true); }

void frmSec1_3::List1_LostFocus() {
  // Enter, double click and Escape have already hidden the list; if it is visible, the focus left
  // by Tab or a click and the selection still has to be written.
  if (List1->isVisible()) {
    mshGrid->SetTextMatrix(filaEditor_, colEditor_, Estado_Elegido());
    Dibujo_De_Modificado();
    List1->setVisible(false);
    for (int i = 0; i < List1->ListCount(); ++i) List1->SetSelected(i, false);
  }
  List1->SetWidth(mshGrid->ColWidth(3));
}

void frmSec1_3::Combo1_GotFocus() {
  filaEditor_ = mshGrid->Row();
  colEditor_ = mshGrid->Col();
  const QString actual = mshGrid->TextMatrix(filaEditor_, colEditor_);
  if (!actual.isEmpty()) core::Selecciona_Elemento_Lista(*Combo1, actual, true);
}

// The unit is the last column, so Enter completes the row and goes to the first column of the next
// one. The cell is written and marked before that move, while its row is still current.
void frmSec1_3::Combo1_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    mshGrid->SetTextMatrix(filaEditor_, colEditor_, Codigo_De_Elemento(Combo1->Text()));
    Dibujo_De_Modificado();
    Combo1->setVisible(false);
    // On the last row a new one is added, so products can be typed one after another without the
    // button.
    if (mshGrid->Row() == mshGrid->Rows() - 1)
      Agrega_Producto();
    else
      mshGrid->SetRow(mshGrid->Row() + 1);
    mshGrid->SetCol(1);
    mshGrid->setFocus();
    KeyAscii = 0;
  } else if (KeyAscii == 27) {
    Combo1->setVisible(false);
    mshGrid->setFocus();
    KeyAscii = 0;
  }
}

void frmSec1_3::Combo1_LostFocus() {
  // Its own drop-down list takes the focus while open; the box stays.
  if (QApplication::activePopupWidget()) return;
  if (Combo1->isVisible()) {
    mshGrid->SetTextMatrix(filaEditor_, colEditor_, Codigo_De_Elemento(Combo1->Text()));
    Dibujo_De_Modificado();
    Combo1->setVisible(false);
    Combo1->SetListIndex(-1);
  }
  Combo1->SetWidth(mshGrid->ColWidth(7));
}

// Paints each blank cell from column 1 to 7 without stopping at the first, so the user sees all
// that is missing. A wholly blank row counts as incomplete too. It moves the current cell, so
// callers set bDibujando_ to false around it.
bool frmSec1_3::Revisa_Renglon_Incompleto(int fila) {
  bool incompleto = false;
  for (int c = 1; c < kColumnasSec1_3; ++c) {
    if (!mshGrid->TextMatrix(fila, c).isEmpty()) continue;
    incompleto = true;
    mshGrid->Pinta_Celda_Actual(fila, c, core::kColorIncompletoArena);
  }
  return incompleto;
}

bool frmSec1_3::Verifica_Producto_Repetido() {
  // The first repeated name from the top, and the first other row that holds it.
  const auto grupos = core::Renglones_Repetidos(
      1, mshGrid->Rows() - 1,
      [this](int f) -> std::optional<QString> { return mshGrid->TextMatrix(f, 1).toUpper(); });
  if (grupos.empty()) return false;
  const int i = grupos.front()[0];
  const int j = grupos.front()[1];
  mshGrid->Pinta_Celda(i, 1, kColorRepetido);
  mshGrid->Pinta_Celda_Actual(j, 1, kColorRepetido);
  ui::MsgBox(QStringLiteral("El producto ") + mshGrid->TextMatrix(i, 1) + QStringLiteral(" del renglón ") +
                 QString::number(i) + QStringLiteral(" se reportó en el renglón ") + QString::number(j),
             ui::vbExclamation, QStringLiteral("Nombre existente."));
  return true;
}

// Checks in order: blank cells, unreadable numbers, consent to drop incomplete rows, repeated
// names. Each failed check returns before anything is written, leaving the rows on screen to be
// corrected.
void frmSec1_3::cmdGuardar_Click() {
  ui::FormaOcupada ocupada(*this);
  Oculta_Editores();
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // The checks move the current cell to colour it; those moves are not the user's.
  bDibujando_ = false;
  bool hayIncompletos = false;
  // The |= operator evaluates the call for each row even after one is found incomplete, so all the
  // rows get painted.
  for (int f = 1; f < mshGrid->Rows(); ++f) hayIncompletos |= Revisa_Renglon_Incompleto(f);
  const bool numerosLeidos =
      core::Revisa_Numeros_Grid(*mshGrid, 1, {5, 6}, QStringLiteral("Verifique su información"));
  bDibujando_ = true;
  if (!numerosLeidos) {
    mshGrid->SetFocus();
    return;
  }
  if (hayIncompletos &&
      ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se "
                                "eliminarán.\r\n¿Desea eliminarlas?"),
                 ui::vbQuestion | ui::vbYesNo, QStringLiteral("¿Continuar?")) != ui::vbYes)
    return;
  bDibujando_ = false;
  const bool repetido = Verifica_Producto_Repetido();
  bDibujando_ = true;
  if (repetido) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, verifique los datos proporcionados"),
               ui::vbInformation, QStringLiteral("Verifique información"));
    return;
  }
  std::vector<RenglonProducto> renglones;
  bDibujando_ = false;
  // Gathers only the complete rows, each with its grid row number: if row 2 of three is
  // incomplete, rows 1 and 3 are passed on. The incomplete ones stay on screen until the reload,
  // in case the save fails.
  for (int f = 1; f < mshGrid->Rows(); ++f) {
    if (Revisa_Renglon_Incompleto(f)) continue;
    auto celda = [&](int c) { return mshGrid->TextMatrix(f, c); };
    renglones.push_back({f, celda(1), celda(2), celda(3), celda(4), celda(5), celda(6), celda(7)});
  }
  bDibujando_ = true;
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec1_3 Guardar"), cambios_,
      [&] {
        // The rows on screen stay as typed when it fails, so that nothing is lost; the stored ones
        // never changed.
        if (!ui::Ejecuta_Orden(
                ui::ClaseOrden::Guardado, QStringLiteral("frmSec1_3 Guardar"),
                [&] { Guarda_Productos_Base(renglones); },
                [](const std::exception& e) {
                  ui::MsgBox(QStringLiteral("No se pudieron guardar los productos; los datos guardados no se "
                                            "modificaron.\r\n") +
                                 ui::Descripcion_Error_Sistema(e),
                             ui::vbExclamation, QStringLiteral("Error al guardar"));
                }))
          return false;
        // Refills from the stored rows, so the incomplete ones that were left out disappear from
        // the screen as well. Evalua_Criterios reads the grid's cells and would otherwise count
        // them.
        carga_.Recarga(*mshGrid, [this] { Llena_Productos(); });
        return true;
      },
      [this] { Evalua_Criterios(); });
}

// Records the results of criteria 32 and 44 to 48. The number of products comes from PRODUCTO,
// while storage, capacity and production are read from the grid, so both must show the same saved
// data.
void frmSec1_3::Evalua_Criterios() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  auto rs = base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PRODUCTO WHERE prod_clve_sis = ?"),
                               {clave}, db::dbOpenSnapshot);
  const int productos = rs.Fields(0).Value().toInt();
  rs.Close();
  const bool federal = Jurisdiccion_Actividad(g.gsActividad) == QLatin1String("F");
  // Only a federal activity can be exempt. An exempt one passes 32 even without products, and 44
  // to 48 are recorded as not applicable.
  const bool exceptuado = federal && Actividad_Exceptuada_Productos(g.gsActividad);

  // 32 speaks only of federal establishments; elsewhere it keeps its former result.
  if (federal)
    Registra_Criterio(32, exceptuado || productos >= 1, QStringLiteral("Verificar relación entre Tablas"));

  const int filas = mshGrid->Rows();
  if (exceptuado) {
    Registra_Criterio_No_Aplicable(44);
    Registra_Criterio_No_Aplicable(45);
  } else {
    // Criterion 44 fails with any blank storage cell. Criterion 45 compares two totals, the rows
    // in state "ee" and those stored as "of:na": two of the first and one of the second fail. The
    // constants are in lower case to match the normalized text.
    int sinAlmacen = 0, energia = 0, ofna = 0;
    for (int f = 1; f < filas; ++f) {
      if (mshGrid->TextMatrix(f, 4).isEmpty()) ++sinAlmacen;
      const QString estado = core::Normaliza_Texto(mshGrid->TextMatrix(f, 3));
      const QString almacen = core::Normaliza_Texto(mshGrid->TextMatrix(f, 4));
      if (estado.isEmpty() && almacen.isEmpty()) continue;
      if (estado == QLatin1String("ee")) ++energia;
      if (almacen == QLatin1String("of:na")) ++ofna;
    }
    Registra_Criterio(44, sinAlmacen == 0, QStringLiteral("Verificar forma de almacenamiento"));
    Registra_Criterio(45, energia == ofna, QStringLiteral("Verificar forma de almacenamineto de energía"));
  }

  // With no stored products there are no capacities or productions to compare.
  if (exceptuado || productos == 0) {
    for (short n : {46, 47, 48}) Registra_Criterio_No_Aplicable(n);
    return;
  }
  int capacidadCero = 0;
  QStringList sinProduccion, excedidos;
  for (int f = 1; f < filas; ++f) {
    const double capacidad = core::Lee_Numero(mshGrid->TextMatrix(f, 5)).valor;
    const double produccion = core::Lee_Numero(mshGrid->TextMatrix(f, 6)).valor;
    const QString nombre = mshGrid->TextMatrix(f, 1);
    if (capacidad == 0) ++capacidadCero;
    // A product without production goes only into the first list, so it is not also reported as
    // exceeding its capacity. Capacity 50 with production 80 goes into the second; capacity 0 with
    // production 0 counts for 46 and 47.
    if (produccion == 0) {
      if (!nombre.isEmpty())
        sinProduccion << nombre;
      else
        sinProduccion << QString();
    } else if (capacidad < produccion) {
      excedidos << nombre;
    }
  }
  // Counted before the blank names are removed: a product without a name still fails its criterion
  // but leaves no empty item in the message. Three entries with one blank count as 3 and show two
  // names.
  const int nSinProduccion = int(sinProduccion.size());
  const int nExcedidos = int(excedidos.size());
  sinProduccion.removeAll(QString());
  excedidos.removeAll(QString());
  Registra_Criterio(46, capacidadCero == 0, QStringLiteral("Verificar producciòn instalada"));
  Registra_Criterio(47, nSinProduccion == 0, QStringLiteral("Verificar producción anual"), [&](QString m) {
    return m.replace(QStringLiteral("\"nombre de productos\""), sinProduccion.join(QStringLiteral(", ")));
  });
  Registra_Criterio(48, nExcedidos == 0, QStringLiteral("Verificar producción anual"), [&](QString m) {
    auto rt = base.OpenRecordset(
        QStringLiteral("SELECT ctcd_lau, ctcd_lf_esta FROM CTTRACED WHERE ctcd_clve_sis = ?"), {clave},
        db::dbOpenSnapshot);
    const QString lau = rt.Eof() ? QString() : core::Texto_Campo(rt.Fields(0).Value());
    const QString lfEsta = rt.Eof() ? QString() : core::Texto_Campo(rt.Fields(1).Value());
    rt.Close();
    m.replace(QStringLiteral("a y b"), excedidos.join(QStringLiteral(", ")));
    // Both replacements look for the same placeholder, so ctcd_lau takes precedence: once it is
    // filled in, the one for ctcd_lf_esta finds nothing left to replace. With neither, the
    // placeholder stays.
    if (!lau.isEmpty()) m.replace(QStringLiteral("No.___"), QStringLiteral("No. ") + lau);
    if (!lfEsta.isEmpty()) m.replace(QStringLiteral("No.___"), QStringLiteral("No. ") + lfEsta);
    return m;
  });
}

}  // namespace zqv::sec1
