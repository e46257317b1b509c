// The editor's property panel: the indicator boxes, description and number of the selected
// process, and the width, direction, kind and colour of the selected link.
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec1/NumeroProceso.h"
#include "sections/sec1/diagrama/Diagrama.h"
#include "sections/sec1/frmSec1_1.h"

namespace zqv::sec1 {

using diagrama::Enlace;
using diagrama::Nodo;

namespace {

// The position k in this list ties four things together: the box's Index, its caption, picture k +
// 1 in Carga_Panel and the node k + 1 places after the process's own node in the diagram.
// Reordering the texts alone would put a caption on a box that shows and hides another indicator.
const char* const kCasillas[9] = {"Entrada de insumo",
                                  "Consumo de combustible",
                                  "Uso de agua",
                                  "Pérdida de energía",
                                  "Emisión de contaminantes a   la atmósfera",
                                  "Generación de residuos peligrosos",
                                  "Generación de residuos sólidos/Manejo Especial",
                                  "Emisión al suelo de materiales y sustancias ZOLP en sitio",
                                  "Descarga de agua residual a cuerpos que sean aguas o bienes nacionales"};

// The place in this list plus 2 is the link's linkStyle, so the number printed in a text is one
// more than the style stored: "3 Vertical-Horizontal" is place 0 and style 2, "10 H-V-H-V-H" is
// place 7 and style 9. An entry added or moved here changes the style that cboTipoLinea_Click
// writes.
const char* const kTiposLinea[8] = {"3 Vertical-Horizontal",
                                    "4 Horizontal-Vertical",
                                    "5 Vertical-Horizontal-Vertical",
                                    "6 Horizontal-Vertical-Horizontal",
                                    "7 V-H-V-H",
                                    "8 H-V-H-V",
                                    "9 V-H-V-H-V",
                                    "10 H-V-H-V-H"};

}  // namespace

// Creates both frames and wires their controls to the handlers below. The pictures of the boxes
// and the entries of the line list are not set here but in Carga_Panel, so the panel is complete
// only after both have run.
void frmSec1_1::Construye_Panel() {
  fmePropiedProces = new ui::Frame(this, QStringLiteral("fmePropiedProces"), QStringLiteral("Propiedades"));
  fmePropiedProces->Move(60, 2100, 1300, 3000);
  for (int k = 0; k < 9; ++k) {
    auto* c = new ui::CheckBox(fmePropiedProces, QStringLiteral("chkEntSal"));
    c->SetIndex(k);
    // The boxes show only their pictures, pressed in while ticked; the caption is the tip.
    c->setStyleSheet(
        QStringLiteral("QCheckBox { border: 1px outset #a0a0a0; padding: 2px; }"
                       "QCheckBox:checked { border: 2px inset #808080; background: #cfe3ff; }"
                       "QCheckBox::indicator { width: 0px; height: 0px; }"));
    c->setIconSize(QSize(20, 20));
    c->setAccessibleName(QString::fromUtf8(kCasillas[k]));
    c->SetToolTipText(QString::fromUtf8(kCasillas[k]));
    // The boxes fill three columns, row by row: k % 3 gives the column and k / 3 the row. Box 5
    // goes to column 2, row 1, that is left 90 + 800 = 890 and top 270 + 420 = 690.
    c->Move(90 + (k % 3) * 400, 270 + (k / 3) * 420, 400, 390);
    chkEntSal[size_t(k)] = c;
    connect(c, &ui::CheckBox::Click, this, [this, k] { chkEntSal_Click(k); });
  }
  auto* lblNombre =
      new ui::Label(fmePropiedProces, QStringLiteral("lblNombre"), QStringLiteral("Descripción"));
  lblNombre->Move(90, 1590, 1150, 255);
  txtNombre = new ui::TextBox(fmePropiedProces, QStringLiteral("txtNombre"));
  txtNombre->Move(90, 1830, 1150, 315);
  txtNombre->SetMaxLength(40);
  auto* lblNumero = new ui::Label(fmePropiedProces, QStringLiteral("lblNumero"), QStringLiteral("Número"));
  lblNumero->Move(90, 2250, 1150, 255);
  txtNumero = new ui::TextBox(fmePropiedProces, QStringLiteral("txtNumero"));
  txtNumero->Move(90, 2490, 1150, 315);
  txtNumero->SetMaxLength(15);

  fmeLineas = new ui::Frame(this, QStringLiteral("fmeLineas"), QStringLiteral("Línea"));
  fmeLineas->Move(60, 5160, 1300, 2280);
  auto* lblAncho = new ui::Label(fmeLineas, QStringLiteral("lblAncho"), QStringLiteral("Ancho"));
  lblAncho->Move(90, 300, 600, 255);
  txtAnchoLinea = new ui::TextBox(fmeLineas, QStringLiteral("txtAnchoLinea"));
  txtAnchoLinea->Move(720, 270, 450, 315);
  txtAnchoLinea->SetMaxLength(2);
  txtAnchoLinea->SetText(QStringLiteral("1"));
  auto* lblDireccion = new ui::Label(fmeLineas, QStringLiteral("lblDireccion"), QStringLiteral("Dirección"));
  lblDireccion->Move(90, 660, 1100, 255);
  for (int i = 0; i < 2; ++i) {
    // Index 0 is "<<" and index 1 is ">>"; optDirecFlecha_Click and Llena_Panel_Linea rely on this
    // order to decide which end of the link carries the arrow.
    optDirecFlecha[size_t(i)] = new ui::OptionButton(fmeLineas, QStringLiteral("optDirecFlecha"),
                                                     i == 0 ? QStringLiteral("<<") : QStringLiteral(">>"));
    optDirecFlecha[size_t(i)]->SetIndex(i);
    optDirecFlecha[size_t(i)]->Move(90 + i * 570, 900, 560, 300);
  }
  auto* lblTipo = new ui::Label(fmeLineas, QStringLiteral("lblTipoLinea"), QStringLiteral("Tipo de linea"));
  lblTipo->Move(90, 1260, 1100, 255);
  cboTipoLinea = new ui::ComboBox(fmeLineas, QStringLiteral("cboTipoLinea"), ui::vbComboDropdownList);
  cboTipoLinea->Move(90, 1500, 1150, 315);
  lblColor = new ui::Label(fmeLineas, QStringLiteral("lblColor"), QStringLiteral("Color"));
  lblColor->Move(90, 1920, 500, 255);
  cmdColor = new ui::CommandButton(fmeLineas, QStringLiteral("cmdColor"));
  cmdColor->Move(720, 1890, 450, 300);
  // A swatch the colour fills: the style keeps a raised panel painted for each button whose colours
  // were set, under those colours' identity, which no later window reuses.
  cmdColor->setFlat(true);
  cmdColor->SetBackColor(0x8000);

  connect(txtNombre, &ui::TextBox::KeyPress, this,
          [](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, diagrama::kFiltroNombreProceso); });
  connect(txtNombre, &ui::TextBox::Change, this, &frmSec1_1::txtNombre_Change);
  connect(txtNumero, &ui::TextBox::KeyPress, this,
          [this](int& KeyAscii) { Filtra_Tecla_Numero_Proceso(*txtNumero, KeyAscii); });
  connect(txtNumero, &ui::TextBox::Change, this, &frmSec1_1::txtNumero_Change);
  connect(txtNumero, &ui::TextBox::LostFocus, this, &frmSec1_1::txtNumero_LostFocus);
  // The width box has no Change connection, unlike the name and the number. Half-typed widths
  // therefore never reach the link: the value is applied on Enter or when the focus leaves.
  connect(txtAnchoLinea, &ui::TextBox::KeyPress, this, &frmSec1_1::txtAnchoLinea_KeyPress);
  connect(txtAnchoLinea, &ui::TextBox::LostFocus, this, &frmSec1_1::txtAnchoLinea_LostFocus);
  connect(cboTipoLinea, &ui::ComboBox::Click, this, &frmSec1_1::cboTipoLinea_Click);
  connect(cmdColor, &ui::CommandButton::Click, this, &frmSec1_1::cmdColor_Click);
  for (int i = 0; i < 2; ++i) {
    connect(optDirecFlecha[size_t(i)], &ui::OptionButton::Click, this,
            [this, i] { optDirecFlecha_Click(i); });
    connect(optDirecFlecha[size_t(i)], &ui::OptionButton::KeyPress, this,
            [this, i](int& KeyAscii) { optDirecFlecha_KeyPress(i, KeyAscii); });
  }
}

