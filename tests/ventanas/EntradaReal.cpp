#include "tests/ventanas/EntradaReal.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QWidget>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Unidades.h"
#include "tests/support/Espera.h"
#include "tests/ventanas/SincroniaX.h"

// Xlib's macros (None, Bool, KeyPress ...) would clash with Qt's names: its headers come last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zqv::pruebas::real {

namespace {

// The tests' own connection to the program's X server, on which the input is sent: XSync on it
// returns once the server has handled every request sent, and with them queued for the program
// every event they raised.
Display* Conexion() {
  static Display* conexion = [] {
    Display* d = XOpenDisplay(nullptr);
    int evento = 0, error = 0, mayor = 0, menor = 0;
    if (d && !XTestQueryExtension(d, &evento, &error, &mayor, &menor)) {
      XCloseDisplay(d);
      d = nullptr;
    }
    return d;
  }();
  return conexion;
}

bool Lista() {
  const QString falta = Falta();
  if (falta.isEmpty()) return true;
  ADD_FAILURE() << falta.toStdString();
  return false;
}

// The server has taken the input, and the program has handled what came of it.
void Entrega() {
  XSync(Conexion(), False);
  Sincroniza();
}

// Who a widget is, for a failure message.
std::string Nombre(const QWidget* w) {
  if (!w) return "nada";
  QStringList nombres;
  for (; w; w = w->parentWidget()) {
    nombres.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                              : w->objectName());
    if (w->isWindow()) break;
  }
  return nombres.join(QLatin1Char('/')).toStdString();
}

// A point of `w` on the X server's screen, in its device pixels.
QPoint En_Pantalla(QWidget* w, const QPoint& punto) {
  const QPoint global = w->mapToGlobal(punto);
  const qreal escala = w->devicePixelRatioF();
  return QPoint(qRound(global.x() * escala), qRound(global.y() * escala));
}

void Lleva_Puntero(QWidget* w, const QPoint& punto) {
  const QPoint p = En_Pantalla(w, punto);
  XTestFakeMotionEvent(Conexion(), -1, p.x(), p.y(), CurrentTime);
  Entrega();
}

unsigned Boton_X(Qt::MouseButton boton) {
  switch (boton) {
    case Qt::RightButton:
      return Button3;
    case Qt::MiddleButton:
      return Button2;
    default:
      return Button1;
  }
}

// Where the last press went down, on the screen: a press near it soon after is a double click.
QPoint ultimaPulsacion(-1000, -1000);

// The button a press holds down until its release; none when it is up.
unsigned botonAbajo = 0;

void Suelta() {
  if (!botonAbajo) return;
  const unsigned boton = botonAbajo;
  botonAbajo = 0;
  XTestFakeButtonEvent(Conexion(), boton, False, CurrentTime);
  Entrega();
}

void Pulsa(Qt::MouseButton boton) {
  ultimaPulsacion = QCursor::pos();
  botonAbajo = Boton_X(boton);
  XTestFakeButtonEvent(Conexion(), botonAbajo, True, CurrentTime);
  Entrega();
  // The press may have opened a modal window that took the release already (Suelta_Boton).
  Suelta();
}

// The click at a point where `w` is seen: the pointer there, and nothing else over it.
bool Apunta(QWidget* w, const QPoint& punto, bool revisaEncima) {
  if (!Lista() || !w) return false;
  Sincroniza();
  if (!w->isVisible()) {
    ADD_FAILURE() << Nombre(w) << " no está visible: no hay dónde hacer clic";
    return false;
  }
  // Two clicks of a user's on one spot are a double click only when they come close together;
  // the program handles a click quicker than a hand comes back, so the pointer leaves the spot of
  // the last press between them, as a hand's does (the program forgets that press then).
  const QPoint destino = w->mapToGlobal(punto);
  const int distancia = QGuiApplication::styleHints()->mouseDoubleClickDistance();
  if ((destino - ultimaPulsacion).manhattanLength() <= 2 * distancia + 2) {
    const QPoint lejos(distancia + 8, distancia + 8);
    const QPoint aparte = destino + (destino.x() > lejos.x() && destino.y() > lejos.y() ? -lejos : lejos);
    Lleva_Puntero(w, w->mapFromGlobal(aparte));
  }
  Lleva_Puntero(w, punto);
  if (revisaEncima) {
    QWidget* encima = QApplication::widgetAt(w->mapToGlobal(punto));
    if (encima != w && !w->isAncestorOf(encima))
      ADD_FAILURE() << "el clic dirigido a " << Nombre(w) << " cae en " << Nombre(encima);
  }
  return true;
}

