/*
 * Runs the form for Table 2.1.2: a grid with one row per stack, a text box placed over the cell
 * being typed in, and pick lists for the emission and generation points. Loading sets up the
 * headings and fills the grid from the database; edits then live only in the grid until the user
 * saves. Saving checks the numbers, the missing cells and the repeated points, in that order, then
 * stores the rows, reloads the grid and evaluates the criteria on what was stored. Handlers share
 * the grid's current cell, so code that moves it can silence mshGrid_EnterCell through bCelda_,
 * and the editor's visibility decides whether its text reaches that cell.
 */
#include "sections/sec2/chimeneas/frmSec2_12.h"

#include "core/Busquedas.h"
#include "core/Criterios.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/LecturaNumeros.h"
#include "core/RenglonesRepetidos.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroCriterios.h"
#include "dialogs/frmLista1.h"
#include "dialogs/frmListaMulti1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec2 {

namespace {

using core::G;
using ui::FlexGrid;

const QString kNombre = QStringLiteral("frmSec2_12");
const QString kCaption = QStringLiteral(
    "2.1.2 Características de las chimeneas y ductos de descarga de las emisiones conducidas en la Tabla "
    "anterior 2.1.1");
// The two backgrounds Verifica_Renglon_Repetido chooses between when it paints the emission points
// of repeated rows.
constexpr long kColorTooltip = 0x80000018L;
constexpr long kColorVentana = 0x80000005L;
constexpr int kAltoRenglon = 315;
const QString kNoAplicable = QStringLiteral("Criterio no aplicable a este establecimiento");

// A width of 0 hides the column while its text stays in the grid, so Renglones still collects it
// for saving.
struct Columna {
  int ancho;
  const char* titulo;
};
// The order must follow the column constants of Tabla212.h, because rows are copied between grid
// and storage by index. The titles are decoded as UTF-8 in Encabezados_De_Grid.
const Columna kColumnas[kColumnas212] = {
    {285, ""},
    {1500, "Ducto o Chimenea"},
    {930, "Punto de emisión"},
    {1500, "Punto(s) de generación relacionados"},
    {700, "Altura 1 (m)"},
    {700, "Altura 2 (m)"},
    {1500, "Diámetro interior o diámetro equivalente (m)"},
    {1175, "Velocidad de flujo de gases (m/s)"},
    {0, "Presión de Gases (mm Hg)"},
    {0, "Fracción Seca (%)"},
    {1000, "Gasto volumetrico (m³/min)"},
    {1000, "Temperatura de gases de salida (°C)"},
};

// Heights, diameter, pressure and dry fraction are numbers; velocity, flow and temperature may
// also be "ND", not available.
core::ReglaNumero Regla_Columna(int col) {
  core::ReglaNumero regla;
  // Columns 7, 10 and 11 get the code; 8 and 9 fall inside the range and have to be cut out of it.
  if (col >= kColVelocidad212 && col != 8 && col != 9) regla.codigos = {QStringLiteral("ND")};
  return regla;
}
// Checked one by one when saving, since each column carries its own Regla_Columna.
const std::vector<int> kColumnasNumericas = {4, 5, 6, 7, 8, 9, 10, 11};

// One criterion: the probe, then passed, or failed with the message built from the catalogue
// text and a box showing either that message or the criterion's own wording.
void Registra(short criterio, bool cumple, const std::function<QString(const QString&)>& mensaje,
              const QString& titulo, const std::function<QString(const QString&)>& caja = {}) {
  // The callback runs on the catalogue text, so each criterion only supplies the replacement that
  // turns its template into a message.
  const core::CriterioAnotado a =
      core::Anota_Criterio(criterio, cumple, [&](const QString& plantilla) { return mensaje(plantilla); });
  // Without caja the box repeats the message just built. With it the wording may differ, as
  // criteria 210 and 81 do by ignoring their argument.
  if (a.fallo) ui::MsgBox(caja ? caja(a.mensaje) : a.mensaje, ui::vbInformation, titulo);
}

// Records the same "1" that criterion 73 writes when it passes, so a criterion that does not apply
// counts as met and only its message tells the difference.
void No_Aplicable(short criterio) {
  core::Registra_Resultado_Criterio(criterio, QStringLiteral("1"));
  core::Actualiza_Mensaje_Criterio(criterio, kNoAplicable);
}

// Captures both strings by value, so the returned function stays valid after the caller's
// temporaries are gone. QString::replace changes each occurrence, with regard to case, and leaves
// a text without the marker as it was.
auto Reemplaza(const QString& marcador, const QString& por) {
  return [marcador, por](const QString& t) { return QString(t).replace(marcador, por); };
}

}  // namespace

