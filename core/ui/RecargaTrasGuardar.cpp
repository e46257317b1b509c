#include "core/ui/RecargaTrasGuardar.h"

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"

namespace zqv::core {

void CargaDeGrid::Toma(const ui::FlexGrid& grid) {
  auto& base = G().gdbBase;
  tomada_ = base.IsOpen();
  grid_ = &grid;
  version_ = grid.Version();
  marca_ = base.Marca_Escritura();
  archivo_ = base.Name();
}

bool CargaDeGrid::Vigente(const ui::FlexGrid& grid) const {
  const auto& base = G().gdbBase;
  return tomada_ && grid_ == &grid && base.IsOpen() && grid.Version() == version_ && base.Marca_Escritura() == marca_ &&
         base.Name() == archivo_;
}

void CargaDeGrid::Recarga(const ui::FlexGrid& grid, const std::function<void()>& llena) {
  if (Vigente(grid)) return;
  llena();
  Toma(grid);
}

}  // namespace zqv::core
