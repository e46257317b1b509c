/*
 * Lets the user edit the wastes received for management, one modality at a time, in a grid whose
 * editing goes through a shared EdicionEstatal object. The report together with modalidad_ selects
 * what is loaded, saved, deleted or opened in the transport window. A load rebuilds the grid,
 * fills it and then takes the snapshot in cambios_ that later edits are compared with. A save
 * passes on the complete rows and loads again from the database. A change of modality settles the
 * edits of the old one first, because the save still works under modalidad_.
 */
#include "sections/sec4/estatal/manejo/frmResSolid6.h"

#include <QPointer>
#include <QSignalBlocker>
#include <array>
#include <optional>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "dialogs/emergentes/frmSec4_1EstaPop2.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/EmergenteMovimiento.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/MensajesEstatales.h"
#include "sections/sec4/estatal/TextosEstatales.h"
#include "sections/sec4/estatal/manejo/frmSec4_1BEsta6.h"

namespace zqv::sec4 {
namespace {

using manejo::kColumnasResiduo;
using ui::FlexGrid;

// This column shows a picture instead of text, so loading fills the cells before it, 1 to 9.
// Column 1 has width 0 and carries the number of a stored waste; an added row has nothing there.
constexpr int kColTransporte = 10;
// Both constants serve as row heights: 315 for the first heading row and the first data row, 330
// for each data row after that.
constexpr int kAltoCombo1 = 315;
constexpr int kAltoIcboUnidad = 330;
constexpr long kBlanco = 0xFFFFFF;
// Width by column; -1 keeps the grid's default.
constexpr std::array<int, kColumnasResiduo> kAnchos = {200, 0, 2000, 2500, 2000, 0, 1400, 1400, 1400, 0, -1};
constexpr std::array<const char*, kColumnasResiduo> kEncabezados = {
    "",
    "",
    "Nombre del generador de residuos",
    "Dirección: Calle, número exterior, número interior, Colonia, Municipio, Estado, País",
    "Tipo de residuo",
    "Clasificación",
    "Clave del residuo",
    "Cantidad",
    "Unidad",
    "Frecuencia de recepción",
    "Transporte"};
// These are the same columns that the policy in Construye_Controles lists as required, so a change
// here has to be made there too. The unit in column 8 and the zero-width columns 5 and 9 may stay
// empty.
constexpr std::array<int, 5> kRequeridas = {2, 3, 4, 6, 7};

}  // namespace

// The lambda given to cambios_ reads controls that Construye_Controles creates later, in the
// constructor's body, so it must not run before that.
frmResSolid6::frmResSolid6()
    : Forma(QStringLiteral("frmResSolid6"), true), cambios_([this] {
        QStringList contenido = core::Contenido_Grid(*mshGrid, 2);
        // The authorisation number goes in front of the rows, so that changing it alone already
        // counts as an unsaved edit. It is trimmed, so blanks added at its ends do not.
        contenido.prepend(txtNumAuto->Text().trimmed());
        return contenido;
      }) {
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Construye_Controles();
}

frmResSolid6::~frmResSolid6() = default;

// Creates the controls and connects them to the shared editing objects; data is loaded later, in
// Form_Load. Measures are in twips, 1440 to the inch: at 96 pixels per inch the width of 15840
// makes 1056 pixels.
void frmResSolid6::Construye_Controles() {
  SetCaption(
      QStringLiteral("4.1.2 MANEJO DE RESIDUOS DE MANEJO ESPECIAL(RESIDUOS NO PELIGROSOS) Y RESIDUOS "
                     "SÓLIDOS URBANOS."));
  resize(ui::TwipsAPixeles(15840), ui::TwipsAPixeles(8000));
  Label2 =
      new ui::Label(this, QStringLiteral("Label2"),
                    QStringLiteral("4.1.2 Manejo de residuos de manejo especial(residuos no peligrosos) y "
                                   "residuos sólidos urbanos."));
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  Label2->Move(240, 60, 15255, 285);
  lblTitulo2 =
      new ui::Label(this, QStringLiteral("lblTitulo2"),
                    QStringLiteral("Esta tabla será llenada únicamente por las empresas prestadoras de "
                                   "servicios de manejo de residuos y deberá reportarla para cada "
                                   "autorización de manejo que tenga."));
  lblTitulo2->SetWordWrap(true);
  lblTitulo2->Move(240, 420, 15255, 480);
  lblModalidad =
      new ui::Label(this, QStringLiteral("lblModalidad"), QStringLiteral("Modalidad de manejo autorizada"));
  lblModalidad->Move(240, 1020, 3000, 285);
  cboMOMA = new ui::ComboBox(this, QStringLiteral("cboMOMA"), ui::vbComboDropdownList);
  cboMOMA->Move(3300, 960, 3600, 315);
  connect(cboMOMA, &ui::ComboBox::Click, this, &frmResSolid6::cboMOMA_Click);
  lblNumAuto =
      new ui::Label(this, QStringLiteral("lblNumAuto"), QStringLiteral("No. de autorización de manejo"));
  lblNumAuto->Move(7200, 1020, 2800, 285);
  txtNumAuto = new ui::TextBox(this, QStringLiteral("txtNumAuto"));
  txtNumAuto->Move(10050, 960, 3000, 315);
  txtNumAuto->SetMaxLength(estatal::kLargoTexto);
  connect(txtNumAuto, &ui::TextBox::KeyPress, this, &frmResSolid6::txtNumAuto_KeyPress);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(240, 1440, 15255, 4935);

  // The policy hands the shared editor the steps that belong to this form: adding a row,
  // reloading, opening an editor for a key, checking a row and building the key by which repeated
  // rows are found. The callbacks hold a pointer to the form and look up its state when they are
  // called.
  estatal::PoliticaEstatal p;
  p.columnasRequeridas = {2, 3, 4, 6, 7};
  p.numeros = {{7, {}}};
  p.Agrega_Renglon = [this] { Agrega_Renglon_a_Grid(); };
  p.Recarga = [this] { Llena_Manejo_Residuos(); };
  p.Tecla = [this](int& k) { mshGrid_KeyPress(k); };
  p.Revisa_Renglon = [this](int fila) { return Revisa_Renglon_Completo(fila); };
  p.Clave_Renglon = [this](int fila) {
    manejo::CeldasResiduo c;
    // Cell 0 stays empty in the key, as the columns are copied from 1 on.
    for (int k = 1; k < kColumnasResiduo; ++k) c[k] = mshGrid->TextMatrix(fila, k);
    return manejo::Clave_Repeticion(c);
  };
  Edicion = new estatal::EdicionEstatal(*this, *mshGrid, p);
  Herramientas = new estatal::HerramientasEstatal(*this, *mshGrid, estatal::VarianteHerramientas::Seccion,
                                                  240, 6900, 13200, 6460);
  Herramientas->Comando = [this](int i) { cmdComando_Click(i); };

  // The button members are passed by address so that they can be filled in here.
  Herramientas->Crea_Botones(
      *this, QStringLiteral("Procedencia"),
      {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar, &cmdSiguiente});
}

// The order matters: the layout and the combo's list have to exist, and modalidad_ has to be set,
// before Llena_Manejo_Residuos runs, since that call shows the modality in the combo and reads its
// rows.
void frmResSolid6::Form_Load() {
  core::Estrecha_Al_Marco(*this, {Label2, lblTitulo2, mshGrid}, {Herramientas->fmeTools});
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 255);
  Encabezados_De_Grid();
  {
    // Filling the list must not pass for a choice by the user, which would start cboMOMA_Click.
    const QSignalBlocker sinEventos(cboMOMA);
    core::Llena_Lista_Campo(*cboMOMA, QStringLiteral("SELECT ctmm_clve, ctmm_desc FROM CATTMOMA"), 1);
  }
  // The form opens on the first modality whose wastes are stored, so that stored rows are never
  // hidden behind an empty grid; with none, on storage.
  modalidad_ = manejo::Primera_Modalidad_Guardada(core::G().gdbBase, core::G().gsReporte[0]);
  if (modalidad_.isEmpty()) modalidad_ = QStringLiteral("ALM");
  // While this flag is set, cboMOMA_Click returns at once, so this first selection neither asks
  // about changes nor loads. If modalidad_ has stored data, the load below moves the combo to it.
  cargando_ = true;
  core::Selecciona_Elemento_Lista(*cboMOMA, QStringLiteral("ALM"), false);
  cargando_ = false;
  Edicion->txtDato->hide();
  Edicion->txtDato1->hide();
  Edicion->lista->hide();
  Llena_Manejo_Residuos();
}

