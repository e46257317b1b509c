/*
 * Edits table 2.2 in a grid where a group of rows shares point, equipment and norm, and each row
 * holds one parameter with its limit, readings and control system. Form_Load fills the pick lists,
 * then the grid. A key or double click on a cell opens its box, list or dialog, and the boxes and
 * lists write into the current cell as the user types or picks. Saving checks the grid, rewrites
 * the rows, reloads them and runs the registered criteria. Groups are parted by zero-height rows,
 * and code that walks the grid holds a SinAjuste to keep the cell events quiet.
 */
#include "sections/sec2/frmSec2_2.h"

#include <QFont>
#include <QRegularExpression>
#include <initializer_list>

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
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/RegistroFormas.h"
#include "dialogs/DialogoLista.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec2 {

namespace {

using core::G;
using core::Recorta_Blancos;
using ui::FlexGrid;

const QString kTitulo = QStringLiteral("2.2 CONTAMINANTES ATMOSFÉRICOS NORMADOS");
const QString kNombre = QStringLiteral("frmSec2_2");
const QString kBlanco = QStringLiteral(" ");
// Text in kColTipo that makes a row a separator. A data row may hold a blank, an empty text or "x"
// there, but not this mark.
const QString kSeparador = QStringLiteral("-");

constexpr long kColorRepetido = 14154201;
constexpr long kColorRepetidoGemelo = 0x80000018;
constexpr int kTeclaAbajo = 40;

// A function-local static is built on first use, so a registration made early in the program finds
// its holder ready. The holder stays empty until then, which the callers test for.
CriteriosTabla22& Relacion_Tablas() {
  static CriteriosTabla22 criterio;
  return criterio;
}
CriteriosTabla22& Cumplimiento() {
  static CriteriosTabla22 criterio;
  return criterio;
}

struct Columna {
  int ancho;
  const char* titulo0;
  const char* titulo1;
};
// Grid columns in order, with the two heading rows. Equal neighbouring titles merge: "Monitoreos"
// spans six columns in the top row, and "Norma aplicable", the same in both rows, becomes one tall
// cell. A width of 0 hides the column, as with the group mark and, at the end, the norm key.
constexpr Columna kColumnas[kColumnas22] = {
    {285, "", ""},
    {0, "-", "-"},
    {810, "Punto de emisión", "Punto de emisión"},
    {1290, "Equipo o actividad sujeto a norma", "Equipo o actividad sujeto a norma"},
    {1305, "Norma aplicable", "Norma aplicable"},
    {1200, "Parámetros normados", "Parámetros normados"},
    {1140, "Valor máximo permisible", "Cantidad"},
    {1065, "Valor máximo permisible", "Unidad"},
    {705, "Monitoreos", "1"},
    {705, "Monitoreos", "2"},
    {705, "Monitoreos", "3"},
    {705, "Monitoreos", "4"},
    {960, "Monitoreos", "Valor promedio"},
    {1020, "Monitoreos", "Unidad"},
    {1020, "Sistema o equipo de control", "Clave"},
    {690, "Sistema o equipo de control", "Eficiencia (%)"},
    {1020, "Sistema o equipo de control", "Metodo de Calculo de Eficiencia "},
    {0, "", ""},
};

using core::Codigo_De_Elemento;
using core::O_Blanco;

// A control system's efficiency: a percentage, or "NA"/"ND".
const core::ReglaNumero kReglaEficiencia{.maximo = 100, .codigos = {QStringLiteral("NA"), QStringLiteral("ND")}};

}  // namespace

// Replaces both criteria at once, so an empty function passed for one of them switches that one
// off. A save calls the first before the second.
void Registra_Criterios_Tabla22(CriteriosTabla22 relacionTablas, CriteriosTabla22 cumplimiento) {
  Relacion_Tablas() = std::move(relacionTablas);
  Cumplimiento() = std::move(cumplimiento);
}

// The cell adjustments off while code walks the grid; the previous state comes back after.
class SinAjuste {
 public:
  // Keeping the earlier state lets these guards nest: when Llena_Parametros_Normados calls
  // Dibujo_De_Guardado, the inner guard gives back false and the adjustments stay off until the
  // outer one ends.
  explicit SinAjuste(frmSec2_2& f) : f_(f), antes_(f.bAjustaCelda_) { f.bAjustaCelda_ = false; }
  ~SinAjuste() { f_.bAjustaCelda_ = antes_; }

 private:
  frmSec2_2& f_;
  bool antes_;
};

frmSec2_2::frmSec2_2()
    : Forma(kNombre, true),
      cambios_([this] { return core::Contenido_Grid(*mshGrid, kPrimerRenglon22, {}, kColPunto, kColMetodo); }) {
  // The change test reads mshGrid, which Crea_Controles makes on the next line, so it must not run
  // before then. It compares the columns from kColPunto to kColMetodo, leaving out the row's
  // picture column and the hidden norm key.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Crea_Controles();
  Conecta_Eventos();
}