// The cursor guard off while the form itself moves the current cell.
class SinGuardaCelda {
 public:
  // The flag is set and not counted. When guards nest, the end of the inner one turns
  // mshGrid_EnterCell back on for the rest of the outer scope, as happens in Llena_Chimeneas once
  // its first row is marked.
  explicit SinGuardaCelda(frmSec2_12& f) : f_(f) { f.bCelda_ = false; }
  // On from the first marker painted, as the user's moves need it.
  ~SinGuardaCelda() { f_.bCelda_ = true; }

 private:
  frmSec2_12& f_;
};

frmSec2_12::frmSec2_12() : Forma(kNombre, true) {
  // Saving on close goes through the handler of the Save button, so the same checks apply on both
  // ways.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  // The controls must exist before Conecta_Eventos, which connects through their pointers.
  Crea_Controles();
  Conecta_Eventos();
}

frmSec2_12::~frmSec2_12() = default;

void frmSec2_12::Crea_Controles() {
  using namespace zqv::ui;
  SetCaption(kCaption);
  Move(0, 0, 12990 + 120, 7065 + 400);
  Label1 = new Label(this, QStringLiteral("Label1"), kCaption + QStringLiteral("."));
  Label1->Move(120, 120, 11175, 255);
  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 480, 10343, 5535);
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdAgregar = new CommandButton(this, QStringLiteral("cmdAgregar"));
  cmdEliminar = new CommandButton(this, QStringLiteral("cmdEliminar"));
  cmdCancelar = new CommandButton(this, QStringLiteral("cmdCancelar"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  const int izquierdas[5] = {720, 2520, 4320, 6120, 7920};
  int i = 0;
  // Buttons and left edges pair by position, so another button in this list needs another entry in
  // izquierdas, or the index runs past its end.
  for (CommandButton* b : {cmdGuardar, cmdAgregar, cmdEliminar, cmdCancelar, cmdCerrar})
    b->Move(izquierdas[i++], 6240, 1455, 495);
  Text1 = new TextBox(this, QStringLiteral("Text1"));
  // Waits hidden, with its top below the form's height of 7465, until mshGrid_KeyPress places it
  // over a cell.
  Text1->Move(0, 8000, 960, kAltoRenglon);
  Text1->setVisible(false);
  Combo1 = new ComboBox(this, QStringLiteral("Combo1"), vbComboDropdownList);
  Combo1->Move(0, 8000, 960, kAltoRenglon);
  Combo1->setVisible(false);
}

void frmSec2_12::Conecta_Eventos() {
  using ui::CommandButton;
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec2_12::cmdGuardar_Click);
  connect(cmdAgregar, &CommandButton::Click, this, &frmSec2_12::cmdAgregar_Click);
  connect(cmdEliminar, &CommandButton::Click, this, &frmSec2_12::cmdEliminar_Click);
  connect(cmdCancelar, &CommandButton::Click, this, &frmSec2_12::cmdCancelar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frmSec2_12::cmdCerrar_Click);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmSec2_12::mshGrid_KeyPress);
  connect(mshGrid, &FlexGrid::DblClick, this, &frmSec2_12::mshGrid_DblClick);
  connect(mshGrid, &FlexGrid::KeyDown, this, &frmSec2_12::mshGrid_KeyDown);
  connect(mshGrid, &FlexGrid::EnterCell, this, &frmSec2_12::mshGrid_EnterCell);
  connect(mshGrid, &FlexGrid::Scroll, this, &frmSec2_12::mshGrid_Scroll);
  connect(Text1, &ui::TextBox::Change, this, &frmSec2_12::Text1_Change);
  connect(Text1, &ui::TextBox::KeyPress, this, &frmSec2_12::Text1_KeyPress);
  connect(Text1, &ui::TextBox::LostFocus, this, &frmSec2_12::Text1_LostFocus);
}

// ----------------------------------------------------------------------------- load and unload

void frmSec2_12::Form_Load() {
  // Without a report key there is nothing to read, and the form stays without headings or rows.
  if (G().gsReporte[0].isEmpty()) return;
  core::Configura_Botones_Forma(*this, 233);
  // Must come before the fill: when there are stored rows, Llena_Chimeneas writes only those and
  // relies on the columns, widths and titles set here.
  Encabezados_De_Grid();
  Llena_Chimeneas();
}

