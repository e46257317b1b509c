#pragma once
// Combo pick-list for catalogues too long to browse (equipment, CAS numbers, waste keys): the
// user drops the list down and picks, or types the code and presses Enter.
#include "dialogs/DialogoLista.h"

namespace zqv::ui {
class ComboBox;
class Label;
class Line;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

class frmCombo1 : public DialogoLista {
  Q_OBJECT
 public:
  explicit frmCombo1(OrigenLista& origen);

  ui::ComboBox* Combo1;
  ui::Label* Label1;
  ui::TextBox* Text1;
  ui::Line* Line1;
  ui::Line* Line2;

  static constexpr int kAnchoInicial = 4700;

  // The key that opened the dialog from the caller's cell is the first key typed into the
  // combo's edit field, over its whole text and through its key rules: a typed code keeps its
  // first character ("7439-89-6" stays whole).
  void Teclea_Apertura(int KeyAscii);

 protected:
  void Carga_Catalogo() override;
  void Despliega() override;
  void Restablece() override;
  void Form_Resize() override;

 private:
  void Combo1_Click();
  void Combo1_Change();
  void Combo1_KeyPress(int& KeyAscii);
  void Combo1_DblClick();
  void Text1_Change();
  void Text1_KeyPress(int& KeyAscii);
  void Enter_En_Combo();
  void Muestra_Captura_Otro(bool visible);
  void Selecciona_Valor_Inicial();
  QString Clave_Seleccionada() const;
  void Escribe_Codigo(const QString& valor);
  void Escribe_Texto_Otro();
  void Ajusta_Alto(int alto);
  void Ajusta_Ancho();
  bool Es_Cas() const { return sFormaOrigen == QLatin1String("frmSec1_2"); }
  bool Es_Equipo() const { return sFormaOrigen == QLatin1String("frmSec2_11"); }
};

}  // namespace zqv::dialogos
