/*
 * Implements a grid widget whose whole state (cells, sizes, colours, current cell, selection,
 * scroll position) lives in one Datos object. Setters check their indexes, change that state and
 * finish with Relayout when sizes change or Repinta when only the look does. Row and column edges
 * are cached as running pixel offsets, so whoever changes a size must invalidate them first.
 * Mouse, wheel and focus handlers turn pixels into cells, update Datos and raise signals inside
 * Despacha_Evento, which reports an error from a handler instead of letting it escape into Qt.
 */
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGridDatos.h"
#include "platform/ui/Unidades.h"

namespace zqv::ui {

using namespace grid;

// The text is kept twice: as UTF-8 for what(), which any handler of std::exception can read, and
// as the original QString.
ErrorGrid::ErrorGrid(int numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion) {}

namespace {

int Boton(Qt::MouseButton boton) {
  switch (boton) {
    case Qt::LeftButton:
      return FlexGrid::vbLeftButton;
    case Qt::RightButton:
      return FlexGrid::vbRightButton;
    case Qt::MiddleButton:
      return FlexGrid::vbMiddleButton;
    default:
      return 0;
  }
}

// Combines the held buttons into a mask for MouseMove, where several may be down at once; Boton
// serves press and release, which concern a single button.
int Botones(Qt::MouseButtons botones) {
  int res = 0;
  if (botones & Qt::LeftButton) res |= FlexGrid::vbLeftButton;
  if (botones & Qt::RightButton) res |= FlexGrid::vbRightButton;
  if (botones & Qt::MiddleButton) res |= FlexGrid::vbMiddleButton;
  return res;
}

}  // namespace

// --- Scrolling and the current cell ---

// The highest top row: the one from which the remaining rows just fill the view.
int FlexGrid::Datos::MaxTopRow() const {
  int n = Filas();
  if (n <= filasFijas) return filasFijas;
  int disponible = AltoVista() - AltoFijo();
  // Y(n) is asked for before yFila is read directly: Restaura, for one, leaves that vector with a
  // single entry, and the search below needs the offsets up to row n.
  int total = Y(n);
  // The fixed rows fill the view, so there is no page to fill and any row may be the top one.
  if (disponible <= 0) return n - 1;
  auto inicio = yFila.begin() + filasFijas, fin = yFila.begin() + n;
  // With 11 rows of 20 pixels, one of them fixed, and 100 pixels available, the total is 220 and
  // the search looks for the first offset of at least 120: row 6, which leaves rows 6 to 10 in
  // view. If the last row alone is taller than the room, the search runs off the end and the clamp
  // brings it back to n - 1.
  auto it = std::lower_bound(inicio, fin, total - disponible);
  return std::clamp(int(it - yFila.begin()), filasFijas, n - 1);
}

// The same rule as MaxTopRow, found by walking the columns from the left: the first one from which
// the rest fits in the available width.
int FlexGrid::Datos::MaxLeftCol() const {
  int n = Cols();
  if (n <= columnasFijas) return columnasFijas;
  int disponible = AnchoVista() - AnchoFijo();
  int total = X(n);
  if (disponible <= 0) return n - 1;
  for (int c = columnasFijas; c < n; ++c)
    if (total - X(c) <= disponible) return c;
  return n - 1;
}

void FlexGrid::Datos::ActualizaBarras() {
  // With redraw off the bars keep their old range; Refresh comes back here once redraw is on.
  if (!redibuja) return;
  int maxTop = MaxTopRow(), maxLeft = MaxLeftCol();
  int top = std::clamp(filaSuperior, filasFijas, std::max(filasFijas, maxTop));
  int left = std::clamp(colIzquierda, columnasFijas, std::max(columnasFijas, maxLeft));
  // Narrowing a range can change a bar's value, which reaches scrollContentsBy. The flag makes
  // that call return, so the position computed above is the one PonPosicion applies.
  ajustandoBarras = true;
  auto* v = q->verticalScrollBar();
  // Bar values are row numbers, not pixels, and start at the first row that scrolls.
  v->setRange(filasFijas, std::max(filasFijas, maxTop));
  v->setPageStep(std::max(1, FilasPorPagina()));
  auto* h = q->horizontalScrollBar();
  h->setRange(columnasFijas, std::max(columnasFijas, maxLeft));
  h->setPageStep(1);
  ajustandoBarras = false;
  PonPosicion(top, left);
}

// Moves the scroll position; raises Scroll when it changes.
void FlexGrid::Datos::PonPosicion(int top, int left) {
  top = std::clamp(top, filasFijas, std::max(filasFijas, MaxTopRow()));
  left = std::clamp(left, columnasFijas, std::max(columnasFijas, MaxLeftCol()));
  // Compared before the fields are overwritten. Scroll is then raised even with redraw off, when
  // only the bars are left alone.
  bool cambio = top != filaSuperior || left != colIzquierda;
  filaSuperior = top;
  colIzquierda = left;
  if (redibuja) {
    // Setting the values calls scrollContentsBy, which would come back into this method without
    // the flag.
    ajustandoBarras = true;
    q->verticalScrollBar()->setValue(top);
    q->horizontalScrollBar()->setValue(left);
    ajustandoBarras = false;
  }
  if (cambio) {
    Repinta();
    emit q->Scroll();
  }
}

// Counts the whole rows that fit from the current top row: with 100 pixels and rows of 30, three
// fit and the fourth would end at 120. Rows of height zero are not counted, and a first row taller
// than the view still counts as one, so a page is at least one row.
int FlexGrid::Datos::FilasPorPagina() const {
  int disponible = AltoVista() - AltoFijo();
  int n = 0;
  for (int r = TopRowValido(), y = 0; r < Filas() && y < disponible; ++r) {
    int alto = AltoPx(r);
    if (y + alto > disponible && n > 0) break;
    y += alto;
    if (alto > 0) ++n;
  }
  return std::max(1, n);
}

// Scrolls as little as needed for the cell to lie inside the view.
void FlexGrid::Datos::MuestraCelda(int r, int c) {
  if (Filas() == 0 || Cols() == 0) return;
  int top = filaSuperior, left = colIzquierda;
  // A fixed row is on screen at any scroll position, so only rows below the fixed ones can move
  // the top.
  if (r >= filasFijas) {
    // Going down, the top advances until the bottom edge of r fits. With rows of 20 pixels, 100
    // available and top 1, row 7 needs 140 from row 1 and exactly 100 from row 3, so the top
    // becomes 3. The loop stops at r itself, which shows a row taller than the view from its upper
    // edge.
    int disponible = AltoVista() - AltoFijo();
    if (r < top) {
      top = r;
    } else {
      while (top < r && Y(r + 1) - Y(top) > disponible) ++top;
    }
  }
  if (c >= columnasFijas) {
    int disponible = AnchoVista() - AnchoFijo();
    if (c < left) {
      left = c;
    } else {
      while (left < c && X(c + 1) - X(left) > disponible) ++left;
    }
  }
  PonPosicion(top, left);
}

// The current cell moves: LeaveCell with the old cell current, EnterCell with the new one.
void FlexGrid::Datos::MueveCelda(int r, int c, bool alaVista) {
  // Moving to the cell that is already current raises neither LeaveCell nor EnterCell, but it
  // still collapses the selection onto that cell.
  if (r == fila && c == col) {
    filaSel = r;
    colSel = c;
    if (alaVista) MuestraCelda(r, c);
    Repinta();
    return;
  }
  // A LeaveCell handler may destroy the grid, and Datos goes with it, so the guard is checked
  // before any member is touched.
  QPointer<FlexGrid> vivo(q);
  emit q->LeaveCell();
  if (!vivo) return;
  // The handler may have removed rows or columns (an empty row dropped as the user leaves it):
  // the move ends on the nearest cell left, and nowhere once the grid has no cells.
  if (Filas() == 0 || Cols() == 0) {
    Repinta();
    return;
  }
  r = std::clamp(r, 0, Filas() - 1);
  c = std::clamp(c, 0, Cols() - 1);
  fila = r;
  col = c;
  filaSel = r;
  colSel = c;
  if (alaVista) MuestraCelda(r, c);
  Repinta();
  // Raised last, with the new state complete, so a handler may move the cell again or destroy the
  // grid without anything here running afterwards.
  emit q->EnterCell();
}

// --- Hit testing (viewport pixels) ---

int FlexGrid::Datos::FilaEn(int y) const {
  // Returns -1 above the grid, below its last row or when there are no rows. Callers rely on that
  // being less than any fixed count.
  if (y < 0 || Filas() == 0) return -1;
  int fijo = AltoFijo();
  int absoluto;
  int desde;
  if (y < fijo) {
    absoluto = y;
    desde = 0;
  } else {
    // Below the fixed band the pixel is shifted by the scrolled distance. With rows of 20, one of
    // them fixed, and top row 5, y = 45 becomes 45 - 20 + 100 = 125, which lies in row 6 (120 to
    // 140).
    absoluto = y - fijo + Y(TopRowValido());
    desde = TopRowValido();
  }
  if (absoluto >= Y(Filas())) return -1;
  // upper_bound passes over equal offsets, so a row of height zero is not hit: the result is the
  // row that really covers the pixel.
  auto it = std::upper_bound(yFila.begin() + desde, yFila.begin() + Filas() + 1, absoluto);
  return int(it - yFila.begin()) - 1;
}

// The column counterpart of FilaEn, with the same -1 outside the cells and the same skipping of
// columns of width zero.
int FlexGrid::Datos::ColEn(int x) const {
  if (x < 0 || Cols() == 0) return -1;
  int fijo = AnchoFijo();
  int absoluto;
  int desde;
  if (x < fijo) {
    absoluto = x;
    desde = 0;
  } else {
    absoluto = x - fijo + X(LeftColValido());
    desde = LeftColValido();
  }
  if (absoluto >= X(Cols())) return -1;
  auto it = std::upper_bound(xCol.begin() + desde, xCol.begin() + Cols() + 1, absoluto);
  return int(it - xCol.begin()) - 1;
}

// ---------------------------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent), d(std::make_unique<Datos>(this)) {
  // A new grid has two rows and two columns. Each row's celdas must stay as long as columnas,
  // because cells are indexed by column number; SetCols keeps the two in step.
  d->columnas.resize(2);
  d->filas.resize(2);
  for (auto& f : d->filas) f.celdas.resize(2);
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  // Qt no longer clears the background before painting, so the painting has to cover the whole
  // viewport.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt sends moves only while a button is held, and MouseRow and MouseCol would
  // go stale between clicks.
  viewport()->setMouseTracking(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  d->ActualizaBarras();
}

// Defaulted here, where Datos is a complete type, as unique_ptr needs in order to delete it.
FlexGrid::~FlexGrid() = default;

// --- Size and content ---

int FlexGrid::Rows() const { return d->Filas(); }

void FlexGrid::SetRows(int filas) {
  if (filas < 0) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  int antes = d->Filas();
  if (filas == antes) return;
  if (filas < antes) {
    d->filas.resize(filas);
  } else {
    // Room grows geometrically: a table filled one row at a time would otherwise move every row
    // it holds at each new one.
    if (size_t(filas) > d->filas.capacity())
      d->filas.reserve(std::max(size_t(filas), 2 * d->filas.capacity()));
    for (int i = antes; i < filas; ++i) d->filas.push_back(d->FilaNueva());
  }
  // Offsets of the rows kept from before still hold, so only those from the smaller of the two
  // counts on are dropped.
  d->InvalidaFilas(std::min(antes, filas));
  d->filasFijas = std::min(d->filasFijas, filas);
  // The current cell and the selection are pulled back silently, with no LeaveCell or EnterCell:
  // cutting 10 rows to 4 with row 7 current leaves row 3. With no rows left the index is 0
  // although no such row exists.
  int ultima = std::max(0, filas - 1);
  d->fila = std::min(d->fila, ultima);
  d->filaSel = std::min(d->filaSel, ultima);
  d->Relayout();
}

int FlexGrid::Cols() const { return d->Cols(); }

void FlexGrid::SetCols(int columnas) {
  if (columnas < 0) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  if (columnas == d->Cols()) return;
  d->columnas.resize(columnas);
  // Every row is resized together with the column list; cells past the new count are lost with
  // their text and format.
  for (auto& f : d->filas) f.celdas.resize(columnas);
  d->xSucia = true;
  d->columnasFijas = std::min(d->columnasFijas, columnas);
  int ultima = std::max(0, columnas - 1);
  d->col = std::min(d->col, ultima);
  d->colSel = std::min(d->colSel, ultima);
  d->Relayout();
}

int FlexGrid::FixedRows() const { return d->filasFijas; }

void FlexGrid::SetFixedRows(int filas) {
  if (filas < 0 || filas > d->Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  d->filasFijas = filas;
  // The first scrolling row cannot lie among the fixed ones, so raising the fixed count pushes it
  // down.
  d->filaSuperior = std::max(d->filaSuperior, filas);
  d->Relayout();
}

int FlexGrid::FixedCols() const { return d->columnasFijas; }

void FlexGrid::SetFixedCols(int columnas) {
  if (columnas < 0 || columnas > d->Cols())
    throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  d->columnasFijas = columnas;
  d->colIzquierda = std::max(d->colIzquierda, columnas);
  d->Relayout();
}

QString FlexGrid::TextMatrix(int fila, int col) const {
  d->CompruebaCelda(fila, col);
  return d->CeldaEn(fila, col).texto;
}

void FlexGrid::SetTextMatrix(int fila, int col, const QString& texto) {
  d->CompruebaCelda(fila, col);
  d->Cambia();
  d->CeldaEn(fila, col).texto = texto;
  // Only text in the fixed rows is measured by AjustaEncabezados, so filling data rows does not
  // ask for another pass.
  if (fila < d->filasFijas) d->EncabezadosCambiados();
  d->Repinta();
}

QString FlexGrid::Text() const { return TextMatrix(d->fila, d->col); }

void FlexGrid::SetText(const QString& texto) {
  // ParaCeldas may hand over more than one cell, so the heading test is made for each of them.
  // Text, by contrast, reads just the current cell.
  d->ParaCeldas([&](int r, int c) {
    d->Cambia();
    d->CeldaEn(r, c).texto = texto;
    if (r < d->filasFijas) d->EncabezadosCambiados();
  });
}

QString FlexGrid::FormatString() const { return d->formatString; }

void FlexGrid::SetFormatString(const QString& formato) {
  d->formatString = formato;
  // Column headings stand before the first semicolon and row headings after it, both split by
  // bars. "<Clave|>Total;Uno|Dos" gives two columns headed Clave (left) and Total (right) in row
  // 0, with Uno and Dos in column 0 of rows 1 and 2.
  QString columnas = formato.section(QLatin1Char(';'), 0, 0);
  bool conFilas = formato.contains(QLatin1Char(';'));
  QStringList cabeceras = columnas.split(QLatin1Char('|'));
  if (!columnas.isEmpty()) {
    // The column count follows the headings in both directions, but stays at least the number of
    // fixed columns. Row 0 must then exist to receive the texts.
    SetCols(std::max(int(cabeceras.size()), d->columnasFijas));
    if (d->Filas() == 0) SetRows(1);
    for (int c = 0; c < cabeceras.size(); ++c) {
      QString texto = cabeceras[c];
      if (texto.startsWith(QLatin1Char('<')) || texto.startsWith(QLatin1Char('^')) ||
          texto.startsWith(QLatin1Char('>'))) {
        // The mark aligns the whole column and is removed from the heading; a heading without one
        // leaves the column's alignment as it was.
        char marca = texto.at(0).toLatin1();
        d->columnas[c].alineacion = marca == '<'   ? flexAlignLeftCenter
                                    : marca == '^' ? flexAlignCenterCenter
                                                   : flexAlignRightCenter;
        texto.remove(0, 1);
      }
      d->Cambia();
      d->CeldaEn(0, c).texto = texto;
    }
  }
  if (conFilas) {
    QStringList filas = formato.section(QLatin1Char(';'), 1).split(QLatin1Char('|'));
    // The first piece heads the fixed column over the row headings.
    int primera = columnas.isEmpty() ? 0 : 1;
    // Rows are added when the headings need them and are not removed when there are fewer headings
    // than rows.
    if (d->Filas() < int(filas.size()) + primera) SetRows(int(filas.size()) + primera);
    if (d->Cols() == 0) SetCols(1);
    d->Cambia();
    for (int i = 0; i < filas.size(); ++i) d->CeldaEn(i + primera, 0).texto = filas[i];
  }
  d->Relayout();
}

void FlexGrid::AddItem(const QString& texto, int indice) {
  int n = d->Filas();
  if (indice < -1 || indice > n) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  // -1 means after the last row, the same as passing the row count.
  if (indice == -1) indice = n;
  Fila nueva = d->FilaNueva();
  const QStringList piezas = texto.split(QLatin1Char('\t'));
  // Tabs separate the cells. With two columns, "A\tB\tC" fills A and B and drops C; with too few
  // pieces the remaining cells stay as FilaNueva made them.
  for (int c = 0; c < piezas.size() && c < d->Cols(); ++c) nueva.celdas[c].texto = piezas[c];
  if (indice == n)
    d->filas.push_back(std::move(nueva));
  else
    d->filas.insert(d->filas.begin() + indice, std::move(nueva));
  // The current row is kept as a number, so after an insertion at or above it that number names a
  // different row of data.
  d->InvalidaFilas(indice);
  d->Relayout();
}

void FlexGrid::RemoveItem(int fila) {
  int n = d->Filas();
  if (fila < 0 || fila >= n) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  // At least one row that is not fixed must remain: with one fixed row and one data row, removing
  // row 1 throws.
  if (fila >= d->filasFijas && n - d->filasFijas <= 1)
    throw ErrorGrid(30015, QStringLiteral("No se puede quitar la última fila no fija"));
  if (fila < d->filasFijas && n - 1 <= d->filasFijas - 1)
    throw ErrorGrid(30015, QStringLiteral("No se puede quitar la última fila no fija"));
  d->filas.erase(d->filas.begin() + fila);
  // Without this, removing a fixed row would turn the first data row into a fixed one.
  if (fila < d->filasFijas) --d->filasFijas;
  d->InvalidaFilas(fila);
  // n is the count before the removal, so the last index is now n - 2.
  int ultima = std::max(0, n - 2);
  d->fila = std::min(d->fila, ultima);
  d->filaSel = std::min(d->filaSel, ultima);
  d->Relayout();
}

// Empties texts and cell formats but keeps the rows, columns, sizes and merge settings;
// ClearStructure does the reverse and leaves the cells' contents.
void FlexGrid::Clear() {
  d->Cambia();
  for (auto& f : d->filas)
    for (auto& c : f.celdas) {
      c.texto.clear();
      c.formato.reset();
    }
  d->EncabezadosCambiados();
  d->Repinta();
}

void FlexGrid::ClearStructure() {
  for (auto& c : d->columnas) c = Columna();
  for (auto& f : d->filas) {
    // -1 stands for the default height, as a negative width does in a column.
    f.alto = -1;
    f.combina = false;
  }
  d->formatString.clear();
  d->xSucia = true;
  d->InvalidaFilas(0);
  d->Relayout();
}

void FlexGrid::Refresh() {
  if (!d->redibuja) return;
  d->ActualizaBarras();
  // repaint() paints at once instead of waiting for the event loop, which is what lets a long fill
  // show its progress.
  viewport()->repaint();
}

namespace {
// How long a fill runs before the window paints what it holds so far.
constexpr qint64 kPausaPinturaMs = 250;
}  // namespace

PinturaDeLlenado::PinturaDeLlenado(FlexGrid& grid, bool siguiendo) : grid_(grid), siguiendo_(siguiendo) {
  desde_.start();
}

void PinturaDeLlenado::Fila() {
  // Meant to be called for each row of a fill; most of the work is skipped until the pause has
  // passed since the last painting.
  if (!desde_.hasExpired(kPausaPinturaMs)) return;
  // Redraw has to be on before Refresh, which otherwise returns at once. It is left off
  // afterwards, so the code doing the fill must turn it on again when it ends.
  grid_.SetRedraw(true);
  // Asking for the last row as top is cut back by PonPosicion to the highest top row, so the view
  // ends full, with the newest rows at the bottom.
  if (siguiendo_) grid_.SetTopRow(grid_.Rows() - 1);
  grid_.Refresh();
  grid_.SetRedraw(false);
  desde_.restart();
}

bool FlexGrid::Redraw() const { return d->redibuja; }

quint64 FlexGrid::Version() const { return d->version; }

FlexGrid::Copia::Copia(std::unique_ptr<Datos> datos) : d(std::move(datos)) {}
FlexGrid::Copia::Copia(Copia&&) noexcept = default;
FlexGrid::Copia& FlexGrid::Copia::operator=(Copia&&) noexcept = default;
FlexGrid::Copia::~Copia() = default;

// Copies the whole Datos, the version count and redraw state included, so the copy stays as it is
// while the grid goes on changing.
FlexGrid::Copia FlexGrid::Toma_Copia() const { return Copia(std::make_unique<Datos>(*d)); }

void FlexGrid::Restaura(const Copia& copia) {
  // A copy that has been moved from holds nothing and leaves the grid untouched.
  if (!copia.d) return;
  // What the mouse and the layout are doing now is the grid's present, not part of what it showed.
  const int mouseFila = d->mouseFila, mouseCol = d->mouseCol;
  const bool arrastrando = d->arrastrando, presion = d->presionIzquierda;
  const bool pendientes = d->encabezadosPendientes, ajustando = d->ajustandoEncabezados;
  *d = *copia.d;
  // The assignment also brought the copied back pointer, which names the grid the copy was taken
  // from; it must point to this one before any helper uses it.
  d->q = this;
  d->mouseFila = mouseFila;
  d->mouseCol = mouseCol;
  d->arrastrando = arrastrando;
  d->presionIzquierda = presion;
  d->ajustandoBarras = false;
  d->encabezadosPendientes = pendientes;
  d->ajustandoEncabezados = ajustando;
  // The row and column offsets are worked out afresh rather than taken from the copy, since the
  // font, and with it the default row height, may have changed in between.
  d->yFila.assign(1, 0);
  d->yValidas = 1;
  d->xSucia = true;
  // The count is the copy's: the grid shows again what it showed when that count was taken.
  const quint64 version = copia.d->version;
  d->EncabezadosCambiados();
  // Set after EncabezadosCambiados, so that whatever that call does to the count does not survive.
  d->version = version;
  if (d->redibuja) {
    d->ActualizaBarras();
    d->PonPosicion(d->filaSuperior, d->colIzquierda);
  }
  viewport()->update();
}

void FlexGrid::SetRedraw(bool redibuja) {
  // Redraw is a flag and not a counter: two calls that turn it off are undone by a single one that
  // turns it on.
  if (d->redibuja == redibuja) return;
  d->redibuja = redibuja;
  d->Relayout();
}

// --- Position ---

int FlexGrid::Row() const { return d->fila; }

void FlexGrid::SetRow(int fila) {
  d->CompruebaFila(fila);
  // Goes through MueveCelda, so setting the row from code raises LeaveCell and EnterCell and
  // collapses the selection as a click does, but does not scroll to the cell.
  d->MueveCelda(fila, d->col, false);
}

int FlexGrid::Col() const { return d->col; }

// Returns `col` itself when no visible column follows, and AvanzaColVisible reads that as "cannot
// move". With widths 500, 0, 0 and 800, column 0 leads to 3, and 3 leads to itself.
int FlexGrid::SiguienteColVisible(int col) const {
  for (int c = col + 1; c < d->Cols(); ++c)
    if (ColWidth(c) > 0) return c;
  return col;
}

bool FlexGrid::AvanzaColVisible() {
  const int siguiente = SiguienteColVisible(d->col);
  if (siguiente == d->col) return false;
  SetCol(siguiente);
  return true;
}

void FlexGrid::SetCol(int col) {
  d->CompruebaCol(col);
  d->MueveCelda(d->fila, col, false);
}

int FlexGrid::RowSel() const { return d->filaSel; }

// Moves just the far corner of the selection, without events. Row and Col have to be set before
// it, because moving the current cell collapses the selection.
void FlexGrid::SetRowSel(int fila) {
  d->CompruebaFila(fila);
  d->filaSel = fila;
  d->Repinta();
}

int FlexGrid::ColSel() const { return d->colSel; }

void FlexGrid::SetColSel(int col) {
  d->CompruebaCol(col);
  d->colSel = col;
  d->Repinta();
}

// When all the rows are fixed, filaSuperior equals the row count, one past the last row; the limit
// keeps the answer a row that exists.
int FlexGrid::TopRow() const { return std::min(d->filaSuperior, std::max(0, d->Filas() - 1)); }

void FlexGrid::SetTopRow(int fila) {
  d->CompruebaFila(fila);
  d->PonPosicion(fila, d->colIzquierda);
}

int FlexGrid::LeftCol() const { return std::min(d->colIzquierda, std::max(0, d->Cols() - 1)); }

void FlexGrid::SetLeftCol(int col) {
  d->CompruebaCol(col);
  d->PonPosicion(d->filaSuperior, col);
}

bool FlexGrid::RowIsVisible(int fila) const {
  d->CompruebaFila(fila);
  // Only the upper edge is compared with the view, so a row cut off at the bottom counts as
  // visible.
  if (fila >= d->filasFijas && fila < d->filaSuperior) return false;
  return d->YPantalla(fila) < d->AltoVista();
}

bool FlexGrid::ColIsVisible(int col) const {
  d->CompruebaCol(col);
  if (col >= d->columnasFijas && col < d->colIzquierda) return false;
  return d->XPantalla(col) < d->AnchoVista();
}

int FlexGrid::ColPos(int col) const {
  d->CompruebaCol(col);
  // Measured from the viewport, whereas CellLeft adds the viewport's own offset and is measured
  // from the grid's outer corner.
  return PixelesATwips(d->XPantalla(col));
}

int FlexGrid::RowPos(int fila) const {
  d->CompruebaFila(fila);
  return PixelesATwips(d->YPantalla(fila));
}

int FlexGrid::MouseRow() const { return d->mouseFila; }
int FlexGrid::MouseCol() const { return d->mouseCol; }

// --- Geometry ---

int FlexGrid::CellLeft() {
  d->CompruebaCelda(d->fila, d->col);
  // Asking for the position scrolls the cell into view first, which may raise Scroll; an editor
  // placed with the result then lands on a cell that is showing.
  d->MuestraCelda(d->fila, d->col);
  return PixelesATwips(viewport()->x() + d->XPantalla(d->col));
}

int FlexGrid::CellTop() {
  d->CompruebaCelda(d->fila, d->col);
  d->MuestraCelda(d->fila, d->col);
  return PixelesATwips(viewport()->y() + d->YPantalla(d->fila));
}

int FlexGrid::CellWidth() {
  d->CompruebaCelda(d->fila, d->col);
  // The size getters scroll too, so the order in which a caller reads left, top, width and height
  // does not matter.
  d->MuestraCelda(d->fila, d->col);
  return PixelesATwips(d->AnchoPx(d->col));
}

int FlexGrid::CellHeight() {
  d->CompruebaCelda(d->fila, d->col);
  d->MuestraCelda(d->fila, d->col);
  return PixelesATwips(d->AltoPx(d->fila));
}

int FlexGrid::Left() const { return PixelesATwips(x()); }
void FlexGrid::SetLeft(int twips) { move(TwipsAPixeles(twips), y()); }
int FlexGrid::Top() const { return PixelesATwips(y()); }
void FlexGrid::SetTop(int twips) { move(x(), TwipsAPixeles(twips)); }
int FlexGrid::Width() const { return PixelesATwips(width()); }
void FlexGrid::SetWidth(int twips) { resize(TwipsAPixeles(twips), height()); }
int FlexGrid::Height() const { return PixelesATwips(height()); }
void FlexGrid::SetHeight(int twips) { resize(width(), TwipsAPixeles(twips)); }

void FlexGrid::Move(int left, int top, int width, int height) {
  // A negative width or height keeps the present one; left and top are taken as they come,
  // negative or not.
  int w = width < 0 ? this->width() : TwipsAPixeles(width);
  int h = height < 0 ? this->height() : TwipsAPixeles(height);
  setGeometry(TwipsAPixeles(left), TwipsAPixeles(top), w, h);
}

int FlexGrid::ColWidth(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  int ancho = d->columnas[col].ancho;
  return ancho < 0 ? kAnchoPredeterminado : ancho;
}

void FlexGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  // Any negative width is stored as -1, the default, while 0 is kept as it is and hides the
  // column.
  d->columnas[col].ancho = twips < 0 ? -1 : twips;
  d->xSucia = true;
  d->Relayout();
}

int FlexGrid::RowHeight(int fila) const {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  int alto = d->filas[fila].alto;
  return alto < 0 ? PixelesATwips(d->AltoPredeterminadoPx()) : alto;
}

void FlexGrid::SetRowHeight(int fila, int twips) {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->filas[fila].alto = twips < 0 ? -1 : twips;
  // Offsets are dropped from this row on, because the new height moves every row below it.
  d->InvalidaFilas(fila);
  d->Relayout();
}

// --- Colours ---

#define ZQV_COLOR_GRID(Nombre, miembro)                \
  long FlexGrid::Nombre() const { return d->miembro; } \
  void FlexGrid::Set##Nombre(long color) {             \
    d->miembro = color;                                \
    d->Repinta();                                      \
  }
