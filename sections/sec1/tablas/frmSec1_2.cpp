/*
 * Edits the inputs of one type at a time in a grid and saves them as a whole. The option buttons
 * choose the type, Llena_Insumos reads its rows, and cell edits pass through a floating text box,
 * a combo box or a pick-list dialogue. Saving checks numbers, incomplete rows and repeats,
 * replaces the stored rows and then evaluates the criteria, which query what was just stored.
 * While bDibujando_ is true the cell-entry rule keeps the cursor out of the heading and marker
 * column; fills and row marking turn it off for their own moves. Typing locks the option buttons
 * until the grid is filled again.
 */
#include "sections/sec1/tablas/frmSec1_2.h"

#include <QApplication>
#include <QSet>

#include "core/ActualizacionesEsquema.h"
#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/RenglonesRepetidos.h"
#include "core/RutinasProceso.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/LlenadoEntero.h"
#include "dialogs/frmCombo1.h"
#include "dialogs/frmLista2.h"
#include "dialogs/frmListaMulti1.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorBD.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/tablas/DatosTablas.h"
#include "sections/sec1/tablas/GridTablas.h"

namespace zqv::sec1 {

namespace {

// Column 0 is the row marker and 1 to 8 are the fields of RenglonInsumo in their declared order.
// The headings, the widths and the literal column numbers in the methods below all depend on that
// order.
constexpr int kColumnasSec1_2 = 9;
constexpr long kColorRepetidoA = 0x80000018L;
constexpr long kColorRepetidoB = 0x80000005L;
// Grid colours put red in the lowest byte: 0x000000C0 is the same dark red as the #C00000 given to
// the second option button.
constexpr long kColorProceso = 0x00800080L;
constexpr long kColorServicios = 0x000000C0L;
const char* const kEncabezadosSec1_2[kColumnasSec1_2] = {"",
                                             "Comercial",
                                             "Químico",
                                             "Número CAS",
                                             "Punto de Consumo",
                                             "Estado Físico",
                                             "Forma de Almacenamiento",
                                             "Cantidad de Consumo Anual",
                                             "Unidad de Consumo"};
constexpr int kAnchosSec1_2[kColumnasSec1_2] = {285, 1380, 1560, 1560, 1215, 1440, 1590, 1560, 1380};

}  // namespace

frmSec1_2::frmSec1_2() : Forma(QStringLiteral("frmSec1_2"), true) {
  // The closing question and the save button share cmdGuardar_Click, so a save made on closing
  // goes through the same checks.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  SetCaption(QStringLiteral("1.2 INSUMOS"));
  Move(0, 0, 12800, 6900);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("1.2 Insumos"));
  Label1->Move(120, 60, 6000, 300);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  Label1->setFont(negrita);
  Label2 = new ui::Label(
      this, QStringLiteral("Label2"),
      QStringLiteral("Incluyen todos los involucrados en el proceso y servicios auxiliares. No se "
                     "considera en esta tabla el consumo anual de combustibles para uso energético."));
  Label2->setWordWrap(true);
  Label2->Move(120, 400, 12400, 480);
  OptTipoProceso[0] = new ui::OptionButton(this, QStringLiteral("OptTipoProceso"), QStringLiteral("Proceso"));
  OptTipoProceso[1] =
      new ui::OptionButton(this, QStringLiteral("OptTipoProceso"), QStringLiteral("Servicios Auxiliares"));
  for (int i = 0; i < 2; ++i) {
    OptTipoProceso[i]->SetIndex(i);
    OptTipoProceso[i]->Move(240 + i * 2000, 960, 1900, 300);
    connect(OptTipoProceso[i], &ui::OptionButton::Click, this, [this, i] { OptTipoProceso_Click(i); });
  }
  OptTipoProceso[0]->setStyleSheet(QStringLiteral("color: #800080"));
  OptTipoProceso[1]->setStyleSheet(QStringLiteral("color: #C00000"));
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 1320, 12500, 4600);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"), ui::vbComboDropdownList);
  Combo1->SetHeight(315);
  // Cancelling is simply a new fill from the database: it drops what was typed and unlocks the
  // option buttons, without asking first.
  const BotonesTabla cmd = Crea_Botones_Tabla(this, 6060,
                                              {.agregar = [this] { cmdAgregar_Click(); },
                                               .guardar = [this] { cmdGuardar_Click(); },
                                               .cancelar = [this] { Llena_Insumos(); },
                                               .eliminar = [this] { cmdEliminar_Click(); }});
  cmdAgregar = cmd.agregar;
  cmdGuardar = cmd.guardar;
  cmdCancelar = cmd.cancelar;
  cmdEliminar = cmd.eliminar;
  cmdCerrar = cmd.cerrar;
  Conecta_Grid_Tabla(this, mshGrid, Text1,
                     ManejoGridTabla<frmSec1_2>{&frmSec1_2::mshGrid_KeyPress, &frmSec1_2::mshGrid_KeyDown,
                                                &frmSec1_2::mshGrid_EnterCell, &frmSec1_2::mshGrid_Scroll,
                                                &frmSec1_2::Text1_KeyPress, &frmSec1_2::Text1_Change,
                                                &frmSec1_2::Text1_LostFocus});
  connect(Combo1, &ui::ComboBox::Click, this, &frmSec1_2::Combo1_Click);
  connect(Combo1, &ui::ComboBox::KeyPress, this, &frmSec1_2::Combo1_KeyPress);
  connect(Combo1, &ui::ComboBox::LostFocus, this, &frmSec1_2::Combo1_LostFocus);
  connect(Combo1, &ui::ComboBox::DropDown, this, &frmSec1_2::Combo1_DropDown);
}

