/*
 * Paints small pictures in code for the menu, the about box and the clock window. Imagen_Menu
 * looks up a resource number in kDibujos, then passes the row's shape and colour to Dibuja_Figura,
 * which draws on a 16 by 16 transparent pixmap. A new entry therefore needs a table row, and a new
 * Figura value also needs its case in the switch. The other two picture functions draw directly
 * and do not use the table.
 */
#include "catalogue/ImagenesMenu.h"

#include <QPainter>
#include <QPainterPath>

namespace zqv::catalogo {

namespace {

// What each entry picture shows, so that the tables of a section read alike and the sections
// apart.
enum class Figura {
  Ficha,
  Casa,
  Engrane,
  Diagrama,
  Tabla,
  Chimenea,
  Gota,
  Barril,
  Matraz,
  Ruido,
  Nota,
  Impresora,
  Info
};

// Ties a resource number to a shape and a base colour, from which Dibuja_Figura derives the
// outline and the fill.
struct Dibujo {
  int numero;
  Figura figura;
  QColor color;
};

// Searched from the top for an exact number, so the rows need no order, but a repeated number
// would hide the later row. Numbers 228 to 231 are also command faces in Bitmap_Catalogo; the two
// look-ups are separate.
const Dibujo kDibujos[] = {
    {121, Figura::Ficha, QColor(40, 110, 170)},    {122, Figura::Casa, QColor(40, 110, 170)},
    {125, Figura::Engrane, QColor(40, 110, 170)},  {126, Figura::Diagrama, QColor(150, 90, 40)},
    {127, Figura::Tabla, QColor(150, 90, 40)},     {228, Figura::Tabla, QColor(170, 120, 40)},
    {229, Figura::Tabla, QColor(190, 140, 40)},    {230, Figura::Tabla, QColor(200, 100, 30)},
    {231, Figura::Tabla, QColor(210, 80, 30)},     {132, Figura::Chimenea, QColor(110, 110, 110)},
    {233, Figura::Chimenea, QColor(90, 90, 140)},  {134, Figura::Chimenea, QColor(120, 80, 140)},
    {135, Figura::Chimenea, QColor(140, 60, 100)}, {236, Figura::Gota, QColor(30, 120, 200)},
    {237, Figura::Gota, QColor(30, 90, 170)},      {238, Figura::Gota, QColor(30, 150, 170)},
    {254, Figura::Barril, QColor(90, 140, 60)},    {255, Figura::Barril, QColor(60, 120, 60)},
    {240, Figura::Barril, QColor(190, 60, 40)},    {241, Figura::Barril, QColor(160, 40, 40)},
    {143, Figura::Matraz, QColor(120, 60, 160)},   {144, Figura::Matraz, QColor(100, 60, 180)},
    {145, Figura::Matraz, QColor(180, 60, 60)},    {146, Figura::Matraz, QColor(80, 90, 180)},
    {147, Figura::Matraz, QColor(60, 120, 180)},   {148, Figura::Matraz, QColor(60, 140, 140)},
    {149, Figura::Matraz, QColor(90, 90, 90)},     {256, Figura::Ruido, QColor(180, 120, 30)},
    {150, Figura::Nota, QColor(200, 170, 40)},     {151, Figura::Impresora, QColor(70, 70, 70)},
    {362, Figura::Info, QColor(0, 102, 51)},
};

// Coordinates assume the 16 by 16 pixmap of Imagen_Menu. Pen and brush are set before the switch;
// a case that changes them affects what it draws afterwards, and the painter is not restored.
void Dibuja_Figura(QPainter& p, Figura f, const QColor& c) {
  p.setRenderHint(QPainter::Antialiasing);
  const QPen trazo(c.darker(140), 1.2);
  p.setPen(trazo);
  p.setBrush(c.lighter(150));
  switch (f) {
    case Figura::Ficha:
      p.drawRect(QRectF(3, 2, 10, 12));
      p.drawLine(QPointF(5, 6), QPointF(11, 6));
      p.drawLine(QPointF(5, 9), QPointF(11, 9));
      break;
    case Figura::Casa: {
      QPainterPath techo;
      techo.moveTo(2, 8);
      techo.lineTo(8, 2);
      techo.lineTo(14, 8);
      techo.closeSubpath();
      p.drawPath(techo);
      p.drawRect(QRectF(4, 8, 8, 6));
      break;
    }
    case Figura::Engrane:
      p.drawEllipse(QPointF(8, 8), 5, 5);
      // The white hub must follow the larger disc, which would otherwise cover it.
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(8, 8), 2, 2);
      break;
    case Figura::Diagrama:
      p.drawRect(QRectF(1.5, 2, 5, 4));
      p.drawRect(QRectF(9.5, 10, 5, 4));
      p.drawLine(QPointF(4, 6), QPointF(4, 12));
      p.drawLine(QPointF(4, 12), QPointF(9.5, 12));
      break;
    case Figura::Tabla:
      p.drawRect(QRectF(2, 2, 12, 12));
      p.drawLine(QPointF(2, 6), QPointF(14, 6));
      p.drawLine(QPointF(2, 10), QPointF(14, 10));
      p.drawLine(QPointF(7, 2), QPointF(7, 14));
      break;
    case Figura::Chimenea:
      p.drawRect(QRectF(5, 5, 4, 9));
      p.setBrush(QColor(200, 200, 200));
      p.drawEllipse(QPointF(10, 3.5), 3, 2);
      break;
    case Figura::Gota: {
      QPainterPath gota;
      gota.moveTo(8, 1.5);
      gota.cubicTo(12, 7, 13, 9, 13, 10);
      // Begins at the current point (13, 10) and, the sweep being negative, runs clockwise through
      // the bottom (8, 15) to (3, 10), where the last curve climbs back to the tip.
      gota.arcTo(QRectF(3, 5, 10, 10), 0, -180);
      gota.cubicTo(3, 9, 4, 7, 8, 1.5);
      p.drawPath(gota);
      break;
    }
    case Figura::Barril:
      p.drawRoundedRect(QRectF(3.5, 2, 9, 12), 2, 2);
      p.drawLine(QPointF(3.5, 6), QPointF(12.5, 6));
      p.drawLine(QPointF(3.5, 10), QPointF(12.5, 10));
      break;
    case Figura::Matraz: {
      QPainterPath matraz;
      matraz.moveTo(6.5, 1.5);
      matraz.lineTo(9.5, 1.5);
      matraz.lineTo(9.5, 6);
      matraz.lineTo(14, 14);
      matraz.lineTo(2, 14);
      matraz.lineTo(6.5, 6);
      matraz.closeSubpath();
      p.drawPath(matraz);
      break;
    }
    case Figura::Ruido:
      p.drawRect(QRectF(2, 6, 3, 4));
      p.setBrush(Qt::NoBrush);
      // QPainter counts angles in sixteenths of a degree: this goes from -60 to +60 degrees, an
      // arc that bulges to the right.
      p.drawArc(QRectF(4, 4, 6, 8), -60 * 16, 120 * 16);
      p.drawArc(QRectF(4, 1.5, 10, 13), -60 * 16, 120 * 16);
      break;
    case Figura::Nota:
      p.drawRect(QRectF(2, 3, 12, 8));
      p.drawLine(QPointF(5, 11), QPointF(4, 14));
      p.drawLine(QPointF(4, 14), QPointF(8, 11));
      break;
    case Figura::Impresora:
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.drawRect(QRectF(1.5, 6.5, 13, 5));
      // The sheet overlaps the body between y = 10 and 11.5, so it is drawn last.
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4, 10, 8, 4.5));
      break;
    case Figura::Info:
      p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
      // White replaces the outline pen after the disc is drawn, so that the letter stands out on
      // it.
      p.setPen(QPen(Qt::white, 2));
      p.drawLine(QPointF(8, 7), QPointF(8, 12));
      p.drawPoint(QPointF(8, 4.5));
      break;
  }
}

}  // namespace

