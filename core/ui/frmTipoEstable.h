#pragma once
// "Jurísdicción del establecimiento": a four-step questionnaire that helps the user fill the
// operating-licence box of the first registration page. Step 1 asks the kind of establishment;
// a federal air-emissions establishment is asked whether it holds a licence (step 2) and, if it
// does, told that the licence number is required (step 3); a hazardous-waste generator or a
// discharger to national waters is asked whether it reports that activity (step 4), and a "Si"
// writes "No aplica" into the box. The dialog touches no table.
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class Frame;
class Label;
class OptionButton;
}  // namespace zqv::ui

namespace zqv::core {

class frmTipoEstable : public zqv::ui::Forma {
  Q_OBJECT
 public:
  explicit frmTipoEstable(QWidget* parent = nullptr);

  // The step shown, 1 to 4.
  int Panel_Actual() const { return panelActual_; }

  // The controls by their names; the panels are fraPanel(1..4).
  zqv::ui::Frame* fraPanel(int panel) const { return paneles_.at(panel - 1); }
  zqv::ui::Label* lblPregunta(int panel) const { return preguntas_.at(panel - 1); }
  zqv::ui::OptionButton* optTipoEstable(int i) const { return optTipoEstable_.at(i); }
  zqv::ui::OptionButton* optSINO(int i) const { return optSINO_.at(i); }
  zqv::ui::OptionButton* optConfirmar(int i) const { return optConfirmar_.at(i); }
  // "&Siguiente>>" of steps 1, 2 and 4.
  zqv::ui::CommandButton* cmdSiguiente(int panel) const { return siguientes_.at(panel - 1); }
  zqv::ui::CommandButton* cmdCerrar() const { return cmdCerrar_; }

 protected:
  void Form_Load() override;

 private:
  void Muestra_Panel(int panel);
  void cmdSiguiente1_Click();
  void cmdSiguiente2_Click();
  void cmdSiguiente4_Click();
  void cmdCerrar_Click();
  // Writes "No aplica" into the operating-licence box of the first registration page.
  void Marca_Licencia_No_Aplica();

  std::array<zqv::ui::Frame*, 4> paneles_{};
  std::array<zqv::ui::Label*, 4> preguntas_{};
  std::array<zqv::ui::OptionButton*, 3> optTipoEstable_{};
  std::array<zqv::ui::OptionButton*, 2> optSINO_{};
  std::array<zqv::ui::OptionButton*, 2> optConfirmar_{};
  std::array<zqv::ui::CommandButton*, 4> siguientes_{};  // none on step 3
  zqv::ui::CommandButton* cmdCerrar_ = nullptr;
  int panelActual_ = 1;
  // The kind of establishment step 4 asks about: 1 hazardous waste, 2 discharges.
  int tipoPreguntado_ = 0;
};

}  // namespace zqv::core
