#pragma once
// Text boxes. Change is raised whenever the text changes, typed or set by code (not when code
// sets the text it already holds); KeyPress sees every typed character first.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/Control.h"

namespace zqv::ui {

constexpr int vbLeftJustify = 0;
constexpr int vbRightJustify = 1;
constexpr int vbCenter = 2;

class TextBox : public Control<TextBox, QLineEdit> {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr, const QString& nombre = {});

  QString Text() const { return pegado_ ? antes_ + *pegado_ + despues_ : text(); }
  void SetText(const QString& t);
  int SelStart() const;
  void SetSelStart(int inicio);
  int SelLength() const;
  void SetSelLength(int largo);
  QString SelText() const { return pegado_ ? QString() : selectedText(); }
  void SetSelText(const QString& t) { insert(t); }
  // 0 means no limit, as the forms set it. The limit stops typing and pasting past it; it never
  // cuts what the box holds, nor a text code sets, which the box shows whole.
  int MaxLength() const { return largo_; }
  void SetMaxLength(int n) { largo_ = n < 0 ? 0 : n; }
  // The most characters the box takes: its length, else the most a one-line box holds.
  int Largo_Admitido() const { return largo_ > 0 ? largo_ : maxLength(); }
  bool Locked() const { return isReadOnly(); }
  void SetLocked(bool b) { setReadOnly(b); }
  int Alignment() const;
  void SetAlignment(int a);
  void SetPasswordChar(const QString& c) { setEchoMode(c.isEmpty() ? Normal : Password); }

  // While a paste meets the KeyPress filter, Text, SelStart and SelLength answer as if what the
  // filter took so far (`pegado`) stood in place of the selection; nothing changes in the box.
  void Inicia_Pegado(const QString* pegado);
  void Termina_Pegado() { pegado_ = nullptr; }
  // The filtered paste in place of the selection, in one edit.
  void Inserta_Pegado(const QString& texto) { insert(texto); }

 signals:
  ZQV_EVENTOS_CONTROL
  void Change();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  const QString* pegado_ = nullptr;
  QString antes_, despues_;
  int largo_ = 0;
};

// A multi-line text box (MultiLine = True), with the same members and events.
class TextBoxMultiLinea : public Control<TextBoxMultiLinea, QPlainTextEdit> {
  Q_OBJECT
 public:
  explicit TextBoxMultiLinea(QWidget* parent = nullptr, const QString& nombre = {});

  QString Text() const { return pegado_ ? antes_ + *pegado_ + despues_ : toPlainText(); }
  void SetText(const QString& t);
  int SelStart() const;
  void SetSelStart(int inicio);
  int SelLength() const;
  void SetSelLength(int largo);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
  // As TextBox's; 0, a box without a length, takes any text.
  int Largo_Admitido() const { return maxLength_; }
  bool Locked() const { return isReadOnly(); }
  void SetLocked(bool b) { setReadOnly(b); }

  // As TextBox's.
  void Inicia_Pegado(const QString* pegado);
  void Termina_Pegado() { pegado_ = nullptr; }
  void Inserta_Pegado(const QString& texto);

 signals:
  ZQV_EVENTOS_CONTROL
  void Change();

 private:
  void AlCambiar();

  const QString* pegado_ = nullptr;
  QString antes_, despues_;
  int maxLength_ = 0;
  QString anterior_;
  bool recortando_ = false;
  bool fijando_ = false;
};

// Every one-line box of `contenedor` that is not being typed into shows the beginning of a text
// longer than itself, as after a form has filled its boxes.
void Muestra_Principio_Textos(QWidget& contenedor);

}  // namespace zqv::ui