frmSec1_2::~frmSec1_2() = default;

// Relies on the option buttons alone; with neither chosen the result is empty and Llena_Insumos
// leaves the grid untouched.
QString frmSec1_2::Tipo_Insumo() const {
  if (OptTipoProceso[0]->Value()) return QStringLiteral("PT");
  if (OptTipoProceso[1]->Value()) return QStringLiteral("SS");
  return {};
}

void frmSec1_2::Form_Load() {
  auto& g = core::G();
  // Without an open report nothing below runs, so the grid has neither headings nor rows.
  if (g.gsReporte[0].isEmpty()) return;
  {
    // The condition 1 = 0 returns no rows; the query serves to learn the declared size of the
    // field. A size from 1 to 99 is widened to 100, while 0 or anything from 100 up is left alone.
    // The recordset is closed before the table is altered.
    auto rs = g.gdbBase.OpenRecordset(QStringLiteral("SELECT mapri_nqui FROM MATPRI WHERE 1 = 0"),
                                      db::dbOpenSnapshot);
    const int tamano = rs.Fields(0).Size();
    rs.Close();
    if (tamano > 0 && tamano < 100)
      core::Cambia_Longitud_Campo(QStringLiteral("MATPRI"), QStringLiteral("mapri_nqui"), 100);
  }
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  Oculta_Editores();
  core::Configura_Botones_Forma(*this, 228);
  Configura_Grid();
  // The button is set before the handler is called because the fill reads the type back from the
  // buttons through Tipo_Insumo.
  OptTipoProceso[0]->SetValue(true);
  OptTipoProceso_Click(0);
  core::Llena_Combo_Clave_Descripcion(*Combo1, QStringLiteral("CATEFS"), 0, 1);
}

void frmSec1_2::Form_Unload(int&) {
  // Dialogues are created on first use, so a pointer may still be null. Each unload has its own
  // barrier: one that throws stops neither the remaining dialogues nor the step that enables the
  // menu again.
  for (auto* dialogo : std::initializer_list<ui::Forma*>{dlgCas_.get(), dlgPuntos_.get(), dlgUnidad_.get(),
                                                         dlgAlmacen_[0].get(), dlgAlmacen_[1].get(),
                                                         dlgAlmacen_[2].get(), dlgAlmacen_[3].get()})
    if (dialogo && dialogo->Cargada()) Ignora_Errores([&] { dialogo->Unload(); });
  Ignora_Errores([] { core::Habilita_Secciones_Menu(true, -1); });
}

void frmSec1_2::OptTipoProceso_Click(int Index) {
  // A click that arrives while a change of type is still filling the grid is dropped, so the grid
  // is not cleared halfway through a fill.
  if (bCambiandoTipo_) return;
  bCambiandoTipo_ = true;
  mshGrid->Clear();
  Configura_Grid();
  Llena_Insumos();
  bCambiandoTipo_ = false;
  Colorea_Marco(Index == 0 ? kColorProceso : kColorServicios);
}

