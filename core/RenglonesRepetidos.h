#pragma once
// Repeated rows of a grid found by a hash of each row's key, so a save's check grows with the
// rows, not with their square.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zqv::core {

// Rows `primera`..`ultima` (both included) whose keys are equal, in groups of two or more: each
// group in ascending row order, the groups ordered by their first row. `clave` gives a row's key,
// or nothing for a row that takes no part (a separator). A caller that compared without case
// passes a case-folded key.
std::vector<std::vector<int>> Renglones_Repetidos(int primera, int ultima,
                                                  const std::function<std::optional<QString>(int)>& clave);

// A grid that compares every ordered pair of rows (i, j) and paints row i in one colour, then row
// j in another, leaves each group's last row in the first colour and its other rows in the
// second, and the cursor where it painted last: on the second-to-last row of the group that
// holds the last repeated row. The same end in one pass: each entry is a row and whether it
// takes the first colour, in an order whose last entry is that row.
struct PintaRepetido {
  int fila;
  bool primerColor;
  bool operator==(const PintaRepetido&) const = default;
};
std::vector<PintaRepetido> Pintado_Por_Pares(const std::vector<std::vector<int>>& grupos);

// Every pair (i < j) of rows of one group, ordered by i, then j: what comparing every pair of rows
// finds, at the cost of the repeated rows only.
std::vector<std::pair<int, int>> Pares_Repetidos(const std::vector<std::vector<int>>& grupos);

// One key made of several cells, each compared on its own: "ab" + "c" and "a" + "bc" differ.
// Every repeat check and every key joined from several texts builds it here. Without regard to
// case, each cell is folded before it is joined, so that a fold that changes a cell's length
// cannot move text from one cell to the next.
QString Clave_Celdas(const QStringList& celdas, Qt::CaseSensitivity caso = Qt::CaseSensitive);

}  // namespace zqv::core
