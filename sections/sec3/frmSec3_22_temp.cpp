/*
 * Edits a report's total annual discharge volume and, for one discharge at a time, its volume and
 * a grid of concentrations, loads and totals by parameter. Choosing a discharge sets iDescarga and
 * runs Llena_Descarga, which rebuilds the grid, loads the stored values and takes the baseline
 * that cambios_ compares with. Editors laid over the current cell write into it as the user types,
 * and the save reads the grid back, stores it, reloads it and then evaluates the criteria. Code
 * that moves the current cell must hold bAjustaCelda false, and code that fills a volume box must
 * hold bCargando true, or the handlers take it for the user's work.
 */
#include "sections/sec3/frmSec3_22_temp.h"

#include <QPainter>
#include <QSignalBlocker>

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/RutinasProceso.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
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
#include "sections/sec3/datos/Descargas.h"
#include "sections/sec3/datos/RevisionTabla323.h"

namespace zqv::sec3 {

namespace {

// Column 0 carries the saved marker, 1 the parameter's key, 2 its name, 3 the concentration, 4 the
// load, and 5 and 6 the total with its unit.
constexpr int kColumnasSec3_22_temp = 7;
// Rows 0 to 2 are headings, and row 1 also holds the discharge's volume in column 4. Entry i of a
// list made by Renglones_Grid is therefore grid row 3 + i.
constexpr int kPrimerDatoSec3_22_temp = 3;
constexpr int kColCantidad = 5;
constexpr int kColUnidad = 6;
constexpr long kColorNombre = 14929634;
constexpr long kColorNuevo = 15004414;
constexpr long kColorGris = 14540253;
constexpr long kRojo = 255;
// Width 0 hides the key column; its text still tells catalogue rows from added ones.
constexpr int kAnchosSec3_22_temp[kColumnasSec3_22_temp] = {285, 0, 3200, 1550, 1550, 1550, 1550};

const QString kTituloVerifique = QStringLiteral("Verifique su información");
// Concentrations and loads: a number, or the codes N, NA (not applicable) and ND (not detected).
const core::ReglaNumero kReglaCantidad{false,
                                       std::numeric_limits<double>::infinity(),
                                       {QStringLiteral("N"), QStringLiteral("NA"), QStringLiteral("ND")}};
const QString kTeclasNombre = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ- 1234567890.");

using sec1::Ignora_Errores;

using core::Mayuscula;

// The number an entry of the discharge list starts with.
int Numero_De_Entrada(const QString& entrada) { return core::Entero_Guardado(core::Codigo_De_Elemento(entrada)); }

QString Lista(const QStringList& l) { return l.join(QStringLiteral(", ")); }

// Builds a function that swaps a mark in a message for a text, so "XX" with "1, 3" turns
// "descargas XX" into "descargas 1, 3". Both strings are captured by value, so the function stays
// valid after the caller's temporaries are gone.
std::function<QString(QString)> Sustituye(const QString& marca, const QString& por) {
  return [marca, por](QString m) { return m.replace(marca, por); };
}

// The totals button's face: a small calculator.
QPixmap Imagen_Calculadora() {
  QPixmap p(20, 24);
  // A new pixmap's contents are undefined until filled, and the transparent ground lets the button
  // show round the rounded corners.
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(70, 70, 70));
  g.setBrush(QColor(220, 220, 225));
  g.drawRoundedRect(1, 1, 17, 21, 2, 2);
  g.setBrush(QColor(190, 225, 190));
  g.drawRect(4, 4, 11, 5);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(80, 80, 90));
  // The nine keys start at x 4, 8 and 12 and y 11, 14 and 17. Being 3 wide and 2 high, they leave
  // one pixel between neighbours and stay inside the body.
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 3; ++c) g.drawRect(4 + c * 4, 11 + f * 3, 3, 2);
  return p;
}

}  // namespace

