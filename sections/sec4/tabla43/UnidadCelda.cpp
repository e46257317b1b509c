/*
 * Edits the unit cell of a grid through a drop-down laid over it. Abre picks the cell's unit and
 * places the list; a click then copies the choice into the grid's current cell, and Enter copies
 * it again, advances the column and hands over to the form's callbacks. Visibility is the shared
 * switch: while the list is hidden, a change of its choice leaves the grid alone.
 */
#include "sections/sec4/tabla43/UnidadCelda.h"

#include "core/ui/EdicionGrid.h"
#include "core/ui/LlenaListas.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Teclado.h"

namespace zqv::sec4 {

namespace {
// Wide enough to read the descriptions while the list is open.
constexpr int kAnchoAbierta = 2300;
}  // namespace

UnidadCelda::UnidadCelda(QWidget& forma, ui::FlexGrid& grid, int columna)
    : QObject(&forma), grid_(grid), columna_(columna) {
  cboCATUNID = new ui::ComboBox(&forma, QStringLiteral("cboCATUNID"), ui::vbComboDropdownList);
  cboCATUNID->hide();
  connect(cboCATUNID, &ui::ComboBox::Click, this, &UnidadCelda::cboCATUNID_Click);
  connect(cboCATUNID, &ui::ComboBox::KeyPress, this, &UnidadCelda::cboCATUNID_KeyPress);
  connect(cboCATUNID, &ui::ComboBox::LostFocus, this, &UnidadCelda::cboCATUNID_LostFocus);
  connect(cboCATUNID, &ui::ComboBox::DropDown, this,
          [this] { cboCATUNID->SetWidth(std::max(kAnchoAbierta, cboCATUNID->Width())); });
  connect(cboCATUNID, &ui::ComboBox::DblClick, this, [this] {
    int tecla = ui::vbKeyReturn;
    cboCATUNID_KeyPress(tecla);
  });
}

void UnidadCelda::Llena(const QString& sql) { core::Llena_Combo_Clave_Descripcion(*cboCATUNID, sql, 0, 1); }

void UnidadCelda::Abre(int KeyAscii) {
  // Still hidden, so choosing the cell's unit writes nothing.
  cboCATUNID->hide();
  cboCATUNID->SetListIndex(-1);
  const QString unidad = grid_.Text().trimmed();
  if (!unidad.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATUNID, unidad, true);
  core::Ubica_Control_En_Celda(grid_, *cboCATUNID, grid_.Row(), grid_.Col());
  if (cboCATUNID->isVisible() && cboCATUNID->isEnabled()) cboCATUNID->SetFocus();
  core::Inicia_Combo_Con_Tecla(*cboCATUNID, KeyAscii);
}

void UnidadCelda::Oculta() {
  cboCATUNID->hide();
  cboCATUNID->SetListIndex(-1);
}

void UnidadCelda::Escribe_Unidad() {
  // The cell keeps the text before the first blank, so "kg     Kilogramo" becomes "kg"; with
  // nothing chosen the cell is emptied.
  const QString texto = cboCATUNID->ListIndex() < 0 ? QString() : cboCATUNID->Text();
  const int blanco = texto.indexOf(QLatin1Char(' '));
  grid_.SetText((blanco < 0 ? texto : texto.left(blanco)).trimmed());
  if (Restablece_Color_Celda) Restablece_Color_Celda();
}

void UnidadCelda::Ancho_De_Columna() { cboCATUNID->SetWidth(grid_.ColWidth(columna_)); }

void UnidadCelda::cboCATUNID_Click() {
  if (cboCATUNID->isVisible() && cboCATUNID->ListIndex() >= 0) Escribe_Unidad();
  // DropDown widened the control to at least 2300, so the column's own width is put back here.
  Ancho_De_Columna();
}

void UnidadCelda::cboCATUNID_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    cboCATUNID->hide();
    grid_.SetFocus();
  } else if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    // Written before the advance, because the text goes to whichever cell is current; Entra_Celda
    // runs after Oculta, so it finds the list closed and the new cell current.
    Escribe_Unidad();
    grid_.AvanzaColVisible();
    Oculta();
    if (Entra_Celda) Entra_Celda();
    grid_.SetFocus();
  }
}

void UnidadCelda::cboCATUNID_LostFocus() {
  if (cboCATUNID->isVisible()) Oculta();
  Ancho_De_Columna();
}

}  // namespace zqv::sec4
