#pragma once
// What every control of the forms offers beyond its Qt widget: geometry in twips relative to
// its container, Windows colour numbers, Tag, Index within a control array, and the events
// GotFocus, LostFocus, KeyDown, KeyPress, KeyUp, MouseDown, MouseUp, MouseMove and DblClick.
//
// Each control class derives from Control<itself, QtWidget> and declares those signals with
// ZQV_EVENTOS_CONTROL (platform/ui/EventosControl.h); the template raises them (the CRTP keeps
// moc away from the template). KeyPress handlers may rewrite KeyAscii or set it to 0 to
// discard the key; a KeyDown handler that sets KeyCode to 0 keeps the key from the control.
// An error a handler lets pass is reported through Informa_Error_Sistema and ends only that
// event.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <type_traits>

#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/EventosControl.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"

class QAbstractScrollArea;
class QLineEdit;
class QComboBox;
class QAbstractSpinBox;

namespace zqv::ui {

constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

int BotonRaton(Qt::MouseButtons botones);

// Tab or Shift+Tab, without Ctrl or Alt (Ctrl+Tab stays the window system's).
bool Es_Tab(const QKeyEvent& e);
// A control laid over a grid of its window, as the forms lay their cell editors and the lists
// they drop from a cell; the grid itself is none.
bool Es_Editor_De_Grid(const QWidget& w);
// A cell editor whose table takes no Tab: the key is dropped and the editor stays open. Every
// other cell editor finishes its cell on Tab as its form's KeyDown rule for Tab says, or as on
// Enter. Tab never reaches KeyPress: it is no character a box's filter could take or refuse.
void Descarta_Tab(QWidget& editor);
bool Tab_Descartado(const QWidget& editor);
// The editing shortcuts a text box keeps from its KeyPress filter: select all, copy, cut, undo and
// redo (paste goes through the filter on its own).
bool Es_Atajo_De_Edicion(const QKeyEvent& e);
// While it lives, a list (an item view) does not scroll for the press it is handling: scrolled to
// show the entry pressed whole, another entry would come under the pointer and take the second
// click of a double click. Other widgets are left alone.
class Sin_Desplazar {
 public:
  explicit Sin_Desplazar(QWidget& vista);
  ~Sin_Desplazar();
  Sin_Desplazar(const Sin_Desplazar&) = delete;
  Sin_Desplazar& operator=(const Sin_Desplazar&) = delete;

 private:
  QPointer<QWidget> vista_;
};
// Whether the second press of a double click at `pos` (the list's viewport pixels) lands on the
// entry the first press made current: only then does a list's double click choose. Always true
// for a widget that is no list.
bool Doble_Clic_En_Actual(QWidget& vista, QPoint pos);
// The refusal of a box full to its length: says how many characters it takes.
void Avisa_Largo_Maximo(int largo);
// The refusal of a paste that would leave the box longer than it takes.
void Avisa_Pegado_Largo(int largo, int resultante);
// The text a paste offers a box, its line breaks (CR LF, LF or a lone CR) as LF, without the tabs
// that begin it and the tabs and line breaks that end it (in a one-line box). Several lines offered to a
// one-line box, several values (a tab between them) offered to any box, or a control character, are refused
// whole, with a message, and the empty text returned: their first line alone, or the values run
// together, would store another value than the one copied. The first character without a
// Windows-1252 code (with its surrogate pair) in `sinCodigo`, the empty text returned.
QString Texto_Para_Pegar(const QString& portapapeles, bool variasLineas, QString* sinCodigo);
// The paste of a text box's standard context menu, null when the menu has none.
QAction* Accion_Pegar(const QMenu& menu);

// The edit field of a combo while a paste meets the combo's KeyPress filter (Pega_Texto): the text
// it would hold with what the filter took so far (`pegado`) in place of its selection, nothing
// changed in the field; as a text box answers then (TextBox::Inicia_Pegado).
class PegadoEnCampo {
 public:
  void Inicia(const QLineEdit& campo, const QString* pegado);
  void Termina() { pegado_ = nullptr; }
  bool Activo() const { return pegado_ != nullptr; }
  QString Texto() const { return antes_ + *pegado_ + despues_; }
  // Where the caret would stand: after what was taken.
  int Inicio() const { return int(antes_.size() + pegado_->size()); }

