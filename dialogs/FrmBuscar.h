#pragma once
// The search and sort dialog of the table 4.3 form by management modality: one of eight
// columns of the received wastes to search in, a text, and up to two sort columns. The dialog
// queries nothing: it leaves its choice in the program-wide state (gbBusquedaActiva,
// gvCampoBusqueda, gvTextoBusqueda, gvCampoOrden, gsCampoOrden) and asks the table to reload.
// The table turns that choice into SQL only through Filtro_Busqueda_Tabla43.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
}  // namespace zqv::ui

namespace zqv::dialogos {

// What the dialog asks of the table 4.3 form.
class TablaBusqueda {
 public:
  virtual ~TablaBusqueda() = default;
  // Reloads the grid of that tab, applying a pending search once.
  virtual void Llena_Forma(int pestana) = 0;
  // Sets the form up again with its full list.
  virtual void Recarga_Forma() = 0;
};

// The searchable columns of the received wastes, in the dialog's order.
const QStringList& Columnas_Busqueda_Tabla43();

// The pending search as SQL pieces: `condicion` (empty when there is none) compares one of the
// fixed columns with a bound pattern, `valores` holds that pattern, and `orden` lists fixed
// columns only (the table's default order when none was chosen). The typed text is matched
// anywhere in the column; its "*" matches any run of characters, and every other character,
// "%", "_" and quotes included, stands for itself.
struct FiltroBusqueda {
  QString condicion;
  QVariantList valores;
  QString orden;
};
FiltroBusqueda Filtro_Busqueda_Tabla43();

class FrmBuscar : public ui::Forma {
  Q_OBJECT
 public:
  explicit FrmBuscar(TablaBusqueda& tabla);
  ~FrmBuscar() override;

  // Shows the program's one search dialog for that table, modeless.
  static FrmBuscar* Muestra(TablaBusqueda& tabla);

  ui::Frame* FmeBuscar;
  ui::Frame* FmeOrdenar;
  std::array<ui::OptionButton*, 8> OptBuscar{};
  std::array<ui::TextBox*, 8> TxtBuscar{};
  std::array<ui::Label*, 9> LblBuscar{};
  std::array<ui::ComboBox*, 2> CboOrden{};
  std::array<ui::CommandButton*, 2> CmdBuscar{};

  void CmdBuscar_Click(int Index);

 private:
  void OptBuscar_Click(int Index);
  void TxtBuscar_Click(int Index);
  void TxtBuscar_LostFocus(int Index);

  TablaBusqueda& tabla_;
  // The option chosen in this opening; -1 until one is.
  int opcion_ = -1;
};

}  // namespace zqv::dialogos
