#include "dialogs/emergentes/EditorEmergente.h"

#include <QApplication>
#include <QPainter>
#include <utility>

#include "core/ui/EdicionGrid.h"
#include "dialogs/emergentes/VigiaActividad.h"
#include "platform/ui/EditorAbierto.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::emergentes {

EditorEmergente::EditorEmergente(const QString& nombre, bool desvanece)
    : ui::Forma(nombre),
      desvanece_(desvanece),
      focusChecker_(this, QStringLiteral("FocusChecker")),
      timer1_(this, QStringLiteral("Timer1")) {
  Marca_Como_Emergente(*this);
  SetLiberarAlDescargar(true);
  setAutoFillBackground(true);
  // The watch starts when the editor is shown: an editor still being opened is never active.
  focusChecker_.SetEnabled(false);
  focusChecker_.SetInterval(kIntervaloVigia);
  timer1_.SetEnabled(false);
  timer1_.SetInterval(kIntervaloFade);
  connect(&focusChecker_, &ui::Timer::Tick, this, &EditorEmergente::FocusChecker_Timer);
  connect(&timer1_, &ui::Timer::Tick, this, &EditorEmergente::Timer1_Timer);
}

EditorEmergente::~EditorEmergente() = default;

void EditorEmergente::Form_Load() {
  alfa_ = 0;
  if (!desvanece_) return;
  timer1_.SetEnabled(true);
}

void EditorEmergente::Teclea_Apertura(int KeyAscii) {
  QWidget* control = std::exchange(controlApertura_, nullptr);
  if (!control || !Cargada() || KeyAscii <= 0 || KeyAscii == ui::vbKeyReturn || !control->isVisible() ||
      !control->isEnabled())
    return;
  if (auto* caja = qobject_cast<ui::TextBox*>(control))
    core::Inicia_Editor_Texto(*caja, caja->Text(), KeyAscii);
  else
    core::Inicia_Lista_Con_Tecla(*control, KeyAscii);
}

bool EditorEmergente::Prepara(ui::Forma& origen, ui::FlexGrid& grid) {
  if (!Adopta(origen, grid)) return false;
  grid_ = &grid;
  return true;
}

bool EditorEmergente::Prepara_Bajo_Control(ui::Forma& origen, QWidget& control) {
  if (!Adopta(origen, control)) return false;
  const QPoint esquina = control.mapTo(parentWidget(), QPoint(0, 0));
  const int arriba = ui::PixelesATwips(esquina.y());
  Move(Left(), Top(), ui::PixelesATwips(control.width()), Height());
  Coloca(ui::PixelesATwips(esquina.x()), arriba + ui::PixelesATwips(control.height()), arriba);
  return true;
}

bool EditorEmergente::Adopta(ui::Forma& origen, QWidget& dentro) {
  Load();
  focusChecker_.SetEnabled(false);
  QWidget* ventana = dentro.window();
  if (!ventana || ventana == &dentro) {
    Done();
    return false;
  }
  origen_ = &origen;
  // The opener's closing and its commands finish the editor first (Termina_Para_Comando).
  Abierta_Desde(origen);
  if (parentWidget() != ventana) setParent(ventana, Qt::Widget);
  return true;
}

void EditorEmergente::Coloca_Bajo_Celda(int sube) {
  if (!grid_ || !parentWidget()) return;
  const QPoint origen = grid_->mapTo(parentWidget(), QPoint(0, 0));
  const int x = ui::PixelesATwips(origen.x()), y = ui::PixelesATwips(origen.y());
  const int arribaCelda = y + grid_->CellTop();
  Coloca(x + grid_->CellLeft(), arribaCelda + grid_->CellHeight() - sube, arribaCelda);
}

void EditorEmergente::Coloca_Bajo_Celda_Derecha(int anchoColumna) {
  if (!grid_ || !parentWidget()) return;
  const QPoint origen = grid_->mapTo(parentWidget(), QPoint(0, 0));
  const int x = ui::PixelesATwips(origen.x()), y = ui::PixelesATwips(origen.y());
  const int arribaCelda = y + grid_->CellTop();
  Coloca(x + grid_->CellLeft() + anchoColumna - Width(), arribaCelda + grid_->CellHeight(), arribaCelda);
}

