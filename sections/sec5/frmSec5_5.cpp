/*
 * Edits the substances received by service providers, for one of four content kinds at a time. A
 * kind button sets contenido_ and reloads the grid through Llena_Recepciones; cmdGuardar_Click
 * checks the grid, stores it under that same kind and reloads it. mshGrid_KeyPress opens the
 * editor that belongs to the current column, and the editors in this form write to the current
 * cell as they change. Three helpers share the state: rejilla_ marks and corrects cells, cambios_
 * tells whether there is anything to save, and renglonAutomatico_ remembers a row that Enter
 * added, so that the check for incomplete rows can pass over it.
 */
#include "sections/sec5/frmSec5_5.h"

#include <QFont>
#include <initializer_list>

#include "core/ui/FiltroTeclas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/RejillaTabla5.h"
#include "sections/sec5/frmSec5_5Pop1.h"

namespace zqv::sec5 {

namespace {

using ui::FlexGrid;

// Position in this array is the column number, so the order has to agree with the kCol55 constants
// used by the loaders and by the editor switch.
const ColumnaRejilla kColumnasSec5_5[kColumnas55] = {
    {285, "", -1},
    {1755, "N° de autorización de la empresa prestadora de servicios para manejo de residuos",
     FlexGrid::flexAlignLeftCenter},
    {1605, "Identificación del generador", -1},
    {1485, "Nombre de la sustancia", FlexGrid::flexAlignLeftCenter},
    {1140, "Clave o No. CAS", FlexGrid::flexAlignRightCenter},
    {1140, "Cantidad anual recibida", FlexGrid::flexAlignRightCenter},
    {1140, "Unidad de la cantidad", FlexGrid::flexAlignRightCenter},
};

struct Tipo {
  const char* titulo;
  long color;
};
// Indexed by button number, like kContenidos55: an entry moved here alone would give a button
// another kind's caption and colour.
const Tipo kTipos[4] = {{"Residuos", 12582912},
                        {"Aguas residuales", 255},
                        {"Residuos de manejo especial", 32896},
                        {"Residuos de solidos urbanos", 33023}};

}  // namespace

// The grid is created inside the initializer of rejilla_, because that helper is bound to the grid
// and needs it to exist first.
frmSec5_5::frmSec5_5() : Forma(QStringLiteral("frmSec5_5"), true), rejilla_(*(mshGrid = new FlexGrid(this))) {
  // Closing uses the same save as the button, with its checks, and cambios_ decides whether there
  // is anything to ask about.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  using namespace zqv::ui;
  SetCaption(
      QStringLiteral("5.5 TRATAMIENTO Y/O DISPOSICION DE SUSTANCIAS ZOLP POR PRESTADORES DE SERVICIO."));
  Move(0, 0, 12480, 6960);
  auto* Label1 = new Label(
      this, QStringLiteral("Label1"),
      QStringLiteral("5.5 TRATAMIENTO Y/O DISPOSICIÓN DE SUSTANCIAS ZOLP POR PRESTADORES DE SERVICIO"));
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);
  Label1->Move(120, 120, 12000, 255);
  auto* Label4 = new Label(
      this, QStringLiteral("Label4"),
      QStringLiteral(
          "Esta tabla sólo será llenada por prestadores de servicio de reutilización, reciclado, "
          "coprocesamiento, tratamiento y/o disposición final en la que se registrarán las sustancias ZOLP "
          "contenidas en residuos y/o aguas residuales (generados por otros establecimientos)."));
  Label4->setWordWrap(true);
  Label4->Move(120, 420, 12000, 600);

