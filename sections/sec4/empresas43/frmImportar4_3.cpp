/*
 * Takes a tab-separated text file through four frames shown one at a time: raw rows, company
 * names, waste keys and final rows. The grids hold the data between steps: a step reads rows from
 * a grid, passes them to free functions that check or change them, then writes and paints the
 * result. The data grid is copied into the names and final grids, the keys grid is built from the
 * final one and later copied back into it, and frmExportar reads the final rows. The data, names
 * and final grids pair records by row position, so from the second step on a row must leave all
 * three together. The tag of mshFinal carries the chosen company column to the later steps.
 */
#include "sections/sec4/empresas43/frmImportar4_3.h"

#include <QFileInfo>

#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/Texto1252.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec4/empresas43/CeldasRejilla.h"
#include "sections/sec4/empresas43/LecturaImportacion.h"
#include "sections/sec4/empresas43/RevisionClaves.h"
#include "sections/sec4/empresas43/frmExportar.h"

namespace zqv::empresas43 {

namespace {

// The data column that holds the quantity; it is read as a number.
constexpr int kColCantidad = 12;

using ui::FlexGrid;

constexpr int kPrimeraImportar4_3 = 2;  // the first data row of every grid: rows 0 and 1 are headings
// All four step frames use this one rectangle, in twips, so showing one puts it exactly where the
// last one was.
constexpr int kMarcoIzq = 120, kMarcoArriba = 1320, kMarcoAncho = 11655, kMarcoAlto = 5655;

const QString kNombres = QString::fromUtf8(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ,.&");
const QString kClaveResiduo = QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ.");

// The characters the data grid's editor takes in each column; empty: any.
QString Conjunto_Datos(int col) {
  switch (col) {
    case 1:
    case 3:
    case 4:
    case 13:
    case 14:
    case 15:
      return kNombres;
    case 2:
      return QStringLiteral("1234567890");
    case 5:
    case 11:
      return kClaveResiduo;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return QStringLiteral("X");
    case kColCantidad:
      return QStringLiteral(".1234567890");
    default:
      return {};
  }
}

// The same for the keys grid. An empty set means any character; columns 0 to 2 fall there, but
// Abre_Editor does not open an editor before column 3.
QString Conjunto_Claves(int col) {
  switch (col) {
    case 3:
      return QStringLiteral("1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ./");
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      return QStringLiteral("X");
    case 10:
    case 13:
    case 14:
      return kNombres;
    case 11:
      return QStringLiteral(".1234567890");
    case 12:
      return QStringLiteral("1234567890");
    default:
      return {};
  }
}

// One title for each data column, read by index without a check, so the list has to be as long as
// kColumnasDatos.
const QStringList kTitulosDatos = {QStringLiteral("#"),
                                   QStringLiteral("Registro"),
                                   QStringLiteral("Estado"),
                                   QString::fromUtf8("Razón social"),
                                   QStringLiteral("NOM - 052 - KAMBIROT - 1993"),
                                   QStringLiteral("C"),
                                   QStringLiteral("R"),
                                   QStringLiteral("E"),
                                   QStringLiteral("T"),
                                   QStringLiteral("I"),
                                   QStringLiteral("B"),
                                   QStringLiteral("Clave"),
                                   QStringLiteral("Cantidad"),
                                   QStringLiteral("Unidad"),
                                   QStringLiteral("Sistema de reciclaje o tratamiento utilizado"),
                                   QString::fromUtf8("No. de autorización del transportista"),
                                   QString(),
                                   QString()};
// Widths in twips, in the order of the titles; 0 keeps columns 16 and 17 out of sight.
const int kAnchosDatos[kColumnasDatos] = {285, 1230, 1230, 2800, 1410, 285,  285,  285, 285,
                                          285, 285,  1230, 1410, 1230, 2800, 2800, 0,   0};

// The waste columns stand one place to the left of the data grid's: the quantity is column 11 here
// and 12 there, the unit 12 here and 13 there. A column number from one grid must not be used on
// the other.
const QStringList kTitulosClaves = {QStringLiteral("#"),
                                    QStringLiteral("Clave del establecimiento"),
                                    QStringLiteral("RUPA o NRA original del establecimiento"),
                                    QStringLiteral("NOM 052 KAMBIROT 93"),
                                    QStringLiteral("C"),
                                    QStringLiteral("R"),
                                    QStringLiteral("E"),
                                    QStringLiteral("T"),
                                    QStringLiteral("I"),
                                    QStringLiteral("B"),
                                    QStringLiteral("CLAVE"),
                                    QStringLiteral("CANTIDAD"),
                                    QStringLiteral("UNIDAD"),
                                    QStringLiteral("SISTEMA DE RECICLAJE O TRATAMIENTO"),
                                    QStringLiteral("TIPO DE TRANSFERENCIA")};

// Widths in twips by kind of column: column 5, a one-letter flag, gets 285 and column 13, a
// treatment, gets 2000.
int Ancho_Clave(int col) {
  if (col == 0 || (col >= 4 && col <= 9)) return 285;
  if (col == 1 || col == 2) return 1230;
  if (col == 3 || col == 10) return 1500;
  if (col == 11 || col == 12) return 1410;
  if (col >= 13 && col <= 17) return 2000;
  return 1285;
}

// An import grid laid out afresh with its drawing held back (the caller turns it on again): no
// border, two fixed rows over one fixed column, equal cells of the top row merged.
void Prepara_Grid(FlexGrid& grid, int columnas, int renglones) {
  grid.SetRedraw(false);
  grid.Clear();
  grid.ClearStructure();
  grid.SetBorderStyle(0);
  grid.SetCols(columnas);
  grid.SetRows(renglones);
  grid.SetFixedRows(2);
  grid.SetFixedCols(1);
  grid.SetMergeCells(FlexGrid::flexMergeRestrictAll);
  grid.SetMergeRow(0, true);
}

// The position is relative to the parent, so buttons of a step are placed within its frame. The
// parent owns the button, as is usual for Qt widgets.
ui::CommandButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, int izq, int arriba,
                         int ancho = 1800, int alto = 375) {
  auto* b = new ui::CommandButton(padre, nombre, texto);
  b->Move(izq, arriba, ancho, alto);
  return b;
}

}  // namespace

const QString frmImportar4_3::kNombre = QStringLiteral("frmImportar4_3");

frmImportar4_3::frmImportar4_3() : Forma(kNombre) { Construye_Controles(); }

frmImportar4_3::~frmImportar4_3() = default;

// Builds every control once and connects its events; it puts no data in the grids, which Form_Load
// and the steps lay out later. The lambdas hold what controls of one kind have in common.
void frmImportar4_3::Construye_Controles() {
  SetCaption(QString::fromUtf8("Importación de archivos."));
  lblRutaArchivo = new ui::Label(this, QStringLiteral("lblRutaArchivo"),
                                 QString::fromUtf8("Ruta del archivo que se importará."));
  lblRutaArchivo->Move(120, 120, 4000, 255);
  txtRutaArchivo = new ui::TextBox(this, QStringLiteral("txtRutaArchivo"));
  txtRutaArchivo->Move(120, 360, 9495, 315);
  CmdBuscar = Boton(this, QStringLiteral("CmdBuscar"), QStringLiteral("&Buscar archivo"), 9735, 330);
  connect(CmdBuscar, &ui::CommandButton::Click, this, &frmImportar4_3::CmdBuscar_Click);
  lblAccion = new ui::Label(this, QStringLiteral("lblAccion"), QStringLiteral("Acción ejecutandose:"));
  lblAccion->Move(120, 780, 2400, 255);
  txtAccion = new ui::TextBoxMultiLinea(this, QStringLiteral("txtAccion"));
  txtAccion->Move(2640, 720, 8895, 540);
  txtAccion->SetLocked(true);

  auto marco = [this](const char* nombre) {
    auto* f = new ui::Frame(this, QString::fromLatin1(nombre));
    f->Move(kMarcoIzq, kMarcoArriba, kMarcoAncho, kMarcoAlto);
    // Frames start hidden; Muestra_Marco decides which one is seen.
    f->hide();
    return f;
  };
  auto rejilla = [](QWidget* padre, const char* nombre, int arriba, int alto) {
    auto* g = new FlexGrid(padre);
    g->setObjectName(QString::fromLatin1(nombre));
    g->Move(120, arriba, 11415, alto);
    return g;
  };
  // Editors lie inside their grid's frame, so a cell's place in the frame is where they go.
  auto editor = [](QWidget* padre, const char* nombre) {
    auto* t = new ui::TextBox(padre, QString::fromLatin1(nombre));
    // An editor is hidden unless a cell is being edited. Editor_Change and the LostFocus handler
    // rely on that to tell whether an edit is going on.
    t->hide();
    return t;
  };

  fmePaso1 = marco("fmePaso1");
  mshGrid = rejilla(fmePaso1, "mshGrid", 240, 4700);
  txtEditar = editor(fmePaso1, "txtEditar");
  cmdEliminarRenglon =
      Boton(fmePaso1, QStringLiteral("cmdEliminarRenglon"), QStringLiteral("Renglon"), 120, 5100, 1200);
  const QStringList pasos1 = {QStringLiteral("&Revisar renglones"), QStringLiteral("&Eliminar renglones"),
                              QStringLiteral("Paso 2 >>")};
  for (int i = 0; i < 3; ++i) {
    // The buttons stand at 1440, 3360 and 5280, to the right of the row removal button, which ends
    // at 1320. Their index is the argument of cmdPaso1_Click.
    cmdPaso1[i] = Boton(fmePaso1, QStringLiteral("cmdPaso1"), pasos1[i], 1440 + i * 1920, 5100);
    cmdPaso1[i]->SetIndex(i);
    connect(cmdPaso1[i], &ui::CommandButton::Click, this, [this, i] { cmdPaso1_Click(i); });
  }
  connect(cmdEliminarRenglon, &ui::CommandButton::Click, this,
          &frmImportar4_3::mnuEliminarRenglonGrid1_Click);

  fmePaso2 = marco("fmePaso2");
  const QStringList opciones = {QStringLiteral("Recuperar datos utilizando la columna de registro"),
                                QString::fromUtf8("Recuperar datos utilizando la columna de razón social")};
  for (int i = 0; i < 2; ++i) {
    optCompletar[i] = new ui::OptionButton(fmePaso2, QStringLiteral("optCompletar"), opciones[i]);
    optCompletar[i]->SetIndex(i);
    optCompletar[i]->Move(120 + i * 5760, 240, 5600, 315);
    // Showing the group numbers lets the user check the groups.
    connect(optCompletar[i], &ui::OptionButton::DblClick, this, [this] { mshNombres->SetColWidth(4, 2010); });
  }
  mshNombres = rejilla(fmePaso2, "mshNombres", 600, 4340);
  cmdCorrecciones = Boton(fmePaso2, QStringLiteral("cmdCorrecciones"),
                          QStringLiteral("Eliminar caracteres no validos"), 120, 5100, 3000);
  cmdSiguiente = Boton(fmePaso2, QStringLiteral("cmdSiguiente"), QStringLiteral("Paso 3 >>"), 3240, 5100);
  connect(cmdCorrecciones, &ui::CommandButton::Click, this, &frmImportar4_3::cmdCorrecciones_Click);
  connect(cmdSiguiente, &ui::CommandButton::Click, this, &frmImportar4_3::cmdSiguiente_Click);

  fmePaso4 = marco("fmePaso4");
  Label1 = new ui::Label(fmePaso4, QStringLiteral("Label1"), QStringLiteral("Verificar claves principales."));
  Label1->Move(120, 4620, 2600, 255);
  mshClaves = rejilla(fmePaso4, "mshClaves", 240, 4300);
  txtCorrigeClaves = editor(fmePaso4, "txtCorrigeClaves");
  cmdCRETIB =
      Boton(fmePaso4, QStringLiteral("cmdCRETIB"), QStringLiteral("Claves del residuo"), 2880, 4620, 2400);
  cmdCATUNID = Boton(fmePaso4, QStringLiteral("cmdCATUNID"), QStringLiteral("Claves de &unidades de medida"),
                     2880, 5040, 2400);
  cmdNumeros =
      Boton(fmePaso4, QStringLiteral("cmdNumeros"), QString::fromUtf8("Celdas numéricas"), 5400, 4620, 2400);
  cmdTratamientos = Boton(fmePaso4, QStringLiteral("cmdTratamientos"),
                          QStringLiteral("Claves de tratamientos"), 5400, 5040, 2400);
  cmdAplicarReglas = Boton(fmePaso4, QStringLiteral("cmdAplicarReglas"), QStringLiteral("&Aplicar cambios"),
                           7920, 4620, 2400);
  cmdSiguiente3 =
      Boton(fmePaso4, QStringLiteral("cmdSiguiente3"), QStringLiteral("&Siguiente"), 7920, 5040, 2400);
  connect(cmdCRETIB, &ui::CommandButton::Click, this, &frmImportar4_3::cmdCRETIB_Click);
  connect(cmdCATUNID, &ui::CommandButton::Click, this, &frmImportar4_3::cmdCATUNID_Click);
  connect(cmdNumeros, &ui::CommandButton::Click, this, &frmImportar4_3::cmdNumeros_Click);
  connect(cmdTratamientos, &ui::CommandButton::Click, this, &frmImportar4_3::cmdTratamientos_Click);
  connect(cmdAplicarReglas, &ui::CommandButton::Click, this, &frmImportar4_3::cmdAplicarReglas_Click);
  connect(cmdSiguiente3, &ui::CommandButton::Click, this, &frmImportar4_3::cmdSiguiente3_Click);

  fmePasoUltimo = marco("fmePasoUltimo");
  mshFinal = rejilla(fmePasoUltimo, "mshFinal", 240, 4700);
  const QStringList pasos6 = {QStringLiteral("&Siguiente"), QStringLiteral("&Elimina renglones incompletos"),
                              QStringLiteral("&Revisar renglones incompletos")};
  // The places run against the indexes: the user works from left to right, through commands 2, 1
  // and 0.
  const int izquierdas[3] = {6720, 3480, 120};
  for (int i = 0; i < 3; ++i) {
    cmdPaso6[i] = Boton(fmePasoUltimo, QStringLiteral("cmdPaso6"), pasos6[i], izquierdas[i], 5100, 3120);
    cmdPaso6[i]->SetIndex(i);
    connect(cmdPaso6[i], &ui::CommandButton::Click, this, [this, i] { cmdPaso6_Click(i); });
  }

  // Both editable grids share the same handlers; datos tells the data grid from the keys grid. The
  // lambdas copy the pointers and the flag, as the loop variables are gone when an event arrives.
  for (auto [grid, edit, datos] :
       {std::tuple{mshGrid, txtEditar, true}, std::tuple{mshClaves, txtCorrigeClaves, false}}) {
    // In the keys grid columns 1 and 2 identify the establishment and cannot be edited, so editing
    // starts at 3. Abre_Editor works out the same limit by itself; a change here has to be made
    // there too.
    const int primeraColumna = datos ? 1 : 3;
    connect(grid, &FlexGrid::KeyPress, this, [this, grid, edit](int& KeyAscii) {
      if (KeyAscii == core::kTeclaEnter) Abre_Editor(*grid, *edit);
    });
    connect(grid, &FlexGrid::DblClick, this, [this, grid, edit] { Abre_Editor(*grid, *edit); });
    connect(grid, &FlexGrid::KeyDown, this, [this, grid, edit, primeraColumna](int& KeyCode, int Shift) {
      Grid_KeyDown(*grid, *edit, primeraColumna, KeyCode, Shift);
    });
    // Each change of the text goes straight to the cell, so there is no separate step that accepts
    // an edit.
    connect(edit, &ui::TextBox::Change, this,
            [this, grid, edit, datos] { Editor_Change(*edit, *grid, datos); });
    connect(edit, &ui::TextBox::KeyPress, this,
            [this, grid, edit, datos](int& KeyAscii) { Editor_KeyPress(*edit, *grid, datos, KeyAscii); });
    // The text found on arrival is kept in the tag, because the cell is overwritten while typing
    // and Escape needs the old text.
    connect(edit, &ui::TextBox::GotFocus, this, [edit] { edit->SetTag(edit->Text()); });
    // Leaving the editor keeps what was typed. Hiding it can itself take the focus away, and the
    // check keeps a closed editor from being closed again.
    connect(edit, &ui::TextBox::LostFocus, this, [this, grid, edit] {
      if (edit->Visible()) Cierra_Editor(*edit, *grid, false);
    });
  }
  // Offers a menu with one entry on a right click; the answer 0 is that entry, anything else
  // leaves the rows alone. The action works on the grid's current row, and clicks with column 0
  // current are ignored.
  auto menu = [this](FlexGrid* grid, void (frmImportar4_3::*accion)()) {
    connect(grid, &FlexGrid::MouseUp, this, [this, grid, accion](int Button, int, float, float) {
      if (Button != ui::vbRightButton || grid->Col() == 0) return;
      if (ui::ServicioUI::Actual().MenuEmergente({QString::fromUtf8("Eliminar renglón")}, QCursor::pos()) ==
          0)
        (this->*accion)();
    });
  };
  menu(mshGrid, &frmImportar4_3::mnuEliminarRenglonGrid1_Click);
  menu(mshNombres, &frmImportar4_3::mnuEliminarNombres_Click);
}

// Hides the main frame for as long as the import lasts and lays out an empty data grid. The
// buttons of the first step stay hidden until a file has been read.
void frmImportar4_3::Form_Load() {
  SetIcon(QIcon(sys::Ruta_Aplicacion(QStringLiteral("\\Herramientas\\importar.ico"))));
  resize(ui::TwipsAPixeles(11800), ui::TwipsAPixeles(8000));
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) {
    marco->SetWindowState(ui::vbMinimized);
    marco->Hide();
  }
  Configura_Grid_Datos(*mshGrid, false);
  Muestra_Marco(fmePaso1);
  for (auto* b : cmdPaso1) b->hide();
}

