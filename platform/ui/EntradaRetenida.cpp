/*
 * Swallows user input by installing itself as an event filter on the application object, which
 * sees events before their receivers do. The constructor and destructor mark the span, and
 * eventFilter returns true for what is dropped.
 */
#include "platform/ui/EntradaRetenida.h"

#include <QCoreApplication>
#include <QEvent>

namespace zqv::ui {

EntradaRetenida::EntradaRetenida() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

EntradaRetenida::~EntradaRetenida() {
  // The application object is looked up again because it may be gone by now.
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool EntradaRetenida::eventFilter(QObject* /*objeto*/, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    // A key is offered as ShortcutOverride before it becomes a shortcut or a key press, so that
    // form is stopped too.
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    case QEvent::Close:
      // Only the window system's closing: the program may still close its own windows.
      return evento->spontaneous();
    default:
      return false;
  }
}

}  // namespace zqv::ui