  // The content kinds on the left, each caption in its kind's colour.
  marcos_[0] = new Shape(this, QStringLiteral("Shape1"));
  marcos_[0]->Move(120, 1140, 2940, 3960);
  marcos_[0]->SetBorderWidth(2);
  auto* Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Sustancias contenidas en"));
  Label3->SetForeColor(0xFF0000);
  Label3->Move(240, 1260, 2700, 255);
  QFont arial(QStringLiteral("Arial"));
  arial.setBold(true);
  for (int i = 0; i < 4; ++i) {
    auto* o =
        new OptionButton(this, QStringLiteral("optTipo_%1").arg(i), QString::fromUtf8(kTipos[i].titulo));
    o->setFont(arial);
    o->SetBackColor(0xFFFFFF);
    o->SetForeColor(kTipos[i].color);
    // The buttons are 720 apart; the last starts at 1740 + 3 * 720 = 3900 and ends at 4380, above
    // the line at 4860.
    o->Move(240, 1740 + i * 720, 2760, 480);
    optTipo[size_t(i)] = o;
    connect(o, &OptionButton::Click, this, [this, i] { optTipo_Click(i); });
  }
  lineas_[0] = new Line(this, QStringLiteral("Line1"));
  lineas_[0]->SetPuntos(240, 1560, 2940, 1560);
  lineas_[1] = new Line(this, QStringLiteral("Line2"));
  lineas_[1]->SetPuntos(240, 4860, 2940, 4860);
  auto* Line3 = new Line(this, QStringLiteral("Line3"));
  Line3->SetBorderColor(0x808080);
  Line3->SetPuntos(120, 1080, 12240, 1080);
  auto* Line4 = new Line(this, QStringLiteral("Line4"));
  Line4->SetBorderColor(0x808080);
  Line4->SetPuntos(120, 5280, 12240, 5280);

  marcos_[1] = new Shape(this, QStringLiteral("Shape2"));
  marcos_[1]->Move(3180, 1140, 9060, 3960);
  marcos_[1]->SetBorderWidth(2);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  // Inset by 60 on each side of its frame: 3180 + 60 = 3240 and 9060 - 120 = 8940.
  mshGrid->Move(3240, 1200, 8940, 3840);

  ui::Crea_Comandos_Tabla(this, {1980, 5520, 1740, 1455, 495},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar}, {},
                          QStringLiteral("Agregar"), true);

  Text1 = new TextBox(this, QStringLiteral("Text1"));
  Crea_Listas_Sustancias(this, cboCATSUSN, cboCATSUSC);
  cboCATUNID = new ComboBox(this, QStringLiteral("cboCATUNID"), vbComboDropdownList);
  cboCATUNID->Move(0, 0, 1140, 315);
  // Index 0 is the list of names and 1 the list of keys. The handlers rely on there being just
  // these two, taking `1 - lista` as the other one.
  sustancias_ = {cboCATSUSN, cboCATSUSC};
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, cboCATSUSN, cboCATSUSC, cboCATUNID})
    w->setVisible(false);

  connect(cmdGuardar, &CommandButton::Click, this, &frmSec5_5::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec5_5::Agrega_Renglon);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec5_5::Elimina_Renglon);
  // Cancelling simply reads the stored rows again, which replaces what was typed.
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec5_5::Llena_Recepciones);
  connect(cmdCerrar, &CommandButton::Click, this, [this] { Unload(); });
  connect(mshGrid, &FlexGrid::EnterCell, this, [this] { rejilla_.Corrige_Celda(); });
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec5_5::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec5_5::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec5_5::mshGrid_DblClick);
  // The grid taking the focus ends the editing. The editors are hidden before they are cleared,
  // since Text1_Change ignores a hidden box and the emptying does not reach the cell.
  connect(mshGrid, &FlexGrid::GotFocus, this, [this] {
    Oculta_Controles_Edicion();
    Limpia_Controles_Edicion();
  });
  connect(mshGrid, &FlexGrid::Scroll, this, [this] {
    Limpia_Controles_Edicion();
    Oculta_Controles_Edicion();
  });
  connect(Text1, &TextBox::Change, this, &frmSec5_5::Text1_Change);
  connect(Text1, &TextBox::KeyPress, this, &frmSec5_5::Text1_KeyPress);
  connect(Text1, &TextBox::LostFocus, this, &frmSec5_5::Text1_LostFocus);
  for (int i = 0; i < 2; ++i) {
    ComboBox* lista = sustancias_[size_t(i)];
    connect(lista, &ComboBox::Click, this, [this, i] { Sustancia_Click(i); });
    connect(lista, &ComboBox::KeyPress, this, [this, i](int& k) { Sustancia_KeyPress(i, k); });
    // A double click on an entry counts as Enter; the handler takes its key by reference, hence
    // the local variable.
    connect(lista, &ComboBox::DblClick, this, [this, i] {
      int enter = core::kTeclaEnter;
      Sustancia_KeyPress(i, enter);
    });
    connect(lista, &ComboBox::LostFocus, this, [this, i] { Sustancia_LostFocus(i); });
  }
  connect(cboCATUNID, &ComboBox::Click, this, &frmSec5_5::cboCATUNID_Click);
  connect(cboCATUNID, &ComboBox::KeyPress, this, &frmSec5_5::cboCATUNID_KeyPress);
  connect(cboCATUNID, &ComboBox::DblClick, this, [this] {
    int enter = core::kTeclaEnter;
    cboCATUNID_KeyPress(enter);
  });
  // Widened while dropped down, beyond the 1140 of its column; cboCATUNID_Click and
  // cboCATUNID_LostFocus set it back to the column's width.
  connect(cboCATUNID, &ComboBox::DropDown, this, [this] { cboCATUNID->SetWidth(2300); });
  connect(cboCATUNID, &ComboBox::LostFocus, this, &frmSec5_5::cboCATUNID_LostFocus);
}

