#include "platform/ui/ListBox.h"

#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QPointer>
#include <utility>

#include "platform/ui/ErrorEnSistema.h"

namespace zqv::ui {

namespace {
constexpr int kRolDato = Qt::UserRole + 1;

// Holds back the events of a list while code rebuilds it.
struct Silencio {
  explicit Silencio(int& n) : n_(n) { ++n_; }
  ~Silencio() { --n_; }
  int& n_;
};
}  // namespace

ListBox::ListBox(QWidget* parent, const QString& nombre, int estilo, int multiSelect)
    : Control(parent), estilo_(estilo), multi_(multiSelect) {
  setObjectName(nombre);
  setSelectionMode(multiSelect == vbMultiSelectSimple     ? QAbstractItemView::MultiSelection
                   : multiSelect == vbMultiSelectExtended ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    if (!silencio_) Despacha_Evento(this, "Click", [this] { emit Click(); });
  });
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
    if (!silencio_ && estilo_ == vbListBoxCheckbox)
      Despacha_Evento(this, "ItemCheck", [&] { emit ItemCheck(row(it)); });
  });
}

QListWidgetItem* ListBox::NuevoItem(const QString& texto) const {
  auto* it = new QListWidgetItem(texto);
  it->setData(kRolDato, QVariant::fromValue<qlonglong>(0));
  if (estilo_ == vbListBoxCheckbox) {
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
  }
  return it;
}

void ListBox::AddItem(const QString& texto, int indice) {
  Silencio s(silencio_);
  int pos = indice;
  if (pos < 0 || pos > count()) {
    pos = count();
    if (ordenada_) {
      pos = 0;
      while (pos < count() && QString::compare(item(pos)->text(), texto, Qt::CaseInsensitive) <= 0) ++pos;
    }
  }
  insertItem(pos, NuevoItem(texto));
  nuevo_ = pos;
}

void ListBox::RemoveItem(int indice) {
  if (indice < 0 || indice >= count()) return;
  Silencio s(silencio_);
  delete takeItem(indice);
}

void ListBox::Clear() {
  Silencio s(silencio_);
  clear();
  nuevo_ = -1;
}

QString ListBox::List(int indice) const {
  const QListWidgetItem* it = item(indice);
  return it ? it->text() : QString();
}

void ListBox::SetList(int indice, const QString& texto) {
  if (QListWidgetItem* it = item(indice)) {
    Silencio s(silencio_);
    it->setText(texto);
  }
}

long ListBox::ItemData(int indice) const {
  const QListWidgetItem* it = item(indice);
  return it ? long(it->data(kRolDato).toLongLong()) : 0;
}

void ListBox::SetItemData(int indice, long dato) {
  if (QListWidgetItem* it = item(indice)) {
    Silencio s(silencio_);
    it->setData(kRolDato, QVariant::fromValue<qlonglong>(dato));
  }
}

void ListBox::SetListIndex(int indice) {
  if (indice < -1 || indice >= count()) indice = -1;
  if (indice == currentRow()) return;
  if (indice < 0) {
    {
      Silencio s(silencio_);
      setCurrentRow(-1);
      clearSelection();
    }
    emit Click();
    return;
  }
  setCurrentRow(indice);
}

QString ListBox::Text() const { return currentRow() >= 0 ? item(currentRow())->text() : QString(); }

bool ListBox::Selected(int indice) const {
  const QListWidgetItem* it = item(indice);
  if (!it) return false;
  if (estilo_ == vbListBoxCheckbox) return it->checkState() == Qt::Checked;
  return it->isSelected();
}

void ListBox::SetSelected(int indice, bool b) {
  QListWidgetItem* it = item(indice);
  if (!it) return;
  if (estilo_ == vbListBoxCheckbox) {
    it->setCheckState(b ? Qt::Checked : Qt::Unchecked);
    return;
  }
  if (multi_ == vbMultiSelectNone) {
    if (b)
      SetListIndex(indice);
    else if (indice == currentRow())
      SetListIndex(-1);
    return;
  }
  it->setSelected(b);
}

int ListBox::SelCount() const {
  int n = 0;
  for (int i = 0; i < count(); ++i) n += Selected(i) ? 1 : 0;
  return n;
}

int ListBox::TopIndex() const {
  const QListWidgetItem* it = itemAt(0, 0);
  return it ? row(it) : 0;
}

void ListBox::SetTopIndex(int indice) {
  if (QListWidgetItem* it = item(indice)) scrollToItem(it, QAbstractItemView::PositionAtTop);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
  sueltaDoble_ = false;
  QPointer<ListBox> vivo(this);
  const int antes = currentRow();
  const QListWidgetItem* bajo = itemAt(e->position().toPoint());
  const int filaBajo = bajo ? row(bajo) : -1;
  Control::mousePressEvent(e);
  // A list reopened over an empty cell may still have the entry chosen last as its current one:
  // a click on it chooses it again, as on any other entry.
  if (vivo && !silencio_ && e->button() == Qt::LeftButton && estilo_ == vbListBoxStandard &&
      multi_ == vbMultiSelectNone && filaBajo >= 0 && filaBajo == antes && currentRow() == antes)
    Despacha_Evento(this, "Click", [this] { emit Click(); });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (estilo_ == vbListBoxCheckbox && e->button() == Qt::LeftButton) {
    // The first click ticked or unticked the entry only if it landed on the box itself; the double
    // click chooses the entry wherever on its line it lands, so the entry ends ticked. Ticked here
    // as the user's own tick, it raises ItemCheck.
    if (QListWidgetItem* it = itemAt(e->position().toPoint())) {
      if (it->checkState() != Qt::Checked) it->setCheckState(Qt::Checked);
      sueltaDoble_ = true;
    }
  }
  Control::mouseDoubleClickEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
  if (!std::exchange(sueltaDoble_, false)) {
    Control::mouseReleaseEvent(e);
    return;
  }
  // The view would toggle the box under the pointer once more on this release: the entry is kept
  // from toggling while the release goes through.
  QPersistentModelIndex bajo = indexAt(e->position().toPoint());
  QListWidgetItem* it = bajo.isValid() ? item(bajo.row()) : nullptr;
  const Qt::ItemFlags banderas = it ? it->flags() : Qt::ItemFlags();
  if (it) {
    Silencio s(silencio_);
    it->setFlags(banderas & ~Qt::ItemIsUserCheckable);
  }
  QPointer<ListBox> vivo(this);
  Control::mouseReleaseEvent(e);
  if (vivo && bajo.isValid()) {
    if (QListWidgetItem* mismo = item(bajo.row()); mismo == it) {
      Silencio s(silencio_);
      mismo->setFlags(banderas);
    }
  }
}

void ListBox::focusInEvent(QFocusEvent* e) {
  // Qt makes the first entry current when a list without one gets the focus; here only the
  // user's click or key chooses, so an opened pick list writes nothing by itself.
  const bool sinActual = currentRow() < 0;
  {
    Silencio s(silencio_);
    Control::focusInEvent(e);
    if (sinActual && currentRow() >= 0) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

}  // namespace zqv::ui
