#pragma once
// The final destination of one movement of a table 4.1.1 waste: the management modality, the
// receiving company or site with its authorisation and address, and the quantity it receives.
// Saving it also stores the movement's destination type.
#include "sections/sec4/estatal/EmergenteMovimiento.h"

namespace zqv::sec4::estatal {

class frmSec4_1BEsta52 : public EmergenteMovimiento {
  Q_OBJECT
 public:
  frmSec4_1BEsta52();

  // Opens the pop-up for movement `id` of waste `idGEMARESOLUR`; `idTranDest` is the
  // description of the movement's destination type.
  void PopupNow(ui::Forma& ParentForm, QWidget* ParentControl, long long idGEMARESOLUR, int id, int lRen,
                const QString& idTranDest);

 protected:
  void Configura_Grid() override;
  void Llena() override { Llena_Destinos(); }
  bool Guarda() override { return Guarda_Destinos(); }
  bool Elimina_Guardado(int fila) override;
  void DobleClic_Columna(int columna) override;
  // The modality, name, authorisation and address open their editors by typing as by a double
  // click, the key their first.
  bool Tecla_Columna(int columna, int KeyAscii) override;

 private:
  void Llena_Destinos();
  bool Guarda_Destinos();
};

}  // namespace zqv::sec4::estatal