void Clic_En(QWidget* w, const QPoint& punto, bool revisaEncima) {
  if (Apunta(w, punto, revisaEncima)) Pulsa(Qt::LeftButton);
}

void Doble_Clic_En(QWidget* w, const QPoint& punto, bool revisaEncima) {
  if (!Apunta(w, punto, revisaEncima)) return;
  Pulsa(Qt::LeftButton);
  // The second press is a double click by the time stamps the server gives it; the program's
  // interval is widened for it alone, as the first click may have taken a busy machine long.
  QStyleHints* pistas = QGuiApplication::styleHints();
  const int intervalo = pistas->mouseDoubleClickInterval();
  pistas->setMouseDoubleClickInterval(kLimiteEspera);
  Pulsa(Qt::LeftButton);
  pistas->setMouseDoubleClickInterval(intervalo);
}

// The keysym of a key of Qt's; NoSymbol for one this keyboard has no key for.
KeySym Simbolo_De_Tecla(int tecla) {
  static const std::pair<int, KeySym> kTeclas[] = {
      {Qt::Key_Return, XK_Return},     {Qt::Key_Enter, XK_KP_Enter},  {Qt::Key_Tab, XK_Tab},
      {Qt::Key_Backtab, XK_Tab},       {Qt::Key_Escape, XK_Escape},   {Qt::Key_Backspace, XK_BackSpace},
      {Qt::Key_Delete, XK_Delete},     {Qt::Key_Insert, XK_Insert},   {Qt::Key_Home, XK_Home},
      {Qt::Key_End, XK_End},           {Qt::Key_Left, XK_Left},       {Qt::Key_Right, XK_Right},
      {Qt::Key_Up, XK_Up},             {Qt::Key_Down, XK_Down},       {Qt::Key_PageUp, XK_Prior},
      {Qt::Key_PageDown, XK_Next},     {Qt::Key_Space, XK_space},     {Qt::Key_Shift, XK_Shift_L},
      {Qt::Key_Control, XK_Control_L}, {Qt::Key_Alt, XK_Alt_L},
  };
  for (const auto& [qt, simbolo] : kTeclas)
    if (qt == tecla) return simbolo;
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) return XK_F1 + (tecla - Qt::Key_F1);
  // Letters name their key by the capital; the key itself types the small one.
  if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return XK_a + (tecla - Qt::Key_A);
  if (tecla > 0x20 && tecla < 0x7f) return KeySym(tecla);
  return NoSymbol;
}

KeySym Simbolo_De_Caracter(QChar c) {
  const char16_t u = c.unicode();
  if ((u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff)) return KeySym(u);
  return KeySym(0x01000000 + u);
}

KeyCode Codigo(KeySym simbolo) { return XKeysymToKeycode(Conexion(), simbolo); }

void Baja(KeyCode codigo, bool abajo) { XTestFakeKeyEvent(Conexion(), codigo, abajo ? True : False, CurrentTime); }

// The modifier keys held down around a key.
QList<KeyCode> Modificadores(Qt::KeyboardModifiers mods) {
  QList<KeyCode> r;
  if (mods & Qt::ShiftModifier) r << Codigo(XK_Shift_L);
  if (mods & Qt::ControlModifier) r << Codigo(XK_Control_L);
  if (mods & Qt::AltModifier) r << Codigo(XK_Alt_L);
  return r;
}