// Each dialog is unloaded inside its own try, so a failure in one can stop neither the other nor
// the line that enables the menu sections again.
void frmSec2_12::Form_Unload(int& /*Cancel*/) {
  auto descarga = [](ui::Forma* f) {
    try {
      if (f && f->Cargada()) f->Unload();
    } catch (...) {
    }
  };
  descarga(lista_.get());
  descarga(multi_.get());
  lista_.reset();
  multi_.reset();
  core::Habilita_Secciones_Menu(true, -1);
}

void frmSec2_12::Oculta_Controles() {
  Text1->SetVisible(false);
  Combo1->SetVisible(false);
}

void frmSec2_12::Limpia_Controles() {
  Text1->SetText(QString());
  Combo1->SetListIndex(-1);
}

// ----------------------------------------------------------------------------- grid

void frmSec2_12::Encabezados_De_Grid() {
  FlexGrid& g = *mshGrid;
  g.Clear();
  g.SetCols(kColumnas212);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetWordWrap(true);
  {
    // Column 0 is made current so that Dibujo_De_Modificado marks the row without colouring one of
    // its data cells.
    SinGuardaCelda sin(*this);
    g.SetRow(1);
    g.SetCol(0);
  }
  Dibujo_De_Modificado();
  for (int c = 0; c < kColumnas212; ++c) {
    g.SetTextMatrix(0, c, QString::fromUtf8(kColumnas[c].titulo));
    g.SetColWidth(c, kColumnas[c].ancho);
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterTop);
  }
  g.SetRowHeight(0, 2 * kAltoRenglon);
  g.SetRowHeight(1, kAltoRenglon);
  // The drawing above left the marker column as the working position; the user has to start on the
  // first editable cell.
  SinGuardaCelda sin(*this);
  g.SetRow(1);
  g.SetCol(1);
}

void frmSec2_12::Llena_Chimeneas() {
  const core::LlenadoEntero llenado(*this);
  core::Globales& glob = G();
  // Read before the grid is touched, so a read that throws leaves the rows on screen as they were.
  const auto filas = Lee_Chimeneas(glob.gdbBase, glob.gsReporte[0]);
  // With nothing stored the grid starts over: keeping the rows on screen would show stacks that
  // are not stored (after a save that dropped them) or edits a reload was asked to drop.
  if (filas.empty()) {
    Encabezados_De_Grid();
    cambios_.Toma_Guardado();
    carga_.Toma(*mshGrid);
    return;
  }
  FlexGrid& g = *mshGrid;
  {
    SinGuardaCelda sin(*this);
    // The heights are set with the drawing off: with it on, each one laid the rest of the grid out
    // again, and a large table opened in time that grew with the square of its rows.
    const bool redibuja = g.Redraw();
    g.SetRedraw(false);
    // Cutting the grid down to its heading drops the old rows together with their colours and
    // markers, so nothing of an earlier edit shows on the rows added next.
    g.SetRows(1);
    g.SetRows(1 + int(filas.size()));
    for (size_t i = 0; i < filas.size(); ++i) {
      const int r = int(i) + 1;
      // Column 0 is skipped because it holds a picture and not text; Marca_Renglon_Guardado draws
      // it.
      for (int c = 1; c < kColumnas212; ++c) g.SetTextMatrix(r, c, filas[i][c]);
      g.SetRowHeight(r, kAltoRenglon);
      Marca_Renglon_Guardado(r);
    }
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeight(0, 2 * kAltoRenglon);
    g.SetRedraw(redibuja);
    // Needed after the loop, since Marca_Renglon_Guardado leaves the marker cell of the last row
    // as the current one.
    g.SetRow(1);
    g.SetCol(1);
  }
  // Taken last, when the grid holds exactly the stored rows, so that this content is the reference
  // for later changes.
  cambios_.Toma_Guardado();
  carga_.Toma(*mshGrid);
}

// Moves the current cell to column 0 of the row and does not bring it back; a caller that needs
// another position must set it afterwards.
void frmSec2_12::Marca_Renglon_Guardado(int fila) {
  SinGuardaCelda sin(*this);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(0);
  mshGrid->SetCellPicture(core::Bitmap_Recurso(120));
  mshGrid->SetCellPictureAlignment(FlexGrid::flexAlignCenterCenter);
}

