#pragma once
// List view. Items and columns count from 1, as the forms count them (ListItems(1) is the first
// item; SubItem(i, 1) its first sub-item, in column 2). SelectedItem is 0 when there is none.
// ItemClick(Index) is raised when the user clicks an item, not when code selects one.
#include <QTreeWidget>

#include "platform/ui/Control.h"
#include "platform/ui/ImageList.h"

namespace zqv::ui {

constexpr int lvwIcon = 0;
constexpr int lvwSmallIcon = 1;
constexpr int lvwList = 2;
constexpr int lvwReport = 3;

class ListView : public Control<ListView, QTreeWidget> {
  Q_OBJECT
 public:
  explicit ListView(QWidget* parent = nullptr, const QString& nombre = {});

  int View() const { return vista_; }
  void SetView(int v);
  bool MultiSelect() const { return selectionMode() != QAbstractItemView::SingleSelection; }
  void SetMultiSelect(bool b);
  bool Checkboxes() const { return casillas_; }
  void SetCheckboxes(bool b);
  void SetSmallIcons(const ImageList* lista) { iconos_ = lista; }
  void SetIcons(const ImageList* lista) { iconosGrandes_ = lista; }
  bool HideSelection() const { return ocultaSeleccion_; }
  void SetHideSelection(bool b) { ocultaSeleccion_ = b; }

  // ColumnHeaders.Add; returns the column's position (from 1).
  int AgregaColumna(const QString& texto, int anchoTwips = -1);
  int ColumnCount() const { return columnas_; }
  int ColumnWidth(int columna) const { return PixelesATwips(columnWidth(columna - 1)); }
  void SetColumnWidth(int columna, int twips) { setColumnWidth(columna - 1, TwipsAPixeles(twips)); }
  // Fits every column to its heading and entries, the last one taking the remaining width;
  // only in report view.
  void AjustaColumnas();

  // ListItems.Add; returns the item's position (from 1).
  int AgregaItem(const QString& clave, const QString& texto, const QString& claveIcono = {});
  int Count() const { return topLevelItemCount(); }
  QString ItemText(int i) const;
  void SetItemText(int i, const QString& t);
  QString ItemKey(int i) const;
  QString ItemTag(int i) const;
  void SetItemTag(int i, const QString& t);
  QString SubItem(int i, int n) const;
  void SetSubItem(int i, int n, const QString& t);
  int BuscaClave(const QString& clave) const;
  bool Selected(int i) const;
  void SetSelected(int i, bool b);
  bool Checked(int i) const;
  void SetChecked(int i, bool b);
  int SelectedItem() const;
  void SetSelectedItem(int i);
  void RemoveItem(int i);
  void Clear();

 signals:
  ZQV_EVENTOS_CONTROL
  void ItemClick(int Index);
  void ItemCheck(int Index);

 private:
  QTreeWidgetItem* Elemento(int i) const { return topLevelItem(i - 1); }

  int vista_ = lvwReport;
  int columnas_ = 0;
  bool casillas_ = false;
  bool ocultaSeleccion_ = true;
  int silencio_ = 0;
  const ImageList* iconos_ = nullptr;
  const ImageList* iconosGrandes_ = nullptr;
};

}  // namespace zqv::ui
