#pragma once
// The window-free rules of the state waste grids: which typed keys open a cell's editor, the
// number a new row takes, the "code:description" cells, and the address cells (their labelled
// pieces are read and written by core/PiezasEtiqueta).
#include <QString>
#include <QStringList>
#include <optional>

namespace zqv::sec4::estatal {

// The state tables keep a typed text (an authorisation, a company's name or place, another kind of
// management) in a column of this many characters: a box takes no more, refusing the rest as it is
// typed, so the save never meets a text its column cannot hold.
constexpr int kLargoTexto = 255;

// One more than the highest leading number among the texts, and at least 1; an empty text or
// one without a leading number counts as 0. A number, or the next one, that a 32-bit integer
// cannot hold raises ErrorSistema 6.
int Siguiente_Numero(const QStringList& claves);

// A cell split at its first ":": the code before it and the description after it, both trimmed;
// no description (nullopt) when the cell holds no ":".
struct CodigoDescripcion {
  QString codigo;
  std::optional<QString> descripcion;
};
CodigoDescripcion Divide_Codigo(const QString& celda);
// The cell as the grid shows a code and its optional description.
QString Une_Codigo(const QString& codigo, const QString& descripcion);

// A postal address as the movement grids keep it: the state and municipality by name.
struct Direccion {
  QString calle, numeroExterior, numeroInterior, colonia, pais, estado, municipio;
};
// The address text of a cell, each non-empty part as a piece, in the grids' order: street,
// outside and inside number, neighbourhood, country, then state and, only with a state, the
// municipality.
QString Texto_Direccion(const Direccion& d);
Direccion Lee_Direccion(const QString& texto);

}  // namespace zqv::sec4::estatal
