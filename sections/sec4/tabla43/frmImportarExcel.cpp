/*
 * Brings workbook rows into a review grid and from there into a staging copy or table 4.3.
 * Form_Load fills the grid from the staging copy, BotonExtraer_Click from the picked workbook;
 * when rows were found, both go on to Valida_Grid, which cleans texts, marks cells and decides
 * which save buttons are enabled. The grid holds the working data: Filas_Grid copies it out, grid
 * row r at index r - 1. rechazadas_ uses the same index and accompanies the rows through reading,
 * validation and staging, so their order must not change in between. The final save validates
 * again before writing.
 */
#include "sections/sec4/tabla43/frmImportarExcel.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/hoja/LibroXlsx.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/ReemplazoArchivo.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/tabla43/ImportacionTabla43.h"
#include "sections/sec4/tabla43/LibroTabla43.h"

namespace zqv::sec4 {
using namespace libro43;

namespace {

constexpr long kBlancoImportarExcel = 16777215;
constexpr long kCeldaConError = 16761024;
constexpr long kRenglonLimpio = 851904;
constexpr long kRenglonConErrores = 12632319;
constexpr long kCeldaEditada = 16769217;
// Rows handled between two repaints while the grid's painting is suspended, in both the filling
// and the validation.
constexpr int kPasoRepintado = 100;

struct ColumnaRevision {
  const char* titulo;
  int ancho;
};
// The position here is the column index in the grid and in FilaImportada, so the order cannot
// change alone. Columns 0 and 1 are the fixed ones, with 1 taking the row's error colour;
// "Cantidad", for example, is column 21.
constexpr std::array<ColumnaRevision, kColumnasImportacion> kColumnasImportarExcel{{
    {"", 400},
    {"Errores", 400},
    {"Modalidad", 1600},
    {"Autorización", 1600},
    {"Número de registro como generador", 1600},
    {"NRA del generador", 1600},
    {"RUPA del generador", 1600},
    {"Clave del residuo", 1600},
    {"C", 400}, {"R", 400}, {"E", 400}, {"T", 400}, {"Te", 400}, {"Th", 400}, {"Tt", 400}, {"I", 400}, {"B", 400},
    {"M", 400},
    {"Nombre del transportista", 1600},
    {"No. Autorización del transportista", 1600},
    {"Modalidad de Manejo", 1600},
    {"Cantidad", 1000},
    {"Unidad", 1000},
    {"Nombre Empresa final", 1000},
    {"No. Autorización Empresa final", 1600},
}};

}  // namespace

frmImportarExcel::frmImportarExcel() : Forma(QStringLiteral("frmImportarExcel"), true) { Construye_Controles(); }

frmImportarExcel::~frmImportarExcel() = default;

// Builds the controls in their starting state: grid and cell editor hidden, and the buttons that
// need a file or validated rows disabled. Text1 and mshGrid share Frame2 as parent, which the
// editor's placement in mshGrid_DblClick depends on.
void frmImportarExcel::Construye_Controles() {
  SetCaption(QStringLiteral("Importar desde excel"));
  resize(ui::TwipsAPixeles(14250), ui::TwipsAPixeles(10110));

  Frame2 = new ui::Frame(this, QStringLiteral("Frame2"));
  Frame2->Move(120, 120, 13935, 9735);
  Label1 = new ui::Label(Frame2, QStringLiteral("Label1"), QString::fromUtf8("IMPORTAR INFORMACIÓN DESDE EXCEL"));
  QFont negrita = Label1->font();
  negrita.setBold(true);
  Label1->setFont(negrita);
  Label1->Move(120, 240, 12855, 375);

  Frame1 = new ui::Frame(Frame2, QStringLiteral("Frame1"));
  Frame1->Move(120, 600, 13695, 855);
  Label2 = new ui::Label(Frame1, QStringLiteral("Label2"), QStringLiteral("Seleccione un archivo:"));
  Label2->Move(240, 280, 3615, 255);
  txtRutaArchivo = new ui::TextBox(Frame1, QStringLiteral("txtRutaArchivo"));
  txtRutaArchivo->Move(2400, 240, 5655, 375);
  connect(txtRutaArchivo, &ui::TextBox::Change, this, &frmImportarExcel::txtRutaArchivo_Change);

  // Creates a button of the common height and ties its Click to a member function of the form; the
  // positions are relative to the parent frame.
  auto boton = [this](QWidget* padre, const char* nombre, const char* texto, int l, int t, int w,
                      void (frmImportarExcel::*accion)()) {
    auto* b = new ui::CommandButton(padre, QString::fromLatin1(nombre), QString::fromUtf8(texto));
    b->Move(l, t, w, 375);
    connect(b, &ui::CommandButton::Click, this, accion);
    return b;
  };
  Command1 = boton(Frame1, "Command1", "Buscar", 8400, 240, 1575, &frmImportarExcel::Command1_Click);
  BotonExtraer = boton(Frame1, "BotonExtraer", "Extraer", 10200, 240, 1455, &frmImportarExcel::BotonExtraer_Click);
  BotonAyuda = boton(Frame1, "BotonAyuda", "Ayuda", 12000, 240, 1455, &frmImportarExcel::BotonAyuda_Click);
  BotonExtraer->setEnabled(false);

  Frame3 = new ui::Frame(Frame2, QStringLiteral("Frame3"));
  Frame3->Move(120, 1560, 13695, 855);
  Label5 = new ui::Label(Frame3, QStringLiteral("Label5"));
  Label5->setWordWrap(true);
  Label5->Move(240, 240, 13215, 495);

  mshGrid = new ui::FlexGrid(Frame2);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 2640, 13680, 6375);
  mshGrid->hide();
  connect(mshGrid, &ui::FlexGrid::DblClick, this, &frmImportarExcel::mshGrid_DblClick);
  connect(mshGrid, &ui::FlexGrid::LeaveCell, this, &frmImportarExcel::mshGrid_LeaveCell);
  connect(mshGrid, &ui::FlexGrid::Scroll, this, &frmImportarExcel::mshGrid_Scroll);

