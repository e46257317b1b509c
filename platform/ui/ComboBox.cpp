#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/MarcoMDI.h"

namespace zqv::ui {

namespace {

// What a typed text and an entry are compared by: no accents, no case, no leading blanks.
QString Clave_Busqueda(const QString& texto) {
  const QString descompuesto = texto.normalized(QString::NormalizationForm_D);
  QString clave;
  clave.reserve(descompuesto.size());
  for (QChar c : descompuesto)
    if (c.category() != QChar::Mark_NonSpacing) clave.append(c);
  qsizetype inicio = 0;
  while (inicio < clave.size() && clave.at(inicio).isSpace()) ++inicio;
  return clave.mid(inicio).toCaseFolded();
}

// A simple combo's list, which a press never scrolls (see Sin_Desplazar).
class ListaDeCombo : public QListView {
 public:
  using QListView::QListView;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const Sin_Desplazar quieta(*this);
    QListView::mousePressEvent(e);
  }
};

// Set on a simple combo while a click on its list chooses.
constexpr char kEligeConClic[] = "zqvEligeConClic";

}  // namespace

ComboBox::ComboBox(QWidget* parent, const QString& nombre, int estilo) : Control(parent), estilo_(estilo) {
  setObjectName(nombre);
  setEditable(estilo != vbComboDropdownList);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(8);
  if (lineEdit()) {
    // Typing finds no item by itself: the forms decide what a typed text means.
    setCompleter(nullptr);
    // What reaches the edit field other than through the combo's keys would bypass its filter:
    // a middle-button paste is typed through it, and nothing is dropped on it.
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this] { Despacha_Evento(this, "Change", [this] { emit Change(); }); });
  }
  connect(this, &QComboBox::activated, this,
          [this] { Despacha_Evento(this, "Click", [this] { emit Click(); }); });
  if (estilo_ == vbComboSimple) Crea_Lista_Simple();
}

