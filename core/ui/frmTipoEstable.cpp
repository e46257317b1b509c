/*
 * Leads the user through four stacked panels, one visible at a time, and may fill a box on another
 * form at the end. The constructor builds the panels and connects their buttons; Form_Load offers
 * all the options again and shows panel 1. The button handlers read the chosen option and pass the
 * next step to Muestra_Panel, while tipoPreguntado_ carries the choice from panel 1 to panel 4.
 * There a "Si" writes to the registration page and closes the dialog, and a "No" withdraws that
 * choice and goes back to panel 1.
 */
#include "core/ui/frmTipoEstable.h"

#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::core {

namespace {

using namespace zqv::ui;

// Texts of the program's string table that this dialog shows.
const QString kDatoObligatorio = QStringLiteral(
    "Dato obligatorio, deberá de reportar el número de LAU o LF, en el caso de que este tramitando "
    "cualquiera "
    "de estas licencias, escriba en este espacio 'En trámite'");  // 140
// Shown on panel 4 when tipoPreguntado_ is 1; the next question is the one for 2.
const QString kPreguntaResiduos =
    QStringLiteral("¿Va a reportar la generación anual de residuos peligrosos?");  // 145
const QString kPreguntaDescargas = QStringLiteral(
    "¿Va a reportar la descarga a un rio, mar, lago, oceano, barranca o cuaquier otro cuerpo receptor, "
    "considerado como propiedad de la nación?");  // 146

constexpr int kAnchoTipoEstable = 5565;
constexpr int kAltoTipoEstable = 3780;
// Design size, before the dialog settles at its working size.
constexpr int kAnchoDisenoTipoEstable = 6000;
constexpr int kAltoDiseno = 4200;

constexpr int kMargen = 240;
constexpr int kAnchoPanel = 5325;
constexpr int kAltoPanel = 3300;
constexpr int kAltoOpcion = 495;

// The four frames share a name and a position and differ by their index, 1 to 4. They cover one
// another, so Muestra_Panel must leave just one visible.
Frame* Panel(QWidget* forma, int numero) {
  auto* f = new Frame(forma, QStringLiteral("fraPanel"));
  f->SetIndex(numero);
  f->SetBorderStyle(0);
  f->Move(0, 0, kAnchoPanel, kAltoPanel);
  return f;
}

// The width leaves kMargen on both sides: 5325 - 480 = 4845, from 240 to 5085.
Label* Pregunta(Frame* panel, int numero, const QString& texto, int alto) {
  auto* l = new Label(panel, QStringLiteral("lblPregunta"), texto);
  l->SetIndex(numero);
  l->SetWordWrap(true);
  l->Move(kMargen, kMargen, kAnchoPanel - 2 * kMargen, alto);
  return l;
}

// Indented 240 further than the question but ending at the same right edge: it starts at 480 and
// is 4605 wide, which gives 5085 again. The caller supplies the top.
OptionButton* Opcion(Frame* panel, const QString& nombre, int indice, const QString& texto, int top) {
  auto* o = new OptionButton(panel, nombre, texto);
  o->SetIndex(indice);
  o->Move(kMargen + 240, top, kAnchoPanel - 2 * kMargen - 240, kAltoOpcion);
  return o;
}

// Placed from the bottom right corner inwards: left 5325 - 240 - 1455 = 3630, top 3300 - 240 - 420
// = 2640. Options on the same panel have to end above 2640.
CommandButton* Boton(Frame* panel, const QString& nombre, const QString& texto) {
  auto* b = new CommandButton(panel, nombre, texto);
  b->Move(kAnchoPanel - kMargen - 1455, kAltoPanel - kMargen - 420, 1455, 420);
  return b;
}

}  // namespace

