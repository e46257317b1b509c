#pragma once
// Labels, images, picture boxes, frames, shapes, lines and progress bars.
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "platform/ui/Control.h"

namespace zqv::ui {

// Label: Caption shows "&" as the program wrote it (a single "&" marks the access key and is
// not shown; "&&" shows one "&").
class Label : public Control<Label, QLabel> {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return caption_; }
  void SetCaption(const QString& c);
  // 0 left, 1 right, 2 centre.
  int Alignment() const { return alineacion_; }
  void SetAlignment(int a);
  int BorderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
  void SetBorderStyle(int b) { setFrameShape(b ? QFrame::Box : QFrame::NoFrame); }
  // 0 transparent, 1 opaque.
  void SetBackStyle(int b) { setAutoFillBackground(b != 0); }
  void SetAutoSize(bool b);
  void SetWordWrap(bool b) { setWordWrap(b); }

 signals:
  ZQV_EVENTOS_CONTROL

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QString caption_;
  int alineacion_ = 0;
  bool autoSize_ = false;
};

// Image: a picture shown at its own size, or scaled to the control while Stretch is on.
class Image : public Control<Image, QLabel> {
  Q_OBJECT
 public:
  explicit Image(QWidget* parent = nullptr, const QString& nombre = {});

  QPixmap Picture() const { return imagen_; }
  void SetPicture(const QPixmap& p);
  bool Stretch() const { return estirar_; }
  void SetStretch(bool b);

 signals:
  ZQV_EVENTOS_CONTROL

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Muestra();
  QPixmap imagen_;
  bool estirar_ = false;
};

// Picture box: a container that can also show a picture at its top-left corner.
class PictureBox : public Control<PictureBox, QLabel> {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr, const QString& nombre = {});

  QPixmap Picture() const { return pixmap(); }
  void SetPicture(const QPixmap& p);
  void SetAutoSize(bool b);
  int BorderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
  void SetBorderStyle(int b) { setFrameShape(b ? QFrame::Panel : QFrame::NoFrame); }
  int ScaleWidth() const { return PixelesATwips(contentsRect().width()); }
  int ScaleHeight() const { return PixelesATwips(contentsRect().height()); }

 signals:
  ZQV_EVENTOS_CONTROL

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool autoSize_ = false;
};

class Frame : public Control<Frame, QGroupBox> {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return title(); }
  void SetCaption(const QString& c) { setTitle(c); }
  int BorderStyle() const { return isFlat() ? 0 : 1; }
  void SetBorderStyle(int b) { setFlat(b == 0); }

 signals:
  ZQV_EVENTOS_CONTROL

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// Shape: a rectangle outline (BorderWidth in pixels, BorderColor a Windows colour).
class Shape : public QWidget {
  Q_OBJECT
 public:
  explicit Shape(QWidget* parent = nullptr, const QString& nombre = {});

  int Left() const { return PixelesATwips(x()); }
  int Top() const { return PixelesATwips(y()); }
  int Width() const { return PixelesATwips(width()); }
  int Height() const { return PixelesATwips(height()); }
  void Move(int left, int top, int ancho, int alto);
  long BorderColor() const { return colorBorde_; }
  void SetBorderColor(long c);
  int BorderWidth() const { return anchoBorde_; }
  void SetBorderWidth(int w);
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool b) { setVisible(b); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  long colorBorde_ = 0;
  int anchoBorde_ = 1;
};

// Line from (X1, Y1) to (X2, Y2), in twips of its container.
class Line : public QWidget {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent = nullptr, const QString& nombre = {});

  void SetPuntos(int x1, int y1, int x2, int y2);
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  long BorderColor() const { return colorBorde_; }
  void SetBorderColor(long c);
  int BorderWidth() const { return anchoBorde_; }
  void SetBorderWidth(int w);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  long colorBorde_ = 0;
  int anchoBorde_ = 1;
};

class ProgressBar : public Control<ProgressBar, QProgressBar> {
  Q_OBJECT
 public:
  explicit ProgressBar(QWidget* parent = nullptr, const QString& nombre = {});

  int Min() const { return minimum(); }
  void SetMin(int v) { setMinimum(v); }
  int Max() const { return maximum(); }
  void SetMax(int v) { setMaximum(v); }
  int Value() const { return value() < minimum() ? minimum() : value(); }
  // A value outside Min..Max is held at the nearer end instead of being refused.
  void SetValue(int v) { setValue(std::clamp(v, minimum(), maximum())); }

 signals:
  ZQV_EVENTOS_CONTROL
};

}  // namespace zqv::ui
