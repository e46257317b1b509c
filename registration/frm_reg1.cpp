/*
 * Builds, fills, checks and saves the first of the three registration pages. The constructor
 * creates the controls and then wires their events; Form_Load then clears, fills and locks the
 * boxes, in that order. A save first runs Valida_Datos_Registro and then Guarda_Datos_Registro,
 * which settles the number the page is stored under before it opens the transaction. The state
 * shared with the rest of the program is the global pair gsReporte: element 0 is the report key,
 * empty until the report is stored, and element 1 is the registration number. The cambios_
 * snapshot decides whether the page counts as changed when it is closed.
 */
#include "registration/frm_reg1.h"

#include <QApplication>
#include <QFont>
#include <QPainter>

#include "catalogue/frmMenu2.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/EstablecimientoReporte.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "core/IdentificadoresBD.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroCriterios.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "registration/CabeceraRegistro.h"
#include "registration/DatosRegistroBD.h"
#include "registration/EstablecimientoBD.h"
#include "registration/PaginaRegistro.h"
#include "registration/frmComplementa.h"

namespace zqv::registro {

namespace {

// Shown both while the code is being typed and when the page is checked, so the two warnings read
// alike.
const QString kClaveEstadoFuera =
    QStringLiteral("La clave del estado de la licencia ambiental única va de 0 a 33 (clave del INEGI).");

using namespace zqv::ui;
using core::G;

// The program's texts the page shows.
const QString kTexto102 = QStringLiteral("VORMELIA");
// Messages are glued around this text, with "El " before it and " provisional" after it, so a
// replacement has to be a masculine singular noun.
const QString kTexto104 = QStringLiteral("Número de Registro Ambiental");
const QString kTexto105 = QStringLiteral("NRA");
const QString kTexto106 = QStringLiteral("Registro Único de Personas Acreditadas");
const QString kTexto107 = QStringLiteral("PARA ESTABLECIMIENTOS INDUSTRIALES");
const QString kTexto108 = QStringLiteral("JURISDICCIÓN FEDERAL");
const QString kTexto109 = QStringLiteral("DURANTE EL AÑO");
const QString kTexto111 = QStringLiteral(
    "La información que reporta debe de corresponder al año en que el establecimiento operó y no al año en "
    "que entregará la ZQV.");

const QString kTituloRegistro = QStringLiteral("Datos de Registro");
const QString kMensajeCurp = QStringLiteral(
    "Especificar la CURP del representante legal, verificar que la nomenclatura sea correcta.");
// These numbers tell core::Anota_Criterios which criterion a result belongs to; Criterios_Pagina
// pairs them with the RFC and the CURP.
constexpr short kCriterioRFC = 7;
constexpr short kCriterioCURP = 9;
// The menu heading the page keeps disabled while a new report is being created.
constexpr int kEncabezadoHerramientas = 7;
// The menu entry that the Siguiente button moves on to.
constexpr int kEntradaDireccion = 1;

// Colours are passed as one number with red in the low byte, so 255 is full red with no green or
// blue.
constexpr long kRojo = 255;

// Key sets of the boxes.
constexpr int kConjuntoNombre = 0;
// The values are selectors handed to core::Filtra_Caracter, not lengths, so they have to agree
// with its numbering and cannot be renumbered here alone.
constexpr int kConjuntoClaveReg1 = 2;
constexpr int kConjuntoClaveGuionesReg1 = 3;
constexpr int kConjuntoPersona = 4;
constexpr int kConjuntoDigitosReg1 = 11;

// Layout, in twips.
constexpr int kAltoFormaReg1 = 9930;
// Frame1 starts 45 twips below the header frame, which ends at 1335, and itself ends at 1380 +
// 7440 = 8820. The save notice and the buttons are placed from that sum, so they follow a change
// made here.
constexpr int kTopMarco1 = 1380;
constexpr int kAltoMarco1 = 7440;
// Measured inside Frame1, as is kTopNota. The number row sits 330 twips below the note, and the
// state view moves the RUPA row up to the note's height.
constexpr int kTopNRA = 1500;
constexpr int kTopNota = 1170;

// The first word of a name and the one after it (up to the next blank).
std::pair<QString, QString> Dos_Palabras(const QString& texto) {
  // "Ana Ruiz Soto" gives "Ana" and "Ruiz"; "Ana" alone gives "Ana" and an empty second word. Two
  // blanks in a row also give an empty second word, and a leading blank would give an empty first
  // one, so the callers trim the text beforehand.
  const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
  if (blanco < 0) return {texto, QString()};
  const QString resto = texto.mid(blanco + 1);
  const qsizetype siguiente = resto.indexOf(QLatin1Char(' '));
  return {texto.left(blanco), siguiente < 0 ? resto : resto.left(siguiente)};
}

// Compares the whole text, capitals and accents included: "HOTEL" matches, "hotel" and "HOTEL
// CENTRAL" do not. The caller therefore trims and capitalises the activity before asking.
bool Es_Alojamiento(const QString& actividad) {
  static const QStringList kAlojamientos = {QStringLiteral("CASAS DE HUÉSPEDES"),
                                            QStringLiteral("HOTELES"),
                                            QStringLiteral("CASAS DE HUESPEDES"),
                                            QStringLiteral("HOSTALES"),
                                            QStringLiteral("HOTELERÍA"),
                                            QStringLiteral("HOSPEDAJE"),
                                            QStringLiteral("HOTEL")};
  return kAlojamientos.contains(actividad);
}

// Creates a caption at a position in twips relative to its parent. The default height of 255 is a
// single line; a greater one, such as 480, turns word wrap on. Labels that are not part of the
// numbered lblDatosReg group pass -1 as their index.
Label* EtiquetaReg1(QWidget* padre, const QString& nombre, int indice, const QString& texto, int left, int top,
                int ancho, int alto = 255) {
  auto* l = new Label(padre, nombre, texto);
  l->SetIndex(indice);
  l->SetWordWrap(alto > 255);
  l->Move(left, top, ancho, alto);
  return l;
}

}  // namespace

// Conecta_Eventos copies control pointers into its table and its lambdas, so Crea_Controles has to
// run first.
frm_reg1::frm_reg1() : Forma(QStringLiteral("frm_reg1"), true) {
  Crea_Controles();
  Conecta_Eventos();
  // Sí checks the page and saves it.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] {
    // Both early returns come before Toma_Guardado, so after a refused or failed save the page
    // still counts as changed. The key is passed by reference, which puts the key of a newly
    // created report straight into gsReporte[0]. Unlike cmdGuardar_Click, this path asks for no
    // confirmation and opens no questionnaire.
    core::Globales& g = G();
    if (!Valida_Datos_Registro()) return;
    if (!Guarda_Datos_Registro(g.gsReporte[0], g.gsActividad)) return;
    g.gsSeleccion[2].clear();
    cambios_.Toma_Guardado();
  });
}

// Configura_Etiquetas_Estatales lays out the page by this test, while the save and the filling of
// the state number box go by gsJurisdiccion.
bool frm_reg1::Vista_Estatal() { return core::Vista_Estatal(); }

