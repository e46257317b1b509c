/*
 * Shows a small fixed-size window whose texts, file paths, pointer and reactions come from
 * modelo_. The constructor lays out the widgets and then calls Form_Load, which fills them, so the
 * labels must exist by then. Afterwards the mouse drives it: eventFilter reports moves over the
 * link and the button and clicks on the link, mouseMoveEvent reports moves elsewhere, and the
 * button's click goes through a connection. After a reported move, MuestraEstado copies the
 * model's underline and pointer state onto the widgets.
 */
#include "addin/ui/Form1.h"

#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUrl>
#include <QtEndian>

namespace ostrivale::ui {

namespace {

QFont Letra(int puntos, bool negrita) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(puntos);
  f.setBold(negrita);
  return f;
}

// The product's icon, drawn here so that no picture file need travel with the library.
QIcon IconoProducto() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(QColor(0, 128, 0));
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  g.setPen(QPen(Qt::white, 4));
  g.setBrush(Qt::NoBrush);
  // The 4 wide pen straddles the circle's edge, so the ring spans 6 to 26 on both axes, inside the
  // square's 1 to 31.
  g.drawEllipse(QRectF(8, 8, 16, 16));
  return QIcon(p);
}

}  // namespace

// The model is handed three actions: close the window, open a link, show a warning. servicios is
// captured by reference, so it must outlive the window.
Form1::Form1(const std::string& carpeta, DatosFabricante fabricante, Servicios& servicios)
    : QWidget(nullptr),
      modelo_(carpeta, std::move(fabricante),
              {[this] { close(); },
               [](const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); },
               [&servicios](const std::string& texto, const std::string& titulo) {
                 servicios.MsgBox(texto, titulo, Servicios::Icono::Aviso);
               }}) {
  setObjectName(QStringLiteral("Form1"));
  // Closing also deletes the object, so it must come from new and must not be used afterwards. The
  // deletion waits for the event loop, so a click handler may close the window.
  setAttribute(Qt::WA_DeleteOnClose);
  // The layout keeps a 16 pixel margin: 298 is 330 - 32, the link ends at 80 + 234 = 314, and the
  // button at 224 + 90 = 314 across and 126 + 28 = 154 down.
  setFixedSize(330, 170);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  lblTitle_ = new QLabel(this);
  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  lblTitle_->setFont(Letra(12, false));
  lblTitle_->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
  lblTitle_->setGeometry(16, 12, 298, 24);

  lblVersion_ = new QLabel(this);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->setFont(Letra(9, true));
  lblVersion_->setGeometry(16, 40, 298, 18);

  // An etched rule: a grey line with a white one just below it.
  auto* gris = new QFrame(this);
  gris->setObjectName(QStringLiteral("Line1"));
  gris->setGeometry(16, 68, 298, 1);
  gris->setStyleSheet(QStringLiteral("background: rgb(128,128,128);"));
  auto* blanca = new QFrame(this);
  blanca->setGeometry(16, 69, 298, 1);
  blanca->setStyleSheet(QStringLiteral("background: white;"));

  lblDisclaimer_ = new QLabel(this);
  lblDisclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
  lblDisclaimer_->setFont(Letra(9, true));
  lblDisclaimer_->setGeometry(16, 84, 64, 18);

  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setFont(Letra(9, false));
  label1_->setStyleSheet(QStringLiteral("color: rgb(0,0,255);"));
  label1_->setGeometry(80, 84, 234, 18);

  pushButton22_ = new QPushButton(QStringLiteral("OK"), this);
  pushButton22_->setObjectName(QStringLiteral("PushButton22"));
  pushButton22_->setFont(Letra(9, true));
  pushButton22_->setGeometry(224, 126, 90, 28);
  connect(pushButton22_, &QPushButton::clicked, this, [this] { modelo_.PushButton22_Click(); });

  // Without tracking, moves arrive only while a mouse button is held, and hovering would go
  // unnoticed.
  for (QWidget* w :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(label1_), static_cast<QWidget*>(pushButton22_)})
    w->setMouseTracking(true);
  label1_->installEventFilter(this);
  pushButton22_->installEventFilter(this);
  Form_Load();
}

