/*
 * Edits the table of equipment that generates emissions, held in one grid where each piece of
 * equipment is a block of consecutive rows, one per fuel, and zero-height separator rows stand
 * between blocks. Loading rebuilds the grid from the database; the buttons and cell editors then
 * change only the grid, and saving splits it back into blocks, checks them, writes them and
 * reloads. The code that walks the grid relies on the separators, so rows must be added and
 * removed without leaving two together or one at either end. The form also moves the current cell
 * itself, and switches the cell-entry rules off through bCelda_ while it does.
 */
#include "sections/sec2/equipos/frmSec2_11.h"

#include <QCursor>
#include <QFont>
#include <QHash>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "dialogs/frmCombo1.h"
#include "dialogs/frmLista1.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/frmSec2_11Pop1.h"

namespace zqv::sec2 {

namespace {

using core::G;
using ui::FlexGrid;

const QString kNombre = QStringLiteral("frmSec2_11");
const QString kBlanco = QStringLiteral(" ");
const QString kSeparadorSec2_11 = QStringLiteral("-");
constexpr long kColorRepetido = 14154201;
constexpr long kColorRepetidoGemelo = 0x80000018;
constexpr int kTeclaAbajo = 40;

// Width and the three header texts of one grid column, top to bottom.
struct Columna {
  int ancho;
  const char* titulo[3];
};
const char* const kTituloEquipo = "Equipo de combustión y/o actividad que genera emisiones a la atmósfera";
// The order has to follow the kCol…211 indexes, since one index reads this table and the grid.
// Equal neighbouring titles are repeated on purpose: the grid merges cells with the same text, so
// kTituloEquipo spans the last four columns and a title given three times fills the whole header
// height. The second column has width 0 and holds the separator mark.
const Columna kColumnas[kColumnas211] = {
    {285, {"", "", ""}},
    {0, {"-", "-", "-"}},
    {1050,
     {"Clave del equipo maquinaria, o actividad", "Clave del equipo maquinaria, o actividad",
      "Clave del equipo maquinaria, o actividad"}},
    {870, {"Punto de generación", "Punto de generación", "Punto de generación"}},
    {960,
     {"Tiempo de operación o duración anual (horas/año)", "Tiempo de operación o duración anual (horas/año)",
      "Tiempo de operación o duración anual (horas/año)"}},
    {735, {"Tipo de emisión", "Tipo de emisión", "Tipo de emisión"}},
    // The design capacity shares the unit of the operating capacity.
    {870, {"Capacidad de Diseño del equipo", "Capacidad de Diseño del equipo", "Cantidad"}},
    {870, {"Capacidad de Operacion del equipo", "Capacidad de Operacion del equipo", "Cantidad"}},
    {1050, {"Capacidad de  Operacion del equipo", "Capacidad de  Operacion del equipo", "Unidad"}},
    {960, {kTituloEquipo, "Tipo de quemador", "Tipo de quemador"}},
    {960, {kTituloEquipo, "Consumo Anual de Combustible", "Tipo"}},
    {960, {kTituloEquipo, "Consumo Anual de Combustible", "Cantidad"}},
    {1605, {kTituloEquipo, "Consumo Anual de Combustible", "Unidad"}},
};

// The hooks live in function statics, so they exist from the first call, whatever the order in
// which other static objects are built.
CriteriosTabla211& Criterios_Antes() {
  static CriteriosTabla211 c;
  return c;
}
CriteriosTabla211& Criterios_Despues() {
  static CriteriosTabla211 c;
  return c;
}

using core::O_Blanco;

// The hours of a leap year bound the operating time.
core::ReglaNumero Regla_Columna(int col) {
  core::ReglaNumero regla;
  // 366 days of 24 hours make 8784. The other columns keep the default rule, and the same function
  // serves typing, confirming and saving, so the three agree on the limit.
  if (col == kColHoras211) regla.maximo = 8784;
  return regla;
}

}  // namespace

// Sets the criteria steps that run before and after the form's own ones in cmdGuardar_Click. A
// second call replaces both, and an empty one is skipped there.
void Registra_Criterios_Tabla211(CriteriosTabla211 antes, CriteriosTabla211 despues) {
  Criterios_Antes() = std::move(antes);
  Criterios_Despues() = std::move(despues);
}

// The cell-entry rules off while the form itself moves the current cell.
class SinReglaCelda {
 public:
  // Remembers the earlier state instead of assuming true, so guards can nest: Llena_Equipos holds
  // one while Dibujo_De_Guardado opens and closes another, and the rules stay off until the outer
  // one ends.
  explicit SinReglaCelda(frmSec2_11& f) : f_(f), antes_(f.bCelda_) { f.bCelda_ = false; }
  ~SinReglaCelda() { f_.bCelda_ = antes_; }

