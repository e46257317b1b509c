/*
 * Edits the fixed sources of noise and vibration in a grid, one row per source, read from and
 * saved to the database for the current report. A text box, a list and two dialogs serve as cell
 * editors; the box and the list write into the current cell as they change, so leaving them
 * commits nothing further. Saving checks the rows for missing and repeated data, stores the
 * complete ones and reads the grid again. Code that moves the current cell does so under a shared
 * counter, which keeps the cell-entry handler from interfering.
 */
#include "sections/sec4/estatales/frmRuidVib1.h"

#include <array>

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ErrorSistema.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RecursosImagen.h"
#include "dialogs/frmLista2.h"
#include "core/Configuracion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/estatales/TextosEstatales.h"

namespace zqv::sec4 {
namespace {

using ruido::kColumnas;
using ui::FlexGrid;

// Rows 0 and 1 are headings, so the first source sits in row 2 and the grid keeps at least three
// rows.
constexpr int kPrimeraFila = 2;
constexpr int kAltoRenglon = 315;
constexpr long kRojo = 255;
constexpr long kModificado = 16703719;
constexpr long kRepetido = static_cast<long>(0x80000018);

struct Columna {
  const char* titulo0;
  const char* titulo1;
  int ancho;
  int largo;  // the text editor's limit; 0 where another editor serves the column
};
constexpr const char* kFuente = "Fuente fija (Indicar si es generadora de ruido o vibración)";
constexpr const char* kLimite = "Límite máximo permisible";
constexpr const char* kNivel = "Nivel detectado";
// Indexed by grid column. Equal neighbouring titulo0 texts become one merged heading, as in
// columns 2 and 3. The limit is 0 in columns 4, 6 and 7, the same ones that mshGrid_KeyPress sends
// to the list and the dialogs.
const std::array<Columna, kColumnas> kColumnasGrid = {{
    {"", "", 285, 0},
    {"Nombre de la fuente fija", "", 1805, 45},
    {kFuente, "Ruido", 695, 1},
    {kFuente, "Vibración", 695, 1},
    {"Tipo de ruido o vibración", "", 1040, 0},
    {"Horario de emisión", "", 1040, 60},
    {"Tipo de control en la fuente fija generadora", "", 1210, 0},
    {"Zonas críticas afectadas", "", 695, 0},
    {kLimite, "Sonoro dB(A)", 1040, 80},
    {kLimite, "Vibración", 1040, 80},
    {kNivel, "Sonoro dB(A)", 1210, 100},
    {kNivel, "Vibración", 1210, 80},
    {"Ruido", "Horario de mediciones de ruido", 1210, 80},
    {"Ruido", "Tipo de mediciones de ruido", 1210, 80},
}};

// Keys that may open an editor from the grid. The set is narrower than kTeclasTexto: a blank, an
// accented vowel or a punctuation sign can be typed in the box but does not open it.
const QString kTeclasApertura = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ1234567890");
const QString kTeclasTexto = QStringLiteral(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&-/:");

// A Windows-1252 key code as its upper-case character ('\0' for a control code).
QChar Caracter_Mayuscula(int KeyAscii) {
  // The null character returned here makes both callers reject the key; they deal with Enter, Esc
  // and Backspace separately.
  if (KeyAscii < 32 || KeyAscii > 255) return QChar();
  return QChar(core::Mayuscula_Ansi(KeyAscii));
}

// The code of a list item or a type cell: its text up to the first blank, trimmed.
QString Codigo(const QString& texto) {
  // "RO  Emisión de ruido ocasional" has its first blank at position 2 and gives "RO". A cell that
  // already holds "RO" has no blank and comes back whole, so the same function serves both list
  // and cell.
  const QString t = texto.trimmed();
  const int blanco = t.indexOf(QLatin1Char(' '));
  return blanco < 0 ? t : t.left(blanco).trimmed();
}

// Counts the code blocks that are moving the current cell; while the count is above zero,
// mshGrid_EnterCell returns at once. A counter is used because the blocks nest: cmdEliminar_Click
// raises it to 1, Dibujo_De_Modificado to 2, and leaving both brings it back to 0. The destructor
// lowers it on early returns and exceptions too.
class Moviendo {
 public:
  explicit Moviendo(int& n) : n_(n) { ++n_; }
  ~Moviendo() { --n_; }
  Moviendo(const Moviendo&) = delete;
  Moviendo& operator=(const Moviendo&) = delete;

 private:
  int& n_;
};

}  // namespace

frmRuidVib1::frmRuidVib1() : Forma(QStringLiteral("frmRuidVib1"), true) { Construye_Controles(); }

frmRuidVib1::~frmRuidVib1() = default;

void frmRuidVib1::Construye_Controles() {
  SetCaption(QStringLiteral("GENERACIÓN DE EMISIÓN DE RUIDO O VIBRACIONES"));
  resize(ui::TwipsAPixeles(15100), ui::TwipsAPixeles(7600));
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"), QStringLiteral("Generación de emisiones o vibraciones"));
  QFont negrita = lblTitulo2->font();
  negrita.setBold(true);
  lblTitulo2->setFont(negrita);
  lblTitulo2->Move(120, 90, 14700, 300);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 480, 14800, 6000);
  mshGrid->SetWordWrap(true);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmRuidVib1::mshGrid_KeyPress);
  // A click goes to the same handler as entering a cell, so clicking a heading also brings the
  // selection back to a data row.
  connect(mshGrid, &FlexGrid::Click, this, &frmRuidVib1::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmRuidVib1::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmRuidVib1::mshGrid_Scroll);
  // A double click acts as Enter: the editor opens on the present text of the cell.
  connect(mshGrid, &FlexGrid::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  });

  txtDato1 = new ui::TextBox(this, QStringLiteral("txtDato1"));
  // The box waits hidden below the visible area, 8000 twips down in a form 7600 high, until it is
  // placed over a cell. The list does the same.
  txtDato1->Move(0, 8000, 1000, kAltoRenglon);
  txtDato1->hide();
  connect(txtDato1, &ui::TextBox::Change, this, &frmRuidVib1::txtDato1_Change);
  connect(txtDato1, &ui::TextBox::KeyPress, this, &frmRuidVib1::txtDato1_KeyPress);
  connect(txtDato1, &ui::TextBox::LostFocus, this, &frmRuidVib1::txtDato1_LostFocus);

  lstTipoRuido = new ui::ListBox(this, QStringLiteral("lstTipoRuido"));
  lstTipoRuido->Move(0, 8000, 3600, 900);
  lstTipoRuido->hide();
  connect(lstTipoRuido, &ui::ListBox::Click, this, &frmRuidVib1::lstTipoRuido_Click);
  connect(lstTipoRuido, &ui::ListBox::KeyPress, this, &frmRuidVib1::lstTipoRuido_KeyPress);
  connect(lstTipoRuido, &ui::ListBox::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    lstTipoRuido_KeyPress(tecla);
  });
  connect(lstTipoRuido, &ui::ListBox::LostFocus, this, &frmRuidVib1::lstTipoRuido_LostFocus);

  auto boton = [this](const char* nombre, const char* texto, int i, void (frmRuidVib1::*accion)()) {
    auto* b = new ui::CommandButton(this, QString::fromLatin1(nombre));
    b->SetCaption(QString::fromUtf8(texto));
    // Buttons stand 1500 twips apart and are 1400 wide, which leaves a gap of 100: button 2 starts
    // at 3120.
    b->Move(120 + i * 1500, 6650, 1400, 420);
    connect(b, &ui::CommandButton::Click, this, accion);
    return b;
  };
  cmdGuardar = boton("cmdGuardar", "Guardar", 0, &frmRuidVib1::cmdGuardar_Click);
  cmdAgregar = boton("cmdAgregar", "Nuevo", 1, &frmRuidVib1::cmdAgregar_Click);
  cmdEliminar = boton("cmdEliminar", "Eliminar", 2, &frmRuidVib1::cmdEliminar_Click);
  cmdCancelar = boton("cmdCancelar", "Cancelar", 3, &frmRuidVib1::cmdCancelar_Click);
  cmdCerrar = boton("cmdCerrar", "Cerrar", 4, &frmRuidVib1::cmdCerrar_Click);
  cmdSiguiente = new ui::CommandButton(this, QStringLiteral("cmdSiguiente"), QStringLiteral("Procedencia"));
  cmdSiguiente->hide();
}