frmSec5_5::~frmSec5_5() = default;

// ----------------------------------------------------------------------------- load and unload

void frmSec5_5::Form_Load() {
  // Without a report nothing is loaded and no kind is chosen; contenido_ then stays empty and
  // mshGrid_KeyPress opens no editor.
  if (core::G().gsReporte[0].isEmpty()) return;
  SetIcon(core::Icono_Recurso(258));
  Llena_Unidades_Masa(*cboCATUNID);
  Llena_Listas_Sustancias(*cboCATSUSN, *cboCATSUSC);
  Formato_Grid();
  // Comes last because choosing a kind leads to reading the table, which needs the lists and the
  // grid ready.
  optTipo[0]->SetValue(true);
}

void frmSec5_5::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Controles_Edicion();
}

void frmSec5_5::Form_Unload(int& /*Cancel*/) {
  try {
    core::Habilita_Secciones_Menu(true, -1);
    if (frmPop1_ && frmPop1_->Cargada()) frmPop1_->Unload();
  } catch (...) {
    // Nothing here may keep the table from closing.
  }
  // Outside the try, so the dialog is destroyed even when unloading it has thrown.
  frmPop1_.reset();
}

// ----------------------------------------------------------------------------- kinds and rows

void frmSec5_5::optTipo_Click(int Index) {
  Oculta_Controles_Edicion();
  if (!core::Confirma_Cambio_Opcion(cambios_, tipoElegido_ < 0 ? nullptr : optTipo[size_t(tipoElegido_)],
                                    *optTipo[size_t(Index)], [this] { cmdGuardar_Click(); }))
    return;
  // The file is taken for reading before the table on display changes.
  const core::LlenadoEntero llenado(*this, tipoElegido_ < 0 ? nullptr : optTipo[size_t(tipoElegido_)],
                                    *optTipo[size_t(Index)]);
  tipoElegido_ = Index;
  // Set before Llena_Recepciones, which reads by it.
  contenido_ = kContenidos55[Index];
  Aplica_Color_Contenido(kTipos[Index].color);
  Llena_Recepciones();
}

void frmSec5_5::Aplica_Color_Contenido(long color) {
  for (ui::Shape* s : marcos_) s->SetBorderColor(color);
  for (ui::Line* l : lineas_) l->SetBorderColor(color);
  mshGrid->SetGridColor(color);
  mshGrid->SetGridColorFixed(color);
}

void frmSec5_5::Formato_Grid() {
  FlexGrid& g = *mshGrid;
  // The correction is put back as it was found, not simply switched on: Llena_Recepciones can
  // leave it off.
  const bool antes = rejilla_.Correccion();
  rejilla_.SetCorreccion(false);
  // The heights come from the unit list, a control that is laid over the cells.
  Formato_Rejilla(g, kColumnasSec5_5, kColumnas55, FlexGrid::flexAlignCenterCenter, 3 * cboCATUNID->Height(),
                  cboCATUNID->Height());
  rejilla_.SetCorreccion(antes);
}

