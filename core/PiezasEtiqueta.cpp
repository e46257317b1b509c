/*
 * Turns a cell's text into label and value pairs with one left-to-right scan, and writes such text
 * back. The lookups over text run that scan on each call and hand its list to the lookups over
 * pieces.
 */
#include "core/PiezasEtiqueta.h"

namespace zqv::core {

QList<PiezaEtiqueta> Lee_Piezas_Etiqueta(const QString& texto) {
  QList<PiezaEtiqueta> piezas;
  QString resto = texto;
  while (!resto.isEmpty()) {
    const int abre = resto.indexOf(QLatin1Char('['));
    if (abre < 0) break;
    resto = resto.mid(abre + 1).trimmed();
    const int cierra = resto.indexOf(QLatin1Char(']'));
    if (cierra < 0) break;
    const QString pieza = resto.left(cierra).trimmed();
    // Moves past the piece before its colon is checked, so the `continue` below cannot meet the
    // same piece again.
    resto = resto.mid(cierra + 1).trimmed();
    const int dosPuntos = pieza.indexOf(QLatin1Char(':'));
    if (dosPuntos < 0) continue;
    // Only the first colon splits: "Hora: 10:30" gives "Hora:" and "10:30".
    piezas.append({pieza.left(dosPuntos + 1).trimmed(), pieza.mid(dosPuntos + 1).trimmed()});
  }
  return piezas;
}

std::optional<QString> Busca_Valor_Etiqueta(const QList<PiezaEtiqueta>& piezas, QStringView etiqueta) {
  std::optional<QString> valor;
  // Runs to the end without a break so the last match wins; the colon test also guarantees
  // `chopped(1)` a character to remove.
  for (const PiezaEtiqueta& p : piezas)
    if (p.etiqueta.endsWith(QLatin1Char(':')) && QStringView(p.etiqueta).chopped(1) == etiqueta) valor = p.valor;
  return valor;
}

QString Valor_Etiqueta(const QList<PiezaEtiqueta>& piezas, QStringView etiqueta) {
  // An absent label and a present but empty one give the same result here.
  return Busca_Valor_Etiqueta(piezas, etiqueta).value_or(QString());
}

std::optional<QString> Busca_Valor_Etiqueta(const QString& texto, const QString& etiqueta) {
  return Busca_Valor_Etiqueta(Lee_Piezas_Etiqueta(texto), etiqueta);
}

QString Valor_Etiqueta(const QString& texto, const QString& etiqueta) {
  return Busca_Valor_Etiqueta(texto, etiqueta).value_or(QString());
}

QString Pieza_Etiqueta(const QString& etiqueta, const QString& valor) {
  // A colon inside `etiqueta` would move the split: "A:B" with "x" reads back as "A:" and "B: x".
  return QLatin1Char('[') + etiqueta + QStringLiteral(": ") + valor + QLatin1Char(']');
}

QString Pieza_Etiqueta_Si_Valor(const QString& etiqueta, const QString& valor) {
  return valor.isEmpty() ? QString() : Pieza_Etiqueta(etiqueta, valor);
}

QString Compone_Piezas_Etiqueta(const QList<std::pair<QString, QString>>& campos) {
  QString texto;
  for (const auto& [etiqueta, valor] : campos) {
    const QString limpio = valor.trimmed();
    if (!limpio.isEmpty()) texto += Pieza_Etiqueta(etiqueta, limpio);
  }
  return texto;
}

}  // namespace zqv::core
