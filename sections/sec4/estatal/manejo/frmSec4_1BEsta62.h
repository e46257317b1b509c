#pragma once
// The final destinations of one transport of a waste received for management: one grid row per
// destination with the management modality applied there, the receiving company's name and
// authorisation, and the address of the company or site.
#include "sections/sec4/estatal/manejo/MarcoManejo.h"

namespace zqv::sec4 {

class frmSec4_1BEsta62 : public MarcoManejo {
  Q_OBJECT
 public:
  frmSec4_1BEsta62();

  // Opens the grid over the opener's grid for transport `id` of waste `idManejo`.
  void PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, int idManejo, int id, int lRen,
                const QString& moma_clve);

  int ClaveTransporte() const { return transporte_; }

 protected:
  void Configura_Grid() override;
  void Llena() override;
  bool Guarda() override;
  void Elimina_Numero(int numero) override;
  void Teclea(int& KeyAscii) override;
  void mshGrid_DblClick() override;

 private:
  int transporte_ = 0;
};

}  // namespace zqv::sec4
