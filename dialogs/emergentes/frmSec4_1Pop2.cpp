/*
 * Builds and runs the editor that pops up under a waste grid cell and shows one of three panels by
 * the grid's current column: yearly quantities for 2 to 4, a name with its authorization number
 * for 5 to 7, or a service company for 8. PopupNow fills the chosen panel from the grid, sizes the
 * editor to it and then shows it; from there the change handlers write edits straight back to the
 * source cells. The name and company panels stay hidden while they are filled, because their
 * writers take a hidden panel to mean that nobody is editing. The quantities panel works on a
 * small grid of its own, with boxes and a list laid over its cells, and writes each of its columns
 * to one source cell.
 */
#include "dialogs/emergentes/frmSec4_1Pop2.h"

#include "core/FiltrosTeclado.h"
#include "core/Globales.h"
#include "core/PiezasEtiqueta.h"
#include "core/ui/EdicionGrid.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/LlenaListas.h"
#include "dialogs/emergentes/CantidadesAnio.h"
#include "dialogs/emergentes/PanelesTransferencia.h"
#include "dialogs/emergentes/TextoCompuesto.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/Unidades.h"

namespace zqv::emergentes {
namespace {

constexpr int kAltoRenglonSec4_1Pop2 = 315;  // the unit list's height, which every quantity row takes
// Height of a row added with the + button; rows read from the source cells take the 315 above.
constexpr int kAltoRenglonNuevo = 375;

// Field order matters: Prepara_Grid_Transferencia passes 0 and 1 to the combo filler, the
// abbreviation and the description.
const QString kUnidadesSec4_1Pop2 = QStringLiteral(
    "SELECT ctun_abre, ctun_desc FROM CATUNID WHERE ctun_tipo = 'masa' AND ctun_clve IN ('2', '3')");

// Footnote for column 5, the carrier.
const QString kAvisoKambirot = QStringLiteral(
    "Anote el nombre y número de autorización para empresas prestadoras de servicio para la recolección y "
    "transporte de residuos peligrosos otorgada por la KAMBIROT.");
// Footnote for column 6, the collection centre.
const QString kAvisoAcopio = QStringLiteral(
    "Anote el nombre y número de autorización para el Centro de acopio (almacenamiento) de residuos "
    "peligrosos de empresas de servicio autorizadas por la KAMBIROT.");
// Footnote for column 7, the second carrier, used after a collection centre.
const QString kAvisoSegundo = QStringLiteral(
    "Si sus residuos peligrosos son transportados por una segunda empresa transportista después de haber "
    "sido almacenados en un centro de acopio, deberá anotar también el nombre y Número de Autorización "
    "otorgada por la empresa de servicio autorizada por la KAMBIROT.");

}  // namespace

frmSec4_1Pop2::frmSec4_1Pop2() : EditorEmergente(QStringLiteral("frmSec4_1Pop2"), false) {
  Construye_Controles();
}

void frmSec4_1Pop2::Construye_Controles() {
  // ---- Yearly quantities
  fmeTransfer =
      new ui::Frame(this, QStringLiteral("fmeTransfer"), QStringLiteral("Transferencia anual de residuos"));
  fmeTransfer->Move(0, 0, 4380, 1900);
  mshTra = new ui::FlexGrid(fmeTransfer);
  mshTra->setObjectName(QStringLiteral("mshTra"));
  mshTra->Move(60, 240, 3800, 1380);
  connect(mshTra, &ui::FlexGrid::KeyPress, this, &frmSec4_1Pop2::mshTra_KeyPress);
  connect(mshTra, &ui::FlexGrid::DblClick, this, &frmSec4_1Pop2::mshTra_DblClick);
  // Giving the focus back to the grid is enough to put away an open box or list, since this
  // handler hides and empties all three.
  connect(mshTra, &ui::FlexGrid::GotFocus, this, &frmSec4_1Pop2::Oculta_Editores_Transferencia);
  txtCant = new ui::TextBox(fmeTransfer, QStringLiteral("txtCant"));
  txtCant->SetMaxLength(20);
  txtCant->hide();
  connect(txtCant, &ui::TextBox::Change, this, &frmSec4_1Pop2::txtCant_Change);
  // Type 10 is a quantity; Enter goes on to column 1, the unit.
  connect(txtCant, &ui::TextBox::KeyPress, this, [this](int& k) { Deja_Caja(*txtCant, k, 10, 1); });
  Oculta_Al_Salir(*this, *txtCant);
  txtAnio = new ui::TextBox(fmeTransfer, QStringLiteral("txtAnio"));
  txtAnio->SetMaxLength(5);
  txtAnio->hide();
  connect(txtAnio, &ui::TextBox::Change, this, &frmSec4_1Pop2::txtAnio_Change);
  // Type 11 is a year; Enter goes back to column 0 of the same row, which closes the round
  // quantity, unit, year.
  connect(txtAnio, &ui::TextBox::KeyPress, this, [this](int& k) { Deja_Caja(*txtAnio, k, 11, 0); });
  // The report year is read each time the check runs, not when the editor is built, so a later
  // change of it counts.
  Oculta_Al_Salir(*this, *txtAnio, [](const QString& t) { return Rechazo_Anio_Al_Salir(t, core::G().gnAnioReporte); });
  cboUnid = new ui::ComboBox(fmeTransfer, QStringLiteral("cboUnid"), ui::vbComboDropdownList);
  // As wide as the grid's unit column, 1185, so that it covers the cell it edits.
  cboUnid->Move(0, 0, 1185, kAltoRenglonSec4_1Pop2);
  cboUnid->hide();
  connect(cboUnid, &ui::ComboBox::Click, this, &frmSec4_1Pop2::cboUnid_Click);
  connect(cboUnid, &ui::ComboBox::KeyPress, this, &frmSec4_1Pop2::cboUnid_KeyPress);
  Oculta_Al_Salir(*this, *cboUnid);
  static const QStringList kAyudas = {QStringLiteral("Agregar renglón a cuadricula"),
                                      QStringLiteral("Eliminar renglón a cuadricula")};
  // Index 0 adds a row and index 1 removes one, for the buttons and the images alike. The buttons
  // stand to the right of the grid, which ends at 60 + 3800 = 3860, at heights 240 and 660.
  for (int i = 0; i < 2; ++i) {
    cmdComando[i] = new ui::CommandButton(fmeTransfer, QStringLiteral("cmdComando"),
                                          i == 0 ? QStringLiteral("+") : QStringLiteral("-"));
    cmdComando[i]->SetIndex(i);
    cmdComando[i]->SetToolTipText(kAyudas.at(i));
    cmdComando[i]->Move(3940, 240 + i * 420, 360, 360);
    connect(cmdComando[i], &ui::CommandButton::Click, this, [this, i] { cmdComando_Click(i); });
    // The images stand in for the buttons where a form shows pictures instead.
    imgCmd[i] = new ui::Image(fmeTransfer, QStringLiteral("imgCmd"));
    imgCmd[i]->SetIndex(i);
    imgCmd[i]->SetToolTipText(kAyudas.at(i));
    imgCmd[i]->hide();
    connect(imgCmd[i], &ui::Image::Click, this, [this, i] { imgCmd_Click(i); });
  }

  // ---- Name and authorization number
  const PanelNombre panel = Construye_Panel_Nombre(*this, QString(), 2460, 855, QStringLiteral("X"));
  fmeNomNumAuto = panel.marco;
  lblNomAut = panel.etiquetas;
  txtNAut = panel.cajas;
  lblPiePagina10 = panel.pie;
  cmdCerrarGeb = panel.cierre;
  // Has Qt paint the frame's own background, so that what lies beneath does not show through.
  fmeNomNumAuto->setAutoFillBackground(true);
  for (int i = 0; i < 2; ++i) {
    connect(txtNAut[i], &ui::TextBox::Change, this, &frmSec4_1Pop2::Escribe_Nombre_Numero);
    connect(txtNAut[i], &ui::TextBox::KeyPress, this, [this, i](int& k) { txtNAut_KeyPress(i, k); });
  }

  // ---- Service company
  fmeEmpresa = new ui::Frame(this, QStringLiteral("fmeEmpresa"));
  fmeEmpresa->Move(0, 0, 5295, 4740);
  lblCaption = new ui::Label(
      fmeEmpresa, QStringLiteral("lblCaption"),
      QStringLiteral(
          "Nombre y número de autorización de la empresa prestadora de servicios para manejo de "
          "residuos peligrosos o de la empresa exportadora. (Domicilio, Municipio, Estado y País)"));
  lblCaption->SetWordWrap(true);
  lblCaption->Move(120, 60, 4700, 660);
  btnCierra = new ui::CommandButton(fmeEmpresa, QStringLiteral("btnCierra"), QStringLiteral("X"));
  btnCierra->Move(4875, 60, 300, 285);
  // Hides its panel first, so a late change in its boxes is not written, and then calls the base
  // close directly: the name panel, which this class's Done hides, is already hidden while this
  // one is open.
  connect(btnCierra, &ui::CommandButton::Click, this, [this] {
    fmeEmpresa->hide();
    EditorEmergente::Done();
  });
  static const QStringList kCampos = {
      QStringLiteral("Nombre de la empresa prestadora de servicios"),
      QStringLiteral("Número de autorización de la empresa prestadora de servicios"),
      QStringLiteral("Domicilio"),
      QStringLiteral("Estado"),
      QStringLiteral("Municipio"),
      QStringLiteral("País")};
  // Longest text by box index: name, number, address, country.
  static constexpr std::array<int, 4> kLimites = {60, 30, 100, 30};
  // Six fields stacked 630 apart, each a label with its control 255 below it. The last, i = 5, has
  // its label at 780 + 3150 = 3930 and its box from 4185 to 4500, inside the frame's 4740; another
  // field would need a taller frame.
  for (int i = 0; i < 6; ++i) {
    const int arriba = 780 + i * 630;
    lblEmpresa[i] = new ui::Label(fmeEmpresa, QStringLiteral("lblEmpresa"), kCampos.at(i));
    lblEmpresa[i]->SetIndex(i);
    lblEmpresa[i]->Move(120, arriba, 5055, 255);
    // State and municipality are chosen from lists, so fields 3 and 4 become cboEmpresa 0 and 1.
    if (i == 3 || i == 4) {
      const int k = i - 3;
      cboEmpresa[k] = new ui::ComboBox(fmeEmpresa, QStringLiteral("cboEmpresa"), ui::vbComboDropdownList);
      cboEmpresa[k]->SetIndex(k);
      cboEmpresa[k]->Move(120, arriba + 255, 5055, 315);
      connect(cboEmpresa[k], &ui::ComboBox::Click, this, [this, k] { cboEmpresa_Click(k); });
      connect(cboEmpresa[k], &ui::ComboBox::KeyPress, this, [this, k](int& t) { cboEmpresa_KeyPress(k, t); });
    } else {
      // The text boxes are numbered without the two lists between them: fields 0, 1 and 2 keep
      // their number and field 5, the country, becomes box 3. The limits, the key filters and the
      // reading and writing of the cell all go by this box number.
      const int k = i < 3 ? i : 3;
      txtEmpresa[k] = new ui::TextBox(fmeEmpresa, QStringLiteral("txtEmpresa"));
      txtEmpresa[k]->SetIndex(k);
      txtEmpresa[k]->SetMaxLength(kLimites[k]);
      txtEmpresa[k]->Move(120, arriba + 255, 5055, 315);
      connect(txtEmpresa[k], &ui::TextBox::Change, this, &frmSec4_1Pop2::Escribe_Domicilio);
      connect(txtEmpresa[k], &ui::TextBox::KeyPress, this, [this, k](int& t) { txtEmpresa_KeyPress(k, t); });
    }
  }
  // These lists are never shown. They hold the catalogue keys in step with the two combos, so
  // entry n of a list is the key of entry n of its combo.
  lstEstado = new ui::ListBox(fmeEmpresa, QStringLiteral("lstEstado"));
  lstEstado->hide();
  lstMunicipio = new ui::ListBox(fmeEmpresa, QStringLiteral("lstMunicipio"));
  lstMunicipio->hide();

  fmeEmpresa->hide();
  Move(0, 0, 5385, 3105);
}

// Only hides; showing the chosen panel is left to the caller. With a null pointer all three are
// hidden, which is how PopupNow fills the name and company panels without writing to the cell.
void frmSec4_1Pop2::Muestra_Solo(QWidget* panel) {
  // Only the chosen panel may be seen; the others stay out of the way beneath it.
  for (QWidget* p : {static_cast<QWidget*>(fmeTransfer), static_cast<QWidget*>(fmeNomNumAuto),
                     static_cast<QWidget*>(fmeEmpresa)})
    if (p != panel) p->hide();
}

// The panel must be a ui::Frame, since the cast is not checked. The editor becomes 4 larger each
// way, which leaves a margin of 2 around the panel: the company frame, 5295 by 4740, gives an
// editor of 5299 by 4744.
void frmSec4_1Pop2::Ajusta_A_Panel(QWidget& panel) {
  auto* control = static_cast<ui::Frame*>(&panel);
  control->Move(2, 2);
  Move(Left(), Top(), control->Width() + 4, control->Height() + 4);
}

// The panel follows the grid's current column, and the column passed in is ignored. Nothing is
// shown when Prepara refuses. A column outside 2 to 8 gets the editor with no panel.
void frmSec4_1Pop2::PopupNow(ui::Forma& ParentForm, ui::FlexGrid& mshCuadri, int /*iColumna*/) {
  if (!Prepara(ParentForm, mshCuadri)) return;
  const int columna = mshCuadri.Col();
  if (columna >= 2 && columna <= 4) {
    Muestra_Solo(fmeTransfer);
    fmeTransfer->show();
    // Sets the frame's height, so it has to come before the editor is fitted to the panel.
    Prepara_Grid_Transferencia();
    Ajusta_A_Panel(*fmeTransfer);
    Lee_Transferencia();
  } else if (columna >= 5 && columna <= 7) {
    // All panels stay hidden while the boxes are filled: each SetText would otherwise pass for an
    // edit and rewrite the cell from boxes only partly read.
    Muestra_Solo(nullptr);
    Ajusta_A_Panel(*fmeNomNumAuto);
    Titula_Nombre_Numero(columna);
    Lee_Nombre_Numero(mshCuadri.Text());
  } else if (columna == 8) {
    Muestra_Solo(nullptr);
    Ajusta_A_Panel(*fmeEmpresa);
    Lee_Domicilio(mshCuadri.Text());
  } else {
    Muestra_Solo(nullptr);
  }
  // Placed after the panel has given the editor its final size.
  Coloca_Bajo_Celda(kTraslapeCelda);
  Muestra();
  // Showing the panel is what turns writing on, so it waits until the boxes hold the cell's text.
  if (columna >= 5 && columna <= 7) {
    fmeNomNumAuto->show();
    Control_Apertura(txtNAut[0]);
    txtNAut[0]->SetFocus();
  } else if (columna == 8) {
    fmeEmpresa->show();
    Control_Apertura(txtEmpresa[0]);
    txtEmpresa[0]->SetFocus();
  } else if (columna >= 2 && columna <= 4) {
    mshTra->SetFocus();
  }
}

// Hides the name panel before closing, so that changes to its boxes from then on do not reach the
// cell.
void frmSec4_1Pop2::Done() {
  fmeNomNumAuto->hide();
  EditorEmergente::Done();
}

// ---- Yearly quantities ----------------------------------------------------------------------

void frmSec4_1Pop2::Prepara_Grid_Transferencia() {
  // The three columns stand for source columns 2, 3 and 4, in that order; the other methods go
  // from one to the other by adding 2.
  Prepara_Grid_Listas(
      *mshTra, {QStringLiteral("Cantidad"), QStringLiteral("Unidad"), QStringLiteral("Año de generación")},
      {1395, 1185, 990}, kAltoRenglonSec4_1Pop2);
  // With the grid as built this gives 240 + 1380 + 280 = 1900.
  fmeTransfer->SetHeight(mshTra->Top() + mshTra->Height() + 280);
  core::Llena_Combo_Clave_Descripcion(*cboUnid, kUnidadesSec4_1Pop2, 0, 1);
}

// Spreads the source row's three cells, from column 2 on, over the rows of the small grid. The
// source grid is used unchecked, so this belongs after a successful Prepara.
void frmSec4_1Pop2::Lee_Transferencia() { Lee_Listas_Fila(*MyParentGrid(), 2, *mshTra, 3, kAltoRenglonSec4_1Pop2); }

// Hides the editors before emptying them, because a hidden editor's change is not taken as an
// edit; the other way round, clearing could reach the cells.
void frmSec4_1Pop2::Oculta_Editores_Transferencia() {
  txtCant->hide();
  txtAnio->hide();
  cboUnid->hide();
  txtCant->SetText(QString());
  txtAnio->SetText(QString());
  cboUnid->SetListIndex(-1);
}

// Row 0 holds the headings, so grid row r becomes entry r - 1. Empty cells are kept as empty
// entries, which keeps the position in the list tied to the row.
QStringList frmSec4_1Pop2::Valores_Columna(int columna) const {
  QStringList valores;
  for (int r = 1; r < mshTra->Rows(); ++r) valores << mshTra->TextMatrix(r, columna);
  return valores;
}

// Rebuilds the whole list of one column, since a source cell holds the values of every row
// together. The text builder may alter `valores`, which is why they are compared with the grid
// afterwards. Column 2, the years, goes to source column 4.
void frmSec4_1Pop2::Escribe_Columna_Transferencia(int columna) {
  QStringList valores = Valores_Columna(columna);
  const QString texto = Texto_Columna_Cantidades(columna, valores);
  // Years below the lowest kept are erased from the grid too.
  for (int r = 1; r < mshTra->Rows(); ++r)
    if (mshTra->TextMatrix(r, columna) != valores[r - 1]) mshTra->SetTextMatrix(r, columna, valores[r - 1]);
  Escribe_Lista_En_Origen(MyParentGrid(), columna + 2, texto);
}

// Rewrites all three source cells from the grid. Removing a row shifts the entries of every
// column, so writing a single one would leave quantities, units and years out of step.
void frmSec4_1Pop2::Escribe_Cantidades_Anio() {
  ui::FlexGrid* origen = MyParentGrid();
  if (!origen) return;
  for (int c = 0; c < 3; ++c)
    origen->SetTextMatrix(origen->Row(), c + 2, Texto_Cantidades_Renumeradas(c, Valores_Columna(c)));
}

void frmSec4_1Pop2::Coloca_Caja(ui::TextBox& caja, int KeyAscii) {
  // Enter opens the box empty: the cell keeps its value until something is typed.
  Coloca_Caja_Cantidad(*mshTra, caja, KeyAscii, QString());
}

// Opens the editor that belongs to the current column; the heading row has none. `tecla` keeps the
// key as pressed, so the box can still learn that it was Enter after KeyAscii has been cleared to
// keep the grid from acting on it.
void frmSec4_1Pop2::mshTra_KeyPress(int& KeyAscii) {
  if (mshTra->Row() < 1) return;
  const int tecla = KeyAscii;
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
  switch (mshTra->Col()) {
    case 0:
      Coloca_Caja(*txtCant, tecla);
      break;
    case 1:
      // Any key opens the unit list and none goes further, since nothing can be typed into it.
      KeyAscii = 0;
      Coloca_Lista_En_Celda(*mshTra, *cboUnid, mshTra->Text().trimmed());
      break;
    case 2:
      Coloca_Caja(*txtAnio, tecla);
      break;
    default:
      break;
  }
}

// A double click opens the cell's editor just as Enter does.
void frmSec4_1Pop2::mshTra_DblClick() {
  int tecla = ui::vbKeyReturn;
  mshTra_KeyPress(tecla);
}

// The column is written back only when the helper reports that the quantity was passed to the
// grid.
void frmSec4_1Pop2::txtCant_Change() {
  if (Pasa_Cantidad(*txtCant, *mshTra)) Escribe_Columna_Transferencia(0);
}

// Checks the year on each change and writes it only once it is accepted; until then the cell keeps
// the year it had. A hidden or empty box is ignored, so clearing it on closing does not erase the
// cell.
void frmSec4_1Pop2::txtAnio_Change() {
  if (txtAnio->isHidden()) return;
  const QString texto = txtAnio->Text();
  if (texto.isEmpty()) return;
  switch (Revisa_Anio(texto, core::G().gnAnioReporte)) {
    case AnioTecleado::FueraDeRango:
      // Emptied before the message is shown; a change raised by this stops at the empty text test
      // above.
      txtAnio->SetText(QString());
      ui::MsgBox(QStringLiteral("El año debe ser igual o menor al año de generación"), ui::vbOKOnly);
      break;
    case AnioTecleado::NoEsNumero:
      // Its key already said why; the cell keeps the year it had.
      txtAnio->SetSelStart(texto.size());
      break;
    case AnioTecleado::Incompleto:
      txtAnio->SetSelStart(texto.size());
      break;
    // Goes into the grid first, because the column is then rebuilt from the grid's cells. That
    // rebuild may also erase years in other rows.
    case AnioTecleado::Aceptado:
      txtAnio->SetSelStart(texto.size());
      mshTra->SetText(texto.trimmed());
      Escribe_Columna_Transferencia(2);
      break;
  }
}

// Handles the keys of both boxes: `tipo` is 10 for the quantity and 11 for the year, and
// `siguiente` is the column Enter moves to. Escape closes the box and stays on the column, but
// undoes nothing, as accepted text was already written while typing.
void frmSec4_1Pop2::Deja_Caja(ui::TextBox& caja, int& KeyAscii, int tipo, int siguiente) {
  if (KeyAscii == ui::vbKeyReturn || KeyAscii == ui::vbKeyEscape) {
    // Enter on a year not yet whole says so and keeps the box open with what was typed.
    if (const QString porque = KeyAscii == ui::vbKeyReturn && tipo == 11
                                   ? Rechazo_Anio_Al_Salir(caja.Text(), core::G().gnAnioReporte)
                                   : QString();
        !porque.isEmpty()) {
      KeyAscii = 0;
      ui::MsgBox(porque, ui::vbExclamation, kTituloAnio);
      return;
    }
    if (KeyAscii == ui::vbKeyReturn) mshTra->SetCol(siguiente);
    // Hidden before it is emptied: the current column may already be the next one, and clearing
    // must not count as an edit there.
    caja.hide();
    caja.SetText(QString());
    mshTra->SetFocus();
    KeyAscii = 0;
    return;
  }
  // Backspace skips the number filter, so a wrong entry can always be shortened.
  if (KeyAscii == ui::vbKeyBack) return;
  // A quantity takes a number with its point, a year a whole number; a key that makes neither is
  // told so and stays, never dropped into another number.
  core::Filtra_Tecla_Numero(caja, KeyAscii, core::ReglaNumero{.entero = tipo == 11});
}

void frmSec4_1Pop2::cboUnid_Click() {
  if (Pasa_Unidad(*cboUnid, *mshTra)) Escribe_Columna_Transferencia(1);
}

void frmSec4_1Pop2::cboUnid_KeyPress(int& KeyAscii) {
  // Other keys are left to the list itself, for choosing an entry.
  if (KeyAscii != ui::vbKeyReturn && KeyAscii != ui::vbKeyEscape) return;
  // Enter goes on to the year; Escape stays on the unit.
  if (KeyAscii == ui::vbKeyReturn) mshTra->SetCol(2);
  // Hidden first, so clearing the choice writes nothing.
  cboUnid->hide();
  cboUnid->SetListIndex(-1);
  mshTra->SetFocus();
  KeyAscii = 0;
}

// Goes to the first row whose three cells are all empty and adds a row only if there is none, so
// repeated clicks do not pile up blank rows. A row with just a unit counts as used.
void frmSec4_1Pop2::Agrega_Renglon() {
  for (int r = 1; r < mshTra->Rows(); ++r) {
    if (!mshTra->TextMatrix(r, 0).isEmpty() || !mshTra->TextMatrix(r, 1).isEmpty() ||
        !mshTra->TextMatrix(r, 2).isEmpty())
      continue;
    mshTra->SetRow(r);
    mshTra->SetTopRow(r);
    mshTra->SetCol(0);
    mshTra->SetFocus();
    return;
  }
  // Rows() counts the heading: going from 3 to 4 makes the new row number 3, hence the minus one.
  // The current cell stays where it was.
  mshTra->SetRows(mshTra->Rows() + 1);
  mshTra->SetRowHeight(mshTra->Rows() - 1, kAltoRenglonNuevo);
}

void frmSec4_1Pop2::cmdComando_Click(int Index) {
  if (Index == 0) {
    Agrega_Renglon();
  } else if (Index == 1) {
    // The last row stays: the lists need one to be edited at all.
    if (mshTra->Row() < 1 || mshTra->Rows() - 1 < 2) return;
    mshTra->RemoveItem(mshTra->Row());
    Escribe_Cantidades_Anio();
  }
}

void frmSec4_1Pop2::imgCmd_Click(int Index) {
  // Puts away an editor still open over a cell before the rows beneath it change.
  Oculta_Editores_Transferencia();
  cmdComando_Click(Index);
}

// ---- Name and authorization number -------------------------------------------------------------

void frmSec4_1Pop2::Titula_Nombre_Numero(int columna) {
  // Columns 5 and 7 both speak of a carrier and share their captions; 7 is told apart by its grey
  // background and its footnote. Column 6 is the collection centre.
  const bool acopio = columna == 6;
  lblNomAut[0]->SetCaption(acopio ? QStringLiteral("Nombre del centro de acopio")
                                  : QStringLiteral("Nombre del transportista"));
  lblNomAut[1]->SetCaption(acopio ? QStringLiteral("Número de autorización del centro de acopio")
                                  : QStringLiteral("Número de autorización del transportista"));
  fmeNomNumAuto->SetCaption(acopio ? QStringLiteral("Nombre y número de autorización del  centro de acopio")
                                   : QStringLiteral("Nombre y número de autorización del transportista"));
  fmeNomNumAuto->SetBackColor(columna == 7 ? ui::RGB(239, 239, 239) : ui::RGB(224, 237, 248));
  lblPiePagina10->SetCaption(columna == 5 ? kAvisoKambirot : acopio ? kAvisoAcopio : kAvisoSegundo);
}

// Sorts the labelled pieces of the cell's text into the two boxes. It starts on the name box, so
// text that comes before any known label is taken as a name.
void frmSec4_1Pop2::Lee_Nombre_Numero(const QString& texto) {
  int caja = 0;
  for (const core::PiezaEtiqueta& p : core::Lee_Piezas_Etiqueta(texto)) {
    if (p.etiqueta == Etiqueta_Leida(kEtiquetaNombre))
      caja = 0;
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaNumero))
      caja = 1;
    txtNAut[caja]->SetText(p.valor);
  }
}

