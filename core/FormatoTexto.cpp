/*
 * Turns stored or typed text into numbers and numbers back into plain decimal text, with small
 * helpers for comparing, joining and cutting texts. Reading comes in two strengths: Es_Numerico
 * and Entero_Corto judge the whole text, while Val_Guardado takes the leading number and gives 0
 * when there is none. Whole numbers from Val_Guardado then pass one range check that raises
 * ErrorSistema (6). Formatting works on the digits as text, so no precision is lost through a
 * double; Formatea_Numero and Quita_Notacion_Cientifica call each other to expand exponents.
 */
#include "core/FormatoTexto.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "core/ErrorSistema.h"

namespace zqv::core {

namespace {

// No plain form of a finite double needs more zeros than this; a longer exponent can only come
// from a typed text such as 0E+999999999, which must not turn into a gigabyte of zeros.
constexpr int kExponenteMaximo = 4096;

QString DigitosIniciales(const QString& texto) {
  qsizetype n = 0;
  while (n < texto.size() && texto.at(n) >= u'0' && texto.at(n) <= u'9') ++n;
  return texto.left(n);
}

}  // namespace

// The pattern admits only a decimal point, so "1,5" is refused; the conversion after it refuses
// well-formed numbers too large for a double, such as "1e999".
bool Es_Numerico(const QString& texto) {
  static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
  const QString t = texto.trimmed();
  if (!forma.match(t).hasMatch()) return false;
  bool ok = false;
  const double valor = t.toDouble(&ok);
  return ok && std::isfinite(valor);
}

// Blanks are dropped wherever they stand and reading stops at the first character that cannot
// continue the number: "1 234 kg" gives 1234.
double Val_Guardado(const QString& texto) {
  QString t;
  t.reserve(texto.size());
  for (QChar c : texto)
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') t.append(c);
  if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
      t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
    const int base = t.at(1).toUpper() == u'H' ? 16 : 8;
    qsizetype n = 2;
    while (n < t.size() && QStringLiteral("0123456789ABCDEF").left(base).contains(t.at(n).toUpper())) ++n;
    bool ok = false;
    // A prefix without digits, or a value beyond a signed 64-bit integer, fails here and gives 0.
    // "&HFFFFFFFF" ends as -1, "&HFFFF" as 65535.
    const qint64 v = t.mid(2, n - 2).toLongLong(&ok, base);
    if (!ok) return 0;
    // Hexadecimal of up to eight digits reads as a signed 32-bit number, as the settings expect.
    return n - 2 <= 8 && base == 16 ? double(qint32(quint32(v))) : double(v);
  }
  qsizetype n = 0;
  if (n < t.size() && (t.at(n) == u'-' || t.at(n) == u'+')) ++n;
  const qsizetype inicioDigitos = n;
  while (n < t.size() && t.at(n).isDigit()) ++n;
  if (n < t.size() && t.at(n) == u'.') {
    ++n;
    while (n < t.size() && t.at(n).isDigit()) ++n;
  }
  // At least one digit is needed: a lone sign, a lone point or "-." gives 0, while ".5" goes on.
  if (n == inicioDigitos || (n == inicioDigitos + 1 && t.at(inicioDigitos) == u'.')) return 0;
  QString numero = t.left(n);
  if (n < t.size() && (t.at(n).toUpper() == u'E' || t.at(n).toUpper() == u'D')) {
    qsizetype m = n + 1;
    if (m < t.size() && (t.at(m) == u'-' || t.at(m) == u'+')) ++m;
    const qsizetype inicioExponente = m;
    while (m < t.size() && t.at(m).isDigit()) ++m;
    if (m > inicioExponente) numero += u'e' + t.mid(n + 1, m - n - 1);
  }
  bool ok = false;
  const double v = numero.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0;
}

// Numeric types skip the text round trip, and true counts as 1; other types are read through their
// text form.
double Val_Guardado(const QVariant& valor) {
  if (valor.isNull()) return 0;
  switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
      return valor.toDouble();
    default:
      return Val_Guardado(valor.toString());
  }
}

// Unlike Entero_Guardado, this takes no partial number: "" and "12.5" raise 13, and "40000" raises
// 6.
short Entero_Corto(const QString& texto) {
  bool ok = false;
  const qlonglong valor = texto.toLongLong(&ok);
  if (!ok) throw ErrorSistema::TiposNoCoinciden();
  if (valor < -32768 || valor > 32767) throw ErrorSistema::Desbordamiento();
  return short(valor);
}

