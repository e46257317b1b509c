#include "core/ui/LlenadoEntero.h"

#include <QSignalBlocker>


#include "core/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Forma.h"

namespace zqv::core {

LlenadoEntero::LlenadoEntero(ui::Forma& forma) { Toma(forma); }

LlenadoEntero::LlenadoEntero(ui::Forma& forma, ui::OptionButton* anterior, ui::OptionButton& nueva) {
  try {
    Toma(forma);
  } catch (...) {
    const QSignalBlocker sinEventosNueva(&nueva);
    nueva.SetValue(false);
    if (anterior) {
      const QSignalBlocker sinEventos(anterior);
      anterior->SetValue(true);
    }
    throw;
  }
}

void LlenadoEntero::Toma(ui::Forma& forma) {
  db::Database& base = G().gdbBase;
  if (base.IsOpen()) {
    lectura_ = std::make_unique<db::Transaccion>(base);
    // The first read of the transaction takes the file for reading; until the transaction ends
    // nobody else writes it, so no later read of the fill waits for it.
    base.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"), db::dbOpenSnapshot).Close();
  }
  for (ui::FlexGrid* grid : forma.findChildren<ui::FlexGrid*>()) {
    grids_ << grid;
    copias_.push_back(grid->Toma_Copia());
  }
}

LlenadoEntero::~LlenadoEntero() {
  if (std::uncaught_exceptions() > errores_) {
    for (qsizetype i = 0; i < grids_.size(); ++i)
      if (grids_[i]) grids_[i]->Restaura(copias_[size_t(i)]);
    return;  // the reading transaction is undone as it goes
  }
  if (lectura_) {
    try {
      lectura_->Commit();
    } catch (...) {
      // A fill writes nothing: what its reading kept open is let go all the same as it goes.
    }
  }
}

}  // namespace zqv::core
