/*
 * Lets the user edit a report's water sources in a grid and saves them back to the database.
 * Form_Load prepares the region and unit lists and then has Llena_Aprovechamiento fill the grid.
 * Typing on a cell opens the text box, a list or the sources dialog over it; the text box and the
 * lists write straight into the current cell. Saving checks every row, stores the complete ones,
 * refills the grid from the database and evaluates the criteria. The report key comes from the
 * global gsReporte and must be set before loading. The bAjustaCelda flag decides whether the
 * cursor is pushed out of the headings and the marker column.
 */
#include "sections/sec3/frmSec3_1.h"

#include <QHash>

#include "core/ui/FiltroTeclas.h"
#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/Criterios.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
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
#include "sections/sec1/tablas/GridTablas.h"
#include "sections/sec3/datos/Aprovechamiento.h"

namespace zqv::sec3 {

namespace {

// Rows 0 and 1 are headings, so data starts at row 2. Column 0 holds the marker, then come
// sources, title number, region, quantity and unit. The methods use these column numbers directly,
// so moving a column means changing the fill, the editors, the checks and the save together.
constexpr int kColumnasSec3_1 = 6;
constexpr int kPrimerDatoSec3_1 = 2;
constexpr int kAnchosSec3_1[kColumnasSec3_1] = {285, 1170, 1665, 1000, 1100, 1275};
// Columns 4 and 5 repeat one text so that the merge of row 0 shows it as a single heading above
// "Cantidad" and "Unidad".
const char* const kEncabezado0[kColumnasSec3_1] = {"", "Fuentes de extracción de agua",
                                             "Número de título de concesión o asignación", "Región Hidrológica",
                                             "Aprovechamiento anual", "Aprovechamiento anual"};
const char* const kEncabezado1[kColumnasSec3_1] = {"", "", "", "", "Cantidad", "Unidad"};

using sec1::Ignora_Errores;

using core::Codigo_De_Elemento;
using core::Mayuscula;

}  // namespace

frmSec3_1::frmSec3_1() : Forma(QStringLiteral("frmSec3_1"), true) {
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  SetCaption(QStringLiteral("3.1 APROVECHAMIENTO O USO DE AGUA"));
  Move(0, 0, 8000, 6400);
  Label1 = new ui::Label(this, QStringLiteral("Label1"), QStringLiteral("3.1 Aprovechamiento o uso de Agua"));
  Label1->Move(120, 60, 7000, 300);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  Label1->setFont(negrita);
  Label2 = new ui::Label(this, QStringLiteral("Label2"),
                         QStringLiteral("Registro de las fuentes de extracción de agua por el establecimiento."));
  Label2->setWordWrap(true);
  Label2->Move(120, 420, 7600, 300);
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 840, 7600, 4300);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  lstRH = new ui::ListBox(this, QStringLiteral("lstRH"));
  // This entry remains the only choice when Form_Load finds no region for the address, because the
  // list is cleared only when there are regions to put in it.
  lstRH->AddItem(core::kRegionNoAplica);
  lstCATUNID = new ui::ListBox(this, QStringLiteral("lstCATUNID"));
  // It stays hidden here and serves as a measure: its height of 315 is the height given to the
  // grid's rows.
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"), ui::vbComboDropdownList);
  Combo1->SetHeight(315);
  Combo1->SetVisible(false);
  // Cancel reads the stored rows again, which drops whatever was typed since the last save.
  const sec1::BotonesTabla cmd = sec1::Crea_Botones_Tabla(this, 5400,
                                                          {.agregar = [this] { Agrega_Renglon_a_Grid(); },
                                                           .guardar = [this] { cmdGuardar_Click(); },
                                                           .cancelar = [this] { Llena_Aprovechamiento(); },
                                                           .eliminar = [this] { cmdEliminar_Click(); }});
  cmdAgregar = cmd.agregar;
  cmdGuardar = cmd.guardar;
  cmdCancelar = cmd.cancelar;
  cmdEliminar = cmd.eliminar;
  cmdCerrar = cmd.cerrar;
  sec1::Conecta_Grid_Tabla(
      this, mshGrid, Text1,
      sec1::ManejoGridTabla<frmSec3_1>{&frmSec3_1::mshGrid_KeyPress, &frmSec3_1::mshGrid_KeyDown,
                                       &frmSec3_1::mshGrid_EnterCell, &frmSec3_1::mshGrid_Scroll,
                                       &frmSec3_1::Text1_KeyPress, &frmSec3_1::Text1_Change,
                                       &frmSec3_1::Text1_LostFocus});
  // Both lists share their handlers, which receive the list concerned; Lista_Click tells them
  // apart by address.
  for (ui::ListBox* lista : {lstRH, lstCATUNID}) {
    lista->SetVisible(false);
    connect(lista, &ui::ListBox::Click, this, [this, lista] { Lista_Click(*lista); });
    connect(lista, &ui::ListBox::DblClick, this, [this, lista] {
      // A double click acts as Enter. The handler takes the key by reference, so a variable is
      // needed.
      int enter = 13;
      Lista_KeyPress(*lista, enter);
    });
    connect(lista, &ui::ListBox::GotFocus, this, [this, lista] { Lista_GotFocus(*lista); });
    connect(lista, &ui::ListBox::KeyPress, this, [this, lista](int& k) { Lista_KeyPress(*lista, k); });
    connect(lista, &ui::ListBox::LostFocus, this, [this, lista] { Lista_LostFocus(*lista); });
  }
  Text1->SetVisible(false);
}