ZQV_COLOR_GRID(ForeColor, foreColor)
ZQV_COLOR_GRID(BackColor, backColor)
ZQV_COLOR_GRID(ForeColorFixed, foreColorFixed)
ZQV_COLOR_GRID(BackColorFixed, backColorFixed)
ZQV_COLOR_GRID(GridColor, gridColor)
ZQV_COLOR_GRID(GridColorFixed, gridColorFixed)
ZQV_COLOR_GRID(BackColorSel, backColorSel)
ZQV_COLOR_GRID(ForeColorSel, foreColorSel)
ZQV_COLOR_GRID(BackColorBkg, backColorBkg)
#undef ZQV_COLOR_GRID

// --- Current cell ---

int FlexGrid::FillStyle() const { return d->fillStyle; }
// 1 is kept and any other value becomes 0.
void FlexGrid::SetFillStyle(int estilo) { d->fillStyle = estilo == 1 ? 1 : 0; }

long FlexGrid::CellBackColor() const {
  d->CompruebaCelda(d->fila, d->col);
  // A cell has a format only once something has been set on it. The getters use FormatoSi and
  // answer with a default when there is none, so reading does not create one.
  const Formato* f = d->FormatoSi(d->fila, d->col);
  return f ? f->fondo : kSinColor;
}

