/*
 * Lets the user edit the chimney record of one diagram process in eight boxes whose index ties
 * together label, input rule and record field. Loading turns the number in gsSeleccion[0] into the
 * stored process key, fills the list of generation points and shows the record. Box 1 is filled by
 * picking: when it gets the focus, a list opens with its numbers marked, and each pick rewrites
 * the box. Keys are filtered while typing and texts are checked on leaving a box, but the refusal
 * that stops a save comes from the storing call, as an exception.
 */
#include "sections/sec2/equipos/frmSec1_1Pop2_12.h"

#include <QRegularExpression>
#include <stdexcept>

#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "sections/sec2/equipos/DialogosDiagrama.h"
#include "sections/sec2/equipos/datos/ChimeneaEmisionProceso.h"
#include "sections/sec2/equipos/datos/EquipoProceso.h"

namespace zqv::sec2 {

namespace {

using core::G;

// The position is the box index used throughout: 0 is free text, 1 the list of points, 2 to 4
// plain numbers, and 5 to 7 numbers that may also be NA or ND.
const char* const kEtiquetas[8] = {"Ducto o chimenea",
                                   "Punto(s) de generación relacionado(s)",
                                   "Altura (m)",
                                   "Altura(m)",
                                   "Diámetro interior o diámetro equivalente",
                                   "Velocidad de foujo de gases (m/s)",
                                   "Gasto volumétrico (m³/min)",
                                   "Teperatura de gases de salida (°C)"};

// Tells whether a box may keep its text. Box 0 takes anything, and empty is accepted everywhere.
// The others take digits, dots and commas, which also covers a list of points such as "3,7". From
// box 5 on, N, NA and ND pass in either case: "nd" is accepted in box 6 and refused in box 1.
bool Texto_Permitido(int caja, const QString& t) {
  if (caja == 0 || t.isEmpty()) return true;
  static const QRegularExpression kNumerico(QStringLiteral("^[0-9.,]*$"));
  if (kNumerico.match(t).hasMatch()) return true;
  if (caja < 5) return false;
  const QString m = t.toUpper();
  return m == QLatin1String("N") || m == QLatin1String("NA") || m == QLatin1String("ND");
}

}  // namespace

frmSec1_1Pop2_12::frmSec1_1Pop2_12() : Forma(QStringLiteral("frmSec1_1Pop2_12"), true) {
  using namespace zqv::ui;
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { Guarda_Datos_Chimenea(); });
  SetCaption(QStringLiteral("Sección 2.1.2"));
  // Rows are 420 apart, so box 7 starts at 3060 and ends at 3345, above the buttons at 3540.
  for (int i = 0; i < 8; ++i) {
    lblDato[i] = new Label(this, QStringLiteral("lblDato"), QString::fromUtf8(kEtiquetas[i]));
    lblDato[i]->SetIndex(i);
    lblDato[i]->Move(120, 120 + i * 420, 2000, 375);
    lblDato[i]->setWordWrap(true);
    txtDato[i] = new TextBox(this, QStringLiteral("txtDato"));
    txtDato[i]->SetIndex(i);
    txtDato[i]->Move(2160, 120 + i * 420, 1440, 285);
    // The heights and the diameter are numbers, read as the grids read them.
    if (i >= 2 && i <= 4) {
      core::Ata_Caja_Numero(*txtDato[i], core::ReglaNumero{});
    } else {
      // The index is captured by value because the handlers run long after the loop variable is
      // gone.
      connect(txtDato[i], &TextBox::KeyPress, this, [this, i](int& k) { txtDato_KeyPress(i, k); });
      connect(txtDato[i], &TextBox::LostFocus, this, [this, i] { txtDato_LostFocus(i); });
    }
    connect(txtDato[i], &TextBox::GotFocus, this, [this, i] { txtDato_GotFocus(i); });
  }
  lstPGENER = new ListBox(this, QStringLiteral("lstPGENER"), vbListBoxStandard, 2);
  // The list opens at 960, just below box 1, which ends at 825, so the numbers stay in sight while
  // picking. It covers boxes 2 to 6 meanwhile, which is why it hides again on losing the focus.
  lstPGENER->Move(120, 960, 3480, 1800);
  lstPGENER->hide();
  // The button pictures carry their words.
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(300, 3540, 1455, 495);
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  cmdCerrar->Move(1980, 3540, 1455, 495);
  connect(cmdGuardar, &CommandButton::Click, this, &frmSec1_1Pop2_12::Guarda_Datos_Chimenea);
  connect(cmdCerrar, &CommandButton::Click, this, [this] { Unload(); });
  connect(lstPGENER, &ListBox::Click, this, &frmSec1_1Pop2_12::lstPGENER_Click);
  connect(lstPGENER, &ListBox::LostFocus, lstPGENER, [this] { lstPGENER->hide(); });
}