 private:
  frmSec2_11& f_;
  bool antes_;
};

// The controls have to exist before Conecta_Eventos, which uses their pointers.
frmSec2_11::frmSec2_11() : Forma(kNombre, true) {
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Crea_Controles();
  Conecta_Eventos();
}

// Defined where the dialog headers are included, because destroying an owning smart pointer needs
// the complete type.
frmSec2_11::~frmSec2_11() = default;

void frmSec2_11::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(QStringLiteral("2.1.1 Generación de contaminantes a la atmósfera"));
  Move(0, 0, 12075 + 120, 8535 + 400);
  Label3 =
      new Label(this, QStringLiteral("Label3"),
                QStringLiteral("2.1 GENERACIÓN DE CONTAMINANTES A LA ATMÓSFERA (gases y/o partículas sólidas "
                               "o líquidas) "));
  QFont letra = Label3->font();
  letra.setBold(true);
  Label3->setFont(letra);
  Label3->Move(240, 120, 11500, 300);
  Label2 =
      new Label(this, QStringLiteral("Label2"),
                QStringLiteral(
                    "2.1.1  Características de la  maquinaria, equipo o actividad que genera contaminantes"));
  Label2->setFont(letra);
  Label2->Move(240, 480, 11500, 300);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 840, 11655, 6855);

  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdAgregar = new CommandButton(this, QStringLiteral("cmdAgregar"));
  cmdCancelar = new CommandButton(this, QStringLiteral("cmdCancelar"));
  cmdEliminar = new CommandButton(this, QStringLiteral("cmdEliminar"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  const int izquierdas[5] = {960, 2760, 4680, 6600, 8520};
  int i = 0;
  // The button pictures carry their words.
  for (CommandButton* b : {cmdGuardar, cmdAgregar, cmdCancelar, cmdEliminar, cmdCerrar})
    b->Move(izquierdas[i++], 7920, 1455, 495);
  cmdInserta = new CommandButton(this, QStringLiteral("cmdInserta"));
  cmdInserta->SetToolTipText(QStringLiteral("Insertar renglon para combustible adicional"));
  cmdInserta->Move(10320, 7920, 375, 375);
  cmdEliminaSub = new CommandButton(this, QStringLiteral("cmdEliminaSub"));
  cmdEliminaSub->SetToolTipText(QStringLiteral("Eliminar renglon para combustible adicional"));
  cmdEliminaSub->Move(10800, 7920, 375, 375);

  // The two cell editors wait hidden at 9000, below the form's height of 8535 + 400 = 8935, until
  // Ubica_Editor_En_Celda puts them over a cell.
  Text2 = new TextBox(this, QStringLiteral("Text2"));
  Text2->Move(0, 9000, 960, 315);
  cboCATUNID = new ComboBox(this, QStringLiteral("cboCATUNID"), vbComboDropdownList);
  cboCATUNID->Move(0, 9000, 1605, 315);
  Text2->setVisible(false);
  cboCATUNID->setVisible(false);
}

void frmSec2_11::Conecta_Eventos() {
  using ui::CommandButton;
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec2_11::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec2_11::cmdAgregar_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec2_11::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frmSec2_11::cmdCerrar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec2_11::cmdEliminar_Click);
  connect(cmdInserta, &CommandButton::Click, this, &frmSec2_11::cmdInserta_Click);
  connect(cmdEliminaSub, &CommandButton::Click, this, &frmSec2_11::cmdEliminaSub_Click);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec2_11::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec2_11::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec2_11::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec2_11::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::MouseDown, this, &frmSec2_11::mshGrid_MouseDown);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec2_11::mshGrid_Scroll);
  connect(Text2, &ui::TextBox::Change, this, &frmSec2_11::Text2_Change);
  connect(Text2, &ui::TextBox::KeyPress, this, &frmSec2_11::Text2_KeyPress);
  connect(Text2, &ui::TextBox::LostFocus, this, &frmSec2_11::Text2_LostFocus);
  connect(cboCATUNID, &ui::ComboBox::Click, this, &frmSec2_11::cboCATUNID_Click);
  connect(cboCATUNID, &ui::ComboBox::KeyPress, this, &frmSec2_11::cboCATUNID_KeyPress);
  connect(cboCATUNID, &ui::ComboBox::LostFocus, this, &frmSec2_11::cboCATUNID_LostFocus);
  // A double click confirms the unit just as Enter does; the handler takes the key by reference,
  // hence the local variable.
  connect(cboCATUNID, &ui::ComboBox::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    cboCATUNID_KeyPress(enter);
  });
  // The list opens wider than its column so the descriptions can be read; cboCATUNID_Click and
  // cboCATUNID_LostFocus bring the width back.
  connect(cboCATUNID, &ui::ComboBox::DropDown, this, [this] { cboCATUNID->SetWidth(2300); });
}

// ----------------------------------------------------------------------------- load and unload

