/*
 * Runs an editable grid whose rows belong to one slice, a category button combined with a
 * destination button. Choosing a category clears the destination and reformats the grid; choosing
 * a destination then loads its rows, and until destino_ is set the grid's key handler opens no
 * editor. One set of hidden text boxes and lists serves the cells: a key press places the right
 * one over the current cell, and its events write back into that cell. Two shared states tie this
 * together: mbCorrige switches the rule that keeps the cursor on data cells, and cambios_ tells
 * whether the grid differs from what was last loaded or saved.
 */
#include "sections/sec5/FormaEmiTrans.h"

#include <QFont>
#include <QMdiSubWindow>
#include <cmath>
#include <initializer_list>

#include "core/ui/FiltroTeclas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/RenglonesRepetidos.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec5/RejillaTabla5.h"

namespace zqv::sec5 {

namespace {

using ui::FlexGrid;

// Repeated rows get this colour or kColorInfo on their key cells, as Pintado_Por_Pares decides for
// each group.
constexpr long kColorRepetidoFormaEmiTrans = 14154201;
constexpr long kColorInfo = 0x80000018;  // the system's tooltip background

// Characters handed to the key filter of txtNombInsum; txtCantidad is filtered by the number rule
// of its column instead.
const QString kAceptaTexto = QStringLiteral(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&");

// The category buttons carry their names as captions rather than as pictures.
const char* const kCategoriasTexto[kCategorias] = {"Emisiones", "Transferencias RP", "Transferencias RME",
                                                   "Transferencias RSU"};

}  // namespace

// Creates and connects the controls but reads no data: the lists are filled, and the first
// category chosen, in Form_Load.
FormaEmiTrans::FormaEmiTrans(const QString& nombre, const QString& titulo, const QString& instruccion,
                             int primerRenglon)
    : Forma(nombre, true), primerRenglon_(primerRenglon) {
  // Closing uses the same change test and the same save as the buttons, so number checks made by
  // cmdGuardar_Click apply there too.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  using namespace zqv::ui;
  SetCaption(titulo);
  Move(0, 0, 13200, 7680);
  Label1 = new Label(this, QStringLiteral("Label1"), titulo);
  QFont letra = Label1->font();
  letra.setBold(true);
  Label1->setFont(letra);
  Label1->Move(120, 120, 12960, 255);
  Label2 = new Label(this, QStringLiteral("Label2"), instruccion);
  Label2->setWordWrap(true);
  Label2->Move(120, 420, 12960, 480);

  Frame1 = new Frame(this, QStringLiteral("Frame1"));
  Frame1->Move(120, 960, 12960, 1900);
  for (int i = 0; i < kCategorias; ++i) {
    auto* opcion = new OptionButton(Frame1, QStringLiteral("optEmiTran_%1").arg(i),
                                    QString::fromUtf8(kCategoriasTexto[i]));
    opcion->Move(120, 240 + i * 360, 2200, 300);
    optEmiTran[size_t(i)] = opcion;
    connect(opcion, &OptionButton::Click, this, [this, i] { optEmiTran_Click(i); });
  }
  fmeTipo[0] = new Frame(Frame1, QStringLiteral("fmeTipo_0"));
  fmeTipo[0]->Move(2400, 120, 10440, 480);
  fmeTipo[1] = new Frame(Frame1, QStringLiteral("fmeTipo_1"));
  fmeTipo[1]->Move(2400, 120, 10440, 1410);
  for (int i = 0; i < kDestinos; ++i) {
    Frame* marco = fmeTipo[i < 3 ? 0 : 1];
    const OpcionDestino o = Opcion_Destino(i < 3 ? 0 : 3, i);
    auto* opcion = new OptionButton(marco, QStringLiteral("optTipoEmiTra_%1").arg(i), o.titulo);
    const int lugar = i < 3 ? i : i - 3;
    opcion->Move(120 + (lugar % 3) * 3400, 90 + (lugar / 3) * 315, 3380, 300);
    // The colour number keeps red in its low byte and blue in its high one, so 0x0000FF becomes
    // QColor(255, 0, 0). Blue is not masked: a system colour such as kColorInfo would fall outside
    // 0 to 255 here.
    const long color = Color_Destino(i);
    QPalette paleta = opcion->palette();
    paleta.setColor(QPalette::WindowText,
                    QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int(color >> 16)));
    opcion->setPalette(paleta);
    optTipoEmiTra[size_t(i)] = opcion;
    connect(opcion, &OptionButton::Click, this, [this, i] { optTipoEmiTra_Click(i); });
  }

