#pragma once
// "5.2 EMISIONES Y TRANSFERENCIA DE SUSTANCIAS ZOLP": the register substances the establishment
// emitted to air, water or soil or transferred in hazardous, special-handling or urban solid
// waste, one category and destination at a time. An empty transfer slice is proposed from the
// report's hazardous wastes; the save rewrites the slice shown and runs the table's criteria.
#include <memory>

#include "sections/sec5/FormaEmiTrans.h"
#include "sections/sec5/datos/Tabla52.h"

namespace zqv::dialogos {
class frmListaMulti1;
}

namespace zqv::sec5 {

class frmSec5_2Pop2;
class frmSec5_2Pop3;
class frmSec5_2Pop4;
class frmSec5_2Pop6;

class frmSec5_2 : public FormaEmiTrans {
  Q_OBJECT
 public:
  frmSec5_2();
  ~frmSec5_2() override;

  void Llena_Emisiones_Transferencias();
  void Guarda_Emisiones_Transferencias();
  void Precarga_Residuos_Peligrosos();
  std::vector<Renglon52> Renglones() const;

  frmSec5_2Pop2* Metodos() const { return frmPop2_.get(); }
  frmSec5_2Pop3* Proveedores() const { return frmPop3_.get(); }
  frmSec5_2Pop4* Modalidades() const { return frmPop4_.get(); }
  frmSec5_2Pop6* Domicilios() const { return frmPop6_.get(); }

 protected:
  void Formato_Grid() override;
  void Carga_Destino() override;
  EditorColumna Editor_De_Columna(int col) const override;
  bool Abre_Dialogo(int col, int tecla) override;
  void Descarga_Dialogos() override;
  std::vector<int> Celdas_Requeridas_Vacias(int fila) const override;
  std::vector<int> Columnas_Llave() const override;
  void Guarda_Tabla() override;
  void Cancela_Cambios() override;

 private:
  void Evalua_Criterios();

  std::unique_ptr<dialogos::frmListaMulti1> frmAreas_;
  std::unique_ptr<frmSec5_2Pop2> frmPop2_;
  std::unique_ptr<frmSec5_2Pop3> frmPop3_;
  std::unique_ptr<frmSec5_2Pop4> frmPop4_;
  std::unique_ptr<frmSec5_2Pop6> frmPop6_;
};

}  // namespace zqv::sec5