frmSec3_1::~frmSec3_1() = default;

void frmSec3_1::Form_Load() {
  auto& g = core::G();
  // Without a report key there is nothing to read, and the form is left unfilled.
  if (g.gsReporte[0].isEmpty()) return;
  core::Configura_Botones_Forma(*this, 236);
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  Encabezados_De_Grid();
  // The query admits a single unit, cubic metres, so the unit column can only be filled with it
  // from the list.
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'volúmen' AND ctun_abre = 'm3'"),
      0, 1);
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT DISTINCT r.ctrh_nomb, r.ctrh_cve FROM DIRECCION d "
                     "JOIN CATDELMNRGH m ON d.delegacion_municipio = m.ctdmh_ctdm_id "
                     "JOIN CATRGH r ON m.ctdmh_ctrh_cve = CAST(r.ctrh_cve AS TEXT) "
                     "WHERE d.ident_pgral = ? AND d.tipo_persona = 'M'"),
      {g.gsReporte[1]}, db::dbOpenSnapshot);
  // Remembered for mshGrid_KeyPress, which then explains why the list offers no regions.
  bSinRegiones = rs.Eof();
  if (!rs.Eof()) lstRH->Clear();
  for (; !rs.Eof(); rs.MoveNext()) lstRH->AddItem(core::Texto_Campo(rs.Fields(0).Value()));
  rs.Close();
  // Must be set before the user can add rows, since Agrega_Renglon_a_Grid writes it into each new
  // one.
  sRegionDefecto = lstRH->ListCount() > 0 ? lstRH->List(0) : QString();
  Llena_Aprovechamiento();
}

// Tells whether a row still holds nothing typed by the user. The region is compared with the
// default and not with empty, because a new row is given that region on its own; any other text in
// any column makes the row count as filled.
bool frmSec3_1::Renglon_Sin_Captura(int fila) const {
  for (int c = 1; c < kColumnasSec3_1; ++c) {
    const QString texto = mshGrid->TextMatrix(fila, c).trimmed();
    if (c == 3 ? texto != sRegionDefecto.trimmed() : !texto.isEmpty()) return false;
  }
  return true;
}

void frmSec3_1::Form_Unload(int&) {
  // The dialog is unloaded while its object still exists, and only then released. A failure in
  // this must not keep the section menu from being enabled again below.
  if (frmListaFuentes && frmListaFuentes->Cargada()) Ignora_Errores([&] { frmListaFuentes->Unload(); });
  frmListaFuentes.reset();
  Ignora_Errores([] { core::Habilita_Secciones_Menu(true, -1); });
}