QPixmap Imagen_Menu(int numero) {
  for (const Dibujo& d : kDibujos) {
    if (d.numero != numero) continue;
    QPixmap imagen(16, 16);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    Dibuja_Figura(p, d.figura, d.color);
    return imagen;
  }
  return {};
}

QPixmap Imagen_Acerca_De() {
  QPixmap imagen(96, 96);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // A leaf over the globe: the register's care for air, water and soil.
  p.setPen(QPen(QColor(0, 80, 40), 2));
  p.setBrush(QColor(200, 230, 250));
  p.drawEllipse(QRectF(8, 8, 80, 80));
  p.setBrush(QColor(60, 150, 80));
  QPainterPath hoja;
  // Both curves run between (30, 70) and (72, 24), so the outline closes by itself.
  hoja.moveTo(30, 70);
  hoja.cubicTo(30, 35, 55, 22, 72, 24);
  hoja.cubicTo(72, 45, 60, 68, 30, 70);
  p.drawPath(hoja);
  p.setPen(QPen(QColor(0, 80, 40), 1.5));
  p.drawLine(QPointF(30, 70), QPointF(62, 36));
  return imagen;
}

QPixmap Imagen_Boton_Reloj(int boton, int estado) {
  QPixmap imagen(56, 22);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // A value other than 0 is treated as the exit button, here and in the caption.
  const QColor base = boton == 0 ? QColor(0, 102, 51) : QColor(150, 40, 40);
  // States other than 1 and 2 keep the base colour.
  const QColor fondo = estado == 1 ? base.lighter(140) : estado == 2 ? base.darker(140) : base;
  p.setPen(QPen(fondo.darker(130), 1));
  p.setBrush(fondo);
  // Half-pixel edges centre the one-pixel pen on whole pixels, from 0 to 55 across and 0 to 21
  // down.
  p.drawRoundedRect(QRectF(0.5, 0.5, 55, 21), 5, 5);
  p.setPen(Qt::white);
  QFont letra = p.font();
  letra.setPixelSize(11);
  letra.setBold(true);
  p.setFont(letra);
  p.drawText(QRectF(0, 0, 56, 22), Qt::AlignCenter,
             boton == 0 ? QStringLiteral("Inicio") : QStringLiteral("Salida"));
  return imagen;
}

}  // namespace zqv::catalogo
