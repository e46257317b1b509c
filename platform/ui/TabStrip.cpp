/*
 * Raises Click with the index of the tab just left, remembered in anterior_ because currentChanged
 * carries only the new index.
 */
#include "platform/ui/TabStrip.h"

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

TabStrip::TabStrip(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  connect(this, &QTabWidget::currentChanged, this, [this](int actual) {
    const int previa = anterior_;
    // Stored before the event goes out, so a handler that switches tabs again reports the right
    // previous tab.
    anterior_ = actual;
    // The first tab of a new control is not a change.
    if (previa >= 0 && actual >= 0) Despacha_Evento(this, "Click", [&] { emit Click(previa); });
  });
}

QWidget* TabStrip::AgregaPestana(const QString& caption) {
  auto* pagina = new QWidget;
  addTab(pagina, caption);
  if (anterior_ < 0) anterior_ = currentIndex();
  return pagina;
}

void TabStrip::SetTab(int i) {
  if (i >= 0 && i < count()) setCurrentIndex(i);
}

}  // namespace zqv::ui
