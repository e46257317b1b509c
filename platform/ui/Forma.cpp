#include "platform/ui/Forma.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <functional>

#include "platform/ui/Botones.h"
#include "platform/ui/EditorAbierto.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/PreguntaGuardar.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"

namespace zqv::ui {

namespace {
QList<Forma*> g_cargadas;
QPointer<Forma> g_activa;

// The closings under way (CierreConsultado) and the windows that agreed to go in them.
struct Consultas {
  int alcances = 0;
  QList<QPointer<Forma>> conformes;
};
Consultas& Consultas_Actuales() {
  static Consultas c;
  return c;
}

// Brings a top-level window to the front where the window system lets programs do so.
void AlFrente(QWidget* w) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  w->activateWindow();
}
}  // namespace

Forma::Forma(const QString& nombre, bool hijaMDI, QWidget* parent) : QWidget(parent), hijaMDI_(hijaMDI) {
  setObjectName(nombre);
  if (!parent) setAttribute(Qt::WA_QuitOnClose, false);
}

Forma::~Forma() {
  g_cargadas.removeAll(this);
  // The pop-ups have no reason to stay once their opener is gone; nobody is left to answer for
  // them.
  // Each unload takes its pop-up out of the list: the walk goes over a copy.
  for (const QPointer<Forma>& e : QList<QPointer<Forma>>(emergentes_))
    if (e && e->cargada_ && !e->descargando_) e->Descarga(vbFormOwner, false);
  if (sub_) {
    // The sub-window must not delete this form a second time.
    sub_->setWidget(nullptr);
    delete sub_;
    sub_ = nullptr;
  }
}

QWidget* Forma::Ventana() const { return sub_ ? static_cast<QWidget*>(sub_) : const_cast<Forma*>(this); }

QSize Forma::Bordes() const {
  const QWidget* v = Ventana();
  if (sub_) return sub_->size() - size();
  return v->frameGeometry().size() - v->geometry().size();
}

int Forma::Left() const { return left_.Lee(sub_ ? sub_->x() : frameGeometry().x()); }
int Forma::Top() const { return top_.Lee(sub_ ? sub_->y() : frameGeometry().y()); }
int Forma::Width() const { return width_.Lee(Ventana()->frameGeometry().width()); }
int Forma::Height() const { return height_.Lee(Ventana()->frameGeometry().height()); }
int Forma::ScaleWidth() const { return PixelesATwips(width()); }
int Forma::ScaleHeight() const { return PixelesATwips(height()); }

void Forma::SetLeft(int twips) { Move(twips, Top()); }
void Forma::SetTop(int twips) { Move(Left(), twips); }
void Forma::SetWidth(int twips) { Move(Left(), Top(), twips, Height()); }
void Forma::SetHeight(int twips) { Move(Left(), Top(), Width(), twips); }

void Forma::Move(int left, int top, int ancho, int alto) {
  left_.Fija(left);
  top_.Fija(top);
  Ventana()->move(left_.px, top_.px);
  if (ancho >= 0) width_.Fija(ancho);
  if (alto >= 0) height_.Fija(alto);
  if (ancho >= 0 || alto >= 0) AjustaExterior();
  AjustaDentroDelMarco();
}

void Forma::AjustaExterior() {
  // Width and Height are the outer window; the frame of a top-level window is only known once
  // it is shown, so the client size is worked out again then.
  QWidget* v = Ventana();
  const QSize bordes = sub_ ? QSize(0, 0) : Bordes();
  const int w = width_.px >= 0 ? std::max(0, width_.px - bordes.width()) : v->width();
  const int h = height_.px >= 0 ? std::max(0, height_.px - bordes.height()) : v->height();
  if (QSize(w, h) != v->size()) v->resize(w, h);
}

void Forma::Load() {
  if (cargada_) return;
  cargada_ = true;
  g_cargadas.append(this);
  QPointer<Forma> vivo(this);
  cargando_ = true;
  try {
    Form_Load();
  } catch (const std::exception& e) {
    if (!vivo) throw;
    cargando_ = false;
    // A window whose opening the file stopped shows part of what it should (a grid without its
    // headings, boxes left blank) and would count that as the user's edits: it goes unasked, and
    // the error goes on to the command that opened it, which tells it once.
    if (db::FallaDe(e) != db::FallaArchivo::Ninguna) Abandona_Carga();
    throw;
  } catch (...) {
    if (vivo) cargando_ = false;
    throw;
  }
  if (vivo) cargando_ = false;
}

