/*
 * Turns choices made in the event, cause and method pop-ups into comma-separated cell text, and
 * splits such text back into elements. Codes that need a free text are left out of the cause and
 * method lists while that text is empty, so no bare code of that kind is written.
 */
#include "sections/sec5/datos/CeldasTabla53.h"

#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

std::vector<ElementoCelda> Elementos_Celda(const QString& celda) {
  std::vector<ElementoCelda> elementos;
  for (const QString& pieza : Piezas_Celda(celda)) {
    const ParClaveTexto par = Divide_Clave_Texto(pieza);
    elementos.push_back({par.clave, par.texto});
  }
  return elementos;
}

QString Texto_Clave_Evento(const QString& codigo, const QString& texto) {
  if (codigo != kEventoOtro) return codigo;
  const QString t = texto.trimmed();
  return t.isEmpty() ? QStringLiteral(" ") : kEventoOtro + QLatin1Char(':') + t;
}

QString Texto_Causas(const std::vector<CausaLista>& lista, const QString& textoHumana,
                     const QString& textoNatural) {
  QStringList elementos;
  for (const CausaLista& c : lista) {
    if (!c.elegida) continue;
    // Only the first two characters decide, so a longer code starting with "OH" or "ON" is also
    // treated as one of these causes and written with the short code.
    const QString dos = c.codigo.left(2).trimmed();
    if (dos == kCausaHumana || dos == kCausaNatural) {
      const QString t = (dos == kCausaHumana ? textoHumana : textoNatural).trimmed();
      if (!t.isEmpty()) elementos << dos + QLatin1Char(':') + t;
    } else if (!c.codigo.isEmpty()) {
      elementos << c.codigo;
    }
  }
  return elementos.join(QLatin1Char(','));
}

bool Es_Metodo_Otro(const QString& clave) {
  static const QStringList kOtros = {QStringLiteral("RE3"), QStringLiteral("RE4"), QStringLiteral("OMT1"),
                                     QStringLiteral("OR1"), QStringLiteral("RM7"), QStringLiteral("RS5"),
                                     QStringLiteral("CP3")};
  return kOtros.contains(clave);
}

QString Entrada_Metodo(const MetodoElegido& m) {
  if (!Es_Metodo_Otro(m.clave)) return m.clave;
  return m.texto.isEmpty() ? QString() : m.clave + QLatin1Char(':') + m.texto;
}

ComposicionMetodos Compone_Metodos(const std::vector<MetodoElegido>& otros, const MetodoElegido* actual) {
  QString lista;
  // The length limit is not applied to these rows; they are kept even if they already exceed it.
  for (const MetodoElegido& m : otros) {
    const QString e = Entrada_Metodo(m);
    if (e.isEmpty()) continue;
    if (!lista.isEmpty()) lista += QLatin1Char(',');
    lista += e;
  }
  // Stays true when there is no current row or its entry is empty, since nothing was refused then.
  bool aceptado = true;
  if (actual) {
    const QString e = Entrada_Metodo(*actual);
    if (!e.isEmpty()) {
      // The joining comma counts. With 140 characters present, an entry of 8 makes 149 and is
      // accepted, while one of 9 makes 150 and is dropped whole.
      const qsizetype largo = lista.size() + (lista.isEmpty() ? 0 : 1) + e.size();
      if (largo <= kLargoMetodos) {
        if (!lista.isEmpty()) lista += QLatin1Char(',');
        lista += e;
      } else {
        aceptado = false;
      }
    }
  }
  return {lista.trimmed(), aceptado};
}

}  // namespace zqv::sec5
