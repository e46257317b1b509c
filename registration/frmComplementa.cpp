/*
 * Collects a taxpayer code, a state and a municipality one frame at a time and makes a
 * registration number from them. ClaveRFC, ClaveEdo and ClaveMun are the shared state: the
 * controls' handlers fill them, and Aceptar looks for the first one still empty, shows its frame
 * or, with none empty, generates the number and hides the window. The municipality list depends on
 * the chosen state, so the state has to be settled first. The handlers of both lists write their
 * field only while Dato_Visible allows it.
 */
#include "registration/frmComplementa.h"

#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/Identificadores.h"
#include "core/IdentificadoresBD.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::registro {

namespace {

using namespace zqv::ui;

constexpr int kAncho = 6390;
constexpr int kAlto = 2250;
constexpr int kMargen = 120;
constexpr int kAnchoMarcoComplementa = 6030;
constexpr int kAltoMarco = 1395;
// A frame not on view lies this far right of and below its place.
constexpr int kDesplazamiento = 2000;

const char* const kEtiquetas[3] = {
    "Capture el Registro Federal de Contribuyentes (RFC)",
    "Seleccione la entidad federativa en la que se encuentra el establecimiento",
    "Seleccione municipio en el que se encuentra el establecimiento"};

// A stored code may have lost its leading zeros; one of digits only is padded back to its width.
QString Codigo_Con_Ceros(const QString& valor, int cifras) {
  // Padding applies only to short texts made of digits: "9" at width 2 gives "09", while a name,
  // or a code already longer than the width, comes back only trimmed.
  const QString v = valor.trimmed();
  if (v.isEmpty() || v.size() > cifras) return v;
  for (QChar c : v)
    if (!c.isDigit()) return v;
  return v.rightJustified(cifras, QLatin1Char('0'));
}

}  // namespace

