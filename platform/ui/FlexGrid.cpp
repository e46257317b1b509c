#include "platform/ui/FlexGrid.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QWheelEvent>
#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "platform/sys/Texto1252.h"
#include "platform/ui/Unidades.h"

namespace zqv::ui {

ErrorGrid::ErrorGrid(int numero, const QString& descripcion)
    : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion) {}

namespace {

constexpr int kAnchoPredeterminado = 960;  // twips
constexpr long kSinColor = 0;              // a cell without a colour of its own

// System colours (high bit set): the classic Windows scheme, so the look does not depend on
// the desktop the program runs on.
QColor ColorSistema(long color) {
  switch (color & 0xFF) {
    case 0x05:  // window
    case 0x0E:  // highlight text
    case 0x14:  // 3-D highlight
      return QColor(255, 255, 255);
    case 0x08:  // window text
    case 0x12:  // button text
    case 0x06:  // window frame
      return QColor(0, 0, 0);
    case 0x0C:  // application workspace
      return QColor(171, 171, 171);
    case 0x0D:  // highlight
      return QColor(0, 120, 215);
    case 0x0F:  // button face
      return QColor(240, 240, 240);
    case 0x10:  // button shadow
      return QColor(160, 160, 160);
    case 0x11:  // grey text
      return QColor(109, 109, 109);
    default:
      return QColor(128, 128, 128);
  }
}

QColor AColor(long color) {
  if (color & 0x80000000L) return ColorSistema(color);
  return ColorWindows(color);
}

struct Formato {
  long fondo = kSinColor;
  long letra = kSinColor;
  bool negrita = false;
  int alineacion = -1;
  QPixmap imagen;
  int alineacionImagen = FlexGrid::flexAlignLeftTop;
};

struct Celda {
  QString texto;
  std::unique_ptr<Formato> formato;
};

struct Fila {
  std::vector<Celda> celdas;
  int alto = -1;  // twips as set; -1 the default height
  bool combina = false;
};

struct Columna {
  int ancho = -1;  // twips as set; -1 the default width
  int alineacion = FlexGrid::flexAlignGeneral;
  int alineacionFija = -1;
  bool combina = false;
};

// A visible row or column: its index, its position on the viewport and its size, in pixels.
struct Tramo {
  int indice;
  int pos;
  int tam;
};

// A rectangle of merged cells (a single cell when r0 == r1 and c0 == c1).
struct Bloque {
  int r0, r1, c0, c1;
  bool operator<(const Bloque& o) const { return std::tie(r0, c0) < std::tie(o.r0, o.c0); }
  bool Simple() const { return r0 == r1 && c0 == c1; }
};

// The cells of one of the four areas of the grid: fixed rows or scrolling rows crossed with
// fixed columns or scrolling columns. Merged blocks never leave their area.
struct Area {
  int rMin, rMax, cMin, cMax;
  QRect recorte;
  std::vector<Tramo> filas;
  std::vector<Tramo> cols;
};

Qt::Alignment AlineacionQt(int alineacion, bool numero) {
  if (alineacion == FlexGrid::flexAlignGeneral || alineacion < 0 || alineacion > 9)
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  static const Qt::Alignment horizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment vertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return horizontal[alineacion / 3] | vertical[alineacion % 3];
}

bool EsNumero(const QString& texto) {
  bool ok = false;
  QString t = texto.trimmed();
  t.remove(QLatin1Char(','));
  if (t.isEmpty()) return false;
  t.toDouble(&ok);
  return ok;
}

}  // namespace

struct FlexGrid::Datos {
  FlexGrid* q;
  std::vector<Fila> filas;
  std::vector<Columna> columnas;
  int filasFijas = 1, columnasFijas = 1;
  int fila = 1, col = 1, filaSel = 1, colSel = 1;
  int filaSuperior = 1, colIzquierda = 1;
  long foreColor = 0x80000008L, backColor = 0x80000005L;
  long foreColorFixed = 0x80000012L, backColorFixed = 0x8000000FL;
  long gridColor = 0xC0C0C0L, gridColorFixed = 0;
  long backColorSel = 0x8000000DL, foreColorSel = 0x8000000EL, backColorBkg = 0x8000000CL;
  int fillStyle = 0, modoCombinacion = flexMergeNever;
  int highLight = 1, focusRect = 1, selectionMode = 0, scrollBars = 3;
  int gridLines = 1, gridLinesFixed = 1, borderStyle = 1;
  bool wordWrap = false, redibuja = true;
  QString tag, formatString;
  int mouseFila = -1, mouseCol = -1;
  bool arrastrando = false, ajustandoBarras = false;
  bool presionIzquierda = false;  // a left press on the grid awaiting its release

  // Top edge of every row (pixels from row 0), valid for the first `yValidas` entries, so
  // appending a row or changing a height redoes only the rows from there on.
  mutable std::vector<int> yFila{0};
  mutable int yValidas = 1;
  mutable std::vector<int> xCol{0};
  mutable bool xSucia = true;

  explicit Datos(FlexGrid* grid) : q(grid) {}

  int Filas() const { return int(filas.size()); }
  int Cols() const { return int(columnas.size()); }