  Shape1 = new Shape(this, QStringLiteral("Shape1"));
  Shape1->Move(60, 900, 13080, 2020);
  Shape2 = new Shape(this, QStringLiteral("Shape2"));
  Shape2->Move(60, 2920, 13080, 3720);
  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 2980, 12960, 3600);
  // A dialog that closes gives the focus back to the form: the grid takes it, so typing goes on.
  setFocusProxy(mshGrid);
  ui::Crea_Comandos_Tabla(this, {1920, 6780, 1905, 1455, 495},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar}, {},
                          QStringLiteral("Agregar"), true);
  txtNombInsum = new TextBox(this, QStringLiteral("txtNombInsum"));
  txtCantidad = new TextBox(this, QStringLiteral("txtCantidad"));
  Crea_Listas_Sustancias(this, cboCATSUSN, cboCATSUSC);
  cboCATUNID = new ComboBox(this, QStringLiteral("cboCATUNID"), vbComboDropdownList);
  cboCATUNID->Move(0, 0, 1000, 315);
  // Position 0 is the name list and 1 the CAS list; handlers take that position and find the
  // partner as 1 - lista.
  sustancias_ = {cboCATSUSN, cboCATSUSC};
  for (QWidget* w :
       std::initializer_list<QWidget*>{txtNombInsum, txtCantidad, cboCATSUSN, cboCATSUSC, cboCATUNID})
    w->setVisible(false);

  connect(cmdGuardar, &CommandButton::Click, this, &FormaEmiTrans::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &FormaEmiTrans::cmdAgregar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &FormaEmiTrans::cmdEliminar_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &FormaEmiTrans::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &FormaEmiTrans::cmdCerrar_Click);
  connect(mshGrid, &FlexGrid::EnterCell, this, &FormaEmiTrans::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::KeyDown, this, &FormaEmiTrans::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &FormaEmiTrans::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &FormaEmiTrans::mshGrid_DblClick);
  // An open editor does not move with the cells, so scrolling empties and hides it rather than
  // leave it over another cell.
  connect(mshGrid, &FlexGrid::Scroll, this, [this] {
    Limpia_Controles_Edicion();
    Oculta_Controles_Edicion();
  });
  for (TextBox* caja : {txtNombInsum, txtCantidad}) {
    connect(caja, &TextBox::Change, this, [this, caja] { Texto_Change(*caja); });
    connect(caja, &TextBox::KeyPress, this, [this, caja](int& k) { Texto_KeyPress(*caja, k); });
    connect(caja, &TextBox::LostFocus, this, [this, caja] { Texto_LostFocus(*caja); });
  }
  for (int i = 0; i < 2; ++i) {
    connect(sustancias_[size_t(i)], &ComboBox::Click, this, [this, i] { Sustancia_Click(i); });
    connect(sustancias_[size_t(i)], &ComboBox::DblClick, this, [this, i] { Sustancia_Enter(i); });
    connect(sustancias_[size_t(i)], &ComboBox::KeyPress, this,
            [this, i](int& k) { Sustancia_KeyPress(i, k); });
    connect(sustancias_[size_t(i)], &ComboBox::LostFocus, this, [this, i] { Sustancia_LostFocus(i); });
  }
  connect(cboCATUNID, &ComboBox::Click, this, &FormaEmiTrans::cboCATUNID_Click);
  // The key handler takes its key by reference, so the double click needs a variable to pass Enter
  // in.
  connect(cboCATUNID, &ComboBox::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    cboCATUNID_KeyPress(enter);
  });
  connect(cboCATUNID, &ComboBox::KeyPress, this, &FormaEmiTrans::cboCATUNID_KeyPress);
  connect(cboCATUNID, &ComboBox::DropDown, this, &FormaEmiTrans::cboCATUNID_DropDown);
  connect(cboCATUNID, &ComboBox::LostFocus, this, &FormaEmiTrans::cboCATUNID_LostFocus);
}

FormaEmiTrans::~FormaEmiTrans() = default;

// ----------------------------------------------------------------------------- load and unload

void FormaEmiTrans::Form_Load() {
  // With no report set, the lists stay empty and no category is chosen.
  if (core::G().gsReporte[0].isEmpty()) return;
  mshGrid->setVisible(false);
  // The buttons keep their captions; only the window takes the section icon.
  SetIcon(core::Icono_Recurso(258));
  // Both lists from one query in one order: entry i of each names the same substance.
  const QString sql = QStringLiteral("SELECT ctsu_cas, ctsu_nsdc FROM CATSUS ORDER BY rowid");
  core::Llena_Lista_Campo(*cboCATSUSN, sql, 1);
  core::Llena_Lista_Campo(*cboCATSUSC, sql, 0);
  core::Llena_Combo_Clave_Descripcion(
      *cboCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','31')"), 0, 1);
  // Chosen last, when the lists the editors need are already filled.
  optEmiTran[0]->SetValue(true);
}

void FormaEmiTrans::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles_Edicion();
}