// A key down and up with the modifiers held: the program handles the press before the release
// comes, as it does for a hand slower than it.
void Pulsa_Tecla(KeyCode codigo, Qt::KeyboardModifiers mods) {
  const QList<KeyCode> teclas = Modificadores(mods);
  for (KeyCode m : teclas) Baja(m, true);
  Baja(codigo, true);
  Entrega();
  Baja(codigo, false);
  for (auto m = teclas.rbegin(); m != teclas.rend(); ++m) Baja(*m, false);
  Entrega();
}

// A key of the keyboard with nothing bound to it, to bind a character the layout lacks.
KeyCode Tecla_Libre() {
  int menor = 0, mayor = 0, porCodigo = 0;
  XDisplayKeycodes(Conexion(), &menor, &mayor);
  KeySym* mapa = XGetKeyboardMapping(Conexion(), KeyCode(menor), mayor - menor + 1, &porCodigo);
  KeyCode libre = 0;
  for (int k = mayor; k >= menor && !libre; --k) {
    bool vacia = true;
    for (int i = 0; i < porCodigo && vacia; ++i) vacia = mapa[(k - menor) * porCodigo + i] == NoSymbol;
    if (vacia) libre = KeyCode(k);
  }
  XFree(mapa);
  return libre;
}

void Escribe_Caracter(QChar c) {
  if (c == u'\n' || c == u'\r') return Pulsa_Tecla(Codigo(XK_Return), Qt::NoModifier);
  if (c == u'\t') return Pulsa_Tecla(Codigo(XK_Tab), Qt::NoModifier);
  const KeySym simbolo = Simbolo_De_Caracter(c);
  const KeyCode codigo = Codigo(simbolo);
  if (codigo) {
    if (XkbKeycodeToKeysym(Conexion(), codigo, 0, 0) == simbolo) return Pulsa_Tecla(codigo, Qt::NoModifier);
    if (XkbKeycodeToKeysym(Conexion(), codigo, 0, 1) == simbolo) return Pulsa_Tecla(codigo, Qt::ShiftModifier);
  }
  // Bound to a spare key for this one key stroke; the program reads the new layout before the key
  // comes (the server's notice of it is queued ahead of the key).
  const KeyCode libre = Tecla_Libre();
  if (!libre) {
    ADD_FAILURE() << "el teclado no tiene tecla libre para escribir '" << QString(c).toStdString() << "'";
    return;
  }
  KeySym ligado[2] = {simbolo, simbolo};
  XChangeKeyboardMapping(Conexion(), libre, 2, ligado, 1);
  Entrega();
  Pulsa_Tecla(libre, Qt::NoModifier);
  KeySym nada[2] = {NoSymbol, NoSymbol};
  XChangeKeyboardMapping(Conexion(), libre, 2, nada, 1);
  Entrega();
}

}  // namespace

QString Falta() {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    return QStringLiteral("real input needs Qt's xcb platform on an X server");
  if (!Conexion()) return QStringLiteral("the X server on DISPLAY has no XTEST extension");
  return {};
}

bool A_La_Vista(const QWidget* w) {
  if (!w || !w->isVisible() || !w->isEnabled()) return false;
  QWidget* visto = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
  return visto && (visto == w || w->isAncestorOf(visto));
}

void Mueve(QWidget* w, const QPoint& punto) {
  if (!Lista() || !w) return;
  Sincroniza();
  Lleva_Puntero(w, punto);
}

void Clic(QWidget* w, const QPoint& punto, Qt::MouseButton boton) {
  if (Apunta(w, punto, true)) Pulsa(boton);
}

void Clic(QWidget* w) {
  if (w) Clic(w, w->rect().center());
}

void Doble_Clic(QWidget* w, const QPoint& punto) { Doble_Clic_En(w, punto, true); }

void Doble_Clic(QWidget* w) {
  if (w) Doble_Clic(w, w->rect().center());
}

void Suelta_Boton() {
  if (Lista()) Suelta();
}

void Despliega(QComboBox* caja) {
  if (!caja) return;
  QStyleOptionComboBox estilo;
  estilo.initFrom(caja);
  estilo.editable = caja->isEditable();
  Clic(caja, caja->style()->subControlRect(QStyle::CC_ComboBox, &estilo, QStyle::SC_ComboBoxArrow, caja).center());
}

