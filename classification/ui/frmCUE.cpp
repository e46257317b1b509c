/*
 * Runs the classification questionnaire as a thin layer over `reglas`. The constructor builds the
 * controls in code; after that a user choice goes to a handler, the handler hands it to the rules
 * or reloads a list, and Refleja copies the resulting rule state back to the controls. Guarda
 * turns that state into one DatosGuardado, which Guarda_Clasificacion stores, and only then
 * refreshes the shared activity and the baseline used to detect unsaved answers. Code that changes
 * `reglas` must call Refleja afterwards, because Guarda reads some of its data from the labels.
 */
#include "classification/ui/frmCUE.h"

#include <QFont>
#include <QPointer>
#include <algorithm>

#include "catalogue/frmMenu2.h"
#include "classification/GuardaClasificacion.h"
#include "classification/ui/ImagenesClasificacion.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/LetraPredeterminada.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::clasificacion {

namespace {

// Same units as the Move calls. The two side widths serve the larger question frames; fmeCUE5 and
// fraLau pass their own narrower widths instead.
constexpr int kAnchoForma = 13200;
constexpr int kAltoForma = 8700;
constexpr int kAnchoIzquierda = 5000;
constexpr int kAnchoDerecha = 5000;

// The text wraps inside the given box, so `alto` has to leave room for the wrapped lines: a longer
// question needs a larger value here and lower answers in its frame.
ui::Label* EtiquetaCUE(QWidget* padre, const char* nombre, const QString& texto, int left, int top, int ancho,
                    int alto, bool negrita = false) {
  auto* l = new ui::Label(padre, QString::fromLatin1(nombre), texto);
  l->SetWordWrap(true);
  l->Move(left, top, ancho, alto);
  if (negrita) l->setFont(ui::Letra_Formas(8, true));
  return l;
}

}  // namespace

frmCUE::frmCUE() : Forma(QStringLiteral("frmCUE"), true) {
  SetCaption(QStringLiteral("Clasificación del establecimiento"));
  // When the window goes with unsaved changes, the save runs through Guarda(true), which reports a
  // refusal by returning false and does not call Cierra, since a close is already under way.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { Guarda(true); });
  Crea_Controles();
  // Lets the rules move the sector list without knowing the window. The number is a list position,
  // not a sector code. It is set after Crea_Controles because the lambda uses cmbSector.
  reglas.FijaSector = [this](int n) { cmbSector->SetListIndex(n); };
}

// Builds a question frame hidden, at the place the rules hold for it, and Refleja later decides
// whether it shows. The question gets a margin of 120 on both sides, so a frame 5000 wide holds a
// label 4760 wide.
ui::Frame* frmCUE::Crea_Marco(MarcoPregunta m, const char* nombre, int ancho, int alto,
                              const char* nombrePregunta, const QString& pregunta, int altoPregunta) {
  auto* f = new ui::Frame(this, QString::fromLatin1(nombre));
  const EstadoMarco& e = reglas.marcos[m];
  f->Move(e.Left, e.Top, ancho, alto);
  f->setVisible(false);
  EtiquetaCUE(f, nombrePregunta, pregunta, 120, 180, ancho - 240, altoPregunta, true);
  // Refleja walks the whole `marco` array without a null check, so a new MarcoPregunta value needs
  // its own Crea_Marco call.
  marco[m] = f;
  return f;
}

// `indice` is the answer's number in `reglas` as well as its slot in optCUE, so the two must stay
// in step. The label takes its width from the frame, which must already be sized: 5000 gives 4320,
// running from 560 to 4880 and leaving 120 free on the right.
void frmCUE::Crea_Respuesta(ui::Frame* f, int indice, int top, const char* nombreEtiqueta,
                            const QString& texto, int alto) {
  auto* o = new ui::OptionButton(f, QStringLiteral("optCUE"));
  o->SetIndex(indice);
  o->Move(240, top, 255, 255);
  optCUE[indice] = o;
  connect(o, &ui::OptionButton::Click, this, [this, indice] { optCUE_Click(indice); });
  EtiquetaCUE(f, nombreEtiqueta, texto, 560, top, f->Width() - 680, alto);
}

