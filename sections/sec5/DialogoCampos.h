#pragma once
// The Section V pop-ups that edit one cell through a few text fields whose values the cell joins
// with "," and ":" (a service provider, an address): the keys of their fields.
#include <functional>

#include "dialogs/DialogoLista.h"

namespace zqv::sec5 {

class DialogoCampos : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  using DialogoLista::DialogoLista;

 protected:
  // A field before the last: Escape closes, Enter is left to the dialog, other keys pass the
  // filter that keeps the separators out.
  void Campo_KeyPress(int& KeyAscii);
  // The last field: Escape closes; Enter moves the caller's grid on with `avanza` and closes;
  // other keys as in the other fields.
  void Ultimo_Campo_KeyPress(int& KeyAscii, const std::function<void()>& avanza);
};

}  // namespace zqv::sec5