 private:
  const QString* pegado_ = nullptr;
  QString antes_, despues_;
};

// A length set in twips, read back as set while the pixels it became are unchanged: 3010 twips
// land on a pixel boundary of 3015, yet the forms compute with the 3010 they wrote.
struct TwipsRecordados {
  int twips = 0;
  int px = -1000000;
  int Lee(int pxActual) const { return pxActual == px ? twips : PixelesATwips(pxActual); }
  void Fija(int t) {
    twips = t;
    px = TwipsAPixeles(t);
  }
};

template <class Derivada, class Base>
class Control : public Base {
 public:
  using Base::Base;

  QString Name() const { return this->objectName(); }
  void SetName(const QString& nombre) { this->setObjectName(nombre); }
  // Position within a control array (cmdComando(3)); -1 for a lone control.
  int Index() const { return indice_; }
  void SetIndex(int i) { indice_ = i; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& t) { tag_ = t; }

  int Left() const { return left_.Lee(this->x()); }
  int Top() const { return top_.Lee(this->y()); }
  int Width() const { return width_.Lee(this->width()); }
  int Height() const { return height_.Lee(this->height()); }
  void SetLeft(int twips) {
    left_.Fija(twips);
    this->move(left_.px, this->y());
  }
  void SetTop(int twips) {
    top_.Fija(twips);
    this->move(this->x(), top_.px);
  }
  void SetWidth(int twips) {
    width_.Fija(std::max(0, twips));
    this->resize(width_.px, this->height());
  }
  void SetHeight(int twips) {
    height_.Fija(std::max(0, twips));
    this->resize(this->width(), height_.px);
  }
  // Move(Left, Top[, Width[, Height]]); a negative size keeps the current one.
  void Move(int left, int top, int ancho = -1, int alto = -1) {
    SetLeft(left);
    SetTop(top);
    if (ancho >= 0) SetWidth(ancho);
    if (alto >= 0) SetHeight(alto);
  }

  // The control's own setting, whatever its container's state.
  bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
  void SetEnabled(bool b) { this->setEnabled(b); }
  bool Visible() const { return !this->isHidden(); }
  void SetVisible(bool b) { this->setVisible(b); }
  QString ToolTipText() const { return this->toolTip(); }
  void SetToolTipText(const QString& t) { this->setToolTip(t); }
  bool TabStop() const { return this->focusPolicy() != Qt::NoFocus; }
  void SetTabStop(bool b) { this->setFocusPolicy(b ? Qt::StrongFocus : Qt::NoFocus); }
  void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
  void Refresh() { this->update(); }
  // ZOrder 0 brings the control to the front, 1 sends it to the back.
  void ZOrder(int posicion = 0) {
    if (posicion == 0)
      this->raise();
    else
      this->lower();
  }

  // The colours the form gave the control: those it shows while it takes input. A disabled control
  // shows the window system's disabled colours instead, and a locked box the disabled background,
  // so that neither looks like a box that takes typing.
  long BackColor() const {
    return ColorDeQt(fondo_.isValid() ? fondo_ : this->palette().color(QPalette::Active, RolFondo()));
  }
  long ForeColor() const {
    return ColorDeQt(letra_.isValid() ? letra_ : this->palette().color(QPalette::Active, RolTexto()));
  }
  void SetBackColor(long color) {
    fondo_ = ColorWindows(color);
    Pinta_Colores();
    if constexpr (!EsDeEntrada()) this->setAutoFillBackground(true);
  }
  void SetForeColor(long color) {
    letra_ = ColorWindows(color);
    Pinta_Colores();
  }

 protected:
  static constexpr bool EsDeEntrada() {
    return std::is_base_of_v<QAbstractScrollArea, Base> || std::is_base_of_v<QLineEdit, Base> ||
           std::is_base_of_v<QComboBox, Base> || std::is_base_of_v<QAbstractSpinBox, Base>;
  }
  static constexpr QPalette::ColorRole RolFondo() {
    return EsDeEntrada() ? QPalette::Base : QPalette::Window;
  }
  static constexpr QPalette::ColorRole RolTexto() {
    return EsDeEntrada() ? QPalette::Text : QPalette::WindowText;
  }

  Derivada* Yo() { return static_cast<Derivada*>(this); }

