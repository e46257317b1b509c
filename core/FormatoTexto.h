#pragma once
// Number formatting and the small text utilities that forms, the backup writer and the restore share.
// None of them touches the database.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace zqv::core {

// The line break of the program's messages and of the multi-line texts it keeps (a carriage
// return and a line feed), and the lone carriage return that some messages break at.
inline const QString kSaltoLinea = QStringLiteral("\r\n");
inline const QString kRetornoCarro = QStringLiteral("\r");

// A number as a box or a stored field may hold it: blanks around it, an optional sign, digits with
// at most one "." and an optional exponent (e or E, optional sign, digits); the value must be finite.
bool Es_Numerico(const QString& texto);

// The leading number of a setting or of a value already stored (a database field, a restored
// line), read the way those have always been read: blanks, tabs and line feeds are skipped wherever they stand, a sign may lead,
// digits with one "." and an exponent (E or D) follow, "&H" and "&O" introduce hexadecimal and octal;
// the first other character ends the number. 0 when no number leads. Never for what a user types:
// "7,500" would give 7. A typed number is read by Lee_Numero (core/LecturaNumeros.h).
double Val_Guardado(const QString& texto);
// A stored field the same way: Null is 0, a number its value, a text its leading number.
double Val_Guardado(const QVariant& valor);

// A whole number held as text, as the 16-bit integers of the report state take it: a text that is
// not a whole number raises ErrorSistema 13, one outside -32768..32767 raises 6. The caller trims.
short Entero_Corto(const QString& texto);

// The whole part of a number (its fraction dropped, as a conversion to an integer drops it) when
// it lies between `minimo` and `maximo`; nullopt for NaN, an infinity or a number outside, which
// no integer of the range holds.
std::optional<qint64> Entero_En_Rango(double valor, qint64 minimo, qint64 maximo);
// The same where the rule refuses such a number: outside the range raises ErrorSistema 6.
qint64 Entero_O_Desbordamiento(double valor, qint64 minimo, qint64 maximo);
// A stored or grid-held key, code or process number read by Val_Guardado as the 32-bit integers
// that hold them: its whole part, and ErrorSistema 6 for one no such integer holds.
int Entero_Guardado(const QString& texto);
int Entero_Guardado(const QVariant& valor);
// The number after `n` for a new row's key; past the 32-bit integers raises ErrorSistema 6.
int Entero_Siguiente(int n);

// Rewrites a numeric text as sign, integer digits, "." and decimals. A negative digitosEnteros sets
// no limit (otherwise a longer integer part gives the empty text); a negative decimales keeps the
// decimals as typed, 0 drops them, more pads or cuts them (never rounds). Exponent notation comes back
// in plain digits and ignores both limits. Empty or non-numeric text gives the empty text.
QString Formatea_Numero(const QString& texto, int digitosEnteros, int decimales);

// Writes a number given with "E+" or "E-" (upper case) in plain decimals; any other numeric text comes
// back unchanged, a non-numeric one as the empty text.
QString Quita_Notacion_Cientifica(const QString& texto);

// A coordinate as the range checks compare it, DDMM: the whole degrees and then the whole minutes,
// each written with at least two digits ("1903" for 19° 3'). The caller reads the text as a number.
QString Texto_DDMM(qint64 grados, qint64 minutos);

// Comparison key of a name: trimmed, lower case, without blanks, "/", "-", "." and ",", and with
// á é í ó ú made a e i o u (ñ and ü stay).
QString Normaliza_Texto(const QString& texto);
// The same, also storing the result back into *texto.
QString Normaliza_Texto(QString* texto);

// With modo 1, texto without its apostrophes; with any other modo, the empty text.
QString Quita_Apostrofos(const QString& texto, int modo);

// Appends agregado to cadena, with separador between when cadena was not empty; an empty agregado
// leaves cadena as it is.
void Agrega_Con_Separador(QString& cadena, const QString& agregado,
                          const QString& separador = QStringLiteral(", "));

// From the last "." of archivo to its end, in lower case; empty when archivo holds no ".".
QString Obten_Extension(const QString& archivo);

// The code of a list item "code     description": the item, trimmed, up to its first blank; the
// whole trimmed item when it holds none.
QString Codigo_De_Elemento(const QString& item);

// The grids' empty cell: a single blank.
inline const QString kCeldaVacia = QStringLiteral(" ");
// A grid cell's text for a value: kCeldaVacia for the empty text, any other text unchanged.
QString O_Blanco(const QString& texto);

// The hydrological region where none applies, in the water tables: the key a row stores and what
// its region cell and the region lists show for it.
inline const QString kClaveRegionNoAplica = QStringLiteral("NA");
inline const QString kRegionNoAplica = QStringLiteral("No aplica");

// Cell `col` of a row held as texts; the empty text for a cell the row does not reach.
QString Celda(const QStringList& fila, int col);
QString Celda(const std::vector<QString>& fila, int col);

}  // namespace zqv::core