void frmSec1_2::Colorea_Marco(long color) {
  if (color <= 0) color = 0;
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

void frmSec1_2::Configura_Grid() {
  Ignora_Errores([&] {
    // Off while the grid is rebuilt, so that the cell-entry rule does not move the cursor in the
    // middle of the layout.
    bDibujando_ = false;
    mshGrid->Clear();
    mshGrid->SetCols(kColumnasSec1_2);
    // The heading plus one blank row: an empty table still offers a row to type in, and that row
    // carries the stored marker.
    mshGrid->SetRows(2);
    mshGrid->SetFixedRows(1);
    mshGrid->SetFixedCols(1);
    for (int c = 0; c < kColumnasSec1_2; ++c) {
      mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kEncabezadosSec1_2[c]));
      mshGrid->SetColWidth(c, kAnchosSec1_2[c]);
    }
    mshGrid->SetWordWrap(true);
    mshGrid->SetRowHeight(0, Combo1->Height() * 2);
    mshGrid->SetRowHeight(1, Combo1->Height());
    mshGrid->SetRow(1);
    mshGrid->SetCol(1);
    Marca_Guardado(*mshGrid, 1);
    bDibujando_ = true;
  });
  // Repeated outside the guarded step: if the layout throws halfway, the cell-entry rule must
  // still come back on.
  bDibujando_ = true;
}

void frmSec1_2::Llena_Insumos() {
  const core::LlenadoEntero llenado(*this);
  const QString tipo = Tipo_Insumo();
  if (tipo.isEmpty()) return;
  const std::vector<RenglonInsumo> insumos = Lee_Insumos(tipo);
  if (insumos.empty()) {
    Configura_Grid();
    // Nothing on screen is unsaved any more: the other type may be chosen.
    Habilita_Opciones(true);
    cambios_.Toma_Guardado();
    carga_.Toma(*mshGrid);
    return;
  }
  Oculta_Editores();
  // Leaves just the heading; the rows are then appended one by one below it.
  mshGrid->SetRows(1);
  mshGrid->SetRedraw(false);
  ui::PinturaDeLlenado pintura(*mshGrid, true);
  for (const RenglonInsumo& r : insumos) {
    // The empty first item stands for the marker column, which moves the eight fields to columns 1
    // to 8 when AddItem splits the text at the tabs.
    const QStringList celdas = {QString(), r.ncom, r.nqui, r.cas, r.puntos, r.fis, r.almacen, r.cant, r.unid};
    mshGrid->AddItem(celdas.join(QLatin1Char('\t')));
    Marca_Renglon_Guardado(mshGrid->Rows() - 1);
    // The fill shows its progress at the bottom of the grid.
    pintura.Fila();
  }
  Ignora_Errores([&] {
    mshGrid->SetFixedRows(1);
    mshGrid->SetFixedCols(1);
    mshGrid->SetRowHeight(0, Combo1->Height() * 2);
    for (int f = 1; f < mshGrid->Rows(); ++f) mshGrid->SetRowHeight(f, Combo1->Height());
    // Turned off again here because Marca_Renglon_Guardado left it on after the last row. Row 1 is
    // sure to exist, since an empty result returned earlier.
    bDibujando_ = false;
    mshGrid->SetRow(1);
    mshGrid->SetCol(1);
    // The load showed its progress at the bottom; the table opens at its first rows.
    mshGrid->SetTopRow(1);
    bDibujando_ = true;
  });
  // Drawn again only now: each row height set while drawing would lay the whole grid out anew.
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  bDibujando_ = true;
  // Both trackers are told last, when the grid holds the complete table; the empty branch does the
  // same after Configura_Grid.
  cambios_.Toma_Guardado();
  carga_.Toma(*mshGrid);
}

void frmSec1_2::Marca_Renglon_Guardado(int fila) {
  bDibujando_ = false;
  Marca_Guardado(*mshGrid, fila);
  Habilita_Opciones(true);
  bDibujando_ = true;
}

// Choosing the other type refills the grid, and a save writes just the type on screen. Locking the
// buttons while a row is being edited keeps the typed text from being replaced by the other type's
// rows.
void frmSec1_2::Habilita_Opciones(bool b) {
  OptTipoProceso[0]->SetEnabled(b);
  OptTipoProceso[1]->SetEnabled(b);
}

