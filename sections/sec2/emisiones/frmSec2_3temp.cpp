/*
 * Runs an editable grid that shows one pollutant's emission rows at a time. The chosen button sets
 * tipoCont, which decides the column layout, the rows read from the database and the rows a save
 * stores. Text boxes and a combo open over the current cell and write to it as they change, so the
 * grid itself holds the pending edits. A save checks numbers, then blanks, then repeated keys;
 * after storing, it reloads the grid and records criteria from the stored data.
 */
#include "sections/sec2/emisiones/frmSec2_3temp.h"

#include <QFont>
#include <QHash>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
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
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/emisiones/datos/NormaEmisiones.h"
#include "sections/sec2/emisiones/datos/Tabla23.h"
#include "sections/sec2/emisiones/datos/Verificacion23.h"

namespace zqv::sec2 {

namespace {

using core::G;
using ui::FlexGrid;

const QString kNombre = QStringLiteral("frmSec2_3temp");
// Rows 0 and 1 are headings. Row 2 exists even when there is no data, because the headings are
// built with three rows and the delete button only blanks this one.
constexpr int kPrimerRenglon = 2;
constexpr long kColorRepetido = 0x80000018;        // info background
constexpr long kColorRepetidoGemelo = 0x80000005;  // window background

// The captions are read as UTF-8 and may carry accents, but codigo is read as Latin-1 and has to
// stay plain ASCII. It is the code, not the caption, that selects the rows to read and save.
struct Contaminante {
  const char* boton;
  const char* titulo;
  const char* codigo;
};
// The position in this array is the button index. Captions and codes must not be mixed up: the
// button "CO" has code "MC", while code "CO" belongs to the button "COV".
constexpr Contaminante kContaminantes[9] = {
    {"SO2", "Bióxido de azufre (SO2)", "BA"},
    {"NOx", "Óxidos de nitrógeno (NOx)", "NO"},
    {"PST", "Partículas suspendidas totales (PST)", "PS"},
    {"CO", "Monóxido de carbono", "MC"},
    {"CO2", "Bióxido de carbono", "BO"},
    {"PM-10", "Partículas PM-10", "PT"},
    {"HCT", "Hidrocarburos totales", "HC"},
    {"COV", "Compuestos orgánicos volátiles", "CO"},
    {"Otros", "Otros", "OT"},
};

using core::Codigo_De_Elemento;

}  // namespace

// The cell adjustments off while code walks the grid; the previous state comes back after.
class SinAjuste23 {
 public:
  // Guards can nest, since each one restores the value it found. When Agrega_Renglon_a_Grid calls
  // Dibujo_De_Modificado, the inner guard finds false and puts back false, so adjustments stay off
  // until the outer guard ends.
  explicit SinAjuste23(frmSec2_3temp& f) : f_(f), antes_(f.bAjustaCelda_) { f.bAjustaCelda_ = false; }
  ~SinAjuste23() { f_.bAjustaCelda_ = antes_; }

 private:
  frmSec2_3temp& f_;
  bool antes_;
};

// The reader given to cambios_ dereferences mshGrid, which Crea_Controles sets only in the body,
// so cambios_ must not be asked about changes before that.
frmSec2_3temp::frmSec2_3temp()
    : Forma(kNombre, true), cambios_([this] { return core::Contenido_Grid(*mshGrid, kPrimerRenglon); }) {
  // Closing uses the same save as the button, which can return without storing when a check fails
  // or the user answers no.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  // The controls have to exist first, because Conecta_Eventos connects through their pointers.
  Crea_Controles();
  Conecta_Eventos();
}

frmSec2_3temp::~frmSec2_3temp() = default;

void frmSec2_3temp::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(QStringLiteral("2.3 Emisiones Anuales"));
  Move(0, 0, 9300, 7455);

