/*
 * Runs the questionnaire as a state machine: answers live in opcion_, and optCUE_Click reacts to
 * each one by showing, moving and hiding question frames. Even options mean yes and the next odd
 * number means no to the same question. Options 0, 2, 10 and 12 can decide the category; the other
 * answers refine it and are also kept as letters in the str fields that go into the classification
 * row. Refresca rebuilds the section texts from the answers, so opcion_ must be up to date before
 * it is called. Prepara puts the form at its first question, and Reinicia returns it there.
 */
#include "classification/ReglasCuestionario.h"

#include "core/Configuracion.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"

namespace zqv::clasificacion {

namespace {

const QString kDatosRegistro = QStringLiteral(" Datos de Registro.");

// Ends each section name with a line break, which lets the purge split the text back into whole
// lines.
QString Linea(const char* texto) { return QString::fromUtf8(texto) + core::kSaltoLinea; }

}  // namespace

// Needs jurisdiction "E", the state edition and a MOSTRAR setting that is present. An absent or
// empty setting hides the section, as does "FALSE"; other text shows it.
bool Muestra_Seccion_Ruido() {
  const core::Globales& g = core::G();
  if (g.gsJurisdiccion != QLatin1String("E") || !g.gbEdicionEstatal) return false;
  const QString mostrar =
      core::Lee_Configuracion(QStringLiteral("[RUIDOYVIBRACIONES]"), QStringLiteral("MOSTRAR"));
  return !mostrar.isEmpty() && mostrar != QLatin1String("FALSE");
}

ReglasCuestionario::ReglasCuestionario() {
  // Design places; the rules move the frames from here.
  marcos[fmeCUE1] = {false, false, 240, 1140};
  // The values are Enabled, Visible, Left and Top. The first four frames share one place, so the
  // one being shown must have the others hidden first, which sDeshabilita does.
  marcos[fmeCUE2] = {false, false, 240, 1140};
  marcos[fmeCUE3] = {false, false, 240, 1140};
  marcos[fmeCUE4] = {false, false, 240, 1140};
  marcos[fmeCUE5] = {false, false, 10600, 1100};
  marcos[fraDar] = {false, false, 5400, 1100};
  marcos[fraGrp] = {false, false, 5400, 2650};
  marcos[frmRter] = {false, false, 5400, 3820};
  marcos[fraLau] = {false, false, 8980, 4900};
}

// A MuestraRuido function set by the owner takes precedence over the configuration. The result is
// not stored, so each call asks again.
bool ReglasCuestionario::Ruido() const { return MuestraRuido ? MuestraRuido() : Muestra_Seccion_Ruido(); }

// Clearing an answer runs no rules. Setting one that is already set does nothing either, which
// keeps a repeated selection from resetting later answers; Elige is the way to run the rules
// again.
void ReglasCuestionario::SetOpcion(int i, bool valor) {
  if (i < 0 || i >= kOpciones) return;
  if (!valor) {
    opcion_[i] = false;
    return;
  }
  if (opcion_[i]) return;
  opcion_[i] = true;
  // Flipping the lowest bit gives the other half of the pair: 4 and 5, or 12 and 13. Both flags
  // are settled before optCUE_Click, which reads them.
  opcion_[i ^ 1] = false;
  optCUE_Click(i);
}

void ReglasCuestionario::Elige(int i) {
  if (i < 0 || i >= kOpciones) return;
  opcion_[i] = true;
  opcion_[i ^ 1] = false;
  optCUE_Click(i);
}

void ReglasCuestionario::Muestra(MarcoPregunta m) {
  marcos[m].Enabled = true;
  marcos[m].Visible = true;
}

void ReglasCuestionario::Oculta(MarcoPregunta m) {
  marcos[m].Enabled = false;
  marcos[m].Visible = false;
}

// Clears the flags without running rules or touching the letters in the str fields. Indexes are
// not checked here, unlike in SetOpcion.
void ReglasCuestionario::Limpia(std::initializer_list<int> opciones) {
  for (int i : opciones) opcion_[i] = false;
}

// Empties what is displayed but leaves strAcumulaSecc and strSeccObligadas as they are.
void ReglasCuestionario::Borra_Resultado() {
  lblAcumulaSecc.Caption.clear();
  lblDatosReg.Caption.clear();
  lblSecRep.Caption.clear();
}

void ReglasCuestionario::Refresca(const QString& categoria) {
  // This call must come first, because it also sets strSeccObligadas, which is displayed two lines
  // below. Note the argument order: the 14/15 pair goes before 12/13.
  lblAcumulaSecc.Caption = vsValidaOpciones(categoria, opcion_[4], opcion_[5], opcion_[6], opcion_[7],
                                            opcion_[14], opcion_[15], opcion_[12], opcion_[13]);
  lblDatosReg.Caption = kDatosRegistro;
  lblSecRep.Caption = strSeccObligadas;
}

QString ReglasCuestionario::vsValidaOpciones(const QString& pstrSector1, bool pblnArSi, bool, bool pblnRpSi,
                                             bool, bool pblnRtSi, bool, bool pblnRp10tSi, bool) {
  if (pstrSector1 == QLatin1String("FFJF")) {
    QString s = Linea("Sección I y II.");
    if (pblnArSi) s += Linea("Sección III.");
    if (pblnRpSi) s += Linea("Sección 4.1.1");
    if (pblnRtSi) s += Linea("Sección 4.1.2");
    if (pblnRp10tSi) s += Linea("Sección 4.2.1 y 4.2.2");
    strAcumulaSecc = s;
  } else if (pstrSector1 == QLatin1String("MPGRP")) {
    QString s;
    if (pblnArSi) s += Linea("Sección III.");
    if (pblnRpSi) s += Linea("Sección 4.1.1");
    if (pblnRtSi) s += Linea("Sección 4.1.2");
    // Added whatever the answers are, because this category always reports these two tables; its
    // 12/13 answer is not consulted.
    s += Linea("Sección 4.2.1 y 4.2.2");
    strAcumulaSecc = s;
  } else if (pstrSector1 == QLatin1String("MRME_MRSU")) {
    QString s;
    if (pblnArSi) s += Linea("Sección III.");
    // Covers both tables in one line for this category, so the answers about 4.1.1 and 4.1.2 are
    // ignored.
    s += Linea("Sección 4.1.1 y 4.1.2");
    if (pblnRp10tSi) s += Linea("Sección 4.2.1");
    strAcumulaSecc = s;
  }
  strSeccObligadas = Ruido() ? QStringLiteral("Sección V") + core::kSaltoLinea + QStringLiteral("Sección VI")
                             : QStringLiteral("Sección V");
  return strAcumulaSecc;
}

// Hides eight frames but not fraLau, which Reinicia hides itself. Frames to be shown must be shown
// after this call.
void ReglasCuestionario::sDeshabilita() {
  for (MarcoPregunta m : {fmeCUE1, fmeCUE2, fraDar, fraGrp, frmRter, fmeCUE3, fmeCUE4, fmeCUE5}) Oculta(m);
}

void ReglasCuestionario::sDeshabilitaOptionB() {
  for (int i = 0; i <= 15; ++i) opcion_[i] = false;
}

// Leaves options 14 and 15 alone, unlike sDeshabilitaOptionB.
void ReglasCuestionario::sLimpiaOptionsB() {
  for (int i = 0; i <= 13; ++i) opcion_[i] = false;
}

// Starts at 1 so that answer 0 is kept.
void ReglasCuestionario::sPreparaCuestionario() {
  for (int i = 1; i <= 13; ++i) opcion_[i] = false;
}

// Changes the position only, never the visibility. The type is compared exactly, and an unknown
// one moves nothing.
void ReglasCuestionario::sUbicaFrames(const QString& pStrTipo, int pintNleft, int pintNtop) {
  MarcoPregunta m;
  if (pStrTipo == QLatin1String("AR"))
    m = fraDar;
  else if (pStrTipo == QLatin1String("PR"))
    m = fraGrp;
  else if (pStrTipo == QLatin1String("RT"))
    m = frmRter;
  else if (pStrTipo == QLatin1String("LAU"))
    m = fraLau;
  else if (pStrTipo == QLatin1String("RP10t"))
    m = fmeCUE5;
  else
    return;
  marcos[m].Left = pintNleft;
  marcos[m].Top = pintNtop;
}

// Options 4 and 6 are yes answers to questions asked within a category, so they never count as
// deciding one.
bool ReglasCuestionario::vsIndicador(int pintIndice) const {
  return Opcion(pintIndice) && pintIndice != 4 && pintIndice != 6;
}

// The first option in the list wins, so the order matters. With 0 and 12 both set, as when FFJF
// also answers yes to option 12, the result is 0 and the category stays FFJF. Gives -1 while
// nothing decides.
int ReglasCuestionario::Opcion_Decisiva() const {
  for (int c : {0, 2, 4, 6, 8, 10, 12})
    if (vsIndicador(c)) return c;
  return -1;
}

QString ReglasCuestionario::Categoria_De_Opcion(int opcion) {
  switch (opcion) {
    case 0:
      return QStringLiteral("FFJF");
    case 2:
      return QStringLiteral("MRME_MRSU");
    case 10:
      return QStringLiteral("MPGRP");
    case 12:
      return QStringLiteral("ND");
    default:
      return {};
  }
}

// The letters are cleared along with the flags because Construye_Fila reads the letters; one left
// over from an earlier report would put its columns in the new row. The first frame is shown last,
// as sDeshabilita hides it.
void ReglasCuestionario::Prepara() {
  sPreparaCuestionario();
  sDeshabilita();
  sDeshabilitaOptionB();
  for (QString* f : {&strFfjfAr, &strFfjfRp, &strFfjfRt, &strFfjfRp10, &strMrpAr, &strMrpRp10, &strGgrpAr,
                     &strGgrpRp, &strGgrpRt, &strNiRp})
    f->clear();
  Muestra(fmeCUE1);
}

// Picking an activity from the list counts as a yes to the first question. The frames go back to
// their usual places because other paths through the questionnaire move them.
void ReglasCuestionario::Actividad_Elegida(const QString& claveActividad) {
  strCaSsector = claveActividad;
  sUbicaFrames(QStringLiteral("AR"), 5400, 1100);
  sUbicaFrames(QStringLiteral("PR"), 5400, 2650);
  sUbicaFrames(QStringLiteral("RT"), 5400, 3820);
  sUbicaFrames(QStringLiteral("RP10t"), 10600, 1100);
  strFfjfRt.clear();
  strGgrpRt.clear();
  // Runs before the dependent answers are cleared and their frames shown. If answer 0 was already
  // set, no rules run here and the steps below do the work.
  SetOpcion(0, true);
  Limpia({4, 5, 6, 7, 12, 13});
  Muestra(fraDar);
  Muestra(fraGrp);
  Muestra(frmRter);
  if (strEnableSecRP == QLatin1String("TRUE")) Muestra(fmeCUE5);
  lblEtiqSsector.Visible = true;
  lblEtiqSsector.Enabled = true;
}

// Answer 0 stays set even though its follow-up frames are moved away, hidden and their answers
// cleared.
void ReglasCuestionario::Actividad_En_Blanco() {
  sUbicaFrames(QStringLiteral("AR"), 12360, 8640);
  sUbicaFrames(QStringLiteral("PR"), 10680, 8640);
  SetOpcion(0, true);
  Limpia({4, 5, 6, 7, 14, 15});
  Oculta(fraDar);
  Oculta(fraGrp);
  Oculta(frmRter);
  lblEtiqSsector.Caption.clear();
}

void ReglasCuestionario::Reinicia() {
  sDeshabilita();
  sDeshabilitaOptionB();
  Muestra(fmeCUE1);
  strAcumulaSecc.clear();
  strGuardaDatoAcumulado.clear();
  strAcumulaSecSinRt.clear();
  // Saving stays off until a later answer turns it on.
  btnGuardar = false;
  Oculta(fraLau);
  lblAcumulaSecc.Caption.clear();
  lblMuestra = {QString(), false, false};
  // FijaSector is an optional callback; without one the sector shown outside is simply not
  // updated.
  if (FijaSector) FijaSector(0);
}

// Each case leaves the form ready for the next question. The branches for shared questions test
// the category flags, so the same answer, such as 4, fills strFfjfAr, strMrpAr, strGgrpAr or
// strNiRp depending on what was chosen before.
void ReglasCuestionario::optCUE_Click(int Index) {
  const bool enableRP = strEnableSecRP == QLatin1String("TRUE");
  // With that setting at "FALSE", a no to the second question skips the fmeCUE4 question and goes
  // straight to the notice of case 11. Neither "TRUE" nor "FALSE" means no redirection, but
  // fmeCUE5 is not shown either.
  if (strEnableSecRP == QLatin1String("FALSE") && Index == 3) Index = 11;
  // The category tests read the answers as they stand at each step.
  auto ffjf = [this] { return opcion_[0]; };
  auto mrme = [this] { return opcion_[2]; };
  auto mpgrp = [this] { return opcion_[10]; };
  auto menos10 = [this] { return opcion_[12]; };
  // Taken after the redirection, which does not change it since 3 and 11 are both odd. Index 4
  // gives "S" and "Si", 5 gives "N" and "No".
  const bool si = Index % 2 == 0;
  const QString a = si ? QStringLiteral("S") : QStringLiteral("N");
  const QString sino = si ? QStringLiteral("Si") : QStringLiteral("No");

  switch (Index) {
    case 0:
      strCveClasif = QStringLiteral("FFJF");
      break;
    case 1:
      strCveClasif.clear();
      sDeshabilita();
      // Also clears the answer just clicked, so Opcion_Decisiva gives -1 until a later question
      // settles the category.
      sDeshabilitaOptionB();
      Muestra(fmeCUE2);
      marcos[fmeCUE2].Left = 240;
      marcos[fmeCUE2].Top = 1140;
      if (FijaSector) FijaSector(0);
      Limpia({0, 2, 3});
      strCveClasif.clear();
      Borra_Resultado();
      btnGuardar = false;
      break;
    case 2:
      Limpia({3});
      // Places the two follow-up frames of this category one under the other; fraGrp is not part
      // of its questions.
      sUbicaFrames(QStringLiteral("AR"), 5460, 1140);
      sUbicaFrames(QStringLiteral("RP10t"), 5460, 2700);
      Muestra(fraDar);
      if (enableRP) Muestra(fmeCUE5);
      strCveClasif = QStringLiteral("MRME_MRSU");
      Limpia({10, 11});
      break;
    case 3:
      sDeshabilita();
      sDeshabilitaOptionB();
      Muestra(fmeCUE4);
      marcos[fmeCUE4].Left = 240;
      marcos[fmeCUE4].Top = 1140;
      strCveClasif.clear();
      Borra_Resultado();
      btnGuardar = false;
      Limpia({10, 11});
      break;
    case 4:
    case 5:
      if (ffjf()) {
        Muestra(fraGrp);
        strFfjfAr = a;
        Refresca(QStringLiteral("FFJF"));
        btnGuardar = true;
        lblMuestra.Caption = QStringLiteral("ffjf   ") + sino;
      } else if (mrme()) {
        if (enableRP) Muestra(fmeCUE5);
        strMrpAr = a;
        // Cleared because this category does not ask the 6/7 question, so an answer left from
        // another path must not linger.
        Limpia({6, 7});
        Refresca(QStringLiteral("MRME_MRSU"));
        btnGuardar = true;
        lblMuestra.Caption = QStringLiteral("MRME_MRSU   ") + sino;
      } else if (mpgrp()) {
        strGgrpAr = a;
        Refresca(QStringLiteral("MPGRP"));
        btnGuardar = true;
        lblMuestra.Caption = QStringLiteral("Ggrp   ") + sino;
      } else if (menos10()) {
        strNiRp = a;
        btnGuardar = true;
        if (!si) lblMuestra.Caption = QStringLiteral("Ni   No");
      }
      break;
    case 6:
    case 7:
      if (ffjf()) {
        // A no leaves frmRter as it was; it does not hide it.
        if (si) Muestra(frmRter);
        strCveClasif = QStringLiteral("FFJF");
        strFfjfRp = a;
        Refresca(QStringLiteral("FFJF"));
        btnGuardar = true;
      } else if (mpgrp()) {
        strCveClasif = QStringLiteral("MPGRP");
        strGgrpRp = a;
        Refresca(QStringLiteral("MPGRP"));
        btnGuardar = true;
      }
      break;
    case 10:
      lblMuestra.Enabled = false;
      lblMuestra.Visible = false;
      // Clears the opposite answer, and the notice hidden just above belongs to that answer.
      // Saving is not enabled here but by the follow-up answers.
      Limpia({11});
      sUbicaFrames(QStringLiteral("AR"), 5460, 1140);
      sUbicaFrames(QStringLiteral("PR"), 5460, 2700);
      sUbicaFrames(QStringLiteral("RT"), 5460, 3850);
      Muestra(fraGrp);
      Muestra(fraDar);
      Muestra(frmRter);
      strCveClasif = QStringLiteral("MPGRP");
      Limpia({12, 13});
      break;
    case 11:
      // Removes the category and follow-up flags so that nothing decides a category while the
      // notice is shown.
      Limpia({0, 4, 5, 6, 7, 14, 15});
      Oculta(fraDar);
      Oculta(fraGrp);
      Oculta(frmRter);
      strCveClasif = QStringLiteral("ND");
      btnGuardar = false;
      lblMuestra.Enabled = true;
      lblMuestra.Visible = true;
      lblMuestraLeft = 5460;
      lblMuestraTop = 1140;
      lblMuestraWidth = 8795;
      lblMuestra.Caption = QStringLiteral("Usted no está obligado a presentar la Vormelia Estatal (ZQVE). ") +
                           core::kSaltoLinea + core::kSaltoLinea +
                           QStringLiteral(
                               "Comuniquese con la Autoridad Estatal que le corresponda para aclaraciones "
                               "y dudas. ");
      break;
    case 12:
    case 13:
      if (ffjf()) {
        strCveClasif = QStringLiteral("FFJF");
        if (si) {
          Muestra(fraDar);
          Muestra(fraGrp);
          Muestra(frmRter);
        }
        strFfjfRp10 = a;
        Refresca(QStringLiteral("FFJF"));
        btnGuardar = true;
      }
      // A test of its own rather than an else; the category flags are read again after the first
      // branch.
      if (mrme()) {
        strCveClasif = QStringLiteral("MRME_MRSU");
        strMrpRp10 = a;
        Limpia({6, 7});
        Refresca(QStringLiteral("MRME_MRSU"));
        btnGuardar = true;
      }
      break;
    case 14:
    case 15: {
      // A no is stored as an empty text here, not "N". Construye_Fila looks for "S" alone, so both
      // have the same effect.
      const QString t = si ? QStringLiteral("S") : QString();
      if (ffjf()) {
        strCveClasif = QStringLiteral("FFJF");
        Refresca(QStringLiteral("FFJF"));
        strFfjfRt = t;
        // The two letters exclude each other: whichever category is active clears the one of the
        // other.
        strGgrpRt.clear();
        if (enableRP) {
          Muestra(fmeCUE5);
          // Puts the frame back at its design place, since case 2 moves it to 5460, 2700.
          marcos[fmeCUE5].Left = 10600;
          marcos[fmeCUE5].Top = 1100;
        }
        btnGuardar = true;
      } else if (mpgrp()) {
        strCveClasif = QStringLiteral("MPGRP");
        Refresca(QStringLiteral("MPGRP"));
        strGgrpRt = t;
        strFfjfRt.clear();
        btnGuardar = true;
      } else {
        lblDatosReg.Caption = kDatosRegistro;
        lblAcumulaSecc.Caption.clear();
        lblSecRep.Caption = strSeccObligadas;
        btnGuardar = true;
      }
      break;
    }
    case 16:
      lblAcumulaSecc.Caption = QStringLiteral("Complete el cuestionario que aparece en la parte superior.");
      lblEtiqSsector.Caption = QStringLiteral("8");
      if (FijaSector) FijaSector(8);
      strCaSsector = QStringLiteral("ZZ");
      strCveClasif = QStringLiteral("Ffjf");
      // May call this method again with Index 0, which happens when that answer was not yet set.
      // The follow-up answers are cleared only after that.
      SetOpcion(0, true);
      // Stacks the three frames at left 8980, above the design place of fraLau at top 4900.
      sUbicaFrames(QStringLiteral("AR"), 8980, 1140);
      sUbicaFrames(QStringLiteral("PR"), 8980, 2490);
      sUbicaFrames(QStringLiteral("RT"), 8980, 3430);
      strFfjfRt.clear();
      strGgrpRt.clear();
      Limpia({4, 5, 6, 7, 14, 15});
      Muestra(fraDar);
      Muestra(fraGrp);
      Muestra(frmRter);
      lblEtiqSsector.Visible = false;
      lblMuestra = {QString(), false, false};
      break;
    case 17:
      // Options 12 and 13 are left out on purpose of this list, because the text below is chosen
      // from them.
      Limpia({4, 5, 6, 7, 14, 15});
      Oculta(fraDar);
      Oculta(fraGrp);
      Oculta(frmRter);
      strCveClasif = QStringLiteral("ND");
      strNiRp = QStringLiteral("N");
      lblDatosReg.Caption.clear();
      lblSecRep.Caption.clear();
      // With neither 13 nor 12 set, the section label keeps its earlier text; the notice in
      // lblMuestra is shown in all cases.
      if (opcion_[13])
        lblAcumulaSecc.Caption = QStringLiteral("Usted no esta obligado a reportar la ZQV.");
      else if (opcion_[12])
        lblAcumulaSecc.Caption = QStringLiteral(
            "Verificar con la Delegación, ya que si es el 2º año que reporta más de 10 tons. deberá de "
            "reportarla "
            "como un MPGRP.");
      btnGuardar = false;
      lblMuestra.Enabled = true;
      lblMuestra.Visible = true;
      lblMuestra.Caption = QStringLiteral(
          "Comuniquese a la Delegación correspondiente en KAMBIROT, ya que no se identifica la obligación de "
          "presentar "
          "la ZQV.");
      break;
    default:  // 8 and 9 answer a question that is never asked
      break;
  }
}

}  // namespace zqv::clasificacion
