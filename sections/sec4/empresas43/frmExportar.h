#pragma once
// The last stage of the table 4.3 import: the reviewed rows once more, one per waste of a
// company; the repeated wastes of a company marked and then removed; and the export into the
// company tables. Closing it brings back the main frame and the company tree reloads.
#include <array>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
}  // namespace zqv::ui

namespace zqv::empresas43 {

class frmExportar : public ui::Forma {
  Q_OBJECT
 public:
  frmExportar();
  ~frmExportar() override;

  static const QString kNombre;

  ui::FlexGrid* mshGrid;
  // Indexes 0 "&Revisar", 1 "&Eliminar", 4 "Ex&portar" and 5 "&Cerrar"; 2 and 3 have no command.
  std::array<ui::CommandButton*, 6> cmdComando{};

  // Fills the grid from the import window's final rows.
  void Leer_Datos_De_Grid_de_frmImportar();
  // Runs the command of the index while its button is offered.
  void cmdComando_Click(int Index);

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Encabezados_De_Grid();
  void Guarda_Empresas_Y_Residuos();

  bool recargaArbol_ = false;
};

}  // namespace zqv::empresas43
