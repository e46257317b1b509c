#pragma once
// Single-choice catalogue list of the section forms: fuels, processes, estimation methods,
// units, burner types, discharge destinations and waste kinds, chosen by the caller's form name
// and column when the instance loads.
#include "dialogs/ListaSencilla.h"

namespace zqv::dialogos {

class frmLista1 : public ListaSencilla {
  Q_OBJECT
 public:
  explicit frmLista1(OrigenLista& origen);

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Refresca_Al_Desplegar() override;
  QString Valor_Otro_Elegido(const QString& codigo) const override { return codigo; }
  void Escribe_Eleccion(const QString& valor, const QString& codigo, bool porEleccion) override;
  void Avanza(bool desdeTexto) override;
  int Filtra_Texto(int KeyAscii) const override;
  bool Devuelve_Foco() const override;
  QString Motivo_Lista_Vacia() const override;

 private:
  void Lista_Unidades(bool alCargar);
  void Lista_Destinos();
  bool Es_Unidad_Equipo() const;
  void Marca_Tipo_Descarga(const QString& codigo);
  QString Lista_Para() const;

  // The column (and pollutant type) of table 2.3 whose list is loaded: one instance may serve
  // two columns there, and each must show its own list.
  QString listaCargada_;
};

}  // namespace zqv::dialogos
