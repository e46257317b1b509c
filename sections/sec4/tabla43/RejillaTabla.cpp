/*
 * Prepares and colours the grid shared by the two quantity tables. A caller draws the heading's
 * boxes with EncabezadoTabla, takes the finished picture and passes it to Configura_Rejilla_Tabla,
 * which cuts it into one slice per column. Both must therefore get the same widths and the same
 * `fin`. The marking functions work through the grid's current row and column, so they move the
 * current cell.
 */
#include "sections/sec4/tabla43/RejillaTabla.h"

#include <QApplication>

#include "core/RenglonesRepetidos.h"
#include "core/ui/EdicionGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"
#include "sections/sec4/EdicionResiduos.h"

namespace zqv::sec4 {

namespace {

constexpr int kAltoEncabezado = 1500;
constexpr int kFilasFijas = kPrimeraFilaRejilla;
constexpr int kColumnasFijas = 2;
constexpr long kBlancoRejillaTabla = ui::RGB(255, 255, 255);
constexpr long kColorRepetido = ui::RGB(217, 249, 215);
constexpr long kColorRepetidoOtro = ui::RGB(255, 255, 225);

}  // namespace

// x_[c] is the left edge of column c in pixels and x_[fin] the total width, hence fin + 1 entries.
// Widths are rounded column by column and then added, as in the slicing below, so edges and slices
// coincide.
EncabezadoTabla::EncabezadoTabla(std::span<const int> anchos, int fin, int margen)
    : x_(fin + 1, 0), alto_(ui::TwipsAPixeles(kAltoEncabezado) - 1), margen_(margen) {
  int ancho = 0;
  for (int c = kColumnasFijas; c < fin; ++c) {
    x_[c] = ancho;
    ancho += ui::TwipsAPixeles(anchos[c]);
  }
  x_[fin] = ancho;
  imagen_ = QPixmap(ancho, alto_);
  imagen_.fill(Qt::white);
  pintor_ = std::make_unique<QPainter>(&imagen_);
  QFont letra = QApplication::font();
  letra.setPointSizeF(6.5);
  letra.setBold(true);
  pintor_->setFont(letra);
  pintor_->setPen(QColor(80, 80, 80));
}

// pintor_ is declared after imagen_ and so is destroyed first; the painter does not outlive its
// pixmap.
EncabezadoTabla::~EncabezadoTabla() = default;

void EncabezadoTabla::Caja(int c1, int c2, int arriba, int abajo, const QString& texto) {
  // The box is one pixel narrower than its columns because drawRect puts the right line at left
  // plus width; it then falls on the last pixel of column c2. c2 must be below `fin`.
  const QRect r(x_[c1], arriba, x_[c2 + 1] - x_[c1] - 1, abajo - arriba);
  pintor_->drawRect(r);
  pintor_->drawText(r.adjusted(margen_, 1, -margen_, -1), Qt::AlignCenter | Qt::TextWordWrap, texto);
}

QPixmap EncabezadoTabla::Imagen() {
  // Painting has to end before the pixmap is handed out. Afterwards pintor_ is null, so a further
  // call to Caja would fail.
  pintor_.reset();
  return imagen_;
}

void Configura_Rejilla_Tabla(ui::FlexGrid& grid, std::span<const int> anchos, int altoRenglon,
                             const QPixmap& encabezado, int fin, int primeraCentrada, int ultimaCentrada) {
  const int columnas = int(anchos.size());
  const int primeraFila = kFilasFijas;
  grid.Clear();
  grid.SetMergeCells(ui::FlexGrid::flexMergeRestrictRows);
  grid.SetRows(1);
  grid.SetCols(1);
  grid.SetRows(primeraFila + 1);
  grid.SetCols(columnas);
  grid.SetFixedRows(kFilasFijas);
  grid.SetFixedCols(kColumnasFijas);
  for (int r = 0; r <= primeraFila; ++r)
    for (int c = 0; c < columnas; ++c) {
      grid.SetRow(r);
      grid.SetCol(c);
      grid.SetCellBackColor(r < kFilasFijas || c < kColumnasFijas ? kBlancoRejillaTabla : grid.BackColor());
      grid.SetCellPicture(QPixmap());
    }
  // Neighbouring cells merge when their texts are equal, so each heading cell gets the same blank.
  for (int c = kColumnasFijas; c < columnas; ++c) grid.SetTextMatrix(1, c, QStringLiteral(" "));
  grid.SetMergeRow(1, true);
  grid.SetRowHeight(0, 0);
  grid.SetRowHeight(1, kAltoEncabezado);
  grid.SetRowHeight(2, 45);
  grid.SetRowHeight(primeraFila, altoRenglon);
  for (int c = 0; c < columnas; ++c) {
    grid.SetColWidth(c, anchos[c]);
    // A negative `primeraCentrada` centres nothing, whatever `ultimaCentrada` says.
    const bool centrada = c >= primeraCentrada && c <= ultimaCentrada && primeraCentrada >= 0;
    grid.SetColAlignment(c,
                         centrada ? ui::FlexGrid::flexAlignCenterCenter : ui::FlexGrid::flexAlignLeftCenter);
  }
  // Each column of the merged heading shows its own slice of the heading picture.
  int x = 0;
  grid.SetRow(1);
  for (int c = kColumnasFijas; c < fin; ++c) {
    // With columns 40 and 60 pixels wide the slices start at 0 and 40, where EncabezadoTabla
    // placed those columns.
    const int w = ui::TwipsAPixeles(anchos[c]);
    grid.SetCol(c);
    grid.SetCellPicture(encabezado.copy(x, 0, w, encabezado.height()));
    grid.SetCellPictureAlignment(ui::FlexGrid::flexAlignLeftCenter);
    x += w;
  }
}

bool Marca_Faltantes(ui::FlexGrid& grid, int fila, const QList<int>& faltan) {
  grid.SetRow(fila);
  for (int k : faltan) {
    grid.SetCol(k);
    grid.SetCellBackColor(core::kColorIncompletoArena);
  }
  return !faltan.isEmpty();
}

bool Marca_Repetidos(ui::FlexGrid& grid, int primera, const std::function<QString(int)>& clave) {
  // The lambda always returns a value, so no row is left out through nullopt; an empty key is
  // passed on as it is.
  const auto grupos = core::Renglones_Repetidos(primera, grid.Rows() - 1,
                                                [&](int r) -> std::optional<QString> { return clave(r); });
  grid.SetCol(1);
  for (const core::PintaRepetido& p : core::Pintado_Por_Pares(grupos)) {
    grid.SetRow(p.fila);
    grid.SetCellBackColor(p.primerColor ? kColorRepetido : kColorRepetidoOtro);
  }
  return !grupos.empty();
}

void Abre_Cantidad(EdicionResiduos& edicion, int tecla) {
  edicion.Abre_Editor(QStringLiteral("C"), 30, std::nullopt, tecla);
}

}  // namespace zqv::sec4
