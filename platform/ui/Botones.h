#pragma once
// Command buttons, option buttons and check boxes. Setting Value from code raises Click, as a
// click would: an option button when it becomes selected, a check box whenever its value changes.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Control.h"

namespace zqv::ui {

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CommandButton : public Control<CommandButton, QPushButton> {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  void SetPicture(const QPixmap& imagen);
  // Value = True clicks the button from code.
  void SetValue(bool b);
  bool Default() const { return isDefault(); }
  void SetDefault(bool b) { setDefault(b); }
  // The button that Esc clicks on its form.
  bool Cancel() const { return cancela_; }
  void SetCancel(bool b) { cancela_ = b; }

 signals:
  ZQV_EVENTOS_CONTROL

 private:
  bool cancela_ = false;
};

class OptionButton : public Control<OptionButton, QRadioButton> {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  bool Value() const { return isChecked(); }
  // True selects it (clearing its siblings) and raises Click; False clears it without event.
  void SetValue(bool b);

 signals:
  ZQV_EVENTOS_CONTROL
};

class CheckBox : public Control<CheckBox, QCheckBox> {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr, const QString& nombre = {}, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  // vbUnchecked, vbChecked or vbGrayed.
  int Value() const;
  void SetValue(int v);

 signals:
  ZQV_EVENTOS_CONTROL
};

}  // namespace zqv::ui
