#pragma once
// The flex grid's state, shared by its sources: FlexGrid.cpp (properties, storage, scrolling,
// the current cell and the mouse), FlexGridPintura.cpp (merged cells and painting) and
// FlexGridTeclado.cpp (key codes and keyboard navigation). Private to the grid.
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Unidades.h"

class QPainter;

namespace zqv::ui {

namespace grid {

constexpr int kAnchoPredeterminado = 960;  // twips
constexpr long kSinColor = 0;              // a cell without a colour of its own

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

  Celda() = default;
  Celda(Celda&&) noexcept = default;
  Celda& operator=(Celda&&) noexcept = default;
  // A copy is whole (the grid's copy of itself, FlexGrid::Copia): its format is its own.
  Celda(const Celda& o) : texto(o.texto), formato(o.formato ? std::make_unique<Formato>(*o.formato) : nullptr) {}
  Celda& operator=(const Celda& o) {
    if (this != &o) *this = Celda(o);
    return *this;
  }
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

}  // namespace grid

struct FlexGrid::Datos {
  using Formato = grid::Formato;
  using Celda = grid::Celda;
  using Fila = grid::Fila;
  using Columna = grid::Columna;
  using Tramo = grid::Tramo;
  using Bloque = grid::Bloque;
  using Area = grid::Area;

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
  // Moves with every change of a cell, a row, a column or a size: see FlexGrid::Version.
  mutable quint64 version = 0;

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
    return TwipsAPixeles(ancho < 0 ? grid::kAnchoPredeterminado : ancho);
  }
  // Row `desde` changed or moved: the edges below it are to be redone.
  void InvalidaFilas(int desde) const {
    Cambia();
    yValidas = std::max(1, std::min(yValidas, desde + 1));
  }
  // Edges past the last row or column are the grid's end: callers ask for r + 1.
  int Y(int r) const {
    r = std::clamp(r, 0, Filas());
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
    return xCol[std::clamp(c, 0, Cols())];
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
  int MaxTopRow() const;
  int MaxLeftCol() const;

  // --- Cells ---
  // A row or column to move to or select: the grid's own errors for a bad one.
  void CompruebaFila(int r) const {
    if (r < 0 || r >= Filas()) throw ErrorGrid(30009, QStringLiteral("Valor de fila no válido"));
  }
  void CompruebaCol(int c) const {
    if (c < 0 || c >= Cols()) throw ErrorGrid(30010, QStringLiteral("Valor de columna no válido"));
  }
  void CompruebaCelda(int r, int c) const {
    if (r < 0 || r >= Filas() || c < 0 || c >= Cols())
      throw ErrorGrid(381, QStringLiteral("Subíndice fuera del intervalo"));
  }
  Celda& CeldaEn(int r, int c) { return filas[r].celdas[c]; }
  const Celda& CeldaEn(int r, int c) const { return filas[r].celdas[c]; }
  Formato& FormatoDe(int r, int c) {
    Cambia();
    auto& f = CeldaEn(r, c).formato;
    if (!f) f = std::make_unique<Formato>();
    return *f;
  }
  // The format of a cell given by row and column rather than by the current cell.
  Formato& FormatoEn(int r, int c) {
    CompruebaFila(r);
    CompruebaCol(c);
    return FormatoDe(r, c);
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

  // --- Headings ---
  // The headings, or what they are measured against, changed: they are fitted (AjustaEncabezados)
  // once the program is back in its event loop, or when the grid shows, whichever comes first.
  bool encabezadosPendientes = false;
  bool ajustandoEncabezados = false;
  void EncabezadosCambiados() {
    Cambia();
    if (ajustandoEncabezados || encabezadosPendientes) return;
    encabezadosPendientes = true;
    QCoreApplication::postEvent(q, new QEvent(QEvent::LayoutRequest));
  }

  // The headings' heights follow their texts: fitting them again is no change of its own.
  void Cambia() const {
    if (!ajustandoEncabezados) ++version;
  }

  // --- Repainting ---
  void Repinta() {
    if (redibuja) q->viewport()->update();
  }
  void Relayout() {
    Cambia();
    EncabezadosCambiados();
    if (!redibuja) return;
    ActualizaBarras();
    q->viewport()->update();
  }

  // --- Scrolling and the current cell (FlexGrid.cpp) ---
  void ActualizaBarras();
  void PonPosicion(int top, int left);
  int FilasPorPagina() const;
  void MuestraCelda(int r, int c);
  void MueveCelda(int r, int c, bool alaVista);

  // --- Hit testing, in viewport pixels (FlexGrid.cpp) ---
  int FilaEn(int y) const;
  int ColEn(int x) const;

  // --- Merging (FlexGridPintura.cpp) ---
  bool Combina() const;
  bool RestringeHorizontal() const;
  bool RestringeVertical() const;
  bool UneHorizontal(int r, int a, int rMin) const;
  bool UneVertical(int a, int c, int cMin) const;
  std::pair<int, int> TramoHorizontal(int r, int c, const Area& area) const;
  bool UneFilas(int a, std::pair<int, int> tramo, const Area& area) const;
  Bloque BloqueDe(int r, int c, const Area& area) const;

  // --- Painting (FlexGridPintura.cpp) ---
  bool EnSeleccion(int r, int c) const;
  int UltimaColMostrada(const Bloque& b) const;
  int UltimaFilaMostrada(const Bloque& b) const;
  QRect RectBloque(const Bloque& b) const;
  Formato FormatoBloque(const Bloque& b) const;
  std::vector<Tramo> FilasVisibles(bool fijas) const;
  std::vector<Tramo> ColsVisibles(bool fijas) const;
  void PintaImagen(QPainter& p, const QRect& celda, const Formato& f) const;
  void PintaArea(QPainter& p, const Area& area);
  void Pinta(QPainter& p);

  // --- Keyboard navigation (FlexGridTeclado.cpp) ---
  bool FilaVisibleEn(int r) const;
  bool ColVisibleEn(int c) const;
  int SiguienteFila(int desde, int paso) const;
  int SiguienteCol(int desde, int paso) const;
  int PrimeraFila() const;
  int UltimaFila() const;
  int PrimeraCol() const;
  int UltimaCol() const;
  bool Navega(int tecla, Qt::KeyboardModifiers mods);
  // The current cell lies in a column the grid keeps for itself (of no width): the user sees no
  // cursor there, so it takes no key.
  bool CeldaOculta() const;
  // A key on such a cell: a move brings the cursor to a cell in sight; anything else does nothing.
  void Tecla_En_Celda_Oculta(int tecla);

  float XTwips(const QPointF& pos) const { return float((pos.x() + q->viewport()->x()) * kTwipsPorPixel); }
  float YTwips(const QPointF& pos) const { return float((pos.y() + q->viewport()->y()) * kTwipsPorPixel); }
};

}  // namespace zqv::ui
