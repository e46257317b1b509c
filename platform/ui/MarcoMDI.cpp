#include "platform/ui/MarcoMDI.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

namespace {
QPointer<MarcoMDI> g_marco;
}

MarcoMDI::MarcoMDI(const QString& nombre) : Forma(nombre, false), area_(new QMdiArea(this)) {
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(area_);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // When a child closes, the one the user was in before comes back to the front, not the oldest
  // child (the background picture, which would then cover the open forms).
  area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // Closing the frame ends the program; it is the one window that does.
  setAttribute(Qt::WA_QuitOnClose, true);
  g_marco = this;
  // An unloaded frame may live on until its deferred deletion; it is no longer the frame then,
  // so a child shown meanwhile does not load it again.
  connect(this, &Forma::Descargada, this, [this] {
    if (g_marco == this) g_marco = nullptr;
  });
  // Ctrl+F4 closes the window in front as its close box does, asking about unsaved edits, as the
  // frame's windows have always closed from the keyboard. A window without a title bar has no close
  // box and stays; so does the background.
  auto* cierraHija = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
  cierraHija->setContext(Qt::WindowShortcut);
  connect(cierraHija, &QShortcut::activated, this, [this] {
    QMdiSubWindow* sub = area_->activeSubWindow();
    if (!sub || sub == SubFondo() || sub->windowFlags().testFlag(Qt::FramelessWindowHint)) return;
    // Closed once the key is handled, as the close box's click comes: the question it may ask and
    // the window it leaves run outside the key's own handling.
    QMetaObject::invokeMethod(sub, &QMdiSubWindow::close, Qt::QueuedConnection);
  });
  // Focus that drifts from one child to another is seen as it arrives, before the area activates
  // the child it lands in.
  qApp->installEventFilter(this);
  connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    if (!sub) return;
    if (sub == SubFondo()) {
      // The background never comes before the forms: whatever activated it (a click on the
      // picture, the focus passed on by a closing pop-up, a window closed before it), the child
      // the user was in keeps the front.
      BajaFondo();
      if (QMdiSubWindow* ultima = UltimaHija()) area_->setActiveSubWindow(ultima);
      return;
    }
    BajaFondo();
    auto* f = qobject_cast<Forma*>(sub->widget());
    // The windows opened from it come in front with it: a click on the opener leaves them, and what
    // is typed in them, in sight. Raised once the area has done raising the one it activated, and
    // before the openers are put back under their pop-ups, so that the activated one stays over
    // every other window.
    if (f)
      QMetaObject::invokeMethod(
          f, [f = QPointer<Forma>(f)] { if (f) f->Sube_Emergentes(); }, Qt::QueuedConnection);
    // Activating one child raises others too (a standing window clicked, the clock's "Salida", lifts
    // the child that was active over the windows opened from it): every opener goes back under
    // its pop-ups.
    QMetaObject::invokeMethod(this, &MarcoMDI::Deja_Emergentes_Encima, Qt::QueuedConnection);
    if (f) Despacha_Evento(f, "Form_Activate", [f] { f->Activada(); });
  });
}

void MarcoMDI::Deja_Emergentes_Encima() {
  // Each pass moves one opener; a window opened from its own pop-up could otherwise move forever.
  bool movida = true;
  for (int pasada = 0; movida && pasada < 64; ++pasada) {
    movida = false;
    const QList<QMdiSubWindow*> pila = area_->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* abridor : pila) {
      auto* f = qobject_cast<Forma*>(abridor->widget());
      if (!f) continue;
      for (Forma* e : f->Emergentes()) {
        QMdiSubWindow* encima = e->SubVentana();
        if (!encima || !encima->isVisible() || pila.indexOf(encima) > pila.indexOf(abridor)) continue;
        // Directly under its pop-up: the opener passes over no window that stood between them.
        abridor->stackUnder(encima);
        movida = true;
        break;
      }
      if (movida) break;
    }
  }
}

MarcoMDI::~MarcoMDI() {
  // Children still in the area keep living as forms; the frame only hands them back.
  for (Forma* f : Hijas()) f->QuitaDeMarco();
  if (g_marco == this) g_marco = nullptr;
}

MarcoMDI* MarcoMDI::Actual() { return g_marco; }

QList<Forma*> MarcoMDI::Hijas() const {
  QList<Forma*> r;
  for (QMdiSubWindow* s : area_->subWindowList(QMdiArea::CreationOrder))
    if (auto* f = qobject_cast<Forma*>(s->widget())) r.append(f);
  return r;
}

