#pragma once
// Table 4.1.2 of the state edition: the special-handling and urban solid wastes a management
// company received from others, one set of rows per management modality with the company's
// authorisation number for it. A stored row opens the transports of its waste.
#include "core/ui/CambiosPendientes.h"
#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/manejo/ManejoResiduos.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

namespace estatal {
class EdicionEstatal;
class HerramientasEstatal;
}  // namespace estatal

class frmResSolid6 : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmResSolid6();
  ~frmResSolid6() override;

  ui::Label* Label2;
  ui::Label* lblTitulo2;
  ui::Label* lblModalidad;
  ui::Label* lblNumAuto;
  ui::ComboBox* cboMOMA;
  ui::TextBox* txtNumAuto;
  ui::FlexGrid* mshGrid;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;
  ui::CommandButton* cmdSiguiente;
  estatal::EdicionEstatal* Edicion;
  estatal::HerramientasEstatal* Herramientas;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override;

  void cmdGuardar_Click();
  void cmdEliminar_Click();
  // The modality whose rows the grid shows ("" when none is chosen).
  const QString& Modalidad() const { return modalidad_; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Encabezados_De_Grid();
  void Llena_Manejo_Residuos();
  bool Revisa_Renglon_Completo(int fila);
  bool Guarda_Manejo_Residuos();
  void Abre_Transporte();
  void Cierra_Transportes(int residuo);
  manejo::Modalidad Clave() const;

  void cboMOMA_Click();
  void txtNumAuto_KeyPress(int& KeyAscii);
  void mshGrid_KeyPress(int& KeyAscii);
  void cmdComando_Click(int Index);

  // Shows a modality's description in the combo without it counting as the user's choice.
  void Muestra_Modalidad(const QString& clave);

  QString modalidad_;
  bool cargando_ = false;
  // The authorisation number and rows as last loaded or saved, to ask before unsaved edits are
  // dropped by closing or by a change of modality.
  core::CambiosPendientes cambios_;
};

}  // namespace zqv::sec4