void FlexGrid::SetCellBackColor(long color) {
  d->ParaCeldas([&](int r, int c) { d->FormatoDe(r, c).fondo = color; });
}

long FlexGrid::CellForeColor() const {
  d->CompruebaCelda(d->fila, d->col);
  const Formato* f = d->FormatoSi(d->fila, d->col);
  return f ? f->letra : kSinColor;
}

void FlexGrid::SetCellForeColor(long color) {
  d->ParaCeldas([&](int r, int c) { d->FormatoDe(r, c).letra = color; });
}

// Addresses the cell directly: the current cell and selection stay put and no cell events are
// raised. Without `letra` the text colour is left alone.
void FlexGrid::Pinta_Celda(int fila, int col, long fondo, std::optional<long> letra) {
  Formato& f = d->FormatoEn(fila, col);
  f.fondo = fondo;
  if (letra) f.letra = *letra;
  d->Repinta();
}

void FlexGrid::Pinta_Celda_Actual(int fila, int col, long fondo, std::optional<long> letra) {
  // Row and column are moved one after the other, so going from (2, 1) to (5, 3) passes through
  // (5, 1) and raises LeaveCell and EnterCell twice.
  SetRow(fila);
  SetCol(col);
  Pinta_Celda(fila, col, fondo, letra);
}

