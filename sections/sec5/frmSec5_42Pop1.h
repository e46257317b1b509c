#pragma once
// The method keys of a treated substance: every entry of the control-equipment, wastewater and
// waste-handling catalogues in one grid under the cell. Any number of entries are ticked; the
// entries that stand for "another method" take a description typed over their description cell.
// Every change rewrites the caller's cell as the ticked keys joined by ",", a described entry as
// its key, ":" and the description.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class FlexGrid;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_42Pop1 : public dialogos::DialogoLista {
  Q_OBJECT
 public:
  explicit frmSec5_42Pop1(dialogos::OrigenLista& origen);

  ui::FlexGrid* mshCat;
  ui::TextBox* Text1;

  static bool Es_Clave_Otro(const QString& clave);
  // Ticks or unticks the current row, as a click in the tick column does.
  void Alterna_Renglon();

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;

 private:
  void Llena_Catalogo(const QString& tabla);
  void Marca_Seleccion_Previa(const QString& texto);
  void Marca_Renglon(int fila);
  void Desmarca_Renglon(int fila);
  bool Marcado(int fila) const;
  void Abre_Descripcion();
  void Devuelve_Seleccion();
  void mshCat_Click();
  void mshCat_KeyPress(int& KeyAscii);
  void mshCat_DblClick();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  // Ends the description's editor on the row it was opened on (Enter, Esc, or the focus gone to
  // another row or control); `enfoca` gives the catalogue the focus back.
  void Termina_Descripcion(bool enfoca);

  bool marcando_ = false;
  // The row whose description the editor holds: the current row moves under it with a click.
  int filaDescripcion_ = -1;
};

}  // namespace zqv::sec5
