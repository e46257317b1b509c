#pragma once
// The editing machinery the state waste grids share: the text editors laid over a cell
// (txtDato, filtered by its tag, and txtDato1), the list editor, the grid's click, double-click,
// cell-entry and scroll handling, the modified mark of a cell and its row, the required-cell and
// repeated-row checks, and the new-row, cancel and close commands. Editors write through: every
// change goes into the cell at once and marks it; Esc undoes nothing. A form plugs in what is
// its own through a PoliticaEstatal.
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/ui/EditorNumero.h"

namespace zqv::ui {
class FlexGrid;
class Forma;
class ListBox;
class TextBox;
}  // namespace zqv::ui

namespace zqv::sec4::estatal {

struct PoliticaEstatal {
  // First editable column: 2 where column 1 holds the row's key, 1 otherwise.
  int primeraColumna = 2;
  // First data row: 2 in the section grids, 4 in the movement pop-up grids.
  int primeraFila = 2;
  // Whether the editors mark what they write (the pop-up grids mark nothing).
  bool marcaCambios = true;
  // The cells a complete row fills (the default completeness check).
  QList<int> columnasRequeridas;
  // The columns typed as numbers ("C" editor), with what each takes beyond a plain number; every
  // one is read before a save, so a cell left holding what is not a number is refused there.
  QMap<int, core::ReglaNumero> numeros;
  // Back colour that marks a modified cell; it must read back as written.
  long marcaModificado = -1;
  // Name of the list editor ("lstTipoResiduo", "lstTipoRuido").
  QString nombreLista = QStringLiteral("lstTipoResiduo");

  // The form's own routines, called by the commands and the grid's events.
  std::function<void()> Agrega_Renglon;      // Agrega_Renglon_a_Grid
  std::function<void()> Recarga;             // the loader
  std::function<void(int& KeyAscii)> Tecla;  // mshGrid_KeyPress
  // A double click acts as Enter unless the form gives its own.
  std::function<void()> DobleClic;

  // Optional replacements of the shared behaviour.
  std::function<bool(int fila)> Revisa_Renglon;    // own completeness check; true when incomplete
  std::function<QString(int fila)> Clave_Renglon;  // own repeat key, ignoring case (default: columns 2 to 5)
  std::function<void()> txtDato1_Change;           // own change rule of txtDato1
  std::function<void(int& KeyAscii)> txtDato1_KeyPress;
  std::function<void()> Lista_Click;  // own click rule of the list editor
};

class EdicionEstatal : public QObject {
  Q_OBJECT
 public:
  // Builds the editors on the grid's form (below the visible area until first used) and wires
  // the grid's events.
  EdicionEstatal(ui::Forma& forma, ui::FlexGrid& grid, PoliticaEstatal politica);

  ui::TextBox* txtDato;
  ui::TextBox* txtDato1;
  ui::ListBox* lista;

  const PoliticaEstatal& Politica() const { return politica_; }
  bool Modificado() const { return modificado_; }
  void SetModificado(bool b) { modificado_ = b; }

  // Marks the current cell and, in column 0, its row as modified; a cell already marked is left
  // alone.
  void Dibujo_De_Modificado();
  // Paints the row's empty required cells red; true when one was empty. The row becomes current.
  bool Revisa_Renglon_Completo(int fila);
  // Paints every pair of rows whose key cells match (ignoring case); true when any did.
  bool Verifica_Renglon_Repetido();
  // Every number column's cells from the first data row down read as what its rule takes; the
  // first that does not is refused with its reason and becomes the current cell (false).
  bool Revisa_Numeros();
  // The checks before a save: the number columns are read, incomplete rows are painted and the user is asked
  // whether to save without them; repeated rows stop the save with a message. True when the save may go on.
  bool Confirma_Guardado();
  // The row's last cell returns to the grid's standard colour.
  void Dibujo_De_Guardado(int fila);
  void Limpia_Controles_Edicion();
  void Oculta_Controles_Edicion();

  // Opens a text editor over the current cell: emptied when hidden, `tag` ("C" numbers only,
  // "E" plain text) set before the cell's text is loaded, whole text selected. A typing key that
  // opened it (`KeyAscii`, not Enter) is then typed over that text through the editor's own rules.
  void Abre_Texto(ui::TextBox& editor, const QString& tag, int largoMaximo, int KeyAscii = 0);

  void cmdAgregar_Click();
  void cmdCancelar_Click();
  void cmdCerrar_Click();
  // The toolbar's commands by their index (Guardar, Agregar, Eliminar, Cancelar, Cerrar): the
  // form brings its own save and delete, the rest are the same for every form of these tables.
  void Comando(int Index, const std::function<void()>& guardar, const std::function<void()>& eliminar);

  void mshGrid_Click();
  void mshGrid_DblClick();
  void mshGrid_EnterCell();
  void mshGrid_Scroll();

 private:
  void txtDato_Change();
  void txtDato_KeyPress(int& KeyAscii);
  void txtDato_LostFocus();
  void txtDato1_Change();
  void txtDato1_KeyPress(int& KeyAscii);
  void txtDato1_LostFocus();
  void lista_Click();
  void lista_KeyPress(int& KeyAscii);
  void lista_LostFocus();
  void Avanza_Columna();
  core::ReglaNumero Regla_Columna() const;

  QPointer<ui::Forma> forma_;
  QPointer<ui::FlexGrid> grid_;
  PoliticaEstatal politica_;
  bool modificado_ = false;
};

}  // namespace zqv::sec4::estatal