// Builds the controls of both the federal and the state view. Configura_Etiquetas_Estatales later
// shows one set and hides the other, so a control added for a single view also needs an entry
// there.
void frm_reg1::Crea_Controles() {
  SetCaption(QStringLiteral("Datos de Registro 1/3"));
  Move(0, 0, kAnchoPaginaRegistro, kAltoFormaReg1);
  const QString lbl = QStringLiteral("lblDatosReg");

  frmreg1 = new Frame(this, QStringLiteral("frmreg1"));
  frmreg1->Move(60, 0, kAnchoMarcoRegistro, 1335);
  // The header's pointers are kept because the view setup rewrites its three lines and replaces
  // the logo.
  const ControlesCabecera cabecera = Crea_Cabecera_Registro(frmreg1, QStringLiteral("imgLogo"));
  imgLogo = cabecera.logo;
  lblCabecera_ = cabecera.lineas;
  txtYear = cabecera.anio;

  Frame1 = new Frame(this, QStringLiteral("Frame1"),
                     QStringLiteral("----------------------PARA SER LLENADO POR EL ESTABLECIMIENTO INDUSTRIAL"
                                    "--------------------------"));
  Frame1->Move(60, kTopMarco1, kAnchoMarcoRegistro, kAltoMarco1);
  QWidget* f = Frame1;

  // The label numbers matter beyond this method: Configura_Etiquetas_Estatales rewrites and hides
  // labels by index. No label takes 17 or 18, so a loop over the whole array would meet entries
  // that are not set here.
  lblDatosReg_[0] =
      EtiquetaReg1(f, lbl, 0, QStringLiteral("1) NOMBRE O RAZÓN SOCIAL VIGENTE DE LA EMPRESA:"), 120, 270, 7200);
  txtNomEmp = Caja_Registro(f, QStringLiteral("txtNomEmp"), 80, 120, 510, 7260);
  lblDatosReg_[1] = EtiquetaReg1(f, lbl, 1, QStringLiteral("RFC:"), 7560, 540, 480);
  txtRFC = Caja_Registro(f, QStringLiteral("txtRFC"), 14, 8070, 510, 2400);

  // Created blank because the caption depends on the view; Configura_Etiquetas_Estatales writes
  // it.
  lblDatosReg_[2] = EtiquetaReg1(f, lbl, 2, QString(), 120, 900, 10800);
  lblDatosReg_[3] =
      EtiquetaReg1(f, lbl, 3,
               QStringLiteral(
                   "(Quien aún no cuente con el NRA podrá capturar su RUPA, conforme al artículo transitorio "
                   "del reglamento del registro)"),
               120, kTopNota, 10800);
  lblDatosReg_[4] = EtiquetaReg1(f, lbl, 4, QStringLiteral("RUPA"), 120, kTopNRA + 30, 1500);
  txtRUPA = Caja_Registro(f, QStringLiteral("txtRUPA"), 30, 1680, kTopNRA, 3600);
  lblDatosReg_[5] = EtiquetaReg1(f, lbl, 5, QStringLiteral("NRA"), 5640, kTopNRA + 30, 480);
  txtNRA = Caja_Registro(f, QStringLiteral("txtNRA"), 13, 6180, kTopNRA, 2400);

  lblDatosReg_[6] =
      EtiquetaReg1(f, lbl, 6, QStringLiteral("3) No. DE LICENCIA AMBIENTAL ÚNICA"), 120, 1950, 4200);
  // One licence number is split over three boxes, as state/procedure-year. Llena_Forma_Registro
  // cuts the stored text at the same signs to fill them.
  lblDatosReg_[9] = EtiquetaReg1(f, lbl, 9, QStringLiteral("L A U -"), 120, 2250, 660);
  txtNlau = Caja_Registro(f, QStringLiteral("txtNlau"), 2, 780, 2220, 450);
  lblDatosReg_[10] = EtiquetaReg1(f, lbl, 10, QStringLiteral("/"), 1290, 2250, 150);
  txtLAU2 = Caja_Registro(f, QStringLiteral("txtLAU2"), 5, 1470, 2220, 900);
  lblDatosReg_[11] = EtiquetaReg1(f, lbl, 11, QStringLiteral("-"), 2430, 2250, 150);
  txtLAU3 = Caja_Registro(f, QStringLiteral("txtLAU3"), 4, 2610, 2220, 720);
  txtNlau->SetToolTipText(QStringLiteral("Clave del estado según INEGI"));
  txtLAU2->SetToolTipText(QStringLiteral("Número de trámite asignado por la KAMBIROT"));
  txtLAU3->SetToolTipText(QStringLiteral("Año del dictamen"));
  lblDatosReg_[7] = EtiquetaReg1(f, lbl, 7, QStringLiteral("ó"), 3780, 2250, 300);
  lblDatosReg_[8] =
      EtiquetaReg1(f, lbl, 8, QStringLiteral("4) No. DE LICENCIA DE FUNCIONAMIENTO"), 4500, 1950, 4500);
  txtNlfu = Caja_Registro(f, QStringLiteral("txtNlfu"), 25, 4500, 2220, 3600);

  lblDatosReg_[12] = EtiquetaReg1(
      f, lbl, 12, QStringLiteral("5) PRINCIPAL ACTIVIDAD PRODUCTIVA DEL ESTABLECIMIENTO"), 120, 2700, 7800);
  txtPrincAct = Caja_Registro(f, QStringLiteral("txtPrincAct"), 90, 120, 2940, 8100);
  lblNoHab =
      EtiquetaReg1(f, QStringLiteral("lblNoHab"), -1, QStringLiteral("NO. HABITACIONES"), 8460, 2700, 1800);
  txtNoAct = Caja_Registro(f, QStringLiteral("txtNoAct"), 0, 8460, 2940, 1200);
  // Rooms matter for lodging alone. The box rests at 0 and closed until txtPrincAct_LostFocus
  // finds a lodging activity and opens it.
  txtNoAct->SetText(QStringLiteral("0"));
  txtNoAct->SetEnabled(false);

  lblDatosReg_[13] =
      EtiquetaReg1(f, lbl, 13, QStringLiteral("6) NOMBRE DEL RESPONSABLE TÉCNICO"), 120, 3420, 4800);
  // The order fixes the meaning of the indexes used all through the page: 0 is Externo, stored as
  // "E" and tied to the consultant; 1 is Interno, stored as "I" and tied to the technician.
  const char* const tipos[2] = {"Externo", "Interno"};
  for (int i = 0; i < 2; ++i) {
    auto* c = new CheckBox(f, QStringLiteral("chkTipoTec"), QString::fromUtf8(tipos[i]));
    c->SetIndex(i);
    c->Move(5400 + i * 1320, 3390, 1200, 285);
    chkTipoTec_[i] = c;
  }
  txtRespTec = Caja_Registro(f, QStringLiteral("txtRespTec"), 60, 120, 3660, 8100);
  lblDatosReg_[14] =
      EtiquetaReg1(f, lbl, 14, QStringLiteral("7) NOMBRE O RAZÓN SOCIAL DEL CONSULTOR."), 120, 4080, 8100);
  txtConsultor = Caja_Registro(f, QStringLiteral("txtConsultor"), 60, 120, 4320, 8100);
  lblDatosReg_[15] = EtiquetaReg1(
      f, lbl, 15, QStringLiteral("8) NOMBRE Y FIRMA DEL REPRESENTANTE LEGAL O PERSONA FÍSICA OBLIGADA."), 120,
      4740, 8100);
  txtlegal = Caja_Registro(f, QStringLiteral("txtlegal"), 60, 120, 4980, 8100);
  lblDatosReg_[16] = EtiquetaReg1(
      f, lbl, 16,
      QStringLiteral(
          "9) CURP DEL REPRESENTANTE LEGAL O PERSONA FÍSICA OBLIGADA (escriba NA cuando no aplique)"),
      120, 5400, 10200);
  txtCurpLegal = Caja_Registro(f, QStringLiteral("txtCurpLegal"), 24, 120, 5640, 3600);

  lblDatosReg_[19] = EtiquetaReg1(
      f, lbl, 19,
      QStringLiteral("BAJO PROTESTA DE DECIR VERDAD, el representante legal manifiesta que la información "
                     "contenida en este reporte es verídica."),
      120, 6150, 10800, 480);
  lblDatosReg_[20] =
      EtiquetaReg1(f, lbl, 20,
               QStringLiteral(
                   "A efecto de que la entrega de este reporte sea válida, deberá presentarse firmado por el "
                   "representante legal o la persona física obligada."),
               120, 6690, 10800, 480);

  // The state view's frame covers the federal number and licence rows, which it replaces.
  fmeEstatal = new Frame(f, QStringLiteral("fmeEstatal"));
  // The frame reaches from 1500 to 1500 + 1170 = 2670, exactly where Line17 is drawn. Controls
  // placed in it are measured from the frame's own corner.
  fmeEstatal->Move(250, 1500, 10560, 1170);
  lblDatosReg_[21] = EtiquetaReg1(fmeEstatal, lbl, 21,
                              QStringLiteral("3) NÚMERO DE IDENTIFICACIÓN ESTATAL O NRA"), 120, 90, 6000);
  lblDatosReg_[22] = EtiquetaReg1(
      fmeEstatal, lbl, 22,
      QStringLiteral(
          "Es la clave, número de registro o de identificación asignado por la autoridad ambiental. O "
          "el número de registro ambiental(NRA)."),
      120, 360, 10200, 420);
  for (int i = 0; i < 2; ++i) {
    // Index 0 takes the identification number and index 1 the state licence. Both stay hidden
    // until Configura_Etiquetas_Estatales decides on the view.
    auto* t = new TextBox(fmeEstatal, QStringLiteral("txtDato"));
    t->SetIndex(i);
    txtDato_[i] = t;
  }
  txtDato_[0]->SetMaxLength(13);
  txtDato_[0]->Move(6360, 60, 2400, kAltoCajaRegistro);
  lblDatosReg_[23] =
      EtiquetaReg1(fmeEstatal, lbl, 23, QStringLiteral("4) No. DE LICENCIA AMBIENTAL ESTATAL"), 120, 840, 3800);
  lblDatosReg_[24] =
      EtiquetaReg1(fmeEstatal, lbl, 24, QStringLiteral("(de la autoridad estatal)"), 3960, 840, 2300);
  txtDato_[1]->Move(6360, 810, 4000, kAltoCajaRegistro);
  txtDato_[0]->SetVisible(false);
  txtDato_[1]->SetVisible(false);

  Line14 = new Line(f, QStringLiteral("Line14"));
  Line14->SetPuntos(120, 1440, 10920, 1440);
  Line17 = new Line(f, QStringLiteral("Line17"));
  Line17->SetPuntos(120, 2670, 10920, 2670);
  Line18 = new Line(f, QStringLiteral("Line18"));
  Line18->SetPuntos(120, 6060, 10920, 6060);

  // The parent is the form and not Frame1, so the frame's top has to be added: 1380 + 7440 + 120 =
  // 8940.
  lblEtiqGuarda = EtiquetaReg1(this, QStringLiteral("lblEtiqGuarda"), -1, QString(), 120,
                           kTopMarco1 + kAltoMarco1 + 120, 6480, 480);
  lblEtiqGuarda->SetForeColor(kRojo);

  const int topBotones = kTopMarco1 + kAltoMarco1 + 90;
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  // The same order class under which Guarda_Datos_Registro runs its write through Ejecuta_Orden.
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(6810, topBotones, 1395, 555);
  cmdGuardar->SetToolTipText(QStringLiteral("Guarda los datos capturados"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  cmdCerrar->Move(8265, topBotones, 1395, 555);
  cmdCerrar->SetToolTipText(QStringLiteral("Guarda los datos y cierra la ventana"));
  cmdSiguiente = new CommandButton(this, QStringLiteral("cmdSiguiente"), QStringLiteral("Siguiente >>"));
  cmdSiguiente->Move(9720, topBotones, 1395, 555);
  cmdSiguiente->SetToolTipText(
      QStringLiteral("Guarda los datos capturados y avanza a la sección de datos de dirección"));
}

// Input is policed in three layers: KeyPress filters single characters, Change looks at the whole
// text, pasted text included, and LostFocus completes or normalises a finished entry. Boxes that
// need nothing but a character filter go in the table; a box whose keys have further effects gets
// a handler of its own.
void frm_reg1::Conecta_Eventos() {
  struct Filtro {
    TextBox* caja;
    int conjunto;
  };
  const Filtro filtros[] = {{txtNomEmp, kConjuntoNombre},
                            {txtRFC, kConjuntoClaveReg1},
                            {txtNRA, kConjuntoClaveReg1},
                            {txtRUPA, kConjuntoClaveGuionesReg1},
                            {txtLAU2, kConjuntoDigitosReg1},
                            {txtLAU3, kConjuntoDigitosReg1},
                            {txtNlfu, kConjuntoClaveGuionesReg1},
                            {txtPrincAct, kConjuntoNombre},
                            {txtNoAct, kConjuntoDigitosReg1},
                            {txtlegal, kConjuntoPersona},
                            {txtCurpLegal, kConjuntoClaveGuionesReg1},
                            {txtDato_[0], kConjuntoClaveGuionesReg1},
                            {txtDato_[1], kConjuntoClaveGuionesReg1}};
  for (const Filtro& filtro : filtros) {
    // Copied into a local so that the lambda can hold it by value; the table is gone by the time a
    // key arrives.
    const int conjunto = filtro.conjunto;
    connect(filtro.caja, &TextBox::KeyPress, this,
            [this, conjunto](int& KeyAscii) { Filtra_Tecla(conjunto, KeyAscii); });
  }
  // These three do more than filter: the state code warns about its range, and the consultant and
  // the technician shut each other out.
  connect(txtNlau, &TextBox::KeyPress, this, &frm_reg1::txtNlau_KeyPress);
  connect(txtConsultor, &TextBox::KeyPress, this, &frm_reg1::txtConsultor_KeyPress);
  connect(txtRespTec, &TextBox::KeyPress, this, &frm_reg1::txtRespTec_KeyPress);

  connect(txtRFC, &TextBox::Change, this, [this] { Regla_Mayusculas(txtRFC, false); });
  connect(txtNRA, &TextBox::Change, this, [this] { Regla_Mayusculas(txtNRA, true); });
  connect(txtRUPA, &TextBox::Change, this, [this] { Regla_Mayusculas(txtRUPA, false); });
  connect(txtCurpLegal, &TextBox::Change, this, [this] { Regla_Mayusculas(txtCurpLegal, false); });
  connect(txtDato_[0], &TextBox::Change, this, [this] { Regla_Mayusculas(txtDato_[0], true); });
  // The pointer is captured by value because the loop variable ends with the loop, long before the
  // first change.
  for (TextBox* parte : {txtNlau, txtLAU2, txtLAU3})
    connect(parte, &TextBox::Change, this, [this, parte] { Regla_Licencia(parte); });

  connect(txtNRA, &TextBox::LostFocus, this, &frm_reg1::txtNRA_LostFocus);
  connect(txtPrincAct, &TextBox::LostFocus, this, &frm_reg1::txtPrincAct_LostFocus);
  connect(txtRFC, &TextBox::LostFocus, this, &frm_reg1::txtRFC_LostFocus);

  for (int i = 0; i < 2; ++i) {
    connect(chkTipoTec_[i], &CheckBox::Click, this, [this, i] { chkTipoTec_Click(i); });
    connect(chkTipoTec_[i], &CheckBox::KeyPress, this,
            [this, i](int& KeyAscii) { chkTipoTec_KeyPress(i, KeyAscii); });
  }
  connect(cmdGuardar, &CommandButton::Click, this, &frm_reg1::cmdGuardar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frm_reg1::cmdCerrar_Click);
  connect(cmdSiguiente, &CommandButton::Click, this, &frm_reg1::cmdSiguiente_Click);
}

// ---------------------------------------------------------------------------------------------
// Load, layout, clearing and locking

void frm_reg1::Form_Load() {
  // The order of steps matters: clearing comes before filling, so nothing of an earlier report
  // stays behind, and locking comes last because Bloquea_Campos_Registro decides from what the
  // licence boxes then hold.
  core::Globales& g = G();
  core::Muestra_Forma_Seccion(*this, g.gsJurisdiccion == QLatin1String("E"));
  core::Configura_Botones_Forma(*this, 166);
  txtYear->SetText(QString::number(g.gnAnioReporte));
  txtYear->SetToolTipText(kTexto111);
  if (g.gbEdicionEstatal) Configura_Etiquetas_Estatales();
  Limpia_Campos_Registro();
  // Without a stored report nothing on the page is stored yet, so whatever the load fills in
  // (an establishment's data of another year) counts as a change.
  cambios_.Toma_Guardado();

  // The test is on the registration number, not on the report key, so a known establishment's data
  // are filled in even when its report has no key yet.
  if (!g.gsReporte[1].isEmpty()) {
    // A report may not name both a technician of its own and a consultant: the consultant stays.
    db::Recordset rs = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT ctcd_tec, ctcd_cons FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_clve_sis = ?"),
        {g.gsReporte[1], g.gsReporte[0]}, db::dbOpenSnapshot);
    // A missing row, or one of the two names blank, leaves the stored data as they are.
    const bool ambos = !rs.Eof() && !rs[QStringLiteral("ctcd_tec")].toString().isEmpty() &&
                       !rs[QStringLiteral("ctcd_cons")].toString().isEmpty();
    rs.Close();
    // The row is corrected before the page is filled, so the boxes load the corrected data. Type
    // 'E' is Externo, the box that goes with a consultant.
    if (ambos)
      g.gdbBase.Execute(
          QStringLiteral("UPDATE CTTRACED SET ctcd_tec = '', ctcd_tec_tipo = 'E' WHERE ctcd_nra = ? "
                         "AND ctcd_clve_sis = ?"),
          {g.gsReporte[1], g.gsReporte[0]});
    Llena_Forma_Registro();
  }

  // The "S" mark stands until a successful save clears it. Actual() is tested because there may be
  // no menu to disable.
  if (g.gsSeleccion[2] == QLatin1String("S"))
    if (catalogo::frmMenu2* menu = catalogo::frmMenu2::Actual())
      menu->cmdSeccion(kEncabezadoHerramientas)->SetEnabled(false);

  Bloquea_Campos_Registro();
  lblEtiqGuarda->SetCaption(
      QStringLiteral("Guarde sus datos generados o capturados, *** Presione el botón Guardar (imagen de un "
                     "disquette) ***."));
  // For a stored report the boxes now show what the database holds, so the snapshot is taken again
  // and closing at once finds no changes.
  if (!g.gsReporte[0].isEmpty()) cambios_.Toma_Guardado();
  SetFocus();
  if (txtNomEmp->Text().isEmpty()) txtNomEmp->SetFocus();
}

// Adapts the page to the federal or the state view: captions, lengths, positions and logo first,
// then visibility in a single block at the end. It overwrites what Crea_Controles set, and
// Form_Load calls it only when gbEdicionEstatal is on.
void frm_reg1::Configura_Etiquetas_Estatales() {
  const core::Globales& g = G();
  txtDato_[1]->SetMaxLength(40);
  const bool estatal = Vista_Estatal();
  // Set when the configuration hides the identification number; it is applied in the last line,
  // after the visibility of the frame has been settled.
  bool ocultaDato = false;
  if (!estatal) {
    lblDatosReg_[2]->SetCaption(QStringLiteral("2) ") + kTexto106.toUpper() + QStringLiteral(" O ") +
                                kTexto104.toUpper() + QStringLiteral(" (") + kTexto105 + QStringLiteral(")"));
    lblCabecera_[0]->SetCaption(kTexto102.toUpper());
    lblCabecera_[1]->SetCaption(kTexto107.toUpper() + QStringLiteral(" DE"));
    lblCabecera_[2]->SetCaption(kTexto108.toUpper() + QStringLiteral(" ") + kTexto109.toUpper());
    // The label sits 30 twips lower than its box so that the two texts line up, the same offset
    // Crea_Controles uses.
    lblDatosReg_[4]->SetTop(txtNRA->Top() + 30);
    txtRUPA->SetTop(txtNRA->Top());
    txtDato_[0]->SetMaxLength(12);
    // The federal logo is scaled to a fixed area, whereas the state logo further down is shown at
    // its own size.
    imgLogo->SetStretch(true);
    imgLogo->Move(120, 180, 2295, 735);
    imgLogo->SetPicture(Logo_Federal());
  } else {
    // State key 23 uses a longer name for this number. The caption runs on from label 2 into label
    // 4, which gives up its RUPA text and is widened to 3000 twips, and the box moves right to
    // 5760 to make room.
    if (g.gnClaveEstado == 23) {
      lblDatosReg_[2]->SetCaption(QStringLiteral("2) NÚMERO DE REGISTRO DEL PRESTADOR DE SERVICIOS") +
                                  QStringLiteral(" EN MATERIA DE PREVENCIÓN Y CONTROL DE LA"));
      lblDatosReg_[3]->SetCaption(QString());
      lblDatosReg_[4]->SetCaption(QStringLiteral("CONTAMINACIÓN AMBIENTAL"));
      QFont letra(QStringLiteral("Courier New"));
      letra.setPointSize(8);
      letra.setBold(true);
      lblDatosReg_[4]->setFont(letra);
      lblDatosReg_[4]->SetWidth(3000);
      txtRUPA->SetLeft(5760);
      lblCabecera_[0]->SetCaption(QStringLiteral("ORVANTIA"));
      lblCabecera_[1]->SetCaption(QStringLiteral("PARA FUENTES FIJAS DE COMPETENCIA ESTATAL"));
    } else {
      lblDatosReg_[2]->SetCaption(QStringLiteral("2) ") + kTexto106.toUpper());
      lblCabecera_[0]->SetCaption(kTexto102);
      lblCabecera_[1]->SetCaption(kTexto107.toUpper());
    }
    lblCabecera_[2]->SetCaption(kTexto109.toUpper());
    // The note in label 3 is hidden in this view, so the RUPA row takes its place at 1170 and
    // leaves the space from 1500 down to the state frame.
    lblDatosReg_[4]->SetTop(lblDatosReg_[3]->Top());
    txtRUPA->SetTop(lblDatosReg_[3]->Top());
    txtDato_[0]->SetMaxLength(13);
    // The image area follows the bitmap, with its pixels converted to twips. If the file cannot be
    // loaded, QPixmap is null and measures 0 by 0, so no logo appears.
    const QPixmap logo(core::Ruta_Carpeta_Estatal(QStringLiteral("Logo_Edo1.bmp")));
    imgLogo->SetStretch(false);
    imgLogo->Move(120, 120, PixelesATwips(logo.width()), PixelesATwips(logo.height()));
    imgLogo->SetPicture(logo);

    const QString seccion = QStringLiteral("[DATOSGEN]");
    // A label of the state's own takes precedence: the hiding switch is read only when ETIQUETANRA
    // is empty, and it has to be exactly TRUE in capitals. Hiding takes away both captions and the
    // box itself.
    const QString etiquetaNRA = core::Lee_Configuracion(seccion, QStringLiteral("ETIQUETANRA"));
    if (!etiquetaNRA.isEmpty()) {
      lblDatosReg_[21]->SetCaption(QStringLiteral("3) ") + etiquetaNRA.toUpper());
    } else if (core::Lee_Configuracion(seccion, QStringLiteral("OCULTAETIQUETANRA")) ==
               QLatin1String("TRUE")) {
      lblDatosReg_[21]->SetVisible(false);
      lblDatosReg_[22]->SetVisible(false);
      ocultaDato = true;
    }
    const QString declaracion = core::Lee_Configuracion(seccion, QStringLiteral("ETIQUETAREPLEG1"));
    // An empty configuration text keeps the declaration that Crea_Controles wrote; the delivery
    // note below follows the same rule.
    if (!declaracion.isEmpty()) lblDatosReg_[19]->SetCaption(declaracion);
    const QString entrega = core::Lee_Configuracion(seccion, QStringLiteral("ETIQUETAREPLEG2"));
    if (!entrega.isEmpty()) lblDatosReg_[20]->SetCaption(entrega);
  }

  for (int i : {3, 5, 6, 7, 8, 9, 10, 11}) lblDatosReg_[i]->SetVisible(!estatal);
  // Visibility is more than appearance here. Guarda_Datos_Registro reads txtNRA->Visible() and
  // txtNlau->Visible() to tell the save which data apply, and Valida_Datos_Registro checks the
  // state code only while its box is visible. Hiding one of these boxes for another reason would
  // change what is checked and saved.
  for (TextBox* caja : {txtNRA, txtNlau, txtLAU2, txtLAU3, txtNlfu}) caja->SetVisible(!estatal);
  Line14->setVisible(estatal);
  Line17->setVisible(estatal);
  Line18->setVisible(estatal);
  fmeEstatal->SetVisible(estatal);
  if (estatal) fmeEstatal->Move(250, 1500);
  txtDato_[1]->SetVisible(estatal);
  txtDato_[0]->SetVisible(estatal && !ocultaDato);
}

// The year and the rooms are left out of the list: Form_Load has already written the year, and the
// rooms box has 0 as its resting value.
void frm_reg1::Limpia_Campos_Registro() {
  for (TextBox* caja :
       {txtNomEmp, txtRFC, txtNRA, txtNlau, txtLAU2, txtLAU3, txtNlfu, txtDato_[0], txtDato_[1], txtPrincAct,
        txtRespTec, txtConsultor, txtlegal, txtRUPA, txtCurpLegal}) {
    caja->SetText(QString());
    // The tag holds the number as it was loaded, which Valida_Datos_Registro compares with the
    // box. A leftover would make another establishment's number look unchanged.
    if (caja == txtNRA) txtNRA->SetTag(QString());
  }
  chkTipoTec_[0]->SetValue(vbUnchecked);
  chkTipoTec_[1]->SetValue(vbUnchecked);
}

// Once the report has a key, the data that identify the establishment are closed to editing. A
// report without a key gets its number box opened again, since Llena_Forma_Registro closes it.
void frm_reg1::Bloquea_Campos_Registro() {
  if (!G().gsReporte[0].isEmpty()) {
    for (TextBox* caja : {txtNomEmp, txtRFC, txtNRA, txtRUPA}) caja->SetEnabled(false);
    // A licence can still be added to a stored report while none is recorded. With "09" in the
    // state code, or with an operating licence present, the four licence boxes are closed.
    const bool sinLicencia = core::Recorta_Blancos(txtNlau->Text()).isEmpty() && txtNlfu->Text().isEmpty();
    for (TextBox* caja : {txtNlau, txtLAU2, txtLAU3, txtNlfu}) caja->SetEnabled(sinLicencia);
    txtPrincAct->SetEnabled(false);
    txtNoAct->SetEnabled(false);
  } else {
    txtNRA->SetEnabled(true);
  }
}

// Fills the page in two steps: the establishment's data from its own row, then the report's data
// from CTTRACED. A step that finds no row leaves its boxes as Limpia_Campos_Registro left them, so
// the clearing has to come first.
void frm_reg1::Llena_Forma_Registro() {
  // The object needs a name so that it lasts until the method returns; an unnamed one would end on
  // this very line.
  const core::LlenadoEntero llenado(*this);
  core::Globales& g = G();
  const QString nra = g.gsReporte[1];
  // The open year's row, else the latest year's.
  db::Recordset rs = core::Abre_Establecimiento_Reporte(g.gdbBase, QStringLiteral("*"), nra,
                                                        QString::number(g.gnAnioReporte));
  if (!rs.Eof()) {
    auto texto = [&rs](const char* columna) { return rs[QString::fromLatin1(columna)].toString(); };
    txtNomEmp->SetText(texto("esta_nomc"));
    txtRFC->SetText(texto("esta_rfc"));
    const QString guardado = texto("esta_nra");
    // The tag takes the raw stored number, even a placeholder that the box is about to show as
    // blank.
    txtNRA->SetTag(guardado);
    // A placeholder number is shown as no number at all.
    txtNRA->SetText(guardado.contains(QLatin1String("xxxxx")) ? QString() : guardado);
    txtPrincAct->SetText(texto("esta_apri"));
    const QString habitaciones = texto("esta_nohab");
    txtNoAct->SetText(habitaciones.isEmpty() ? QStringLiteral("0") : habitaciones);
    txtRUPA->SetText(texto("esta_rupa"));
    // One box serves both cases: a state report shows the state number and a federal one the
    // federal number. With another jurisdiction it stays blank.
    if (g.gsJurisdiccion == QLatin1String("E"))
      txtDato_[0]->SetText(texto("esta_nra_esta"));
    else if (g.gsJurisdiccion == QLatin1String("F"))
      txtDato_[0]->SetText(texto("esta_nra_fede"));
  }
  rs.Close();

  rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT * FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_clve_sis = ?"),
      {nra, g.gsReporte[0]}, db::dbOpenSnapshot);
  if (!rs.Eof()) {
    auto texto = [&rs](const char* columna) { return rs[QString::fromLatin1(columna)].toString(); };
    QString lau = texto("ctcd_lau");
    if (!core::Recorta_Blancos(lau).isEmpty()) {
      // "LAU-09/01234-2005" first loses its prefix up to the hyphen; "09" then goes to the first
      // box, "01234" to the second and "2005" to the third. The first hyphen is taken as the
      // prefix's, so the text is expected with its prefix. When a later sign is missing, that step
      // is skipped and the remainder falls through to the last box.
      const qsizetype guion = lau.indexOf(QLatin1Char('-'));
      if (guion >= 0) lau = lau.mid(guion + 1);
      const qsizetype diagonal = lau.indexOf(QLatin1Char('/'));
      if (diagonal >= 0) {
        txtNlau->SetText(core::Recorta_Blancos(lau.left(diagonal)));
        lau = lau.mid(diagonal + 1);
      }
      const qsizetype guion2 = lau.indexOf(QLatin1Char('-'));
      if (guion2 >= 0) {
        txtLAU2->SetText(core::Recorta_Blancos(lau.left(guion2)));
        lau = lau.mid(guion2 + 1);
      }
      txtLAU3->SetText(core::Recorta_Blancos(lau));
    } else {
      for (TextBox* caja : {txtNlau, txtLAU2, txtLAU3}) caja->SetEnabled(true);
    }
    txtNlfu->SetText(texto("ctcd_lf"));
    txtRespTec->SetText(texto("ctcd_tec"));
    txtConsultor->SetText(texto("ctcd_cons"));
    txtlegal->SetText(texto("ctcd_legal"));
    txtCurpLegal->SetText(texto("ctcd_lega_curp"));
    // A recorded operating licence closes the three boxes of the unique licence, as the two
    // exclude each other. For a report with a key, Bloquea_Campos_Registro sets them again at the
    // end of this method.
    const bool conLicencia = !txtNlfu->Text().isEmpty();
    for (TextBox* caja : {txtNlau, txtLAU2, txtLAU3}) caja->SetEnabled(!conLicencia);
    // The year being worked on takes precedence; the year in the row serves when the global one is
    // 0.
    txtYear->SetText(g.gnAnioReporte != 0 ? QString::number(g.gnAnioReporte) : texto("ctcd_anio"));
    const QString tipo = texto("ctcd_tec_tipo");
    // A type other than "E" or "I" ticks neither box.
    if (tipo == QLatin1String("E"))
      chkTipoTec_[0]->SetValue(vbChecked);
    else if (tipo == QLatin1String("I"))
      chkTipoTec_[1]->SetValue(vbChecked);
    txtDato_[1]->SetText(texto("ctcd_lf_esta"));
  }
  rs.Close();

  // Closed first, then Bloquea_Campos_Registro opens it again if the report has no key yet.
  txtNRA->SetEnabled(false);
  Bloquea_Campos_Registro();
}