void Form1::Form_Load() {
  // The model loads first because the paths and texts below are read from it. MuestraEstado comes
  // last, as it may need the cursor CargaPuntero builds.
  modelo_.Form_Load();
  CargaPuntero(QString::fromStdString(modelo_.RutaPuntero()));
  setWindowTitle(QString::fromStdString(modelo_.Caption()));
  Aplica_Piel();
  lblVersion_->setText(QString::fromStdString(modelo_.lblVersion()));
  lblTitle_->setText(QString::fromStdString(modelo_.lblTitle()));
  lblDisclaimer_->setText(QString::fromStdString(modelo_.lblDisclaimer()));
  label1_->setText(QString::fromStdString(modelo_.Label1()));
  setWindowIcon(IconoProducto());
  MuestraEstado();
}

void Form1::CargaPuntero(const QString& ruta) {
  if (ruta.isEmpty()) return;
  QPixmap imagen(ruta, "CUR");
  // A damaged cursor file leaves the default arrow: the about box is no reason to fail.
  if (imagen.isNull()) return;
  // The pixmap holds the picture but not the hot spot, so the file is read again for it. If that
  // read falls short, the point stays at (0, 0), the top left corner.
  QPoint punta;
  QFile f(ruta);
  if (f.open(QIODevice::ReadOnly)) {
    // Six bytes of header and eight of the first entry reach just past the hot spot: x in bytes 10
    // and 11, y in 12 and 13, low byte first. Bytes 5, 0, 3, 0 give (5, 3).
    const QByteArray cabecera = f.read(14);
    // The first directory entry of a cursor file holds its hot spot.
    if (cabecera.size() == 14)
      punta = QPoint(qFromLittleEndian<quint16>(cabecera.constData() + 10),
                     qFromLittleEndian<quint16>(cabecera.constData() + 12));
  }
  punteroPropio_ = QCursor(imagen, punta.x(), punta.y());
}

void Form1::Aplica_Piel() {
  const QString ruta = QString::fromStdString(modelo_.RutaPiel());
  // Without a skin the white background set in the constructor stays.
  if (ruta.isEmpty()) return;
  const QColor cara = palette().color(QPalette::Button);
  for (QWidget* w :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(lblTitle_), static_cast<QWidget*>(lblVersion_),
        static_cast<QWidget*>(lblDisclaimer_), static_cast<QWidget*>(label1_)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cara);
    w->setPalette(p);
    // A label does not fill its background by default, so the new colour would not show without
    // this.
    w->setAutoFillBackground(true);
  }
  // The skin is a style sheet for this window.
  QFile f(ruta);
  // The sheets set directly on lblTitle_ and label1_ outrank this inherited one, so their text
  // colours hold under a skin.
  if (f.open(QIODevice::ReadOnly)) setStyleSheet(QString::fromUtf8(f.readAll()));
  pielAplicada_ = true;
}

void Form1::MuestraEstado() {
  QFont f = label1_->font();
  f.setUnderline(modelo_.Label1Subrayado());
  label1_->setFont(f);
  // The cursor is set on the window, and child widgets without one of their own show it too.
  switch (modelo_.MousePointer()) {
    case AcercaDe::PunteroEspera:
      setCursor(Qt::WaitCursor);
      break;
    case AcercaDe::PunteroPropio:
      setCursor(punteroPropio_);
      break;
    default:
      unsetCursor();
      break;
  }
}

bool Form1::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) {
    if (objeto == label1_) modelo_.Label1_MouseMove();
    if (objeto == pushButton22_) modelo_.PushButton22_MouseMove();
    MuestraEstado();
  } else if (evento->type() == QEvent::MouseButtonRelease && objeto == label1_) {
    auto* m = static_cast<QMouseEvent*>(evento);
    // A press dragged off the link does not count: the label is 234 wide, so a release at x = 240
    // lies outside. The position is relative to the label.
    if (m->button() == Qt::LeftButton && label1_->rect().contains(m->position().toPoint()))
      modelo_.Label1_Click();
  }
  // The base returns false, so the event still reaches its widget; the button needs that to emit
  // clicked.
  return QWidget::eventFilter(objeto, evento);
}

void Form1::mouseMoveEvent(QMouseEvent* evento) {
  // A move the link or the button did not take comes up here too; it is theirs, not the window's.
  QWidget* bajo = childAt(evento->position().toPoint());
  // childAt gives null over bare window, and the other labels count as window too.
  if (bajo != label1_ && bajo != pushButton22_) {
    modelo_.Form_MouseMove();
    MuestraEstado();
  }
  QWidget::mouseMoveEvent(evento);
}

}  // namespace ostrivale::ui