// Leaves an empty grid with two heading rows and one blank data row. The work is split into
// separate blocks so that an error in one does not stop the next.
void frmSec3_1::Encabezados_De_Grid() {
  Ignora_Errores([&] {
    mshGrid->Clear();
    mshGrid->SetCols(kColumnasSec3_1);
    mshGrid->SetRows(kPrimerDatoSec3_1 + 1);
    mshGrid->SetFixedRows(kPrimerDatoSec3_1);
    mshGrid->SetFixedCols(1);
  });
  Ignora_Errores([&] {
    // With the rule on, moving to column 0 would make mshGrid_EnterCell jump to column 1, and the
    // picture would land in the wrong cell. The earlier value is put back afterwards, whichever it
    // was.
    const bool ajusta = bAjustaCelda;
    bAjustaCelda = false;
    // The new row's marker and the current cell go on the first data row, not on a heading.
    mshGrid->SetRow(kPrimerDatoSec3_1);
    mshGrid->SetCol(0);
    mshGrid->SetCellPicture(core::Bitmap_Recurso(119));
    mshGrid->SetCol(1);
    bAjustaCelda = ajusta;
  });
  Ignora_Errores([&] {
    for (int c = 0; c < kColumnasSec3_1; ++c) {
      mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kEncabezado0[c]));
      mshGrid->SetTextMatrix(1, c, QString::fromUtf8(kEncabezado1[c]));
      mshGrid->SetFixedAlignment(c, ui::FlexGrid::flexAlignCenterTop);
      mshGrid->SetColWidth(c, kAnchosSec3_1[c]);
    }
    mshGrid->SetMergeCells(ui::FlexGrid::flexMergeRestrictRows);
    mshGrid->SetMergeRow(0, true);
    mshGrid->SetWordWrap(true);
  });
  Ignora_Errores([&] {
    // The first heading row gets double height, 630 against 315, to leave room for wrapped titles.
    mshGrid->SetRowHeight(0, Combo1->Height() * 2);
    for (int f = 1; f < mshGrid->Rows(); ++f) mshGrid->SetRowHeight(f, Combo1->Height());
  });
}

