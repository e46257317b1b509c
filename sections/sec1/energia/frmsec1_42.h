#pragma once
// Table 1.4.2: the establishment's annual consumption of electricity from external supply, one
// quantity other than zero with its unit. Its save asks before rows with missing data are left
// out, refuses repeated quantities and checks that the supply reported is not zero.
#include "sections/sec1/energia/FormaConsumoEnergia.h"

namespace zqv::seccion1 {

class frmsec1_42 : public FormaConsumoEnergia {
  Q_OBJECT
 public:
  frmsec1_42();

  ui::Label* lblTitulo1;
  ui::Label* lblTitulo2;

  static constexpr long kColorRepetido = 14737135;

 protected:
  void Form_Load() override;
  void Configura_Grid() override;
  void Muestra_Renglon(int fila, const Consumo& c) override;
  bool Lee_Renglon(int fila, Consumo& c) override;
  void Guarda() override;
  void Al_Cambiar_Area() override;

 private:
  void Crea_Controles();
  bool Renglon_Incompleto(int fila) const;
  bool Busca_Celda_Vacia();
  bool Verifica_Cantidad_Repetida();

  void mshGrid_KeyPress(int& KeyAscii) override;
  void Text1_KeyPress(int& KeyAscii);
  void Text1_Change();
  void List1_KeyPress(int& KeyAscii);
  void List1_DblClick();
};

}  // namespace zqv::seccion1