void ComboBox::Crea_Lista_Simple() {
  lista_ = new ListaDeCombo(this);
  lista_->setObjectName(QStringLiteral("lista"));
  lista_->setModel(model());
  lista_->setModelColumn(modelColumn());
  // The focus stays in the edit field: a click in the list is not the combo losing its focus,
  // which would close the forms' editors.
  lista_->setFocusPolicy(Qt::NoFocus);
  lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setUniformItemSizes(true);
  lineEdit()->setFrame(true);
  connect(lista_, &QListView::clicked, this, [this](const QModelIndex& i) {
    QPointer<ComboBox> vivo(this);
    setProperty(kEligeConClic, true);
    Elige(i.row());
    if (vivo) setProperty(kEligeConClic, false);
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::Busca_Tecleado);
  connect(this, &QComboBox::currentIndexChanged, this, [this](int i) { Resalta(i); });
  Coloca_Lista_Simple();
}

void ComboBox::Coloca_Lista_Simple() {
  if (!lista_ || colocando_) return;
  colocando_ = true;
  const int alto = std::min(height(), lineEdit()->sizeHint().height());
  lineEdit()->setGeometry(0, 0, width(), alto);
  lista_->setGeometry(0, alto, width(), std::max(0, height() - alto));
  colocando_ = false;
}

void ComboBox::Busca_Tecleado(const QString& texto) {
  if (!lista_) return;
  tecleado_ = true;
  const QString buscado = Clave_Busqueda(texto);
  int encontrado = -1;
  if (!buscado.isEmpty())
    for (int i = 0; i < count() && encontrado < 0; ++i)
      if (Clave_Busqueda(itemText(i)).startsWith(buscado)) encontrado = i;
  Resalta(encontrado);
}

void ComboBox::Resalta(int indice) {
  if (!lista_) return;
  if (indice < 0 || indice >= count()) {
    lista_->clearSelection();
    lista_->setCurrentIndex(QModelIndex());
    return;
  }
  const QModelIndex i = model()->index(indice, modelColumn(), rootModelIndex());
  lista_->setCurrentIndex(i);
  // The entry a click chose stays where the user sees it: scrolled, another entry would come under
  // the pointer, and the second click of a double click would choose that one.
  if (!property(kEligeConClic).toBool()) lista_->scrollTo(i, QAbstractItemView::PositionAtTop);
}

int ComboBox::Resaltado() const {
  if (!lista_) return currentIndex();
  const QModelIndex i = lista_->currentIndex();
  return i.isValid() && lista_->selectionModel()->isSelected(i) ? i.row() : -1;
}

void ComboBox::Elige(int indice) {
  if (bloqueada_ || indice < 0 || indice >= count()) return;
  tecleado_ = false;
  setCurrentIndex(indice);
  Resalta(indice);
  Despacha_Evento(this, "Click", [this] { emit Click(); });
}

void ComboBox::Teclea(const QString& texto) {
  if (!lineEdit() || bloqueada_) return;
  lineEdit()->setText(maxLength_ > 0 ? texto.left(maxLength_) : texto);
  lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
  Busca_Tecleado(lineEdit()->text());
  Despacha_Evento(this, "Change", [this] { emit Change(); });
}

void ComboBox::AddItem(const QString& texto, int indice) {
  int pos = indice;
  if (pos < 0 || pos > count()) {
    pos = count();
    if (ordenada_) {
      pos = 0;
      while (pos < count() && QString::compare(itemText(pos), texto, Qt::CaseInsensitive) <= 0) ++pos;
    }
  }
  const QString antes = currentText();
  const bool sinEleccion = currentIndex() < 0;
  insertItem(pos, texto, QVariant::fromValue<qlonglong>(0));
  nuevo_ = pos;
  // Adding an item changes neither the choice nor the text: Qt would pick the first item.
  if (sinEleccion) setCurrentIndex(-1);
  if (isEditable() && currentText() != antes) setEditText(antes);
}

void ComboBox::RemoveItem(int indice) {
  if (indice < 0 || indice >= count()) return;
  removeItem(indice);
}

void ComboBox::Clear() {
  clear();
  nuevo_ = -1;
  if (isEditable()) setEditText(QString());
}

long ComboBox::ItemData(int indice) const { return long(itemData(indice).toLongLong()); }

void ComboBox::SetItemData(int indice, long dato) {
  setItemData(indice, QVariant::fromValue<qlonglong>(dato));
}

void ComboBox::SetListIndex(int indice) {
  if (indice < -1 || indice >= count()) indice = -1;
  if (indice == currentIndex()) return;
  tecleado_ = false;
  setCurrentIndex(indice);
  if (indice < 0 && isEditable()) setEditText(QString());
  emit Click();
}

bool ComboBox::SetText(const QString& t) {
  if (!isEditable()) {
    const int i = findText(t, Qt::MatchExactly);
    if (i < 0) return false;
    SetListIndex(i);
    return true;
  }
  if (t == currentText()) return true;
  setEditText(maxLength_ > 0 ? t.left(maxLength_) : t);
  emit Change();
  return true;
}

void ComboBox::SetLocked(bool b) {
  bloqueada_ = b;
  if (lineEdit()) lineEdit()->setReadOnly(b);
  Pinta_Colores();
}

int ComboBox::SelStart() const {
  if (pegado_.Activo()) return pegado_.Inicio();
  if (!lineEdit()) return 0;
  return lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
}

void ComboBox::SetSelStart(int inicio) {
  if (!lineEdit()) return;
  lineEdit()->deselect();
  lineEdit()->setCursorPosition(inicio);
}

int ComboBox::SelLength() const {
  if (pegado_.Activo()) return 0;
  return lineEdit() && lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}

void ComboBox::SetSelLength(int largo) {
  if (!lineEdit()) return;
  const int inicio = SelStart();
  lineEdit()->setSelection(inicio, std::clamp(largo, 0, int(currentText().size()) - inicio));
}

void ComboBox::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
  if (lineEdit()) lineEdit()->setMaxLength(maxLength_ == 0 ? 32767 : maxLength_);
}

int ComboBox::Largo_Admitido() const { return lineEdit() ? lineEdit()->maxLength() : maxLength_; }

void ComboBox::Inserta_Pegado(const QString& texto) {
  // insert() raises textEdited, as typing does: the form's Change and the simple list's highlight
  // follow from it.
  if (lineEdit()) lineEdit()->insert(texto);
}

void Ensancha_Lista_Desplegable(QComboBox& combo) {
  QAbstractItemView* vista = combo.view();
  if (!vista || combo.count() == 0) return;
  int ancho = vista->sizeHintForColumn(combo.modelColumn()) + 2 * vista->frameWidth() +
              vista->verticalScrollBar()->sizeHint().width() + 4;
  if (MarcoMDI* marco = MarcoMDI::Actual(); marco && marco->isVisible())
    ancho = std::min(ancho, marco->width());
  vista->setMinimumWidth(ancho);
}