void frmSec2_2::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(kTitulo);
  Move(0, 0, 15420, 8655);

  auto* lblTitulo = new Label(this, QStringLiteral("lblTitulo"), kTitulo);
  QFont letra = lblTitulo->font();
  letra.setBold(true);
  letra.setPointSize(letra.pointSize() + 2);
  lblTitulo->setFont(letra);
  lblTitulo->Move(120, 90, 9000, 330);
  auto* lblInstruccion = new Label(
      this, QStringLiteral("lblInstruccion"),
      QStringLiteral(
          "Reportar los resultados de los muestreos y análisis de acuerdo a la normatividad aplicable"));
  lblInstruccion->Move(120, 450, 12000, 255);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 1110, 15060, 5760);
  cmdInserta = new CommandButton(this, QStringLiteral("cmdInserta"));
  cmdInserta->SetPicture(core::Bitmap_Recurso(256));
  cmdInserta->SetToolTipText(QStringLiteral("Insertar parámetro"));
  cmdInserta->Move(120, 780, 330, 300);
  cmdEliminaSub = new CommandButton(this, QStringLiteral("cmdEliminaSub"));
  cmdEliminaSub->SetPicture(core::Bitmap_Recurso(257));
  cmdEliminaSub->SetToolTipText(QStringLiteral("Eliminar parámetro"));
  cmdEliminaSub->Move(480, 780, 330, 300);

  auto* lblNota1 = new Label(
      this, QStringLiteral("lblNota"),
      QStringLiteral(
          "Deberá conservar las bitácoras de muestreo así como la documentación técnica relacionada para "
          "mostrarla en caso de que ésta sea requerida por la Autoridad Estatal o el ente verificador de "
          "la"));
  lblNota1->SetIndex(0);
  lblNota1->Move(120, 6960, 15060, 255);
  auto* lblNota2 =
      new Label(this, QStringLiteral("lblNota"), QStringLiteral("normatividad ambiental en el Estado"));
  lblNota2->SetIndex(1);
  lblNota2->Move(120, 7200, 15060, 255);

  const int arribaBotones = 7560;
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdAgregar = new CommandButton(this, QStringLiteral("cmdAgregar"), QStringLiteral("Agregar"));
  cmdEliminar = new CommandButton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
  cmdCancelar = new CommandButton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"));
  // Each button is 1425 wide and they start 1500 apart, which leaves a gap of 75: the first stands
  // at 4200 and the fifth at 10200.
  int izquierda = 4200;
  for (CommandButton* b : {cmdGuardar, cmdAgregar, cmdEliminar, cmdCancelar, cmdCerrar}) {
    b->Move(izquierda, arribaBotones, 1425, 495);
    izquierda += 1500;
  }

  lstDESCPRO = new ListBox(this, QStringLiteral("lstDESCPRO"));
  lstDESCPRO->Move(0, 0, 3000, 1230);
  lstCATNOROF = new ListBox(this, QStringLiteral("lstCATNOROF"));
  lstCATNOROF->Move(0, 0, 3000, 1230);
  // Holds the norm keys, position by position with lstCATNOROF, and stays hidden. Item i of one
  // list must be the same norm as item i of the other.
  List1 = new ListBox(this, QStringLiteral("List1"));
  List1->Move(0, 0, 1000, 600);
  // Alto_Renglon takes the row height of the grid from this hidden combo, so a change in its
  // height alters the data rows and, doubled, the two heading rows.
  cboCATUNID = new ComboBox(this, QStringLiteral("cboCATUNID"));
  cboCATUNID->Move(0, 0, 1200, 315);
  txtCantidad = new TextBox(this, QStringLiteral("txtCantidad"));
  txtEquipo = new TextBox(this, QStringLiteral("txtEquipo"));
  txtEquipo->Move(0, 0, 3000, 315);
  // It shows the chosen point's equipment for reading: locked, it looks it and takes no key.
  txtEquipo->SetLocked(true);
  txtMaterial = new TextBox(this, QStringLiteral("txtMaterial"));
  for (QWidget* w : std::initializer_list<QWidget*>{lstDESCPRO, lstCATNOROF, List1, cboCATUNID, txtCantidad,
                                                    txtEquipo, txtMaterial})
    w->setVisible(false);
  core::Estrecha_Al_Marco(*this, {mshGrid, lblNota1, lblNota2});
}

void frmSec2_2::Conecta_Eventos() {
  using ui::CommandButton;
  using ui::ListBox;
  using ui::TextBox;
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec2_2::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec2_2::cmdAgregar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec2_2::cmdEliminar_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec2_2::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frmSec2_2::cmdCerrar_Click);
  connect(cmdInserta, &CommandButton::Click, this, &frmSec2_2::cmdInserta_Click);
  connect(cmdEliminaSub, &CommandButton::Click, this, &frmSec2_2::cmdEliminaSub_Click);
  connect(lstCATNOROF, &ListBox::Click, this, &frmSec2_2::lstCATNOROF_Click);
  connect(lstDESCPRO, &ListBox::Click, this, &frmSec2_2::lstDESCPRO_Click);
  // A click on the item that is already current changes the selection only.
  connect(lstDESCPRO, &QListWidget::itemSelectionChanged, this, &frmSec2_2::lstDESCPRO_Click);
  connect(lstDESCPRO, &ListBox::KeyPress, this, &frmSec2_2::lstDESCPRO_KeyPress);
  connect(lstDESCPRO, &ListBox::DblClick, this, &frmSec2_2::lstDESCPRO_DblClick);
  connect(lstDESCPRO, &ListBox::LostFocus, this, &frmSec2_2::lstDESCPRO_LostFocus);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec2_2::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::LeaveCell, this, &frmSec2_2::mshGrid_LeaveCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec2_2::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec2_2::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec2_2::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec2_2::mshGrid_Scroll);
  connect(txtCantidad, &TextBox::Change, this, &frmSec2_2::txtCantidad_Change);
  connect(txtCantidad, &TextBox::KeyPress, this, &frmSec2_2::txtCantidad_KeyPress);
  connect(txtCantidad, &TextBox::LostFocus, this, &frmSec2_2::txtCantidad_LostFocus);
  connect(txtEquipo, &TextBox::KeyPress, this, &frmSec2_2::txtEquipo_KeyPress);
  connect(txtEquipo, &TextBox::LostFocus, this, &frmSec2_2::txtEquipo_LostFocus);
  connect(txtMaterial, &TextBox::Change, this, &frmSec2_2::txtMaterial_Change);
  connect(txtMaterial, &TextBox::KeyPress, this, &frmSec2_2::txtMaterial_KeyPress);
  connect(txtMaterial, &TextBox::LostFocus, this, &frmSec2_2::txtMaterial_LostFocus);
}

// ----------------------------------------------------------------------------- load and unload

