#pragma once
// What the pop-up cell editors of tables 4.3 and 4.5 share: a frameless editor under the grid's
// current cell with the generator's identification panel and the name and authorisation-number
// panel. Each panel reads the cell's labelled pieces while it is hidden and, once shown, writes
// the recomposed text into the cell at every change; closing writes nothing. A table's editor
// adds its own panels through Abre_Panel.
#include <QStringList>
#include <array>
#include <vector>

#include "dialogs/emergentes/EditorEmergente.h"

namespace zqv::ui {
class CommandButton;
class Frame;
class Label;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EmergenteTabla : public emergentes::EditorEmergente {
  Q_OBJECT
 public:
  // Opens the panel of the grid's current column under the current cell. A typing key that opened
  // it (`KeyAscii`, not Enter) is the first character of the box that takes the focus, through
  // that box's own key rules.
  void PopupNow(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int KeyAscii = 0);

  ui::Frame* fmeTipoID;
  std::vector<ui::Label*> lblTipoID;
  std::vector<ui::TextBox*> txtTipoID;
  ui::CommandButton* btnSalirID;

  ui::Frame* fmeNomNumAuto;
  std::array<ui::Label*, 2> lblNomAut{};
  std::array<ui::TextBox*, 2> txtNAut{};
  ui::Label* lblPiePagina10;
  ui::CommandButton* btnSalir;

 protected:
  struct Identificacion {
    QString etiqueta;  // as the piece writes it, "NRG"
    QString leyenda;
    int largo;
  };
  struct NombreNumero {
    QString leyendaNombre, leyendaNumero, titulo, pie;
    long fondo;
  };

  EmergenteTabla(const QString& nombre, const std::vector<Identificacion>& campos, int anchoID, int altoID,
                 const QString& nombreSalirID);

  // Fills and shows the panel of `columna`; returns the control that takes the focus (nullptr for
  // none) through `foco`, false when the column has no panel.
  virtual bool Abre_Panel(int columna, QWidget*& foco) = 0;

  // The two shared panels, filled from the cell while hidden, then shown.
  void Abre_Identificacion();
  void Abre_Nombre_Numero(const NombreNumero& textos);
  // Puts the panel at the editor's corner and sizes the editor to it.
  void Ajusta_A_Panel(ui::Frame& panel);
  // Enter on a panel's last field: the grid's next cell, wrapping to column 1 of the next row.
  void Avanza_Celda();
  // Hides the panel (so nothing more is written), gives the grid the focus and closes.
  void Termina(ui::Frame& panel, bool avanzaColumna, bool avanzaCelda);
  // Enter on a panel's last field ends it and moves on to the grid's next cell; Esc only closes
  // it, leaving the grid's focus where it was. True when the key was one of the two.
  bool Deja_Panel(ui::Frame& panel, int& KeyAscii);
  // An "x" in a panel's corner.
  ui::CommandButton* Boton_Salir(ui::Frame& panel, const QString& nombre);
  // Esc in any control of a panel, a drop-down box or an option as well as a box, closes the
  // editor as Esc does in every panel: the cell keeps what it holds.
  void Form_KeyPress(int& KeyAscii) override;

 private:
  void Lee_Identificacion(const QString& texto);
  void Escribe_Identificacion();
  void Lee_Nombre_Numero(const QString& texto);
  void Escribe_Nombre_Numero();
  void txtTipoID_KeyPress(int Index, int& KeyAscii);
  void txtNAut_KeyPress(int Index, int& KeyAscii);

  std::vector<Identificacion> campos_;
};

}  // namespace zqv::sec4