bool Elige(QComboBox& caja, int i) {
  Despliega(&caja);
  QAbstractItemView& vista = *caja.view();
  if (!Hasta([&] { return vista.isVisible(); })) return false;
  const QModelIndex indice = vista.model()->index(i, caja.modelColumn(), vista.rootIndex());
  vista.scrollTo(indice);
  Clic(vista.viewport(), vista.visualRect(indice).center());
  return Hasta([&] { return !vista.isVisible(); }) && caja.currentIndex() == i;
}

void Arrastra(QWidget* w, const QPoint& desde, const QPoint& hasta) {
  if (!Apunta(w, desde, true)) return;
  XTestFakeButtonEvent(Conexion(), Button1, True, CurrentTime);
  Entrega();
  for (int paso = 1; paso <= 4; ++paso) Lleva_Puntero(w, desde + (hasta - desde) * paso / 4);
  XTestFakeButtonEvent(Conexion(), Button1, False, CurrentTime);
  Entrega();
}

QPoint Centro_Celda(ui::FlexGrid& grid, int fila, int columna) {
  if (!grid.RowIsVisible(fila)) grid.SetTopRow(std::max(grid.FixedRows(), fila));
  if (!grid.ColIsVisible(columna)) grid.SetLeftCol(std::max(grid.FixedCols(), columna));
  Sincroniza();
  const QRect celda(ui::TwipsAPixeles(grid.ColPos(columna)), ui::TwipsAPixeles(grid.RowPos(fila)),
                    ui::TwipsAPixeles(grid.ColWidth(columna)), ui::TwipsAPixeles(grid.RowHeight(fila)));
  // A cell the view cuts at its edge is clicked on the part the user sees: its centre may lie
  // beyond the view, where a click reaches another control or none.
  const QRect vista = celda.intersected(grid.viewport()->rect());
  return grid.viewport()->mapTo(&grid, (vista.isEmpty() ? celda : vista).center());
}

// On a cell, the click lands on whatever the form laid over it (its open editor) as a hand's does.
void Clic_Celda(ui::FlexGrid& grid, int fila, int columna) {
  Clic_En(&grid, Centro_Celda(grid, fila, columna), false);
}

void Doble_Clic_Celda(ui::FlexGrid& grid, int fila, int columna) {
  Doble_Clic_En(&grid, Centro_Celda(grid, fila, columna), false);
}

void Pega_Con_Menu(QWidget* w) {
  if (!w) return;
  Clic(w, w->rect().center(), Qt::RightButton);
  QMenu* menu = nullptr;
  Hasta([&] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && menu->isVisible();
  });
  if (!menu) {
    ADD_FAILURE() << "el clic derecho no abrió un menú";
    return;
  }
  const QString atajo = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && a->text().section(u'\t', 1) == atajo) {
      Clic(menu, menu->actionGeometry(a).center());
      Hasta([&] { return !QApplication::activePopupWidget(); });
      return;
    }
  ADD_FAILURE() << "el menú no ofrece pegar";
  menu->close();
}

void Tecla(int tecla, Qt::KeyboardModifiers mods) {
  if (!Lista()) return;
  const KeySym simbolo = Simbolo_De_Tecla(tecla);
  const KeyCode codigo = simbolo == NoSymbol ? 0 : Codigo(simbolo);
  if (!codigo) {
    ADD_FAILURE() << "el teclado no tiene la tecla " << tecla;
    return;
  }
  Sincroniza();
  Pulsa_Tecla(codigo, tecla == Qt::Key_Backtab ? mods | Qt::ShiftModifier : mods);
}

void Escribe(const QString& texto) {
  if (!Lista()) return;
  Sincroniza();
  for (const QChar c : texto) Escribe_Caracter(c);
}

void Cierra_Ventana(QWidget* w) {
  if (!Lista() || !w) return;
  Display* d = Conexion();
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(w->window()->winId());
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  Entrega();
}

}  // namespace zqv::pruebas::real
