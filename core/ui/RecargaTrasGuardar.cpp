#include "core/ui/RecargaTrasGuardar.h"

#include <QPointer>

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

void CargaDeGrid::Pon(const Estado& e) {
  grid_ = e.grid;
  tomada_ = e.tomada;
  version_ = e.version;
  marca_ = e.marca;
  archivo_ = e.archivo;
}

void CargaDeGrid::Recarga(ui::FlexGrid& grid, const std::function<void()>& llena) {
  if (Vigente(grid)) return;
  // What the grid showed and what was last loaded, before the fill; a fill that fails puts the grid
  // back by itself (LlenadoEntero), so only one that ended has anything to undo.
  auto antes = std::make_shared<ui::FlexGrid::Copia>(grid.Toma_Copia());
  const Estado cargaAntes = Actual();
  llena();
  Toma(grid);
  // Outside a transaction the reload is what the file holds, and nothing is registered.
  G().gdbBase.Al_Deshacer(
      [vivo = std::weak_ptr<CargaDeGrid*>(vivo_), visto = QPointer<ui::FlexGrid>(&grid), antes, cargaAntes] {
        if (visto) visto->Restaura(*antes);
        if (const auto carga = vivo.lock()) (*carga)->Pon(cargaAntes);
      });
}

}  // namespace zqv::core
