/*
 * Runs a solid-waste record grid whose titles, sizes and columns come from a Diseno. Form_Load
 * lays out the grid and Llena_Registros fills it from Lee; edits, additions and deletions then
 * stay in the grid until cmdGuardar_Click hands the rows to Guarda and reloads. guardados_ holds
 * the row numbers of the last load and is what tells a stored row from a new one with a
 * provisional number. The pop-ups opened from the last column are tracked in emergentes_, so that
 * a save can close those whose row was renumbered or removed.
 */
#include "sections/sec4/estatal/solidos/FormaRegistroSolidos.h"

#include <QSignalBlocker>
#include <limits>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/EdicionEstatal.h"
#include "sections/sec4/estatal/EmergenteMovimiento.h"
#include "sections/sec4/estatal/HerramientasEstatal.h"
#include "sections/sec4/estatal/TextosEstatales.h"
#include "sections/sec4/estatal/manejo/MarcoManejo.h"

namespace zqv::sec4::solidos {
namespace {

using ui::FlexGrid;

// Row heights: the first serves the headings and the first data row, the second the data rows
// below it.
constexpr int kAltoCombo1 = 315;
constexpr int kAltoIcboUnidad = 330;
constexpr int kColCantidad = 6;

// A cell without a number gives 0, which Abre_Emergente refuses and which a save uses to mean a
// new row.
int Numero_Renglon(const QString& celda) { return core::Es_Numerico(celda) ? core::Entero_Guardado(celda) : 0; }

}  // namespace

FormaRegistroSolidos::FormaRegistroSolidos(const Diseno& d) : Forma(d.nombre, true), d_(d) {
  // Both functions run at closing time, so they see the changes as they stand then, and accepting
  // the offer to save takes the same path as the save button.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdGuardar_Click(); });
  Construye_Controles();
}

FormaRegistroSolidos::~FormaRegistroSolidos() = default;

void FormaRegistroSolidos::Construye_Controles() {
  SetCaption(d_.caption);
  resize(ui::TwipsAPixeles(d_.ancho), ui::TwipsAPixeles(d_.alto));
  lblTitulo = new ui::Label(this, QStringLiteral("lblTitulo"), d_.titulo1);
  QFont negrita = lblTitulo->font();
  negrita.setBold(true);
  lblTitulo->setFont(negrita);
  lblTitulo->Move(240, 120, 8040, 285);
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"), d_.titulo2);
  lblTitulo2->SetWordWrap(true);
  lblTitulo2->Move(240, 480, 8040, 600);

  mshGrid = new FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->Move(d_.gridIzq, d_.gridArriba, d_.gridAncho, d_.gridAlto);

  // The policy connects the shared cell editing to this form: adding a row, reloading and key
  // presses come back here through these functions. It must be filled before Edicion is made from
  // it.
  estatal::PoliticaEstatal p;
  p.columnasRequeridas = d_.requeridas;
  p.numeros = {{kColCantidad, {}}};
  p.marcaModificado = d_.marcaModificado;
  p.nombreLista = QStringLiteral("lstTipoResiduo");
  p.Agrega_Renglon = [this] { Agrega_Renglon_a_Grid(); };
  p.Recarga = [this] { Llena_Registros(); };
  p.Tecla = [this](int& k) { mshGrid_KeyPress(k); };
  Edicion = new estatal::EdicionEstatal(*this, *mshGrid, p);
  // The tools are placed relative to the grid: one point lies 120 below its bottom edge, the other
  // 480 above its top. A grid at 1200 with height 3000 gives 4320 and 720.
  Herramientas =
      new estatal::HerramientasEstatal(*this, *mshGrid, estatal::VarianteHerramientas::Seccion, d_.gridIzq,
                                       d_.gridArriba + d_.gridAlto + 120, d_.gridIzq, d_.gridArriba - 480);
  Herramientas->Comando = [this](int i) { cmdComando_Click(i); };

  Herramientas->Crea_Botones(
      *this, QString(), {&cmdGuardar, &cmdAgregar, &cmdEliminar, &cmdCancelar, &cmdCerrar, &cmdSiguiente});
}

void FormaRegistroSolidos::Form_Load() {
  core::Muestra_Forma_Seccion(*this, core::Vista_Estatal());
  core::Configura_Botones_Forma(*this, 255);
  Encabezados_De_Grid();
  // Emptied first so that a repeated load does not list the two waste types twice.
  Edicion->lista->Clear();
  Edicion->lista->AddItem(QString::fromUtf8("RSU  Residuos sólidos urbanos"));
  Edicion->lista->AddItem(QStringLiteral("RME  Residuos de manejo especial"));
  Llena_Registros();
  // Configured texts replace those of the design only when they are not empty, so a missing
  // setting leaves the built-in title.
  const QString caption = core::Lee_Configuracion(d_.seccionCfrg, QStringLiteral("CAPTION"));
  if (!caption.isEmpty()) SetCaption(caption);
  const QString titulo1 = core::Lee_Configuracion(d_.seccionCfrg, QStringLiteral("LBLTITULO1"));
  if (!titulo1.isEmpty()) lblTitulo->SetCaption(titulo1);
  const QString titulo2 = core::Lee_Configuracion(d_.seccionCfrg, QStringLiteral("LBLTITULO2"));
  if (!titulo2.isEmpty()) lblTitulo2->SetCaption(titulo2);
}

void FormaRegistroSolidos::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
  Edicion->Oculta_Controles_Edicion();
}

