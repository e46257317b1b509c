/*
 * Edits one generator through five text boxes and keeps the caller's current grid cell equal to
 * their joined text. Opening splits the text waiting in gsSeleccion[0] over the boxes while they
 * are hidden, then shows them; from there each change rebuilds the cell through
 * Arma_Identificacion. Closing hides the boxes before emptying them. Visibility is therefore the
 * switch between loading and editing, and the order of those steps matters.
 */
#include "sections/sec5/frmSec5_5Pop1.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

namespace {

constexpr int kAnchoSec5_5Pop1 = 3735;
struct Campo {
  const char* titulo;
  int arribaTitulo;
  int arriba;
  int alto;
  int largo;
};
const Campo kCampos[5] = {
    {"Número de registro como Generador de R.P.", 0, 240, 285, 25},
    {"Razon Social del establecimiento", 720, 960, 288, 50},
    {"Pais", 1320, 1560, 288, 25},
    {"Entidad Federativa", 2160, 2400, 288, 25},
    {"Municipio", 2760, 3000, 288, 25},
};
// Each separator falls between the bottom of one box and the next title: the first box ends at 240
// + 285 = 525, the line is at 600 and the next title starts at 720.
const int kLineas[4] = {600, 1290, 2040, 2720};

}  // namespace

frmSec5_5Pop1::frmSec5_5Pop1(dialogos::OrigenLista& origen)
    : DialogoLista(QStringLiteral("frmSec5_5Pop1"), origen) {
  for (int i = 0; i < 5; ++i) {
    etiquetas_[size_t(i)] = new ui::Label(this, QStringLiteral("Label%1").arg(i + 1));
    campos_[size_t(i)] = new ui::TextBox(this, QStringLiteral("Text%1").arg(i + 1));
    campos_[size_t(i)]->SetMaxLength(kCampos[i].largo);
    connect(campos_[size_t(i)], &ui::TextBox::Change, this, &frmSec5_5Pop1::Arma_Identificacion);
    connect(campos_[size_t(i)], &ui::TextBox::KeyPress, this, [this, i](int& k) { Campo_KeyPress(i, k); });
  }
  for (int i = 0; i < 4; ++i) {
    lineas_[size_t(i)] = new ui::Line(this, QStringLiteral("Line%1").arg(i + 1));
    lineas_[size_t(i)]->SetBorderColor(0x808080);
  }
  Text1 = campos_[0];
  Text2 = campos_[1];
  Text3 = campos_[2];
  Text4 = campos_[3];
  Text5 = campos_[4];
  SetWidth(kAnchoSec5_5Pop1);
  Muestra_Campos(false);
}

void frmSec5_5Pop1::Ajusta_Objetos() {
  const int ancho = kAnchoSec5_5Pop1 - 100;
  for (int i = 0; i < 5; ++i) {
    etiquetas_[size_t(i)]->SetCaption(QString::fromUtf8(kCampos[i].titulo));
    etiquetas_[size_t(i)]->Move(1, kCampos[i].arribaTitulo, ancho, 240);
    campos_[size_t(i)]->Move(1, kCampos[i].arriba, ancho, kCampos[i].alto);
  }
  for (int i = 0; i < 4; ++i) lineas_[size_t(i)]->SetPuntos(10, kLineas[i], ancho, kLineas[i]);
}

void frmSec5_5Pop1::Muestra_Campos(bool visibles) {
  for (ui::TextBox* c : campos_) c->SetVisible(visibles);
}

void frmSec5_5Pop1::Limpia_Campos() {
  for (ui::TextBox* c : campos_) c->SetText(QString());
}

// Takes the cell text out of the shared slot and empties the slot. A part that the split does not
// yield leaves its box as it was, so this relies on Restablece having blanked the boxes after the
// previous cell.
void frmSec5_5Pop1::Carga_Valor_Celda() {
  const QString celda = core::G().gsSeleccion[0];
  core::G().gsSeleccion[0].clear();
  const Generador g = Divide_Generador(celda);
  const std::optional<QString> valores[5] = {g.registro, g.razonSocial, g.pais, g.estado, g.municipio};
  for (int i = 0; i < 5; ++i)
    if (valores[i]) campos_[size_t(i)]->SetText(*valores[i]);
}

void frmSec5_5Pop1::Despliega() {
  SetWidth(kAnchoSec5_5Pop1);
  Ajusta_Objetos();
  // The fields are still hidden: loading them writes nothing into the cell.
  Carga_Valor_Celda();
  Muestra_Campos(true);
  // 3000 + 288 + 60 = 3348, which ends the dialog just below the last box.
  SetHeight(kCampos[4].arriba + kCampos[4].alto + 60);
  if (Text1->isEnabled() && Text1->isVisible()) Text1->SetFocus();
}

void frmSec5_5Pop1::Restablece() {
  // Hiding comes first: emptying visible boxes would rewrite the caller's cell with a generator
  // that loses its parts one by one.
  Muestra_Campos(false);
  Limpia_Campos();
  SetHeight(30);
}

void frmSec5_5Pop1::Arma_Identificacion() {
  for (ui::TextBox* c : campos_)
    if (!c->Visible()) return;
  Generador g;
  g.registro = Text1->Text();
  g.razonSocial = Text2->Text();
  g.pais = Text3->Text();
  g.estado = Text4->Text();
  g.municipio = Text5->Text();
  // The editor writes the cell without marking it: the grid marked the row when it opened us.
  origen_.Grid().SetText(Compone_Generador_Editor(g));
}

void frmSec5_5Pop1::Campo_KeyPress(int campo, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
    return;
  }
  if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    // Enter finishes the edit from the first box once it holds more than blanks, or from the last
    // box even if empty. In the three boxes between, and in a blank first box, the key is
    // swallowed and the dialog stays open.
    const bool avanza = (campo == 0 && !Text1->Text().trimmed().isEmpty()) || campo == 4;
    if (avanza) {
      Avanza_Columna();
      Cierra();
    }
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 7);
}

}  // namespace zqv::sec5
