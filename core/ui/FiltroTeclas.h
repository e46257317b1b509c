#pragma once
// The key filters of the text boxes, with their word: a key a box's set refuses is refused with a
// message that says what the box takes, never dropped in silence.
#include <QString>
#include <QStringView>

namespace zqv::core {

// The title of those refusals.
inline const QString kTituloCaracteres = QStringLiteral("Carácter no admitido");

// Valida_Caracter with its word: KeyAscii when the kind takes it; otherwise 0 and a message that
// says what the box takes ("\"#\" no se admite en este campo. Admite: letras, números, espacios y
// los signos . &").
int Filtra_Caracter(int KeyAscii, int tipo);
// The same against a box's own set of accepted characters (upper case).
int Filtra_En_Conjunto(int KeyAscii, QStringView conjunto);

// The message of a key refused by a box that takes `admite` (in the words of Descripcion_Caracteres).
void Avisa_Caracter_Rechazado(int KeyAscii, const QString& admite);

}  // namespace zqv::core
