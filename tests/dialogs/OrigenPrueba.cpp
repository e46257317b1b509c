#include "tests/dialogs/OrigenPrueba.h"

#include <QKeyEvent>
#include <QTest>

namespace zqv::pruebas {

void Teclea(QWidget* w, const QString& texto) {
  // Any character, accented ones included: the key carries the text as a keyboard would.
  for (const QChar c : texto) {
    const int tecla = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &suelta);
  }
}
void Pulsa(QWidget* w, Qt::Key tecla) { QTest::keyClick(w, tecla); }

}  // namespace zqv::pruebas
