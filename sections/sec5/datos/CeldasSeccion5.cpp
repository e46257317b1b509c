/*
 * Translates between the composite texts shown in grid cells and the separate values behind them.
 * Comma lists and colon pairs are the base: addresses are cut into pieces first and then at the
 * colon, and the transfer columns are built from both kinds of split. The generator text has its
 * own bracketed form, driven by one table of labels and a matching table of fields. The key filter
 * keeps both separators out of typed pieces, which is what lets a composed address be split again
 * without loss.
 */
#include "sections/sec5/datos/CeldasSeccion5.h"

#include "core/FiltrosTeclado.h"
#include "core/ValoresCampo.h"
#include "sections/sec5/datos/ConsultasSeccion5.h"

namespace zqv::sec5 {

QStringList Piezas_Celda(const QString& celda) {
  QStringList piezas;
  QString resto = celda.trimmed();
  // An empty piece between two commas is kept, so "a,,b" gives three pieces, while "a," gives one
  // because nothing remains after the cut.
  while (!resto.isEmpty()) {
    const qsizetype coma = resto.indexOf(QLatin1Char(','));
    if (coma >= 0) {
      piezas << resto.left(coma).trimmed();
      resto = resto.mid(coma + 1).trimmed();
    } else {
      piezas << resto;
      resto.clear();
    }
  }
  return piezas;
}

ParClaveTexto Divide_Clave_Texto(const QString& celda) {
  const QString t = celda.trimmed();
  const qsizetype dos = t.indexOf(QLatin1Char(':'));
  // Later colons stay in the text: "OC1:Lavado:frio" gives "OC1" and "Lavado:frio".
  if (dos < 0) return {t, QString()};
  return {t.left(dos).trimmed(), t.mid(dos + 1).trimmed()};
}

QString Compone_Clave_Texto(const QString& clave, const QString& texto) {
  if (texto.isEmpty()) return clave;
  return clave + QLatin1Char(':') + texto;
}

Domicilio Divide_Domicilio(const QString& celda) {
  Domicilio d;
  for (const QString& pieza : Piezas_Celda(celda)) {
    // Labels must match exactly, including case and accent, and a repeated label overwrites the
    // earlier value.
    const qsizetype dos = pieza.indexOf(QLatin1Char(':'));
    if (dos < 0) continue;  // a piece without a label says nothing about which field it is
    const QString etiqueta = pieza.left(dos).trimmed();
    const QString valor = pieza.mid(dos + 1).trimmed();
    if (etiqueta == QStringLiteral("Domicilio"))
      d.domicilio = valor;
    else if (etiqueta == QStringLiteral("Estado"))
      d.estado = valor;
    else if (etiqueta == QStringLiteral("País"))
      d.pais = valor;
  }
  return d;
}

QString Compone_Domicilio(const QString& domicilio, const QString& estado, const QString& pais,
                          OrdenDomicilio orden) {
  const std::pair<QString, QString> carga[] = {{QStringLiteral("Domicilio:"), domicilio},
                                               {QStringLiteral("Estado:"), estado},
                                               {QStringLiteral("País:"), pais}};
  const std::pair<QString, QString> editor[] = {carga[2], carga[0], carga[1]};
  const auto& piezas = orden == OrdenDomicilio::Carga ? carga : editor;
  QString texto;
  for (const auto& [etiqueta, valor] : piezas) {
    const QString v = valor.trimmed();
    // A blank value writes no label, so reading the text back leaves that field unset and
    // Columnas_Transferencia gives NULL for it.
    if (v.isEmpty()) continue;
    if (!texto.isEmpty()) texto += QStringLiteral(", ");
    texto += etiqueta + v;
  }
  return texto;
}

ColumnasTransferencia Columnas_Transferencia(const QString& proveedor, const QString& domicilio) {
  ColumnasTransferencia c;
  const ParClaveTexto p = Divide_Clave_Texto(proveedor);
  c.nombre = core::Nulo_Si_Vacio(p.clave);
  c.autorizacion = core::Nulo_Si_Vacio(p.texto);
  const Domicilio d = Divide_Domicilio(domicilio);
  if (d.domicilio) c.domicilio = core::Nulo_Si_Vacio(d.domicilio->trimmed());
  if (d.estado) c.estado = core::Nulo_Si_Vacio(d.estado->trimmed());
  if (d.pais) c.pais = core::Nulo_Si_Vacio(d.pais->trimmed());
  return c;
}

namespace {

// The order here must match the field order in CampoGenerador, since one index selects both. The
// index is not checked and has to be 0 to 4.
const QString& EtiquetaGenerador(int i) {
  static const QString etiquetas[] = {QStringLiteral("No. Reg:"), QStringLiteral("Razón social:"),
                                      QStringLiteral("País:"), QStringLiteral("Estado:"),
                                      QStringLiteral("Municipio:")};
  return etiquetas[i];
}

std::optional<QString>* CampoGenerador(Generador& g, int i) {
  std::optional<QString>* campos[] = {&g.registro, &g.razonSocial, &g.pais, &g.estado, &g.municipio};
  return campos[i];
}

}  // namespace

Generador Divide_Generador(const QString& celda) {
  Generador g;
  for (int i = 0; i < 5; ++i) {
    const qsizetype pos = celda.indexOf(EtiquetaGenerador(i));
    if (pos < 0) continue;
    const QString desde = celda.mid(pos).trimmed();
    const qsizetype dos = desde.indexOf(QLatin1Char(':'));
    // Skips the colon and the bracket right after it. For "País:[México] " the colon is at 4, so
    // reading starts at 6 and ends before the "]", giving "México".
    const QString resto = desde.mid(dos + 2).trimmed();
    const qsizetype cierre = resto.indexOf(QLatin1Char(']'));
    if (cierre < 0) continue;
    *CampoGenerador(g, i) = resto.left(cierre).trimmed();
  }
  return g;
}

QString Compone_Generador(const Generador& g) {
  // CampoGenerador needs a modifiable object, hence the copy of the constant argument.
  Generador copia = g;
  QString texto;
  for (int i = 0; i < 5; ++i) {
    const auto* campo = CampoGenerador(copia, i);
    if (!campo->has_value()) continue;
    texto += EtiquetaGenerador(i) + QLatin1Char('[') + **campo + QStringLiteral("] ");
  }
  return texto;
}

QString Compone_Generador_Editor(const Generador& g) {
  Generador solo;
  Generador copia = g;
  for (int i = 0; i < 5; ++i) {
    const auto* campo = CampoGenerador(copia, i);
    // Blank fields stay unset in the second object, so Compone_Generador writes no empty brackets
    // for them.
    if (campo->has_value() && !(*campo)->trimmed().isEmpty()) *CampoGenerador(solo, i) = (*campo)->trimmed();
  }
  return Compone_Generador(solo);
}

namespace {
// The filter and its description share this set, so a refusal names exactly what is accepted.
QString Conjunto_Pieza() { return core::Caracteres_Validos(7).remove(u',').remove(u':'); }
}  // namespace

int Filtra_Tecla_Pieza(int KeyAscii) { return core::Valida_En_Conjunto(KeyAscii, Conjunto_Pieza()); }

QString Descripcion_Tecla_Pieza() { return core::Descripcion_Conjunto(Conjunto_Pieza()); }

QString Texto_Completo_Para_Guardar(const QString& celda, int largo) {
  QString t = celda.trimmed();
  // A text within the limit returns here and keeps a trailing comma; only a cut text is stripped.
  if (t.size() <= largo) return t;
  // With a limit of 10, "AAAA,BBBB,CC" is cut to "AAAA,BBBB," and then loses the comma. A cut
  // inside an element leaves that element shortened.
  t = t.left(largo).trimmed();
  while (t.endsWith(QLatin1Char(','))) t = t.chopped(1).trimmed();
  return t;
}

}  // namespace zqv::sec5
