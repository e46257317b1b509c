#include "tests/support/Tecleo.h"

#include <QApplication>
#include <QTest>

namespace zqv::pruebas {

namespace {

// The control the next key goes to: the one with the focus (a dialog the key opened included),
// or the last one given the focus in the first key's window when no window is active.
QWidget* Destino(QWidget& primero) {
  if (QWidget* foco = QApplication::focusWidget()) return foco;
  // Without an active window: a pop-up dialog the keys opened holds the focus before its caller.
  for (QWidget* ventana : QApplication::topLevelWidgets())
    if (ventana != primero.window() && ventana->isVisible() && ventana->focusWidget() &&
        ventana->focusWidget()->isVisible())
      return ventana->focusWidget();
  QWidget* conFoco = primero.window()->focusWidget();
  return conFoco ? conFoco : &primero;
}

void Pulsa(QWidget& destino, QChar c) {
  if (c == QChar(0x23CE))
    QTest::keyClick(&destino, Qt::Key_Return);
  else if (c == QChar(0x238B))
    QTest::keyClick(&destino, Qt::Key_Escape);
  else if (c == QChar(0x232B))
    QTest::keyClick(&destino, Qt::Key_Backspace);
  else if (c.unicode() < 128)
    QTest::keyClick(&destino, char(c.unicode()), Qt::NoModifier);
  else
    QTest::sendKeyEvent(QTest::Click, &destino, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

Tecleo Teclea_En(ServicioUIGuionado& servicio, QWidget& control, const QString& teclas) {
  Tecleo t;
  const size_t antes = servicio.Mensajes().size();
  QWidget* destino = &control;
  for (QChar c : teclas) {
    Pulsa(*destino, c);
    ++t.teclas;
    if (servicio.Mensajes().size() > antes) break;
    destino = Destino(control);
  }
  QStringList textos;
  for (size_t i = antes; i < servicio.Mensajes().size(); ++i) textos << servicio.Mensajes()[i].texto;
  t.mensajes = textos.join(QStringLiteral(" | "));
  return t;
}

Tecleo Teclea_En_Celda(ServicioUIGuionado& servicio, ui::FlexGrid& grid, int fila, int col,
                       const QString& teclas) {
  grid.SetRow(fila);
  grid.SetCol(col);
  grid.setFocus();
  return Teclea_En(servicio, grid, teclas);
}

}  // namespace zqv::pruebas
