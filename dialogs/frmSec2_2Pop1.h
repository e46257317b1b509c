#pragma once
// The normed parameter of a table 2.2 row: the parameters of the row's norm and those common to
// every norm, chosen by the establishment's start year (norm 12) and the report year (norm 1);
// "Otro" takes a parameter by name ("Otro:name"). The caller hands the norm key in
// G().gsSeleccion[1]; the list is rebuilt at every opening and the key then emptied.
#include "dialogs/ListaSencilla.h"

namespace zqv::dialogos {

class frmSec2_2Pop1 : public ListaSencilla {
  Q_OBJECT
 public:
  explicit frmSec2_2Pop1(OrigenLista& origen);

  // The parameters offered for a norm key, in catalogue order.
  static QStringList Parametros_De_Norma(const QString& claveNorma);
  // The year the establishment of the open report started operating; 0 when unknown.
  static int Anio_Inicio_Operaciones();

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  QString Clave_De_Elemento(const QString& entrada) const override { return entrada.trimmed(); }
  QString Valor_Otro_Elegido(const QString&) const override { return QString(); }
  bool Vacia_Texto_Otro() const override { return true; }
  bool Requiere_Origen() const override { return false; }
  void Avanza(bool) override { Avanza_Columna(); }
  int Filtra_Texto(int KeyAscii) const override;
};

}  // namespace zqv::dialogos
