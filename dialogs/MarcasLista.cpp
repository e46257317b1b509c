/*
 * Converts between ticked codes and cell text in both directions. Arma_Texto_Marcas gathers the
 * ordinary codes and then appends the other code if it has a text; Marcas_De_Texto cuts the text
 * at commas, each piece at its first colon, and looks the codes up in the list.
 */
#include "dialogs/MarcasLista.h"

#include <algorithm>

namespace zqv::dialogos {

namespace {
bool Es_Exclusiva(const QString& codigo) {
  return codigo == QLatin1String("NA") || codigo == QLatin1String("ND");
}
}  // namespace

QString Arma_Texto_Marcas(const QStringList& marcadas, const QString& claveOtro, const QString& textoOtro,
                          bool otroTrasExclusiva) {
  QStringList codigos;
  QString base;
  bool exclusiva = false;
  for (const QString& codigo : marcadas) {
    if (!claveOtro.isEmpty() && codigo == claveOtro) continue;
    if (Es_Exclusiva(codigo)) {
      base = codigo;
      exclusiva = true;
      // The codes gathered so far are dropped: A, NA, B gives "NA".
      break;
    }
    codigos << codigo;
  }
  if (!exclusiva) base = codigos.join(QLatin1Char(','));
  const QString texto = textoOtro.trimmed();
  // With NA ticked and "x" typed for OC1, `otroTrasExclusiva` decides between "NA,OC1:x" and "NA".
  if (texto.isEmpty() || claveOtro.isEmpty() || (exclusiva && !otroTrasExclusiva)) return base;
  const QString otro = claveOtro + QLatin1Char(':') + texto;
  return base.isEmpty() ? otro : base + QLatin1Char(',') + otro;
}

MarcasDeTexto Marcas_De_Texto(const QStringList& codigos, const QString& texto) {
  MarcasDeTexto marcas;
  for (const QString& parte : texto.split(QLatin1Char(','))) {
    QString codigo = parte.trimmed();
    QString otro;
    const int dosPuntos = codigo.indexOf(QLatin1Char(':'));
    if (dosPuntos >= 0) {
      otro = codigo.mid(dosPuntos + 1).trimmed();
      codigo = codigo.left(dosPuntos).trimmed();
    }
    if (codigo.isEmpty()) continue;
    const QString buscado = codigo.toUpper();
    for (int i = 0; i < codigos.size(); ++i) {
      if (codigos[i].trimmed().toUpper() != buscado) continue;
      if (!marcas.posiciones.contains(i)) marcas.posiciones << i;
      // When several known codes carry a text, the last one wins.
      if (!otro.isEmpty()) marcas.textoOtro = otro;
      break;
    }
  }
  std::sort(marcas.posiciones.begin(), marcas.posiciones.end());
  return marcas;
}

}  // namespace zqv::dialogos