  // --- Sizes ---
  int AltoPredeterminadoPx() const { return std::max(16, q->fontMetrics().height() + 4); }
  int AltoPx(int r) const {
    int alto = filas[r].alto;
    return alto < 0 ? AltoPredeterminadoPx() : TwipsAPixeles(alto);
  }
  int AnchoPx(int c) const {
    int ancho = columnas[c].ancho;
    return TwipsAPixeles(ancho < 0 ? kAnchoPredeterminado : ancho);
  }
  // Row `desde` changed or moved: the edges below it are to be redone.
  void InvalidaFilas(int desde) const { yValidas = std::max(1, std::min(yValidas, desde + 1)); }
  int Y(int r) const {
    if (r >= yValidas) {
      yFila.resize(filas.size() + 1);
      for (int i = yValidas; i <= r; ++i) yFila[i] = yFila[i - 1] + AltoPx(i - 1);
      yValidas = r + 1;
    }
    return yFila[r];
  }
  int X(int c) const {
    if (xSucia) {
      xCol.assign(columnas.size() + 1, 0);
      for (int i = 0; i < Cols(); ++i) xCol[i + 1] = xCol[i] + AnchoPx(i);
      xSucia = false;
    }
    return xCol[c];
  }
  int AltoFijo() const { return Y(std::min(filasFijas, Filas())); }
  int AnchoFijo() const { return X(std::min(columnasFijas, Cols())); }
  int AltoVista() const { return q->viewport()->height(); }
  int AnchoVista() const { return q->viewport()->width(); }

  // Position of a row or column on the viewport, as currently scrolled (off the view when it
  // is scrolled out).
  int YPantalla(int r) const {
    if (r < filasFijas) return Y(r);
    return AltoFijo() + Y(r) - Y(TopRowValido());
  }
  int XPantalla(int c) const {
    if (c < columnasFijas) return X(c);
    return AnchoFijo() + X(c) - X(LeftColValido());
  }
  int TopRowValido() const { return std::clamp(filaSuperior, 0, std::max(0, Filas() - 1)); }
  int LeftColValido() const { return std::clamp(colIzquierda, 0, std::max(0, Cols() - 1)); }

  // The highest top row: the one from which the remaining rows just fill the view.
  int MaxTopRow() const {
    int n = Filas();
    if (n <= filasFijas) return filasFijas;
    int disponible = AltoVista() - AltoFijo();
    int total = Y(n);
    if (disponible <= 0) return n - 1;
    auto inicio = yFila.begin() + filasFijas, fin = yFila.begin() + n;
    auto it = std::lower_bound(inicio, fin, total - disponible);
    return std::clamp(int(it - yFila.begin()), filasFijas, n - 1);
  }
  int MaxLeftCol() const {
    int n = Cols();
    if (n <= columnasFijas) return columnasFijas;
    int disponible = AnchoVista() - AnchoFijo();
    int total = X(n);
    if (disponible <= 0) return n - 1;
    for (int c = columnasFijas; c < n; ++c)
      if (total - X(c) <= disponible) return c;
    return n - 1;
  }

  // --- Cells ---
  void CompruebaCelda(int r, int c) const {
    if (r < 0 || r >= Filas() || c < 0 || c >= Cols())
      throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  }
  Celda& CeldaEn(int r, int c) { return filas[r].celdas[c]; }
  const Celda& CeldaEn(int r, int c) const { return filas[r].celdas[c]; }
  Formato& FormatoDe(int r, int c) {
    auto& f = CeldaEn(r, c).formato;
    if (!f) f = std::make_unique<Formato>();
    return *f;
  }
  const Formato* FormatoSi(int r, int c) const { return CeldaEn(r, c).formato.get(); }
  bool EsFija(int r, int c) const { return r < filasFijas || c < columnasFijas; }

