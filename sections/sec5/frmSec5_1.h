#pragma once
// "5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO": the
// materials of one category (direct use, indirect use, produced, other uses) with their handling
// modes and the register substances they contain, one block of rows per material (a zero-height
// separator row between blocks). An empty category is proposed from the Section I inputs and
// products; a save checks the rows, rewrites the category, reloads it and runs the table's
// criteria over the whole report.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec5/datos/Tabla51.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class Line;
class ListBox;
class OptionButton;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_1Pop1;

class frmSec5_1 : public zqv::ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec5_1();
  ~frmSec5_1() override;

  // The editors and the handling-mode pick list call these.
  void Dibujo_De_Modificado() override;
  void Dibujo_De_Guardado(int& iRenglon);
  void Agrega_Renglon_a_Grid() override;
  bool Verifica_Renglon_Repetido() override { return false; }
  // The material's name or handling modes written on its first row, copied to its other rows so
  // the merged cell shows one value.
  void Propaga_Material();
  zqv::ui::Forma& Forma_Origen() override { return *this; }
  zqv::ui::FlexGrid& Grid() override { return *mshGrid; }
  // The handling-mode pick list while it is loaded.
  frmSec5_1Pop1* Lista_Modalidades() const { return frmPop1_.get(); }

  // The shown category code ("UD", "UI", "SP" or "OU").
  const QString& Categoria() const { return msCategoria; }
  // The grid's blocks as the storage reads them.
  std::vector<Bloque51> Bloques() const;
  Renglon51 Renglon(int fila) const;

  zqv::ui::FlexGrid* mshGrid;
  std::array<zqv::ui::OptionButton*, 4> optTratam;
  zqv::ui::CommandButton* cmdSustPro;
  zqv::ui::TextBox* txtMaterial;
  zqv::ui::TextBox* txtPorcent;
  zqv::ui::TextBox* txtCantidad;
  std::array<zqv::ui::ComboBox*, 2> cboCATSUSN;
  zqv::ui::ListBox* lstCATUNID;
  zqv::ui::ComboBox* cboCATTTRA;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdAgregar;
  zqv::ui::CommandButton* cmdEliminar;
  zqv::ui::CommandButton* cmdInserta;
  zqv::ui::CommandButton* cmdEliminaSub;
  zqv::ui::CommandButton* cmdCancelar;
  zqv::ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();

  void Formato_Grid();
  void Llena_Insumos();
  void Precarga_Insumos();
  void Escribe_Renglon(int fila, const Renglon51& r);
  void Inserta_Renglon_Sustancia();
  void Oculta_Controles();
  void Limpia_Controles();
  void Cambia_Color_Categoria(long color);
  void Descarga_Lista_Modalidades();

  bool Verifica_Renglones_Incompletos();
  bool Verifica_Renglones_Repetidos();
  void Guarda_Insumos();
  void Verifica_Criterios();

  bool Es_Separador_Grid(int fila) const;
  int Primer_Renglon_Bloque(int fila) const;
  int Cuenta_Abajo(int fila) const;
  int Cuenta_Arriba(int fila) const;
  int Alto_Renglon() const;
  void Pinta_Celda(int fila, int columna, long color);
  void Mezcla_Columnas();
  // Enter on the last edited column: the next row, or a new material after the last row.
  void Siguiente_Renglon();

  void optTratam_Click(int Index);
  void cmdSustPro_Click();
  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdInserta_Click();
  void cmdEliminaSub_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_EnterCell();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_Scroll();
  void txtMaterial_Change();
  void txtMaterial_KeyPress(int& KeyAscii);
  void txtMaterial_LostFocus();
  void txtPorcent_Change();
  void txtPorcent_KeyPress(int& KeyAscii);
  void txtPorcent_LostFocus();
  void txtCantidad_Change();
  void txtCantidad_KeyPress(int& KeyAscii);
  void txtCantidad_LostFocus();
  void cboCATSUSN_Click(int Index);
  void cboCATSUSN_KeyPress(int Index, int& KeyAscii);
  void cboCATSUSN_LostFocus(int Index);
  void lstCATUNID_Click();
  void lstCATUNID_DblClick();
  void lstCATUNID_GotFocus();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();
  // Closing of a text editor by Esc or Enter; `mueve` the column Enter goes to (-1: Esc).
  void Cierra_Editor_Texto(zqv::ui::TextBox& editor, int mueve);

  QString msCategoria;
  int categoriaElegida_ = -1;
  // What the grid held when it was last loaded or saved; proposed rows are no edit.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, kPrimerRenglon51); }};
  bool mbEventosGrid = false;
  bool enCelda_ = false;
  std::unique_ptr<frmSec5_1Pop1> frmPop1_;
  std::array<zqv::ui::Shape*, 2> shapes_{};
  std::array<zqv::ui::Line*, 4> lineas_{};
};

}  // namespace zqv::sec5