void frmSec2_2::Form_Load() {
  core::Globales& g = G();
  Encabezados_De_Grid();
  const QString clave = g.gsReporte[0];
  // Without a report key the form stops at the empty headings: the lists are not filled and no row
  // is read.
  if (clave.isEmpty()) return;
  // The table's buttons keep their captions: only the icon is set.
  SetIcon(core::Icono_Recurso(1));
  // Both run before the lists and the rows are read, so the grid shows the tables as these two
  // calls leave them.
  Asegura_Norma_Sistemas(g.gdbBase);
  Depura_Normados_Anio(g.gdbBase, clave, g.gnAnioReporte);

  // Offers the report's processes whose emission point also has a DUCTEMI row in the same report;
  // a process without one is not listed. The key is passed twice, once for each placeholder.
  core::Llena_Combo_Clave_Descripcion(
      *lstDESCPRO,
      QStringLiteral("SELECT DESCPRO.depro_subn, DESCPRO.depro_nomb FROM DESCPRO, DUCTEMI WHERE "
                     "DESCPRO.depro_clve_sis = ? AND DESCPRO.depro_ptem = DUCTEMI.duce_ptem AND "
                     "DUCTEMI.duce_clve_sis = ?"),
      0, 1, {clave, clave});
  QString normas;
  // The norms on offer depend on the report year: 2011 and earlier leave out key 13, 2012 lists
  // them all, and 2013 onwards leaves out key 1.
  if (g.gnAnioReporte <= 2011)
    normas = QStringLiteral(
        "SELECT ctno_clve, ctno_desc, ctno_equi FROM CATNOROF WHERE ctno_clve NOT IN (13) ORDER BY "
        "ctno_clve");
  else if (g.gnAnioReporte == 2012)
    normas = QStringLiteral("SELECT ctno_clve, ctno_desc, ctno_equi FROM CATNOROF ORDER BY ctno_clve");
  else
    normas = QStringLiteral(
        "SELECT ctno_clve, ctno_desc, ctno_equi FROM CATNOROF WHERE ctno_clve NOT IN (1) ORDER BY ctno_clve");
  core::Llena_Combo_Clave_Descripcion(*lstCATNOROF, normas, 1, 2);
  // Filled with the same query as lstCATNOROF, its ORDER BY included, because the two lists are
  // matched by position.
  List1->Clear();
  // The listing mode of the filler must not apply to the key list.
  const QString modo = g.gsSeleccion[1];
  g.gsSeleccion[1].clear();
  core::Llena_Lista_Campo(*List1, normas, 0);
  g.gsSeleccion[1] = modo;

  Limpia_Editores();
  Oculta_Editores();
  // From here on, moves in the grid pass through mshGrid_EnterCell. The fill below turns that off
  // for its own run and then gives back this true.
  bAjustaCelda_ = true;
  Llena_Parametros_Normados();
}

void frmSec2_2::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Editores();
}

void frmSec2_2::Form_Unload(int& /*Cancel*/) {
  // The QPointers read as null for a dialog that was never opened or has already been destroyed.
  // Each is reset after its dialog is unloaded, so Muestra_Emergente would create a new one.
  for (QPointer<ui::Forma>* instancia : {&frmNorma_, &frmPop1_, &frmPop2_, &frmPop3_, &frmMetodo_}) {
    if (*instancia && (*instancia)->Cargada()) {
      try {
        (*instancia)->Unload();
      } catch (...) {
        // A dialog that cannot close does not keep the form open.
      }
    }
    *instancia = nullptr;
  }
  core::Habilita_Secciones_Menu(true, -1);
}

void frmSec2_2::Oculta_Editores() {
  txtCantidad->SetVisible(false);
  txtEquipo->SetVisible(false);
  txtMaterial->SetVisible(false);
  lstDESCPRO->SetVisible(false);
  lstCATNOROF->SetVisible(false);
}

// Call it after Oculta_Editores. The Change handlers copy a visible box into the current cell, so
// clearing one that is still shown would wipe the cell's value.
void frmSec2_2::Limpia_Editores() {
  txtCantidad->SetText(QString());
  txtMaterial->SetText(QString());
  txtEquipo->SetText(QString());
  lstDESCPRO->SetListIndex(-1);
  lstCATNOROF->SetListIndex(-1);
}

// ----------------------------------------------------------------------------- grid layout

int frmSec2_2::Alto_Renglon() const { return cboCATUNID->Height(); }

void frmSec2_2::Encabezados_De_Grid() {
  SinAjuste sin(*this);
  FlexGrid& g = *mshGrid;
  g.Clear();
  g.ClearStructure();
  g.SetCols(kColumnas22);
  // Rows 0 to 2 are fixed, the third with no height, and row 3 is the first data row. The grid
  // thus starts with one blank row ready for typing, which stays when the report has no data.
  g.SetRows(4);
  g.SetFixedRows(3);
  g.SetFixedCols(2);
  g.SetMergeCells(FlexGrid::flexMergeFree);
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  for (int c = 0; c < kColumnas22; ++c) {
    // Columns up to kColParametro merge equal neighbours, so a point with three parameters shows
    // its point, equipment and norm once. The separator rows keep two groups with the same values
    // from merging into one.
    g.SetMergeCol(c, c <= kColParametro);
    g.SetColAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.SetColWidth(c, kColumnas[c].ancho);
    g.SetTextMatrix(0, c, QString::fromUtf8(kColumnas[c].titulo0));
    g.SetTextMatrix(1, c, QString::fromUtf8(kColumnas[c].titulo1));
    g.SetTextMatrix(3, c, c <= kColParametro ? kBlanco : QString());
  }
  g.SetWordWrap(true);
  g.SetRowHeight(0, 2 * Alto_Renglon());
  g.SetRowHeight(1, 2 * Alto_Renglon());
  g.SetRowHeight(2, 0);
  g.SetRowHeight(3, Alto_Renglon());
}

bool frmSec2_2::Es_Separador_Grid(int fila) const {
  return mshGrid->TextMatrix(fila, kColTipo) == kSeparador;
}

// Climbs to the nearest separator and returns the row under it. With a separator at row 6, row 8
// gives 7 and row 4, having none above, gives the first data row. Asked from the separator itself
// it gives 7, the start of the next group.
int frmSec2_2::Primer_Renglon_Grupo(int fila) const {
  for (int r = fila; r >= kPrimerRenglon22; --r)
    if (Es_Separador_Grid(r)) return std::min(r + 1, mshGrid->Rows() - 1);
  return kPrimerRenglon22;
}