// Without a number the dialog closes silently; with one that has no stored process it asks for the
// diagram to be saved first. The list is filled before the record is shown, and the snapshot is
// taken last so that loaded values do not count as edits.
void frmSec1_1Pop2_12::Form_Load() {
  core::Globales& g = G();
  const QString numero = g.gsSeleccion[0].trimmed();
  if (numero.isEmpty()) {
    Unload();
    return;
  }
  proceso_ = Proceso_De_Numero(g.gdbBase, g.gsReporte[0], numero);
  g.gsSeleccion[0].clear();
  // A process drawn but not stored has no rows to hang on it.
  if (proceso_.isEmpty()) {
    ui::MsgBox(QStringLiteral("Salve las actuales modificaciones del diagrama de operación y funcionamiento"),
               ui::vbInformation, QStringLiteral("Salvar el diagrama antes de continuar"));
    Unload();
    return;
  }
  core::Configura_Botones_Forma(*this, 0);
  Coloca_Junto_Al_Diagrama(*this, 3810, 4545);
  // Offers the processes of this report whose prco_temis is 'C'. Columns 0 and 2 give the shown
  // number and the name; the report key goes in as a bound parameter.
  core::Llena_Combo_Clave_Descripcion(
      *lstPGENER,
      QStringLiteral(
          "SELECT DESCPRO.depro_subn, PROCOM.prco_ptem, DESCPRO.depro_nomb FROM DESCPRO, PROCOM WHERE "
          "DESCPRO.depro_ptem = PROCOM.prco_ptem AND PROCOM.prco_temis = 'C' AND DESCPRO.depro_clve_sis = ? "
          "AND PROCOM.prco_clve_sis = DESCPRO.depro_clve_sis"),
      0, 2, {g.gsReporte[0].trimmed()});
  Muestra_Datos_Chimenea();
  cambios_.Toma_Guardado();
}

void frmSec1_1Pop2_12::Limpia_Controles() {
  for (ui::TextBox* t : txtDato) t->SetText(QString());
  // The list is hidden before its marks are removed, because lstPGENER_Click ignores a hidden list
  // and so cannot rewrite box 1 meanwhile.
  lstPGENER->hide();
  for (int i = 0; i < lstPGENER->ListCount(); ++i) lstPGENER->SetSelected(i, false);
}

void frmSec1_1Pop2_12::Muestra_Datos_Chimenea() {
  const core::LlenadoEntero llenado(*this);
  Limpia_Controles();
  core::Globales& g = G();
  const auto c = Lee_Chimenea_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt());
  if (!c) return;
  // The values follow the box order of kEtiquetas. The points are joined with commas, so 3 and 7
  // are shown as "3,7", the form that the save splits again.
  const QString valores[8] = {c->nombre,   c->puntos.join(u','), c->altura, c->alturaPert,
                              c->diametro, c->velocidad,         c->gasto,  c->temperatura};
  for (int i = 0; i < 8; ++i) txtDato[i]->SetText(valores[i]);
}