// Creates the controls first and connects them afterwards. The list given to cambios_ is read
// through the control pointers, so it can be evaluated only once the body below has set them.
frmSec3_22_temp::frmSec3_22_temp()
    : Forma(QStringLiteral("frmSec3_22_temp"), true), cambios_([this] {
        // Both boxes are trimmed, so spaces around a volume do not count as an edit.
        return QStringList{txtVolumenTotal->Text().trimmed(), txtVolumen->Text().trimmed()} +
               core::Contenido_Grid(*mshGrid, kPrimerDatoSec3_22_temp, {}, 2);
      }) {
  // The base form gets the test for pending edits and the save as callbacks. The save reports no
  // result, so whether it went through shows in Hay_Cambios afterwards.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  SetCaption(QStringLiteral("3.2.2 Volumen total anual de descargas de aguas residuales al alcantarillado"));
  Move(0, 0, 13300, 7700);
  Label2 = new ui::Label(
      this, QStringLiteral("Label2"),
      QStringLiteral("3.2.2 Volumen total anual de descargas de aguas residuales al alcantarillado "
                     "municipal o empresa externa (metros cúbicos): "));
  Label2->setWordWrap(true);
  Label2->Move(120, 120, 8300, 480);
  txtVolumenTotal = new ui::TextBox(this, QStringLiteral("txtVolumenTotal"));
  txtVolumenTotal->Move(8520, 180, 1800, 315);
  txtVolumenTotal->SetMaxLength(18);
  Label1 =
      new ui::Label(this, QStringLiteral("Label1"),
                    QStringLiteral("3.2.3 Transferencias anuales de las descargas de aguas residuales."));
  Label1->Move(120, 720, 10000, 300);
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);
  Label2->setFont(negrita);
  lblNota = new ui::Label(
      this, QStringLiteral("lblNota"),
      QStringLiteral("Es importante mencionar que esta tabla no debe de incluir información que se "
                     "reportará en la sección V"));
  lblNota->Move(120, 1020, 10000, 300);
  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 1380, 10000, 4900);
  lblOtros = new ui::Label(this, QStringLiteral("lblOtros"), QStringLiteral("Otros parámetros:"));
  lblOtros->Move(10320, 1380, 2400, 300);
  cmdAgregaOtro = new ui::CommandButton(this, QStringLiteral("cmdAgregaOtro"), QStringLiteral("+"));
  cmdAgregaOtro->Move(10320, 1700, 500, 420);
  cmdEliminaOtro = new ui::CommandButton(this, QStringLiteral("cmdEliminaOtro"), QStringLiteral("-"));
  cmdEliminaOtro->Move(10900, 1700, 500, 420);
  CmdEmisionesXDescarga = new ui::CommandButton(this, QStringLiteral("CmdEmisionesXDescarga"),
                                                QStringLiteral("Cálculo de la Descarga Actual"));
  CmdEmisionesXDescarga->setToolTip(QStringLiteral(
      "Calcula la emisión o transferencia anual para cada sustancia de la descarga actual automáticamente"));
  CmdEmisionesXDescarga->Move(10320, 2400, 2820, 600);
  cmdCalcular = new ui::CommandButton(this, QStringLiteral("cmdCalcular"),
                                      QStringLiteral("Cálculo de Transferencias Totales"));
  cmdCalcular->setToolTip(QStringLiteral("Calcula el total de emisiones automáticamente"));
  cmdCalcular->Move(10320, 3120, 2820, 600);
  Label3 =
      new ui::Label(this, QStringLiteral("Label3"),
                    QStringLiteral("Guarde su información antes y después de realizar cualquier cálculo"));
  Label3->setWordWrap(true);
  Label3->Move(10320, 3840, 2820, 900);
  optDescargas = new ui::OptionButton(this, QStringLiteral("optDescargas"), QStringLiteral("Descarga"));
  lstDescargas = new ui::ListBox(this, QStringLiteral("lstDescargas"));
  txtVolumen = new ui::TextBox(this, QStringLiteral("txtVolumen"));
  txtVolumen->SetMaxLength(18);
  txtVolumen->SetBackColor(kColorNombre);
  txtCantidad = new ui::TextBox(this, QStringLiteral("txtCantidad"));
  txtCantidad->SetMaxLength(17);
  txtTotal = new ui::TextBox(this, QStringLiteral("txtTotal"));
  txtTotal->SetMaxLength(17);
  txtOtro = new ui::TextBox(this, QStringLiteral("txtOtro"));
  txtOtro->SetMaxLength(60);
  lstCATUNID = new ui::ListBox(this, QStringLiteral("lstCATUNID"));
  Combo1 = new ui::ComboBox(this, QStringLiteral("Combo1"), ui::vbComboDropdownList);
  Combo1->SetHeight(315);
  Combo1->SetVisible(false);
  // Cancel is a plain reload: Llena_Descarga refills the grid and both boxes from the database,
  // which drops whatever was typed since the last save.
  const sec1::BotonesTabla cmd = sec1::Crea_Botones_Tabla(this, 6500,
                                                          {.agregar = {},
                                                           .guardar = [this] { cmdGuardar_Click(); },
                                                           .cancelar = [this] { Llena_Descarga(); },
                                                           .eliminar = [this] { cmdEliminar_Click(); }});
  cmdAgregar = cmd.agregar;
  cmdGuardar = cmd.guardar;
  cmdCancelar = cmd.cancelar;
  cmdEliminar = cmd.eliminar;
  cmdCerrar = cmd.cerrar;
  cmdAgregar->setToolTip(QString());
  cmdEliminar->setToolTip(QStringLiteral("Eliminar los datos de la descarga"));
  connect(cmdAgregaOtro, &ui::CommandButton::Click, this, &frmSec3_22_temp::cmdAgregaOtro_Click);
  connect(cmdEliminaOtro, &ui::CommandButton::Click, this, &frmSec3_22_temp::cmdEliminaOtro_Click);
  connect(CmdEmisionesXDescarga, &ui::CommandButton::Click, this,
          &frmSec3_22_temp::CmdEmisionesXDescarga_Click);
  connect(cmdCalcular, &ui::CommandButton::Click, this, &frmSec3_22_temp::cmdCalcular_Click);
  connect(optDescargas, &ui::OptionButton::Click, this, &frmSec3_22_temp::optDescargas_Click);
  connect(lstDescargas, &ui::ListBox::Click, this, &frmSec3_22_temp::lstDescargas_Click);
  connect(lstDescargas, &ui::ListBox::KeyPress, this, &frmSec3_22_temp::lstDescargas_KeyPress);
  // A double click acts as Enter. The handler takes the key by reference and zeroes it once used,
  // hence the local variable.
  connect(lstDescargas, &ui::ListBox::DblClick, this, [this] {
    int enter = 13;
    lstDescargas_KeyPress(enter);
  });
  connect(lstDescargas, &ui::ListBox::LostFocus, this, &frmSec3_22_temp::lstDescargas_LostFocus);
  connect(mshGrid, &ui::FlexGrid::KeyPress, this, &frmSec3_22_temp::mshGrid_KeyPress);
  connect(mshGrid, &ui::FlexGrid::DblClick, this, [this] {
    int enter = 13;
    mshGrid_KeyPress(enter);
  });
  connect(mshGrid, &ui::FlexGrid::KeyDown, this, &frmSec3_22_temp::mshGrid_KeyDown);
  connect(mshGrid, &ui::FlexGrid::EnterCell, this, &frmSec3_22_temp::mshGrid_EnterCell);
  connect(mshGrid, &ui::FlexGrid::Scroll, this, &frmSec3_22_temp::mshGrid_Scroll);
  connect(txtCantidad, &ui::TextBox::Change, this, &frmSec3_22_temp::txtCantidad_Change);
  connect(txtCantidad, &ui::TextBox::KeyPress, this, &frmSec3_22_temp::txtCantidad_KeyPress);
  connect(txtTotal, &ui::TextBox::Change, this, &frmSec3_22_temp::txtTotal_Change);
  connect(txtTotal, &ui::TextBox::KeyPress, this, &frmSec3_22_temp::txtTotal_KeyPress);
  connect(txtOtro, &ui::TextBox::Change, this, &frmSec3_22_temp::txtOtro_Change);
  connect(txtOtro, &ui::TextBox::KeyPress, this, &frmSec3_22_temp::txtOtro_KeyPress);
  // The cell editors share one LostFocus handler. The pointer is captured by value because the
  // loop variable is gone when the signal arrives.
  for (ui::TextBox* editor : {txtCantidad, txtTotal, txtOtro}) {
    editor->SetVisible(false);
    connect(editor, &ui::TextBox::LostFocus, this, [this, editor] { Editor_LostFocus(*editor); });
  }
  connect(lstCATUNID, &ui::ListBox::Click, this, &frmSec3_22_temp::lstCATUNID_Click);
  connect(lstCATUNID, &ui::ListBox::KeyPress, this, &frmSec3_22_temp::lstCATUNID_KeyPress);
  connect(lstCATUNID, &ui::ListBox::DblClick, this, [this] {
    int enter = 13;
    lstCATUNID_KeyPress(enter);
  });
  connect(lstCATUNID, &ui::ListBox::LostFocus, this, &frmSec3_22_temp::lstCATUNID_LostFocus);
  connect(txtVolumenTotal, &ui::TextBox::KeyPress, this, &frmSec3_22_temp::txtVolumenTotal_KeyPress);
  connect(txtVolumenTotal, &ui::TextBox::Change, this, &frmSec3_22_temp::txtVolumenTotal_Change);
  connect(txtVolumen, &ui::TextBox::KeyPress, this, &frmSec3_22_temp::txtVolumen_KeyPress);
  connect(txtVolumen, &ui::TextBox::Change, this, &frmSec3_22_temp::txtVolumen_Change);
  // Being hidden is also a state the handlers test: a selection made by code in a hidden list is
  // not taken for a choice, except while bAbriendo is set.
  lstDescargas->SetVisible(false);
  lstCATUNID->SetVisible(false);
}

frmSec3_22_temp::~frmSec3_22_temp() = default;

bool frmSec3_22_temp::Modo_Estatal() const { return core::Vista_Estatal(); }

// Fills the unit and discharge lists and then opens on the first discharge. With no report key
// there is nothing to load, and the form is left as built.
void frmSec3_22_temp::Form_Load() {
  auto& g = core::G();
  if (g.gsReporte[0].isEmpty()) return;
  core::Configura_Botones_Forma(*this, 238);
  core::Muestra_Forma_Seccion(*this, Modo_Estatal());
  cmdCalcular->SetPicture(Imagen_Calculadora());
  // This runs before the discharges are read, so that the list below is built from the data as it
  // leaves them.
  Limpia_Descargas_Huerfanas(g.gdbBase, g.gsReporte[0]);
  // The only unit offered is mg, the same one that cmdCalcular_Click writes beside the totals it
  // computes.
  core::Llena_Combo_Clave_Descripcion(
      *lstCATUNID,
      QStringLiteral(
          "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa' AND ctun_abre = 'mg'"),
      0, 1);
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT dagr_des, dagr_tipo FROM DESAGRE WHERE dagr_clve_sis = ? ORDER BY dagr_des"),
      {g.gsReporte[0]}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString tipo = core::Texto_Campo(rs.Fields(1).Value()).trimmed();
    // The entry's text is read back later, so its form matters: discharge 3 of type T becomes "3
    // Transferencia", from which Numero_De_Entrada takes the 3 and Encabezados_Parametros finds
    // the word. A type other than E or T leaves just the number, and the grid is then the emission
    // one.
    QString entrada = core::Texto_Campo(rs.Fields(0).Value()) + QLatin1Char(' ');
    if (tipo == QLatin1String("E"))
      entrada += QStringLiteral("Emisión");
    else if (tipo == QLatin1String("T"))
      entrada += QStringLiteral("Transferencia");
    lstDescargas->AddItem(entrada);
  }
  rs.Close();
  bAjustaCelda = true;
  if (lstDescargas->ListCount() > 0) {
    // Selecting the entry raises Click while the list is hidden. The flag lets lstDescargas_Click
    // go on all the same, and skips the question about unsaved changes, as nothing has been typed
    // yet.
    bAbriendo = true;
    lstDescargas->SetListIndex(0);
    bAbriendo = false;
  } else {
    // Without a discharge the grid is the emission one, and the stored total still shows.
    iDescarga = -1;
    Llena_Descarga();
    CmdEmisionesXDescarga->setEnabled(false);
  }
  if (Modo_Estatal()) Textos_Jurisdiccion();
  txtVolumenTotal->setFocus();
}

