#pragma once
// The two pop-up grids of the solid-waste record forms, over the frame the state pop-up grids
// share: the transfers of one generated waste and the origins of one acquired waste. Each opens
// over its opener's grid, loads, saves and deletes its rows in the database and hands nothing
// back to the opener.
#include "sections/sec4/estatal/manejo/MarcoManejo.h"

namespace zqv::sec4::solidos {

// What both grids add to the frame: the numbers a save gave are written back into the rows,
// so a row saved twice edits the same stored row, and the composite editor of the grid's name.
class EmergenteSolidos : public MarcoManejo {
  Q_OBJECT
 public:
  // Opens the grid over `ParentControl` for row `id` of the opener.
  void PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int id, int lRen);

 protected:
  EmergenteSolidos(const QString& nombre, int columnas);
  void Abre_Editor_Compuesto(int KeyAscii = 0);
  // Writes the numbers the save used into the rows' column 1.
  void Pon_Numeros(const QList<Renglon>& renglones, const QList<int>& numeros);
};

}  // namespace zqv::sec4::solidos
