#pragma once
// The pieces the two transfer-cell editors build and run the same way: the name panel (a name
// and a second field over a footer), and the small list grids that show a row's list cells one
// piece per grid row, with their quantity box and unit list.
#include <functional>
#include <QList>
#include <QStringList>
#include <array>

#include "dialogs/emergentes/EditorEmergente.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"

namespace zqv::emergentes {

struct PanelNombre {
  ui::Frame* marco = nullptr;             // "fmeNomNumAuto"
  std::array<ui::Label*, 2> etiquetas{};  // "lblNomAut", indexed
  std::array<ui::TextBox*, 2> cajas{};    // "txtNAut", indexed: the name (60) and the second field (30)
  ui::Label* pie = nullptr;               // "lblPiePagina10", word-wrapped
  ui::CommandButton* cierre = nullptr;    // "cmdCerrarGeb": hides the panel and unloads the editor
};

// Builds the name panel inside the editor: 5295 twips wide and `alto` high, its footer `altoPie`
// high, the close button showing `textoCierre`. The caller titles it, colours it, and wires the
// boxes; the panel is left hidden.
PanelNombre Construye_Panel_Nombre(EditorEmergente& editor, const QString& titulo, int alto, int altoPie,
                                   const QString& textoCierre, const QStringList& leyendas = {});

// Lays a list grid out afresh: the headings (one column each, `anchos` wide) over one empty row,
// no fixed column and no border, every row `altoRenglon` high.
void Prepara_Grid_Listas(ui::FlexGrid& grid, const QStringList& titulos, const QList<int>& anchos,
                         int altoRenglon);

// Reads the list cells of the opener's current row, from column `primera` on, into the grid's
// columns; a cell with more pieces than the grid has rows adds rows. The grid is left on its
// first cell.
void Lee_Listas_Fila(const ui::FlexGrid& origen, int primera, ui::FlexGrid& grid, int columnas,
                     int altoRenglon);

// Lays the quantity box over the grid's current cell holding `textoInicial`, all of it selected;
// a typing key that opened it (`KeyAscii`, not Enter) is then typed through the box's own rules.
void Coloca_Caja_Cantidad(ui::FlexGrid& grid, ui::TextBox& caja, int KeyAscii, const QString& textoInicial);
// The shown box's text goes into the grid's current cell (true): a number as read, any other text
// whole (the save refuses it with its reason), and an erased box gives the cell back the value it
// had when the box was laid over it.
bool Pasa_Cantidad(ui::TextBox& caja, ui::FlexGrid& grid);
// A unit chosen in the shown list puts its abbreviation (the text before the first blank) into
// the grid's current cell. False when the list is hidden or nothing is chosen.
bool Pasa_Unidad(const ui::ComboBox& lista, ui::FlexGrid& grid);

// Lays a list over the grid's current cell, the cell's value chosen in it first while it is still
// hidden: the choice that only shows what the cell holds writes nothing (`porClave`: the value is
// an entry's text before its first blank).
void Coloca_Lista_En_Celda(ui::FlexGrid& grid, ui::ComboBox& lista, const QString& valor, bool porClave = true);
// The opener's current row gets `texto` in `columna`, unless its cell already holds those values:
// an editor that writes back what it read spells it its own way, and the opener would take the
// rewrite for an edit.
void Escribe_Lista_En_Origen(ui::FlexGrid* origen, int columna, const QString& texto);

// A cell editor left while shown hides: the box empties, the list drops its choice. Hidden
// first, so that the emptying writes nothing. `rechazo` gives why the box's text cannot be kept:
// a box left holding such a text says so as it hides.
void Oculta_Al_Salir(QObject& contexto, ui::TextBox& caja,
                     std::function<QString(const QString&)> rechazo = {});
void Oculta_Al_Salir(QObject& contexto, ui::ComboBox& lista);

}  // namespace zqv::emergentes