void frmSec3_1::Llena_Aprovechamiento() {
  const core::LlenadoEntero llenado(*this);
  // Hidden editors are ignored by Text1_Change and Lista_Click, so an editor left open cannot
  // write into the grid while it is being refilled.
  Oculta_Controles_Edicion();
  Encabezados_De_Grid();
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  // The region's name comes from a subquery instead of a join, so a row whose region key is not in
  // the catalogue is still returned, with a null name.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT c.cagu_clve, c.cagu_ntas, c.cagu_regh, c.cagu_cant, c.cagu_unid, "
                     "(SELECT r.ctrh_nomb FROM CATRGH r WHERE r.ctrh_cve = c.cagu_regh) "
                     "FROM CONAGUA c WHERE c.cagu_clve_sis = ? ORDER BY c.cagu_clve"),
      {clave}, db::dbOpenSnapshot);
  // Every source of the report read in one query and each unit from the catalogue read once: a
  // query of each for every row made a large table open in seconds.
  QHash<QString, QStringList> fuentesDe;
  {
    auto rf = base.OpenRecordset(QStringLiteral("SELECT f.fuex_clve_cagu, f.fuex_clve, f.fuex_otro FROM FUENEXT f "
                                                "WHERE f.fuex_clve_sis = ? ORDER BY f.rowid"),
                                 {clave}, db::dbOpenSnapshot);
    for (; !rf.Eof(); rf.MoveNext()) {
      QString pieza = core::Texto_Campo(rf.Fields(1).Value());
      const QString otro = core::Texto_Campo(rf.Fields(2).Value());
      // A source with free text is shown as key, colon and text. Keys 1 and 3, the second with the
      // text "Lago", end up in the cell as "1,3:Lago".
      if (!otro.isEmpty()) pieza += QLatin1Char(':') + otro;
      fuentesDe[rf.Fields(0).Value().toString()] << pieza;
    }
    rf.Close();
  }
  const core::CatalogoUnidades unidades(base);
  int fila = kPrimerDatoSec3_1;
  for (; !rs.Eof(); rs.MoveNext(), ++fila) {
    // The grid starts with 3 rows, so the first record fits in row 2 and the second, at row 3,
    // makes it grow to 4. With no records the blank row stays for typing.
    if (fila >= mshGrid->Rows()) mshGrid->SetRows(fila + 1);
    mshGrid->SetTextMatrix(fila, 2, core::Texto_Campo(rs.Fields(1).Value()));
    const QString regh = core::Texto_Campo(rs.Fields(2).Value()).trimmed();
    QString region;
    // A row stored without a region shows the first one of the list, the same default a new row
    // gets.
    if (regh.isEmpty()) {
      region = lstRH->ListCount() > 0 ? lstRH->List(0) : QString();
    } else if (regh == core::kClaveRegionNoAplica) {
      region = core::kRegionNoAplica;
    } else {
      // A stored region stays on screen even when the address's list does not offer it (no
      // address captured, another municipality, a key the catalogue no longer names): an empty
      // cell would make the next save count the row incomplete and offer to delete it.
      const QString nombre = core::Texto_Campo(rs.Fields(5).Value()).trimmed();
      region = nombre.isEmpty() ? regh : nombre;
      // When the list offers the same name, its own text is used, spaces included, so that the
      // cell matches the entry when the list is opened on it.
      for (int i = 0; i < lstRH->ListCount(); ++i)
        if (!nombre.isEmpty() && lstRH->List(i).trimmed() == nombre) region = lstRH->List(i);
    }
    mshGrid->SetTextMatrix(fila, 3, region);
    const QVariant cant = rs.Fields(3).Value();
    // A point as decimal separator, so that the next save reads the same number back.
    mshGrid->SetTextMatrix(fila, 4, core::Texto_Numero(cant));
    const QString unid = core::Texto_Campo(rs.Fields(4).Value()).trimmed();
    mshGrid->SetTextMatrix(fila, 5, unidades.Abreviatura(unid));
    // Every stored source is shown, the catalogue's or not, so that the next save writes it back.
    const QStringList fuentes = fuentesDe.value(rs.Fields(0).Value().toString());
    // Marking moves the grid's current cell to column 0 of this row. The texts are written by row
    // and column number, so they are not affected.
    if (!fuentes.isEmpty()) Dibujo_De_Guardado(fila);
    mshGrid->SetTextMatrix(fila, 1, fuentes.join(QLatin1Char(',')));
  }
  rs.Close();
  // The heights are set with the drawing off: with it on, each one laid the rest of the grid out
  // again, and a large table opened in time that grew with the square of its rows.
  const bool redibuja = mshGrid->Redraw();
  mshGrid->SetRedraw(false);
  Ignora_Errores([&] {
    for (int f = kPrimerDatoSec3_1; f < mshGrid->Rows(); ++f) mshGrid->SetRowHeight(f, Combo1->Height());
  });
  // Goes back to the previous state and not simply to on, so drawing that was already off before
  // the fill stays off.
  mshGrid->SetRedraw(redibuja);
  // These come after the last cell is written, so carga_ takes the table as it was read from the
  // database.
  cambios_.Toma_Guardado();
  carga_.Toma(*mshGrid);
}

// The rule is switched off so that the cursor can rest on column 0 and receive the picture. It is
// left on afterwards, and the current cell stays on the marker.
void frmSec3_1::Dibujo_De_Guardado(int fila) {
  bAjustaCelda = false;
  mshGrid->SetRow(fila);
  mshGrid->SetCol(0);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  bAjustaCelda = true;
}

void frmSec3_1::Dibujo_De_Modificado() {
  // The cell rule is on from the first mark on.
  if (core::Marca_Celda_Actual(*mshGrid, 1, false)) bAjustaCelda = true;
}

// The new row is made current before it is marked, because the mark goes to the current row. It
// starts with the default region already filled in.
void frmSec3_1::Agrega_Renglon_a_Grid() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  mshGrid->SetRow(mshGrid->Rows() - 1);
  Dibujo_De_Modificado();
  core::Ajusta_Alto_Renglon(*mshGrid, mshGrid->Row(), *Combo1);
  mshGrid->SetTextMatrix(mshGrid->Row(), 3, sRegionDefecto);
}

