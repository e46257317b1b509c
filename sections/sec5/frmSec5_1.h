#pragma once
// "5.1 USO, PRODUCCIÓN Y/O COMERCIALIZACIÓN DE SUSTANCIAS ZOLP EN EL ESTABLECIMIENTO": the
// materials of one category (direct use, indirect use, produced, other uses) with their handling
// modes and the register substances they contain, on the shared grid of material blocks. An
// empty category is proposed from the Section I inputs and products; a save checks the rows,
// rewrites the category, reloads it and runs the table's criteria over the whole report.
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "sections/sec5/FormaBloques.h"
#include "sections/sec5/datos/Tabla51.h"

namespace zqv::ui {
class Line;
class ListBox;
class OptionButton;
class Shape;
}  // namespace zqv::ui

namespace zqv::sec5 {

class frmSec5_1Pop1;

class frmSec5_1 : public FormaBloques {
  Q_OBJECT
 public:
  frmSec5_1();
  ~frmSec5_1() override;

  // Substances repeated within a material, by the table's own rule; their CAS cells coloured.
  bool Verifica_Renglon_Repetido() override;
  // The handling-mode pick list while it is loaded.
  frmSec5_1Pop1* Lista_Modalidades() const { return frmPop1_.get(); }
  // The shown category code ("UD", "UI", "SP" or "OU").
  const QString& Categoria() const { return msCategoria; }

  std::array<zqv::ui::OptionButton*, 4> optTratam;
  zqv::ui::CommandButton* cmdSustPro;
  zqv::ui::TextBox* txtPorcent;
  zqv::ui::TextBox* txtCantidad;
  zqv::ui::ListBox* lstCATUNID;

 protected:
  void Form_Unload(int& Cancel) override;
  void Carga_Listas() override;
  void Carga_Inicial() override;
  void Llena_Tabla() override;
  void Guarda_Tabla(const std::vector<Bloque54>& bloques) override;
  void Despues_De_Guardar() override;
  bool Revisa_Numeros() override;
  std::vector<int> Celdas_Material_Incompletas(const Renglon54& r) const override;
  std::vector<int> Celdas_Sustancia_Incompletas(const Renglon54& r) const override;
  void Abre_Editor(int fila, int col, const QString& texto, bool enter, QChar tecleado) override;
  void Oculta_Editores_Propios() override;
  void Limpia_Editores_Propios() override;
  QString Mensaje_Repetidos() const override;

 private:
  void Crea_Controles();
  void Conecta_Eventos();
  void Precarga_Insumos();
  void Cambia_Color_Categoria(long color);
  void Descarga_Lista_Modalidades();

  void optTratam_Click(int Index);
  void cmdSustPro_Click();
  void txtPorcent_Change();
  void txtPorcent_KeyPress(int& KeyAscii);
  void txtPorcent_LostFocus();
  void txtCantidad_Change();
  void txtCantidad_KeyPress(int& KeyAscii);
  void txtCantidad_LostFocus();
  void lstCATUNID_Click();
  void lstCATUNID_DblClick();
  void lstCATUNID_GotFocus();
  void lstCATUNID_KeyPress(int& KeyAscii);
  void lstCATUNID_LostFocus();

  QString msCategoria;
  int categoriaElegida_ = -1;
  std::unique_ptr<frmSec5_1Pop1> frmPop1_;
  std::array<zqv::ui::Shape*, 2> shapes_{};
  std::array<zqv::ui::Line*, 4> lineas_{};
};

}  // namespace zqv::sec5