void frmResSolid6::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Edicion->Oculta_Controles_Edicion();
}

void frmResSolid6::Form_Unload(int&) {
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
    // The menu may already be gone when the program closes.
  }
}

// The key is put together from modalidad_ at the moment of the call. For this reason cboMOMA_Click
// assigns the new modality only after the old rows have been saved or dropped; otherwise they
// would be stored under the wrong one.
manejo::Modalidad frmResSolid6::Clave() const { return {core::G().gsReporte[0], modalidad_}; }

// Brings the grid back to two heading rows and one empty data row, whatever it held before. Both a
// load and a modality without stored data start from this state.
void frmResSolid6::Encabezados_De_Grid() {
  // The loops below move the current cell over the whole grid, and those moves must not reach the
  // handlers that react to the user.
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->Clear();
  // The grid shrinks to a single cell before it grows to its final size, and the fixed counts come
  // last, because two fixed rows need a grid with more than two.
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetCols(kColumnasResiduo);
  mshGrid->SetRows(3);
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(2);
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetWordWrap(true);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kColumnasResiduo; ++c) {
      // Colour and picture are set on the current cell, so row and column have to be moved first.
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(r < 2 ? mshGrid->BackColorFixed() : 0);
      mshGrid->SetCellPicture(QPixmap());
    }
  // Row 0 merges neighbouring cells with equal text: columns 2 and 3 become one heading, and 4 to
  // 9 another.
  for (int c = 2; c <= 3; ++c) mshGrid->SetTextMatrix(0, c, QStringLiteral("Procedencia del residuo"));
  for (int c = 4; c <= 9; ++c) mshGrid->SetTextMatrix(0, c, QStringLiteral("Información del residuo"));
  for (int c = 0; c < kColumnasResiduo; ++c) {
    if (kAnchos[c] >= 0) mshGrid->SetColWidth(c, kAnchos[c]);
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    mshGrid->SetTextMatrix(1, c, QString::fromUtf8(kEncabezados[c]));
  }
  // Has to follow the loop above, which removes the picture from each cell.
  estatal::Pon_Icono_Movimiento(*mshGrid, 2, kColTransporte);
  mshGrid->SetRowHeight(0, kAltoCombo1);
  mshGrid->SetRowHeight(1, 1250);
  mshGrid->SetRowHeight(2, kAltoCombo1);
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  Herramientas->Prepara_Copia();
}

