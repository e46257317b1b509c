#include "sections/sec1/LienzoDiagrama.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgGenerator>
#include <QTimer>
#include <QtMath>
#include <cmath>

#include "platform/sys/EscrituraArchivo.h"
#include "platform/ui/Control.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"
#include "sections/sec1/ImagenesDiagrama.h"
#include "sections/sec1/diagrama/AlmacenDiagrama.h"
#include "sections/sec1/diagrama/Diagrama.h"

namespace zqv::sec1 {

using diagrama::Enlace;
using diagrama::Nodo;

namespace {

// A pixel on screen, in the drawing's units at the normal zoom.
constexpr qreal kPixel = ui::kTwipsPorPixel;
// How near a link the pointer must come to pick it.
constexpr qreal kTolerancia = 4 * kPixel;
constexpr qreal kFlecha = 9 * kPixel;

QRectF Rectangulo(const Nodo& n) { return QRectF(n.left, n.top, n.width, n.height); }
QPointF Centro(const Nodo& n) { return Rectangulo(n).center(); }

// Where a segment that starts inside the rectangle leaves it; the start itself when the end
// lies inside too.
QPointF Sale(const QRectF& r, const QPointF& a, const QPointF& b) {
  if (r.contains(b)) return a;
  const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
  qreal t = 1;
  if (dx > 0) t = std::min(t, (r.right() - a.x()) / dx);
  if (dx < 0) t = std::min(t, (r.left() - a.x()) / dx);
  if (dy > 0) t = std::min(t, (r.bottom() - a.y()) / dy);
  if (dy < 0) t = std::min(t, (r.top() - a.y()) / dy);
  return a + QPointF(dx, dy) * std::max<qreal>(0, t);
}

// Text placement of a node's alignment code: columns left, right, centre, rows top, middle,
// bottom.
Qt::Alignment Alineacion(int codigo) {
  static const Qt::Alignment kHorizontal[3] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  static const Qt::Alignment kVertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  if (codigo < 0 || codigo > 8) codigo = 7;
  return kHorizontal[codigo / 3] | kVertical[codigo % 3];
}

QFont Letra(const diagrama::Fuente& f) {
  QFont letra(f.nombre);
  // Points to twips: the drawing's units.
  letra.setPixelSize(std::max(1, int(std::lround(f.tamano * 20))));
  letra.setBold(f.negrita);
  letra.setItalic(f.cursiva);
  letra.setUnderline(f.subrayado);
  letra.setStrikeOut(f.tachado);
  return letra;
}

void Asas(QPainter* g, const QRectF& r) {
  g->setPen(Qt::NoPen);
  g->setBrush(Qt::black);
  const qreal a = 5 * kPixel;
  for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
    g->drawRect(QRectF(p.x() - a / 2, p.y() - a / 2, a, a));
}

class ItemNodo : public QGraphicsItem {
 public:
  explicit ItemNodo(const Nodo& n) : n_(n) {}
  QRectF boundingRect() const override {
    return Rectangulo(n_).adjusted(-4 * kPixel, -4 * kPixel, 4 * kPixel, 4 * kPixel);
  }
  void paint(QPainter* g, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QRectF r = Rectangulo(n_);
    QPen pluma(ui::ColorWindows(n_.drawColor), std::max<qreal>(1, n_.drawWidth));
    pluma.setCosmetic(true);
    g->setPen(n_.drawStyle == 5 ? QPen(Qt::NoPen) : pluma);
    g->setBrush(n_.transparent ? QBrush(Qt::NoBrush) : QBrush(ui::ColorWindows(n_.fillColor)));
    if (n_.shape == 62)
      g->drawEllipse(r);
    else
      g->drawRect(r);
    QRectF texto = r.adjusted(kPixel, kPixel, -kPixel, -kPixel);
    if (!n_.imagen.isEmpty()) {
      const QPixmap p = Imagen_Diagrama(n_.imagen);
      if (!p.isNull()) {
        // A node with a text keeps the picture at its left and the text beside it.
        QRectF caja = n_.text.isEmpty()
                          ? r
                          : QRectF(r.left(), r.top(), std::min(r.width(), r.height() * 1.5), r.height());
        QSizeF tam = QSizeF(p.size()).scaled(caja.size(), Qt::KeepAspectRatio);
        g->drawPixmap(QRectF(caja.center() - QPointF(tam.width() / 2, tam.height() / 2), tam), p,
                      QRectF(p.rect()));
        if (!n_.text.isEmpty()) texto.setLeft(caja.right() + kPixel);
      }
    }
    if (!n_.text.isEmpty()) {
      g->setFont(Letra(n_.fuente));
      g->setPen(ui::ColorWindows(n_.foreColor));
      QString t = n_.text;
      t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      g->drawText(texto, int(Alineacion(n_.alignment)) | Qt::TextWordWrap | Qt::TextDontClip, t);
    }
    if (n_.selected) Asas(g, r);
  }