void frmSec1_2::Oculta_Editores() {
  Text1->SetVisible(false);
  Combo1->SetVisible(false);
}

// Hide the editors before calling this: while Text1 is visible, Text1_Change copies its text into
// the current cell, so clearing it would blank the cell and mark the row as modified.
void frmSec1_2::Limpia_Editores() {
  Text1->SetText(QString());
  Combo1->SetListIndex(-1);
}

void frmSec1_2::Dibujo_De_Modificado() {
  // The marker goes into column 0, which the cell-entry rule would otherwise leave at once.
  const bool dibujando = bDibujando_;
  // The earlier value is saved and put back, not forced to true, so a caller that had the rule off
  // keeps it off.
  bDibujando_ = false;
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
  bDibujando_ = dibujando;
  Habilita_Opciones(false);
}

// A row added with the button counts as the user's own: left blank, it is reported as incomplete
// by the save. The row from Agrega_Renglon_a_Grid is skipped instead. The new row must be current
// before Dibujo_De_Modificado, which marks whichever row the cursor is on.
void frmSec1_2::cmdAgregar_Click() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  mshGrid->SetRow(mshGrid->Rows() - 1);
  Dibujo_De_Modificado();
  mshGrid->SetCol(1);
  core::Ajusta_Alto_Renglon(*mshGrid, mshGrid->Row(), *Combo1);
  mshGrid->SetTextMatrix(mshGrid->Row(), 0, QString());
}

// Changes the grid and not the database; the stored row goes when the table is next saved. The
// cursor then moves to the row above: deleting row 5 selects row 4, and deleting row 1 selects the
// new row 1.
void frmSec1_2::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  if (fila == 0) return;
  // Two rows are the heading and the last input. That input is blanked, not removed, so the grid
  // keeps a row to type in.
  if (mshGrid->Rows() == 2) {
    for (int c = 1; c < kColumnasSec1_2; ++c) mshGrid->SetTextMatrix(1, c, QString());
    return;
  }
  mshGrid->RemoveItem(fila);
  mshGrid->SetRow(std::max(1, fila - 1));
}

// State, storage, quantity and unit take no part: the same input at the same points is a repeat
// even when its quantity differs.
QString frmSec1_2::Clave_Repetido(int fila) const {
  // Both names, the CAS number and the points, each compared without regard to case.
  QStringList celdas;
  for (int c = 1; c <= 4; ++c) celdas << mshGrid->TextMatrix(fila, c);
  return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
}

void frmSec1_2::Marca_Repetidos(const std::vector<std::vector<int>>& grupos) {
  int ultima = 0;
  for (const core::PintaRepetido& p : core::Pintado_Por_Pares(grupos)) {
    mshGrid->Pinta_Celda(p.fila, 1, p.primerColor ? kColorRepetidoB : kColorRepetidoA);
    ultima = std::max(ultima, p.fila);
  }
  // The cursor on the last repeated row.
  if (ultima > 0) mshGrid->SetRow(ultima);
}

bool frmSec1_2::Verifica_Renglones_Repetidos() {
  const auto grupos = core::Renglones_Repetidos(
      1, mshGrid->Rows() - 1, [this](int f) -> std::optional<QString> { return Clave_Repetido(f); });
  Marca_Repetidos(grupos);
  return !grupos.empty();
}

bool frmSec1_2::Verifica_Renglon_Repetido() {
  // Enter on the last cell: only the row being left is compared with the others; the save
  // checks the whole table.
  const int fila = mshGrid->Row();
  if (fila < 1) return false;
  const QString clave = Clave_Repetido(fila);
  // Rows with another key return nullopt and stay out of the grouping. If rows 2 and 3 are equal
  // and the user leaves row 5, nothing is reported; if rows 2 and 5 are equal, that pair is
  // painted and reported.
  const auto grupos = core::Renglones_Repetidos(1, mshGrid->Rows() - 1, [&](int f) -> std::optional<QString> {
    QString k = Clave_Repetido(f);
    if (k != clave) return std::nullopt;
    return k;
  });
  Marca_Repetidos(grupos);
  return !grupos.empty();
}

