/*
 * Lets the user edit the equipment record of one diagram process together with its fuel rows.
 * Loading turns the shown number left in gsSeleccion[0] into the stored process key, fills the
 * lists and then shows the record. Saving runs the other way: the controls are gathered into an
 * EquipoProceso, checked for gaps, stored and read back. Fuel cells are edited through two lists
 * and a text box that float over the grid and write into its current cell as they change, so the
 * grid's row and column are state they all share. Hiding these editors before resetting them keeps
 * a reset from reaching the cell.
 */
#include "sections/sec2/equipos/frmSec1_1Pop2_11.h"

#include <QApplication>

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/DialogosDiagrama.h"

namespace zqv::sec2 {

namespace {

using core::G;

constexpr int kAnchoSec1_1Pop2_11 = 4935;
constexpr int kAltoSec1_1Pop2_11 = 6690;
// Stored emission codes, in the order of the option buttons: position 0 is "C" for Conducida, 1 is
// "F" for Fugitiva, 2 is "A" for Al aire libre. Reading and saving both go by position, so a
// change of order here must be matched in the captions of Crea_Controles.
const char* const kEmisiones[3] = {"C", "F", "A"};
const QString kTipEquipo = QStringLiteral(
    "Equipo (proceso, maquinaria o actividad), en la cual se generan contaminantes atmosféricos");
const QString kTipTiempo =
    QStringLiteral("Tiempo de operación del equipo o tiempo de duración de la actividad contaminante");
const QString kTipCapacidad = QStringLiteral(
    "Capacidad térmica nominal del equpo de combustión tal como es definida por el fabricante");

ui::Label* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, int w,
                    int h = 225) {
  auto* l = new ui::Label(padre, nombre, texto);
  l->Move(x, y, w, h);
  return l;
}

// A number typed with thousands commas is shown without them once the box is left; its digits
// stay as typed (no decimal is cut), and a text that is no number stays for the save to refuse.
void Limpia_Tecleado(ui::TextBox& caja) {
  // The text is replaced only when the number is valid and its clean form differs, so a box
  // already holding 1200 is not written again, while 1,200 becomes 1200.
  const core::NumeroLeido n = core::Lee_Numero(caja.Text());
  if (n.Es_Valido() && n.texto != caja.Text()) caja.SetText(n.texto);
}

}  // namespace

// The controls come first because the header leaves their pointers uninitialised. The two
// callbacks run later, on closing: one compares the content with the last snapshot, the other
// saves through the same handler as the button, with the same checks.
frmSec1_1Pop2_11::frmSec1_1Pop2_11() : Forma(QStringLiteral("frmSec1_1Pop2_11"), true) {
  Crea_Controles();
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
}

// Gathers the texts that cambios_ compares to tell whether something was edited. A new box on the
// form should take part unless it only mirrors other data, as the two excluded here do.
QStringList frmSec1_1Pop2_11::Contenido() const {
  // The cell editor mirrors its cell; the point is the process's own.
  QStringList contenido =
      core::Contenido_Controles(*this, [this](const QWidget& w) { return &w == TxtCapCom || &w == txtPunto; });
  // The fuels live in grid cells rather than in boxes of their own, so they are appended
  // separately.
  contenido << core::Contenido_Grid(*msfGrid, 1, {}, 1, 3);
  return contenido;
}

