/*
 * Edits the table of discharges to the sewer: the stored rows fill a grid, cells are changed
 * through a floating text box, two lists or separate dialogs, and a save writes the rows back.
 * Llena_Descargas rebuilds the headings before it reads the rows, and a successful save runs it
 * again so the grid shows what was stored. Two flags tie the handlers together: bModificado drives
 * the questions about unsaved work, and bAjustaCelda lets mshGrid_EnterCell move the user off the
 * heading and key cells, so code that moves or paints cells switches it off first. After the save,
 * the checks on the report are judged from the database, not from the grid.
 */
#include "sections/sec3/frmsec3_21.h"

#include <QPainter>
#include <QRegularExpression>
#include <cmath>

#include "core/Busquedas.h"
#include "core/CatalogoUnidades.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/RutinasProceso.h"
#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/frmLista1.h"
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
#include "platform/ui/Unidades.h"
#include "sections/sec1/tablas/GridTablas.h"

namespace zqv::sec3 {

namespace {

// Sizes both the width and the heading arrays. The column numbers appear as literals throughout
// the form (3 origins, 4 destination, 5 receiving body, 6 region, 7 treatments, 8 quantity, 9
// unit), so inserting a column means revisiting the key handler, the fill, the completeness check
// and the save.
constexpr int kColumnasSec3_21 = 10;
constexpr long kColorClave = ui::RGB(226, 206, 227);
// Tint that Revisa_Renglon_Completo gives to a required cell left empty.
constexpr long kColorIncompletoSec3_21 = ui::RGB(228, 207, 163);
constexpr int kAnchosSec3_21[kColumnasSec3_21] = {285, 975, 975, 975, 1245, 1545, 975, 1545, 1545, 1545};
const char* const kEncabezados[kColumnasSec3_21] = {
    "",
    "Numero de la descarga",
    "Tipo de descarga",
    "Procedencia de la descarga",
    "Destino de la descarga",
    "Nombre del cuerpo receptor de agua nacional y/o lugar a donde se transfiere la descarga",
    "Region Hidrológica",
    "Clave(s) de Tratamiento anual dentro del establecimiento ",
    "Cantidad de Tratamiento anual dentro del establecimiento",
    "Unidad de Tratamiento anual dentro del establecimiento"};

// The region cell shows what the row holds: the region's name, "No aplica" for the "NA" that
// every row but an emission stores, and a key the catalogue lacks as it stands.
QString Texto_Region(const QString& nombre, const QString& clave) {
  if (!nombre.isEmpty()) return nombre;
  // The key is compared trimmed and without regard to case, so " na " also reads as not
  // applicable; a blank key stays blank.
  return clave.trimmed().compare(core::kClaveRegionNoAplica, Qt::CaseInsensitive) == 0 ? core::kRegionNoAplica : clave;
}
// These names open the two checklists from columns 3 and 7 and find them again when the form
// unloads, so both uses must share them.
const QString kOrigenes = QStringLiteral("frmSec3_21Pop4");
const QString kTratamientos = QStringLiteral("frmSec3_21Pop5");

using sec1::Ignora_Errores;

using core::Codigo_De_Elemento;

// The checklists of this table are single windows of the program, found by name.
void Descarga_Lista(const QString& nombre) {
  if (auto* w = ui::Forms::Busca(nombre)) Ignora_Errores([&] { w->Unload(); });
}

// The transfer picture: a pipe pouring into the sewer; the chosen state gets a darker frame.
QPixmap Imagen_Transferencia(bool elegida) {
  // The 61 by 81 pixels match the image control's 915 by 1215 units at 15 units per pixel (915 /
  // 15 = 61, 1215 / 15 = 81).
  QPixmap p(61, 81);
  p.fill(QColor(235, 240, 248));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(elegida ? QColor(40, 60, 140) : QColor(150, 150, 150), elegida ? 4 : 2));
  g.drawRect(1, 1, 58, 78);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(110, 110, 110));
  g.drawRect(8, 14, 34, 10);
  g.setBrush(QColor(60, 120, 200));
  g.drawRect(36, 24, 6, 30);
  g.setBrush(QColor(90, 90, 90));
  g.drawRect(10, 58, 42, 12);
  return p;
}

}  // namespace

