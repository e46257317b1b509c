#pragma once
// Repeated rows of a grid found by a hash of each row's key, so a save's check grows with the
// rows, not with their square.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace zqv::core {

// Rows `primera`..`ultima` (both included) whose keys are equal, in groups of two or more: each
// group in ascending row order, the groups ordered by their first row. `clave` gives a row's key,
// or nothing for a row that takes no part (a separator). A caller that compared without case
// passes a case-folded key.
std::vector<std::vector<int>> Renglones_Repetidos(int primera, int ultima,
                                                  const std::function<std::optional<QString>(int)>& clave);

// One key made of several cells, each compared on its own: "ab" + "c" and "a" + "bc" differ.
QString Clave_Celdas(const QStringList& celdas);

}  // namespace zqv::core