// Gathers the boxes and stores them. Number texts are passed on as typed, leaving their check to
// the storing call.
void frmSec1_1Pop2_12::Guarda_Datos_Chimenea() {
  ChimeneaProceso c;
  c.nombre = txtDato[0]->Text().trimmed();
  // Blanks around each number are dropped, so "3, 7" gives 3 and 7. An empty box yields a single
  // empty entry, as split keeps empty parts.
  for (const QString& p : txtDato[1]->Text().split(u',')) c.puntos << p.trimmed();
  c.altura = txtDato[2]->Text();
  c.alturaPert = txtDato[3]->Text();
  c.diametro = txtDato[4]->Text();
  c.velocidad = txtDato[5]->Text();
  c.gasto = txtDato[6]->Text();
  c.temperatura = txtDato[7]->Text();
  core::Globales& g = G();
  try {
    Guarda_Chimenea_Proceso(g.gdbBase, g.gsReporte[0], proceso_.toInt(), c);
  } catch (const std::invalid_argument& e) {
    ui::MsgBox(QString::fromStdString(e.what()) + QStringLiteral("\r\nNo se guardó ningún cambio."),
               ui::vbExclamation, QStringLiteral("Verifique la información"));
    // Leaves the snapshot as it was, so the refused edits are still pending on closing.
    return;
  }
  cambios_.Toma_Guardado();
}

// Marks in the list the points written in box 1. Whole codes are compared, so a 1 in the box does
// not mark entry 12. Entries without a blank are skipped, having no code apart from a description.
void frmSec1_1Pop2_12::Marca_Puntos_Generacion() {
  QStringList puntos;
  for (const QString& p : txtDato[1]->Text().split(u',')) puntos << p.trimmed();
  for (int i = 0; i < lstPGENER->ListCount(); ++i) {
    const QString item = lstPGENER->List(i);
    if (!item.contains(u' ')) continue;
    lstPGENER->SetSelected(i, puntos.contains(core::Codigo_De_Elemento(item)));
  }
}

// Narrows the typed keys by box: letters for the name, digits with comma and dot for the rest,
// plus N, A and D from box 5 on so that NA and ND can be written. Boxes 2 to 4 do not come here,
// as Ata_Caja_Numero handles them.
void frmSec1_1Pop2_12::txtDato_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == 8 || KeyAscii == 13) return;
  QString validos = QStringLiteral("1234567890,.");
  if (Index == 0) validos = QStringLiteral(" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚ.&");
  if (Index >= 5) validos += QStringLiteral("NAD");
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, validos);
}

void frmSec1_1Pop2_12::txtDato_LostFocus(int Index) {
  // A text the box does not take is told and kept for the user to mend, never emptied.
  const QString texto = txtDato[Index]->Text().trimmed();
  if (Texto_Permitido(Index, texto)) return;
  // Both values go into one arg call, so a "%2" inside the user's own text is not taken for the
  // second placeholder. The mention of NA and ND appears only for the boxes that accept them.
  ui::MsgBox(QStringLiteral("\"%1\": escriba un número%2.").arg(texto, Index >= 5 ? QStringLiteral(", NA o ND") : QString()),
             ui::vbExclamation, core::kTituloCantidad);
}

void frmSec1_1Pop2_12::txtDato_GotFocus(int Index) {
  if (Index != 1) return;
  // Marking is done while the list is still hidden: its Click handler then returns at once and
  // cannot overwrite the box from a half-marked list.
  Marca_Puntos_Generacion();
  lstPGENER->show();
  lstPGENER->SetFocus();
}

// Rewrites box 1 from all the marked entries, in list order rather than in the order of picking:
// if 3 stands before 7 in the list, choosing 7 and then 3 gives "3,7". With nothing marked the box
// ends up empty.
void frmSec1_1Pop2_12::lstPGENER_Click() {
  if (lstPGENER->isHidden()) return;
  // The box holds shown numbers only, so a pick writes the chosen entries' numbers.
  QStringList numeros;
  for (int i = 0; i < lstPGENER->ListCount(); ++i)
    if (lstPGENER->Selected(i)) numeros << core::Codigo_De_Elemento(lstPGENER->List(i));
  txtDato[1]->SetText(numeros.join(u','));
}

}  // namespace zqv::sec2
