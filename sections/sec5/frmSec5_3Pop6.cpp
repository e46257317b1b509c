#include "sections/sec5/frmSec5_3Pop6.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "sections/sec5/datos/CeldasSeccion5.h"

namespace zqv::sec5 {

namespace {
constexpr int kAncho = 4800;
constexpr int kAlto = 1780;
}  // namespace

int Filtra_Pieza_Celda(int KeyAscii) {
  if (KeyAscii == ',' || KeyAscii == ':') return 0;
  return core::Valida_Caracter(KeyAscii, 7);
}

frmSec5_3Pop6::frmSec5_3Pop6(dialogos::OrigenLista& origen) : DialogoLista(QStringLiteral("frmSec5_3Pop6"), origen) {
  lblTitulo1 = new ui::Label(this, QStringLiteral("lblTitulo1"));
  lblTitulo1->Move(60, 120, kAncho - 120, 240);
  Text1 = new ui::TextBox(this, QStringLiteral("Text1"));
  Text1->SetMaxLength(60);
  Text1->Move(30, 390, kAncho - 60, 288);
  Line1 = new ui::Line(this, QStringLiteral("Line1"));
  Line1->SetBorderColor(0x808080);
  Line1->SetPuntos(10, 800, kAncho - 60, 800);
  lblTitulo2 = new ui::Label(this, QStringLiteral("lblTitulo2"));
  lblTitulo2->Move(60, 960, kAncho - 120, 240);
  Text2 = new ui::TextBox(this, QStringLiteral("Text2"));
  Text2->SetMaxLength(25);
  Text2->Move(30, 1230, kAncho - 60, 288);
  Line2 = new ui::Line(this, QStringLiteral("Line2"));
  Line2->SetBorderColor(0x808080);
  Line2->SetPuntos(10, 1640, kAncho - 60, 1640);
  SetWidth(kAncho);
  Muestra_Cajas(false);
  for (ui::TextBox* t : {Text1, Text2}) {
    connect(t, &ui::TextBox::Change, this, &frmSec5_3Pop6::Caja_Change);
    connect(t, &ui::TextBox::KeyPress, this, [this, t](int& k) { Caja_KeyPress(t == Text2, k); });
  }
}

void frmSec5_3Pop6::Muestra_Cajas(bool visibles) {
  Text1->SetVisible(visibles);
  Text2->SetVisible(visibles);
}

void frmSec5_3Pop6::Limpia_Cajas() {
  Text1->SetText(QString());
  Text2->SetText(QString());
  lblTitulo1->SetCaption(QString());
  lblTitulo2->SetCaption(QString());
}

void frmSec5_3Pop6::Separa_Nombre_Numero() {
  const ParClaveTexto proveedor = Divide_Clave_Texto(core::G().gsSeleccion[0]);
  core::G().gsSeleccion[0].clear();
  Text1->SetText(proveedor.clave);
  Text2->SetText(proveedor.texto);
}

void frmSec5_3Pop6::Despliega() {
  SetWidth(kAncho);
  Limpia_Cajas();
  lblTitulo1->SetCaption(QStringLiteral("Nombre de la empresa prestadora de servicios"));
  lblTitulo2->SetCaption(QStringLiteral("Número de autorización"));
  // The boxes are still hidden: filling them writes nothing into the cell.
  Separa_Nombre_Numero();
  SetHeight(kAlto);
  Muestra_Cajas(true);
  if (Text1->isEnabled() && Text1->isVisible()) Text1->SetFocus();
}

void frmSec5_3Pop6::Restablece() {
  SetHeight(30);
  Muestra_Cajas(false);
  Limpia_Cajas();
}

void frmSec5_3Pop6::Caja_Change() {
  if (!Text1->Visible() || !Abierto()) return;
  origen_.Grid().SetText(Compone_Clave_Texto(Text1->Text().trimmed(), Text2->Text().trimmed()));
}

void frmSec5_3Pop6::Caja_KeyPress(bool numero, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) {
    KeyAscii = 0;
    Cierra();
  } else if (KeyAscii == core::kTeclaEnter) {
    KeyAscii = 0;
    if (!numero) return;
    Avanza_Columna();
    Cierra();
  } else {
    KeyAscii = Filtra_Pieza_Celda(KeyAscii);
  }
}

}  // namespace zqv::sec5