void frmSec2_12::Dibujo_De_Modificado() {
  FlexGrid& g = *mshGrid;
  // Text1_Change comes here on each keystroke, and the cell's own colour tells that the marking is
  // already done. Row 0 is excepted from the shortcut.
  if (g.Row() != 0 && g.CellBackColor() == core::kColorCeldaModificada) return;
  SinGuardaCelda sin(*this);
  core::Marca_Renglon_Modificado(g, g.Row(), g.Col());
  // Colours whichever cell is current at this point, so it depends on the marking above ending on
  // the cell it was given. The heading row and the marker column are never coloured.
  if (g.Row() != 0 && g.Col() != 0) g.SetCellBackColor(core::kColorCeldaModificada);
}

// The row that follows the last one when the user finishes it (Enter on its last cell, here or in
// a pick list): unmarked, and not the user's until something is typed into it.
void frmSec2_12::Agrega_Renglon_a_Grid() {
  FlexGrid& g = *mshGrid;
  SinGuardaCelda sin(*this);
  g.SetRows(g.Rows() + 1);
  g.SetRow(g.Rows() - 1);
  g.SetCol(1);
  g.SetRowHeight(g.Rows() - 1, kAltoRenglon);
  g.SetTopRow(g.Rows() - 1);
  // Remembered so that cmdGuardar_Click can leave this row out of the incomplete check, and
  // finishing the last cell does not by itself raise the question about incomplete rows.
  renglonAutomatico_.Agregado(g);
}

// Unlike Agrega_Renglon_a_Grid, this marks the row as modified and does not register it as
// automatic, so a row asked for and left blank is reported as incomplete when saving.
void frmSec2_12::cmdAgregar_Click() {
  FlexGrid& g = *mshGrid;
  {
    SinGuardaCelda sin(*this);
    g.SetRows(g.Rows() + 1);
    g.SetRow(g.Rows() - 1);
  }
  Dibujo_De_Modificado();
  SinGuardaCelda sin(*this);
  g.SetCol(1);
  g.SetRowHeight(g.Rows() - 1, kAltoRenglon);
  g.SetTopRow(g.Rows() - 1);
}

// Takes the data rows as they stand, blank and incomplete ones included; leaving those out is the
// task of the storage function. Column 0 is copied too, which keeps the indices equal to the
// grid's.
std::vector<Renglon212> frmSec2_12::Renglones() const {
  std::vector<Renglon212> filas;
  for (int r = 1; r < mshGrid->Rows(); ++r) {
    Renglon212 f;
    for (int c = 0; c < kColumnas212; ++c) f[c] = mshGrid->TextMatrix(r, c);
    filas.push_back(f);
  }
  return filas;
}

void frmSec2_12::Pinta_Celda(int fila, int columna, long color) {
  SinGuardaCelda sin(*this);
  mshGrid->Pinta_Celda_Actual(fila, columna, color);
}

// True means that something is missing. Besides testing, it paints the empty mandatory cells, so
// calling it changes what the user sees.
bool frmSec2_12::Verifica_Renglon_Incompleto(int fila) {
  Renglon212 f;
  for (int c = 0; c < kColumnas212; ++c) f[c] = mshGrid->TextMatrix(fila, c);
  const auto faltan = Faltantes_Chimenea(f);
  for (int c : faltan) Pinta_Celda(fila, c, core::kColorIncompleto);
  return !faltan.empty();
}

bool frmSec2_12::Verifica_Renglon_Repetido() {
  // The emission point, trimmed and without regard to case.
  const auto grupos = core::Renglones_Repetidos(1, mshGrid->Rows() - 1, [this](int f) -> std::optional<QString> {
    // For example, "A1" and " a1 " both become "a1" and count as the same point.
    return mshGrid->TextMatrix(f, kColPunto212).trimmed().toCaseFolded();
  });
  for (const core::PintaRepetido& p : core::Pintado_Por_Pares(grupos))
    Pinta_Celda(p.fila, kColPunto212, p.primerColor ? kColorTooltip : kColorVentana);
  return !grupos.empty();
}

// ----------------------------------------------------------------------------- save

bool frmSec2_12::Guarda_Chimeneas() {
  core::Globales& g = G();
  // The qualification is needed: from inside the class the bare name would find this member, which
  // takes no arguments, and not the storage function.
  sec2::Guarda_Chimeneas(g.gdbBase, g.gsReporte[0], Renglones());
  return true;
}

