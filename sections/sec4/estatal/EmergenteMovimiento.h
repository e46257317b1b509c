#pragma once
// The editing layer of the transport and destination pop-up grids of a table 4.1.1 movement,
// over the frame the state pop-up grids share: they show the waste's residue, edit the quantity
// in a numbers-only box and the unit from the waste's own, carry the state grids' tool strip and
// write the movement's row in the database themselves.
#include "core/ui/EditorNumero.h"
#include "sections/sec4/estatal/MarcoEmergente.h"
#include "sections/sec4/estatal/MovimientosResiduo.h"

namespace zqv::ui {
class FlexGrid;
class Label;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

class EdicionEstatal;
class HerramientasEstatal;

class EmergenteMovimiento : public MarcoEmergente {
  Q_OBJECT
 public:
  ui::Label* Label1;
  ui::Label* lblResiduo;
  EdicionEstatal* Edicion;
  HerramientasEstatal* Herramientas;

  const Movimiento& Mov() const { return movimiento_; }
  QString Tipo_Destino() const { return tipoDestino_; }

 protected:
  EmergenteMovimiento(const QString& nombre, int columnas, int columnaCantidad, int columnaUnidad,
                      bool conIcono);

  // Opens the pop-up for one movement over the opener's grid.
  void Abre(ui::Forma& ParentForm, QWidget* ParentControl, long long residuo, int movimiento,
            const QString& tipoDestino);

  // A double click on a data cell of a column the machinery does not handle.
  virtual void DobleClic_Columna(int columna) = 0;
  // A typed opening key (0 for a double click) on a column other than the quantity; true when it
  // opened something. The editor it opens takes the key as its first.
  virtual bool Tecla_Columna(int /*columna*/, int /*KeyAscii*/) { return false; }

  // The heading rows in the movement grids' look: row 1 the group caption over columns `desde`
  // to `hasta`, row 2 the column headings.
  void Prepara_Grid(int altoEncabezado, const QString& grupo, int desde, int hasta,
                    const QStringList& encabezados, const QList<int>& anchos);
  // Writes the texts (by column) into the row; empty texts leave the cell as it is.
  void Escribe_Renglon(int fila, const QStringList& celdas, bool todas);

  void Prepara_Copia() override;
  void Color_Renglon(const QString& palabra) override;
  void Color_Celda(const QString& palabra) override;
  void Al_Cargar() override;
  // The pointer over the form's background returns the command images to their normal look.
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyUp(int& KeyCode, int Shift);
  void mshGrid_DblClick();
  void Pon_Unidad();

  Movimiento movimiento_;
  QString tipoDestino_;
  int columnaCantidad_;
  int columnaUnidad_;
};

// The movement's cell icon of the grids.
QPixmap Icono_Movimiento();
// Puts that icon, centred, into the grid's cell; the current cell stays and the grid's cell
// events see nothing.
void Pon_Icono_Movimiento(ui::FlexGrid& grid, int fila, int columna);

}  // namespace zqv::sec4::estatal