  Text1 = new ui::TextBox(Frame2, QStringLiteral("Text1"));
  Text1->Move(240, 9240, 1215, 285);
  Text1->hide();
  connect(Text1, &ui::TextBox::KeyPress, this, &frmImportarExcel::Text1_KeyPress);

  BotonValidar = boton(Frame2, "BotonValidar", "Validar", 6120, 9240, 1575, &frmImportarExcel::BotonValidar_Click);
  BotonTemporal =
      boton(Frame2, "BotonTemporal", "Guardar Temporal", 8040, 9240, 1695, &frmImportarExcel::BotonTemporal_Click);
  BotonGuardar = boton(Frame2, "BotonGuardar", "Guardar", 10080, 9240, 1575, &frmImportarExcel::BotonGuardar_Click);
  ui::Declara_Orden(BotonGuardar, ui::ClaseOrden::Guardado);
  BotonSalir = boton(Frame2, "BotonSalir", "Salir", 12000, 9240, 1575, &frmImportarExcel::BotonSalir_Click);
  BotonValidar->setEnabled(false);
  BotonTemporal->setEnabled(false);
  BotonGuardar->setEnabled(false);
}

// Shrinks the layout for narrow screens by overriding the measures that Construye_Controles has
// set, so it must run after it. A control moved or added there needs its counterpart here if it
// would fall outside the smaller frames.
void frmImportarExcel::Aplica_Diseno_Compacto() {
  resize(ui::TwipsAPixeles(12000), ui::TwipsAPixeles(9000));
  Frame1->SetWidth(11415);
  Frame3->SetWidth(11415);
  Frame2->SetWidth(11535);
  Frame2->SetHeight(8040);
  Command1->SetLeft(6240);
  BotonExtraer->SetLeft(8040);
  BotonAyuda->SetLeft(9720);
  txtRutaArchivo->SetWidth(3495);
  Label5->SetWidth(11055);
  mshGrid->SetWidth(11400);
  mshGrid->SetHeight(4695);
  Text1->SetTop(7560);
  const std::array<std::pair<ui::CommandButton*, int>, 4> abajo{
      {{BotonValidar, 3720}, {BotonTemporal, 5640}, {BotonGuardar, 7680}, {BotonSalir, 9600}}};
  for (const auto& [b, izquierda] : abajo) b->Move(izquierda, 7560);
}

