/*
 * Runs an editable combo whose items carry a key and an icon, turning positions counted from 1
 * into Qt's rows from 0. What the user types or picks reaches Change and Click through
 * Despacha_Evento, while SetText and SetSelectedItem emit them directly, and only on a real
 * change. Opening the list raises DropDown first, then widens and places it.
 */
#include "platform/ui/ImageCombo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/MarcoMDI.h"

namespace zqv::ui {

namespace {
constexpr int kRolClaveImageCombo = Qt::UserRole + 2;
}

ImageCombo::ImageCombo(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // textEdited and activated fire for the user's actions, not for changes made by code, so the
  // setters' own signals are not doubled.
  connect(lineEdit(), &QLineEdit::textEdited, this,
          [this] { Despacha_Evento(this, "Change", [this] { emit Change(); }); });
  connect(this, &QComboBox::activated, this,
          [this] { Despacha_Evento(this, "Click", [this] { emit Click(); }); });
}

int ImageCombo::SelLength() const {
  if (pegado_.Activo()) return 0;
  return lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}

int ImageCombo::AgregaItem(int indice, const QString& clave, const QString& texto,
                           const QString& claveImagen) {
  // With 3 items, indice 2 inserts at row 1 and returns 2; 0 or 9 appends at row 3 and returns 4.
  const int pos = indice >= 1 && indice <= count() ? indice - 1 : count();
  const QString antes = currentText();
  const bool sinEleccion = currentIndex() < 0;
  const QIcon icono = imagenes_ && !claveImagen.isEmpty() ? imagenes_->Icono(claveImagen) : QIcon();
  insertItem(pos, icono, texto);
  setItemData(pos, clave, kRolClaveImageCombo);
  // Qt makes the first item added to an empty combo current. That is undone before the text is
  // restored, because setCurrentIndex(-1) empties the edit field.
  if (sinEleccion) setCurrentIndex(-1);
  if (currentText() != antes) setEditText(antes);
  return pos + 1;
}

void ImageCombo::Clear() {
  clear();
  setEditText(QString());
}

QString ImageCombo::ItemKey(int indice) const { return itemData(indice - 1, kRolClaveImageCombo).toString(); }

int ImageCombo::BuscaClave(const QString& clave) const {
  for (int i = 0; i < count(); ++i)
    if (itemData(i, kRolClaveImageCombo).toString() == clave) return i + 1;
  return 0;
}

void ImageCombo::SetSelectedItem(int indice) {
  const int i = indice >= 1 && indice <= count() ? indice - 1 : -1;
  if (i == currentIndex()) return;
  setCurrentIndex(i);
  if (i < 0) setEditText(QString());
  emit Click();
}

void ImageCombo::SetText(const QString& t) {
  if (t == currentText()) return;
  setEditText(t);
  emit Change();
}

void ImageCombo::SetLocked(bool b) {
  bloqueada_ = b;
  lineEdit()->setReadOnly(b);
}

void ImageCombo::showPopup() {
  // A read-only edit field does not stop the list from opening, so the lock is applied here too.
  if (bloqueada_) return;
  QPointer<QWidget> vivo(this);
  // Raised before the list is measured, so a handler can still fill it; the handler may also
  // destroy the combo.
  if (!Despacha_Evento(this, "DropDown", [this] { emit DropDown(); }) || !vivo) return;
  Ensancha_Lista_Desplegable(*this);
  QComboBox::showPopup();
  // The list is sized to the screen; it must also lie whole over the frame the program works in.
  if (MarcoMDI* marco = MarcoMDI::Actual(); marco && view() && view()->window() != window())
    marco->MeteEnMarco(*view()->window());
}

// Ignoring the wheel leaves the choice alone and passes the event to the parent.
void ImageCombo::wheelEvent(QWheelEvent* e) { e->ignore(); }

}  // namespace zqv::ui