// Creates the controls, places them and connects their signals; no data is read here. The
// catalogues and the record wait for Form_Load, when the process is known.
void frmSec1_1Pop2_11::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(QStringLiteral("Características de la Maq. Equipo o Act. que Genera Cont."));
  SetKeyPreview(false);
  QFont negrita = font();
  negrita.setBold(true);
  auto* titulo = Etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Sección 2.1.1"), 120, 60, 4500);
  titulo->setFont(negrita);
  Etiqueta(this, QStringLiteral("Label2"),
           QStringLiteral("Equipo de combustión y/o actividad que genera emisiones a la atmósfera"), 120, 300,
           4600, 400)
      ->setWordWrap(true);
  Etiqueta(this, QStringLiteral("Label3"), QStringLiteral("Punto de generación"), 120, 740, 1800);
  txtPunto = new TextBox(this, QStringLiteral("txtPunto"));
  txtPunto->Move(1980, 700, 900, 285);
  txtPunto->SetLocked(true);
  auto* lblEquipo =
      Etiqueta(this, QStringLiteral("Label4"),
               QStringLiteral("Nombre de la maq., equipo o act. que genera contaminantes"), 120, 1040, 4600);
  lblEquipo->SetToolTipText(kTipEquipo);
  cboCATEQUIPO = new ComboBox(this, QStringLiteral("cboCATEQUIPO"), vbComboDropdownList);
  cboCATEQUIPO->Move(120, 1290, 4600, 315);
  cboCATEQUIPO->SetToolTipText(kTipEquipo);
  lblOtros = Etiqueta(this, QStringLiteral("lblOtros"), QString(), 120, 1680, 1000);
  txtOtros = new TextBox(this, QStringLiteral("txtOtros"));
  txtOtros->Move(1140, 1640, 3580, 285);
  txtOtros->SetToolTipText(kTipEquipo);
  auto* lblTiempo = Etiqueta(this, QStringLiteral("Label5"),
                             QStringLiteral("Tiempo de operación (Horas/Año)."), 120, 2040, 3000);
  lblTiempo->SetToolTipText(kTipTiempo);
  TxtTmeOper = new TextBox(this, QStringLiteral("TxtTmeOper"));
  TxtTmeOper->Move(3180, 2000, 1540, 285);
  TxtTmeOper->SetToolTipText(kTipTiempo);
  auto* marco = new Frame(this, QStringLiteral("Frame1"), QStringLiteral("Tipo de emisión"));
  marco->Move(120, 2360, 4600, 540);
  const char* captions[3] = {"Conducida", "Fugitiva", "Al aire libre"};
  // The three buttons share a name and are told apart by index. Their left edges fall at 120, 1620
  // and 3120, and the last one ends at 4560, inside the frame's 4600.
  for (int i = 0; i < 3; ++i) {
    OptTipoEmis[i] = new OptionButton(marco, QStringLiteral("OptTipoEmis"), QString::fromUtf8(captions[i]));
    OptTipoEmis[i]->SetIndex(i);
    OptTipoEmis[i]->Move(120 + i * 1500, 240, 1440, 255);
  }
  auto* lblCapacidad =
      Etiqueta(this, QStringLiteral("Label6"), QStringLiteral("Capacidad del equipo"), 120, 3020, 1800);
  lblCapacidad->SetToolTipText(kTipCapacidad);
  TxtCanEq = new TextBox(this, QStringLiteral("TxtCanEq"));
  TxtCanEq->Move(1980, 2980, 1200, 285);
  TxtCanEq->SetToolTipText(kTipCapacidad);
  CboUniEq = new ComboBox(this, QStringLiteral("CboUniEq"), vbComboDropdownList);
  CboUniEq->Move(3240, 2980, 1480, 315);
  Etiqueta(this, QStringLiteral("Label7"), QStringLiteral("Tipo de quemador"), 120, 3420, 1800);
  cboCATTIQUE = new ComboBox(this, QStringLiteral("cboCATTIQUE"), vbComboDropdownList);
  cboCATTIQUE->Move(1980, 3380, 2740, 315);
  lblTipoQuemador =
      Etiqueta(this, QStringLiteral("lblTipoQuemador"), QStringLiteral("Especifique"), 120, 3800, 1800);
  txtTipoQuemador = new TextBox(this, QStringLiteral("txtTipoQuemador"));
  txtTipoQuemador->Move(1980, 3760, 2740, 285);
  Etiqueta(this, QStringLiteral("Label8"), QStringLiteral("Consumo anual de combustible(s)"), 120, 4140,
           4600);
  msfGrid = new FlexGrid(this);
  msfGrid->setObjectName(QStringLiteral("msfGrid"));
  msfGrid->Move(120, 4400, 4600, 1380);
  // Column 0 is fixed and carries the row number; columns 1 to 3 are fuel type, quantity and unit.
  // Abre_Editor, Datos_Capturados and Llena_Combustibles all rely on this order.
  msfGrid->SetCols(4);
  msfGrid->SetFixedCols(1);
  List1 = new ListBox(this, QStringLiteral("List1"));
  List2 = new ListBox(this, QStringLiteral("List2"));
  TxtCapCom = new TextBox(this, QStringLiteral("TxtCapCom"));
  // The three cell editors stay hidden until Abre_Editor places one at a cell. Their visibility
  // also tells the change handlers whether an edit is under way.
  for (QWidget* w :
       {static_cast<QWidget*>(List1), static_cast<QWidget*>(List2), static_cast<QWidget*>(TxtCapCom)})
    w->hide();
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("&Guardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(1320, 5880, 1095, 375);
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("&Cerrar"));
  cmdCerrar->Move(2520, 5880, 1095, 375);

  connect(cmdGuardar, &CommandButton::Click, this, &frmSec1_1Pop2_11::cmdGuardar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, [this] { Unload(); });
  connect(cboCATEQUIPO, &ComboBox::Click, this, &frmSec1_1Pop2_11::cboCATEQUIPO_Click);
  connect(cboCATTIQUE, &ComboBox::Click, this, &frmSec1_1Pop2_11::cboCATTIQUE_Click);
  connect(TxtTmeOper, &TextBox::KeyPress, this,
          [this](int& k) { core::Filtra_Tecla_Numero(*TxtTmeOper, k); });
  connect(TxtCanEq, &TextBox::KeyPress, this, [this](int& k) { core::Filtra_Tecla_Numero(*TxtCanEq, k); });
  connect(txtOtros, &TextBox::KeyPress, this, &frmSec1_1Pop2_11::txtOtros_KeyPress);
  connect(TxtCanEq, &TextBox::LostFocus, this, [this] { Limpia_Tecleado(*TxtCanEq); });
  connect(TxtTmeOper, &TextBox::LostFocus, this, [this] { Limpia_Tecleado(*TxtTmeOper); });
  connect(msfGrid, &FlexGrid::KeyPress, this, &frmSec1_1Pop2_11::msfGrid_KeyPress);
  // A double click brings no typed character, hence the 0.
  connect(msfGrid, &FlexGrid::DblClick, this, [this] { Abre_Editor(0); });
  connect(msfGrid, &FlexGrid::EnterCell, this, &frmSec1_1Pop2_11::msfGrid_EnterCell);
  // Click shares the handler of EnterCell, so a click also moves the current cell off the heading
  // row and the number column.
  connect(msfGrid, &FlexGrid::Click, this, &frmSec1_1Pop2_11::msfGrid_EnterCell);
  // An editor is placed for one cell; after a scroll it would stand over another, so it is hidden.
  connect(msfGrid, &FlexGrid::Scroll, this, &frmSec1_1Pop2_11::Oculta_Editores);
  // Both lists share their handlers. The pointer l is captured by value, so each connection keeps
  // its own list and Lista_Click knows which one was used.
  for (ListBox* l : {List1, List2}) {
    connect(l, &ListBox::Click, this, [this, l] { Lista_Click(*l); });
    connect(l, &ListBox::KeyPress, this, &frmSec1_1Pop2_11::Editor_KeyPress);
    connect(l, &ListBox::LostFocus, this, &frmSec1_1Pop2_11::Oculta_Editores);
  }
  // Esc goes on to Editor_KeyPress at once, Enter only if Confirma_Numero accepts the text. A
  // refused Enter is swallowed by setting k to 0, so the editor stays open on the same cell. Every
  // other key passes through the number filter.
  connect(TxtCapCom, &TextBox::KeyPress, this, [this](int& k) {
    if (k == 27 || (k == 13 && core::Confirma_Numero(*TxtCapCom)))
      Editor_KeyPress(k);
    else if (k != 13)
      core::Filtra_Tecla_Numero(*TxtCapCom, k);
    else
      k = 0;
  });
  connect(TxtCapCom, &TextBox::Change, this, &frmSec1_1Pop2_11::TxtCapCom_Change);
  connect(TxtCapCom, &TextBox::LostFocus, this, &frmSec1_1Pop2_11::Oculta_Editores);
}