  // The cells a cell property writes to: the current cell, or the selection with FillStyle 1.
  template <typename F>
  void ParaCeldas(F&& f) {
    if (Filas() == 0 || Cols() == 0) return;
    CompruebaCelda(fila, col);
    if (fillStyle == 1) {
      int r0 = std::min(fila, filaSel), r1 = std::max(fila, filaSel);
      int c0 = std::min(col, colSel), c1 = std::max(col, colSel);
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) f(r, c);
    } else {
      f(fila, col);
    }
    Repinta();
  }

  Fila FilaNueva() const {
    Fila f;
    f.celdas.resize(columnas.size());
    return f;
  }

  // --- Painting and scrolling ---
  void Repinta() {
    if (redibuja) q->viewport()->update();
  }
  void Relayout() {
    if (!redibuja) return;
    ActualizaBarras();
    q->viewport()->update();
  }

  void ActualizaBarras() {
    if (!redibuja) return;
    int maxTop = MaxTopRow(), maxLeft = MaxLeftCol();
    int top = std::clamp(filaSuperior, filasFijas, std::max(filasFijas, maxTop));
    int left = std::clamp(colIzquierda, columnasFijas, std::max(columnasFijas, maxLeft));
    ajustandoBarras = true;
    auto* v = q->verticalScrollBar();
    v->setRange(filasFijas, std::max(filasFijas, maxTop));
    v->setPageStep(std::max(1, FilasPorPagina()));
    auto* h = q->horizontalScrollBar();
    h->setRange(columnasFijas, std::max(columnasFijas, maxLeft));
    h->setPageStep(1);
    ajustandoBarras = false;
    PonPosicion(top, left);
  }

  // Moves the scroll position; raises Scroll when it changes.
  void PonPosicion(int top, int left) {
    top = std::clamp(top, filasFijas, std::max(filasFijas, MaxTopRow()));
    left = std::clamp(left, columnasFijas, std::max(columnasFijas, MaxLeftCol()));
    bool cambio = top != filaSuperior || left != colIzquierda;
    filaSuperior = top;
    colIzquierda = left;
    if (redibuja) {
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

  int FilasPorPagina() const {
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
  void MuestraCelda(int r, int c) {
    if (Filas() == 0 || Cols() == 0) return;
    int top = filaSuperior, left = colIzquierda;
    if (r >= filasFijas) {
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
  void MueveCelda(int r, int c, bool alaVista) {
    if (r == fila && c == col) {
      filaSel = r;
      colSel = c;
      if (alaVista) MuestraCelda(r, c);
      Repinta();
      return;
    }
    emit q->LeaveCell();
    fila = r;
    col = c;
    filaSel = r;
    colSel = c;
    if (alaVista) MuestraCelda(r, c);
    Repinta();
    emit q->EnterCell();
  }

  // --- Hit testing (viewport pixels) ---
  int FilaEn(int y) const {
    if (y < 0 || Filas() == 0) return -1;
    int fijo = AltoFijo();
    int absoluto;
    int desde;
    if (y < fijo) {
      absoluto = y;
      desde = 0;
    } else {
      absoluto = y - fijo + Y(TopRowValido());
      desde = TopRowValido();
    }
    if (absoluto >= Y(Filas())) return -1;
    auto it = std::upper_bound(yFila.begin() + desde, yFila.begin() + Filas() + 1, absoluto);
    return int(it - yFila.begin()) - 1;
  }
  int ColEn(int x) const {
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

  // --- Merging ---
  bool Combina() const { return modoCombinacion >= flexMergeFree && modoCombinacion <= flexMergeRestrictAll; }
  bool RestringeFilas() const {
    return modoCombinacion == flexMergeRestrictRows || modoCombinacion == flexMergeRestrictAll;
  }
  bool RestringeColumnas() const {
    return modoCombinacion == flexMergeRestrictColumns || modoCombinacion == flexMergeRestrictAll;
  }
  // Cells (r, a) and (r, a + 1) join across the row.
  bool UneHorizontal(int r, int a, int rMin) const {
    for (int k = r; k >= rMin; --k) {
      if (!filas[k].combina || CeldaEn(k, a).texto != CeldaEn(k, a + 1).texto) return false;
      if (!RestringeFilas()) return true;
    }
    return true;
  }
  // Cells (a, c) and (a + 1, c) join down the column.
  bool UneVertical(int a, int c, int cMin) const {
    for (int k = c; k >= cMin; --k) {
      if (!columnas[k].combina || CeldaEn(a, k).texto != CeldaEn(a + 1, k).texto) return false;
      if (!RestringeColumnas()) return true;
    }
    return true;
  }
  std::pair<int, int> TramoHorizontal(int r, int c, const Area& area) const {
    int c0 = c, c1 = c;
    while (c0 > area.cMin && UneHorizontal(r, c0 - 1, area.rMin)) --c0;
    while (c1 < area.cMax && UneHorizontal(r, c1, area.rMin)) ++c1;
    return {c0, c1};
  }
  bool UneFilas(int a, std::pair<int, int> tramo, const Area& area) const {
    if (TramoHorizontal(a + 1, tramo.first, area) != tramo || TramoHorizontal(a, tramo.first, area) != tramo)
      return false;
    for (int c = tramo.first; c <= tramo.second; ++c)
      if (!UneVertical(a, c, area.cMin)) return false;
    return true;
  }
  Bloque BloqueDe(int r, int c, const Area& area) const {
    if (!Combina()) return {r, r, c, c};
    auto tramo = TramoHorizontal(r, c, area);
    int r0 = r, r1 = r;
    // A run far beyond the view is cut, so painting never walks a whole long column.
    constexpr int kAlcance = 500;
    while (r0 > area.rMin && r - r0 < kAlcance && UneFilas(r0 - 1, tramo, area)) --r0;
    while (r1 < area.rMax && r1 - r < kAlcance && UneFilas(r1, tramo, area)) ++r1;
    return {r0, r1, tramo.first, tramo.second};
  }

  // --- Painting ---
  bool EnSeleccion(int r, int c) const {
    if (highLight == 0 || (highLight == 2 && !q->hasFocus())) return false;
    if (EsFija(r, c) || (r == fila && c == col)) return false;
    int r0 = std::min(fila, filaSel), r1 = std::max(fila, filaSel);
    int c0 = std::min(col, colSel), c1 = std::max(col, colSel);
    if (selectionMode == 1) {
      c0 = columnasFijas;
      c1 = Cols() - 1;
    } else if (selectionMode == 2) {
      r0 = filasFijas;
      r1 = Filas() - 1;
    }
    if (r0 == r1 && c0 == c1 && selectionMode == 0) return false;
    return r >= r0 && r <= r1 && c >= c0 && c <= c1;
  }

  int UltimaColMostrada(const Bloque& b) const {
    for (int c = b.c1; c > b.c0; --c)
      if (AnchoPx(c) > 0) return c;
    return b.c0;
  }
  int UltimaFilaMostrada(const Bloque& b) const {
    for (int r = b.r1; r > b.r0; --r)
      if (AltoPx(r) > 0) return r;
    return b.r0;
  }

  QRect RectBloque(const Bloque& b) const {
    int x0 = XPantalla(b.c0), x1 = XPantalla(b.c1) + AnchoPx(b.c1);
    int y0 = YPantalla(b.r0), y1 = YPantalla(b.r1) + (Y(b.r1 + 1) - Y(b.r1));
    return QRect(x0, y0, x1 - x0, y1 - y0);
  }

  // The format a block is drawn with: for each attribute the first cell of the block that
  // sets it, so a block looks like the cell its code formatted.
  Formato FormatoBloque(const Bloque& b) const {
    Formato res;
    bool fondo = false, letra = false, negrita = false, alineacion = false;
    for (int r = b.r0; r <= b.r1; ++r) {
      for (int c = b.c0; c <= b.c1; ++c) {
        const Formato* f = FormatoSi(r, c);
        if (!f) continue;
        if (!fondo && f->fondo != kSinColor) res.fondo = f->fondo, fondo = true;
        if (!letra && f->letra != kSinColor) res.letra = f->letra, letra = true;
        if (!negrita && f->negrita) res.negrita = true, negrita = true;
        if (!alineacion && f->alineacion >= 0) res.alineacion = f->alineacion, alineacion = true;
      }
    }
    return res;
  }

  std::vector<Tramo> FilasVisibles(bool fijas) const {
    std::vector<Tramo> res;
    int alto = AltoVista();
    int desde = fijas ? 0 : std::max(filasFijas, TopRowValido());
    int hasta = fijas ? std::min(filasFijas, Filas()) : Filas();
    for (int r = desde; r < hasta; ++r) {
      int y = YPantalla(r);
      if (y >= alto) break;
      int h = AltoPx(r);
      if (h > 0) res.push_back({r, y, h});
    }
    return res;
  }
  std::vector<Tramo> ColsVisibles(bool fijas) const {
    std::vector<Tramo> res;
    int ancho = AnchoVista();
    int desde = fijas ? 0 : std::max(columnasFijas, LeftColValido());
    int hasta = fijas ? std::min(columnasFijas, Cols()) : Cols();
    for (int c = desde; c < hasta; ++c) {
      int x = XPantalla(c);
      if (x >= ancho) break;
      int w = AnchoPx(c);
      if (w > 0) res.push_back({c, x, w});
    }
    return res;
  }

  void PintaImagen(QPainter& p, const QRect& celda, const Formato& f) const {
    const QPixmap& img = f.imagen;
    QSize tam = img.deviceIndependentSize().toSize();
    int a = f.alineacionImagen;
    if (a < 0 || a > 8) a = flexAlignLeftCenter;
    int x = celda.left(), y = celda.top();
    int anchoUtil = celda.width() - 1, altoUtil = celda.height() - 1;  // the grid line is not the cell's
    if (a / 3 == 1) x += (anchoUtil - tam.width()) / 2;
    if (a / 3 == 2) x += anchoUtil - tam.width();
    if (a % 3 == 1) y += (altoUtil - tam.height()) / 2;
    if (a % 3 == 2) y += altoUtil - tam.height();
    p.save();
    p.setClipRect(celda, Qt::IntersectClip);
    p.drawPixmap(QPoint(x, y), img);
    p.restore();
  }

  void PintaArea(QPainter& p, const Area& area) {
    if (area.filas.empty() || area.cols.empty()) return;
    p.save();
    p.setClipRect(area.recorte);
    std::set<Bloque> hechos;
    std::vector<Bloque> bloques;
    bloques.reserve(area.filas.size() * area.cols.size());
    // Blocks cover their cells, so a cell inside the block of the cell on its left or above
    // takes that block instead of walking the run again.
    const size_t ancho = area.cols.size();
    for (size_t i = 0; i < area.filas.size(); ++i) {
      int r = area.filas[i].indice;
      for (size_t j = 0; j < ancho; ++j) {
        int c = area.cols[j].indice;
        auto cubre = [&](const Bloque& b) { return r >= b.r0 && r <= b.r1 && c >= b.c0 && c <= b.c1; };
        if (j > 0 && cubre(bloques.back()))
          bloques.push_back(bloques.back());
        else if (i > 0 && cubre(bloques[bloques.size() - ancho]))
          bloques.push_back(bloques[bloques.size() - ancho]);
        else
          bloques.push_back(BloqueDe(r, c, area));
      }
    }

    // Backgrounds and texts, once per block.
    for (const Bloque& b : bloques) {
      if (!hechos.insert(b).second) continue;
      bool fija = EsFija(b.r0, b.c0);
      Formato f =
          b.Simple() ? (FormatoSi(b.r0, b.c0) ? *FormatoSi(b.r0, b.c0) : Formato()) : FormatoBloque(b);
      long fondo = f.fondo != kSinColor ? f.fondo : (fija ? backColorFixed : backColor);
      long letra = f.letra != kSinColor ? f.letra : (fija ? foreColorFixed : foreColor);
      if (EnSeleccion(b.r0, b.c0)) {
        fondo = backColorSel;
        letra = foreColorSel;
      }
      QRect rect = RectBloque(b);
      p.fillRect(rect, AColor(fondo));
      const QString& texto = CeldaEn(b.r0, b.c0).texto;
      if (texto.isEmpty()) continue;
      int alineacion = f.alineacion;
      if (alineacion < 0) {
        alineacion = columnas[b.c0].alineacion;
        if (fija && columnas[b.c0].alineacionFija >= 0) alineacion = columnas[b.c0].alineacionFija;
      }
      int banderas = int(AlineacionQt(alineacion, alineacion == flexAlignGeneral && EsNumero(texto)));
      banderas |= wordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
      QFont fuente = q->font();
      if (f.negrita) fuente.setBold(true);
      p.setFont(fuente);
      p.setPen(AColor(letra));
      p.drawText(rect.adjusted(3, 1, -4, -2), banderas, texto);
    }

    // Pictures belong to their own cell, merged or not.
    for (const Tramo& tf : area.filas) {
      for (const Tramo& tc : area.cols) {
        const Formato* f = FormatoSi(tf.indice, tc.indice);
        if (f && !f->imagen.isNull()) PintaImagen(p, QRect(tc.pos, tf.pos, tc.tam, tf.tam), *f);
      }
    }

    // Grid lines on the right and bottom edge of every cell, except inside a merged block.
    size_t i = 0;
    for (const Tramo& tf : area.filas) {
      for (const Tramo& tc : area.cols) {
        const Bloque& b = bloques[i++];
        bool fija = EsFija(tf.indice, tc.indice);
        if ((fija ? gridLinesFixed : gridLines) == 0) continue;
        p.setPen(AColor(fija ? gridColorFixed : gridColor));
        int derecha = tc.pos + tc.tam - 1, abajo = tf.pos + tf.tam - 1;
        // A block that ends in hidden columns or rows has its edge on its last shown one.
        if (tc.indice == UltimaColMostrada(b)) p.drawLine(derecha, tf.pos, derecha, abajo);
        if (tf.indice == UltimaFilaMostrada(b)) p.drawLine(tc.pos, abajo, derecha, abajo);
      }
    }
    p.restore();
  }

  void Pinta(QPainter& p) {
    p.fillRect(q->viewport()->rect(), AColor(backColorBkg));
    if (Filas() == 0 || Cols() == 0) return;
    int altoFijo = AltoFijo(), anchoFijo = AnchoFijo();
    int alto = AltoVista(), ancho = AnchoVista();
    auto filasFijasV = FilasVisibles(true), filasMovilesV = FilasVisibles(false);
    auto colsFijasV = ColsVisibles(true), colsMovilesV = ColsVisibles(false);
    int ultimaFija = std::min(filasFijas, Filas()) - 1, ultimaColFija = std::min(columnasFijas, Cols()) - 1;
    Area areas[4] = {
        {0, ultimaFija, 0, ultimaColFija, QRect(0, 0, anchoFijo, altoFijo), filasFijasV, colsFijasV},
        {0, ultimaFija, ultimaColFija + 1, Cols() - 1, QRect(anchoFijo, 0, ancho - anchoFijo, altoFijo),
         filasFijasV, colsMovilesV},
        {ultimaFija + 1, Filas() - 1, 0, ultimaColFija, QRect(0, altoFijo, anchoFijo, alto - altoFijo),
         filasMovilesV, colsFijasV},
        {ultimaFija + 1, Filas() - 1, ultimaColFija + 1, Cols() - 1,
         QRect(anchoFijo, altoFijo, ancho - anchoFijo, alto - altoFijo), filasMovilesV, colsMovilesV},
    };
    for (const Area& area : areas) PintaArea(p, area);

    // Focus rectangle around the current cell (its merged block when it is merged).
    if (focusRect > 0 && q->hasFocus() && fila < Filas() && col < Cols() && AltoPx(fila) > 0 &&
        AnchoPx(col) > 0) {
      bool filaFija = fila < filasFijas, colFija = col < columnasFijas;
      const Area& area = areas[(filaFija ? 0 : 2) + (colFija ? 0 : 1)];
      Bloque b = BloqueDe(fila, col, area);
      QRect rect = RectBloque(b).adjusted(0, 0, -2, -2);
      p.save();
      p.setClipRect(area.recorte);
      QPen pluma(AColor(foreColor));
      if (focusRect == 1) {
        pluma.setStyle(Qt::DotLine);
      } else {
        pluma.setWidth(2);
        rect.adjust(1, 1, 0, 0);
      }
      p.setPen(pluma);
      p.setBrush(Qt::NoBrush);
      p.drawRect(rect);
      p.restore();
    }
  }

  // --- Keyboard navigation ---
  bool FilaVisibleEn(int r) const { return AltoPx(r) > 0; }
  bool ColVisibleEn(int c) const { return AnchoPx(c) > 0; }
  int SiguienteFila(int desde, int paso) const {
    for (int r = desde + paso; r >= filasFijas && r < Filas(); r += paso)
      if (FilaVisibleEn(r)) return r;
    return desde;
  }
  int SiguienteCol(int desde, int paso) const {
    for (int c = desde + paso; c >= columnasFijas && c < Cols(); c += paso)
      if (ColVisibleEn(c)) return c;
    return desde;
  }
  int PrimeraFila() const {
    return SiguienteFila(filasFijas - 1, 1) == filasFijas - 1 ? fila : SiguienteFila(filasFijas - 1, 1);
  }
  int UltimaFila() const { return SiguienteFila(Filas(), -1) == Filas() ? fila : SiguienteFila(Filas(), -1); }
  int PrimeraCol() const {
    return SiguienteCol(columnasFijas - 1, 1) == columnasFijas - 1 ? col : SiguienteCol(columnasFijas - 1, 1);
  }
  int UltimaCol() const { return SiguienteCol(Cols(), -1) == Cols() ? col : SiguienteCol(Cols(), -1); }

  // Moves the current cell (or with Shift the end of the selection) for a navigation key.
  // False when the key is not a navigation key.
  bool Navega(int tecla, Qt::KeyboardModifiers mods) {
    if (Filas() <= filasFijas || Cols() <= columnasFijas) return false;
    bool extiende = mods & Qt::ShiftModifier;
    bool ctrl = mods & Qt::ControlModifier;
    int r = extiende ? filaSel : fila, c = extiende ? colSel : col;
    switch (tecla) {
      case Qt::Key_Up:
        r = SiguienteFila(r, -1);
        break;
      case Qt::Key_Down:
        r = SiguienteFila(r, 1);
        break;
      case Qt::Key_Left:
        c = SiguienteCol(c, -1);
        break;
      case Qt::Key_Right:
        c = SiguienteCol(c, 1);
        break;
      case Qt::Key_Home:
        c = PrimeraCol();
        if (ctrl) r = PrimeraFila();
        break;
      case Qt::Key_End:
        c = UltimaCol();
        if (ctrl) r = UltimaFila();
        break;
      case Qt::Key_PageDown:
      case Qt::Key_PageUp: {
        int paso = tecla == Qt::Key_PageDown ? 1 : -1;
        for (int n = FilasPorPagina(); n > 0; --n) {
          int siguiente = SiguienteFila(r, paso);
          if (siguiente == r) break;
          r = siguiente;
        }
        break;
      }
      default:
        return false;
    }
    if (extiende) {
      filaSel = r;
      colSel = c;
      MuestraCelda(r, c);
      Repinta();
    } else {
      MueveCelda(r, c, true);
    }
    return true;
  }

  float XTwips(const QPointF& pos) const { return float((pos.x() + q->viewport()->x()) * kTwipsPorPixel); }
  float YTwips(const QPointF& pos) const { return float((pos.y() + q->viewport()->y()) * kTwipsPorPixel); }
};

// ---------------------------------------------------------------------------------------------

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

int Botones(Qt::MouseButtons botones) {
  int res = 0;
  if (botones & Qt::LeftButton) res |= FlexGrid::vbLeftButton;
  if (botones & Qt::RightButton) res |= FlexGrid::vbRightButton;
  if (botones & Qt::MiddleButton) res |= FlexGrid::vbMiddleButton;
  return res;
}

// Character code of a typed key as the program's key handlers expect it: control keys keep
// their codes, other characters their Windows-1252 code. 0 when the key types nothing.
int CodigoCaracter(const QKeyEvent* evento) {
  auto mods = evento->modifiers();
  int tecla = evento->key();
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
    return tecla - Qt::Key_A + 1;
  QString texto = evento->text();
  if (texto.isEmpty()) {
    switch (tecla) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return 13;
      case Qt::Key_Escape:
        return 27;
      case Qt::Key_Backspace:
        return 8;
      default:
        return 0;
    }
  }
  char16_t ch = texto.at(0).unicode();
  if (ch == 0x7F) return 0;  // Delete types nothing
  if (ch < 0x20) return ch;
  QByteArray bytes = sys::Codifica_1252(texto.left(1));
  return bytes.isEmpty() ? 0 : int(static_cast<unsigned char>(bytes.at(0)));
}

}  // namespace

int EstadoShift(Qt::KeyboardModifiers mods) {
  int res = 0;
  if (mods & Qt::ShiftModifier) res |= FlexGrid::vbShiftMask;
  if (mods & Qt::ControlModifier) res |= FlexGrid::vbCtrlMask;
  if (mods & Qt::AltModifier) res |= FlexGrid::vbAltMask;
  return res;
}

int CodigoTeclaWindows(int tecla, Qt::KeyboardModifiers mods) {
  bool teclado = mods & Qt::KeypadModifier;
  if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) return teclado ? 96 + (tecla - Qt::Key_0) : tecla;
  if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return tecla;
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F24) return 112 + (tecla - Qt::Key_F1);
  switch (tecla) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Clear:
      return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Print:
      return 44;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Help:
      return 47;
    case Qt::Key_Menu:
      return 93;
    case Qt::Key_NumLock:
      return 144;
    case Qt::Key_ScrollLock:
      return 145;
    // Shifted digits of a US layout come with the digit's code.
    case Qt::Key_ParenRight:
      return 48;
    case Qt::Key_Exclam:
      return 49;
    case Qt::Key_At:
      return 50;
    case Qt::Key_NumberSign:
      return 51;
    case Qt::Key_Dollar:
      return 52;
    case Qt::Key_Percent:
      return 53;
    case Qt::Key_AsciiCircum:
      return 54;
    case Qt::Key_Ampersand:
      return 55;
    case Qt::Key_ParenLeft:
      return 57;
    case Qt::Key_Asterisk:
      return teclado ? 106 : 56;
    case Qt::Key_Plus:
      return teclado ? 107 : 187;
    case Qt::Key_Minus:
      return teclado ? 109 : 189;
    case Qt::Key_Period:
      return teclado ? 110 : 190;
    case Qt::Key_Slash:
      return teclado ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_Equal:
      return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 188;
    case Qt::Key_Underscore:
      return 189;
    case Qt::Key_Greater:
      return 190;
    case Qt::Key_Question:
      return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_Ntilde:
      return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
      return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
      return 222;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent), d(std::make_unique<Datos>(this)) {
  d->columnas.resize(2);
  d->filas.resize(2);
  for (auto& f : d->filas) f.celdas.resize(2);
  setFocusPolicy(Qt::StrongFocus);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  d->ActualizaBarras();
}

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
    d->filas.reserve(filas);
    for (int i = antes; i < filas; ++i) d->filas.push_back(d->FilaNueva());
  }
  d->InvalidaFilas(std::min(antes, filas));
  d->filasFijas = std::min(d->filasFijas, filas);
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
  d->CeldaEn(fila, col).texto = texto;
  d->Repinta();
}