void Forma::Abandona_Carga() {
  QPointer<Forma> vivo(this);
  try {
    Descarga(vbFormCode, false);
  } catch (...) {
    // Its own unloading failed on the same file: it goes all the same, as it was never whole.
  }
  if (!vivo || !cargada_) return;
  descargando_ = false;
  Sale_De_Cargadas();
  emit Descargada();
  if (liberar_) Libera();
}

void Forma::Sale_De_Cargadas() {
  cargada_ = false;
  g_cargadas.removeAll(this);
  if (g_activa == this) g_activa = nullptr;
  if (keyPreview_) qApp->removeEventFilter(this);
  if (sub_) sub_->hide();
  hide();
  QuitaDeMarco();
  if (abridor_) abridor_->emergentes_.removeAll(this);
  abridor_ = nullptr;
}

void Forma::ColocaEnMarco() {
  MarcoMDI* marco = MarcoMDI::Actual();
  if (!hijaMDI_ || modal_ || !marco || sub_) return;
  // The form's own geometry so far is the outer window it asked for.
  const QRect pedida = geometry();
  // A form without a title bar keeps it off in the frame too; setting it later would hide the
  // shown sub-window and hand the activation to another form.
  const Qt::WindowFlags marcoSub = windowFlags().testFlag(Qt::FramelessWindowHint)
                                       ? Qt::SubWindow | Qt::FramelessWindowHint
                                       : Qt::WindowFlags();
  sub_ = marco->Area()->addSubWindow(this, marcoSub);
  sub_->setAttribute(Qt::WA_DeleteOnClose, false);
  // A form without an icon of its own shows the style's, made once for the run: a sub-window
  // makes that icon anew, and the style keeps the copy it paints in the title bar under the icon's
  // identity, so every opening of a window left one more copy behind.
  if (!testAttribute(Qt::WA_SetWindowIcon)) {
    static const QIcon kIconoComun = sub_->style()->standardIcon(QStyle::SP_TitleBarMenuButton);
    sub_->setWindowIcon(kIconoComun);
  }
  // A click on what takes no focus (a caption, a frame, the window's background) leaves the
  // focus where it is: were the child window itself to take it, the control that had it would
  // lose it (and run what runs then) only to get it back, or the first control would get it.
  sub_->setFocusPolicy(Qt::NoFocus);
  // A window placed partly outside the frame could not be reached there: it comes in whole.
  sub_->setGeometry(marco->Dentro(pedida));
  setGeometry(sub_->contentsRect());
  // The frame's title bar takes more of the window than the layout allowed for: the window grows
  // until its controls show whole (a row of buttons at the bottom edge), within the frame's area.
  const QSize falta = FaltaParaControles(pedida.size());
  if (falta.width() == 0 && falta.height() == 0) return;
  QRect crecida = sub_->geometry();
  const QSize area = marco->Area()->viewport()->size();
  crecida.setWidth(std::min(crecida.width() + falta.width(), std::max(crecida.width(), area.width())));
  crecida.setHeight(std::min(crecida.height() + falta.height(), std::max(crecida.height(), area.height())));
  sub_->setGeometry(marco->Dentro(crecida));
  setGeometry(sub_->contentsRect());
}

QSize Forma::FaltaParaControles(const QSize& diseno) const {
  // Controls parked outside the layout (hidden editors kept off the form) do not count.
  constexpr int kMargen = 4;
  int derecha = 0, abajo = 0;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isHidden() || w->isWindow() || w->x() >= diseno.width() || w->y() >= diseno.height()) continue;
    derecha = std::max(derecha, w->geometry().right() + 1 + kMargen);
    abajo = std::max(abajo, w->geometry().bottom() + 1 + kMargen);
  }
  return {std::max(0, derecha - width()), std::max(0, abajo - height())};
}

void Forma::AjustaDentroDelMarco() {
  MarcoMDI* marco = MarcoMDI::Actual();
  if (!sub_ || !marco || sub_->mdiArea() != marco->Area()) return;
  const QRect dentro = marco->Dentro(sub_->geometry());
  if (dentro != sub_->geometry()) sub_->setGeometry(dentro);
}

void Forma::QuitaDeMarco() {
  if (!sub_) return;
  QMdiSubWindow* sub = sub_;
  sub_ = nullptr;
  if (sub->mdiArea()) sub->mdiArea()->removeSubWindow(this);
  sub->setWidget(nullptr);
  sub->deleteLater();
  setParent(nullptr);
  setAttribute(Qt::WA_QuitOnClose, false);
}

