#pragma once
// A table's save reloads its grid so that it shows the rows as stored. When the save wrote nothing
// and the grid still shows what its last load put there, the reload would show the same rows
// again: for a large table that was most of the time of a save that found nothing to write.
#include <QPair>
#include <QString>
#include <functional>

namespace zqv::ui {
class FlexGrid;
}

namespace zqv::core {

class CargaDeGrid {
 public:
  // `grid` was just filled from the report's database.
  void Toma(const ui::FlexGrid& grid);
  // After a save: `llena` fills `grid` again, unless no row of the database changed since the
  // last load (by this save or anyone else) and the grid is as that load left it.
  void Recarga(const ui::FlexGrid& grid, const std::function<void()>& llena);

 private:
  bool Vigente(const ui::FlexGrid& grid) const;

  const ui::FlexGrid* grid_ = nullptr;
  bool tomada_ = false;
  quint64 version_ = 0;
  QPair<qint64, qint64> marca_;
  QString archivo_;
};

}  // namespace zqv::core
