#pragma once
// The rows of the import's grids without a window: each row a list of cell texts, data rows
// only (the grids' two heading rows are not part of it). A window copies its grid in and out.
#include <QList>
#include <QStringList>

#include "core/FormatoTexto.h"

namespace zqv::empresas43 {

using Tabla = QList<QStringList>;

// How a cell is painted after a check (the window turns each into its colours).
enum class Marca {
  Vacia,     // a row that the removal of empty rows will take
  Eliminar,  // a names row before the first key
  GrupoPar,  // the two alternating colours of the generator groups
  GrupoNon,
  ErrorResiduo,  // waste identification error; also an incomplete final row
  Valida,        // checked and valid
  ErrorUnidad,
  ErrorCantidad,  // also an empty key of the names step
  ErrorTratamiento,
  Repetida,  // a repeated waste of one company in the hand-over
};

struct CeldaMarcada {
  int fila = 0;  // data row, from 0
  int col = 0;
  Marca marca = Marca::Vacia;
  bool operator==(const CeldaMarcada&) const = default;
};

using core::Celda;
// Writes a cell, growing the row when it is shorter.
inline void Pon_Celda(QStringList& fila, int col, const QString& texto) {
  while (fila.size() <= col) fila.append(QString());
  fila[col] = texto;
}

}  // namespace zqv::empresas43