// Descends to the nearest separator and returns the row above it, or the last row of the grid.
// From a separator at row 6 it gives 5, the end of the previous group, so callers that want one
// group's limits must rule out separators first.
int frmSec2_2::Ultimo_Renglon_Grupo(int fila) const {
  for (int r = fila; r < mshGrid->Rows(); ++r)
    if (Es_Separador_Grid(r)) return r - 1;
  return mshGrid->Rows() - 1;
}

Renglon22 frmSec2_2::Renglon(int fila) const {
  Renglon22 r;
  for (int c = 0; c < kColumnas22; ++c) r[c] = mshGrid->TextMatrix(fila, c);
  return r;
}

void frmSec2_2::Pinta_Celda(int fila, int columna, long color) {
  SinAjuste sin(*this);
  mshGrid->Pinta_Celda_Actual(fila, columna, color);
}

void frmSec2_2::Dibujo_De_Modificado() {
  SinAjuste sin(*this);
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
}

void frmSec2_2::Dibujo_De_Guardado(int iRenglon) {
  // Without this guard mshGrid_EnterCell would push the cell from kColMarca to kColPunto and up to
  // the group's first row, and the picture would land there. The current cell is left on the mark
  // column, so a caller that cares has to set it again.
  SinAjuste sin(*this);
  mshGrid->SetRow(iRenglon);
  mshGrid->SetCol(kColMarca);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
}

void frmSec2_2::Agrega_Renglon_a_Grid() {
  FlexGrid& g = *mshGrid;
  {
    SinAjuste sin(*this);
    // The tab skips the first column, which puts the mark in kColTipo. From a grid of 4 rows, the
    // separator becomes row 4 and the new data row is 5.
    g.AddItem(QStringLiteral("\t-"));
    g.SetRowHeight(g.Rows() - 1, 0);
    QStringList blancos;
    // The blanks fill kColTipo as well, which keeps the new row from being taken for a separator.
    for (int c = 0; c < kColumnas22; ++c) blancos << kBlanco;
    g.AddItem(blancos.join(u'\t'));
    g.SetRowHeight(g.Rows() - 1, Alto_Renglon());
    g.SetRow(g.Rows() - 1);
    g.SetCol(kColPunto);
    g.SetLeftCol(kColPunto);
    g.SetTopRow(g.Rows() - 1);
  }
  g.SetFocus();
}

void frmSec2_2::Inserta_Subrenglon() {
  FlexGrid& g = *mshGrid;
  SinAjuste sin(*this);
  const int fila = g.Row();
  // The new row repeats what the group shares, the cells up to the norm and the hidden norm key,
  // so that it merges with its neighbours and the parameter dialog knows its norm. The parameter
  // and what follows it start empty.
  QStringList piezas;
  for (int c = 0; c < kColumnas22; ++c) {
    if (c <= kColNorma)
      piezas << O_Blanco(Recorta_Blancos(g.TextMatrix(fila, c)));
    else if (c == kColClaveNorma)
      piezas << Recorta_Blancos(g.TextMatrix(fila, c));
    else
      piezas << QString();
  }
  int nueva = fila;
  if (g.Rows() == 4 && fila == 2) {
    g.AddItem(piezas.join(u'\t'));
    nueva = g.Rows() - 1;
  } else {
    // Inserted at the current position, the new row pushes the current one down and stays inside
    // the group, even when the group has a single row.
    g.AddItem(piezas.join(u'\t'), fila);
  }
  g.SetRowHeight(nueva, Alto_Renglon());
  g.Refresh();
}

// ----------------------------------------------------------------------------- loading

void frmSec2_2::Llena_Parametros_Normados() {
  const core::LlenadoEntero llenado(*this);
  core::Globales& glob = G();
  // Cuts the grid back to its headings and one blank row, so a reload does not add to the rows
  // already shown.
  Encabezados_De_Grid();
  // Maps each norm key to the code shown for it, pairing the two lists by position and stopping at
  // the end of the shorter one.
  std::map<QString, QString> codigos;
  for (int i = 0; i < List1->ListCount() && i < lstCATNOROF->ListCount(); ++i)
    codigos[List1->List(i)] = Codigo_De_Elemento(lstCATNOROF->List(i));
  const auto grupos = Lee_Parametros_Normados(glob.gdbBase, glob.gsReporte[0], codigos);
  FlexGrid& g = *mshGrid;
  {
    SinAjuste sin(*this);
    g.SetRedraw(false);
    // The first record uses the blank row that the headings left, and later ones are appended. Two
    // groups of two and one rows give data in rows 3 and 4, a separator in row 5 and data in row
    // 6.
    bool primero = true;
    for (const auto& grupo : grupos) {
      if (!primero) {
        g.AddItem(QStringLiteral("\t-"));
        g.SetRowHeight(g.Rows() - 1, 0);
      }
      for (const Renglon22& r : grupo) {
        int fila;
        if (primero) {
          fila = kPrimerRenglon22;
          primero = false;
        } else {
          g.AddItem(QString());
          fila = g.Rows() - 1;
        }
        for (int c = 0; c < kColumnas22; ++c) g.SetTextMatrix(fila, c, r[c]);
        g.SetRowHeight(fila, Alto_Renglon());
        Dibujo_De_Guardado(fila);
      }
    }
    g.SetRedraw(true);
    // Dibujo_De_Guardado left the cell on the last row's mark column, so the cursor is put back on
    // the first point while the adjustments are still off.
    g.SetRow(kPrimerRenglon22);
    g.SetCol(kColPunto);
  }
  g.Refresh();
  // What was just loaded becomes the saved state. Cancelling also ends here, so a form whose edits
  // were thrown away does not ask to save them on closing.
  cambios_.Toma_Guardado();
  carga_.Toma(g);
}

// ----------------------------------------------------------------------------- checks and save

bool frmSec2_2::Verifica_Renglones_Incompletos() {
  // Every row the writer would drop is asked about, not only the first of its group.
  bool incompletos = false;
  for (int j = kPrimerRenglon22; j < mshGrid->Rows(); ++j) {
    if (Es_Separador_Grid(j)) continue;
    // Paints each missing cell and goes on, so the user sees all the gaps in one pass. The
    // question about them is left to the caller.
    for (int c : Celdas_Requeridas_Vacias(Renglon(j))) {
      Pinta_Celda(j, c, core::kColorIncompleto);
      incompletos = true;
    }
  }
  return incompletos;
}