void FormaEmiTrans::Form_Unload(int& /*Cancel*/) {
  try {
    Descarga_Dialogos();
  } catch (...) {
    // Nothing here may keep the table from closing or the menu disabled.
  }
  // A block of its own, so the menu is enabled again even when unloading the dialogs throws.
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
}

// ----------------------------------------------------------------------------- slices

int FormaEmiTrans::Indice_Categoria_Actual() const {
  for (int i = 0; i < kCategorias; ++i)
    if (optEmiTran[size_t(i)]->Value()) return i;
  return -1;
}

// Returns -1 when no destination is chosen, which is the normal state just after a category
// change.
int FormaEmiTrans::Indice_Destino_Actual() const {
  for (int i = 0; i < kDestinos; ++i)
    if (optTipoEmiTra[size_t(i)]->Value()) return i;
  return -1;
}

// Category 0 has its own frame of destinations and the other categories share the second one.
// Every destination is switched off, because a choice made under the previous category does not
// carry over.
void FormaEmiTrans::Muestra_Marco_Destinos(int indice) {
  ui::Frame* visible = fmeTipo[indice == 0 ? 0 : 1];
  fmeTipo[0]->SetVisible(indice == 0);
  fmeTipo[1]->SetVisible(indice != 0);
  for (ui::OptionButton* o : optTipoEmiTra) o->SetValue(false);
  // The frame sits at half the height of Frame1 less a third of its own. With the heights given in
  // the constructor, the second frame gets 950 - 470 = 480 and the first 950 - 160 = 790.
  const int arriba =
      int(std::nearbyint(Frame1->Height() / 2.0)) - int(std::nearbyint(visible->Height() / 3.0));
  visible->SetTop(arriba);
}

// Category 0 uses the first frame, whose titles stay fixed, so an index below 1 has nothing to
// rewrite. A destination with an empty key in this category keeps its previous title.
void FormaEmiTrans::Titulos_Opciones(const QString& categoria) {
  const int indice = Indice_Categoria(categoria);
  if (indice < 1) return;
  for (int i = 3; i < kDestinos; ++i) {
    const OpcionDestino o = Opcion_Destino(indice, i);
    if (!o.clave.isEmpty()) optTipoEmiTra[size_t(i)]->SetCaption(o.titulo);
  }
}