// Uses two consecutive answer numbers, `indice` for yes and `indice + 1` for no. Both are first
// created at the left edge by Crea_Respuesta, then the second button and its label are moved
// right.
void frmCUE::Crea_Si_No(ui::Frame* f, int indice, int top, const char* etiquetaSi, const char* etiquetaNo,
                        int izquierdaNo, int anchoNo) {
  Crea_Respuesta(f, indice, top, etiquetaSi, QStringLiteral("Si."));
  Crea_Respuesta(f, indice + 1, top, etiquetaNo, QStringLiteral("No."));
  // The two answers share a line.
  optCUE[indice + 1]->SetLeft(izquierdaNo);
  // Crea_Respuesta keeps no pointer to the label, so it is found again by object name; the name
  // must therefore be unique within the frame. With the default position of 2000 the text starts
  // at 2320.
  if (auto* no = f->findChild<ui::Label*>(QString::fromLatin1(etiquetaNo)))
    no->Move(izquierdaNo + 320, top, anchoNo, 300);
}

// Answer numbers follow the rules and not the order of creation: the frames use 0-1, 2-3, 8-9,
// 10-11, 12-13, 4-5, 6-7, 14-15 and 16-17. Renumbering an answer here without changing
// ReglasCuestionario would send clicks to the wrong rule.
void frmCUE::Crea_Controles() {
  Move(0, 0, kAnchoForma, kAltoForma);
  imgLogo = new ui::Image(this, QStringLiteral("imgLogo"));
  imgLogo->Move(120, 120, 2295, 735);
  const char* cabeceras[] = {"VORMELIA", "PARA ESTABLECIMIENTOS INDUSTRIALES DE",
                             "JURISDICCIÓN FEDERAL DURANTE EL AÑO"};
  for (int i = 0; i < 3; ++i) {
    auto* l = new ui::Label(this, QStringLiteral("lblCabecera"), QString::fromUtf8(cabeceras[i]));
    l->SetIndex(i);
    l->setFont(ui::Letra_Formas(11.25, true));
    l->SetAlignment(2);
    l->Move(2520, 90 + i * 300, 7080, 300);
    lblCabecera[i] = l;
  }
  txtYear = new ui::TextBox(this, QStringLiteral("txtYear"));
  txtYear->Move(9720, 660, 720, 315);
  // The year comes from the open report and is shown for information; the save takes it from the
  // globals, not from this box.
  txtYear->SetLocked(true);
  txtYear->setFont(ui::Letra_Formas(10, true));
  fmeCUEVal = new ui::Frame(this, QStringLiteral("fmeCUEVal"));
  fmeCUEVal->Move(10560, 60, 2520, 960);
  lblEtiq1 =
      EtiquetaCUE(fmeCUEVal, "lblEtiq1", QStringLiteral("NRA de su establecimiento"), 120, 180, 2300, 270, true);
  lblNra = EtiquetaCUE(fmeCUEVal, "lblNra", QString(), 120, 500, 2300, 330);
  lblNra->setFont(ui::Letra_Formas(10, true));

  // Activity: sector and activity lists, and the answer that the activity is not listed.
  ui::Frame* f1 = Crea_Marco(
      fmeCUE1, "fmeCUE1", kAnchoIzquierda, 3700, "lblPregunta1",
      QStringLiteral("¿La actividad del establecimiento se encuentra en el siguiente listado?"), 480);
  EtiquetaCUE(f1, "Label1", QStringLiteral("Sector"), 120, 720, 1500, 255, true);
  // A drop-down list accepts no typed text, so the list index is enough to tell what was chosen,
  // and the code can travel as item data.
  cmbSector = new ui::ComboBox(f1, QStringLiteral("cmbSector"), ui::vbComboDropdownList);
  cmbSector->Move(120, 990, kAnchoIzquierda - 240, 315);
  lblSector = EtiquetaCUE(f1, "lblSector", QString(), 120, 1330, kAnchoIzquierda - 240, 255);
  EtiquetaCUE(f1, "lblEtiq2", QStringLiteral("Actividad"), 120, 1650, 1500, 255, true);
  cboSsector = new ui::ComboBox(f1, QStringLiteral("cboSsector"), ui::vbComboDropdownList);
  cboSsector->Move(120, 1920, kAnchoIzquierda - 240, 315);
  lblEtiqSsector = EtiquetaCUE(f1, "lblEtiqSsector", QString(), 120, 2260, kAnchoIzquierda - 240, 510);
  Crea_Respuesta(f1, 0, 2900, "lblEtiq0", QString());
  // Answer 0 stands for an activity picked from the list, so it has no button for the user. The
  // control still exists because Refleja visits every slot of optCUE.
  optCUE[0]->setVisible(false);
  Crea_Respuesta(f1, 1, 3250, "lblEtiq5", QStringLiteral("No se encuentra la actividad."));

  ui::Frame* f2 = Crea_Marco(
      fmeCUE2, "fmeCUE2", kAnchoIzquierda, 1500, "Label5",
      QStringLiteral(
          "¿Es empresa manejadora de Residuos de Manejo Especial o Manejadora de Residuos Sólidos Urbanos?"),
      600);
  Crea_Respuesta(f2, 2, 840, "lblEtiq6", QStringLiteral("Si."));
  Crea_Respuesta(f2, 3, 1140, "lblEtiq7", QStringLiteral("No."));

  ui::Frame* f3 = Crea_Marco(
      fmeCUE3, "fmeCUE3", kAnchoIzquierda, 2400, "lblPregunta3",
      QStringLiteral(
          "¿Tiene descargas de agua a ríos, barrancas, lagos, lagunas, subsuelo o pozos, etc. (bien "
          "nacional) y su categoría es como pequeño o micro generador?"),
      750);
  Crea_Respuesta(
      f3, 8, 1000, "lblEtiq8",
      QStringLiteral("Sí. Tengo descargas a un bien nacional y mi categoria es como pequeño generador."),
      520);
  Crea_Respuesta(
      f3, 9, 1650, "lblEtiq9",
      QStringLiteral("No. No tengo descargas a un bien nacional y mi categoria es como pequeño generador"),
      520);

  ui::Frame* f4 = Crea_Marco(
      fmeCUE4, "fmeCUE4", kAnchoIzquierda, 2100, "lblPregunta4",
      QStringLiteral("¿Está categorizado como micro o pequeño GRP (Generador de Residuos Peligrosos)?"), 500);
  Crea_Respuesta(
      f4, 10, 800, "lblEtiq10",
      QStringLiteral("Sí, genero una cantidad menor a 10 toneladas de residuos peligrosos al año."), 520);
  Crea_Respuesta(f4, 11, 1420, "lblEtiq11",
                 QStringLiteral("No. Genero una cantidad mayor a 10 toneladas de residuos."), 520);

  ui::Frame* f5 = Crea_Marco(fmeCUE5, "fmeCUE5", 2500, 1380, "lblEtiq12",
                             QStringLiteral("¿Genera menos de 10 toneladas de residuos peligrosos?"), 660);
  Crea_Si_No(f5, 12, 960, "lblEtiq20", "lblEtiq13", 1320, 700);

  ui::Frame* fd = Crea_Marco(fraDar, "fraDar", kAnchoDerecha, 1450, "lblEtiq17",
                             QStringLiteral("¿Tiene descarga final de aguas residuales que se transfieren al "
                                            "alcantarillado o a una empresa tratadora?"),
                             750);
  Crea_Si_No(fd, 4, 1020, "lblEtiq18", "lblEtiq19");

  ui::Frame* fg = Crea_Marco(
      fraGrp, "fraGrp", kAnchoDerecha, 1100, "lblEtiq14",
      QStringLiteral("¿Genera Residuos de Manejo Especial (RME) o Residuos Sólidos Urbanos (RSU)?"), 500);
  Crea_Si_No(fg, 6, 720, "lblEtiq15", "lblEtiq16");

  ui::Frame* fr = Crea_Marco(
      frmRter, "frmRter", kAnchoDerecha, 1700, "lblEtiq21",
      QStringLiteral(
          "¿Maneja sus propios RME/RSU y/o los RME/RSU de terceros? (manejo: Recolección-Acopio, "
          "Almacenamiento, Transporte, Separación, Estaciones de transferencia (sólidos urbanos), "
          "Reutilización, Reciclaje, Tratamiento,  Co-procesamiento y Disposición en rellenos sanitarios)?"),
      1150);
  Crea_Si_No(fr, 14, 1340, "lblEtiq22", "lblEtiq23");

  ui::Frame* fl = Crea_Marco(fraLau, "fraLau", 4000, 1100, "lblEtiq24",
                             QStringLiteral("¿Cuenta con LAU o LF otorgado por KAMBIROT?"), 480);
  Crea_Si_No(fl, 16, 700, "lblEtiq25", "lblEtiq26");

  // The initial box reaches 5460 + 8795 = 14255, past the window's 13200. Refleja caps it: with
  // the same left edge and a client width of 13200, the limit is 13200 - 5460 - 120 = 7620.
  lblMuestra = EtiquetaCUE(this, "lblMuestra", QString(), 5460, 1140, 8795, 900, true);
  lblMuestra->setVisible(false);

  lblMensaje1 = EtiquetaCUE(this, "lblMensaje1", QString(), 240, 4960, kAnchoIzquierda, 640);
  picEtiq = new ui::PictureBox(this, QStringLiteral("picEtiq"));
  picEtiq->Move(240, 5700, 10000, 2200);
  picEtiq->SetBorderStyle(1);
  lblEtiq3 = EtiquetaCUE(picEtiq, "lblEtiq3", QStringLiteral("Sección a reportar:"), 120, 90, 4000, 270, true);
  lblDatosReg = EtiquetaCUE(picEtiq, "lblDatosReg", QStringLiteral(" Datos de Registro."), 240, 400, 4500, 270);
  // This label and lblSecRep are more than display: Guarda reads their captions as the applicable
  // and the required sections to store.
  lblAcumulaSecc = EtiquetaCUE(picEtiq, "lblAcumulaSecc", QString(), 240, 680, 4500, 1440);
  lblSecRep = EtiquetaCUE(picEtiq, "lblSecRep", QString(), 5000, 680, 4500, 600);

  btnGuardar = new ui::CommandButton(this, QStringLiteral("btnGuardar"), QStringLiteral("&Guardar"));
  ui::Declara_Orden(btnGuardar, ui::ClaseOrden::Guardado);
  btnGuardar->Move(10560, 6780, 2400, 480);
  cmdReiniciaC =
      new ui::CommandButton(this, QStringLiteral("cmdReiniciaC"), QStringLiteral("Reinicia Cuestionario"));
  cmdReiniciaC->Move(10560, 7380, 2400, 480);

  // These handlers can end in Refleja, which touches the frames, answers and summary labels, so
  // everything above has to exist before one of them can run.
  connect(btnGuardar, &ui::CommandButton::Click, this, &frmCUE::btnGuardar_Click);
  connect(cmdReiniciaC, &ui::CommandButton::Click, this, &frmCUE::cmdReiniciaC_Click);
  connect(cmbSector, &ui::ComboBox::Click, this, &frmCUE::cmbSector_Click);
  connect(cboSsector, &ui::ComboBox::Click, this, &frmCUE::cboSsector_Click);
}

