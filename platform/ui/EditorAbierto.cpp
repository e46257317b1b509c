#include "platform/ui/EditorAbierto.h"

#include <QMetaObject>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "platform/ui/Control.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/MarcoMDI.h"

namespace zqv::ui {

namespace {

// The visible grid of the form that the editor lies over.
FlexGrid* Grid_Bajo(Forma& forma, QWidget& editor) {
  const QRect r(editor.mapTo(&forma, QPoint(0, 0)), editor.size());
  for (FlexGrid* grid : forma.findChildren<FlexGrid*>())
    if (grid->isVisible() && !grid->isAncestorOf(&editor) &&
        QRect(grid->mapTo(&forma, QPoint(0, 0)), grid->size()).adjusted(0, 0, 0, 1).intersects(r))
      return grid;
  return nullptr;
}

}  // namespace

bool Termina_Editor_Celda(Forma& forma) {
  // A pop-up editor laid inside the form's window keeps the focus, and what it was typing, through
  // a click on the form's buttons, which take none: the command would read the cell without it.
  QPointer<Forma> viva(&forma);
  QList<QPointer<Forma>> emergentes;
  for (Forma* e : forma.Emergentes()) emergentes << e;
  for (const QPointer<Forma>& emergente : emergentes) {
    if (emergente && !emergente->Termina_Para_Comando()) return false;
    if (!viva) return false;
  }
  // The control the window keeps the focus in, whether or not the window is the active one.
  QWidget* ventana = forma.window();
  QPointer<QWidget> editor = ventana->focusWidget();
  if (!editor || editor == &forma || MarcoMDI::FormaDe(editor) != &forma || editor->isHidden() ||
      !Es_Editor_De_Grid(*editor))
    return true;
  QWidget* destino = Grid_Bajo(forma, *editor);
  if (!destino) destino = &forma;
  destino->setFocus(Qt::MouseFocusReason);
  if (!ventana->isActiveWindow() && editor && editor->isVisible()) {
    // An inactive window only notes where its focus is to go and raises no events: the rule runs as
    // the leave would. A rule that refuses gives its editor the focus back, as on a real leave, and
    // the window notes that too.
    QWidget* e = editor;
    Despacha_Evento(e, "LostFocus", [e] { QMetaObject::invokeMethod(e, "LostFocus", Qt::DirectConnection); });
  }
  // The rule kept the editor open: it is still shown and has the window's focus back.
  return !(editor && editor->isVisible() && ventana->focusWidget() == editor);
}

bool Termina_Editor_Antes_De(QWidget& control) {
  Forma* forma = MarcoMDI::FormaDe(&control);
  if (!forma || Es_Editor_De_Grid(control)) return true;
  return Termina_Editor_Celda(*forma);
}

}  // namespace zqv::ui