Forma* MarcoMDI::ActiveForm() const {
  QMdiSubWindow* s = area_->activeSubWindow();
  return s ? qobject_cast<Forma*>(s->widget()) : nullptr;
}

void MarcoMDI::SetPicture(const QPixmap& imagen) {
  area_->setBackground(imagen.isNull() ? QBrush(palette().color(QPalette::Dark)) : QBrush(imagen));
}

void MarcoMDI::SetFondo(Forma& fondo) {
  fondo_ = &fondo;
  QMdiSubWindow* sub = SubFondo();
  if (!sub) return;
  // Nothing in it can hold the focus, so no focus passed on through the frame lands there.
  sub->setFocusPolicy(Qt::NoFocus);
  fondo.setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : fondo.findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  sub->installEventFilter(this);
  BajaFondo();
  if (area_->activeSubWindow() == sub)
    if (QMdiSubWindow* ultima = UltimaHija()) area_->setActiveSubWindow(ultima);
}

namespace {

// `r` moved to lie inside `limite`; a side that does not fit keeps its top-left corner in.
QRect Movido_Dentro(QRect r, const QRect& limite) {
  if (r.right() > limite.right()) r.moveRight(limite.right());
  if (r.bottom() > limite.bottom()) r.moveBottom(limite.bottom());
  if (r.left() < limite.left()) r.moveLeft(limite.left());
  if (r.top() < limite.top()) r.moveTop(limite.top());
  return r;
}

}  // namespace

QRect MarcoMDI::Dentro(const QRect& ventana) const {
  const QSize area = area_->viewport()->size();
  if (!isVisible() || area.isEmpty()) return ventana;
  return Movido_Dentro(ventana, QRect(QPoint(0, 0), area));
}

void MarcoMDI::MeteEnMarco(QWidget& ventana) const {
  if (!isVisible() || !ventana.isWindow()) return;
  const QRect marco(mapToGlobal(QPoint(0, 0)), size());
  QRect r = ventana.geometry();
  r.setWidth(std::min(r.width(), marco.width()));
  r.setHeight(std::min(r.height(), marco.height()));
  r = Movido_Dentro(r, marco);
  if (r != ventana.geometry()) ventana.setGeometry(r);
}

QMdiSubWindow* MarcoMDI::SubFondo() const { return fondo_ ? fondo_->SubVentana() : nullptr; }

QMdiSubWindow* MarcoMDI::UltimaHija() const {
  const QList<QMdiSubWindow*> orden = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = orden.crbegin(); it != orden.crend(); ++it)
    if (*it != SubFondo() && (*it)->isVisible() && (*it)->isEnabled()) return *it;
  return nullptr;
}

void MarcoMDI::BajaFondo() {
  QMdiSubWindow* sub = SubFondo();
  if (!sub || bajandoFondo_) return;
  bajandoFondo_ = true;
  sub->lower();
  bajandoFondo_ = false;
}

Forma* MarcoMDI::FormaDe(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* f = qobject_cast<Forma*>(w)) return f;
  return nullptr;
}

QMdiSubWindow* MarcoMDI::SubDe(QWidget* w) const {
  for (; w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->mdiArea() == area_) return sub;
  return nullptr;
}

bool MarcoMDI::Devuelve_Foco(QWidget* recibe, Qt::FocusReason razon) {
  // Each child is a window of its own to the user: the focus reaches another one only when the
  // user or the program chooses it. The focus passed on by a control that hides or is disabled
  // while it holds it, by a drop-down or a menu that closes, or by Tab at a window's last control
  // walks the frame's one focus chain instead, into whichever child comes next there, and the
  // area would bring that child in front of the one the user is in. Such focus stays in the child
  // the user is in (the one used before, when that one is closing).
  if (razon != Qt::TabFocusReason && razon != Qt::BacktabFocusReason && razon != Qt::PopupFocusReason &&
      razon != Qt::ActiveWindowFocusReason)
    return false;
  QMdiSubWindow* llega = SubDe(recibe);
  if (!llega) return false;
  QMdiSubWindow* queda = area_->activeSubWindow();
  if (!queda || queda == SubFondo() || !queda->isVisible() || !queda->isEnabled()) queda = UltimaHija();
  if (!queda || queda == llega) return false;
  if (auto* forma = qobject_cast<Forma*>(queda->widget())) {
    forma->SetFocus();
  } else {
    area_->setActiveSubWindow(queda);
  }
  return true;
}