void frmSec4_1Pop2::Escribe_Nombre_Numero() {
  // Filling the boxes while the panel is hidden is no edit.
  if (fmeNomNumAuto->isHidden()) return;
  // Both fields share one cell, so each change rewrites it whole from the two boxes.
  Escribe_Celda(Pieza_Campo_Si_Hay(kEtiquetaNombre, txtNAut[0]->Text()) +
                Pieza_Campo_Si_Hay(kEtiquetaNumero, txtNAut[1]->Text()));
}

// Enter moves from the name to the number and from there closes the editor and steps the source
// grid to its next visible column. Escape closes without moving and without taking back what was
// typed.
void frmSec4_1Pop2::txtNAut_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    if (Index == 0) {
      txtNAut[1]->SetFocus();
    } else {
      // Fetched before closing, so the grid is still at hand afterwards.
      ui::FlexGrid* origen = MyParentGrid();
      Done();
      if (origen) origen->AvanzaColVisible();
    }
    return;
  }
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    Done();
    return;
  }
  // The same filters, 4 for a name and 3 for a number, that the company panel uses.
  KeyAscii = core::Filtra_Caracter(KeyAscii, Index == 0 ? 4 : 3);
}

// ---- Service company ------------------------------------------------------------------------

void frmSec4_1Pop2::Lee_Domicilio(const QString& texto) {
  // Must be hidden while it is filled, or both writers, the boxes' and the lists', would rewrite
  // the cell halfway through the reading.
  fmeEmpresa->hide();
  lstEstado->Clear();
  lstMunicipio->Clear();
  cboEmpresa[0]->Clear();
  cboEmpresa[1]->Clear();
  // Field 1 is what the user sees and field 0 the key; both fills must give the same order,
  // because the key is looked up by the position chosen.
  core::Llena_Lista_Campo(*cboEmpresa[0], QStringLiteral("CATENFED"), 1);
  core::Llena_Lista_Campo(*lstEstado, QStringLiteral("CATENFED"), 0);
  // The state has to come before the municipality in the text: choosing the state runs
  // cboEmpresa_Click, which loads that state's municipalities, and until then the second combo is
  // empty and has nothing to select.
  for (const core::PiezaEtiqueta& p : core::Lee_Piezas_Etiqueta(texto)) {
    if (p.etiqueta == Etiqueta_Leida(kEtiquetaNombre))
      txtEmpresa[0]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaNumero))
      txtEmpresa[1]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaDomicilio))
      txtEmpresa[2]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaPais))
      txtEmpresa[3]->SetText(p.valor);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaEstado))
      core::Selecciona_Elemento_Lista(*cboEmpresa[0], p.valor, false);
    else if (p.etiqueta == Etiqueta_Leida(kEtiquetaMunicipio))
      core::Selecciona_Elemento_Lista(*cboEmpresa[1], p.valor, false);
  }
}

