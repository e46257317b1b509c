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
#include "platform/ui/ServicioUI.h"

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

// The pop-up editors shown inside the form's window that the form opened.
QList<QPointer<Forma>> Emergentes_De(Forma& forma) {
  QList<QPointer<Forma>> r;
  for (Forma* f : forma.window()->findChildren<Forma*>())
    if (f != &forma && f->isVisible() && f->property(kPropiedadAbridor).value<QObject*>() == &forma) r << f;
  return r;
}

}  // namespace

bool Termina_Editor_Celda(Forma& forma) {
  // A pop-up editor laid inside the form's window keeps the focus, and what it was typing, through
  // a click on the form's buttons, which take none: the command would read the cell without it.
  QPointer<Forma> viva(&forma);
  for (const QPointer<Forma>& emergente : Emergentes_De(forma)) {
    bool terminado = true;
    if (emergente)
      QMetaObject::invokeMethod(emergente, "Termina_Para_Comando", Qt::DirectConnection,
                                Q_RETURN_ARG(bool, terminado));
    if (!terminado || !viva) return false;
  }
  // The control the window keeps the focus in, whether or not the window is the active one.
  QWidget* ventana = forma.window();
  QPointer<QWidget> editor = ventana->focusWidget();
  if (!editor || editor == &forma || MarcoMDI::FormaDe(editor) != &forma || editor->isHidden() ||
      !Es_Editor_De_Grid(*editor))
    return true;
  if (ventana->isActiveWindow()) {
    QWidget* destino = Grid_Bajo(forma, *editor);
    if (!destino) destino = &forma;
    destino->setFocus(Qt::MouseFocusReason);
  } else {
    // An inactive window moves no focus and raises no events: the rule runs as the leave would.
    // The focus stays where it is, so only a message the rule raised tells a refusal: none, the
    // command goes on.
    QWidget* e = editor;
    const int mensajes = Mensajes_Mostrados();
    Despacha_Evento(e, "LostFocus", [e] { QMetaObject::invokeMethod(e, "LostFocus", Qt::DirectConnection); });
    return Mensajes_Mostrados() == mensajes;
  }
  return !(editor && editor->isVisible() && ventana->focusWidget() == editor);
}

bool Termina_Editor_Antes_De(QWidget& control) {
  Forma* forma = MarcoMDI::FormaDe(&control);
  if (!forma || Es_Editor_De_Grid(control)) return true;
  return Termina_Editor_Celda(*forma);
}

}  // namespace zqv::ui