 private:
  const Nodo& n_;
};

class ItemEnlace : public QGraphicsItem {
 public:
  ItemEnlace(const Enlace& e, QPolygonF trazo) : e_(e), trazo_(std::move(trazo)) {}
  QRectF boundingRect() const override {
    return trazo_.boundingRect().adjusted(-kFlecha, -kFlecha, kFlecha, kFlecha);
  }
  void paint(QPainter* g, const QStyleOptionGraphicsItem*, QWidget*) override {
    if (trazo_.size() < 2) return;
    const QColor color = ui::ColorWindows(e_.drawColor);
    QPen pluma(color, std::max<qreal>(1, e_.drawWidth));
    pluma.setCosmetic(true);
    if (e_.selected) pluma.setStyle(Qt::DashLine);
    g->setPen(pluma);
    g->setBrush(Qt::NoBrush);
    g->drawPolyline(trazo_);
    g->setBrush(color);
    g->setPen(Qt::NoPen);
    if (e_.arrowDst != 0) Punta(g, trazo_[trazo_.size() - 2], trazo_.back());
    if (e_.arrowOrg != 0) Punta(g, trazo_[1], trazo_.front());
    if (e_.selected) {
      g->setBrush(Qt::black);
      const qreal a = 5 * kPixel;
      for (const QPointF& p : trazo_) g->drawRect(QRectF(p.x() - a / 2, p.y() - a / 2, a, a));
    }
    if (!e_.text.isEmpty()) {
      g->setPen(ui::ColorWindows(e_.foreColor));
      g->setFont(Letra(e_.fuente));
      const QPointF m =
          (trazo_[trazo_.size() / 2 - (trazo_.size() % 2 ? 0 : 1)] + trazo_[trazo_.size() / 2]) / 2;
      g->drawText(m + QPointF(kPixel * 2, -kPixel * 2), e_.text);
    }
  }