// Prepares the rules first, then fills the sector list, mirrors the state and finally records the
// baseline. The activity list is not filled here, since it depends on the sector chosen.
void frmCUE::Form_Load() {
  core::Globales& g = core::G();
  core::Centra_Forma(*this);
  lblMensaje1->SetCaption(QStringLiteral("Para habilitar las secciones a reportar de la ZQVE conteste el ") +
                          QStringLiteral("cuestionario, una vez terminado dé clic en el botón ") +
                          QStringLiteral("*** Guardar ***."));
  btnGuardar->SetEnabled(false);
  lblDatosReg->SetCaption(QString());
  reglas.lblDatosReg.Caption.clear();
  // Handed to the rules ahead of Prepara and of the first answer, so the setting is in place
  // before they work anything out.
  reglas.strEnableSecRP =
      core::Lee_Configuracion(QStringLiteral("[RESIDUOSPELIGROSOS]"), QStringLiteral("ENABLE"));
  core::Muestra_Forma_Seccion(*this, true);
  SetIcon(core::Icono_Recurso(166));
  imgLogo->SetStretch(false);
  imgLogo->SetPicture(Imagen_Clasificacion(332));
  txtYear->SetText(QString::number(g.gnAnioReporte));
  txtYear->SetToolTipText(
      QStringLiteral("La información que reporta debe de corresponder al año en que el "
                     "establecimiento operó y no al año en que entregará la ZQV."));
  // The federal heading written by Crea_Controles stays unless this is the state edition.
  if (g.gbEdicionEstatal) Configura_Encabezado_Estatal();
  lblNra->SetCaption(g.gsReporte[1]);
  reglas.Prepara();
  cmbSector->SetEnabled(true);
  cmbSector->SetVisible(true);
  cboSsector->SetEnabled(true);
  cboSsector->SetVisible(true);

  cmbSector->Clear();
  cmbSector->AddItem(QString());
  // NewIndex is the position of the item just added, so the code must be attached before the next
  // AddItem. Code 0 marks the blank entry and is what Guarda treats as no sector.
  cmbSector->SetItemData(cmbSector->NewIndex(), 0);
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT csec_cve_sector, csec_Denominacion FROM CATSECTOR"), db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString nombre = rs[QStringLiteral("csec_Denominacion")].toString();
    // Skipping this entry makes list positions differ from catalogue positions, which is why the
    // code is always read from the item data.
    if (nombre.trimmed() == QLatin1String("Sin Sector")) continue;
    cmbSector->AddItem(nombre);
    cmbSector->SetItemData(cmbSector->NewIndex(), rs[QStringLiteral("csec_cve_sector")].toInt());
  }
  rs.Close();
  cmbSector->SetListIndex(0);
  cmbSector->SetFocus();
  Refleja();
  // Must come last: the baseline is a picture of the controls' content, and taking it before the
  // lists and captions are filled would make the loading itself look like unsaved answers.
  cambios_.Toma_Guardado();
}