void frmSec2_11::Form_Load() {
  core::Globales& g = G();
  // Without a report key there is nothing to load, and the cell rules are not switched on.
  if (g.gsReporte[0].isEmpty()) return;
  core::Configura_Botones_Forma(*this, 0);
  core::Llena_Combo_Clave_Descripcion(
      *cboCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('3','8','12')"), 0, 1);
  Limpia_Editores();
  bCelda_ = true;
  Llena_Equipos();
  // One data row can mean an empty table or a single stored equipment with one fuel, so the
  // database is asked again. Only the blank starting row gets the modified mark.
  if (mshGrid->Rows() == kPrimerRenglon211 + 1 && Lee_Equipos(g.gdbBase, g.gsReporte[0]).empty()) {
    SinReglaCelda sin(*this);
    mshGrid->SetRow(kPrimerRenglon211);
    mshGrid->SetCol(kColPunto211);
    Dibujo_De_Modificado();
  }
  // Taken after the mark is drawn, so a table just loaded counts as unchanged.
  cambios_.Toma_Guardado();
}

// Unloads the dialogs first and destroys them afterwards. A failure in one is swallowed so that
// the rest still close and the section menu is enabled again.
void frmSec2_11::Form_Unload(int& /*Cancel*/) {
  // Each step on its own: the form always closes and the menu always comes back.
  auto descarga = [](ui::Forma* f) {
    try {
      if (f && f->Cargada()) f->Unload();
    } catch (...) {
    }
  };
  descarga(lista3_.get());
  descarga(lista9_.get());
  descarga(lista10_.get());
  descarga(combo2_.get());
  descarga(lista8_.get());
  descarga(pop1_.data());
  lista3_.reset();
  lista8_.reset();
  lista9_.reset();
  lista10_.reset();
  combo2_.reset();
  // Deleting a null pointer does nothing, so this also holds when the emission selector was not
  // opened.
  delete pop1_.data();
  core::Habilita_Secciones_Menu(true, -1);
}

// Hiding comes before Limpia_Editores wherever both are needed: the editors' change handlers write
// to the current cell only while the editor is visible, so clearing a visible one could blank the
// cell.
void frmSec2_11::Oculta_Editores() {
  Text2->SetVisible(false);
  cboCATUNID->SetVisible(false);
}

void frmSec2_11::Limpia_Editores() {
  Text2->SetText(QString());
  cboCATUNID->SetListIndex(-1);
}

// ----------------------------------------------------------------------------- layout

int frmSec2_11::Alto_Renglon() const { return cboCATUNID->Height(); }

// Brings the grid back to three header rows and one blank data row, dropping all earlier contents.
// Llena_Equipos fills that first row instead of adding one, and with no stored equipment it
// remains as the row to type in.
void frmSec2_11::Encabezados_De_Grid() {
  SinReglaCelda sin(*this);
  FlexGrid& g = *mshGrid;
  g.Clear();
  g.ClearStructure();
  g.SetCols(kColumnas211);
  g.SetRows(3);
  g.SetMergeCells(FlexGrid::flexMergeFree);
  // The fourth row has to exist before three are fixed, since the grid needs at least one row that
  // is not.
  g.SetRows(4);
  g.SetFixedRows(3);
  g.SetFixedCols(1);
  g.SetRow(0);
  g.SetCol(0);
  g.SetRow(kPrimerRenglon211);
  g.SetCol(kColPunto211);
  g.SetWordWrap(true);
  for (int c = 0; c < kColumnas211; ++c) {
    for (int f = 0; f < 3; ++f) g.SetTextMatrix(f, c, QString::fromUtf8(kColumnas[c].titulo[f]));
    // Equipment columns start with a blank and fuel columns empty, the same pattern Agrega_Equipo
    // gives its new rows.
    g.SetTextMatrix(kPrimerRenglon211, c, c <= kColQuemador211 ? kBlanco : QString());
    // Only the equipment columns merge downwards, so the data of one piece of equipment shows once
    // beside its fuels while equal units on two fuel rows stay apart. The separator row keeps
    // equal values of two neighbouring blocks from merging.
    g.SetMergeCol(c, c <= kColQuemador211);
    g.SetColWidth(c, kColumnas[c].ancho);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterTop);
  }
  g.SetRowHeight(0, 2 * Alto_Renglon());
  g.SetRowHeight(1, 2 * Alto_Renglon());
  g.SetRowHeight(2, Alto_Renglon());
  g.SetRowHeight(3, Alto_Renglon());
  // Merging sideways is limited to the first two header rows; in the third, the two neighbouring
  // "Cantidad" titles belong to different capacities and must stay apart.
  g.SetMergeRow(0, true);
  g.SetMergeRow(1, true);
  g.Refresh();
}

// The mark is the text of the type column, so no data row may hold a lone "-" there.
bool frmSec2_11::Es_Separador(int fila) const { return mshGrid->TextMatrix(fila, kColTipo211) == kSeparadorSec2_11; }

// Searches upwards from the row itself. Called on a separator it gives the row below, held to the
// last row of the grid; with no separator above, the block is the first one.
int frmSec2_11::Primer_Renglon_Bloque(int fila) const {
  for (int r = fila; r >= kPrimerRenglon211; --r)
    if (Es_Separador(r)) return std::min(r + 1, mshGrid->Rows() - 1);
  return kPrimerRenglon211;
}

// Starts looking one row further down, so on a separator it gives the end of the block that
// follows. The last block ends with the grid.
int frmSec2_11::Ultimo_Renglon_Bloque(int fila) const {
  for (int r = fila + 1; r < mshGrid->Rows(); ++r)
    if (Es_Separador(r)) return r - 1;
  return mshGrid->Rows() - 1;
}

Renglon211 frmSec2_11::Renglon(int fila) const {
  Renglon211 r;
  for (int c = 0; c < kColumnas211; ++c) r[c] = mshGrid->TextMatrix(fila, c);
  return r;
}

// Cuts the grid into blocks in screen order, an order Guarda_Equipos depends on to find a rejected
// block again.
std::vector<Bloque211> frmSec2_11::Bloques() const {
  std::vector<Bloque211> bloques;
  const int ultimo = mshGrid->Rows() - 1;
  for (int s = kPrimerRenglon211; s <= ultimo;) {
    const int fin = Ultimo_Renglon_Bloque(s);
    Bloque211 b;
    for (int r = s; r <= fin; ++r) b.push_back(Renglon(r));
    bloques.push_back(std::move(b));
    // Skips the separator. With rows 3 and 4 in one block, a separator in 5 and a block in 6, fin
    // is 4 and the next start is 6; then fin is 6, the next start would be 8 and the walk ends.
    s = fin + 2;
  }
  return bloques;
}

// The guard keeps any cell move made while painting from being corrected by mshGrid_EnterCell,
// which could put the colour in another row.
void frmSec2_11::Pinta_Celda(int fila, int columna, long color) {
  SinReglaCelda sin(*this);
  mshGrid->Pinta_Celda_Actual(fila, columna, color);
}

void frmSec2_11::Dibujo_De_Modificado() {
  SinReglaCelda sin(*this);
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
}

// Leaves the current cell on the marker column, so a caller that needs the cursor elsewhere has to
// place it afterwards.
void frmSec2_11::Dibujo_De_Guardado(int& iRenglon) {
  SinReglaCelda sin(*this);
  mshGrid->SetRow(iRenglon);
  mshGrid->SetCol(kColMarca211);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
}

// ----------------------------------------------------------------------------- loading