// Appends an empty row, makes its column 2 the current cell, the first one after the two fixed
// columns, and scrolls to it. Rows count from 0: a grid of 3 rows grows to 4 and the new row is
// number 3.
void frmResSolid6::Agrega_Renglon_a_Grid() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(fila);
  }
  mshGrid->SetRowHeight(fila, kAltoIcboUnidad);
  estatal::Pon_Icono_Movimiento(*mshGrid, fila, kColTransporte);
  mshGrid->SetColAlignment(8, FlexGrid::flexAlignCenterCenter);
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetCol(2);
  }
  mshGrid->SetTopRow(fila);
}

void frmResSolid6::Dibujo_De_Modificado() { Edicion->Dibujo_De_Modificado(); }

void frmResSolid6::Muestra_Modalidad(const QString& clave) {
  const QSignalBlocker sinEventos(cboMOMA);
  // The combo lists descriptions, so the key is translated first; cboMOMA_Click translates the
  // other way with Clave_Modalidad.
  core::Selecciona_Elemento_Lista(*cboMOMA, manejo::Descripcion_Modalidad(core::G().gdbBase, clave), false);
}

// Replaces what the grid shows with the stored rows of modalidad_. Without a modality, or without
// a stored authorisation for it, the method stops at the empty layout and leaves txtNumAuto as it
// is, so a caller that switches modality clears that box itself.
void frmResSolid6::Llena_Manejo_Residuos() {
  const core::LlenadoEntero llenado(*this);
  Edicion->Limpia_Controles_Edicion();
  Encabezados_De_Grid();
  if (modalidad_.isEmpty()) {
    // The empty grid is recorded as the saved state; otherwise the rows just removed would count
    // as an unsaved edit.
    cambios_.Toma_Guardado();
    return;
  }
  auto& g = core::G();
  const std::optional<QString> autorizacion = manejo::Lee_Autorizacion(g.gdbBase, Clave());
  if (!autorizacion) {
    cambios_.Toma_Guardado();
    return;
  }
  // Showing the stored modality is no choice of the user's: it must not reload again.
  Muestra_Modalidad(modalidad_);
  txtNumAuto->SetText(*autorizacion);
  txtNumAuto->SetTag(modalidad_);
  const QList<manejo::CeldasResiduo> filas = manejo::Lee_Residuos(g.gdbBase, Clave());
  mshGrid->SetRedraw(false);
  // The grid is sized once for all the wastes: the first goes into the layout's empty row, every
  // further one gets the height and picture of an added row.
  if (filas.size() > 1) {
    // Three wastes make 2 + 3 = 5 rows, with the data in rows 2, 3 and 4.
    mshGrid->SetRows(2 + int(filas.size()));
    mshGrid->SetColAlignment(8, FlexGrid::flexAlignCenterCenter);
  }
  for (int i = 0; i < int(filas.size()); ++i) {
    const int fila = 2 + i;
    if (fila > 2) {
      mshGrid->SetRowHeight(fila, kAltoIcboUnidad);
      estatal::Pon_Icono_Movimiento(*mshGrid, fila, kColTransporte);
    }
    for (int c = 1; c < kColTransporte; ++c) mshGrid->SetTextMatrix(fila, c, filas[i][c]);
  }
  mshGrid->SetRedraw(true);
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(2);
    mshGrid->SetCol(2);
  }
  mshGrid->SetTopRow(2);
  mshGrid->Refresh();
  Edicion->SetModificado(false);
  // Taken after the number and the rows are in place; a snapshot from before would make the loaded
  // data look like edits.
  cambios_.Toma_Guardado();
}

