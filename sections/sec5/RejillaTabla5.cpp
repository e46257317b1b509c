/*
 * Keeps the cursor, marks and colours of a one-header-row grid in order and pairs two substance
 * lists by position. The class borrows the grid by reference and steers it with two flags: one
 * switches the cell-entry rule on, the other stops that rule from answering its own cursor moves.
 * The free functions hold no state; they lay out such a grid, read it back as text, question the
 * user before a save, and build, fill and close the lists. A pick pairs correctly only if both
 * lists were filled in the same order.
 */
#include "sections/sec5/RejillaTabla5.h"

#include <tuple>

#include "core/Busquedas.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::sec5 {

bool RejillaTabla5::Marca_Celda_Modificada() {
  if (!core::Marca_Celda_Actual(grid_, 1, true)) return false;
  correccion_ = true;  // the cell rule is on from the first mark on
  return true;
}

void RejillaTabla5::Marca_Renglon_Guardado(int fila) {
  // The rule must be off here, because entering column 0 would move the cursor to column 1 and the
  // picture would go there. It ends switched on whatever it was before, unlike in Pinta_Celda.
  correccion_ = false;
  grid_.SetRow(fila);
  grid_.SetCol(0);
  grid_.SetCellPicture(core::Bitmap_Recurso(120));
  grid_.SetCellPictureAlignment(ui::FlexGrid::flexAlignCenterCenter);
  correccion_ = true;
}

void RejillaTabla5::Pinta_Celda(int fila, int col, long color) {
  // The earlier state is restored, so painting while the rule is off does not switch it on.
  const bool antes = correccion_;
  correccion_ = false;
  grid_.Pinta_Celda_Actual(fila, col, color);
  correccion_ = antes;
}

void RejillaTabla5::Corrige_Celda() {
  // Moving the cursor below can raise the cell-entry event again; corrigiendo_ makes that nested
  // call return at once.
  if (corrigiendo_ || !correccion_) return;
  corrigiendo_ = true;
  if (grid_.Row() == 0 && grid_.Rows() > 1)
    grid_.SetRow(1);
  else if (grid_.Col() == 0 && grid_.Cols() > 1)
    grid_.SetCol(1);
  corrigiendo_ = false;
}

bool RejillaTabla5::Elige_Sustancia(ui::ComboBox& esta, const ui::ComboBox& otra, int colVecina) {
  const int posicion = esta.ListIndex();
  if (!esta.isVisible() || posicion < 0) return false;
  const QString texto = esta.List(posicion).trimmed();
  grid_.SetText(texto);
  // Both lists share positions: a pick at 4 takes entry 4 of the other list, or blank if that list
  // is shorter.
  grid_.SetTextMatrix(
      grid_.Row(), colVecina,
      texto.isEmpty() || posicion >= otra.ListCount() ? QString() : otra.List(posicion).trimmed());
  return true;
}

void Formato_Rejilla(ui::FlexGrid& grid, const ColumnaRejilla* columnas, int cuantas, int alineacionTitulos,
                     int altoTitulos, int altoRenglon) {
  grid.Clear();
  grid.ClearStructure();
  grid.SetCols(cuantas);
  grid.SetRows(2);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetWordWrap(true);
  for (int c = 0; c < cuantas; ++c) {
    grid.SetColWidth(c, columnas[c].ancho);
    grid.SetTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    grid.SetFixedAlignment(c, alineacionTitulos);
    if (columnas[c].alineacion >= 0) grid.SetColAlignment(c, columnas[c].alineacion);
  }
  grid.SetRowHeight(0, altoTitulos);
  grid.SetRowHeight(1, altoRenglon);
  grid.SetRow(1);
  grid.SetCol(1);
}

std::vector<std::vector<QString>> Textos_Rejilla(const ui::FlexGrid& grid, int columnas) {
  std::vector<std::vector<QString>> renglones;
  // Starting at 1 skips the header; a grid with only its header gives an empty result.
  for (int r = 1; r < grid.Rows(); ++r) {
    std::vector<QString> renglon(static_cast<size_t>(columnas));
    for (int c = 0; c < columnas; ++c) renglon[size_t(c)] = grid.TextMatrix(r, c);
    renglones.push_back(std::move(renglon));
  }
  return renglones;
}

bool Confirma_Guardado_Renglones(bool incompletos, const std::function<bool()>& hayRepetidos) {
  // Answering no stops before the check for repeated rows. Answering yes deletes nothing here; the
  // caller has to drop the incomplete rows.
  if (incompletos &&
      ui::MsgBox(QStringLiteral(
                     "Se detectaron renglones incompletos, en caso de no ser completados se eliminarán.\r\n"
                     "¿Desea eliminarlas?"),
                 ui::vbYesNo | ui::vbQuestion, QStringLiteral("¿Continuar?")) != ui::vbYes)
    return false;
  if (hayRepetidos()) {
    ui::MsgBox(QStringLiteral("Se detectaron datos repetidos, verifique los datos proporcionados"),
               ui::vbInformation, QStringLiteral("Verifique información"));
    return false;
  }
  return true;
}

void Crea_Listas_Sustancias(QWidget* forma, ui::ComboBox*& nombres, ui::ComboBox*& cas) {
  nombres = new ui::ComboBox(forma, QStringLiteral("cboCATSUSN"), ui::vbComboSimple);
  nombres->Move(0, 0, 4500, 1860);
  cas = new ui::ComboBox(forma, QStringLiteral("cboCATSUSC"), ui::vbComboSimple);
  cas->Move(0, 0, 2000, 1860);
}

void Oculta_Lista_Sustancia(ui::ComboBox& lista) {
  if (!lista.Visible()) return;
  // Hidden before the pick is cleared, so Elige_Sustancia refuses a change of index raised by the
  // next line.
  lista.SetVisible(false);
  lista.SetListIndex(-1);
  lista.setEditText(QString());
}

bool Rechaza_Sustancia_Tecleada(const ui::ComboBox& lista) {
  const QString tecleado = core::Recorta_Blancos(lista.Text());
  if (tecleado.isEmpty()) return false;
  for (int i = 0; i < lista.ListCount(); ++i)
    if (core::Recorta_Blancos(lista.List(i)) == tecleado) return false;
  ui::MsgBox(QStringLiteral("Elija una sustancia de la lista"), ui::vbExclamation);
  return true;
}

void Llena_Listas_Sustancias(ui::ComboBox& nombres, ui::ComboBox& cas) {
  // One statement serves both lists; giving them different orders would pair names with the wrong
  // CAS numbers.
  const QString sql = QStringLiteral("SELECT ctsu_nsdc, ctsu_cas FROM CATSUS ORDER BY rowid");
  core::Llena_Lista_Campo(nombres, sql, 0);
  core::Llena_Lista_Campo(cas, sql, 1);
}

void Llena_Unidades_Masa(ui::ComboBox& unidades) {
  core::Llena_Combo_Clave_Descripcion(
      unidades,
      QStringLiteral(
          "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_clve IN ('2','3','31') ORDER BY rowid"),
      0, 1);
}

}  // namespace zqv::sec5