// The rest of the form picks these texts by position, counted from 0, so a new one belongs at the
// end: inserting in the middle would shift the later messages. Entries 8 and 9 are two halves
// around the error count, giving for a total of 3 "... se encontraron 3 errores, por favor ...".
void frmImportarExcel::Carga_Mensajes() {
  sMensajes = {
      QString::fromUtf8("Presione 'Buscar' para seleccionar un archivo (Excel)."),
      QString::fromUtf8("Cargando información previamente guardada, espere un momento por favor..."),
      QString::fromUtf8("Presione 'Extraer' para importar la información."),
      QString::fromUtf8("La información de la tabla actual será reemplazada por la de que se encuentre "
                        "en el archivo de Excel seleccionado. ") +
          core::kRetornoCarro + core::kRetornoCarro + QString::fromUtf8("¿Desea continuar?"),
      QString::fromUtf8("La información se está importando, espere un momento por favor..."),
      QString::fromUtf8(
          "El archivo seleccionado no cumple con el formato de importación, el documento no tiene 8 hojas."),
      QString::fromUtf8("La información se está validando, espere un momento por favor..."),
      QString::fromUtf8("No se encontró la clave del sistema."),
      QString::fromUtf8("La información ha sido validada, se encontraron "),
      QString::fromUtf8(" errores, por favor verifique las celdas marcadas. "
                        "Puede guardar la tabla actual de manera temporal, pero aún no se verá reflejada en "
                        "la sección 4.3. "),
      QString::fromUtf8("La información ha sido validada, no se encontraron errores. "
                        "Puede guardar la tabla actual de manera temporal, o bien guardarla definitivamente "
                        "en la sección 4.3. "),
      QString::fromUtf8("Se guardará de manera temporal la información de la tabla para que posteriormente "
                        "la pueda revisar, "
                        "esta información NO se verá reflejada en la sección 4.3. ") +
          core::kRetornoCarro +
          QString::fromUtf8(
              "Advertencia: Se sobreescribirá la información temporal previamente almacenada. ") +
          core::kRetornoCarro + core::kRetornoCarro +
          QString::fromUtf8("NOTA: La información temporal se cargará automáticamente la próxima vez que "
                            "ingrese a este módulo.") +
          core::kRetornoCarro + core::kRetornoCarro + QString::fromUtf8("¿Desea continuar?"),
      QString::fromUtf8("Guardando información temporal, por favor espere un momento..."),
      QString::fromUtf8("La información se ha guardado de manera temporal y estará disponible la próxima vez "
                        "que ingrese en esta sección."),
      QString::fromUtf8("La información de la Sección 4.3 será reemplazada.") + core::kRetornoCarro +
          core::kRetornoCarro + QString::fromUtf8("¿Desea continuar?"),
      QString::fromUtf8("Guardando información, por favor espere un momento..."),
      QString::fromUtf8("No se encontró el archivo para generar el formato."),
      QString::fromUtf8("La información se ha guardado correctamente."),
      QString::fromUtf8("Seleccione una ruta para guardar el formato de la sección 4.3"),
      QString::fromUtf8("No se pudo importar la información, por favor inténtelo de nuevo."),
      QString::fromUtf8("La información se ha importado correctamente, a continuación se realizará"
                        " la validación de los datos."),
      QString::fromUtf8("No se puede reconocer el archivo seleccionado."),
      QString::fromUtf8("No se pudo guardar la información."),
      QString::fromUtf8("No se encontró información para importar, revise los números de autorización."),
      QString::fromUtf8("La información que no se haya guardado no se conservará.") + core::kRetornoCarro +
          core::kRetornoCarro + QString::fromUtf8("¿Desea salir?"),
      QString::fromUtf8(
          "ADVERTENCIA: Excel eliminará los registros completamente duplicados en su documento.") +
          core::kRetornoCarro + core::kRetornoCarro + QString::fromUtf8("¿Desea continuar?"),
  };
}