  fmeTipoCont = new Frame(this, QStringLiteral("fmeTipoCont"));
  fmeTipoCont->Move(120, 60, 9000, 600);
  for (int i = 0; i < 9; ++i) {
    auto* b = new CommandButton(fmeTipoCont, QStringLiteral("imgBoton"),
                                QString::fromUtf8(kContaminantes[i].boton));
    b->SetIndex(i);
    b->SetToolTipText(QString::fromUtf8(kContaminantes[i].titulo));
    // A step of 975 with a width of 915 leaves a gap of 60; the ninth button ends at 90 + 7800 +
    // 915 = 8805, inside the frame's 9000.
    b->Move(90 + i * 975, 150, 915, 375);
    imgBoton[i] = b;
  }
  lblTitulo2 = new Label(this, QStringLiteral("lblTitulo2"));
  QFont letra = lblTitulo2->font();
  letra.setBold(true);
  letra.setPointSize(letra.pointSize() + 2);
  lblTitulo2->setFont(letra);
  lblTitulo2->Move(120, 750, 9000, 330);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 1140, 9000, 4320);

  Label2 =
      new Label(this, QStringLiteral("Label2"),
                QStringLiteral("Para los contaminantes normados, deberá utilizar metodologías de estimación "
                               "especificadas  en las Normas Oficiales Mexicanas"));
  Label2->SetWordWrap(true);
  Label2->Move(120, 5550, 9000, 435);
  lblNota =
      new Label(this, QStringLiteral("lblNota"),
                QStringLiteral("Es importante mencionar que esta tabla no debe de incluir información que se "
                               "reportará en la sección V"));
  lblNota->SetWordWrap(true);
  lblNota->Move(120, 6000, 9000, 435);

  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdAgregar = new CommandButton(this, QStringLiteral("cmdAgregar"), QStringLiteral("Agregar"));
  cmdEliminar = new CommandButton(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
  cmdCancelar = new CommandButton(this, QStringLiteral("cmdCancelar"), QStringLiteral("Cancelar"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"));
  int izquierda = 1020;
  for (CommandButton* b : {cmdGuardar, cmdAgregar, cmdEliminar, cmdCancelar, cmdCerrar}) {
    b->Move(izquierda, 6600, 1305, 435);
    izquierda += 1440;
  }

  Text1 = new TextBox(this, QStringLiteral("Text1"));
  Text2 = new TextBox(this, QStringLiteral("Text2"));
  // These controls float over the grid and are placed when a cell is opened. Combo1 is not opened
  // by the grid's key handler; its height is the measure for the row heights.
  cboCATUNID = new ComboBox(this, QStringLiteral("cboCATUNID"), vbComboDropdownList);
  Combo1 = new ComboBox(this, QStringLiteral("Combo1"), vbComboDropdownList);
  Combo1->Move(0, 0, 1200, 315);
  // Visibility is more than looks here: the Change and Click handlers write to the grid only while
  // their control is visible.
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, cboCATUNID, Combo1}) w->setVisible(false);
}

void frmSec2_3temp::Conecta_Eventos() {
  using ui::ComboBox;
  using ui::CommandButton;
  using ui::TextBox;
  for (int i = 0; i < 9; ++i)
    connect(imgBoton[i], &CommandButton::Click, this, [this, i] { imgBoton_Click(i); });
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec2_3temp::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec2_3temp::Agrega_Renglon_a_Grid);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec2_3temp::cmdEliminar_Click);
  // Cancelling reads the stored rows again, which discards the unsaved edits of the pollutant
  // shown without a question.
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec2_3temp::Llena_Emisiones);
  connect(cmdCerrar, &CommandButton::Click, this, [this] { Unload(); });
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec2_3temp::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec2_3temp::mshGrid_KeyDown);
  // A double click is passed on as Enter, so it opens the same editor as the keyboard. The key
  // needs a variable because the handler takes it by reference.
  connect(mshGrid, &FlexGrid::DblClick, this, [this] {
    int tecla = core::kTeclaEnter;
    mshGrid_KeyPress(tecla);
  });
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec2_3temp::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec2_3temp::mshGrid_Scroll);
  // The empty set is not consulted: Editor_KeyPress sends the keys of Text1 through the number
  // filter instead.
  connect(Text1, &TextBox::KeyPress, this, [this](int& k) { Editor_KeyPress(*Text1, k, QString()); });
  connect(Text1, &TextBox::Change, this, &frmSec2_3temp::Text1_Change);
  connect(Text1, &TextBox::LostFocus, this, [this] { Editor_LostFocus(*Text1); });
  connect(Text2, &TextBox::KeyPress, this, [this](int& k) {
    Editor_KeyPress(*Text2, k, QStringLiteral(" ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ-1234567890.,"));
  });
  connect(Text2, &TextBox::Change, this, &frmSec2_3temp::Text2_Change);
  connect(Text2, &TextBox::LostFocus, this, [this] { Editor_LostFocus(*Text2); });
  connect(cboCATUNID, &ComboBox::Click, this, &frmSec2_3temp::cboCATUNID_Click);
  connect(cboCATUNID, &ComboBox::GotFocus, this, &frmSec2_3temp::cboCATUNID_GotFocus);
  connect(cboCATUNID, &ComboBox::KeyPress, this, &frmSec2_3temp::cboCATUNID_KeyPress);
  connect(cboCATUNID, &ComboBox::LostFocus, this, &frmSec2_3temp::cboCATUNID_LostFocus);
  // The open list is wider than its cell so that descriptions fit; the Click and LostFocus
  // handlers return it to the column's width.
  connect(cboCATUNID, &ComboBox::DropDown, this, [this] { cboCATUNID->SetWidth(2300); });
}

