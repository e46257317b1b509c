#include "core/ui/Ventanas.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

#include "platform/ui/ServicioUI.h"

namespace zqv::core {

bool Transparencia_Ventana(QWidget* ventana, int alfa) {
  try {
    return zqv::ui::ServicioUI::Actual().Opacidad(ventana, std::clamp(alfa, 0, 255));
  } catch (...) {
    return false;
  }
}

int Sube_Transparencia(int alfa, int paso) { return std::min(255, alfa + paso); }
int Baja_Transparencia(int alfa, int paso) { return std::max(0, alfa - paso); }

void Ajusta_Columnas_ListView(QAbstractItemView* lista) {
  // Only a list with columns (report view) has widths to fit; icon and list views have none.
  auto* detalle = qobject_cast<QTreeView*>(lista);
  if (!detalle || detalle->isHeaderHidden() || !detalle->model()) return;
  try {
    detalle->setVisible(false);
    QHeaderView* cabecera = detalle->header();
    const int columnas = detalle->model()->columnCount(detalle->rootIndex());
    cabecera->setStretchLastSection(true);
    // Each column takes the wider of its heading and its widest entry; the last one stretches.
    for (int c = 0; c < columnas - 1; ++c) detalle->resizeColumnToContents(c);
    detalle->setVisible(true);
  } catch (...) {
  }
}

}  // namespace zqv::core