void frmSec5_5::Llena_Recepciones() {
  const core::LlenadoEntero llenado(*this);
  // The reload replaces the rows, so a row remembered as added by Enter no longer means anything.
  renglonAutomatico_.Olvida();
  Oculta_Controles_Edicion();
  Formato_Grid();
  FlexGrid& g = *mshGrid;
  bool primero = true;
  for (const Renglon55& r : Lee_Recepciones(core::G().gdbBase, core::G().gsReporte[0], contenido_)) {
    // The formatted grid already has one blank row, which takes the first record; only the later
    // ones add a row. Three records call this twice and fill rows 1 to 3, and with none the blank
    // row stays for typing.
    if (!primero) Agrega_Renglon();
    primero = false;
    const int fila = g.Rows() - 1;
    for (int c = kCol55Autorizacion; c < kColumnas55; ++c) g.SetTextMatrix(fila, c, r[size_t(c)]);
    rejilla_.Marca_Renglon_Guardado(fila);
  }
  rejilla_.SetCorreccion(false);
  g.SetRow(1);
  g.SetCol(1);
  // `primero` is still true when no record was read; the correction is then left off for the blank
  // row.
  if (!primero) rejilla_.SetCorreccion(true);
  g.Refresh();
  // Taken last, when the grid equals what is stored, so that the filling itself does not count as
  // a change to save.
  cambios_.Toma_Guardado();
}

// Used when Enter leaves the last row. The Agregar button calls Agrega_Renglon directly, so a row
// asked for that way is not remembered and is reported if left incomplete.
void frmSec5_5::Agrega_Renglon_a_Grid() {
  Agrega_Renglon();
  renglonAutomatico_.Agregado(*mshGrid);
}

void frmSec5_5::Agrega_Renglon() {
  FlexGrid& g = *mshGrid;
  g.AddItem(QString());
  g.SetRow(g.Rows() - 1);
  g.SetCol(1);
  core::Ajusta_Alto_Renglon(g, g.Rows() - 1, *cboCATUNID);
}

std::vector<Renglon55> frmSec5_5::Renglones() const { return Textos_Rejilla(*mshGrid, kColumnas55); }

// Paints each empty cell that Celdas_Vacias55 names and returns true if there was one; the row's
// stored text is not changed.
bool frmSec5_5::Verifica_Renglon_Incompleto(int fila) {
  Renglon55 renglon(kColumnas55);
  for (int c = 0; c < kColumnas55; ++c) renglon[size_t(c)] = mshGrid->TextMatrix(fila, c);
  const auto vacias = Celdas_Vacias55(renglon);
  for (int c : vacias) rejilla_.Pinta_Celda(fila, c, core::kColorIncompleto);
  return !vacias.empty();
}

bool frmSec5_5::Revisa_Renglones_Repetidos() {
  const auto repetidos = Renglones_Repetidos55(Renglones());
  // Renglones counts from 0 and the grid's data from row 1, so repeated entry 0 is painted in grid
  // row 1.
  for (int i : repetidos) rejilla_.Pinta_Celda(i + 1, kCol55Autorizacion, kColorInfo5);
  return !repetidos.empty();
}

void frmSec5_5::Elimina_Renglon() {
  FlexGrid& g = *mshGrid;
  // Fewer than three rows means the heading and a single data row. That row is emptied and not
  // removed, so there is still one to type in.
  if (g.Rows() < 3) {
    rejilla_.SetCorreccion(false);
    g.SetRow(1);
    g.SetCol(0);
    g.SetCellPicture(QPixmap());
    for (int c = 0; c < kColumnas55; ++c) g.SetTextMatrix(1, c, QString());
    g.SetCol(1);
    rejilla_.Marca_Celda_Modificada();
  } else if (g.Row() >= 1) {
    g.RemoveItem(g.Row());
  }
  g.SetFocus();
}

// ----------------------------------------------------------------------------- save

void frmSec5_5::cmdGuardar_Click() {
  Oculta_Controles_Edicion();
  // A quantity that does not read stops the save before anything is asked or deleted.
  if (!core::Revisa_Numeros_Grid(*mshGrid, 1, {kCol55Cantidad}, QStringLiteral("Verifique la información")))
    return;
  bool incompletos = false;
  for (int fila = 1; fila < mshGrid->Rows(); ++fila)
    if (!renglonAutomatico_.Es(*mshGrid, fila)) incompletos = Verifica_Renglon_Incompleto(fila) || incompletos;
  // The search for repeated rows goes in as a function, so it runs, and paints, only if the
  // confirmation gets that far.
  if (!Confirma_Guardado_Renglones(incompletos, [this] { return Revisa_Renglones_Repetidos(); })) return;
  if (const auto lugar = Revisa_Lugares55(core::G().gdbBase, Renglones())) {
    rejilla_.Pinta_Celda(lugar->renglon + 1, kCol55Generador, core::kColorIncompleto);
    ui::MsgBox(lugar->mensaje, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Verifique la información"));
    return;
  }
  Guarda_Recepciones(core::G().gdbBase, core::G().gsReporte[0], contenido_, Renglones());
  Llena_Recepciones();
}

// ----------------------------------------------------------------------------- grid events

void frmSec5_5::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode == ui::vbKeyDelete && mshGrid->Row() >= 1) mshGrid->SetText(QString());
}