void FormaEmiTrans::Aplica_Color_Destino(long color) {
  Shape1->SetBorderColor(color);
  Shape2->SetBorderColor(color);
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

// Callers must run this before they touch the category, the destination or the grid: a false
// result means the slice on display stays, and a save made from here must still find that slice in
// place.
bool FormaEmiTrans::Confirma_Cambio(ui::OptionButton* anterior, ui::OptionButton& nueva) {
  Oculta_Controles_Edicion();
  if (!cambios_.Hay_Cambios()) return true;
  if (!core::Confirma_Cambio_Opcion(cambios_, anterior, nueva, [this] { cmdGuardar_Click(); })) return false;
  // The edits that locked the other main category are stored or dropped.
  Enciende_Categorias(false);
  return true;
}

// categoria_ still names the category on display while the question is asked, and gives the button
// to go back to. It takes the new value once Confirma_Cambio has agreed.
void FormaEmiTrans::optEmiTran_Click(int indice) {
  const int anterior = categoria_.isEmpty() ? -1 : Indice_Categoria(categoria_);
  if (!Confirma_Cambio(anterior < 0 ? nullptr : optEmiTran[size_t(anterior)], *optEmiTran[size_t(indice)]))
    return;
  // No destination is on display from here on, so the next destination click has no earlier button
  // to return to.
  destinoElegido_ = -1;
  mshGrid->setVisible(false);
  categoria_.clear();
  Muestra_Marco_Destinos(indice);
  categoria_ = Clave_Categoria(indice);
  // Destination 11 is offered in categories 2 and 3, and destination 12 in category 3 alone.
  optTipoEmiTra[11]->SetVisible(indice >= 2);
  optTipoEmiTra[12]->SetVisible(indice == 3);
  if (indice > 0) Titulos_Opciones(categoria_);
  Al_Cambiar_Categoria();
  // Left empty until a destination is clicked; meanwhile mshGrid_KeyPress opens nothing over the
  // blank grid.
  destino_.clear();
  mshGrid->setVisible(true);
  Formato_Grid();
}

// destinoElegido_ remembers the destination on display, since by now the clicked button may
// already be the one that is set. It is passed on as the previous button and replaced after the
// change is confirmed.
void FormaEmiTrans::optTipoEmiTra_Click(int indice) {
  if (!Confirma_Cambio(destinoElegido_ < 0 ? nullptr : optTipoEmiTra[size_t(destinoElegido_)],
                       *optTipoEmiTra[size_t(indice)]))
    return;
  // The file is taken for reading before anything of the table on display changes.
  const core::LlenadoEntero llenado(
      *this, destinoElegido_ < 0 ? nullptr : optTipoEmiTra[size_t(destinoElegido_)], *optTipoEmiTra[size_t(indice)]);
  // llenado is a named local on purpose: it lives until the handler returns, so it spans both the
  // formatting and the loading below.
  destinoElegido_ = indice;
  Aplica_Color_Destino(Color_Destino(indice));
  // A destination the category lacks gives an empty key: the grid is formatted, nothing is loaded
  // and its cells cannot be opened.
  destino_ = Opcion_Destino(Indice_Categoria(categoria_), indice).clave;
  Formato_Grid();
  if (!destino_.isEmpty()) Carga_Destino();
}

// With false, enables just categories 0 and 1, the pair that Dibujo_De_Modificado locks against
// each other; with true, all of them.
void FormaEmiTrans::Enciende_Categorias(bool todas) {
  for (int i = 0; i < kCategorias; ++i)
    if (todas || i < 2) optEmiTran[size_t(i)]->SetEnabled(true);
}

// Accepts a null pointer or a dialog that is not loaded and does nothing with it.
void FormaEmiTrans::Descarga_Dialogo(ui::Forma* dialogo) {
  // Each on its own, so one that fails to unload does not keep the others loaded.
  try {
    if (dialogo && dialogo->Cargada()) dialogo->Unload();
  } catch (...) {
  }
}

// Undoes the lock set by Dibujo_De_Modificado. With category 2 or 3 chosen there is no such lock,
// and nothing changes.
void FormaEmiTrans::Habilita_Otra_Categoria() {
  if (optEmiTran[0]->Value())
    optEmiTran[1]->SetEnabled(true);
  else if (optEmiTran[1]->Value())
    optEmiTran[0]->SetEnabled(true);
}

void FormaEmiTrans::Muestra_Criterio(const QString& mensaje, const QString& titulo) {
  if (!mensaje.isEmpty()) ui::MsgBox(mensaje, ui::vbInformation, titulo);
}

bool FormaEmiTrans::Guarda_Con_Criterios(const std::function<bool()>& guarda,
                                         const std::function<void()>& criterios) {
  return core::Guarda_Con_Criterios(Name() + QStringLiteral(" Guardar"), cambios_, guarda, criterios);
}

// Moves a dialog left when it would pass the right edge of the area that holds it, and never
// right. In an area 9000 wide, a dialog 6000 wide at 4000 goes to 3000; one wider than the area
// goes to 0.
void FormaEmiTrans::Ajusta_Dialogo_A_Ventana(ui::Forma& dialogo) {
  QWidget* marco = dialogo.SubVentana() ? dialogo.SubVentana()->parentWidget() : dialogo.parentWidget();
  if (!marco) return;
  const int limite = ui::PixelesATwips(marco->width()) - dialogo.Width();
  if (dialogo.Left() > limite) dialogo.SetLeft(std::max(0, limite));
}

// ----------------------------------------------------------------------------- grid

void FormaEmiTrans::Reinicia_Grid(int columnas) {
  // Leaves the grid with its header rows and one blank data row, the state Carga_Renglones starts
  // from. With primerRenglon_ 2 that is three rows, of which row 2 takes data.
  FlexGrid& g = *mshGrid;
  const bool antes = mbCorrige;
  // The cell rule is off while the structure changes, so mshGrid_EnterCell does not move the
  // cursor halfway; the earlier value comes back at the end.
  mbCorrige = false;
  g.Clear();
  g.ClearStructure();
  g.SetCols(columnas);
  g.SetRows(primerRenglon_ + 1);
  g.SetFixedRows(primerRenglon_);
  g.SetFixedCols(1);
  g.SetWordWrap(true);
  for (int f = primerRenglon_; f < g.Rows(); ++f) g.SetRowHeight(f, cboCATUNID->Height());
  g.SetRow(primerRenglon_);
  g.SetCol(1);
  // The row remembered as automatic went with the old contents; keeping it could exempt a loaded
  // row from the incomplete check.
  renglonAutomatico_.Olvida();
  mbCorrige = antes;
  // Every load starts here and ends here or in Carga_Renglones: what it shows is what is stored.
  cambios_.Toma_Guardado();
}

// Column 0 is included, so a position in the result equals the grid's column number.
std::vector<QString> FormaEmiTrans::Textos_Renglon(int fila) const {
  std::vector<QString> textos(size_t(mshGrid->Cols()));
  for (int c = 0; c < mshGrid->Cols(); ++c) textos[size_t(c)] = mshGrid->TextMatrix(fila, c);
  return textos;
}

// Entry i is grid row primerRenglon_ + i. Blank rows are included, so the caller has to deal with
// them.
std::vector<std::vector<QString>> FormaEmiTrans::Textos_Renglones() const {
  std::vector<std::vector<QString>> renglones;
  for (int f = primerRenglon_; f < mshGrid->Rows(); ++f) renglones.push_back(Textos_Renglon(f));
  return renglones;
}

// Needs a grid fresh from Reinicia_Grid: the first item fills the blank row already there and each
// later one appends its own. With primerRenglon_ 2, three items land on rows 2, 3 and 4. With
// none, the blank row stays without the saved mark.
void FormaEmiTrans::Carga_Renglones(std::size_t cuantos, const std::function<void(std::size_t, int)>& llena) {
  FlexGrid& g = *mshGrid;
  const bool antes = mbCorrige;
  mbCorrige = false;
  for (std::size_t i = 0; i < cuantos; ++i) {
    if (i > 0) Agrega_Renglon();
    const int fila = g.Rows() - 1;
    llena(i, fila);
    Marca_Renglon_Guardado(fila);
  }
  g.SetRow(primerRenglon_);
  g.SetCol(1);
  mbCorrige = antes;
  // Taken after the last row is written; otherwise the loaded rows would count as edits of the
  // user.
  cambios_.Toma_Guardado();
}

// Painting may move the current cell, so the cell rule is switched off around it and then put back
// as it was.
void FormaEmiTrans::Pinta_Celda(int fila, int col, long color) {
  const bool antes = mbCorrige;
  mbCorrige = false;
  mshGrid->Pinta_Celda_Actual(fila, col, color);
  mbCorrige = antes;
}

// Adds a row on the grid's own account and records it as automatic, so Confirma_Guardado does not
// call it incomplete. A row from the add button is not recorded and is checked like the others.
void FormaEmiTrans::Agrega_Renglon_a_Grid() {
  Agrega_Renglon();
  renglonAutomatico_.Agregado(*mshGrid);
}

// Leaves the cursor on the new row's first editable column, ready for typing. Carga_Renglones
// relies on the row being the last one.
void FormaEmiTrans::Agrega_Renglon() {
  FlexGrid& g = *mshGrid;
  g.AddItem(QString());
  g.SetRow(g.Rows() - 1);
  g.SetCol(1);
  g.SetRowHeight(g.Rows() - 1, cboCATUNID->Height());
}

void FormaEmiTrans::cmdAgregar_Click() {
  Agrega_Renglon();
  mshGrid->SetFocus();
}

// The picture goes to the current cell, so the cursor must stand on column 0. With mbCorrige on,
// mshGrid_EnterCell would push it to column 1 and the mark would land there. The column is
// restored afterwards, but the cursor stays on row fila.
void FormaEmiTrans::Marca_Renglon_Guardado(int fila) {
  const bool antes = mbCorrige;
  mbCorrige = false;
  const int col = mshGrid->Col();
  mshGrid->SetRow(fila);
  mshGrid->SetCol(0);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
  mshGrid->SetCol(col);
  mbCorrige = antes;
}

// When the cell takes no mark, neither the category lock nor the cell rule is touched.
void FormaEmiTrans::Dibujo_De_Modificado() {
  if (!core::Marca_Celda_Actual(*mshGrid, 1, true)) return;
  // Edits of one of the two main categories lock the other until the slice is saved or cancelled.
  if (optEmiTran[0]->Value())
    optEmiTran[1]->SetEnabled(false);
  else if (optEmiTran[1]->Value())
    optEmiTran[0]->SetEnabled(false);
  mbCorrige = true;  // the cell rule is on from the first mark on
}

// Paints every empty required cell of the row, not just the first, and returns true when there was
// one.
bool FormaEmiTrans::Verifica_Renglon_Incompleto(int fila) {
  const std::vector<int> vacias = Celdas_Requeridas_Vacias(fila);
  for (int c : vacias) Pinta_Celda(fila, c, core::kColorIncompletoArena);
  return !vacias.empty();
}

bool FormaEmiTrans::Confirma_Guardado() {
  bool incompletos = false;
  // The check is called before the ||, so each row is still examined and painted after one has
  // been found incomplete. Swapping the operands would stop the painting at the first one.
  for (int f = primerRenglon_; f < mshGrid->Rows(); ++f)
    if (!renglonAutomatico_.Es(*mshGrid, f)) incompletos = Verifica_Renglon_Incompleto(f) || incompletos;
  return Confirma_Guardado_Renglones(incompletos, [this] { return Verifica_Renglon_Repetido(); });
}

// Rows count as repeated when their key columns match without regard to case. It paints those
// cells and returns true if any group was found; Texto_KeyPress uses that answer to hold back a
// new row.
bool FormaEmiTrans::Verifica_Renglon_Repetido() {
  FlexGrid& g = *mshGrid;
  const std::vector<int> columnas = Columnas_Llave();
  const auto grupos =
      core::Renglones_Repetidos(primerRenglon_, g.Rows() - 1, [&](int f) -> std::optional<QString> {
        QStringList celdas;
        for (int c : columnas) celdas << g.TextMatrix(f, c);
        return core::Clave_Celdas(celdas, Qt::CaseInsensitive);
      });
  for (const core::PintaRepetido& p : core::Pintado_Por_Pares(grupos))
    for (int c : columnas) Pinta_Celda(p.fila, c, p.primerColor ? kColorRepetidoFormaEmiTrans : kColorInfo);
  return !grupos.empty();
}

// ----------------------------------------------------------------------------- buttons

void FormaEmiTrans::cmdGuardar_Click() {
  // Hiding the editor loses no typing, because Texto_Change has already copied each change to the
  // cell.
  Oculta_Controles_Edicion();
  // A quantity that does not read stops the save before anything is asked or deleted.
  for (int col = 1; col < mshGrid->Cols(); ++col)
    if (Editor_De_Columna(col).tipo == EditorColumna::kCantidad &&
        !core::Revisa_Numeros_Grid(*mshGrid, primerRenglon_, {col},
                                   QStringLiteral("Verifique la información"), Regla_Cantidad(col)))
      return;
  Guarda_Tabla();
}

void FormaEmiTrans::cmdEliminar_Click() {
  FlexGrid& g = *mshGrid;
  if (g.Row() == 0) return;
  // The last data row is emptied instead of removed, so the grid keeps a row to type in below its
  // headers.
  if (g.Rows() == primerRenglon_ + 1) {
    for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(primerRenglon_, c, QString());
    g.SetRow(primerRenglon_);
    Dibujo_De_Modificado();
  } else if (g.Row() >= primerRenglon_) {
    const int fila = g.Row();
    g.RemoveItem(fila);
    // The cursor goes to the row above, but not into the headers. With primerRenglon_ 2, deleting
    // row 5 leaves it on row 4, and deleting row 2 leaves it on row 2.
    g.SetRow(std::max(primerRenglon_, fila - 1));
  }
}

void FormaEmiTrans::cmdCancelar_Click() {
  Oculta_Controles_Edicion();
  Cancela_Cambios();
}

void FormaEmiTrans::cmdCerrar_Click() { Unload(); }

// ----------------------------------------------------------------------------- grid events

void FormaEmiTrans::mshGrid_EnterCell() {
  // Keeps the cursor out of the header rows and the mark column: with primerRenglon_ 2, cell (0,
  // 0) becomes (2, 1). Moving the cursor here can raise the same event again, which enCelda_
  // stops.
  if (enCelda_ || !mbCorrige) return;
  enCelda_ = true;
  FlexGrid& g = *mshGrid;
  if (g.Row() < primerRenglon_ && g.Rows() > primerRenglon_) g.SetRow(primerRenglon_);
  if (g.Row() >= primerRenglon_ && g.Col() == 0) g.SetCol(1);
  enCelda_ = false;
}

void FormaEmiTrans::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode == ui::vbKeyDelete && mshGrid->Row() >= primerRenglon_) mshGrid->SetText(QString());
}