// ----------------------------------------------------------------------------- load and unload

void frmSec2_3temp::Form_Load() {
  // Without a report key there is nothing to read, so the form stays without headings and tipoCont
  // stays empty.
  if (G().gsReporte[0].isEmpty()) return;
  lblTitulo2->SetCaption(QString());
  Encabezados_De_Grid();
  core::Llena_Combo_Clave_Descripcion(
      *cboCATUNID,
      QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','31')"), 0, 1);
  // tipoCont is still empty on the first load, so this call skips the question about unsaved
  // changes.
  imgBoton_Click(0);
}

void frmSec2_3temp::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  // Nothing typed is lost by hiding the editors, since their text already went into the cell with
  // each change.
  Oculta_Controles_Edicion();
}

void frmSec2_3temp::Form_Unload(int& /*Cancel*/) {
  // The loop runs over the addresses of the two members, so the reset empties the members
  // themselves. It also runs when Unload throws, and an empty pointer, for a dialog not opened
  // yet, is simply passed over.
  for (auto* dialogo : {&dlgPunto_, &dlgMetodo_}) {
    if (*dialogo && (*dialogo)->Cargada()) {
      try {
        (*dialogo)->Unload();
      } catch (...) {
        // A dialog that cannot close does not keep the form open.
      }
    }
    dialogo->reset();
  }
  core::Habilita_Secciones_Menu(true, -1);
}

void frmSec2_3temp::imgBoton_Click(int indice) {
  // The index is used on the array of nine without further checks below.
  if (indice < 0 || indice >= 9) return;
  Oculta_Controles_Edicion();
  // The save stores the rows under the pollutant shown, so the question comes before it changes.
  if (!tipoCont.isEmpty() && !Pregunta_Cambios()) return;
  // The file is taken for reading before the table on display changes.
  const core::LlenadoEntero llenado(*this);
  fmeTipoCont->SetTag(QString::number(indice));
  // Going through all nine buttons also takes the bold and pressed look away from the button
  // chosen before.
  for (int i = 0; i < 9; ++i) {
    QFont letra = imgBoton[i]->font();
    letra.setBold(i == indice);
    imgBoton[i]->setFont(letra);
    imgBoton[i]->setDown(i == indice);
  }
  // This must come before Llena_Emisiones, which takes both the column shift and the rows to read
  // from tipoCont.
  tipoCont = QString::fromLatin1(kContaminantes[indice].codigo);
  lblTitulo2->SetCaption(QString::fromUtf8(kContaminantes[indice].titulo));
  Oculta_Controles_Edicion();
  Llena_Emisiones();
}

// Gives the number of extra columns before the emission point: 1 for the pollutants named by the
// user, whose name fills column 1, and 0 for the rest. The quantity, at 2 + shift, is therefore
// column 2 for SO2 and column 3 for "Otros". Code that addresses a data column has to add it.
int frmSec2_3temp::Desplazamiento() const { return tipoCont == kCodigoOtros ? 1 : 0; }

void frmSec2_3temp::Oculta_Controles_Edicion() {
  for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, Combo1, cboCATUNID}) w->setVisible(false);
}

// Call this only once the editors are hidden. Clearing a visible text box would run its Change
// handler and blank the current cell.
void frmSec2_3temp::Limpia_Controles_Edicion() {
  Text1->SetText(QString());
  Text2->SetText(QString());
  Combo1->SetListIndex(-1);
  cboCATUNID->SetListIndex(-1);
}

// ----------------------------------------------------------------------------- grid