// Creates the controls and connects their events; no data is read until Form_Load. The close
// question gets two callbacks, one telling whether there are unsaved edits and one that saves
// through the same path as the Save button.
frmsec3_21::frmsec3_21() : Forma(QStringLiteral("frmsec3_21"), true) {
  Pide_Guardar_Al_Cerrar([this] { return bModificado; }, [this] { cmdGuardar_Click(); });
  SetCaption(QStringLiteral("3.2.1 Datos generales de la(s) descarga(s) al alcantarillado."));
  Move(0, 0, 13200, 7000);
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"), QStringLiteral("3.2 Descargas de aguas residuales"));
  lblTitulo1->Move(120, 60, 8000, 300);
  QFont negrita = lblTitulo1->font();
  negrita.setBold(true);
  negrita.setPointSize(negrita.pointSize() + 2);
  lblTitulo1->setFont(negrita);
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"),
                             QStringLiteral("3.2.1 Descargas al  alcantarillado (transferencia)."));
  lblTitulo2->Move(120, 400, 8000, 300);
  fmeTipo = new ui::Frame(this, QStringLiteral("fmeTipo"));
  fmeTipo->Move(11800, 60, 1200, 1500);
  imgTipo = new ui::Image(fmeTipo, QStringLiteral("imgTipo"));
  imgTipo->Move(120, 200, 915, 1215);
  imgTipo->SetStretch(true);
  lblEmiTrans = new ui::Label(this, QStringLiteral("lblEmiTrans"), QString());
  lblEmiTrans->Move(9000, 800, 2700, 300);
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 1680, 12900, 4400);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  List1 = new ui::ListBox(this, QStringLiteral("List1"));
  lstCATUNID = new ui::ListBox(this, QStringLiteral("lstCATUNID"));
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"), ui::vbComboDropdownList);
  Combo1->SetHeight(315);
  Combo1->SetVisible(false);
  const sec1::BotonesTabla cmd = sec1::Crea_Botones_Tabla(this, 6300,
                                                          {.agregar = [this] { Agrega_Renglon_Descarga(); },
                                                           .guardar = [this] { cmdGuardar_Click(); },
                                                           .cancelar = [this] { cmdCancelar_Click(); },
                                                           .eliminar = [this] { cmdEliminar_Click(); }});
  cmdAgregar = cmd.agregar;
  cmdGuardar = cmd.guardar;
  cmdCancelar = cmd.cancelar;
  cmdEliminar = cmd.eliminar;
  cmdCerrar = cmd.cerrar;

  connect(imgTipo, &ui::Image::Click, this, &frmsec3_21::imgTipo_Click);
  sec1::Conecta_Grid_Tabla(
      this, mshGrid, Text1,
      sec1::ManejoGridTabla<frmsec3_21>{&frmsec3_21::mshGrid_KeyPress, &frmsec3_21::mshGrid_KeyDown,
                                        &frmsec3_21::mshGrid_EnterCell, nullptr, &frmsec3_21::Text1_KeyPress,
                                        &frmsec3_21::Text1_Change, &frmsec3_21::Text1_LostFocus});
  // The editors are hidden before they are emptied: Text1_Change copies the box to the current
  // cell while the box is visible, so the other order here would blank the cell.
  connect(mshGrid, &ui::FlexGrid::GotFocus, this, [this] {
    Oculta_Controles_Captura();
    Limpia_Controles_Captura();
  });
  connect(mshGrid, &ui::FlexGrid::Scroll, this, [this] {
    Limpia_Controles_Captura();
    Oculta_Controles_Captura();
  });
  // Both lists share one set of handlers, which receive the list as an argument; Lista_Click tells
  // them apart by address.
  for (ui::ListBox* lista : {List1, lstCATUNID}) {
    lista->SetVisible(false);
    connect(lista, &ui::ListBox::Click, this, [this, lista] { Lista_Click(*lista); });
    // A double click is passed on as Enter (13), so it closes the list and advances exactly as the
    // key does.
    connect(lista, &ui::ListBox::DblClick, this, [this, lista] {
      int enter = 13;
      Lista_KeyPress(*lista, enter);
    });
    connect(lista, &ui::ListBox::GotFocus, this, [this, lista] {
      if (!mshGrid->Text().isEmpty()) core::Selecciona_Elemento_Lista(*lista, mshGrid->Text(), true);
    });
    connect(lista, &ui::ListBox::KeyPress, this, [this, lista](int& k) { Lista_KeyPress(*lista, k); });
    connect(lista, &ui::ListBox::LostFocus, this, [this, lista] { Lista_LostFocus(*lista); });
  }
  Text1->SetVisible(false);
}

frmsec3_21::~frmsec3_21() = default;

bool frmsec3_21::Modo_Estatal() const { return core::Vista_Estatal(); }

