#pragma once
// The solid urban and special-handling wastes the establishment acquired for recycling, one
// grid row per waste; the last column opens the waste's origins once the waste is stored.
#include "sections/sec4/estatal/solidos/FormaRegistroSolidos.h"

namespace zqv::sec4::solidos {

class frmResSolid3 : public FormaRegistroSolidos {
  Q_OBJECT
 public:
  frmResSolid3();

 protected:
  QList<QStringList> Lee() override;
  QMap<int, int> Guarda(const QList<RenglonRegistro>& renglones) override;
  bool Existe(int numero) override;
  MarcoManejo* Abre_Emergente_Renglon(int numero, int fila) override;
  bool Columna_Lista(int columna) const override;
  bool Columna_Condicionada(int columna) const override;
  void Tecla_Columna(int columna, int KeyAscii) override;

 private:
  void txtDato1_KeyPress(int& KeyAscii);
  // Opens the origin record form for the current row.
  void cmdSiguiente_Click();
};

}  // namespace zqv::sec4::solidos