// Each step has its own guard, so the main frame comes back even if hiding this window throws.
void frmImportar4_3::Form_Unload(int&) {
  auto intenta = [](const std::function<void()>& paso) {
    try {
      paso();
    } catch (...) {
    }
  };
  intenta([&] { Hide(); });
  intenta([] { Devuelve_Marco_Principal(); });
}

// Reads the rows from the grid at each call, so later edits and removals are included. frmExportar
// calls it too, which is why this window must stay loaded until the hand-over is done.
Tabla frmImportar4_3::Renglones_Finales() const { return Lee_Renglones(*mshFinal, kPrimeraImportar4_3); }

// The tag is set when the names step is left; before that it does not tell which column identifies
// the company.
QString frmImportar4_3::Columna_Empresa() const { return mshFinal->Tag(); }

// Adds a line at the end of the log and moves the cursor there, so that the newest line is in
// view.
void frmImportar4_3::Agrega_Accion(const QString& linea) {
  txtAccion->SetText(txtAccion->Text() + QStringLiteral("\r\n") + linea);
  txtAccion->moveCursor(QTextCursor::End);
  txtAccion->ensureCursorVisible();
}

// Hides all four frames before showing the one asked for, so two are never seen together. Null
// leaves them all hidden.
void frmImportar4_3::Muestra_Marco(ui::Frame* marco) {
  for (ui::Frame* f : {fmePaso1, fmePaso2, fmePaso4, fmePasoUltimo}) f->hide();
  if (!marco) return;
  marco->Move(kMarcoIzq, kMarcoArriba, kMarcoAncho, kMarcoAlto);
  marco->show();
}