// Opens the editor that suits the column: the text box for names and quantity, the combo box for
// the physical state, and a pick list for CAS number, points, storage and unit. The key that
// opened it is passed on, so the first character typed is not lost.
void frmSec1_2::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < 1) return;
  switch (col) {
    case 1:
    case 2:
    case 7: {
      core::Ubica_Control_En_Celda(*mshGrid, *Text1, fila, col);
      // The box is placed over the cell first and started only if that left it usable.
      if (Text1->isVisible() && Text1->isEnabled()) {
        if (col == 7)
          Text1->SetMaxLength(0);
        else
          core::Limita_Editor_Al_Campo(*Text1, QStringLiteral("MATPRI"),
                                       col == 1 ? QStringLiteral("mapri_ncom") : QStringLiteral("mapri_nqui"),
                                       col == 1 ? 60 : 0);
        core::Inicia_Editor_Texto(*Text1, mshGrid->Text(), KeyAscii);
      }
      break;
    }
    case 3:
      dialogos::Abre_Dialogo_Lista(*this, dlgCas_).Teclea_Apertura(KeyAscii);
      break;
    case 4:
      // An empty list would leave a user who drew the diagram first with no way on.
      if (!Hay_Procesos_Con_Insumo()) {
        ui::MsgBox(kSinProcesosConInsumo, ui::vbInformation, QStringLiteral("Punto de Consumo"));
        break;
      }
      dialogos::Abre_Dialogo_Lista(*this, dlgPuntos_).Teclea_Apertura(KeyAscii);
      break;
    case 5:
      // The state is remembered so that Combo1_Click can tell a real change from choosing the same
      // one again. The item is selected before the box is placed over the cell, because
      // Combo1_Click ignores a box that is not visible.
      sEstadoAnterior_ = Codigo_De_Elemento(mshGrid->Text());
      core::Selecciona_Elemento_Lista(*Combo1, sEstadoAnterior_, true);
      core::Ubica_Control_En_Celda(*mshGrid, *Combo1, fila, col);
      core::Inicia_Combo_Con_Tecla(*Combo1, KeyAscii);
      break;
    case 6: {
      // The list depends on the state in column 5: "LN" gives group 1 and opens dlgAlmacen_[1]. A
      // blank or unlisted state gives -1, and the key then does nothing.
      const int grupo = Grupo_Almacenamiento(mshGrid->TextMatrix(fila, 5).trimmed());
      if (grupo >= 0) dialogos::Abre_Dialogo_Lista(*this, dlgAlmacen_[grupo]).Teclea_Apertura(KeyAscii);
      break;
    }
    case 8:
      dialogos::Abre_Dialogo_Lista(*this, dlgUnidad_).Teclea_Apertura(KeyAscii);
      break;
    default:
      break;
  }
}

void frmSec1_2::mshGrid_KeyDown(int& KeyCode, int) {
  // Key 46 is Delete; the heading row and the marker column are left out.
  if (KeyCode == 46 && mshGrid->Row() > 0 && mshGrid->Col() > 0) mshGrid->SetText(QString());
}

// Moves the cursor from the heading to row 1 and from the marker column to column 1. The size
// checks avoid selecting a row or column that does not exist.
void frmSec1_2::mshGrid_EnterCell() {
  if (!bDibujando_) return;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1) mshGrid->SetRow(1);
  if (mshGrid->Col() == 0 && mshGrid->Cols() > 1) mshGrid->SetCol(1);
}

void frmSec1_2::mshGrid_Scroll() {
  // The editors float over a cell and would end up over another one after scrolling. They are
  // hidden before being cleared, as Limpia_Editores requires.
  Oculta_Editores();
  Limpia_Editores();
}

// Goes right as far as column 8, then to column 1 of the next row. On the last row a new one is
// added, unless the row just finished repeats another; in that case the cursor returns to column 1
// with the repeats painted.
void frmSec1_2::Avanza_Celda() {
  const int col = mshGrid->Col();
  if (col < kColumnasSec1_2 - 1) {
    mshGrid->SetCol(col + 1);
    return;
  }
  if (mshGrid->Row() < mshGrid->Rows() - 1) {
    mshGrid->SetRow(mshGrid->Row() + 1);
  } else if (!Verifica_Renglon_Repetido()) {
    Agrega_Renglon_a_Grid();
  }
  mshGrid->SetCol(1);
}