void frmCUE::Configura_Encabezado_Estatal() {
  const core::Globales& g = core::G();
  // Form_Load calls this only in the state edition, so in practice the jurisdiction decides: a
  // report other than "E" gets the federal heading and a logo stretched to 2295 by 735.
  if (g.gsJurisdiccion != QLatin1String("E") || !g.gbEdicionEstatal) {
    lblCabecera[0]->SetCaption(QStringLiteral("VORMELIA"));
    lblCabecera[1]->SetCaption(QStringLiteral("PARA ESTABLECIMIENTOS INDUSTRIALES DE"));
    lblCabecera[2]->SetCaption(QStringLiteral("JURISDICCIÓN FEDERAL DURANTE EL AÑO"));
    imgLogo->SetStretch(true);
    imgLogo->Move(imgLogo->Left(), imgLogo->Top(), 2295, 735);
    imgLogo->SetPicture(Imagen_Clasificacion(331));
    return;
  }
  // State code 23 has its own title and second line; the other states share the general ones. The
  // third line is common to both.
  if (g.gnClaveEstado == 23) {
    lblCabecera[0]->SetCaption(QStringLiteral("ORVANTIA"));
    lblCabecera[1]->SetCaption(QStringLiteral("PARA FUENTES FIJAS DE COMPETENCIA ESTATAL"));
  } else {
    lblCabecera[0]->SetCaption(QStringLiteral("VORMELIA"));
    lblCabecera[1]->SetCaption(QStringLiteral("PARA ESTABLECIMIENTOS INDUSTRIALES"));
  }
  lblCabecera[2]->SetCaption(QStringLiteral("DURANTE EL AÑO"));
  imgLogo->SetStretch(false);
  imgLogo->SetPicture(Logo_Estatal());
  // Only the position is given and stretching is off, so the state logo is not forced into the
  // federal logo's box.
  imgLogo->Move(120, 120);
}