bool FlexGrid::CellFontBold() const {
  d->CompruebaCelda(d->fila, d->col);
  const Formato* f = d->FormatoSi(d->fila, d->col);
  return f && f->negrita;
}

void FlexGrid::SetCellFontBold(bool negrita) {
  d->ParaCeldas([&](int r, int c) { d->FormatoDe(r, c).negrita = negrita; });
}

int FlexGrid::CellAlignment() const {
  d->CompruebaCelda(d->fila, d->col);
  const Formato* f = d->FormatoSi(d->fila, d->col);
  return f ? f->alineacion : -1;
}

void FlexGrid::SetCellAlignment(int alineacion) {
  d->ParaCeldas([&](int r, int c) { d->FormatoDe(r, c).alineacion = alineacion; });
}

QPixmap FlexGrid::CellPicture() const {
  d->CompruebaCelda(d->fila, d->col);
  const Formato* f = d->FormatoSi(d->fila, d->col);
  return f ? f->imagen : QPixmap();
}

void FlexGrid::SetCellPicture(const QPixmap& imagen) {
  d->ParaCeldas([&](int r, int c) { d->FormatoDe(r, c).imagen = imagen; });
}

int FlexGrid::CellPictureAlignment() const {
  d->CompruebaCelda(d->fila, d->col);
  const Formato* f = d->FormatoSi(d->fila, d->col);
  return f ? f->alineacionImagen : int(flexAlignLeftTop);
}

