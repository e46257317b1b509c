#pragma once
// What the Section V table grids with one header row do alike: the row marks and cell colours,
// the cell-entry correction that keeps the cursor off the header row and the mark column, and
// the pair of substance lists (names and CAS numbers filled in one order) whose pick writes the
// partner cell of the same row; and the questions every Section V table asks before a save.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace zqv::ui {
class ComboBox;
class CommandButton;
class FlexGrid;
}  // namespace zqv::ui

namespace zqv::sec5 {

constexpr long kColorInfo5 = 0x80000018;  // the system's tooltip background

class RejillaTabla5 {
 public:
  explicit RejillaTabla5(ui::FlexGrid& grid) : grid_(grid) {}

  // While on, entering row 0 or column 0 moves the cursor to row 1 or column 1.
  bool Correccion() const { return correccion_; }
  void SetCorreccion(bool activa) { correccion_ = activa; }

  // The fixed modified colour on the current cell (not on the header row) and the modified mark on
  // its row; false when the cell already had the colour.
  bool Marca_Celda_Modificada();
  // The stored mark on `fila`; leaves column 0 of that row current.
  void Marca_Renglon_Guardado(int fila);
  // A back colour on one cell without the correction moving the cursor meanwhile.
  void Pinta_Celda(int fila, int col, long color);
  // The grid's EnterCell: the correction above.
  void Corrige_Celda();

  // A pick in `esta` (shown): the current cell takes its trimmed text and the cell `colVecina` of
  // the same row the entry at the same position of `otra` (empty when the pick is empty). False
  // when the list is hidden or has no pick.
  bool Elige_Sustancia(ui::ComboBox& esta, const ui::ComboBox& otra, int colVecina);

 private:
  ui::FlexGrid& grid_;
  bool correccion_ = false;
  bool corrigiendo_ = false;
};

// One column of a grid with one header row: width, heading, and the data cells' alignment (-1
// keeps the grid's default).
struct ColumnaRejilla {
  int ancho;
  const char* titulo;
  int alineacion;
};
// The grid reset to the columns given, one header row of height `altoTitulos` aligned as
// `alineacionTitulos`, and one empty data row of height `altoRenglon`, row 1 column 1 current.
void Formato_Rejilla(ui::FlexGrid& grid, const ColumnaRejilla* columnas, int cuantas, int alineacionTitulos,
                     int altoTitulos, int altoRenglon);
// The texts of columns 0 to `columnas` - 1 of each row below the header row.
std::vector<std::vector<QString>> Textos_Rejilla(const ui::FlexGrid& grid, int columnas);

// Before a save: with incomplete rows, asks whether to go on (they are dropped); then, when
// `hayRepetidos` finds repeated rows, says so. False when the save must stop.
bool Confirma_Guardado_Renglones(bool incompletos, const std::function<bool()>& hayRepetidos);

// The substance name and CAS lists the grids show under a cell: simple combos, several rows high.
void Crea_Listas_Sustancias(QWidget* forma, ui::ComboBox*& nombres, ui::ComboBox*& cas);

// A substance list shown under a cell, closed: hidden, with no pick and no typed text.
void Oculta_Lista_Sustancia(ui::ComboBox& lista);
// For Enter on a substance list, once the list has chosen the entry it showed as current: a name
// typed that is no entry of the list is refused with "Elija una sustancia de la lista" (true), the
// list left open with it; closed, it was dropped without a word. False for an empty field or an
// entry's text.
bool Rechaza_Sustancia_Tecleada(const ui::ComboBox& lista);

// Fills the two substance lists from the whole catalogue in one order, so entry i of each names
// the same substance.
void Llena_Listas_Sustancias(ui::ComboBox& nombres, ui::ComboBox& cas);
// The units of mass the Section V tables offer: "abbreviation     description".
void Llena_Unidades_Masa(ui::ComboBox& unidades);

}  // namespace zqv::sec5
