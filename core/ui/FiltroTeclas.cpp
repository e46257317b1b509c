/*
 * Turns a key the character rules refuse into 0 plus a message, and rewrites a box's text in upper
 * case while keeping the caret in place. Both filters validate first, then warn, then return the
 * validator's result.
 */
#include "core/ui/FiltroTeclas.h"

#include <algorithm>

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::core {

int Filtra_Caracter(int KeyAscii, int tipo) {
  const int pasa = Valida_Caracter(KeyAscii, tipo);
  // A refused code below 32, such as Backspace (8), still returns 0 but shows no message.
  if (pasa == 0 && KeyAscii >= 32) Avisa_Caracter_Rechazado(KeyAscii, Descripcion_Caracteres(tipo));
  return pasa;
}

int Filtra_En_Conjunto(int KeyAscii, QStringView conjunto) {
  const int pasa = Valida_En_Conjunto(KeyAscii, conjunto);
  if (pasa == 0 && KeyAscii >= 32) Avisa_Caracter_Rechazado(KeyAscii, Descripcion_Conjunto(conjunto));
  return pasa;
}

void Pasa_A_Mayusculas(ui::TextBox& caja, bool recorta) {
  const QString texto = caja.Text();
  const QString nuevo = recorta ? Recorta_Blancos(texto).toUpper() : texto.toUpper();
  // Also stops the repetition if SetText below raises Change again.
  if (nuevo == texto) return;
  // The characters before the caret, made over as the whole text is, are those before it after.
  QString antes = texto.left(caja.cursorPosition()).toUpper();
  if (recorta) {
    qsizetype blancos = 0;
    while (blancos < antes.size() && antes.at(blancos) == u' ') ++blancos;
    antes.remove(0, blancos);
  }
  caja.SetText(nuevo);
  // With `recorta`, "  ab c" and the caret at 4 give "AB" before it, so the caret lands at 2; the
  // minimum covers a caret within trimmed trailing blanks.
  caja.SetSelStart(int(std::min(antes.size(), nuevo.size())));
}

void Avisa_Caracter_Rechazado(int KeyAscii, const QString& admite) {
  const QString tecla = KeyAscii == 32 ? QStringLiteral("El espacio")
                                       : QStringLiteral("\"%1\"").arg(ui::CaracterAnsi(KeyAscii));
  ui::MsgBox(QStringLiteral("%1 no se admite en este campo. Admite: %2").arg(tecla, admite), ui::vbExclamation,
             kTituloCaracteres);
}

}  // namespace zqv::core
