/*
 * Declares the form that captures discharges in a grid and also acts as the origin of the list
 * dialogs. Through the OrigenLista overrides a list reaches the form itself, its grid and the type
 * letter in Tipo, and it can add a row by the same private routine the form owns. Key, text box
 * and list handlers share bModificado and bAjustaCelda, so a change to either flag touches several
 * paths.
 */
#pragma once
// Table 3.2.1: the report's wastewater discharges, one grid row each, with their origin,
// destination, receiving body, region, in-plant treatments and treated quantity.
#include <memory>

#include "dialogs/OrigenLista.h"
#include "platform/ui/Forma.h"
#include "sections/sec3/datos/Descargas.h"

namespace zqv::ui {
class CommandButton;
class ComboBox;
class FlexGrid;
class Frame;
class Image;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmLista1;
}

namespace zqv::sec3 {

class frmsec3_21 : public ui::Forma, public dialogos::OrigenLista {
 public:
  frmsec3_21();
  // Must be defined where frmLista1 is a complete type: it is only forward-declared here, and the
  // unique_ptr in frmDestinos needs the full class to delete it.
  ~frmsec3_21() override;

  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  void Agrega_Renglon_a_Grid() override { Agrega_Renglon_Descarga(); }
  QString Tipo_Descarga() const override { return Tipo; }

  // Type letter of the row being edited; the destination and treatment lists read it.
  QString Tipo;
  bool Modificado() const { return bModificado; }

  // None of these pointers has an initial value, so each must be assigned before use; Grid()
  // dereferences mshGrid without testing it.
  ui::Label* lblTitulo1;
  ui::Label* lblTitulo2;
  ui::Label* lblEmiTrans;
  ui::Frame* fmeTipo;
  ui::Image* imgTipo;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::ListBox* List1;
  ui::ListBox* lstCATUNID;
  ui::ComboBox* Combo1;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCerrar;

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void imgTipo_Click();
  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Text1_LostFocus();
  void Lista_Click(ui::ListBox& lista);
  void Lista_KeyPress(ui::ListBox& lista, int& KeyAscii);
  void Lista_LostFocus(ui::ListBox& lista);

  void Encabezados_Descargas();
  void Llena_Descargas();
  int Siguiente_Numero();
  void Agrega_Renglon_Descarga();
  void Marca_Renglon_Guardado(int fila);
  void Colorea_Clave(int fila);
  void Oculta_Controles_Captura();
  void Limpia_Controles_Captura();
  void Abre_Editor_Texto(int KeyAscii, bool numerico);
  bool Revisa_Renglon_Completo(int fila);
  // Three outcomes instead of a bool, so that a caller can tell a declined save from a failed one.
  enum class ResultadoGuardado { Escrito, Declinado, Fallido };
  ResultadoGuardado Guarda_Descargas();
  void Evalua_Criterios();
  bool Modo_Estatal() const;

  bool bModificado = false;
  bool bAjustaCelda = true;
  QString sRegionPredeterminada;
  std::unique_ptr<dialogos::frmLista1> frmDestinos;
};

}  // namespace zqv::sec3