void FlexGrid::SetCellPictureAlignment(int alineacion) {
  d->ParaCeldas([&](int r, int c) { d->FormatoDe(r, c).alineacionImagen = alineacion; });
}

void FlexGrid::Pon_Imagen_Celda(int fila, int col, const QPixmap& imagen, std::optional<int> alineacion) {
  Formato& f = d->FormatoEn(fila, col);
  f.imagen = imagen;
  if (alineacion) f.alineacionImagen = *alineacion;
  d->Repinta();
}

// --- Merging and alignment ---

int FlexGrid::MergeCells() const { return d->modoCombinacion; }

void FlexGrid::SetMergeCells(int modo) {
  d->modoCombinacion = modo;
  // Merging decides which headings form one block, and so the room each has; the headings must be
  // measured again.
  d->EncabezadosCambiados();
  d->Repinta();
}

bool FlexGrid::MergeRow(int fila) const {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->filas[fila].combina;
}

void FlexGrid::SetMergeRow(int fila, bool combina) {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->filas[fila].combina = combina;
  d->EncabezadosCambiados();
  d->Repinta();
}

bool FlexGrid::MergeCol(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->columnas[col].combina;
}

void FlexGrid::SetMergeCol(int col, bool combina) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->columnas[col].combina = combina;
  d->EncabezadosCambiados();
  d->Repinta();
}