void frmRuidVib1::Form_Load() {
  auto& g = core::G();
  core::Muestra_Forma_Seccion(*this, g.gsJurisdiccion == QLatin1String("E") && g.gbEdicionEstatal);
  core::Configura_Botones_Forma(*this, 256);
  Encabezados_De_Grid();
  // The code must come first and be followed by a blank, because Codigo stores in the cell just
  // the text before it.
  for (const char* tipo : {"RO  Emisión de ruido ocasional", "RI  Emisión de ruido intermitente",
                           "RC  Emisión de ruido continua"})
    lstTipoRuido->AddItem(QString::fromUtf8(tipo));
  // Runs after the list has its items, and lays out the headings again before reading the records.
  Llena_Ruido_Vibraciones();
}

void frmRuidVib1::Form_Unload(int&) {
  // Each step has its own try block, so a failure in the menu still lets the dialogs be unloaded,
  // and a failure in one dialog does not hold back the other.
  auto calla = [](const auto& paso) {
    try {
      paso();
    } catch (...) {
      // Closing goes on whatever the menu or a dialog says.
    }
  };
  calla([] { core::Habilita_Secciones_Menu(true, -1); });
  for (auto* dialogo : {dlgControl_.get(), dlgZona_.get()})
    if (dialogo && dialogo->Cargada()) calla([&] { dialogo->Unload(); });
}