 private:
  static void Punta(QPainter* g, const QPointF& desde, const QPointF& hasta) {
    const QPointF d = hasta - desde;
    const qreal largo = std::hypot(d.x(), d.y());
    if (largo <= 0) return;
    const QPointF u = d / largo, n(-u.y(), u.x());
    g->drawPolygon(
        QPolygonF({hasta, hasta - u * kFlecha + n * kFlecha / 2.5, hasta - u * kFlecha - n * kFlecha / 2.5}));
  }
  const Enlace& e_;
  QPolygonF trazo_;
};

qreal Distancia(const QPointF& p, const QPointF& a, const QPointF& b) {
  const QPointF d = b - a;
  const qreal l2 = d.x() * d.x() + d.y() * d.y();
  qreal t = l2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / l2 : 0;
  t = std::clamp<qreal>(t, 0, 1);
  const QPointF q = a + d * t - p;
  return std::hypot(q.x(), q.y());
}

}  // namespace

LienzoDiagrama::LienzoDiagrama(QWidget* parent, const QString& nombre)
    : QGraphicsView(parent), escena_(new QGraphicsScene(this)) {
  setObjectName(nombre);
  setScene(escena_);
  setRenderHint(QPainter::Antialiasing);
  setTransform(QTransform::fromScale(1 / kPixel, 1 / kPixel));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The view scrolls only when the user scrolls it: the drawing growing under a drag, or a zoom,
  // keeps the top-left corner where it is instead of re-centring the view.
  setTransformationAnchor(QGraphicsView::NoAnchor);
  setResizeAnchor(QGraphicsView::NoAnchor);
  setBackgroundBrush(Qt::white);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  modelo_.changed = false;
  modelo_.alQuitar = [this] { Suelta(); };
  Refresca();
}

void LienzoDiagrama::Suelta() {
  if (suelto_) return;
  // The items paint the model's nodes and links in place; none may outlive what it paints.
  suelto_ = true;
  banda_ = nullptr;
  linea_ = nullptr;
  escena_->clear();
  trazos_.clear();
  QTimer::singleShot(0, this, [this] {
    if (suelto_) Refresca();
  });
}

LienzoDiagrama::~LienzoDiagrama() { modelo_.alQuitar = nullptr; }

int LienzoDiagrama::Left() const { return ui::PixelesATwips(x()); }
int LienzoDiagrama::Top() const { return ui::PixelesATwips(y()); }
int LienzoDiagrama::WidthTwips() const { return ui::PixelesATwips(width()); }
int LienzoDiagrama::HeightTwips() const { return ui::PixelesATwips(height()); }
void LienzoDiagrama::MoveTwips(int left, int top, int ancho, int alto) {
  setGeometry(ui::TwipsAPixeles(left), ui::TwipsAPixeles(top), ui::TwipsAPixeles(std::max(0, ancho)),
              ui::TwipsAPixeles(std::max(0, alto)));
}

void LienzoDiagrama::SetMousePointer(int puntero) {
  puntero_ = puntero;
  viewport()->setCursor(puntero == 99 ? icono_ : QCursor(Qt::ArrowCursor));
}

void LienzoDiagrama::SetMouseIcon(const QCursor& c) {
  icono_ = c;
  if (puntero_ == 99) viewport()->setCursor(icono_);
}

QPolygonF LienzoDiagrama::Trazo(const Enlace& e) const {
  const Nodo& o = *e.origen;
  const Nodo& d = *e.destino;
  QPolygonF p;
  for (const auto& q : e.puntos) p << QPointF(q.x, q.y);
  // The ends always follow the nodes, wherever they have been moved.
  if (p.size() < 2) p = QPolygonF({Centro(o), Centro(d)});
  p.front() = Centro(o);
  p.back() = Centro(d);
  if (p.size() == 2 && e.linkStyle >= 2 && e.linkStyle <= 9) {
    // Right-angled styles: even codes start vertically, odd ones horizontally; two styles each
    // for two, three, four and five segments.
    const int tramos = 2 + (e.linkStyle - 2) / 2;
    bool vertical = e.linkStyle % 2 == 0;
    const int primeros = (tramos + 1) / 2, otros = tramos / 2;
    const QPointF a = p.front(), b = p.back();
    const qreal dxV = vertical ? (b.x() - a.x()) / otros : (b.x() - a.x()) / primeros;
    const qreal dyV = vertical ? (b.y() - a.y()) / primeros : (b.y() - a.y()) / otros;
    QPolygonF q{a};
    QPointF actual = a;
    for (int i = 0; i < tramos; ++i) {
      actual += vertical ? QPointF(0, dyV) : QPointF(dxV, 0);
      q << actual;
      vertical = !vertical;
    }
    q.back() = b;
    p = q;
  }
  if (&o != &d) {
    p.front() = Sale(Rectangulo(o), p[0], p[1]);
    p.back() = Sale(Rectangulo(d), p[p.size() - 1], p[p.size() - 2]);
  }
  return p;
}

void LienzoDiagrama::Refresca() {
  suelto_ = false;
  banda_ = nullptr;
  linea_ = nullptr;
  escena_->clear();
  trazos_.clear();
  QRectF todo(0, 0, 15000, 10000);
  for (int i = 1; i <= modelo_.Count(); ++i) {
    const Nodo& n = modelo_.Node(i);
    if (n.hidden) continue;
    auto* item = new ItemNodo(n);
    item->setZValue(i);
    escena_->addItem(item);
    todo |= Rectangulo(n).adjusted(0, 0, 1000, 1000);
  }
  for (int i = 1; i <= modelo_.Count(); ++i) {
    for (const auto& e : modelo_.Node(i).Salientes()) {
      if (e->hidden || e->origen->hidden || e->destino->hidden) continue;
      QPolygonF t = Trazo(*e);
      trazos_.insert(e.get(), t);
      auto* item = new ItemEnlace(*e, t);
      item->setZValue(modelo_.Count() + 1);
      escena_->addItem(item);
    }
  }
  escena_->setSceneRect(todo);
  viewport()->update();
}

void LienzoDiagrama::SetZoom(int porciento) {
  if (porciento <= 0) return;
  zoom_ = porciento;
  const double escala = porciento / 100.0 / kPixel;
  setTransform(QTransform::fromScale(escala, escala));
}

bool LienzoDiagrama::Guarda_Imagen(const QString& ruta, db::FallaArchivo* falla) {
  if (falla) *falla = db::FallaArchivo::Ninguna;
  // The picture shows the drawing as stored, without the marks of the current selection.
  std::vector<std::pair<bool*, bool>> marcas;
  for (int i = 1; i <= modelo_.Count(); ++i) {
    Nodo& n = modelo_.Node(i);
    marcas.emplace_back(&n.selected, n.selected);
    n.selected = false;
    for (const auto& e : n.Salientes()) {
      marcas.emplace_back(&e->selected, e->selected);
      e->selected = false;
    }
  }
  Refresca();
  QRectF area = escena_->itemsBoundingRect();
  if (area.isEmpty()) area = QRectF(0, 0, 1500, 1000);
  area.adjust(-100, -100, 100, 100);
  const QSize tam = (area.size() / kPixel).toSize().expandedTo(QSize(1, 1));
  // Drawn in memory first: the file is written in one piece, and what the disk refused is known.
  QBuffer dibujo;
  dibujo.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&dibujo);
  svg.setSize(tam);
  svg.setViewBox(QRect(QPoint(0, 0), tam));
  svg.setTitle(QStringLiteral("Diagrama de operación y funcionamiento"));
  bool bien = false;
  {
    QPainter p;
    if (p.begin(&svg)) {
      p.fillRect(QRect(QPoint(0, 0), tam), Qt::white);
      escena_->render(&p, QRectF(QPointF(0, 0), QSizeF(tam)), area);
      bien = p.end();
    }
  }
  for (auto& [marca, valor] : marcas) *marca = valor;
  Refresca();
  if (!bien || dibujo.data().isEmpty()) return false;
  if (const int error = sys::Escribe_Archivo(ruta, dibujo.data())) {
    if (falla) *falla = db::FallaDe(sys::Motivo_De_Error(error));
    return false;
  }
  return true;
}

