#pragma once
// The labelled pieces of a composite cell: several fields of one grid row kept in one cell as
// "[Etiqueta: valor]" one after the other. Every reader and writer of such cells goes through
// here, so that a value written is read back as the same value.
//
// A label is only recognised right after an opening bracket and up to its piece's first colon,
// and pieces are read left to right: a value that holds another label's word ("País Vasco"
// before a "[País: …]"), a colon or even "[Unid1:" is read back whole. Values are written as
// they stand (nothing is escaped): a value ends at the first "]", and outer blanks are lost.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace zqv::core {

struct PiezaEtiqueta {
  QString etiqueta;  // up to and including its colon, trimmed ("Nombre:")
  QString valor;     // trimmed
  bool operator==(const PiezaEtiqueta&) const = default;
};

// Every piece with a colon, left to right. Text outside brackets and pieces without a colon are
// passed over; an opening bracket without its closing one ends the reading.
QList<PiezaEtiqueta> Lee_Piezas_Etiqueta(const QString& texto);

// The value of the piece labelled `etiqueta` (given without its colon); a later piece of the
// same label replaces an earlier one. nullopt when the cell holds no such piece.
std::optional<QString> Busca_Valor_Etiqueta(const QString& texto, const QString& etiqueta);
// The same, empty when the cell holds no such piece.
QString Valor_Etiqueta(const QString& texto, const QString& etiqueta);
// The same over pieces already read, for a reader that asks one cell for several labels.
std::optional<QString> Busca_Valor_Etiqueta(const QList<PiezaEtiqueta>& piezas, QStringView etiqueta);
QString Valor_Etiqueta(const QList<PiezaEtiqueta>& piezas, QStringView etiqueta);

// One piece: "[" + etiqueta + ": " + valor + "]", the value as it stands.
QString Pieza_Etiqueta(const QString& etiqueta, const QString& valor);
// The same piece, or nothing for an empty value (a value of blanks is written).
QString Pieza_Etiqueta_Si_Valor(const QString& etiqueta, const QString& valor);
// The pieces of every pair whose trimmed value is not empty, trimmed, with nothing between them.
QString Compone_Piezas_Etiqueta(const QList<std::pair<QString, QString>>& campos);

}  // namespace zqv::core
