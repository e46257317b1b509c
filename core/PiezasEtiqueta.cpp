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
    resto = resto.mid(cierra + 1).trimmed();
    const int dosPuntos = pieza.indexOf(QLatin1Char(':'));
    if (dosPuntos < 0) continue;
    piezas.append({pieza.left(dosPuntos + 1).trimmed(), pieza.mid(dosPuntos + 1).trimmed()});
  }
  return piezas;
}

std::optional<QString> Busca_Valor_Etiqueta(const QString& texto, const QString& etiqueta) {
  const QString buscada = etiqueta + QLatin1Char(':');
  std::optional<QString> valor;
  for (const PiezaEtiqueta& p : Lee_Piezas_Etiqueta(texto))
    if (p.etiqueta == buscada) valor = p.valor;
  return valor;
}

QString Valor_Etiqueta(const QString& texto, const QString& etiqueta) {
  return Busca_Valor_Etiqueta(texto, etiqueta).value_or(QString());
}

QString Pieza_Etiqueta(const QString& etiqueta, const QString& valor) {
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
