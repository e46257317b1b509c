#pragma once
// The transports of one waste received for management: one grid row per transport with the
// quantity carried, its unit, the carrier's name, authorisation and address, the frequency, and
// a last column that opens the transport's final destinations.
#include "sections/sec4/estatal/manejo/MarcoManejo.h"

namespace zqv::sec4 {

class frmSec4_1BEsta6 : public MarcoManejo {
  Q_OBJECT
 public:
  frmSec4_1BEsta6();

  // Opens the grid over the opener's grid for waste `id` of modality `moma_clve` (row `lRen` of
  // the opener's grid).
  void PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int id, int lRen, const QString& moma_clve);

 protected:
  void Configura_Grid() override;
  void Llena() override;
  bool Guarda() override;
  void Elimina_Numero(int numero) override;
  void Teclea(int& KeyAscii) override;
  void mshGrid_DblClick() override;

 private:
  void Abre_Destinos();
};

}  // namespace zqv::sec4
