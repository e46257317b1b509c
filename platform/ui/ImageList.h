#pragma once
// Image list: pictures by key and by position (from 1, as the forms count them).
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace zqv::ui {

class ImageList {
 public:
  // Adds a picture; returns its position (from 1).
  int Add(const QString& clave, const QPixmap& imagen);
  int Count() const { return int(imagenes_.size()); }
  // The picture by position (from 1) or by key; a null picture when there is none.
  QPixmap Item(int indice) const;
  QPixmap Item(const QString& clave) const;
  QIcon Icono(const QString& clave) const { return Item(clave).isNull() ? QIcon() : QIcon(Item(clave)); }
  void Clear() { imagenes_.clear(); }

 private:
  QVector<std::pair<QString, QPixmap>> imagenes_;
};

}  // namespace zqv::ui
