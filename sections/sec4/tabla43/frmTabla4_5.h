#pragma once
// Table 4.5: treatment of contaminated soil and soil-like materials, one grid row per treatment.
// Edits live in the grid until the save, which rewrites the report's rows and reloads them.
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;
class UnidadCelda;

class frmTabla4_5 : public ui::Forma {
  Q_OBJECT
 public:
  frmTabla4_5();
  ~frmTabla4_5() override;

  ui::Label* Label2;
  ui::Label* lbltitulo;
  ui::FlexGrid* mshGrid;
  // Tool strip, copy buffer, right-click menu and the edit box of quantities.
  EdicionResiduos* Edicion;
  UnidadCelda* Unidad;
  ui::ListBox* lstCATTITS;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;

  void cmdGuardar_Click();
  void cmdAgregar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();

  void Configura_Grid();
  void Llena_Tratamientos_Suelo();
  void Agrega_Renglon();
  bool Verifica_Renglon_Incompleto(int fila);
  bool Verifica_Datos_Repetidos();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Restablece_Color_Celda();
  void Selecciona_Tratamientos_Lista();
  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_GotFocus();
  // The treatments' check list under the cell; the typing key that opened it (none for the blank
  // and "X", which open it as a click does) is its type-ahead.
  void Abre_Tratamientos(bool porTecla, int KeyAscii = 0);
  void Oculta_Editores();
  void Limpia_Editores();
  void lstCATTITS_Click();
  void lstCATTITS_KeyPress(int& KeyAscii);

  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 3, {}, 2); }};
};

}  // namespace zqv::sec4
