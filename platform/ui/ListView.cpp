/*
 * Presents a tree widget without nesting as a multi-column list. Positions handed in or out count
 * from 1 and are turned into the widget's 0-based rows by Elemento, whose null result for a
 * position out of range makes the readers answer empty or false and the setters do nothing. An
 * item's key and tag travel with it as data of column 0. The widget's own signals are turned into
 * the control's events, and silencio_, above zero, holds back ItemCheck while the list itself is
 * being rebuilt.
 */
#include "platform/ui/ListView.h"

#include <QHeaderView>

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

namespace {
constexpr int kRolClaveListView = Qt::UserRole + 2;
constexpr int kRolTagListView = Qt::UserRole + 3;
}  // namespace

ListView::ListView(QWidget* parent, const QString& nombre) : Control(parent) {
  setObjectName(nombre);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  header()->setStretchLastSection(false);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
    Despacha_Evento(this, "ItemClick", [&] {
      // The ItemClick handler may destroy this list, so Click is raised only if it is still there.
      QPointer<QWidget> vivo(this);
      emit ItemClick(indexOfTopLevelItem(it) + 1);
      if (vivo) emit Click();
    });
  });
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int columna) {
    if (!silencio_ && casillas_ && columna == 0)
      Despacha_Evento(this, "ItemCheck", [&] { emit ItemCheck(indexOfTopLevelItem(it) + 1); });
  });
}

void ListView::SetView(int v) {
  vista_ = v;
  // Only the report view shows the column headings.
  setHeaderHidden(v != lvwReport);
}

void ListView::SetMultiSelect(bool b) {
  setSelectionMode(b ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void ListView::SetCheckboxes(bool b) {
  casillas_ = b;
  // Putting check boxes on or off changes every item, which would otherwise raise ItemCheck for
  // each. Turning them on also clears ticks already set.
  ++silencio_;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = topLevelItem(i);
    if (b)
      it->setCheckState(0, Qt::Unchecked);
    else
      it->setData(0, Qt::CheckStateRole, QVariant());
  }
  --silencio_;
}

int ListView::AgregaColumna(const QString& texto, int anchoTwips) {
  // The widget is born with one column, which the first call takes over (n = 0, returns 1); the
  // second finds n = 1 and grows the widget to two.
  const int n = columnas_++;
  if (columnCount() < n + 1) setColumnCount(n + 1);
  headerItem()->setText(n, texto);
  if (anchoTwips >= 0) setColumnWidth(n, TwipsAPixeles(anchoTwips));
  return n + 1;
}

void ListView::AjustaColumnas() {
  if (vista_ != lvwReport) return;
  const bool visible = isVisible();
  setVisible(false);
  int usado = 0;
  const int n = columnCount();
  for (int c = 0; c < n; ++c) {
    const int contenido = sizeHintForColumn(c);
    const int encabezado = header()->sectionSizeHint(c);
    int ancho = std::max(contenido, encabezado);
    // With a 400 pixel viewport and 210 already used, the last column gets at least 190, or more
    // if its content needs it.
    if (c == n - 1) ancho = std::max(ancho, viewport()->width() - usado);
    setColumnWidth(c, ancho);
    usado += ancho;
  }
  setVisible(visible);
}

int ListView::AgregaItem(const QString& clave, const QString& texto, const QString& claveIcono) {
  ++silencio_;
  auto* it = new QTreeWidgetItem(QStringList{texto});
  it->setData(0, kRolClaveListView, clave);
  // The large icons serve only when no small list is set. The icon is looked up once, here, so a
  // list set later leaves existing items as they are.
  const ImageList* lista = iconos_ ? iconos_ : iconosGrandes_;
  if (lista && !claveIcono.isEmpty()) it->setIcon(0, lista->Icono(claveIcono));
  if (casillas_) it->setCheckState(0, Qt::Unchecked);
  addTopLevelItem(it);
  --silencio_;
  return topLevelItemCount();
}

QString ListView::ItemText(int i) const { return Elemento(i) ? Elemento(i)->text(0) : QString(); }

void ListView::SetItemText(int i, const QString& t) {
  if (QTreeWidgetItem* it = Elemento(i)) it->setText(0, t);
}

QString ListView::ItemKey(int i) const {
  return Elemento(i) ? Elemento(i)->data(0, kRolClaveListView).toString() : QString();
}
QString ListView::ItemTag(int i) const {
  return Elemento(i) ? Elemento(i)->data(0, kRolTagListView).toString() : QString();
}

void ListView::SetItemTag(int i, const QString& t) {
  if (QTreeWidgetItem* it = Elemento(i)) it->setData(0, kRolTagListView, t);
}

QString ListView::SubItem(int i, int n) const { return Elemento(i) ? Elemento(i)->text(n) : QString(); }

void ListView::SetSubItem(int i, int n, const QString& t) {
  if (QTreeWidgetItem* it = Elemento(i)) {
    if (n >= columnCount()) setColumnCount(n + 1);
    it->setText(n, t);
  }
}

int ListView::BuscaClave(const QString& clave) const {
  // Keys are not checked for duplicates when added: the first match wins, compared with case, and
  // 0 means none.
  for (int i = 0; i < topLevelItemCount(); ++i)
    if (topLevelItem(i)->data(0, kRolClaveListView).toString() == clave) return i + 1;
  return 0;
}

bool ListView::Selected(int i) const { return Elemento(i) && Elemento(i)->isSelected(); }

void ListView::SetSelected(int i, bool b) {
  QTreeWidgetItem* it = Elemento(i);
  if (!it) return;
  // With single selection the current item moves too, so that SelectedItem, which reads the
  // current item and not the selection, follows.
  if (b && !MultiSelect()) setCurrentItem(it);
  it->setSelected(b);
}

bool ListView::Checked(int i) const { return Elemento(i) && Elemento(i)->checkState(0) == Qt::Checked; }

void ListView::SetChecked(int i, bool b) {
  // Not silenced: with check boxes on, a tick changed by code raises ItemCheck as the user's does.
  if (QTreeWidgetItem* it = Elemento(i)) it->setCheckState(0, b ? Qt::Checked : Qt::Unchecked);
}

int ListView::SelectedItem() const {
  QTreeWidgetItem* it = currentItem();
  return it ? indexOfTopLevelItem(it) + 1 : 0;
}

void ListView::SetSelectedItem(int i) {
  QTreeWidgetItem* it = Elemento(i);
  if (!it) {
    setCurrentItem(nullptr);
    clearSelection();
    return;
  }
  setCurrentItem(it);
  it->setSelected(true);
}

// Taking the item out hands over its ownership, hence the delete, harmless on the null of a bad
// position. Later items move down by one.
void ListView::RemoveItem(int i) { delete takeTopLevelItem(i - 1); }

void ListView::Clear() {
  // Clear empties the items; the column headings stay.
  ++silencio_;
  clear();
  --silencio_;
}

}  // namespace zqv::ui
