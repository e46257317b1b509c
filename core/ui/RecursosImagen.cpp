#include "core/ui/RecursosImagen.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "core/ErrorSistema.h"
#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::core {

namespace {

struct Recurso {
  int numero;
  const char* archivo;
  const char* palabra;  // the caption a button face carries; empty for symbols
};

constexpr Recurso kRecursos[] = {
    {119, "Marca_Modificado.png", ""},
    {120, "Marca_Guardado.png", ""},
    {250, "Boton_Cancelar.png", "Cancelar"},
    {251, "Boton_Cerrar.png", "Cerrar"},
    {252, "Boton_Eliminar.png", "Eliminar"},
    {253, "Boton_Guardar.png", "Guardar"},
    {254, "Boton_Modificar.png", "Modificar"},
    {255, "Boton_Nuevo.png", "Nuevo"},
    {256, "Boton_Inserta.png", ""},
    {257, "Boton_EliminaSub.png", ""},
};

const Recurso* Busca(int numero) {
  for (const auto& r : kRecursos)
    if (r.numero == numero) return &r;
  return nullptr;
}

// A small table: header band and three rows, drawn at (x, y).
void Tabla(QPainter& p, int x, int y, int ancho, int alto) {
  p.setPen(QColor(70, 60, 110));
  p.setBrush(Qt::white);
  p.drawRect(x, y, ancho, alto);
  p.fillRect(x + 1, y + 1, ancho - 1, alto / 4, QColor(120, 100, 190));
  for (int i = 1; i < 4; ++i) p.drawLine(x, y + i * alto / 4, x + ancho, y + i * alto / 4);
  p.drawLine(x + ancho / 3, y, x + ancho / 3, y + alto);
}

QPixmap Cara_Boton(const QString& palabra, int alto) {
  QPixmap imagen(95, alto);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, false);
  QLinearGradient degradado(0, 0, 0, alto);
  degradado.setColorAt(0, QColor(246, 242, 255));
  degradado.setColorAt(1, QColor(210, 198, 240));
  p.fillRect(imagen.rect(), degradado);
  p.setPen(QColor(150, 135, 200));
  p.drawRect(0, 0, 94, alto - 1);
  Tabla(p, 7, alto / 2 - 6, 14, 12);
  QFont letra(QStringLiteral("Sans Serif"));
  letra.setPixelSize(12);
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(Qt::black);
  p.drawText(QRect(26, 0, 66, alto), Qt::AlignCenter, palabra);
  return imagen;
}

// A list with an arrow pointing into it (hacia true) or out of it.
QPixmap Simbolo_Lista(bool hacia) {
  QPixmap imagen(16, 16);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QColor(60, 60, 90));
  p.setBrush(Qt::white);
  p.drawRect(7, 1, 8, 13);
  for (int y = 4; y <= 12; y += 3) p.drawLine(9, y, 13, y);
  const QColor color = hacia ? QColor(20, 130, 40) : QColor(190, 30, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.fillRect(hacia ? 0 : 1, 7, 4, 3, color);
  QPolygon punta = hacia ? QPolygon({QPoint(4, 4), QPoint(8, 8), QPoint(4, 12)})
                         : QPolygon({QPoint(5, 4), QPoint(1, 8), QPoint(5, 12)});
  p.drawPolygon(punta);
  return imagen;
}

// A pencil laid over a form: the mark of a modified row.
QPixmap Marca_Modificado() {
  QPixmap imagen(16, 15);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(1, 1, 10, 12);
  p.setPen(QColor(150, 150, 150));
  for (int y = 4; y <= 10; y += 3) p.drawLine(3, y, 9, y);
  p.setRenderHint(QPainter::Antialiasing, true);
  QPen lapiz(QColor(230, 170, 20), 3, Qt::SolidLine, Qt::FlatCap);
  p.setPen(lapiz);
  p.drawLine(QPointF(14.5, 2.5), QPointF(7.5, 9.5));
  p.setPen(QPen(QColor(60, 40, 20), 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(7.5, 9.5), QPointF(5.5, 11.5));
  return imagen;
}

// A sheet with a green tick: the mark of a row as it was read from the database.
QPixmap Marca_Guardado() {
  QPixmap imagen(16, 15);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  p.drawRect(1, 1, 10, 12);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(20, 140, 50), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(4.5, 7.5), QPointF(7.5, 11), QPointF(14, 3)}));
  return imagen;
}

}  // namespace

QString Archivo_Bitmap_Recurso(int numero) {
  const Recurso* r = Busca(numero);
  return r ? QString::fromLatin1(r->archivo) : QString();
}

QPixmap Dibuja_Bitmap_Recurso(int numero) {
  const Recurso* r = Busca(numero);
  if (!r) return QPixmap();
  switch (numero) {
    case 119:
      return Marca_Modificado();
    case 120:
      return Marca_Guardado();
    case 256:
      return Simbolo_Lista(true);
    case 257:
      return Simbolo_Lista(false);
    default:
      return Cara_Boton(QString::fromLatin1(r->palabra), numero == 254 ? 32 : 33);
  }
}

QPixmap Bitmap_Recurso(int numero) {
  const Recurso* r = Busca(numero);
  if (!r)
    throw ErrorSistema(326, QStringLiteral("No se encontró el recurso con identificador '%1'.").arg(numero));
  // Grids mark every row with one of a few pictures: each is looked for on disk or drawn once per
  // application folder, not once per row.
  static QHash<QPair<QString, int>, QPixmap> hechas;
  const QPair<QString, int> llave{sys::Carpeta_Aplicacion(), numero};
  if (const auto hecha = hechas.constFind(llave); hecha != hechas.cend()) return *hecha;
  const QString relativa = QStringLiteral("\\Complementos\\") + QString::fromLatin1(r->archivo);
  QPixmap imagen;
  if (sys::Existe_Archivo(relativa)) imagen = QPixmap(sys::Ruta_Aplicacion(relativa));
  if (imagen.isNull()) imagen = Dibuja_Bitmap_Recurso(numero);
  hechas.insert(llave, imagen);
  return imagen;
}

QIcon Icono_Recurso(int numero) {
  // Drawn once for the run: the title bar of a window keeps the scaled copy it paints from an icon
  // in the style's cache under the icon's own identity, so an icon drawn anew at each opening of a
  // window left one more copy there every time.
  static QHash<int, QIcon> hechos;
  if (const auto hecho = hechos.constFind(numero); hecho != hechos.cend()) return *hecho;
  QPixmap imagen(32, 32);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor color = QColor::fromHsv((numero * 47) % 360, 150, 200);
  p.setPen(color.darker(160));
  p.setBrush(Qt::white);
  QPainterPath hoja;
  hoja.moveTo(6, 2);
  hoja.lineTo(20, 2);
  hoja.lineTo(26, 8);
  hoja.lineTo(26, 30);
  hoja.lineTo(6, 30);
  hoja.closeSubpath();
  p.drawPath(hoja);
  p.fillRect(QRectF(9, 11, 14, 4), color);
  p.setPen(color.darker(130));
  for (int y = 18; y <= 26; y += 4) p.drawLine(9, y, 23, y);
  p.end();
  return *hechos.insert(numero, QIcon(imagen));
}

}  // namespace zqv::core
