/*
 * Base of the pop-up windows that edit a grid of numbered rows opened from another form.
 * Abre_Sobre loads the window, lets the caller set its data, shows it and fills the grid;
 * cmdComando_Click then routes the five commands. Configura_Grid, Llena, Guarda and
 * Elimina_Guardado are called at fixed points around this shared flow. cambios_ keeps the contents
 * last taken as saved, so it must be refreshed after each fill or save for the question on closing
 * to be right.
 */
#include "sections/sec4/estatal/MarcoEmergente.h"

#include <QSignalBlocker>
#include <algorithm>

#include "core/Busquedas.h"
#include "core/Globales.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/Ventanas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Timer.h"
#include "sections/sec4/EdicionResiduos.h"
#include "sections/sec4/estatal/TextosEstatales.h"

namespace zqv::sec4 {
namespace {

constexpr long kColorEncabezado = ui::RGB(121, 62, 106);
constexpr long kBlanco = 0xFFFFFF;
constexpr int kAltoRenglon = 375;

}  // namespace

// The timer is created stopped and Form_Load starts it. Closing with changes saves through command
// 0, so it takes the same path as the save picture.
MarcoEmergente::MarcoEmergente(const QString& nombre, int columnas, const QPixmap& icono)
    : Forma(nombre, true), columnas_(columnas), icono_(icono) {
  lblAviso = new ui::Label(this, QStringLiteral("lblAviso"));
  QFont negrita = lblAviso->font();
  negrita.setBold(true);
  lblAviso->setFont(negrita);

  mshGrid = new ui::FlexGrid(this);
  mshGrid->setObjectName(QStringLiteral("mshGrid"));
  mshGrid->SetCols(columnas);
  mshGrid->SetWordWrap(true);

  Timer1 = new ui::Timer(this, QStringLiteral("Timer1"));
  Timer1->SetInterval(10);
  Timer1->SetEnabled(false);
  connect(Timer1, &ui::Timer::Tick, this, &MarcoEmergente::Timer1_Timer);
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { cmdComando_Click(0); });
}

// Compares from column 2 to the last data column, so neither the row number in column 1 nor the
// icon counts as an edit.
QStringList MarcoEmergente::Contenido(const std::function<bool(int fila)>& omite) const {
  return core::Contenido_Grid(*mshGrid, kPrimeraFila, omite, 2, Ultima_Columna());
}

// Omits every row but the one asked for, leaving at most one text; value(0) gives an empty string
// if there is none.
QString MarcoEmergente::Contenido_Renglon(int fila) const {
  return Contenido([fila](int f) { return f != fila; }).value(0);
}

// The window starts at transparency 0 and the timer raises it from there. The contents are taken
// as saved only after Llena, or the loaded rows would count as edits.
void MarcoEmergente::Form_Load() {
  transparencia_ = 0;
  core::Transparencia_Ventana(Ventana(), transparencia_);
  Timer1->SetEnabled(true);
  Configura_Grid();
  Al_Cargar();
  Llena();
  cambios_.Toma_Guardado();
}

void MarcoEmergente::Timer1_Timer() {
  transparencia_ = core::Sube_Transparencia(transparencia_);
  core::Transparencia_Ventana(Ventana(), transparencia_);
  // 255 is full opacity, so the timer has no more work.
  if (transparencia_ >= 255) Timer1->SetEnabled(false);
}

// The order matters: datos runs after Load, so the fill at the end is the one that can use what it
// set, and the saved contents are taken again after that fill. A width of 0 or less keeps the
// current one.
void MarcoEmergente::Abre_Sobre(ui::Forma& ParentForm, QWidget* ParentControl, int arriba, int ancho,
                                const std::function<void()>& datos) {
  MyParentForm = &ParentForm;
  Load();
  Abierta_Desde(ParentForm);
  datos();
  Show();
  if (ancho > 0) SetWidth(ancho);
  // The top never goes above 0: a corner at 300 with arriba 500 gives 0, not -200. Without a
  // corner the window stays where it is.
  if (const auto esquina = Esquina_En_Area(*this, ParentControl))
    Move(esquina->x(), std::max(0, esquina->y() - arriba));
  Llena();
  cambios_.Toma_Guardado();
}

void MarcoEmergente::Done() { Descarta(); }