// The row that follows the last one when the user finishes it (Enter on its last cell, here or in
// a pick list): unmarked, and not the user's until something is typed into it.
void frmSec1_2::Agrega_Renglon_a_Grid() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  mshGrid->SetRow(mshGrid->Rows() - 1);
  mshGrid->SetCol(1);
  core::Ajusta_Alto_Renglon(*mshGrid, mshGrid->Row(), *Combo1);
  mshGrid->SetTextMatrix(mshGrid->Row(), 0, QString());
  // From here on renglonAutomatico_ recognises the row, which lets the save pass over it while it
  // is untouched.
  renglonAutomatico_.Agregado(*mshGrid);
}

// Text1_Change has already copied the text into the cell, so Escape just closes the editor and
// Enter has only the quantity left to check. Setting KeyAscii to 0 consumes the key.
void frmSec1_2::Text1_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    case 27:
      Text1->SetVisible(false);
      mshGrid_EnterCell();
      mshGrid->setFocus();
      KeyAscii = 0;
      return;
    case 13:
      KeyAscii = 0;
      // A quantity that is not accepted keeps the editor open and the cursor in place.
      if (mshGrid->Col() == 7 && !core::Confirma_Numero(*Text1)) return;
      // Hidden first, so that emptying the box does not empty the cell, and advanced afterwards,
      // because Text1_Change writes to whichever cell is current.
      Text1->SetVisible(false);
      Text1->SetText(QString());
      Avanza_Celda();
      mshGrid->setFocus();
      KeyAscii = 0;
      return;
    case 8:
      return;
    default:
      if (mshGrid->Col() == 7)
        core::Filtra_Tecla_Numero(*Text1, KeyAscii);
      else
        KeyAscii = core::Filtra_Caracter(KeyAscii, 0);
  }
}

void frmSec1_2::Text1_Change() {
  if (!Text1->isVisible()) return;
  mshGrid->SetText(Text1->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec1_2::Text1_LostFocus() {
  // Enter and Escape hide the box themselves; the loss of focus that follows then has nothing to
  // do.
  if (!Text1->isVisible()) return;
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

void frmSec1_2::Combo1_Click() {
  if (!Combo1->isVisible() || Combo1->ListIndex() < 0) return;
  const QString codigo = Codigo_De_Elemento(Combo1->Text());
  mshGrid->SetText(codigo);
  // Storage forms belong to the group of the state, so a new state blanks them: going from "LN" to
  // "S" clears column 6, while choosing "LN" again keeps it.
  if (codigo != sEstadoAnterior_) mshGrid->SetTextMatrix(mshGrid->Row(), 6, QString());
  // Undoes the widening made by Combo1_DropDown, so the box fits its column again.
  Combo1->SetWidth(mshGrid->ColWidth(5));
  Dibujo_De_Modificado();
}

void frmSec1_2::Combo1_KeyPress(int& KeyAscii) {
  if (KeyAscii == 27) {
    Combo1->SetVisible(false);
    mshGrid->setFocus();
    KeyAscii = 0;
  } else if (KeyAscii == 13) {
    Combo1->SetVisible(false);
    mshGrid->AvanzaColVisible();
    mshGrid->setFocus();
    KeyAscii = 0;
  }
}

void frmSec1_2::Combo1_LostFocus() {
  // Its own drop-down list takes the focus while open; the box stays.
  if (QApplication::activePopupWidget()) return;
  if (Combo1->isVisible()) {
    Combo1->SetVisible(false);
    Combo1->SetListIndex(-1);
  }
  Combo1->SetWidth(mshGrid->ColWidth(5));
}

void frmSec1_2::Combo1_DropDown() { Combo1->SetWidth(4800); }

bool frmSec1_2::Marca_Celdas_Vacias(int fila) {
  bool incompleto = false;
  // Chemical name and CAS number (columns 2 and 3) may be blank here; Revisa_NoCas looks at them
  // separately. The loop does not stop at the first gap, so every missing cell of the row is
  // painted.
  for (int c : {1, 4, 5, 6, 7, 8}) {
    if (!mshGrid->TextMatrix(fila, c).trimmed().isEmpty()) continue;
    incompleto = true;
    mshGrid->Pinta_Celda_Actual(fila, c, core::kColorIncompleto);
  }
  return incompleto;
}

// A CAS number is required when the row has a commercial name and a chemical name other than "na"
// in any case. "Benceno" without a number fails; "NA" or a blank chemical name passes.
bool frmSec1_2::Revisa_NoCas() {
  bool falla = false;
  for (int f = 1; f < mshGrid->Rows(); ++f) {
    if (mshGrid->TextMatrix(f, 1).isEmpty()) continue;
    const QString quimico = mshGrid->TextMatrix(f, 2);
    if (!quimico.isEmpty() && quimico.toLower() != QLatin1String("na") &&
        mshGrid->TextMatrix(f, 3).isEmpty()) {
      falla = true;
      mshGrid->Pinta_Celda_Actual(f, 3, core::kColorIncompleto);
    }
  }
  return falla;
}

void frmSec1_2::cmdGuardar_Click() {
  ui::FormaOcupada ocupada(*this);
  Oculta_Editores();
  core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
  // A quantity that does not read stops the save before anything is asked or deleted.
  if (!core::Revisa_Numeros_Grid(*mshGrid, 1, {7}, QStringLiteral("Verifique su información"))) return;
  bool hayIncompletos = false;
  // The |= still calls the function once the flag is true, so all incomplete rows are painted
  // before the question appears. Answering yes deletes nothing yet: Guarda_Insumos leaves those
  // rows out.
  for (int f = 1; f < mshGrid->Rows(); ++f)
    if (!renglonAutomatico_.Es(*mshGrid, f)) hayIncompletos |= Marca_Celdas_Vacias(f);
  if (hayIncompletos &&
      ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se "
                                "eliminarán.\r\n¿Desea eliminarlas?"),
                 ui::vbYesNo, QStringLiteral("¿Continuar?")) != ui::vbYes)
    return;
  if (Verifica_Renglones_Repetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos"), ui::vbInformation,
               QStringLiteral("Verifique su información"));
    return;
  }
  // The criteria are a separate step because they query the stored rows and so must follow the
  // save. The first step returns false when the save failed, and in that case the grid is not
  // reloaded and keeps what was typed.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec1_2 Guardar"), cambios_,
      [this] {
        if (!Guarda_Insumos()) return false;
        carga_.Recarga(*mshGrid, [this] { Llena_Insumos(); });
        return true;
      },
      [this] { Evalua_Criterios(); });
}