// Lays out the data grid or, with final, the final grid. The final grid takes its number of rows
// from the data grid, but at least 3: two headings and one data row. Its column 15 also gets
// another title. Earlier contents are lost, so rows are written after this call.
void frmImportar4_3::Configura_Grid_Datos(FlexGrid& grid, bool final) {
  Prepara_Grid(grid, kColumnasDatos, final ? std::max(3, mshGrid->Rows()) : 3);
  grid.SetWordWrap(true);
  for (int c = 0; c < kColumnasDatos; ++c) {
    // Neighbouring cells with the same group text merge in the top row, giving one heading over
    // columns 1 to 3 and one over columns 4 to 12.
    QString grupo;
    if (c >= 1 && c <= 3) grupo = QStringLiteral("GENERADOR");
    if (c >= 4 && c <= 12) grupo = QString::fromUtf8("IDENTIFICACIÓN DEL RESIDUO");
    grid.SetTextMatrix(0, c, grupo);
    grid.SetTextMatrix(1, c, final && c == 15 ? QStringLiteral("Tipo de transferencia") : kTitulosDatos[c]);
    grid.SetColWidth(c, kAnchosDatos[c]);
    grid.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
  }
  grid.SetRowHeight(0, kAltoRenglon);
  grid.SetRowHeight(1, 2 * kAltoRenglon);
  for (int r = kPrimeraImportar4_3; r < grid.Rows(); ++r) grid.SetRowHeight(r, kAltoRenglon);
  // Prepara_Grid left the drawing off; without this the grid would not show its changes.
  grid.SetRedraw(true);
}