void FormaEmiTrans::mshGrid_DblClick() {
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

// Opens the editor that Editor_De_Columna gives for the current column and hands it the key that
// opened it. The double click comes through here as Enter.
void FormaEmiTrans::mshGrid_KeyPress(int& KeyAscii) {
  if (destino_.isEmpty()) return;
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < primerRenglon_ || col < 1) return;
  const QString texto = g.TextMatrix(fila, col).trimmed();
  const EditorColumna editor = Editor_De_Columna(col);
  const int tecla = KeyAscii;
  // The key is consumed here and goes on through tecla; left in place, the grid would process it
  // as well.
  KeyAscii = 0;
  switch (editor.tipo) {
    case EditorColumna::kNinguno:
      return;
    case EditorColumna::kTexto:
    case EditorColumna::kCantidad: {
      ui::TextBox& caja = editor.tipo == EditorColumna::kTexto ? *txtNombInsum : *txtCantidad;
      caja.SetMaxLength(editor.largo);
      core::Ubica_Control_En_Celda(g, caja, fila, col);
      // The opening key is the editor's first key, through the editor's own rules.
      core::Inicia_Editor_Texto(caja, editor.tipo == EditorColumna::kTexto ? texto : g.TextMatrix(fila, col),
                                tecla);
      break;
    }
    case EditorColumna::kNombre:
    case EditorColumna::kCas: {
      ui::ComboBox& lista = editor.tipo == EditorColumna::kNombre ? *cboCATSUSN : *cboCATSUSC;
      // The cell's value is selected before the list is placed over the cell. While the list is
      // hidden Sustancia_Click ignores the selection; later, it would rewrite this cell and its
      // partner.
      if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(lista, texto, false);
      core::Ubica_Control_En_Celda(g, lista, fila, col);
      lista.SetWidth(editor.tipo == EditorColumna::kNombre ? 4500 : 2000);
      core::Inicia_Combo_Con_Tecla(lista, tecla);
      break;
    }
    case EditorColumna::kUnidad:
      if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATUNID, texto, true);
      core::Ubica_Control_En_Celda(g, *cboCATUNID, fila, col);
      core::Inicia_Combo_Con_Tecla(*cboCATUNID, tecla);
      break;
    case EditorColumna::kDialogo:
      // A dialog that returns false leaves the row without the modified mark.
      if (!Abre_Dialogo(col, tecla)) return;
      break;
  }
  Dibujo_De_Modificado();
}