// Pictures are taken from item 1 upwards while the boxes count from 0, hence k + 1. The list is
// cleared before it is filled, so a second call does not double its entries and shift the places
// that stand for line styles.
void frmSec1_1::Carga_Panel() {
  for (int k = 0; k < 9; ++k) chkEntSal[size_t(k)]->setIcon(QIcon(imgCheckBox.Item(k + 1)));
  cboTipoLinea->Clear();
  for (const char* t : kTiposLinea) cboTipoLinea->AddItem(QString::fromLatin1(t));
}

// Shows or hides one indicator of the selected process. With no node selected, or a "Conector",
// there is nothing to mark and the boxes are all unticked again; with a node of another kind than
// "Proceso" the click has no effect on the drawing.
void frmSec1_1::chkEntSal_Click(int Index) {
  if (bLlenandoPanel) return;
  diagrama::Diagrama& d = AddFlow1->Modelo();
  Nodo* actual = d.CurrentNode();
  if (!actual || actual->tag == QLatin1String("Conector")) {
    // Unticking the boxes from code can come back here as clicks. The flag makes those return at
    // the first line, and it must be lowered again or the user's own clicks would be ignored.
    bLlenandoPanel = true;
    for (ui::CheckBox* c : chkEntSal) c->SetValue(ui::vbUnchecked);
    bLlenandoPanel = false;
    return;
  }
  if (actual->tag != QLatin1String("Proceso")) return;
  const int b = d.Index(actual);
  // The indicators are found by position, right after the process's node: for a process at 10, box
  // 2 ("Uso de agua") governs node 13. Any code that inserts or removes nodes has to keep that run
  // together.
  Nodo& indicador = d.Node(b + Index + 1);
  indicador.hidden = chkEntSal[size_t(Index)]->Value() != ui::vbChecked;
  d.changed = true;
  AddFlow1->Refresca();
}

