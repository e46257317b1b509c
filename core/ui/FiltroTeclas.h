#pragma once
// The key filters of the text boxes, with their word: a key a box's set refuses is refused with a
// message that says what the box takes, never dropped in silence.
#include <QString>
#include <QStringView>

namespace zqv::ui {
class TextBox;
}

namespace zqv::core {

// The title of those refusals.
inline const QString kTituloCaracteres = QStringLiteral("Carácter no admitido");

// Valida_Caracter with its word: KeyAscii when the kind takes it; otherwise 0 and a message that
// says what the box takes ("\"#\" no se admite en este campo. Admite: letras (de la A a la Z, Ñ, Á,
// É, Í, Ó, Ú, Ü), números, espacios y los signos . &").
int Filtra_Caracter(int KeyAscii, int tipo);
// The same against a box's own set of accepted characters (upper case).
int Filtra_En_Conjunto(int KeyAscii, QStringView conjunto);

// For a Change handler of a box that holds upper case: its text in upper case, without its leading
// and trailing blanks when `recorta`, the caret where it stood among the characters kept, so that
// a key typed in the middle of the text stays there and the next goes after it. A text already so
// is left as it is, caret and all.
void Pasa_A_Mayusculas(ui::TextBox& caja, bool recorta = false);

// The message of a key refused by a box that takes `admite` (in the words of Descripcion_Caracteres).
void Avisa_Caracter_Rechazado(int KeyAscii, const QString& admite);

}  // namespace zqv::core
