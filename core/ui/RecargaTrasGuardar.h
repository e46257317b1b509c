#pragma once
// A table's save reloads its grid so that it shows the rows as stored. When the save wrote nothing
// and the grid still shows what its last load put there, the reload would show the same rows
// again: for a large table that was most of the time of a save that found nothing to write.
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

namespace zqv::ui {
class FlexGrid;
}

namespace zqv::core {

class CargaDeGrid {
 public:
  CargaDeGrid() = default;
  CargaDeGrid(const CargaDeGrid&) = delete;
  CargaDeGrid& operator=(const CargaDeGrid&) = delete;
  // `grid` was just filled from the report's database.
  void Toma(const ui::FlexGrid& grid);
  // After a save: `llena` fills `grid` again, unless no row of the database changed since the
  // last load (by this save or anyone else) and the grid is as that load left it. Run inside the
  // save's transaction, the fill shows rows that only that transaction holds, each marked stored:
  // should it be undone (the criteria's write failing after the rows were written), the grid goes
  // back to what it showed before the fill, the user's edits with their marks, and so does this
  // record of the last load.
  void Recarga(ui::FlexGrid& grid, const std::function<void()>& llena);

 private:
  bool Vigente(const ui::FlexGrid& grid) const;

  struct Estado {
    const ui::FlexGrid* grid = nullptr;
    bool tomada = false;
    quint64 version = 0;
    QPair<qint64, qint64> marca;
    QString archivo;
  };
  Estado Actual() const { return {grid_, tomada_, version_, marca_, archivo_}; }
  void Pon(const Estado& e);

  const ui::FlexGrid* grid_ = nullptr;
  bool tomada_ = false;
  quint64 version_ = 0;
  QPair<qint64, qint64> marca_;
  QString archivo_;
  // Lives as long as the record: an undo that comes after it finds it gone.
  std::shared_ptr<CargaDeGrid*> vivo_ = std::make_shared<CargaDeGrid*>(this);
};

}  // namespace zqv::core