void FormaRegistroSolidos::Form_Unload(int& /*Cancel*/) {
  // An error while the section menu is enabled again is swallowed so that it cannot interrupt the
  // closing.
  try {
    core::Habilita_Secciones_Menu(true, -1);
  } catch (...) {
  }
}

// The titles decide the number of columns, and the last one holds the icon that opens the pop-up:
// eight titles make column 7 the icon column.
int FormaRegistroSolidos::Ultima_Columna() const { return int(d_.encabezados.size()) - 1; }

bool FormaRegistroSolidos::Modificado() const { return Edicion->Modificado(); }

QList<ui::Forma*> FormaRegistroSolidos::Emergentes() const {
  QList<ui::Forma*> abiertas;
  // Pop-ups that were destroyed or unloaded are passed over here but stay in emergentes_ until the
  // next save drops them.
  for (const Abierta& a : emergentes_)
    if (a.forma && a.forma->Cargada()) abiertas << a.forma.data();
  return abiertas;
}

void FormaRegistroSolidos::Encabezados_De_Grid() {
  // The loop below moves the current cell across the columns; with signals blocked, no cell
  // handler takes that for the user's movement.
  const QSignalBlocker sinEventos(mshGrid);
  const int columnas = int(d_.encabezados.size());
  mshGrid->Clear();
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  // The third row has to exist before two rows are fixed, so that one data row remains under the
  // headings.
  mshGrid->SetRows(3);
  mshGrid->SetCols(columnas);
  mshGrid->SetFixedCols(2);
  mshGrid->SetFixedRows(2);
  mshGrid->SetMergeCells(FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetWordWrap(true);
  for (int c = 0; c < columnas; ++c) {
    mshGrid->SetRow(2);
    mshGrid->SetCol(c);
    mshGrid->SetCellBackColor(0);
    mshGrid->SetCellPicture(QPixmap());
    // A negative or missing width leaves the column at the grid's own width.
    if (c < d_.anchos.size() && d_.anchos.at(c) >= 0) mshGrid->SetColWidth(c, d_.anchos.at(c));
    mshGrid->SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    if (c < d_.fila0.size()) mshGrid->SetTextMatrix(0, c, d_.fila0.at(c));
    mshGrid->SetTextMatrix(1, c, d_.encabezados.at(c));
  }
  mshGrid->SetColAlignment(Ultima_Columna(), FlexGrid::flexAlignCenterCenter);
  estatal::Pon_Icono_Movimiento(*mshGrid, 2, Ultima_Columna());
  mshGrid->SetRowHeight(0, kAltoCombo1);
  mshGrid->SetRowHeight(1, d_.altoTitulos * kAltoCombo1);
  mshGrid->SetRowHeight(2, kAltoCombo1);
  // An empty report therefore starts with one blank row numbered 1. The number is not in
  // guardados_, so the row is saved as new.
  mshGrid->SetTextMatrix(2, 1, QStringLiteral("1"));
  mshGrid->SetRow(2);
  mshGrid->SetCol(2);
  Herramientas->Prepara_Copia();
}

void FormaRegistroSolidos::Llena_Registros() {
  const core::LlenadoEntero llenado(*this);
  Edicion->Limpia_Controles_Edicion();
  Encabezados_De_Grid();
  const QList<QStringList> filas = Lee();
  guardados_.clear();
  mshGrid->SetRedraw(false);
  // The grid is sized once for all the records: the first goes into the layout's empty row, every
  // further one gets the height and picture of an added row, and each keeps its stored number.
  if (filas.size() > 1) mshGrid->SetRows(2 + int(filas.size()));
  guardados_.reserve(filas.size());
  for (int i = 0; i < int(filas.size()); ++i) {
    const int fila = 2 + i;
    if (fila > 2) {
      mshGrid->SetRowHeight(fila, kAltoIcboUnidad);
      estatal::Pon_Icono_Movimiento(*mshGrid, fila, Ultima_Columna());
    }
    // Column 0 and the icon column are not part of the record; a record with fewer cells leaves
    // the rest empty.
    for (int c = 1; c < Ultima_Columna(); ++c) mshGrid->SetTextMatrix(fila, c, filas[i].value(c));
    guardados_.insert(Numero_Renglon(filas[i].value(1)));
  }
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(2);
    mshGrid->SetCol(2);
    mshGrid->SetTopRow(2);
  }
  mshGrid->SetRedraw(true);
  mshGrid->Refresh();
  // Done after the cells are filled, so the load does not count as an edit. The snapshot taken
  // next is what Hay_Cambios compares with on closing.
  Edicion->SetModificado(false);
  cambios_.Toma_Guardado();
}

