#pragma once
// The transport of one movement of a table 4.1.1 waste: how often it is carried, how much, by
// which transporter, with which authorisation and from which address. Its last column opens the
// movement's destination once the transport is stored.
#include "sections/sec4/estatal/EmergenteMovimiento.h"

namespace zqv::ui {
class ComboBox;
}

namespace zqv::sec4::estatal {

class frmSec4_1BEsta5 : public EmergenteMovimiento {
  Q_OBJECT
 public:
  frmSec4_1BEsta5();

  ui::ComboBox* cboTipoDestino;

  // Opens the pop-up for movement `idTranDest` (1 to 3) of waste `id`; `lRen` is the opener's
  // row, `tipoDest` the description of the movement's destination type.
  void PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, long long id, int lRen, int idTranDest,
                const QString& tipoDest);

 protected:
  void Configura_Grid() override;
  void Llena() override { Llena_Transportes(); }
  bool Guarda() override { return Guarda_Transportes(); }
  bool Elimina_Guardado(int fila) override;
  void DobleClic_Columna(int columna) override;
  bool Tecla_Columna(int columna, int KeyAscii) override;

 private:
  void Llena_Transportes();
  bool Guarda_Transportes();
  void Abre_Destino();
  void cboTipoDestino_DropDown();
  void cboTipoDestino_Click();
};

}  // namespace zqv::sec4::estatal