void frmSec2_3temp::Encabezados_De_Grid() {
  // The picture below goes into column 0, and mshGrid_EnterCell would move the current cell out of
  // that column if adjustments were on.
  SinAjuste23 sin(*this);
  FlexGrid& g = *mshGrid;
  const int o = Desplazamiento();
  g.Clear();
  g.ClearStructure();
  // Column 0 carries the row's picture; then come the optional name, the point, the quantity, the
  // unit and the method, which makes 5 columns or 6.
  g.SetCols(5 + o);
  // Two heading rows and one blank data row, which is what remains when the pollutant has no
  // stored rows.
  g.SetRows(3);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  struct Encabezado {
    const char* fila0;
    const char* fila1;
    int ancho;
    int anchoOtros;
  };
  // Each entry has two widths, because the name column needs room. With the picture column the
  // total is 6150 normally and 285 + 1245 + 4545 = 6075 with names.
  static constexpr Encabezado kPunto{"Punto de emisión", "", 1500, 780};
  static constexpr Encabezado kCant{"Emisión anual", "Cantidad", 1245, 780};
  static constexpr Encabezado kUnid{"Emisión anual", "Unidad", 1110, 975};
  static constexpr Encabezado kMet{"Emisión anual", "Método de estimación", 2010, 2010};
  g.SetColWidth(0, 285);
  if (o == 1) {
    g.SetTextMatrix(0, 1, QStringLiteral("Contaminante"));
    g.SetColWidth(1, 1245);
  }
  int c = 1 + o;
  for (const Encabezado& e : {kPunto, kCant, kUnid, kMet}) {
    g.SetTextMatrix(0, c, QString::fromUtf8(e.fila0));
    g.SetTextMatrix(1, c, QString::fromUtf8(e.fila1));
    g.SetColWidth(c, o == 1 ? e.anchoOtros : e.ancho);
    ++c;
  }
  // Equal neighbours in row 0 merge, so the three "Emisión anual" cells become one heading over
  // quantity, unit and method. Their texts must stay identical for that.
  g.SetMergeCells(FlexGrid::flexMergeRestrictRows);
  g.SetMergeRow(0, true);
  for (int col = 0; col < g.Cols(); ++col) g.SetFixedAlignment(col, FlexGrid::flexAlignCenterTop);
  g.SetWordWrap(true);
  g.SetRowHeight(0, 2 * Combo1->Height());
  for (int r = 1; r < g.Rows(); ++r) g.SetRowHeight(r, Combo1->Height());
  g.SetRow(kPrimerRenglon);
  g.SetCol(0);
  // The blank row starts with picture 119; Dibujo_De_Guardado replaces it with 120 on rows that
  // come from the database.
  g.SetCellPicture(core::Bitmap_Recurso(119));
  g.SetCol(1);
}

// Rebuilds the grid from the database for the current tipoCont, dropping whatever it held. It
// serves the pollutant buttons, the cancel button and the reload after a save, so it asks nothing.
void frmSec2_3temp::Llena_Emisiones() {
  const core::LlenadoEntero llenado(*this);
  Encabezados_De_Grid();
  const auto filas = Lee_Emisiones(G().gdbBase, G().gsReporte[0], tipoCont);
  FlexGrid& g = *mshGrid;
  const int o = Desplazamiento();
  {
    SinAjuste23 sin(*this);
    g.SetRedraw(false);
    int fila = kPrimerRenglon;
    for (const Emision23& e : filas) {
      // The headings already leave row 2 in place, so the grid grows only from the second record
      // on: for row 3 it is set to 4 rows.
      if (fila > kPrimerRenglon) g.SetRows(fila + 1);
      if (o == 1) g.SetTextMatrix(fila, 1, e.nombre);
      g.SetTextMatrix(fila, 1 + o, e.punto);
      g.SetTextMatrix(fila, 2 + o, e.cantidad);
      g.SetTextMatrix(fila, 3 + o, e.unidad);
      g.SetTextMatrix(fila, 4 + o, e.metodo);
      g.SetRowHeight(fila, Combo1->Height());
      Dibujo_De_Guardado(fila);
      ++fila;
    }
    g.SetRedraw(true);
    g.SetRow(kPrimerRenglon);
    g.SetCol(1);
  }
  // The guard above has just put back the flag's old value, undoing what Dibujo_De_Guardado set,
  // so it is raised again here. Once true it stays true; with no rows read so far it stays false.
  bAjustaCelda_ = bAjustaCelda_ || !filas.empty();
  g.Refresh();
  // The baseline is taken after the fill. Taken earlier, the rows just loaded would count as
  // unsaved changes.
  cambios_.Toma_Guardado();
  carga_.Toma(g);
}

// Leaves the current cell in column 0 of the row, so the caller has to place it again. The flag is
// raised after the inner guard ends, but a guard held by the caller still restores its own value
// later.
void frmSec2_3temp::Dibujo_De_Guardado(int fila) {
  {
    SinAjuste23 sin(*this);
    mshGrid->SetRow(fila);
    mshGrid->SetCol(0);
    mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  }
  bAjustaCelda_ = true;
}

// Marks the row that is current at the time of the call, so callers must first move to the row
// they changed. It is public because it belongs to OrigenLista, the interface the list dialogs
// receive.
void frmSec2_3temp::Dibujo_De_Modificado() {
  SinAjuste23 sin(*this);
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
}