// Switches the grid to the modality chosen in the combo, or puts the combo back on the old one if
// the switch cannot go ahead.
void frmResSolid6::cboMOMA_Click() {
  if (cargando_) return;
  // Read before the question about changes, because a save reloads the grid and sets the combo
  // back to modalidad_. The choice is shown again further down.
  const QString elegida = manejo::Clave_Modalidad(core::G().gdbBase, cboMOMA->Text());
  // The edits belong to the modality on screen: they are saved under it, or dropped, before
  // another one is shown; Cancelar, or a save stopped by its checks, keeps it.
  Edicion->Oculta_Controles_Edicion();
  if (!Pregunta_Cambios()) {
    Muestra_Modalidad(modalidad_);
    return;
  }
  // The optional keeps the try block to the construction alone, while the object itself lives
  // until the method ends and so spans the load at the bottom.
  std::optional<core::LlenadoEntero> llenado;
  try {
    llenado.emplace(*this);
  } catch (...) {
    // The file held by another program: the modality on display stays, with its rows.
    Muestra_Modalidad(modalidad_);
    throw;
  }
  Muestra_Modalidad(elegida);
  // Emptied here because the load does not touch this box when the new modality has no stored
  // authorisation, and the old number would stay on screen.
  txtNumAuto->SetText(QString());
  txtNumAuto->SetTag(QString());
  modalidad_ = elegida;
  txtNumAuto->SetTag(modalidad_);
  Llena_Manejo_Residuos();
}

void frmResSolid6::txtNumAuto_KeyPress(int& KeyAscii) {
  // Enter goes through unfiltered.
  if (KeyAscii == ui::vbKeyReturn) return;
  KeyAscii = core::Filtra_Caracter(KeyAscii, 3);
}

// ---- Keys and editors ---------------------------------------------------------------------

