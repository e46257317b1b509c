#pragma once
// The multiple-document main frame: the forms created as its children live in its area.
// There is one frame at a time; MarcoMDI::Actual() finds it.
#include <QMdiArea>

#include "platform/ui/Forma.h"

class QVBoxLayout;
class QMenuBar;

namespace zqv::ui {

class MarcoMDI : public Forma {
  Q_OBJECT
 public:
  explicit MarcoMDI(const QString& nombre);
  ~MarcoMDI() override;

  static MarcoMDI* Actual();
  QMdiArea* Area() const { return area_; }
  // The loaded forms that live in the frame.
  QList<Forma*> Hijas() const;
  // The active child, nullptr when none.
  Forma* ActiveForm() const;
  // A picture behind the children, scaled to the area (nothing when null).
  void SetPicture(const QPixmap& imagen);

 protected:
  // Unloading the frame first unloads its children; one that refuses keeps the frame loaded.
  bool DescargaDependientes(int modo) override;

 private:
  QMdiArea* area_;
};

}  // namespace zqv::ui
