/*
 * Lets callers address the nodes of a Qt tree by a number that counts from 1 in the order of
 * adding, or by key. nodos_ holds the items in that order and is the source of the numbers;
 * indices_ and claves_ are lookups derived from it, extended on adding, rebuilt on removal and
 * emptied on clearing. The accessors reach their item through Nodo, so an index out of range reads
 * as empty, 0 or false and a write to it does nothing.
 */
#include "platform/ui/TreeView.h"

#include <QHeaderView>
#include <algorithm>

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

namespace {
constexpr int kRolClaveTreeView = Qt::UserRole + 2;
constexpr int kRolTagTreeView = Qt::UserRole + 3;

// Collects the node and everything below it, parents before children, so that Remove can drop all
// these pointers before Qt deletes the items.
void Descendientes(QTreeWidgetItem* it, std::vector<QTreeWidgetItem*>& salida) {
  salida.push_back(it);
  for (int i = 0; i < it->childCount(); ++i) Descendientes(it->child(i), salida);
}
}  // namespace

TreeView::TreeView(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Click follows NodeClick for the same mouse click. A NodeClick handler may destroy the tree,
  // hence the guarded pointer checked before the second signal.
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
    Despacha_Evento(this, "NodeClick", [&] {
      QPointer<QWidget> vivo(this);
      emit NodeClick(IndiceDe(it));
      if (vivo) emit Click();
    });
  });
}

// An item that is not in the table, a null one included, gives 0, which no node has.
int TreeView::IndiceDe(const QTreeWidgetItem* it) const { return indices_.value(it, 0); }

// Rebuilds both lookups from nodos_ and the key stored in each item. With four nodes, removing a
// childless node 2 turns 3 and 4 into 2 and 3.
void TreeView::Reindexa() {
  indices_.clear();
  claves_.clear();
  for (size_t i = 0; i < nodos_.size(); ++i) {
    indices_.insert(nodos_[i], int(i) + 1);
    const QString clave = nodos_[i]->data(0, kRolClaveTreeView).toString();
    if (!clave.isEmpty()) claves_.insert(clave, int(i) + 1);
  }
}

int TreeView::AgregaNodo(const QString& relativa, int relacion, const QString& clave, const QString& texto,
                         const QString& claveImagen) {
  // Both refusals come before the item is created, so nothing has to be undone. An empty key is
  // not checked, so many nodes may go without one.
  if (!clave.isEmpty() && BuscaClave(clave) != 0) return 0;
  QTreeWidgetItem* rel = nullptr;
  if (!relativa.isEmpty()) {
    rel = Nodo(BuscaClave(relativa));
    if (!rel) return 0;
  }
  auto* it = new QTreeWidgetItem(QStringList{texto});
  it->setData(0, kRolClaveTreeView, clave);
  if (imagenes_ && !claveImagen.isEmpty()) it->setIcon(0, imagenes_->Icono(claveImagen));

  // Without a relative the node becomes a root: tvwFirst puts it before the other roots, and other
  // relations, tvwChild too, put it after them.
  if (!rel) {
    if (relacion == tvwFirst)
      insertTopLevelItem(0, it);
    else
      addTopLevelItem(it);
  } else if (relacion == tvwChild) {
    rel->addChild(it);
  } else {
    // The new node becomes a sibling of the relative. With the relative at position 2 of 5,
    // tvwFirst inserts at 0, tvwPrevious at 2, tvwNext at 3 and tvwLast at 5.
    QTreeWidgetItem* padre = rel->parent();
    const int pos = padre ? padre->indexOfChild(rel) : indexOfTopLevelItem(rel);
    const int cuantos = padre ? padre->childCount() : topLevelItemCount();
    const int donde = relacion == tvwFirst      ? 0
                      : relacion == tvwLast     ? cuantos
                      : relacion == tvwPrevious ? pos
                                                : pos + 1;
    if (padre)
      padre->insertChild(donde, it);
    else
      insertTopLevelItem(donde, it);
  }
  // The index follows the order of adding, not the place in the tree: a fourth node inserted as
  // first root is still number 4.
  nodos_.push_back(it);
  const int indice = int(nodos_.size());
  indices_.insert(it, indice);
  if (!clave.isEmpty()) claves_.insert(clave, indice);
  return indice;
}

int TreeView::BuscaClave(const QString& clave) const { return clave.isEmpty() ? 0 : claves_.value(clave, 0); }

QString TreeView::NodeText(int i) const { return Nodo(i) ? Nodo(i)->text(0) : QString(); }

void TreeView::SetNodeText(int i, const QString& t) {
  if (QTreeWidgetItem* n = Nodo(i)) n->setText(0, t);
}

QString TreeView::NodeKey(int i) const {
  return Nodo(i) ? Nodo(i)->data(0, kRolClaveTreeView).toString() : QString();
}
QString TreeView::NodeTag(int i) const { return Nodo(i) ? Nodo(i)->data(0, kRolTagTreeView).toString() : QString(); }

void TreeView::SetNodeTag(int i, const QString& t) {
  if (QTreeWidgetItem* n = Nodo(i)) n->setData(0, kRolTagTreeView, t);
}

int TreeView::NodeParent(int i) const {
  return Nodo(i) && Nodo(i)->parent() ? IndiceDe(Nodo(i)->parent()) : 0;
}
int TreeView::NodeChildren(int i) const { return Nodo(i) ? Nodo(i)->childCount() : 0; }
bool TreeView::Expanded(int i) const { return Nodo(i) && Nodo(i)->isExpanded(); }

void TreeView::SetExpanded(int i, bool b) {
  if (QTreeWidgetItem* n = Nodo(i)) n->setExpanded(b);
}

bool TreeView::Selected(int i) const { return Nodo(i) && Nodo(i)->isSelected(); }

void TreeView::SetSelected(int i, bool b) {
  QTreeWidgetItem* n = Nodo(i);
  if (!n) return;
  if (b) setCurrentItem(n);
  n->setSelected(b);
  // A deselected node must not stay current, so the current item is cleared along with the
  // selection.
  if (!b && currentItem() == n) setCurrentItem(nullptr);
}

int TreeView::SelectedItem() const {
  const QList<QTreeWidgetItem*> sel = selectedItems();
  return sel.isEmpty() ? 0 : IndiceDe(sel.first());
}

void TreeView::Remove(int i) {
  QTreeWidgetItem* n = Nodo(i);
  if (!n) return;
  std::vector<QTreeWidgetItem*> quitar;
  Descendientes(n, quitar);
  // The pointers leave nodos_ before the items are deleted, because Reindexa reads the key of
  // every item still listed there.
  std::erase_if(
      nodos_, [&](QTreeWidgetItem* x) { return std::find(quitar.begin(), quitar.end(), x) != quitar.end(); });
  delete n;  // deletes its children too
  Reindexa();
}

void TreeView::Clear() {
  nodos_.clear();
  indices_.clear();
  claves_.clear();
  clear();
}

}  // namespace zqv::ui