// Copies columns 0 to 3 of every data grid row, headings included, to the same row here, so row r
// is the same record in both. Columns 4 and 5 have no width: 4 holds the group numbers and 5 takes
// the mark of an empty key.
void frmImportar4_3::Configura_Grid_Nombres() {
  FlexGrid& g = *mshNombres;
  Prepara_Grid(g, 6, mshGrid->Rows());
  const int anchos[6] = {285, 3000, 2000, 5000, 0, 0};
  for (int c = 0; c < 6; ++c) {
    g.SetColWidth(c, anchos[c]);
    if (c <= 3) g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
  }
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c <= 3; ++c) g.SetTextMatrix(r, c, mshGrid->TextMatrix(r, c));
    g.SetRowHeight(r, kAltoRenglon);
  }
  g.SetRedraw(true);
}

void frmImportar4_3::Configura_Grid_Claves() {
  FlexGrid& g = *mshClaves;
  Prepara_Grid(g, kColumnasClaves, 3);
  for (int c = 0; c < kColumnasClaves; ++c) {
    g.SetColWidth(c, Ancho_Clave(c));
    g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.SetTextMatrix(1, c, kTitulosClaves[c]);
  }
  g.SetRowHeight(0, kAltoRenglon);
  // One and a quarter rows in whole numbers; the 2 rounds to the nearest instead of down. For a
  // height of 255 it would be 1277 / 4 = 319, the exact value being 318.75.
  g.SetRowHeight(1, (kAltoRenglon * 5 + 2) / 4);
  g.SetRedraw(true);
}

