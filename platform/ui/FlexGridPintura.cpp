#include <QPainter>
#include <set>
#include <tuple>

#include "platform/ui/FlexGridDatos.h"

namespace zqv::ui {

using namespace grid;

namespace {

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
    case 0x07:  // menu text
    case 0x17:  // tooltip text
      return QColor(0, 0, 0);
    case 0x18:  // tooltip background: pale, so black text on it (a repeated row's cells) stays legible
      return QColor(255, 255, 225);
    case 0x04:  // menu
      return QColor(240, 240, 240);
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

// --- Merging ---

bool FlexGrid::Datos::Combina() const {
  return modoCombinacion >= flexMergeFree && modoCombinacion <= flexMergeRestrictAll;
}

// "Restrict rows" restricts what merges down a column: a cell joins the one below only where the
// cells to its left join too, so a merged row never waits on the rows above it. "Restrict
// columns" restricts what merges across a row the same way, by the cells above; "restrict all"
// both.
bool FlexGrid::Datos::RestringeHorizontal() const {
  return modoCombinacion == flexMergeRestrictColumns || modoCombinacion == flexMergeRestrictAll;
}

bool FlexGrid::Datos::RestringeVertical() const {
  return modoCombinacion == flexMergeRestrictRows || modoCombinacion == flexMergeRestrictAll;
}

// Cells (r, a) and (r, a + 1) join across the row.
bool FlexGrid::Datos::UneHorizontal(int r, int a, int rMin) const {
  for (int k = r; k >= rMin; --k) {
    if (!filas[k].combina || CeldaEn(k, a).texto != CeldaEn(k, a + 1).texto) return false;
    if (!RestringeHorizontal()) return true;
  }
  return true;
}

// Cells (a, c) and (a + 1, c) join down the column.
bool FlexGrid::Datos::UneVertical(int a, int c, int cMin) const {
  for (int k = c; k >= cMin; --k) {
    if (!columnas[k].combina || CeldaEn(a, k).texto != CeldaEn(a + 1, k).texto) return false;
    if (!RestringeVertical()) return true;
  }
  return true;
}

std::pair<int, int> FlexGrid::Datos::TramoHorizontal(int r, int c, const Area& area) const {
  int c0 = c, c1 = c;
  while (c0 > area.cMin && UneHorizontal(r, c0 - 1, area.rMin)) --c0;
  while (c1 < area.cMax && UneHorizontal(r, c1, area.rMin)) ++c1;
  return {c0, c1};
}

bool FlexGrid::Datos::UneFilas(int a, std::pair<int, int> tramo, const Area& area) const {
  if (TramoHorizontal(a + 1, tramo.first, area) != tramo || TramoHorizontal(a, tramo.first, area) != tramo)
    return false;
  for (int c = tramo.first; c <= tramo.second; ++c)
    if (!UneVertical(a, c, area.cMin)) return false;
  return true;
}

Bloque FlexGrid::Datos::BloqueDe(int r, int c, const Area& area) const {
  if (!Combina()) return {r, r, c, c};
  auto tramo = TramoHorizontal(r, c, area);
  int r0 = r, r1 = r;
  // A run far beyond the view is cut, so painting never walks a whole long column.
  constexpr int kAlcance = 500;
  while (r0 > area.rMin && r - r0 < kAlcance && UneFilas(r0 - 1, tramo, area)) --r0;
  while (r1 < area.rMax && r1 - r < kAlcance && UneFilas(r1, tramo, area)) ++r1;
  return {r0, r1, tramo.first, tramo.second};
}

FlexGrid::CeldasUnidas FlexGrid::Union_De_Celda(int fila, int col) const {
  d->CompruebaCelda(fila, col);
  // The same four areas the painting keeps blocks inside.
  const int ultimaFija = std::min(d->filasFijas, d->Filas()) - 1;
  const int ultimaColFija = std::min(d->columnasFijas, d->Cols()) - 1;
  Area area{};
  area.rMin = fila <= ultimaFija ? 0 : ultimaFija + 1;
  area.rMax = fila <= ultimaFija ? ultimaFija : d->Filas() - 1;
  area.cMin = col <= ultimaColFija ? 0 : ultimaColFija + 1;
  area.cMax = col <= ultimaColFija ? ultimaColFija : d->Cols() - 1;
  const Bloque b = d->BloqueDe(fila, col, area);
  return {b.r0, b.r1, b.c0, b.c1};
}

// --- Painting ---

bool FlexGrid::Datos::EnSeleccion(int r, int c) const {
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

int FlexGrid::Datos::UltimaColMostrada(const Bloque& b) const {
  for (int c = b.c1; c > b.c0; --c)
    if (AnchoPx(c) > 0) return c;
  return b.c0;
}

int FlexGrid::Datos::UltimaFilaMostrada(const Bloque& b) const {
  for (int r = b.r1; r > b.r0; --r)
    if (AltoPx(r) > 0) return r;
  return b.r0;
}

QRect FlexGrid::Datos::RectBloque(const Bloque& b) const {
  int x0 = XPantalla(b.c0), x1 = XPantalla(b.c1) + AnchoPx(b.c1);
  int y0 = YPantalla(b.r0), y1 = YPantalla(b.r1) + (Y(b.r1 + 1) - Y(b.r1));
  return QRect(x0, y0, x1 - x0, y1 - y0);
}

// The format a block is drawn with: for each attribute the first cell of the block that
// sets it, so a block looks like the cell its code formatted.
Formato FlexGrid::Datos::FormatoBloque(const Bloque& b) const {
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

std::vector<Tramo> FlexGrid::Datos::FilasVisibles(bool fijas) const {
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

std::vector<Tramo> FlexGrid::Datos::ColsVisibles(bool fijas) const {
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

void FlexGrid::Datos::PintaImagen(QPainter& p, const QRect& celda, const Formato& f) const {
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

void FlexGrid::Datos::PintaArea(QPainter& p, const Area& area) {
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
    Formato f = b.Simple() ? (FormatoSi(b.r0, b.c0) ? *FormatoSi(b.r0, b.c0) : Formato()) : FormatoBloque(b);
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

void FlexGrid::Datos::Pinta(QPainter& p) {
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

void FlexGrid::paintEvent(QPaintEvent*) {
  if (!d->redibuja) return;
  QPainter p(viewport());
  d->Pinta(p);
}

}  // namespace zqv::ui
