#pragma once
// The composite text of a waste-grid cell: several fields of one row kept in one cell as
// labelled pieces. A field piece is "[Nombre: valor]"; a numbered list piece is "[Cant1:valor] ".
// Field pieces are read and written by core/PiezasEtiqueta, which defines what survives a round
// trip. No reader ever fails on a malformed text: it keeps what it read so far.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zqv::emergentes {

// Labels of the field pieces, as written before the colon.
inline const QString kEtiquetaNombre = QStringLiteral("Nombre");
inline const QString kEtiquetaNumero = QStringLiteral("Número");
inline const QString kEtiquetaUbicacion = QStringLiteral("Ubicación");
inline const QString kEtiquetaAutorizacion = QStringLiteral("Autorización");
inline const QString kEtiquetaDireccion = QStringLiteral("Dirección");
inline const QString kEtiquetaDomicilio = QStringLiteral("Domicilio");
inline const QString kEtiquetaCalle = QStringLiteral("Calle");
inline const QString kEtiquetaNumeroExterior = QStringLiteral("Número exterior");
inline const QString kEtiquetaColonia = QStringLiteral("Colonia");
inline const QString kEtiquetaNumeroInterior = QStringLiteral("Número interior");
inline const QString kEtiquetaEstado = QStringLiteral("Estado");
inline const QString kEtiquetaMunicipio = QStringLiteral("Municipio");
inline const QString kEtiquetaPais = QStringLiteral("País");
inline const QString kEtiquetaManejo = QStringLiteral("Manejo");
// Labels of the numbered list pieces.
inline const QString kEtiquetaCantidad = QStringLiteral("Cant");
inline const QString kEtiquetaUnidad = QStringLiteral("Unid");
inline const QString kEtiquetaFrecuencia = QStringLiteral("Frecuencia");
inline const QString kEtiquetaAnio = QStringLiteral("Año");

// The label as a reader compares it: "Nombre" gives "Nombre:".
inline QString Etiqueta_Leida(const QString& etiqueta) { return etiqueta + QLatin1Char(':'); }

// ---- Writers -------------------------------------------------------------------------------

// "[etiqueta: valor]" with the value trimmed.
QString Pieza_Campo(const QString& etiqueta, const QString& valor);
// The same, or the empty text when the trimmed value is empty.
QString Pieza_Campo_Si_Hay(const QString& etiqueta, const QString& valor);
// "[etiquetaN:valor] ", the value as it stands.
QString Pieza_Lista(const QString& etiqueta, int numero, const QString& valor);

// The pieces of a list in row order, each with its trailing blank. The empty text when a row
// has no value (blank counts as none) or, with `sinRepetidos`, when two rows hold the same text:
// a partial list would be read back against the wrong rows.
QString Texto_Lista(const QString& etiqueta, const QStringList& valores, bool sinRepetidos = false);
// The compact form of a list: each piece preceded by one blank, no blank after its "]", the
// whole text trimmed ("[Cant1:5] [Cant2:7]"). Rows are written as they stand.
QString Texto_Lista_Compacto(const QString& etiqueta, const QStringList& valores);

// Name followed directly by a second field piece (location, for instance); a piece whose
// value is blank is left out.
QString Texto_Nombre_Con(const QString& nombre, const QString& etiquetaSegunda, const QString& segunda);

// A full postal address.
struct Domicilio {
  QString calle, numeroExterior, colonia, numeroInterior, estado, municipio, pais;
  bool operator==(const Domicilio&) const = default;
};
// Street, numbers and neighbourhood only with a country (each even when empty); state and
// municipality only with a state (both even when empty); the country when it is not blank.
// Pieces joined by one blank. `calleSinPais`: the street, numbers and neighbourhood also
// without a country.
QString Texto_Domicilio(const Domicilio& d, bool calleSinPais = false);
// Whether street, numbers or neighbourhood hold anything but blanks.
bool Tiene_Calle(const Domicilio& d);
// Street, numbers and neighbourhood the same in both, blanks at either end aside.
bool Misma_Calle(const Domicilio& a, const Domicilio& b);

// Codes joined by "," in order; empty codes add nothing.
QString Une_Codigos(const QStringList& codigos);

// The bracketed form of other editors: "No. Reg:[valor] " (the label with its colon).
QString Pieza_Corchete(const QString& etiquetaConDosPuntos, const QString& valor);

// ---- Readers -------------------------------------------------------------------------------

// The values of a list cell by row: element i is row i + 1, nullopt for a piece without a colon
// (that row keeps what it held). The numbers in the labels play no part.
QList<std::optional<QString>> Lee_Lista(const QString& texto);
// The inner text of each piece of a list cell, trimmed, in the order Lee_Lista reads them.
QStringList Piezas_Lista(const QString& texto);

// Reads an address; labels it does not know are passed over and fields whose label does not
// occur keep the value given in `base`.
Domicilio Lee_Domicilio(const QString& texto, Domicilio base = {});

// The bracketed form of other editors: the value after the first "No. Reg:[", up to the next
// "]", trimmed; nullopt when the label or the "]" is missing.
std::optional<QString> Valor_Pieza_Corchete(const QString& texto, const QString& etiquetaConDosPuntos);

}  // namespace zqv::emergentes