void frmSec3_22_temp::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles_Edicion();
}

void frmSec3_22_temp::Form_Unload(int&) {
  // The two steps are guarded apart, so that a failure in the first does not keep the menu's
  // sections from being enabled again.
  Ignora_Errores([] { core::Depura_Descargas_Agua(); });
  Ignora_Errores([] { core::Habilita_Secciones_Menu(true, -1); });
}

// State reports may bring their own titles in the configuration; an entry that is missing or empty
// leaves the caption set by the constructor.
void frmSec3_22_temp::Textos_Jurisdiccion() {
  if (!Modo_Estatal()) return;
  const QString t2 = core::Lee_Configuracion(QStringLiteral("[SECCION322]"), QStringLiteral("Label2"));
  if (!t2.isEmpty()) Label2->SetCaption(t2);
  const QString t1 = core::Lee_Configuracion(QStringLiteral("[SECCION323]"), QStringLiteral("Label1"));
  if (!t1.isEmpty()) Label1->SetCaption(t1);
}

// A numeric key marks a catalogue row, while an added row holds "X" or a stored key that is not a
// number. The range is tested first, so a row past the end gives false instead of reading outside
// the grid.
bool frmSec3_22_temp::Es_Renglon_Catalogo(int fila) const {
  return fila >= kPrimerDatoSec3_22_temp && fila < mshGrid->Rows() && core::Es_Numerico(mshGrid->TextMatrix(fila, 1));
}

// The catalogue's size comes with the database, so the first other row is found, not assumed.
int frmSec3_22_temp::Primer_Renglon_Otro() const {
  // Counts on the catalogue rows standing together at the top. Without added rows the result
  // equals Rows(), one past the last row, so comparisons with >= hold for no existing row.
  int f = kPrimerDatoSec3_22_temp;
  while (Es_Renglon_Catalogo(f)) ++f;
  return f;
}

// Rebuilds the grid from nothing: headings, catalogue rows, sizes and the controls over the
// headings. It also sets bTransferencia from the entry selected in lstDescargas, not from
// iDescarga, so the list must already stand on the discharge to be shown.
void frmSec3_22_temp::Encabezados_Parametros() {
  bAjustaCelda = false;
  bTransferencia = lstDescargas->ListIndex() >= 0 &&
                   lstDescargas->List(lstDescargas->ListIndex()).contains(QStringLiteral("Transferencia"));
  const bool estatal = Modo_Estatal();
  const QString a = estatal ? QStringLiteral("Transferencia") : QStringLiteral("Descarga");
  const QString b = estatal ? QStringLiteral("Transferencia total anual")
                            : QStringLiteral("Total de descargas (sólo para emisiones)");
  const QString c = estatal          ? QStringLiteral("Transferencia (mg/año)")
                    : bTransferencia ? QStringLiteral("Transferencia de la descarga (mg/año)")
                                     : QStringLiteral("Emisión de la descarga (mg/año)");
  mshGrid->Clear();
  mshGrid->SetCols(kColumnasSec3_22_temp);
  // Three headings and one data row to begin with; the catalogue loop adds rows as it needs them,
  // and with an empty catalogue the one row stays blank.
  mshGrid->SetRows(4);
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(3);
  const QString parametro = QStringLiteral("Parámetro");
  // Repeated texts are deliberate: free merging joins equal neighbours, so "Parámetro" becomes one
  // tall cell in column 2 and the titles of row 0 span two columns. Row 1 is left blank in column
  // 4, where the volume box goes.
  const QString encabezados[3][kColumnasSec3_22_temp] = {
      {QString(), QString(), parametro, a, a, b, b},
      {QString(), QString(), parametro, QStringLiteral("Volumen (L/año)"), QString(), QString(), QString()},
      {QString(), QString(), parametro, QStringLiteral("Concentración (mg/L)"), c, QStringLiteral("Cantidad"),
       QStringLiteral("Unidad")}};
  for (int f = 0; f < 3; ++f)
    for (int col = 0; col < kColumnasSec3_22_temp; ++col) mshGrid->SetTextMatrix(f, col, encabezados[f][col]);
  mshGrid->SetMergeCells(ui::FlexGrid::flexMergeFree);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetMergeCol(2, true);
  mshGrid->SetWordWrap(true);

  auto& g = core::G();
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctca_id, ctca_param, ctca_nom FROM CATCONAG ORDER BY ctca_id"), {},
      db::dbOpenSnapshot);
  int fila = kPrimerDatoSec3_22_temp;
  for (; !rs.Eof(); rs.MoveNext(), ++fila) {
    if (fila >= mshGrid->Rows()) mshGrid->SetRows(fila + 1);
    const QString nom = core::Texto_Campo(rs.Fields(2).Value());
    // Code 003 belongs to both norms, 001 to emissions and 002 to transfers. A parameter with code
    // 003 thus shows "--NOM-001" in an emission and "--NOM-002" in a transfer, in red both times,
    // while one with 001 is plain in a transfer.
    QString sufijo;
    if (bTransferencia && (nom == QLatin1String("002") || nom == QLatin1String("003")))
      sufijo = QStringLiteral("--NOM-002");
    else if (!bTransferencia && (nom == QLatin1String("001") || nom == QLatin1String("003")))
      sufijo = QStringLiteral("--NOM-001");
    mshGrid->SetTextMatrix(fila, 1, core::Texto_Campo(rs.Fields(0).Value()));
    mshGrid->SetTextMatrix(fila, 2, core::Texto_Campo(rs.Fields(1).Value()) + sufijo);
    mshGrid->SetRow(fila);
    mshGrid->SetCol(2);
    mshGrid->SetCellForeColor(sufijo.isEmpty() ? 0 : kRojo);
    mshGrid->SetCellAlignment(ui::FlexGrid::flexAlignLeftCenter);
    mshGrid->SetCellBackColor(kColorNombre);
  }
  rs.Close();
  for (int col = 0; col < kColumnasSec3_22_temp; ++col) {
    mshGrid->SetColWidth(col, kAnchosSec3_22_temp[col]);
    mshGrid->SetFixedAlignment(col, ui::FlexGrid::flexAlignCenterTop);
  }
  mshGrid->SetRowHeight(0, Combo1->Height() * 2);
  mshGrid->SetRowHeight(2, 360);
  for (int f = 1; f < mshGrid->Rows(); ++f)
    if (f != 2) mshGrid->SetRowHeight(f, Combo1->Height());
  // The heading controls lie over the headings as fitted to the font.
  mshGrid->AjustaEncabezados();
  Ubica_Controles_Encabezado();
  bAjustaCelda = true;
}

// The discharge chooser sits on the load heading and the volume box on its cell below it; the
// current cell stays where the user left it.
void frmSec3_22_temp::Ubica_Controles_Encabezado() {
  // The flag is put back as found instead of set to true, because Encabezados_Parametros calls
  // this with it already false and still has to finish.
  const bool ajusta = bAjustaCelda;
  bAjustaCelda = false;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  // Each placing is guarded by itself, so that failing to place one control still lets the other
  // be placed and the user's cell be restored.
  Ignora_Errores([&] {
    mshGrid->SetRow(0);
    mshGrid->SetCol(3);
    optDescargas->SetLeft(mshGrid->Left() + mshGrid->CellLeft());
    optDescargas->SetTop(mshGrid->Top() + mshGrid->CellTop());
    // The chooser covers columns 3 and 4 together, as their merged heading does.
    optDescargas->SetWidth(mshGrid->ColWidth(3) + mshGrid->ColWidth(4));
    optDescargas->SetHeight(mshGrid->CellHeight());
    optDescargas->SetVisible(true);
    optDescargas->raise();
  });
  Ignora_Errores([&] {
    core::Edita_Celda_Grid(*mshGrid, *txtVolumen, 1, 4);
    optDescargas->SetValue(false);
  });
  Ignora_Errores([&] {
    mshGrid->SetRow(fila);
    mshGrid->SetCol(col);
  });
  bAjustaCelda = ajusta;
}