// Empties the panel without touching the drawing. Two flags are needed because the handlers look
// at different ones: chkEntSal_Click at bLlenandoPanel, the name and number handlers at
// escribePanel_. The options and the list need neither, since their handlers return on an option
// that is off and on a list index below 0.
void frmSec1_1::Limpia_Panel() {
  bLlenandoPanel = true;
  for (ui::CheckBox* c : chkEntSal) c->SetValue(ui::vbUnchecked);
  bLlenandoPanel = false;
  // With this flag still up, emptying the name and number boxes would write empty texts into the
  // process that is selected at that moment.
  escribePanel_ = false;
  txtNombre->SetText(QString());
  txtNumero->SetText(QString());
  txtAnchoLinea->SetText(QString());
  escribePanel_ = true;
  for (ui::OptionButton* o : optDirecFlecha) o->SetValue(false);
  cboTipoLinea->SetListIndex(-1);
}

// Copies a process into the panel. caja must be a process's own node within the model, as its
// index is the base from which the indicators and the number's label are reached. The controls
// that belong to a link are emptied, so that nothing of a link shown earlier stays beside the
// process.
void frmSec1_1::Llena_Panel_Proceso(Nodo& caja) {
  diagrama::Diagrama& d = AddFlow1->Modelo();
  const int b = d.Index(&caja);
  bLlenandoPanel = true;
  // The check against Count() stops the reading at the last node when fewer than nine nodes follow
  // the process; the boxes beyond it keep the state they had.
  for (int k = 0; k <= 8 && b + k + 1 <= d.Count(); ++k)
    chkEntSal[size_t(k)]->SetValue(d.Node(b + k + 1).hidden ? ui::vbUnchecked : ui::vbChecked);
  bLlenandoPanel = false;
  // escribePanel_ is not lowered for these texts, so txtNombre_Change and txtNumero_Change may run
  // against the selected node. They mark the drawing only if the trimmed text differs from the
  // stored one, which is why caja should be the selected node when this is called.
  txtNombre->SetText(caja.text);
  if (b + diagrama::kDesplazamientoEtiqueta <= d.Count())
    txtNumero->SetText(d.Node(b + diagrama::kDesplazamientoEtiqueta).text);
  escribePanel_ = false;
  txtAnchoLinea->SetText(QString());
  escribePanel_ = true;
  cboTipoLinea->SetListIndex(-1);
  for (ui::OptionButton* o : optDirecFlecha) o->SetValue(false);
}