// Order matters here. The number must lead to a stored process before anything is filled, the
// lists must have their entries before Muestra_Datos_Equipo selects among them, and the snapshot
// comes last so that the loaded values count as unchanged.
void frmSec1_1Pop2_11::Form_Load() {
  core::Globales& g = G();
  const QString aviso =
      QStringLiteral("Salve las actuales modificaciones del diagrama de operación y funcionamiento");
  const QString titulo = QStringLiteral("Salvar el diagrama antes de continuar");
  const QString numero = g.gsSeleccion[0].trimmed();
  if (numero.isEmpty()) {
    ui::MsgBox(aviso, ui::vbInformation, titulo);
    Unload();
    return;
  }
  txtPunto->SetTag(numero);
  proceso_ = Proceso_De_Numero(g.gdbBase, g.gsReporte[0], numero);
  // The number is consumed once read, so a later opening cannot pick up this process by mistake.
  g.gsSeleccion[0].clear();
  // An empty key means that the number has no stored process behind it, so the user is asked to
  // save the diagram first and the dialog closes.
  if (proceso_.isEmpty()) {
    ui::MsgBox(aviso, ui::vbInformation, titulo);
    Unload();
    return;
  }
  Coloca_Junto_Al_Diagrama(*this, kAnchoSec1_1Pop2_11, kAltoSec1_1Pop2_11);
  txtPunto->SetText(numero);
  Muestra_Otro_Equipo(false);
  txtTipoQuemador->hide();
  lblTipoQuemador->hide();
  core::Llena_Combo_Clave_Descripcion(*cboCATEQUIPO, QStringLiteral("CATEQUIPO"), 0, 1);
  core::Llena_Combo_Clave_Descripcion(
      *CboUniEq, QStringLiteral("SELECT * FROM CATUNID WHERE ctun_tipo = 'potencia'"), 1, 2);
  // List1 offers the units of mass or volume and serves column 3; List2, filled next, offers the
  // fuels and serves column 1. The numbering of the lists does not follow the columns.
  core::Llena_Combo_Clave_Descripcion(
      *List1, QStringLiteral("SELECT * FROM CATUNID WHERE ctun_tipo = 'masa' OR ctun_tipo = 'volúmen'"), 1,
      2);
  core::Llena_Combo_Clave_Descripcion(*List2, QStringLiteral("SELECT * FROM CATENEREL WHERE ctce_te = 'CF'"),
                                      0, 1);
  core::Llena_Combo_Clave_Descripcion(*cboCATTIQUE, QStringLiteral("CATTIQUE"), 0, 1);
  nuevo_ = !Lee_Equipo_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt()).has_value();
  Muestra_Datos_Equipo();
  // Taken after the fill, otherwise the values just loaded would look like edits when the dialog
  // closes.
  cambios_.Toma_Guardado();
}

