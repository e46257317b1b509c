#pragma once
// Tree view. Nodes count from 1 in the order they were added (Nodes(1) is the first); keys are
// unique. Removing a node removes its descendants and renumbers the nodes after it. Setting
// Selected from code does not raise NodeClick; a click of the user does.
#include <QHash>
#include <QTreeWidget>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ImageList.h"

namespace zqv::ui {

constexpr int tvwFirst = 0;
constexpr int tvwLast = 1;
constexpr int tvwNext = 2;
constexpr int tvwPrevious = 3;
constexpr int tvwChild = 4;

class TreeView : public Control<TreeView, QTreeWidget> {
  Q_OBJECT
 public:
  explicit TreeView(QWidget* parent = nullptr, const QString& nombre = {});

  void SetImageList(const ImageList* lista) { imagenes_ = lista; }

  // Nodes.Add(relative, relationship, key, text, image): the new node's index, or 0 when the key
  // is already used or the relative node does not exist (nothing is added then).
  int AgregaNodo(const QString& relativa, int relacion, const QString& clave, const QString& texto,
                 const QString& claveImagen = {});
  int Count() const { return int(nodos_.size()); }
  int BuscaClave(const QString& clave) const;
  QString NodeText(int i) const;
  void SetNodeText(int i, const QString& t);
  QString NodeKey(int i) const;
  QString NodeTag(int i) const;
  void SetNodeTag(int i, const QString& t);
  // Index of the parent node; 0 for a root.
  int NodeParent(int i) const;
  int NodeChildren(int i) const;
  bool Expanded(int i) const;
  void SetExpanded(int i, bool b);
  bool Selected(int i) const;
  void SetSelected(int i, bool b);
  // The selected node's index; 0 when none.
  int SelectedItem() const;
  void Remove(int i);
  void Clear();

 signals:
  ZQV_EVENTOS_CONTROL
  void NodeClick(int Index);

 private:
  QTreeWidgetItem* Nodo(int i) const {
    return i >= 1 && i <= int(nodos_.size()) ? nodos_[size_t(i - 1)] : nullptr;
  }
  int IndiceDe(const QTreeWidgetItem* it) const;
  void Reindexa();

  std::vector<QTreeWidgetItem*> nodos_;
  // Each node's index and each key's node index, so that a large tree is built and searched in
  // time linear in its nodes.
  QHash<const QTreeWidgetItem*, int> indices_;
  QHash<QString, int> claves_;
  const ImageList* imagenes_ = nullptr;
};

}  // namespace zqv::ui
