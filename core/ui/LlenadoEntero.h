#pragma once
// A window's fill of its grids from the report's database is whole or leaves the window as it
// was. A fill that emptied the grid and then met a file held by another program left the window
// showing no row, while what the window counted as stored still held the rows: the user's next
// "Sí" to "¿Desea Guardar los Cambios?" then deleted them.
#include <QList>
#include <QPointer>
#include <exception>
#include <memory>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace zqv::ui {
class Forma;
class OptionButton;
}  // namespace zqv::ui

namespace zqv::db {
class Transaccion;
}

namespace zqv::core {

// Lives over one fill: made before the fill touches anything,
//   const core::LlenadoEntero llenado(*this);
// it takes the file for reading (a file another program holds stops the fill here, before any
// grid changed, and every later read of the fill sees that one state of the file) and keeps what
// every grid of `forma` shows. A read that fails after all puts each grid back as it was when the
// error leaves the fill; the error goes on to the command that ran it, which tells it. What the
// window counts as stored is taken again only by a fill that ended, so it stays as it was too.
class LlenadoEntero {
 public:
  explicit LlenadoEntero(ui::Forma& forma);
  // The same before a window shows what option `nueva`, just chosen over `anterior` (null when none
  // was), names: a file another program holds leaves `anterior` chosen again, without its Click, as
  // the table on display stays.
  LlenadoEntero(ui::Forma& forma, ui::OptionButton* anterior, ui::OptionButton& nueva);
  ~LlenadoEntero();
  LlenadoEntero(const LlenadoEntero&) = delete;
  LlenadoEntero& operator=(const LlenadoEntero&) = delete;

 private:
  void Toma(ui::Forma& forma);

  std::unique_ptr<db::Transaccion> lectura_;
  QList<QPointer<ui::FlexGrid>> grids_;
  std::vector<ui::FlexGrid::Copia> copias_;
  int errores_ = std::uncaught_exceptions();
};

}  // namespace zqv::core