void Forma::Show() {
  Load();
  if (!cargada_) return;  // Form_Load unloaded it
  ColocaEnMarco();
  if (sub_) {
    if (MarcoMDI* marco = MarcoMDI::Actual(); marco && !marco->isVisible()) marco->Show();
    QWidget::show();
    sub_->show();
    sub_->raise();
    if (sub_->mdiArea()) sub_->mdiArea()->setActiveSubWindow(sub_);
  } else {
    show();
    AjustaExterior();
    AlFrente(this);
  }
  Activada();
}

void Forma::ShowModal() { ServicioUI::Actual().MostrarModal(*this); }

void Forma::MuestraModalInterno() {
  Load();
  if (!cargada_) return;
  modal_ = true;
  QuitaDeMarco();
  setWindowFlag(Qt::Dialog, true);
  setWindowModality(Qt::ApplicationModal);
  show();
  AjustaExterior();
  AlFrente(this);
  Activada();
}

void Forma::TerminaModalInterno() {
  modal_ = false;
  setWindowModality(Qt::NonModal);
}

void Forma::Hide() {
  const bool estaba = Visible();
  if (sub_) sub_->hide();
  hide();
  if (estaba) emit Oculta();
}

bool Forma::Visible() const { return sub_ ? sub_->isVisible() && !isHidden() : isVisible(); }

void Forma::SetEnabled(bool b) {
  setEnabled(b);
  if (sub_) sub_->setEnabled(b);
}

int Forma::WindowState() const {
  const Qt::WindowStates s = Ventana()->windowState();
  if (s & Qt::WindowMinimized) return vbMinimized;
  if (s & Qt::WindowMaximized) return vbMaximized;
  return vbNormal;
}

void Forma::SetWindowState(int estado) {
  QWidget* v = Ventana();
  if (estado == vbMinimized)
    v->setWindowState(Qt::WindowMinimized);
  else if (estado == vbMaximized)
    v->setWindowState(Qt::WindowMaximized);
  else
    v->setWindowState(Qt::WindowNoState);
}

void Forma::SetFocus() {
  if (sub_ && sub_->mdiArea())
    sub_->mdiArea()->setActiveSubWindow(sub_);
  else
    activateWindow();
  // As when a window is activated, the keys go to the control that last had the focus in the
  // form, or else to the control the form names for it, or else to its first control that takes
  // it; the form itself only when it has none.
  QWidget* destino = focusWidget();
  if (!destino || destino == this || !isAncestorOf(destino) || !destino->isEnabled() || !destino->isVisibleTo(this))
    destino = focusProxy();
  if (!destino || !isAncestorOf(destino) || !destino->isEnabled() || !destino->isVisibleTo(this)) {
    destino = this;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
      if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
        destino = w;
        break;
      }
    }
  }
  destino->setFocus(Qt::OtherFocusReason);
  Activada();
}

void Forma::SetIcon(const QIcon& icono) {
  setWindowIcon(icono);
  if (sub_) sub_->setWindowIcon(icono);
}

bool Forma::Unload(int modo) { return Descarga(modo, true); }

bool Forma::Descarga(int modo, bool consulta) {
  if (!cargada_ || descargando_) return !cargada_;
  QPointer<Forma> vivo(this);
  // The window and its pop-ups are all asked before any of them goes.
  CierreConsultado consultado;
  descargando_ = true;
  int cancelar = 0;
  try {
    if (consulta && !Consulta(modo)) cancelar = 1;
    if (!vivo) return true;
    // Its pop-ups go first, as they answered.
    for (const QPointer<Forma>& e : QList<QPointer<Forma>>(emergentes_)) {
      if (cancelar != 0 || !vivo) break;
      if (e && e->cargada_ && !e->Descarga(vbFormOwner, consulta)) cancelar = 1;
    }
    if (vivo && cancelar == 0 && !DescargaDependientes(modo)) cancelar = 1;
    if (vivo && cancelar == 0) Form_Unload(cancelar);
  } catch (...) {
    // A hook that failed leaves the form loaded and able to unload later.
    if (vivo) descargando_ = false;
    throw;
  }
  if (!vivo) return true;
  descargando_ = false;
  if (cancelar != 0) return false;
  const bool estaba = Visible();
  Sale_De_Cargadas();
  if (estaba) emit Oculta();
  emit Descargada();
  if (liberar_ && vivo) Libera();
  return true;
}