// Prepares the form for the report in gsReporte[0] and does nothing without one. The region and
// unit lists are filled before the headings, because the first blank row may take its default
// region from them. In the state view the rows are loaded at once; otherwise they wait for a click
// on the picture.
void frmsec3_21::Form_Load() {
  auto& g = core::G();
  if (g.gsReporte[0].isEmpty()) return;
  core::Configura_Botones_Forma(*this, 237);
  core::Muestra_Forma_Seccion(*this, Modo_Estatal());
  imgTipo->SetPicture(Imagen_Transferencia(false));
  Limpia_Descargas_Huerfanas(g.gdbBase, g.gsReporte[0]);
  // Finds the hydrological regions of the municipality in the report's address. DISTINCT keeps a
  // region from being listed once per matching record, and the cast is there because the
  // municipality table is matched against the region key as text.
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT DISTINCT r.ctrh_nomb, r.ctrh_cve FROM DIRECCION d "
                     "JOIN CATDELMNRGH m ON d.delegacion_municipio = m.ctdmh_ctdm_id "
                     "JOIN CATRGH r ON m.ctdmh_ctrh_cve = CAST(r.ctrh_cve AS TEXT) "
                     "WHERE d.ident_pgral = ? AND d.tipo_persona = 'M'"),
      {g.gsReporte[1]}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) List1->AddItem(core::Texto_Campo(rs.Fields(0).Value()));
  rs.Close();
  // New rows take the first region found as their default; with no match the default is empty.
  sRegionPredeterminada = List1->ListCount() > 0 ? List1->List(0) : QString();
  // The query admits only cubic metres, so that is the one unit the list can offer.
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'volúmen' AND ctun_abre = 'm3'"),
      0, 1);
  Encabezados_Descargas();
  if (Modo_Estatal()) imgTipo_Click();
  bModificado = false;
}

// Shows the transfer picture as chosen and loads the table. Form_Load also calls it directly, so
// it must work without a real click.
void frmsec3_21::imgTipo_Click() {
  // The file is taken for reading before anything of the table on display changes.
  const core::LlenadoEntero llenado(*this);
  imgTipo->SetPicture(Imagen_Transferencia(true));
  imgTipo->SetTag(QStringLiteral("217"));
  fmeTipo->SetTag(QStringLiteral("0"));
  lblEmiTrans->SetCaption(QStringLiteral("Transferencia"));
  Llena_Descargas();
}

// Closes what the form opened. The destinations dialog belongs to the form and is unloaded before
// its pointer is released; the two checklists are looked up by name because the form keeps no
// pointer to them.
void frmsec3_21::Form_Unload(int&) {
  Ignora_Errores([] { core::Habilita_Secciones_Menu(true, -1); });
  if (frmDestinos && frmDestinos->Cargada()) Ignora_Errores([&] { frmDestinos->Unload(); });
  frmDestinos.reset();
  Descarga_Lista(kOrigenes);
  Descarga_Lista(kTratamientos);
  Ignora_Errores([] { core::Depura_Descargas_Agua(); });
}

// Paints the two key cells with the cell redirection off, so that mshGrid_EnterCell cannot push
// the current cell from column 1 to column 2 meanwhile. The earlier value is put back rather than
// set to true, since callers run this inside their own stretch with the flag off.
void frmsec3_21::Colorea_Clave(int fila) {
  const bool ajusta = bAjustaCelda;
  bAjustaCelda = false;
  mshGrid->Pinta_Celda(fila, 1, kColorClave);
  mshGrid->Pinta_Celda(fila, 2, kColorClave);
  bAjustaCelda = ajusta;
}

// Resets the grid to its headings and one numbered blank row, which is what the user sees when
// nothing is stored. It ends with the redirection on whatever it was before, so a caller that goes
// on writing cells has to switch it off again.
void frmsec3_21::Encabezados_Descargas() {
  bAjustaCelda = false;
  Ignora_Errores([&] {
    mshGrid->Clear();
    mshGrid->SetCols(kColumnasSec3_21);
    mshGrid->SetRows(2);
    mshGrid->SetForeColor(long(core::G().gdColorLetraCelda));
    for (int c = 0; c < kColumnasSec3_21; ++c) {
      mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kEncabezados[c]));
      mshGrid->SetColWidth(c, kAnchosSec3_21[c]);
      mshGrid->SetFixedAlignment(c, ui::FlexGrid::flexAlignCenterCenter);
    }
    mshGrid->SetWordWrap(true);
    // The grid has just been cleared, so no typed number from before can influence this one. If
    // discharges are stored, the first of them overwrites it.
    mshGrid->SetTextMatrix(1, 1, QString::number(Siguiente_Numero()));
    mshGrid->SetTextMatrix(1, 2, QString());
    Colorea_Clave(1);
    // The hidden combo serves as the measure of a row: at the height of 315 given in the
    // constructor, the wrapped headings get 945.
    mshGrid->SetRowHeight(0, Combo1->Height() * 3);
    mshGrid->SetRowHeight(1, Combo1->Height());
    mshGrid->SetFixedRows(1);
    // The marker and number columns are fixed, so the number is assigned by the form and not
    // typed.
    mshGrid->SetFixedCols(2);
    if (Modo_Estatal()) mshGrid->SetTextMatrix(1, 6, sRegionPredeterminada);
  });
  bAjustaCelda = true;
}