// Changes only the grid; the stored row goes away with the next save. The last data row is blanked
// and not removed, so the grid keeps a row to type in.
void frmSec3_1::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  if (fila < kPrimerDatoSec3_1) return;
  if (mshGrid->Rows() == kPrimerDatoSec3_1 + 1) {
    for (int c = 1; c < kColumnasSec3_1; ++c) mshGrid->SetTextMatrix(fila, c, QString());
    return;
  }
  mshGrid->RemoveItem(fila);
  // The cursor goes to the row above but not into the headings: removing row 4 selects row 3, and
  // removing row 2 selects row 2.
  mshGrid->SetRow(std::max(kPrimerDatoSec3_1, fila - 1));
}

void frmSec3_1::Limpia_Controles_Edicion() {
  Text1->SetText(QString());
  Combo1->SetListIndex(-1);
  lstCATUNID->SetListIndex(-1);
  lstRH->SetListIndex(-1);
}

void frmSec3_1::Oculta_Controles_Edicion() {
  Text1->SetVisible(false);
  Combo1->SetVisible(false);
  lstCATUNID->SetVisible(false);
  lstRH->SetVisible(false);
}

void frmSec3_1::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < kPrimerDatoSec3_1) return;
  switch (col) {
    case 1:
      // The dialog is held in a member, which is why Form_Unload has to unload and release it.
      dialogos::Abre_Dialogo_Lista(*this, frmListaFuentes).Teclea_Apertura(KeyAscii);
      break;
    case 2:
    case 4:
      core::Ubica_Control_En_Celda(*mshGrid, *Text1, fila, col);
      // The setup below runs only if the text box could really be shown over the cell.
      if (Text1->isVisible() && Text1->isEnabled()) {
        Text1->setFocus();
        if (col == 2)
          core::Limita_Editor_Al_Campo(*Text1, QStringLiteral("CONAGUA"), QStringLiteral("cagu_ntas"), 30);
        else
          Text1->SetMaxLength(16);
        // Has to be set before the opening key is handed over, because Text1_KeyPress picks its
        // filter by it: "C" for the title number, "N" for the quantity.
        sTipoEditor = col == 2 ? QStringLiteral("C") : QStringLiteral("N");
        // The opening key goes through the editor's own rules: a letter never starts a quantity.
        core::Inicia_Editor_Texto(*Text1, mshGrid->Text(), KeyAscii);
      }
      break;
    case 3:
      // Without a municipality the list can only offer "No aplica": the user is told why.
      if (bSinRegiones)
        ui::MsgBox(QStringLiteral("Para elegir la región hidrológica capture primero el domicilio del "
                                  "establecimiento (municipio o delegación)."),
                   ui::vbInformation, QStringLiteral("Región Hidrológica"));
      core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstRH, fila, col);
      core::Inicia_Lista_Con_Tecla(*lstRH, KeyAscii);
      break;
    case 5:
      core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATUNID, fila, col);
      core::Inicia_Lista_Con_Tecla(*lstCATUNID, KeyAscii);
      break;
    default:
      break;
  }
}

void frmSec3_1::mshGrid_KeyDown(int& KeyCode, int) {
  if (KeyCode == 46 && mshGrid->Row() >= kPrimerDatoSec3_1 && mshGrid->Col() > 0) mshGrid->SetText(QString());
}

// Keeps the cursor off the first heading row and the marker column when the rule is on. The code
// that draws markers turns the rule off for a moment to be able to reach column 0.
void frmSec3_1::mshGrid_EnterCell() {
  if (!bAjustaCelda) return;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1)
    mshGrid->SetRow(1);
  else if (mshGrid->Col() == 0 && mshGrid->Cols() > 1)
    mshGrid->SetCol(1);
}

// The editors are laid over a cell's position, so they would float over the wrong cell once the
// grid moves.
void frmSec3_1::mshGrid_Scroll() {
  Limpia_Controles_Edicion();
  Oculta_Controles_Edicion();
}

