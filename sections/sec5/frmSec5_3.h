#pragma once
// "5.3 EMISIONES O TRANSFERENCIAS DE SUSTANCIAS DERIVADAS DE ACCIDENTES, CONTINGENCIAS, FUGAS O
// DERRAMES, INICIO DE OPERACIONES Y PAROS PROGRAMADOS.": the register substances an accident,
// contingency, leak, spill, start-up or scheduled stop released or transferred, event by event,
// one destination at a time. Rows are kept per destination alone, whatever category shows them.
#include <memory>

#include "sections/sec5/FormaEmiTrans.h"
#include "sections/sec5/datos/Tabla53.h"

namespace zqv::dialogos {
class frmLista1;
}

namespace zqv::sec5 {

class frmSec5_3Pop2;
class frmSec5_3Pop3;
class frmSec5_3Pop5;
class frmSec5_3Pop6;
class frmSec5_3Pop7;

class frmSec5_3 : public FormaEmiTrans {
  Q_OBJECT
 public:
  frmSec5_3();
  ~frmSec5_3() override;

  void Llena_Eventos();
  std::vector<Renglon53> Renglones() const;

  dialogos::frmLista1* Metodos() const { return frmMetodos_.get(); }
  frmSec5_3Pop2* Claves_Evento() const { return frmPop2_.get(); }
  frmSec5_3Pop3* Causas_Evento() const { return frmPop3_.get(); }
  frmSec5_3Pop5* Modalidades() const { return frmPop5_.get(); }
  frmSec5_3Pop6* Proveedores() const { return frmPop6_.get(); }
  frmSec5_3Pop7* Domicilios() const { return frmPop7_.get(); }

 protected:
  void Formato_Grid() override;
  void Carga_Destino() override { Llena_Eventos(); }
  EditorColumna Editor_De_Columna(int col) const override;
  bool Abre_Dialogo(int col, int tecla) override;
  void Descarga_Dialogos() override;
  std::vector<int> Celdas_Requeridas_Vacias(int fila) const override;
  std::vector<int> Columnas_Llave() const override;
  void Guarda_Tabla() override;
  void Cancela_Cambios() override;
  void Al_Cambiar_Categoria() override { Aplica_Color_Destino(0); }
  QString Ajusta_Cantidad(int col, const QString& texto) const override;
  core::ReglaNumero Regla_Cantidad(int col) const override;

 private:
  void Evalua_Criterios();

  std::unique_ptr<dialogos::frmLista1> frmMetodos_;
  std::unique_ptr<frmSec5_3Pop2> frmPop2_;
  std::unique_ptr<frmSec5_3Pop3> frmPop3_;
  std::unique_ptr<frmSec5_3Pop5> frmPop5_;
  std::unique_ptr<frmSec5_3Pop6> frmPop6_;
  std::unique_ptr<frmSec5_3Pop7> frmPop7_;
};

}  // namespace zqv::sec5