// Columns 6 and 7 are the two edited through a list dialog; the result is null for any other
// column, and also for these while their dialog does not exist.
dialogos::frmLista2* frmRuidVib1::Dialogo_Columna(int columna) const {
  return columna == 6 ? dlgControl_.get() : columna == 7 ? dlgZona_.get() : nullptr;
}

void frmRuidVib1::Encabezados_De_Grid() {
  Moviendo moviendo(nMoviendo_);
  mshGrid->Clear();
  // Going down to a single row and column first discards what an earlier fill left, so the grid
  // starts again with the headings and one blank row.
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetCols(kColumnas);
  mshGrid->SetRows(kPrimeraFila + 1);
  mshGrid->SetFixedCols(1);
  mshGrid->SetFixedRows(kPrimeraFila);
  // With merging on in row 0, neighbouring cells of equal text are drawn as one: columns 2-3, 8-9,
  // 10-11 and 12-13 get a common title above their own captions in row 1.
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  for (int c = 0; c < kColumnas; ++c) {
    mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kColumnasGrid[c].titulo0));
    mshGrid->SetColWidth(c, kColumnasGrid[c].ancho);
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    for (int r = 0; r < kPrimeraFila; ++r) {
      // Cell alignment applies to the current cell, so the selection has to visit each heading
      // cell; the counter above keeps mshGrid_EnterCell from pushing it back out of the headings.
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellAlignment(FlexGrid::flexAlignCenterCenter);
    }
    mshGrid->SetTextMatrix(1, c, QString::fromUtf8(kColumnasGrid[c].titulo1));
  }
  mshGrid->SetRowHeight(0, 2 * kAltoRenglon);
  mshGrid->SetRowHeight(1, 2 * kAltoRenglon);
  mshGrid->SetRowHeight(kPrimeraFila, kAltoRenglon);
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(1);
}

void frmRuidVib1::Llena_Ruido_Vibraciones() {
  Limpia_Controles_Edicion();
  Encabezados_De_Grid();
  auto& g = core::G();
  bool primera = true;
  for (const ruido::Celdas& c : ruido::Lee_Ruido_Vibraciones(g.gdbBase, g.gsReporte[0])) {
    // The layout already has one blank row, which takes the first record; a new row is added for
    // each further one. Three records fill rows 2, 3 and 4, and with no records the blank row
    // remains for typing.
    if (!primera) Agrega_Renglon_a_Grid();
    primera = false;
    const int fila = mshGrid->Rows() - 1;
    for (int k = 1; k < kColumnas; ++k) mshGrid->SetTextMatrix(fila, k, c[k]);
  }
  Moviendo moviendo(nMoviendo_);
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(1);
  mshGrid->SetTopRow(kPrimeraFila);
  // Cleared last, since the grid now shows just what was read.
  bModificado_ = false;
}

void frmRuidVib1::Agrega_Renglon_a_Grid() {
  Moviendo moviendo(nMoviendo_);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRowHeight(fila, kAltoRenglon);
  mshGrid->SetTextMatrix(fila, 0, QString());
  mshGrid->SetRow(fila);
  mshGrid->SetCol(1);
  // Scrolls only when the new row is out of view, so that adding a row to a short table does not
  // move it.
  if (!mshGrid->RowIsVisible(fila)) mshGrid->SetTopRow(fila);
}