void frmSec2_11::Llena_Equipos() {
  const core::LlenadoEntero llenado(*this);
  core::Globales& glob = G();
  // Rebuilding from the database discards whatever was not saved, which is all that
  // cmdCancelar_Click needs.
  Encabezados_De_Grid();
  const auto bloques = Lee_Equipos(glob.gdbBase, glob.gsReporte[0]);
  if (bloques.empty()) {
    cambios_.Toma_Guardado();
    return;
  }
  FlexGrid& g = *mshGrid;
  SinReglaCelda sin(*this);
  // Drawing stays off while the rows are added and is switched on again once the fixed rows and
  // columns are set.
  g.SetRedraw(false);
  bool primero = true;
  for (const Bloque211& bloque : bloques) {
    // A separator goes before each block except the first, so none is left at the top or the
    // bottom. Blocks of two rows and one row, starting at row 3, give data in 3 and 4, a separator
    // in 5 and data in 6, with saved marks on 3 and 6.
    if (!primero) {
      g.AddItem(QStringLiteral("\t-"));
      g.SetRowHeight(g.Rows() - 1, 0);
    }
    int inicio = kPrimerRenglon211;
    for (size_t j = 0; j < bloque.size(); ++j) {
      int fila;
      // The first row of all already exists; the others are added at the end.
      if (primero) {
        fila = kPrimerRenglon211;
        primero = false;
      } else {
        g.AddItem(QString());
        fila = g.Rows() - 1;
      }
      if (j == 0) inicio = fila;
      for (int c = 0; c < kColumnas211; ++c) g.SetTextMatrix(fila, c, bloque[j][c]);
      g.SetRowHeight(fila, Alto_Renglon());
    }
    Dibujo_De_Guardado(inicio);
  }
  // Fixing the second column too puts the type column out of the cursor's reach. The cursor is
  // placed last, after Dibujo_De_Guardado has moved it about.
  g.SetFixedCols(2);
  g.SetFixedRows(3);
  g.SetRedraw(true);
  g.SetRow(kPrimerRenglon211);
  g.SetCol(kColEquipo211);
  g.Refresh();
  cambios_.Toma_Guardado();
}

// ----------------------------------------------------------------------------- rows

void frmSec2_11::Agrega_Equipo() {
  FlexGrid& g = *mshGrid;
  {
    // The inner scope ends the guard before the grid takes the focus, so the user's next move
    // obeys the cell rules again.
    SinReglaCelda sin(*this);
    // The separator goes in first, then the row for the new block; one without the other would
    // break the block walks.
    g.AddItem(QStringLiteral("\t-"));
    g.SetRowHeight(g.Rows() - 1, 0);
    QStringList piezas;
    for (int c = 0; c < kColumnas211; ++c) piezas << (c <= kColQuemador211 ? kBlanco : QString());
    g.AddItem(piezas.join(u'\t'));
    g.SetRow(g.Rows() - 1);
    g.SetCol(kColPunto211);
    core::Ajusta_Alto_Renglon(g, g.Rows() - 1, *cboCATUNID);
    g.SetTopRow(g.Rows() - 1);
    g.SetLeftCol(kColPunto211);
  }
  g.SetFocus();
}

// Adds a fuel row to the current block. The equipment columns are copied so that they merge with
// those of the neighbouring row, and the fuel columns start empty.
void frmSec2_11::Inserta_Renglon_Combustible() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < kPrimerRenglon211 || Es_Separador(fila)) return;
  SinReglaCelda sin(*this);
  QStringList piezas;
  for (int c = 0; c < kColumnas211; ++c)
    piezas << (c <= kColQuemador211 ? O_Blanco(core::Recorta_Blancos(g.TextMatrix(fila, c))) : QString());
  piezas[kColMarca211] = kBlanco;
  // Inserting at the current index pushes the current row down, so the new row stands above it,
  // inside the same block.
  g.AddItem(piezas.join(u'\t'), fila);
  core::Ajusta_Alto_Renglon(g, fila, *cboCATUNID);
  for (int c = 0; c < kColumnas211; ++c) g.SetMergeCol(c, c <= kColQuemador211);
  g.Refresh();
}

// Removes the whole block under the cursor from the grid, together with one separator, so that the
// remaining blocks keep exactly one between them. The database does not change until the table is
// saved.
void frmSec2_11::Elimina_Equipo() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (g.Col() < 2 || fila < 2 || Es_Separador(fila)) return;
  SinReglaCelda sin(*this);
  int abajo = -1;
  for (int r = fila; r < g.Rows(); ++r)
    if (Es_Separador(r)) {
      abajo = r;
      break;
    }
  int arriba = -1;
  for (int r = fila; r >= kPrimerRenglon211; --r)
    if (Es_Separador(r)) {
      arriba = r;
      break;
    }
  // The only block is not removed but reduced to one emptied row, because the grid needs a data
  // row to type in.
  if (arriba < 0 && abajo < 0) {
    while (g.Rows() > kPrimerRenglon211 + 1) g.RemoveItem(g.Rows() - 1);
    for (int c = 0; c < kColumnas211; ++c)
      g.SetTextMatrix(kPrimerRenglon211, c,
                      c == kColTipo211        ? QStringLiteral("x")
                      : c <= kColUnidadCap211 ? kBlanco
                                              : QString());
    g.SetRow(kPrimerRenglon211);
    g.SetCol(kColEquipo211);
    Dibujo_De_Modificado();
  } else if (arriba < 0) {
    // First block: its rows go with the separator below. Rows are removed from the bottom up in
    // each case, so the indexes still to be removed stay valid.
    for (int r = abajo; r >= kPrimerRenglon211; --r) g.RemoveItem(r);
  } else if (abajo < 0) {
    // Last block: the separator above goes with it, so the grid does not end in a separator.
    for (int r = g.Rows() - 1; r >= arriba; --r) g.RemoveItem(r);
  } else {
    // Middle block: with separators in 5 and 8 and the cursor on 6, rows 7, 6 and 5 go, and the
    // old separator 8 moves up to 5 and parts the neighbours.
    for (int r = abajo - 1; r >= arriba; --r) g.RemoveItem(r);
  }
  // The cursor may have stood on a row that no longer exists.
  if (g.Row() >= g.Rows()) g.SetRow(g.Rows() - 1);
  g.Refresh();
}

