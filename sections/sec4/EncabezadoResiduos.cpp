/*
 * Paints a whole heading into one pixmap, then cuts it at the column edges and gives each cell its
 * slice, so boxes spanning several columns look continuous.
 */
#include "sections/sec4/EncabezadoResiduos.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Unidades.h"

namespace zqv::sec4 {

void Pon_Encabezado_Residuos(ui::FlexGrid& grid, int fila, int primera, int ultima, std::span<const int> anchos,
                             int altoTwips, const std::function<void(const CajaEncabezado& caja, int alto)>& dibuja) {
  // Indexed by real column number, so `anchos` must reach `ultima`; entries before `primera` stay
  // 0.
  std::vector<int> x(anchos.size(), 0), w(anchos.size(), 0);
  int ancho = 0;
  for (int c = primera; c <= ultima; ++c) {
    x[c] = ancho;
    w[c] = ui::TwipsAPixeles(anchos[c]);
    ancho += w[c];
  }
  const int alto = ui::TwipsAPixeles(altoTwips) - 1;
  QPixmap encabezado(ancho, alto);
  encabezado.fill(Qt::white);
  {
    // The inner block ends the painter before the pixmap is copied.
    QPainter g(&encabezado);
    QFont letra = QApplication::font();
    letra.setPointSizeF(7);
    letra.setBold(true);
    g.setFont(letra);
    g.setPen(QColor(80, 80, 80));
    dibuja(
        [&](int c1, int c2, int arriba, int abajo, const QString& texto) {
          // With two 40-pixel columns from x = 0, the box is 79 wide, keeping its right border
          // inside the slice.
          const QRect r(x[c1], arriba, x[c2] + w[c2] - x[c1] - 1, abajo - arriba);
          g.drawRect(r);
          g.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, texto);
        },
        alto);
  }
  // Moves the current cell, which ends at `fila`, `ultima`.
  grid.SetRow(fila);
  for (int c = primera; c <= ultima; ++c) {
    grid.SetCol(c);
    grid.SetCellPicture(encabezado.copy(x[c], 0, w[c], encabezado.height()));
    grid.SetCellPictureAlignment(ui::FlexGrid::flexAlignLeftCenter);
  }
}

}  // namespace zqv::sec4