// ----------------------------------------------------------------------------- editors

void FormaEmiTrans::Limpia_Controles_Edicion() {
  for (ui::ComboBox* c : {cboCATSUSN, cboCATSUSC, cboCATUNID}) c->SetListIndex(-1);
  // Emptied while hidden so the cell does not follow.
  txtNombInsum->SetVisible(false);
  txtCantidad->SetVisible(false);
  txtNombInsum->SetText(QString());
  txtCantidad->SetText(QString());
}

void FormaEmiTrans::Oculta_Controles_Edicion() {
  for (QWidget* w :
       std::initializer_list<QWidget*>{txtNombInsum, txtCantidad, cboCATSUSN, cboCATSUSC, cboCATUNID})
    w->setVisible(false);
}

// Applies the cell rule by hand to wherever the cursor was left, then gives the grid the focus so
// the next key reaches it.
void FormaEmiTrans::Regresa_A_Grid() {
  mshGrid_EnterCell();
  mshGrid->SetFocus();
}

void FormaEmiTrans::Texto_Change(ui::TextBox& caja) {
  // Changes to a hidden box are ignored. This is what lets Limpia_Controles_Edicion and
  // Texto_LostFocus empty the box without erasing the cell.
  if (!caja.Visible()) return;
  if (&caja == txtCantidad) {
    // The keys were checked as they came; a whole number is only tidied ("07" to "7").
    const QString texto = caja.Text();
    const QString ajustado = texto.trimmed().isEmpty() ? texto : Ajusta_Cantidad(mshGrid->Col(), texto);
    if (ajustado != texto) {
      // Setting the text raises Change again, and that second pass writes the cell: "07" becomes
      // "7" here, then "7" needs no adjustment and is stored.
      caja.SetText(ajustado);
      return;
    }
  }
  mshGrid->SetText(caja.Text().trimmed());
  Dibujo_De_Modificado();
}