Nodo* LienzoDiagrama::NodeAt(float x, float y) const {
  for (int i = modelo_.Count(); i >= 1; --i) {
    Nodo& n = const_cast<diagrama::Diagrama&>(modelo_).Node(i);
    // Inside only: the corner where a drag ends lies on the border of the node it drew.
    const QRectF r = Rectangulo(n);
    if (!n.hidden && n.selectable && x > r.left() && x < r.right() && y > r.top() && y < r.bottom())
      return &n;
  }
  return nullptr;
}

Enlace* LienzoDiagrama::LinkAt(float x, float y) const {
  const QPointF p(x, y);
  for (auto it = trazos_.cbegin(); it != trazos_.cend(); ++it) {
    const Enlace* e = it.key();
    if (!e->selectable) continue;
    const QPolygonF& t = it.value();
    for (int i = 1; i < t.size(); ++i)
      if (Distancia(p, t[i - 1], t[i]) <= kTolerancia) return const_cast<Enlace*>(e);
  }
  return nullptr;
}

std::vector<Nodo*> LienzoDiagrama::Grupo(Nodo* n) {
  std::vector<Nodo*> grupo{n};
  if (n->tag != QLatin1String("Proceso")) return grupo;
  const int b = modelo_.Index(n);
  for (int i = b + 1; i < b + diagrama::kNodosPorProceso && i <= modelo_.Count(); ++i)
    grupo.push_back(&modelo_.Node(i));
  return grupo;
}