frmComplementa::frmComplementa(QWidget* parent) : Forma(QStringLiteral("frmComplementa"), false, parent) {
  SetCaption(QStringLiteral("Datos complementarios"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  Move(0, 0, kAncho, kAlto);
  for (int i = 0; i < 3; ++i) {
    auto* marco = new Frame(this, QStringLiteral("fmeDato"));
    // The three frames share one name and differ by index, which is also the item number that
    // Muestra_Dato and Dato_Visible use: 0 taxpayer code, 1 state, 2 municipality.
    marco->SetIndex(i);
    // Until the first item is asked for, the RFC frame stands in view and the others below it.
    marco->Move(kMargen, i == 0 ? kMargen : kAlto + kDesplazamiento, kAnchoMarcoComplementa, kAltoMarco);
    fmeDato_[i] = marco;
    auto* etiqueta = new Label(marco, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(kEtiquetas[i]));
    etiqueta->SetWordWrap(true);
    etiqueta->Move(kMargen, 180, kAnchoMarcoComplementa - 2 * kMargen, 480);
    etiquetas_[i] = etiqueta;
  }
  txtRFC = new TextBox(fmeDato_[0], QStringLiteral("txtRFC"));
  txtRFC->SetMaxLength(14);
  txtRFC->Move(kMargen, 780, 2400, 315);
  cboCATENFED = new ComboBox(fmeDato_[1], QStringLiteral("cboCATENFED"), vbComboDropdownList);
  cboCATENFED->Move(kMargen, 780, 4800, 315);
  cboCATDELMN = new ComboBox(fmeDato_[2], QStringLiteral("cboCATDELMN"), vbComboDropdownList);
  cboCATDELMN->Move(kMargen, 780, 4800, 315);

  const char* const titulos[2] = {"&Aceptar", "&Cerrar"};
  for (int i = 0; i < 2; ++i) {
    auto* boton = new CommandButton(this, QStringLiteral("cmdComando"), QString::fromUtf8(titulos[i]));
    boton->SetIndex(i);
    boton->Move(kAncho - 2 * (1335 + kMargen) - 60 + i * (1335 + kMargen), kMargen + kAltoMarco + 165, 1335,
                420);
    cmdComando_[i] = boton;
    // The index is captured by value because the loop variable is gone by the time the button is
    // clicked.
    connect(boton, &CommandButton::Click, this, [this, i] { cmdComando_Click(i); });
  }
  cmdComando_[0]->SetDefault(true);

  connect(cboCATENFED, &ComboBox::Click, this, &frmComplementa::cboCATENFED_Click);
  connect(cboCATENFED, &ComboBox::KeyPress, this, &frmComplementa::cboCATENFED_KeyPress);
  connect(cboCATDELMN, &ComboBox::Click, this, &frmComplementa::cboCATDELMN_Click);
  connect(cboCATDELMN, &ComboBox::KeyPress, this, &frmComplementa::cboCATDELMN_KeyPress);
  connect(txtRFC, &TextBox::Change, this, &frmComplementa::txtRFC_Change);
  connect(txtRFC, &TextBox::KeyPress, this, &frmComplementa::txtRFC_KeyPress);
  connect(txtRFC, &TextBox::LostFocus, this, &frmComplementa::txtRFC_LostFocus);
}

void frmComplementa::Form_Load() {
  core::Centra_Forma(*this);
  SetIcon(core::Icono_Recurso(1));
  // The names are what the list shows; the ids go into ItemData, from which Codigo_Estado rebuilds
  // the code.
  core::Llena_Combo_ItemData(*cboCATENFED,
                             QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED WHERE id_pais = ?"), 1,
                             0, {QStringLiteral("MEXICO")});
}

void frmComplementa::Inicio() {
  // Loading comes first because Form_Load fills the state list that the selection below searches.
  Load();
  // The state goes before the municipality, whose list holds only the chosen state's entries. No
  // item is on view yet, so Dato_Visible accepts both lists and a Click raised by these selections
  // stores the code in its padded form.
  if (!ClaveEdo.isEmpty()) Selecciona_Estado(ClaveEdo);
  if (!ClaveMun.isEmpty()) Selecciona_Municipio(ClaveMun);
  Aceptar();
}

// ItemData is a number and has lost any leading zero; 9 is written back as "09".
QString frmComplementa::Codigo_Estado(int indice) const {
  return QStringLiteral("%1").arg(cboCATENFED->ItemData(indice), 2, 10, QLatin1Char('0'));
}

// Five digits with the state's first: 9003 becomes "09003".
QString frmComplementa::Codigo_Municipio(int indice) const {
  return QStringLiteral("%1").arg(cboCATDELMN->ItemData(indice), 5, 10, QLatin1Char('0'));
}

// The whole list is searched by code before any name is tried. When neither matches, the selection
// stays as it was.
bool frmComplementa::Selecciona_Estado(const QString& valor) {
  // The stored address gives the state by its code; a name is still found by its whole text.
  const QString codigo = Codigo_Con_Ceros(valor, 2);
  for (int i = 0; i < cboCATENFED->ListCount(); ++i)
    if (Codigo_Estado(i) == codigo) {
      cboCATENFED->SetListIndex(i);
      return true;
    }
  for (int i = 0; i < cboCATENFED->ListCount(); ++i)
    if (cboCATENFED->List(i) == valor) {
      cboCATENFED->SetListIndex(i);
      return true;
    }
  return false;
}

// Searches only the municipalities now listed, so a code from another state gives false.
bool frmComplementa::Selecciona_Municipio(const QString& valor) {
  const QString codigo = Codigo_Con_Ceros(valor, 5);
  for (int i = 0; i < cboCATDELMN->ListCount(); ++i)
    if (Codigo_Municipio(i) == codigo) {
      cboCATDELMN->SetListIndex(i);
      return true;
    }
  for (int i = 0; i < cboCATDELMN->ListCount(); ++i)
    if (cboCATDELMN->List(i) == valor) {
      cboCATDELMN->SetListIndex(i);
      return true;
    }
  return false;
}

void frmComplementa::Muestra_Dato(int indice) {
  // The index is recorded before the frames change, so that a list event arriving meanwhile is
  // judged against the new item.
  mostrado_ = indice;
  for (int i = 0; i < 3; ++i) {
    const int desplazamiento = i == indice ? 0 : kDesplazamiento;
    fmeDato_[i]->Move(kMargen + desplazamiento, kMargen + desplazamiento);
    fmeDato_[i]->SetVisible(i == indice);
  }
}

void frmComplementa::cmdComando_Click(int Index) {
  if (Index == 0)
    Aceptar();
  else
    Cerrar();
}

// Called again after each answer: it shows the first item still missing, or finishes when there is
// none. An item whose field stayed empty is therefore simply shown again.
void frmComplementa::Aceptar() {
  if (ClaveRFC.isEmpty()) {
    Muestra_Dato(0);
    txtRFC->SetFocus();
  } else if (ClaveEdo.isEmpty()) {
    Muestra_Dato(1);
    if (cboCATENFED->Visible() && cboCATENFED->Enabled()) cboCATENFED->SetFocus();
  } else if (ClaveMun.isEmpty()) {
    Muestra_Dato(2);
    cboCATDELMN->SetFocus();
  } else {
    // An earlier attempt's message must not survive into a successful one, since the caller takes
    // an empty text to mean no error.
    ErrorGeneracion.clear();
    try {
      clave = core::Genera_NRA(ClaveRFC, ClaveEdo, ClaveMun);
    } catch (const core::ErrorSistema& e) {
      // Every number of that RFC, state and municipality is taken: the page says so and saves
      // nothing, rather than storing an establishment without a number.
      clave.clear();
      ErrorGeneracion = e.Description();
    }
    // The window is hidden and not unloaded, in success and failure alike, so the caller can still
    // read `clave` and ErrorGeneracion.
    Hide();
  }
}

void frmComplementa::Cerrar() {
  // The items are tested in the same order as in Aceptar, so the message names the one that would
  // be asked for next.
  int falta = -1;
  if (ClaveRFC.isEmpty())
    falta = 0;
  else if (ClaveEdo.isEmpty())
    falta = 1;
  else if (ClaveMun.isEmpty())
    falta = 2;
  if (falta >= 0) {
    const char* const textos[3] = {"Falta el Registro Federal de Contribuyentes",
                                   "Falta la Entidad Federativa", "Falta el Municipio"};
    // Only a "No" keeps the dialog open, at the missing item; "Yes" goes on to unload it without a
    // number.
    if (MsgBox(QString::fromUtf8(textos[falta]), vbYesNo | vbInformation,
               QStringLiteral("¿Desea continuar?")) == vbNo) {
      Muestra_Dato(falta);
      return;
    }
  }
  Unload();
}

void frmComplementa::Llena_Municipios() {
  // Emptied before the test, so that without a chosen state no municipality of the previous one
  // remains on offer.
  cboCATDELMN->Clear();
  if (cboCATENFED->ListIndex() < 0) return;
  core::Llena_Combo_ItemData(*cboCATDELMN,
                             QStringLiteral("SELECT ctdm_id, ctdm_nomb FROM CATDELMN WHERE ctdm_enfe = ?"), 1,
                             0, {Codigo_Estado(cboCATENFED->ListIndex())});
}

void frmComplementa::cboCATENFED_Click() {
  if (Dato_Visible(1) && cboCATENFED->ListIndex() >= 0) ClaveEdo = Codigo_Estado(cboCATENFED->ListIndex());
  // The list must be refilled before the old municipality is looked for. With ClaveMun "14039",
  // changing the state to "09" lists only that state's entries, the search fails, the field is
  // cleared and Aceptar asks for it again.
  Llena_Municipios();
  if (!ClaveMun.isEmpty()) {
    Selecciona_Municipio(ClaveMun);
    // A municipality of another state no longer counts as chosen.
    if (cboCATDELMN->Text().isEmpty()) ClaveMun.clear();
  }
}

void frmComplementa::cboCATENFED_KeyPress(int& KeyAscii) {
  if (KeyAscii != core::kTeclaEnter) return;
  if (Dato_Visible(1))
    ClaveEdo = cboCATENFED->ListIndex() >= 0 ? Codigo_Estado(cboCATENFED->ListIndex()) : QString();
  Aceptar();
}

void frmComplementa::cboCATDELMN_Click() {
  if (Dato_Visible(2) && cboCATDELMN->ListIndex() >= 0) ClaveMun = Codigo_Municipio(cboCATDELMN->ListIndex());
}

void frmComplementa::cboCATDELMN_KeyPress(int& KeyAscii) {
  // Unlike the state's handler, this one ignores Enter altogether while another item is on view.
  if (KeyAscii != core::kTeclaEnter || !Dato_Visible(2)) return;
  ClaveMun = cboCATDELMN->ListIndex() >= 0 ? Codigo_Municipio(cboCATDELMN->ListIndex()) : QString();
  Aceptar();
}

void frmComplementa::txtRFC_Change() { core::Pasa_A_Mayusculas(*txtRFC); }

void frmComplementa::Valida_RFC_Caja() {
  // The box takes whatever Valida_RFC returns, and ClaveRFC is read from the box afterwards, so
  // the two agree apart from surrounding blanks. An empty result leaves the code missing.
  txtRFC->SetText(core::Valida_RFC(txtRFC->Text()));
  ClaveRFC = txtRFC->Text().trimmed();
}

void frmComplementa::txtRFC_KeyPress(int& KeyAscii) {
  if (KeyAscii == core::kTeclaEnter) {
    // The key is used up here, so the box does not process it as well.
    KeyAscii = 0;
    Valida_RFC_Caja();
    if (!txtRFC->Text().isEmpty())
      Aceptar();
    else
      txtRFC->SetFocus();
    return;
  }
  KeyAscii = core::Filtra_Caracter(KeyAscii, 2);
}

// Leaving the box stores the code too, so it need not be confirmed with Enter.
void frmComplementa::txtRFC_LostFocus() { Valida_RFC_Caja(); }

}  // namespace zqv::registro
