#pragma once
// The step-by-step import of table 4.3 rows from a tab-separated text file: the file's rows,
// their empty rows removed; the generator data filled down by registration or by name; the
// keys reviewed against the catalogues; the incomplete rows removed; and the hand-over to the
// export window. The four grids mirror one another row for row.
#include <array>

#include "platform/ui/Forma.h"
#include "sections/sec4/empresas43/TablaTexto.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class OptionButton;
class TextBox;
class TextBoxMultiLinea;
}  // namespace zqv::ui

namespace zqv::empresas43 {

class frmImportar4_3 : public ui::Forma {
  Q_OBJECT
 public:
  frmImportar4_3();
  ~frmImportar4_3() override;

  static const QString kNombre;

  ui::Label* lblRutaArchivo;
  ui::TextBox* txtRutaArchivo;
  ui::CommandButton* CmdBuscar;
  ui::Label* lblAccion;
  ui::TextBoxMultiLinea* txtAccion;
  ui::TextBox* txtEditar;

  ui::Frame* fmePaso1;
  ui::FlexGrid* mshGrid;
  ui::CommandButton* cmdEliminarRenglon;
  std::array<ui::CommandButton*, 3> cmdPaso1{};

  ui::Frame* fmePaso2;
  std::array<ui::OptionButton*, 2> optCompletar{};
  ui::FlexGrid* mshNombres;
  ui::CommandButton* cmdCorrecciones;
  ui::CommandButton* cmdSiguiente;

  ui::Frame* fmePaso4;
  ui::Label* Label1;
  ui::FlexGrid* mshClaves;
  ui::CommandButton* cmdCRETIB;
  ui::CommandButton* cmdCATUNID;
  ui::CommandButton* cmdNumeros;
  ui::CommandButton* cmdTratamientos;
  ui::CommandButton* cmdAplicarReglas;
  ui::CommandButton* cmdSiguiente3;
  ui::TextBox* txtCorrigeClaves;

  ui::Frame* fmePasoUltimo;
  ui::FlexGrid* mshFinal;
  std::array<ui::CommandButton*, 3> cmdPaso6{};

  // The rows the export reads, and the chosen company column ("3" registration, "1" name).
  Tabla Renglones_Finales() const;
  QString Columna_Empresa() const;

  void CmdBuscar_Click();
  void cmdPaso1_Click(int Index);
  void cmdCorrecciones_Click();
  void cmdSiguiente_Click();
  void cmdCRETIB_Click();
  void cmdCATUNID_Click();
  void cmdNumeros_Click();
  void cmdTratamientos_Click();
  void cmdAplicarReglas_Click();
  void cmdSiguiente3_Click();
  void cmdPaso6_Click(int Index);
  void mnuEliminarRenglonGrid1_Click();
  void mnuEliminarNombres_Click();
  // Reads the file of the path box (the tab-separated reader).
  bool Lee_Archivo_De_Texto();
  // After a refused file: no rows of an earlier file stay under the new path.
  void Vacia_Datos();

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Configura_Grid_Datos(ui::FlexGrid& grid, bool final);
  void Configura_Grid_Nombres();
  void Configura_Grid_Claves();
  void Muestra_Marco(ui::Frame* marco);
  void Agrega_Accion(const QString& linea);
  int Columna_Clave() const;
  void Elimina_Renglon(ui::FlexGrid& grid, bool enTodas);
  void Abre_Editor(ui::FlexGrid& grid, ui::TextBox& editor);
  void Cierra_Editor(ui::TextBox& editor, ui::FlexGrid& grid, bool restaura);
  void Editor_Change(ui::TextBox& editor, ui::FlexGrid& grid, bool datos);
  void Editor_KeyPress(ui::TextBox& editor, ui::FlexGrid& grid, bool datos, int& KeyAscii);
  void Grid_KeyDown(ui::FlexGrid& grid, ui::TextBox& editor, int primeraColumna, int& KeyCode, int Shift);
  void Revisa_Claves(int cual, bool limpia);

  bool editando_ = false;
};

}  // namespace zqv::empresas43
