#pragma once
// The number boxes of the grids and forms read what is typed with the one reader of
// core/LecturaNumeros: a key that no later key could turn into a number is refused where it is
// typed, a text that is not a number is refused before the editor is left, and a cell that does
// not hold one is refused before it is stored. Every refusal says why in a message, and none
// leaves another number in the box.
#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

#include "core/LecturaNumeros.h"

namespace zqv::ui {
class FlexGrid;
class TextBox;
}  // namespace zqv::ui

namespace zqv::core {

// What a number box or column takes besides a plain number.
struct ReglaNumero {
  bool admiteSigno = false;
  // The largest value it takes (a percentage 100, the hours of a year 8784).
  double maximo = std::numeric_limits<double>::infinity();
  // Whole texts taken instead of a number ("ND" not available), in upper case.
  QStringList codigos = {};
  // A count: no decimal point.
  bool entero = false;
  // A quantity that must not be zero; a zero is refused once the whole text is typed, so "0.5"
  // can still be typed through its leading "0".
  bool distintoDeCero = false;
  // The smallest value it takes, judged once the whole number is typed (a year from 1801).
  double minimo = -std::numeric_limits<double>::infinity();
  // What the box holds, as its refusals name it in place of "La cantidad" (a count of events is
  // no quantity); empty for a quantity.
  QString nombre = {};
};

// The title of the refusals.
inline const QString kTituloCantidad = QStringLiteral("Verifique la cantidad");
// The property a box that has filtered a key as a number carries (true).
inline constexpr char kPropiedadNumero[] = "zqvCajaNumero";

// The text a box would hold after the key: the character in place of its selection.
QString Texto_Con_Tecla(const ui::TextBox& caja, int KeyAscii);

// Empty when `texto` is a number (or one of the rule's codes) the rule takes, or with `parcial`
// the beginning of one; else the reason it is refused.
QString Rechazo_Numero(const QString& texto, const ReglaNumero& regla, bool parcial);

// For a KeyPress handler of a number box: Backspace, Enter, Escape and control keys pass as they
// are. A key that makes the box's text something no later key could turn into what the rule
// takes is shown its reason: every such key, also one typed after the text was refused already,
// which is told the key's own reason where the key alone is refused (a letter) and the text's
// otherwise. A letter is then discarded (KeyAscii 0): no number holds one. Any other such key
// still goes in: the box keeps the whole text typed, which Confirma_Numero and
// Revisa_Numeros_Grid then refuse, so a refusal never leaves another number behind. The box's
// length limit gives way to a number being typed. Returns whether the text with the key can still
// become a number.
bool Filtra_Tecla_Numero(ui::TextBox& caja, int& KeyAscii, const ReglaNumero& regla = {});

// A number box outside the grids (a page's or a pop-up's): its keys go through
// Filtra_Tecla_Numero; left holding text the rule does not take, it says why and keeps the text
// (the save refuses it with Revisa_Caja_Numero); a number written with thousands commas is
// rewritten without them.
void Ata_Caja_Numero(ui::TextBox& caja, const ReglaNumero& regla);
// Before a save: a box whose text the rule does not take is refused with its reason under
// `titulo`; the box gets the focus with its text selected, and false.
bool Revisa_Caja_Numero(ui::TextBox& caja, const ReglaNumero& regla, const QString& titulo = kTituloCantidad);

// For a KeyPress handler of a cell that takes only a mark (`marca`, "X"): control keys pass, the
// mark passes in either case; any other key is discarded with a message that says what the cell
// takes. Returns whether it passed.
bool Filtra_Tecla_Marca(int& KeyAscii, QChar marca);

// Before a number editor is left by Enter or Tab: a text that is not what the rule takes is
// refused with its reason and the box keeps it, selected, with the focus (false). A number typed
// with thousands commas is rewritten without them, a code in upper case; an empty box passes.
bool Confirma_Numero(ui::TextBox& caja, const ReglaNumero& regla = {});

// Before a save: every cell of `columnas` from `primeraFila` down that holds text must be what the
// rule takes. The first that is not becomes the current cell and is refused, with its text and
// the reason, under `titulo`; false then.
bool Revisa_Numeros_Grid(ui::FlexGrid& grid, int primeraFila, const std::vector<int>& columnas,
                         const QString& titulo, const ReglaNumero& regla = {});

}  // namespace zqv::core