void frmRuidVib1::Dibujo_De_Modificado() {
  // A cell that already has the modified colour needs no second marking, which matters because
  // this runs on each change of the text box.
  if (mshGrid->CellBackColor() == kModificado) return;
  Moviendo moviendo(nMoviendo_);
  if (mshGrid->Row() != 0) mshGrid->SetCellBackColor(kModificado);
  // The picture of a modified row goes into column 0, and it can only be set on the current cell;
  // the column is remembered and restored so that typing goes on in the same cell.
  const int columna = mshGrid->Col();
  mshGrid->SetCol(0);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(119));
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
  mshGrid->SetCol(columna);
  bModificado_ = true;
}

// Element 0 is left at its default, because column 0 carries the mark of the row and no data.
ruido::Celdas frmRuidVib1::Celdas_Renglon(int fila) const {
  ruido::Celdas c;
  for (int k = 1; k < kColumnas; ++k) c[k] = mshGrid->TextMatrix(fila, k);
  return c;
}

// Returns true when data is missing, the opposite of what the name suggests. The missing cells are
// painted on the way. The current column is restored but the current row stays at fila, so a loop
// over the grid ends with its last row selected.
bool frmRuidVib1::Revisa_Renglon_Completo(int fila) {
  Moviendo moviendo(nMoviendo_);
  const QList<int> faltan = ruido::Celdas_Faltantes(Celdas_Renglon(fila));
  const int columna = mshGrid->Col();
  mshGrid->SetRow(fila);
  for (int k : faltan) {
    mshGrid->SetCol(k);
    mshGrid->SetCellBackColor(kRojo);
  }
  mshGrid->SetCol(columna);
  return !faltan.isEmpty();
}

bool frmRuidVib1::Verifica_Renglon_Repetido() {
  Moviendo moviendo(nMoviendo_);
  QStringList claves;
  // Position i in the list belongs to grid row i + 2, which is how the rows to paint are found
  // below.
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) claves << ruido::Clave_Renglon(Celdas_Renglon(r));
  bool repetidos = false;
  for (int i = 0; i < claves.size(); ++i)
    for (int j = 0; j < claves.size(); ++j) {
      // Each row is compared with all the others, so a key shared by three rows gets all three
      // painted. A pair is met twice, as (i, j) and (j, i), which only repeats the painting.
      if (i == j || claves[i] != claves[j]) continue;
      for (int fila : {kPrimeraFila + i, kPrimeraFila + j}) {
        mshGrid->SetRow(fila);
        // The paint covers the name, the two marks and the type, columns 1 to 4.
        for (int k = 1; k <= 4; ++k) {
          mshGrid->SetCol(k);
          mshGrid->SetCellBackColor(kRepetido);
        }
      }
      repetidos = true;
    }
  return repetidos;
}

// Missing data comes first and can be accepted by the user; repeated rows always stop the save.
// With Yes, the incomplete rows are left out by Guarda_Ruido_Vibraciones and disappear when the
// grid is read again.
void frmRuidVib1::cmdGuardar_Click() {
  Oculta_Controles_Edicion();
  bool incompleto = false;
  // The check stands on the left of the || so that it runs for each row; the other way round, the
  // first incomplete row would leave the later ones unpainted.
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) incompleto = Revisa_Renglon_Completo(r) || incompleto;
  if (incompleto && ui::MsgBox(estatales::kPreguntaFaltantes, ui::vbYesNo | ui::vbQuestion,
                               estatales::kTituloFaltantes) == ui::vbNo)
    return;
  if (Verifica_Renglon_Repetido()) {
    ui::MsgBox(estatales::kDatosRepetidos, ui::vbInformation, estatales::kDatosRepetidos);
    return;
  }
  // The grid is read again only after a successful save, because reading discards whatever it
  // holds.
  if (Guarda_Ruido_Vibraciones()) Llena_Ruido_Vibraciones();
}

bool frmRuidVib1::Guarda_Ruido_Vibraciones() {
  QList<ruido::Celdas> completos;
  // Complete rows alone are collected. If none is complete, the save still runs, with an empty
  // list.
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r)
    if (!Revisa_Renglon_Completo(r)) completos << Celdas_Renglon(r);
  auto& g = core::G();
  try {
    ruido::Guarda_Ruido_Vibraciones(g.gdbBase, g.gsReporte[0], completos);
  } catch (const std::exception& e) {
    // Nothing was changed: the grid keeps the user's rows so that they can be saved again.
    core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                          core::Descripcion_Error(e) + QStringLiteral(". Ruido y vibraciones"));
    ui::MsgBox(QStringLiteral("No se pudieron guardar las fuentes de ruido y vibraciones; la información "
                              "guardada antes no cambió.\r\n") +
                   core::Descripcion_Error(e),
               ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se guardó la información"));
    return false;
  }
  return true;
}