bool frmSec1_2::Guarda_Insumos() {
  std::vector<RenglonInsumo> renglones;
  for (int f = 1; f < mshGrid->Rows(); ++f) {
    // The automatic row is tested first, so its blank cells are not painted. Skipped rows leave no
    // gap in the numbering: if row 2 of 3 is incomplete, rows 1 and 3 are stored as 1 and 2. With
    // no complete row the list is empty, and the save leaves no inputs of this type.
    if (renglonAutomatico_.Es(*mshGrid, f) || Marca_Celdas_Vacias(f)) continue;
    auto celda = [&](int c) { return mshGrid->TextMatrix(f, c); };
    renglones.push_back({celda(1), celda(2), celda(3), celda(4), celda(5), celda(6), celda(7), celda(8)});
  }
  // The rows on screen stay as typed when it fails, so that nothing is lost; the stored ones never
  // changed.
  return ui::Ejecuta_Orden(
      ui::ClaseOrden::Guardado, QStringLiteral("frmSec1_2 Guarda_Insumos"),
      [&] { Guarda_Insumos_Base(Tipo_Insumo(), renglones); },
      [](const std::exception& e) {
        ui::MsgBox(
            QStringLiteral("No se pudieron guardar los insumos; los datos guardados no se modificaron.\r\n") +
                ui::Descripcion_Error_Sistema(e),
            ui::vbExclamation, QStringLiteral("Error al guardar"));
      });
}