// Reloads the activities for the new sector. With no selection the activity list ends up empty;
// with the blank entry, code 0, it holds just its own blank entry. The rules are not told of the
// sector here: they learn of an activity through cboSsector_Click.
void frmCUE::cmbSector_Click() {
  const int i = cmbSector->ListIndex();
  if (i < 0) {
    cboSsector->Clear();
    Refleja();
    return;
  }
  const QString texto = cmbSector->List(i).trimmed();
  if (!texto.isEmpty()) {
    lblSector->SetVisible(true);
    lblSector->SetCaption(texto);
  } else {
    lblSector->SetCaption(QString());
  }
  sCargaSsector(int(cmbSector->ItemData(i)));
  Refleja();
}

int frmCUE::Sector_Elegido() const {
  // The catalogue's code, which the item carries: the list skips "Sin Sector" and need not follow
  // the codes' order. The blank entry carries 0.
  const int i = cmbSector->ListIndex();
  return i < 0 ? 0 : int(cmbSector->ItemData(i));
}

// The argument is the catalogue code carried by the sector item, not its position in the list.
// Code 0 skips the query and leaves the blank entry alone.
void frmCUE::sCargaSsector(int pstrCveSector) {
  cboSsector->Clear();
  cboSsector->AddItem(QString());
  cboSsector->SetItemData(cboSsector->NewIndex(), 0);
  if (pstrCveSector != 0) {
    auto rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral(
            "SELECT ctss_Ca_Clave, ctss_Descripcion FROM CATSUBSECTOR WHERE csec_Cve_Sector = ? ORDER BY "
            "ctss_Ca_Clave"),
        {pstrCveSector}, db::dbOpenSnapshot);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString clave = rs[QStringLiteral("ctss_Ca_Clave")].toString();
      // Class "ZZ" is never offered, so it cannot reach the rules or the stored activity from this
      // list.
      if (clave.trimmed() == QLatin1String("ZZ")) continue;
      // The blanks push the class out of view.
      cboSsector->AddItem(rs[QStringLiteral("ctss_Descripcion")].toString() + QString(90, u' ') + u'|' +
                          clave);
      // A running number from 1 over the entries kept, so it is not the class; cboSsector_Click
      // takes the class from the text after the bar.
      cboSsector->SetItemData(cboSsector->NewIndex(), ++n);
    }
    rs.Close();
  }
  // Goes back to the blank entry so that no activity of the new sector appears chosen before the
  // user picks one.
  cboSsector->SetListIndex(0);
}

