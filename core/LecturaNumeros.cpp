#include "core/LecturaNumeros.h"

#include <cmath>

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

QString Texto_Numero(double valor) {
  if (!std::isfinite(valor)) return {};
  if (valor == 0) return QStringLiteral("0");
  // Fifteen significant digits: every number typed with fifteen or fewer comes back as typed,
  // and a sum such as 0.1 + 0.2 shows 0.3 rather than the binary remainder.
  const QString cientifico = QString::number(std::fabs(valor), 'e', 14);
  const qsizetype e = cientifico.indexOf(u'e');
  QString cifras = cientifico.left(1) + cientifico.mid(2, e - 2);
  const int exponente = cientifico.mid(e + 1).toInt();
  while (cifras.size() > 1 && cifras.endsWith(u'0')) cifras.chop(1);
  const int enteras = exponente + 1;
  QString plano;
  if (enteras <= 0)
    plano = QStringLiteral("0.") + QString(-enteras, u'0') + cifras;
  else if (enteras >= cifras.size())
    plano = cifras + QString(enteras - cifras.size(), u'0');
  else
    plano = cifras.left(enteras) + u'.' + cifras.mid(enteras);
  if (plano == QLatin1String("0")) return plano;
  return valor < 0 ? u'-' + plano : plano;
}

QString Texto_Numero(const QVariant& valor) {
  return valor.isNull() ? QString() : Texto_Numero(valor.toDouble());
}

}  // namespace zqv::core