// Cancel is left untouched, so this handler does not hold back the closing. The lookup is tested
// because the diagram may no longer be open.
void frmSec1_1Pop2_11::Form_Unload(int& /*Cancel*/) {
  // The focus goes back to the diagram the dialog was opened from.
  if (ui::Forma* diagrama = ui::Forms::Busca(QStringLiteral("frmSec1_1"))) diagrama->SetFocus();
}

// Shows or hides the box for an equipment outside the catalogue. Its text is emptied in both
// cases, so a stored name has to be written after this call, not before.
void frmSec1_1Pop2_11::Muestra_Otro_Equipo(bool mostrar) {
  txtOtros->SetVisible(mostrar);
  lblOtros->SetVisible(mostrar);
  lblOtros->SetCaption(mostrar ? QStringLiteral("Especifique:") : QString());
  txtOtros->SetText(QString());
}

// Returns the form to a blank record. The grid shrinks to its heading and one empty row, which
// drops any extra rows of the record shown before and leaves the row that Llena_Combustibles
// expects.
void frmSec1_1Pop2_11::Limpia_Controles() {
  for (ui::ComboBox* c : {cboCATEQUIPO, CboUniEq, cboCATTIQUE}) c->SetListIndex(-1);
  for (ui::ListBox* l : {List1, List2}) l->SetListIndex(-1);
  for (ui::TextBox* t : {txtTipoQuemador, TxtTmeOper, TxtCanEq, TxtCapCom, txtOtros}) t->SetText(QString());
  for (ui::OptionButton* o : OptTipoEmis) o->SetValue(false);
  ui::FlexGrid& g = *msfGrid;
  g.SetRows(2);
  g.SetFixedRows(1);
  // The three data columns share what is left after 375 is set aside for the number column and a
  // small margin. With a width of 4600 that is 4225 / 3, or 1408 each after integer division.
  const int ancho = (g.Width() - 375) / 3;
  g.SetColWidth(0, 330);
  const char* titulos[4] = {"", "Tipo", "Cantidad", "Unidad"};
  for (int c = 0; c < 4; ++c) {
    if (c > 0) g.SetColWidth(c, ancho);
    g.SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
    g.SetTextMatrix(1, c, QString());
  }
  g.SetRowHeight(1, CboUniEq->Height());
  g.SetRow(g.Rows() - 1);
  g.SetCol(0);
}

