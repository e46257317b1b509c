/*
 * Lets the user edit a report's fixed sources of noise and vibration in a grid that is loaded and
 * saved as a whole. A key on a cell opens a list, a dialog or the shared text box, depending on
 * the column, and the text box writes to the cell with each change. Adding and deleting rows touch
 * the grid alone; the database changes on saving, when the complete rows replace the stored ones
 * and are read back. cambios_ holds the state of the last load, which is how unsaved edits are
 * noticed on closing.
 */
#include "sections/sec4/estatal/manejo/frmRuidVib1.h"

#include <QSignalBlocker>
#include <array>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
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
#include "dialogs/frmLista2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/MensajesEstatales.h"

namespace zqv::sec4 {
namespace {

using ruido::kColumnas;
using ui::FlexGrid;

// Rows 0 and 1 are headings. The grid keeps at least one data row, so it never has fewer than 3
// rows.
constexpr int kPrimeraFila = 2;
constexpr int kAltoRenglon = 315;
constexpr long kModificado = 16703719;
constexpr long kRepetido = static_cast<long>(0x80000018);

// Describes one grid column; the position in kColumnasGrid is the column number. titulo0 goes into
// heading row 0 and titulo1 into row 1.
struct Columna {
  const char* titulo0;
  const char* titulo1;
  int ancho;
  int largo;  // the text editor's limit; 0 where another editor serves the column
};
// Neighbouring columns share these texts because row 0 merges cells only where the text is equal.
constexpr const char* kFuente = "Fuente fija (Indicar si es generadora de ruido o vibración)";
constexpr const char* kLimite = "Límite máximo permisible";
constexpr const char* kNivel = "Nivel detectado";
const std::array<Columna, kColumnas> kColumnasGrid = {{
    {"", "", 285, 0},
    {"Nombre de la fuente fija", "", 1805, 45},
    {kFuente, "Ruido", 800, 1},
    {kFuente, "Vibración", 800, 1},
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

// What the text box accepts outside the two mark columns. Backspace, Enter and Escape are dealt
// with before this set is consulted.
const QString kTeclasTexto = QStringLiteral(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ.&-/:");

using core::Codigo_De_Elemento;

}  // namespace

frmRuidVib1::frmRuidVib1()
    : Forma(QStringLiteral("frmRuidVib1"), true),
      cambios_([this] { return core::Contenido_Grid(*mshGrid, kPrimeraFila); }) {
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Construye_Controles();
}

frmRuidVib1::~frmRuidVib1() = default;

void frmRuidVib1::Construye_Controles() {
  SetCaption(QStringLiteral("GENERACIÓN DE EMISIÓN DE RUIDO O VIBRACIONES"));
  resize(ui::TwipsAPixeles(15100), ui::TwipsAPixeles(7400));
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"),
                             QStringLiteral("Generación de emisiones o vibraciones"));
  QFont negrita = lblTitulo2->font();
  negrita.setBold(true);
  lblTitulo2->setFont(negrita);
  lblTitulo2->Move(120, 90, 14700, 300);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 480, 14800, 6000);
  mshGrid->SetWordWrap(true);
  // Gives the shared editor this form's own steps, from adding a row to handling the keys of the
  // text box. Its repeat key and its check both go through Celdas_Renglon, as the save does, so
  // all three see the same cells.
  estatal::PoliticaEstatal politica;
  // Only column 0 is fixed here, so data begins at column 1.
  politica.primeraColumna = 1;
  politica.marcaModificado = kModificado;
  politica.nombreLista = QStringLiteral("lstTipoRuido");
  politica.Agrega_Renglon = [this] { Agrega_Renglon_a_Grid(); };
  politica.Recarga = [this] { Llena_Ruido_Vibraciones(); };
  politica.Tecla = [this](int& k) { mshGrid_KeyPress(k); };
  politica.Revisa_Renglon = [this](int fila) { return Revisa_Renglon_Completo(fila); };
  politica.Clave_Renglon = [this](int fila) { return ruido::Clave_Renglon(Celdas_Renglon(fila)); };
  politica.txtDato1_Change = [this] { txtDato1_Change(); };
  politica.txtDato1_KeyPress = [this](int& k) { txtDato1_KeyPress(k); };
  politica.Lista_Click = [this] { lstTipoRuido_Click(); };
  Edicion = new estatal::EdicionEstatal(*this, *mshGrid, politica);
  // These two members are second names for controls that Edicion made, so they can be set only
  // after it exists.
  txtDato1 = Edicion->txtDato1;
  lstTipoRuido = Edicion->lista;
  // Parked at 30000 twips, far beyond the form's right measure of height, 7400, until a cell in
  // column 4 calls for the list.
  lstTipoRuido->Move(0, 30000, 3600, 900);

  // The buttons show their standard pictures; the text is their tooltip.
  ui::Crea_Comandos_Tabla(this, {120, 6600, 1380, 1300, 480},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar},
                          {[this] { cmdGuardar_Click(); }, [this] { cmdAgregar_Click(); },
                           [this] { cmdEliminar_Click(); }, {}, {}},
                          QStringLiteral("Nuevo"));
  // Cancel and close are connected straight to the shared editor, which is why their places in the
  // callback list above are empty.
  connect(cmdCancelar, &ui::CommandButton::Click, Edicion, &estatal::EdicionEstatal::cmdCancelar_Click);
  connect(cmdCerrar, &ui::CommandButton::Click, Edicion, &estatal::EdicionEstatal::cmdCerrar_Click);
  cmdSiguiente = new ui::CommandButton(this, QStringLiteral("cmdSiguiente"), QStringLiteral("Procedencia"));
  cmdSiguiente->hide();
}

void frmRuidVib1::Form_Load() {
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 256);
  Encabezados_De_Grid();
  // Each item begins with its code; lstTipoRuido_Click puts that code alone into the cell.
  for (const char* tipo : {"RO  Emisión de ruido ocasional", "RI  Emisión de ruido intermitente",
                           "RC  Emisión de ruido continua"})
    lstTipoRuido->AddItem(QString::fromUtf8(tipo));
  Llena_Ruido_Vibraciones();
}