QString FlexGrid::Text() const { return TextMatrix(d->fila, d->col); }

void FlexGrid::SetText(const QString& texto) {
  d->ParaCeldas([&](int r, int c) { d->CeldaEn(r, c).texto = texto; });
}

QString FlexGrid::FormatString() const { return d->formatString; }

void FlexGrid::SetFormatString(const QString& formato) {
  d->formatString = formato;
  QString columnas = formato.section(QLatin1Char(';'), 0, 0);
  bool conFilas = formato.contains(QLatin1Char(';'));
  QStringList cabeceras = columnas.split(QLatin1Char('|'));
  if (!columnas.isEmpty()) {
    SetCols(std::max(int(cabeceras.size()), d->columnasFijas));
    if (d->Filas() == 0) SetRows(1);
    for (int c = 0; c < cabeceras.size(); ++c) {
      QString texto = cabeceras[c];
      if (texto.startsWith(QLatin1Char('<')) || texto.startsWith(QLatin1Char('^')) ||
          texto.startsWith(QLatin1Char('>'))) {
        char marca = texto.at(0).toLatin1();
        d->columnas[c].alineacion = marca == '<'   ? flexAlignLeftCenter
                                    : marca == '^' ? flexAlignCenterCenter
                                                   : flexAlignRightCenter;
        texto.remove(0, 1);
      }
      d->CeldaEn(0, c).texto = texto;
    }
  }
  if (conFilas) {
    QStringList filas = formato.section(QLatin1Char(';'), 1).split(QLatin1Char('|'));
    // The first piece heads the fixed column over the row headings.
    int primera = columnas.isEmpty() ? 0 : 1;
    if (d->Filas() < int(filas.size()) + primera) SetRows(int(filas.size()) + primera);
    if (d->Cols() == 0) SetCols(1);
    for (int i = 0; i < filas.size(); ++i) d->CeldaEn(i + primera, 0).texto = filas[i];
  }
  d->Relayout();
}

