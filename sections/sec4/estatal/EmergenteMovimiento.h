#pragma once
// What the transport and destination pop-up grids of a table 4.1.1 movement share: they open
// over the grid of the window that opened them and fade in, show the waste's residue, offer
// save, delete, cancel and close, edit the quantity in a numbers-only box and the unit from the
// waste's own, write the database themselves, and close with their opener, never because
// another window became active.
#include <QPointer>

#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"

namespace zqv::ui {
class FlexGrid;
class Label;
class Timer;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

class EdicionEstatal;
class HerramientasEstatal;

class EmergenteMovimiento : public ui::Forma {
  Q_OBJECT
 public:
  ui::Label* lblAviso;
  ui::Label* Label1;
  ui::Label* lblResiduo;
  ui::FlexGrid* mshGrid;
  ui::Timer* Timer1;
  EdicionEstatal* Edicion;
  HerramientasEstatal* Herramientas;

  // Closes the pop-up at once; unsaved edits are dropped.
  void Done();
  // Asks, then deletes the movement's stored row and empties or removes the current grid row.
  void Eliminar_Renglon_A_Grid();
  // 0 save, 1 new row, 2 delete row, 3 cancel changes, 4 close.
  void cmdComando_Click(int Index);

  int Alfa() const { return alfa_; }
  const Movimiento& Mov() const { return movimiento_; }
  QString Tipo_Destino() const { return tipoDestino_; }

 protected:
  EmergenteMovimiento(const QString& nombre, int columnaCantidad, int columnaUnidad, bool conIcono);

  // Opens the pop-up for one movement over the opener's grid.
  void Abre(ui::Forma& ParentForm, QWidget* ParentControl, long long residuo, int movimiento,
            const QString& tipoDestino);

  // Each grid's own layout, load, save and the stored row its delete removes.
  virtual void Configura_Grid() = 0;
  virtual void Llena() = 0;
  virtual bool Guarda() = 0;
  // Whether the current row may be deleted; deletes the stored row when it may.
  virtual bool Elimina_Guardado() = 0;
  // A double click on a data cell of a column the machinery does not handle.
  virtual void DobleClic_Columna(int columna) = 0;
  // A typed opening key on a column other than the quantity; true when it opened something.
  virtual bool Tecla_Columna(int /*columna*/) { return false; }

  // Shared pieces of the layouts: the heading rows (row 1 the group caption over columns
  // `desde` to `hasta`, row 2 the column headings) in the heading colours.
  void Prepara_Grid(int columnas, int altoEncabezado, const QString& grupo, int desde, int hasta,
                    const QStringList& encabezados, const QList<int>& anchos);
  void Agrega_Renglon_Vacio();
  // Writes the texts (by column) into the row; empty texts leave the cell as it is.
  void Escribe_Renglon(int fila, const QStringList& celdas, bool todas);
  QStringList Celdas(int fila) const;
  // The checks a save makes of grid row `fila` (its texts `celdas`): the row goes back to white,
  // an empty `requerida` cell is marked and a row empty from `desde` to `hasta` is marked whole.
  // True when the row is to be stored; `fila` becomes the current row.
  bool Revisa_Renglon(int fila, const QStringList& celdas, int requerida, int desde, int hasta);
  void Abre_Editor_General(int columna);
  void Pon_Icono(int fila);
  bool Tiene_Icono() const { return conIcono_; }

  void Form_Load() override;
  // The pointer over the form's background returns the command images to their normal look.
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Timer1_Tick();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyUp(int& KeyCode, int Shift);
  void mshGrid_DblClick();
  void Pon_Unidad();

  QPointer<ui::Forma> MyParentForm;
  Movimiento movimiento_;
  QString tipoDestino_;
  int alfa_ = 0;
  int columnaCantidad_;
  int columnaUnidad_;
  bool conIcono_;
};

// The movement's cell icon of the grids.
QPixmap Icono_Movimiento();
// Puts that icon, centred, into the grid's cell; the current cell stays and the grid's cell
// events see nothing.
void Pon_Icono_Movimiento(ui::FlexGrid& grid, int fila, int columna);

}  // namespace zqv::sec4::estatal