  // The form's colours in the groups of an enabled control (the window active or not); the
  // disabled group keeps the window system's. A locked box takes the disabled background.
  void Pinta_Colores() {
    QPalette p = this->palette();
    const QPalette sistema = QApplication::palette(this);
    bool bloqueado = false;
    if constexpr (requires(const Derivada& d) { d.Locked(); }) bloqueado = static_cast<const Derivada*>(this)->Locked();
    const QColor fondo = bloqueado          ? sistema.color(QPalette::Disabled, RolFondo())
                         : fondo_.isValid() ? fondo_
                                            : sistema.color(QPalette::Active, RolFondo());
    const QColor letra = letra_.isValid() ? letra_ : sistema.color(QPalette::Active, RolTexto());
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
      p.setColor(grupo, RolFondo(), fondo);
      p.setColor(grupo, RolTexto(), letra);
      if constexpr (!EsDeEntrada()) {
        p.setColor(grupo, QPalette::Button, fondo);
        p.setColor(grupo, QPalette::ButtonText, letra);
      }
    }
    this->setPalette(p);
  }

  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange) Pinta_Colores();
  }

  // The focus moves between controls only within a window: a window that loses or regains
  // activation (a message box opening over it, another program) keeps its control's focus, so
  // the leave-box rules of the forms do not run for it.
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
      Despacha_Evento(this, "GotFocus", [this] { emit Yo()->GotFocus(); });
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    // A pop-up of the control itself (a combo's list, a context menu) is not leaving it either,
    // whatever reason the window system gives: a drop-down list opened with the mouse takes the
    // focus into its own view, a window of its own that belongs to the control.
    bool suya = false;
    for (QWidget* w = QApplication::focusWidget(); w && !suya; w = w->parentWidget()) suya = w == this;
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason && !suya)
      Despacha_Evento(this, "LostFocus", [this] { emit Yo()->LostFocus(); });
  }

  // In a cell editor Tab is a key of the editor, as Enter is: moving the focus to whatever
  // control comes next in the window would leave the cell unfinished and hand the next keys
  // typed to that control (a button, which a blank presses).
  bool event(QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (Es_Tab(*k) && Es_Editor_De_Grid(*this)) {
        keyPressEvent(k);
        return true;
      }
    }
    return Base::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    QPointer<QWidget> vivo(this);
    int codigo = CodigoTecla(e->key(), e->modifiers());
    if (codigo != 0) {
      // A key whose handler failed goes no further.
      const bool atendida =
          Despacha_Evento(this, "KeyDown", [&] { emit Yo()->KeyDown(codigo, MascaraShift(e->modifiers())); });
      if (!vivo) return;
      if (!atendida || codigo == 0) {
        e->accept();
        return;
      }
    }
    if constexpr (EsDeTexto()) {
      // Paste and the editing shortcuts are no typed characters: their control codes would meet
      // the box's key filter, which refuses them, and the paste would never happen.
      if (e->matches(QKeySequence::Paste)) {
        Pega();
        e->accept();
        return;
      }
      if (Es_Atajo_De_Edicion(*e)) {
        Base::keyPressEvent(e);
        return;
      }
    }
    if constexpr (std::is_base_of_v<QComboBox, Base>) {
      // An editable combo is a text box with a list, and its edit field takes the same care: a
      // paste goes through the combo's own filter, and the editing shortcuts are no typed
      // characters, whose control codes that filter would refuse ("Ctrl+A" said to be no letter).
      if (this->isEditable()) {
        if (e->matches(QKeySequence::Paste)) {
          Pega_En_Combo(QGuiApplication::clipboard()->text());
          e->accept();
          return;
        }
        if (Es_Atajo_De_Edicion(*e)) {
          Base::keyPressEvent(e);
          return;
        }
      }
    }
    // A character the code page lacks never reaches a filter that could take it: it is refused here.
    if (Rechaza_Caracter_Sin_Codigo(*e)) {
      e->accept();
      return;
    }
    if (Es_Tab(*e) && Es_Editor_De_Grid(*this)) {
      // Tab types nothing: a form whose rules give it a meaning of its own acts on its KeyDown
      // (and keeps it there); otherwise it finishes the cell as Enter does.
      e->accept();
      if (this->hasFocus() && this->isVisible() && !Tab_Descartado(*this)) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        keyPressEvent(&enter);
      }
      return;
    }
    int ascii = CodigoAsciiDeEvento(*e);
    if (ascii != 0 && TeclaEscribe(*e)) {
      const int original = ascii;
      const bool atendida = Despacha_Evento(this, "KeyPress", [&] { emit Yo()->KeyPress(ascii); });
      if (!vivo) return;
      if (!atendida || ascii == 0) {
        e->accept();
        return;
      }
      if constexpr (EsDeTexto() || EsCombo()) {
        // A box full to its length says so rather than drop the key in silence.
        if (ascii >= 32 && Lleno()) {
          Avisa_Largo_Maximo(Yo()->Largo_Admitido());
          e->accept();
          return;
        }
      }
      if (ascii != original) {
        auto otro = EventoConCodigoAscii(*e, ascii);
        Base::keyPressEvent(otro.get());
        e->setAccepted(otro->isAccepted());
        return;
      }
    }
    Base::keyPressEvent(e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if constexpr (EsDeTexto()) {
      // The menu's paste goes through the key filter too.
      QMenu* menu = this->createStandardContextMenu();
      menu->setAttribute(Qt::WA_DeleteOnClose);
      if (QAction* pegar = Accion_Pegar(*menu)) {
        QObject::disconnect(pegar, &QAction::triggered, nullptr, nullptr);
        QObject::connect(pegar, &QAction::triggered, this, [this] { Pega(); });
      }
      menu->popup(e->globalPos());
      e->accept();
      return;
    }
    Base::contextMenuEvent(e);
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    QPointer<QWidget> vivo(this);
    int codigo = CodigoTecla(e->key(), e->modifiers());
    if (codigo != 0 && !e->isAutoRepeat()) {
      Despacha_Evento(this, "KeyUp", [&] { emit Yo()->KeyUp(codigo, MascaraShift(e->modifiers())); });
      if (!vivo) return;
    }
    Base::keyReleaseEvent(e);
  }

  void mousePressEvent(QMouseEvent* e) override {
    QPointer<QWidget> vivo(this);
    {
      const Sin_Desplazar quieta(*this);
      Base::mousePressEvent(e);
    }
    if (vivo)
      Despacha_Evento(this, "MouseDown", [&] {
        emit Yo()->MouseDown(BotonRaton(e->button()), MascaraShift(e->modifiers()), X(e), Y(e));
      });
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPointer<QWidget> vivo(this);
    if constexpr (EsDeTexto()) {
      // The selection a middle click pastes goes through the key filter like any other paste.
      if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!this->isReadOnly()) {
          if constexpr (std::is_base_of_v<QPlainTextEdit, Base>)
            this->setTextCursor(this->cursorForPosition(e->position().toPoint()));
          Pega(QClipboard::Selection);
        }
        e->accept();
      } else {
        Base::mouseReleaseEvent(e);
      }
    } else {
      Base::mouseReleaseEvent(e);
    }
    if (vivo)
      Despacha_Evento(this, "MouseUp", [&] {
        emit Yo()->MouseUp(BotonRaton(e->button()), MascaraShift(e->modifiers()), X(e), Y(e));
      });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QPointer<QWidget> vivo(this);
    Base::mouseMoveEvent(e);
    if (vivo)
      Despacha_Evento(this, "MouseMove", [&] {
        emit Yo()->MouseMove(BotonRaton(e->buttons()), MascaraShift(e->modifiers()), X(e), Y(e));
      });
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QPointer<QWidget> vivo(this);
    const bool enActual = Doble_Clic_En_Actual(*this, e->position().toPoint());
    {
      const Sin_Desplazar quieta(*this);
      Base::mouseDoubleClickEvent(e);
    }
    if (vivo && enActual && e->button() == Qt::LeftButton)
      Despacha_Evento(this, "DblClick", [this] { emit Yo()->DblClick(); });
  }

 private:
  // A paste from the clipboard, or from the selection a middle click pastes.
  void Pega(QClipboard::Mode origen = QClipboard::Clipboard) {
    if constexpr (EsDeTexto()) {
      if (this->isReadOnly()) return;
      Pega_Texto(QGuiApplication::clipboard()->text(origen));
    }
  }

 public:
  // Pasted text meets the KeyPress filter once, character by character as if typed, against the
  // text the box would hold by then, and goes in as one edit (one Change): typing it key by key
  // redrew the box and raised Change at every key, in time that grew with the square of its
  // length. Every character meets the filter. A key the filter refuses refuses the whole paste,
  // with the filter's message for that key; keys it lets in with a message (a number that no longer
  // reads) let the paste in with the first of those messages alone, as typing them would have told
  // it; text beyond what the box holds (its length, else the most the widget itself takes) is
  // refused with a message, never cut. The edit field of a combo takes a paste the same way.
  void Pega_Texto(const QString& portapapeles) {
    if constexpr (EsDeTexto() || EsCombo()) {
      QString sinCodigo;
      const QString texto =
          Texto_Para_Pegar(portapapeles, std::is_base_of_v<QPlainTextEdit, Base>, &sinCodigo);
      if (!sinCodigo.isEmpty()) {
        Avisa_Caracter_Sin_Codigo(sinCodigo);
        return;
      }
      if (texto.isEmpty()) return;
      QPointer<QWidget> vivo(this);
      QString aceptado;
      aceptado.reserve(texto.size());
      Yo()->Inicia_Pegado(&aceptado);
      bool rechazado = false;
      {
        // The filter's messages wait until the paste is judged whole, so that it says one thing.
        MensajesEnEspera avisos;
        qsizetype aviso = -1;
        for (qsizetype i = 0; i < texto.size(); ++i) {
          const QChar c = texto.at(i);
          if (c == u'\n') {
            aceptado += c;
            continue;
          }
          int ascii = CodigoAnsi(c);
          const qsizetype antes = avisos.Retenidos();
          const bool atendida = Despacha_Evento(this, "KeyPress", [&] { emit Yo()->KeyPress(ascii); });
          if (!vivo) return;
          const bool avisada = avisos.Retenidos() != antes;
          if (!atendida || ascii == 0) {
            rechazado = true;
            if (avisada) aviso = antes;
            break;
          }
          if (avisada && aviso < 0) aviso = antes;
          aceptado += CaracterAnsi(ascii);
        }
        Yo()->Termina_Pegado();
        avisos.Deja_Solo(aviso);
        avisos.Muestra();
      }
      if (!vivo || rechazado) return;
      const int largo = Yo()->Largo_Admitido();
      const int resultante = int(Yo()->Text().size()) - Yo()->SelLength() + int(aceptado.size());
      if (largo > 0 && resultante > largo) {
        Avisa_Pegado_Largo(largo, resultante);
        return;
      }
      Yo()->Inserta_Pegado(aceptado);
    }
  }

 public:
  // A paste into an editable combo, through its filter as a box's (Pega_Texto).
  void Pega_En_Combo(const QString& portapapeles) {
    if constexpr (EsCombo()) {
      if (this->lineEdit()) Pega_Texto(portapapeles);
    }
  }

 private:
  // Whether a typed character would pass the box's length (a locked box takes none anyway).
  bool Lleno() const {
    const auto* yo = static_cast<const Derivada*>(this);
    if (yo->Locked()) return false;
    return yo->Largo_Admitido() > 0 && int(yo->Text().size()) - yo->SelLength() >= yo->Largo_Admitido();
  }
  // The boxes a user types text into, whose pasted text the key filter must see.
  static constexpr bool EsDeTexto() {
    return std::is_base_of_v<QLineEdit, Base> || std::is_base_of_v<QPlainTextEdit, Base>;
  }
  static constexpr bool EsCombo() { return std::is_base_of_v<QComboBox, Base>; }
  // Text dropped on a box would bypass its key filter: boxes take no drops.
  void dragEnterEvent(QDragEnterEvent* e) override {
    if constexpr (EsDeTexto())
      e->ignore();
    else
      Base::dragEnterEvent(e);
  }
  // Tab and Ctrl+Tab move the focus; they never reach KeyPress.
  static bool TeclaEscribe(const QKeyEvent& e) {
    return e.key() != Qt::Key_Tab && e.key() != Qt::Key_Backtab;
  }
  static float X(const QMouseEvent* e) { return float(e->position().x() * kTwipsPorPixel); }
  static float Y(const QMouseEvent* e) { return float(e->position().y() * kTwipsPorPixel); }

  int indice_ = -1;
  QString tag_;
  QColor fondo_, letra_;
  TwipsRecordados left_, top_, width_, height_;
};

}  // namespace zqv::ui