// Clears the form and shows the stored record, if there is one; without a record the form stays
// blank. It runs on loading and again after each successful save.
void frmSec1_1Pop2_11::Muestra_Datos_Equipo() {
  // Lives until the method returns, so it spans both the clearing and the filling.
  const core::LlenadoEntero llenado(*this);
  Limpia_Controles();
  core::Globales& g = G();
  const auto e = Lee_Equipo_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt());
  if (!e) return;
  // The equipment is selected before its free text is written, because cboCATEQUIPO_Click empties
  // txtOtros. The burner and its free text below keep the same order for the same reason.
  core::Selecciona_Elemento_Lista(*cboCATEQUIPO, e->equipo, true);
  txtOtros->SetText(e->otroEquipo);
  TxtTmeOper->SetText(e->horas);
  // Each button is set by comparison, so an empty or unknown code leaves all three off and the
  // next save asks for the emission type.
  for (int i = 0; i < 3; ++i) OptTipoEmis[i]->SetValue(e->emision == QLatin1String(kEmisiones[i]));
  TxtCanEq->SetText(e->capacidad);
  if (!e->unidad.isEmpty()) core::Selecciona_Elemento_Lista(*CboUniEq, e->unidad, true);
  core::Selecciona_Elemento_Lista(*cboCATTIQUE, e->quemador, true);
  txtTipoQuemador->SetText(e->otroQuemador);
  Llena_Combustibles(e->combustibles);
}

