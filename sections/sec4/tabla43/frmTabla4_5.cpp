/*
 * Edits the treatments of contaminated soil of a report in a single grid. Loading resets the grid,
 * writes the stored rows and takes them as the saved state. Edits and deletions stay in the grid
 * until the save, which checks the rows, hands over the complete ones and loads the table again.
 * Treatment columns are filled from a multiple-choice list whose ticks are written to the cell as
 * they change; the others use a pop-up, an edit box or the unit list.
 */
#include "sections/sec4/tabla43/frmTabla4_5.h"

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "platform/ui/ErrorEnSistema.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/tabla43/RejillaTabla.h"
#include "sections/sec4/tabla43/TratamientosSuelo.h"
#include "sections/sec4/tabla43/UnidadCelda.h"
#include "sections/sec4/tabla43/frmTabla4_5Pop.h"

namespace zqv::sec4 {
namespace {

using ui::FlexGrid;

constexpr int kAltoRenglonTabla4_5 = 375;
// One width per column, shared by the grid and its header. Columns 5 to 12 are the eight treatment
// columns, all equally wide.
constexpr std::array<int, suelos::kColumnas> kAnchosTabla4_5 = {0,   285, 1290, 1275, 1080, 420, 420,  420, 420,
                                                420, 420, 420,  420,  945,  915, 1080, 1080};
// Treatment class of each column from 5 on, used as kClases[c - 5]: column 5 gives BL, column 8
// gives FQ, column 12 gives OT. The order must follow the letters in the header.
constexpr std::array<const char*, 8> kClases = {"BL", "QU", "QB", "FQ", "FI", "FB", "TE", "OT"};
constexpr long kBlancoTabla4_5 = ui::RGB(255, 255, 255);

// Draws a two-level header. With a height of 100 the upper boxes run from 0 to 50 and the lower
// ones from 50 to 99; columns without a group heading take the full height.
QPixmap Dibuja_EncabezadoTabla4_5() {
  EncabezadoTabla encabezado(kAnchosTabla4_5, suelos::kColumnas, 2);
  const int alto = encabezado.Alto();
  const int mitad = alto / 2;
  encabezado.Caja(2, 2, 0, alto - 1, QStringLiteral("NRG, NRA, RUPA U OTRO"));
  encabezado.Caja(3, 3, 0, alto - 1,
                  QStringLiteral("Estado y Municipio del Sitio Contaminado / Modalidad de tratamiento"));
  encabezado.Caja(4, 4, 0, alto - 1, QStringLiteral("Clave del suelo a tratar"));
  encabezado.Caja(5, 12, 0, mitad, QStringLiteral("Tipo de tratamiento"));
  const QStringList letras = {"B", "Q", "QB", "FQB", "F", "FB", "T", "O"};
  for (int i = 0; i < 8; ++i) encabezado.Caja(5 + i, 5 + i, mitad, alto - 1, letras.at(i));
  encabezado.Caja(13, 14, 0, mitad, QStringLiteral("Total de tratamiento"));
  encabezado.Caja(13, 13, mitad, alto - 1, QStringLiteral("Cantidad anual"));
  encabezado.Caja(14, 14, mitad, alto - 1, QStringLiteral("Unidad"));
  encabezado.Caja(15, 15, 0, alto - 1, QString::fromUtf8("Nombre y No. de autorización del transportista"));
  encabezado.Caja(16, 16, 0, alto - 1, QString::fromUtf8("Nombre y No. de autorización de destino final"));
  return encabezado.Imagen();
}

// The key of a list entry: its text up to the first blank; an entry without one has none.
QString Clave_Entrada(const QString& texto) {
  // A text such as "A1 Lavado" gives "A1". One that starts with a blank gives an empty key, since
  // nothing stands before it.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  return blanco < 0 ? QString() : texto.left(blanco).trimmed();
}

}  // namespace

frmTabla4_5::frmTabla4_5() : Forma(QStringLiteral("frmTabla4_5"), true) {
  Construye_Controles();
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
}

frmTabla4_5::~frmTabla4_5() = default;

// Builds the controls and ties their events to the handlers. The treatment list starts hidden;
// Abre_Tratamientos fills and places it under a cell.
void frmTabla4_5::Construye_Controles() {
  const QString titulo = QStringLiteral("4.5 TRATAMIENTO DE SUELOS CONTAMINADOS");
  SetCaption(titulo);
  resize(ui::TwipsAPixeles(12300), ui::TwipsAPixeles(7400));
  Label2 = new ui::Label(this, QStringLiteral("Label2"), titulo);
  QFont negrita = Label2->font();
  negrita.setBold(true);
  Label2->setFont(negrita);
  Label2->Move(120, 60, 11630, 285);
  lbltitulo = new ui::Label(
      this, QStringLiteral("lbltitulo"),
      QString::fromUtf8(
          "Esta tabla deberá ser elaborada por empresas prestadoras de servicio para el "
          "tratamiento o disposición final de suelos contaminados (S) y materiales semejantes a "
          "suelos contaminados"));
  lbltitulo->setWordWrap(true);
  lbltitulo->Move(120, 360, 11630, 480);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(120, 900, 11630, 5500);
  connect(mshGrid, &FlexGrid::KeyPress, this, &frmTabla4_5::mshGrid_KeyPress);

  // A double click acts as Enter; the handler needs a variable it can set to 0.
  connect(mshGrid, &FlexGrid::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    mshGrid_KeyPress(tecla);
  });
  connect(mshGrid, &FlexGrid::GotFocus, this, &frmTabla4_5::mshGrid_GotFocus);
  // An editor left open while the rows scroll would sit over another cell.
  connect(mshGrid, &FlexGrid::Scroll, this, [this] {
    Oculta_Editores();
    Limpia_Editores();
  });
  Edicion = new EdicionResiduos(*this, *mshGrid, GridResiduos::Modalidad, 11790, 900);
  Unidad = new UnidadCelda(*this, *mshGrid, 14);
  Unidad->Restablece_Color_Celda = [this] { Restablece_Color_Celda(); };
  Unidad->Entra_Celda = [this] { emit mshGrid->EnterCell(); };

