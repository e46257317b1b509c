#pragma once
// The origins of one acquired waste, a record at a time: the establishment it came from, its
// address and the quantity received from it, with first/previous/next/last browsing and
// save, new, modify, delete and close commands; and the waste's own total quantity and unit.
// The opener sets Clave_RERE, calls Inicia_Captura and fills the four describing boxes; while
// the form is open its opener and the section menu stay disabled.
#include <QList>
#include <array>

#include "platform/ui/Forma.h"
#include "sections/sec4/estatal/OrigenesResiduo.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

class frmResSolid4 : public ui::Forma {
  Q_OBJECT
 public:
  frmResSolid4();

  long long Clave_RERE = 0;
  // Loads the waste's quantity and origins and enters browsing or adding.
  void Inicia_Captura();

  std::array<ui::TextBox*, 4> txtColumna{};
  ui::TextBox* Text1;    // name
  ui::TextBox* Text2;    // address
  ui::TextBox* txtDato;  // quantity from this origin
  ui::ComboBox* icboCATUNID;
  ui::TextBox* Text3;  // the waste's quantity
  ui::ComboBox* icboManejo;
  ui::CommandButton* cmdGuardaCambio;
  ui::Label* lblAccion;
  // 0 first, 1 previous, 2 next, 3 last.
  std::array<ui::CommandButton*, 4> imgAvance{};
  // 0 Guardar, 1 Nuevo, 2 Modificar, 3 Eliminar, 4 Cerrar.
  std::array<ui::CommandButton*, 5> imgComando{};

  void imgAvance_Click(int Index);
  void imgComando_Click(int Index);
  void cmdGuardaCambio_Click();

  bool Agregando() const { return agregando_; }
  int Actual() const { return actual_; }
  const QList<Origen>& Origenes() const { return origenes_; }

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Muestra_Registro();
  void Limpia_Campos();
  void Habilita_Campos_Registro(bool b);
  void Habilita_Navegacion(bool b);
  void Botones(bool guardar, bool nuevoModificarEliminar);
  void Estado_Consulta();
  bool Guarda_Registro();
  void Recarga(std::optional<long long> ubicar);
  void Selecciona_Unidad(ui::ComboBox& combo, const QString& abreviatura);
  void Filtro_Texto(int& KeyAscii);
  void Filtro_Numero(int& KeyAscii);
  void Cuida_Numero(ui::TextBox& caja);

  QList<Origen> origenes_;
  int actual_ = -1;
  bool abierto_ = false;  // a row set is open (a valid waste key)
  bool agregando_ = false;
  bool navegacion_ = false;
  std::array<bool, 5> habilitado_{};
};

// Registers the origin record form under its name.
void Registra_Forma_Origenes();

}  // namespace zqv::sec4::estatal