// Returns true only when the rows are in the data grid. A missing path or one that is no file
// returns false without a word and leaves the grid alone; a failed reading empties the grid, logs
// the error and shows it.
bool frmImportar4_3::Lee_Archivo_De_Texto() {
  const QString ruta = txtRutaArchivo->Text().trimmed();
  if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) return false;
  lblAccion->SetCaption(QStringLiteral("Leyendo archivo de texto..."));
  Agrega_Accion(QStringLiteral("Leyendo archivo de texto"));
  LecturaArchivo lectura = Lee_Archivo_Importacion(ruta, QLatin1Char('\t'));
  lblAccion->SetCaption(QStringLiteral("# de registros leidos"));
  if (!lectura.ok) {
    // Rows of an earlier file must not stay under the new path, where they would pass for its
    // contents.
    Vacia_Datos();
    Agrega_Accion(lectura.error);
    ui::MsgBox(lectura.error, ui::vbExclamation, QStringLiteral("No se importa el archivo"));
    return false;
  }
  // The layout clears the grid, so it goes before the writing.
  Configura_Grid_Datos(*mshGrid, false);
  Escribe_Renglones(*mshGrid, lectura.registros, kPrimeraImportar4_3, true);
  Agrega_Accion(QString::fromUtf8("Finalizada la lectura, número de registros leídos: ") +
                QString::number(lectura.registros.size()));
  return true;
}

// Hides the step buttons along with the rows, so the user cannot go on with an empty grid.
void frmImportar4_3::Vacia_Datos() {
  Configura_Grid_Datos(*mshGrid, false);
  for (auto* b : cmdPaso1) b->hide();
}

void frmImportar4_3::CmdBuscar_Click() {
  txtRutaArchivo->SetText(QString());
  ui::DialogoArchivo d;
  d.filtro = QStringLiteral("Vormelia (*.txt,*.csv)|*.txt;*.csv");
  txtRutaArchivo->SetText(ui::ServicioUI::Actual().AbreArchivo(d));
  // Without a chosen file the path stays empty, but rows read earlier and their buttons are left
  // as they were.
  if (txtRutaArchivo->Text().isEmpty()) return;
  const QString extension = core::Obten_Extension(QFileInfo(txtRutaArchivo->Text()).fileName());
  if (extension != QLatin1String(".txt")) {
    // Only the tab-separated text is read; a comma-separated file cannot hold the commas of a
    // company's name without quoting, so it is refused rather than half read.
    Vacia_Datos();
    ui::MsgBox(QString::fromUtf8("Sólo se importan archivos de texto delimitado por tabulaciones (.txt).\r\n"
                                 "Guarde la hoja de cálculo como \"Texto (delimitado por tabulaciones)\"."),
               ui::vbInformation, QStringLiteral("No se importa el archivo"));
    return;
  }
  if (!Lee_Archivo_De_Texto()) return;
  // A new file starts the first step over: review first, then removal, then the next step.
  cmdPaso1[0]->show();
  cmdPaso1[1]->hide();
  cmdPaso1[2]->hide();
}

