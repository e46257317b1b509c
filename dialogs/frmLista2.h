#pragma once
// Second single-choice list: the consumption unit of table 1.2, the norm and the efficiency
// method of table 2.2, the control type and the critical zones of table 6.1, and the unit of a
// transport row of table 4.3 by provider company.
#include "dialogs/ListaSencilla.h"

namespace zqv::dialogos {

class frmLista2 : public ListaSencilla {
  Q_OBJECT
 public:
  explicit frmLista2(OrigenLista& origen);

 protected:
  void Carga_Catalogo() override;
  QString Valor_Otro_Elegido(const QString&) const override { return QString(); }
  bool Vacia_Texto_Otro() const override { return true; }
  void Escribe_Eleccion(const QString& valor, const QString& codigo, bool porEleccion) override;
  void Avanza(bool desdeTexto) override;
  int Filtra_Texto(int KeyAscii) const override;
};

}  // namespace zqv::dialogos
