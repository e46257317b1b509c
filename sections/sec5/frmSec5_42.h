#pragma once
// "5.4.2 Reutilización, reciclado, co-procesamiento, tratamiento y control de sustancias dentro
// del establecimiento y/o disposición final": for one handling type at a time, the materials
// handled inside the establishment, their register substances with the annual quantity and unit,
// the keys of the methods applied and their estimated efficiency.
#include <memory>

#include "sections/sec5/FormaBloques.h"

namespace zqv::ui {
class ListBox;
class OptionButton;
class Shape;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_42Pop1;

class frmSec5_42 : public FormaBloques {
  Q_OBJECT
 public:
  frmSec5_42();
  ~frmSec5_42() override;

  std::array<zqv::ui::OptionButton*, 8> optTratam;
  zqv::ui::TextBox* txtCantidad;
  zqv::ui::TextBox* txtPorcent;
  zqv::ui::ListBox* lstCATUNID;
  const QString& Tipo() const { return msTipo; }
  frmSec5_42Pop1* Selector_Metodos() const { return frmPop1_.get(); }

 protected:
  void Form_Unload(int& Cancel) override;
  void Carga_Listas() override;
  void Carga_Inicial() override;
  void Llena_Tabla() override;
  void Guarda_Tabla(const std::vector<Bloque54>& bloques) override;
  bool Revisa_Numeros() override;
  std::vector<int> Celdas_Material_Incompletas(const Renglon54& r) const override;
  std::vector<int> Celdas_Sustancia_Incompletas(const Renglon54& r) const override;
  void Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) override;
  void Oculta_Editores_Propios() override;
  // The delete-substance button acts on the material's column too.
  bool Elimina_Sustancia_En(int col) const override { return col >= kCol54Material; }
  void Da_Formato_Renglon(int fila) override;
  QString Mensaje_Repetidos() const override;

 private:
  void optTratam_Click(int Index);
  void Cambia_Color_Tipo(long color);
  bool Es_Reutilizacion() const;
  void txtCantidad_Change();
  void txtCantidad_KeyPress(int& KeyAscii);
  void txtPorcent_Change();
  void txtPorcent_KeyPress(int& KeyAscii);
  void lstCATUNID_Click();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();

  QString msTipo;
  int tipoElegido_ = -1;
  std::array<zqv::ui::Shape*, 2> shapes_{};
  std::unique_ptr<frmSec5_42Pop1> frmPop1_;
};

}  // namespace zqv::sec5