// Commands 0, 1 and 2 follow one another, each hiding its button and showing the next. Command 0
// only paints the empty rows, 1 removes them and 2 copies the data into the other grids and opens
// the names step.
void frmImportar4_3::cmdPaso1_Click(int Index) {
  if (Index == 0) {
    Pinta_Marcas(
        *mshGrid,
        [&] {
          QList<CeldaMarcada> marcas;
          // Painted before the message appears, so the rows it speaks of are already coloured.
          // Each empty row gets a mark in every column but the fixed one.
          for (int r : Renglones_Vacios(Lee_Renglones(*mshGrid, kPrimeraImportar4_3)))
            for (int c = 1; c < kColumnasDatos; ++c) marcas << CeldaMarcada{r, c, Marca::Vacia};
          return marcas;
        }(),
        kPrimeraImportar4_3);
    ui::MsgBox(QString::fromUtf8("Se marcaron en rojo los renglones que serán eliminados.\r\n"
                                 "Para eliminar los renglones oprima el botón 'Eliminar renglones'."),
               ui::vbOKOnly | ui::vbInformation | ui::vbQuestion, QString::fromUtf8("Renglones vacíos."));
    cmdPaso1[0]->hide();
    cmdPaso1[1]->show();
    cmdPaso1[2]->hide();
    mshGrid->SetTopRow(kPrimeraImportar4_3);
    // The focus is set after the button is shown, since a hidden control cannot take it.
    cmdPaso1[1]->SetFocus();
  } else if (Index == 1) {
    Agrega_Accion(QStringLiteral("Eliminando renglones vacios"));
    // The rows are read and judged afresh, not taken from the marks: a row that was painted but
    // filled in since then is kept.
    Tabla datos = Lee_Renglones(*mshGrid, kPrimeraImportar4_3);
    Elimina_Renglones_Vacios(datos);
    Escribe_Renglones(*mshGrid, datos, kPrimeraImportar4_3, true);
    cmdPaso1[0]->hide();
    cmdPaso1[1]->hide();
    cmdPaso1[2]->show();
    mshGrid->SetTopRow(kPrimeraImportar4_3);
    cmdPaso1[2]->SetFocus();
  } else {
    cmdPaso1[2]->hide();
    // From here on the other grids pair their rows with the data grid's: another file would
    // change only one of them.
    CmdBuscar->SetEnabled(false);
    Configura_Grid_Datos(*mshFinal, true);
    // The final grid gets all the columns now. The later steps only overwrite parts of it: columns
    // 1 to 3 from the names grid and the waste columns from the keys grid.
    Escribe_Renglones(*mshFinal, Lee_Renglones(*mshGrid, kPrimeraImportar4_3), kPrimeraImportar4_3, true);
    for (auto* b : cmdPaso6) b->hide();
    cmdPaso6[2]->show();
    Muestra_Marco(fmePaso2);
    for (auto* o : optCompletar) o->SetValue(false);
    cmdSiguiente->hide();
    Configura_Grid_Nombres();
    cmdCorrecciones->show();
  }
}

// The first option gives column 1, the register, and the second column 3, the company name. 0
// means that neither is chosen; it cannot be mistaken for a key column because column 0 holds the
// row numbers.
int frmImportar4_3::Columna_Clave() const {
  if (optCompletar[0]->Value()) return 1;
  if (optCompletar[1]->Value()) return 3;
  return 0;
}

void frmImportar4_3::cmdCorrecciones_Click() {
  const int c = Columna_Clave();
  if (c == 0) {
    ui::MsgBox(QString::fromUtf8("Seleccione la columna por la cual desea recuperar su información."),
               ui::vbInformation, QStringLiteral("Seleccione la columna."));
    return;
  }
  Tabla nombres = Lee_Renglones(*mshNombres, kPrimeraImportar4_3);
  // The key column is cleaned before Recupera_Datos_Del_Generador works with it, so the recovery
  // sees the cleaned keys. Pon_Celda also lengthens a row too short to have that column.
  for (QStringList& f : nombres) Pon_Celda(f, c, Suprime_Caracteres_y_Espacios(Celda(f, c)));
  const QList<CeldaMarcada> pintura = Recupera_Datos_Del_Generador(nombres, c);
  Recorta_Columna_De_Nombres(nombres, c);
  Escribe_Renglones(*mshNombres, nombres, kPrimeraImportar4_3, true);
  // The marks are painted once the rows they refer to have been written.
  Pinta_Marcas(*mshNombres, pintura, kPrimeraImportar4_3);
  cmdCorrecciones->hide();
  cmdSiguiente->show();
  cmdSiguiente->SetFocus();
}

// Leaves the names step only if no row lacks a key; otherwise it marks and logs those rows and
// returns before anything is copied to the other grids.
void frmImportar4_3::cmdSiguiente_Click() {
  cmdCorrecciones->hide();
  const int c = Columna_Clave();
  if (c == 0) return;
  Agrega_Accion(QStringLiteral("Verificando nombres."));
  Agrega_Accion(QStringLiteral("Buscando celdas vacias."));
  const QList<int> vacias = Busca_Celdas_Vacias(Lee_Renglones(*mshNombres, kPrimeraImportar4_3), c);
  if (!vacias.isEmpty()) {
    QList<CeldaMarcada> marcas;
    for (int r : vacias) marcas << CeldaMarcada{r, 5, Marca::ErrorCantidad};
    Pinta_Marcas(*mshNombres, marcas, kPrimeraImportar4_3);
    // The mark lies in a hidden column; the log says where to look.
    Agrega_Accion(QStringLiteral("Renglones sin clave: %1. Elimínelos o cambie la columna.").arg([&] {
      QStringList n;
      // Takes the number the user sees in column 0, not the position in the table: data row 4 is
      // read from grid row 6.
      for (int r : vacias) n << mshNombres->TextMatrix(kPrimeraImportar4_3 + r, 0);
      return n.join(QStringLiteral(", "));
    }()));
    return;
  }
  // Set before the keys are built, since Construye_Claves needs it, and kept for the last steps
  // and the export.
  mshFinal->SetTag(c == 1 ? kPorRegistro : kPorRazonSocial);
  mshFinal->SetColWidth(2, 0);
  // Records are matched by row position alone, so the three grids must have lost the same rows.
  // The loop stops at the shorter of the data and names grids.
  for (int r = kPrimeraImportar4_3; r < mshGrid->Rows() && r < mshNombres->Rows(); ++r)
    for (int k = 1; k <= 3; ++k) {
      mshFinal->SetTextMatrix(r, k, mshNombres->TextMatrix(r, k));
      mshGrid->SetTextMatrix(r, k, mshNombres->TextMatrix(r, k));
    }
  Muestra_Marco(fmePaso4);
  Configura_Grid_Claves();
  // Built from the final rows after the names were copied into them; before that the keys would
  // come from the uncorrected names.
  Escribe_Renglones(*mshClaves, Construye_Claves(Renglones_Finales(), mshFinal->Tag()), kPrimeraImportar4_3, true);
  cmdAplicarReglas->show();
  cmdSiguiente3->hide();
}