// Sets a box's text without its Change handler marking the row as modified. The previous flag is
// restored, so a call made during a longer load does not end that load's protection.
void frmSec3_22_temp::Pon_Texto_Caja(ui::TextBox& caja, const QString& texto) {
  const bool antes = bCargando;
  bCargando = true;
  caja.SetText(texto);
  bCargando = antes;
}

// Shows the discharge in iDescarga as stored, dropping unsaved typing. The headings come first
// because they settle bTransferencia and put in the catalogue rows, which are then read back from
// the grid to tell Carga_Parametros what to look up.
void frmSec3_22_temp::Llena_Descarga() {
  const core::LlenadoEntero llenado(*this);
  Oculta_Controles_Edicion();
  Encabezados_Parametros();
  auto& g = core::G();
  std::vector<RenglonParametro> catalogo;
  for (int f = kPrimerDatoSec3_22_temp; Es_Renglon_Catalogo(f); ++f) {
    RenglonParametro r;
    r.clave = mshGrid->TextMatrix(f, 1).trimmed();
    r.nombre = mshGrid->TextMatrix(f, 2);
    catalogo.push_back(r);
  }
  // The size is taken before the vector is moved away. It later separates the catalogue results
  // from the added parameters that follow them.
  const size_t nCatalogo = catalogo.size();
  const ParametrosDescarga d = Carga_Parametros(g.gdbBase, g.gsReporte[0], iDescarga, std::move(catalogo));
  Pon_Texto_Caja(*txtVolumenTotal, d.volumenTotal);
  // The tag keeps the stored text: Esc brings it back, and the save compares the box with it to
  // know whether the total volume changed.
  txtVolumenTotal->SetTag(d.volumenTotal.trimmed());
  Pon_Texto_Caja(*txtVolumen, d.volumen.trimmed());
  txtVolumen->SetTag(d.volumen.trimmed());
  dVolumenDescarga = d.volumenCargado;
  mshGrid->SetTextMatrix(1, 4, txtVolumen->Text());
  Dibujo_De_Guardado(1);

  bAjustaCelda = false;
  for (size_t i = 0; i < d.renglones.size(); ++i) {
    const RenglonParametro& r = d.renglones[i];
    int fila;
    // Results are matched to rows by position. With a catalogue of 10, entries 0 to 9 go to rows 3
    // to 12 and entry 10 gets a new row.
    if (i < nCatalogo) {
      fila = kPrimerDatoSec3_22_temp + int(i);
    } else {
      // The button's handler is reused to append and colour the row. The "X" it writes is replaced
      // at once by the stored key, or the row would pass for one not saved yet.
      cmdAgregaOtro_Click();
      fila = mshGrid->Rows() - 1;
      mshGrid->SetTextMatrix(fila, 1, r.clave);
      mshGrid->SetTextMatrix(fila, 2, r.nombre);
    }
    mshGrid->SetTextMatrix(fila, 3, r.concentracion);
    mshGrid->SetTextMatrix(fila, 4, r.carga);
    mshGrid->SetTextMatrix(fila, kColCantidad, r.total);
    mshGrid->SetTextMatrix(fila, kColUnidad, r.unidad);
    if (r.guardado) Dibujo_De_Guardado(fila);
  }
  bAjustaCelda = false;
  // A transfer has no totals of its own to capture, so these columns are greyed; mshGrid_EnterCell
  // keeps the cursor out of them.
  if (bTransferencia)
    for (int f = kPrimerDatoSec3_22_temp; f < mshGrid->Rows(); ++f) {
      mshGrid->Pinta_Celda(f, kColCantidad, kColorGris);
      mshGrid->Pinta_Celda(f, kColUnidad, kColorGris);
    }
  mshGrid->SetRow(kPrimerDatoSec3_22_temp);
  mshGrid->SetCol(3);
  bAjustaCelda = true;
  // The baseline is taken last, when the grid and both boxes are full; taken sooner, the loaded
  // values would count as the user's edits.
  cambios_.Toma_Guardado();
}

// Puts the saved picture in the row's marker column. Pictures go to the current cell, so the
// cursor is moved there and left there: callers that care about the cursor must set it again.
void frmSec3_22_temp::Dibujo_De_Guardado(int iRenglon) {
  const bool ajusta = bAjustaCelda;
  bAjustaCelda = false;
  mshGrid->SetRow(iRenglon);
  mshGrid->SetCol(0);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  bAjustaCelda = ajusta;
}

// Works on the current cell, so code that changes another row has to move there first, as
// cmdCalcular_Click does.
void frmSec3_22_temp::Dibujo_De_Modificado() { core::Marca_Celda_Actual(*mshGrid, 2, true); }

// Gives one entry per data row in grid order, blank rows included. The callers write results back
// by index, so no row may be skipped here.
std::vector<RenglonParametro> frmSec3_22_temp::Renglones_Grid() const {
  std::vector<RenglonParametro> r;
  for (int f = kPrimerDatoSec3_22_temp; f < mshGrid->Rows(); ++f) {
    RenglonParametro p;
    p.catalogo = Es_Renglon_Catalogo(f);
    p.clave = mshGrid->TextMatrix(f, 1).trimmed();
    p.nombre = mshGrid->TextMatrix(f, 2);
    p.concentracion = mshGrid->TextMatrix(f, 3);
    p.carga = mshGrid->TextMatrix(f, 4);
    p.total = mshGrid->TextMatrix(f, kColCantidad);
    p.unidad = mshGrid->TextMatrix(f, kColUnidad);
    r.push_back(p);
  }
  return r;
}

// Checks the grid and both boxes, stores, reloads and evaluates the criteria. Concentrations and
// loads may hold the codes N, NA and ND, while totals must be plain numbers. It returns nothing: a
// caller learns that the save was stopped from the changes still pending.
void frmSec3_22_temp::cmdGuardar_Click() {
  ui::FormaOcupada ocupada(*this);
  Oculta_Controles_Edicion();
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // A number that does not read stops the save before anything is computed or written.
  if (!core::Revisa_Numeros_Grid(*mshGrid, kPrimerDatoSec3_22_temp, {3, 4}, kTituloVerifique, kReglaCantidad) ||
      !core::Revisa_Numeros_Grid(*mshGrid, kPrimerDatoSec3_22_temp, {kColCantidad}, kTituloVerifique))
    return;
  for (ui::TextBox* caja : {txtVolumenTotal, txtVolumen})
    if (!core::Confirma_Numero(*caja)) return;
  // After a failed write the grid keeps what was typed, so nothing is lost.
  // Undone, the total shown is no longer the one stored: the next save writes it again.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec3_22_temp Guardar"),
      [this, total = txtVolumenTotal->Tag(), guardado = cambios_.Guardado()] {
        // The tag and the baseline are captured by value before the save starts, since
        // Guarda_Descarga replaces the first and Llena_Descarga the second.
        txtVolumenTotal->SetTag(total);
        cambios_.Restaura_Guardado(guardado);
      },
      [this] {
        // The reload follows a successful write only, so a stopped save leaves the typed text in
        // place and still pending.
        if (!Guarda_Descarga()) return false;
        Llena_Descarga();
        return true;
      },
      [this] { Evalua_Criterios(); });
}

