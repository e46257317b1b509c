/*
 * Pops up a small window at a grid cell to edit text made of labelled pieces, through either a
 * list of identification boxes or a name and number pair. PopupNow has Abre_Panel open a panel for
 * the column; each panel's Abre_ method sizes the window, loads the boxes from the cell and only
 * then shows the panel. From then on each Change composes the panel's boxes and writes the cell at
 * once, so closing has nothing left to save. Panel visibility is the shared switch: the writers do
 * nothing while their panel is hidden.
 */
#include "sections/sec4/tabla43/EmergenteTabla.h"

#include "core/FiltrosTeclado.h"
#include "core/PiezasEtiqueta.h"
#include "core/ui/EdicionGrid.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::sec4 {

namespace {

constexpr long kFondo = ui::RGB(234, 234, 234);
constexpr int kAnchoNombreNumero = 4575;
constexpr int kAltoNombreNumero = 2655;
constexpr int kConjuntoClave = 3;
constexpr int kConjuntoNombre = 4;
// What the user may type as a company's name and its number.
constexpr std::array<int, 2> kLargosNombreNumero = {60, 30};

// The key when the field's key set takes it; else 0, and the field says what it takes, since a
// dropped key would leave another registration number or name than the one typed ("1234.75" as
// "123475").
int Filtra_Tecla(int KeyAscii, int conjunto) {
  const int pasa = core::Valida_Caracter(KeyAscii, conjunto);
  // Control keys such as Backspace (8) are below 32, so a refused one is dropped without a
  // message.
  if (pasa == 0 && KeyAscii >= 32)
    ui::MsgBox(
        (conjunto == kConjuntoClave ? QStringLiteral("El número de registro o autorización solo admite %1")
                                    : QStringLiteral("El nombre solo admite %1"))
            .arg(core::Descripcion_Caracteres(conjunto)),
        ui::vbExclamation, QStringLiteral("Verifique su información"));
  return pasa;
}

}  // namespace

EmergenteTabla::EmergenteTabla(const QString& nombre, const std::vector<Identificacion>& campos, int anchoID,
                               int altoID, const QString& nombreSalirID)
    : EditorEmergente(nombre, /*desvanece*/ false), campos_(campos) {
  SetKeyPreview(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, ui::ColorWindows(kFondo));
  setPalette(paleta);

  fmeTipoID = new ui::Frame(this, QStringLiteral("fmeTipoID"), QStringLiteral("NRG o NRA o RUPA"));
  fmeTipoID->Move(2, 2, anchoID, altoID);
  fmeTipoID->SetBackColor(kFondo);
  for (int i = 0; i < int(campos_.size()); ++i) {
    auto* etiqueta = new ui::Label(fmeTipoID, QStringLiteral("lblTipoID"), campos_[i].leyenda);
    etiqueta->SetIndex(i);
    // Fields repeat every 690: field 0 has its label at 300 and its box from 555 to 870, and field
    // 1 starts at 990, leaving a gap of 120.
    etiqueta->Move(120, 300 + i * 690, anchoID - 240, 255);
    auto* caja = new ui::TextBox(fmeTipoID, QStringLiteral("txtTipoID"));
    caja->SetIndex(i);
    caja->Move(120, 555 + i * 690, anchoID - 240, 315);
    caja->SetMaxLength(campos_[i].largo);
    connect(caja, &ui::TextBox::Change, this, &EmergenteTabla::Escribe_Identificacion);
    connect(caja, &ui::TextBox::KeyPress, this,
            [this, i](int& KeyAscii) { txtTipoID_KeyPress(i, KeyAscii); });
    lblTipoID.push_back(etiqueta);
    txtTipoID.push_back(caja);
  }
  btnSalirID = Boton_Salir(*fmeTipoID, nombreSalirID);
  fmeTipoID->SetVisible(false);

  fmeNomNumAuto = new ui::Frame(this, QStringLiteral("fmeNomNumAuto"));
  fmeNomNumAuto->Move(2, 2, kAnchoNombreNumero, kAltoNombreNumero);
  for (int i = 0; i < 2; ++i) {
    lblNomAut[i] = new ui::Label(fmeNomNumAuto, QStringLiteral("lblNomAut"));
    lblNomAut[i]->SetIndex(i);
    // With a step of 660 the second box runs from 1215 to 1530, which leaves room for the help
    // text at 1620.
    lblNomAut[i]->Move(120, 300 + i * 660, kAnchoNombreNumero - 240, 255);
    txtNAut[i] = new ui::TextBox(fmeNomNumAuto, QStringLiteral("txtNAut"));
    txtNAut[i]->SetIndex(i);
    txtNAut[i]->Move(120, 555 + i * 660, kAnchoNombreNumero - 240, 315);
    txtNAut[i]->SetMaxLength(kLargosNombreNumero[i]);
    connect(txtNAut[i], &ui::TextBox::Change, this, &EmergenteTabla::Escribe_Nombre_Numero);
    connect(txtNAut[i], &ui::TextBox::KeyPress, this,
            [this, i](int& KeyAscii) { txtNAut_KeyPress(i, KeyAscii); });
  }
  lblPiePagina10 = new ui::Label(fmeNomNumAuto, QStringLiteral("lblPiePagina10"));
  lblPiePagina10->SetWordWrap(true);
  lblPiePagina10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont letra = lblPiePagina10->font();
  letra.setPointSizeF(letra.pointSizeF() * 0.85);
  lblPiePagina10->setFont(letra);
  lblPiePagina10->Move(120, 1620, kAnchoNombreNumero - 240, kAltoNombreNumero - 1680);
  btnSalir = Boton_Salir(*fmeNomNumAuto, QStringLiteral("btnSalir"));
  fmeNomNumAuto->SetVisible(false);
}