// Criteria 30, 31, 34 and 35 query by report and not by type, so process and auxiliary inputs
// count together. Criteria 37, 38 and 39 read the grid, which shows the chosen type.
void frmSec1_2::Evalua_Criterios() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];

  const bool casFalla = Revisa_NoCas();
  Registra_Criterio(37, !casFalla, QStringLiteral("No. CAS incorrecto"), {}, true);

  // 30: every diagram process marked as taking inputs must be some input's consumption point.
  {
    // A set, because several inputs may share a consumption point and each process must count
    // once.
    QSet<int> cubiertos;
    auto rp = base.OpenRecordset(QStringLiteral("SELECT pcon_ptem FROM PCONSUM WHERE pcon_clve_sis = ?"),
                                 {clave}, db::dbOpenSnapshot);
    for (; !rp.Eof(); rp.MoveNext()) cubiertos.insert(rp.Fields(0).Value().toInt());
    rp.Close();
    QString listaTodos, listaCubiertos;
    int nTodos = 0, nCubiertos = 0;
    auto rd = base.OpenRecordset(
        QStringLiteral(
            "SELECT depro_ptem FROM DESCPRO WHERE depro_clve_sis = ? AND depro_mapr = 'SI' ORDER BY rowid"),
        {clave}, db::dbOpenSnapshot);
    for (; !rd.Eof(); rd.MoveNext()) {
      const int ptem = rd.Fields(0).Value().toInt();
      listaTodos += QString::number(ptem) + QStringLiteral(", ");
      ++nTodos;
      if (cubiertos.contains(ptem)) {
        listaCubiertos += QString::number(ptem) + QStringLiteral(", ");
        ++nCubiertos;
      }
    }
    rd.Close();
    // With processes 1, 3 and 5 marked and points at 1 and 3, the lists are "1, 3, 5, " and "1, 3,
    // " with counts 3 and 2, which leaves 5 missing. The missing ones replace "x, y y z" in the
    // criterion's message; an empty result means the criterion is met.
    const QString faltantes = core::Lista_Procesos_Faltantes(listaCubiertos, listaTodos, nCubiertos, nTodos);
    Registra_Criterio(
        30, faltantes.isEmpty(), QStringLiteral("Verificar relación entre Tablas"),
        [&](QString m) { return m.replace(QStringLiteral("x, y y z"), faltantes, Qt::CaseInsensitive); });
  }

  // 31 only concerns establishments of federal jurisdiction; elsewhere it keeps its result.
  if (Jurisdiccion_Actividad(g.gsActividad) == QLatin1String("F")) {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM PCONSUM WHERE pcon_clve_sis = ?"),
                                 {clave}, db::dbOpenSnapshot);
    const int puntos = rs.Fields(0).Value().toInt();
    rs.Close();
    Registra_Criterio(31, puntos > 0, QStringLiteral("Verificar relación de tablas"));
  }

  {
    QStringList palabras;
    auto rk = base.OpenRecordset(QStringLiteral("SELECT ctce_pal_clve FROM CATPCINSUMO"), db::dbOpenSnapshot);
    for (; !rk.Eof(); rk.MoveNext()) palabras << core::Texto_Campo(rk.Fields(0).Value());
    rk.Close();
    bool combustible = false, agua = false;
    auto rm = base.OpenRecordset(
        QStringLiteral("SELECT mapri_ncom, mapri_nqui FROM MATPRI WHERE mapri_clve_sis = ?"), {clave},
        db::dbOpenSnapshot);
    for (; !rm.Eof(); rm.MoveNext()) {
      const QString ncom = core::Texto_Campo(rm.Fields(0).Value());
      const QString nqui = core::Texto_Campo(rm.Fields(1).Value());
      if (ncom.isEmpty() && nqui.isEmpty()) continue;
      combustible |= Es_Insumo_Combustible(ncom, nqui, palabras);
      agua |= Es_Insumo_Agua(ncom, nqui);
    }
    rm.Close();
    // Fails only when a fuel was found and the activity does not permit it; without fuels the
    // activity does not matter. Water follows the same pattern in criterion 34.
    Registra_Criterio(35, !(combustible && !Actividad_Permite_Combustibles(g.gsActividad)),
                      QStringLiteral("Insumo incorrectos"));
    Registra_Criterio(34, !(agua && !Actividad_Permite_Agua(g.gsActividad)),
                      QStringLiteral("Insumo incorrectos"));
  }

  // Blank rows count as well: a table without inputs keeps one blank row, so both criteria are
  // then recorded as not met.
  bool sinEstado = false, sinAlmacen = false;
  for (int f = 1; f < mshGrid->Rows(); ++f) {
    sinEstado |= mshGrid->TextMatrix(f, 5).isEmpty();
    sinAlmacen |= mshGrid->TextMatrix(f, 6).isEmpty();
  }
  Registra_Criterio(38, !sinEstado, QStringLiteral("Verificar estado físico"));
  Registra_Criterio(39, !sinAlmacen, QStringLiteral("Verificar forma de almacenamiento"));
}

}  // namespace zqv::sec1
