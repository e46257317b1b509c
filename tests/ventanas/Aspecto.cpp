/*
 * Renders the widget, tallies its inner pixels by RGB and returns the commonest, with alpha
 * cleared.
 */
#include "tests/ventanas/Aspecto.h"

#include <QImage>
#include <QWidget>
#include <map>

namespace zqv::pruebas {

QRgb Fondo(QWidget& w) {
  const QImage imagen = w.grab().toImage();
  std::map<QRgb, int> cuantos;
  for (int y = 3; y < imagen.height() - 3; ++y)
    for (int x = 3; x < imagen.width() - 3; ++x) ++cuantos[imagen.pixel(x, y) & 0xFFFFFF];
  QRgb mas = 0;
  int n = -1;
  // On a tie the lowest RGB value wins, since the map iterates in ascending order.
  for (const auto& [color, veces] : cuantos)
    if (veces > n) mas = color, n = veces;
  return mas;
}

}  // namespace zqv::pruebas