// Runs one of the four checks on the keys grid. With limpia false the faulty cells are only to be
// marked; with true they are to be emptied as well. cual indexes the messages without a check, so
// it must be 0 to 3.
void frmImportar4_3::Revisa_Claves(int cual, bool limpia) {
  static const char* kMensajes[4] = {"Revisando columnas de claves del residuo.", "Verificando claves.",
                                     "Verificando valores númericos de celdas.",
                                     "Revisando claves de catálogos de tratamientos de residuos peligrosos."};
  Agrega_Accion(QString::fromUtf8(kMensajes[cual]));
  Tabla claves = Lee_Renglones(*mshClaves, kPrimeraImportar4_3);
  db::Database& base = core::G().gdbBase;
  QList<CeldaMarcada> marcas;
  switch (cual) {
    case 0:
      marcas = Verifica_Claves_Del_Residuo(base, claves, limpia);
      break;
    case 1:
      marcas = Verifica_Claves_De_Unidad(claves, limpia);
      break;
    case 2:
      marcas = Verifica_Valores_Numericos(claves, limpia);
      break;
    default:
      marcas = Verifica_Claves_De_Tratamiento(base, claves, limpia);
      break;
  }
  Escribe_Renglones(*mshClaves, claves, kPrimeraImportar4_3, false);
  Pinta_Marcas(*mshClaves, marcas, kPrimeraImportar4_3);
}

// This and the next three commands run one check each, without emptying cells, and move the focus
// to the next button. That only suggests an order: a check can be repeated or left out, because
// cmdAplicarReglas_Click runs all four.
void frmImportar4_3::cmdCRETIB_Click() {
  Revisa_Claves(0, false);
  cmdCATUNID->SetFocus();
}

void frmImportar4_3::cmdCATUNID_Click() {
  Revisa_Claves(1, false);
  cmdNumeros->SetFocus();
}

void frmImportar4_3::cmdNumeros_Click() {
  Revisa_Claves(2, false);
  cmdTratamientos->SetFocus();
}

void frmImportar4_3::cmdTratamientos_Click() {
  Revisa_Claves(3, false);
  cmdAplicarReglas->SetFocus();
}

void frmImportar4_3::cmdAplicarReglas_Click() {
  if (ui::MsgBox(
          QString::fromUtf8("Las celdas de la cuadricula, con un color diferente, serán cambiadas a celdas "
                            "vacías.\r\n¿Desea continuar?"),
          ui::vbYesNo | ui::vbQuestion, QStringLiteral("Confirmando")) != ui::vbYes)
    return;
  // Every check runs again with cleaning, including those the user did not try, so cells that were
  // never painted may be emptied too. Only then does the button to the last step appear.
  for (int i = 0; i < 4; ++i) Revisa_Claves(i, true);
  cmdAplicarReglas->hide();
  cmdSiguiente3->show();
  cmdSiguiente3->SetFocus();
}

void frmImportar4_3::cmdSiguiente3_Click() {
  // Starts from the present final rows and lets the checked keys be copied into them, so the
  // columns that the keys grid lacks are kept.
  Tabla final = Renglones_Finales();
  Copia_Claves_A_Final(Lee_Renglones(*mshClaves, kPrimeraImportar4_3), final);
  Escribe_Renglones(*mshFinal, final, kPrimeraImportar4_3, false);
  Muestra_Marco(fmePasoUltimo);
  mshFinal->SetColWidth(2, 0);
  // Hides the company column that was not chosen: the name, column 3, when working by register and
  // the register, column 1, when working by name.
  if (mshFinal->Tag() == kPorRegistro) mshFinal->SetColWidth(3, 0);
  if (mshFinal->Tag() == kPorRazonSocial) mshFinal->SetColWidth(1, 0);
}

