#pragma once
// The multiple-document main frame: the forms created as its children live in its area.
// There is one frame at a time; MarcoMDI::Actual() finds it.
#include <QMdiArea>
#include <QPointer>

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
  // Makes a shown child the frame's background window: it stays beneath every other child, takes
  // neither the focus nor the activation while another child is shown, and a click on it leaves
  // the child in front where it is.
  void SetFondo(Forma& fondo);
  Forma* Fondo() const { return fondo_; }
  // A child window's place (in the area's terms) moved so that the whole window lies in the
  // area's visible part; one larger than the area keeps its size and starts at the area's edge.
  // Unchanged while the frame is not on screen.
  QRect Dentro(const QRect& ventana) const;
  // A window of its own shown over the frame (a dropped list) moved, and cut down where it is
  // taller or wider than the frame, so that it lies whole over the frame. Unchanged while the
  // frame is not on screen.
  void MeteEnMarco(QWidget& ventana) const;
  // The innermost form holding `w`.
  static Forma* FormaDe(QWidget* w);

 protected:
  // Unloading the frame first unloads its children; one that refuses keeps the frame loaded.
  bool DescargaDependientes(int modo) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;

 private:
  // Each window opened from another, shown in the frame, lies over its opener.
  void Deja_Emergentes_Encima();
  QMdiSubWindow* SubFondo() const;
  // The child the user was in last, other than the background; nullptr when none is shown.
  QMdiSubWindow* UltimaHija() const;
  void BajaFondo();
  // The child of the area that holds `w`, nullptr when none.
  QMdiSubWindow* SubDe(QWidget* w) const;
  // True when the focus arriving at `recibe` was sent back to the child the user is in.
  bool Devuelve_Foco(QWidget* recibe, Qt::FocusReason razon);

  QMdiArea* area_;
  QPointer<Forma> fondo_;
  bool bajandoFondo_ = false;
};

}  // namespace zqv::ui