// Removes one fuel row. Both counts include the current row, so 1 and 1 mean it is the only row of
// its block; then just the cells from the burner column on are emptied, since removing the row
// would lose the equipment and leave two separators together.
void frmSec2_11::cmdEliminaSub_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (g.Col() < kColQuemador211 || fila < 2 || Es_Separador(fila)) return;
  int abajo = 0;
  for (int r = fila; r < g.Rows() && !Es_Separador(r); ++r) ++abajo;
  int arriba = 0;
  for (int r = fila; r >= kPrimerRenglon211 && !Es_Separador(r); --r) ++arriba;
  if (abajo == 1 && arriba == 1) {
    for (int c = kColQuemador211; c < kColumnas211; ++c) g.SetTextMatrix(fila, c, QString());
    return;
  }
  {
    SinReglaCelda sin(*this);
    g.RemoveItem(fila);
    // The block's first row keeps the saved or modified marker.
    g.SetRow(std::min(fila, g.Rows() - 1));
  }
  // Runs with the cell rules on again: in the equipment columns mshGrid_EnterCell takes the cursor
  // to the first row of a block, and the walk ends on the last column.
  for (int c = 0; c < g.Cols(); ++c) g.SetCol(c);
  g.SetFocus();
  g.Refresh();
}

// ----------------------------------------------------------------------------- checks

bool frmSec2_11::Marca_Faltantes_Equipo(int fila, EmisoresCombustion& emisores) {
  // The check gives back column indexes; each is painted, and true means something is missing.
  const auto faltan = Faltantes_Equipo(emisores, Renglon(fila));
  for (int c : faltan) Pinta_Celda(fila, c, core::kColorIncompletoArena);
  return !faltan.empty();
}

bool frmSec2_11::Marca_Faltantes_Combustible(int fila, EmisoresCombustion& emisores) {
  const auto faltan = Faltantes_Combustible(emisores, Renglon(fila));
  for (int c : faltan) Pinta_Celda(fila, c, core::kColorIncompletoArena);
  return !faltan.empty();
}

// Visits every block instead of stopping at the first gap, so all the missing cells found are
// painted in one go.
bool frmSec2_11::Verifica_Renglones_Incompletos() {
  bool incompletos = false;
  EmisoresCombustion emisores(G().gdbBase);
  const int ultimo = mshGrid->Rows() - 1;
  for (int s = kPrimerRenglon211; s <= ultimo;) {
    const int fin = Ultimo_Renglon_Bloque(s);
    if (Marca_Faltantes_Equipo(s, emisores)) {
      incompletos = true;
    } else if (emisores.Es(mshGrid->TextMatrix(s, kColEquipo211))) {
      for (int r = s; r <= fin; ++r)
        if (Marca_Faltantes_Combustible(r, emisores)) incompletos = true;
    }
    s = fin + 2;
  }
  return incompletos;
}

bool frmSec2_11::Verifica_Punto_Repetido() {
  // One pass over the blocks, grouped by their point: a block with a later twin is marked as
  // repeated and the last of its group as the twin, and the cursor ends on the twin of the group
  // whose last-but-one block comes latest, as a comparison of every pair would leave them.
  QHash<QString, std::vector<int>> porPunto;
  // QHash keeps no order, so this list walks the points as they first appear.
  QStringList orden;
  const int ultimo = mshGrid->Rows() - 1;
  for (int i = kPrimerRenglon211; i <= ultimo; i = Ultimo_Renglon_Bloque(i) + 2) {
    const QString p = mshGrid->TextMatrix(i, kColPunto211);
    auto& grupo = porPunto[p];
    if (grupo.empty()) orden << p;
    grupo.push_back(i);
  }
  int penultimoFinal = -1, gemeloFinal = -1;
  for (const QString& p : orden) {
    const std::vector<int>& grupo = porPunto[p];
    if (grupo.size() < 2) continue;
    for (size_t k = 0; k + 1 < grupo.size(); ++k) Pinta_Celda(grupo[k], kColPunto211, kColorRepetido);
    Pinta_Celda(grupo.back(), kColPunto211, kColorRepetidoGemelo);
    // With point A on blocks starting in 3 and 9 and point B in 5 and 7, the last-but-one rows are
    // 3 and 5; 5 is later, so the cursor ends on 7, the twin of B.
    if (grupo[grupo.size() - 2] > penultimoFinal) {
      penultimoFinal = grupo[grupo.size() - 2];
      gemeloFinal = grupo.back();
    }
  }
  if (gemeloFinal < 0) return false;
  SinReglaCelda sin(*this);
  mshGrid->SetRow(gemeloFinal);
  mshGrid->SetCol(kColPunto211);
  return true;
}

// Compares each pair of rows in the range by fuel code. With the same fuel in rows 3, 4 and 5, row
// 4 is first painted as twin and then, in the pair 4 and 5, as repeated, so the last one alone
// keeps the twin colour.
bool frmSec2_11::Verifica_Combustible_Repetido(int primero, int ultimo) {
  bool repetido = false;
  for (int i = primero; i <= ultimo; ++i)
    for (int j = i + 1; j <= ultimo; ++j) {
      if (Codigo_Combustible(mshGrid->TextMatrix(i, kColCombustible211)) !=
          Codigo_Combustible(mshGrid->TextMatrix(j, kColCombustible211)))
        continue;
      Pinta_Celda(j, kColQuemador211, kColorRepetidoGemelo);
      Pinta_Celda(i, kColQuemador211, kColorRepetido);
      repetido = true;
    }
  return repetido;
}