bool frmSec2_2::Verifica_Renglon_Repetido() {
  const auto grupos =
      core::Renglones_Repetidos(kPrimerRenglon22, mshGrid->Rows() - 1, [this](int f) -> std::optional<QString> {
        // An empty optional takes the separator out of the comparison; otherwise separators, alike
        // among themselves, could count as repeated rows. The rest are compared across the whole
        // grid, not group by group.
        if (Es_Separador_Grid(f)) return std::nullopt;
        return Clave_Renglon_Repetido(Renglon(f));
      });
  for (const core::PintaRepetido& p : core::Pintado_Por_Pares(grupos))
    for (int c : {kColPunto, kColNorma, kColParametro})
      Pinta_Celda(p.fila, c, p.primerColor ? kColorRepetido : kColorRepetidoGemelo);
  return !grupos.empty();
}

bool frmSec2_2::Verificar_Monitoreo_Lleno() { return Tiene_Monitoreo(Renglon(mshGrid->Row())); }

void frmSec2_2::Guarda_Parametros_Normados() {
  std::vector<Renglon22> filas;
  // Separator rows are passed along too, since they tell the writer where one group ends and the
  // next begins.
  for (int r = kPrimerRenglon22; r < mshGrid->Rows(); ++r) filas.push_back(Renglon(r));
  // The namespace is needed: the plain name would find this method, which hides the free function
  // that writes the rows.
  sec2::Guarda_Parametros_Normados(G().gdbBase, G().gsReporte[0], filas);
}

void frmSec2_2::Verifica_Relacion_Tablas() {
  // Calling an empty std::function throws, so a save made with no criterion registered passes over
  // it. The same holds for the compliance criterion.
  if (Relacion_Tablas()) Relacion_Tablas()(*this);
}

void frmSec2_2::Verifica_Cumplimiento_Normativo() {
  if (Cumplimiento()) Cumplimiento()(*this);
}

// The checks run before anything is written, and three of them can end the save: a cell that is
// not a number, a "no" to the incomplete rows, or repeated rows.
void frmSec2_2::cmdGuardar_Click() {
  core::Carga_Actividad_Establecimiento(G().gsReporte[1].trimmed());
  // A cell left holding what is not a number is refused here, never stored as another one.
  if (!core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon22,
                                 {kColVmpCant, kColMonitoreo1, kColMonitoreo1 + 1, kColMonitoreo1 + 2,
                                  kColMonitoreo1 + 3, kColPromedio},
                                 core::kTituloCantidad) ||
      !core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon22, {kColEficiencia}, core::kTituloCantidad,
                                 kReglaEficiencia)) {
    mshGrid->SetFocus();
    return;
  }
  if (Verifica_Renglones_Incompletos()) {
    const int respuesta =
        ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se "
                                  "eliminarán.\r\n¿Desea eliminarlas?"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Datos faltantes"));
    // Answering no leaves the missing cells painted for the user to complete. Answering yes takes
    // no row out of the grid at this point.
    if (respuesta == ui::vbNo) return;
  }
  if (Verifica_Renglon_Repetido()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, no se continuara la acción de guardar"),
               ui::vbInformation, QStringLiteral("Verifique la información"));
    return;
  }
  // Unlike the checks before it, this one gives a notice and the save goes on.
  if (!Verificar_Monitoreo_Lleno())
    ui::MsgBox(
        QStringLiteral("Reportar en la Tabla 2.2, los valores de los monitoreos para los contaminantes, "
                       "tomando en cuenta la frecuencia establecida en las Normas Oficiales Mexicanas "
                       "aplicables, ya que solo se reporta el valor promedio."),
        ui::vbInformation, QStringLiteral("Verificar Monitoreos Vacios"));
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec2_2 Guardar"), cambios_,
      [this] {
        // The write has to come before the reload, which empties the grid and reads the rows again
        // from the database. The reload also resets the unsaved-changes state.
        Guarda_Parametros_Normados();
        carga_.Recarga(*mshGrid, [this] { Llena_Parametros_Normados(); });
        return true;
      },
      [this] {
        // The criteria receive this form, so they work on the grid as it stands when they are
        // called.
        Verifica_Relacion_Tablas();
        Verifica_Cumplimiento_Normativo();
      });
}

// ----------------------------------------------------------------------------- buttons

void frmSec2_2::cmdAgregar_Click() { Agrega_Renglon_a_Grid(); }
void frmSec2_2::cmdEliminar_Click() { Elimina_Grupo(); }
// Drops unsaved edits without asking by reading the table again.
void frmSec2_2::cmdCancelar_Click() { Llena_Parametros_Normados(); }
void frmSec2_2::cmdCerrar_Click() { Unload(); }
void frmSec2_2::cmdInserta_Click() { Inserta_Subrenglon(); }

void frmSec2_2::cmdEliminaSub_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  // The cells left of kColParametro belong to the whole group, so a row is removed from the
  // parameter column onwards.
  if (fila < 2 || g.Col() < kColParametro || Es_Separador_Grid(fila)) return;
  SinAjuste sin(*this);
  // Both counts include the current row. In a group at rows 6 to 8, under a separator at row 5,
  // row 7 counts 2 upwards and 2 downwards. In the first group the upward count also takes in the
  // hidden fixed row 2, so its row 3 gives 2, not 1.
  int arriba = 0;
  for (int r = fila; r >= 2 && !Es_Separador_Grid(r); --r) ++arriba;
  int abajo = 0;
  for (int r = fila; r < g.Rows() && !Es_Separador_Grid(r); ++r) ++abajo;
  if (arriba == 1 && abajo == 1) {
    // This is the single row of a later group: it is blanked in place, because removing it would
    // leave two separators together or one at the end.
    for (int c = 0; c < kColumnas22; ++c)
      g.SetTextMatrix(fila, c, c == kColEquipo || c == kColNorma ? QString() : kBlanco);
    g.SetFocus();
  } else if (arriba == abajo) {
    g.RemoveItem(fila);
    g.SetRow(fila);
    g.SetFocus();
    g.Refresh();
  } else if (g.Rows() <= 4) {
    for (int c = kColSistemas; c < kColumnas22; ++c) g.SetTextMatrix(fila, c, QString());
  } else {
    g.RemoveItem(fila);
    // The first group's only row: the next group moves up to the first data row, without the
    // separator that stood before it.
    if (fila == kPrimerRenglon22 && fila < g.Rows() && Es_Separador_Grid(fila)) g.RemoveItem(fila);
    // When the last row of the grid was removed, the cursor goes to the one above, which is in the
    // same group since a lone row was handled earlier. Otherwise it goes to the row that moved up.
    if (g.Rows() < fila + 1)
      g.SetRow(fila - 1);
    else if (g.Row() != g.Rows() - 1)
      g.SetRow(fila);
    g.SetFocus();
    g.Refresh();
  }
}