// Gathers the numbers on screen along with the stored ones, so a row that was added but not yet
// saved does not have its number handed out again.
int frmsec3_21::Siguiente_Numero() {
  QList<int> enPantalla;
  for (int f = 1; f < mshGrid->Rows(); ++f) enPantalla << int(std::lround(core::Val_Guardado(mshGrid->TextMatrix(f, 1))));
  auto& g = core::G();
  return Siguiente_Numero_Descarga(g.gdbBase, g.gsReporte[0], enPantalla);
}

// Replaces the whole grid with the stored discharges in number order, so unsaved typing is lost;
// callers must have asked first or just saved. It leaves bModificado alone, and each caller clears
// it where that is right.
void frmsec3_21::Llena_Descargas() {
  const core::LlenadoEntero llenado(*this);
  Oculta_Controles_Captura();
  Encabezados_Descargas();
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  // The region name comes from a subquery, so a discharge whose key is not in the catalogue still
  // returns a row, with a null name; Texto_Region then works from the raw key in the last column.
  auto rs = base.OpenRecordset(
      QStringLiteral("SELECT d.dagr_des, d.dagr_tipo, d.dagr_dest, d.dagr_otro_dest, d.dagr_nomdes, d.dagr_cant, "
                     "d.dagr_unid, (SELECT r.ctrh_nomb FROM CATRGH r WHERE CAST(r.ctrh_cve AS TEXT) = d.dagr_rehi), "
                     "d.dagr_rehi FROM DESAGRE d WHERE d.dagr_clve_sis = ? ORDER BY d.dagr_des"),
      {clave}, db::dbOpenSnapshot);
  // The origins and treatments of every discharge are read in one query each and each unit is
  // looked up once: queries for every row made a large table open in seconds.
  const ListasDescargas listas(base, clave);
  const core::CatalogoUnidades unidades(base);
  int fila = 1;
  // Encabezados_Descargas left the redirection on, so it goes off again while the rows are
  // written.
  bAjustaCelda = false;
  for (; !rs.Eof(); rs.MoveNext(), ++fila) {
    // The first discharge uses the blank row left by the headings and only later ones add rows:
    // with three discharges, the grid grows from 2 rows to 3 and then 4, heading included.
    if (fila >= mshGrid->Rows()) {
      mshGrid->SetRows(fila + 1);
      Colorea_Clave(fila);
    }
    const QVariant des = rs.Fields(0).Value();
    const QString tipo = core::Texto_Campo(rs.Fields(1).Value());
    mshGrid->SetTextMatrix(fila, 1, core::Texto_Campo(des));
    // Other handlers look only at the first letter of this cell, E or T. Any other stored type
    // leaves the cell blank, and the save then treats it as missing unless the destination starts
    // with O.
    if (tipo == QLatin1String("E")) mshGrid->SetTextMatrix(fila, 2, QStringLiteral("EMI"));
    else if (tipo == QLatin1String("T")) mshGrid->SetTextMatrix(fila, 2, QStringLiteral("TRA"));
    // A null number is looked up as 0 in the origin and treatment lists.
    const QVariant numero = des.isNull() ? QVariant(0) : des;
    mshGrid->SetTextMatrix(fila, 3, listas.Procedencias(tipo, numero));
    QString destino = core::Texto_Campo(rs.Fields(2).Value());
    const QString otroDest = core::Texto_Campo(rs.Fields(3).Value());
    // The free text joins the code after a colon, so code "O" with text "Canal" shows as
    // "O:Canal". The code must stay in front, because the completeness check looks at the first
    // letter.
    if (!otroDest.isEmpty()) destino += QLatin1Char(':') + otroDest;
    mshGrid->SetTextMatrix(fila, 4, destino);
    mshGrid->SetTextMatrix(fila, 5, core::Texto_Campo(rs.Fields(4).Value()));
    mshGrid->SetTextMatrix(fila, 6, Texto_Region(core::Texto_Campo(rs.Fields(7).Value()),
                                               core::Texto_Campo(rs.Fields(8).Value())));
    mshGrid->SetTextMatrix(fila, 7, listas.Tratamientos(tipo, numero));
    const QVariant cant = rs.Fields(5).Value();
    mshGrid->SetTextMatrix(fila, 8, core::Texto_Numero(cant));
    mshGrid->SetTextMatrix(fila, 9, unidades.Abreviatura(core::Texto_Campo(rs.Fields(6).Value())));
    core::Ajusta_Alto_Renglon(*mshGrid, fila, *Combo1);
    Marca_Renglon_Guardado(fila);
  }
  rs.Close();
  bAjustaCelda = true;
}

void frmsec3_21::Marca_Renglon_Guardado(int fila) {
  const bool ajusta = bAjustaCelda;
  bAjustaCelda = false;
  sec1::Marca_Guardado(*mshGrid, fila);
  bAjustaCelda = ajusta;
}

