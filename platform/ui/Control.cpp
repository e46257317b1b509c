#include "platform/ui/Control.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeySequence>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {

int BotonRaton(Qt::MouseButtons botones) {
  int b = 0;
  if (botones & Qt::LeftButton) b |= vbLeftButton;
  if (botones & Qt::RightButton) b |= vbRightButton;
  if (botones & Qt::MiddleButton) b |= vbMiddleButton;
  return b;
}

bool Es_Tab(const QKeyEvent& e) {
  return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) &&
         !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool Es_Editor_De_Grid(const QWidget& w) {
  if (qobject_cast<const FlexGrid*>(&w)) return false;
  // The window the control belongs to: a pop-up editor is a window of its own.
  const QWidget* forma = w.parentWidget();
  while (forma && !qobject_cast<const Forma*>(forma)) forma = forma->parentWidget();
  if (!forma) return false;
  const QRect editor(w.mapTo(forma, QPoint(0, 0)), w.size());
  for (const FlexGrid* grid : forma->findChildren<const FlexGrid*>()) {
    if (!grid->isVisible() || grid->isAncestorOf(&w)) continue;
    // A list dropped from the grid's last row may start right on its bottom edge.
    const QRect celdas = QRect(grid->mapTo(forma, QPoint(0, 0)), grid->size()).adjusted(0, 0, 0, 1);
    if (celdas.intersects(editor)) return true;
  }
  return false;
}

Sin_Desplazar::Sin_Desplazar(QWidget& vista) {
  auto* v = qobject_cast<QAbstractItemView*>(&vista);
  if (!v || !v->hasAutoScroll()) return;
  v->setAutoScroll(false);
  vista_ = v;
}

Sin_Desplazar::~Sin_Desplazar() {
  // A press may close, and delete, the list it landed on.
  if (auto* v = qobject_cast<QAbstractItemView*>(vista_.data())) v->setAutoScroll(true);
}

bool Doble_Clic_En_Actual(QWidget& vista, QPoint pos) {
  auto* v = qobject_cast<QAbstractItemView*>(&vista);
  if (!v) return true;
  const QModelIndex bajo = v->indexAt(pos);
  return bajo.isValid() && bajo.row() == v->currentIndex().row() && bajo.parent() == v->currentIndex().parent();
}

void Descarta_Tab(QWidget& editor) { editor.setProperty("zqvTabDescartado", true); }

bool Tab_Descartado(const QWidget& editor) { return editor.property("zqvTabDescartado").toBool(); }

bool Es_Atajo_De_Edicion(const QKeyEvent& e) {
  return e.matches(QKeySequence::SelectAll) || e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Cut) ||
         e.matches(QKeySequence::Undo) || e.matches(QKeySequence::Redo);
}

void PegadoEnCampo::Inicia(const QLineEdit& campo, const QString* pegado) {
  const QString t = campo.text();
  const int inicio = campo.hasSelectedText() ? campo.selectionStart() : campo.cursorPosition();
  const int largo = campo.hasSelectedText() ? int(campo.selectedText().size()) : 0;
  antes_ = t.left(inicio);
  despues_ = t.mid(inicio + largo);
  pegado_ = pegado;
}

void Avisa_Largo_Maximo(int largo) {
  MsgBox(QStringLiteral("Este campo admite a lo más %1 caracteres.").arg(largo), vbExclamation,
         QStringLiteral("Verifique su información"));
}

void Avisa_Pegado_Largo(int largo, int resultante) {
  MsgBox(QStringLiteral("Este campo admite a lo más %1 caracteres; con el texto pegado tendría %2. No se pegó.")
             .arg(largo)
             .arg(resultante),
         vbExclamation, QStringLiteral("Verifique su información"));
}

// The refusal of a paste of several lines into a box of one.
static void Avisa_Pegado_Varias_Lineas(int lineas) {
  MsgBox(QStringLiteral("Este campo admite una sola línea; el texto pegado tiene %1. No se pegó.").arg(lineas),
         vbExclamation, QStringLiteral("Verifique su información"));
}

// The refusal of a paste of several values side by side (cells of a row copied from a sheet).
static void Avisa_Pegado_Varios_Valores(int valores) {
  MsgBox(QStringLiteral("Este campo admite un solo valor; el texto pegado tiene %1, separados por tabuladores. "
                        "No se pegó.")
             .arg(valores),
         vbExclamation, QStringLiteral("Verifique su información"));
}

// The refusal of a paste that holds a control character no box stores (a form feed, a NUL).
static void Avisa_Pegado_Con_Control(QChar c) {
  MsgBox(QStringLiteral("El texto pegado tiene un carácter de control (código %1) que este campo no admite. "
                        "No se pegó.")
             .arg(c.unicode()),
         vbExclamation, QStringLiteral("Verifique su información"));
}

QAction* Accion_Pegar(const QMenu& menu) {
  // Where Qt leaves the menu's actions unnamed (6.4 does), the paste is known by its caption as Qt
  // translates it, or by the paste shortcut the caption shows after a tab.
  const QString captions[] = {QCoreApplication::translate("QLineEdit", "&Paste"),
                              QCoreApplication::translate("QWidgetTextControl", "&Paste")};
  const QString atajo = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* a : menu.actions()) {
    if (a->isSeparator()) continue;
    if (a->objectName() == QLatin1String("edit-paste")) return a;
    const QString caption = a->text().section(u'\t', 0, 0);
    const QString tecla = a->text().section(u'\t', 1);
    if (caption == captions[0] || caption == captions[1] || (!atajo.isEmpty() && tecla == atajo)) return a;
  }
  return nullptr;
}

QString Texto_Para_Pegar(const QString& portapapeles, bool variasLineas, QString* sinCodigo) {
  auto esFinDeLinea = [](QChar c) { return c == u'\n' || c == u'\r'; };
  // The end a copied line or cell brings (its line break, the tab after the last cell of a row)
  // starts no other line or value, nor does a tab before the first value.
  qsizetype fin = portapapeles.size();
  while (fin > 0 && (portapapeles.at(fin - 1) == u'\t' || (!variasLineas && esFinDeLinea(portapapeles.at(fin - 1)))))
    --fin;
  qsizetype inicio = 0;
  while (inicio < fin && portapapeles.at(inicio) == u'\t') ++inicio;
  int lineas = 1;
  int valores = 1;
  QString texto;
  texto.reserve(fin - inicio);
  for (qsizetype i = inicio; i < fin; ++i) {
    const QChar c = portapapeles.at(i);
    // CR LF, a lone LF and a lone CR each end one line: a lone CR joined the lines around it.
    if (esFinDeLinea(c)) {
      if (c == u'\r' && i + 1 < fin && portapapeles.at(i + 1) == u'\n') ++i;
      ++lineas;
      if (variasLineas) texto += u'\n';
      continue;
    }
    // A tab separates two values: the paste would join them into another one ("12<Tab>3" as 123).
    if (c == u'\t') {
      ++valores;
      continue;
    }
    if (c.unicode() < 32) {
      Avisa_Pegado_Con_Control(c);
      return {};
    }
    if (CodigoAnsi(c) < 0) {
      *sinCodigo = portapapeles.mid(i, c.isHighSurrogate() && i + 1 < portapapeles.size() ? 2 : 1);
      return {};
    }
    texto += c;
  }
  // Cut to its first line, the paste would store another value than the one copied.
  if (!variasLineas && lineas > 1) {
    Avisa_Pegado_Varias_Lineas(lineas);
    return {};
  }
  if (valores > 1) {
    Avisa_Pegado_Varios_Valores(valores);
    return {};
  }
  return texto;
}

}  // namespace zqv::ui