// Builds the cell anew from all six fields. The state is placed ahead of the municipality, the
// order Lee_Domicilio needs to read them back.
void frmSec4_1Pop2::Escribe_Domicilio() {
  if (fmeEmpresa->isHidden()) return;
  const QStringList piezas = {Pieza_Campo_Si_Hay(kEtiquetaNombre, txtEmpresa[0]->Text()),
                              Pieza_Campo_Si_Hay(kEtiquetaNumero, txtEmpresa[1]->Text()),
                              Pieza_Campo_Si_Hay(kEtiquetaDomicilio, txtEmpresa[2]->Text()),
                              Pieza_Campo_Si_Hay(kEtiquetaEstado, cboEmpresa[0]->Text()),
                              Pieza_Campo_Si_Hay(kEtiquetaMunicipio, cboEmpresa[1]->Text()),
                              Pieza_Campo_Si_Hay(kEtiquetaPais, txtEmpresa[3]->Text())};
  // Empty fields are left out before joining, so they leave no doubled spaces: with only a name
  // and a country the cell gets two pieces and one space.
  QStringList llenas;
  for (const QString& p : piezas)
    if (!p.isEmpty()) llenas << p;
  Escribe_Celda(llenas.join(QLatin1Char(' ')));
}

// Keeps the hidden key list on the same entry as its combo. A choice of state also reloads the
// municipalities; a choice of municipality ends after the first part.
void frmSec4_1Pop2::cboEmpresa_Click(int Index) {
  if (!fmeEmpresa->isHidden()) Escribe_Domicilio();
  const int indice = cboEmpresa[Index]->ListIndex();
  if (Index == 1) {
    if (indice < lstMunicipio->ListCount()) lstMunicipio->SetListIndex(indice);
    return;
  }
  if (indice < lstEstado->ListCount()) lstEstado->SetListIndex(indice);
  lstMunicipio->Clear();
  cboEmpresa[1]->Clear();
  // With nothing chosen the index is -1 and the key stays empty, so the municipality lists are
  // left cleared and no query is run.
  const QString estado = indice >= 0 && indice < lstEstado->ListCount() ? lstEstado->List(indice) : QString();
  if (estado.isEmpty()) return;
  const QString sql = QStringLiteral("SELECT CTDM_ID, CTDM_NOMB FROM CATDELMN WHERE CTDM_ENFE = ?");
  // One query fills both, names into the combo and keys into the hidden list, so that equal
  // positions mean the same municipality. The state's key is bound as a parameter.
  core::Llena_Lista_Campo(*cboEmpresa[1], sql, 1, {estado});
  core::Llena_Lista_Campo(*lstMunicipio, sql, 0, {estado});
}

// Enter walks the fields in screen order: name, number, address, the state and municipality lists,
// then the country, where it closes the editor. Escape closes from any box. The panel is hidden
// before closing, so that no later change is written.
void frmSec4_1Pop2::txtEmpresa_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    if (Index == 0 || Index == 1)
      txtEmpresa[Index + 1]->SetFocus();
    else if (Index == 2)
      cboEmpresa[0]->SetFocus();
    else {
      fmeEmpresa->hide();
      Done();
    }
    return;
  }
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    fmeEmpresa->hide();
    Done();
    return;
  }
  // By box index: name, number, address, country.
  static constexpr std::array<int, 4> kFiltros = {4, 3, 0, 4};
  KeyAscii = core::Filtra_Caracter(KeyAscii, kFiltros[Index]);
}

// Carries the Enter walk through the two lists, state to municipality to country; other keys go on
// to the list.
void frmSec4_1Pop2::cboEmpresa_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    if (Index == 0)
      cboEmpresa[1]->SetFocus();
    else
      txtEmpresa[3]->SetFocus();
  } else if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    Done();
  }
}

}  // namespace zqv::emergentes