void frmSec2_12::cmdGuardar_Click() {
  core::Globales& g = G();
  if (g.gsReporte[0].isEmpty()) return;
  // Nothing typed is lost by hiding the editor, because Text1_Change has already copied it to the
  // cell.
  Oculta_Controles();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // A number that does not read stops the save before anything is asked or deleted.
  for (int col : kColumnasNumericas)
    if (!core::Revisa_Numeros_Grid(*mshGrid, 1, {col}, QStringLiteral("Verifique los datos"),
                                   Regla_Columna(col)))
      return;
  // The loop does not stop at the first incomplete row, so the missing cells of all of them are
  // painted before the question appears.
  bool incompleto = false;
  for (int r = 1; r < mshGrid->Rows(); ++r)
    if (!renglonAutomatico_.Es(*mshGrid, r) && Verifica_Renglon_Incompleto(r)) incompleto = true;
  // The question says what Sí does: the incomplete rows are not saved.
  if (incompleto &&
      ui::MsgBox(QStringLiteral("Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.\r\n"
                                "¿Desea eliminarlas?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?")) != ui::vbYes)
    return;
  // This one cannot be waived, as a stack is tied to its stored row by its emission point. The
  // whole grid is compared, so a row that would be dropped as incomplete can still stop the save.
  if (Verifica_Renglon_Repetido()) {
    ui::MsgBox(QStringLiteral("Se detectó información repetida\r\nVerifique los datos"), ui::vbInformation,
               QStringLiteral("Datos repetidos"));
    return;
  }
  core::Guarda_Con_Criterios(
      QStringLiteral("frmSec2_12 Guardar"), cambios_,
      [this] {
        if (!Guarda_Chimeneas()) return false;
        // Reloading shows what was really stored: the incomplete rows the user agreed to lose
        // disappear and the modified marks go back to saved ones.
        carga_.Recarga(*mshGrid, [this] { Llena_Chimeneas(); });
        return true;
      },
      [this] { Criterios(); });
}