void frmImportarExcel::Formato_Grid() {
  mshGrid->Clear();
  mshGrid->SetCols(kColumnasImportacion);
  // One header row and one empty data row. The filling loops insert above that empty row and cut
  // it off afterwards with SetRows.
  mshGrid->SetRows(2);
  mshGrid->SetForeColor(long(core::G().gdColorLetraCelda));
  for (int c = 0; c < kColumnasImportacion; ++c) {
    mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kColumnasImportarExcel[size_t(c)].titulo));
    mshGrid->SetFixedAlignment(c, ui::FlexGrid::flexAlignCenterCenter);
  }
  mshGrid->SetFixedRows(1);
  mshGrid->SetFixedCols(2);
  for (int c = 0; c < kColumnasImportacion; ++c) mshGrid->SetColWidth(c, kColumnasImportarExcel[size_t(c)].ancho);
}

void frmImportarExcel::Colorea_Celda(int fila, int columna, long color) {
  mshGrid->Pinta_Celda_Actual(fila, columna, color);
}

// With painting suspended, shows the grid once from `fila` on, so the user sees a long walk advance.
void frmImportarExcel::Muestra_Avance(int fila) {
  // Painting is off again on return, so the caller must have suspended it beforehand and has to
  // turn it back on when its own loop ends.
  mshGrid->SetRedraw(true);
  mshGrid->SetTopRow(fila);
  mshGrid->Refresh();
  mshGrid->SetRedraw(false);
}

// The review grid's data rows, as the validation and the saves take them.
std::vector<FilaImportada> frmImportarExcel::Filas_Grid() const {
  // The header row is left out, so grid row 1 becomes index 0; the max keeps a grid without rows
  // from giving a negative size.
  std::vector<FilaImportada> filas(size_t(std::max(0, mshGrid->Rows() - 1)));
  for (int r = 1; r < mshGrid->Rows(); ++r)
    for (int c = 0; c < kColumnasImportacion; ++c) filas[size_t(r - 1)][size_t(c)] = mshGrid->TextMatrix(r, c);
  return filas;
}

// Inserts `campos` as grid row `fila`; every hundred rows the grid shows the newest ones.
void frmImportarExcel::Inserta_Renglon(int fila, const QStringList& campos) {
  // Row 101 is the first to trigger this, since (101 - 1) % 100 is 0, and it shows row 100, the
  // last one already inserted. The test for fila > 1 leaves out row 1, whose remainder is 0 too
  // but which has no data row before it.
  if (fila > 1 && (fila - 1) % kPasoRepintado == 0) Muestra_Avance(fila - 1);
  // AddItem takes the cells of a row as one tab-separated text, so a field must not contain a tab
  // or the cells after it would move one column to the right.
  mshGrid->AddItem(campos.join(u'\t'), fila);
}

// Prepares the form and resumes a staged import if the report has one. The messages and the grid
// format come first because the branches below already use them. Without staged rows the grid
// stays hidden and the form waits for a file.
void frmImportarExcel::Form_Load() {
  if (ui::Forma* tabla = ui::Forms::Busca(QStringLiteral("frmTabla4_3"))) tabla->SetEnabled(false);
  // The layout is chosen once, at load: a screen 800 wide gets the compact one, a screen 1024 wide
  // the normal one. When no primary screen is reported the normal layout stays.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen(); pantalla && pantalla->geometry().width() < 960)
    Aplica_Diseno_Compacto();
  Carga_Mensajes();
  Formato_Grid();

  // The staged rows come back together with their rejected cells, so the validation below can
  // treat them as it would right after an extraction.
  const std::vector<FilaImportada> guardadas =
      Lee_Temporal_43(core::G().gdbBase, core::G().gsReporte[0], &rechazadas_);
  if (guardadas.empty()) {
    Label5->SetCaption(sMensajes[0]);
    return;
  }
  mshGrid->show();
  mshGrid->SetRedraw(false);
  Label5->SetCaption(sMensajes[1]);
  BotonValidar->setEnabled(true);
  int i = 1;
  for (const FilaImportada& f : guardadas) Inserta_Renglon(i++, QStringList(f.begin(), f.end()));
  // After the loop i is one more than the number of rows, which is the row count including the
  // header. With 3 staged rows the grid has 5 rows, i is 4, and the leftover empty row at the
  // bottom is dropped.
  mshGrid->SetRows(i);
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  BotonValidar_Click();
}

