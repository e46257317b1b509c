#pragma once
// Image combo: items with a key, a text and a picture of its image list. Items count from 1
// (ComboItems(1) is the first); SelectedItem is 0 when none is chosen. Click is raised when the
// user picks an item or code changes SelectedItem, Change when the edit text changes.
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/Control.h"
#include "platform/ui/ImageList.h"

namespace zqv::ui {

class ImageCombo : public Control<ImageCombo, QComboBox> {
  Q_OBJECT
 public:
  explicit ImageCombo(QWidget* parent = nullptr, const QString& nombre = {});

  void SetImageList(const ImageList* lista) { imagenes_ = lista; }
  // ComboItems.Add: at position `indice` (from 1; 0 appends); returns the item's position.
  int AgregaItem(int indice, const QString& clave, const QString& texto, const QString& claveImagen = {});
  void Clear();
  int Count() const { return count(); }
  QString ItemText(int indice) const { return itemText(indice - 1); }
  QString ItemKey(int indice) const;
  // Position of the item with that key; 0 when none.
  int BuscaClave(const QString& clave) const;
  int SelectedItem() const { return currentIndex() + 1; }
  void SetSelectedItem(int indice);
  QString Text() const { return pegado_.Activo() ? pegado_.Texto() : currentText(); }
  void SetText(const QString& t);
  bool Locked() const { return bloqueada_; }
  void SetLocked(bool b);
  int SelLength() const;
  // As ComboBox's.
  int Largo_Admitido() const { return lineEdit()->maxLength(); }
  void Inicia_Pegado(const QString* pegado) { pegado_.Inicia(*lineEdit(), pegado); }
  void Termina_Pegado() { pegado_.Termina(); }
  void Inserta_Pegado(const QString& texto) { lineEdit()->insert(texto); }

 signals:
  ZQV_EVENTOS_CONTROL
  void Change();
  void DropDown();

 public:
  void showPopup() override;

 protected:
  void wheelEvent(QWheelEvent* e) override;

 private:
  const ImageList* imagenes_ = nullptr;
  bool bloqueada_ = false;
  PegadoEnCampo pegado_;
};

}  // namespace zqv::ui
