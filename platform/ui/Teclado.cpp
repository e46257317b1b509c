/*
 * Translates between Qt's key events and the numeric codes the forms work with, in both
 * directions: characters to and from Windows-1252 codes, and keys to and from key codes. A typed
 * key is read with CodigoAsciiDeEvento, and a code that was changed or made up becomes an event
 * again through EventoConCodigoAscii. Teclea_Caracter uses the latter to type into a control,
 * unless a paste is pending; that state is one flag shared by the whole program, set while a
 * Pegado_De_Apertura lives.
 */
#include "platform/ui/Teclado.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <array>

#include "platform/ui/Control.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::ui {

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five codes the page leaves undefined.
constexpr std::array<char16_t, 32> kAltos = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                             0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

// Gives the Windows-1252 code of a character, or -1 when the page has none. Below 0x80 and from
// 0xA0 to 0xFF the code equals the Unicode value; the rest is searched in kAltos, where U+20AC
// sits at index 0 and so gives 128.
int CodigoAnsi(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (size_t i = 0; i < kAltos.size(); ++i)
    if (kAltos[i] != 0 && kAltos[i] == u) return int(0x80 + i);
  return -1;
}

// The inverse of CodigoAnsi. Codes outside 0 to 255 and the undefined ones, such as 129, give the
// replacement character, which CodigoAnsi in turn answers with -1.
QChar CaracterAnsi(int codigo) {
  if (codigo < 0 || codigo > 255) return QChar(QChar::ReplacementCharacter);
  if (codigo >= 0x80 && codigo < 0xA0) {
    const char16_t u = kAltos[size_t(codigo - 0x80)];
    return u ? QChar(u) : QChar(QChar::ReplacementCharacter);
  }
  return QChar(char16_t(codigo));
}

int CodigoTecla(int teclaQt, Qt::KeyboardModifiers mods) {
  if (teclaQt >= Qt::Key_A && teclaQt <= Qt::Key_Z) return 65 + (teclaQt - Qt::Key_A);
  // Qt gives a digit the same key on both parts of the keyboard, and only the modifier tells them
  // apart: 5 is 53 on the main row and 101 on the keypad.
  if (teclaQt >= Qt::Key_0 && teclaQt <= Qt::Key_9)
    return (mods & Qt::KeypadModifier) ? 96 + (teclaQt - Qt::Key_0) : 48 + (teclaQt - Qt::Key_0);
  if (teclaQt >= Qt::Key_F1 && teclaQt <= Qt::Key_F12) return 112 + (teclaQt - Qt::Key_F1);
  switch (teclaQt) {
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is the same Tab, and the Shift shows only
    // in MascaraShift.
    case Qt::Key_Backtab:
      return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Shift:
      return vbKeyShift;
    case Qt::Key_Control:
      return vbKeyControl;
    case Qt::Key_Alt:
      return vbKeyMenu;
    case Qt::Key_Escape:
      return vbKeyEscape;
    case Qt::Key_Space:
      return vbKeySpace;
    case Qt::Key_PageUp:
      return vbKeyPageUp;
    case Qt::Key_PageDown:
      return vbKeyPageDown;
    case Qt::Key_End:
      return vbKeyEnd;
    case Qt::Key_Home:
      return vbKeyHome;
    case Qt::Key_Left:
      return vbKeyLeft;
    case Qt::Key_Up:
      return vbKeyUp;
    case Qt::Key_Right:
      return vbKeyRight;
    case Qt::Key_Down:
      return vbKeyDown;
    case Qt::Key_Insert:
      return vbKeyInsert;
    case Qt::Key_Delete:
      return vbKeyDelete;
    default:
      // 0 stands for a key without a code here.
      return 0;
  }
}

// The way back from CodigoTecla, though not an exact one: 53 and 101 both give Key_5, so the
// keypad origin is lost, and vbKeyReturn always gives Key_Return, never Key_Enter.
int TeclaQt(int codigoTecla) {
  if (codigoTecla >= 65 && codigoTecla <= 90) return Qt::Key_A + (codigoTecla - 65);
  if (codigoTecla >= 48 && codigoTecla <= 57) return Qt::Key_0 + (codigoTecla - 48);
  if (codigoTecla >= 96 && codigoTecla <= 105) return Qt::Key_0 + (codigoTecla - 96);
  if (codigoTecla >= 112 && codigoTecla <= 123) return Qt::Key_F1 + (codigoTecla - 112);
  switch (codigoTecla) {
    case vbKeyBack:
      return Qt::Key_Backspace;
    case vbKeyTab:
      return Qt::Key_Tab;
    case vbKeyReturn:
      return Qt::Key_Return;
    case vbKeyShift:
      return Qt::Key_Shift;
    case vbKeyControl:
      return Qt::Key_Control;
    case vbKeyMenu:
      return Qt::Key_Alt;
    case vbKeyEscape:
      return Qt::Key_Escape;
    case vbKeySpace:
      return Qt::Key_Space;
    case vbKeyPageUp:
      return Qt::Key_PageUp;
    case vbKeyPageDown:
      return Qt::Key_PageDown;
    case vbKeyEnd:
      return Qt::Key_End;
    case vbKeyHome:
      return Qt::Key_Home;
    case vbKeyLeft:
      return Qt::Key_Left;
    case vbKeyUp:
      return Qt::Key_Up;
    case vbKeyRight:
      return Qt::Key_Right;
    case vbKeyDown:
      return Qt::Key_Down;
    case vbKeyInsert:
      return Qt::Key_Insert;
    case vbKeyDelete:
      return Qt::Key_Delete;
    default:
      return Qt::Key_unknown;
  }
}