// Runs on leaving with or without a save. The table form is enabled before its reload is called,
// and the call is skipped when nobody has set Recarga_Tabla.
void frmImportarExcel::Form_Unload(int& /*Cancel*/) {
  if (ui::Forma* tabla = ui::Forms::Busca(QStringLiteral("frmTabla4_3"))) tabla->SetEnabled(true);
  if (Recarga_Tabla) Recarga_Tabla();
}

void frmImportarExcel::Command1_Click() {
  ui::DialogoArchivo d;
  d.filtro = QStringLiteral("Archivos de excel|*.xlsx");
  const QString ruta = ui::ServicioUI::Actual().AbreArchivo(d);
  // Setting the text comes before enabling Extraer because the Change handler disables that
  // button. After a cancelled dialog the path is empty and the button stays disabled.
  txtRutaArchivo->SetText(ruta);
  if (!ruta.isEmpty()) {
    BotonExtraer->setEnabled(true);
    Label5->SetCaption(sMensajes[2]);
  }
}

// A path changed by hand disables the extraction; within this form it is Command1_Click that
// enables it again, after a file has been picked in the dialog.
void frmImportarExcel::txtRutaArchivo_Change() {
  BotonExtraer->setEnabled(false);
  Label5->SetCaption(sMensajes[0]);
}

void frmImportarExcel::BotonExtraer_Click() {
  // A newly formatted grid has two rows, the header and an empty one, so the question about
  // replacing the contents is asked from three rows up.
  if (mshGrid->Rows() > 2 && ui::MsgBox(sMensajes[3], ui::vbYesNo, QString()) != ui::vbYes) return;
  Label5->SetCaption(sMensajes[4]);
  // The old rows go before the workbook is read, so a failed reading leaves an empty grid and not
  // the rows of the previous import.
  Formato_Grid();

  // The rows are read from the workbook without changing it: repeated rows are left out in
  // memory, so there is nothing to warn about before the file is opened.
  std::vector<FilaImportada> filas;
  QString detalle;
  // A workbook of many texts takes seconds to read, and the reading holds the window: the status
  // line is painted at once and says how far it went.
  auto avance = [this](int porcentaje) {
    Label5->SetCaption(sMensajes[4] + QStringLiteral(" (%1 % del libro leído)").arg(porcentaje));
    Label5->repaint();
  };
  // Shows 0 % before the reader has reported anything, as opening the workbook may already take a
  // while.
  avance(0);
  const LecturaLibro lectura = Lee_Libro_43(txtRutaArchivo->Text(), &filas, &detalle, &rechazadas_, avance);
  if (lectura != LecturaLibro::Leido) {
    // Index into sMensajes: too few sheets gives 5, an unrecognised or oversized workbook 21,
    // other failures 19. Missing modality sheets bypass the index and show the reader's text
    // instead, while ValorError and Excede show the general message first and the reader's text
    // after it.
    const int entrada = lectura == LecturaLibro::PocasHojas                                        ? 5
                        : lectura == LecturaLibro::NoReconocido || lectura == LecturaLibro::Excede ? 21
                                                                                                   : 19;
    // Sheets not named as the format names them are told apart by name: which are missing, and
    // what the workbook has instead.
    const QString aviso = lectura == LecturaLibro::SinHojasModalidad ? detalle : sMensajes[entrada];
    ui::MsgBox(aviso);
    Label5->SetCaption(aviso);
    // The general message does not say which cell or which limit; the reader's own text does.
    if (lectura == LecturaLibro::ValorError || lectura == LecturaLibro::Excede) ui::MsgBox(detalle, ui::vbExclamation);
    Formato_Grid();
    return;
  }
  mshGrid->show();
  mshGrid->SetRedraw(false);
  int n = 0;
  for (const FilaImportada& f : filas) Inserta_Renglon(++n, QStringList(f.begin(), f.end()));
  // The empty row left by Formato_Grid is cut off here. When the reading gave no rows, n is 0 and
  // the header alone remains, which the row count test below turns into the "nothing to import"
  // message.
  mshGrid->SetRows(n + 1);
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  if (mshGrid->Rows() > 1) {
    ui::MsgBox(sMensajes[20]);
    BotonValidar_Click();
  } else {
    ui::MsgBox(sMensajes[23]);
  }
}