ui::CommandButton* EmergenteTabla::Boton_Salir(ui::Frame& panel, const QString& nombre) {
  auto* boton = new ui::CommandButton(&panel, nombre, QStringLiteral("x"));
  // Placed from the panel's right edge, so the panel must have its final width before this is
  // called; the button is 255 wide and keeps a margin of 60.
  boton->Move(panel.Width() - 315, 60, 255, 255);
  boton->SetTabStop(false);
  connect(boton, &ui::CommandButton::Click, this, &EmergenteTabla::Cierra);
  return boton;
}

// The panel is opened before the window is placed, so the window already has the panel's size when
// it goes under the cell. A key above the space, such as "A" (65), is handed on to the focused
// text box; Enter or the space only opens the popup.
void EmergenteTabla::PopupNow(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int KeyAscii) {
  if (!Prepara(ParentForm, mshCuadri)) return;
  QWidget* foco = nullptr;
  const bool panel = Abre_Panel(mshCuadri.Col(), foco);
  Coloca_Bajo_Celda();
  Muestra();
  if (!panel || !foco) return;
  foco->setFocus(Qt::OtherFocusReason);
  if (auto* caja = qobject_cast<ui::TextBox*>(foco); caja && KeyAscii > ui::vbKeySpace)
    core::Inicia_Editor_Texto(*caja, caja->Text(), KeyAscii);
}

void EmergenteTabla::Ajusta_A_Panel(ui::Frame& panel) {
  panel.Move(2, 2);
  Move(Left(), Top(), panel.Width() + 4, panel.Height() + 4);
}

void EmergenteTabla::Abre_Identificacion() {
  Ajusta_A_Panel(*fmeTipoID);
  // Loaded while the panel is still hidden: Escribe_Identificacion then ignores the Change events,
  // and a half-loaded set of boxes does not overwrite the cell.
  Lee_Identificacion(Texto_Celda());
  fmeTipoID->SetVisible(true);
}

void EmergenteTabla::Abre_Nombre_Numero(const NombreNumero& textos) {
  lblNomAut[0]->SetCaption(textos.leyendaNombre);
  lblNomAut[1]->SetCaption(textos.leyendaNumero);
  fmeNomNumAuto->SetCaption(textos.titulo);
  fmeNomNumAuto->SetBackColor(textos.fondo);
  lblPiePagina10->SetCaption(textos.pie);
  // A long help text makes the panel taller rather than being cut.
  const int alto = ui::PixelesATwips(lblPiePagina10->heightForWidth(lblPiePagina10->width()));
  lblPiePagina10->SetHeight(std::max(alto, kAltoNombreNumero - 1680));
  // Measured after the caption is set and before Ajusta_A_Panel copies the panel's size to the
  // window. A help text 1500 high gives a panel of 1620 + 1500 + 90 = 3210.
  fmeNomNumAuto->SetHeight(std::max(kAltoNombreNumero, 1620 + lblPiePagina10->Height() + 90));
  Ajusta_A_Panel(*fmeNomNumAuto);
  Lee_Nombre_Numero(Texto_Celda());
  fmeNomNumAuto->SetVisible(true);
}