void frmSec5_5::mshGrid_DblClick() {
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

// Opens the editor of the current column and passes the opening key on to it. Keys that open
// nothing are left as they are; the heading and column 0 have no editor.
void frmSec5_5::mshGrid_KeyPress(int& KeyAscii) {
  if (contenido_.isEmpty() || !core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  const int col = g.Col();
  if (fila < 1 || col < 1) return;
  const QString texto = g.TextMatrix(fila, col).trimmed();
  switch (col) {
    case kCol55Autorizacion:
    case kCol55Cantidad:
      core::Ubica_Control_En_Celda(g, *Text1, fila, col);
      if (Text1->Visible() && Text1->Enabled()) {
        Text1->SetFocus();
        // The kind is in force before the starting text goes in, so a quantity cell starts numeric.
        tipoEditor_ = col == kCol55Cantidad ? QStringLiteral("N") : QStringLiteral("C");
        // The same box serves two columns, so its limit is set again at each opening.
        Text1->SetMaxLength(col == kCol55Cantidad ? kLargoCantidad55 : kLargoAutorizacion55);
        // The opening key is the editor's first key, through the editor's own rules.
        core::Inicia_Editor_Texto(*Text1, g.TextMatrix(fila, col), KeyAscii);
      }
      break;
    case kCol55Generador:
      // The key that opened the editor goes into its first field: typing on the cell types there.
      dialogos::Abre_Dialogo_Lista(*this, frmPop1_, texto).Teclea_Apertura(KeyAscii);
      break;
    case kCol55Nombre:
    case kCol55Cas: {
      ui::ComboBox& lista = *sustancias_[size_t(col == kCol55Nombre ? 0 : 1)];
      // The cell's present value is looked up before the list appears, so the user starts from it.
      if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(lista, texto, false);
      core::Muestra_Lista_Bajo_Celda(g, lista, fila, col);
      if (lista.Visible() && lista.Enabled()) {
        lista.SetFocus();
        lista.SetWidth(col == kCol55Nombre ? 4500 : 2000);
        core::Inicia_Combo_Con_Tecla(lista, KeyAscii);
      }
      break;
    }
    case kCol55Unidad:
      // Chosen while the list is still hidden: cboCATUNID_Click writes only from a visible list,
      // so finding the present unit does not rewrite the cell.
      if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATUNID, texto, true);
      core::Ubica_Control_En_Celda(g, *cboCATUNID, fila, col);
      if (cboCATUNID->Visible() && cboCATUNID->Enabled()) cboCATUNID->SetFocus();
      core::Inicia_Combo_Con_Tecla(*cboCATUNID, KeyAscii);
      break;
  }
  // The key has already been given to the editor; clearing it keeps the grid from handling it too.
  KeyAscii = 0;
  // Opening an editor marks the row even before anything changes.
  rejilla_.Marca_Celda_Modificada();
}

void frmSec5_5::Oculta_Controles_Edicion() {
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, cboCATUNID, cboCATSUSC, cboCATSUSN})
    w->setVisible(false);
}

void frmSec5_5::Limpia_Controles_Edicion() {
  Text1->SetText(QString());
  for (ui::ComboBox* c : {cboCATUNID, cboCATSUSC, cboCATSUSN}) c->SetListIndex(-1);
  // The two substance lists have an editable text of their own, which is cleared apart from the
  // chosen index.
  cboCATSUSC->setEditText(QString());
  cboCATSUSN->setEditText(QString());
}

void frmSec5_5::Siguiente_Columna() {
  mshGrid->AvanzaColVisible();
}

// ----------------------------------------------------------------------------- editors

void frmSec5_5::Text1_Change() {
  // Only a visible box writes, so clearing it after hiding leaves the current cell alone.
  if (!Text1->Visible()) return;
  mshGrid->SetText(Text1->Text().trimmed());
  rejilla_.Marca_Celda_Modificada();
}