  lstCATTITS =
      new ui::ListBox(this, QStringLiteral("lstCATTITS"), ui::vbListBoxStandard, ui::vbMultiSelectSimple);
  lstCATTITS->Move(0, 0, 5700, 1500);
  lstCATTITS->hide();
  // Every change of the choice counts, also unticking the entry that is already current.
  connect(lstCATTITS, &QListWidget::itemSelectionChanged, this, &frmTabla4_5::lstCATTITS_Click);
  connect(lstCATTITS, &ui::ListBox::KeyPress, this, &frmTabla4_5::lstCATTITS_KeyPress);
  connect(lstCATTITS, &ui::ListBox::LostFocus, this, [this] {
    if (lstCATTITS->isVisible()) {
      // Hidden before it is emptied: lstCATTITS_Click ignores a hidden list, so a selection change
      // raised by the clearing cannot wipe the keys already written to the cell.
      lstCATTITS->hide();
      lstCATTITS->Clear();
    }
  });

  // The standard buttons show their pictures only; the text is their tooltip.
  ui::Crea_Comandos_Tabla(this, {120, 6550, 1560, 1500, 450},
                          {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar},
                          {[this] { cmdGuardar_Click(); }, [this] { cmdAgregar_Click(); },
                           [this] { cmdEliminar_Click(); }, [this] { cmdCancelar_Click(); },
                           [this] { cmdCerrar_Click(); }},
                          QStringLiteral("Nuevo"));
  core::Configura_Botones_Forma(*this, 0);
}

// With no report open nothing is loaded or shown. The rows are read before Show, so the form
// appears already filled.
void frmTabla4_5::Form_Load() {
  if (core::G().gsReporte[0].isEmpty()) return;
  core::Muestra_Forma_Seccion(*this, false);
  Unidad->Llena(QStringLiteral("SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('3','8')"));
  Llena_Tratamientos_Suelo();
  Show();
}