// Pieces come with the colon in their label while campos_ holds it without, so a field labelled
// "NRA" takes the piece "NRA:". Pieces that match no field are not shown in a box.
void EmergenteTabla::Lee_Identificacion(const QString& texto) {
  // A stored value longer than its box's limit (restored, imported or stored by another window) is
  // shown whole by the box, and kept so; only typing is held to the limit.
  for (const core::PiezaEtiqueta& pieza : core::Lee_Piezas_Etiqueta(texto))
    for (int i = 0; i < int(campos_.size()); ++i)
      if (pieza.etiqueta == campos_[i].etiqueta + QLatin1Char(':')) txtTipoID[i]->SetText(pieza.valor);
}

void EmergenteTabla::Escribe_Identificacion() {
  if (fmeTipoID->isHidden()) return;
  QList<std::pair<QString, QString>> campos;
  for (int i = 0; i < int(campos_.size()); ++i) campos.append({campos_[i].etiqueta, txtTipoID[i]->Text()});
  Escribe_Celda(core::Compone_Piezas_Etiqueta(campos));
}

void EmergenteTabla::Lee_Nombre_Numero(const QString& texto) {
  // A piece of another label belongs to the field read last.
  int campo = 0;
  // Since campo starts at 0, a first piece with an unknown label goes to the name box.
  for (const core::PiezaEtiqueta& pieza : core::Lee_Piezas_Etiqueta(texto)) {
    if (pieza.etiqueta == QLatin1String("Nombre:"))
      campo = 0;
    else if (pieza.etiqueta == QString::fromUtf8("Número:"))
      campo = 1;
    txtNAut[campo]->SetText(pieza.valor);
  }
}

void EmergenteTabla::Escribe_Nombre_Numero() {
  if (fmeNomNumAuto->isHidden()) return;
  Escribe_Celda(core::Compone_Piezas_Etiqueta(
      {{QStringLiteral("Nombre"), txtNAut[0]->Text()}, {QString::fromUtf8("Número"), txtNAut[1]->Text()}}));
}

void EmergenteTabla::Avanza_Celda() {
  ui::FlexGrid* grid = MyParentGrid();
  if (!grid) return;
  core::Avanza_Con_Enter(*grid, [] {});
}

// Hides the panel before moving, so a late Change cannot write into the cell the grid moves to.
// Enter in the last identification box asks for the next column, Enter in the number box for the
// next cell, and Esc for neither.
void EmergenteTabla::Termina(ui::Frame& panel, bool avanzaColumna, bool avanzaCelda) {
  panel.SetVisible(false);
  if (avanzaColumna) Avanza_Columna();
  if (avanzaCelda) Avanza_Celda();
  if (ui::FlexGrid* grid = MyParentGrid(); grid && grid->isVisible()) grid->SetFocus();
  Done();
}

// Returns true when the key closed the panel, and clears it so that nothing else acts on it; with
// false the caller still has to filter the key. Esc does not bring the old text back, because each
// change is already in the cell.
bool EmergenteTabla::Deja_Panel(ui::Frame& panel, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    Termina(panel, false, true);
    return true;
  }
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    panel.SetVisible(false);
    Done();
    return true;
  }
  return false;
}

void EmergenteTabla::Form_KeyPress(int& KeyAscii) {
  // Other keys are left untouched for the box that has the focus.
  if (KeyAscii != ui::vbKeyEscape) return;
  KeyAscii = 0;
  // Hidden first, so that nothing the closing empties is written into the cell.
  for (auto* panel : findChildren<ui::Frame*>(Qt::FindDirectChildrenOnly)) panel->SetVisible(false);
  Done();
}

void EmergenteTabla::txtTipoID_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    // With three fields, Enter in boxes 0 and 1 goes to the next box and in box 2 closes the
    // panel.
    if (Index + 1 < int(txtTipoID.size()))
      txtTipoID[Index + 1]->SetFocus();
    else
      Termina(*fmeTipoID, true, false);
  } else if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    Termina(*fmeTipoID, false, false);
  } else {
    KeyAscii = Filtra_Tecla(KeyAscii, kConjuntoClave);
  }
}

void EmergenteTabla::txtNAut_KeyPress(int Index, int& KeyAscii) {
  // Enter in the name box has to be caught before Deja_Panel, which would close the panel before
  // the number is typed.
  if (KeyAscii == ui::vbKeyReturn && Index == 0) {
    KeyAscii = 0;
    txtNAut[1]->SetFocus();
  } else if (!Deja_Panel(*fmeNomNumAuto, KeyAscii)) {
    KeyAscii = Filtra_Tecla(KeyAscii, Index == 0 ? kConjuntoNombre : kConjuntoClave);
  }
}

}  // namespace zqv::sec4