void frmSec5_5::Text1_KeyPress(int& KeyAscii) {
  static const QString kTexto = QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ&.-/ ");
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Text1->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // A quantity that is not accepted keeps the box open on its cell; authorization texts skip
    // this test.
    if (tipoEditor_ == QLatin1String("N") && !core::Confirma_Numero(*Text1)) return;
    Siguiente_Columna();
    tipoEditor_.clear();
    // Hidden before it is emptied. The current cell has already moved on, and a visible box would
    // write its empty text into the next column.
    Text1->SetVisible(false);
    Text1->SetText(QString());
    mshGrid->SetFocus();
  } else if (tipoEditor_ == QLatin1String("N")) {
    core::Filtra_Tecla_Numero(*Text1, KeyAscii);
  } else {
    KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kTexto);
  }
}

void frmSec5_5::Text1_LostFocus() {
  if (Text1->Visible()) {
    Text1->SetVisible(false);
    Text1->SetText(QString());
  }
  tipoEditor_.clear();
}

// Choosing a name also concerns the key column, and the other way round: list 0 passes kCol55Cas
// as its neighbour, list 1 kCol55Nombre. The row is marked only if Elige_Sustancia reports true.
void frmSec5_5::Sustancia_Click(int lista) {
  const int vecina = lista == 0 ? kCol55Cas : kCol55Nombre;
  if (rejilla_.Elige_Sustancia(*sustancias_[size_t(lista)], *sustancias_[size_t(1 - lista)], vecina))
    rejilla_.Marca_Celda_Modificada();
}

void frmSec5_5::Sustancia_KeyPress(int lista, int& KeyAscii) {
  ui::ComboBox& esta = *sustancias_[size_t(lista)];
  if (KeyAscii == core::kTeclaEscape) {
    esta.SetVisible(false);
    rejilla_.Corrige_Celda();
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // When the typed text is rejected the list stays open on its cell, and the key is swallowed.
    if (Rechaza_Sustancia_Tecleada(esta)) {
      KeyAscii = 0;
      return;
    }
    Siguiente_Columna();
    esta.SetVisible(false);
    esta.SetListIndex(-1);
    mshGrid->SetFocus();
  } else {
    return;  // typing only searches the list: the cell takes picked entries
  }
  KeyAscii = 0;
}

void frmSec5_5::Sustancia_LostFocus(int lista) { Oculta_Lista_Sustancia(*sustancias_[size_t(lista)]); }

void frmSec5_5::cboCATUNID_Click() {
  if (cboCATUNID->Visible() && cboCATUNID->ListIndex() >= 0) {
    const QString t = cboCATUNID->Text();
    // The cell takes the entry up to its first blank: "kg kilogramo" would give "kg", and an entry
    // without a blank goes in whole.
    const int blanco = int(t.indexOf(QLatin1Char(' ')));
    mshGrid->SetText((blanco < 0 ? t : t.left(blanco)).trimmed());
    rejilla_.Marca_Celda_Modificada();
  }
  cboCATUNID->SetWidth(mshGrid->ColWidth(kCol55Unidad));
}

void frmSec5_5::cboCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    cboCATUNID->SetVisible(false);
    mshGrid->SetFocus();
    return;
  }
  if (KeyAscii != core::kTeclaEnter) return;
  KeyAscii = 0;
  FlexGrid& g = *mshGrid;
  if (g.Col() == kCol55Unidad) {
    // The unit ends the row, so Enter goes to column 1 of the next one. With four grid rows, Enter
    // on row 3 finds 3 >= 4 - 1 and adds row 4; on row 2 it just moves to row 3.
    if (g.Row() >= g.Rows() - 1)
      Agrega_Renglon_a_Grid();
    else
      g.SetRow(g.Row() + 1);
    g.SetCol(1);
  } else {
    Siguiente_Columna();
  }
  // Hidden first, so that clearing the choice cannot write into the cell the cursor has moved to.
  cboCATUNID->SetVisible(false);
  cboCATUNID->SetListIndex(-1);
  rejilla_.Corrige_Celda();
  g.SetFocus();
}

void frmSec5_5::cboCATUNID_LostFocus() {
  // Still visible only if the focus left without Enter or Esc, since both of those hide the list
  // first.
  if (cboCATUNID->Visible()) {
    cboCATUNID->SetVisible(false);
    cboCATUNID->SetListIndex(-1);
  }
  cboCATUNID->SetWidth(mshGrid->ColWidth(kCol55Unidad));
}

}  // namespace zqv::sec5
