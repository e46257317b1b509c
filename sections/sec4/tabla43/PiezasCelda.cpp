/*
 * Cuts a cell text into bracketed label and value pieces and builds such a text from pairs; labels
 * read back carry their colon, while composing expects them without it.
 */
#include "sections/sec4/tabla43/PiezasCelda.h"

namespace zqv::sec4 {

QList<PiezaCelda> Lee_Piezas_Celda(const QString& texto) {
  QList<PiezaCelda> piezas;
  QString resto = texto;
  while (!resto.isEmpty()) {
    const int abre = resto.indexOf(QLatin1Char('['));
    if (abre < 0) break;
    // Each pass drops at least the bracket just found, so the loop always ends.
    resto = resto.mid(abre + 1).trimmed();
    const int cierra = resto.indexOf(QLatin1Char(']'));
    if (cierra < 0) break;
    const QString pieza = resto.left(cierra).trimmed();
    resto = resto.mid(cierra + 1).trimmed();
    const int dosPuntos = pieza.indexOf(QLatin1Char(':'));
    if (dosPuntos < 0) continue;
    // "[Nombre: A:1]" gives "Nombre:" and "A:1".
    piezas.append({pieza.left(dosPuntos + 1).trimmed(), pieza.mid(dosPuntos + 1).trimmed()});
  }
  return piezas;
}

QString Compone_Piezas_Celda(const QList<std::pair<QString, QString>>& campos) {
  QString texto;
  for (const auto& [etiqueta, valor] : campos) {
    const QString limpio = valor.trimmed();
    if (!limpio.isEmpty())
      texto += QLatin1Char('[') + etiqueta + QStringLiteral(": ") + limpio + QLatin1Char(']');
  }
  return texto;
}

}  // namespace zqv::sec4