void ComboBox::showPopup() {
  // A simple combo's list is always open: there is nothing to drop down.
  if (bloqueada_ || lista_) return;
  QPointer<QWidget> vivo(this);
  if (!Despacha_Evento(this, "DropDown", [this] { emit DropDown(); }) || !vivo) return;
  Ensancha_Lista_Desplegable(*this);
  QComboBox::showPopup();
  // The list is sized to the screen; it must also lie whole over the frame the program works in.
  if (MarcoMDI* marco = MarcoMDI::Actual(); marco && view() && view()->window() != window())
    marco->MeteEnMarco(*view()->window());
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
  // A locked combo still raises its key events but its choice does not move.
  if (bloqueada_) {
    e->accept();
    QPointer<QWidget> vivo(this);
    int codigo = CodigoTecla(e->key(), e->modifiers());
    if (codigo &&
        !Despacha_Evento(this, "KeyDown", [&] { emit KeyDown(codigo, MascaraShift(e->modifiers())); }))
      return;
    int ascii = CodigoAsciiDeEvento(*e);
    if (ascii && vivo) Despacha_Evento(this, "KeyPress", [&] { emit KeyPress(ascii); });
    return;
  }
  if (lista_) {
    const int resaltado = Resaltado();
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && tecleado_) {
      // The choice is made before the forms see the Enter that moves them on.
      QPointer<QWidget> vivo(this);
      tecleado_ = false;
      if (resaltado >= 0) Elige(resaltado);
      if (!vivo) return;
    } else if (const int paso = Paso_Lista(e->key()); paso != 0 && !(e->modifiers() & Qt::AltModifier)) {
      // The arrows move the choice on from the entry the list shows, the one typing found
      // included, and choose it as a click would.
      e->accept();
      QPointer<QWidget> vivo(this);
      int codigo = CodigoTecla(e->key(), e->modifiers());
      if (!Despacha_Evento(this, "KeyDown", [&] { emit KeyDown(codigo, MascaraShift(e->modifiers())); }) ||
          !vivo || codigo == 0)
        return;
      const int desde = resaltado >= 0 ? resaltado : currentIndex();
      const int destino = std::clamp(desde < 0 && paso > 0 ? 0 : desde + paso, 0, count() - 1);
      if (count() > 0) Elige(destino);
      return;
    }
  }
  Control::keyPressEvent(e);
}

int ComboBox::Paso_Lista(int tecla) const {
  const int pagina =
      lista_ ? std::max(1, lista_->viewport()->height() / std::max(1, lista_->sizeHintForRow(0))) - 1 : 1;
  switch (tecla) {
    case Qt::Key_Up:
      return -1;
    case Qt::Key_Down:
      return 1;
    case Qt::Key_PageUp:
      return -std::max(1, pagina);
    case Qt::Key_PageDown:
      return std::max(1, pagina);
    default:
      return 0;
  }
}

void ComboBox::wheelEvent(QWheelEvent* e) {
  // The wheel scrolls the form, not the choice of a combo the pointer happens to cross.
  e->ignore();
}

void ComboBox::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  Coloca_Lista_Simple();
}

void ComboBox::paintEvent(QPaintEvent* e) {
  // The simple style is its edit field and its list: no combo frame or arrow behind them.
  if (lista_) return;
  QComboBox::paintEvent(e);
}

void ComboBox::hideEvent(QHideEvent* e) {
  tecleado_ = false;
  QComboBox::hideEvent(e);
}

bool ComboBox::eventFilter(QObject* objeto, QEvent* e) {
  // Tab in the edit field of a combo laid over a cell is the combo's key, as it is in any
  // cell editor; the edit field alone would move the focus on.
  if (objeto == lineEdit() && e->type() == QEvent::KeyPress && Es_Tab(*static_cast<QKeyEvent*>(e)) &&
      Es_Editor_De_Grid(*this)) {
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
  }
  if (objeto == lineEdit() && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection()) {
    if (isEnabled() && !bloqueada_) Pega_En_Combo(QGuiApplication::clipboard()->text(QClipboard::Selection));
    return true;
  }
  // The edit field's own menu pastes through the combo's filter too.
  if (objeto == lineEdit() && e->type() == QEvent::ContextMenu) {
    QMenu* menu = lineEdit()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* pegar = Accion_Pegar(*menu)) {
      QObject::disconnect(pegar, &QAction::triggered, nullptr, nullptr);
      pegar->setEnabled(pegar->isEnabled() && !bloqueada_);
      connect(pegar, &QAction::triggered, this, [this] { Pega_En_Combo(QGuiApplication::clipboard()->text()); });
    }
    menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
    return true;
  }
  // QComboBox lays its edit field over its whole height again on several changes.
  if (lista_ && objeto == lineEdit() && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
      lineEdit()->geometry() != QRect(0, 0, width(), std::min(height(), lineEdit()->sizeHint().height())))
    Coloca_Lista_Simple();
  return QComboBox::eventFilter(objeto, e);
}

}  // namespace zqv::ui
