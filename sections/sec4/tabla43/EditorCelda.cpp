/*
 * Edits a grid cell in a text box laid over it. Abre remembers the row and column and fills the
 * box; Cierra writes the trimmed text back to that same cell, even if the grid's current cell has
 * moved since, and then runs Escrito if it is set.
 */
#include "sections/sec4/tabla43/EditorCelda.h"

#include "core/ui/EdicionGrid.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec4 {

EditorCelda::EditorCelda(QWidget& forma, ui::FlexGrid& grid) : QObject(&forma), grid_(grid) {
  txtDato = new ui::TextBox(&forma, QStringLiteral("txtDato"));
  txtDato->SetMaxLength(255);
  txtDato->hide();
  connect(txtDato, &ui::TextBox::KeyPress, this, &EditorCelda::txtDato_KeyPress);
  connect(txtDato, &ui::TextBox::LostFocus, this, [this] { Cierra(true); });
}

void EditorCelda::Abre(int KeyAscii, bool soloNumero) {
  soloNumero_ = soloNumero;
  fila_ = grid_.Row();
  columna_ = grid_.Col();
  const QChar tecla(KeyAscii);
  const bool escribe = KeyAscii >= 32 && (!soloNumero || tecla.isDigit() || tecla == QLatin1Char('.'));
  txtDato->SetText(escribe ? QString(tecla) : grid_.Text());
  core::Ubica_Control_En_Celda(grid_, *txtDato, fila_, columna_);
}

void EditorCelda::Cierra(bool escribe) {
  // Hiding the box while it has the focus raises LostFocus, which calls back here with escribe
  // true; this check ends that second call, so Esc writes nothing.
  if (txtDato->isHidden()) return;
  txtDato->hide();
  if (!escribe || fila_ >= grid_.Rows()) return;
  grid_.SetTextMatrix(fila_, columna_, txtDato->Text().trimmed());
  if (Escrito) Escrito();
}

void EditorCelda::txtDato_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) {
    Cierra(KeyAscii == ui::vbKeyReturn);
    grid_.SetFocus();
    KeyAscii = 0;
  } else if (soloNumero_ && KeyAscii >= 32 && !(QChar(KeyAscii).isDigit() || KeyAscii == '.')) {
    KeyAscii = 0;
  }
}

}  // namespace zqv::sec4