void frm_reg1::Form_Unload(int& /*Cancel*/) {
  // Tells the menu whether a registration number is open now that the page is leaving; without one
  // it passes false.
  core::Habilita_Secciones_Menu(!G().gsReporte[1].isEmpty(), -1);
}

// ---------------------------------------------------------------------------------------------
// Field rules

void frm_reg1::Filtra_Tecla(int conjunto, int& KeyAscii) {
  // KeyAscii is a reference, so writing the result back is what lets the filter replace or drop
  // the key.
  KeyAscii = core::Filtra_Caracter(KeyAscii, conjunto);
}

// With soloVisible the rule skips a box that the current view hides; it is used for the two number
// boxes, which belong to different views.
void frm_reg1::Regla_Mayusculas(TextBox* caja, bool soloVisible) {
  if (soloVisible && !caja->Visible()) return;
  core::Pasa_A_Mayusculas(*caja, true);
}

void frm_reg1::Regla_Licencia(TextBox* caja) {
  // Catches what the key filter cannot see, such as pasted text: "12A" is not a number, and the
  // whole box is emptied rather than cut down to its figures.
  if (!core::Es_Numerico(caja->Text())) caja->SetText(QString());
  // The unique licence and the operating licence exclude each other.
  if (!core::Recorta_Blancos(caja->Text()).isEmpty()) txtNlfu->SetText(QString());
}