// Runs the checks and questions first, then completes the loads, and writes last. It returns false
// when a check, an answer or a failed write stops it.
bool frmSec3_22_temp::Guarda_Descarga() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  std::vector<RenglonParametro> renglones = Renglones_Grid();

  // A save that stops before writing leaves the grid and both boxes as typed.
  if (iDescarga <= 0) {
    // Without a discharge, a single concentration or load stops the save, as it would have no
    // discharge to belong to. The total volume and the totals by parameter are the report's, so
    // they can still be stored.
    for (const RenglonParametro& r : renglones)
      if (!r.concentracion.trimmed().isEmpty() || !r.carga.trimmed().isEmpty()) {
        Avisa_Sin_Descarga();
        return false;
      }
  }
  const QString total = txtVolumenTotal->Text().trimmed();
  // A transfer needs the total volume, and a typed 0 counts as missing. The cursor is sent to the
  // box so that the user can fill it in.
  if (bTransferencia && (total.isEmpty() || core::Lee_Numero(total).valor == 0)) {
    ui::MsgBox(QStringLiteral("Capture el volumen total anual de descargas de agua (sección 3.2.2)."),
               ui::vbOKOnly);
    txtVolumenTotal->setEnabled(true);
    txtVolumenTotal->setFocus();
    return false;
  }
  // This is a warning, not a ban: only the answer No stops the save. The discharge's volume is
  // captured in litres and the total in cubic metres, so the question shows the sum in m3.
  if (const auto revision =
          Revisa_Volumen_Total(base, clave, iDescarga, txtVolumen->Text(), txtVolumenTotal->Text());
      revision && revision->pregunta &&
      ui::MsgBox(QStringLiteral("La suma del volumen de las descargas (emisiones de la sección 3.2.3, ") +
                     core::Texto_Numero(revision->sumaM3) + QStringLiteral(" m3) debe ser aproximado al ") +
                     QStringLiteral("\"Volumen total anual de descargas\" (sección 3.2.2, ") +
                     txtVolumenTotal->Text() + QStringLiteral(" m3), ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Emisiones de Agua")) == ui::vbNo)
    return false;

  // Missing loads come from the volume being saved with them. Without a volume there is nothing
  // to compute them from: they stay empty, so that a later save with the volume fills them.
  if (const QString volumen = txtVolumen->Text().trimmed(); !volumen.isEmpty()) {
    Completa_Cargas(renglones, core::Numero_O_Cero(volumen, QStringLiteral("Volumen")));
    // The loads go back to the grid before the write, so the user sees the same values that are
    // about to be stored.
    for (size_t i = 0; i < renglones.size(); ++i)
      mshGrid->SetTextMatrix(kPrimerDatoSec3_22_temp + int(i), 4, renglones[i].carga);
  }

  bool conTotales = false;
  if (!ui::Ejecuta_Orden(
          ui::ClaseOrden::Guardado, QStringLiteral("frmSec3_22_temp Guarda"),
          [&] {
            // The comparison with the tag tells the write whether the total volume differs from
            // the one loaded: with "500" in both it is false, with "600" in the box it is true.
            conTotales = Guarda_Parametros(base, clave, g.gnAnioReporte, iDescarga, total,
                                           total != txtVolumenTotal->Tag(), txtVolumen->Text(), renglones);
          },
          [](const std::exception& e) {
            ui::MsgBox(
                QStringLiteral("No se pudieron guardar los datos de la descarga; los datos guardados no se "
                               "modificaron.\r\n") +
                    ui::Descripcion_Error_Sistema(e),
                ui::vbExclamation, QStringLiteral("Error al guardar"));
          }))
    return false;
  // From here the typed total is the stored one; with the old tag the next save would treat it as
  // changed again.
  txtVolumenTotal->SetTag(total);
  if (iDescarga > 0) Dibujo_De_Guardado(1);
  // Missing totals bring a reminder after the data is stored, and the save still counts as done.
  // Transfers are spared it because their total columns are closed.
  if (!conTotales && !bTransferencia)
    ui::MsgBox(QStringLiteral("La cantidad y/o unidad del Total de Descargas son datos obligatorios.\n\r"
                              "Recuerde que puede hacer los cálculos automáticamente."),
               ui::vbOKOnly);
  return true;
}

// Judges the report as stored, reading the database and not the grid, which is why it comes after
// the write. Criteria are registered whether they pass or not, so a result that has since changed
// is replaced by the present one.
void frmSec3_22_temp::Evalua_Criterios() {
  auto& g = core::G();
  auto& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  core::Registra_Criterio(
      125, Criterio125(base, clave).pasa,
      QStringLiteral("Verificar volumen total anual de descargas de aguas residuales en cuerpos "
                     "receptores"));
  // Criteria about the norms come in pairs from one call: the first result is for NOM-001 and the
  // second for NOM-002.
  const auto [c127, c206] = Criterios127_206(base, clave);
  const auto aviso_norma = [](const QStringList& l) {
    return QStringLiteral("Revisar que no falten contaminantes a reportar en la(s) descarga(s): ") +
           Lista(l) + QStringLiteral(". Verifique los que se habilitan en rojo en la Tabla 3.2.3.");
  };
  core::Registra_Criterio(127, c127.pasa, QStringLiteral("Verificar reporte de parámetros NOM-001"),
                          Sustituye(QStringLiteral("XX"), Lista(c127.lista)), false, aviso_norma(c127.lista));
  core::Registra_Criterio(206, c206.pasa, QStringLiteral("Verificar reporte de parámetros NOM-002"),
                          Sustituye(QStringLiteral("XX"), Lista(c206.lista)), false, aviso_norma(c206.lista));
  const auto c128 = Criterio128(base, clave);
  core::Registra_Criterio(128, c128.pasa, QStringLiteral("Verificar valores de emisión"),
                          Sustituye(QStringLiteral("X (A, B, C)"), Lista(c128.lista)));
  core::Registra_Criterio(131, Criterio131(base, clave).pasa,
                          QStringLiteral("Verificar volumen de descargas"));
  const auto [c132, c207] = Criterios132_207(base, clave);
  const auto aviso_llenado = [](const QStringList& l) {
    return QStringLiteral(
               "Reportar en la Tabla 3.2.3, el volumen de la descarga y las concentraciones de los "
               "parámetros correspondientes para la(s) descargas(s): ") +
           Lista(l) + QStringLiteral(". Verifique si le aplican los que se habilitan en rojo.");
  };
  // Here the mark is a whole phrase: with discharges 2 and 5 listed, "las descargas 1, 2, 3"
  // becomes "la(s) descarga(s): 2, 5".
  core::Registra_Criterio(132, c132.pasa, QStringLiteral("Verificar llenado de datos de emiciones"),
                          Sustituye(QStringLiteral("las descargas 1, 2, 3"),
                                    QStringLiteral("la(s) descarga(s): ") + Lista(c132.lista)),
                          false, aviso_llenado(c132.lista));
  core::Registra_Criterio(207, c207.pasa, QStringLiteral("Verificar llenado de datos de transferencias"),
                          Sustituye(QStringLiteral("las descargas 1, 2, 3"),
                                    QStringLiteral("la(s) descarga(s): ") + Lista(c207.lista)),
                          false, aviso_llenado(c207.lista));
  core::Registra_Criterio(133, Criterio133(base, clave).pasa,
                          QStringLiteral("Verificar valores de emisión anual total"));
  // The mark must match the message character for character, since a text that is not found is
  // left unreplaced. This one has no spaces after the commas, unlike that of criterion 128.
  const auto c134 = Criterio134(base, clave);
  core::Registra_Criterio(134, c134.pasa, QStringLiteral("Verificar valores de concentración"),
                          Sustituye(QStringLiteral("X (A,B,C)"), Lista(c134.lista)), true);
}

// The reload empties the grid of the deleted values and takes a new baseline, so unsaved typing
// goes as well.
void frmSec3_22_temp::Elimina_Datos_Descarga() {
  auto& g = core::G();
  Elimina_Parametros(g.gdbBase, g.gsReporte[0], iDescarga);
  Llena_Descarga();
}

void frmSec3_22_temp::cmdEliminar_Click() {
  if (ui::MsgBox(QStringLiteral("Esta acción borrará los datos asociados a la descarga:") +
                     QString::number(iDescarga) + QStringLiteral("\r\n¿Desea continuar?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Desea continuar?")) == ui::vbNo)
    return;
  Elimina_Datos_Descarga();
}

