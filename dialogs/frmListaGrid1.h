#pragma once
// The management methods of a waste of table 4.3 by provider company, ticked in a grid; any
// ticked method may carry a text of the user's instead of its description.
#include "dialogs/ListaGridMetodos.h"

namespace zqv::dialogos {

class frmListaGrid1 : public ListaGridMetodos {
  Q_OBJECT
 public:
  explicit frmListaGrid1(OrigenLista& origen);

 protected:
  QString Consulta_Catalogo() const override { return QStringLiteral("CATMTD"); }
  bool Descripcion_Libre() const override { return true; }
  int Filtra_Descripcion(int KeyAscii) const override;
  void Escribe_Lista(const QString& lista) override;
  void Avanza() override;
};

}  // namespace zqv::dialogos