// Modifiers other than these three, the keypad one among them, are left out of the mask.
int MascaraShift(Qt::KeyboardModifiers mods) {
  int m = 0;
  if (mods & Qt::ShiftModifier) m |= vbShiftMask;
  if (mods & Qt::ControlModifier) m |= vbCtrlMask;
  if (mods & Qt::AltModifier) m |= vbAltMask;
  return m;
}

// Gives the character code a key press types, or 0 when it types none. Return, Backspace and
// Escape are decided by the key, before modifiers or text are looked at, so they give the same
// code with Ctrl held.
int CodigoAsciiDeEvento(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Escape:
      return vbKeyEscape;
    default:
      break;
  }
  // Ctrl+letter types its control code (Ctrl+C = 3, Ctrl+V = 22), as the forms expect.
  if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
    return 1 + (e.key() - Qt::Key_A);
  const QString t = e.text();
  if (t.isEmpty()) return 0;
  // Only the first UTF-16 unit of the text counts. A character outside the code page also ends as
  // 0, just like a key without text; Rechaza_Caracter_Sin_Codigo is what tells the two apart.
  const int c = CodigoAnsi(t.at(0));
  return c < 0 ? 0 : c;
}

}  // namespace zqv::ui

namespace zqv::ui {

// Builds a new event that types the given code, keeping the original's type, repeat flag and
// count. The caller owns it. For 97 the key is Key_A and the text "a": the key ignores case, and
// the text carries it.
std::unique_ptr<QKeyEvent> EventoConCodigoAscii(const QKeyEvent& original, int ascii) {
  int tecla = Qt::Key_unknown;
  QString texto;
  switch (ascii) {
    case vbKeyReturn:
      tecla = Qt::Key_Return;
      texto = QStringLiteral("\r");
      break;
    case vbKeyBack:
      tecla = Qt::Key_Backspace;
      texto = QStringLiteral("\b");
      break;
    case vbKeyEscape:
      tecla = Qt::Key_Escape;
      texto = QString(QChar(27));
      break;
    default: {
      const QChar c = CaracterAnsi(ascii);
      texto = QString(c);
      const QChar u = c.toUpper();
      // Other characters, such as ñ (241), keep Key_unknown and reach the control through their
      // text alone.
      if (u >= QLatin1Char('A') && u <= QLatin1Char('Z'))
        tecla = Qt::Key_A + (u.unicode() - 'A');
      else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        tecla = Qt::Key_0 + (c.unicode() - '0');
      else if (c == QLatin1Char(' '))
        tecla = Qt::Key_Space;
      break;
    }
  }
  // Only Shift survives: a rewritten key must not turn into a shortcut.
  const Qt::KeyboardModifiers mods = original.modifiers() & Qt::ShiftModifier;
  return std::make_unique<QKeyEvent>(original.type(), tecla, mods, texto, original.isAutoRepeat(),
                                     ushort(original.count()));
}

// True when the key types a character with no code, after the user has been told. Keys without
// text and control characters below 32 pass, since they write nothing that would have to be
// stored.
bool Rechaza_Caracter_Sin_Codigo(const QKeyEvent& e) {
  const QString t = e.text();
  if (t.isEmpty() || t.at(0).unicode() < 32 || CodigoAnsi(t.at(0)) >= 0) return false;
  Avisa_Caracter_Sin_Codigo(t);
  return true;
}

void Avisa_Caracter_Sin_Codigo(const QString& caracter) {
  // The style has an OK button alone, so while a MensajesEnEspera lives this warning is held and
  // not shown at once.
  MsgBox(QStringLiteral("No se puede escribir \"%1\": el sistema solo guarda letras del español, dígitos y "
                        "los signos de uso común.")
             .arg(caracter),
         vbExclamation, QStringLiteral("Verifique el texto"));
}

namespace {
// A paste on a closed cell waiting for the editor the cell opens.
bool g_pegadoPendiente = false;

// A combo box counts only when editable, since otherwise it has no text field to paste into.
bool Toma_Texto(QWidget& control) {
  if (qobject_cast<QLineEdit*>(&control) || qobject_cast<QPlainTextEdit*>(&control)) return true;
  auto* combo = qobject_cast<QComboBox*>(&control);
  return combo && combo->isEditable();
}
}  // namespace

Pegado_De_Apertura::Pegado_De_Apertura() { g_pegadoPendiente = true; }
// Clears the flag even if no control took the paste, so that a character typed later is not turned
// into one.
Pegado_De_Apertura::~Pegado_De_Apertura() { g_pegadoPendiente = false; }

// Types one character into the control as a key press and its release, both delivered before
// returning. With a paste pending and a control that takes text, it sends Ctrl+V instead and ascii
// is not used.
void Teclea_Caracter(QWidget& control, int ascii) {
  if (g_pegadoPendiente && Toma_Texto(control)) {
    // Cleared before sending, so the paste happens once even if handling it leads back here.
    g_pegadoPendiente = false;
    // Handling the key press may delete the control, so the release is sent only if it still
    // exists.
    QPointer<QWidget> vivo(&control);
    // Built by hand because EventoConCodigoAscii drops Ctrl, and code 22 would not arrive as
    // Ctrl+V.
    QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QCoreApplication::sendEvent(&control, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    if (vivo) QCoreApplication::sendEvent(vivo, &soltada);
    return;
  }
  const QKeyEvent base(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
  const auto pulsada = EventoConCodigoAscii(base, ascii);
  QCoreApplication::sendEvent(&control, pulsada.get());
  QKeyEvent soltada(QEvent::KeyRelease, pulsada->key(), pulsada->modifiers(), pulsada->text());
  QCoreApplication::sendEvent(&control, &soltada);
}

}  // namespace zqv::ui
