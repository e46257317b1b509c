#include "platform/ui/Control.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {

int BotonRaton(Qt::MouseButtons botones) {
  int b = 0;
  if (botones & Qt::LeftButton) b |= vbLeftButton;
  if (botones & Qt::RightButton) b |= vbRightButton;
  if (botones & Qt::MiddleButton) b |= vbMiddleButton;
  return b;
}

bool Es_Tab(const QKeyEvent& e) {
  return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) &&
         !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool Es_Editor_De_Grid(const QWidget& w) {
  if (qobject_cast<const FlexGrid*>(&w)) return false;
  // The window the control belongs to: a pop-up editor is a window of its own.
  const QWidget* forma = w.parentWidget();
  while (forma && !qobject_cast<const Forma*>(forma)) forma = forma->parentWidget();
  if (!forma) return false;
  const QRect editor(w.mapTo(forma, QPoint(0, 0)), w.size());
  for (const FlexGrid* grid : forma->findChildren<const FlexGrid*>()) {
    if (!grid->isVisible() || grid->isAncestorOf(&w)) continue;
    // A list dropped from the grid's last row may start right on its bottom edge.
    const QRect celdas = QRect(grid->mapTo(forma, QPoint(0, 0)), grid->size()).adjusted(0, 0, 0, 1);
    if (celdas.intersects(editor)) return true;
  }
  return false;
}

void Descarta_Tab(QWidget& editor) { editor.setProperty("zqvTabDescartado", true); }

bool Tab_Descartado(const QWidget& editor) { return editor.property("zqvTabDescartado").toBool(); }

}  // namespace zqv::ui