// Copies the selected link into the panel and empties the process's controls. Without a selected
// link the panel stays as it is.
void frmSec1_1::Llena_Panel_Linea() {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (!e) return;
  bLlenandoPanel = true;
  for (ui::CheckBox* c : chkEntSal) c->SetValue(ui::vbUnchecked);
  bLlenandoPanel = false;
  escribePanel_ = false;
  txtNumero->SetText(QString());
  txtNombre->SetText(QString());
  escribePanel_ = true;
  // Styles 2 to 9 become places 0 to 7. Any other style, such as the 1 that optDirecFlecha_Click
  // treats apart, selects nothing; cboTipoLinea_Click returns on -1, so showing such a link does
  // not change its style.
  cboTipoLinea->SetListIndex(e->linkStyle >= 2 && e->linkStyle <= 9 ? e->linkStyle - 2 : -1);
  cmdColor->SetBackColor(e->drawColor);
  AddFlow1->Modelo().defaultColor = e->drawColor;
  txtAnchoLinea->SetText(QString::number(double(e->drawWidth)));
  for (ui::OptionButton* o : optDirecFlecha) o->SetValue(false);
  // A 7 in arrowOrg lights ">>" and a 7 in arrowDst lights "<<", the same pairing
  // optDirecFlecha_Click writes. A link with 7 at neither end leaves both options off.
  if (e->arrowOrg == 7) optDirecFlecha[1]->SetValue(true);
  if (e->arrowDst == 7) optDirecFlecha[0]->SetValue(true);
}

// Gives the selected link the style of the chosen entry. The copy taken first lets the end compare
// style and both adjust flags at once, so choosing the same entry again leaves the drawing
// unmarked.
void frmSec1_1::cboTipoLinea_Click() {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  const int j = cboTipoLinea->ListIndex();
  if (!e || j < 0) return;
  const Enlace antes = *e;
  e->linkStyle = j + 2;
  // Entries 0 and 1, styles 2 and 3, turn on the adjustment of both ends, but only for a link
  // whose arrowDst is 7; otherwise the flags stay as they were. Later entries turn both off: "7
  // V-H-V-H" is entry 4, style 6, with no adjustment.
  if (j <= 1) {
    if (e->arrowDst == 7) e->adjustOrg = e->adjustDst = true;
  } else {
    e->adjustOrg = e->adjustDst = false;
  }
  // Showing a link fills the list too; only a real change marks the drawing as changed.
  if (antes.linkStyle != e->linkStyle || antes.adjustOrg != e->adjustOrg || antes.adjustDst != e->adjustDst) {
    AddFlow1->Modelo().changed = true;
    AddFlow1->Refresca();
  }
}

// Takes the style itself, not the place in the list: 2 to 9 match the entries 0 to 7. The link is
// written before the list is moved, so cboTipoLinea_Click, if the move triggers it, finds the
// style already in place.
void frmSec1_1::Tipo_De_Linea(int estilo) {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (!e) return;
  e->linkStyle = estilo;
  AddFlow1->Modelo().changed = true;
  cboTipoLinea->SetListIndex(estilo - 2);
  AddFlow1->Refresca();
}

void frmSec1_1::cmdColor_Click() {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (!e) return;
  long color = e->drawColor;
  // A false result leaves the link, the button and the changed mark untouched.
  if (!ui::ServicioUI::Actual().EligeColor(e->drawColor, color)) return;
  cmdColor->SetBackColor(color);
  if (e->drawColor != color) {
    e->drawColor = color;
    AddFlow1->Modelo().changed = true;
  }
  AddFlow1->Refresca();
}

// Puts the arrow at one end and takes it from the other. Index 0 gives arrowDst 7 and arrowOrg 0,
// index 1 the reverse. An option being switched off is ignored, which lets the other methods clear
// both options without altering the link.
void frmSec1_1::optDirecFlecha_Click(int Index) {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (!e || !optDirecFlecha[size_t(Index)]->Value()) return;
  const int destino = Index == 0 ? 7 : 0;
  const int origen = Index == 0 ? 0 : 7;
  if (e->arrowDst != destino || e->arrowOrg != origen) AddFlow1->Modelo().changed = true;
  e->arrowDst = destino;
  e->arrowOrg = origen;
  // For style 1 the adjustment follows the arrow: "<<" sets adjustDst alone and ">>" adjustOrg
  // alone. Other styles keep the flags cboTipoLinea_Click gave them.
  if (e->linkStyle == 1) {
    e->adjustDst = Index == 0;
    e->adjustOrg = Index == 1;
  }
  AddFlow1->Refresca();
}

// Escape on either option takes the arrow off both ends. It is needed because a click on an option
// leaves an arrow at one end, so the two options alone cannot produce a link without any.
void frmSec1_1::optDirecFlecha_KeyPress(int /*Index*/, int& KeyAscii) {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (KeyAscii != core::kTeclaEscape || !e) return;
  e->arrowDst = 0;
  e->arrowOrg = 0;
  AddFlow1->Modelo().changed = true;
  for (ui::OptionButton* o : optDirecFlecha) o->SetValue(false);
  AddFlow1->Refresca();
}