// Marks the grid's current row as modified, so a caller that means another row must select it
// first. The redirection is suspended and restored as in Colorea_Clave.
void frmsec3_21::Dibujo_De_Modificado() {
  const bool ajusta = bAjustaCelda;
  bAjustaCelda = false;
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
  bAjustaCelda = ajusta;
}

// Appends a numbered row and leaves the user on its origins cell, the first column that opens an
// editor. The row is selected before it is marked, since the mark goes to the current row, and the
// redirection stays off until the cell is in place.
void frmsec3_21::Agrega_Renglon_Descarga() {
  const int numero = Siguiente_Numero();
  bAjustaCelda = false;
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  core::Ajusta_Alto_Renglon(*mshGrid, fila, *Combo1);
  mshGrid->SetRow(fila);
  Dibujo_De_Modificado();
  Colorea_Clave(fila);
  bModificado = true;
  mshGrid->SetCol(3);
  mshGrid->SetTextMatrix(fila, 1, QString::number(numero));
  // Outside the state view the region cell cannot be edited, so it is filled in here; in the state
  // view the user picks it.
  mshGrid->SetTextMatrix(fila, 6, Modo_Estatal() ? QString() : sRegionPredeterminada);
  mshGrid->SetTopRow(fila);
  bAjustaCelda = true;
  mshGrid->setFocus();
}

// Removes the current row from the grid only; the database keeps the discharge until the form is
// saved.
void frmsec3_21::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  if (fila < 1) return;
  // A removed discharge leaves the stored table at the next save, so it is an unsaved change.
  bModificado = true;
  // The last data row is blanked instead of removed, so the grid keeps a row below its headings.
  // Its number goes too, which makes the row incomplete, and a save leaves it out.
  if (mshGrid->Rows() == 2) {
    for (int c = 1; c < kColumnasSec3_21; ++c) mshGrid->SetTextMatrix(1, c, QString());
    return;
  }
  mshGrid->RemoveItem(fila);
  // Selects the row above, but not the heading: after removing row 3 it is row 2, after removing
  // row 1 it is still row 1.
  mshGrid->SetRow(std::max(1, fila - 1));
}

// Yes saves, No goes back to the stored rows, and any other answer returns to editing with nothing
// changed.
void frmsec3_21::cmdCancelar_Click() {
  if (!bModificado) return;
  switch (core::Pregunta_Guardar_Cambios()) {
    case ui::vbYes:
      cmdGuardar_Click();
      break;
    case ui::vbNo:
      // Dropped only once the stored rows are shown again: a fill the file stopped keeps them.
      Llena_Descargas();
      bModificado = false;
      break;
    default:
      break;
  }
}

void frmsec3_21::Oculta_Controles_Captura() {
  Text1->SetVisible(false);
  Combo1->SetVisible(false);
  List1->SetVisible(false);
  lstCATUNID->SetVisible(false);
}

void frmsec3_21::Limpia_Controles_Captura() {
  Text1->SetText(QString());
  Combo1->SetListIndex(-1);
  List1->SetListIndex(-1);
}

// Places the text box over the current cell and gives up if it could not be shown. The tag "N" has
// to be set before the opening key is typed, because Text1_KeyPress chooses between the number
// rules and the letter rules by it.
void frmsec3_21::Abre_Editor_Texto(int KeyAscii, bool numerico) {
  core::Ubica_Control_En_Celda(*mshGrid, *Text1, mshGrid->Row(), mshGrid->Col());
  if (!Text1->isVisible() || !Text1->isEnabled()) return;
  Text1->setFocus();
  Text1->SetTag(numerico ? QStringLiteral("N") : QString());
  Text1->SetMaxLength(numerico ? 19 : 60);
  // The editor starts on what the cell holds, so opening it never loses a stored quantity; the
  // opening key is typed through the editor's own rules, so ".5" keeps its point.
  core::Inicia_Editor_Texto(*Text1, mshGrid->Text(), KeyAscii);
}