// Appends an empty row for a parameter outside the catalogue and leaves the cursor on its name.
// Llena_Descarga calls it too, with bAjustaCelda false, so the flag is restored to what it was.
void frmSec3_22_temp::cmdAgregaOtro_Click() {
  const bool ajusta = bAjustaCelda;
  bAjustaCelda = false;
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRowHeight(fila, Combo1->Height());
  mshGrid->SetRow(fila);
  mshGrid->SetCol(2);
  mshGrid->SetCellBackColor(kColorNuevo);
  mshGrid->SetCellAlignment(ui::FlexGrid::flexAlignLeftCenter);
  // "X" marks the row as not stored yet. Not being a number, it also keeps Es_Renglon_Catalogo
  // from counting the row as part of the catalogue.
  mshGrid->SetTextMatrix(fila, 1, QStringLiteral("X"));
  if (bTransferencia) {
    mshGrid->Pinta_Celda(fila, kColCantidad, kColorGris);
    mshGrid->Pinta_Celda(fila, kColUnidad, kColorGris);
  }
  bAjustaCelda = ajusta;
}

// Removes the added row under the cursor; catalogue rows are refused. A stored parameter is
// deleted from the database at once, after a question, without waiting for a save.
void frmSec3_22_temp::cmdEliminaOtro_Click() {
  const int fila = mshGrid->Row();
  if (fila < Primer_Renglon_Otro() || fila >= mshGrid->Rows()) return;
  const QString nombre = mshGrid->TextMatrix(fila, 1);
  // A row still marked "X" exists in the grid alone, so it goes without a question. Its removal is
  // not taken into the baseline.
  if (nombre.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) {
    mshGrid->RemoveItem(fila);
    return;
  }
  auto& g = core::G();
  if (!Existe_Otro_Parametro(g.gdbBase, g.gsReporte[0], nombre)) return;
  if (ui::MsgBox(QStringLiteral("Se eliminará este parámetro de la base de datos\r\n¿Desea continuar?"),
                 ui::vbYesNo | ui::vbQuestion,
                 QStringLiteral("Se eliminará de la base de datos")) != ui::vbYes)
    return;
  // The parameter leaves the database with its row, so its going is no edit of its own.
  const bool sinCambios = !cambios_.Hay_Cambios();
  Elimina_Otro_Parametro(g.gdbBase, g.gsReporte[0], nombre);
  mshGrid->RemoveItem(fila);
  // The baseline is retaken only if nothing was pending before the deletion. Otherwise the user's
  // other edits would be taken as saved and the form would close without asking about them.
  if (sinCambios) cambios_.Toma_Guardado();
}

// Computes the current discharge's loads into the grid without storing them. The new values differ
// from the baseline, so they count as pending changes until the user saves.
void frmSec3_22_temp::CmdEmisionesXDescarga_Click() {
  if (ui::MsgBox(QStringLiteral("Se calculará automáticamente la ") +
                     (bTransferencia ? QStringLiteral("transferencia") : QStringLiteral("emisión")) +
                     QStringLiteral(" de la descarga ") + QString::number(iDescarga) +
                     QStringLiteral(". ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Cálculos")) != ui::vbYes)
    return;
  // The volume in the box is the one the save stores beside these loads, so the loads follow it.
  if (!core::Confirma_Numero(*txtVolumen)) return;
  std::vector<RenglonParametro> renglones = Renglones_Grid();
  // The headings give the units: concentrations in mg/L and the volume in L/year, hence loads in
  // mg/year. The save uses Completa_Cargas instead, which is for the loads that are missing.
  Calcula_Cargas(renglones, core::Lee_Numero(txtVolumen->Text()).valor);
  for (size_t i = 0; i < renglones.size(); ++i)
    mshGrid->SetTextMatrix(kPrimerDatoSec3_22_temp + int(i), 4, renglones[i].carga);
}

void frmSec3_22_temp::cmdCalcular_Click() {
  if (ui::MsgBox(QStringLiteral("Se calculará automáticamente el total de las descargas , ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Cálculos")) != ui::vbYes)
    return;
  // The totals sum the loads as stored: typed ones count only once saved.
  if (cambios_.Hay_Cambios()) {
    if (ui::MsgBox(QStringLiteral("Los totales se calculan con las cargas guardadas y hay cambios sin guardar en "
                                  "la tabla: se guardarán antes de calcular. ¿Desea continuar?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Cálculos")) != ui::vbYes)
      return;
    cmdGuardar_Click();
    // Changes still pending mean the save was stopped by a check, an answer or an error, and
    // totals computed now would not match the grid.
    if (cambios_.Hay_Cambios()) return;
  }
  auto& g = core::G();
  const auto renglones = Renglones_Grid();
  const auto totales = Totales_Transferencias(g.gdbBase, g.gsReporte[0], renglones);
  if (!totales) {
    // Without a transfer discharge nothing was measured: no total is written for any parameter.
    ui::MsgBox(
        QStringLiteral("Verifique que existan datos de volumen de agua para poder realizar el calculo."),
        ui::vbInformation, QStringLiteral("Cálculo Total Emisiones"));
    return;
  }
  // The user's column is kept for the loop, whose row moves would otherwise be the only trace of
  // where the cursor stood; it ends on the last row.
  const int col = mshGrid->Col();
  for (size_t i = 0; i < totales->size(); ++i) {
    const int fila = kPrimerDatoSec3_22_temp + int(i);
    // A total of 0 empties both the quantity and the unit, so no row is left with a unit and no
    // number.
    const double t = (*totales)[i];
    mshGrid->SetTextMatrix(fila, kColCantidad, t != 0 ? core::Texto_Numero(t) : QString());
    mshGrid->SetTextMatrix(fila, kColUnidad, t != 0 ? QStringLiteral("mg") : QString());
    // The move is kept from mshGrid_EnterCell, which would send the cursor elsewhere; the modified
    // marker then goes to this row.
    bAjustaCelda = false;
    mshGrid->SetRow(fila);
    mshGrid->SetCol(col);
    bAjustaCelda = true;
    Dibujo_De_Modificado();
  }
}

void frmSec3_22_temp::Oculta_Controles_Edicion() {
  lstDescargas->SetVisible(false);
  txtCantidad->SetVisible(false);
  lstCATUNID->SetVisible(false);
}

// The editors must be hidden before this is called. Emptying txtCantidad while it shows would run
// its Change handler and blank the current cell.
void frmSec3_22_temp::Limpia_Controles_Edicion() {
  Ignora_Errores([&] { txtCantidad->SetText(QString()); });
  Ignora_Errores([&] {
    // Passing through the first entry before deselecting takes the list back to its start, so the
    // next cell does not open it on the last cell's choice.
    lstCATUNID->SetListIndex(0);
    lstCATUNID->SetListIndex(-1);
  });
  Ignora_Errores([&] { Pon_Texto_Caja(*txtVolumen, QString()); });
}

void frmSec3_22_temp::mshGrid_Scroll() {
  // A volume typed and not saved yet survives the scroll.
  const QString volumen = txtVolumen->Text();
  // Hiding comes before clearing, so the cleared editors do not write into the cell. The heading
  // controls are then placed again, because scrolling moved the cells they lie on.
  Oculta_Controles_Edicion();
  Limpia_Controles_Edicion();
  Ubica_Controles_Encabezado();
  Ignora_Errores([&] { Pon_Texto_Caja(*txtVolumen, volumen); });
}

// Opens the discharge list right under the chooser, with the same width, and gives it the focus so
// that leaving it closes it.
void frmSec3_22_temp::optDescargas_Click() {
  if (!optDescargas->isVisible()) return;
  lstDescargas->SetLeft(optDescargas->Left());
  lstDescargas->SetWidth(optDescargas->Width());
  lstDescargas->SetTop(optDescargas->Top() + optDescargas->Height());
  lstDescargas->SetHeight(1500);
  lstDescargas->SetVisible(true);
  lstDescargas->raise();
  lstDescargas->setFocus();
  // The volume box lies where the list drops down, so it steps aside until lstDescargas_LostFocus
  // brings it back.
  txtVolumen->SetVisible(false);
}