void frmImportarExcel::BotonAyuda_Click() {
  ui::ServicioUI::Actual().AbreDocumento(sys::Ruta_Aplicacion(QStringLiteral("\\Manual_Seccion_4_3.pdf")));
}

// The question covers this button; the unload after a successful final save goes ahead without it.
void frmImportarExcel::BotonSalir_Click() {
  if (ui::MsgBox(sMensajes[24], ui::vbYesNo | ui::vbExclamation, QStringLiteral("Salir")) == ui::vbYes) Unload();
}

// Validates the grid in place: cleaned and canonical texts, cell colours, error counts, status
// and buttons. False when the report key is missing or a catalogue query failed.
bool frmImportarExcel::Valida_Grid() {
  // The button is disabled while the validation runs. If the report key is blank it stays
  // disabled, since repeating the validation could not succeed without a key.
  BotonValidar->setEnabled(false);
  Label5->SetCaption(sMensajes[6]);
  if (core::G().gsReporte[0].trimmed().isEmpty()) {
    ui::MsgBox(sMensajes[7]);
    Label5->SetCaption(sMensajes[7]);
    return false;
  }
  std::vector<FilaImportada> filas = Filas_Grid();
  Validacion v;
  try {
    // The rows are corrected in place, which is why their texts are written back to the grid
    // below. A failure here leaves by exception and not by a false result: the catch restores the
    // button and status line, then passes the error on to the caller.
    v = Valida_Filas_43(core::G().gdbBase, filas, &rechazadas_);
  } catch (...) {
    BotonValidar->setEnabled(true);
    Label5->SetCaption(QString());
    throw;
  }
  mshGrid->SetRedraw(false);
  for (int r = 1; r < mshGrid->Rows(); ++r) {
    const size_t i = size_t(r - 1);
    for (int c = 0; c < kColumnasImportacion; ++c) {
      mshGrid->SetTextMatrix(r, c, filas[i][size_t(c)]);
      // Column 1 gets its text like the others, but its colour depends on the row's error count
      // and is set after the inner loop.
      if (c == 1) continue;
      Colorea_Celda(r, c, v.marcadas[i][size_t(c)] ? kCeldaConError : kBlancoImportarExcel);
      // Tested at column 0 so that it happens once per row; rows 100, 200 and so on bring the grid
      // forward while painting is suspended.
      if (c == 0 && r % kPasoRepintado == 0) Muestra_Avance(r);
    }
    Colorea_Celda(r, 1, v.errores[i] == 0 ? kRenglonLimpio : kRenglonConErrores);
  }
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();

  BotonValidar->setEnabled(true);
  // Decides what may be saved: a grid with only its header allows nothing, rows with errors allow
  // the staging copy, and rows without errors allow both saves. BotonGuardar_Click relies on the
  // enabled state set here to learn the outcome.
  if (mshGrid->Rows() < 2) {
    Label5->SetCaption(QString());
    BotonTemporal->setEnabled(false);
    BotonGuardar->setEnabled(false);
  } else if (v.total == 0) {
    Label5->SetCaption(sMensajes[10]);
    BotonTemporal->setEnabled(true);
    BotonGuardar->setEnabled(true);
  } else {
    Label5->SetCaption(sMensajes[8] + QString::number(v.total) + sMensajes[9]);
    BotonTemporal->setEnabled(true);
    BotonGuardar->setEnabled(false);
  }
  return true;
}

void frmImportarExcel::BotonValidar_Click() { Valida_Grid(); }

