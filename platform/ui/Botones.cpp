#include "platform/ui/Botones.h"

#include "platform/ui/EditorAbierto.h"
#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

CommandButton::CommandButton(QWidget* parent, const QString& nombre, const QString& caption)
    : Control(parent) {
  setObjectName(nombre);
  setText(caption);
  setAutoDefault(false);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (Termina_Editor_Antes_De(*this)) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
}

void CommandButton::SetPicture(const QPixmap& imagen) {
  setIcon(QIcon(imagen));
  setIconSize(imagen.size());
}

void CommandButton::SetValue(bool b) {
  if (b) emit Click();
}

OptionButton::OptionButton(QWidget* parent, const QString& nombre, const QString& caption) : Control(parent) {
  setObjectName(nombre);
  setText(caption);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (Termina_Editor_Antes_De(*this)) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
}

void OptionButton::SetValue(bool b) {
  if (b == isChecked()) return;
  if (!b) {
    // An exclusive radio button cannot be cleared directly; the forms clear options from code.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
    return;
  }
  setChecked(true);
  emit Click();
}

CheckBox::CheckBox(QWidget* parent, const QString& nombre, const QString& caption) : Control(parent) {
  setObjectName(nombre);
  setText(caption);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (Termina_Editor_Antes_De(*this)) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked:
      return vbChecked;
    case Qt::PartiallyChecked:
      return vbGrayed;
    default:
      return vbUnchecked;
  }
}

void CheckBox::SetValue(int v) {
  if (v == Value()) return;
  if (v == vbGrayed) setTristate(true);
  setCheckState(v == vbChecked ? Qt::Checked : v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  emit Click();
}

}  // namespace zqv::ui
