#include "sections/sec1/ImagenesDiagrama.h"

#include <QPainter>
#include <QHash>
#include <QPainterPath>
#include <array>
#include <optional>
#include <cstring>

#include "platform/ui/ImageList.h"
#include "sections/sec1/diagrama/Diagrama.h"

namespace zqv::sec1 {

namespace {

constexpr int kLado = 32;

struct Indicador {
  const char* clave;
  QColor color;
  const char* letras;
  bool entrada;
};

const Indicador kIndicadores[] = {
    {"EntInsumo", QColor(150, 90, 30), "M", true},   {"EntCombust", QColor(220, 60, 20), "C", true},
    {"EntAgua", QColor(30, 110, 220), "A", true},    {"SalEnergia", QColor(230, 170, 0), "E", false},
    {"SalAire", QColor(110, 110, 130), "Ai", false}, {"SalRP", QColor(200, 0, 0), "RP", false},
    {"SalRS", QColor(30, 140, 60), "RS", false},     {"SalSuelo", QColor(120, 80, 40), "S", false},
    {"SalAgua", QColor(0, 90, 160), "AR", false},
};

QPixmap Lienzo(int ancho = kLado, int alto = kLado) {
  QPixmap p(ancho, alto);
  p.fill(Qt::transparent);
  return p;
}

// A round badge with its letters and a small arrow: into the process for an input, out of it
// for an output.
QPixmap Dibuja_Indicador(const Indicador& ind) {
  QPixmap p = Lienzo();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(ind.color.darker(140), 1.5));
  g.setBrush(ind.color.lighter(170));
  g.drawEllipse(QRectF(1, 1, kLado - 2, kLado - 2));
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(std::strlen(ind.letras) > 1 ? 11 : 14);
  g.setFont(f);
  g.setPen(ind.color.darker(160));
  g.drawText(QRectF(0, 4, kLado, kLado - 10), Qt::AlignCenter, QString::fromLatin1(ind.letras));
  QPainterPath flecha;
  const qreal y = kLado - 7;
  if (ind.entrada) {
    flecha.moveTo(9, y - 3);
    flecha.lineTo(23, y);
    flecha.lineTo(9, y + 3);
  } else {
    flecha.moveTo(23, y - 3);
    flecha.lineTo(9, y);
    flecha.lineTo(23, y + 3);
    flecha = QTransform().translate(kLado, 0).scale(-1, 1).map(flecha);
  }
  flecha.closeSubpath();
  g.setPen(Qt::NoPen);
  g.setBrush(ind.color.darker(130));
  g.drawPath(flecha);
  return p;
}

// A delivery box with the destination and a full (total) or half (partial) load.
QPixmap Dibuja_Transferencia(bool total, const QString& destino) {
  QPixmap p = Lienzo(48, 32);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  const QColor color = destino == QLatin1String("RP")   ? QColor(200, 0, 0)
                       : destino == QLatin1String("RS") ? QColor(30, 140, 60)
                                                        : QColor(0, 90, 160);
  g.setPen(QPen(color.darker(140), 1.5));
  g.setBrush(Qt::white);
  g.drawRect(QRectF(2, 6, 32, 18));
  g.drawRect(QRectF(34, 12, 11, 12));
  g.setBrush(color.lighter(150));
  g.drawRect(QRectF(2, total ? 6 : 15, 32, total ? 18 : 9));
  g.setBrush(Qt::darkGray);
  g.drawEllipse(QRectF(8, 22, 7, 7));
  g.drawEllipse(QRectF(35, 22, 7, 7));
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(10);
  g.setFont(f);
  g.setPen(Qt::black);
  g.drawText(QRectF(2, 6, 32, 18), Qt::AlignCenter,
             (total ? QStringLiteral("T ") : QStringLiteral("P ")) + destino);
  return p;
}

}  // namespace

QPixmap Imagen_Diagrama(const QString& clave) {
  // Each picture is drawn once for the run and handed out shared. The style keeps the scaled and
  // greyed copies it paints from a picture under the picture's identity: a picture drawn anew at
  // each opening of the editor left a new set of copies behind every time.
  static QHash<QString, QPixmap> dibujadas;
  const auto hallada = dibujadas.constFind(clave);
  if (hallada != dibujadas.cend()) return *hallada;
  QPixmap p;
  for (const Indicador& ind : kIndicadores)
    if (clave == QLatin1String(ind.clave)) p = Dibuja_Indicador(ind);
  if (p.isNull() && clave.startsWith(QLatin1String("Transfer")) && clave.size() == 12 &&
      clave[10 - 1] == QLatin1Char('_')) {
    const QChar tipo = clave[8];
    if (tipo == QLatin1Char('T') || tipo == QLatin1Char('P'))
      p = Dibuja_Transferencia(tipo == QLatin1Char('T'), clave.mid(10));
  }
  if (!p.isNull()) dibujadas.insert(clave, p);
  return p;
}

void Llena_Imagenes_Indicadores(ui::ImageList& lista) {
  lista.Clear();
  for (const QString& clave : diagrama::Claves_Indicadores()) lista.Add(clave, Imagen_Diagrama(clave));
}

void Llena_Imagenes_Transferencia(ui::ImageList& lista) {
  lista.Clear();
  for (const QString& destino : diagrama::Destinos_Transferencia())
    for (const char* tipo : {"P", "T"}) {
      const QString clave = QStringLiteral("Transfer") + QLatin1String(tipo) + QLatin1Char('_') + destino;
      lista.Add(clave, Imagen_Diagrama(clave));
    }
}

namespace {

QPixmap Dibuja_Herramienta(int herramienta) {
  QPixmap p = Lienzo(24, 24);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(0, 0x80, 0), 2));
  if (herramienta == 0) {
    g.setBrush(QColor(220, 240, 220));
    g.drawRect(QRectF(3, 6, 18, 12));
  } else if (herramienta == 1) {
    g.drawLine(QPointF(3, 20), QPointF(18, 5));
    g.setBrush(QColor(0, 0x80, 0));
    g.drawPolygon(QPolygonF({QPointF(21, 2), QPointF(13, 5), QPointF(18, 10)}));
  } else {
    g.setBrush(QColor(220, 240, 220));
    g.drawEllipse(QRectF(4, 4, 16, 16));
  }
  return p;
}

QCursor Dibuja_Puntero(int herramienta) {
  QPixmap p = Lienzo(32, 32);
  QPainter g(&p);
  g.setPen(QPen(Qt::black, 1));
  g.drawLine(8, 0, 8, 16);
  g.drawLine(0, 8, 16, 8);
  g.drawPixmap(14, 14,
               Imagen_Herramienta(herramienta).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return QCursor(p, 8, 8);
}

}  // namespace

// Drawn once for the run, as the pictures above: the window system keeps a pointer made from a
// picture under the picture's identity too.
QPixmap Imagen_Herramienta(int herramienta) {
  static std::array<QPixmap, 3> caras;
  const size_t k = herramienta == 0 || herramienta == 1 ? size_t(herramienta) : 2;
  if (caras[k].isNull()) caras[k] = Dibuja_Herramienta(int(k));
  return caras[k];
}

QCursor Puntero_Herramienta(int herramienta) {
  static std::array<std::optional<QCursor>, 3> punteros;
  const size_t k = herramienta == 0 || herramienta == 1 ? size_t(herramienta) : 2;
  if (!punteros[k]) punteros[k] = Dibuja_Puntero(int(k));
  return *punteros[k];
}

}  // namespace zqv::sec1
