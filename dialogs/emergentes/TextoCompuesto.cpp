/*
 * Composes the bracketed texts kept in the cells and takes them apart again. Lists are written as
 * numbered pieces with label and colon inside the brackets, and read back by splitting on brackets
 * and then on the first colon. Addresses go through the label pieces of core, in both directions.
 * A third form keeps the label outside the brackets and has its own writer and reader. Nothing is
 * escaped, so a closing bracket inside a value ends its piece early.
 */
#include "dialogs/emergentes/TextoCompuesto.h"

#include <QSet>

#include "core/FormatoTexto.h"
#include "core/PiezasEtiqueta.h"

namespace zqv::emergentes {

namespace {
const QChar kAbre = QLatin1Char('[');
const QChar kCierra = QLatin1Char(']');
const QChar kDosPuntos = QLatin1Char(':');
}  // namespace

QString Pieza_Campo(const QString& etiqueta, const QString& valor) {
  return core::Pieza_Etiqueta(etiqueta, valor.trimmed());
}

QString Pieza_Campo_Si_Hay(const QString& etiqueta, const QString& valor) {
  return valor.trimmed().isEmpty() ? QString() : Pieza_Campo(etiqueta, valor);
}

// Label "C", number 2 and value "7500" give "[C2:7500] ", with a trailing blank that separates it
// from the next piece.
QString Pieza_Lista(const QString& etiqueta, int numero, const QString& valor) {
  return kAbre + etiqueta + QString::number(numero) + kDosPuntos + valor + kCierra + QLatin1Char(' ');
}

// All or nothing: one blank value, or a repeated one under `sinRepetidos`, makes the whole result
// empty, so {"a", "", "b"} gives no text at all. An empty list gives the same result, and the
// caller cannot tell them apart. Repeats are compared untrimmed, so "A" and "A " count as
// different.
QString Texto_Lista(const QString& etiqueta, const QStringList& valores, bool sinRepetidos) {
  QSet<QString> vistos;
  QString texto;
  for (int i = 0; i < valores.size(); ++i) {
    if (valores[i].trimmed().isEmpty()) return {};
    if (sinRepetidos) {
      if (vistos.contains(valores[i])) return {};
      vistos.insert(valores[i]);
    }
    texto += Pieza_Lista(etiqueta, i + 1, valores[i]);
  }
  return texto;
}

// Unlike Texto_Lista it accepts blank and repeated values, and each keeps its number: label "C"
// with {"a", ""} gives "[C1:a] [C2:]". The leading blank of the first piece is trimmed off at the
// end.
QString Texto_Lista_Compacto(const QString& etiqueta, const QStringList& valores) {
  QString texto;
  for (int i = 0; i < valores.size(); ++i)
    texto += QLatin1Char(' ') + kAbre + etiqueta + QString::number(i + 1) + kDosPuntos + valores[i] + kCierra;
  return texto.trimmed();
}

QString Texto_Nombre_Con(const QString& nombre, const QString& etiquetaSegunda, const QString& segunda) {
  return (Pieza_Campo_Si_Hay(kEtiquetaNombre, nombre) + Pieza_Campo_Si_Hay(etiquetaSegunda, segunda))
      .trimmed();
}

// The parts go in by groups. The four street fields are written together, blank ones included,
// when there is a country or `calleSinPais` asks for them; otherwise they are left out even if
// filled. The municipality depends on the state: without a state it is not written.
QString Texto_Domicilio(const Domicilio& d, bool calleSinPais) {
  QStringList piezas;
  if (calleSinPais || !d.pais.trimmed().isEmpty()) {
    piezas << Pieza_Campo(kEtiquetaCalle, d.calle) << Pieza_Campo(kEtiquetaNumeroExterior, d.numeroExterior)
           << Pieza_Campo(kEtiquetaColonia, d.colonia)
           << Pieza_Campo(kEtiquetaNumeroInterior, d.numeroInterior);
  }
  if (!d.estado.trimmed().isEmpty())
    piezas << Pieza_Campo(kEtiquetaEstado, d.estado) << Pieza_Campo(kEtiquetaMunicipio, d.municipio);
  if (!d.pais.trimmed().isEmpty()) piezas << Pieza_Campo(kEtiquetaPais, d.pais);
  return piezas.join(QLatin1Char(' '));
}

// State, municipality and country do not count: an address with only those has no street.
bool Tiene_Calle(const Domicilio& d) {
  for (const QString* v : {&d.calle, &d.numeroExterior, &d.colonia, &d.numeroInterior})
    if (!v->trimmed().isEmpty()) return true;
  return false;
}

bool Misma_Calle(const Domicilio& a, const Domicilio& b) {
  return a.calle.trimmed() == b.calle.trimmed() && a.numeroExterior.trimmed() == b.numeroExterior.trimmed() &&
         a.colonia.trimmed() == b.colonia.trimmed() &&
         a.numeroInterior.trimmed() == b.numeroInterior.trimmed();
}

QString Une_Codigos(const QStringList& codigos) {
  QString texto;
  for (const QString& c : codigos) core::Agrega_Con_Separador(texto, c, QStringLiteral(","));
  return texto;
}

// Label "X:" and value "v" give "X:[v] ". The label must bring its own colon, because
// Valor_Pieza_Corchete looks for it when reading back.
QString Pieza_Corchete(const QString& etiquetaConDosPuntos, const QString& valor) {
  return etiquetaConDosPuntos + kAbre + valor + kCierra + QLatin1Char(' ');
}

// Text outside the brackets is skipped, and an opening bracket never closed ends the reading: "a
// [C1:x] [C2:y" gives only "C1:x". Each turn cuts the text past a closing bracket, so the loop
// always ends.
QStringList Piezas_Lista(const QString& texto) {
  QStringList piezas;
  QString resto = texto.trimmed();
  while (!resto.isEmpty()) {
    const int abre = resto.indexOf(kAbre);
    if (abre < 0) break;
    const int cierra = resto.indexOf(kCierra, abre + 1);
    if (cierra < 0) break;
    piezas << resto.mid(abre + 1, cierra - abre - 1).trimmed();
    resto = resto.mid(cierra + 1).trimmed();
  }
  return piezas;
}

// Splitting at the first colon keeps later ones in the value: "[C1:10:30]" gives "10:30". A piece
// without a colon gives nullopt while "[C2:]" gives an empty text; both keep their place, so
// positions still match the pieces.
QList<std::optional<QString>> Lee_Lista(const QString& texto) {
  QList<std::optional<QString>> filas;
  for (const QString& pieza : Piezas_Lista(texto)) {
    const int dosPuntos = pieza.indexOf(kDosPuntos);
    if (dosPuntos < 0)
      filas.append(std::nullopt);
    else
      filas.append(pieza.mid(dosPuntos + 1).trimmed());
  }
  return filas;
}

// `base` supplies the fields the text does not name, and when a label appears twice the later
// piece wins. A new address field needs its row in this table as well as its piece in
// Texto_Domicilio.
Domicilio Lee_Domicilio(const QString& texto, Domicilio base) {
  const std::pair<const QString*, QString Domicilio::*> campos[] = {
      {&kEtiquetaCalle, &Domicilio::calle},     {&kEtiquetaNumeroExterior, &Domicilio::numeroExterior},
      {&kEtiquetaColonia, &Domicilio::colonia}, {&kEtiquetaNumeroInterior, &Domicilio::numeroInterior},
      {&kEtiquetaEstado, &Domicilio::estado},   {&kEtiquetaMunicipio, &Domicilio::municipio},
      {&kEtiquetaPais, &Domicilio::pais}};
  for (const core::PiezaEtiqueta& p : core::Lee_Piezas_Etiqueta(texto))
    for (const auto& [etiqueta, campo] : campos)
      if (p.etiqueta == Etiqueta_Leida(*etiqueta)) base.*campo = p.valor;
  return base;
}

// Reading "X:[v]" for "X:" finds the colon at 1, skips it and the bracket, and cuts "v]" at the
// closing one, giving "v". Empty brackets give an empty text; nullopt means the label or its
// closing bracket was not found. The first occurrence of the label anywhere in the text is the one
// used.
std::optional<QString> Valor_Pieza_Corchete(const QString& texto, const QString& etiquetaConDosPuntos) {
  const int pos = texto.indexOf(etiquetaConDosPuntos);
  if (pos < 0) return std::nullopt;
  const QString desde = texto.mid(pos).trimmed();
  const int dosPuntos = desde.indexOf(kDosPuntos);
  if (dosPuntos < 0) return std::nullopt;
  // Past the label's colon and its opening bracket.
  const QString resto = desde.mid(dosPuntos + 2).trimmed();
  const int cierra = resto.indexOf(kCierra);
  if (cierra < 0) return std::nullopt;
  return resto.left(cierra).trimmed();
}

}  // namespace zqv::emergentes