std::optional<qint64> Entero_En_Rango(double valor, qint64 minimo, qint64 maximo) {
  // Compared as doubles only within -2^63..2^63, both exact, so the conversion below is defined.
  constexpr double kLimite = 9223372036854775808.0;
  const double entero = std::trunc(valor);
  // Written as a negated test so that NaN, which fails every comparison, is refused too. The upper
  // bound is exclusive because 2^63 itself does not fit in qint64.
  if (!(entero >= -kLimite && entero < kLimite)) return std::nullopt;
  const qint64 n = qint64(entero);
  if (n < minimo || n > maximo) return std::nullopt;
  return n;
}

qint64 Entero_O_Desbordamiento(double valor, qint64 minimo, qint64 maximo) {
  const std::optional<qint64> n = Entero_En_Rango(valor, minimo, maximo);
  if (!n) throw ErrorSistema::Desbordamiento();
  return *n;
}

// The fraction is cut toward zero ("-2.9" gives -2) and text without a number gives 0; only a
// value outside 32 bits raises an error.
int Entero_Guardado(const QString& texto) {
  return int(Entero_O_Desbordamiento(Val_Guardado(texto), std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

int Entero_Guardado(const QVariant& valor) {
  return int(Entero_O_Desbordamiento(Val_Guardado(valor), std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

int Entero_Siguiente(int n) {
  if (n == std::numeric_limits<int>::max()) throw ErrorSistema::Desbordamiento();
  return n + 1;
}

// A negative digitosEnteros sets no limit and negative decimales keep the fraction as written.
// Decimals are cut or padded, never rounded: with 2 decimals "12.349" gives "12.34" and "5" gives
// "5.00". Text that is not numeric, or has too many whole digits, gives the empty text.
QString Formatea_Numero(const QString& texto, int digitosEnteros, int decimales) {
  QString t = texto.trimmed();
  if (t.isEmpty() || !Es_Numerico(t)) return {};

  // Doubles written by the platform use a lower-case e and may omit the exponent's sign; both would
  // otherwise be cut as if the e were a decimal point.
  const qsizetype e = t.indexOf(u'e', 0, Qt::CaseInsensitive);
  if (e >= 0) {
    QString exponente = t.mid(e + 1);
    if (!exponente.startsWith(u'+') && !exponente.startsWith(u'-')) exponente.prepend(u'+');
    // The mantissa comes back to this function without an exponent, so the mutual call ends after
    // one round.
    return Quita_Notacion_Cientifica(t.left(e) + u'E' + exponente);
  }

  // The sign is taken off the text itself: rewriting the absolute value through a double would lose
  // digits, and "-0.0" is no negative number.
  const QString signo = t.toDouble() < 0 ? QStringLiteral("-") : QString();
  if (t.startsWith(u'-') || t.startsWith(u'+')) t.remove(0, 1);

  QString entero = DigitosIniciales(t);
  const QString resto = t.mid(entero.size());
  // Checked before the missing zero is added, so ".5" has no whole digits here; leading zeros do
  // count.
  if (digitosEnteros >= 0 && entero.size() > digitosEnteros) return {};
  if (entero.isEmpty()) entero = QStringLiteral("0");
  if (decimales == 0) return signo + entero;

  if (resto.isEmpty())
    return decimales > 0 ? signo + entero + u'.' + QString(decimales, u'0') : signo + entero;

  const QString fraccion = resto.mid(1);
  if (decimales < 0) return signo + entero + u'.' + fraccion;
  return signo + entero + u'.' + fraccion.left(decimales).leftJustified(decimales, u'0');
}

// Only an upper-case E with an explicit sign is expanded; other numeric text returns unchanged,
// which is why Formatea_Numero rewrites the exponent first.
QString Quita_Notacion_Cientifica(const QString& texto) {
  if (!Es_Numerico(texto)) return {};
  qsizetype posicion = texto.indexOf(QStringLiteral("E-"));
  const bool negativo = posicion >= 0;
  if (!negativo) posicion = texto.indexOf(QStringLiteral("E+"));
  if (posicion < 0) return texto;

  const int n = texto.mid(posicion + 2).trimmed().toInt();
  if (n > kExponenteMaximo) return {};

  QString mantisa = Formatea_Numero(texto.left(posicion).trimmed(), -1, -1);
  QString signo;
  if (mantisa.startsWith(u'-')) {
    signo = QStringLiteral("-");
    mantisa.remove(0, 1);
  }
  const qsizetype punto = mantisa.indexOf(u'.');
  QString enteros = punto >= 0 ? mantisa.left(punto) : mantisa;
  QString fraccion = punto >= 0 ? mantisa.mid(punto + 1) : QString();
  if (enteros.isEmpty()) enteros = QStringLiteral("0");
  if (fraccion.isEmpty()) fraccion = QStringLiteral("0");

  if (!negativo) {
    // Moves the point right by taking n fraction digits, padded with zeros: "1.5E+3" gives "1500"
    // and "1.2345E+2" gives "123.45".
    QString resultado = signo + enteros + fraccion.left(n).leftJustified(n, u'0');
    if (fraccion.size() > n) resultado += u'.' + fraccion.mid(n);
    return resultado;
  }
  // Moves the point left past all the whole digits: "1.5E-3" needs 3 - 1 = 2 zeros and gives
  // "0.0015". Otherwise the whole part is split, so "125E-2" gives "1.250", its last zero being
  // the fraction filled in above.
  if (n > enteros.size())
    return signo + QStringLiteral("0.") + QString(n - enteros.size(), u'0') + enteros + fraccion;
  QString cabeza = enteros.left(enteros.size() - n);
  if (cabeza.isEmpty()) cabeza = QStringLiteral("0");
  return signo + cabeza + u'.' + enteros.right(n) + fraccion;
}

// Lower case comes first so that accented capitals fold too: "San José, S.A." gives "sanjosesa". ñ
// and ü are kept.
QString Normaliza_Texto(const QString& texto) {
  QString r = texto.trimmed().toLower();
  r.remove(u' ').remove(u'/').remove(u'-').remove(u'.').remove(u',');
  r.replace(u'á', u'a').replace(u'é', u'e').replace(u'í', u'i').replace(u'ó', u'o').replace(u'ú', u'u');
  return r;
}

// Changes the caller's text in place as well as returning it; the pointer must not be null.
QString Normaliza_Texto(QString* texto) {
  *texto = Normaliza_Texto(std::as_const(*texto));
  return *texto;
}

// Any modo other than 1 gives the empty text, not the text unchanged.
QString Quita_Apostrofos(const QString& texto, int modo) {
  if (modo != 1) return {};
  QString r = texto;
  return r.remove(u'\'');
}

// The separator goes only between two non-empty pieces, so a list built in a loop has none at
// either end.
void Agrega_Con_Separador(QString& cadena, const QString& agregado, const QString& separador) {
  if (agregado.isEmpty()) return;
  if (cadena.isEmpty())
    cadena = agregado;
  else
    cadena += separador + agregado;
}

// The extension keeps its point and is lowered: "Foto.JPG" gives ".jpg".
QString Obten_Extension(const QString& archivo) {
  const qsizetype punto = archivo.lastIndexOf(u'.');
  return punto < 0 ? QString() : archivo.mid(punto).toLower();
}

// The code is what precedes the first blank: "12 Norte" gives "12", and an item without blanks is
// returned whole.
QString Codigo_De_Elemento(const QString& item) {
  const QString t = item.trimmed();
  const qsizetype blanco = t.indexOf(u' ');
  return blanco < 0 ? t : t.left(blanco).trimmed();
}

QString O_Blanco(const QString& texto) { return texto.isEmpty() ? kCeldaVacia : texto; }

// Each number is padded to at least two digits, so 9 and 5 give "0905"; a longer number keeps all
// its digits.
QString Texto_DDMM(qint64 grados, qint64 minutos) {
  return QStringLiteral("%1").arg(grados, 2, 10, QLatin1Char('0')) +
         QStringLiteral("%1").arg(minutos, 2, 10, QLatin1Char('0'));
}

// A column outside the row reads as empty, so short rows need no check by the caller.
QString Celda(const QStringList& fila, int col) {
  return col >= 0 && col < fila.size() ? fila[col] : QString();
}

QString Celda(const std::vector<QString>& fila, int col) {
  return col >= 0 && col < static_cast<int>(fila.size()) ? fila[size_t(col)] : QString();
}

}  // namespace zqv::core