// Command 2 marks the incomplete rows, 1 removes them and 0 opens the export window.
void frmImportar4_3::cmdPaso6_Click(int Index) {
  cmdPaso6[Index]->hide();
  if (Index == 2 || Index == 1) {
    Tabla final = Renglones_Finales();
    // The last argument asks for the removal. For command 2 it is false, so the rows are only
    // examined and the grid is painted without being rewritten.
    const QList<CeldaMarcada> marcas = Elimina_Renglones_Incompletos(final, mshFinal->Tag(), Index == 1);
    if (Index == 1) Escribe_Renglones(*mshFinal, final, kPrimeraImportar4_3, true);
    Pinta_Marcas(*mshFinal, marcas, kPrimeraImportar4_3);
    // Shows the next command, which has the lower index: 2 leads to 1 and 1 to 0.
    cmdPaso6[Index - 1]->show();
    cmdPaso6[Index - 1]->SetFocus();
    return;
  }
  auto* exportar = new frmExportar();
  // No pointer to the window is kept, so it has to free itself when it is unloaded.
  exportar->SetLiberarAlDescargar(true);
  exportar->Load();
  exportar->Show();
  // Hidden and not unloaded: the export window looks this one up by name to read its rows, and
  // unloads it when it closes.
  Hide();
  exportar->Leer_Datos_De_Grid_de_frmImportar();
}

void frmImportar4_3::Elimina_Renglon(FlexGrid& grid, bool enTodas) {
  const int fila = grid.Row();
  // Heading rows cannot be removed, nor can the only data row: with 3 grid rows row 2 stays, with
  // 4 it can go.
  if (fila < kPrimeraImportar4_3 || (fila == kPrimeraImportar4_3 && grid.Rows() <= kPrimeraImportar4_3 + 1)) return;
  // The names, data and final grids hold one record per row: a record leaves all three.
  const QList<FlexGrid*> rejillas =
      enTodas ? QList<FlexGrid*>{mshNombres, mshGrid, mshFinal} : QList<FlexGrid*>{&grid};
  for (FlexGrid* g : rejillas)
    if (fila < g->Rows()) g->RemoveItem(fila);
}

// Only the data grid loses the row. Its frame is the first step, where the names and final grids
// have not been filled from it yet.
void frmImportar4_3::mnuEliminarRenglonGrid1_Click() { Elimina_Renglon(*mshGrid, false); }

// Takes the record out of all three grids; if one kept it, the copy by position in
// cmdSiguiente_Click would give the following records another company's names.
void frmImportar4_3::mnuEliminarNombres_Click() { Elimina_Renglon(*mshNombres, true); }

// Opens the editor over the current cell with the cell's text; heading rows and columns before the
// first editable one are ignored.
void frmImportar4_3::Abre_Editor(FlexGrid& grid, ui::TextBox& editor) {
  const int primeraColumna = &grid == mshGrid ? 1 : 3;
  if (grid.Row() < kPrimeraImportar4_3 || grid.Col() < primeraColumna) return;
  // Editor_Change ignores a hidden editor. If it were still visible, clearing its text on the next
  // line would empty the cell.
  editor.hide();
  editor.SetText(QString());
  editor.SetText(grid.Text());
  core::Ubica_Control_En_Celda(grid, editor, grid.Row(), grid.Col());
  editor.SetTag(grid.Text());
}

// Closes the editor and gives the focus back to the grid. The cell already holds the typed text,
// so only an undone edit writes to it, from the tag.
void frmImportar4_3::Cierra_Editor(ui::TextBox& editor, FlexGrid& grid, bool restaura) {
  // Hidden first, so that clearing the text below does not reach the cell through Editor_Change.
  editor.hide();
  if (restaura) grid.SetText(editor.Tag());
  editor.SetText(QString());
  grid.SetFocus();
}

void frmImportar4_3::Editor_Change(ui::TextBox& editor, FlexGrid& grid, bool datos) {
  if (!editor.Visible()) return;
  // The state column takes numbers only, and pasted text does not pass the key filter, so the
  // whole text is checked here. With "12x" the editor is emptied; the empty text then passes the
  // check on the next Change and clears the cell.
  if (datos && grid.Col() == 2 && !editor.Text().isEmpty() && !core::Es_Numerico(editor.Text())) {
    editor.SetText(QString());
    return;
  }
  grid.SetText(editor.Text().trimmed());
}

void frmImportar4_3::Editor_KeyPress(ui::TextBox& editor, FlexGrid& grid, bool datos, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    // A key code set to 0 is dropped, so Enter and Escape do not go on to the text box.
    KeyAscii = 0;
    Cierra_Editor(editor, grid, false);
    return;
  }
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra_Editor(editor, grid, true);
    return;
  }
  // Backspace is let through before the filters, since it belongs to none of the character sets
  // and would be refused.
  if (KeyAscii == core::kTeclaRetroceso) return;
  // The quantity is read as a number; the other columns take their own sets, and say so.
  if (datos && grid.Col() == kColCantidad) {
    core::Filtra_Tecla_Numero(editor, KeyAscii);
    return;
  }
  // The set depends on the grid as well as the column, as the same number means different columns
  // in each. An empty set leaves the key as it came.
  const QString conjunto = datos ? Conjunto_Datos(grid.Col()) : Conjunto_Claves(grid.Col());
  if (!conjunto.isEmpty()) KeyAscii = core::Filtra_En_Conjunto(KeyAscii, conjunto);
}

// Empties the current cell without opening the editor, for one key pressed with no modifier. It
// keeps to the cells the editor can open, and the old text is not saved, so Escape cannot bring it
// back.
void frmImportar4_3::Grid_KeyDown(FlexGrid& grid, ui::TextBox&, int primeraColumna, int& KeyCode, int Shift) {
  if (KeyCode != 46 || Shift != 0) return;
  if (grid.Row() >= kPrimeraImportar4_3 && grid.Col() >= primeraColumna) grid.SetText(QString());
}

}  // namespace zqv::empresas43