void FlexGrid::AddItem(const QString& texto, int indice) {
  int n = d->Filas();
  if (indice < -1 || indice > n) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  if (indice == -1) indice = n;
  Fila nueva = d->FilaNueva();
  const QStringList piezas = texto.split(QLatin1Char('\t'));
  for (int c = 0; c < piezas.size() && c < d->Cols(); ++c) nueva.celdas[c].texto = piezas[c];
  if (indice == n)
    d->filas.push_back(std::move(nueva));
  else
    d->filas.insert(d->filas.begin() + indice, std::move(nueva));
  d->InvalidaFilas(indice);
  d->Relayout();
}

void FlexGrid::RemoveItem(int fila) {
  int n = d->Filas();
  if (fila < 0 || fila >= n) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  if (fila >= d->filasFijas && n - d->filasFijas <= 1)
    throw ErrorGrid(30015, QStringLiteral("No se puede quitar la última fila no fija"));
  if (fila < d->filasFijas && n - 1 <= d->filasFijas - 1)
    throw ErrorGrid(30015, QStringLiteral("No se puede quitar la última fila no fija"));
  d->filas.erase(d->filas.begin() + fila);
  if (fila < d->filasFijas) --d->filasFijas;
  d->InvalidaFilas(fila);
  int ultima = std::max(0, n - 2);
  d->fila = std::min(d->fila, ultima);
  d->filaSel = std::min(d->filaSel, ultima);
  d->Relayout();
}