void frmTabla4_5::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Oculta_Editores();
}

void frmTabla4_5::Form_Unload(int&) {
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
    // The menu may already be gone when the program closes.
  }
}

void frmTabla4_5::Configura_Grid() {
  Configura_Rejilla_Tabla(*mshGrid, kAnchosTabla4_5, kAltoRenglonTabla4_5, Dibuja_EncabezadoTabla4_5(), suelos::kColumnas);
  mshGrid->SetRow(kPrimeraFilaRejilla);
  mshGrid->SetCol(2);
  Edicion->Prepara_Copia();
}

// Used on opening, on cancelling and after a save. It does not ask about unsaved edits: they are
// replaced by the stored rows.
void frmTabla4_5::Llena_Tratamientos_Suelo() {
  const core::LlenadoEntero llenado(*this);
  Configura_Grid();
  auto& g = core::G();
  bool primera = true;
  for (const suelos::Celdas& c : suelos::Lee_Tratamientos(g.gdbBase, g.gsReporte[0])) {
    // The reset grid already has a blank data row for the first record, so rows are added from the
    // second on.
    if (!primera) Agrega_Renglon();
    primera = false;
    const int fila = mshGrid->Rows() - 1;
    for (int k = 2; k < suelos::kColumnas; ++k) mshGrid->SetTextMatrix(fila, k, c[k]);
  }
  mshGrid->SetRow(kPrimeraFilaRejilla);
  mshGrid->SetCol(2);
  // Taken last, when all the rows are in, so that a table just loaded shows no pending changes.
  cambios_.Toma_Guardado();
}

void frmTabla4_5::Agrega_Renglon() {
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRow(fila);
  // The cursor has to be on the new row before the height and colour are set, because
  // Restablece_Color_Celda acts on the current cell.
  mshGrid->SetCol(1);
  mshGrid->SetRowHeight(fila, kAltoRenglonTabla4_5);
  Restablece_Color_Celda();
  // Rows are also added during the load, when the form may not be on screen yet; the focus is
  // asked for only if the grid can take it.
  if (mshGrid->isEnabled() && mshGrid->isVisible()) mshGrid->SetFocus();
}

// Marks the row as modified even when the cell was already white; only the repainting depends on
// the colour.
void frmTabla4_5::Restablece_Color_Celda() {
  if (mshGrid->CellBackColor() != kBlancoTabla4_5) mshGrid->SetCellBackColor(kBlancoTabla4_5);
  core::Marca_Renglon_Modificado(*mshGrid, mshGrid->Row(), mshGrid->Col());
}

// Index k of the copy is grid column k. Marks the cells lacking and returns true if there are any.
bool frmTabla4_5::Verifica_Renglon_Incompleto(int fila) {
  suelos::Celdas c;
  for (int k = 2; k < suelos::kColumnas; ++k) c[k] = mshGrid->TextMatrix(fila, k);
  return Marca_Faltantes(*mshGrid, fila, suelos::Celdas_Faltantes(c));
}

// Only columns 2 to 4 enter the key. Two rows that agree in these repeat each other even if their
// treatments or quantities differ.
bool frmTabla4_5::Verifica_Datos_Repetidos() {
  return Marca_Repetidos(*mshGrid, kPrimeraFilaRejilla, [this](int r) {
    suelos::Celdas c;
    for (int k = 2; k <= 4; ++k) c[k] = mshGrid->TextMatrix(r, k);
    return suelos::Clave_Renglon(c);
  });
}

