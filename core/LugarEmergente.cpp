#include "core/LugarEmergente.h"

#include <algorithm>

namespace zqv::core {

namespace {

// The cell's left edge, moved left as far as the zone's right edge asks.
int Izquierda(const QRect& celda, const QRect& zona, int ancho) {
  return std::max(zona.left(), std::min(celda.left(), zona.left() + zona.width() - ancho));
}

// The columns [x, x + ancho) meet the button.
bool En_Columnas(const QRect& boton, int x, int ancho) {
  return boton.right() >= x && boton.left() < x + ancho;
}

// Pixels from the cell's bottom edge down to the zone's or to the first button below it.
int Libre_Abajo(const LugarCelda& lugar, const QRect& zona, int x, int ancho) {
  int fondo = zona.bottom();
  for (const QRect& b : lugar.despejar)
    if (En_Columnas(b, x, ancho) && b.bottom() > lugar.celda.bottom()) fondo = std::min(fondo, b.top() - 1);
  return std::max(0, fondo - lugar.celda.bottom());
}

// Pixels from the cell's top edge up to the zone's or to the first button above it.
int Libre_Arriba(const LugarCelda& lugar, const QRect& zona, int x, int ancho) {
  int tope = zona.top();
  for (const QRect& b : lugar.despejar)
    if (En_Columnas(b, x, ancho) && b.top() < lugar.celda.top()) tope = std::max(tope, b.bottom() + 1);
  return std::max(0, lugar.celda.top() - tope);
}

// The form's window where it lies inside the limit and holds the cell's left edge; else nothing.
QRect Zona_Forma(const LugarCelda& lugar) {
  const QRect zona = lugar.forma & lugar.limite;
  return zona.isValid() && zona.left() <= lugar.celda.left() && zona.right() >= lugar.celda.left() ? zona
                                                                                                   : QRect();
}

// A place inside `zona` clear of the buttons, under the cell first; false when there is none.
bool Lugar_En(const LugarCelda& lugar, const QRect& zona, const QSize& tam, QRect& r) {
  if (!zona.isValid() || tam.width() > zona.width() || tam.height() > zona.height()) return false;
  const int x = Izquierda(lugar.celda, zona, tam.width());
  if (tam.height() <= Libre_Abajo(lugar, zona, x, tam.width())) {
    r = QRect(QPoint(x, lugar.celda.bottom() + 1), tam);
    return true;
  }
  if (tam.height() <= Libre_Arriba(lugar, zona, x, tam.width())) {
    r = QRect(QPoint(x, lugar.celda.top() - tam.height()), tam);
    return true;
  }
  return false;
}

int Libre_En(const LugarCelda& lugar, const QRect& zona, int ancho) {
  if (!zona.isValid()) return 0;
  ancho = std::min(ancho, zona.width());
  const int x = Izquierda(lugar.celda, zona, ancho);
  return std::max(Libre_Abajo(lugar, zona, x, ancho), Libre_Arriba(lugar, zona, x, ancho));
}

}  // namespace

QRect Lugar_Junto_A_Celda(const QSize& tam, const LugarCelda& lugar) {
  const QRect& l = lugar.limite;
  const QSize medida(std::min(tam.width(), l.width()), std::min(tam.height(), l.height()));
  QRect r;
  if (Lugar_En(lugar, Zona_Forma(lugar), medida, r) || Lugar_En(lugar, l, medida, r)) return r;
  // No place spares the buttons: the room the frame gives decides alone.
  const int x = Izquierda(lugar.celda, l, medida.width());
  const QRect abajo(QPoint(x, lugar.celda.bottom() + 1), medida);
  const QRect arriba(QPoint(x, lugar.celda.top() - medida.height()), medida);
  if (l.contains(abajo)) return abajo;
  if (l.contains(arriba)) return arriba;
  r = l.bottom() - lugar.celda.bottom() >= lugar.celda.top() - l.top() ? abajo : arriba;
  if (r.bottom() > l.bottom()) r.moveBottom(l.bottom());
  if (r.top() < l.top()) r.moveTop(l.top());
  return r;
}

int Alto_Libre_Junto_A_Celda(const LugarCelda& lugar, int ancho, int minimo) {
  const QRect zona = Zona_Forma(lugar);
  if (zona.isValid() && ancho <= zona.width()) {
    const int enForma = Libre_En(lugar, zona, ancho);
    if (enForma >= minimo && enForma > 0) return enForma;
  }
  return Libre_En(lugar, lugar.limite, ancho);
}

}  // namespace zqv::core