void frmSec2_3temp::Agrega_Renglon_a_Grid() {
  FlexGrid& g = *mshGrid;
  {
    SinAjuste23 sin(*this);
    // The text lands in column 0 of the new row and is blanked again further down, since that
    // column shows only a picture.
    g.AddItem(QString::number(g.Rows()));
    g.SetRow(g.Rows() - 1);
    g.SetCol(1);
    Dibujo_De_Modificado();
    // The column is set again so that the new row starts at its first data column, whatever cell
    // the marking left current.
    g.SetCol(1);
    core::Ajusta_Alto_Renglon(g, g.Rows() - 1, *Combo1);
    g.SetTextMatrix(g.Rows() - 1, 0, QString());
    g.SetLeftCol(1);
    g.SetTopRow(g.Rows() - 1);
  }
  g.SetFocus();
}

// Only the emission point, plus the name for "Otros", forms the key. Two rows for the same point
// count as repeated even when quantity, unit or method differ. Besides answering, the method
// colours the key cells of the rows involved.
bool frmSec2_3temp::Verifica_Renglon_Repetido() {
  FlexGrid& g = *mshGrid;
  const bool otros = Desplazamiento() == 1;
  auto clave = [&](int r) {
    Emision23 e;
    if (otros) e.nombre = g.TextMatrix(r, 1);
    e.punto = g.TextMatrix(r, otros ? 2 : 1);
    return Clave_Repetido_23(e, otros);
  };
  bool repetido = false;
  auto pinta = [&](int r, long color) {
    for (int c = 1; c <= (otros ? 2 : 1); ++c) g.Pinta_Celda(r, c, color);
  };
  // One pass, rows grouped by key: the last row of each repeated key in one colour and the others
  // in the twin's, as comparing every pair of rows would leave them.
  QHash<QString, std::vector<int>> grupos;
  // QHash has no fixed order, so this list keeps the keys in the order in which they first appear
  // in the grid.
  QStringList orden;
  for (int i = kPrimerRenglon; i < g.Rows(); ++i) {
    auto& grupo = grupos[clave(i)];
    if (grupo.empty()) orden << clave(i);
    grupo.push_back(i);
  }
  for (const QString& k : orden) {
    const std::vector<int>& grupo = grupos[k];
    if (grupo.size() < 2) continue;
    repetido = true;
    // If rows 2, 5 and 7 share a key, rows 2 and 5 take the twin's colour here and row 7 takes the
    // other one below.
    for (size_t n = 0; n + 1 < grupo.size(); ++n) pinta(grupo[n], kColorRepetidoGemelo);
    pinta(grupo.back(), kColorRepetido);
  }
  return repetido;
}

// Returns true when the row is incomplete, the reverse of what the name suggests. It does not stop
// at the first blank, so every missing cell of the row gets its colour.
bool frmSec2_3temp::Revisa_Renglon_Completo(int fila) {
  FlexGrid& g = *mshGrid;
  SinAjuste23 sin(*this);
  bool incompleto = false;
  for (int c = 1; c < g.Cols(); ++c) {
    // A cell holding only spaces counts as blank.
    const QString t = g.TextMatrix(fila, c).trimmed();
    // A quantity that does not read is refused before this check (Revisa_Numeros_Grid): it is
    // never taken for a missing one whose row the save would then delete.
    if (!t.isEmpty()) continue;
    g.Pinta_Celda_Actual(fila, c, core::kColorIncompleto);
    incompleto = true;
  }
  return incompleto;
}

// ----------------------------------------------------------------------------- save

bool frmSec2_3temp::Guarda_Emisiones() {
  FlexGrid& g = *mshGrid;
  const int o = Desplazamiento();
  std::vector<Emision23> filas;
  // Incomplete rows are skipped, which is the removal the user agreed to in cmdGuardar_Click. If
  // none is complete, the save runs with an empty list.
  for (int r = kPrimerRenglon; r < g.Rows(); ++r) {
    if (Revisa_Renglon_Completo(r)) continue;
    Emision23 e;
    if (o == 1) e.nombre = g.TextMatrix(r, 1).trimmed();
    e.punto = g.TextMatrix(r, 1 + o).trimmed();
    e.cantidad = g.TextMatrix(r, 2 + o).trimmed();
    e.unidad = g.TextMatrix(r, 3 + o).trimmed();
    e.metodo = g.TextMatrix(r, 4 + o).trimmed();
    filas.push_back(e);
  }
  // The namespace is needed: the method's own name hides the free function that writes to the
  // database.
  sec2::Guarda_Emisiones(G().gdbBase, G().gsReporte[0], tipoCont, filas);
  return true;
}