frmTipoEstable::frmTipoEstable(QWidget* parent) : Forma(QStringLiteral("frmTipoEstable"), false, parent) {
  SetCaption(QStringLiteral("Jurísdicción del establecimiento"));
  // Panels are numbered from 1 and the array from 0. They are made first because the controls
  // below take them as parents.
  for (int p = 1; p <= 4; ++p) paneles_[p - 1] = Panel(this, p);

  preguntas_[0] = Pregunta(fraPanel(1), 1, QStringLiteral("Su establecimiento es:"), 375);
  const QString tipos[] = {
      QStringLiteral("Establecimiento de jurisdicción federal en materia de atmósfera."),
      QStringLiteral("Establecimiento generador de residuos peligrosos"),
      QStringLiteral("Establecimiento que descarga a cuerpos receptores que son aguas nacionales")};
  // The tops are 720, 1275 and 1830, so the last option ends at 2325, above the button. The order
  // matters: cmdSiguiente4_Click uses tipoPreguntado_ as an index into this array.
  for (int i = 0; i < 3; ++i)
    optTipoEstable_[i] =
        Opcion(fraPanel(1), QStringLiteral("optTipoEstable"), i, tipos[i], 720 + i * (kAltoOpcion + 60));
  siguientes_[0] = Boton(fraPanel(1), QStringLiteral("cmdSiguiente"), QStringLiteral("&Siguiente>>"));

  preguntas_[1] =
      Pregunta(fraPanel(2), 2,
               QStringLiteral(
                   "¿La KAMBIROT le ha otorgado una licencia de funcionamiento o licencia ambiental única?"),
               735);
  optSINO_[0] = Opcion(fraPanel(2), QStringLiteral("optSINO"), 0, QStringLiteral("Si"), 1200);
  optSINO_[1] =
      Opcion(fraPanel(2), QStringLiteral("optSINO"), 1, QStringLiteral("No"), 1200 + kAltoOpcion + 60);
  siguientes_[1] = Boton(fraPanel(2), QStringLiteral("cmdSiguiente"), QStringLiteral("&Siguiente>>"));

  preguntas_[2] = Pregunta(fraPanel(3), 3, kDatoObligatorio, 1695);
  cmdCerrar_ = Boton(fraPanel(3), QStringLiteral("cmdCerrar"), QStringLiteral("&Cerrar"));

  // Left without text here, because the question depends on the choice made on panel 1;
  // Muestra_Panel supplies it.
  preguntas_[3] = Pregunta(fraPanel(4), 4, QString(), 975);
  optConfirmar_[0] = Opcion(fraPanel(4), QStringLiteral("optConfirmar"), 0, QStringLiteral("Si"), 1440);
  optConfirmar_[1] =
      Opcion(fraPanel(4), QStringLiteral("optConfirmar"), 1, QStringLiteral("No"), 1440 + kAltoOpcion + 60);
  siguientes_[3] = Boton(fraPanel(4), QStringLiteral("cmdSiguiente"), QStringLiteral("&Siguiente>>"));

  // Panel 3 has cmdCerrar_ instead, so siguientes_[2] stays null and must be left out of this loop
  // and of the connections.
  for (int p : {1, 2, 4}) cmdSiguiente(p)->SetIndex(p);
  connect(cmdSiguiente(1), &CommandButton::Click, this, &frmTipoEstable::cmdSiguiente1_Click);
  connect(cmdSiguiente(2), &CommandButton::Click, this, &frmTipoEstable::cmdSiguiente2_Click);
  connect(cmdSiguiente(4), &CommandButton::Click, this, &frmTipoEstable::cmdSiguiente4_Click);
  connect(cmdCerrar_, &CommandButton::Click, this, &frmTipoEstable::cmdCerrar_Click);
}

void frmTipoEstable::Form_Load() {
  SetIcon(Icono_Recurso(1));
  // Centring happens at the design size and the working size is set afterwards; swapping the two
  // would centre a different rectangle.
  Move(Left(), Top(), kAnchoDisenoTipoEstable, kAltoDiseno);
  Centra_Forma(*this);
  SetWidth(kAnchoTipoEstable);
  SetHeight(kAltoTipoEstable);
  // A reload starts the questionnaire afresh, every kind of establishment offered again.
  for (OptionButton* o : optTipoEstable_) {
    o->SetVisible(true);
    o->SetEnabled(true);
  }
  tipoPreguntado_ = 0;
  Muestra_Panel(1);
}