// Stores the grid as it stands, errors included and without validating again, along with the
// rejected cells so that a later session still knows them. Confirmation is requested when the
// report already has staged rows, because they will be overwritten.
void frmImportarExcel::BotonTemporal_Click() {
  if (mshGrid->Rows() <= 1) return;
  db::Database& base = core::G().gdbBase;
  const QString reporte = core::G().gsReporte[0];
  try {
    db::Recordset rs = base.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM MANRP_TEMPORAL WHERE manr_temp_clve_sis = ?"), {reporte}, db::dbOpenSnapshot);
    const bool hayGuardadas = rs.Fields(0).Value().toInt() > 0;
    // Closed before the question, so no recordset stays open while the user decides.
    rs.Close();
    if (hayGuardadas && ui::MsgBox(sMensajes[11], ui::vbYesNo, QString()) != ui::vbYes) return;
    Label5->SetCaption(sMensajes[12]);
    std::vector<FilaImportada> filas = Filas_Grid();
    Guarda_Temporal_43(base, reporte, filas, &rechazadas_);
  } catch (const std::exception&) {
    ui::MsgBox(sMensajes[22]);
    Label5->SetCaption(sMensajes[22]);
    return;
  }
  ui::MsgBox(sMensajes[13]);
  Label5->SetCaption(sMensajes[13]);
}

// Saves to table 4.3 in a fixed order: validation, confirmation, format workbook, destination,
// then the writes. Each step before the writes can end the save with table 4.3 still unchanged.
void frmImportarExcel::BotonGuardar_Click() {
  if (mshGrid->Rows() <= 1) return;
  auto falla = [this](const QString& descripcion) {
    ui::MsgBox(sMensajes[22]);
    ui::MsgBox(descripcion);
    Label5->SetCaption(sMensajes[22]);
  };
  try {
    // Validated again because cells may have been edited since the last validation, and editing
    // does not disable Guardar. A false result needs no message here, as Valida_Grid has already
    // shown one.
    if (!Valida_Grid()) return;
  } catch (const std::exception& e) {
    falla(ui::Descripcion_Error_Sistema(e));
    return;
  }
  // Valida_Grid also returns true when it found errors; the button's state tells the two cases
  // apart.
  if (!BotonGuardar->isEnabled()) return;
  if (ui::MsgBox(sMensajes[14], ui::vbYesNo, QString()) != ui::vbYes) return;
  Label5->SetCaption(sMensajes[15]);

  // An export copy that an earlier failed save left in the application folder goes.
  QFile::remove(sys::Ruta_Aplicacion(QStringLiteral("\\Formato_Secc4_3_TEMP.xlsx")));
  auto sinFormato = [this] {
    ui::MsgBox(sMensajes[16]);
    Label5->SetCaption(sMensajes[16]);
  };
  if (!sys::Existe_Archivo(QStringLiteral("\\Formato_Secc4_3.xlsx"))) return sinFormato();
  hoja::FallaLibro tipo = hoja::FallaLibro::Ninguna;
  QString detalle;
  auto libro = hoja::LibroXlsx::Abre(sys::Ruta_Aplicacion(QStringLiteral("\\Formato_Secc4_3.xlsx")), &tipo, &detalle);
  std::array<int, kHojasTabla43.size()> hojas{};
  // A workbook that cannot be opened, has too few sheets or lacks the modality sheets is reported
  // in the same way as an absent one. The sheet positions in hojas serve just for this check; the
  // export receives the workbook itself.
  if (!libro || libro->Hojas() < int(kHojasTabla43.size()) || !Hojas_Modalidad_43(*libro, &hojas, nullptr))
    return sinFormato();

  // Where the export goes is asked before anything is written, so no transaction waits on the
  // dialog; cancelling it leaves table 4.3 as it was.
  ui::DialogoArchivo d;
  d.filtro = QStringLiteral("Archivos de excel (*.xlsx)|*.xlsx");
  d.nombreArchivo = core::G().gsNombreArchivosTramite;
  d.titulo = QString::fromUtf8("Guardar la información importada a la sección 4.3 en formato de Excel");
  d.extensionPorDefecto = QStringLiteral("xlsx");
  const QString destino = ui::ServicioUI::Actual().GuardaArchivo(d);
  if (destino.isEmpty()) {
    ui::MsgBox(sMensajes[18]);
    Label5->SetCaption(sMensajes[18]);
    return;
  }

  // Read after the validation, so the rows hold the corrected texts that were written back to the
  // grid.
  std::vector<FilaImportada> filas = Filas_Grid();
  const int totalFilas = mshGrid->Rows();
  try {
    db::Transaccion transaccion(core::G().gdbBase);
    Escribe_Tabla43_Importada(core::G().gdbBase, core::G().gsReporte[0], filas, *libro, [&](int hoja, int fila) {
      Label5->SetCaption(QStringLiteral("PROCESADO: Hoja %1, %2 de %3 filas...").arg(hoja).arg(fila).arg(totalFilas));
    });
    // The export takes the place of a file already at that path only once it is complete, and
    // that file comes back if the database does not keep the rows.
    const QByteArray datos = libro->Datos();
    // Thrown so that an export without content takes the same route as a database failure: the
    // catch reports it and Commit is not reached.
    if (datos.isEmpty()) throw std::runtime_error(hoja::LibroXlsx::kNoSeFormo.toStdString());
    // Declared after the transaction, so if something throws it is destroyed first: the export is
    // dealt with before the transaction ends.
    sys::ReemplazoArchivo exportacion(destino);
    if (!exportacion.Escribe(datos, &detalle)) throw std::runtime_error(detalle.toStdString());
    Label5->SetCaption(sMensajes[17]);
    // The order matters: the export is in place before the commit, and it is confirmed after it. A
    // failed write therefore never reaches Commit, and a failed commit never reaches Confirma. The
    // success text set just above is replaced by falla in that case.
    transaccion.Commit();
    exportacion.Confirma();
  } catch (const std::exception& e) {
    falla(ui::Descripcion_Error_Sistema(e));
    return;
  }
  Formato_Grid();
  ui::MsgBox(sMensajes[17]);
  // Closing runs Form_Unload, which reloads the table form so that it shows the rows just saved.
  Unload();
}

