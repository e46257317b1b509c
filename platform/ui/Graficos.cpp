/*
 * Sets up and paints the static controls of a form, and turns a left-button release inside one of
 * them into its Click event. Each release handler lets the base class act first, checks that the
 * control still exists, and then raises Click through Despacha_Evento. Image and PictureBox first
 * have an open cell editor finished when something is connected to Click, and drop the click if
 * that fails. Shape and Line let the mouse through, take their positions in twips and paint in
 * pixels.
 */
#include "platform/ui/Graficos.h"

#include <QMetaMethod>
#include <QPainter>

#include "platform/ui/EditorAbierto.h"
#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

namespace {

// "&" marks an access key and is not shown; "&&" shows one "&".
QString SinTeclaDeAcceso(const QString& c) {
  // "&Ver" gives "Ver", "A&&B" gives "A&B", and a single "&" at the end is dropped.
  QString r;
  r.reserve(c.size());
  for (qsizetype i = 0; i < c.size(); ++i) {
    if (c[i] == QLatin1Char('&')) {
      if (i + 1 < c.size() && c[i + 1] == QLatin1Char('&')) {
        r += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    r += c[i];
  }
  return r;
}

// Qt sends the release to the widget that was pressed even when the pointer has left it, so the
// rectangle test lets the user cancel a click by dragging away.
bool ClicDentro(QWidget* w, QMouseEvent* e) {
  return e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint());
}

}  // namespace

Label::Label(QWidget* parent, const QString& nombre, const QString& caption) : Control(parent) {
  setObjectName(nombre);
  setMouseTracking(true);
  // Plain text keeps a caption that looks like markup from being rendered as rich text.
  setTextFormat(Qt::PlainText);
  SetAlignment(0);
  SetCaption(caption);
}

void Label::SetCaption(const QString& c) {
  // The caption is kept with its "&" marks, so Caption() returns what was set; the label shows the
  // stripped text.
  caption_ = c;
  setText(SinTeclaDeAcceso(c));
  if (autoSize_) adjustSize();
}

void Label::SetAlignment(int a) {
  // A value other than 1 or 2 is shown as left, but Alignment() still returns the number given.
  alineacion_ = a;
  const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool b) {
  autoSize_ = b;
  if (b) adjustSize();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  QPointer<QWidget> vivo(this);
  Control::mouseReleaseEvent(e);
  if (vivo && ClicDentro(this, e)) Despacha_Evento(this, "Click", [this] { emit Click(); });
}

Image::Image(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  setMouseTracking(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetPicture(const QPixmap& p) {
  imagen_ = p;
  // Without Stretch the control takes the picture's size, as an image control does.
  if (!estirar_ && !p.isNull()) resize(p.size());
  // Needed even after the resize above, since resizeEvent redraws the picture only under Stretch.
  Muestra();
}

// Turning Stretch off shows the picture at its own size again but does not resize the control.
void Image::SetStretch(bool b) {
  estirar_ = b;
  Muestra();
}

void Image::Muestra() {
  if (imagen_.isNull()) {
    clear();
    return;
  }
  // Scaling starts from imagen_, the picture as it was set, so repeated resizes do not add up
  // losses.
  setPixmap(estirar_ ? imagen_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : imagen_);
}

void Image::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  if (estirar_) Muestra();
}

void Image::mouseReleaseEvent(QMouseEvent* e) {
  // The base handler may end with this control destroyed; vivo then turns null and no member may
  // be touched.
  QPointer<QWidget> vivo(this);
  Control::mouseReleaseEvent(e);
  if (!vivo || !ClicDentro(this, e)) return;
  // A picture that runs a command is a button that takes no focus: the cell editor left open is
  // finished first, as a button's focus would have finished it.
  if (isSignalConnected(QMetaMethod::fromSignal(&Image::Click)) && !Termina_Editor_Antes_De(*this)) return;
  Despacha_Evento(this, "Click", [this] { emit Click(); });
}

PictureBox::PictureBox(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::SetPicture(const QPixmap& p) {
  setPixmap(p);
  // The frame takes room on both sides: a 100x50 picture with a frame 1 pixel wide needs 102x52.
  if (autoSize_ && !p.isNull()) resize(p.size() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::SetAutoSize(bool b) {
  autoSize_ = b;
  // Covers a picture set before AutoSize was turned on; turning it off leaves the size as it is.
  if (b && !pixmap().isNull()) resize(pixmap().size() + QSize(2 * frameWidth(), 2 * frameWidth()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  QPointer<QWidget> vivo(this);
  Control::mouseReleaseEvent(e);
  if (!vivo || !ClicDentro(this, e)) return;
  // A picture that runs a command is a button that takes no focus: the cell editor left open is
  // finished first, as a button's focus would have finished it.
  if (isSignalConnected(QMetaMethod::fromSignal(&PictureBox::Click)) && !Termina_Editor_Antes_De(*this)) return;
  Despacha_Evento(this, "Click", [this] { emit Click(); });
}

Frame::Frame(QWidget* parent, const QString& nombre, const QString& caption) : Control(parent) {
  setObjectName(nombre);
  // The caption goes in whole, unlike Label's, because QGroupBox handles the "&" marks itself.
  setTitle(caption);
}

void Frame::mouseReleaseEvent(QMouseEvent* e) {
  QPointer<QWidget> vivo(this);
  Control::mouseReleaseEvent(e);
  if (vivo && ClicDentro(this, e)) Despacha_Evento(this, "Click", [this] { emit Click(); });
}

Shape::Shape(QWidget* parent, const QString& nombre) : QWidget(parent) {
  setObjectName(nombre);
  // A shape is drawn over the form but never takes a click meant for what lies beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::Move(int left, int top, int ancho, int alto) {
  setGeometry(TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(ancho), TwipsAPixeles(alto));
}

void Shape::SetBorderColor(long c) {
  colorBorde_ = c;
  update();
}

void Shape::SetBorderWidth(int w) {
  anchoBorde_ = std::max(1, w);
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pluma(ColorWindows(colorBorde_));
  pluma.setWidth(anchoBorde_);
  // Mitred joins keep the corners square when the border is thick.
  pluma.setJoinStyle(Qt::MiterJoin);
  p.setPen(pluma);
  // The pen is centred on the outline, so the rectangle is pulled in to keep the whole stroke
  // inside the widget. On a widget 100 pixels wide, a border of 3 gives m = 1 and sides at 1 and
  // 98, covering pixels 0 to 2 and 97 to 99. Odd widths give up one more pixel at the right and
  // bottom, where drawRect reaches one pixel past the rectangle.
  const int m = anchoBorde_ / 2;
  p.drawRect(rect().adjusted(m, m, -m - (anchoBorde_ % 2), -m - (anchoBorde_ % 2)));
}

Line::Line(QWidget* parent, const QString& nombre) : QWidget(parent) {
  setObjectName(nombre);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::SetPuntos(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int a = std::max(1, anchoBorde_);
  // The widget is the box around both ends, whichever way the line runs, plus a margin for the
  // stroke: a vertical line of width 1 gets a widget 3 pixels wide.
  const QRect r = QRect(QPoint(TwipsAPixeles(std::min(x1, x2)), TwipsAPixeles(std::min(y1, y2))),
                        QPoint(TwipsAPixeles(std::max(x1, x2)), TwipsAPixeles(std::max(y1, y2))))
                      .adjusted(-a, -a, a, a);
  setGeometry(r);
  update();
}

void Line::SetBorderColor(long c) {
  colorBorde_ = c;
  update();
}

void Line::SetBorderWidth(int w) {
  anchoBorde_ = std::max(1, w);
  // The margin depends on the width, so the geometry is worked out again; SetPuntos also repaints.
  SetPuntos(x1_, y1_, x2_, y2_);
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QPen pluma(ColorWindows(colorBorde_));
  pluma.setWidth(anchoBorde_);
  p.setPen(pluma);
  // The ends are in the container's coordinates but the painter starts at the widget's corner.
  // With a width of 1, a line whose leftmost end is at pixel 20 has its widget at 19 and draws
  // that end at 1.
  const QPoint origen = pos();
  p.drawLine(QPoint(TwipsAPixeles(x1_), TwipsAPixeles(y1_)) - origen,
             QPoint(TwipsAPixeles(x2_), TwipsAPixeles(y2_)) - origen);
}

ProgressBar::ProgressBar(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  setRange(0, 100);
  // A new QProgressBar holds a value below its minimum until one is set.
  setValue(0);
  setTextVisible(false);
}

}  // namespace zqv::ui
