#pragma once
// Table 4.2.1: the hazardous wastes the establishment generated in the report year, one grid
// row per waste with its generator registration, waste key, hazard marks, annual quantity in
// tonnes or kilograms, generation areas, management data, and a last column that opens the
// waste's transfers once the waste is saved.
#include <array>

#include "core/ui/CambiosPendientes.h"
#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
class Line;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;

class frmSec4_1A : public ui::Forma {
  Q_OBJECT
 public:
  frmSec4_1A();
  ~frmSec4_1A() override;

  // The name under which the transfers window of one waste is opened; each open one carries
  // its waste number in its Tag.
  static const QString kFormaTransferencias;

  ui::Label* lblTitulo1;
  ui::Label* lblTitulo4;
  ui::Line* Line1;
  ui::FlexGrid* mshGrid;
  std::array<ui::CommandButton*, 5> cmdComando{};
  EdicionResiduos* Edicion;

  // Fills the grid, just laid out, with the report's wastes.
  void Llena_Forma();
  // Deletes the waste of the current row, with its transfers, after asking.
  void Eliminar_Renglon_A_Grid();
  // The save: checks, writes every complete row, reloads and records the criteria.
  void Guarda_Datos_de_Grid();
  void cmdComando_Click(int Index);

 protected:
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  void Construye_Controles();
  void Configura_Grid();
  void Agrega_Renglon_Vacio();
  void Recarga_Residuos();
  void Pon_Camion(int fila);

  bool Verifica_Renglones_Incompletos();
  bool Verifica_Renglon_Incompleto(int fila);
  // The question before incomplete rows are left out of a save; it names those that hold data.
  QString Pregunta_Renglones_Incompletos();
  bool Verifica_Renglones_Repetidos();
  bool Guarda_Renglones_Residuos();

  void Abre_Transferencias();
  void Cierra_Transferencias(const QString& numero);
  void Abre_Emergente(int columna, bool conTexto);
  void Abre_Catalogo();
  void Abre_Modalidades();

  void mshGrid_DblClick();
  void mshGrid_KeyPress(int& KeyAscii);

  // Column 1 holds the waste numbers the form writes itself, so it is no edit.
  core::CambiosPendientes cambios_{[this] { return core::Contenido_Grid(*mshGrid, 2, {}, 2); }};
};

void Registra_Formas_Seccion4();

}  // namespace zqv::sec4