void frmSec3_22_temp::lstDescargas_Click() {
  // A selection made by code while the list is hidden is ignored, except for the one Form_Load
  // makes.
  if (!lstDescargas->isVisible() && !bAbriendo) return;
  const int i = lstDescargas->ListIndex();
  if (i < 0) {
    iDescarga = -1;
    return;
  }
  // When the user does not agree to leave the discharge, the list closes and the grid stays on the
  // one shown, with its edits.
  if (!bAbriendo && !Confirma_Cambio_Descarga(i)) {
    lstDescargas_LostFocus();
    return;
  }
  // The file is taken for reading before the discharge on display changes.
  const core::LlenadoEntero llenado(*this);
  const QString entrada = lstDescargas->List(i);
  optDescargas->SetTag(entrada);
  optDescargas->SetCaption(QStringLiteral("Descarga:") + entrada);
  // The number has to be set before Llena_Descarga, which loads whatever discharge iDescarga
  // names.
  iDescarga = Numero_De_Entrada(entrada);
  Llena_Descarga();
  CmdEmisionesXDescarga->setEnabled(true);
  cmdCalcular->setEnabled(true);
}

// The save reads from the list whether the discharge is a transfer, so the question is asked with
// the shown discharge chosen there again.
bool frmSec3_22_temp::Confirma_Cambio_Descarga(int nueva) {
  if (!cambios_.Hay_Cambios()) return true;
  // Signals are blocked because changing the index raises Click, and lstDescargas_Click would call
  // this method again.
  auto elige = [this](int indice) {
    const QSignalBlocker sinEventos(lstDescargas);
    lstDescargas->SetListIndex(indice);
  };
  // If the shown discharge is not in the list, -1 leaves nothing selected.
  int anterior = -1;
  for (int j = 0; j < lstDescargas->ListCount(); ++j)
    if (Numero_De_Entrada(lstDescargas->List(j)) == iDescarga) anterior = j;
  elige(anterior);
  // Say discharge 1 is shown and the user picks 2: the list goes back to 1 while the question, and
  // a save if chosen, take place. On false it stays on 1, and on true it moves to 2 for the caller
  // to load.
  if (!Pregunta_Cambios()) return false;
  elige(nueva);
  return true;
}

void frmSec3_22_temp::lstDescargas_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    // Row 2 is a heading, and mshGrid_EnterCell turns it into the first data row, so Enter ends on
    // the first concentration. Giving the grid the focus then closes the list.
    mshGrid->SetCol(3);
    mshGrid->SetRow(2);
    mshGrid->setFocus();
    KeyAscii = 0;
  } else if (KeyAscii == 27) {
    KeyAscii = 0;
    // The list is closed before the focus moves. The LostFocus that follows finds it hidden and
    // returns at once.
    lstDescargas_LostFocus();
    mshGrid->setFocus();
  }
}

void frmSec3_22_temp::lstDescargas_LostFocus() {
  if (!lstDescargas->isVisible()) return;
  lstDescargas->SetVisible(false);
  optDescargas->SetValue(false);
  txtVolumen->SetVisible(true);
}

// The form's own moves of the current cell (markers, colours, new rows) are left alone.
void frmSec3_22_temp::mshGrid_EnterCell() {
  if (!bAjustaCelda) return;
  const int fila = mshGrid->Row();
  const int col = mshGrid->Col();
  // The top heading opens the discharge list, so columns 3 to 5 of row 0 are one stop, at column
  // 3.
  if (fila == 0 && col >= 3 && col <= 5) {
    if (col != 3) mshGrid->SetCol(3);
    return;
  }
  // Totals are closed in a transfer. The method returns after moving, because the move itself
  // enters the new cell and runs the other rules.
  if (bTransferencia && (col == kColCantidad || col == kColUnidad)) {
    mshGrid->SetCol(3);
    return;
  }
  // Added rows are left out of the rules below, since their name in column 2 has to be reachable.
  if (fila >= Primer_Renglon_Otro()) return;
  if (fila <= 2 && mshGrid->Rows() > kPrimerDatoSec3_22_temp) mshGrid->SetRow(kPrimerDatoSec3_22_temp);
  // Catalogue names are not editable, so the cursor goes on to the concentration: a click on row
  // 2, column 2 ends on row 3, column 3.
  if (mshGrid->Col() <= 2) mshGrid->SetCol(3);
}

void frmSec3_22_temp::Abre_Editor(ui::TextBox& editor, int KeyAscii) {
  core::Ubica_Control_En_Celda(*mshGrid, editor, mshGrid->Row(), mshGrid->Col());
  // An editor that could not be shown over the cell gets neither the focus nor the key, and the
  // cell stays as it was.
  if (!editor.isVisible() || !editor.isEnabled()) return;
  editor.setFocus();
  // The key is typed through the editor's own rules, so a key it refuses never wipes a value.
  core::Inicia_Editor_Texto(editor, mshGrid->Text().trimmed(), KeyAscii);
}

void frmSec3_22_temp::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  const int fila = mshGrid->Row();
  // The key is kept before it is zeroed: zero stops the grid from using it, and the editor still
  // needs it as its first character.
  const int tecla = KeyAscii;
  KeyAscii = 0;
  switch (mshGrid->Col()) {
    // The name can be typed in added rows alone; in a catalogue row the key is dropped.
    case 2:
      if (fila >= Primer_Renglon_Otro()) Abre_Editor(*txtOtro, tecla);
      break;
    case 3:
    case 4:
      // In these columns the data rows open the number editor, while the top heading opens the
      // discharge list with the keyboard.
      if (fila > 1) {
        if (Avisa_Sin_Descarga()) break;
        Abre_Editor(*txtCantidad, tecla);
      } else {
        core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstDescargas, fila, mshGrid->Col());
        if (lstDescargas->isVisible() && lstDescargas->isEnabled()) {
          core::Selecciona_Elemento_Lista(*lstDescargas, mshGrid->Text(), true);
          lstDescargas->setFocus();
        }
        core::Inicia_Lista_Con_Tecla(*lstDescargas, tecla);
      }
      break;
    // Totals are the report's and not a single discharge's, so unlike the columns before they do
    // not ask for one to be chosen.
    case kColCantidad:
      Abre_Editor(*txtTotal, tecla);
      break;
    case kColUnidad:
      core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATUNID, fila, kColUnidad);
      if (lstCATUNID->isVisible() && lstCATUNID->isEnabled()) {
        core::Selecciona_Elemento_Lista(*lstCATUNID, mshGrid->Text(), true);
        lstCATUNID->setFocus();
      }
      core::Inicia_Lista_Con_Tecla(*lstCATUNID, tecla);
      break;
    default:
      break;
  }
}

// Concentrations and loads belong to one discharge: without one chosen they would be stored
// nowhere. True, with the message, when there is none.
bool frmSec3_22_temp::Avisa_Sin_Descarga() {
  if (iDescarga > 0) return false;
  ui::MsgBox(lstDescargas->ListCount() > 0
                 ? QStringLiteral("Elija primero la descarga en el encabezado de la tabla: las concentraciones y "
                                  "las cargas se guardan con su descarga.")
                 : QStringLiteral("El reporte no tiene descargas: capture primero la descarga en la tabla 3.2.1; "
                                  "las concentraciones y las cargas se guardan con su descarga."),
             ui::vbInformation, kTituloVerifique);
  return true;
}

void frmSec3_22_temp::mshGrid_KeyDown(int& KeyCode, int) {
  // The marker and the row's key live in the fixed columns; only data cells are cleared.
  if (KeyCode != 46 || mshGrid->Col() < 2 || mshGrid->Row() < kPrimerDatoSec3_22_temp) return;
  // The cell is emptied without an editor, so no Change handler runs and the row has to be marked
  // here.
  mshGrid->SetText(QString());
  Dibujo_De_Modificado();
}

// The order matters: emptying the box raises Change, and the handlers ignore a hidden box. Emptied
// while visible, a number box would wipe the value just typed in the cell.
void frmSec3_22_temp::Cierra_Editor(ui::TextBox& editor) {
  editor.SetVisible(false);
  editor.SetText(QString());
}