void frm_reg1::txtNlau_KeyPress(int& KeyAscii) {
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoDigitosReg1);
  // Codes under 32 are control keys such as Backspace, or a key the filter has dropped; they add
  // no figure, so there is no new code to check.
  if (KeyAscii < 32) return;
  // A code past 33 is told so and stays, for the save to refuse: emptied when the box is left, or
  // with its key dropped, it would become another code in silence. Its figures-only keys keep it
  // from going below 0.
  if (core::Lee_Numero(core::Texto_Con_Tecla(*txtNlau, KeyAscii)).valor > 33)
    MsgBox(kClaveEstadoFuera, vbExclamation, QStringLiteral("Verifique su información"));
}

// Proposes the principal activity from the registration number and leaves one already entered
// untouched. From "ABC12XYZ" the class looked up is "12"; a number of three characters or fewer
// yields no class and nothing happens.
void frm_reg1::txtNRA_LostFocus() {
  if (core::Recorta_Blancos(txtNRA->Text()).isEmpty() ||
      !core::Recorta_Blancos(txtPrincAct->Text()).isEmpty())
    return;
  // Characters 4 and 5 of a registration number are the establishment's activity class.
  const QString clase = core::Recorta_Blancos(txtNRA->Text().mid(3, 2));
  if (clase.isEmpty()) return;
  txtPrincAct->SetText(
      core::Busca_Valor(G().gdbBase, QStringLiteral("SELECT ctti_ca, ctti_desc FROM CLASE WHERE ctti_ca = ?"),
                        QStringLiteral("ctti_ca"), clase, QStringLiteral("ctti_desc"), {clase}));
}

