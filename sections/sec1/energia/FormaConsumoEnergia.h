#pragma once
// What the two energy tables of Section I share over CONENER: one area of the report's rows at
// a time in a grid, chosen with option buttons; a quantity box over a cell and a unit list below
// it; the stored and changed row marks; adding and deleting rows; the write of the area's rows;
// and the three-answer question before unsaved changes would be lost.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "platform/ui/Forma.h"

namespace zqv::ui {
class CommandButton;
class FlexGrid;
class Label;
class Line;
class ListBox;
class OptionButton;
class Shape;
class TextBox;
}  // namespace zqv::ui

namespace zqv::seccion1 {

class FormaConsumoEnergia : public ui::Forma {
  Q_OBJECT
 public:
  // One option button: its caption, the area it shows and the colour of its caption and of
  // the frame while it is chosen; hidden options are never offered.
  struct Opcion {
    QString caption;
    QString area;
    long color;
    bool visible;
  };

  FormaConsumoEnergia(const QString& nombre, std::vector<Opcion> opciones);

  ui::FlexGrid* mshGrid;
  ui::TextBox* Text1;
  ui::ListBox* List1;
  ui::Label* Label1;
  ui::Shape* Shape1;
  ui::Shape* Shape2;
  ui::Shape* Shape3;
  ui::Line* Line1;
  ui::CommandButton* cmdGuardar;
  ui::CommandButton* cmdAgregar;
  ui::CommandButton* cmdEliminar;
  ui::CommandButton* cmdCancelar;
  ui::CommandButton* cmdCerrar;
  ui::OptionButton* optTipoConsumo(int i) const { return opciones_.at(i); }

  QString Area() const { return sArea; }
  bool Modificado() const { return bModificado; }

  // Cell colours the tables give.
  static constexpr long kColorAtencion = 0x80000018;

 protected:
  // One stored row as the grid shows it and the write stores it.
  struct Consumo {
    QString combustible;  // coen_tsum
    QString especifica;   // the text detailing an "other" fuel, empty when none
    QVariant cantidad;    // coen_cant as read; as written, a number
    QString unidad;       // the unit's abbreviation
  };

  void Form_Unload(int& Cancel) override;

  // The grid's layout, and one stored row into grid row `fila`.
  virtual void Configura_Grid() = 0;
  virtual void Muestra_Renglon(int fila, const Consumo& c) = 0;
  // The values of grid row `fila`; false when the row lacks a required value (it is not
  // written).
  virtual bool Lee_Renglon(int fila, Consumo& c) = 0;
  // The save command of the table.
  virtual void Guarda() = 0;
  // A key typed on the grid (a double click counts as Enter): opens the editor of the current
  // cell.
  virtual void mshGrid_KeyPress(int& KeyAscii) = 0;
  // Extra steps of an area change and of the form's unload.
  virtual void Al_Cambiar_Area() {}
  virtual void Al_Descargar() {}

  void Llena_Consumos();
  // Replaces the area's stored rows by the complete grid rows, in one transaction; clears the
  // modified flag once written.
  void Guarda_Consumos();
  void Elimina_Renglon();
  void Marca_Renglon_Guardado(int fila);
  // The edit mark: the editor cell in the changed colour and the pencil in column 0 of the
  // current row. It leaves the modified flag alone.
  void Marca_Modificado();
  void Oculta_Editores();
  void Limpia_Editores();
  void Colorea_Marco(long color);
  // Keeps the current cell out of the fixed row and column while the marks are not being drawn.
  void Regla_Celda();
  // Makes the cell current and the editor cell, in `color`.
  void Resalta_Celda(int fila, int col, long color);
  void Fija_Celda_Editor(int fila, int col);
  // The grid's text, trimmed of blanks: a cell holding only blanks counts as empty.
  bool Celda_Vacia(int fila, int col) const;
  int Renglones_Datos() const;
  // The first layout and load, on opening.
  void Abre_Area(int indice);
  // Lays the grid out anew for Configura_Grid: the headings over one empty row, each column as
  // wide as `ancho` gives for its heading, the fixed column narrow; the current cell is (1, 1).
  void Arma_Grid(const QStringList& encabezados, const std::function<int(const QString&)>& ancho);
  // A bold centred heading line across the form, `ancho` twips wide less the margins.
  ui::Label* Crea_Titulo(const QString& nombre, const QString& texto, int top, int ancho);
  // The unit list's choice: the abbreviation before the first blank of the item.
  QString Valor_Lista() const;

  QString sArea;
  bool bModificado = false;
  int nFilaEditor = 0;
  int nColEditor = 0;
  bool bDibujando = false;
  bool bCambiandoArea = false;

 private:
  void optTipoConsumo_Click(int Index);
  void Cambia_Area(int Index);
  void cmdEliminar_Click();
  void cmdGuardar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  void mshGrid_KeyDown(int& KeyCode, int Shift);
  void mshGrid_EnterCell();
  void mshGrid_GotFocus();
  void mshGrid_Scroll();
  void mshGrid_DblClick();
  // The editors' focus: entering one makes its cell the editor cell; leaving a visible one
  // commits its value there and hides it.
  void Text1_GotFocus();
  void Text1_LostFocus();
  void List1_GotFocus();
  void List1_LostFocus();
  // Selects the option of the area on display again without running the area change.
  void Restablece_Opcion();

  std::vector<Opcion> defs_;
  std::vector<ui::OptionButton*> opciones_;
};

}  // namespace zqv::seccion1