void MarcoEmergente::Prepara_Encabezados(const Encabezados& e) {
  // The loop below moves the current cell through the headings; blocking the grid's signals until
  // return keeps those moves from reaching its handlers.
  const QSignalBlocker sinEventos(mshGrid);
  mshGrid->Clear();
  mshGrid->SetRows(1);
  mshGrid->SetCols(1);
  mshGrid->SetCols(columnas_);
  // One data row beyond the fixed ones, so the grid has a row to write in even when nothing is
  // stored.
  mshGrid->SetRows(kPrimeraFila + 1);
  mshGrid->SetFixedRows(kPrimeraFila);
  mshGrid->SetFixedCols(2);
  mshGrid->SetMergeCells(ui::FlexGrid::flexMergeRestrictRows);
  mshGrid->SetMergeRow(0, true);
  mshGrid->SetMergeRow(1, true);
  if (e.claro) mshGrid->SetGridColorFixed(kColorEncabezado);
  mshGrid->SetRowHeight(0, 0);
  mshGrid->SetRowHeight(1, 550);
  mshGrid->SetRowHeight(2, e.alto);
  mshGrid->SetRowHeight(3, 100);
  if (e.altoPrimerRenglon > 0) mshGrid->SetRowHeight(kPrimeraFila, e.altoPrimerRenglon);
  for (int c = 0; c < columnas_; ++c) {
    // A negative width, or a list shorter than the columns, leaves that column's width untouched.
    if (c < e.anchos.size() && e.anchos.at(c) >= 0) mshGrid->SetColWidth(c, e.anchos.at(c));
    // The same text goes into each column of the group, and row 1 merges equal neighbours: with
    // desde 2 and hasta 5, four cells read as one heading.
    if (c >= e.desde && c <= e.hasta) mshGrid->SetTextMatrix(1, c, e.grupo);
    if (c < e.textos.size()) mshGrid->SetTextMatrix(2, c, e.textos.at(c));
    if (c < 2) continue;
    for (int r = 0; r <= 2; ++r) {
      mshGrid->SetRow(r);
      mshGrid->SetCol(c);
      mshGrid->SetCellBackColor(e.claro ? kBlanco : kColorEncabezado);
      mshGrid->SetCellForeColor(e.claro ? kColorEncabezado : kBlanco);
      mshGrid->SetCellAlignment(ui::FlexGrid::flexAlignCenterCenter);
    }
  }
  Prepara_Copia();
  mshGrid->SetTextMatrix(kPrimeraFila, 1, QStringLiteral("1"));
  if (Tiene_Icono()) Pon_Icono(kPrimeraFila);
  // The heading loop left the current cell in the last column, so it is put back on the first data
  // cell.
  mshGrid->SetRow(kPrimeraFila);
  mshGrid->SetCol(2);
}

// The icon takes the last column: with 10 columns the data ends at column 8, or at 9 without an
// icon.
int MarcoEmergente::Ultima_Columna() const { return mshGrid->Cols() - (Tiene_Icono() ? 2 : 1); }

// The picture applies to the current cell, so the cell is moved to the icon column and then
// restored, with signals blocked so that nobody sees the move.
void MarcoEmergente::Pon_Icono(int fila) {
  const QSignalBlocker sinEventos(mshGrid);
  const int r = mshGrid->Row(), c = mshGrid->Col();
  const int columna = mshGrid->Cols() - 1;
  mshGrid->SetColAlignment(columna, ui::FlexGrid::flexAlignCenterCenter);
  mshGrid->SetRow(fila);
  mshGrid->SetCol(columna);
  mshGrid->SetCellPicture(icono_);
  mshGrid->SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  mshGrid->SetRow(r);
  mshGrid->SetCol(c);
}

// Adds rows at the end with their height and icon but no number; the caller writes column 1.
void MarcoEmergente::Agrega_Renglones(int cuantos) {
  if (cuantos <= 0) return;
  mshGrid->SetRedraw(false);
  const int primera = mshGrid->Rows();
  mshGrid->SetRows(primera + cuantos);
  for (int fila = primera; fila < mshGrid->Rows(); ++fila) {
    mshGrid->SetRowHeight(fila, kAltoRenglon);
    if (Tiene_Icono()) Pon_Icono(fila);
  }
  mshGrid->SetRedraw(true);
}

void MarcoEmergente::Recarga_Grid() {
  const core::LlenadoEntero llenado(*this);
  Configura_Grid();
  Llena();
  cambios_.Toma_Guardado();
}