void frmRuidVib1::cmdAgregar_Click() {
  Oculta_Controles_Edicion();
  if (mshGrid->Row() < kPrimeraFila) {
    Moviendo moviendo(nMoviendo_);
    mshGrid->SetRow(kPrimeraFila);
  }
  // The result is ignored on purpose of flow: missing cells in the present row are painted, but a
  // new row is added all the same.
  Revisa_Renglon_Completo(mshGrid->Row());
  Agrega_Renglon_a_Grid();
}

void frmRuidVib1::cmdEliminar_Click() {
  Oculta_Controles_Edicion();
  const int fila = mshGrid->Row();
  // A row without a source name is removed without asking, even if other cells have text.
  if (!mshGrid->TextMatrix(fila, 1).isEmpty() &&
      ui::MsgBox(estatales::kPreguntaEliminar, ui::vbYesNo | ui::vbQuestion, estatales::kTituloEliminar) ==
          ui::vbNo)
    return;
  if (fila == 0) return;
  Moviendo moviendo(nMoviendo_);
  // A grid needs one row below its fixed ones, so the last source is blanked instead of removed,
  // and marked as modified.
  if (mshGrid->Rows() == kPrimeraFila + 1) {
    for (int c = 1; c < kColumnas; ++c) mshGrid->SetTextMatrix(kPrimeraFila, c, QString());
    mshGrid->SetRow(kPrimeraFila);
    Dibujo_De_Modificado();
    return;
  }
  mshGrid->RemoveItem(fila);
  // The row above becomes current: after removing row 4 it is row 3, and after removing row 2 it
  // is the row that moved up into its place.
  mshGrid->SetRow(fila > kPrimeraFila ? fila - 1 : kPrimeraFila);
}

// Reading the records again drops every edit made since the last save.
void frmRuidVib1::cmdCancelar_Click() { Llena_Ruido_Vibraciones(); }

void frmRuidVib1::cmdCerrar_Click() { Unload(); }

void frmRuidVib1::Limpia_Controles_Edicion() {
  lstTipoRuido->SetListIndex(-1);
  txtDato1->SetText(QString());
}

void frmRuidVib1::Oculta_Controles_Edicion() {
  lstTipoRuido->hide();
  txtDato1->hide();
}

void frmRuidVib1::mshGrid_EnterCell() {
  // Ignores moves made by the form's own code. For a move by the user, the selection is brought
  // out of column 0 and the two heading rows, to column 1 and row 2 at the least.
  if (nMoviendo_ > 0) return;
  Moviendo moviendo(nMoviendo_);
  if (mshGrid->Col() < 1) mshGrid->SetCol(1);
  if (mshGrid->Row() <= 1) mshGrid->SetRow(kPrimeraFila);
}

void frmRuidVib1::mshGrid_Scroll() {
  // Hiding comes before clearing. The change handlers of the box and the list ignore a hidden
  // control; clearing a visible box would write an empty text into the cell.
  Oculta_Controles_Edicion();
  Limpia_Controles_Edicion();
}

void frmRuidVib1::mshGrid_KeyPress(int& KeyAscii) {
  const QChar tecla = Caracter_Mayuscula(KeyAscii);
  // Enter or a letter or digit opens an editor; other keys are ignored.
  if (KeyAscii != ui::vbKeyReturn && (tecla.isNull() || !kTeclasApertura.contains(tecla))) return;
  if (mshGrid->Row() < kPrimeraFila) return;
  const int columna = mshGrid->Col();
  if (columna == 4) {
    // The item matching the cell is selected before the list is shown, so lstTipoRuido_Click,
    // which ignores a hidden list, does not take this for a choice by the user.
    core::Selecciona_Elemento_Lista(*lstTipoRuido, Codigo(mshGrid->Text()), true);
    core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstTipoRuido, mshGrid->Row(), columna);
  } else if (columna == 6 || columna == 7) {
    dialogos::Abre_Dialogo_Lista(*this, columna == 6 ? dlgControl_ : dlgZona_);
  } else if (columna >= 1) {
    txtDato1->SetMaxLength(kColumnasGrid[columna].largo);
    core::Ubica_Control_En_Celda(*mshGrid, *txtDato1, mshGrid->Row(), columna);
    // If the box did not end up visible and enabled over the cell, it must not get the text or the
    // focus.
    if (!txtDato1->isVisible() || !txtDato1->isEnabled()) return;
    txtDato1->SetText(mshGrid->Text());
    txtDato1->SetFocus();
    // A typed character replaces the cell's text, while Enter keeps it for editing; in both cases
    // the caret goes to the end.
    if (KeyAscii != ui::vbKeyReturn) txtDato1->SetText(QChar(KeyAscii));
    txtDato1->SetSelStart(txtDato1->Text().length());
  }
}

