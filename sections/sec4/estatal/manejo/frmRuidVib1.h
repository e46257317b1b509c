#pragma once
// Table 6.1: the fixed sources of noise and vibration, one grid row per source. Edits live in the
// grid until the save, which rewrites the report's sources and reloads them.
#include <memory>

#include "core/ui/CambiosPendientes.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/manejo/RuidoVibraciones.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmLista2;
}

namespace zqv::sec4::estatal {
class EdicionEstatal;
}

namespace zqv::sec4 {

class frmRuidVib1 : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmRuidVib1();
  ~frmRuidVib1() override;

  // The pick-list dialogs of the control and zone columns write through these.
  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override;
  void cmdAgregar_Click();

  ui::Label* lblTitulo2;
  ui::FlexGrid* mshGrid;
  estatal::EdicionEstatal* Edicion;
  ui::TextBox* txtDato1;      // the shared text editor
  ui::ListBox* lstTipoRuido;  // the shared list editor
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;
  ui::CommandButton* cmdSiguiente;

  // The dialogs of the control (column 6) and zone (column 7) cells, made on first use.
  dialogos::frmLista2* Dialogo_Columna(int columna) const;
  bool Modificado() const;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Encabezados_De_Grid();
  void Llena_Ruido_Vibraciones();
  bool Revisa_Renglon_Completo(int fila);
  bool Guarda_Ruido_Vibraciones();
  ruido::Celdas Celdas_Renglon(int fila) const;
  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void txtDato1_Change();
  void txtDato1_KeyPress(int& KeyAscii);
  void lstTipoRuido_Click();

  std::unique_ptr<dialogos::frmLista2> dlgControl_;
  std::unique_ptr<dialogos::frmLista2> dlgZona_;
  // The sources as last loaded or saved, to ask before unsaved edits are closed away.
  core::CambiosPendientes cambios_;
};

}  // namespace zqv::sec4
