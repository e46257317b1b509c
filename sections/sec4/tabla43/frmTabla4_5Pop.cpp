/*
 * Edits one grid cell through a panel chosen by the cell's column. Abre_Panel fills the panel's
 * lists, reads the cell's text into the controls and then shows the frame. From then on a choice
 * or a typed character rebuilds the cell's whole text and hands it to Escribe_Celda. The Escribe
 * methods return at once while their frame is hidden, so filling and reading before the frame is
 * shown leaves the cell alone. Columns 2, 15 and 16 open panels of the base class; the place of
 * treatment and the soil key have their own here.
 */
#include "sections/sec4/tabla43/frmTabla4_5Pop.h"

#include "core/FiltrosTeclado.h"
#include "core/PiezasEtiqueta.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/FiltroTeclas.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"

namespace zqv::sec4 {

namespace {

// Key of the soil that needs a description: its cell reads "R1: description", while the cell of
// another soil holds the bare key.
const QString kOtroSuelo = QStringLiteral("R1");
// These texts are both the option captions and the values stored in the cell.
// Lee_Estado_Municipio_Modalidad looks a stored value up here by exact text, so a changed wording
// no longer matches cells written before.
const QStringList kModalidades = {QStringLiteral("En el sitio"), QStringLiteral("A un lado del sitio"),
                                  QStringLiteral("Fuera del sitio")};

// An item's key: its text up to the first blank, or the whole text without one.
QString Clave_Item(const QString& texto) {
  // "R1 Otro suelo" has its blank at 2 and gives "R1"; "R1" alone has none and is returned whole.
  const int blanco = texto.indexOf(QLatin1Char(' '));
  return (blanco < 0 ? texto : texto.left(blanco)).trimmed();
}

}  // namespace

frmTabla4_5Pop::frmTabla4_5Pop()
    : EmergenteTabla(
          QStringLiteral("frmTabla4_5Pop"),
          {{QStringLiteral("NRG"), QString::fromUtf8("Número de Registro como Generador"), 30},
           {QStringLiteral("NRA"), QString::fromUtf8("Número de Registro Ambiental"), 12},
           {QStringLiteral("RUPA"), QString::fromUtf8("Registro Único de Personas Acreditadas"), 30},
           {QStringLiteral("Otro"), QStringLiteral("Otro"), 30}},
          4215, 3135, QStringLiteral("btnSalir3")) {
  fmeModTrat = new ui::Frame(this, QStringLiteral("fmeModTrat"), QStringLiteral("Modalidad de tratamiento"));
  fmeModTrat->Move(2, 2, 3735, 2775);
  fmeModTrat->SetBackColor(ui::RGB(192, 192, 192));
  const QStringList leyendas = {QStringLiteral("Entidad federativa"),
                                QString::fromUtf8("Delegación o municipio"),
                                QStringLiteral("Seleccione una modalidad de tratamiento")};
  // The labels start at 300, 960 and 1620 and are 255 high, so the state list at 555, the
  // municipality list at 1215 and the first option at 1875 begin where a label ends.
  for (int i = 0; i < 3; ++i) {
    lblModTrat[i] = new ui::Label(fmeModTrat, QStringLiteral("lblModTrat"), leyendas.at(i));
    lblModTrat[i]->SetIndex(i);
    lblModTrat[i]->Move(120, 300 + i * 660, 3495, 255);
  }
  cboCATENFED = new ui::ComboBox(fmeModTrat, QStringLiteral("cboCATENFED"), ui::vbComboDropdownList);
  cboCATENFED->Move(120, 555, 3495, 315);
  cboCATDELMN = new ui::ComboBox(fmeModTrat, QStringLiteral("cboCATDELMN"), ui::vbComboDropdownList);
  cboCATDELMN->Move(120, 1215, 3495, 315);
  for (int i = 0; i < 3; ++i) {
    optMoTra[i] = new ui::OptionButton(fmeModTrat, QStringLiteral("optMoTra"), kModalidades.at(i));
    optMoTra[i]->SetIndex(i);
    optMoTra[i]->SetBackColor(ui::RGB(224, 224, 224));
    optMoTra[i]->Move(120, 1875 + i * 285, 3495, 255);
    connect(optMoTra[i], &ui::OptionButton::Click, this, &frmTabla4_5Pop::Escribe_Estado_Municipio_Modalidad);
    connect(optMoTra[i], &ui::OptionButton::KeyPress, this, &frmTabla4_5Pop::optMoTra_KeyPress);
  }
  // Hidden companion of cboCATENFED: it holds the state keys at the positions where the combo
  // shows the names, and supplies the key for the municipality query.
  lstCATENFED = new ui::ListBox(fmeModTrat, QStringLiteral("lstCATENFED"));
  lstCATENFED->SetTabStop(false);
  lstCATENFED->hide();
  connect(cboCATENFED, &ui::ComboBox::Click, this, &frmTabla4_5Pop::cboCATENFED_Click);
  connect(lstCATENFED, &ui::ListBox::Click, this, &frmTabla4_5Pop::lstCATENFED_Click);
  connect(cboCATDELMN, &ui::ComboBox::Click, this, &frmTabla4_5Pop::Escribe_Estado_Municipio_Modalidad);
  fmeModTrat->SetVisible(false);

  fmeClveSuel =
      new ui::Frame(this, QStringLiteral("fmeClveSuel"), QStringLiteral("Clave del suelo a tratar"));
  fmeClveSuel->Move(2, 2, 5535, 1575);
  fmeClveSuel->SetBackColor(ui::RGB(213, 251, 221));
  lblClaveOtro =
      new ui::Label(fmeClveSuel, QStringLiteral("lblClaveOtro"), QStringLiteral("Clave del suelo a tratar"));
  lblClaveOtro->Move(120, 270, 5295, 255);
  cboClveSuelo = new ui::ComboBox(fmeClveSuel, QStringLiteral("cboClveSuelo"), ui::vbComboDropdownList);
  cboClveSuelo->Move(120, 510, 5295, 315);
  cboClveSuelo->SetBackColor(ui::RGB(238, 253, 241));
  lblOtroSuelo = new ui::Label(fmeClveSuel, QStringLiteral("lblOtroSuelo"),
                               QStringLiteral("Otro suelo o material semejante a suelo a tratar"));
  lblOtroSuelo->Move(120, 870, 5295, 255);
  txtOtroSuelo = new ui::TextBox(fmeClveSuel, QStringLiteral("txtOtroSuelo"));
  txtOtroSuelo->Move(120, 1110, 5295, 315);
  txtOtroSuelo->SetMaxLength(60);
  txtOtroSuelo->SetBackColor(ui::RGB(238, 253, 241));
  connect(cboClveSuelo, &ui::ComboBox::Click, this, &frmTabla4_5Pop::cboClveSuelo_Click);
  connect(txtOtroSuelo, &ui::TextBox::Change, this, &frmTabla4_5Pop::txtOtroSuelo_Change);
  connect(txtOtroSuelo, &ui::TextBox::KeyPress, this, &frmTabla4_5Pop::txtOtroSuelo_KeyPress);
  fmeClveSuel->SetVisible(false);
}

bool frmTabla4_5Pop::Abre_Panel(int columna, QWidget*& foco) {
  switch (columna) {
    case 2:
      Abre_Identificacion();
      foco = txtTipoID[0];
      return true;
    case 3:
      Ajusta_A_Panel(*fmeModTrat);
      // The lists have to be filled before the text is read, because reading selects entries in
      // them. The frame is shown last, since from then on a change of selection writes the cell.
      Llena_Estados(Texto_Celda());
      Lee_Estado_Municipio_Modalidad(Texto_Celda());
      fmeModTrat->SetVisible(true);
      foco = cboCATENFED;
      return true;
    case 4:
      Ajusta_A_Panel(*fmeClveSuel);
      Llena_Claves_Suelo();
      Lee_Clave_Suelo(Texto_Celda());
      fmeClveSuel->SetVisible(true);
      foco = cboClveSuelo;
      return true;
    case 15:
      Abre_Nombre_Numero(
          {QStringLiteral("Nombre del transportista"),
           QString::fromUtf8("Número de autorización del transportista"),
           QString::fromUtf8("Nombre y número de autorización del transportista"),
           QString::fromUtf8(
               "Si el prestador de servicios que reporta es una planta de tratamiento (instalación fija de "
               "tratamiento) de suelos o materiales semejantes a suelos contaminados deberá indicar el "
               "nombre y "
               "número de autorización del transportista que los transportó al lugar de su tratamiento; en "
               "el "
               "caso de que el prestador de servicios que reporta sea un confinamiento, también deberá "
               "anotar el "
               "nombre y número de autorización del transportista que los trasladó hasta el lugar de su "
               "confinamiento."),
           ui::RGB(255, 223, 253)});
      foco = txtNAut[0];
      return true;
    case 16:
      Abre_Nombre_Numero(
          {QStringLiteral("Nombre del destino final"), QString::fromUtf8("Número del destino final"),
           QString::fromUtf8("Nombre y número de autorización del destino final"),
           QString::fromUtf8(
               "Si el destino final del suelo contaminado o de los materiales semejantes a suelos es "
               "un confinamiento anote el Nombre y Número de autorización."),
           ui::RGB(224, 237, 248)});
      foco = txtNAut[0];
      return true;
    default:
      return false;
  }
}

// ---- State, municipality and treatment modality ------------------------------------------------

void frmTabla4_5Pop::Llena_Estados(const QString& texto) {
  // The same query runs twice, once for the names and once for the keys, so that one index means
  // the same state in both lists. A change to one query, such as a sort order, has to be made in
  // the other.
  core::Llena_Lista_Campo(*cboCATENFED, QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED"), 1);
  core::Llena_Lista_Campo(*lstCATENFED, QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED"), 0);
  if (!texto.isEmpty()) core::Selecciona_Elemento_Lista(*cboCATENFED, texto, false);
}

void frmTabla4_5Pop::cboCATENFED_Click() {
  const int indice = cboCATENFED->ListIndex();
  // Moves the key list along with the combo. The comparison here and the one in lstCATENFED_Click
  // stop the two from setting each other again once their indexes agree.
  if (lstCATENFED->ListIndex() != indice) lstCATENFED->SetListIndex(indice);
  cboCATDELMN->Clear();
  if (indice >= 0 && indice < lstCATENFED->ListCount())
    core::Llena_Lista_Campo(*cboCATDELMN,
                            QStringLiteral("SELECT ctdm_nomb FROM CATDELMN WHERE ctdm_enfe = ?"), 0,
                            {lstCATENFED->List(indice)});
  Escribe_Estado_Municipio_Modalidad();
}

void frmTabla4_5Pop::lstCATENFED_Click() {
  if (cboCATENFED->ListIndex() != lstCATENFED->ListIndex())
    cboCATENFED->SetListIndex(lstCATENFED->ListIndex());
}

// Reverse of Escribe_Estado_Municipio_Modalidad: "[Estado: Colima][Municipio:
// Manzanillo][Modalidad: En el sitio]" selects the state, the municipality and the first option in
// turn. The state has to come before the municipality, whose list depends on the chosen state.
void frmTabla4_5Pop::Lee_Estado_Municipio_Modalidad(const QString& texto) {
  // A piece of another label belongs to the list read last (the state list at first).
  int destino = 0;
  for (const core::PiezaEtiqueta& pieza : core::Lee_Piezas_Etiqueta(texto)) {
    if (pieza.etiqueta == QLatin1String("Estado:"))
      destino = 0;
    else if (pieza.etiqueta == QLatin1String("Municipio:"))
      destino = 1;
    else if (pieza.etiqueta == QLatin1String("Modalidad:"))
      destino = 2;
    if (destino == 0) {
      core::Selecciona_Elemento_Lista(*cboCATENFED, pieza.valor, false);
    } else if (destino == 1) {
      core::Selecciona_Elemento_Lista(*cboCATDELMN, pieza.valor, false);
    } else {
      const int opcion = int(kModalidades.indexOf(pieza.valor));
      for (int i = 0; i < 3; ++i)
        if (i == opcion) optMoTra[i]->SetValue(true);
    }
  }
}

void frmTabla4_5Pop::Escribe_Estado_Municipio_Modalidad() {
  if (fmeModTrat->isHidden()) return;
  QString lugar;
  if (cboCATENFED->ListIndex() >= 0 && cboCATDELMN->ListIndex() >= 0)
    lugar = QStringLiteral("[Estado: ") + cboCATENFED->Text().trimmed() + QStringLiteral("][Municipio: ") +
            cboCATDELMN->Text().trimmed() + QLatin1Char(']');
  QString modalidad;
  for (auto* opcion : optMoTra)
    if (opcion->Value()) modalidad = QStringLiteral("[Modalidad: ") + opcion->Caption() + QLatin1Char(']');
  // A place of treatment is written whole or not at all.
  Escribe_Celda(lugar.isEmpty() || modalidad.isEmpty() ? QString() : (lugar + modalidad).trimmed());
}

void frmTabla4_5Pop::optMoTra_KeyPress(int& KeyAscii) { Deja_Panel(*fmeModTrat, KeyAscii); }

// ---- Soil key --------------------------------------------------------------------------------

void frmTabla4_5Pop::Llena_Claves_Suelo() {
  core::Llena_Combo_Clave_Descripcion(*cboClveSuelo,
                                      QStringLiteral("SELECT ctcs_clve, ctcs_desc FROM CATCLSUET"), 0, 1);
  // Empties what an earlier cell left behind; Lee_Clave_Suelo returns early on an empty cell and
  // would not do it.
  txtOtroSuelo->SetText(QString());
}

void frmTabla4_5Pop::Lee_Clave_Suelo(const QString& texto) {
  if (texto.trimmed().isEmpty()) return;
  // Splits at the first colon, so a description may contain others: "R1: lodo: seco" gives "R1"
  // and "lodo: seco". A text without a colon, such as "S2", is all key with an empty description.
  const int dosPuntos = texto.indexOf(QLatin1Char(':'));
  const QString clave = (dosPuntos < 0 ? texto : texto.left(dosPuntos)).trimmed();
  const QString descripcion = dosPuntos < 0 ? QString() : texto.mid(dosPuntos + 1).trimmed();
  core::Selecciona_Elemento_Lista(*cboClveSuelo, clave, true);
  txtOtroSuelo->SetText(descripcion);
  // The text box's Tag keeps the description as last seen; the combo's Tag is filled while the
  // other soil is in use. txtOtroSuelo_Change compares against both to tell a first character from
  // a last deletion.
  txtOtroSuelo->SetTag(txtOtroSuelo->Text().trimmed());
  if (!descripcion.isEmpty()) cboClveSuelo->SetTag(clave);
}

void frmTabla4_5Pop::Escribe_Clave_Suelo() {
  if (fmeClveSuel->isHidden()) return;
  if (cboClveSuelo->ListIndex() < 0) {
    Escribe_Celda(QString());
    return;
  }
  const QString clave = Clave_Item(cboClveSuelo->Text());
  if (clave != kOtroSuelo) {
    // Without the flag, txtOtroSuelo_Change would see an emptied box whose Tag still has text,
    // take it for the user's deletion and drop the key just chosen.
    vaciando_ = true;
    txtOtroSuelo->SetText(QString());
    txtOtroSuelo->SetTag(QString());
    vaciando_ = false;
    cboClveSuelo->SetTag(QString());
    Escribe_Celda(clave);
    return;
  }
  cboClveSuelo->SetTag(kOtroSuelo);
  const QString descripcion = txtOtroSuelo->Text().trimmed();
  // The other soil counts only with its description: until one is typed the cell stays empty, and
  // "lodo" makes it "R1: lodo".
  Escribe_Celda(descripcion.isEmpty() ? QString() : kOtroSuelo + QStringLiteral(": ") + descripcion);
}

void frmTabla4_5Pop::cboClveSuelo_Click() {
  if (fmeClveSuel->isHidden()) return;
  Escribe_Clave_Suelo();
  if (cboClveSuelo->ListIndex() >= 0 && Clave_Item(cboClveSuelo->Text()) == kOtroSuelo)
    txtOtroSuelo->SetFocus();
}

void frmTabla4_5Pop::txtOtroSuelo_Change() {
  if (fmeClveSuel->isHidden() || vaciando_) return;
  const QString texto = txtOtroSuelo->Text().trimmed();
  // Tag still holds the text before this change, so an empty text with a filled Tag means the last
  // character was just deleted.
  if (texto.isEmpty() && !txtOtroSuelo->Tag().isEmpty()) {
    // The user took the description away: no other soil is chosen any more.
    cboClveSuelo->SetTag(QString());
    cboClveSuelo->SetListIndex(-1);
  } else if (!texto.isEmpty() && cboClveSuelo->Tag().isEmpty()) {
    // Typing with no other soil chosen selects R1 by itself. The Tag is set before the selection,
    // so a further character does not select again.
    cboClveSuelo->SetTag(kOtroSuelo);
    core::Selecciona_Elemento_Lista(*cboClveSuelo, kOtroSuelo, true);
  }
  Escribe_Clave_Suelo();
  txtOtroSuelo->SetTag(texto);
}

void frmTabla4_5Pop::txtOtroSuelo_KeyPress(int& KeyAscii) {
  if (!Deja_Panel(*fmeClveSuel, KeyAscii)) KeyAscii = core::Filtra_Caracter(KeyAscii, 4);
}

}  // namespace zqv::sec4
