#pragma once
// "2.2 CONTAMINANTES ATMOSFÉRICOS NORMADOS": for every emission point and applicable norm, the
// normed parameters with their limit, monitorings, average, control systems and efficiency, in
// an 18-column grid of groups (one group per point and norm, a zero-height separator row before
// every group but the first, the norm key in the hidden last column). A save checks the rows,
// rewrites the report's CONTAPARMNOR and SISEQUIC rows from the grid, reloads it and runs the
// table's criteria.
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/ui/CambiosPendientes.h"
#include "core/ui/RecargaTrasGuardar.h"
#include "platform/ui/Forma.h"
#include "sections/sec2/datos/Tabla22.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec2 {

class frmSec2_2;
// The table's criteria, run after a save has reloaded the grid: the cross-table ones first, then
// the norm-compliance check. Until they are registered a save records none.
using CriteriosTabla22 = std::function<void(frmSec2_2&)>;
void Registra_Criterios_Tabla22(CriteriosTabla22 relacionTablas, CriteriosTabla22 cumplimiento);

class frmSec2_2 : public zqv::ui::Forma {
  Q_OBJECT
 public:
  frmSec2_2();

  // The dialogs and pop-ups that write into the grid use these.
  zqv::ui::FlexGrid* mshGrid;
  zqv::ui::ListBox* lstCATNOROF;
  void Dibujo_De_Modificado();
  void Dibujo_De_Guardado(int iRenglon);
  void Agrega_Renglon_a_Grid();
  bool Verifica_Renglon_Repetido();
  bool Verificar_Monitoreo_Lleno();

  zqv::ui::ListBox* lstDESCPRO;
  zqv::ui::ListBox* List1;
  zqv::ui::ComboBox* cboCATUNID;
  zqv::ui::TextBox* txtCantidad;
  zqv::ui::TextBox* txtEquipo;
  zqv::ui::TextBox* txtMaterial;
  zqv::ui::CommandButton* cmdGuardar;
  zqv::ui::CommandButton* cmdAgregar;
  zqv::ui::CommandButton* cmdEliminar;
  zqv::ui::CommandButton* cmdCancelar;
  zqv::ui::CommandButton* cmdCerrar;
  zqv::ui::CommandButton* cmdInserta;
  zqv::ui::CommandButton* cmdEliminaSub;

  // The grid's row as its 18 texts.
  Renglon22 Renglon(int fila) const;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();

  void Oculta_Editores();
  void Limpia_Editores();
  void Encabezados_De_Grid();
  void Llena_Parametros_Normados();
  void Inserta_Subrenglon();
  void Guarda_Parametros_Normados();
  bool Verifica_Renglones_Incompletos();
  void Elimina_Grupo();
  void Cambia_Norma_Del_Grupo(const QString& clave);
  void Verifica_Relacion_Tablas();
  void Verifica_Cumplimiento_Normativo();

  // Rows of the group of `fila`: its first and last.
  int Primer_Renglon_Grupo(int fila) const;
  int Ultimo_Renglon_Grupo(int fila) const;
  bool Es_Separador_Grid(int fila) const;
  int Alto_Renglon() const;
  void Pinta_Celda(int fila, int columna, long color);
  // One column to the right; from the last visible one to column 2 of the next row, adding a
  // group after the last row.
  void Mueve_Derecha();
  // A dialog or pop-up registered under `nombre`, kept in `instancia`, placed under the cell.
  // Shows the dialog `nombre` under the current cell; the key that opened it (`KeyAscii`) is its
  // first, as a list's type-ahead.
  void Muestra_Emergente(QPointer<zqv::ui::Forma>& instancia, const QString& nombre, int KeyAscii);

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void cmdInserta_Click();
  void cmdEliminaSub_Click();
  void lstCATNOROF_Click();
  void lstDESCPRO_Click();
  void lstDESCPRO_KeyPress(int& KeyAscii);
  void lstDESCPRO_DblClick();
  void lstDESCPRO_LostFocus();
  void mshGrid_EnterCell();
  void mshGrid_LeaveCell();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void mshGrid_Scroll();
  void txtCantidad_Change();
  void txtCantidad_KeyPress(int& KeyAscii);
  void txtCantidad_LostFocus();
  void txtEquipo_KeyPress(int& KeyAscii);
  void txtEquipo_LostFocus();
  void txtMaterial_Change();
  void txtMaterial_KeyPress(int& KeyAscii);
  void txtMaterial_LostFocus();

  // On while the user edits: cell entry keeps the cursor on group columns' first rows and off
  // separators. Code that walks the grid switches it off meanwhile.
  bool bAjustaCelda_ = false;
  bool enCelda_ = false;
  QPointer<zqv::ui::Forma> frmNorma_;
  QPointer<zqv::ui::Forma> frmMetodo_;
  QPointer<zqv::ui::Forma> frmPop1_;
  QPointer<zqv::ui::Forma> frmPop2_;
  QPointer<zqv::ui::Forma> frmPop3_;
  // What the user's columns held when the grid was last loaded or saved; the separator mark and
  // the norm key the form writes itself are left out.
  core::CambiosPendientes cambios_;
  core::CargaDeGrid carga_;

  friend class SinAjuste;
};

}  // namespace zqv::sec2