void frmSec3_1::Text1_Change() {
  // Text set while the box is hidden is not the user's and must not reach the cell;
  // Text1_LostFocus relies on this when it empties the box.
  if (!Text1->isVisible()) return;
  mshGrid->SetText(Text1->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec3_1::Text1_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    // What was typed is already in the cell through Text1_Change, so this only closes the editor
    // and returns to the grid.
    case 27:
      Text1->SetVisible(false);
      mshGrid_EnterCell();
      mshGrid->setFocus();
      KeyAscii = 0;
      return;
    case 13:
      KeyAscii = 0;
      // A quantity that is not confirmed keeps the editor open on the same cell.
      if (sTipoEditor == QLatin1String("N") && !core::Confirma_Numero(*Text1)) return;
      // The text and the mark go to the current cell, so both must come before the cursor
      // advances.
      mshGrid->SetText(Text1->Text().trimmed());
      Dibujo_De_Modificado();
      mshGrid->AvanzaColVisible();
      Text1->SetVisible(false);
      mshGrid_EnterCell();
      mshGrid->setFocus();
      KeyAscii = 0;
      return;
    // Backspace passes unfiltered; the character set below does not contain it.
    case 8:
      return;
    default:
      break;
  }
  if (sTipoEditor == QLatin1String("N")) {
    core::Filtra_Tecla_Numero(*Text1, KeyAscii);
    return;
  }
  // W belongs to title numbers as much as any other capital.
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ- 1234567890.");
}

void frmSec3_1::Text1_LostFocus() {
  if (!Text1->isVisible()) return;
  // Hidden first, so that emptying the box on the next line does not clear the cell through
  // Text1_Change.
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

void frmSec3_1::Lista_Click(ui::ListBox& lista) {
  // An index changed by code on a hidden list, or a cleared selection, must not overwrite the
  // cell.
  if (!lista.isVisible() || lista.ListIndex() < 0) return;
  const QString texto = lista.List(lista.ListIndex());
  // A region is kept by its full text; from a unit entry only the code part goes to the cell.
  mshGrid->SetText(&lista == lstRH ? texto : Codigo_De_Elemento(texto));
  Dibujo_De_Modificado();
}

void frmSec3_1::Lista_GotFocus(ui::ListBox& lista) {
  // An empty cell has nothing to look for, so the list keeps the selection it has.
  if (mshGrid->Text().isEmpty()) return;
  core::Selecciona_Elemento_Lista(lista, mshGrid->Text(), true);
}

void frmSec3_1::Lista_KeyPress(ui::ListBox& lista, int& KeyAscii) {
  if (KeyAscii == 27) {
    lista.SetVisible(false);
    mshGrid->setFocus();
    KeyAscii = 0;
  } else if (KeyAscii == 13) {
    // Nothing is written here: Lista_Click already put the choice in the cell when it was
    // selected, so Enter only moves on and closes the list.
    core::Avanza_Con_Enter(*mshGrid, [] {});
    lista.SetVisible(false);
    mshGrid->setFocus();
    KeyAscii = 0;
  }
}

void frmSec3_1::Lista_LostFocus(ui::ListBox& lista) {
  // Hiding comes before the selection is cleared, so that Lista_Click ignores the change of index.
  if (!lista.isVisible()) return;
  lista.SetVisible(false);
  lista.SetListIndex(-1);
}

// Looks only at the sources cell of the first data row: a table whose first row names no source
// counts as not reported.
bool frmSec3_1::Seccion_Requerida() {
  auto& g = core::G();
  return Cuestionario_Pide_Agua(g.gdbBase, g.gsReporte[0]) && mshGrid->TextMatrix(kPrimerDatoSec3_1, 1).isEmpty();
}

// Returns true when the row is incomplete, the opposite of what the name suggests. It colours
// every empty cell without stopping at the first. The title number is left out because only some
// sources need one, which cmdGuardar_Click checks on its own.
bool frmSec3_1::Revisa_Renglon_Completo(int fila) {
  bool incompleto = false;
  for (int c = 1; c < kColumnasSec3_1; ++c) {
    if (c == 2 || !mshGrid->TextMatrix(fila, c).isEmpty()) continue;
    incompleto = true;
    mshGrid->Pinta_Celda_Actual(fila, c, core::kColorIncompletoArena);
  }
  return incompleto;
}

bool frmSec3_1::cmdGuardar_Click() {
  ui::FormaOcupada ocupada(*this);
  Oculta_Controles_Edicion();
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // This is only a reminder: the save goes on after the message.
  if (Seccion_Requerida())
    ui::MsgBox(QStringLiteral("Reportar en la Tabla 3.1 el aprovechamiento de agua anual por el establecimiento."),
               ui::vbInformation, QStringLiteral("Reportar en Tabla 3.1"));
  // A quantity that does not read stops the save before anything is asked or deleted.
  if (!core::Revisa_Numeros_Grid(*mshGrid, kPrimerDatoSec3_1, {4}, QStringLiteral("Verifique su información")))
    return false;
  for (int f = kPrimerDatoSec3_1; f < mshGrid->Rows(); ++f) {
    // The row check comes first, so its empty cells are coloured before the question appears. "No"
    // leaves the save with the grid as it was. After "Yes" nothing is removed yet;
    // Guarda_Aprovechamiento later skips the row.
    if (Revisa_Renglon_Completo(f) &&
        ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se "
                                  "eliminarán.\r\n¿Desea eliminarlas?"),
                   ui::vbYesNo, QStringLiteral("¿Continuar?")) != ui::vbYes)
      return false;
    // Unlike an incomplete row, a missing title number cannot be accepted: the save stops here
    // until it is filled in.
    if (Fuente_Requiere_Titulo(mshGrid->TextMatrix(f, 1)) && mshGrid->TextMatrix(f, 2).isEmpty()) {
      ui::MsgBox(QStringLiteral("Reportar en la Tabla 3.1 el número de título de concesión o asignación que le "
                                "otorgó la CONAGUA, para el aprovechamiento de agua\r\npara todas las fuentes "
                                "subterraneas o superficiales de extracción de agua."),
                 ui::vbInformation, QStringLiteral("Verificar Número de concesión o asignación"));
      return false;
    }
  }
  return core::Guarda_Con_Criterios(
      QStringLiteral("frmSec3_1 Guardar"), cambios_,
      [this] {
        // When storing fails the grid is not refilled, since that would replace what was typed
        // with the old data.
        if (!Guarda_Aprovechamiento()) return false;
        carga_.Recarga(*mshGrid, [this] { Llena_Aprovechamiento(); });
        return true;
      },
      [this] { Evalua_Criterios(); });
}

