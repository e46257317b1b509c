/*
 * Draws the catalogue's pictures with QPainter instead of reading them from files. Bitmap_Catalogo
 * is the entry point: it maps a resource number to one of three drawing functions, and each call
 * paints a fresh pixmap. Command faces take their words from kTextosComando, the same table that
 * Texto_Comando reads, so a button's picture and its text agree.
 */
#include "catalogue/ImagenesCatalogo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <iterator>

namespace zqv::catalogo {

namespace {

// The words on each command face, by the command's index.
const char* const kTextosComando[] = {"Iniciar Captura",        "Nueva ZQV",    "Leer Respaldo",
                                      "Recupera BD Anteriores", "Eliminar ZQV", "Terminar Programa"};

// Indexes kTextosComando without a range check; Bitmap_Catalogo supplies 0 to 5.
QPixmap Cara_Comando(int comando, bool resaltada) {
  QPixmap imagen(kAnchoCaraBoton, kAltoCaraBoton);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Inset so that the 1.5 pixel outline, which spreads 0.75 to each side of the frame, stays
  // inside the pixmap.
  const QRectF marco(1.5, 1.5, kAnchoCaraBoton - 3, kAltoCaraBoton - 3);
  QLinearGradient degradado(marco.topLeft(), marco.bottomLeft());
  if (resaltada) {
    degradado.setColorAt(0, QColor(120, 190, 120));
    degradado.setColorAt(1, QColor(30, 110, 55));
  } else {
    degradado.setColorAt(0, QColor(245, 245, 240));
    degradado.setColorAt(1, QColor(200, 210, 200));
  }
  p.setBrush(degradado);
  p.setPen(QPen(resaltada ? QColor(10, 70, 30) : QColor(120, 130, 120), 1.5));
  p.drawRoundedRect(marco, 7, 7);
  QFont letra(QStringLiteral("Sans Serif"));
  letra.setPixelSize(11);
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(resaltada ? Qt::white : QColor(20, 60, 30));
  p.drawText(marco.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
             QString::fromUtf8(kTextosComando[comando]));
  return imagen;
}

// The catalogue's emblem: a stack of report sheets.
QPixmap Emblema() {
  QPixmap imagen(64, 64);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // Back to front: sheet 2 at (20, 14), sheet 1 at (15, 10), then the white front sheet at (10, 6)
  // partly covers them.
  for (int i = 2; i >= 0; --i) {
    const QRectF hoja(10 + 5 * i, 6 + 4 * i, 36, 46);
    p.setBrush(i == 0 ? QColor(255, 255, 255) : QColor(225, 235, 225));
    p.setPen(QPen(QColor(40, 100, 60), 1.5));
    p.drawRect(hoja);
  }
  p.setPen(QPen(QColor(60, 130, 80), 2));
  for (int l = 0; l < 5; ++l) p.drawLine(QPointF(16, 16 + 7 * l), QPointF(40, 16 + 7 * l));
  QPainterPath hoja;
  hoja.moveTo(44, 58);
  hoja.cubicTo(40, 44, 52, 36, 62, 38);
  hoja.cubicTo(62, 50, 54, 58, 44, 58);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 150, 60));
  p.drawPath(hoja);
  return imagen;
}

// The small button of a list row: an empty check box and the word.
QPixmap Boton_Criterio() {
  QPixmap imagen(70, 17);
  imagen.fill(QColor(236, 236, 236));
  QPainter p(&imagen);
  p.setPen(QColor(150, 150, 150));
  // The one-pixel outline adds one to each measure, so 69 by 16 fills the 70 by 17 pixmap exactly.
  p.drawRect(0, 0, 69, 16);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(4, 3, 10, 10);
  QFont letra(QStringLiteral("Sans Serif"));
  letra.setPixelSize(10);
  p.setFont(letra);
  p.drawText(QRect(18, 0, 50, 17), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Criterio"));
  return imagen;
}

}  // namespace

QString Texto_Comando(int comando) {
  // An index outside the table gives an empty text rather than reading past its end.
  return comando >= 0 && comando < int(std::size(kTextosComando)) ? QString::fromUtf8(kTextosComando[comando])
                                                                   : QString();
}

QPixmap Bitmap_Catalogo(int numero) {
  if (numero == 200) return Emblema();
  if (numero == 354) return Boton_Criterio();
  if (numero >= 220 && numero <= 231) {
    // Number 228 gives k = 8: the face of command 2, highlighted.
    const int k = numero - 220;
    return Cara_Comando(k % 6, k >= 6);
  }
  return QPixmap();
}

}  // namespace zqv::catalogo