void LienzoDiagrama::Selecciona(const QPointF& p) {
  modelo_.ClearSelection();
  modelo_.SetCurrentNode(nullptr);
  modelo_.SetCurrentLink(nullptr);
  if (Nodo* n = NodeAt(float(p.x()), float(p.y()))) {
    n->selected = true;
    modelo_.SetCurrentNode(n);
    if (n->moveable) {
      arrastre_ = Arrastre::Mover;
      origen_ = n;
    }
  } else if (Enlace* e = LinkAt(float(p.x()), float(p.y()))) {
    e->selected = true;
    modelo_.SetCurrentLink(e);
  }
  Refresca();
}

QPoint LienzoDiagrama::En_Vista(const QPoint& punto) const {
  const QRect vista = viewport()->rect();
  return {std::clamp(punto.x(), vista.left(), vista.right()),
          std::clamp(punto.y(), vista.top(), vista.bottom())};
}

void LienzoDiagrama::mousePressEvent(QMouseEvent* e) {
  const QPointF p = mapToScene(e->position().toPoint());
  const int boton = ui::BotonRaton(e->button());
  // A second press while a drag is under way (a double click) starts nothing new over it.
  if (e->button() == Qt::LeftButton && arrastre_ != Arrastre::Nada) Cancela_Arrastre();
  if (e->button() == Qt::LeftButton) {
    pulsado_ = ultimo_ = p;
    movido_ = false;
    arrastre_ = Arrastre::Nada;
    origen_ = nullptr;
    if (dibujaNodo_) {
      arrastre_ = Arrastre::Nodo;
      banda_ = escena_->addRect(QRectF(p, p), QPen(Qt::DashLine));
      banda_->setZValue(1e9);
    } else if (dibujaEnlace_) {
      origen_ = NodeAt(float(p.x()), float(p.y()));
      if (origen_) {
        arrastre_ = Arrastre::Enlace;
        linea_ = escena_->addLine(QLineF(Centro(*origen_), p), QPen(Qt::DashLine));
        linea_->setZValue(1e9);
      }
    } else {
      Selecciona(p);
    }
  }
  emit MouseDown(boton, ui::MascaraShift(e->modifiers()), float(p.x()), float(p.y()));
}

void LienzoDiagrama::mouseMoveEvent(QMouseEvent* e) {
  // A drag keeps to the canvas the user sees: past its edges (over the menu, the tool panel or
  // out of the frame) the block, the line or the moved group stops at the edge, so nothing is
  // drawn or dropped where the view would have to scroll to show it.
  const QPointF p = mapToScene(En_Vista(e->position().toPoint()));
  // A drag lives only while the button is held: a release taken by a dialog or another window
  // must not leave a block glued to the pointer.
  if (arrastre_ != Arrastre::Nada && !(e->buttons() & Qt::LeftButton)) {
    Cancela_Arrastre();
    return;
  }
  switch (arrastre_) {
    case Arrastre::Nodo:
      if (std::hypot(p.x() - pulsado_.x(), p.y() - pulsado_.y()) >= 3 * kPixel) movido_ = true;
      if (banda_) banda_->setRect(QRectF(pulsado_, p).normalized());
      break;
    case Arrastre::Enlace:
      if (linea_ && origen_) linea_->setLine(QLineF(Centro(*origen_), p));
      break;
    case Arrastre::Mover: {
      if (!origen_ || (!movido_ && std::hypot(p.x() - pulsado_.x(), p.y() - pulsado_.y()) < 3 * kPixel))
        break;
      const std::vector<Nodo*> grupo = Grupo(origen_);
      QPointF d = p - ultimo_;
      // The group stops at the drawing's top and left edges, its hidden marks too (they show
      // where they lie when ticked): nothing is moved where no scroll bar reaches.
      for (const Nodo* n : grupo) {
        d.setX(std::max<qreal>(d.x(), -n->left));
        d.setY(std::max<qreal>(d.y(), -n->top));
      }
      for (Nodo* n : grupo) {
        n->left += float(d.x());
        n->top += float(d.y());
      }
      ultimo_ = p;
      movido_ = true;
      modelo_.changed = true;
      Refresca();
      break;
    }
    case Arrastre::Nada:
      break;
  }
}

