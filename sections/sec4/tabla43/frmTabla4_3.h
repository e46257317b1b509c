#pragma once
// Table 4.3 by management modality: collection and transport, storage, and the six other
// modalities, each with its authorisation number and the wastes received under it. The save
// works on the modality shown; the search dialog filters and sorts its rows for one load.
#include <array>

#include "dialogs/FrmBuscar.h"
#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;
class UnidadCelda;

class frmTabla4_3 : public ui::Forma, public dialogos::TablaBusqueda {
  Q_OBJECT
 public:
  frmTabla4_3();
  ~frmTabla4_3() override;

  ui::Label* Label2;
  ui::Label* lbltitulo;
  std::array<ui::CommandButton*, 3> imgTab{};
  ui::Label* lblModalidad;
  ui::TextBox* txtModalidad;
  ui::ComboBox* cboMOMA;
  ui::ListBox* lstMOMA;
  ui::Label* lblNumAuto;
  ui::TextBox* txtNumAuto;
  ui::CommandButton* CmdBuscar;
  ui::CommandButton* CmdRegresar;
  ui::CommandButton* Importar;
  ui::FlexGrid* mshGrid;
  // Tool strip, copy buffer, right-click menu and the edit box of marks and quantities.
  EdicionResiduos* Edicion;
  UnidadCelda* Unidad;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;

  void Llena_Forma(int Index) override;
  void Recarga_Forma() override;
  void imgTab_Click(int Index);
  void cboMOMA_Click();
  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void CmdBuscar_Click();
  void Importar_Click();

  void Configura_Grid();
  void Agrega_Renglon();
  bool Verifica_Renglon_Incompleto(int fila);
  bool Verifica_Datos_Repetidos();

  int Pestana() const { return nPestana; }
  QString Modalidad() const { return sModalidad; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Prepara_Controles_Modalidad(bool bOtras);
  void Restablece_Color_Celda();
  void txtNumAuto_KeyPress(int& KeyAscii);
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_GotFocus();
  void Abre_Editor_Columna(int KeyAscii);
  void Oculta_Editores();
  void Limpia_Editores();
  void Evalua_Criterio();
  void Llena_Modalidad(int Index);
  bool Confirma_Cambios();

  int nPestana = 0;
  QString sModalidad;
  // The authorisation number and the rows of the modality shown.
  QStringList Contenido() const;
  core::CambiosPendientes cambios_{[this] { return Contenido(); }};
};

}  // namespace zqv::sec4