void frmSec2_2::Elimina_Grupo() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < kPrimerRenglon22 || Es_Separador_Grid(fila)) return;
  SinAjuste sin(*this);
  // The separators found below and above decide which rows go; -1 means that the group touches
  // that end of the grid.
  int abajo = -1;
  for (int r = fila; r < g.Rows(); ++r)
    if (Es_Separador_Grid(r)) {
      abajo = r;
      break;
    }
  int arriba = -1;
  for (int r = fila; r >= kPrimerRenglon22; --r)
    if (Es_Separador_Grid(r)) {
      arriba = r;
      break;
    }
  if (arriba < 0 && abajo < 0) {
    while (g.Rows() > kPrimerRenglon22 + 1) g.RemoveItem(g.Rows() - 1);
    for (int c = 0; c < kColumnas22; ++c)
      g.SetTextMatrix(kPrimerRenglon22, c,
                      c == kColTipo    ? QStringLiteral("x")
                      : c <= kColNorma ? kBlanco
                                       : QString());
    g.SetRowHeight(kPrimerRenglon22, Alto_Renglon());
    g.SetRow(kPrimerRenglon22);
    g.SetCol(kColPunto);
    Dibujo_De_Modificado();
  } else if (abajo < 0) {
    // Rows are removed from the bottom up in all these loops, so the indexes still to be visited
    // do not shift. The last group takes the separator above it along.
    for (int r = g.Rows() - 1; r >= arriba; --r) g.RemoveItem(r);
  } else if (arriba >= 0) {
    // A middle group takes its upper separator and leaves the lower one to part its neighbours.
    // With separators at 6 and 9, rows 8, 7 and 6 go and the old row 9 becomes row 6.
    for (int r = abajo - 1; r >= arriba; --r) g.RemoveItem(r);
  } else {
    // The first group takes the separator below it, so the next group starts at the first data
    // row.
    for (int r = abajo; r >= kPrimerRenglon22; --r) g.RemoveItem(r);
  }
  if (g.Row() >= g.Rows()) g.SetRow(g.Rows() - 1);
  g.Refresh();
}

void frmSec2_2::Cambia_Norma_Del_Grupo(const QString& clave) {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < kPrimerRenglon22 || Es_Separador_Grid(fila)) return;
  const int primero = Primer_Renglon_Grupo(fila);
  const int ultimo = Ultimo_Renglon_Grupo(fila);
  // The offsets below count from the norm's column, so the current cell must be there when this is
  // called.
  const int col = g.Col();
  for (int r = primero; r <= ultimo; ++r) {
    g.SetTextMatrix(r, kColClaveNorma, clave);
    // Clears what depended on the old norm: from the norm, 1 is the parameter, 3 the limit's unit
    // and 9 the unit of the average. The bound keeps the key just written from being cleared.
    for (int d : {1, 3, 9})
      if (col + d < kColClaveNorma) g.SetTextMatrix(r, col + d, QString());
  }
}

// ----------------------------------------------------------------------------- lists

void frmSec2_2::lstCATNOROF_Click() {
  const int indice = lstCATNOROF->ListIndex();
  // Limpia_Editores sets the index to -1, and that must not reach the cell or the group's norm.
  if (indice < 0) return;
  List1->SetListIndex(indice);
  mshGrid->SetText(O_Blanco(Codigo_De_Elemento(lstCATNOROF->List(indice))));
  // The group's parameters and units belong to its norm: the norm it has, chosen again (Enter on
  // the list as it opens), leaves them.
  const QString clave = List1->List(indice);
  if (Recorta_Blancos(mshGrid->TextMatrix(mshGrid->Row(), kColClaveNorma)) != Recorta_Blancos(clave))
    Cambia_Norma_Del_Grupo(clave);
  Dibujo_De_Modificado();
}

void frmSec2_2::lstDESCPRO_Click() {
  // A list that gets the focus makes its first item current without selecting it: only a
  // selected item is the user's choice.
  const int indice = lstDESCPRO->ListIndex();
  if (!lstDESCPRO->Visible() || indice < 0 || !lstDESCPRO->Selected(indice)) return;
  // Point and equipment are written together, so a new point does not keep the equipment of the
  // previous one beside it.
  const QString codigo = Codigo_De_Elemento(lstDESCPRO->List(indice));
  FlexGrid& g = *mshGrid;
  g.SetTextMatrix(g.Row(), kColPunto, O_Blanco(codigo));
  g.SetTextMatrix(g.Row(), kColEquipo, O_Blanco(core::Lista_Equipos_Del_Proceso(codigo, QString())));
  Dibujo_De_Modificado();
}

void frmSec2_2::lstDESCPRO_KeyPress(int& KeyAscii) {
  // The selection has already been written to the cell by lstDESCPRO_Click, so Escape closes the
  // list without undoing it.
  if (KeyAscii == core::kTeclaEscape) {
    lstDESCPRO->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    lstDESCPRO_DblClick();
  }
}

void frmSec2_2::lstDESCPRO_DblClick() {
  // Hidden first, because the selection and focus handlers ignore a hidden list; dropping the
  // selection then has no effect on the cell.
  lstDESCPRO->SetVisible(false);
  lstDESCPRO->SetListIndex(-1);
  Mueve_Derecha();
  mshGrid->SetFocus();
}