void frmRuidVib1::txtDato1_Change() {
  // Clearing the box after it is hidden also raises this event, and must not touch the cell.
  if (!txtDato1->isVisible()) return;
  const int fila = mshGrid->Row();
  const int columna = mshGrid->Col();
  // A source makes noise or vibration, never both: marking one clears the other.
  if (columna == 2) mshGrid->SetTextMatrix(fila, 3, QString());
  if (columna == 3) mshGrid->SetTextMatrix(fila, 2, QString());
  // The cell follows the box on each change, so Enter and loss of focus have nothing left to
  // store, and Esc closes the box with the cell as last typed.
  mshGrid->SetText(txtDato1->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmRuidVib1::txtDato1_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    txtDato1->hide();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
    return;
  }
  if (KeyAscii == ui::vbKeyReturn) {
    const int fila = mshGrid->Row();
    // Enter moves one column to the right. From the last column it goes to column 1 of the next
    // row, and from the last row it adds a new one; missing cells are painted before leaving the
    // row.
    if (mshGrid->Col() == kColumnas - 1) {
      Revisa_Renglon_Completo(fila);
      if (fila == mshGrid->Rows() - 1) {
        Agrega_Renglon_a_Grid();
      } else {
        Moviendo moviendo(nMoviendo_);
        mshGrid->SetRow(fila + 1);
        mshGrid->SetCol(1);
      }
    } else {
      mshGrid->SetCol(mshGrid->Col() + 1);
    }
    // The current cell has already moved, so the box has to be hidden before it is emptied;
    // otherwise txtDato1_Change would blank the cell just entered.
    txtDato1->hide();
    txtDato1->SetText(QString());
    mshGrid->SetFocus();
    // Cancels the key so that Enter is not processed further as text.
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == ui::vbKeyBack) return;
  const QChar tecla = Caracter_Mayuscula(KeyAscii);
  const int columna = mshGrid->Col();
  // The two mark columns take X alone. The test uses the upper-case form, so "x" passes as well,
  // and the key itself is not altered.
  const QString validas = columna == 2 || columna == 3 ? QStringLiteral("X") : kTeclasTexto;
  if (tecla.isNull() || !validas.contains(tecla)) KeyAscii = 0;
}

void frmRuidVib1::txtDato1_LostFocus() {
  // After Enter or Esc the box is already hidden, and there is nothing to do.
  if (!txtDato1->isVisible()) return;
  txtDato1->hide();
  txtDato1->SetText(QString());
}

void frmRuidVib1::lstTipoRuido_Click() {
  // Guards against selections made by code: preselecting before the list is shown, and resetting
  // the index to -1.
  if (!lstTipoRuido->isVisible() || lstTipoRuido->ListIndex() < 0) return;
  mshGrid->SetText(Codigo(lstTipoRuido->List(lstTipoRuido->ListIndex())));
  Dibujo_De_Modificado();
}

void frmRuidVib1::lstTipoRuido_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    lstTipoRuido->hide();
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  } else if (KeyAscii == ui::vbKeyReturn) {
    // Goes on to column 5, then hides the list before resetting its index, so that the reset is
    // not taken as a choice.
    mshGrid->SetCol(mshGrid->Col() + 1);
    lstTipoRuido->hide();
    lstTipoRuido->SetListIndex(-1);
    mshGrid_EnterCell();
    mshGrid->SetFocus();
  }
}

void frmRuidVib1::lstTipoRuido_LostFocus() {
  if (!lstTipoRuido->isVisible()) return;
  Oculta_Controles_Edicion();
  Limpia_Controles_Edicion();
}

}  // namespace zqv::sec4
