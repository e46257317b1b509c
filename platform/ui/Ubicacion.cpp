/*
 * Converts between the twips of the forms and Qt's pixels, and places editors, lists, dialogs and
 * windows with them. Coloca sets a widget's pixels and stores the twips asked for on the widget
 * itself; RectDe returns those twips while they still match the geometry. The cell helpers add the
 * cell's offset to the grid's position, place the widget, and only then show it and ask for the
 * focus.
 */
#include "platform/ui/Ubicacion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/Forma.h"
#include "platform/ui/Unidades.h"

namespace zqv::ui {

namespace {
// The twips a placement asked for, read back as asked while the pixels stay the same.
constexpr const char* kPedido = "zqvRectTwips";

QRect EnPixeles(const RectTwips& r) {
  return QRect(TwipsAPixeles(r.Left), TwipsAPixeles(r.Top), std::max(0, TwipsAPixeles(r.Width)),
               std::max(0, TwipsAPixeles(r.Height)));
}
}  // namespace

// Pixels alone would lose the request: a Left of 100 twips becomes 7 pixels, which read back as
// 105. Once something else has moved or resized the widget, the stored twips no longer match and
// the pixels are converted instead.
RectTwips RectDe(const QWidget* w) {
  const QVariant v = w->property(kPedido);
  if (v.isValid()) {
    const QRect t = v.toRect();
    const RectTwips pedido{t.x(), t.y(), t.width(), t.height()};
    if (EnPixeles(pedido) == w->geometry()) return pedido;
  }
  return {PixelesATwips(w->x()), PixelesATwips(w->y()), PixelesATwips(w->width()),
          PixelesATwips(w->height())};
}

void Coloca(QWidget* w, const RectTwips& r) {
  w->setGeometry(EnPixeles(r));
  w->setProperty(kPedido, QRect(r.Left, r.Top, r.Width, r.Height));
}

namespace {
void MuestraConFoco(QWidget* w) {
  w->setVisible(true);
  w->raise();
  // A child of a hidden window is still not visible after setVisible(true), so the focus is not
  // requested for it.
  if (w->isVisible() && w->focusPolicy() != Qt::NoFocus && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}
}  // namespace

void ColocaSobreCelda(QWidget* editor, const RectTwips& grid, int celdaLeft, int celdaTop, int ancho,
                      int alto) {
  if (!editor) return;
  Coloca(editor, {grid.Left + celdaLeft, grid.Top + celdaTop, ancho, alto});
  MuestraConFoco(editor);
}

void MuestraBajoCelda(QWidget* lista, const RectTwips& grid, const RectTwips& celda, int anchoColumna) {
  if (!lista) return;
  const int left = grid.Left + celda.Left;
  int top = grid.Top + celda.Top + celda.Height;
  // With a grid from 1000 to 4000, a cell ending at 4100 gives a list that starts at 4000.
  if (top > grid.Bottom()) top = grid.Bottom();
  // Read before placing, so that the list keeps its height and never gets narrower than it was.
  const RectTwips actual = RectDe(lista);
  Coloca(lista, {left, top, std::max(actual.Width, anchoColumna), actual.Height});
  MuestraConFoco(lista);
}

void MuestraDialogoBajoCelda(Forma& dialogo, const RectTwips& forma, const RectTwips& grid,
                             const RectTwips& celda) {
  const int left = grid.Left + forma.Left + celda.Left + 50;
  int top = grid.Top + forma.Top + celda.Top + celda.Height + 400;
  // The limit is in the form's own terms, not offset by its position: kept as the forms rely on.
  if (top > grid.Bottom()) top = grid.Bottom();
  dialogo.Move(left, top);
  dialogo.Show();
  dialogo.SetFocus();
}

int AnchoPantalla() {
  // Without a screen the size is 0.
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? PixelesATwips(s->geometry().width()) : 0;
}

int AltoPantalla() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? PixelesATwips(s->geometry().height()) : 0;
}

void CentraEnPantalla(Forma& forma) {
  forma.Move((AnchoPantalla() - forma.Width()) / 2, (AltoPantalla() - forma.Height()) / 2);
}

}  // namespace zqv::ui
