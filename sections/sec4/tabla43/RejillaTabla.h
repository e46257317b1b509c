#pragma once
// The grid both quantity tables show: a heading drawn as one picture over merged cells, two fixed
// columns and the data rows below.
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace zqv::ui {
class FlexGrid;
}  // namespace zqv::ui

namespace zqv::sec4 {

class EdicionResiduos;

// The first data row of the grid: below the hidden row 0, the heading row and the thin row 2.
constexpr int kPrimeraFilaRejilla = 3;

// The heading picture over the grid's columns from 2 up to `fin` (excluded), as wide as they are
// and 1500 twips high: boxes over ranges of those columns, each with its caption centred and
// wrapped `margen` pixels inside it.
class EncabezadoTabla {
 public:
  EncabezadoTabla(std::span<const int> anchos, int fin, int margen);
  EncabezadoTabla(const EncabezadoTabla&) = delete;
  EncabezadoTabla& operator=(const EncabezadoTabla&) = delete;
  ~EncabezadoTabla();

  int Alto() const { return alto_; }
  // A box over columns c1 to c2, from `arriba` to `abajo` pixels.
  void Caja(int c1, int c2, int arriba, int abajo, const QString& texto);
  // The finished picture; no box is drawn after it.
  QPixmap Imagen();

 private:
  std::vector<int> x_;
  int alto_;
  int margen_;
  QPixmap imagen_;
  std::unique_ptr<QPainter> pintor_;
};

// Lays the grid out afresh: a hidden row 0, the merged heading row 1500 twips high in which each
// heading column from 2 up to `fin` (excluded) shows its slice of `encabezado`, a thin row 2, two
// fixed columns, and one data row `altoRenglon` high. Heading cells are white, data cells keep the
// grid's colour, and no cell keeps a picture of before. Columns from `primeraCentrada` to
// `ultimaCentrada` are centred, the others aligned left.
void Configura_Rejilla_Tabla(ui::FlexGrid& grid, std::span<const int> anchos, int altoRenglon,
                             const QPixmap& encabezado, int fin, int primeraCentrada = -1,
                             int ultimaCentrada = -1);

// Colours the cells `faltan` of row `fila` (a row's required cells left empty) in the colour of a
// missing value; true when there is any. The grid's current cell ends on the last of them.
bool Marca_Faltantes(ui::FlexGrid& grid, int fila, const QList<int>& faltan);

// Colours column 1 of the data rows from `primera` on whose keys repeat: in each group of equal
// rows the last takes the repeated colour and the others a paler one. `clave` gives a row's key.
// True when there is any.
bool Marca_Repetidos(ui::FlexGrid& grid, int primera, const std::function<QString(int)>& clave);

// Opens the quantity cell's editor for a key typed on it: a digit starts a new quantity, a letter
// or Enter keeps the old one selected.
void Abre_Cantidad(EdicionResiduos& edicion, int tecla);

}  // namespace zqv::sec4
