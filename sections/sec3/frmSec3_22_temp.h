#pragma once
// Tables 3.2.2 and 3.2.3: the report's total volume of discharges to the sewer and, discharge by
// discharge, the concentration and load of each parameter with the report's annual totals.
#include <functional>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"
#include "sections/sec3/datos/ParametrosDescarga.h"

namespace zqv::ui {
class CommandButton;
class ComboBox;
class FlexGrid;
class Label;
class ListBox;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec3 {

class frmSec3_22_temp : public ui::Forma {
 public:
  frmSec3_22_temp();
  ~frmSec3_22_temp() override;

  void Dibujo_De_Guardado(int iRenglon);
  void Dibujo_De_Modificado();

  int Descarga() const { return iDescarga; }
  bool Transferencia() const { return bTransferencia; }
  double Volumen_Descarga() const { return dVolumenDescarga; }

  ui::Label* Label1;
  ui::Label* Label2;
  ui::Label* Label3;
  ui::Label* lblNota;
  ui::Label* lblOtros;
  ui::TextBox* txtVolumenTotal;
  ui::TextBox* txtVolumen;
  ui::FlexGrid* mshGrid;
  ui::OptionButton* optDescargas;
  ui::ListBox* lstDescargas;
  ui::TextBox* txtCantidad;
  ui::TextBox* txtTotal;
  ui::TextBox* txtOtro;
  ui::ListBox* lstCATUNID;
  ui::ComboBox* Combo1;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCerrar;
  ui::CommandButton* cmdAgregaOtro;
  ui::CommandButton* cmdEliminaOtro;
  ui::CommandButton* CmdEmisionesXDescarga;
  ui::CommandButton* cmdCalcular;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Encabezados_Parametros();
  void Llena_Descarga();
  // False when nothing was written: the save stopped at a check or the database refused it.
  bool Guarda_Descarga();
  void Elimina_Datos_Descarga();
  void Evalua_Criterios();
  void Textos_Jurisdiccion();
  void Oculta_Controles_Edicion();
  void Limpia_Controles_Edicion();
  void Ubica_Controles_Encabezado();

  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void cmdAgregaOtro_Click();
  void cmdEliminaOtro_Click();
  void CmdEmisionesXDescarga_Click();
  void cmdCalcular_Click();
  void optDescargas_Click();
  void lstDescargas_Click();
  // The list already shows entry `nueva`: with unsaved edits of the shown discharge asks whether
  // to save them. False when the user stays, with the shown discharge chosen again.
  bool Confirma_Cambio_Descarga(int nueva);
  void lstDescargas_KeyPress(int& KeyAscii);
  void lstDescargas_LostFocus();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  bool Avisa_Sin_Descarga();
  void mshGrid_EnterCell();
  void mshGrid_Scroll();
  void txtCantidad_Change();
  void txtCantidad_KeyPress(int& KeyAscii);
  void txtTotal_Change();
  void txtTotal_KeyPress(int& KeyAscii);
  void txtOtro_Change();
  void txtOtro_KeyPress(int& KeyAscii);
  void Editor_LostFocus(ui::TextBox& editor);
  void lstCATUNID_Click();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();
  void txtVolumenTotal_KeyPress(int& KeyAscii);
  void txtVolumenTotal_Change();
  void txtVolumen_KeyPress(int& KeyAscii);
  void txtVolumen_Change();

  bool Modo_Estatal() const;
  bool Es_Renglon_Catalogo(int fila) const;
  int Primer_Renglon_Otro() const;
  void Abre_Editor(ui::TextBox& editor, int KeyAscii);
  void Cierra_Editor(ui::TextBox& editor);
  bool Deja_Editor(ui::TextBox& editor, int& KeyAscii, const std::function<void()>& avanza);
  void Pasa_A_Renglon_Siguiente(int columna);
  std::vector<RenglonParametro> Renglones_Grid() const;
  void Pon_Texto_Caja(ui::TextBox& caja, const QString& texto);

  int iDescarga = -1;
  double dVolumenDescarga = 0;
  bool bTransferencia = false;
  bool bAjustaCelda = false;
  bool bCargando = false;
  bool bAbriendo = false;
  // What the two volumes and the parameters held when last loaded or saved; the hidden key column
  // the form writes itself is left out.
  core::CambiosPendientes cambios_;
};

}  // namespace zqv::sec3