bool frmSec2_11::Es_Equipo_De_Control(int fila) {
  return sec2::Es_Equipo_De_Control(mshGrid->TextMatrix(fila, kColEquipo211), G().gsSeleccion[1]);
}

// Fuels are compared within one block only: two pieces of equipment may burn the same fuel.
bool frmSec2_11::Verifica_Combustibles_Repetidos() {
  bool repetido = false;
  const int ultimo = mshGrid->Rows() - 1;
  for (int s = kPrimerRenglon211; s <= ultimo;) {
    const int fin = Ultimo_Renglon_Bloque(s);
    if (Verifica_Combustible_Repetido(s, fin)) repetido = true;
    s = fin + 2;
  }
  return repetido;
}

// ----------------------------------------------------------------------------- save

bool frmSec2_11::Guarda_Equipos() {
  core::Globales& g = G();
  const auto bloques = Bloques();
  try {
    sec2::Guarda_Equipos(g.gdbBase, g.gsReporte[0], bloques);
  } catch (const ErrorGuardado211& e) {
    // Point at the block that stopped the save; nothing was written.
    int fila = kPrimerRenglon211;
    // The block number counts from 0. For block 1, with rows 3 and 4 in the first block, the walk
    // goes from 3 to 4 + 2 = 6.
    for (int b = 0; b < e.Bloque(); ++b) fila = Ultimo_Renglon_Bloque(fila) + 2;
    Pinta_Celda(fila, kColPunto211, core::kColorIncompletoArena);
    ui::MsgBox(e.Mensaje() + QStringLiteral("\r\nNo se guardó ningún cambio de la tabla."), ui::vbExclamation,
               QStringLiteral("Verifique la información"));
    return false;
  }
  return true;
}

// Registers the outcome of one criterion and gives it a function that completes its message: every
// occurrence of marcador becomes the list joined by commas, so "X" with E1 and E2 reads "E1, E2".
// An empty marcador leaves the message as it is.
void frmSec2_11::Aplica_Resultado_Criterio(short criterio, bool cumple, const QStringList& lista,
                                           const QString& marcador, const QString& titulo) {
  core::Registra_Criterio(criterio, cumple, titulo, [&](QString m) {
    if (!marcador.isEmpty()) m.replace(marcador, lista.join(QStringLiteral(", ")));
    return m;
  });
}

// These checks query the database and not the grid, so they make sense only after the save has
// written the table. An empty list means the criterion is met.
void frmSec2_11::Criterios_Propios() {
  core::Globales& g = G();
  db::Database& base = g.gdbBase;
  const QString clave = g.gsReporte[0];
  const QString consumos = QStringLiteral("Verificar consumos de combustibles");
  const QStringList sinEquipo = Combustibles_Sin_Equipo(base, clave);
  Aplica_Resultado_Criterio(52, sinEquipo.isEmpty(), sinEquipo, QStringLiteral("A y B"), consumos);
  const QStringList noDeclarados = Combustibles_No_Declarados(base, clave);
  Aplica_Resultado_Criterio(209, noDeclarados.isEmpty(), noDeclarados, QStringLiteral("x, y, z"), consumos);
  const QStringList exceso = Equipos_Con_Exceso_Horas(base, clave, g.gnAnioReporte);
  Aplica_Resultado_Criterio(55, exceso.isEmpty(), exceso, QStringLiteral("X"),
                            QStringLiteral("Verificar tiempo de operación anual de equipo(s)"));
  // This check gives only yes or no, so there is no list and no marker to replace.
  Aplica_Resultado_Criterio(57, Capacidades_Completas(base, clave), {}, QString(),
                            QStringLiteral("Verificar capacidades de equipo(s)"));
  Aplica_Resultado_Criterio(60, Quemadores_Completos(base, clave), {}, QString(),
                            QStringLiteral("Verificar tipo de quemador de equipo(s)"));
  const QStringList sinProceso = Procesos_Combustion_Sin_Equipo(base, clave);
  Aplica_Resultado_Criterio(62, sinProceso.isEmpty(), sinProceso, QStringLiteral("1, 2, 3"),
                            QStringLiteral("Verificar relación entre Tablas"));
}

// Runs the checks from cheap to costly and leaves at the first one that fails or is declined, with
// the offending cells painted. Nothing is written before Guarda_Con_Criterios.
void frmSec2_11::cmdGuardar_Click() {
  core::Globales& g = G();
  if (g.gsReporte[0].isEmpty()) return;
  // Nothing typed is lost by hiding the editors, since Text2_Change and Escribe_Unidad have
  // already put the value in the cell.
  Oculta_Editores();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // A number that does not read stops the save before anything is asked or deleted.
  for (int col : {int(kColHoras211), int(kColDiseno211), int(kColCapacidad211), int(kColCantidad211)})
    if (!core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon211, {col},
                                   QStringLiteral("Verifique la información"), Regla_Columna(col)))
      return;
  if (Verifica_Renglones_Incompletos()) {
    const int respuesta = ui::MsgBox(
        QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.\r\n"
                       "¿Desea eliminarlas?"),
        ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?"));
    // Answering no goes back to the grid, where the missing cells stay painted.
    if (respuesta == ui::vbNo) return;
  }
  // Both checks run before the test, so repeated points and repeated fuels are painted together;
  // joined directly by || the second would be skipped.
  const bool puntos = Verifica_Punto_Repetido();
  const bool combustibles = Verifica_Combustibles_Repetidos();
  if (puntos || combustibles) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos"), ui::vbOKOnly | ui::vbInformation,
               QStringLiteral("Verifique la información"));
    return;
  }
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec2_11 Guardar"), cambios_,
      [this] {
        // A rejected table gives false and keeps the grid as typed. After a good save the reload
        // shows the stored rows with their saved marks.
        if (!Guarda_Equipos()) return false;
        Llena_Equipos();
        return true;
      },
      [this] {
        // The registered hooks are optional, so each is tested before it is called.
        if (Criterios_Antes()) Criterios_Antes()(*this);
        Criterios_Propios();
        if (Criterios_Despues()) Criterios_Despues()(*this);
      });
}