bool MarcoMDI::eventFilter(QObject* objeto, QEvent* e) {
  if (e->type() == QEvent::FocusIn && objeto->isWidgetType() &&
      Devuelve_Foco(static_cast<QWidget*>(objeto), static_cast<QFocusEvent*>(e)->reason()))
    return true;
  // A child's title bar takes a press for the part it last saw the pointer over, and while the
  // pointer is on the child's edge (where a press sizes the child) it stops looking: a pointer that
  // comes from the edge onto the close box in one step leaves it seeing nothing there, and the
  // click on the close box neither asks nor closes (the pointer left on the close box after a
  // question it asked, then moved off over the edge and back, is the usual way). The pointer is
  // shown to it where the press comes before it takes the press.
  if (e->type() == QEvent::MouseButtonPress)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(objeto); sub && sub->mdiArea() == area_) {
      const auto* pulsa = static_cast<QMouseEvent*>(e);
      QMouseEvent mueve(QEvent::MouseMove, pulsa->position(), pulsa->scenePosition(), pulsa->globalPosition(),
                        Qt::NoButton, Qt::NoButton, pulsa->modifiers(), pulsa->pointingDevice());
      QCoreApplication::sendEvent(sub, &mueve);
    }
  // A click reaches here after the control under it took the focus, if it takes any. On what
  // takes none (a caption, a frame, a background) in a child behind the others, that child comes
  // in front with its keys where they went in it; in a window other than the one holding the
  // focus (a pop-up editor over it), the focus leaves that one for the window clicked. Otherwise
  // the focus stays where it is: the child window itself takes none.
  if (e->type() == QEvent::MouseButtonPress && objeto->isWidgetType())
    if (QMdiSubWindow* sub = SubDe(static_cast<QWidget*>(objeto));
        sub && sub != SubFondo() && sub->isEnabled() && sub->widget() &&
        (objeto == sub->widget() || sub->widget()->isAncestorOf(static_cast<QWidget*>(objeto)))) {
      Forma* clicada = FormaDe(static_cast<QWidget*>(objeto));
      if (sub != area_->activeSubWindow()) {
        if (auto* forma = qobject_cast<Forma*>(sub->widget()))
          forma->SetFocus();
        else
          area_->setActiveSubWindow(sub);
      } else if (clicada && FormaDe(QApplication::focusWidget()) != clicada) {
        clicada->setFocus(Qt::MouseFocusReason);
      }
    }
  // The active child hidden (a pick list closing, a window hidden to be used again) hands the
  // front to the child used before it, as closing one does; the area itself would keep the hidden
  // one active, and the keys and the menu would go nowhere visible.
  if (e->type() == QEvent::Hide && objeto == area_->activeSubWindow() && SubDe(static_cast<QWidget*>(objeto)))
    if (QMdiSubWindow* ultima = UltimaHija()) area_->setActiveSubWindow(ultima);
  // A child moved or sized by the user (its title bar or an edge dragged) stays whole inside the
  // area: dragged past an edge it stops there, so no part of it goes where only the area's scroll
  // bars reach and the area never scrolls the other windows away under a drag.
  if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
      QGuiApplication::mouseButtons() != Qt::NoButton && isVisible())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(objeto);
        sub && sub->mdiArea() == area_ && sub != SubFondo()) {
      const QRect area(QPoint(0, 0), area_->viewport()->size());
      const QRect g = sub->geometry();
      if (!area.contains(g)) {
        const QRect dentro = e->type() == QEvent::Resize ? (g & area) : Dentro(g);
        if (dentro.isValid() && dentro != g) sub->setGeometry(dentro);
      }
    }
  // Raised by anything (activated, shown again, raised by code), the background goes back down.
  if ((e->type() == QEvent::ZOrderChange || e->type() == QEvent::Show) && objeto == SubFondo()) BajaFondo();
  return Forma::eventFilter(objeto, e);
}

bool MarcoMDI::DescargaDependientes(int modo) {
  const QList<Forma*> hijas = Hijas();
  for (auto it = hijas.crbegin(); it != hijas.crend(); ++it) {
    QPointer<Forma> f = *it;
    if (f && f->Cargada() && !f->Unload(vbFormMDIForm)) return false;
  }
  return true;
}

}  // namespace zqv::ui
