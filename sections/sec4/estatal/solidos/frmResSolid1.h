#pragma once
// The solid urban and special-handling wastes the establishment generated in the report's
// year, one grid row per waste; the last column opens the waste's transfers (transport,
// management and final disposal) once the waste is stored.
#include "sections/sec4/estatal/solidos/FormaRegistroSolidos.h"

namespace zqv::sec4::solidos {

class frmResSolid1 : public FormaRegistroSolidos {
  Q_OBJECT
 public:
  frmResSolid1();

  ui::CommandButton* Command1;

 protected:
  void Form_Load() override;
  QList<QStringList> Lee() override;
  QMap<int, int> Guarda(const QList<RenglonRegistro>& renglones) override;
  bool Existe(int numero) override;
  MarcoManejo* Abre_Emergente_Renglon(int numero, int fila) override;
  bool Columna_Lista(int columna) const override;
  bool Columna_Condicionada(int columna) const override;

 private:
  void Command1_Click();
  // Opens the transfer record form for the current row.
  void cmdSiguiente_Click();
};

}  // namespace zqv::sec4::solidos