void frmRuidVib1::Form_Unload(int&) {
  // Wraps each step on its own, so that a failure in the menu does not keep the dialogs from being
  // unloaded.
  auto calla = [](const auto& paso) {
    try {
      paso();
    } catch (...) {
      // Closing goes on whatever the menu or a dialog says.
    }
  };
  calla([] { core::Habilita_Secciones_Menu(true, -1); });
  // A dialog that was never opened has a null pointer here, and one already closed is no longer
  // loaded; both are passed over.
  for (auto* dialogo : {dlgControl_.get(), dlgZona_.get()})
    if (dialogo && dialogo->Cargada()) calla([&] { dialogo->Unload(); });
}

// Gives null for columns other than 6 and 7, and also for those two while their dialog has not
// been created.
dialogos::frmLista2* frmRuidVib1::Dialogo_Columna(int columna) const {
  return columna == 6 ? dlgControl_.get() : columna == 7 ? dlgZona_.get() : nullptr;
}

// Rebuilds the empty layout: two heading rows and one data row, with the current cell at its first
// data column. Signals are blocked because setting the alignment means moving the current cell.
void frmRuidVib1::Encabezados_De_Grid() {
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->Clear();
  // Shrinking to one cell comes first and the fixed counts last, since two fixed rows need a grid
  // that already has more than two.
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetCols(kColumnas);
  mshGrid->SetRows(kPrimeraFila + 1);
  mshGrid->SetFixedCols(1);
  mshGrid->SetFixedRows(kPrimeraFila);
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  for (int c = 0; c < kColumnas; ++c) {
    mshGrid->SetTextMatrix(0, c, QString::fromUtf8(kColumnasGrid[c].titulo0));
    mshGrid->SetColWidth(c, kColumnasGrid[c].ancho);
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    for (int r = 0; r < kPrimeraFila; ++r) {
      // The alignment applies to the current cell, hence the move before it.
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellAlignment(FlexGrid::flexAlignCenterCenter);
    }
    mshGrid->SetTextMatrix(1, c, QString::fromUtf8(kColumnasGrid[c].titulo1));
  }
  // Taller than two lines: the longest titles wrap to three.
  mshGrid->SetRowHeight(0, 3 * kAltoRenglon);
  mshGrid->SetRowHeight(1, 2 * kAltoRenglon);
  mshGrid->SetRowHeight(kPrimeraFila, kAltoRenglon);
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(1);
}

// Discards what the grid shows and fills it from the database. It serves the opening of the form,
// the reload after a save and the shared editor's own reloads.
void frmRuidVib1::Llena_Ruido_Vibraciones() {
  const core::LlenadoEntero llenado(*this);
  Edicion->Limpia_Controles_Edicion();
  Encabezados_De_Grid();
  auto& g = core::G();
  const QList<ruido::Celdas> filas = ruido::Lee_Ruido_Vibraciones(g.gdbBase, g.gsReporte[0]);
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->SetRedraw(false);
  // The grid is sized once for all the sources: the first goes into the layout's empty row, every
  // further one gets the height of an added row.
  if (filas.size() > 1) mshGrid->SetRows(kPrimeraFila + int(filas.size()));
  for (int i = 0; i < int(filas.size()); ++i) {
    const int fila = kPrimeraFila + i;
    if (i > 0) {
      mshGrid->SetRowHeight(fila, kAltoRenglon);
      mshGrid->SetTextMatrix(fila, 0, QString());
    }
    for (int k = 1; k < kColumnas; ++k) mshGrid->SetTextMatrix(fila, k, filas[i][k]);
  }
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(1);
  mshGrid->SetTopRow(kPrimeraFila);
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  Edicion->SetModificado(false);
  // Comes after the rows are filled, so that the loaded data is the state later edits are measured
  // against.
  cambios_.Toma_Guardado();
}