void frmSec1_1::txtNombre_Change() {
  if (!escribePanel_) return;
  Nodo* actual = AddFlow1->Modelo().CurrentNode();
  if (!actual) return;
  if (actual->tag != QLatin1String("Proceso")) {
    txtNombre->SetText(QString());
    return;
  }
  // The node gets the trimmed text while the box keeps what was typed. Typing "Horno 2" passes
  // through "Horno ", stored as "Horno", and the blank is still in the box when the 2 arrives.
  const QString texto = txtNombre->Text().trimmed();
  if (actual->text != texto) {
    actual->text = texto;
    AddFlow1->Modelo().changed = true;
    AddFlow1->Refresca();
  }
}

// The number belongs to the label node, found kDesplazamientoEtiqueta places after the process,
// and not to the process's node. With a node of another kind selected, what is typed is discarded.
void frmSec1_1::txtNumero_Change() {
  if (!escribePanel_) return;
  diagrama::Diagrama& d = AddFlow1->Modelo();
  Nodo* actual = d.CurrentNode();
  if (!actual) return;
  if (actual->tag != QLatin1String("Proceso")) {
    txtNumero->SetText(QString());
  } else {
    const int b = d.Index(actual);
    if (b + diagrama::kDesplazamientoEtiqueta <= d.Count()) {
      Nodo& etiqueta = d.Node(b + diagrama::kDesplazamientoEtiqueta);
      const QString texto = txtNumero->Text().trimmed();
      if (etiqueta.text != texto) {
        etiqueta.text = texto;
        d.changed = true;
        AddFlow1->Refresca();
      }
    }
  }
  // A blank anywhere discards the whole entry: "12 a" leaves an empty box, not "12a".
  if (txtNumero->Text().contains(QLatin1Char(' '))) txtNumero->SetText(QString());
}

// Drops one closing point, "1.2." becoming "1.2". This waits until the focus leaves because "1."
// is a necessary step while typing "1.2".
void frmSec1_1::txtNumero_LostFocus() {
  if (!AddFlow1->Modelo().CurrentNode()) return;
  const QString t = txtNumero->Text().trimmed();
  if (t.endsWith(QLatin1Char('.'))) txtNumero->SetText(t.left(t.size() - 1).trimmed());
}

namespace {

// A line is drawn from more than nothing up to three points wide.
const core::ReglaNumero kReglaAncho{.maximo = 3, .distintoDeCero = true};

}  // namespace

void frmSec1_1::txtAnchoLinea_KeyPress(int& KeyAscii) {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  if (KeyAscii != core::kTeclaEnter) {
    core::Filtra_Tecla_Numero(*txtAnchoLinea, KeyAscii, kReglaAncho);
    return;
  }
  if (!e) return;
  // A refused number swallows the Enter and leaves the link's width as it was.
  if (!core::Confirma_Numero(*txtAnchoLinea, kReglaAncho)) {
    KeyAscii = 0;
    return;
  }
  Aplica_Ancho_Linea(*e);
}

void frmSec1_1::txtAnchoLinea_LostFocus() {
  Enlace* e = AddFlow1->Modelo().CurrentLink();
  // An empty box means no width to apply, not a width of zero. The box is emptied when a process
  // is shown, so leaving it in that state must not reach a link.
  if (txtAnchoLinea->Text().trimmed().isEmpty() || !e) return;
  const QString rechazo = core::Rechazo_Numero(txtAnchoLinea->Text(), kReglaAncho, false);
  if (!rechazo.isEmpty()) {
    // The line keeps its width; the box shows it again after saying why.
    ui::MsgBox(rechazo, ui::vbExclamation, core::kTituloCantidad);
    txtAnchoLinea->SetText(core::Texto_Numero(double(e->drawWidth)));
    return;
  }
  Aplica_Ancho_Linea(*e);
}

// Both callers check the text against kReglaAncho first, so the value read is used without another
// test. An equal width returns early: Enter followed by leaving the box marks the drawing once at
// most.
void frmSec1_1::Aplica_Ancho_Linea(Enlace& e) {
  const float ancho = float(core::Lee_Numero(txtAnchoLinea->Text()).valor);
  if (ancho == e.drawWidth) return;
  e.drawWidth = ancho;
  AddFlow1->Modelo().changed = true;
  AddFlow1->Refresca();
}

}  // namespace zqv::sec1
