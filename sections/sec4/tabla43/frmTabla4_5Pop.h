#pragma once
// Pop-up cell editor of the contaminated-soil table: the generator's identification (with an
// identification of another kind), the state, municipality and treatment modality of the site,
// the soil key with the description of another soil, and the transporter's and the final
// destination's name and authorisation number.
#include <array>

#include "sections/sec4/tabla43/EmergenteTabla.h"

namespace zqv::ui {
class ComboBox;
class ListBox;
class OptionButton;
}  // namespace zqv::ui

namespace zqv::sec4 {

class frmTabla4_5Pop : public EmergenteTabla {
  Q_OBJECT
 public:
  frmTabla4_5Pop();

  ui::Frame* fmeModTrat;
  std::array<ui::Label*, 3> lblModTrat{};
  ui::ComboBox* cboCATENFED;
  ui::ComboBox* cboCATDELMN;
  std::array<ui::OptionButton*, 3> optMoTra{};
  ui::ListBox* lstCATENFED;

  ui::Frame* fmeClveSuel;
  ui::Label* lblClaveOtro;
  ui::ComboBox* cboClveSuelo;
  ui::Label* lblOtroSuelo;
  ui::TextBox* txtOtroSuelo;

 protected:
  bool Abre_Panel(int columna, QWidget*& foco) override;

 private:
  void Llena_Estados(const QString& texto);
  void Lee_Estado_Municipio_Modalidad(const QString& texto);
  void Escribe_Estado_Municipio_Modalidad();
  void Llena_Claves_Suelo();
  void Lee_Clave_Suelo(const QString& texto);
  void Escribe_Clave_Suelo();

  void cboCATENFED_Click();
  void lstCATENFED_Click();
  void optMoTra_KeyPress(int& KeyAscii);
  void cboClveSuelo_Click();
  void txtOtroSuelo_Change();
  void txtOtroSuelo_KeyPress(int& KeyAscii);

  // Set while the editor itself empties the other-soil box, which is no user's emptying.
  bool vaciando_ = false;
};

}  // namespace zqv::sec4