void Forma::Libera() {
  // Loaded again meanwhile: the window is in use once more.
  if (cargada_) return;
  // A message the window raised may still wait for its answer, with the code that raised it on
  // the stack beneath the box: the window goes only once every box open has (a box raised from a
  // window of the main frame stands over the frame, not over the window).
  for (QWidget* ventana : QApplication::topLevelWidgets())
    if (auto* caja = qobject_cast<QDialog*>(ventana); caja && caja->isVisible()) {
      connect(caja, &QObject::destroyed, this, &Forma::Libera,
              Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
      return;
    }
  deleteLater();
}

bool Forma::ConsultaCierre(int modo) {
  if (!cargada_ || descargando_) return true;
  QPointer<Forma> vivo(this);
  descargando_ = true;
  bool conforme = false;
  try {
    conforme = Consulta(modo);
  } catch (...) {
    if (vivo) descargando_ = false;
    throw;
  }
  if (vivo) descargando_ = false;
  return conforme;
}

bool Forma::Consulta(int modo) {
  Consultas& consultas = Consultas_Actuales();
  if (consultas.alcances > 0 && consultas.conformes.contains(this)) return true;
  QPointer<Forma> vivo(this);
  // What the open cell editor holds, and what the pop-up editors over the window's cells hold, is
  // part of what the question asks about.
  if (!Termina_Editor_Celda(*this)) return false;
  if (!vivo || !cargada_) return true;
  // The pop-ups are asked before the window decides its own closing, the last opened first: a
  // Cancelar on any keeps everything open, every edit in place.
  const QList<QPointer<Forma>> emergentes(emergentes_);
  for (auto it = emergentes.crbegin(); it != emergentes.crend(); ++it) {
    const QPointer<Forma>& e = *it;
    if (!e || !e->cargada_ || e->descargando_) continue;
    e->descargando_ = true;
    bool conforme = false;
    try {
      conforme = e->Consulta(vbFormOwner);
    } catch (...) {
      if (e) e->descargando_ = false;
      throw;
    }
    if (e) e->descargando_ = false;
    if (!vivo) return true;
    if (!conforme) return false;
  }
  int cancelar = 0;
  Form_QueryUnload(cancelar, modo);
  if (!vivo) return true;
  if (cancelar != 0) return false;
  // A window that unloads itself while it loads holds nothing the user typed.
  if (!cargando_ && !Pregunta_Cambios()) return false;
  if (vivo && consultas.alcances > 0) consultas.conformes << this;
  return true;
}

bool Forma::Pregunta_Cambios() {
  return !hayCambios_ || Confirma_Cambios_Pendientes(hayCambios_(), [this] {
    if (guarda_) guarda_();
    return !hayCambios_();
  });
}

void Forma::Pide_Guardar_Al_Cerrar(std::function<bool()> hayCambios, std::function<void()> guarda) {
  hayCambios_ = std::move(hayCambios);
  guarda_ = std::move(guarda);
}

bool Forma::Hay_Cambios_Sin_Guardar() const { return cargada_ && hayCambios_ && hayCambios_(); }

void Forma::Abierta_Desde(Forma& abridor) {
  if (abridor_ == &abridor || &abridor == this) return;
  if (abridor_) abridor_->emergentes_.removeAll(this);
  abridor_ = &abridor;
  abridor.emergentes_.removeAll(nullptr);
  abridor.emergentes_ << this;
}

QList<Forma*> Forma::Emergentes() const {
  QList<Forma*> r;
  for (const QPointer<Forma>& e : emergentes_)
    if (e && e->cargada_) r << e;
  return r;
}

void Forma::Sube_Emergentes() {
  for (Forma* e : Emergentes()) {
    if (!e->sub_ || !e->Visible()) continue;
    e->sub_->raise();
    e->Sube_Emergentes();
  }
}

CierreConsultado::CierreConsultado() { ++Consultas_Actuales().alcances; }

CierreConsultado::~CierreConsultado() {
  Consultas& c = Consultas_Actuales();
  if (--c.alcances == 0) c.conformes.clear();
}

void Forma::Activada() {
  if (g_activa == this || !cargada_) return;
  QPointer<Forma> previa = g_activa;
  g_activa = this;
  if (previa && previa->cargada_) previa->Form_Deactivate();
  Form_Activate();
}

bool Forma::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !sub_ && cargada_) {
    // The main frame coming back to the front (after a message box, or from another program)
    // gives the activation to its active child window, which never lost it within the program.
    auto* marco = qobject_cast<MarcoMDI*>(this);
    Forma* hija = marco ? marco->ActiveForm() : nullptr;
    Forma* destino = hija && hija->cargada_ ? hija : this;
    Despacha_Evento(destino, "Form_Activate", [destino] { destino->Activada(); });
  }
  if (keyPreview_ && (e->type() == QEvent::ShowToParent || e->type() == QEvent::Show))
    qApp->installEventFilter(this);
  return QWidget::event(e);
}