void frmImportarExcel::mshGrid_DblClick() {
  // The header row and columns 0 to 3 cannot be edited; the first editable column is 4, the
  // generator's registration number.
  if (mshGrid->Col() <= 3 || mshGrid->Row() <= 0) return;
  // The edited cell is remembered so that mshGrid_LeaveCell can tell whether the text still
  // belongs to the current cell.
  nFilaEdicion = mshGrid->Row();
  nColEdicion = mshGrid->Col();
  // The cell's position is relative to the grid, so the grid's own offset within Frame2 is added
  // to place the editor over it.
  Text1->Move(mshGrid->Left() + mshGrid->CellLeft(), mshGrid->Top() + mshGrid->CellTop(), mshGrid->CellWidth(),
              mshGrid->CellHeight());
  Text1->SetText(mshGrid->Text());
  Text1->show();
  Text1->raise();
  Text1->SetFocus();
}

// Commits the open editor, both when the current cell changes and when Enter calls it directly. It
// depends on the edited cell still being the current one; if it is not, the text is dropped.
void frmImportarExcel::mshGrid_LeaveCell() {
  if (!Text1->isVisible()) return;
  // Unchanged text is not written, so the cell keeps its colour and its rejected mark when the
  // user merely looked at it.
  if (Text1->Text() != mshGrid->Text() && mshGrid->Row() == nFilaEdicion && mshGrid->Col() == nColEdicion) {
    mshGrid->SetText(Text1->Text());
    mshGrid->SetCellBackColor(kCeldaEditada);
    // The new text replaces the rejected workbook value, so the mark goes. Grid row 5, column 21
    // is stored as {4, 21}.
    rechazadas_.erase({size_t(nFilaEdicion - 1), nColEdicion});
  }
  Text1->SetText(QString());
  Text1->hide();
}

// The editor does not move with the grid and would end up over another cell. Hiding it discards
// the typed text, since mshGrid_LeaveCell ignores a hidden editor.
void frmImportarExcel::mshGrid_Scroll() {
  if (Text1->isVisible()) Text1->hide();
}

void frmImportarExcel::Text1_KeyPress(int& KeyAscii) {
  // Esc (27) hides the editor and leaves the cell as it was; Enter (13) commits without moving to
  // another cell. Setting the key to 0 keeps the text box from processing it further.
  if (KeyAscii == 27) {
    KeyAscii = 0;
    Text1->hide();
  } else if (KeyAscii == 13) {
    KeyAscii = 0;
    mshGrid_LeaveCell();
  }
}

}  // namespace zqv::sec4
