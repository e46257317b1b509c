#include "webservice/RutinasTexto.h"

#include <QLocale>
#include <cmath>

namespace zqv::servicioweb {

namespace {

// The locale in use, without group separators: numbers are written as the program's own settings and
// answers hold them.
QLocale Configuracion_Regional() {
  QLocale l;
  l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
  return l;
}

// The locale's plain text of a number: up to 15 significant digits, no exponent for the values the
// client writes.
QString Texto_Estandar(double v) { return Configuracion_Regional().toString(v, 'g', 15); }

}  // namespace

QString Numero_A_Texto(const QVariant& valor, short ancho, short decimales, bool localiza) {
  if (valor.typeId() == QMetaType::QString) return valor.toString();
  const double v = valor.toDouble();
  const int L = int(Texto_Estandar(v).size());
  const int I = int(Texto_Estandar(std::floor(v)).size());
  int F = L - I;
  if (F > 0) --F;
  int E;
  if (L - F + decimales <= ancho)
    E = decimales;
  else if (I + 2 <= ancho)
    E = ancho - I - 1;
  else if (I <= ancho)
    E = 0;
  else
    E = ancho - I - 1;
  double redondeado = Redondea_Decimales(v, E);
  if (redondeado == 0) redondeado = 0;  // no "-0"
  QString texto = Configuracion_Regional().toString(redondeado, 'f', std::max(E, 0));
  if (localiza) Cambia_Separador_Decimal(QStringLiteral("W"), QStringLiteral("."), texto);
  if (texto.size() > ancho) return texto.left(std::max<int>(ancho, 0));
  return texto.rightJustified(ancho, QLatin1Char(' '));
}

QString Numero_A_Texto_Local(const QVariant& valor, short ancho, short decimales) {
  return Numero_A_Texto(valor, ancho, decimales, true);
}

QChar Separador_Decimal_Sistema() {
  const QString medio = QLocale().toString(0.5);
  if (medio.size() < 2) return QLatin1Char('.');
  return medio.at(1).isDigit() ? medio.at(0) : medio.at(1);
}

QString Cambia_Separador_Decimal(const QString& de, const QString& a, QString& texto) {
  const QString W = QStringLiteral("W");
  const QString sistema(Separador_Decimal_Sistema());
  QString origen = de, destino = a;
  if (de == W && a != W)
    origen = sistema;
  else if (a == W && de != W)
    destino = sistema;
  const QString punto = QStringLiteral("."), coma = QStringLiteral(",");
  const QString grupoOrigen = origen == punto ? coma : punto;
  const QString grupoDestino = destino == punto ? coma : punto;
  if (origen == destino || origen.isEmpty()) return texto;
  qsizetype despues = 0;
  for (qsizetype i = texto.indexOf(grupoOrigen); i >= 0; i = texto.indexOf(grupoOrigen, despues)) {
    texto.replace(i, grupoOrigen.size(), grupoDestino);
    despues = i + grupoDestino.size();
  }
  const qsizetype s = texto.indexOf(origen, despues);
  if (s >= 0) texto.replace(s, origen.size(), destino);
  return texto;
}

double Redondea_Decimales(double valor, int decimales) {
  const double P = std::pow(10.0, decimales);
  const double X = valor * P + 0.5;
  // The whole part is taken of X as a decimal number of 15 digits, so that 0.285 * 100 + 0.5, which
  // the double arithmetic leaves a hair under 29, rounds as the written number does.
  const double decimal = QString::number(X, 'g', 15).toDouble();
  return std::floor(decimal) / P;
}

QString Quita_Prefijo_Espacio_Nombres(const QString& nombre) {
  const qsizetype p = nombre.lastIndexOf(QLatin1Char(':'));
  return p < 0 ? nombre : nombre.mid(p + 1);
}

QString Fin_De_Linea() { return QStringLiteral("\r\n"); }

int Busca_Texto(const QString& texto, const QString& buscado, int inicio) {
  if (inicio <= 0) inicio = 1;
  if (inicio > texto.size() + 1) return 0;
  return int(texto.indexOf(buscado, inicio - 1, Qt::CaseSensitive)) + 1;
}

int Busca_Texto_Inverso(const QString& texto, const QString& buscado, int inicio) {
  if (inicio <= 0 || inicio > texto.size()) inicio = int(texto.size());
  // The match must lie wholly within the first `inicio` characters.
  return int(texto.left(inicio).lastIndexOf(buscado, -1, Qt::CaseSensitive)) + 1;
}

QString Sin_Blancos_Finales(const QString& texto) {
  qsizetype n = texto.size();
  while (n > 0 && texto.at(n - 1) == QLatin1Char(' ')) --n;
  return texto.left(n);
}

}  // namespace zqv::servicioweb