// The text is trimmed and capitalised first because Es_Alojamiento compares exactly. For lodging,
// the rooms box is opened and emptied, which makes Valida_Datos_Registro demand a figure; for
// other activities it returns to 0 and closes.
void frm_reg1::txtPrincAct_LostFocus() {
  txtPrincAct->SetText(core::Recorta_Blancos(txtPrincAct->Text()).toUpper());
  if (Es_Alojamiento(txtPrincAct->Text())) {
    txtNoAct->SetEnabled(true);
    txtNoAct->SetText(QString());
    MsgBox(QStringLiteral("Favor de registrar el No. de Habitaciones del Hotel, casa de húespedes, etc."),
           vbOKOnly);
  } else {
    txtNoAct->SetText(QStringLiteral("0"));
    txtNoAct->SetEnabled(false);
  }
}

// The box takes whatever Valida_RFC gives back. An empty result turns the label red, and a later
// good entry returns it to the palette's button text colour.
void frm_reg1::txtRFC_LostFocus() {
  txtRFC->SetText(core::Valida_RFC(txtRFC->Text()));
  if (core::Recorta_Blancos(txtRFC->Text()).isEmpty())
    lblDatosReg_[1]->SetForeColor(kRojo);
  else
    lblDatosReg_[1]->SetForeColor(ColorDeQt(QApplication::palette().color(QPalette::ButtonText)));
}