// Writes the fuels from row 1 down, adding rows only when the grid runs out. Starting from the
// single blank row, three fuels use row 1 and add rows 2 and 3, so Rows() ends at 4. With no fuels
// the blank row remains for typing.
void frmSec1_1Pop2_11::Llena_Combustibles(const std::vector<CombustibleProceso>& combustibles) {
  ui::FlexGrid& g = *msfGrid;
  for (size_t i = 0; i < combustibles.size(); ++i) {
    const int fila = int(i) + 1;
    if (fila >= g.Rows()) {
      g.SetRows(fila + 1);
      g.SetTextMatrix(fila, 0, QString::number(fila));
      g.SetRowHeight(fila, CboUniEq->Height());
    }
    const CombustibleProceso& c = combustibles[i];
    g.SetTextMatrix(fila, 1, c.tipo);
    g.SetTextMatrix(fila, 2, c.cantidad);
    // The unit shows its description too; its code is the text before the blanks.
    QString unidad = c.unidad;
    // Looks up the entry whose code equals the stored unit and joins code and description with two
    // blanks: an entry "ab   litros" is shown as "ab  litros". Without a match the bare code stays
    // in the cell.
    for (int k = 0; k < List1->ListCount(); ++k)
      if (core::Codigo_De_Elemento(List1->List(k)) == c.unidad && !c.unidad.isEmpty())
        unidad = c.unidad + QStringLiteral("  ") + List1->List(k).mid(List1->List(k).indexOf(u' ')).trimmed();
    g.SetTextMatrix(fila, 3, unidad);
  }
}

// Builds the record from what is on the form, taking codes rather than descriptions from lists and
// unit cells. The save calls it twice, once for the check and once for the storing, so both see
// the same reading of the controls.
EquipoProceso frmSec1_1Pop2_11::Datos_Capturados() const {
  EquipoProceso e;
  e.equipo = core::Codigo_De_Elemento(cboCATEQUIPO->Text());
  e.otroEquipo = txtOtros->Text().trimmed();
  e.horas = TxtTmeOper->Text();
  // The emission stays empty when no button is on.
  for (int i = 0; i < 3; ++i)
    if (OptTipoEmis[i]->Value()) e.emision = QLatin1String(kEmisiones[i]);
  e.capacidad = TxtCanEq->Text();
  e.unidad = core::Codigo_De_Elemento(CboUniEq->Text());
  e.quemador = core::Codigo_De_Elemento(cboCATTIQUE->Text());
  e.otroQuemador = txtTipoQuemador->Text().trimmed();
  const ui::FlexGrid& g = *msfGrid;
  // Starts below the heading and takes every row, so a blank last row is passed on as an entry
  // with three empty texts.
  for (int fila = 1; fila < g.Rows(); ++fila)
    e.combustibles.push_back({g.TextMatrix(fila, 1).trimmed(), g.TextMatrix(fila, 2).trimmed(),
                              core::Codigo_De_Elemento(g.TextMatrix(fila, 3))});
  return e;
}

// Checks, stores and shows the record again. Closing the editors first loses nothing, since each
// one has already written its value into the cell.
void frmSec1_1Pop2_11::cmdGuardar_Click() {
  Oculta_Editores();
  // Gaps are collected in one text so that the user sees them together. The items of the table
  // rule join it only if their wording is not there yet, which avoids asking twice for the same
  // datum.
  QString faltan;
  if (cboCATEQUIPO->Text().trimmed().isEmpty())
    faltan += QStringLiteral("Nombre de la maquinaria o actividad. \r\n");
  // The free name is required only while its box is showing, that is, for the equipment code that
  // calls for it.
  if (txtOtros->Visible() && txtOtros->Text().trimmed().isEmpty())
    faltan += QStringLiteral("Especificar tipo de equipo. \r\n");
  if (TxtTmeOper->Text().trimmed().isEmpty())
    faltan += QStringLiteral("Tiempo de operación del equipo. \r\n");
  if (!OptTipoEmis[0]->Value() && !OptTipoEmis[1]->Value() && !OptTipoEmis[2]->Value())
    faltan += QStringLiteral("Tipo de emisión. \r\n");
  // Table 2.1.1 writes the same rows and leaves out, at its next save, what its rule finds
  // incomplete: the dialog asks for it here instead, so that no stored fuel is lost there.
  for (const QString& item : Faltantes_Tabla211(G().gdbBase, Datos_Capturados()))
    if (!faltan.contains(item)) faltan += item + QStringLiteral("\r\n");
  if (!faltan.isEmpty()) {
    ui::MsgBox(QStringLiteral("Faltan datos:\r\n") + faltan, ui::vbCritical,
               QStringLiteral("¡Faltan datos obligatorios!"));
    return;
  }
  core::Globales& g = G();
  // A refusal arrives as std::invalid_argument and its message is shown to the user. The early
  // return skips the new snapshot, so the edits still count as pending and closing will ask about
  // them.
  try {
    Guarda_Equipo_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt(), Datos_Capturados());
  } catch (const std::invalid_argument& e) {
    ui::MsgBox(QString::fromStdString(e.what()) + QStringLiteral("\r\nNo se guardó ningún cambio."),
               ui::vbExclamation, QStringLiteral("Verifique la información"));
    return;
  }
  nuevo_ = false;
  // Reading back shows the record as it was stored, for instance with unit descriptions beside
  // freshly picked codes. The snapshot must follow it, or these rewritten cells would pass for
  // edits.
  Muestra_Datos_Equipo();
  cambios_.Toma_Guardado();
}