// ----------------------------------------------------------------------------- buttons and menu

void frmSec2_11::cmdAgregar_Click() { Agrega_Equipo(); }
void frmSec2_11::cmdCancelar_Click() { Llena_Equipos(); }
void frmSec2_11::cmdCerrar_Click() { Unload(); }
void frmSec2_11::cmdEliminar_Click() { Elimina_Equipo(); }
void frmSec2_11::cmdInserta_Click() { Inserta_Renglon_Combustible(); }

void frmSec2_11::mshGrid_MouseDown(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
  if (Button != 2) return;
  const int eleccion = ui::ServicioUI::Actual().MenuEmergente(
      {QStringLiteral("Agregar equipo"), QStringLiteral("Agregar combustible"), QStringLiteral("-"),
       QStringLiteral("Eliminar equipo"), QStringLiteral("Eliminar combustible")},
      QCursor::pos());
  // The choice is the position in the list, and the "-" line takes position 2, so the fuel and
  // equipment removals are 3 and 4. Any other value does nothing.
  switch (eleccion) {
    case 0:
      cmdAgregar_Click();
      break;
    case 1:
      cmdInserta_Click();
      break;
    case 3:
      cmdEliminar_Click();
      break;
    case 4:
      cmdEliminaSub_Click();
      break;
    default:
      break;
  }
}

// ----------------------------------------------------------------------------- grid events

void frmSec2_11::mshGrid_EnterCell() {
  // The form's own cell moves (markers, highlights, walks) are not the user's.
  if (!bCelda_ || enCelda_) return;
  FlexGrid& g = *mshGrid;
  // SetRow and SetCol raise EnterCell again; the flag stops these corrections from calling the
  // handler within itself.
  enCelda_ = true;
  // Each pass mends one thing, and three are enough for the worst start: from a header row and the
  // marker column, the first fixes the row, the second the column, and the third applies the block
  // rules.
  for (int paso = 0; paso < 3; ++paso) {
    if (g.Row() < kPrimerRenglon211) {
      g.SetRow(kPrimerRenglon211);
      continue;
    }
    if (g.Col() < kColEquipo211) {
      g.SetCol(kColEquipo211);
      continue;
    }
    // Equipment data belongs to the first row of its block, so in these columns the cursor is
    // drawn there; in the fuel columns it may stay on any row.
    if (g.Col() <= kColQuemador211) {
      const int primero = Primer_Renglon_Bloque(g.Row());
      if (primero != g.Row()) g.SetRow(primero);
    }
    // A separator has no height, so the cursor would vanish on it; it goes on to the next block.
    if (Es_Separador(g.Row()) && g.Row() < g.Rows() - 1) g.SetRow(g.Row() + 1);
  }
  enCelda_ = false;
}

void frmSec2_11::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < kPrimerRenglon211) return;
  if (KeyCode == ui::vbKeyDelete) {
    g.SetTextMatrix(fila, g.Col(), kBlanco);
  } else if (KeyCode == kTeclaAbajo && g.Col() >= kColEquipo211 && g.Col() <= kColUnidadCap211) {
    int destino = g.Rows() - 1;
    for (int r = fila; r < g.Rows(); ++r)
      if (Es_Separador(r)) {
        destino = std::min(r + 1, g.Rows() - 1);
        break;
      }
    // The key is cancelled so the grid does not move one more row by itself.
    KeyCode = 0;
    g.SetRow(destino);
  }
}

void frmSec2_11::mshGrid_DblClick() {
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

// Opens the editor that suits the column: a list dialog, the emission selector, the unit combo or
// the number box. The key that opened it is passed on, so a user can start typing straight away.
void frmSec2_11::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < kPrimerRenglon211 || Es_Separador(fila)) return;
  switch (col) {
    case kColEquipo211:
      dialogos::Abre_Dialogo_Lista(*this, combo2_).Teclea_Apertura(KeyAscii);
      break;
    case kColPunto211:
      dialogos::Abre_Dialogo_Lista(*this, lista3_).Teclea_Apertura(KeyAscii);
      break;
    case kColUnidadCap211:
      dialogos::Abre_Dialogo_Lista(*this, lista8_).Teclea_Apertura(KeyAscii);
      break;
    case kColQuemador211:
      dialogos::Abre_Dialogo_Lista(*this, lista9_).Teclea_Apertura(KeyAscii);
      break;
    case kColCombustible211:
      dialogos::Abre_Dialogo_Lista(*this, lista10_).Teclea_Apertura(KeyAscii);
      break;
    case kColEmision211: {
      // C and F are written directly, in either case of letter; any other opening key brings up
      // the selector, which gets the present value through gsSeleccion[0].
      const QChar caracter(ushort(core::Mayuscula_Ansi(KeyAscii)));
      if (caracter == u'C' || caracter == u'F') {
        g.SetText(QString(caracter));
      } else {
        G().gsSeleccion[0] = g.Text();
        Muestra_Selector_Tipo_Emision();
      }
      Dibujo_De_Modificado();
      break;
    }
    case kColUnidadComb211: {
      // The key is taken and cancelled in one step, so it acts once, inside the combo.
      const int tecla = std::exchange(KeyAscii, 0);
      Ubica_Editor_En_Celda(*cboCATUNID);
      if (cboCATUNID->Visible() && cboCATUNID->Enabled()) {
        core::Selecciona_Elemento_Lista(*cboCATUNID, g.Text().trimmed(), true);
        cboCATUNID->SetFocus();
        core::Inicia_Combo_Con_Tecla(*cboCATUNID, tecla);
      }
      break;
    }
    case kColHoras211:
    case kColDiseno211:
    case kColCapacidad211:
    case kColCantidad211: {
      Ubica_Editor_En_Celda(*Text2);
      // The editor may not have been shown over the cell; then there is nothing to type in and the
      // focus stays on the grid.
      if (!Text2->Visible() || !Text2->Enabled()) break;
      Text2->SetFocus();
      // Room for 8 characters in the hours, 17 in the fuel quantity and 13 in the two capacities.
      const int largo = col == kColHoras211 ? 8 : col == kColCantidad211 ? 17 : 13;
      Text2->SetMaxLength(largo);
      // The stored value is shown as it was typed (no mask rounds it), and the key that opened
      // the editor is its first key.
      core::Inicia_Editor_Texto(*Text2, g.Text().trimmed(), KeyAscii);
      break;
    }
    default:
      break;
  }
}