void frmSec2_12::Criterios() {
  core::Globales& g = G();
  // Works on the stored rows and not on the grid, which is why it has to run after the save.
  const Criterios212 c = Evalua_Criterios_Chimeneas(g.gdbBase, g.gsReporte[0], g.gsActividad);
  const QString relacion = QStringLiteral("Verificar relación entre Tablas");
  const QString sep = QStringLiteral(", ");

  // With points "3" and "5" in the list, the marker "x,y,x" of the catalogue text becomes "3, 5".
  // When the list is empty the criterion passes.
  Registra(61, c.sinRelacion61.isEmpty(), Reemplaza(QStringLiteral("x,y,x"), c.sinRelacion61.join(sep)), relacion);
  if (!c.aplica71)
    No_Aplicable(71);
  else
    Registra(71, c.fallas71 == 0, Reemplaza(QStringLiteral("xxxx,xxxx,xxxxx"), c.alturas71.join(sep)),
             QStringLiteral("Verificar alturas"));
  const QString lista210 = c.alturaDiametro210.join(sep);
  // The list goes into the stored message after a colon, while the box uses its own sentence. The
  // reference captures are valid because Registra calls the function before it returns.
  Registra(210, c.alturaDiametro210.isEmpty(), Reemplaza(QStringLiteral("x, y, z"), QStringLiteral(": ") + lista210),
           QStringLiteral("Verificar altura(s)"), [&](const QString&) {
             return QStringLiteral("Revisar que la información de los reportes de monitoreo sea consistente con "
                                   "las características y parámetros de sus chimeneas: ") +
                    lista210 + QStringLiteral(".");
           });
  // The marker of 72 is a word the message must keep, so the replacement repeats it and adds the
  // points: "metros." with points 2 and 6 becomes "metros. En punto(s): 2, 6".
  if (!c.aplica72)
    No_Aplicable(72);
  else
    Registra(72, c.fallas72 == 0,
             Reemplaza(QStringLiteral("metros."), QStringLiteral("metros. En punto(s): ") + c.diametro72.join(sep)),
             QStringLiteral("Verificar diámetro interior"));

  // 73: each non-empty list has its own box; the stored message is the last one built.
  if (!c.aplica73) {
    No_Aplicable(73);
  } else {
    // Handled by hand because its catalogue text holds two sentences, each with its own X, and
    // Registra builds only one message. An empty answer to this probe leaves the criterion without
    // result or message.
    const QString sonda = core::Registra_Resultado_Criterio(73, QString());
    if (!sonda.isEmpty()) {
      if (c.velocidadCero73.isEmpty() && c.velocidadRango73.isEmpty()) {
        core::Registra_Resultado_Criterio(73, QStringLiteral("1"));
        core::Actualiza_Mensaje_Criterio(73, core::kCriterioCorrecto);
      } else {
        // Only the part of the text before the first "$" is used as the template.
        const QString t = sonda.section(QLatin1Char('$'), 0, 0);
        const QString titulo = QStringLiteral("Verificar velocidad de flujo de gases");
        core::Registra_Resultado_Criterio(73, QStringLiteral("0"));
        QString m;
        if (!c.velocidadCero73.isEmpty()) {
          // The other sentence is removed first. Were the X replaced before, that sentence would
          // no longer match the literal and would stay in the message with the wrong points.
          m = QString(t)
                  .remove(QStringLiteral("Revisar la congruencia con las unidades de reporte para los puntos: X."))
                  .replace(QStringLiteral("X"), c.velocidadCero73);
          ui::MsgBox(QStringLiteral("Revisar en la Tabla 2.1.2, la velocidad de flujo de gases para las chimeneas "
                                    "siguientes: ") +
                         c.velocidadCero73 + QStringLiteral("."),
                     ui::vbInformation, titulo);
        }
        if (!c.velocidadRango73.isEmpty()) {
          // Starts again from the template t and not from m, so the sentence about zero velocities
          // is still there to be matched and removed.
          m = QString(t)
                  .remove(QStringLiteral("Revisar en la Tabla 2.1.2, la velocidad de flujo de gases para las "
                                         "chimeneas siguientes: X."))
                  .replace(QStringLiteral("X"), c.velocidadRango73);
          ui::MsgBox(QStringLiteral("Revisar la congruencia con las unidades de reporte para los puntos: ") +
                         c.velocidadRango73 + QStringLiteral("."),
                     ui::vbInformation, titulo);
        }
        core::Actualiza_Mensaje_Criterio(73, m);
      }
    }
  }
  Registra(74, c.temperaturas74 <= 0, Reemplaza(QStringLiteral("X"), c.temperatura74),
           QStringLiteral("Verificar temperaturas"));
  Registra(75, c.incineradores75 <= 0,
           Reemplaza(QStringLiteral(" 1, 2, 3…"), QStringLiteral(": ") + c.incinerador75),
           QStringLiteral("Verificar velocidad de gases y/o la temperatura"));
  Registra(208, c.faltantes208.isEmpty(), Reemplaza(QStringLiteral("1, 2, 3…"), c.faltantes208),
           QStringLiteral("Verificar datos"));
  // When registra76 is false nothing at all is written for 76, unlike No_Aplicable, which records
  // a result and a message.
  if (c.registra76)
    Registra(76, c.sinChimenea76.isEmpty(),
             Reemplaza(QStringLiteral("emisión"), QStringLiteral("emisión: ") + c.sinChimenea76.join(sep)), relacion);
  const QString lista81 = c.gasto81.join(sep);
  // The result comes from cumple81 and not from whether the list is empty; the list only names the
  // points in the texts.
  Registra(81, c.cumple81, Reemplaza(QStringLiteral("1, 2, 3, 4"), lista81), QStringLiteral("Verificar gasto volumétrico"),
           [&](const QString&) {
             return QStringLiteral("Revisar el gasto volumétrico para los puntos: ") + lista81 +
                    QStringLiteral(". Si desea que KAMBIROT verifique mayor información, proporcione el reporte "
                                   "final de resultados o el estudio de monitoreo.");
           });
}