int FlexGrid::ColAlignment(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->columnas[col].alineacion;
}

void FlexGrid::SetColAlignment(int col, int alineacion) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->columnas[col].alineacion = alineacion;
  d->Cambia();
  d->Repinta();
}

int FlexGrid::FixedAlignment(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->columnas[col].alineacionFija;
}

void FlexGrid::SetFixedAlignment(int col, int alineacion) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->columnas[col].alineacionFija = alineacion;
  d->Cambia();
  d->Repinta();
}

bool FlexGrid::WordWrap() const { return d->wordWrap; }

void FlexGrid::SetWordWrap(bool ajusta) {
  d->wordWrap = ajusta;
  d->EncabezadosCambiados();
  d->Repinta();
}

// --- Look ---

int FlexGrid::HighLight() const { return d->highLight; }
void FlexGrid::SetHighLight(int modo) {
  d->highLight = modo;
  d->Repinta();
}
int FlexGrid::FocusRect() const { return d->focusRect; }
void FlexGrid::SetFocusRect(int modo) {
  d->focusRect = modo;
  d->Repinta();
}
int FlexGrid::SelectionMode() const { return d->selectionMode; }
void FlexGrid::SetSelectionMode(int modo) {
  d->selectionMode = modo;
  d->Repinta();
}
int FlexGrid::ScrollBars() const { return d->scrollBars; }