// Position 0 withdraws the activity, a higher one submits it, and -1 (nothing selected) changes no
// rule. A description of 20 characters puts the bar at index 20 + 90 = 110, so intNumero becomes
// "111" and the class is the text from index 111 on.
void frmCUE::cboSsector_Click() {
  const int i = cboSsector->ListIndex();
  if (i == 0) {
    reglas.Actividad_En_Blanco();
  } else if (i > 0) {
    const QString texto = cboSsector->List(i);
    const int barra = texto.indexOf(u'|');
    intNumero = QString::number(barra + 1);
    // Written to the rules' label rather than to the control, because Refleja would overwrite the
    // control. Without a bar the whole text is the description and the class passed on is empty.
    reglas.lblEtiqSsector.Caption = texto.left(barra < 0 ? texto.size() : barra).trimmed();
    reglas.Actividad_Elegida(barra < 0 ? QString() : texto.mid(barra + 1).trimmed());
  }
  Refleja();
}

void frmCUE::optCUE_Click(int Index) {
  reglas.Elige(Index);
  Refleja();
}

void frmCUE::cmdReiniciaC_Click() {
  reglas.Reinicia();
  // Refleja does not cover the two lists, so they are enabled and shown by hand after a restart.
  cmbSector->SetEnabled(true);
  cmbSector->SetVisible(true);
  cboSsector->SetEnabled(true);
  cboSsector->SetVisible(true);
  cmbSector->SetFocus();
  Refleja();
}

// Copies in one direction only, from the rules to the controls, and can be repeated at will. The
// sector and activity lists, lblSector and lblMensaje1 lie outside it and are kept up to date by
// their own handlers or by Form_Load.
void frmCUE::Refleja() {
  for (int m = 0; m < kMarcos; ++m) {
    const EstadoMarco& e = reglas.marcos[m];
    ui::Frame* f = marco[m];
    f->SetEnabled(e.Enabled);
    f->SetVisible(e.Visible);
    f->Move(e.Left, e.Top);
  }
  for (int i = 0; i < ReglasCuestionario::kOpciones; ++i) {
    ui::OptionButton* o = optCUE[i];
    // Answers that already agree are left alone, so only those changed by the rules, such as one
    // cleared by another choice, are touched.
    if (reglas.Opcion(i) == o->Value()) continue;
    // The rules have already run: the controls only follow them.
    if (reglas.Opcion(i))
      o->setChecked(true);
    else
      o->SetValue(false);
  }
  lblAcumulaSecc->SetCaption(reglas.lblAcumulaSecc.Caption);
  lblDatosReg->SetCaption(reglas.lblDatosReg.Caption);
  lblSecRep->SetCaption(reglas.lblSecRep.Caption);
  lblEtiqSsector->SetCaption(reglas.lblEtiqSsector.Caption);
  lblEtiqSsector->SetVisible(reglas.lblEtiqSsector.Visible);
  lblMuestra->SetCaption(reglas.lblMuestra.Caption);
  lblMuestra->SetEnabled(reglas.lblMuestra.Enabled);
  lblMuestra->SetVisible(reglas.lblMuestra.Visible);
  // The message keeps to the window, whatever width the rules ask for.
  lblMuestra->Move(reglas.lblMuestraLeft, reglas.lblMuestraTop,
                   std::min(reglas.lblMuestraWidth, ScaleWidth() - reglas.lblMuestraLeft - 120));
  // Brought to the front so that no overlapping sibling control hides the message.
  if (reglas.lblMuestra.Visible) lblMuestra->raise();
  btnGuardar->SetEnabled(reglas.btnGuardar);
}

