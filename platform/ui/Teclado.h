#pragma once
// The forms see keys as the program always saw them: KeyPress gets the character's code in
// Windows-1252 (ñ = 241, Enter = 13, Backspace = 8, Esc = 27), KeyDown/KeyUp get the
// virtual-key code (Delete = 46, Down = 40) and a shift mask (1 Shift, 2 Ctrl, 4 Alt).
#include <QChar>
#include <QString>
#include <functional>
#include <Qt>

class QKeyEvent;
class QWidget;

namespace zqv::ui {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112;
constexpr int vbKeyF2 = 113;

constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Windows-1252 code of a character, or -1 when the code page has no such character.
int CodigoAnsi(QChar c);
// The character of a Windows-1252 code (0..255); undefined codes give U+FFFD.
QChar CaracterAnsi(int codigo);

// Virtual-key code of a Qt key (letters 65..90, digits 48..57, keypad digits 96..105,
// F1..F12 112..123); 0 for keys that have none.
int CodigoTecla(int teclaQt, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The Qt key of a virtual-key code, for events that code rewrites.
int TeclaQt(int codigoTecla);
int MascaraShift(Qt::KeyboardModifiers mods);

// KeyAscii of a key event: the Windows-1252 code of its text, or the control code of Enter,
// Backspace, Esc and Ctrl+letter; 0 when the event types no character.
int CodigoAsciiDeEvento(const QKeyEvent& e);

// Whether the event types a character that Windows-1252 has no code for ("ł", an emoji): no key
// filter could take it and the backup could not keep it, so it is refused with a message that
// names it. Returns true when it refused the key.
bool Rechaza_Caracter_Sin_Codigo(const QKeyEvent& e);

}  // namespace zqv::ui

#include <memory>

namespace zqv::ui {
// A copy of a key event that types the Windows-1252 code `ascii` instead, for handlers that
// rewrite KeyAscii (a lower-case letter turned to upper case, an apostrophe to an accent).
std::unique_ptr<QKeyEvent> EventoConCodigoAscii(const QKeyEvent& original, int ascii);

// Types the Windows-1252 character `ascii` into a control as the keyboard would: its KeyPress
// handlers see it first and may refuse it. The forms pass on this way the key that opened an
// editor, so the editor's own rules apply to it. While a Pegado_De_Apertura lives, the first
// control that takes text (a box, an editable combo) typed into gets the clipboard's paste instead
// of the key, through its own paste; a list still gets the key.
void Teclea_Caracter(QWidget& control, int ascii);

// While it lives, the key that opens a grid cell's editor stands for a paste on the closed cell.
class Pegado_De_Apertura {
 public:
  Pegado_De_Apertura();
  ~Pegado_De_Apertura();
  Pegado_De_Apertura(const Pegado_De_Apertura&) = delete;
  Pegado_De_Apertura& operator=(const Pegado_De_Apertura&) = delete;
};

// The message that refuses a character without a Windows-1252 code.
void Avisa_Caracter_Sin_Codigo(const QString& caracter);
}  // namespace zqv::ui