void frmSec2_3temp::cmdGuardar_Click() {
  core::Carga_Actividad_Establecimiento(G().gsReporte[1].trimmed());
  // The quantity column is 2, or 3 with the name column. A number that does not read ends the save
  // before anything is counted as incomplete.
  if (!core::Revisa_Numeros_Grid(*mshGrid, kPrimerRenglon, {2 + Desplazamiento()},
                                 QStringLiteral("Verifique los datos")))
    return;
  bool incompletos = false;
  // The check stands to the left of the || so that it runs for every row. With the operands
  // swapped, rows after the first incomplete one would not be coloured.
  for (int r = kPrimerRenglon; r < mshGrid->Rows(); ++r)
    incompletos = Revisa_Renglon_Completo(r) || incompletos;
  // The blank row of an empty grid is incomplete as well, so saving a pollutant without rows also
  // asks. Answering no leaves the blanks coloured and stores nothing.
  if (incompletos &&
      ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se "
                                "eliminarán.\r\n¿Desea eliminarlas?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?")) == ui::vbNo)
    return;
  // Unlike blanks, repeated rows cannot be waved through; the save ends here until they are
  // changed.
  if (Verifica_Renglon_Repetido()) {
    ui::MsgBox(QStringLiteral("Se detectó información repetida\r\nVerifique los datos"), ui::vbInformation,
               QStringLiteral("Datos repetidos"));
    return;
  }
  // The first function stores the rows and then reloads the grid through Llena_Emisiones. The
  // second judges what the database holds for the whole report, not just the pollutant on screen,
  // so it relies on the rows being stored already.
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec2_3temp Guardar"), cambios_,
      [this] {
        Guarda_Emisiones();
        carga_.Recarga(*mshGrid, [this] { Llena_Emisiones(); });
        return true;
      },
      [this] { Registra_Criterios(Verifica_Emisiones(G().gdbBase, G().gsReporte[0], G().gsActividad)); });
}

// In most of these criteria an empty list means the check passed; otherwise the list is put into
// the criterion's message in place of a marker. The markers must match the message text exactly,
// double spaces included, or the message stays as it was.
void frmSec2_3temp::Registra_Criterios(const Hallazgos23& h) {
  // The text is taken by value, so the findings keep their spelling and only the message copy
  // changes.
  const auto conNOx = [](QString t) { return t.replace(QStringLiteral("Nox"), QStringLiteral("NOx")); };

  core::Registra_Criterio(95, core::Val_Guardado(h.sDioxinasExceden) == 0,
                          QStringLiteral("Verificar emicion anual de dioxinas y/o furanos"));
  // The names of measured parameters without a row go into the list of their process, so no
  // separate list of names is left over for the second placeholder.
  core::Registra_Criterio(
      202, h.sListaSinEmision.isEmpty(), QStringLiteral("Verificar relacion de tablas"), [&](QString m) {
        return m.replace(QStringLiteral("1,2,3..."), h.sListaSinEmision)
            .replace(QStringLiteral("X, Y, Z..."), QString());
      });
  core::Registra_Criterio(97, h.sListaMetodoNoMD.isEmpty(), QStringLiteral("Verificar método de estimación"),
                          [&](QString m) {
                            return m.replace(QStringLiteral("NOx,  PST,  etc"), h.sListaMetodoNoMD,
                                             Qt::CaseInsensitive);
                          });
  // Kept in a variable because both the stored message and the message box text need it.
  const QString fuera = conNOx(h.sListaContaminantesFuera);
  core::Registra_Criterio(
      96, h.sListaContaminantesFuera.isEmpty(),
      QStringLiteral("Verificar cálculos de estimación de emisiones anuales"),
      [&](QString m) {
        return m
            .replace(QStringLiteral("contaminantes"),
                     QStringLiteral("contaminantes ") + fuera + QStringLiteral(", "))
            .replace(QStringLiteral("equipos"), QStringLiteral("equipos ") + h.sListaEquiposFuera);
      },
      false,
      QStringLiteral("Se recomienda que verifique sus cálculos de estimación de emisión anual de los "
                     "contaminantes ") +
          fuera + QStringLiteral(", de los equipos ") + h.sListaEquiposFuera +
          QStringLiteral(", considerando los datos de la sección II."));
  core::Registra_Criterio(99, true, QStringLiteral("Verificar reporten datos para cada punto de emisión de tabla 2.2"));
  core::Registra_Criterio(100, h.sValorIgual.isEmpty(),
                          QStringLiteral("Verificar valores de emisión anual reportados en la Tabla 2.3"));
  // The word "emisión" is kept and the list is added after it, at each place where the message has
  // that word.
  core::Registra_Criterio(101, h.sListaProcesosSinEmision.isEmpty(), QStringLiteral("Verificar relación entre Tablas"),
                          [&](QString m) {
                            return m.replace(QStringLiteral("emisión"),
                                             QStringLiteral("emisión ") + h.sListaProcesosSinEmision);
                          });
  const QString factores = conNOx(h.sListaFactoresFuera);
  core::Registra_Criterio(
      98, h.sListaFactoresFuera.isEmpty(), QStringLiteral("Verificar cálculo por Factor de Emisión"),
      [&](QString m) {
        // The "$O" and "$A" replacements run after the list is inserted, so they also turn such
        // marks inside the list into spaces.
        return m.replace(QStringLiteral("X(A,B)"), factores)
            .replace(QStringLiteral("$O"), QStringLiteral(" "))
            .replace(QStringLiteral("$A"), QStringLiteral(" "));
      },
      false,
      QStringLiteral("Se recomienda revisar la  emisión anual de los contaminantes en los puntos ") + factores +
          QStringLiteral(
              ", estimados por factores de emisión (puede tomar como referencia Factores de Emisión "
              "IPCC y/o AP-42)."),
      true);
}