void EditorEmergente::Coloca(int izquierda, int arriba, int arribaCelda) {
  // A child is clipped by its window: what would fall outside could not be reached, so the
  // editor is kept inside, over the cell rather than below it when the window ends there.
  const int anchoVentana = ui::PixelesATwips(parentWidget()->width());
  const int altoVentana = ui::PixelesATwips(parentWidget()->height());
  if (izquierda + Width() > anchoVentana) izquierda = anchoVentana - Width();
  if (izquierda < 0) izquierda = 0;
  if (arriba + Height() > altoVentana) {
    arriba = arribaCelda - Height() >= 0 ? arribaCelda - Height() : std::max(0, altoVentana - Height());
  }
  Move(izquierda, arriba);
}

void EditorEmergente::Muestra() {
  if (!Cargada()) return;
  Show();
  raise();
  // Taking the focus makes the editor the active window, as a newly shown window is.
  setFocus(Qt::OtherFocusReason);
  focusChecker_.SetEnabled(true);
  ventanaActiva_ = VigiaActividad::Actual().VentanaActiva();
}

void EditorEmergente::Done() {
  focusChecker_.SetEnabled(false);
  timer1_.SetEnabled(false);
  if (!Cargada()) {
    deleteLater();
    return;
  }
  Unload(ui::vbFormCode);
}

void EditorEmergente::Cierra() {
  Hide();
  Done();
}

QString EditorEmergente::Texto_Celda() const { return grid_ ? grid_->Text() : QString(); }

void EditorEmergente::Escribe_Celda(const QString& texto) {
  if (grid_) grid_->SetText(texto);
}

void EditorEmergente::Avanza_Columna() {
  if (grid_) grid_->AvanzaColVisible();
}

void EditorEmergente::Timer1_Timer() {
  if (alfa_ < kAlfaFinal) {
    alfa_ = std::min(kAlfaFinal, alfa_ + kPasoAlfa);
  } else {
    timer1_.SetEnabled(false);
  }
}

void EditorEmergente::FocusChecker_Timer() {
  // A message the editor raised is modal over it, and the handler that raised it is still on the
  // stack: unloading now would delete the editor under that handler once the message ends. A
  // drop-down list opened in the editor is the editor in use. The watch waits for either to close
  // and looks again.
  const VigiaActividad& vigia = VigiaActividad::Actual();
  if (vigia.Hay_Ventana_Encima()) {
    ticksTrasVentana_ = kTicksTrasVentana;
    return;
  }
  QWidget* activa = vigia.VentanaActiva();
  // Once such a window closes, the window system hands the activation back a moment later; until
  // then no window is active, which is no move to another one.
  if (!activa && ticksTrasVentana_ > 0) {
    --ticksTrasVentana_;
    return;
  }
  ticksTrasVentana_ = 0;
  if (activa != ventanaActiva_.data()) Done();
}

bool EditorEmergente::Termina_Para_Comando() {
  if (!Cargada() || !isVisible()) return true;
  if (!ui::Termina_Editor_Celda(*this)) return false;
  Done();
  return true;
}

bool EditorEmergente::event(QEvent* e) {
  // The opener's window activating is not this editor being activated.
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) && !isWindow())
    return QWidget::event(e);
  return ui::Forma::event(e);
}

void EditorEmergente::hideEvent(QHideEvent* e) {
  // The editor closing with the focus in it hands the focus back to its opener, as a closing
  // window gives the activation back to the window under it. Left to the window system, the focus
  // would pass to the next control of the main window, in whichever window of the frame that is,
  // and that window would come before the opener.
  QWidget* foco = QApplication::focusWidget();
  if (foco && (foco == this || isAncestorOf(foco))) {
    if (grid_ && grid_->isVisible() && grid_->isEnabled())
      grid_->setFocus(Qt::OtherFocusReason);
    else if (origen_ && origen_->Cargada() && origen_->Visible())
      origen_->SetFocus();
  }
  ui::Forma::hideEvent(e);
}

void EditorEmergente::paintEvent(QPaintEvent* e) {
  ui::Forma::paintEvent(e);
  QPainter p(this);
  p.setPen(palette().color(QPalette::Dark));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zqv::emergentes