bool frmRuidVib1::Modificado() const { return Edicion->Modificado(); }

void frmRuidVib1::Agrega_Renglon_a_Grid() {
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRowHeight(fila, kAltoRenglon);
  mshGrid->SetTextMatrix(fila, 0, QString());
  mshGrid->SetRow(fila);
  mshGrid->SetCol(1);
  // Scrolls only when the new row is out of view, so the rows above it otherwise stay where they
  // are.
  if (!mshGrid->RowIsVisible(fila)) mshGrid->SetTopRow(fila);
}

void frmRuidVib1::Dibujo_De_Modificado() { Edicion->Dibujo_De_Modificado(); }

// Copies a grid row into the form that the functions in ruido work on. Cell 0, the marker column,
// is left empty.
ruido::Celdas frmRuidVib1::Celdas_Renglon(int fila) const {
  ruido::Celdas c;
  for (int k = 1; k < kColumnas; ++k) c[k] = mshGrid->TextMatrix(fila, k);
  return c;
}

// Returns true when the row has gaps and colours them. A row with only the name filled gets
// columns 2 to 7 coloured. The column is restored afterwards, but the checked row stays the
// current one.
bool frmRuidVib1::Revisa_Renglon_Completo(int fila) {
  const QSignalBlocker sinEventos(mshGrid);
  const QList<int> faltan = ruido::Celdas_Faltantes(Celdas_Renglon(fila));
  const int columna = mshGrid->Col();
  mshGrid->SetRow(fila);
  for (int k : faltan) {
    mshGrid->SetCol(k);
    mshGrid->SetCellBackColor(mensajes::kColorFaltante);
  }
  mshGrid->SetCol(columna);
  return !faltan.isEmpty();
}

void frmRuidVib1::cmdGuardar_Click() {
  Edicion->Oculta_Controles_Edicion();
  if (!Edicion->Confirma_Guardado()) return;
  // The reload happens only after a successful save; after a failure it would wipe out the rows
  // the user still has to store.
  if (Guarda_Ruido_Vibraciones()) Llena_Ruido_Vibraciones();
}

// Collects the rows without gaps and replaces the report's stored sources with them. A row left
// out here is therefore not stored, and the reload removes it from the grid; with no complete row
// the report ends up without sources.
bool frmRuidVib1::Guarda_Ruido_Vibraciones() {
  QList<ruido::Celdas> completos;
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r)
    if (!Revisa_Renglon_Completo(r)) completos << Celdas_Renglon(r);
  auto& g = core::G();
  // Nothing is changed when it fails: the grid keeps the user's rows so that they can be saved again.
  return ui::Ejecuta_Orden(
      ui::ClaseOrden::Guardado, QStringLiteral("frmRuidVib1 Guarda_Ruido_Vibraciones"),
      [&] { ruido::Guarda_Ruido_Vibraciones(g.gdbBase, g.gsReporte[0], completos); },
      [](const std::exception& e) {
        core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                               core::Descripcion_Error(e) + QStringLiteral(". Ruido y vibraciones"));
        ui::MsgBox(QStringLiteral("No se pudieron guardar las fuentes de ruido y vibraciones; la información "
                                  "guardada antes no cambió.\r\n") +
                       core::Descripcion_Error(e),
                   ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se guardó la información"));
      });
}

void frmRuidVib1::cmdAgregar_Click() {
  Edicion->Oculta_Controles_Edicion();
  if (mshGrid->Row() < kPrimeraFila) {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(kPrimeraFila);
  }
  // Called for its colouring alone: the result is ignored, and a new row is added even if the
  // current one has gaps.
  Revisa_Renglon_Completo(mshGrid->Row());
  Agrega_Renglon_a_Grid();
}

// Removes the current row from the grid, asking first if it has a name. The stored sources stay as
// they are until the next save.
void frmRuidVib1::cmdEliminar_Click() {
  Edicion->Oculta_Controles_Edicion();
  const int fila = mshGrid->Row();
  if (!mshGrid->TextMatrix(fila, 1).isEmpty() &&
      ui::MsgBox(mensajes::kPreguntaEliminar, ui::vbYesNo | ui::vbQuestion, mensajes::kTituloEliminar) ==
          ui::vbNo)
    return;
  if (fila == 0) return;
  const QSignalBlocker sinEventos(mshGrid);
  // The only data row is emptied instead of removed, so there is always one to type in.
  if (mshGrid->Rows() == kPrimeraFila + 1) {
    for (int c = 1; c < kColumnas; ++c) mshGrid->SetTextMatrix(kPrimeraFila, c, QString());
    mshGrid->SetRow(kPrimeraFila);
    Dibujo_De_Modificado();
    return;
  }
  mshGrid->RemoveItem(fila);
  // After removing row 5 the current row is 4; after removing row 2 it is still 2.
  mshGrid->SetRow(fila > kPrimeraFila ? fila - 1 : kPrimeraFila);
}