void MarcoEmergente::Agrega_Renglon_Vacio() {
  QStringList numeros;
  for (int r = kPrimeraFila; r < mshGrid->Rows(); ++r) numeros << mshGrid->TextMatrix(r, 1);
  // Worked out before the row is added, so the new row's empty number is not among those read.
  const int n = estatal::Siguiente_Numero(numeros);
  Agrega_Renglones(1);
  const int fila = mshGrid->Rows() - 1;
  mshGrid->SetRow(fila);
  mshGrid->SetCol(2);
  mshGrid->SetTopRow(fila);
  mshGrid->SetTextMatrix(fila, 1, QString::number(n));
}

void MarcoEmergente::cmdComando_Click(int Index) {
  switch (Index) {
    case 0:
      core::Carga_Actividad_Establecimiento(core::G().gsReporte[1].trimmed());
      if (mshGrid->isVisible()) mshGrid->SetFocus();
      // Revisa_Renglon only appends to this list, so rows left out by an earlier save must be
      // dropped first. If Guarda returns false, the saved contents stay as they were.
      omitidos_.clear();
      // The rows the checks left out stay unsaved edits.
      if (Guarda()) cambios_.Toma_Guardado_Salvo(omitidos_);
      break;
    case 1:
      Agrega_Renglon_Vacio();
      break;
    case 2:
      Eliminar_Renglon_A_Grid();
      break;
    case 3:
      Recarga_Grid();
      break;
    case 4:
      Unload();
      break;
    default:
      break;
  }
}

void MarcoEmergente::Eliminar_Renglon_A_Grid() {
  const int fila = mshGrid->Row();
  if (fila < kPrimeraFila) return;
  if (ui::MsgBox(QStringLiteral("Una vez eliminada la transferencia no podrá recuperar la información de la "
                                "misma, ¿Desea continuar?"),
                 ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes)
    return;
  // Read before anything is removed, because cambios_ finds the row by its contents.
  const QString borrado = Contenido_Renglon(fila);
  // A false result leaves both the grid and the saved contents unchanged.
  if (!Elimina_Guardado(fila)) return;
  cambios_.Quita_Guardado(borrado);
  // The only data row is emptied instead of removed, keeping its number; otherwise the grid would
  // be left with headings alone.
  if (mshGrid->Rows() == kPrimeraFila + 1) {
    for (int c = 2; c <= Ultima_Columna(); ++c) mshGrid->SetTextMatrix(fila, c, QString());
  } else {
    mshGrid->RemoveItem(fila);
    // Deleting the last row, say row 6 of 7, leaves 6 rows, so the current row steps back to 5.
    if (fila >= mshGrid->Rows()) mshGrid->SetRow(mshGrid->Rows() - 1);
  }
}

QStringList MarcoEmergente::Celdas(int fila) const {
  QStringList celdas;
  for (int c = 0; c < mshGrid->Cols(); ++c) celdas << mshGrid->TextMatrix(fila, c);
  return celdas;
}

// Passes a row only if some cell in desde to hasta is filled and none in the required range is
// empty. With 2 to 9 checked and 2 to 4 required, a row filled only in column 5 gets its three
// required cells marked and is left out. The current column is restored, but the current row stays
// on fila.
bool MarcoEmergente::Revisa_Renglon(int fila, int requeridaDesde, int requeridaHasta, int desde, int hasta) {
  const QSignalBlocker sinEventos(mshGrid);
  const int columna = mshGrid->Col();
  mshGrid->SetRow(fila);
  // Clears the marks of an earlier check, so a row since completed does not stay painted.
  Color_Renglon(QStringLiteral("Blanco"));
  auto vacia = [&](int c) { return mshGrid->TextMatrix(fila, c).trimmed().isEmpty(); };
  bool blanco = true;
  for (int c = desde; c <= hasta; ++c) blanco = blanco && vacia(c);
  bool falta = false;
  for (int c = requeridaDesde; c <= requeridaHasta; ++c) {
    if (!vacia(c)) continue;
    mshGrid->SetCol(c);
    Color_Celda(QStringLiteral("FaltaDato"));
    falta = true;
  }
  if (blanco) Color_Renglon(QStringLiteral("Problema"));
  mshGrid->SetCol(columna);
  // Kept by contents, so that the save can leave these rows counted as unsaved.
  if (blanco || falta) omitidos_ << Contenido_Renglon(fila);
  return !blanco && !falta;
}

void MarcoEmergente::Avisa_Omitidos() {
  ui::MsgBox(QStringLiteral("No se guardó la información de las filas marcadas por falta de información"),
             ui::vbOKOnly);
}

void MarcoEmergente::Abre_Editor_General(int columna, int KeyAscii) {
  sec4::Abre_Editor_General(*this, *mshGrid, columna, true, KeyAscii);
}

}  // namespace zqv::sec4