// ----------------------------------------------------------------------------- buttons and grid events

void frmSec2_3temp::cmdEliminar_Click() {
  FlexGrid& g = *mshGrid;
  const int fila = g.Row();
  if (fila < kPrimerRenglon) return;
  Oculta_Controles_Edicion();
  // The first data row is blanked instead of removed, so the grid keeps a row to type in. Left
  // blank, it counts as incomplete and is dropped by the next save.
  if (fila == kPrimerRenglon) {
    SinAjuste23 sin(*this);
    for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, QString());
    g.SetRow(kPrimerRenglon);
    g.SetCol(2);
    Dibujo_De_Modificado();
    return;
  }
  // Beyond the first data row the row above is also a data row: deleting row 3 leaves row 2
  // current. No row is marked here; the loss shows when the grid's contents are compared.
  if (g.Rows() > 3) {
    g.RemoveItem(fila);
    g.SetRow(fila - 1);
  }
}

void frmSec2_3temp::mshGrid_EnterCell() {
  if (!bAjustaCelda_ || enCelda_) return;
  FlexGrid& g = *mshGrid;
  // Moving the row or column enters a cell again, and this flag stops the handler from calling
  // itself.
  enCelda_ = true;
  if (g.Row() < kPrimerRenglon && g.Rows() > kPrimerRenglon) g.SetRow(kPrimerRenglon);
  if (g.Col() == 0) g.SetCol(1);
  enCelda_ = false;
}

// An open editor would stay in place while its cell moves away. Hiding comes before clearing, so
// the clearing does not reach the cell.
void frmSec2_3temp::mshGrid_Scroll() {
  Oculta_Controles_Edicion();
  Limpia_Controles_Edicion();
}

void frmSec2_3temp::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  FlexGrid& g = *mshGrid;
  if (KeyCode == ui::vbKeyDelete && g.Row() >= kPrimerRenglon && g.Col() >= 1) g.SetText(QString());
}

void frmSec2_3temp::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  FlexGrid& g = *mshGrid;
  // Heading rows and the picture column have no editor.
  if (g.Row() < kPrimerRenglon || g.Col() < 1) return;
  const int o = Desplazamiento();
  const int col = g.Col();
  // The opening key is the editor's first key, through the editor's own rules.
  auto abreTexto = [&](ui::TextBox& caja) {
    // The box is placed first and may remain hidden, in which case the key is dropped instead of
    // going to an unseen editor.
    core::Ubica_Control_En_Celda(g, caja, g.Row(), col);
    if (!caja.Visible() || !caja.Enabled()) return;
    caja.SetFocus();
    core::Inicia_Editor_Texto(caja, g.Text(), KeyAscii);
  };
  // The same column number can mean different things: column 3 holds the unit for a fixed
  // pollutant and the quantity for "Otros". Each branch therefore compares against the shifted
  // position.
  if (o == 1 && col == 1) {
    core::Limita_Editor_Al_Campo(*Text2, QStringLiteral("OEMIATM"), QStringLiteral("eatm_nombre"));
    abreTexto(*Text2);
  } else if (col == 1 + o) {
    // The dialog gets this form as its OrigenLista and stays in dlgPunto_ until Form_Unload
    // releases it.
    dialogos::Abre_Dialogo_Lista(*this, dlgPunto_).Teclea_Apertura(KeyAscii);
  } else if (col == 2 + o) {
    abreTexto(*Text1);
  } else if (col == 3 + o) {
    core::Ubica_Control_En_Celda(g, *cboCATUNID, g.Row(), col);
    if (cboCATUNID->Visible()) cboCATUNID->SetFocus();
    core::Inicia_Combo_Con_Tecla(*cboCATUNID, KeyAscii);
  } else if (col == 4 + o) {
    dialogos::Abre_Dialogo_Lista(*this, dlgMetodo_).Teclea_Apertura(KeyAscii);
  }
}