void frmSec2_11::mshGrid_Scroll() {
  // An editor belongs to a fixed place on screen, so it closes when the cells move under it. It is
  // hidden before it is cleared, so the clearing does not reach the cell.
  Oculta_Editores();
  Limpia_Editores();
}

void frmSec2_11::Ubica_Editor_En_Celda(QWidget& editor) {
  FlexGrid& g = *mshGrid;
  core::Ubica_Control_En_Celda(g, editor, g.Row(), g.Col());
}

void frmSec2_11::Muestra_Selector_Tipo_Emision() {
  // Built on first use and kept for the next cells; Form_Unload deletes it.
  if (!pop1_) {
    pop1_ = new frmSec2_11Pop1(*this);
    pop1_->Load();
  }
  FlexGrid& g = *mshGrid;
  core::Muestra_Control_Bajo_Celda(*this, g, *pop1_, g.Row(), g.Col());
}

// ----------------------------------------------------------------------------- editors

void frmSec2_11::Text2_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Text2->SetVisible(false);
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // A number that breaks the column's rule keeps the editor open, and the cursor does not move
    // on.
    if (!core::Confirma_Numero(*Text2, Regla_Columna(mshGrid->Col()))) return;
    // Hidden before it is emptied; otherwise Text2_Change would overwrite the confirmed value with
    // a blank.
    Text2->SetVisible(false);
    Text2->SetText(QString());
    mshGrid->AvanzaColVisible();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else {
    core::Filtra_Tecla_Numero(*Text2, KeyAscii, Regla_Columna(mshGrid->Col()));
  }
}

void frmSec2_11::Text2_Change() {
  // Lets only edits made in the open editor through, not the clearing done after it closes.
  if (!Text2->Visible()) return;
  // The keys were checked as they were typed: the cell takes the text as it stands.
  mshGrid->SetText(O_Blanco(Text2->Text().trimmed()));
  Dibujo_De_Modificado();
}

void frmSec2_11::Text2_LostFocus() {
  // The key handlers hide the box themselves, and the loss of focus that follows then finds
  // nothing to do.
  if (!Text2->Visible()) return;
  Text2->SetVisible(false);
  Text2->SetText(QString());
}

// Writes only the code, the part of the item before its first space: "kg kilogramos" gives "kg",
// and an item without a space goes in whole. With nothing selected the cell keeps its value.
void frmSec2_11::Escribe_Unidad() {
  const int i = cboCATUNID->ListIndex();
  if (i < 0) return;
  const QString item = cboCATUNID->List(i).trimmed();
  const qsizetype blanco = item.indexOf(u' ');
  mshGrid->SetText(blanco < 0 ? item : item.left(blanco).trimmed());
  Dibujo_De_Modificado();
}

void frmSec2_11::cboCATUNID_Click() {
  // Clearing the selection of a hidden combo must not write to the cell.
  if (!cboCATUNID->Visible()) return;
  Escribe_Unidad();
  cboCATUNID->SetWidth(mshGrid->ColWidth(kColUnidadComb211));
}

void frmSec2_11::cboCATUNID_KeyPress(int& KeyAscii) {
  FlexGrid& g = *mshGrid;
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    cboCATUNID->SetVisible(false);
    mshGrid_EnterCell();
    g.SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    Escribe_Unidad();
    // Hidden before the selection is cleared, so that cboCATUNID_Click ignores the change.
    cboCATUNID->SetVisible(false);
    cboCATUNID->SetListIndex(-1);
    // The unit is the last column, so Enter on the last row opens a new block and data entry can
    // go on there.
    if (g.Row() == g.Rows() - 1) Agrega_Equipo();
    // Column 1 lies before the equipment column, so the call to mshGrid_EnterCell moves the cursor
    // on to that one and to the first row of the block.
    g.SetCol(1);
    mshGrid_EnterCell();
    g.SetFocus();
  }
}

void frmSec2_11::cboCATUNID_LostFocus() {
  if (cboCATUNID->Visible()) {
    cboCATUNID->SetVisible(false);
    cboCATUNID->SetListIndex(-1);
  }
  // Undoes the wider drop-down even when the combo was already hidden by a key.
  cboCATUNID->SetWidth(mshGrid->ColWidth(kColUnidadComb211));
}

}  // namespace zqv::sec2