void LienzoDiagrama::mouseReleaseEvent(QMouseEvent* e) {
  // A release beyond the canvas ends the drag at its edge, as the last move left it.
  const bool enVista = viewport()->rect().contains(e->position().toPoint());
  const QPointF p = mapToScene(En_Vista(e->position().toPoint()));
  const QPointer<LienzoDiagrama> vivo(this);
  if (e->button() == Qt::LeftButton) {
    const Arrastre arrastre = arrastre_;
    arrastre_ = Arrastre::Nada;
    if (arrastre == Arrastre::Nodo && !movido_) {
      // A click draws nothing: no node of no size is left under the pointer. It ends the
      // selection as a drawing would.
      Cancela_Arrastre();
      modelo_.ClearSelection();
      modelo_.SetCurrentNode(nullptr);
      modelo_.SetCurrentLink(nullptr);
      Refresca();
    } else if (arrastre == Arrastre::Nodo) {
      const QRectF r = QRectF(pulsado_, p).normalized();
      Nodo& n = modelo_.AddNode(float(r.left()), float(r.top()), float(r.width()), float(r.height()));
      modelo_.ClearSelection();
      n.selected = true;
      modelo_.SetCurrentNode(&n);
      modelo_.SetCurrentLink(nullptr);
      Refresca();
    } else if (arrastre == Arrastre::Enlace) {
      // A line let go outside the canvas joins nothing, whatever lies at its edge.
      Nodo* destino = enVista ? NodeAt(float(p.x()), float(p.y())) : nullptr;
      if (destino && origen_ && destino != origen_) {
        Enlace& nuevo = modelo_.AddLink(*origen_, *destino);
        nuevo.arrowOrg = modelo_.defaultArrowOrg;
        nuevo.linkStyle = modelo_.defaultLinkStyle;
        modelo_.ClearSelection();
        nuevo.selected = true;
        modelo_.SetCurrentNode(nullptr);
        modelo_.SetCurrentLink(&nuevo);
      }
      Refresca();
    }
    origen_ = nullptr;
  }
  emit MouseUp(ui::BotonRaton(e->button()), ui::MascaraShift(e->modifiers()), float(p.x()), float(p.y()));
  if (vivo) viewport()->update();
}

void LienzoDiagrama::mouseDoubleClickEvent(QMouseEvent* e) {
  mousePressEvent(e);
  if (e->button() != Qt::LeftButton) return;
  // The double click opens a dialog that takes the button's release: nothing may stay in motion.
  Cancela_Arrastre();
  const QPointer<LienzoDiagrama> vivo(this);
  emit DblClick();
  if (vivo) Cancela_Arrastre();
}

void LienzoDiagrama::Cancela_Arrastre() {
  arrastre_ = Arrastre::Nada;
  origen_ = nullptr;
  movido_ = false;
  if (banda_) {
    delete banda_;
    banda_ = nullptr;
  }
  if (linea_) {
    delete linea_;
    linea_ = nullptr;
  }
}

void LienzoDiagrama::keyPressEvent(QKeyEvent* e) {
  int codigo = ui::CodigoTecla(e->key(), e->modifiers());
  if (codigo != 0) {
    emit KeyDown(codigo, ui::MascaraShift(e->modifiers()));
    if (codigo == 0 || codigo == ui::vbKeyDelete || codigo == ui::vbKeyEscape) {
      e->accept();
      return;
    }
  }
  QGraphicsView::keyPressEvent(e);
}

bool Guarda_Imagen_Diagrama_Guardado(int clave, const QString& ruta, db::FallaArchivo* falla) {
  LienzoDiagrama lienzo;
  // The arrow ends the editor gives its drawings before it loads one.
  lienzo.Modelo().defaultArrowDst = 7;
  lienzo.Modelo().defaultArrowOrg = 0;
  diagrama::Dibuja_Diagrama_Guardado(lienzo.Modelo(), clave);
  return lienzo.Guarda_Imagen(ruta, falla);
}

}  // namespace zqv::sec1
