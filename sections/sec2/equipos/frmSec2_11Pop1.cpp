/*
 * Shows three option buttons in a frameless tool window and writes the chosen letter into the
 * grid's current cell. On activation it takes the present letter from gsSeleccion[0], selects the
 * matching option and grows from zero size to its full one. A click writes the letter at once,
 * while Enter or a double click also moves the grid on and closes. Cierra is the way out shared by
 * the keys and by losing activation, and it hands the focus back to the grid.
 */
#include "sections/sec2/equipos/frmSec2_11Pop1.h"

#include "core/Globales.h"
#include "core/ui/LlenaListas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "sections/sec2/equipos/frmSec2_11.h"

namespace zqv::sec2 {

namespace {
constexpr int kAnchoSec2_11Pop1 = 2460;
constexpr int kAltoSec2_11Pop1 = 1605;
// Indexed like optTipo: 0 writes C, 1 writes F and 2 writes A, so this order must follow that of
// the captions in the constructor.
const char* const kLetras[3] = {"C", "F", "A"};
}  // namespace

frmSec2_11Pop1::frmSec2_11Pop1(frmSec2_11& tabla)
    : Forma(QStringLiteral("frmSec2_11Pop1"), true), tabla_(tabla) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  auto* Shape2 = new ui::Shape(this, QStringLiteral("Shape2"));
  Shape2->Move(0, 0, kAnchoSec2_11Pop1, kAltoSec2_11Pop1);
  auto* Shape1 = new ui::Shape(this, QStringLiteral("Shape1"));
  Shape1->Move(8, 8, 2430, 1575);
  const char* const captions[3] = {"C &Conducida", "F &Fugitiva", "A Cielo &Abierto"};
  const int arriba[3] = {120, 660, 1320};
  for (int i = 0; i < 3; ++i) {
    optTipo[i] = new ui::OptionButton(this, QStringLiteral("optTipo"), QString::fromUtf8(captions[i]));
    optTipo[i]->SetIndex(i);
    optTipo[i]->Move(120, arriba[i], 2175, 195 + 60);
    connect(optTipo[i], &ui::OptionButton::Click, this, [this, i] { optTipo_Click(i); });
    connect(optTipo[i], &ui::OptionButton::KeyPress, this, [this, i](int& k) { optTipo_KeyPress(i, k); });
    connect(optTipo[i], &ui::OptionButton::DblClick, this, [this, i] { optTipo_DblClick(i); });
  }
  const int alturas[2] = {480, 1080};
  int n = 1;
  for (int y : alturas)
    for (int d = 0; d < 2; ++d) {
      auto* linea = new ui::Line(this, QStringLiteral("Line%1").arg(n++));
      linea->SetPuntos(0, y + d * 15, kAnchoSec2_11Pop1, y + d * 15);
    }
}

void frmSec2_11Pop1::Form_Load() {
  Hide();
  Move(Left(), Top(), 0, 0);
}

void frmSec2_11Pop1::Form_Activate() {
  if (!Visible()) return;
  core::Globales& g = core::G();
  const QString actual = g.gsSeleccion[0].trimmed();
  int elegida = -1;
  for (int i = 0; i < 3; ++i)
    if (actual == QLatin1String(kLetras[i])) elegida = i;
  if (elegida < 0) {
    for (ui::OptionButton* o : optTipo) o->SetValue(false);
    optTipo[0]->SetFocus();
  } else {
    optTipo[elegida]->SetValue(true);
    optTipo[elegida]->SetFocus();
  }
  // The slot is shared with other dialogs, so the letter is taken out once it has been read.
  g.gsSeleccion[0].clear();
  Move(Left(), Top(), kAnchoSec2_11Pop1, kAltoSec2_11Pop1);
}

void frmSec2_11Pop1::Form_Deactivate() { Cierra(); }

void frmSec2_11Pop1::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == 27 || KeyAscii == 13) Cierra();
}

void frmSec2_11Pop1::Form_Unload(int& /*Cancel*/) { Move(Left(), Top(), 0, 0); }

void frmSec2_11Pop1::Cierra() {
  // Hiding the window or moving the focus can deactivate it, and Form_Deactivate calls this method
  // again; cerrando_ stops that second pass.
  if (cerrando_ || !Cargada()) return;
  cerrando_ = true;
  Hide();
  Move(Left(), Top(), 0, 0);
  if (tabla_.Cargada()) tabla_.mshGrid->SetFocus();
  cerrando_ = false;
}

void frmSec2_11Pop1::optTipo_Click(int Index) {
  tabla_.mshGrid->SetText(optTipo[Index]->Value() ? QString::fromLatin1(kLetras[Index]) : QString());
  tabla_.Dibujo_De_Modificado();
}

void frmSec2_11Pop1::optTipo_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == 27) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == 13) {
    KeyAscii = 0;
    Confirma(Index);
  }
}

void frmSec2_11Pop1::optTipo_DblClick(int Index) { Confirma(Index); }

void frmSec2_11Pop1::Confirma(int Index) {
  optTipo[Index]->SetValue(true);
  ui::FlexGrid& grid = *tabla_.mshGrid;
  grid.SetText(QString::fromLatin1(kLetras[Index]));
  // The letter goes in before the move because SetText writes the current cell. From the last
  // column the move is one row down in the same column, and from the last cell of the grid it is
  // to column 1.
  if (grid.Col() < grid.Cols() - 1)
    grid.AvanzaColVisible();
  else if (grid.Row() < grid.Rows() - 1)
    grid.SetRow(grid.Row() + 1);
  else
    grid.SetCol(1);
  Cierra();
}

}  // namespace zqv::sec2
