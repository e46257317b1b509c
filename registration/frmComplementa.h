#pragma once
// "Datos complementarios": completes the taxpayer code, the state and the municipality from which
// a provisional registration number (NRA) is made for an establishment that has none, one item at
// a time, asking only for what the caller did not give. The caller loads it, sets the public
// texts, calls Inicio, shows it modal and reads `clave`. It reads the state and municipality
// catalogues and writes no table.
#include <QString>
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::registro {

class frmComplementa : public zqv::ui::Forma {
  Q_OBJECT
 public:
  explicit frmComplementa(QWidget* parent = nullptr);

  // The taxpayer code (trimmed), the state code (two digits) and the municipality code (five
  // digits); the empty text means the dialog asks for it.
  QString ClaveRFC;
  QString ClaveEdo;
  QString ClaveMun;
  // The provisional number once the three are known; empty until then.
  QString clave;
  // Why no number could be made although the three were known (every sequence value of that
  // RFC, state and municipality is taken); empty otherwise. The dialog hides itself then.
  QString ErrorGeneracion;

  // Preselects the given state and municipality and opens at the first missing item.
  void Inicio();

  zqv::ui::TextBox* txtRFC;
  zqv::ui::ComboBox* cboCATENFED;
  zqv::ui::ComboBox* cboCATDELMN;
  zqv::ui::Frame* fmeDato(int i) const { return fmeDato_.at(i); }
  zqv::ui::CommandButton* cmdComando(int i) const { return cmdComando_.at(i); }
  // The item whose frame is on view; -1 before the first one was asked for.
  int Dato_Mostrado() const { return mostrado_; }

 protected:
  void Form_Load() override;

 private:
  void cmdComando_Click(int Index);
  void cboCATENFED_Click();
  void cboCATENFED_KeyPress(int& KeyAscii);
  void cboCATDELMN_Click();
  void cboCATDELMN_KeyPress(int& KeyAscii);
  void txtRFC_Change();
  void txtRFC_KeyPress(int& KeyAscii);
  void txtRFC_LostFocus();

  void Muestra_Dato(int indice);
  // Before the first item is asked for, every frame counts as shown.
  bool Dato_Visible(int indice) const { return mostrado_ < 0 || mostrado_ == indice; }
  void Aceptar();
  void Cerrar();
  void Valida_RFC_Caja();
  void Llena_Municipios();
  // Selects the item of that code (or, for a value that is no code, of that name); false when
  // the list has none.
  bool Selecciona_Estado(const QString& valor);
  bool Selecciona_Municipio(const QString& valor);
  QString Codigo_Estado(int indice) const;
  QString Codigo_Municipio(int indice) const;

  std::array<zqv::ui::Frame*, 3> fmeDato_{};
  std::array<zqv::ui::Label*, 3> etiquetas_{};
  std::array<zqv::ui::CommandButton*, 2> cmdComando_{};
  int mostrado_ = -1;
};

}  // namespace zqv::registro
