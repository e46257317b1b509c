#pragma once
// The workbook import of table 4.3 by modality: the user picks a workbook of eight modality
// sheets, reviews and corrects its rows in a grid, validates them, and keeps them either as a
// staging copy for a later session or as the report's table 4.3, exported to the format workbook.
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/ui/Forma.h"
#include "sections/sec4/tabla43/ImportacionTabla43.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class frmImportarExcel : public ui::Forma {
  Q_OBJECT
 public:
  frmImportarExcel();
  ~frmImportarExcel() override;

  ui::Frame* Frame2;
  ui::Label* Label1;
  ui::Frame* Frame1;
  ui::Label* Label2;
  ui::TextBox* txtRutaArchivo;
  ui::CommandButton* Command1;
  ui::CommandButton* BotonExtraer;
  ui::CommandButton* BotonAyuda;
  ui::Frame* Frame3;
  ui::Label* Label5;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::CommandButton* BotonValidar;
  ui::CommandButton* BotonTemporal;
  ui::CommandButton* BotonGuardar;
  ui::CommandButton* BotonSalir;

  // The table form that opened the import: it stays disabled while the import is open and is
  // reloaded through this call when the import closes.
  std::function<void()> Recarga_Tabla;

  void Command1_Click();
  void BotonExtraer_Click();
  void BotonAyuda_Click();
  void BotonSalir_Click();
  void BotonValidar_Click();
  void BotonTemporal_Click();
  void BotonGuardar_Click();
  void Formato_Grid();
  void Colorea_Celda(int fila, int columna, long color);

  const QStringList& Mensajes() const { return sMensajes; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Carga_Mensajes();
  void Aplica_Diseno_Compacto();
  void Inserta_Renglon(int fila, const QStringList& campos);
  void Muestra_Avance(int fila);
  std::vector<libro43::FilaImportada> Filas_Grid() const;
  bool Valida_Grid();
  void txtRutaArchivo_Change();
  void mshGrid_DblClick();
  void mshGrid_LeaveCell();
  void mshGrid_Scroll();
  void Text1_KeyPress(int& KeyAscii);

  QStringList sMensajes;
  int nFilaEdicion = 0;
  int nColEdicion = 0;
  // Cells whose workbook value no column takes, from the last extraction or kept with the
  // staged rows, until the user edits them.
  libro43::CeldasRechazadas rechazadas_;
};

}  // namespace zqv::sec4
