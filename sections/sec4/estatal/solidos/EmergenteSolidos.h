#pragma once
// The two pop-up grids of the solid-waste record forms, over the frame the state pop-up grids
// share: the transfers of one generated waste and the origins of one acquired waste. Each opens
// over its opener's grid, loads, saves and deletes its rows in the database and hands nothing
// back to the opener.
#include <QList>
#include <QStringList>
#include <utility>

#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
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
  // A typed key: the quantity (column 2) takes numbers and the unit (3) opens its list; on the
  // other columns it opens what a double click opens there, and is that editor's first key.
  void Teclea(int& KeyAscii) override;
  void mshGrid_DblClick() override;
  // The editor of the current column past the unit (a double click opens it on every column from
  // the quantity): the composite editor, which writes the pieces the save reads, or a list.
  virtual void Abre_Editor_Columna(int KeyAscii) = 0;
  void Abre_Editor_Compuesto(int KeyAscii = 0);
  // Writes the numbers the save used into the rows' column 1.
  void Pon_Numeros(const QList<Renglon>& renglones, const QList<int>& numeros);

  // The grid's rows are the open report's records of the waste that `lee` reads, numbered, each
  // as `celdas` shows it.
  template <class Lee, class Celdas>
  void Llena_Registros(Lee lee, Celdas celdas) {
    if (residuo_ < 1) return;
    auto& g = core::G();
    QList<QStringList> filas;
    for (const auto& [numero, dato] : lee(g.gdbBase, g.gsReporte[0], residuo_)) filas << celdas(numero, dato);
    Escribe_Renglones(filas);
  }
  // Saves the rows through `guarda`, each read by `deCeldas` under the number in its column 1
  // (columns 2 to `ultimaRequerida` required), and writes back the numbers the save gave.
  template <class Dato, class DeCeldas, class Guarda>
  bool Guarda_Registros(int ultimaRequerida, DeCeldas deCeldas, Guarda guarda) {
    return Guarda_Renglones(ultimaRequerida, mshGrid->Cols() - 1,
                            [this, deCeldas, guarda](const QList<Renglon>& renglones) {
                              QList<std::pair<int, Dato>> datos;
                              for (const Renglon& r : renglones)
                                datos.append({r.celdas.at(1).trimmed().toInt(), deCeldas(r.celdas)});
                              auto& g = core::G();
                              Pon_Numeros(renglones, guarda(g.gdbBase, g.gsReporte[0], residuo_, datos));
                            });
  }
};

}  // namespace zqv::sec4::solidos
