#pragma once
// "5.4.1 Actividades de prevención de la contaminación en sustancias ZOLP": the materials that
// carry register substances, their physical state, the prevention activities carried out at the
// source and the areas they apply to. An empty table is proposed from the materials the report
// names elsewhere; every save ends with criterion 195.
#include <memory>

#include "sections/sec5/FormaBloques.h"

namespace zqv::ui {
class ListBox;
}

namespace zqv::sec5 {

class frmSec5_41Pop1;

class frmSec5_41 : public FormaBloques {
  Q_OBJECT
 public:
  frmSec5_41();
  ~frmSec5_41() override;

  zqv::ui::ListBox* lstCATEFS;
  // The activity (column 6) or area (column 7) pick list while it is loaded.
  frmSec5_41Pop1* Lista_Claves(int columna) const;

 protected:
  void Form_Unload(int& Cancel) override;
  void Carga_Listas() override;
  void Carga_Inicial() override;
  void Llena_Tabla() override;
  void Guarda_Tabla(const std::vector<Bloque54>& bloques) override;
  void Despues_De_Guardar() override;
  std::vector<int> Celdas_Material_Incompletas(const Renglon54& r) const override;
  std::vector<int> Celdas_Sustancia_Incompletas(const Renglon54& r) const override;
  bool Color_Sustancia_En_Marca() const override { return true; }
  void Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) override;
  void Oculta_Editores_Propios() override;
  QString Mensaje_Repetidos() const override;

 private:
  void lstCATEFS_Click();
  void lstCATEFS_KeyPress(int& KeyAscii);
  void lstCATEFS_LostFocus();
  void Descarga_Listas();

  std::unique_ptr<frmSec5_41Pop1> frmPop1_;
  std::unique_ptr<frmSec5_41Pop1> frmPop2_;
};

}  // namespace zqv::sec5