// A report names a consultant or a technician, not both. Typing here ticks Externo and empties and
// closes the technician's box; chkTipoTec_Click is what opens that box again. The consultant may
// be a company, hence the wider key set for names.
void frm_reg1::txtConsultor_KeyPress(int& KeyAscii) {
  chkTipoTec_[0]->SetValue(vbChecked);
  txtRespTec->SetText(QString());
  txtRespTec->SetEnabled(false);
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoNombre);
}

// The mirror image of txtConsultor_KeyPress: it ticks Interno, shuts the consultant out and
// filters with the key set for persons.
void frm_reg1::txtRespTec_KeyPress(int& KeyAscii) {
  chkTipoTec_[1]->SetValue(vbChecked);
  txtConsultor->SetText(QString());
  txtConsultor->SetEnabled(false);
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoPersona);
}

void frm_reg1::chkTipoTec_Click(int Index) {
  // Turns 0 into 1 and 1 into 0, the index of the other box.
  const int otro = 1 - Index;
  if (chkTipoTec_[0]->Value() == vbChecked && chkTipoTec_[1]->Value() == vbChecked)
    chkTipoTec_[otro]->SetValue(vbUnchecked);
  // Externo, index 0, closes the technician and opens the consultant; Interno does the reverse.
  // The closed box is also emptied, so that the save does not pick up a name that no longer
  // applies.
  TextBox* cerrada = Index == 0 ? txtRespTec : txtConsultor;
  TextBox* abierta = Index == 0 ? txtConsultor : txtRespTec;
  cerrada->SetText(QString());
  cerrada->SetEnabled(false);
  abierta->SetEnabled(true);
  abierta->SetFocus();
}

void frm_reg1::chkTipoTec_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii == core::kTeclaEscape) chkTipoTec_[Index]->SetValue(vbUnchecked);
}

// ---------------------------------------------------------------------------------------------
// Entry checks

bool frm_reg1::Valida_Datos_Registro() {
  // Checks run in the order of the page's points; a failed one shows its message and, with one
  // exception for the rooms, ends the method at once. The method also changes the page on its way:
  // it rewrites the RFC and opens licence boxes, so it is not a pure test.
  const core::Globales& g = G();
  auto especifique = [](const QString& punto) {
    MsgBox(QStringLiteral("Especifique:") + core::kSaltoLinea + punto + core::kRetornoCarro, vbInformation,
           kTituloCampoVacio);
  };

  if (core::Recorta_Blancos(txtNomEmp->Text()).isEmpty()) {
    MsgBox(QStringLiteral("Especifique el Nombre o razon social de la Empresa.") + core::kRetornoCarro,
           vbInformation, kTituloCampoVacio);
    txtNomEmp->SetEnabled(true);
    txtNomEmp->SetFocus();
    return false;
  }
  // The result is written back because the save reads the RFC from the box. An empty result counts
  // as a missing RFC. The box is opened before it gets the focus, as it may have been locked.
  txtRFC->SetText(core::Valida_RFC(core::Recorta_Blancos(txtRFC->Text())));
  if (txtRFC->Text().isEmpty()) {
    MsgBox(QStringLiteral("Especifique el RFC de la Empresa.") + core::kRetornoCarro, vbInformation,
           kTituloCampoVacio);
    txtRFC->SetEnabled(true);
    txtRFC->SetFocus();
    return false;
  }
  // State reports are exempt: their view hides this box, and Prepara_Alta_Establecimiento_Estatal
  // finds their number without it.
  if (core::Recorta_Blancos(txtNRA->Text()).isEmpty() && g.gsJurisdiccion != QLatin1String("E")) {
    MsgBox(QStringLiteral("El Número de Registro Ambiental (NRA) debe ser capturado"), vbExclamation,
           kTituloCampoVacio);
    return false;
  }
  if (core::Recorta_Blancos(txtYear->Text()).isEmpty()) {
    MsgBox(QStringLiteral("Especifique el año de reporte.") + core::kSaltoLinea + kTexto111, vbInformation,
           kTituloCampoVacio);
    return false;
  }
  const QString nra = core::Recorta_Blancos(txtNRA->Text());
  // A number equal to the tag is the one the establishment was loaded with, so finding it in
  // ESTABLE would be no clash; only a changed one is looked up.
  if (!core::Recorta_Blancos(txtDato_[0]->Text()).isEmpty() && g.gsJurisdiccion == QLatin1String("F") &&
      nra != core::Recorta_Blancos(txtNRA->Tag())) {
    db::Database base = g.gdbBase;
    const QString hallado =
        core::Busca_Valor(base, QStringLiteral("SELECT esta_nra, esta_nra FROM ESTABLE WHERE esta_nra = ?"),
                          QStringLiteral("esta_nra"), nra, QStringLiteral("esta_nra"), {nra});
    if (!hallado.isEmpty()) {
      MsgBox(QStringLiteral("Se detectó que el ") + kTexto104 +
                 QStringLiteral(" ya ha sido utilizado previamente.") + core::kSaltoLinea +
                 QStringLiteral("Genere uno nuevo o deje este espacio en blanco."),
             vbInformation);
      txtNRA->SetFocus();
      return false;
    }
  }
  // The state code is checked only where its box is shown. The focus goes there before the test,
  // so that a refusal leaves the cursor on the figure to correct.
  if (txtNlau->Visible()) {
    txtNlfu->SetEnabled(true);
    txtNlau->SetEnabled(true);
    txtNlau->SetFocus();
    // 33 passes and 34 is refused. This is the check that actually stops a code which
    // txtNlau_KeyPress merely warns about.
    if (core::Lee_Numero(txtNlau->Text()).valor > 33) {
      MsgBox(kClaveEstadoFuera, vbExclamation, QStringLiteral("Verifique su información"));
      return false;
    }
  }
  if (core::Recorta_Blancos(txtPrincAct->Text()).isEmpty()) {
    especifique(QStringLiteral("PRINCIPAL ACTIVIDAD PRODUCTIVA DEL ESTABLECIMIENTO."));
    txtPrincAct->SetFocus();
    return false;
  }
  // Missing rooms are remembered here instead of ending the method, so the checks that follow
  // still run and the result is given at the end.
  bool correcto = true;
  const QString habitaciones = core::Recorta_Blancos(txtNoAct->Text());
  // An enabled box means that the activity is lodging; for other activities it is closed and holds
  // 0.
  if (txtNoAct->Enabled() && habitaciones.isEmpty()) {
    especifique(QStringLiteral("NO. HABITACIONES"));
    txtNoAct->SetFocus();
    correcto = false;
  }
  // The rooms are stored as a number: a pasted text that is none would not be stored as typed.
  if (!habitaciones.isEmpty()) {
    // toLongLong reports through the flag whether the whole text is an integer: "12" passes, while
    // "12.5" and "1,200" do not.
    bool entero = false;
    habitaciones.toLongLong(&entero);
    if (!entero) {
      MsgBox(QStringLiteral("El número de habitaciones debe ser un número entero."), vbInformation,
             QStringLiteral("Verificar número de habitaciones"));
      txtNoAct->SetEnabled(true);
      txtNoAct->SetFocus();
      return false;
    }
  }

  const QString tecnico = core::Recorta_Blancos(txtRespTec->Text());
  const auto [tec1, tec2] = Dos_Palabras(tecnico);
  // The technician may be left blank unless Interno is ticked. A single word is accepted, but once
  // there is a blank the first two words need two letters or more: "José Pérez" passes and "J
  // Pérez" is refused.
  if ((tecnico.isEmpty() && chkTipoTec_[1]->Value() == vbChecked) ||
      (tecnico.contains(QLatin1Char(' ')) && (tec1.size() < 2 || tec2.size() < 2))) {
    especifique(QStringLiteral("NOMBRE DEL RESPONSABLE TÉCNICO."));
    txtRespTec->SetFocus();
    return false;
  }
  const QString consultor = core::Recorta_Blancos(txtConsultor->Text());
  const auto [con1, con2] = Dos_Palabras(consultor);
  // Lets a one-letter joining word stand as the second word, as in "Ruiz y Asociados" or "Ruiz &
  // Asociados".
  const bool union_ =
      con2.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0 || con2 == QLatin1String("&");
  // Stricter than the rule for the technician: a consultant's name needs at least two words, so
  // "Ruiz" alone is refused. Blank is accepted unless Externo is ticked.
  if ((consultor.isEmpty() && chkTipoTec_[0]->Value() == vbChecked) ||
      (!consultor.isEmpty() &&
       (!consultor.contains(QLatin1Char(' ')) || con1.size() < 2 || (con2.size() < 2 && !union_)))) {
    especifique(QStringLiteral("NOMBRE DEL CONSULTOR.."));
    txtConsultor->SetFocus();
    return false;
  }
  if (core::Recorta_Blancos(txtlegal->Text()).isEmpty()) {
    especifique(QStringLiteral("NOMBRE DEL REPRESENTANTE LEGAL O PERSONA FÍSICA OBLIGADA.."));
    txtlegal->SetFocus();
    return false;
  }
  const QString curp = core::Recorta_Blancos(txtCurpLegal->Text());
  if (curp.isEmpty()) {
    especifique(QStringLiteral("CURP DEL REPRESENTANTE LEGAL O PERSONA FÍSICA OBLIGADA."));
    txtCurpLegal->SetFocus();
    return false;
  }
  // A CURP has 18 characters, and only the length is tested. "NA" in capitals or small letters
  // stands for not applicable. Criterios_Pagina repeats this condition, so the two have to change
  // together.
  if (curp.size() != 18 &&
      !(curp.size() == 2 && curp.compare(QLatin1String("na"), Qt::CaseInsensitive) == 0)) {
    MsgBox(kMensajeCurp + core::kRetornoCarro, vbInformation, QStringLiteral("Verificar CURP"));
    txtCurpLegal->SetFocus();
    return false;
  }
  return correcto;
}