// Opens the editor that belongs to the column: the list for the type in 4, a dialog for control
// and zone in 6 and 7, and the text box for the others. The opening key is passed along, so it is
// not lost as input.
void frmRuidVib1::mshGrid_KeyPress(int& KeyAscii) {
  const int columna = mshGrid->Col();
  if (!core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < kPrimeraFila) return;
  if (columna == 4) {
    // The code already in the cell is selected before the list appears, and the key is applied to
    // it afterwards.
    core::Selecciona_Elemento_Lista(*lstTipoRuido, Codigo_De_Elemento(mshGrid->Text()), true);
    core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstTipoRuido, mshGrid->Row(), columna);
    core::Inicia_Lista_Con_Tecla(*lstTipoRuido, KeyAscii);
  } else if (columna == 6 || columna == 7) {
    dialogos::Abre_Dialogo_Lista(*this, columna == 6 ? dlgControl_ : dlgZona_).Teclea_Apertura(KeyAscii);
  } else if (columna >= 1) {
    // One text box serves all these columns, so its limit has to be set before the first key
    // arrives: 45 characters for the name, but 1 for a mark.
    txtDato1->SetMaxLength(kColumnasGrid[columna].largo);
    core::Ubica_Control_En_Celda(*mshGrid, *txtDato1, mshGrid->Row(), columna);
    if (!txtDato1->isVisible() || !txtDato1->isEnabled()) return;
    txtDato1->SetFocus();
    // The opening key is the first character, through the editor's own key rules.
    core::Inicia_Editor_Texto(*txtDato1, mshGrid->Text(), KeyAscii);
    // The editor has already received the key, so it must not be processed a second time.
    KeyAscii = 0;
  }
}

void frmRuidVib1::txtDato1_Change() {
  // The box also changes when its text is cleared after it is hidden, and that change must not
  // reach the grid.
  if (!txtDato1->isVisible()) return;
  const int fila = mshGrid->Row();
  const int columna = mshGrid->Col();
  // A source makes noise or vibration, never both: marking one clears the other. Opening the
  // editor or a refused key marks nothing, and clears nothing.
  const bool marca = !txtDato1->Text().trimmed().isEmpty();
  if (columna == 2 && marca) mshGrid->SetTextMatrix(fila, 3, QString());
  if (columna == 3 && marca) mshGrid->SetTextMatrix(fila, 2, QString());
  mshGrid->SetText(txtDato1->Text().trimmed());
  Dibujo_De_Modificado();
}

// Enter moves on: from the last column, 13, to the start of the next row, adding one if there is
// none, and from other columns to the next visible one. Other keys are filtered by column.
void frmRuidVib1::txtDato1_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    txtDato1->hide();
    Edicion->mshGrid_EnterCell();
    mshGrid->SetFocus();
    return;
  }
  if (KeyAscii == ui::vbKeyReturn) {
    const int fila = mshGrid->Row();
    if (mshGrid->Col() == kColumnas - 1) {
      // Colours the gaps of the row being left but does not hold the user back.
      Revisa_Renglon_Completo(fila);
      if (fila == mshGrid->Rows() - 1) {
        Agrega_Renglon_a_Grid();
      } else {
        const QSignalBlocker sinEventos(mshGrid);
        mshGrid->SetRow(fila + 1);
        mshGrid->SetCol(1);
      }
    } else {
      mshGrid->AvanzaColVisible();
    }
    // Hidden before it is emptied. The grid is already on the next cell, so a change while the box
    // was visible would write the empty text there.
    txtDato1->hide();
    txtDato1->SetText(QString());
    mshGrid->SetFocus();
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == ui::vbKeyBack) return;
  const int columna = mshGrid->Col();
  if (columna == 2 || columna == 3) {
    // The mark columns take nothing but an X.
    core::Filtra_Tecla_Marca(KeyAscii, QLatin1Char('X'));
    return;
  }
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, kTeclasTexto);
}

void frmRuidVib1::lstTipoRuido_Click() {
  // An index below 0 means that no item is selected, so there is no code to write.
  if (lstTipoRuido->ListIndex() < 0) return;
  mshGrid->SetText(Codigo_De_Elemento(lstTipoRuido->List(lstTipoRuido->ListIndex())));
  Dibujo_De_Modificado();
}

}  // namespace zqv::sec4