void frmResSolid6::mshGrid_KeyPress(int& KeyAscii) {
  if (!core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < 2) return;
  // Every editor takes the key as its first: a number's first character, a list's type-ahead.
  const int tecla = KeyAscii;
  // The key is taken over by the editor, so the caller gets 0 back; the copy in tecla is what the
  // editor receives.
  KeyAscii = 0;
  Edicion->Oculta_Controles_Edicion();
  // Columns 5 and 6, the classification and the key of the waste, open only once the type in
  // column 4 is filled.
  const bool conTipo = !mshGrid->TextMatrix(mshGrid->Row(), 4).isEmpty();
  switch (mshGrid->Col()) {
    case 2:
      Edicion->Abre_Texto(*Edicion->txtDato, QStringLiteral("E"), 20, tecla);
      break;
    case 3:
      Abre_Editor_Compuesto(*this, *mshGrid, &emergentes::frmSec4_1EstaPop2::PopupNow6, tecla);
      break;
    case 4:
    case 8:
    case 9:
      Abre_Editor_General(*this, *mshGrid, mshGrid->Col(), true, tecla);
      break;
    case 5:
    case 6:
      if (conTipo) Abre_Editor_General(*this, *mshGrid, mshGrid->Col(), true, tecla);
      break;
    case 7:
      Edicion->Abre_Texto(*Edicion->txtDato, QStringLiteral("C"), 20, tecla);
      break;
    case kColTransporte:
      Abre_Transporte();
      break;
    default:
      break;
  }
}

// Opens the transports of the current row's waste, which must already be stored, since the window
// is opened by its number. An empty or non-numeric cell in column 1 gives 0; if Residuo_Guardado
// does not find the waste, the user is asked to save first.
void frmResSolid6::Abre_Transporte() {
  const int fila = mshGrid->Row();
  Edicion->Dibujo_De_Guardado(fila);
  const int residuo = mshGrid->TextMatrix(fila, 1).trimmed().toInt();
  if (!manejo::Residuo_Guardado(core::G().gdbBase, Clave(), residuo)) {
    ui::MsgBox(mensajes::kGuardeAntes, ui::vbOKOnly);
    return;
  }
  // No pointer to the window is kept in this form; Cierra_Transportes finds it again among the
  // open forms.
  auto* transportes = new frmSec4_1BEsta6();
  transportes->PopupNow(*this, mshGrid, residuo, fila, modalidad_);
}

// Closes the transport windows of one waste. Both the number and the modality have to match, as a
// window opened under another modality is not concerned.
void frmResSolid6::Cierra_Transportes(int residuo) {
  for (ui::Forma* forma : ui::Forms::Todas())
    if (auto* t = qobject_cast<frmSec4_1BEsta6*>(forma))
      if (t->ClaveResiduo() == residuo && t->Modalidad().clave == modalidad_) t->Done();
}

// ---- Checks, save and delete -----------------------------------------------------------------

bool frmResSolid6::Revisa_Renglon_Completo(int fila) {
  bool falta = txtNumAuto->Text().isEmpty();
  txtNumAuto->SetBackColor(falta ? mensajes::kColorFaltante : kBlanco);
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->SetRow(fila);
  for (int c : kRequeridas) {
    if (!mshGrid->TextMatrix(fila, c).trimmed().isEmpty()) continue;
    mshGrid->SetCol(c);
    mshGrid->SetCellBackColor(mensajes::kColorFaltante);
    falta = true;
  }
  return falta;
}

// Saves the rows without gaps under the current modality. A row left out here is not part of the
// save, so the reload after a success no longer shows it.
bool frmResSolid6::Guarda_Manejo_Residuos() {
  QList<manejo::CeldasResiduo> completos;
  for (int fila = 2; fila < mshGrid->Rows(); ++fila) {
    if (Revisa_Renglon_Completo(fila)) continue;
    manejo::CeldasResiduo c;
    for (int k = 1; k < kColumnasResiduo; ++k) c[k] = mshGrid->TextMatrix(fila, k);
    completos << c;
  }
  try {
    manejo::Guarda_Residuos(core::G().gdbBase, Clave(), txtNumAuto->Text(), completos);
  } catch (const db::ErrorArchivoBD&) {
    throw;
  } catch (const std::exception& e) {
    // Nothing was written: the rows stay in the grid to be saved again.
    core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                           core::Descripcion_Error(e) + QStringLiteral(". Dato tmp: ") + modalidad_ +
                           QStringLiteral(". dato aux: ") + txtNumAuto->Text());
    return false;
  }
  return true;
}