// ---------------------------------------------------------------------------------------------
// New establishment and NRA change

QString frm_reg1::Pide_NRA_Provisional(const QString& entidad, const QString& municipio,
                                       QString* entidadElegida, QString* municipioElegido) {
  // The order of calls matters: the dialog is loaded, given its RFC, state and municipality, and
  // only then started with Inicio. What it produced is copied out before Unload.
  frmComplementa dialogo;
  dialogo.Load();
  dialogo.txtRFC->SetText(txtRFC->Text());
  dialogo.ClaveRFC = core::Recorta_Blancos(txtRFC->Text());
  dialogo.ClaveEdo = entidad;
  dialogo.ClaveMun = municipio;
  dialogo.Inicio();
  // When Inicio already reports an error there is nothing for the user to complete, so the dialog
  // is not shown. The error is read again afterwards because the dialog may set it while open.
  if (dialogo.ErrorGeneracion.isEmpty()) dialogo.ShowModal();
  const QString clave = dialogo.clave;
  // Callers that have no use for the chosen state or municipality pass a null pointer.
  if (entidadElegida) *entidadElegida = dialogo.ClaveEdo;
  if (municipioElegido) *municipioElegido = dialogo.ClaveMun;
  const QString error = dialogo.ErrorGeneracion;
  dialogo.Unload();
  // The page is never saved under an empty number: it would stand for every establishment
  // without one.
  if (!error.isEmpty())
    MsgBox(QStringLiteral("No fue posible generar el ") + kTexto104 + QStringLiteral(" provisional:") +
               core::kSaltoLinea + error + core::kSaltoLinea + QStringLiteral("Los datos no se guardaron."),
           vbExclamation, kTituloRegistro);
  else if (clave.isEmpty())
    MsgBox(QStringLiteral("No se generó el ") + kTexto104 +
               QStringLiteral(" provisional: faltan el RFC, la entidad federativa o el municipio.") +
               core::kSaltoLinea + QStringLiteral("Los datos no se guardaron."),
           vbExclamation, kTituloRegistro);
  // An error yields an empty number even if the dialog left one behind. The callers take an empty
  // result as a refusal whose message has already been shown.
  return error.isEmpty() ? clave : QString();
}

// Used at two points: when the plan finds the number taken, and when the write itself reports it
// as taken.
void frm_reg1::Avisa_NRA_Ocupado(const QString& nra) {
  MsgBox(QStringLiteral("El ") + kTexto104 + QStringLiteral(" ") + nra +
             QStringLiteral(" ya pertenece a otro establecimiento; sus datos no se pueden unir.") +
             core::kSaltoLinea +
             QStringLiteral("Capture otro o deje este espacio en blanco. Los datos no se guardaron."),
         vbExclamation, kTituloRegistro);
}

// Decides which number the page is saved under and whether an existing establishment is
// renumbered. With no number typed or open, a provisional one is requested, along with its state
// and municipality; with one open only, the provisional number replaces it; with one typed only,
// that is used; with both, the typed one wins. After cmdGuardar_Click has copied the box into
// gsReporte[1] the two are equal, so no renumbering is planned.
bool frm_reg1::Prepara_Alta_Establecimiento(PlanEstablecimiento& plan) {
  core::Globales& g = G();
  const QString tecleado = core::Recorta_Blancos(txtNRA->Text());
  const QString abierto = g.gsReporte[1];
  if (tecleado.isEmpty() && abierto.isEmpty()) {
    plan.nra = Pide_NRA_Provisional(QString(), QString(), &plan.entidad, &plan.municipio);
    if (plan.nra.isEmpty()) return false;
    plan.direccion = true;
  } else if (tecleado.isEmpty()) {
    // The establishment already has an address, so its state and municipality are offered to the
    // dialog and the choice need not be handed back.
    const DireccionEstablecimiento direccion = Lee_Direccion_Establecimiento(g.gdbBase, abierto);
    plan.nra = Pide_NRA_Provisional(direccion.entidad, direccion.municipio, nullptr, nullptr);
    if (plan.nra.isEmpty()) return false;
    // A filled anterior is what marks the plan as a change of number, from this one to plan.nra.
    plan.anterior = abierto;
  } else if (abierto.isEmpty()) {
    plan.nra = tecleado;
  } else {
    plan.nra = tecleado;
    if (tecleado != abierto) plan.anterior = abierto;
  }
  // Only a renumbering can run into another establishment's data. Numbers that differ just in
  // capitals count as the same, so correcting the case is not refused.
  if (!plan.anterior.isEmpty() && plan.nra.compare(plan.anterior, Qt::CaseInsensitive) != 0 &&
      NRA_Con_Datos(g.gdbBase, plan.nra)) {
    Avisa_NRA_Ocupado(plan.nra);
    return false;
  }
  return true;
}

// The state view has no visible NRA box, so the open number is kept as it is and a provisional one
// is requested when there is none. No renumbering is planned here.
bool frm_reg1::Prepara_Alta_Establecimiento_Estatal(PlanEstablecimiento& plan) {
  plan.nra = G().gsReporte[1];
  if (!plan.nra.isEmpty()) return true;
  plan.nra = Pide_NRA_Provisional(QString(), QString(), nullptr, nullptr);
  return !plan.nra.isEmpty();
}

// ---------------------------------------------------------------------------------------------
// Save

std::vector<core::CriterioGuardado> frm_reg1::Criterios_Pagina() const {
  // The RFC is noted as met because Valida_Datos_Registro, which runs ahead of the save, refuses a
  // page without one. The CURP is judged again by the same rule as there.
  const QString curp = core::Recorta_Blancos(txtCurpLegal->Text());
  const bool curpValida =
      curp.size() == 18 || (curp.size() == 2 && curp.compare(QLatin1String("na"), Qt::CaseInsensitive) == 0);
  return {{kCriterioRFC, true, QString(), {}, false, {}, false},
          {kCriterioCURP, curpValida, QStringLiteral("Verificar especificar CURP"), {}, false, {}, false}};
}