// Code 326 is the one that brings up the free name box; any other choice hides it and empties it.
// An empty text, as after the list is cleared, changes nothing.
void frmSec1_1Pop2_11::cboCATEQUIPO_Click() {
  if (cboCATEQUIPO->Text().isEmpty()) return;
  Muestra_Otro_Equipo(core::Codigo_De_Elemento(cboCATEQUIPO->Text()) == QLatin1String("326"));
}

// Works as the equipment handler does, with code 340 for the burner. The free text is emptied on
// each choice, so a description typed for one burner does not stay with the next.
void frmSec1_1Pop2_11::cboCATTIQUE_Click() {
  if (cboCATTIQUE->Text().isEmpty()) return;
  txtTipoQuemador->SetText(QString());
  const bool otro = core::Codigo_De_Elemento(cboCATTIQUE->Text()) == QLatin1String("340");
  txtTipoQuemador->SetVisible(otro);
  lblTipoQuemador->SetVisible(otro);
}

void frmSec1_1Pop2_11::txtOtros_KeyPress(int& KeyAscii) {
  // Backspace and Enter pass unfiltered, since they are control keys and not part of the permitted
  // set.
  if (KeyAscii == 8 || KeyAscii == 13) return;
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u" ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890.ÁÉÍÓÚ");
}

// The key is copied before being set to 0: the grid must not act on it, yet the editor needs it as
// its first character.
void frmSec1_1Pop2_11::msfGrid_KeyPress(int& KeyAscii) {
  const bool abre = core::Abre_Editor_Celda(KeyAscii);
  const int tecla = KeyAscii;
  KeyAscii = 0;
  if (abre) Abre_Editor(tecla);
}

// Keeps the current cell among the editable ones: a click on the corner at row 0, column 0 ends at
// row 1, column 1. With the heading alone there is no row to move to.
void frmSec1_1Pop2_11::msfGrid_EnterCell() {
  ui::FlexGrid& g = *msfGrid;
  if (g.Rows() < 2) return;
  if (g.Row() == 0) g.SetRow(1);
  if (g.Col() == 0) g.SetCol(1);
}

// The column decides the editor: fuels in column 1, a number in column 2, units in column 3.
// Column 0 has none, and the heading row is turned away first.
void frmSec1_1Pop2_11::Abre_Editor(int KeyAscii) {
  ui::FlexGrid& g = *msfGrid;
  if (g.Row() < 1) return;
  // The key that opens an editor is its first, as on every grid: "42" typed on a quantity of 57
  // is 42, and a letter starts a list's type-ahead.
  switch (g.Col()) {
    case 1:
      core::Muestra_Lista_Bajo_Celda(g, *List2, g.Row(), 1);
      core::Inicia_Lista_Con_Tecla(*List2, KeyAscii);
      break;
    case 2:
      core::Ubica_Control_En_Celda(g, *TxtCapCom, g.Row(), 2);
      core::Inicia_Editor_Texto(*TxtCapCom, g.TextMatrix(g.Row(), 2), KeyAscii);
      break;
    case 3:
      core::Muestra_Lista_Bajo_Celda(g, *List1, g.Row(), 3);
      core::Inicia_Lista_Con_Tecla(*List1, KeyAscii);
      break;
    default:
      break;
  }
}

