/*
 * Paints the small pictures in code on transparent pixmaps and hands them out by number, so they
 * need no image files. Each request paints a new pixmap; nothing is cached. Escudo is shared by
 * the emblem and the questionnaire's logo, which differ in the rectangle they give it. The state
 * logo is loaded from a file, with the emblem as its fallback.
 */
#include "classification/ui/ImagenesClasificacion.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "catalogue/AspectoEstatal.h"
#include "core/Configuracion.h"

namespace zqv::clasificacion {

namespace {

QPixmap Casilla_Marcada() {
  QPixmap imagen(19, 19);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  // Drawn before antialiasing is switched on, so its edges stay crisp. A one-pixel outline of a
  // 16-wide rectangle covers 17 pixels, 1 to 17, leaving a clear pixel on each side of the 19.
  p.drawRect(1, 1, 16, 16);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 110, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(4.5, 9.5), QPointF(8, 13.5), QPointF(14.5, 4.5)}));
  return imagen;
}

QPixmap Palomita() {
  QPixmap imagen(16, 16);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(128, 0, 128), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3)}));
  return imagen;
}

QPixmap Tache() {
  QPixmap imagen(16, 16);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(210, 20, 20), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
  return imagen;
}

// A shield with a leaf: the register's care for air, water and soil.
void Escudo(QPainter& p, const QRectF& r) {
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath escudo;
  escudo.moveTo(r.left(), r.top());
  escudo.lineTo(r.right(), r.top());
  // The sides run straight down to 55% of the height, then two curves meet at the bottom centre.
  // For the emblem, top 4 and height 102, they bend at 60.1.
  escudo.lineTo(r.right(), r.top() + r.height() * 0.55);
  escudo.quadTo(r.right(), r.bottom(), r.center().x(), r.bottom());
  escudo.quadTo(r.left(), r.bottom(), r.left(), r.top() + r.height() * 0.55);
  escudo.closeSubpath();
  p.setPen(QPen(QColor(0, 70, 40), 2));
  p.setBrush(QColor(215, 235, 250));
  p.drawPath(escudo);
  QPainterPath hoja;
  // The leaf's points are fractions of the rectangle, so it keeps its place in the shield at both
  // sizes.
  const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
  hoja.moveTo(x + w * 0.28, y + h * 0.72);
  hoja.cubicTo(x + w * 0.28, y + h * 0.38, x + w * 0.52, y + h * 0.22, x + w * 0.74, y + h * 0.22);
  hoja.cubicTo(x + w * 0.74, y + h * 0.45, x + w * 0.6, y + h * 0.68, x + w * 0.28, y + h * 0.72);
  p.setBrush(QColor(60, 150, 80));
  p.drawPath(hoja);
}

QPixmap Emblema() {
  QPixmap imagen(104, 111);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  Escudo(p, QRectF(6, 4, 92, 102));
  return imagen;
}

QPixmap Logo_Cuestionario() {
  QPixmap imagen(153, 49);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  Escudo(p, QRectF(2, 2, 42, 45));
  QFont letra(QStringLiteral("Liberation Sans"));
  // A size in pixels, unlike one in points, does not grow with the screen's resolution, so the
  // letters keep fitting the fixed 49-pixel height.
  letra.setPixelSize(20);
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(QColor(0, 70, 40));
  p.drawText(QRectF(50, 0, 103, 49), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ZQVE"));
  return imagen;
}

}  // namespace

QPixmap Imagen_Clasificacion(int numero) {
  switch (numero) {
    case 180:
      return Casilla_Marcada();
    case 181:
      return Palomita();
    case 182:
      return Tache();
    case 331:
      return Emblema();
    case 332:
      return Logo_Cuestionario();
    default:
      return {};
  }
}

QPixmap Logo_Estatal() {
  try {
    // An exception while finding or loading the file leads to the emblem, so the window opens
    // without an error.
    return catalogo::Carga_Imagen(core::Ruta_Carpeta_Estatal(QStringLiteral("Logo_Edo1.bmp")));
  } catch (const std::exception&) {
    return Imagen_Clasificacion(331);
  }
}

}  // namespace zqv::clasificacion