bool Forma::eventFilter(QObject* objeto, QEvent* e) {
  if (!keyPreview_ || e->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w || w == this || !isAncestorOf(w) || !w->hasFocus()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  QPointer<Forma> vivo(this);
  int codigo = CodigoTecla(k->key(), k->modifiers());
  if (codigo) {
    const bool atendida =
        Despacha_Evento(this, "Form_KeyDown", [&] { Form_KeyDown(codigo, MascaraShift(k->modifiers())); });
    if (!vivo || !atendida || codigo == 0) return true;
  }
  int ascii = CodigoAsciiDeEvento(*k);
  if (ascii && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
    const int original = ascii;
    const bool atendida = Despacha_Evento(this, "Form_KeyPress", [&] { Form_KeyPress(ascii); });
    if (!vivo || !atendida || ascii == 0) return true;
    if (ascii != original) {
      auto otro = EventoConCodigoAscii(*k, ascii);
      QApplication::sendEvent(w, otro.get());
      return true;
    }
  }
  return false;
}

void Forma::closeEvent(QCloseEvent* e) {
  if (!cargada_ || descargando_) {
    e->accept();
    return;
  }
  if (Ocupada()) {
    cierrePendiente_ = true;
    e->ignore();
    return;
  }
  bool descargada = false;
  Despacha_Evento(this, "Form_QueryUnload", [&] { descargada = Unload(vbFormControlMenu); });
  if (descargada)
    e->accept();
  else
    e->ignore();
}

void Forma::TerminaOcupacion() {
  if (--ocupada_ > 0 || !cierrePendiente_) return;
  cierrePendiente_ = false;
  // Carried out from the event loop, once the code that did the work has returned too.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!cargada_) return;
        if (Ocupada()) {
          cierrePendiente_ = true;
          return;
        }
        Despacha_Evento(this, "Form_QueryUnload", [this] { Unload(vbFormControlMenu); });
      },
      Qt::QueuedConnection);
}

FormaOcupada::FormaOcupada(Forma& forma) : forma_(&forma) { ++forma.ocupada_; }

FormaOcupada::~FormaOcupada() {
  if (forma_) forma_->TerminaOcupacion();
}

void Forma::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (cargada_) Despacha_Evento(this, "Form_Resize", [this] { Form_Resize(); });
}

void Forma::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (isWindow() && !e->spontaneous() && cargada_ && !descargando_) emit Oculta();
}

void Forma::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    for (CommandButton* b : findChildren<CommandButton*>()) {
      if (b->Cancel() && b->isVisible() && b->isEnabled()) {
        b->click();
        e->accept();
        return;
      }
    }
  }
  QWidget::keyPressEvent(e);
}

QList<Forma*> Forms::Todas() { return g_cargadas; }
int Forms::Count() { return int(g_cargadas.size()); }
Forma* Forms::Item(int i) { return i >= 0 && i < g_cargadas.size() ? g_cargadas[i] : nullptr; }

Forma* Forms::Busca(const QString& nombre) {
  for (Forma* f : g_cargadas)
    if (f->Name().compare(nombre, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

int Forms::DescargaTodas(Forma* excepto, int modo) {
  int rehusaron = 0;
  // Unloading one form may free others (the windows it owns): each is held so that a freed one
  // is passed over.
  QList<QPointer<Forma>> copia;
  for (Forma* f : g_cargadas) copia << f;
  for (auto it = copia.crbegin(); it != copia.crend(); ++it) {
    const QPointer<Forma>& f = *it;
    if (!f || f == excepto || !f->Cargada()) continue;
    if (!f->Unload(modo)) ++rehusaron;
  }
  return rehusaron;
}

Forma* Forms::Activa() { return g_activa; }

}  // namespace zqv::ui