// From a load the cursor moves to the next row's concentration, wrapping to the first row.
void frmSec3_22_temp::Pasa_A_Renglon_Siguiente(int columna) {
  const int fila = mshGrid->Row();
  // In a grid of 20 rows, row 19 is the last and leads back to row 3; row 5 leads to row 6.
  mshGrid->SetRow(fila >= mshGrid->Rows() - 1 ? kPrimerDatoSec3_22_temp : fila + 1);
  mshGrid->SetCol(columna);
}

void frmSec3_22_temp::txtCantidad_Change() {
  // Changes made while the box is hidden, such as Cierra_Editor emptying it, are not the user's
  // and must not reach the cell.
  if (!txtCantidad->isVisible()) return;
  // The keys were checked as they came: the cell shows the text, codes in capitals.
  mshGrid->SetText(txtCantidad->Text().trimmed().toUpper());
  Dibujo_De_Modificado();
}

// Esc and Enter give a cell box's focus back to the grid, the cell keeping what the box wrote:
// Esc leaves the cursor on the cell, Enter empties the box and lets `avanza` move the cursor on.
// True when the key was one of the two.
bool frmSec3_22_temp::Deja_Editor(ui::TextBox& editor, int& KeyAscii, const std::function<void()>& avanza) {
  if (KeyAscii == 27) {
    KeyAscii = 0;
    // The box is hidden with its text still in it, so no Change is raised and the cell is left
    // alone.
    editor.SetVisible(false);
    // The cursor has not moved, so no cell event comes by itself and the rules are run by hand.
    mshGrid_EnterCell();
    mshGrid->setFocus();
    return true;
  }
  if (KeyAscii == 13) {
    KeyAscii = 0;
    // The box closes before the cursor advances, because its Change handler writes to whatever
    // cell is current.
    Cierra_Editor(editor);
    avanza();
    mshGrid->setFocus();
    return true;
  }
  return false;
}

void frmSec3_22_temp::txtCantidad_KeyPress(int& KeyAscii) {
  // A number that is not accepted keeps the editor open, with the key dropped, so that the user
  // can correct it in place.
  if (KeyAscii == 13 && !core::Confirma_Numero(*txtCantidad, kReglaCantidad)) {
    KeyAscii = 0;
    return;
  }
  // Enter goes through the data in reading order: from row 5, column 3 to its load in column 4,
  // and from there to row 6, column 3.
  const bool dejado = Deja_Editor(*txtCantidad, KeyAscii, [this] {
    if (mshGrid->Col() == 4)
      Pasa_A_Renglon_Siguiente(3);
    else
      mshGrid->SetCol(4);
  });
  if (!dejado) core::Filtra_Tecla_Numero(*txtCantidad, KeyAscii, kReglaCantidad);
}

void frmSec3_22_temp::txtTotal_Change() {
  if (!txtTotal->isVisible()) return;
  mshGrid->SetText(txtTotal->Text().trimmed());
  Dibujo_De_Modificado();
}

// Works like the concentration box, but with the default rule: a total takes no N, NA or ND.
void frmSec3_22_temp::txtTotal_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13 && !core::Confirma_Numero(*txtTotal)) {
    KeyAscii = 0;
    return;
  }
  const bool dejado = Deja_Editor(*txtTotal, KeyAscii, [this] {
    mshGrid->AvanzaColVisible();
  });
  if (!dejado) core::Filtra_Tecla_Numero(*txtTotal, KeyAscii);
}

void frmSec3_22_temp::txtOtro_Change() {
  if (!txtOtro->isVisible()) return;
  const QString t = txtOtro->Text().trimmed();
  // Empty text is not passed on, so the cell keeps the last name written; the Delete key on the
  // cell itself clears it.
  if (t.isEmpty()) return;
  // "X" marks a row not stored yet and numbers are catalogue keys, so neither can name a parameter.
  const bool reservado = t.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 || core::Es_Numerico(t);
  // The test runs at every keystroke, so a name may begin with digits: for "12A" the cell stays
  // blank at "1" and "12" and takes the name at "12A".
  mshGrid->SetText(reservado ? QString() : t);
  Dibujo_De_Modificado();
}

void frmSec3_22_temp::txtOtro_KeyPress(int& KeyAscii) {
  // Backspace is let through here because it is not in the set of name characters and the filter
  // would refuse it.
  if (Deja_Editor(*txtOtro, KeyAscii, [this] { mshGrid->SetCol(3); }) || KeyAscii == 8) return;
  // The key is judged in capitals but the name keeps the letters as typed.
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kTeclasNombre);
}

// Leaving with the mouse loses nothing, as the cell was written while typing. The number is not
// confirmed on this path; the save checks the grid's numbers again.
void frmSec3_22_temp::Editor_LostFocus(ui::TextBox& editor) {
  if (editor.isVisible()) Cierra_Editor(editor);
}

void frmSec3_22_temp::lstCATUNID_Click() {
  // The handlers below reset the selection of the hidden list, and that must not write a unit into
  // the cell.
  if (!lstCATUNID->isVisible() || lstCATUNID->ListIndex() < 0) return;
  const QString codigo = core::Codigo_De_Elemento(lstCATUNID->List(lstCATUNID->ListIndex()));
  mshGrid->SetText(codigo.isEmpty() ? QStringLiteral(" ") : codigo);
  Dibujo_De_Modificado();
}

void frmSec3_22_temp::lstCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    // The list has to be hidden before its selection is reset. While it shows, going through entry
    // 0 would raise Click and put the first unit in the cell.
    lstCATUNID->SetVisible(false);
    lstCATUNID->SetListIndex(0);
    lstCATUNID->SetListIndex(-1);
    Pasa_A_Renglon_Siguiente(kColCantidad);
    mshGrid->setFocus();
  } else if (KeyAscii == 27) {
    KeyAscii = 0;
    lstCATUNID->SetVisible(false);
    mshGrid->setFocus();
  }
}

void frmSec3_22_temp::lstCATUNID_LostFocus() {
  if (!lstCATUNID->isVisible()) return;
  // As with Enter, hiding comes first, so that the reset leaves the chosen unit in the cell.
  lstCATUNID->SetVisible(false);
  lstCATUNID->SetListIndex(0);
  lstCATUNID->SetListIndex(-1);
}

// Esc brings back the stored total from the tag and leaves the box. Enter moves on to the
// discharge's volume, but only with a number that is accepted.
void frmSec3_22_temp::txtVolumenTotal_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    case 27:
      KeyAscii = 0;
      txtVolumenTotal->SetText(txtVolumenTotal->Tag());
      mshGrid->setFocus();
      return;
    case 13:
      KeyAscii = 0;
      if (core::Confirma_Numero(*txtVolumenTotal)) txtVolumen->setFocus();
      return;
    default:
      core::Filtra_Tecla_Numero(*txtVolumenTotal, KeyAscii);
  }
}

void frmSec3_22_temp::txtVolumenTotal_Change() {
  // Text put in by Pon_Texto_Caja is a load and not an edit, so it leaves the marker alone.
  if (bCargando) return;
  Dibujo_De_Modificado();
}

// Esc restores the stored volume and stays in the box, while Enter confirms it and goes to the
// first concentration.
void frmSec3_22_temp::txtVolumen_KeyPress(int& KeyAscii) {
  switch (KeyAscii) {
    case 27:
      KeyAscii = 0;
      txtVolumen->SetText(txtVolumen->Tag().trimmed());
      return;
    case 13:
      KeyAscii = 0;
      if (!core::Confirma_Numero(*txtVolumen)) return;
      mshGrid->SetRow(kPrimerDatoSec3_22_temp);
      mshGrid->SetCol(3);
      mshGrid->setFocus();
      return;
    default:
      // Characters are refused with a message when there is no discharge to hold the volume.
      // Control keys such as Backspace, below 32, pass on to the filter without it.
      if (KeyAscii >= 32 && Avisa_Sin_Descarga()) {
        KeyAscii = 0;
        return;
      }
      core::Filtra_Tecla_Numero(*txtVolumen, KeyAscii);
  }
}

void frmSec3_22_temp::txtVolumen_Change() {
  if (bCargando) return;
  Dibujo_De_Modificado();
}

}  // namespace zqv::sec3
