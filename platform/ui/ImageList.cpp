/*
 * Keeps pictures in the order they were added and finds them by position or by key.
 */
#include "platform/ui/ImageList.h"

namespace zqv::ui {

int ImageList::Add(const QString& clave, const QPixmap& imagen) {
  imagenes_.append({clave, imagen});
  return int(imagenes_.size());
}

QPixmap ImageList::Item(int indice) const {
  return indice >= 1 && indice <= imagenes_.size() ? imagenes_[indice - 1].second : QPixmap();
}

// Add accepts repeated keys; the first one added is found.
QPixmap ImageList::Item(const QString& clave) const {
  for (const auto& [k, p] : imagenes_)
    if (k == clave) return p;
  return QPixmap();
}

}  // namespace zqv::ui
