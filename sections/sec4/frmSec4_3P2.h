#pragma once
// The hazardous wastes stored in one warehouse of table 4.2.2: one grid row per stored waste
// with its quantity, unit, storage forms, maximum storage time and the letter that extends it.
// Opened by the warehouse form for the warehouse number left in the exchange buffer; its close
// button brings that form back, any other way of closing leaves the section.
#include <memory>

#include "dialogs/OrigenLista.h"
#include "core/ui/CambiosPendientes.h"
#include "core/ui/EdicionGrid.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {
class frmListaMulti1;
class frmTextos1;
}  // namespace zqv::dialogos

namespace zqv::sec4 {

class frmSec4_3P2 : public ui::Forma, public dialogos::OrigenLista {
  Q_OBJECT
 public:
  frmSec4_3P2();
  ~frmSec4_3P2() override;

  ui::Label* Label1;
  ui::Label* Label2;
  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::ComboBox* cboCATUNID;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;

  int Almacen() const { return mnAlmacen; }
  // False when the opening was refused (no warehouse number, number zero or no open report).
  bool Abierta() const { return mbAbierta; }

  // What the pick-list dialogs use.
  ui::Forma& Forma_Origen() override { return *this; }
  ui::FlexGrid& Grid() override { return *mshGrid; }
  void Dibujo_De_Modificado() override;
  // Enter on the last row's last cell, here or in a pick list: the row that follows, which asks
  // about no missing data while nothing is typed into it.
  void Agrega_Renglon_a_Grid() override;

  void cmdGuardar_Click();
  void cmdEliminar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_KeyPress(int& KeyAscii);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& Cancel, int UnloadMode) override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Configura_Grid();
  // A row added at the end ("Agregar").
  void Agrega_Renglon();
  void Llena_Residuos_Almacenados();
  void Precarga_Residuos_Generados();
  void Llena_Renglones(const QList<std::array<QString, 7>>& filas);
  void Oculta_Controles();
  bool Verifica_Renglon_Incompleto(int fila);
  bool Verifica_Renglones_Repetidos();
  void Guarda_Residuos_Almacen();
  void Text1_KeyPress(int& KeyAscii);
  void Cierra_Con_Error(const QString& texto, const QString& titulo);

  int mnAlmacen = 0;
  bool mbRegresaAlmacenes = false;
  bool mbCorrigeCelda = false;
  bool mbAbierta = false;
  std::unique_ptr<dialogos::frmListaMulti1> mfrmListaMulti;
  std::unique_ptr<dialogos::frmTextos1> mfrmTextos;
  core::RenglonAutomatico renglonAutomatico_;
  // The rows offered from the generated wastes are no edit until the user changes them.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 2); }};
};

void Registra_Forma_Residuos_Almacen();

}  // namespace zqv::sec4