void FormaEmiTrans::Texto_KeyPress(ui::TextBox& caja, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // A quantity that is refused leaves the editor open and the cursor where it was.
    if (&caja == txtCantidad && !core::Confirma_Numero(caja, Regla_Cantidad(mshGrid->Col()))) return;
    mshGrid->SetText(caja.Text().trimmed());
    Dibujo_De_Modificado();
    // The callback adds a row when the advance calls for one, unless there are repeated rows,
    // which it has then painted.
    core::Avanza_Con_Enter(*mshGrid, [this] {
      if (!Verifica_Renglon_Repetido()) Agrega_Renglon_a_Grid();
    });
    caja.SetVisible(false);
    Regresa_A_Grid();
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    caja.SetVisible(false);
    Regresa_A_Grid();
  } else if (&caja == txtCantidad) {
    core::Filtra_Tecla_Numero(caja, KeyAscii, Regla_Cantidad(mshGrid->Col()));
  } else {
    KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kAceptaTexto);
  }
}

void FormaEmiTrans::Texto_LostFocus(ui::TextBox& caja) {
  if (!caja.Visible()) return;
  // Hidden first, then emptied: in the other order Texto_Change would clear the cell the user has
  // just filled.
  caja.SetVisible(false);
  caja.SetText(QString());
}

