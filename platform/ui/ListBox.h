#pragma once
// List box. ListIndex counts from 0 (-1 none); changing it, by the user or by code, raises Click,
// and so does a click on the entry already current, which the user chooses as any other.
// With Style 1 (check boxes) Selected(i) is the item's tick and ItemCheck(Item) is raised when
// a tick changes; a double click anywhere on an entry's line ticks it (never unticks it) before
// DblClick is raised, so a list that closes on a double click keeps the entry double-clicked.
#include <QListWidget>

#include "platform/ui/Control.h"

namespace zqv::ui {

constexpr int vbListBoxStandard = 0;
constexpr int vbListBoxCheckbox = 1;
constexpr int vbMultiSelectNone = 0;
constexpr int vbMultiSelectSimple = 1;
constexpr int vbMultiSelectExtended = 2;

class ListBox : public Control<ListBox, QListWidget> {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr, const QString& nombre = {}, int estilo = vbListBoxStandard,
                   int multiSelect = vbMultiSelectNone);

  int Style() const { return estilo_; }
  int MultiSelect() const { return multi_; }
  bool Sorted() const { return ordenada_; }
  void SetSorted(bool b) { ordenada_ = b; }

  void AddItem(const QString& texto, int indice = -1);
  void RemoveItem(int indice);
  void Clear();
  int ListCount() const { return count(); }
  QString List(int indice) const;
  void SetList(int indice, const QString& texto);
  long ItemData(int indice) const;
  void SetItemData(int indice, long dato);
  int NewIndex() const { return nuevo_; }
  int ListIndex() const { return currentRow(); }
  void SetListIndex(int indice);
  // The text of the current item.
  QString Text() const;
  bool Selected(int indice) const;
  void SetSelected(int indice, bool b);
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int indice);

 signals:
  ZQV_EVENTOS_CONTROL
  void ItemCheck(int Item);

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  QListWidgetItem* NuevoItem(const QString& texto) const;

  int estilo_;
  int multi_;
  bool ordenada_ = false;
  int nuevo_ = -1;
  int silencio_ = 0;
  // The release that ends a double click on a check list: it must not toggle the tick back.
  bool sueltaDoble_ = false;
};

}  // namespace zqv::ui