// Works in four stages: settle the number, copy the boxes into a plain record, write it in a
// transaction, then publish the number and key in gsReporte and lock the page. On failure it
// returns false with the NRA box showing what it showed before. For a new report, clave receives
// the key just created.
bool frm_reg1::Guarda_Datos_Registro(QString& clave, const QString& actividad, bool conCriterios) {
  core::Globales& g = G();
  const bool estatal = g.gsJurisdiccion == QLatin1String("E");
  PlanEstablecimiento plan;
  // Planning can open a dialog, so it is done before the transaction begins. A false result has
  // already told the user why.
  if (!(estatal ? Prepara_Alta_Establecimiento_Estatal(plan) : Prepara_Alta_Establecimiento(plan)))
    return false;

  // Under the federal view the NRA box shows the number the page is saved under; the save reads
  // it from there, and it goes back to what it showed when the save fails.
  const QString cajaAnterior = txtNRA->Text();
  // Under the state view the box is hidden and left alone, and the number travels in the plan.
  if (!estatal) txtNRA->SetText(plan.nra);
  DatosRegistro d;
  d.estatal = estatal;
  d.edicionEstatal = g.gbEdicionEstatal;
  d.federal = txtNRA->Visible();
  d.cajaNRA = core::Recorta_Blancos(txtNRA->Text());
  d.numeroEstatal = core::Recorta_Blancos(txtDato_[0]->Text());
  d.actividad = actividad;
  d.rupa = core::Recorta_Blancos(txtRUPA->Text());
  d.rfc = core::Recorta_Blancos(txtRFC->Text());
  d.nombre = core::Recorta_Blancos(txtNomEmp->Text());
  d.actividadPrincipal = core::Recorta_Blancos(txtPrincAct->Text());
  d.habitaciones = core::Recorta_Blancos(txtNoAct->Text());
  d.licenciasFederales = txtNlau->Visible();
  d.lau = {core::Recorta_Blancos(txtNlau->Text()), core::Recorta_Blancos(txtLAU2->Text()),
           core::Recorta_Blancos(txtLAU3->Text())};
  d.licenciaFuncionamiento = core::Recorta_Blancos(txtNlfu->Text());
  d.licenciaEstatal = core::Recorta_Blancos(txtDato_[1]->Text());
  // With neither box ticked the type stays empty.
  if (chkTipoTec_[1]->Value() == vbChecked)
    d.tipoResponsable = QStringLiteral("I");
  else if (chkTipoTec_[0]->Value() == vbChecked)
    d.tipoResponsable = QStringLiteral("E");
  d.responsable = core::Recorta_Blancos(txtRespTec->Text());
  d.consultor = core::Recorta_Blancos(txtConsultor->Text());
  d.legal = core::Recorta_Blancos(txtlegal->Text());
  d.curp = core::Recorta_Blancos(txtCurpLegal->Text());
  d.anio = core::Recorta_Blancos(txtYear->Text());
  d.anioReporte = g.gnAnioReporte;

  ResultadoRegistro r;
  std::vector<core::AvisoCriterio> avisos;
  // Both elements are copied because the write below may change them before it is known whether
  // the commit succeeds.
  const std::array<QString, 2> reporteAnterior = g.gsReporte;
  const bool escrito =
      ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg1 Guarda_Datos_Registro"), [&] {
        // The exception is passed on after the clean-up so that Ejecuta_Orden still learns of the
        // failure; without the rethrow the code after it would go on as if the page had been
        // written.
        try {
          db::Transaccion transaccion(g.gdbBase);
          // The qualifier is needed: inside this member an unqualified name would find the member
          // itself instead of the free function that writes the tables. An empty key marks the
          // report as new.
          r = registro::Guarda_Datos_Registro(g.gdbBase, plan, d,
                                              g.gsReporte[0].isEmpty() ? QString() : clave);
          if (r.estado == GuardadoRegistro::Hecho && conCriterios) {
            // The criteria belong to the report just written, under its key even when it is new.
            g.gsReporte[1] = plan.nra;
            // Set ahead of the commit so that Anota_Criterios finds the new key in the globals;
            // the catch block puts the old pair back if something fails afterwards.
            if (!r.nuevaClave.isEmpty()) g.gsReporte[0] = r.nuevaClave;
            avisos = core::Anota_Criterios(Criterios_Pagina());
          }
          // The report and its criteria share one transaction, so they are committed together.
          transaccion.Commit();
        } catch (...) {
          g.gsReporte = reporteAnterior;
          txtNRA->SetText(cajaAnterior);
          throw;
        }
      });
  if (!escrito) return false;
  // A refusal arrives as a state and not as an exception. gsReporte needs no restoring here,
  // because the block above changes it only when the state is Hecho.
  if (r.estado != GuardadoRegistro::Hecho) {
    if (r.estado == GuardadoRegistro::NRAOcupado) Avisa_NRA_Ocupado(plan.nra);
    if (r.estado == GuardadoRegistro::SinClave)
      MsgBox(QStringLiteral("No fue posible generar la clave del reporte. Los datos no se guardaron."),
             vbExclamation, kTituloRegistro);
    txtNRA->SetText(cajaAnterior);
    return false;
  }

  // Repeated outside the transaction because a save without criteria skips the block that sets the
  // pair.
  g.gsReporte[1] = plan.nra;
  if (!r.nuevaClave.isEmpty()) {
    g.gsReporte[0] = r.nuevaClave;
    clave = r.nuevaClave;
  }
  DoEvents();
  // Has to follow the new key: the locking goes by gsReporte[0], which was empty until now for a
  // new report.
  Bloquea_Campos_Registro();
  // Shown after the commit, so that no transaction is held open while the user reads the notices.
  core::Muestra_Avisos_Criterios(avisos);
  return true;
}

void frm_reg1::cmdGuardar_Click() {
  core::Globales& g = G();
  // Noted before the save, because a successful one locks the box.
  const bool nraAbierto = txtNRA->Enabled();
  // The typed number becomes the open one, so Prepara_Alta_Establecimiento finds the two equal and
  // plans no renumbering.
  if (nraAbierto) g.gsReporte[1] = core::Recorta_Blancos(txtNRA->Text());
  if (!Valida_Datos_Registro()) return;
  // An enabled name box means the report has not been locked by an earlier save, so the warning
  // that points 1 to 5 become fixed is given when it matters.
  if (txtNomEmp->Enabled() &&
      MsgBox(
          QStringLiteral("¿Son Correctos los datos?, una vez guardada la información no podrá modificar los "
                         "datos del punto 1 al 5"),
          vbYesNo | vbExclamation, kTituloRegistro) != vbYes)
    return;
  // A copy, which the save overwrites with the new key if the report is new. The query below
  // therefore looks up the right report in both cases.
  QString clave = g.gsReporte[0];
  if (!Guarda_Datos_Registro(clave, g.gsActividad, true)) return;
  if (!lblEtiqGuarda->Caption().isEmpty()) lblEtiqGuarda->SetCaption(QString());

  db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT clas_cuest_clave FROM MOVSCLASIFICA WHERE ctcd_clve_sis = ?"), {clave},
      db::dbOpenSnapshot);
  // No row and a row with a blank questionnaire key both count as not yet classified.
  const bool sinClasificacion = rs.Eof() || core::Recorta_Blancos(rs.Fields(0).Value().toString()).isEmpty();
  rs.Close();
  // The questionnaire opens once it is part of the program; until then nothing shows.
  if (sinClasificacion) core::Abre_Forma(QStringLiteral("frmCUE"));

  // The report now exists, so the "S" mark that made Form_Load disable a menu heading is
  // withdrawn.
  g.gsSeleccion[2].clear();
  if (nraAbierto && txtNRA->Enabled()) {
    txtNRA->SetText(QString());
    txtNRA->SetFocus();
  }
  // Taken last, so that what this method itself did to the boxes does not count as an unsaved
  // edit.
  cambios_.Toma_Guardado();
}

// Saves nothing itself; unsaved edits are the concern of the callbacks the constructor gave to
// Pide_Guardar_Al_Cerrar.
void frm_reg1::cmdCerrar_Click() { Descarga_Pagina(*this); }

void frm_reg1::cmdSiguiente_Click() {
  // The test is on the report key, not on the boxes: data typed but not yet saved do not open the
  // way to the address page.
  if (core::Recorta_Blancos(G().gsReporte[0]).isEmpty()) {
    MsgBox(QStringLiteral("Primero capture y/o guarde sus datos capturados"), vbInformation);
    return;
  }
  Pasa_A_Entrada_Menu(*this, kEntradaDireccion);
}

}  // namespace zqv::registro