// Checks for incomplete rows, then for repeated ones, and writes only when the user goes on and
// nothing is repeated. Every return before the reload leaves the user's rows in the grid.
void frmTabla4_5::cmdGuardar_Click() {
  auto& g = core::G();
  core::Carga_Actividad_Establecimiento(g.gsReporte[1].trimmed());
  // The check stands before the or, so it runs on every row and marks all the gaps at once.
  bool incompleto = false;
  for (int r = kPrimeraFilaRejilla; r < mshGrid->Rows(); ++r)
    incompleto = Verifica_Renglon_Incompleto(r) || incompleto;
  // Answering No returns to the grid with the gaps marked. Answering Yes leaves those rows out of
  // the list, and the reload then takes them off the screen.
  if (incompleto &&
      ui::MsgBox(QString::fromUtf8("Se detectaron renglones incompletos, en caso de no ser completados se "
                                   "eliminarán.\r\n¿Desea eliminarlas?"),
                 ui::vbQuestion | ui::vbYesNo, QString::fromUtf8("¿Continuar?")) == ui::vbNo)
    return;
  if (Verifica_Datos_Repetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, verifique los datos proporcionados"),
               ui::vbInformation | ui::vbOKOnly, QString::fromUtf8("Verifique información"));
    return;
  }
  QList<suelos::Celdas> completos;
  for (int r = kPrimeraFilaRejilla; r < mshGrid->Rows(); ++r) {
    if (Verifica_Renglon_Incompleto(r)) continue;
    suelos::Celdas c;
    for (int k = 2; k < suelos::kColumnas; ++k) c[k] = mshGrid->TextMatrix(r, k);
    completos << c;
  }
  // Nothing is changed when it fails: the grid keeps the user's rows so that they can be saved again.
  if (!ui::Ejecuta_Orden(
          ui::ClaseOrden::Guardado, QStringLiteral("frmTabla4_5 Guardar"),
          [&] { suelos::Guarda_Tratamientos(g.gdbBase, g.gsReporte[0], completos); },
          [](const std::exception& e) {
            core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                                   core::Descripcion_Error(e) + QStringLiteral(". Tratamiento de suelos"));
            ui::MsgBox(QString::fromUtf8(
                           "No se pudo guardar la tabla de tratamiento de suelos; la información guardada "
                           "antes no cambió."),
                       ui::vbOKOnly | ui::vbCritical, QString::fromUtf8("No se guardó la información"));
          }))
    return;
  // Reached only after a successful save; it shows what was stored and makes it the new saved
  // state.
  Llena_Tratamientos_Suelo();
}

// Takes the row out of the grid only. Nothing is written until the save, so Cancel brings a stored
// row back.
void frmTabla4_5::cmdEliminar_Click() {
  const int fila = mshGrid->Row();
  if (fila < kPrimeraFilaRejilla) return;
  // The sole data row is blanked instead of removed, because loading relies on a first data row
  // being there.
  if (mshGrid->Rows() == kPrimeraFilaRejilla + 1) {
    for (int c = 0; c < suelos::kColumnas; ++c) mshGrid->SetTextMatrix(fila, c, QString());
    return;
  }
  mshGrid->RemoveItem(fila);
  // The cursor goes to the row above. After deleting the first data row it is not moved, since the
  // row above belongs to the header.
  if (fila != kPrimeraFilaRejilla) mshGrid->SetRow(fila - 1);
  if (mshGrid->isVisible()) mshGrid->SetFocus();
}

void frmTabla4_5::cmdAgregar_Click() { Agrega_Renglon(); }

void frmTabla4_5::cmdCancelar_Click() { Llena_Tratamientos_Suelo(); }

void frmTabla4_5::cmdCerrar_Click() { Unload(); }

// Ticks the entries whose keys the cell holds: a cell with "A1, A3" ticks both, as blanks around a
// key are dropped. A key without an entry is passed over. The list must be hidden meanwhile, or
// each tick would rewrite the cell through lstCATTITS_Click.
void frmTabla4_5::Selecciona_Tratamientos_Lista() {
  const QString texto = mshGrid->Text();
  if (texto.isEmpty()) return;
  for (const QString& pieza : texto.split(QLatin1Char(','))) {
    const QString clave = pieza.trimmed();
    for (int i = 0; i < lstCATTITS->ListCount(); ++i)
      if (!clave.isEmpty() && Clave_Entrada(lstCATTITS->List(i)) == clave) lstCATTITS->SetSelected(i, true);
  }
}