void FlexGrid::Clear() {
  for (auto& f : d->filas)
    for (auto& c : f.celdas) {
      c.texto.clear();
      c.formato.reset();
    }
  d->Repinta();
}

void FlexGrid::ClearStructure() {
  for (auto& c : d->columnas) c = Columna();
  for (auto& f : d->filas) {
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
  viewport()->repaint();
}

bool FlexGrid::Redraw() const { return d->redibuja; }

void FlexGrid::SetRedraw(bool redibuja) {
  if (d->redibuja == redibuja) return;
  d->redibuja = redibuja;
  d->Relayout();
}

// --- Position ---

int FlexGrid::Row() const { return d->fila; }

void FlexGrid::SetRow(int fila) {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  d->MueveCelda(fila, d->col, false);
}

int FlexGrid::Col() const { return d->col; }

void FlexGrid::SetCol(int col) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  d->MueveCelda(d->fila, col, false);
}

int FlexGrid::RowSel() const { return d->filaSel; }

void FlexGrid::SetRowSel(int fila) {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  d->filaSel = fila;
  d->Repinta();
}

int FlexGrid::ColSel() const { return d->colSel; }

void FlexGrid::SetColSel(int col) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  d->colSel = col;
  d->Repinta();
}

int FlexGrid::TopRow() const { return std::min(d->filaSuperior, std::max(0, d->Filas() - 1)); }