void frmSec2_2::lstDESCPRO_LostFocus() {
  if (!lstDESCPRO->Visible()) return;
  lstDESCPRO->SetVisible(false);
  lstDESCPRO->SetListIndex(-1);
}

void frmSec2_2::Mueve_Derecha() {
  FlexGrid& g = *mshGrid;
  // The last column is the hidden norm key, so Cols() - 2 is the last one the user can reach. From
  // there the cursor passes to the next row, and on the last row a new group is added so that
  // typing can go on.
  if (g.Col() < g.Cols() - 2) {
    g.AvanzaColVisible();
    return;
  }
  if (g.Row() >= g.Rows() - 1) {
    Agrega_Renglon_a_Grid();
    return;
  }
  g.SetRow(g.Row() + 1);
  g.SetCol(kColPunto);
}

void frmSec2_2::Muestra_Emergente(QPointer<ui::Forma>& instancia, const QString& nombre, int KeyAscii) {
  // A dialog is created the first time it is needed and kept for later cells. Callers fill
  // gsSeleccion beforehand, as that is how the cell's text and the norm or form name are handed
  // over.
  if (!instancia) {
    // A dialog this program does not have yet leaves the cell as it is.
    if (!core::Hay_Forma_Registrada(nombre)) return;
    instancia = core::Abre_Forma(nombre);
    if (!instancia) return;
  }
  core::Muestra_Control_Bajo_Celda(*this, *mshGrid, *instancia, mshGrid->Row(), mshGrid->Col());
  if (auto* lista = qobject_cast<dialogos::DialogoLista*>(instancia.data())) lista->Teclea_Apertura(KeyAscii);
}

// ----------------------------------------------------------------------------- grid events

void frmSec2_2::mshGrid_EnterCell() {
  // SetRow and SetCol below raise this same event again; enCelda_ cuts that recursion, and
  // bAjustaCelda_ silences it while code walks the grid.
  if (!bAjustaCelda_ || enCelda_) return;
  FlexGrid& g = *mshGrid;
  enCelda_ = true;
  int fila = std::min(std::max(g.Row(), kPrimerRenglon22), g.Rows() - 1);
  const int col = std::max(g.Col(), int(kColPunto));
  // The shared cells are edited on the group's first row. In a group at rows 7 to 9, entering the
  // norm at row 9 moves to row 7, while entering the parameter stays at 9.
  if (col <= kColNorma) fila = Primer_Renglon_Grupo(fila);
  // A separator has no height and nothing to edit, so the cursor steps over it to the next group.
  if (Es_Separador_Grid(fila) && fila < g.Rows() - 1) ++fila;
  if (fila != g.Row()) g.SetRow(fila);
  if (col != g.Col()) g.SetCol(col);
  enCelda_ = false;
}

void frmSec2_2::mshGrid_LeaveCell() {
  // With the adjustments off no message appears, so filling or painting the grid does not stop at
  // each ND.
  if (!bAjustaCelda_) return;
  FlexGrid& g = *mshGrid;
  const int col = g.Col();
  if ((col != kColSistemas && col != kColEficiencia) || g.Row() < kPrimerRenglon22) return;
  if (g.TextMatrix(g.Row(), col).toUpper() == QLatin1String("ND"))
    ui::MsgBox(QStringLiteral("Indique la razón por la cual reporta ND."), ui::vbCritical,
               QStringLiteral("¡Importante!"));
  g.SetFocus();
}

void frmSec2_2::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < kPrimerRenglon22) return;
  if (KeyCode == ui::vbKeyDelete) {
    g.SetTextMatrix(fila, col, col < kColParametro ? kBlanco : QString());
    // The limit and the average share their unit, so deleting either one clears both.
    if (col == kColVmpUnid) g.SetTextMatrix(fila, kColUnidProm, QString());
    if (col == kColUnidProm) g.SetTextMatrix(fila, kColVmpUnid, QString());
    if (col == kColNorma) {
      // A parameter belongs to its norm, so it goes too. With the key gone, the parameter and
      // method cells stop opening their dialogs until a norm is chosen.
      g.SetTextMatrix(fila, kColParametro, QString());
      g.SetTextMatrix(fila, kColClaveNorma, QString());
    }
    Dibujo_De_Modificado();
  } else if (KeyCode == kTeclaAbajo && col < kColMonitoreo1 + 1) {
    // In the columns up to the first reading, the down arrow goes to the next group: with a
    // separator at row 6, row 4 leads to row 7. With no separator below, it goes to the last row.
    int destino = g.Rows() - 1;
    for (int r = fila; r < g.Rows(); ++r)
      if (Es_Separador_Grid(r)) {
        destino = std::min(r + 1, g.Rows() - 1);
        break;
      }
    // The jump takes the place of the grid's own step down.
    KeyCode = 0;
    g.SetRow(destino);
  }
}

