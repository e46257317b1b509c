/*
 * Converts in both directions between what a panel shows and the one text its grid cell holds,
 * keeping nothing between calls. The area and management builders feed the same joining routine,
 * and differ only in which codes count as other codes and in how the piece carrying the free text
 * is formed. The readers take a text apart by searching for labels, commas and colons, and leave
 * an optional unset when its piece does not occur.
 */
#include "dialogs/emergentes/TextosCelda.h"

#include <functional>

#include "core/FormatoTexto.h"
#include "dialogs/emergentes/TextoCompuesto.h"

namespace zqv::emergentes {

namespace {

// The trimmed text after `etiqueta` up to its first "]" (all of it when there is none), and the
// text after that "]".
std::pair<QString, QString> Valor_Hasta_Corchete(const QString& texto, int finEtiqueta) {
  const QString despues = texto.mid(finEtiqueta).trimmed();
  const int cierra = despues.indexOf(QLatin1Char(']'));
  if (cierra < 0) return {despues, QString()};
  // With the label "Nombre:" in "[Nombre: Ana ][Número: 7]" this gives "Ana" and "[Número: 7]".
  return {despues.left(cierra).trimmed(), despues.mid(cierra + 1)};
}

// Selecting TI and then O with the text "Patio" gives "TI,O:Patio" for the areas. When an other
// code is selected but TI comes after it in the list, the result is just "TI": neither the other
// code nor its text is written.
QString Texto_Con_Otro(const QList<ElementoMarcado>& elementos, const QStringList& codigosOtro,
                       const QString& otro, const std::function<QString(const QString&)>& pieza) {
  QString texto;
  const ElementoMarcado* ultimo = nullptr;
  for (const ElementoMarcado& e : elementos) {
    if (!e.seleccionado) continue;
    ultimo = &e;
    if (!codigosOtro.contains(e.codigo)) core::Agrega_Con_Separador(texto, e.codigo, QStringLiteral(","));
  }
  // `pieza` runs only here, so it never receives a blank other text.
  if (ultimo && codigosOtro.contains(ultimo->codigo) && !otro.trimmed().isEmpty())
    core::Agrega_Con_Separador(texto, pieza(ultimo->codigo), QStringLiteral(","));
  return texto;
}

}  // namespace

QString Texto_Generador(const QString& nombre, const QString& numero) {
  return (Pieza_Campo_Si_Hay(kEtiquetaNombre, nombre) + Pieza_Campo_Si_Hay(kEtiquetaNumero, numero))
      .trimmed();
}

LecturaGenerador Lee_Texto_Generador(const QString& texto) {
  LecturaGenerador r;
  // A cell the editor did not write (a plain text, or one led by a blank) is left alone.
  if (!texto.startsWith(QLatin1Char('['))) return r;
  // Without a name label the number is searched for in the whole text. After a name it is searched
  // for only past that name's "]", so a "Número:" typed inside the name is not taken for the
  // number piece.
  QString resto = texto;
  const QString etiquetaNombre = Etiqueta_Leida(kEtiquetaNombre);
  const int nombre = texto.indexOf(etiquetaNombre);
  if (nombre < 0) {
    r.mensaje = kMensajeSinDatos;
  } else {
    auto [valor, despues] = Valor_Hasta_Corchete(texto, nombre + etiquetaNombre.size());
    // An empty value is still assigned: unlike nullopt, it tells the panel that the name piece was
    // there but held nothing.
    r.nombre = valor;
    resto = despues;
    if (valor.isEmpty()) r.mensaje = kMensajeSinNombreGenerador;
  }
  const QString etiquetaNumero = Etiqueta_Leida(kEtiquetaNumero);
  const int numero = resto.indexOf(etiquetaNumero);
  if (numero >= 0) r.numero = Valor_Hasta_Corchete(resto, numero + etiquetaNumero.size()).first;
  return r;
}

QString Texto_Areas(const QList<ElementoMarcado>& elementos, const QString& otro) {
  return Texto_Con_Otro(elementos, kCodigosOtraArea, otro,
                        [&](const QString& codigo) { return codigo + QLatin1Char(':') + otro.trimmed(); });
}

LecturaAreas Lee_Texto_Areas(const QString& texto) {
  LecturaAreas r;
  QString resto = texto;
  while (!resto.trimmed().isEmpty()) {
    QString pieza;
    const int coma = resto.indexOf(QLatin1Char(','));
    if (coma >= 0) {
      pieza = resto.left(coma).trimmed();
      resto = resto.mid(coma + 1).trimmed();
    } else {
      pieza = resto;
      resto.clear();
    }
    if (pieza.isEmpty()) continue;
    // Only the first colon splits the piece, so "O:Patio: norte" gives the text "Patio: norte".
    // The code before the colon is not added to `codigos`, and a later piece with a colon replaces
    // the text of an earlier one.
    const int dosPuntos = pieza.indexOf(QLatin1Char(':'));
    if (dosPuntos < 0)
      r.codigos << pieza;
    else
      r.otro = pieza.mid(dosPuntos + 1).trimmed();
  }
  return r;
}

// The order within each list has no effect on the cell, because the builder only asks whether a
// code is contained. With the empty list of an unknown opener every selected code is written
// plainly and the other text is never used.
QStringList Codigos_Otro_Manejo(const QString& formaOrigen) {
  const QString o = QStringLiteral("O"), sf = QStringLiteral("SF");
  const QStringList res = {QStringLiteral("RES-08"), QStringLiteral("RES-23"), QStringLiteral("RES-28")};
  if (formaOrigen == QLatin1String("frmResSolid1")) return QStringList{o} + res;
  if (formaOrigen == QLatin1String("frmSec4_1BEsta")) return {o};
  if (formaOrigen == QLatin1String("frmResSolid3")) return res;
  if (formaOrigen == QLatin1String("frmResSolid5")) return QStringList{sf} + res + QStringList{o};
  if (formaOrigen == QLatin1String("frmSec4_1BEsta5") || formaOrigen == QLatin1String("frmSec4_1BEsta6"))
    return {sf, o};
  // The destination pop-ups list the modalities, whose other entry is not the frequencies' one.
  if (formaOrigen == QLatin1String("frmSec4_1BEsta52") || formaOrigen == QLatin1String("frmSec4_1BEsta62"))
    return {kOtraModalidadDestino};
  if (formaOrigen == QLatin1String("frmResSolid6")) return QStringList{sf} + res;
  return {};
}

QString Pieza_Otro_Manejo(const QString& formaOrigen, const QString& codigo, const QString& texto) {
  const QString pieza = codigo + QLatin1Char(':') + texto.trimmed();
  // Brackets need both the code O and one of these two openers. For frmResSolid1, O with "quema"
  // gives "[Manejo: O:quema]" while RES-08 gives "RES-08:quema"; for frmResSolid5 even O stays
  // "O:quema".
  const bool conCorchetes = codigo == QLatin1String("O") && (formaOrigen == QLatin1String("frmResSolid1") ||
                                                             formaOrigen == QLatin1String("frmSec4_1BEsta"));
  return conCorchetes ? Pieza_Campo(kEtiquetaManejo, pieza) : pieza;
}

QString Texto_Manejo(const QString& formaOrigen, const QList<ElementoMarcado>& elementos,
                     const QString& otro) {
  return Texto_Con_Otro(elementos, Codigos_Otro_Manejo(formaOrigen), otro,
                        [&](const QString& codigo) { return Pieza_Otro_Manejo(formaOrigen, codigo, otro); });
}

}  // namespace zqv::emergentes