void FormaRegistroSolidos::Agrega_Renglon_a_Grid() {
  QStringList claves;
  for (int r = 2; r < mshGrid->Rows(); ++r) claves << mshGrid->TextMatrix(r, 1);
  // Stored numbers count even when their row was deleted from the grid. With 1, 2 and 3 stored and
  // row 3 deleted, a new row numbered 3 would be found in guardados_ and saved as the old record.
  for (int n : guardados_) claves << QString::number(n);
  const int numero = estatal::Siguiente_Numero(claves);
  mshGrid->SetRows(mshGrid->Rows() + 1);
  const int fila = mshGrid->Rows() - 1;
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetRow(fila);
  }
  mshGrid->SetRowHeight(fila, kAltoIcboUnidad);
  estatal::Pon_Icono_Movimiento(*mshGrid, fila, Ultima_Columna());
  {
    const QSignalBlocker sinEventos(mshGrid);
    mshGrid->SetCol(2);
  }
  mshGrid->SetTopRow(fila);
  mshGrid->SetTextMatrix(fila, 1, QString::number(numero));
}

void FormaRegistroSolidos::Dibujo_De_Modificado() { Edicion->Dibujo_De_Modificado(); }

void FormaRegistroSolidos::cmdAgregar_Click() {
  Edicion->mshGrid_EnterCell();
  Edicion->cmdAgregar_Click();
}

// Cancelling rereads the stored records, so edits and added rows are dropped without a question.
void FormaRegistroSolidos::cmdCancelar_Click() { Llena_Registros(); }

void FormaRegistroSolidos::cmdCerrar_Click() { Unload(); }

void FormaRegistroSolidos::cmdComando_Click(int Index) {
  // The cases follow the order in which the buttons are given to Crea_Botones; other indexes do
  // nothing.
  switch (Index) {
    case 0:
      cmdGuardar_Click();
      break;
    case 1:
      cmdAgregar_Click();
      break;
    case 2:
      cmdEliminar_Click();
      break;
    case 3:
      cmdCancelar_Click();
      break;
    case 4:
      cmdCerrar_Click();
      break;
    default:
      break;
  }
}

// ---- Keys and editors ---------------------------------------------------------------------

void FormaRegistroSolidos::mshGrid_KeyPress(int& KeyAscii) {
  // Keys that open no editor, and keys pressed on the two heading rows, keep their value for the
  // grid to handle.
  if (!core::Abre_Editor_Celda(KeyAscii) || mshGrid->Row() < 2) return;
  const int tecla = KeyAscii;
  KeyAscii = 0;  // the editor takes it as its first key, through its own rules
  Edicion->Oculta_Controles_Edicion();
  const int columna = mshGrid->Col();
  if (columna == Ultima_Columna()) {
    Abre_Emergente();
  } else if (columna == kColCantidad) {
    Edicion->Abre_Texto(*Edicion->txtDato, QStringLiteral("C"), 20, tecla);
  } else if (Columna_Lista(columna)) {
    // A conditioned list depends on the column to its left, so it does not open while that cell is
    // empty; the key is already consumed by then.
    if (Columna_Condicionada(columna) && mshGrid->TextMatrix(mshGrid->Row(), columna - 1).isEmpty()) return;
    Abre_Editor_General(*this, *mshGrid, columna, true, tecla);
  } else {
    Tecla_Columna(columna, tecla);
  }
}

void FormaRegistroSolidos::Abre_Emergente() {
  const int fila = mshGrid->Row();
  Edicion->Dibujo_De_Guardado(fila);
  const int numero = Numero_Renglon(mshGrid->TextMatrix(fila, 1));
  // The tests go from cheap to costly: a provisional number fails on guardados_ without a query,
  // and Existe catches a record that was removed from the database after the load.
  if (numero < 1 || !guardados_.contains(numero) || !Existe(numero)) {
    ui::MsgBox(QString::fromUtf8("Guarde su información antes de continuar"), ui::vbOKOnly);
    return;
  }
  // The number is kept beside the pop-up so that the next save can tell whether its parent row
  // still has the same key.
  if (MarcoManejo* emergente = Abre_Emergente_Renglon(numero, fila)) emergentes_.append({emergente, numero});
}