void frmSec2_2::mshGrid_DblClick() {
  // A double click acts as Enter on the cell. The handler takes its key by reference, hence the
  // variable.
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

void frmSec2_2::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  core::Globales& glob = G();
  const int fila = g.Row();
  const int col = g.Col();
  const QString texto = g.TextMatrix(fila, col);
  // The parameter and the efficiency method are opened only when the row has a norm key; without
  // it the key press does nothing there.
  const bool conNorma = !Recorta_Blancos(g.TextMatrix(fila, kColClaveNorma)).isEmpty();
  switch (col) {
    case kColPunto:
      core::Muestra_Lista_Bajo_Celda(g, *lstDESCPRO, fila, col);
      if (lstDESCPRO->Visible() && lstDESCPRO->Enabled()) {
        core::Selecciona_Elemento_Lista(*lstDESCPRO, Recorta_Blancos(texto), true);
        lstDESCPRO->SetFocus();
      }
      core::Inicia_Lista_Con_Tecla(*lstDESCPRO, KeyAscii);
      break;
    case kColEquipo:
      txtEquipo->SetText(Recorta_Blancos(texto));
      core::Muestra_Lista_Bajo_Celda(g, *txtEquipo, fila, col);
      break;
    case kColNorma:
      // The norm and the method both use frmLista2, each with its own instance, and this form's
      // name goes in the second slot for both.
      glob.gsSeleccion[1] = kNombre;
      glob.gsSeleccion[0] = texto;
      Muestra_Emergente(frmNorma_, QStringLiteral("frmLista2"), KeyAscii);
      break;
    case kColParametro:
      if (!conNorma) break;
      glob.gsSeleccion[0] = texto;
      // Here the second slot carries the norm key instead of a form name, so the dialog knows
      // which norm the parameter is for.
      glob.gsSeleccion[1] = g.TextMatrix(fila, kColClaveNorma);
      Muestra_Emergente(frmPop1_, QStringLiteral("frmSec2_2Pop1"), KeyAscii);
      Dibujo_De_Modificado();
      break;
    case kColVmpCant:
    case kColMonitoreo1:
    case kColMonitoreo1 + 1:
    case kColMonitoreo1 + 2:
    case kColMonitoreo1 + 3:
    case kColPromedio:
      // The scroll comes before the box is placed. Done afterwards, it would move the cell from
      // under the box, and mshGrid_Scroll hides any open editor.
      g.SetLeftCol(col);
      core::Edita_Celda_Grid(g, *txtCantidad, fila, col);
      if (txtCantidad->Visible() && txtCantidad->Enabled()) {
        txtCantidad->SetFocus();
        // The opening key is the quantity's first character, through the box's own key rules.
        core::Inicia_Editor_Texto(*txtCantidad, Recorta_Blancos(texto), KeyAscii);
      }
      break;
    case kColVmpUnid:
    case kColUnidProm:
      glob.gsSeleccion[0] = texto;
      Muestra_Emergente(frmPop2_, QStringLiteral("frmSec2_2Pop2"), KeyAscii);
      Dibujo_De_Modificado();
      break;
    case kColSistemas:
      glob.gsSeleccion[0] = texto;
      Muestra_Emergente(frmPop3_, QStringLiteral("frmSec2_2Pop3"), KeyAscii);
      Dibujo_De_Modificado();
      break;
    case kColEficiencia:
      g.SetLeftCol(col);
      core::Edita_Celda_Grid(g, *txtMaterial, fila, col);
      if (txtMaterial->Visible() && txtMaterial->Enabled()) {
        txtMaterial->SetFocus();
        core::Inicia_Editor_Texto(*txtMaterial, Recorta_Blancos(texto), KeyAscii);
      }
      break;
    case kColMetodo:
      if (!conNorma) break;
      glob.gsSeleccion[0] = texto;
      glob.gsSeleccion[1] = kNombre;
      Muestra_Emergente(frmMetodo_, QStringLiteral("frmLista2"), KeyAscii);
      Dibujo_De_Modificado();
      break;
    default:
      break;
  }
}

void frmSec2_2::mshGrid_Scroll() {
  // An editor sits over a fixed place on the form, so once the grid scrolls it would cover another
  // cell. The value is already in the grid, written while it was typed.
  Oculta_Editores();
  Limpia_Editores();
}

// ----------------------------------------------------------------------------- value editors

void frmSec2_2::txtCantidad_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    // What was typed is already in the cell through txtCantidad_Change; Escape closes the box and
    // leaves it there.
    txtCantidad->SetVisible(false);
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    if (!core::Confirma_Numero(*txtCantidad)) {
      // The box stays open on a value that is not accepted, and the key is consumed so that
      // nothing else acts on Enter.
      KeyAscii = 0;
      return;
    }
    // Hidden before it is emptied: txtCantidad_Change ignores a hidden box, so the clearing does
    // not reach the cell.
    txtCantidad->SetVisible(false);
    txtCantidad->SetText(QString());
    Mueve_Derecha();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else {
    core::Filtra_Tecla_Numero(*txtCantidad, KeyAscii);
  }
}

void frmSec2_2::txtCantidad_Change() {
  // Loading and clearing the box while it is hidden also raise this event, and they must not touch
  // the grid.
  if (!txtCantidad->Visible()) return;
  // The key filter keeps out what cannot become a number; the save reads what stays.
  mshGrid->SetText(O_Blanco(Recorta_Blancos(txtCantidad->Text())));
  Dibujo_De_Modificado();
}

void frmSec2_2::txtCantidad_LostFocus() {
  // Hiding a box that has the focus can bring the event here as well; by then the key handler has
  // done the work.
  if (!txtCantidad->Visible()) return;
  txtCantidad->SetVisible(false);
  txtCantidad->SetText(QString());
}

void frmSec2_2::txtEquipo_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    txtEquipo->SetVisible(false);
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    Mueve_Derecha();
    txtEquipo->SetVisible(false);
    mshGrid->SetFocus();
  }
}

void frmSec2_2::txtEquipo_LostFocus() {
  if (!txtEquipo->Visible()) return;
  txtEquipo->SetVisible(false);
  txtEquipo->SetText(QString());
}

void frmSec2_2::txtMaterial_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    txtMaterial->SetVisible(false);
    // Escape does not move the cell, so the grid raises no event of its own; this call gives the
    // ND notice.
    mshGrid_LeaveCell();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    if (!core::Confirma_Numero(*txtMaterial, kReglaEficiencia)) {
      KeyAscii = 0;
      return;
    }
    // It reads the current cell, so it has to run before Mueve_Derecha changes it.
    mshGrid_LeaveCell();
    Mueve_Derecha();
    mshGrid->SetLeftCol(mshGrid->Col());
    txtMaterial->SetVisible(false);
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else {
    core::Filtra_Tecla_Numero(*txtMaterial, KeyAscii, kReglaEficiencia);
  }
}

void frmSec2_2::txtMaterial_Change() {
  if (!txtMaterial->Visible()) return;
  // The key filter lets through a percentage up to 100 or the start of "NA"/"ND"; the cell takes
  // the text as typed, codes in upper case.
  const QString t = Recorta_Blancos(txtMaterial->Text());
  // Typing "nd" stores "ND", and an emptied box empties the cell.
  mshGrid->SetText(t.toUpper());
  if (!t.isEmpty()) Dibujo_De_Modificado();
}

void frmSec2_2::txtMaterial_LostFocus() {
  if (!txtMaterial->Visible()) return;
  txtMaterial->SetVisible(false);
  txtMaterial->SetText(QString());
}

}  // namespace zqv::sec2
