#pragma once
// The tool strip of the state waste grids: five command images (save, new row, delete row,
// cancel changes, close) that change their look under the mouse, six copy tools over a hidden
// buffer grid (mark, paste and unmark a cell or a row), and the cell and row state colours that
// the copies and the pop-up grids' saves paint. Two variants: the section forms and the
// movement pop-up grids, whose copy colour, row range and tool layout differ.
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "sections/sec4/CopiaResiduos.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Forma;
class Frame;
class Image;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

enum class VarianteHerramientas { Seccion, Emergente };

class HerramientasEstatal : public QObject {
  Q_OBJECT
 public:
  // Builds the command images at (izquierdaComandos, arribaComandos) and the tool frame at
  // (izquierdaTools, arribaTools), in twips. In the pop-up variant the tools are hidden and
  // laid one above the other, and command image 1 is hidden.
  HerramientasEstatal(ui::Forma& forma, ui::FlexGrid& grid, VarianteHerramientas variante,
                      int izquierdaComandos, int arribaComandos, int izquierdaTools, int arribaTools);

  std::array<ui::Image*, 5> imgComando{};
  std::array<ui::Image*, 6> imgTool{};
  ui::Frame* fmeTools;
  ui::FlexGrid* mshCopiarPegar;

  // Runs the command of image i; set by the form.
  std::function<void(int)> Comando;

  // The section forms' command buttons, out of sight: they keep the commands' access keys.
  // Builds cmdGuardar, cmdAgregar, cmdEliminar, cmdCancelar and cmdCerrar, which run Comando 0
  // to 4, and the hidden cmdSiguiente captioned `siguiente`, into the form's members.
  void Crea_Botones(ui::Forma& forma, const QString& siguiente,
                    const std::array<ui::CommandButton**, 6>& botones);

  // Empties the buffer and sizes it to the grid; call after every layout of the grid.
  void Prepara_Copia();

  // "Copiar", "Limpiar", "FaltaDato" on the current cell (only from row 2 and column 2 on).
  void Color_Celda(const QString& palabra);
  // "Copiar", "Limpiar", "Blanco", "Problema" on the current row.
  void Color_Renglon(const QString& palabra);
  // "Copiar", "Pegar" or "Limpiar".
  void Copia_Pega_Celda(const QString& accion);
  void Copia_Pega_Renglon(const QString& accion);
  // 0 mark cell, 1 paste cell, 2 unmark cell, 3 mark row, 4 paste row, 5 unmark row.
  void imgTool_Click(int Index);

  void imgComando_MouseDown(int Index);
  void imgComando_MouseMove(int Index);
  void imgComando_MouseUp(int Index);
  void imgComando_Click(int Index);
  // Every image not in its normal look goes back to it (the pop-up form's mouse move).
  void Restablece_Comandos();

 private:
  bool Seccion() const { return variante_ == VarianteHerramientas::Seccion; }
  void Pon_Look(int i, const QString& look);

  QPointer<ui::FlexGrid> grid_;
  VarianteHerramientas variante_;
  std::unique_ptr<CopiaResiduos> copia_;
};

}  // namespace zqv::sec4::estatal