void frmResSolid6::cmdGuardar_Click() {
  Edicion->Oculta_Controles_Edicion();
  if (modalidad_.isEmpty()) {
    ui::MsgBox(
        QStringLiteral("Seleccione la modalidad de manejo autorizada antes de guardar la información."),
        ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Modalidad de manejo"));
    return;
  }
  // Two flags keep the outcomes apart: without a confirmation the command ends quietly, while a
  // confirmed save that returned false leads to the message at the end.
  bool confirmado = false, guardado = false;
  // A failure of the file, while checking or writing, ends the whole command: nothing was stored
  // and the grid keeps every edit, still to be saved.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frmResSolid6 cmdGuardar_Click"),
                         [&] {
                           confirmado = Edicion->Confirma_Guardado();
                           if (confirmado) guardado = Guarda_Manejo_Residuos();
                         }) ||
      !confirmado)
    return;
  if (guardado) {
    Encabezados_De_Grid();
    Llena_Manejo_Residuos();
    Herramientas->Copia_Pega_Renglon(QStringLiteral("Limpiar"));
  } else {
    ui::MsgBox(
        QStringLiteral("Se detectaron problemas en las líneas del proceso de guardado, verifique la línea "
                       "marcada.\r\nVerifique los renglones que han sido marcados."),
        ui::vbOKOnly | ui::vbCritical, QStringLiteral("Información duplicada."));
  }
}

// Removes the current row. A stored waste is deleted from the database at once, without waiting
// for a save, and its row leaves the grid only after that has worked. A row without a number is
// removed from the grid without a question.
void frmResSolid6::cmdEliminar_Click() {
  Edicion->Oculta_Controles_Edicion();
  const int fila = mshGrid->Row();
  if (fila < 2) return;
  const QString clave = mshGrid->TextMatrix(fila, 1).trimmed();
  if (!clave.isEmpty()) {
    if (ui::MsgBox(mensajes::kPreguntaEliminar, ui::vbYesNo | ui::vbQuestion, mensajes::kTituloEliminar) ==
        ui::vbNo)
      return;
    const int residuo = clave.toInt();
    // A number that does not parse gives 0 and skips the database, leaving just the grid to
    // change.
    if (residuo > 0) {
      if (!ui::Ejecuta_Orden(
              ui::ClaseOrden::Otra, QStringLiteral("frmResSolid6 cmdEliminar_Click"),
              [&] { manejo::Elimina_Residuo(core::G().gdbBase, Clave(), residuo); },
              [](const std::exception& e) {
                ui::MsgBox(
                    QStringLiteral("No se pudo eliminar el residuo; la información guardada no cambió.\r\n") +
                        core::Descripcion_Error(e),
                    ui::vbOKOnly | ui::vbCritical, QStringLiteral("No se eliminó la información"));
              }))
        return;
      // Its transports are gone: a grid still open on them would write them back.
      Cierra_Transportes(residuo);
    }
  }
  // Three rows mean a single data row. It is emptied instead of removed, so that the grid keeps a
  // row to type in.
  if (mshGrid->Rows() == 3) {
    for (int c = 1; c < kColumnasResiduo; ++c) mshGrid->SetTextMatrix(2, c, QString());
    {
      const QSignalBlocker sinEventos(mshGrid);
      mshGrid->SetRow(2);
    }
    Dibujo_De_Modificado();
    return;
  }
  mshGrid->RemoveItem(fila);
  const QSignalBlocker sinEventos(mshGrid);
  // The row above becomes current: after removing row 4 it is row 3, and after removing row 2 it
  // is again row 2.
  mshGrid->SetRow(fila > 2 ? fila - 1 : 2);
}

void frmResSolid6::cmdComando_Click(int Index) {
  // Save and delete are handed over as callbacks because they are this form's own; the shared
  // editor decides from the index what to run.
  Edicion->Comando(
      Index, [this] { cmdGuardar_Click(); }, [this] { cmdEliminar_Click(); });
}

}  // namespace zqv::sec4
