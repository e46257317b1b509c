#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

TextBox::TextBox(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  connect(this, &QLineEdit::textChanged, this,
          [this] { Despacha_Evento(this, "Change", [this] { emit Change(); }); });
}

void TextBox::SetText(const QString& t) {
  // The box's own limit is kept by the box (MaxLength), not by the line edit's, which would cut
  // the text set here: a stored value longer than the box is shown, and kept, as stored.
  if (t.size() > maxLength()) setMaxLength(int(t.size()));
  setText(t);
  // A read-only box shows the beginning of a text longer than itself; one that can be typed into
  // keeps the caret after the text, where typing goes on.
  if (isReadOnly()) setCursorPosition(0);
}

int TextBox::SelStart() const {
  if (pegado_) return int(antes_.size() + pegado_->size());
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::Inicia_Pegado(const QString* pegado) {
  const QString t = text();
  const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
  const int largo = hasSelectedText() ? int(selectedText().size()) : 0;
  antes_ = t.left(inicio);
  despues_ = t.mid(inicio + largo);
  pegado_ = pegado;
}

void TextBox::SetSelStart(int inicio) {
  deselect();
  setCursorPosition(std::clamp(inicio, 0, int(text().size())));
}

int TextBox::SelLength() const {
  if (pegado_) return 0;
  return hasSelectedText() ? int(selectedText().size()) : 0;
}

void TextBox::SetSelLength(int largo) {
  const int inicio = SelStart();
  setSelection(inicio, std::clamp(largo, 0, int(text().size()) - inicio));
}

int TextBox::Alignment() const {
  if (alignment() & Qt::AlignRight) return vbRightJustify;
  if (alignment() & Qt::AlignHCenter) return vbCenter;
  return vbLeftJustify;
}

void TextBox::SetAlignment(int a) {
  const Qt::Alignment h = a == vbRightJustify ? Qt::AlignRight
                          : a == vbCenter     ? Qt::AlignHCenter
                                              : Qt::AlignLeft;
  setAlignment(h | Qt::AlignVCenter);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  QPointer<QWidget> vivo(this);
  Control::mouseReleaseEvent(e);
  if (vivo && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
    Despacha_Evento(this, "Click", [this] { emit Click(); });
}

TextBoxMultiLinea::TextBoxMultiLinea(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  connect(this, &QPlainTextEdit::textChanged, this,
          [this] { Despacha_Evento(this, "Change", [this] { AlCambiar(); }); });
}

void TextBoxMultiLinea::SetText(const QString& t) {
  if (t == toPlainText()) return;
  // Shown whole, as TextBox shows it: the limit holds for what is typed, not for what is stored.
  fijando_ = true;
  setPlainText(t);
  fijando_ = false;
}

void TextBoxMultiLinea::AlCambiar() {
  if (recortando_) return;
  QString t = toPlainText();
  // Only an edit that lengthened the text past the limit is cut back; a text set by code, or one
  // stored longer and being shortened, stays as it is.
  if (maxLength_ > 0 && t.size() > maxLength_ && !fijando_ && t.size() > anterior_.size()) {
    // Keys and pastes are refused before the limit; text that passed it some other way (a drop,
    // an undo) is cut off where the caret stands, and the box says so.
    Avisa_Largo_Maximo(maxLength_);
    recortando_ = true;
    QTextCursor c = textCursor();
    const int pos = c.position();
    const int sobra = int(t.size()) - std::max(maxLength_, int(anterior_.size()));
    c.setPosition(std::max(0, pos - sobra));
    c.setPosition(pos, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    recortando_ = false;
    t = toPlainText();
  }
  if (t == anterior_) return;
  anterior_ = t;
  emit Change();
}

int TextBoxMultiLinea::SelStart() const {
  if (pegado_) return int(antes_.size() + pegado_->size());
  return textCursor().selectionStart();
}

void TextBoxMultiLinea::Inicia_Pegado(const QString* pegado) {
  const QString t = toPlainText();
  const QTextCursor c = textCursor();
  antes_ = t.left(c.selectionStart());
  despues_ = t.mid(c.selectionEnd());
  pegado_ = pegado;
}

void TextBoxMultiLinea::Inserta_Pegado(const QString& texto) {
  QTextCursor c = textCursor();
  c.beginEditBlock();
  c.insertText(texto);
  c.endEditBlock();
  setTextCursor(c);
}

void TextBoxMultiLinea::SetSelStart(int inicio) {
  QTextCursor c = textCursor();
  c.setPosition(std::clamp(inicio, 0, int(toPlainText().size())));
  setTextCursor(c);
}

int TextBoxMultiLinea::SelLength() const {
  if (pegado_) return 0;
  return textCursor().selectionEnd() - textCursor().selectionStart();
}

void TextBoxMultiLinea::SetSelLength(int largo) {
  QTextCursor c = textCursor();
  const int inicio = c.selectionStart();
  c.setPosition(inicio);
  c.setPosition(std::clamp(inicio + largo, inicio, int(toPlainText().size())), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

void Muestra_Principio_Textos(QWidget& contenedor) {
  for (TextBox* caja : contenedor.findChildren<TextBox*>())
    if (QApplication::focusWidget() != caja) caja->setCursorPosition(0);
}

}  // namespace zqv::ui
