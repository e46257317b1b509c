#include "core/LecturaNumeros.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/ErrorSistema.h"

namespace zqv::core {

namespace {

const QString kSoloNumeros =
    QStringLiteral("La cantidad solo admite números; el punto (.) separa los decimales.");
const QString kSegundoPunto = QStringLiteral("La cantidad ya tiene un punto decimal.");
const QString kComa = QStringLiteral(
    "La coma solo separa miles, en grupos de tres cifras (7,500); los decimales se escriben con punto "
    "(1.5).");
// "1.234,5": the point was meant to group thousands, the comma to mark decimals.
const QString kComaTrasPunto = QStringLiteral(
    "Después del punto decimal no va coma: el punto (.) separa los decimales y la coma (,) solo los miles, "
    "antes del punto (7,500.25).");
const QString kSinSigno = QStringLiteral("La cantidad no puede ser negativa.");
const QString kSignoAlInicio =
    QStringLiteral("El signo menos (-) solo puede ir al principio de la cantidad.");
const QString kSinCifras = QStringLiteral("Escriba la cantidad con números.");
const QString kCifras = QStringLiteral(
    "La cantidad admite a lo más %1 cifras significativas (sin contar los ceros a la izquierda).")
                            .arg(kCifrasSignificativas);

bool Es_Cifra(QChar c) { return c >= u'0' && c <= u'9'; }

QString Rechazo_De(QChar c, bool admiteSigno) {
  if (c == u'.') return kSegundoPunto;
  if (c == u',') return kComa;
  if (c == u'-') return admiteSigno ? kSignoAlInicio : kSinSigno;
  return kSoloNumeros;
}

// Empty when `t` (trimmed) is a number, or with `parcial` the beginning of one; else the refusal.
QString Revisa(const QString& t, bool admiteSigno, bool parcial) {
  qsizetype i = 0;
  if (i < t.size() && t.at(i) == u'-') {
    if (!admiteSigno) return kSinSigno;
    ++i;
  }
  int cifras = 0;
  int grupo = 0;
  bool conComas = false;
  // Significant digits: from the first one that is not zero; zeros after the point count only
  // when a later digit follows them, as they change nothing of the value.
  int significativas = 0;
  int cerosPendientes = 0;
  for (; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (Es_Cifra(c)) {
      ++cifras;
      if (significativas > 0 || c != u'0') ++significativas;
      if (significativas > kCifrasSignificativas) return kCifras;
      if (++grupo > 3 && conComas) return kComa;
    } else if (c == u',') {
      // A comma closes a group: the first of one to three digits, every later one of three.
      if (grupo == 0 || grupo > 3 || (conComas && grupo != 3)) return kComa;
      conComas = true;
      grupo = 0;
    } else {
      break;
    }
  }
  if (i < t.size() && t.at(i) != u'.') return Rechazo_De(t.at(i), admiteSigno);
  // "1,5" may still become "1,500" while it is typed; as a whole number it is refused, never 1.5.
  if (conComas && grupo != 3 && (i < t.size() || !parcial)) return kComa;
  if (i < t.size()) {
    ++i;
    for (; i < t.size() && Es_Cifra(t.at(i)); ++i) {
      ++cifras;
      if (t.at(i) == u'0') {
        if (significativas > 0) ++cerosPendientes;
        continue;
      }
      significativas += cerosPendientes + 1;
      cerosPendientes = 0;
      if (significativas > kCifrasSignificativas) return kCifras;
    }
    if (i < t.size()) return t.at(i) == u',' ? kComaTrasPunto : Rechazo_De(t.at(i), admiteSigno);
  }
  if (cifras == 0 && !parcial) return kSinCifras;
  return {};
}

}  // namespace

NumeroLeido Lee_Numero(const QString& texto, bool admiteSigno) {
  NumeroLeido r;
  const QString t = texto.trimmed();
  if (t.isEmpty()) return r;
  r.mensaje = Revisa(t, admiteSigno, false);
  if (!r.mensaje.isEmpty()) {
    r.estado = NumeroLeido::Invalido;
    return r;
  }
  r.texto = QString(t).remove(u',');
  QString legible = r.texto;
  if (legible.endsWith(u'.')) legible += u'0';
  // Fifteen significant digits keep the value below 1e15 and finite.
  r.valor = legible.toDouble();
  r.estado = NumeroLeido::Valido;
  return r;
}

QVariant Valor_Numero(const QString& texto, const QString& campo, bool admiteSigno) {
  const NumeroLeido n = Lee_Numero(texto, admiteSigno);
  if (n.Es_Vacio()) return {};
  if (!n.Es_Valido())
    throw ErrorSistema(13, QStringLiteral("%1: \"%2\". %3").arg(campo, texto.trimmed(), n.mensaje));
  return n.valor;
}

QVariant Texto_Numero_O_Marca(const QString& texto) {
  const NumeroLeido n = Lee_Numero(texto);
  if (n.Es_Vacio()) return {};
  if (n.Es_Valido()) return Texto_Numero(n.valor);
  return texto.trimmed();
}

std::optional<double> Numero_Opcional(const QString& texto, const QString& campo, bool admiteSigno) {
  const QVariant v = Valor_Numero(texto, campo, admiteSigno);
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

double Numero_O_Cero(const QString& texto, const QString& campo, bool admiteSigno) {
  return Valor_Numero(texto, campo, admiteSigno).toDouble();
}

QString Rechazo_Numero_Parcial(const QString& texto, bool admiteSigno) {
  return Revisa(texto.trimmed(), admiteSigno, true);
}

qsizetype Escribe_Numero_Plano(char* destino, double valor, int digitos) {
  if (!std::isfinite(valor)) return 0;
  if (valor == 0) {
    destino[0] = '0';
    return 1;
  }
  digitos = std::clamp(digitos, 1, 17);
  // A whole number with no more digits than kept is its own plain form.
  const double limite = digitos >= 15 ? 1e15 : std::pow(10.0, digitos);
  if (std::fabs(valor) < limite && valor == std::trunc(valor))
    return std::to_chars(destino, destino + 24, static_cast<qint64>(valor)).ptr - destino;
  // A number of few decimals, scaled by a power of ten, is a whole number of no more figures than
  // kept, and those are its figures: the scaling errs by far less than half a unit of the last
  // figure kept, and no such number lies halfway. Most quantities are such, and a backup writes
  // millions of them: the conversions below take several times as long. Past fifteen figures the
  // scaling's error is no longer that small.
  static constexpr double kPotencias[] = {1e1, 1e2, 1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                          1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  for (int k = 1; digitos <= 15 && k <= digitos; ++k) {
    const double m = std::fabs(valor) * kPotencias[k - 1];
    if (m >= limite) break;
    if (m != std::trunc(m)) continue;
    char entero[24];
    const int n = int(std::to_chars(entero, entero + sizeof entero, static_cast<qint64>(m)).ptr - entero);
    int fin = n;  // the zeros the fraction ends in are dropped
    while (fin > 0 && fin > n - k && entero[fin - 1] == '0') --fin;
    char* p = destino;
    if (valor < 0) *p++ = '-';
    if (n > k)
      p = std::copy_n(entero, n - k, p);
    else
      *p++ = '0';
    if (fin > n - k) {
      *p++ = '.';
      if (n < k) p = std::fill_n(p, k - n, '0');
      p = std::copy(entero + std::max(0, n - k), entero + fin, p);
    }
    return p - destino;
  }

  // The digits and the exponent of the number rounded to `digitos` figures. The shortest text that
  // reads back as the number is that rounding when it has no more figures than kept: the kept
  // figures of a normal number lie farther apart than the number is from any text that reads back
  // as it. Otherwise the rounding is the correctly rounded one, but a number exactly halfway goes
  // away from zero, as the grids have always shown it, where the conversion rounds to even: only
  // a number whose shortest text has one figure more, a final 5, can be such a one, and Qt's
  // conversion, which rounds that way, decides it.
  const double magnitud = std::fabs(valor);
  char cientifico[64];
  char* fin =
      std::to_chars(cientifico, cientifico + sizeof cientifico, magnitud, std::chars_format::scientific).ptr;
  auto cifras_de = [](const char* desde, const char* hasta) {
    int n = 0;
    for (const char* c = desde; c < hasta && *c != 'e'; ++c)
      if (*c != '.') ++n;
    return n;
  };
  const bool normal = magnitud >= std::numeric_limits<double>::min();
  int cifras = cifras_de(cientifico, fin);
  if (!normal || cifras > digitos) {
    const char* e = std::find(cientifico, fin, 'e');
    const bool mitad = normal && cifras == digitos + 1 && *(e - 1) == '5';
    if (mitad) {
      const QByteArray qt = QByteArray::number(magnitud, 'e', digitos - 1);
      fin = std::copy(qt.begin(), qt.end(), cientifico);
    } else {
      fin = std::to_chars(cientifico, cientifico + sizeof cientifico, magnitud, std::chars_format::scientific,
                          digitos - 1)
                .ptr;
    }
  }
  const std::string_view s(cientifico, size_t(fin - cientifico));
  const size_t e = s.find('e');
  char dig[32];
  int n = 0;
  for (char c : s.substr(0, e))
    if (c != '.') dig[n++] = c;
  while (n > 1 && dig[n - 1] == '0') --n;
  int exponente = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponente);
  // The first figure stands before the point at position exponente + 1.
  const int punto = exponente + 1;
  char* p = destino;
  if (valor < 0) *p++ = '-';
  if (punto <= 0) {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -punto, '0');
    p = std::copy_n(dig, n, p);
  } else if (punto >= n) {
    p = std::copy_n(dig, n, p);
    p = std::fill_n(p, punto - n, '0');
  } else {
    p = std::copy_n(dig, punto, p);
    *p++ = '.';
    p = std::copy_n(dig + punto, n - punto, p);
  }
  return p - destino;
}

QString Texto_Numero(double valor) {
  char texto[kLargoNumeroPlano];
  return QString::fromLatin1(texto, Escribe_Numero_Plano(texto, valor));
}

QString Texto_Numero(const QVariant& valor) {
  return valor.isNull() ? QString() : Texto_Numero(valor.toDouble());
}

}  // namespace zqv::core
