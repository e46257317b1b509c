#include "core/ui/LugarJuntoACelda.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/Unidades.h"

namespace zqv::core {

namespace {

QRect Global(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

QRect En(const QWidget* contenedor, const QRect& global) {
  return contenedor ? QRect(contenedor->mapFromGlobal(global.topLeft()), global.size()) : global;
}

// The window that carries the pop-up on screen and its outer rectangle in its parent's terms.
QWidget& Ventana_De(QWidget& w) {
  auto* forma = qobject_cast<ui::Forma*>(&w);
  return forma ? *forma->Ventana() : w;
}

QRect Exterior(const QWidget& v) { return v.isWindow() ? v.frameGeometry() : v.geometry(); }

// Whether `emergente` lies elsewhere than its place beside the cell.
bool Fuera_De_Lugar(QWidget& emergente, const LugarCelda& lugar) {
  const QRect actual = Exterior(Ventana_De(emergente));
  return Lugar_Junto_A_Celda(actual.size(), lugar).topLeft() != actual.topLeft();
}

void Coloca(QWidget& emergente, const LugarCelda& lugar) {
  QWidget& ventana = Ventana_De(emergente);
  const QRect actual = Exterior(ventana);
  const QRect r = Lugar_Junto_A_Celda(actual.size(), lugar);
  if (r.topLeft() == actual.topLeft()) return;
  if (auto* forma = qobject_cast<ui::Forma*>(&emergente))
    forma->Move(ui::PixelesATwips(r.x()), ui::PixelesATwips(r.y()));
  else
    emergente.move(r.topLeft());
}

// Whether the pointer is over the pop-up.
bool Bajo_El_Puntero(QWidget& emergente) {
  const QWidget& ventana = Ventana_De(emergente);
  return QRect(ventana.mapToGlobal(QPoint(0, 0)), ventana.size()).contains(QCursor::pos());
}

const char* const kNombreAncla = "zqvAnclaCelda";

// Lives as a child of the pop-up while it is kept beside its cell.
class Ancla : public QObject {
 public:
  Ancla(QWidget& emergente, const LugarCelda& lugar)
      : QObject(&emergente), emergente_(emergente), lugar_(lugar) {
    setObjectName(QLatin1String(kNombreAncla));
    emergente.installEventFilter(this);
    // The user's input is watched to tell a growth the user's click in the pop-up brought (which
    // must not move what lies under the pointer) from one of the pop-up's own settling.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }
  const LugarCelda& Lugar() const { return lugar_; }
  void Coloca_Ahora() {
    if (colocando_) return;
    colocando_ = true;
    Coloca(emergente_, lugar_);
    colocando_ = false;
  }
  void Suelta() {
    emergente_.removeEventFilter(this);
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    setParent(nullptr);
    deleteLater();
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
        if (objeto->isWidgetType()) {
          auto* w = static_cast<QWidget*>(objeto);
          enEmergente_ = w == &emergente_ || emergente_.isAncestorOf(w);
        }
        return false;
      default:
        break;
    }
    if (objeto != &emergente_) return false;
    switch (e->type()) {
      case QEvent::Show:
        pendiente_ = false;
        if (emergente_.isVisible()) Coloca_Ahora();
        break;
      case QEvent::Resize:
        if (!emergente_.isVisible()) break;
        // A pop-up that grows under the user's pointer (a click showing its free-text box) stays
        // where it is until the pointer leaves it: moved, it would put another entry under the
        // pointer for the second click of a double click.
        if (enEmergente_ && Bajo_El_Puntero(emergente_) && Fuera_De_Lugar(emergente_, lugar_))
          pendiente_ = true;
        else
          Coloca_Ahora();
        break;
      case QEvent::Leave:
        if (pendiente_ && emergente_.isVisible() && !Bajo_El_Puntero(emergente_)) {
          pendiente_ = false;
          Coloca_Ahora();
        }
        break;
      case QEvent::Hide:
        Suelta();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget& emergente_;
  LugarCelda lugar_;
  bool colocando_ = false;
  // Grown while under the pointer, and to be placed beside the cell once the pointer leaves.
  bool pendiente_ = false;
  // Whether the user's last click or key went to the pop-up.
  bool enEmergente_ = false;
};

Ancla* Ancla_De(const QWidget& emergente) {
  return emergente.findChild<Ancla*>(QLatin1String(kNombreAncla), Qt::FindDirectChildrenOnly);
}

}  // namespace

LugarCelda Lugar_De_Celda_Actual(ui::FlexGrid& grid, const QWidget* contenedor, const QRect& limite) {
  QRect celda(ui::TwipsAPixeles(grid.CellLeft()), ui::TwipsAPixeles(grid.CellTop()),
              ui::TwipsAPixeles(grid.CellWidth()), ui::TwipsAPixeles(grid.CellHeight()));
  // A row cut by the grid's bottom edge is dropped from under its visible part.
  const QRect vista = celda & grid.viewport()->geometry();
  if (vista.isValid()) celda = vista;
  const QWidget* forma = ui::MarcoMDI::FormaDe(&grid);
  if (!forma) forma = grid.window();
  LugarCelda lugar{En(contenedor, QRect(grid.mapToGlobal(celda.topLeft()), celda.size())), limite,
                   En(contenedor, Global(*forma)), {}};
  const QRect rejilla = Global(grid);
  for (const QPushButton* boton : forma->findChildren<QPushButton*>()) {
    if (!boton->isVisible()) continue;
    const QRect b = Global(*boton);
    // A button laid over a cell edits that cell; it is not one of the form's commands.
    if (b.intersects(rejilla)) continue;
    lugar.despejar << En(contenedor, b);
  }
  return lugar;
}

LugarCelda Lugar_Dialogo_De_Celda(ui::FlexGrid& grid, const ui::Forma& dialogo) {
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual(); marco && marco->isVisible() && dialogo.MDIChild()) {
    const QWidget* area = marco->Area()->viewport();
    return Lugar_De_Celda_Actual(grid, area, area->rect());
  }
  const QScreen* pantalla = grid.screen() ? grid.screen() : QGuiApplication::primaryScreen();
  return Lugar_De_Celda_Actual(grid, nullptr, pantalla ? pantalla->availableGeometry() : QRect());
}

void Ancla_Junto_A_Celda(QWidget& emergente, const LugarCelda& lugar) {
  Suelta_Ancla(emergente);
  if (!lugar.Valido()) return;
  (new Ancla(emergente, lugar))->Coloca_Ahora();
}

const LugarCelda* Lugar_Anclado(const QWidget& emergente) {
  const Ancla* ancla = Ancla_De(emergente);
  return ancla ? &ancla->Lugar() : nullptr;
}

void Suelta_Ancla(QWidget& emergente) {
  if (Ancla* ancla = Ancla_De(emergente)) ancla->Suelta();
}

int Alto_Fila(const QListWidget& lista) {
  return lista.count() > 0 ? std::max(1, lista.sizeHintForRow(0)) : lista.fontMetrics().height() + 2;
}

int Alto_Minimo_Lista(const QListWidget& lista) {
  return std::clamp(int(lista.count()), 1, 3) * Alto_Fila(lista) + 2 * lista.frameWidth();
}

QSize Medida_Para_Entradas(const QListWidget& lista, int anchoMinimo, int anchoMaximo, int altoMaximo,
                           int filasMaximas) {
  const int n = lista.count();
  const int marco = 2 * lista.frameWidth();
  const int fila = Alto_Fila(lista);
  int filas = std::clamp(n, 1, std::max(1, filasMaximas));
  const int minimo = std::min(filas, 3);
  while (filas > minimo && filas * fila + marco > altoMaximo) --filas;
  const int barra = filas < n ? lista.verticalScrollBar()->sizeHint().width() : 0;
  // A pixel either side of the widest entry, as the list's own margins leave.
  const int entradas = n > 0 ? lista.sizeHintForColumn(0) + 2 : 0;
  const int ancho = std::min(std::max(entradas + marco + barra, anchoMinimo), std::max(1, anchoMaximo));
  return {ancho, filas * fila + marco};
}

}  // namespace zqv::core
