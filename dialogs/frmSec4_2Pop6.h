#pragma once
// The hazardous-waste management modalities of a row of table 4.2.1 (or of table 4.3 by
// modality), ticked in a grid. The picker writes only through the grid it is handed and calls
// nothing of its caller. There is one picker at a time.
#include <QPointer>

#include "dialogs/ListaGridMetodos.h"

namespace zqv::dialogos {

namespace detalle {
// The caller's grid as the picker is handed it; no row marking.
struct EnlaceCuadricula : OrigenLista {
  QPointer<ui::Forma> forma;
  QPointer<ui::FlexGrid> grid;
  ui::Forma& Forma_Origen() override { return *forma; }
  ui::FlexGrid& Grid() override { return *grid; }
  void Dibujo_De_Modificado() override {}
};
struct ConEnlace {
  EnlaceCuadricula enlace_;
};
}  // namespace detalle

// The binding is a base listed first so that it exists before the dialog that refers to it
// (the meta-object system then needs the class to go without Q_OBJECT; it declares no signals).
class frmSec4_2Pop6 : private detalle::ConEnlace, public ListaGridMetodos {
 public:
  frmSec4_2Pop6();
  ~frmSec4_2Pop6() override;

  // The caller's side of an opening: its name and the cell's text handed over, the one picker
  // placed under the current cell of `grid` and shown, bound to that grid.
  static frmSec4_2Pop6* Abre(ui::Forma& forma, ui::FlexGrid& grid);
  // The picker, nullptr when none was created.
  static frmSec4_2Pop6* Actual();

  // Binds the picker to the caller's grid.
  void Inicio_De_Ventana(ui::FlexGrid& mshCuadri);

 protected:
  QString Consulta_Catalogo() const override;
  bool Descripcion_Libre() const override { return false; }
  int Filtra_Descripcion(int KeyAscii) const override;
  void Despliega() override;
  void Avanza() override;
  bool Requiere_Origen() const override { return false; }
};

}  // namespace zqv::dialogos