// Writes the chosen code into the current cell. The guard ignores the reset done by
// Oculta_Editores, when the list is already hidden and its index is -1.
void frmSec1_1Pop2_11::Lista_Click(ui::ListBox& lista) {
  if (!lista.Visible() || lista.ListIndex() < 0) return;
  QString codigo = core::Codigo_De_Elemento(lista.List(lista.ListIndex()));
  // "Other fuel" needs a name this dialog does not take; the row stays incomplete.
  if (&lista == List2 && codigo == QLatin1String("RO")) codigo.clear();
  msfGrid->SetTextMatrix(msfGrid->Row(), msfGrid->Col(), codigo);
}

void frmSec1_1Pop2_11::TxtCapCom_Change() {
  // Each keystroke goes straight to the quantity cell. The visibility test matters because
  // Oculta_Editores empties the box after hiding it; without the test that would blank the cell.
  if (TxtCapCom->Visible()) msfGrid->SetTextMatrix(msfGrid->Row(), 2, TxtCapCom->Text().trimmed());
}

// Enter moves on and Esc closes. Esc does not restore the former value, as the cell was updated
// while the user typed or picked. Both keys are set to 0 so that the control does not handle them
// too.
void frmSec1_1Pop2_11::Editor_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) {
    KeyAscii = 0;
    Siguiente_Celda();
  } else if (KeyAscii == 27) {
    KeyAscii = 0;
    Oculta_Editores();
  }
}

void frmSec1_1Pop2_11::Siguiente_Celda() {
  Oculta_Editores();
  ui::FlexGrid& g = *msfGrid;
  // The callback tries to add a row and then goes to the last one. If that row is still incomplete
  // none is added, and the user lands on it to finish it.
  core::Avanza_Con_Enter(g, [this, &g] {
    Agrega_Renglon_a_Grid();
    g.SetRow(g.Rows() - 1);
  });
  // The focus returns to the grid so that typing can go on in the next cell.
  g.SetFocus();
}

// Hiding must come before resetting: Lista_Click and TxtCapCom_Change ignore a hidden editor, so
// the cell keeps its value.
void frmSec1_1Pop2_11::Oculta_Editores() {
  List1->hide();
  List2->hide();
  TxtCapCom->hide();
  List1->SetListIndex(-1);
  List2->SetListIndex(-1);
  TxtCapCom->SetText(QString());
}

// Adds a row only when the last one has type, quantity and unit, so at most one unfinished row
// waits at the end. With rows 1 and 2 complete, Rows() goes from 3 to 4 and the new row is
// numbered 3.
void frmSec1_1Pop2_11::Agrega_Renglon_a_Grid() {
  ui::FlexGrid& g = *msfGrid;
  const int ultima = g.Rows() - 1;
  if (ultima < 1) return;
  for (int c = 1; c <= 3; ++c)
    if (g.TextMatrix(ultima, c).isEmpty()) return;
  g.SetRows(g.Rows() + 1);
  const int nueva = g.Rows() - 1;
  g.SetTextMatrix(nueva, 0, QString::number(nueva));
  g.SetRowHeight(nueva, CboUniEq->Height());
  g.SetRow(nueva);
  g.SetCol(0);
}

void frmSec1_1Pop2_11::Elimina_Renglon_Grid() {
  ui::FlexGrid& g = *msfGrid;
  if (g.Rows() <= 1) return;
  // The only data row is dropped by shrinking the grid to its heading, and the current cell moves
  // to the corner because row 1 no longer exists.
  if (g.Rows() == 2) {
    g.SetRows(1);
    g.SetRow(0);
    g.SetCol(0);
    return;
  }
  if (g.Row() >= 1) g.RemoveItem(g.Row());
}

}  // namespace zqv::sec2