void FlexGrid::SetTopRow(int fila) {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  d->PonPosicion(fila, d->colIzquierda);
}

int FlexGrid::LeftCol() const { return std::min(d->colIzquierda, std::max(0, d->Cols() - 1)); }

void FlexGrid::SetLeftCol(int col) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  d->PonPosicion(d->filaSuperior, col);
}

bool FlexGrid::RowIsVisible(int fila) const {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  if (fila >= d->filasFijas && fila < d->filaSuperior) return false;
  return d->YPantalla(fila) < d->AltoVista();
}

bool FlexGrid::ColIsVisible(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  if (col >= d->columnasFijas && col < d->colIzquierda) return false;
  return d->XPantalla(col) < d->AnchoVista();
}

int FlexGrid::ColPos(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  return PixelesATwips(d->XPantalla(col));
}

int FlexGrid::RowPos(int fila) const {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  return PixelesATwips(d->YPantalla(fila));
}

int FlexGrid::MouseRow() const { return d->mouseFila; }
int FlexGrid::MouseCol() const { return d->mouseCol; }

// --- Geometry ---

int FlexGrid::CellLeft() {
  d->CompruebaCelda(d->fila, d->col);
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
void FlexGrid::SetFillStyle(int estilo) { d->fillStyle = estilo == 1 ? 1 : 0; }

long FlexGrid::CellBackColor() const {
  d->CompruebaCelda(d->fila, d->col);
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

// --- Merging and alignment ---

int FlexGrid::MergeCells() const { return d->modoCombinacion; }

void FlexGrid::SetMergeCells(int modo) {
  d->modoCombinacion = modo;
  d->Repinta();
}

bool FlexGrid::MergeRow(int fila) const {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->filas[fila].combina;
}

void FlexGrid::SetMergeRow(int fila, bool combina) {
  if (fila < 0 || fila >= d->Filas()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->filas[fila].combina = combina;
  d->Repinta();
}

bool FlexGrid::MergeCol(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->columnas[col].combina;
}

void FlexGrid::SetMergeCol(int col, bool combina) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->columnas[col].combina = combina;
  d->Repinta();
}

int FlexGrid::ColAlignment(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->columnas[col].alineacion;
}

void FlexGrid::SetColAlignment(int col, int alineacion) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->columnas[col].alineacion = alineacion;
  d->Repinta();
}

int FlexGrid::FixedAlignment(int col) const {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  return d->columnas[col].alineacionFija;
}

void FlexGrid::SetFixedAlignment(int col, int alineacion) {
  if (col < 0 || col >= d->Cols()) throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  d->columnas[col].alineacionFija = alineacion;
  d->Repinta();
}

bool FlexGrid::WordWrap() const { return d->wordWrap; }

void FlexGrid::SetWordWrap(bool ajusta) {
  d->wordWrap = ajusta;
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
bool FlexGrid::Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
QString FlexGrid::Tag() const { return d->tag; }
void FlexGrid::SetTag(const QString& tag) { d->tag = tag; }
void FlexGrid::SetFocus() { setFocus(Qt::OtherFocusReason); }

// --- Events ---

void FlexGrid::paintEvent(QPaintEvent*) {
  if (!d->redibuja) return;
  QPainter p(viewport());
  d->Pinta(p);
}

void FlexGrid::resizeEvent(QResizeEvent* evento) {
  QAbstractScrollArea::resizeEvent(evento);
  d->ActualizaBarras();
}

void FlexGrid::changeEvent(QEvent* evento) {
  QAbstractScrollArea::changeEvent(evento);
  if (evento->type() == QEvent::FontChange) {
    d->InvalidaFilas(0);
    d->Relayout();
  }
}

void FlexGrid::scrollContentsBy(int, int) {
  if (d->ajustandoBarras) return;
  d->PonPosicion(verticalScrollBar()->value(), horizontalScrollBar()->value());
}

void FlexGrid::keyPressEvent(QKeyEvent* evento) {
  int codigo = CodigoTeclaWindows(evento->key(), evento->modifiers());
  if (codigo != 0) {
    emit KeyDown(codigo, EstadoShift(evento->modifiers()));
    // A handler that sets the code to 0 keeps the grid from acting on the key.
    if (codigo != 0) d->Navega(evento->key(), evento->modifiers());
  }
  int caracter = CodigoCaracter(evento);
  if (caracter != 0) emit KeyPress(caracter);
  evento->accept();
}

void FlexGrid::keyReleaseEvent(QKeyEvent* evento) {
  int codigo = CodigoTeclaWindows(evento->key(), evento->modifiers());
  if (codigo != 0) emit KeyUp(codigo, EstadoShift(evento->modifiers()));
  evento->accept();
}

void FlexGrid::mousePressEvent(QMouseEvent* evento) {
  QPoint pos = evento->position().toPoint();
  d->mouseFila = d->FilaEn(pos.y());
  d->mouseCol = d->ColEn(pos.x());
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  emit MouseDown(Boton(evento->button()), EstadoShift(evento->modifiers()), d->XTwips(evento->position()),
                 d->YTwips(evento->position()));
  if (evento->button() == Qt::LeftButton) d->presionIzquierda = true;
  int r = d->FilaEn(pos.y()), c = d->ColEn(pos.x());
  if (evento->button() == Qt::LeftButton && r >= d->filasFijas && c >= d->columnasFijas && r >= 0 && c >= 0) {
    if (evento->modifiers() & Qt::ShiftModifier) {
      d->filaSel = r;
      d->colSel = c;
      d->Repinta();
    } else {
      d->MueveCelda(r, c, true);
    }
    d->arrastrando = true;
  }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* evento) {
  QPoint pos = evento->position().toPoint();
  d->mouseFila = d->FilaEn(pos.y());
  d->mouseCol = d->ColEn(pos.x());
  emit MouseMove(Botones(evento->buttons()), EstadoShift(evento->modifiers()), d->XTwips(evento->position()),
                 d->YTwips(evento->position()));
  if (d->arrastrando && (evento->buttons() & Qt::LeftButton)) {
    int r = d->mouseFila, c = d->mouseCol;
    if (r >= d->filasFijas && c >= d->columnasFijas && (r != d->filaSel || c != d->colSel)) {
      d->filaSel = r;
      d->colSel = c;
      d->Repinta();
    }
  }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* evento) {
  emit MouseUp(Boton(evento->button()), EstadoShift(evento->modifiers()), d->XTwips(evento->position()),
               d->YTwips(evento->position()));
  if (evento->button() == Qt::LeftButton) {
    bool clic = d->presionIzquierda;
    d->presionIzquierda = false;
    d->arrastrando = false;
    if (clic) emit Click();
  }
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* evento) {
  // The second press of a double click raises DblClick in place of MouseDown, and its
  // release no second Click.
  if (evento->button() == Qt::LeftButton) {
    d->presionIzquierda = false;
    emit DblClick();
  }
}

void FlexGrid::wheelEvent(QWheelEvent* evento) {
  int pasos = evento->angleDelta().y() / 120;
  if (pasos != 0) d->PonPosicion(d->filaSuperior - 3 * pasos, d->colIzquierda);
  evento->accept();
}

void FlexGrid::focusInEvent(QFocusEvent* evento) {
  QAbstractScrollArea::focusInEvent(evento);
  d->Repinta();
  emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent* evento) {
  QAbstractScrollArea::focusOutEvent(evento);
  d->Repinta();
  emit LostFocus();
}

}  // namespace zqv::ui