// Every change of step goes through here, so panelActual_ and the visible frame stay in agreement.
// Answers are cleared on entry, which means a step that is revisited has to be answered again.
void frmTipoEstable::Muestra_Panel(int panel) {
  panelActual_ = panel;
  for (int p = 1; p <= 4; ++p) fraPanel(p)->SetVisible(p == panel);
  // Generic because the option arrays differ in length, three in one case and two in the others.
  auto limpia = [](auto& opciones) {
    for (OptionButton* o : opciones) o->SetValue(false);
  };
  switch (panel) {
    case 1:
      limpia(optTipoEstable_);
      if (optTipoEstable(0)->Visible() && optTipoEstable(0)->Enabled()) optTipoEstable(0)->SetFocus();
      break;
    case 2:
      limpia(optSINO_);
      optSINO(0)->SetFocus();
      break;
    case 3:
      cmdCerrar_->SetFocus();
      break;
    case 4:
      // A "No" left chosen from the other question would send the user straight back.
      limpia(optConfirmar_);
      // Reads tipoPreguntado_, so callers have to set it before asking for panel 4.
      lblPregunta(4)->SetCaption(tipoPreguntado_ == 1 ? kPreguntaResiduos : kPreguntaDescargas);
      optConfirmar(0)->SetFocus();
      break;
  }
}

// The first option leads to the licence question, the other two to panel 4 with their own index
// stored. With nothing chosen the step stays and a message asks for a choice.
void frmTipoEstable::cmdSiguiente1_Click() {
  if (optTipoEstable(0)->Value()) {
    Muestra_Panel(2);
  } else if (optTipoEstable(1)->Value()) {
    tipoPreguntado_ = 1;
    Muestra_Panel(4);
  } else if (optTipoEstable(2)->Value()) {
    tipoPreguntado_ = 2;
    Muestra_Panel(4);
  } else {
    MsgBox(QStringLiteral("Seleccione una de las opciones"), vbInformation);
  }
}

// With neither answer chosen the click does nothing. A "No" returns to panel 1 with the first
// option still offered, unlike a "No" on panel 4, which hides the option it came from.
void frmTipoEstable::cmdSiguiente2_Click() {
  if (optSINO(0)->Value()) {
    Muestra_Panel(3);
  } else if (optSINO(1)->Value()) {
    optTipoEstable(0)->SetVisible(true);
    optTipoEstable(0)->SetEnabled(true);
    Muestra_Panel(1);
  }
}

void frmTipoEstable::cmdSiguiente4_Click() {
  if (optConfirmar(0)->Value()) {
    Marca_Licencia_No_Aplica();
  } else if (optConfirmar(1)->Value()) {
    // That kind of establishment is ruled out: the user picks another.
    OptionButton* descartada = optTipoEstable(tipoPreguntado_);
    // With tipoPreguntado_ at 2 the third option disappears. It stays hidden through later visits
    // to panel 1, until Form_Load restores it.
    descartada->SetVisible(false);
    descartada->SetEnabled(false);
    Muestra_Panel(1);
  }
}

// Leaves the licence box untouched, since the user has to type the number or text there.
void frmTipoEstable::cmdCerrar_Click() { Unload(); }

void frmTipoEstable::Marca_Licencia_No_Aplica() {
  // The registration page is reached by name, as it is the one that opened this dialog.
  Forma* registro = Forms::Busca(QStringLiteral("frm_reg1"));
  // Either lookup may yield null; the dialog then closes without writing anything.
  TextBox* licencia = registro ? registro->findChild<TextBox*>(QStringLiteral("txtNlfu")) : nullptr;
  if (licencia) licencia->SetText(QStringLiteral("No aplica"));
  // The dialog is hidden before the focus goes to the page, and Unload comes last so that no
  // member is used after it.
  Hide();
  if (registro) registro->SetFocus();
  Unload();
}

}  // namespace zqv::core
