#pragma once
// Table 4.3 in its layout by provider company: a tree of the companies whose hazardous waste
// the establishment managed (or the establishment itself, company 99999), the wastes of each
// and their collector and transporter rows, edited in two grids that lock each other while
// one holds unsaved changes. It also starts the text import of the table.
#include <QList>
#include <array>
#include <memory>

#include "core/ui/EdicionGrid.h"
#include "platform/ui/Forma.h"
#include "platform/ui/ImageList.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Image;
class Label;
class OptionButton;
class Shape;
class TextBox;
class TreeView;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmCombo1;
class frmLista1;
class frmLista2;
class frmListaGrid1;
class frmTextos1;
}  // namespace zqv::dialogos

namespace zqv::empresas43 {

class frmSec4_3_Fix : public ui::Forma {
  Q_OBJECT
 public:
  frmSec4_3_Fix();
  ~frmSec4_3_Fix() override;

  static const QString kNombre;

  ui::Label* lblTitulo1;
  ui::Label* lblTitulo2;
  std::array<ui::OptionButton*, 2> optTipo{};
  ui::Label* lblNombre;
  ui::TextBox* txtNombre;
  ui::TextBox* txtEmpresa;
  ui::Shape* Shape1;
  ui::TreeView* tvwPrueba;
  ui::FlexGrid* mshGrid;
  ui::FlexGrid* mshTrans;
  ui::Image* imgImportar;
  ui::CommandButton* cmdImportar;
  // 0 "+" (add company); 1 to 4 the waste grid's save, new row, delete row, close.
  std::array<ui::CommandButton*, 5> cmdComando1{};
  // 0 to 3 the transporter grid's save, new row, delete row, close.
  std::array<ui::CommandButton*, 4> cmdComando2{};
  ui::TextBox* txtCantidad;
  ui::TextBox* txtTrans;

  // Switches the view (0 the establishment's own treatment, 1 the service companies) and
  // reloads the tree; the import's export calls it with 1.
  void optTipo_Click(int Index);
  void Dibujo_De_Modificado();
  void Dibujo_De_Modificado_Trans();
  void Agrega_Renglon_a_Grid();
  void Agrega_Renglon_a_Grid_Trans();

  void cmdComando1_Click(int Index);
  void cmdComando2_Click(int Index);
  void cmdImportar_Click();
  void tvwPrueba_NodeClick(int Index);

  QString Empresa_Actual() const { return sEmpresa; }
  QString Residuo_Actual() const { return sResiduo; }
  bool Residuos_Modificados() const { return bModificado; }
  bool Transportes_Modificados() const { return bModificadoTrans; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  void Imagen_Importar(const char* archivo);
  class Origen;
  void Construye_Controles();
  void Encabezados_De_Grid();
  void Limpia_Grid_Residuos();
  void Limpia_Grid_Transportes();
  void Llena_Arbol_Empresas();
  void Llena_Arbol_Residuos(long empresa, const QString& llave);
  void Llena_Arbol_Transportes(const QString& llave, long empresa, long residuo);
  void Llena_Arbol_Transportes(const QString& llave, long empresa, long residuo, const QList<long>& numeros);
  void Llena_Grid_Residuos(const QString& empresa);
  void Llena_Grid_Transportes(const QString& empresa, const QString& residuo);
  void Marca_Renglon_Guardado(ui::FlexGrid& grid, int fila);
  void Marca_Modificado(ui::FlexGrid& grid, bool& bandera);
  void Agrega_Renglon(ui::FlexGrid& grid);
  void Agrega_Empresa();
  void Elimina_Empresa();
  bool Verifica_Renglon_Incompleto(int fila);
  bool Verifica_Renglones_Repetidos();
  void Guarda_Residuos();
  void Guarda_Transportes();
  void Elimina_Residuo();
  void Elimina_Transporte();
  void Selecciona_Nodo(const QString& llave);
  void Quita_Nodo(const QString& llave);
  void Selecciona_Renglon_Guardado(int fila);
  void Muestra_Boton_Importar();
  bool Establecimiento() const;

  void tvwPrueba_KeyDown(int& KeyCode, int Shift);
  void mshGrid_Click();
  void mshGrid_EnterCell();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshTrans_EnterCell();
  void mshTrans_KeyDown(int& KeyCode, int Shift);
  void mshTrans_KeyPress(int& KeyAscii);
  void txtCantidad_Change();
  void txtCantidad_KeyPress(int& KeyAscii);
  void txtTrans_Change();
  void txtTrans_KeyPress(int& KeyAscii);
  // The number boxes over the grids' quantity cells.
  void Abre_Caja_Numero(ui::TextBox& caja, ui::FlexGrid& grid, int KeyAscii);
  // The cell takes the box's number (a blank for none); false when nothing was written.
  bool Caja_Numero_Change(ui::TextBox& caja, ui::FlexGrid& grid);
  void Caja_KeyPress(ui::TextBox& caja, ui::FlexGrid& grid, int ultimaColumna, int& KeyAscii);
  void Caja_LostFocus(ui::TextBox& caja);
  void Caja_Enter(ui::TextBox& caja, ui::FlexGrid& grid, int ultimaColumna);
  void txtNombre_KeyPress(int& KeyAscii);

  QString sEmpresa, sResiduo, sTransporte;
  // The waste whose transporters the transporter grid shows; empty when it shows none.
  QString sResiduoTrans;
  long lMayorEmpresa = 0;
  bool bModificado = false;
  bool bModificadoTrans = false;
  // Asks about unsaved rows of either grid (only one can hold edits); Sí saves that grid. False
  // when the user stays.
  bool Confirma_Cambios();
  // The tree node whose rows the grids show, to go back to when the user stays.
  QString sLlaveMostrada;
  bool bPintando = false;
  // The stored waste number of each waste grid row, in row order (new rows have none).
  QList<long> lstClave;
  // The row Enter starts after the waste grid's last one, which asks about no missing data while
  // nothing is typed into it.
  core::RenglonAutomatico renglonAutomatico;
  ui::ImageList imgPrueba;
  std::unique_ptr<Origen> origenResiduos, origenTransportes;
  std::unique_ptr<dialogos::frmCombo1> dlgCombo1;
  std::array<std::unique_ptr<dialogos::frmLista1>, 3> dlgLista1;
  std::unique_ptr<dialogos::frmListaGrid1> dlgListaGrid1;
  std::unique_ptr<dialogos::frmLista2> dlgLista2;
  std::unique_ptr<dialogos::frmTextos1> dlgTextos1;
};

}  // namespace zqv::empresas43