// For each row it follows the generation point to its process, the process to its equipment key
// and first fuel, and compares the temperature with the range for that pair. A row where one of
// these links is not found is skipped, neither painted nor counted.
bool frmSec2_12::Temperatura_incorrecta() {
  core::Globales& glob = G();
  db::Database& base = glob.gdbBase;
  const QString clave = glob.gsReporte[0];
  bool incorrecta = false;
  for (int r = 1; r < mshGrid->Rows(); ++r) {
    const QString ptem = core::Busca_Valor(
        base, QStringLiteral("SELECT depro_ptem, depro_subn FROM DESCPRO WHERE depro_clve_sis = ?"),
        QStringLiteral("depro_subn"), mshGrid->TextMatrix(r, kColGeneracion212).trimmed(),
        QStringLiteral("depro_ptem"), {clave});
    if (ptem.isEmpty()) continue;
    auto equipo = base.OpenRecordset(
        QStringLiteral("SELECT prco_nomb, prco_ptem FROM PROCOM WHERE prco_clve_sis = ? AND prco_ptem = ?"),
        {clave, ptem.toInt()}, db::dbOpenSnapshot);
    if (equipo.Eof()) continue;
    const QString k = core::Texto_Campo(equipo.Fields(0).Value()).trimmed();
    // Ordered by rowid because only the first record is read: with several fuels, the first one
    // stored decides the physical state.
    auto comb = base.OpenRecordset(
        QStringLiteral("SELECT ctcb_esfi1 FROM CONSCOMB LEFT JOIN CATCOMBUS ON ctcb_id = comb_tecom "
                       "WHERE comb_clve_sis = ? AND comb_ptem = ? ORDER BY CONSCOMB.rowid"),
        {clave, ptem.toInt()}, db::dbOpenSnapshot);
    if (comb.Eof()) continue;
    const QString estado = core::Texto_Campo(comb.Fields(0).Value());
    auto cat = base.OpenRecordset(
        QStringLiteral("SELECT 1 FROM CATEQGEN WHERE cteg_clve = ? AND cteg_eqcomb = ?"),
        {k, QStringLiteral("Combustión")}, db::dbOpenSnapshot);
    // The fuel ranges below apply only if the catalogue lists this equipment key as combustion
    // equipment.
    const bool combustion = !cat.Eof();
    // "ND" (not determined) counts as no temperature.
    const double t = core::Lee_Numero(mshGrid->TextMatrix(r, kColTemperatura212)).valor;
    static const QStringList kIncineradores = {QStringLiteral("161"), QStringLiteral("162"), QStringLiteral("032"),
                                               QStringLiteral("163"), QStringLiteral("154"), QStringLiteral("164")};
    // The limits themselves are outside: for key "161" a temperature of 249 passes, while 250 and
    // 0 are painted.
    bool fuera = kIncineradores.contains(k) && !(t > 0 && t < 250);
    // Adds to the test above and does not replace it. At 150 a gaseous fuel passes and a solid one
    // fails; listed equipment burning solids must satisfy both ranges, which leaves more than 180
    // and less than 250.
    if (combustion) {
      if (estado == QStringLiteral("Gaseosos"))
        fuera = fuera || !(t > 100 && t < 180);
      else if (estado == QStringLiteral("Sólidos") || estado == QStringLiteral("Líquidos"))
        fuera = fuera || !(t > 180 && t < 300);
    }
    if (fuera) {
      incorrecta = true;
      Pinta_Celda(r, kColTemperatura212, core::kColorIncompleto);
    }
  }
  return incorrecta;
}

// ----------------------------------------------------------------------------- buttons

void frmSec2_12::cmdCancelar_Click() { Llena_Chimeneas(); }
void frmSec2_12::cmdCerrar_Click() { Unload(); }

void frmSec2_12::cmdEliminar_Click() {
  FlexGrid& g = *mshGrid;
  if (g.Row() == 0) return;
  // The only data row is emptied and not removed, so the grid keeps a row to type in. In either
  // case the database changes only with the next save.
  if (g.Rows() == 2) {
    for (int c = 1; c < kColumnas212; ++c) g.SetTextMatrix(1, c, QString());
    {
      SinGuardaCelda sin(*this);
      g.SetRow(1);
      g.SetCol(1);
    }
    Dibujo_De_Modificado();
    return;
  }
  const int fila = g.Row();
  g.RemoveItem(fila);
  // Selects the row above and never the heading: after removing row 4 it is row 3, after removing
  // row 1 it is the new row 1.
  g.SetRow(std::max(1, fila - 1));
}

// ----------------------------------------------------------------------------- grid events

void frmSec2_12::mshGrid_EnterCell() {
  if (!bCelda_ || enCelda_) return;
  // SetRow and SetCol below can raise EnterCell again; this flag ends that second call at once.
  enCelda_ = true;
  if (mshGrid->Row() == 0 && mshGrid->Rows() > 1) mshGrid->SetRow(1);
  if (mshGrid->Col() == 0) mshGrid->SetCol(1);
  enCelda_ = false;
}

void frmSec2_12::mshGrid_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode == ui::vbKeyDelete && mshGrid->Row() > 0) mshGrid->SetText(QString());
}

void frmSec2_12::mshGrid_DblClick() {
  // A local variable, because the key handler takes its argument by reference and sets it to zero.
  int tecla = core::kTeclaEnter;
  mshGrid_KeyPress(tecla);
}

