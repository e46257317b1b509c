#include "tests/dialogs/OrigenPrueba.h"

#include <QKeyEvent>
#include <QTest>

#include "dialogs/DialogoLista.h"

namespace zqv::pruebas {

QStringList Claves(const ui::ListBox& lista) {
  QStringList claves;
  for (int i = 0; i < lista.ListCount(); ++i)
    claves << dialogos::DialogoLista::Clave_De_Entrada(lista.List(i));
  return claves;
}

void Elige(ui::ListBox& lista, const QString& codigo) {
  const int i = int(Claves(lista).indexOf(codigo));
  ASSERT_GE(i, 0) << codigo.toStdString();
  lista.SetListIndex(i);
}

void Marca(ui::ListBox& lista, const QString& codigo, bool marcada) {
  const int i = int(Claves(lista).indexOf(codigo));
  ASSERT_GE(i, 0) << codigo.toStdString();
  // A user's click makes the entry current before its tick changes.
  lista.SetListIndex(i);
  lista.SetSelected(i, marcada);
}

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
