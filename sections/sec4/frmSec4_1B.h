#pragma once
// The transfers of one hazardous waste of table 4.2.1: one grid row per transfer with its
// quantities by year of generation, its transporters, collection centre and the company that
// manages or exports the waste. Opened by the table for a saved waste; it reads and writes the
// waste's transfers itself, asks before it drops unsaved rows and closes with its opener.
#include <QPointer>
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
class ListBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;

class frmSec4_1B : public ui::Forma {
  Q_OBJECT
 public:
  frmSec4_1B();
  ~frmSec4_1B() override;

  ui::Label* lblAviso;
  ui::Label* Label1;
  ui::Label* lblResiduo;
  ui::FlexGrid* mshGrid;
  ui::ListBox* lstCATUNID;
  std::array<ui::CommandButton*, 5> cmdComando{};
  EdicionResiduos* Edicion;

  // Opens the window over the opener's grid for waste `id` (row `lRen` of the opener's grid).
  void PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int id, int lRen);
  // Closes the window at once, unasked: its opener deleted the waste.
  void Done() { Descarta(); }
  // Deletes the transfer of the current row, with its yearly quantities, after asking.
  void Eliminar_Renglon_A_Grid();
  void cmdComando_Click(int Index);

  int ClaveResiduo() const { return mlClaveResiduo; }

 protected:
  void Form_Load() override;

 private:
  void Construye_Controles();
  void Configura_Grid();
  void Llena_Transferencias();
  void Recarga_Transferencias();
  void Agrega_Renglon_Vacio();
  bool Guarda_Transferencias(int residuo);
  void Abre_Editor_Transferencia(int KeyAscii);

  void mshGrid_KeyPress(int& KeyAscii);
  void mshGrid_DblClick();
  void lstCATUNID_Click();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();
  void Cierra_Lista();

  // The transfers' rows, columns 2 to 8, as the closing compares them with what is stored.
  QStringList Contenido(const std::function<bool(int fila)>& omite = {}) const;
  QString Contenido_Renglon(int fila) const;

  core::CambiosPendientes cambios_{[this] { return Contenido(); }};
  QPointer<ui::Forma> MyParentForm;
  int mlClaveResiduo = 0;
  int mlRenglonPadre = 0;
};

// Registers the window under its name; it is opened for the waste and the opener left in the
// exchange buffer (element 1 the opener's name, 0 the waste number, 2 the opener's row).
void Registra_Forma_Transferencias();

}  // namespace zqv::sec4
