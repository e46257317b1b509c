#pragma once
// The concentration unit of a table 2.2 row. The limit's unit and the monitorings' unit are
// kept equal: a choice in either column is written into both. "Otra" takes a unit by name
// ("Otra:name").
#include "dialogs/ListaSencilla.h"

namespace zqv::dialogos {

class frmSec2_2Pop2 : public ListaSencilla {
  Q_OBJECT
 public:
  explicit frmSec2_2Pop2(OrigenLista& origen);

  static constexpr int kColUnidadLimite = 7;
  static constexpr int kColUnidadMonitoreo = 13;

 protected:
  void Carga_Catalogo() override;
  QString Valor_Otro_Elegido(const QString&) const override { return QString(); }
  bool Vacia_Texto_Otro() const override { return true; }
  bool Requiere_Origen() const override { return false; }
  void Escribe_Eleccion(const QString& valor, const QString& codigo, bool porEleccion) override;
  void Avanza(bool) override { Avanza_Columna(); }
  int Filtra_Texto(int KeyAscii) const override;
};

}  // namespace zqv::dialogos