bool frmSec3_1::Guarda_Aprovechamiento() {
  std::vector<RenglonAprovechamiento> renglones;
  for (int f = kPrimerDatoSec3_1; f < mshGrid->Rows(); ++f) {
    // The same test as before the question, so exactly the rows the user was asked about are left
    // out, the blank row of an empty table among them.
    if (Revisa_Renglon_Completo(f)) continue;
    auto celda = [&](int c) { return mshGrid->TextMatrix(f, c); };
    // The values go by position, in the order sources, title number, region, quantity and unit;
    // reordering the struct's fields would mix them up without a compile error, as all come from
    // cell text.
    renglones.push_back({celda(1), celda(2), celda(3), celda(4), celda(5)});
  }
  auto& g = core::G();
  // The grid keeps what was typed and the stored rights are untouched, so a retry loses nothing.
  return ui::Ejecuta_Orden(
      ui::ClaseOrden::Guardado, QStringLiteral("frmSec3_1 Guarda_Aprovechamiento"),
      [&] { Guarda_Aprovechamiento_Base(g.gdbBase, g.gsReporte[0], renglones); },
      [](const std::exception& e) {
        ui::MsgBox(QStringLiteral("No se pudo guardar el aprovechamiento de agua; los datos guardados no se "
                                  "modificaron.\r\n") +
                       ui::Descripcion_Error_Sistema(e),
                   ui::vbExclamation, QStringLiteral("Error al guardar"));
      });
}

// Works from the database and not from the grid, so it gives the right outcome only once the rows
// are stored.
void frmSec3_1::Evalua_Criterios() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  // Outside federal reports with wastewater processes the stored outcome stays as it was.
  if (Criterio104_Aplica(base, clave, g.gsActividad))
    core::Registra_Criterio(104, Criterio104_Pasa(base, clave), QStringLiteral("Verificar relación entre Tablas"));
  // Unlike 104, this criterion is registered for every report, whatever its activity.
  core::Registra_Criterio(110, Criterio110_Pasa(base, clave), QStringLiteral("Verificar datos"));
}

}  // namespace zqv::sec3