void frmSec2_12::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii)) return;
  // Kept before the key is cancelled, since the dialogs and the editor still need to know which
  // key opened them.
  const int tecla = KeyAscii;
  KeyAscii = 0;
  FlexGrid& g = *mshGrid;
  if (g.Row() == 0) return;
  const int col = g.Col();
  // Both kinds of points are chosen from dialogs; Text1 is never opened on these two columns.
  if (col == kColPunto212) {
    dialogos::Abre_Dialogo_Lista(*this, lista_).Teclea_Apertura(tecla);
    return;
  }
  if (col == kColGeneracion212) {
    dialogos::Abre_Dialogo_Lista(*this, multi_).Teclea_Apertura(tecla);
    return;
  }
  if (col < 1) return;
  // What an earlier cell left in the hidden editor must not reach this one as it is shown or
  // given this column's length.
  if (!Text1->Visible()) Text1->SetText(QString());
  core::Ubica_Control_En_Celda(g, *Text1, g.Row(), col);
  if (!Text1->Visible() || !Text1->Enabled()) return;
  Text1->SetFocus();
  // Text1_KeyPress only distinguishes "C", free text, from the rest. Whether "ND" is accepted is
  // decided by Regla_Columna and not by "E".
  tipo_ = col == kColNombre212 ? QStringLiteral("C") : col >= kColVelocidad212 && col != 8 && col != 9
                                                          ? QStringLiteral("E")
                                                          : QStringLiteral("N");
  Text1->SetTag(tipo_);
  // The name is limited by its database field. Flow and temperature take seven characters and the
  // other numbers six, so "1234.56" fits in column 10 but not in column 6.
  if (col == kColNombre212)
    core::Limita_Editor_Al_Campo(*Text1, QStringLiteral("DUCTEMI"), QStringLiteral("duce_ndch"));
  else
    Text1->SetMaxLength(col == 10 || col == 11 ? 7 : 6);
  // The key that opened the editor is the first one typed into it: "0.5" keeps its "0".
  core::Inicia_Editor_Texto(*Text1, g.Text(), tecla);
}

void frmSec2_12::mshGrid_Scroll() {
  // Hiding comes before clearing: Text1_Change copies the text to the current cell while the
  // editor is visible, so the opposite order would blank that cell.
  Oculta_Controles();
  Limpia_Controles();
}

// ----------------------------------------------------------------------------- editor

void frmSec2_12::Text1_KeyPress(int& KeyAscii) {
  FlexGrid& g = *mshGrid;
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    // Only closes the editor; the cell keeps what Text1_Change has already written.
    Text1->SetVisible(false);
    g.SetFocus();
    return;
  }
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // A number that is not confirmed keeps the editor open on the same cell, so the user cannot
    // move on from it with Enter.
    if (tipo_ != QLatin1String("C") && !core::Confirma_Numero(*Text1, Regla_Columna(g.Col()))) return;
    // The hidden pressure and dry-fraction columns are never where a value typed for the next
    // visible cell goes.
    core::Avanza_Con_Enter(g, [this] {
      // A new row is added only while no emission point is repeated; otherwise the repeated cells
      // are painted and the grid stays as it is.
      if (!Verifica_Renglon_Repetido()) Agrega_Renglon_a_Grid();
    });
    // The current cell may already be the next one, so the editor must be hidden before its text
    // is cleared, or the empty text would be written there.
    Text1->SetVisible(false);
    Text1->SetText(QString());
    g.SetFocus();
    return;
  }
  if (KeyAscii == core::kTeclaRetroceso) return;
  if (tipo_ != QLatin1String("C")) {
    core::Filtra_Tecla_Numero(*Text1, KeyAscii, Regla_Columna(g.Col()));
    return;
  }
  static const QString kNombre212 = QStringLiteral(" ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ-1234567890");
  // The capital form of the key is what is looked up, so lower-case letters pass although the set
  // lists only capitals.
  if (!kNombre212.contains(QChar(ushort(core::Mayuscula_Ansi(KeyAscii))))) {
    // A dropped key would leave another name than the one typed ("1234.75" as "123475").
    KeyAscii = 0;
    ui::MsgBox(QStringLiteral("El nombre del ducto o chimenea solo admite %1.")
                   .arg(core::Descripcion_Conjunto(kNombre212)),
               ui::vbExclamation, QStringLiteral("Verifique el nombre"));
  }
}

void frmSec2_12::Text1_Change() {
  // Separates typing from preparation: clearing or filling the editor while it is hidden leaves
  // the grid untouched.
  if (!Text1->Visible()) return;
  // What is typed reaches the cell as typed: the keys were checked as they came.
  mshGrid->SetText(Text1->Text().trimmed());
  Dibujo_De_Modificado();
}

void frmSec2_12::Text1_LostFocus() {
  // After Enter, Escape or a scroll the editor is already hidden and there is nothing left to
  // close.
  if (!Text1->Visible()) return;
  Text1->SetVisible(false);
  Text1->SetText(QString());
}

}  // namespace zqv::sec2
