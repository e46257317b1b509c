#pragma once
// Small text and number routines of the service client: fixed-width numbers, the decimal
// separator, decimal rounding, XML names and substring searches. Positions are 1-based and 0 means
// "not found", as the client's readers count them.
#include <QChar>
#include <QString>
#include <QVariant>

namespace zqv::servicioweb {

// A number as text of `ancho` characters with up to `decimales` decimals, right-aligned with blanks
// (or cut to its first `ancho` characters). When the number does not fit, fewer decimals are kept,
// and then the integer part is rounded to tens, hundreds... A value that already holds text comes
// back unchanged. With `localiza` the decimal separator is always ".".
QString Numero_A_Texto(const QVariant& valor, short ancho, short decimales, bool localiza);
QString Numero_A_Texto_Local(const QVariant& valor, short ancho, short decimales);

// Exchanges the decimal separator `de` for `a` in `texto` (and the grouping characters with it);
// "W" stands for the system's separator. Changes `texto` and also returns it.
QString Cambia_Separador_Decimal(const QString& de, const QString& a, QString& texto);

// The decimal separator of the locale in use.
QChar Separador_Decimal_Sistema();

// Rounds to `decimales` places, halves upward (2.5 gives 3, -2.5 gives -2); negative decimals round
// to tens, hundreds and so on.
double Redondea_Decimales(double valor, int decimales);

// The part of an XML name after its last ":".
QString Quita_Prefijo_Espacio_Nombres(const QString& nombre);

// Carriage return and line feed.
QString Fin_De_Linea();

// Case-sensitive searches; `inicio` 0 means from the start (forward) or from the end (backward).
int Busca_Texto(const QString& texto, const QString& buscado, int inicio = 0);
int Busca_Texto_Inverso(const QString& texto, const QString& buscado, int inicio = 0);

// The text without its trailing blanks.
QString Sin_Blancos_Finales(const QString& texto);

}  // namespace zqv::servicioweb