// Rebuilds the cell from all the ticked entries, in list order and not in the order of ticking.
// Unticking the last one leaves the cell empty. A hidden list is being prepared or closed, so its
// changes are ignored.
void frmTabla4_5::lstCATTITS_Click() {
  if (!lstCATTITS->isVisible()) return;
  QStringList claves;
  for (int i = 0; i < lstCATTITS->ListCount(); ++i)
    if (lstCATTITS->Selected(i)) claves << Clave_Entrada(lstCATTITS->List(i));
  mshGrid->SetText(claves.join(QLatin1Char(',')));
}

// Both keys give the focus back to the grid, and losing it closes the list. Enter also moves on to
// the next column. Escape does not undo the ticks, which are already in the cell.
void frmTabla4_5::lstCATTITS_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    mshGrid->SetFocus();
    mshGrid->AvanzaColVisible();
  } else if (KeyAscii == ui::vbKeyEscape) {
    mshGrid->SetFocus();
  }
}

// Space and X open the list in the treatment columns and do nothing in the others. Any other key
// must pass Abre_Editor_Celda, and the column then decides the editor.
void frmTabla4_5::mshGrid_KeyPress(int& KeyAscii) {
  const int tecla = KeyAscii;
  KeyAscii = 0;  // a key never reaches the grid itself
  if (mshGrid->Row() < kPrimeraFilaRejilla) return;
  const int c = mshGrid->Col();
  if (tecla == ' ' || tecla == 'x' || tecla == 'X') {
    if (c >= 5 && c <= 12) Abre_Tratamientos(false);
    return;
  }
  if (!core::Abre_Editor_Celda(tecla)) return;
  if ((c >= 2 && c <= 4) || c == 15 || c == 16) {
    (new frmTabla4_5Pop())->PopupNow(*this, *mshGrid, tecla);
  } else if (c >= 5 && c <= 12) {
    Abre_Tratamientos(true, tecla);
  } else if (c == 13) {
    Abre_Cantidad(*Edicion, tecla);
  } else if (c == 14) {
    Unidad->Abre(tecla);
  }
}

// The current column must be between 5 and 12, as it indexes kClases; both callers check it. The
// list is hidden, filled and ticked before it is shown, so that preparing it does not alter the
// cell.
void frmTabla4_5::Abre_Tratamientos(bool porTecla, int KeyAscii) {
  const int c = mshGrid->Col();
  lstCATTITS->hide();
  lstCATTITS->Clear();
  core::Llena_Combo_Clave_Descripcion(
      *lstCATTITS, QStringLiteral("SELECT ctts_clve, ctts_desc FROM CATTITS WHERE ctts_clas = ?"), 0, 1,
      {QString::fromLatin1(kClases[c - 5])});
  Selecciona_Tratamientos_Lista();
  core::Muestra_Lista_Bajo_Celda(*mshGrid, *lstCATTITS, mshGrid->Row(), c);
  // Only opening with an ordinary key sets this width; with Space or X the list keeps the one it
  // was shown with.
  if (porTecla) lstCATTITS->resize(ui::TwipsAPixeles(5700), lstCATTITS->height());
  if (lstCATTITS->isVisible()) lstCATTITS->SetFocus();
  core::Inicia_Lista_Con_Tecla(*lstCATTITS, KeyAscii);
}

// Ends an open edit box or unit list when the grid takes the focus. The treatment list is not
// handled here, as it closes itself on losing the focus.
void frmTabla4_5::mshGrid_GotFocus() {
  Oculta_Editores();
  Limpia_Editores();
}

void frmTabla4_5::Oculta_Editores() {
  Edicion->txtDato->hide();
  Unidad->cboCATUNID->hide();
}

// Both callers hide the editors first, so this empties controls that are no longer on screen.
void frmTabla4_5::Limpia_Editores() {
  Edicion->txtDato->SetText(QString());
  Unidad->cboCATUNID->SetListIndex(-1);
}

}  // namespace zqv::sec4
