#pragma once
// The events every control raises, declared once. A control class writes them under its
// `signals:` with its own events after them:
//
//   signals:
//    ZQV_EVENTOS_CONTROL
//    void Change();
//
// ZQV_EVENTOS_BASICOS is the set without Click, for a control whose Click carries an argument.
// moc expands these macros, so the signals are the class's own as if written out.

// Double click, focus, keys and mouse.
#define ZQV_EVENTOS_BASICOS                                \
  void DblClick();                                         \
  void GotFocus();                                         \
  void LostFocus();                                        \
  void KeyDown(int& KeyCode, int Shift);                   \
  void KeyPress(int& KeyAscii);                            \
  void KeyUp(int& KeyCode, int Shift);                     \
  void MouseDown(int Button, int Shift, float X, float Y); \
  void MouseUp(int Button, int Shift, float X, float Y);   \
  void MouseMove(int Button, int Shift, float X, float Y);

// Those and Click.
#define ZQV_EVENTOS_CONTROL \
  void Click();             \
  ZQV_EVENTOS_BASICOS