void FlexGrid::SetScrollBars(int modo) {
  d->scrollBars = modo;
  // Bit 1 allows the horizontal bar and bit 2 the vertical one, so 3 allows both and 0 neither. An
  // allowed bar still shows only when needed.
  setHorizontalScrollBarPolicy((modo & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy((modo & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int FlexGrid::GridLines() const { return d->gridLines; }
void FlexGrid::SetGridLines(int modo) {
  d->gridLines = modo;
  d->Repinta();
}
int FlexGrid::GridLinesFixed() const { return d->gridLinesFixed; }
void FlexGrid::SetGridLinesFixed(int modo) {
  d->gridLinesFixed = modo;
  d->Repinta();
}
int FlexGrid::BorderStyle() const { return d->borderStyle; }

void FlexGrid::SetBorderStyle(int estilo) {
  d->borderStyle = estilo == 0 ? 0 : 1;
  setFrameStyle(d->borderStyle ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

// --- Control ---

bool FlexGrid::Visible() const { return !isHidden(); }
// WA_ForceDisabled records that the grid itself was disabled; a disabled parent does not make this
// read false, as isEnabled() would.
bool FlexGrid::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
QString FlexGrid::Tag() const { return d->tag; }
void FlexGrid::SetTag(const QString& tag) { d->tag = tag; }
void FlexGrid::SetFocus() { setFocus(Qt::OtherFocusReason); }

// --- Events ---

void FlexGrid::resizeEvent(QResizeEvent* evento) {
  Despacha_Evento(this, "Scroll", [&] {
    QAbstractScrollArea::resizeEvent(evento);
    // A different size changes how many rows fit, so the top row may have to move back and raise
    // Scroll.
    d->ActualizaBarras();
  });
}

bool FlexGrid::event(QEvent* evento) {
  // Headings are fitted when the layout is next handled or the grid is shown, so several heading
  // changes cost a single pass.
  if (d->encabezadosPendientes && (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Show))
    AjustaEncabezados();
  return QAbstractScrollArea::event(evento);
}

namespace {

// The last column and row of the block a heading at (fila, col) heads: equal neighbours merge
// along a row that merges and down a column that merges.
QPoint Fin_Bloque_Encabezado(const FlexGrid& grid, int fila, int col) {
  // With a merging row of "Enero", "Enero", "Total", the block that starts at column 0 ends at
  // column 1. Going down, it stops at the last fixed row. The point returned holds the column in x
  // and the row in y.
  const QString texto = grid.TextMatrix(fila, col);
  int c1 = col, r1 = fila;
  if (grid.MergeCells() == FlexGrid::flexMergeNever) return {c1, r1};
  if (grid.MergeRow(fila))
    while (c1 + 1 < grid.Cols() && grid.TextMatrix(fila, c1 + 1) == texto) ++c1;
  if (grid.MergeCol(col))
    while (r1 + 1 < grid.FixedRows() && grid.TextMatrix(r1 + 1, col) == texto) ++r1;
  return {c1, r1};
}

// True for a cell that repeats its left or upper neighbour in a merged block, so AjustaEncabezados
// measures each block once, from its first cell.
bool Continua_Bloque(const FlexGrid& grid, int fila, int col) {
  if (grid.MergeCells() == FlexGrid::flexMergeNever) return false;
  const QString& texto = grid.TextMatrix(fila, col);
  return (col > 0 && grid.MergeRow(fila) && grid.TextMatrix(fila, col - 1) == texto) ||
         (fila > 0 && grid.MergeCol(col) && grid.TextMatrix(fila - 1, col) == texto);
}

}  // namespace

void FlexGrid::AjustaEncabezados() {
  // Cleared before the work begins; the second flag stays set while this pass changes widths and
  // heights itself.
  d->encabezadosPendientes = false;
  d->ajustandoEncabezados = true;
  // The room the painting leaves around a cell's text, in pixels.
  constexpr int kMargenAncho = 7, kMargenAlto = 3;
  const QFontMetrics medida(font());
  const bool parte = WordWrap();
  for (int fila = 0; fila < FixedRows(); ++fila) {
    // A heading row kept lower than a line of text is hidden on purpose.
    if (TwipsAPixeles(RowHeight(fila)) <= kMargenAlto) continue;
    for (int col = 0; col < Cols(); ++col) {
      const QString texto = TextMatrix(fila, col);
      // So is a column too narrow for any text.
      if (texto.trimmed().isEmpty() || TwipsAPixeles(ColWidth(col)) <= kMargenAncho ||
          Continua_Bloque(*this, fila, col))
        continue;
      const QPoint fin = Fin_Bloque_Encabezado(*this, fila, col);
      // A heading of one column: its longest word (its whole text, unwrapped) fits the column.
      if (fin.x() == col) {
        // With wrapping, "Fecha de entrega" needs only the width of its widest word, since the
        // rest can go to other lines. Columns are widened here and not narrowed.
        int necesita = 0;
        for (const QString& palabra :
             parte ? texto.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{texto})
          necesita =
              std::max(necesita,
                       medida.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextSingleLine, palabra).width());
        necesita += kMargenAncho;
        if (TwipsAPixeles(ColWidth(col)) < necesita) SetColWidth(col, PixelesATwips(necesita));
      }
      // The widths are read after the widening above, so the height is measured for the room the
      // text will really have.
      int ancho = 0, alto = 0;
      for (int c = col; c <= fin.x(); ++c) ancho += TwipsAPixeles(std::max(0, ColWidth(c)));
      for (int r = fila; r <= fin.y(); ++r) alto += TwipsAPixeles(std::max(0, RowHeight(r)));
      const int banderas = parte ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
      // The text is laid out in the block's width less the margin, with at least one pixel to wrap
      // in. A block 20 pixels high that needs 33 has the missing 13 added to its last row.
      const int necesita =
          medida.boundingRect(QRect(0, 0, std::max(1, ancho - kMargenAncho), 100000), banderas, texto)
              .height() +
          kMargenAlto;
      // The block's last row takes what is missing.
      if (alto < necesita) SetRowHeight(fin.y(), RowHeight(fin.y()) + PixelesATwips(necesita - alto));
    }
  }
  d->ajustandoEncabezados = false;
}

void FlexGrid::changeEvent(QEvent* evento) {
  QAbstractScrollArea::changeEvent(evento);
  if (evento->type() == QEvent::FontChange) {
    // The default row height depends on the font, so every row offset is dropped.
    d->InvalidaFilas(0);
    d->Relayout();
  }
}

void FlexGrid::scrollContentsBy(int, int) {
  Despacha_Evento(this, "Scroll", [&] {
    // Replaces Qt's scrolling by pixels: the bars hold row and column numbers, which go to
    // PonPosicion unless the grid itself is moving the bars.
    if (d->ajustandoBarras) return;
    d->PonPosicion(verticalScrollBar()->value(), horizontalScrollBar()->value());
  });
}

void FlexGrid::mousePressEvent(QMouseEvent* evento) {
  Despacha_Evento(this, "MouseDown", [&] {
    QPoint pos = evento->position().toPoint();
    // Stored before MouseDown is raised, so that its handler can read MouseRow and MouseCol for
    // this press.
    d->mouseFila = d->FilaEn(pos.y());
    d->mouseCol = d->ColEn(pos.x());
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    emit MouseDown(Boton(evento->button()), EstadoShift(evento->modifiers()), d->XTwips(evento->position()),
                   d->YTwips(evento->position()));
    if (evento->button() == Qt::LeftButton) d->presionIzquierda = true;
    // The cell is looked up again because the MouseDown handler may have scrolled the grid or
    // changed its rows.
    int r = d->FilaEn(pos.y()), c = d->ColEn(pos.x());
    if (evento->button() == Qt::LeftButton && r >= d->filasFijas && c >= d->columnasFijas && r >= 0 &&
        c >= 0) {
      // Shift keeps the current cell and moves the far end of the selection; a plain press makes
      // the cell current, with its events. Presses on fixed cells do neither.
      if (evento->modifiers() & Qt::ShiftModifier) {
        d->filaSel = r;
        d->colSel = c;
        d->Repinta();
      } else {
        d->MueveCelda(r, c, true);
      }
      d->arrastrando = true;
    }
  });
}

void FlexGrid::mouseMoveEvent(QMouseEvent* evento) {
  Despacha_Evento(this, "MouseMove", [&] {
    QPoint pos = evento->position().toPoint();
    d->mouseFila = d->FilaEn(pos.y());
    d->mouseCol = d->ColEn(pos.x());
    emit MouseMove(Botones(evento->buttons()), EstadoShift(evento->modifiers()),
                   d->XTwips(evento->position()), d->YTwips(evento->position()));
    if (d->arrastrando && (evento->buttons() & Qt::LeftButton)) {
      int r = d->mouseFila, c = d->mouseCol;
      // Outside the cells the position is -1 and fails the test, so the selection stays at the
      // last cell reached during the drag.
      if (r >= d->filasFijas && c >= d->columnasFijas && (r != d->filaSel || c != d->colSel)) {
        d->filaSel = r;
        d->colSel = c;
        d->Repinta();
      }
    }
  });
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* evento) {
  Despacha_Evento(this, "MouseUp", [&] {
    emit MouseUp(Boton(evento->button()), EstadoShift(evento->modifiers()), d->XTwips(evento->position()),
                 d->YTwips(evento->position()));
    if (evento->button() == Qt::LeftButton) {
      // The flag is copied and the state cleared before Click is raised, so a handler that opens a
      // window or destroys the grid leaves nothing to be done afterwards. MouseUp comes before
      // Click.
      bool clic = d->presionIzquierda;
      d->presionIzquierda = false;
      d->arrastrando = false;
      if (clic) emit Click();
    }
  });
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
  Despacha_Evento(this, "DblClick", [&] {
    // The second press of a double click raises DblClick in place of MouseDown, and its
    // release no second Click.
    if (evento->button() == Qt::LeftButton) {
      d->presionIzquierda = false;
      emit DblClick();
    }
  });
}

void FlexGrid::wheelEvent(QWheelEvent* evento) {
  Despacha_Evento(this, "Scroll", [&] {
    // A wheel notch is 120 units and scrolls three rows: one notch away from the user takes top
    // row 10 to 7. PonPosicion keeps the result in range.
    int pasos = evento->angleDelta().y() / 120;
    if (pasos != 0) d->PonPosicion(d->filaSuperior - 3 * pasos, d->colIzquierda);
    evento->accept();
  });
}

void FlexGrid::focusInEvent(QFocusEvent* evento) {
  Despacha_Evento(this, "GotFocus", [&] {
    // The base class handles the event first and the signal goes last, since its handler may move
    // the focus on or close the form.
    QAbstractScrollArea::focusInEvent(evento);
    d->Repinta();
    emit GotFocus();
  });
}

void FlexGrid::focusOutEvent(QFocusEvent* evento) {
  Despacha_Evento(this, "LostFocus", [&] {
    QAbstractScrollArea::focusOutEvent(evento);
    d->Repinta();
    emit LostFocus();
  });
}

}  // namespace zqv::ui