// Opens the editor that suits the current column, if the key is one that starts editing. Headings
// and the columns before 3 are ignored. Tipo is refreshed from the row first, as several columns
// behave differently for emissions and transfers.
void frmsec3_21::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  if (fila < 1 || col < 3) return;
  auto& g = core::G();
  Tipo = mshGrid->TextMatrix(fila, 2).left(1);
  switch (col) {
    case 3:
    case 7: {
      // The checklist receives the cell's content and this form's name through the shared
      // gsSeleccion array, so both must be set before it is opened.
      g.gsSeleccion[0] = mshGrid->Text();
      g.gsSeleccion[1] = Name();
      if (auto* lista = core::Abre_Forma(col == 3 ? kOrigenes : kTratamientos)) {
        core::Muestra_Control_Bajo_Celda(*this, *mshGrid, *lista, fila, col);
        if (auto* marcas = qobject_cast<dialogos::DialogoLista*>(lista)) marcas->Teclea_Apertura(KeyAscii);
      }
      break;
    }
    case 4:
      dialogos::Abre_Dialogo_Lista(*this, frmDestinos).Teclea_Apertura(KeyAscii);
      // A transfer has no receiving region of its own, so choosing its destination also settles
      // the region cell.
      if (Tipo == QLatin1String("T")) mshGrid->SetTextMatrix(fila, 6, core::kRegionNoAplica);
      break;
    case 5:
      if (Modo_Estatal()) Abre_Editor_Texto(KeyAscii, false);
      break;
    case 6:
      if (!Modo_Estatal()) break;
      // Only an emission gets the region list; any other type is given the fixed text straight
      // away.
      if (Tipo != QLatin1String("E")) {
        mshGrid->SetText(core::kRegionNoAplica);
      } else {
        core::Muestra_Lista_Bajo_Celda(*mshGrid, *List1, fila, col);
        if (List1->isVisible() && List1->isEnabled()) List1->setFocus();
        core::Inicia_Lista_Con_Tecla(*List1, KeyAscii);
      }
      break;
    case 8:
      // The advice comes before the editor opens, since a message box shown afterwards would take
      // the focus and Text1_LostFocus would close the editor.
      if (Tipo == QLatin1String("E"))
        ui::MsgBox(QStringLiteral("Si dentro del establecimineto se realiza algún tratamiento de las\r\ndescargas de "
                                  "agua residual, el contenido de la celda Cantidad de Tratamiento anual dentro del "
                                  "establecimiento\r\ndebe ser diferente a 0, en caso de tratarse fuera del "
                                  "establecimiento el valor debe ser 0"),
                   ui::vbInformation, QStringLiteral("Orientación al usuario"));
      Abre_Editor_Texto(KeyAscii, true);
      break;
    case 9:
      core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATUNID, fila, col);
      if (lstCATUNID->isVisible() && lstCATUNID->isEnabled()) lstCATUNID->setFocus();
      core::Inicia_Lista_Con_Tecla(*lstCATUNID, KeyAscii);
      break;
    default:
      break;
  }
  // The row mark and the unsaved flag are separate: a transfer row gets no mark here, yet
  // bModificado is still set, so Cancel and the close question take it into account.
  if (Tipo != QLatin1String("T")) Dibujo_De_Modificado();
  bModificado = true;
}

void frmsec3_21::mshGrid_KeyDown(int& KeyCode, int) {
  // 46 is the Delete key; the heading row and the number column are spared.
  if (KeyCode == 46 && mshGrid->Row() > 0 && mshGrid->Col() > 1) mshGrid->SetText(QString());
  if (KeyCode == 113 || KeyCode == 114) {  // F2 and F3 start editing as Enter does
    int enter = 13;
    mshGrid_KeyPress(enter);
  }
}

// Keeps the user off the headings and the key columns while bAjustaCelda is on. One call corrects
// one coordinate: from row 0 it sets only the row, and from a data row it moves columns 0 and 1 to
// column 2.
void frmsec3_21::mshGrid_EnterCell() {
  if (!bAjustaCelda) return;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1)
    mshGrid->SetRow(1);
  else if (mshGrid->Col() < 2 && mshGrid->Cols() > 2)
    mshGrid->SetCol(2);
}

// Copies the box to the cell at each change, so the cell follows the typing. Changes made while
// the box is hidden are ignored, which lets other code empty it without touching the grid.
void frmsec3_21::Text1_Change() {
  if (!Text1->isVisible()) return;
  mshGrid->SetText(Text1->Text().trimmed());
}

void frmsec3_21::Text1_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    case 27:
      // Escape only closes the box; the cell keeps what was typed, since Text1_Change has already
      // copied it.
      Text1->SetVisible(false);
      mshGrid->setFocus();
      KeyAscii = 0;
      return;
    case 13:
      KeyAscii = 0;
      if (Text1->Tag() == QLatin1String("N")) {
        // A number that is not confirmed keeps the box open and the cell current, so the user can
        // correct it.
        if (!core::Confirma_Numero(*Text1)) return;
        mshGrid->SetText(Text1->Text().trimmed());
      }
      mshGrid->AvanzaColVisible();
      Text1->SetVisible(false);
      mshGrid->setFocus();
      KeyAscii = 0;
      return;
    case 8:
      return;
    default:
      break;
  }
  if (Text1->Tag() == QLatin1String("N")) {
    core::Filtra_Tecla_Numero(*Text1, KeyAscii);
    return;
  }
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.,&-");
}

// The box is hidden before it is emptied, so Text1_Change does not wipe the cell. The tag is
// cleared in either case, because Enter and Escape may have hidden the box already.
void frmsec3_21::Text1_LostFocus() {
  if (Text1->isVisible()) {
    Text1->SetVisible(false);
    Text1->SetText(QString());
  }
  Text1->SetTag(QString());
}