void frmSec2_3temp::Editor_KeyPress(ui::TextBox& caja, int& KeyAscii, const QString& admitidas) {
  // Escape only closes the box. The text typed so far is already in the cell.
  if (KeyAscii == core::kTeclaEscape) {
    caja.SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // A number that is not accepted swallows the Enter and keeps the box open on the same cell.
    if (&caja == Text1 && !core::Confirma_Numero(caja)) {
      KeyAscii = 0;
      return;
    }
    // The function passed along adds a row, but only while no key is repeated; otherwise the
    // repeated rows are coloured and no row is added.
    core::Avanza_Con_Enter(*mshGrid, [this] {
      if (!Verifica_Renglon_Repetido()) Agrega_Renglon_a_Grid();
    });
    // The box is hidden before it is cleared. By now the current cell may be the next one, and
    // clearing a visible box would blank it.
    caja.SetVisible(false);
    caja.SetText(QString());
    mshGrid->SetFocus();
  } else if (&caja == Text1) {
    core::Filtra_Tecla_Numero(caja, KeyAscii);
  } else {
    KeyAscii = core::Filtra_En_Conjunto(KeyAscii, admitidas);
  }
}

// Copies each change to the current cell and marks its row. Changes made while the box is hidden
// come from code and are ignored.
void frmSec2_3temp::Text1_Change() {
  if (!Text1->Visible()) return;
  mshGrid->SetText(Text1->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec2_3temp::Text2_Change() {
  if (!Text2->Visible()) return;
  mshGrid->SetText(Text2->Text().trimmed());
  Dibujo_De_Modificado();
}

// The closing paths hide the box themselves, so a later loss of focus finds nothing to do.
void frmSec2_3temp::Editor_LostFocus(ui::TextBox& caja) {
  if (!caja.Visible()) return;
  caja.SetVisible(false);
  caja.SetText(QString());
}

void frmSec2_3temp::cboCATUNID_GotFocus() {
  const QString t = mshGrid->Text().trimmed();
  // Shows the cell's unit as the selected entry; with a blank cell the combo keeps whatever
  // selection it had.
  if (!t.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATUNID, t, true);
}

void frmSec2_3temp::cboCATUNID_Click() {
  // The index test keeps a cleared selection, which is -1, from writing to the cell.
  if (!cboCATUNID->Visible() || cboCATUNID->ListIndex() < 0) return;
  mshGrid->SetText(Codigo_De_Elemento(cboCATUNID->List(cboCATUNID->ListIndex())));
  Dibujo_De_Modificado();
  cboCATUNID->SetWidth(mshGrid->ColWidth(3 + Desplazamiento()));
}

void frmSec2_3temp::cboCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    cboCATUNID->SetVisible(false);
    mshGrid->SetFocus();
  } else if (KeyAscii == core::kTeclaEnter) {
    // Choosing an entry has already filled the cell, so Enter only closes the combo and moves on.
    // It is hidden before the selection is cleared.
    cboCATUNID->SetVisible(false);
    cboCATUNID->SetListIndex(-1);
    mshGrid->AvanzaColVisible();
    mshGrid->SetFocus();
  }
}

void frmSec2_3temp::cboCATUNID_LostFocus() {
  if (cboCATUNID->Visible()) {
    cboCATUNID->SetVisible(false);
    cboCATUNID->SetListIndex(-1);
  }
  // Outside the test on purpose: Enter and Escape hide the combo first, and its width still has to
  // return to that of the column.
  cboCATUNID->SetWidth(mshGrid->ColWidth(3 + Desplazamiento()));
}

// ----------------------------------------------------------------------------- registration

void Registra_Formas_Emisiones_Seccion2() {
  // A save recomputes by direct measurement the points whose norm the engine finds complete.
  Registra_Evalua_Norma_Punto(&Evalua_Norma_Punto_Emisiones);
  core::Registra_Forma_Seccion<frmSec2_3temp>(kNombre);
}

}  // namespace zqv::sec2