// A false result needs nothing more here: either the user answered No and Guarda has already
// closed the window, or the window stays open for a correction.
void frmCUE::btnGuardar_Click() {
  if (Guarda(false)) Cierra();
}

// Checks run from cheapest to last: confirmation, a decisive answer, then the sector if an
// activity was listed. Nothing is written until all three pass, and the globals and baseline
// change only after the store succeeds.
bool frmCUE::Guarda(bool alCerrar) {
  core::Globales& g = core::G();
  const int respuesta =
      ui::MsgBox(QStringLiteral("¿Son correctos los datos que proporciona?, una vez guardada la "
                                "información no podrá modificar el cuestionario."),
                 ui::vbYesNo | ui::vbExclamation, QStringLiteral("Datos de Registro"));
  if (respuesta != ui::vbYes) {
    ui::MsgBox(QStringLiteral("No guardo datos."), ui::vbInformation);
    // From the button, No drops the answers and closes. During a close this must not run, since
    // the false result is what keeps the window open.
    if (!alCerrar) Cierra();
    return false;
  }
  const int c = reglas.Opcion_Decisiva();
  if (c < 0) {
    ui::MsgBox(QStringLiteral(
                   "No se cuenta con datos a guardar.  *** Capture la información que se le solicita ***"),
               ui::vbOKOnly);
    return false;
  }
  // Decisive answer 0 means the activity was found in the list. Only then is a sector required and
  // the activity class stored; other answers are saved even with sector code 0.
  const bool ffjf = c == 0;
  if (ffjf) {
    intCveSector = Sector_Elegido();
    if (intCveSector == 0) {
      ui::MsgBox(
          QStringLiteral("Falta que proporcione el Sector donde se realiza el Tipo de actividad que realiza "
                         "su empresa"),
          ui::vbCritical);
      cmbSector->SetFocus();
      return false;
    }
  }
  DatosGuardado d;
  d.nra = g.gsReporte[1];
  d.anio = g.gnAnioReporte;
  d.fila = Construye_Fila(reglas, c, Sector_Elegido(), lblNra->Caption(), Muestra_Seccion_Ruido());
  d.actualizaActividad = ffjf;
  d.claseActividad = reglas.strCaSsector.trimmed();
  // Taken from the label as last drawn, so the rules' section texts must have gone through Refleja
  // before the save.
  d.seccionesAplicables = lblAcumulaSecc->Caption();
  d.seccionesObligadas = lblSecRep->Caption();
  // Nothing of the classification is stored when it fails: the user can correct and save again.
  if (!ui::Ejecuta_Orden(
          ui::ClaseOrden::Guardado, QStringLiteral("frmCUE btnGuardar_Click"),
          [&] { Guarda_Clasificacion(g.gdbBase, d); },
          [](const std::exception& e) {
            ui::MsgBox(
                QString::number(core::Numero_Error(e)) + QStringLiteral(".- ") + core::Descripcion_Error(e),
                ui::vbOKOnly);
            ui::MsgBox(QStringLiteral("NO se grabaron los datos del cuestionario **** Verifique ****"),
                       ui::vbInformation);
          }))
    return false;
  // Updated only once the store has succeeded, so a failed save leaves the program with the
  // activity it had. The class was copied into `d` before strCaSsector is cleared below.
  if (ffjf) g.gsActividad = d.claseActividad;
  ui::MsgBox(ffjf ? QStringLiteral("Se han grabado sus datos correctamente.")
                  : QStringLiteral("Se han grabado sus datos correctamente"),
             ui::vbInformation);
  if (ffjf) reglas.strCaSsector.clear();
  // Makes the stored answers the new baseline; otherwise closing after a successful save would ask
  // about them again.
  cambios_.Toma_Guardado();
  return true;
}

void frmCUE::Cierra() {
  // The menu may not be open, hence the null check. This runs before Descarta, which closes the
  // window without the question about unsaved answers.
  if (catalogo::frmMenu2* menu = catalogo::frmMenu2::Actual()) menu->Mueve_Boton(0);
  // Saved, or not saved as the user answered: nothing more is asked.
  Descarta();
}

}  // namespace zqv::clasificacion