// Writes the chosen substance and its partner together. As both lists share one order, entry 5 of
// the names goes with entry 5 of the CAS numbers.
void FormaEmiTrans::Sustancia_Click(int lista) {
  ui::ComboBox& esta = *sustancias_[size_t(lista)];
  if (!esta.Visible()) return;
  FlexGrid& g = *mshGrid;
  const int posicion = esta.ListIndex();
  const QString texto = esta.Text().trimmed();
  g.SetText(texto);
  ui::ComboBox& otra = *sustancias_[size_t(1 - lista)];
  // The partner column sits beside: the name just left of the CAS number.
  const int vecina = lista == 0 ? g.Col() + 1 : g.Col() - 1;
  // Column 0 holds the row mark and is never a partner. Without a valid position in the other list
  // the partner cell is emptied, so it does not keep the value of an earlier substance.
  if (vecina >= 1 && vecina < g.Cols())
    g.SetTextMatrix(g.Row(), vecina,
                    texto.isEmpty() || posicion < 0 || posicion >= otra.ListCount()
                        ? QString()
                        : otra.List(posicion).trimmed());
  Dibujo_De_Modificado();
}

// Settles what the list shows when the user finishes: the text is looked up again, and one that
// matches no entry empties both cells. On a match this method writes its own cell alone; the
// partner is written by Sustancia_Click.
void FormaEmiTrans::Sustancia_Enter(int lista) {
  ui::ComboBox& esta = *sustancias_[size_t(lista)];
  const QString tecleado = esta.Text().trimmed();
  // The old selection is dropped before the search, so a failed search ends with index -1 rather
  // than the previous substance.
  esta.setEditText(QString());
  esta.SetListIndex(-1);
  if (!tecleado.isEmpty()) core::Selecciona_Elemento_Lista(esta, tecleado, false);
  mshGrid->SetText(esta.ListIndex() >= 0 ? esta.Text().trimmed() : QString());
  if (esta.ListIndex() < 0) {
    const int vecina = lista == 0 ? mshGrid->Col() + 1 : mshGrid->Col() - 1;
    if (vecina >= 1 && vecina < mshGrid->Cols()) mshGrid->SetTextMatrix(mshGrid->Row(), vecina, QString());
  }
  Dibujo_De_Modificado();
  // Advances after both cells are written, since those writes go to the current row and column.
  mshGrid->AvanzaColVisible();
  // Hidden before its selection is cleared, so Sustancia_Click ignores the change; otherwise it
  // could blank the cell the cursor has just reached.
  esta.SetVisible(false);
  esta.SetListIndex(-1);
  Regresa_A_Grid();
}

void FormaEmiTrans::Sustancia_KeyPress(int lista, int& KeyAscii) {
  ui::ComboBox& esta = *sustancias_[size_t(lista)];
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Refused text ends the handling here: the cells stay as they are and the cursor does not
    // advance.
    if (Rechaza_Sustancia_Tecleada(esta)) return;
    Sustancia_Enter(lista);
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    esta.SetVisible(false);
    Regresa_A_Grid();
  }
}

void FormaEmiTrans::Sustancia_LostFocus(int lista) { Oculta_Lista_Sustancia(*sustancias_[size_t(lista)]); }

void FormaEmiTrans::cboCATUNID_Click() {
  if (!cboCATUNID->Visible() || cboCATUNID->ListIndex() < 0) return;
  cboCATUNID->SetWidth(mshGrid->ColWidth(mshGrid->Col()));
  const QString texto = cboCATUNID->Text();
  // The entry starts with the unit's abbreviation and the cell stores just that: the text up to
  // the first blank, or the whole text if there is none.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  mshGrid->SetText((blanco >= 0 ? texto.left(blanco) : texto).trimmed());
  Dibujo_De_Modificado();
}

void FormaEmiTrans::cboCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Stores the selected unit first, while the cursor is still on its cell. With nothing selected
    // the cell keeps its value, unlike a substance cell.
    cboCATUNID_Click();
    mshGrid->AvanzaColVisible();
    cboCATUNID->SetVisible(false);
    cboCATUNID->SetListIndex(-1);
    Regresa_A_Grid();
  } else if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    cboCATUNID->SetVisible(false);
    Regresa_A_Grid();
  }
}

// Widens the list so the descriptions can be read while it is open; a choice or the loss of focus
// returns it to the column's width.
void FormaEmiTrans::cboCATUNID_DropDown() { cboCATUNID->SetWidth(2300); }

void FormaEmiTrans::cboCATUNID_LostFocus() {
  // Enter and Esc have already hidden the list, so a loss of focus that follows them has nothing
  // left to do.
  if (!cboCATUNID->Visible()) return;
  cboCATUNID->SetWidth(mshGrid->ColWidth(mshGrid->Col()));
  cboCATUNID->SetVisible(false);
  cboCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec5
