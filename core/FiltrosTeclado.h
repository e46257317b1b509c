#pragma once
// Key filters of the text boxes. Key codes are Windows-1252 codes, as the boxes' KeyPress handlers
// receive them (241 for ñ); 0 means the key is discarded.
#include <QString>
#include <QStringView>

namespace zqv::core {

constexpr int kTeclaRetroceso = 8;
constexpr int kTeclaEnter = 13;
constexpr int kTeclaEscape = 27;

// Whether a key pressed on a grid cell opens its editor: Enter, or any key that types a character
// other than the blank (which ticks the cells that take a mark): a letter of any kind, a figure, a
// sign. The editor's own rules then take the key or say why not, so that no first key is dropped
// in silence: a key that opened nothing left "&B" as "B" and "-3" as 3.
bool Abre_Editor_Celda(int KeyAscii);

// The characters a kind accepts, upper case only; empty for a kind without a set (8, 9, outside 0..15).
QString Caracteres_Validos(int tipo);

// Upper case of a Windows-1252 code as that code page has it (241 ñ gives 209 Ñ); other codes unchanged.
int Mayuscula_Ansi(int codigo);
// The key's character in upper case, as a text to look up in a set of accepted characters.
QString Mayuscula(int KeyAscii);

// What a kind takes, in the program's words, to end "Este campo solo admite …": "letras (de la A a
// la Z, Ñ, Á, É, Í, Ó, Ú, Ü), números, espacios y los signos . &", its letters named so that a
// letter it refuses is seen to be none of them. Empty for a kind without a set.
QString Descripcion_Caracteres(int tipo);
// The same for a box's own set of accepted characters (upper case).
QString Descripcion_Conjunto(QStringView conjunto);

// Returns KeyAscii when the kind accepts it (the typed case is kept), else 0. Backspace, Enter and
// Escape pass under every kind. Handlers write `KeyAscii = Valida_Caracter(KeyAscii, tipo);`.
int Valida_Caracter(int KeyAscii, int tipo);
// The same against a box's own set of accepted characters (upper case).
int Valida_En_Conjunto(int KeyAscii, QStringView conjunto);

}  // namespace zqv::core
