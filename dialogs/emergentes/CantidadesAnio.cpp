/*
 * Builds the numbered list text for the columns of a yearly quantity grid and grades a year as it
 * is typed. Both builders take their label from Etiqueta_Cantidades, but Texto_Columna_Cantidades
 * gives up on a gap where Texto_Cantidades_Renumeradas cuts the list short. The year checks keep
 * no state: Rechazo_Anio_Al_Salir asks Revisa_Anio again and turns one of its results into a
 * message.
 */
#include "dialogs/emergentes/CantidadesAnio.h"

#include <QSet>

#include "core/LecturaNumeros.h"
#include "dialogs/emergentes/TextoCompuesto.h"

namespace zqv::emergentes {

QString Etiqueta_Cantidades(int columna) {
  switch (columna) {
    case 0:
      return kEtiquetaCantidad;
    case 1:
      return kEtiquetaUnidad;
    default:
      return kEtiquetaAnio;
  }
}

QString Texto_Columna_Cantidades(int columna, QStringList& valores) {
  const QString etiqueta = Etiqueta_Cantidades(columna);
  const bool anios = columna == 2;
  bool repetido = false;
  // Repeats are looked for before low years are cleared, so 2003 entered twice still gives the
  // empty text.
  if (anios) {
    QSet<QString> vistos;
    for (const QString& v : valores) {
      if (v.isEmpty()) continue;
      if (vistos.contains(v)) repetido = true;
      vistos.insert(v);
    }
  }
  bool hueco = false;
  QString texto;
  for (int i = 0; i < valores.size(); ++i) {
    if (valores[i].isEmpty()) {
      // The loop goes on after a gap, so low years further down are still cleared in the caller's
      // list.
      hueco = true;
      continue;
    }
    if (anios && core::Lee_Numero(valores[i]).valor < kAnioMinimoGeneracion) {
      valores[i].clear();
      continue;
    }
    // The number is the row's, not a count of pieces: with 2003 and 2005 the first is cleared and
    // the second is still written as number 2.
    texto += Pieza_Lista(etiqueta, i + 1, valores[i]);
  }
  if (hueco || repetido) return {};
  return texto;
}

QString Texto_Cantidades_Renumeradas(int columna, const QStringList& valores) {
  const QString etiqueta = Etiqueta_Cantidades(columna);
  QString texto;
  for (int i = 0; i < valores.size() && !valores[i].isEmpty(); ++i)
    texto += QStringLiteral(" [") + etiqueta + QString::number(i + 1) + QLatin1Char(':') + valores[i] +
             QLatin1Char(']');
  return texto.trimmed();
}

AnioTecleado Revisa_Anio(const QString& texto, int anioReporte) {
  const core::NumeroLeido n = core::Lee_Numero(texto);
  // A year is digits only: a point or a thousands comma makes no year.
  if (!n.Es_Valido() || texto.contains(u'.') || texto.contains(u',')) return AnioTecleado::NoEsNumero;
  if (texto.trimmed().size() < 4) return AnioTecleado::Incompleto;
  // With a report year of 2024, "2020" and "2024" pass and "2019" does not.
  if (texto.size() == 4 && (n.valor < anioReporte - 4 || n.valor > anioReporte)) return AnioTecleado::FueraDeRango;
  return AnioTecleado::Aceptado;
}

QString Rechazo_Anio_Al_Salir(const QString& texto, int anioReporte) {
  if (texto.trimmed().isEmpty() || Revisa_Anio(texto, anioReporte) != AnioTecleado::Incompleto) return {};
  return QStringLiteral("El año de generación se escribe con sus cuatro cifras; el renglón conserva el año que tenía.");
}

}  // namespace zqv::emergentes