// Writes the chosen entry to the cell: a region as its full name, a unit as its code alone, such
// as "m3". Selections made while the list is hidden are ignored.
void frmsec3_21::Lista_Click(ui::ListBox& lista) {
  if (!lista.isVisible() || lista.ListIndex() < 0) return;
  const QString texto = lista.List(lista.ListIndex());
  mshGrid->SetText(&lista == List1 ? texto : Codigo_De_Elemento(texto));
  Dibujo_De_Modificado();
}

void frmsec3_21::Lista_KeyPress(ui::ListBox& lista, int& KeyAscii) {
  if (KeyAscii == 27) {
    lista.SetVisible(false);
    mshGrid_EnterCell();
    mshGrid->setFocus();
    KeyAscii = 0;
  } else if (KeyAscii == 13) {
    // The choice was already written by Lista_Click, so Enter only has to advance. The row-adding
    // method is handed over so that advancing can also start a new discharge.
    core::Avanza_Con_Enter(*mshGrid, [this] { Agrega_Renglon_Descarga(); }, 2);
    lista.SetVisible(false);
    mshGrid->setFocus();
    KeyAscii = 0;
  }
}

void frmsec3_21::Lista_LostFocus(ui::ListBox& lista) {
  if (!lista.isVisible()) return;
  Dibujo_De_Modificado();
  lista.SetVisible(false);
  lista.SetListIndex(-1);
}

// Returns true when something is missing, not when the row is complete, and tints each empty
// required cell. Number and origins are required for each row, the type unless the destination
// starts with O, the destination unless the jurisdiction is "F", and the receiving body only for
// emissions. A transfer with column 5 empty therefore passes, while an emission fails.
bool frmsec3_21::Revisa_Renglon_Completo(int fila) {
  bool falta = false;
  auto revisa = [&](int c) {
    if (!mshGrid->TextMatrix(fila, c).isEmpty()) return;
    falta = true;
    const bool ajusta = bAjustaCelda;
    bAjustaCelda = false;
    mshGrid->Pinta_Celda(fila, c, kColorIncompletoSec3_21);
    bAjustaCelda = ajusta;
  };
  Tipo = mshGrid->TextMatrix(fila, 2).left(1);
  revisa(1);
  if (!mshGrid->TextMatrix(fila, 4).startsWith(QLatin1Char('O'))) revisa(2);
  revisa(3);
  if (core::G().gsJurisdiccion != QLatin1String("F")) revisa(4);
  if (mshGrid->TextMatrix(fila, 2).startsWith(QLatin1Char('E'))) revisa(5);
  return falta;
}

// Saves in stages: numeric check of the quantities, question about incomplete rows, balance and
// write, reload, and finally the criteria. Stopping at either of the first two leaves the database
// untouched.
void frmsec3_21::cmdGuardar_Click() {
  ui::FormaOcupada ocupada(*this);
  Oculta_Controles_Captura();
  if (!core::Revisa_Numeros_Grid(*mshGrid, 1, {8}, QStringLiteral("Verifique su información"))) return;
  bool incompleto = false;
  // The call sits on the right of |=, so it runs for each row even after one has failed and all
  // the gaps are tinted at once.
  for (int f = 1; f < mshGrid->Rows(); ++f) incompleto |= Revisa_Renglon_Completo(f);
  if (incompleto && ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se "
                                              "eliminarán.\r\n¿Desea eliminarlas?"),
                               ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?")) != ui::vbYes)
    return;
  // A declined balance or a failed write keeps the grid as typed, so nothing is lost; the
  // stored discharges are still judged after a declined balance.
  ResultadoGuardado resultado = ResultadoGuardado::Fallido;
  core::Guarda_Con_Criterios(
      QStringLiteral("frmsec3_21 Guardar"),
      // Undone, the window counts as unsaved what it counted so before the save.
      [this, antes = bModificado] { bModificado = antes; },
      [&] {
        resultado = Guarda_Descargas();
        // The grid is reread only after a real write; doing so after a declined balance would
        // replace the typed rows with the stored ones.
        if (resultado == ResultadoGuardado::Escrito) Llena_Descargas();
        return resultado != ResultadoGuardado::Fallido;
      },
      [this] { Evalua_Criterios(); });
}

