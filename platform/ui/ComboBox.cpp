#include "platform/ui/ComboBox.h"

#include <QLineEdit>
#include <QWheelEvent>

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

ComboBox::ComboBox(QWidget* parent, const QString& nombre, int estilo) : Control(parent), estilo_(estilo) {
  setObjectName(nombre);
  setEditable(estilo != vbComboDropdownList);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(8);
  if (lineEdit()) {
    // Typing finds no item by itself: the forms decide what a typed text means.
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this] { Despacha_Evento(this, "Change", [this] { emit Change(); }); });
  }
  connect(this, &QComboBox::activated, this,
          [this] { Despacha_Evento(this, "Click", [this] { emit Click(); }); });
}

void ComboBox::AddItem(const QString& texto, int indice) {
  int pos = indice;
  if (pos < 0 || pos > count()) {
    pos = count();
    if (ordenada_) {
      pos = 0;
      while (pos < count() && QString::compare(itemText(pos), texto, Qt::CaseInsensitive) <= 0) ++pos;
    }
  }
  const QString antes = currentText();
  const bool sinEleccion = currentIndex() < 0;
  insertItem(pos, texto, QVariant::fromValue<qlonglong>(0));
  nuevo_ = pos;
  // Adding an item changes neither the choice nor the text: Qt would pick the first item.
  if (sinEleccion) setCurrentIndex(-1);
  if (isEditable() && currentText() != antes) setEditText(antes);
}

void ComboBox::RemoveItem(int indice) {
  if (indice < 0 || indice >= count()) return;
  removeItem(indice);
}

void ComboBox::Clear() {
  clear();
  nuevo_ = -1;
  if (isEditable()) setEditText(QString());
}

long ComboBox::ItemData(int indice) const { return long(itemData(indice).toLongLong()); }

void ComboBox::SetItemData(int indice, long dato) {
  setItemData(indice, QVariant::fromValue<qlonglong>(dato));
}

void ComboBox::SetListIndex(int indice) {
  if (indice < -1 || indice >= count()) indice = -1;
  if (indice == currentIndex()) return;
  setCurrentIndex(indice);
  if (indice < 0 && isEditable()) setEditText(QString());
  emit Click();
}

bool ComboBox::SetText(const QString& t) {
  if (!isEditable()) {
    const int i = findText(t, Qt::MatchExactly);
    if (i < 0) return false;
    SetListIndex(i);
    return true;
  }
  if (t == currentText()) return true;
  setEditText(maxLength_ > 0 ? t.left(maxLength_) : t);
  emit Change();
  return true;
}

void ComboBox::SetLocked(bool b) {
  bloqueada_ = b;
  if (lineEdit()) lineEdit()->setReadOnly(b);
}

int ComboBox::SelStart() const {
  if (!lineEdit()) return 0;
  return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

void ComboBox::SetSelStart(int inicio) {
  if (!lineEdit()) return;
  lineEdit()->deselect();
  lineEdit()->setCursorPosition(inicio);
}

int ComboBox::SelLength() const {
  return lineEdit() && lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}

void ComboBox::SetSelLength(int largo) {
  if (!lineEdit()) return;
  const int inicio = SelStart();
  lineEdit()->setSelection(inicio, std::clamp(largo, 0, int(currentText().size()) - inicio));
}

void ComboBox::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
  if (lineEdit()) lineEdit()->setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

void ComboBox::showPopup() {
  if (bloqueada_) return;
  QPointer<QWidget> vivo(this);
  if (Despacha_Evento(this, "DropDown", [this] { emit DropDown(); }) && vivo) QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
  // A locked combo still raises its key events but its choice does not move.
  if (bloqueada_) {
    e->accept();
    QPointer<QWidget> vivo(this);
    int codigo = CodigoTecla(e->key(), e->modifiers());
    if (codigo &&
        !Despacha_Evento(this, "KeyDown", [&] { emit KeyDown(codigo, MascaraShift(e->modifiers())); }))
      return;
    int ascii = CodigoAsciiDeEvento(*e);
    if (ascii && vivo) Despacha_Evento(this, "KeyPress", [&] { emit KeyPress(ascii); });
    return;
  }
  Control::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
  // The wheel scrolls the form, not the choice of a combo the pointer happens to cross.
  e->ignore();
}

}  // namespace zqv::ui