void FormaRegistroSolidos::Cierra_Emergentes(const QMap<int, int>& nuevos) {
  QList<Abierta> siguen;
  for (const Abierta& a : emergentes_) {
    if (!a.forma || !a.forma->Cargada()) continue;
    // nuevos maps old numbers to new ones, and a missing key gives 0, which no open pop-up has.
    // With 3 to 3 and 5 to 4, the pop-up of 3 stays, while those of 5 and of a deleted 7 are
    // closed.
    if (nuevos.value(a.numero) == a.numero) {
      siguen << a;
      continue;
    }
    a.forma->Done();
  }
  emergentes_ = siguen;
}

// ---- Save and delete -----------------------------------------------------------------------

void FormaRegistroSolidos::cmdGuardar_Click() {
  if (!Edicion->Confirma_Guardado()) return;
  QList<RenglonRegistro> renglones;
  for (int fila = 2; fila < mshGrid->Rows(); ++fila) {
    // A true result leaves the row out of the save.
    if (Edicion->Revisa_Renglon_Completo(fila)) continue;
    QStringList celdas;
    for (int c = 0; c < mshGrid->Cols(); ++c) celdas << mshGrid->TextMatrix(fila, c);
    const int numero = Numero_Renglon(celdas.at(1));
    // Only a row the load brought has children; a new row's number is provisional.
    renglones.append({guardados_.contains(numero) ? numero : 0, celdas});
  }
  QMap<int, int> nuevos;
  // On failure the error is logged and shown, and the early return leaves the grid and the pop-ups
  // as they were, so the user's edits are still there for another attempt.
  if (!ui::Ejecuta_Orden(
          ui::ClaseOrden::Guardado, Name() + QStringLiteral(" guardar"), [&] { nuevos = Guarda(renglones); },
          [this](const std::exception& e) {
            core::Escribe_Bitacora(QString::number(core::Numero_Error(e)) + QStringLiteral(": ") +
                                   core::Descripcion_Error(e) + QStringLiteral(". ") + Name() +
                                   QStringLiteral(": guardar"));
            ui::MsgBox(QString::fromUtf8(
                           "No se pudo guardar la información; la información guardada antes no cambió.") +
                           core::kSaltoLinea + core::Descripcion_Error(e),
                       ui::vbOKOnly | ui::vbCritical, QString::fromUtf8("No se guardó la información"));
          }))
    return;
  // Matches by the numbers from before the save, which the pop-ups were opened with; the reload
  // then rebuilds guardados_ with the new ones.
  Cierra_Emergentes(nuevos);
  Llena_Registros();
}

// Removes the row from the grid only; the database changes at the next save, and cancelling brings
// a stored row back. The question is asked only when the row has a number.
void FormaRegistroSolidos::cmdEliminar_Click() {
  Edicion->mshGrid_EnterCell();
  const int fila = mshGrid->Row();
  if (fila < 2) return;
  if (!mshGrid->TextMatrix(fila, 1).isEmpty() &&
      ui::MsgBox(QString::fromUtf8("Se eliminará el renglon y no podrá recuperar la información"),
                 ui::vbYesNo | ui::vbQuestion, QString::fromUtf8("¿Desea continuar?")) != ui::vbYes)
    return;
  // Three rows mean a single data row. It is blanked, number included, instead of removed, so that
  // the grid keeps a row to type in.
  if (mshGrid->Rows() == 3) {
    for (int c = 1; c < Ultima_Columna(); ++c) mshGrid->SetTextMatrix(2, c, QString());
    mshGrid->SetRow(2);
    Dibujo_De_Modificado();
  } else {
    mshGrid->RemoveItem(fila);
    // The selection goes to the row above, or stays on row 2 when the first data row was deleted:
    // deleting row 5 selects row 4.
    mshGrid->SetRow(fila == 2 ? 2 : fila - 1);
    Edicion->SetModificado(true);
  }
}

std::optional<int> FormaRegistroSolidos::Entra_A_Registro_Del_Renglon() {
  // With unsaved edits the row numbers may be provisional, so no record is opened from them.
  if (Modificado()) return std::nullopt;
  const QString numero = mshGrid->TextMatrix(mshGrid->Row(), 1);
  if (numero.isEmpty() || !core::Es_Numerico(numero)) return std::nullopt;
  // The record hangs on a stored row's key, a 32-bit number above 0: no other opens it.
  const std::optional<qint64> clave =
      core::Entero_En_Rango(core::Val_Guardado(numero), 1, std::numeric_limits<qint32>::max());
  if (!clave) return std::nullopt;
  // Reached only after every check, so a refusal disables nothing. On success this form and the
  // menu, if it is loaded, stay disabled until other code enables them.
  SetEnabled(false);
  if (ui::Forma* menu = ui::Forms::Busca(QStringLiteral("frmMenu2"))) menu->SetEnabled(false);
  return int(*clave);
}

}  // namespace zqv::sec4::solidos
