#pragma once
// The one reader of the numbers a user types into a cell, an editor or a box, and the one writer
// of numbers into grids and printed pages. "." is the decimal point; "," only groups thousands in
// threes ("7,500", "1,234,567.5"), never stands for the point; letters, a second point and a sign
// where none is admitted are refused. What cannot be read is refused with a message in the
// program's own words, never read as another number or as 0.
#include <QString>
#include <QVariant>
#include <optional>

namespace zqv::core {

// The significant digits a number may have: a double keeps fifteen of them exactly, so a longer
// number would be stored, shown, printed and backed up as another one.
constexpr int kCifrasSignificativas = 15;

struct NumeroLeido {
  enum Estado { Vacio, Valido, Invalido };
  Estado estado = Vacio;
  double valor = 0;
  // The text as typed without blanks and thousands commas ("7500" for " 7,500"), when valid.
  QString texto;
  // Why the text is refused, when invalid.
  QString mensaje;
  bool Es_Valido() const { return estado == Valido; }
  bool Es_Vacio() const { return estado == Vacio; }
};

// A whole typed number: blanks around it, a leading "-" only when `admiteSigno`, digits with at
// most one "." and thousands commas in groups of three, at most kCifrasSignificativas significant
// digits. A text of blanks is Vacio.
NumeroLeido Lee_Numero(const QString& texto, bool admiteSigno = false);

// What a writer stores for a typed text: Null for a blank, the number for one that reads. A text
// that does not read raises ErrorSistema 13 with its refusal and `campo`, so nothing is ever stored
// as another number than the one typed.
QVariant Valor_Numero(const QString& texto, const QString& campo, bool admiteSigno = false);
// The same as an optional number: nullopt for a blank.
std::optional<double> Numero_Opcional(const QString& texto, const QString& campo, bool admiteSigno = false);
// The same for the columns that have always stored a blank as 0.
double Numero_O_Cero(const QString& texto, const QString& campo, bool admiteSigno = false);
// What a text column that holds a number or a mark ("N", "NA", "ND") stores for a typed text:
// Null for a blank, a number as Texto_Numero writes it ("7,500" as "7500", ".5" as "0.5"), so that
// every reader of the stored text finds the number typed, and any other text as typed.
QVariant Texto_Numero_O_Marca(const QString& texto);

// The refusal of a text being typed: empty while the text can still be completed into a number
// ("", "-", ".", "7," and "1,5" can), otherwise the message that refuses the key that made it.
QString Rechazo_Numero_Parcial(const QString& texto, bool admiteSigno = false);

// A number in plain decimals with "." as the point and no exponent, to fifteen significant digits
// without trailing zeros: 0.00005 gives "0.00005", 1e20 "100000000000000000000", 2.0 "2". A value
// exactly halfway between two such numbers goes to the one farther from zero. Empty for a value
// that is not finite.
QString Texto_Numero(double valor);
// The same to at most `digitos` significant digits (1 to 17: 15 for doubles, 7 for singles),
// written into `destino`, which takes kLargoNumeroPlano characters; returns how many were written,
// none for a value that is not finite. Texto_Numero and the backup's lines are both written by it.
constexpr int kLargoNumeroPlano = 400;
qsizetype Escribe_Numero_Plano(char* destino, double valor, int digitos = kCifrasSignificativas);
// A stored number as a grid shows it: Null as the empty text, anything else as Texto_Numero.
QString Texto_Numero(const QVariant& valor);

}  // namespace zqv::core