// Warns about mixed units, collects the complete rows, checks the water balance and writes. The
// three outcomes matter to the caller: Escrito reloads the grid, Declinado keeps it but still lets
// the criteria run, and Fallido reports the save as failed.
frmsec3_21::ResultadoGuardado frmsec3_21::Guarda_Descargas() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  const double extraido = Total_Extraido(base, clave);
  {
    auto rs = base.OpenRecordset(QStringLiteral("SELECT COUNT(cagu_unid), cagu_unid FROM CONAGUA WHERE cagu_clve_sis = ? "
                                                "GROUP BY cagu_unid ORDER BY cagu_unid DESC"),
                                 {clave}, db::dbOpenSnapshot);
    if (!rs.Eof()) {
      const QVariant u0 = rs.Fields(1).Value();
      // The stored unit key "8" is turned into "M3" so it can be compared with the grid's
      // abbreviations in capitals. A null unit becomes empty text, which matches no cell and so
      // raises the warning.
      const QString u = u0.isNull() ? QString() : (u0.toString() == QLatin1String("8") ? QStringLiteral("M3") : u0.toString());
      rs.MoveNext();
      // A second group means the withdrawals themselves use more than one unit, which is enough
      // for the warning.
      bool aviso = !rs.Eof();
      for (int f = 1; f < mshGrid->Rows(); ++f) {
        // Blank quantities and units get their defaults before the rows are collected below, so
        // the defaults are what gets stored. This happens only when the report has withdrawals.
        if (mshGrid->TextMatrix(f, 8).trimmed().isEmpty()) mshGrid->SetTextMatrix(f, 8, QStringLiteral("0"));
        if (mshGrid->TextMatrix(f, 9).trimmed().isEmpty()) mshGrid->SetTextMatrix(f, 9, QStringLiteral("m3"));
        if (u != mshGrid->TextMatrix(f, 9).toUpper()) aviso = true;
      }
      if (aviso)
        ui::MsgBox(QStringLiteral("Las unidades de medida de aprovechamiento y/o tratamiento de agua son diferentes, o "
                                  "bien no se han ingresado. Favor de tomarlo en cuenta al realizar el balance"),
                   ui::vbInformation, QStringLiteral("Unidad de Aprovechamiento de Agua"));
    }
    rs.Close();
  }
  std::vector<RenglonDescarga> renglones;
  for (int f = 1; f < mshGrid->Rows(); ++f) {
    // The user has already agreed to lose incomplete rows, so they are left out both of the
    // balance and of the write.
    if (Revisa_Renglon_Completo(f)) continue;
    auto c = [&](int col) { return mshGrid->TextMatrix(f, col); };
    // The fields are filled by position, so grid columns 1 to 9 must stay in step with the order
    // of RenglonDescarga.
    renglones.push_back({c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9)});
  }
  // The balance compares what is about to be stored, not what the last save left.
  const double tratado = Total_Tratado(renglones);
  // Only an excess raises the question: 120 treated against 100 withdrawn asks, while 100 against
  // 100 goes straight on.
  if (tratado > extraido &&
      ui::MsgBox(QStringLiteral("La cantidad total de \"Tratamiento anual dentro del establecimiento\" de las  descargas "
                                "(emisiones y transferecias de la sección 3.2.1, ") +
                     core::Texto_Numero(tratado) + QStringLiteral(" m3) debe ser menor que la cantidad  total de "
                                                              "\"Aprovechamiento anual\" (sección 3.1, ") +
                     core::Texto_Numero(extraido) + QStringLiteral(" m3), ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Tratamiento de Agua")) != ui::vbYes)
    return ResultadoGuardado::Declinado;
  if (!ui::Ejecuta_Orden(
          ui::ClaseOrden::Guardado, QStringLiteral("frmsec3_21 Guarda"),
          [&] { Guarda_Descargas_Base(base, clave, renglones); },
          [](const std::exception& e) {
            ui::MsgBox(
                QStringLiteral(
                    "No se pudieron guardar las descargas; los datos guardados no se modificaron.\r\n") +
                    ui::Descripcion_Error_Sistema(e),
                ui::vbExclamation, QStringLiteral("Error al guardar"));
          }))
    return ResultadoGuardado::Fallido;
  // Reached only after the write succeeded, so a failure leaves the form counting as unsaved.
  bModificado = false;
  return ResultadoGuardado::Escrito;
}

// Judges the criteria on the stored discharges, so it has to run after the write. The activity is
// loaded first because the test for criterion 111 is given gsActividad; 116 and 123 are recorded
// unconditionally.
void frmsec3_21::Evalua_Criterios() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // Reports without federal activity or wastewater processes keep their stored outcome.
  if (Criterio111_Aplica(base, clave, g.gsActividad))
    core::Registra_Criterio(111, Criterio111_Pasa(base, clave), QStringLiteral("Verificar relación entre Tablas"));
  core::Registra_Criterio(116, Criterio116_Pasa(base, clave), QStringLiteral("Verificar reportar tipo de tratamiento"));
  core::Registra_Criterio(123, Criterio123_Pasa(base, clave),
                          QStringLiteral("Verificar reportar el nombre del cuerpo receptor de agua o bien nacional"));
}

}  // namespace zqv::sec3
