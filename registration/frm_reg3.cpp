/*
 * Builds and runs the last registration page: location, staff, working hours, start of operations,
 * capital, last change of name and parent company. Loading clears the boxes, fills them from
 * DIRECCION, ESTABLE and CTTRACED, takes a snapshot of the content and then puts back a kept
 * draft. Saving runs the checks, writes the data (and, on request, criteria 12, 15 and 16) in one
 * transaction and takes a new snapshot. Going back a page also saves, or, when there is no range
 * to test the coordinates against, can leave the typing in a file-level draft that the next load
 * restores for the same report.
 */
#include "registration/frm_reg3.h"

#include <QDate>
#include <QFont>
#include <QPointer>

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/Identificadores.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "registration/CabeceraRegistro.h"
#include "registration/OperacionBD.h"
#include "registration/PaginaRegistro.h"
#include "registration/frm_reg1.h"

namespace zqv::registro {

namespace {

using namespace zqv::ui;
using core::G;

// Shared by the blank-coordinate messages and the range messages, so both kinds of refusal appear
// under one title.
const QString kTituloCoordenadas = QStringLiteral("Coordenadas Geográficas");
const QString kTituloFecha = QStringLiteral("Verifique la fecha");
const QString kFechaIncorrecta = QStringLiteral("La fecha ingresada no es correcta.");
// Begins with its own slash, which is why Direccion_Mapa strips trailing slashes from the server
// before joining the two.
const QString kPaginaMapa = QStringLiteral("/website/Zolp/zolp/viewer.htm");
// Used when the SERVIDOR setting is empty or the settings cannot be read.
const QString kServidorMapaPredeterminado = QStringLiteral("http://mapas.kambirot.example");
// The menu entry handed to Pasa_A_Entrada_Menu to reach page 2, both after a save and when the
// typing is left as a draft.
constexpr int kEntradaRegistro2 = 1;
// The page's typing kept unsaved while the user went to page 2 to save the address it needs.
std::optional<BorradorPagina> sBorrador;

// Key sets of the boxes.
constexpr int kConjuntoClaveReg3 = 1;
constexpr int kConjuntoClaveGuionesReg3 = 3;
constexpr int kConjuntoTextoReg3 = 4;

// A stored date read as day, month and year (numbers without leading zeros); empty parts when it
// reads as no date.
struct Partes {
  // Kept as text because the parts go straight into the day, month and year boxes; empty parts
  // leave those boxes blank.
  QString dia, mes, anio;
};
Partes Lee_Fecha(const QString& texto) {
  // Splits on the slash, so a stored "05/03/1998" gives the three parts "05", "03" and "1998".
  const QStringList partes = core::Recorta_Blancos(texto).split(QLatin1Char('/'));
  // The count is tested first because the indexes after it are valid only with exactly three
  // parts. A text such as "03/1998" stops here and yields empty parts.
  if (partes.size() != 3 || !Fecha_Valida(partes[0], partes[1], partes[2])) return {};
  // Going through int drops blanks and leading zeros: "05" becomes 5 and is shown as "5".
  return {QString::number(partes[0].trimmed().toInt()), QString::number(partes[1].trimmed().toInt()),
          QString::number(partes[2].trimmed().toInt())};
}

}  // namespace

// The controls must exist before the events are connected, since Conecta_Eventos uses the member
// pointers that Crea_Controles fills.
frm_reg3::frm_reg3() : Forma(QStringLiteral("frm_reg3"), true) {
  Crea_Controles();
  Conecta_Eventos();
  // Closing asks about saving when the content differs from the last snapshot. While enBorrador_
  // is set the question is skipped, because the typing is already held in the draft. A save asked
  // for here goes through the same checks as the previous-page button.
  Pide_Guardar_Al_Cerrar([this] { return !enBorrador_ && cambios_.Hay_Cambios(); }, [this] { Valida_Y_Guarda(); });
}

void frm_reg3::Crea_Controles() {
  SetCaption(QStringLiteral("Datos de registro 3/3"));
  Move(0, 0, kAnchoPaginaRegistro, 10560);

  frmreg1 = new Frame(this, QStringLiteral("frmreg1"));
  frmreg1->Move(60, 0, kAnchoMarcoRegistro, 1335);
  // The heading is built by a helper that hands back its controls; txtYear comes from it, which
  // matters later because the clearing step leaves that box alone.
  const ControlesCabecera cabecera = Crea_Cabecera_Registro(frmreg1, QStringLiteral("Image1"));
  Image1 = cabecera.logo;
  lblCabecera_ = cabecera.lineas;
  txtYear = cabecera.anio;

  auto* cuerpo = new Frame(this, QStringLiteral("Frame1"));
  cuerpo->Move(60, 1380, kAnchoMarcoRegistro, 7680);
  QWidget* f = cuerpo;

  // 12) Location.
  Etiqueta_Registro(f, QStringLiteral("12) UBICACION GEOGRÁFICA"), 120, 120, 3600, true);
  Etiqueta_Registro(f, QStringLiteral("Coordenadas Geográficas:"), 3840, 120, 2400);
  Etiqueta_Registro(f, QStringLiteral("Para ubicar sus coordenadas geográficas,"), 6240, 120, 3300);
  Label3 = new Label(f, QStringLiteral("Label3"), QStringLiteral(" presione este link "));
  Label3->Move(9540, 150, 1440, 255);
  Label3->SetForeColor(0xFF0000);
  {
    QFont letra = Label3->font();
    letra.setUnderline(true);
    Label3->setFont(letra);
  }
  Label3->setCursor(Qt::PointingHandCursor);
  // The same three unit names serve both rows: the outer loop makes latitude, then longitude, and
  // the inner one makes degrees, minutes and seconds.
  const char* const unidades[3] = {"grados", "minutos", "segundos"};
  for (int fila = 0; fila < 2; ++fila) {
    const int top = 480 + fila * 390;
    Etiqueta_Registro(f, fila == 0 ? QStringLiteral("Latitud Norte:") : QStringLiteral("Longitud Oeste:"),
                      120, top, 1500);
    for (int j = 0; j < 3; ++j) {
      // Numbers the boxes 1 to 3 for latitude and 4 to 6 for longitude: row 1, column 2 gives 1 *
      // 3 + 2 + 1 = 6. Index 0 is left for the altitude. Loading, the numeric rules, the checks
      // and the save rely on this numbering.
      const int i = fila * 3 + j + 1;
      auto* t = Caja_Registro(f, QStringLiteral("Text1"), j == 0 ? 5 : 0, 1680 + j * 1740, top, 720);
      // The seven boxes share the name Text1, so the index is what tells them apart.
      t->SetIndex(i);
      Text1_[i] = t;
      Etiqueta_Registro(f, QString::fromLatin1(unidades[j]), 2460 + j * 1740, top, 900);
    }
  }
  Etiqueta_Registro(f, QStringLiteral("ALTITUD"), 7080, 480, 900);
  // The altitude takes index 0, the slot the loop above leaves free.
  Text1_[0] = Caja_Registro(f, QStringLiteral("Text1"), 4, 8040, 480, 900);
  Text1_[0]->SetIndex(0);
  Etiqueta_Registro(f, QStringLiteral("Metros sobre el nivel del mar"), 7080, 870, 3600);

  // 13) Staff and 14) hours.
  Etiqueta_Registro(f, QStringLiteral("13) PERSONAL"), 120, 1350, 3000, true);
  Etiqueta_Registro(f, QStringLiteral("N° total de empleados administrativos:"), 120, 1680, 3600);
  txtEmp = Caja_Registro(f, QStringLiteral("txtEmp"), 10, 3720, 1680, 1200);
  Etiqueta_Registro(f, QStringLiteral("N° total de obreros en la planta:"), 120, 2070, 3600);
  txtObre = Caja_Registro(f, QStringLiteral("txtObre"), 10, 3720, 2070, 1200);
  Etiqueta_Registro(f, QStringLiteral("14) HORAS Y SEMANAS DE TRABAJO EN LA PLANTA"), 5400, 1350, 5500, true);
  // Each row holds the address of a member pointer, so the loop below both creates the box and
  // stores it in the right member. A new row needs its caption, member and control name kept
  // together.
  const struct {
    const char* texto;
    TextBox** caja;
    const char* nombre;
  } horas[3] = {{"Lunes a Viernes:", &txtHorasLunVie, "txtHorasLunVie"},
                {"Sábado:", &txtHorasSab, "txtHorasSab"},
                {"Domingo:", &txtHorasDom, "txtHorasDom"}};
  for (int i = 0; i < 3; ++i) {
    const int top = 1680 + i * 390;
    // The captions are decoded as UTF-8 because "Sábado" carries an accent; the control names are
    // plain ASCII.
    Etiqueta_Registro(f, QString::fromUtf8(horas[i].texto), 5400, top, 1600);
    *horas[i].caja = Caja_Registro(f, QString::fromLatin1(horas[i].nombre), 5, 7020, top, 720);
    Etiqueta_Registro(f, QStringLiteral("horas/día"), 7800, top, 900);
  }
  Etiqueta_Registro(f, QStringLiteral("Semanas / año:"), 8820, 1680, 1300);
  txtSemanas = Caja_Registro(f, QStringLiteral("txtSemanas"), 5, 10140, 1680, 720);

  // 15) Start of operations and 16) capital.
  Etiqueta_Registro(f, QStringLiteral("15) FECHA DE INICIO DE OPERACION DE LA PLANTA:"), 120, 2940, 4600,
                    true);
  Etiqueta_Registro(f, QStringLiteral("Día"), 4800, 2940, 360);
  txtDia = Caja_Registro(f, QStringLiteral("txtDia"), 2, 5160, 2940, 480);
  Etiqueta_Registro(f, QStringLiteral("Mes"), 5760, 2940, 420);
  txtMes = Caja_Registro(f, QStringLiteral("txtMes"), 2, 6180, 2940, 480);
  Etiqueta_Registro(f, QStringLiteral("Año"), 6780, 2940, 420);
  txtAnioFIOP = Caja_Registro(f, QStringLiteral("txtAnioFIOP"), 4, 7200, 2940, 720);
  Etiqueta_Registro(f, QStringLiteral("16) PARTICIPACIÓN DE CAPITAL:"), 120, 3360, 3000, true);
  // The four capital options get a borderless frame of their own as parent instead of sitting
  // directly on the page's body.
  auto* capital = new Frame(f, QStringLiteral("fraCapital"));
  capital->SetBorderStyle(0);
  capital->Move(3120, 3300, 7800, 420);
  // Runs in step with botones: position 0 is Option3, position 3 is Option6. The order matters
  // beyond the screen, since loading and saving tie each option to a stored code: Option3 to ME,
  // Option4 to SE, Option5 to MN and Option6 to SN.
  const char* const opciones[4] = {"Mayoría extranjero", "Sólo extranjero", "Mayoría nacional",
                                   "Sólo nacional"};
  OptionButton** botones[4] = {&Option3, &Option4, &Option5, &Option6};
  for (int i = 0; i < 4; ++i) {
    *botones[i] =
        new OptionButton(capital, QStringLiteral("Option%1").arg(i + 3), QString::fromUtf8(opciones[i]));
    (*botones[i])->Move(60 + i * 1920, 60, 1900, 285);
  }

  // 17) Last change of name.
  Etiqueta_Registro(f, QStringLiteral("17) DATOS DEL ÚLTIMO CAMBIO DE NOMBRE O RAZÓN SOCIAL"), 120, 3840,
                    6000, true);
  Etiqueta_Registro(f, QStringLiteral("Nombre anterior:"), 120, 4200, 1600);
  NombreAnterior = Caja_Registro(f, QStringLiteral("NombreAnterior"), 80, 1740, 4200, 9120);
  Etiqueta_Registro(f, QStringLiteral("Día"), 120, 4590, 360);
  txtDiaAnterior = Caja_Registro(f, QStringLiteral("txtDiaAnterior"), 2, 540, 4590, 480);
  Etiqueta_Registro(f, QStringLiteral("Mes"), 1140, 4590, 420);
  txtMesAnterior = Caja_Registro(f, QStringLiteral("txtMesAnterior"), 2, 1560, 4590, 480);
  Etiqueta_Registro(f, QStringLiteral("Año"), 2160, 4590, 420);
  txtYearAnterior = Caja_Registro(f, QStringLiteral("txtYearAnterior"), 4, 2580, 4590, 720);
  Etiqueta_Registro(f, QStringLiteral("RUPA o NRA Anterior:"), 3600, 4590, 2000);
  txtNraant = Caja_Registro(f, QStringLiteral("txtNraant"), 25, 5640, 4590, 3000);

  // 18) Chamber, 19) parent company, 20) Dun and Bradstreet.
  Etiqueta_Registro(f, QStringLiteral("18) CÁMARA A LA QUE PERTENECE:"), 120, 5070, 3200, true);
  txtNomCamara = Caja_Registro(f, QStringLiteral("txtNomCamara"), 50, 3360, 5070, 3600);
  Etiqueta_Registro(f, QStringLiteral("NÚMERO DE REGISTRO:"), 7080, 5070, 2200);
  txtNumRegCamara = Caja_Registro(f, QStringLiteral("txtNumRegCamara"), 12, 9360, 5070, 1500);
  Etiqueta_Registro(f, QStringLiteral("19) DATOS DE LA COMPAÑIA MATRIZ O CORPORATIVO"), 120, 5520, 6000,
                    true);
  Etiqueta_Registro(f, QStringLiteral("Nombre:"), 120, 5880, 900);
  TxtCorpor = Caja_Registro(f, QStringLiteral("TxtCorpor"), 50, 1080, 5880, 5040);
  Etiqueta_Registro(f, QStringLiteral("País:"), 6300, 5880, 600);
  txtPais = Caja_Registro(f, QStringLiteral("txtPais"), 30, 6960, 5880, 3900);
  Etiqueta_Registro(f, QStringLiteral("Estado o provincia:"), 120, 6270, 1800);
  txtEstado = Caja_Registro(f, QStringLiteral("txtEstado"), 30, 1980, 6270, 4140);
  Etiqueta_Registro(f, QStringLiteral("Número Dun and Brand Street:"), 6300, 6270, 2700);
  txtDNBCorp = Caja_Registro(f, QStringLiteral("txtDNBCorp"), 25, 9060, 6270, 1800);
  const QString ayudaDuns = QStringLiteral(
      "(para mayor información consultar  el capítulo 4 (apartado 4.2) del Instructivo de llenado de la "
      "ZQV)");
  Label* duns = Etiqueta_Registro(f, QStringLiteral("20) NÚMERO DUN AND BRADSTREET DEL ESTABLECIMIENTO"), 120,
                                  6780, 5400, true);
  // The label and its box carry the same help, so it appears over either one.
  duns->SetToolTipText(ayudaDuns);
  txtDUN_BRANDSREET = Caja_Registro(f, QStringLiteral("txtDUN_BRANDSREET"), 25, 5580, 6780, 3000);
  txtDUN_BRANDSREET->SetToolTipText(ayudaDuns);

  lblAviso1 = new Label(this, QStringLiteral("lblAviso1"));
  lblAviso1->SetWordWrap(true);
  lblAviso1->Move(120, 9120, 5100, 480);
  // This caption and the blank one of lblAviso1 are starting values; Form_Load replaces them in
  // the state view when the settings hold a text for them.
  Label7 = new Label(this, QStringLiteral("Label7"), QStringLiteral("Vormelia Estatal 2014 Vers. 1.0"));
  Label7->SetWordWrap(true);
  Label7->Move(120, 9630, 5100, 480);

  const int topBotones = 9180;
  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  // Declares the button under the same command class that cmdGuardar_Click passes to
  // Ejecuta_Orden; the two should be changed together.
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(5355, topBotones, 1395, 555);
  cmdGuardar->SetToolTipText(QStringLiteral("Guardar los datos"));
  cmdAnterior = new CommandButton(this, QStringLiteral("cmdAnterior"), QStringLiteral("<< Anterior"));
  cmdAnterior->Move(6810, topBotones, 1395, 555);
  cmdAnterior->SetToolTipText(
      QStringLiteral("Guarda los datos y regresa a la sección de datos de dirección"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  cmdCerrar->Move(8265, topBotones, 1395, 555);
  cmdCerrar->SetToolTipText(QStringLiteral("Cerrar ventana"));
  cmdSiguiente = new CommandButton(this, QStringLiteral("cmdSiguiente"), QStringLiteral("Siguiente >>"));
  cmdSiguiente->Move(9720, topBotones, 1395, 555);
  cmdSiguiente->SetToolTipText(QStringLiteral("Siguiente sección de datos de registro"));
  // The last page has no page after it: the button is shown, as on every page, but a click on it
  // can do nothing, so it says so by looking disabled rather than by ignoring the click.
  cmdSiguiente->SetEnabled(false);
}

void frm_reg3::Conecta_Eventos() {
  // Pairs the text boxes with the character set each accepts. The number boxes are missing on
  // purpose: they follow Reglas_Numericas further down.
  std::vector<std::pair<TextBox*, int>> filtros = {
      {NombreAnterior, kConjuntoTextoReg3},    {txtNraant, kConjuntoClaveGuionesReg3},
      {txtNomCamara, kConjuntoTextoReg3},      {txtNumRegCamara, kConjuntoTextoReg3},
      {TxtCorpor, kConjuntoTextoReg3},         {txtPais, kConjuntoTextoReg3},
      {txtEstado, kConjuntoTextoReg3},         {txtDNBCorp, kConjuntoTextoReg3},
      {txtDUN_BRANDSREET, kConjuntoClaveReg3}};
  for (const auto& [caja, conjunto] : filtros) {
    // The handler outlives this vector, so it keeps its own copy of the set number rather than a
    // reference into filtros.
    const int c = conjunto;
    // The key arrives by reference, so what Filtra_Caracter returns replaces the typed character
    // before the box goes on with it.
    connect(caja, &TextBox::KeyPress, this, [c](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, c); });
  }
  // The number boxes read what is typed as a number: a key that makes none, or a value outside
  // what the box takes, is told so and stays for the save to refuse, never emptied or replaced.
  for (const auto& [caja, regla] : Reglas_Numericas()) core::Ata_Caja_Numero(*caja, regla);
  connect(Label3, &Label::Click, this, &frm_reg3::Label3_Click);
  connect(cmdGuardar, &CommandButton::Click, this, &frm_reg3::cmdGuardar_Click);
  connect(cmdAnterior, &CommandButton::Click, this, &frm_reg3::cmdAnterior_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frm_reg3::cmdCerrar_Click);
}

// ---------------------------------------------------------------------------------------------
// Load

void frm_reg3::Form_Load() {
  core::Muestra_Forma_Seccion(*this, true);
  core::Configura_Botones_Forma(*this, 166);
  Muestra_Cabecera_Registro(lblCabecera_, Image1, false);
  // The two views differ here: outside the state view the controls are coloured, while in the
  // state view the two footer texts are read from the settings. An empty setting keeps the caption
  // given at creation.
  if (!frm_reg1::Vista_Estatal()) {
    core::Colorea_Controles_Forma(*this);
  } else {
    const QString seccion = QStringLiteral("[DATOSGEN]");
    const QString aviso = core::Lee_Configuracion(seccion, QStringLiteral("ETIQUETAPIEPAG1"));
    if (!aviso.isEmpty()) lblAviso1->SetCaption(aviso);
    const QString pie = core::Lee_Configuracion(seccion, QStringLiteral("ETIQUETAPIEPAG2"));
    if (!pie.isEmpty()) Label7->SetCaption(pie);
  }
  // Clearing comes before filling because the filling skips a table that has no row; without it,
  // boxes of that table would keep earlier content.
  Limpia_Forma_Registro3();
  Llena_Forma_Registro3();
  ui::Muestra_Principio_Textos(*this);
  // The snapshot is taken after the stored data is shown and before a draft returns. Restored
  // typing therefore counts as a change, and closing the page asks about it; taken later, the
  // draft would pass for saved data.
  cambios_.Toma_Guardado();
  // What was typed here before the user went to save page 2 comes back, still unsaved.
  if (sBorrador && sBorrador->reporte == G().gsReporte[0]) Pon_Borrador(*this, *sBorrador);
  // The draft is dropped whether or not it was used, so typing kept for another report is
  // discarded at this load and cannot turn up later.
  sBorrador.reset();
}

void frm_reg3::Limpia_Forma_Registro3() {
  // Reaches the text boxes through the widget tree, so a box added to the page later is cleared
  // without being listed here. The year box of the heading is the exception and keeps its content
  // until a CTTRACED row supplies one.
  for (TextBox* caja : findChildren<TextBox*>())
    if (caja != txtYear) caja->SetText(QString());
  // With no option chosen, an absent or unknown capital code shows as unanswered, and the checks
  // then ask for a choice.
  for (OptionButton* o : {Option3, Option4, Option5, Option6}) o->SetValue(false);
}

// Reads three sources in turn: the state's coordinate limits, the ESTABLE row and the CTTRACED
// row. The last two are looked up by NRA and year, and a missing row leaves its boxes as the
// clearing step left them.
void frm_reg3::Llena_Forma_Registro3() {
  const core::LlenadoEntero llenado(*this);
  core::Globales& g = G();
  db::Database& base = g.gdbBase;
  const QString nra = g.gsReporte[1];
  const QString anio = QString::number(g.gnAnioReporte);

  // The state of the establishment's own address, the open year's first.
  db::Recordset rs = base.OpenRecordset(
      QStringLiteral(
          "SELECT e.* FROM DIRECCION d INNER JOIN CATENFED e ON d.entidad_federativa = e.ctef_id WHERE "
          "d.ident_pgral = ? AND d.tipo_persona = 'M' ORDER BY (d.ctcd_anio = ?) DESC"),
      {nra, anio}, db::dbOpenSnapshot);
  // Emptied before the row is looked at, so that limits of an earlier load cannot survive when the
  // address or its state is not found.
  rango_.reset();
  if (!rs.Eof()) {
    // Makes one number of a limit by joining degrees and minutes as text: "19" and "30" become
    // "1930" and then 1930. Text that does not read as a number gives 0. It reads the recordset's
    // current row, so it must be used before the recordset is closed.
    auto cota = [&rs](const char* grados, const char* minutos) {
      return (rs[QString::fromLatin1(grados)].toString() + rs[QString::fromLatin1(minutos)].toString())
          .toLong();
    };
    RangoEstatal r;
    r.latitudMin = cota("Lat_Norte_Max_Norte_Grados", "Lat_Norte_Max_Norte_Min");
    r.latitudMax = cota("Long_Oeste_Min_Este_Grados", "Long_Oeste_Min_Este_Min");
    r.longitudMin = cota("Lat_Norte_Min_Sur_Grados", "Lat_Norte_Min_Sur_Min");
    r.longitudMax = cota("Long_Oeste_Max_Oeste_Grados", "Long_Oeste_Max_Oeste_Min");
    rango_ = r;
  }
  rs.Close();

  rs = base.OpenRecordset(QStringLiteral("SELECT * FROM ESTABLE WHERE esta_nra = ? AND esta_anio = ?"),
                          {nra, anio}, db::dbOpenSnapshot);
  if (!rs.Eof()) {
    auto texto = [&rs](const char* columna) { return rs[QString::fromLatin1(columna)].toString(); };
    // The column order follows the Text1_ indexes: altitude first, then the three parts of
    // latitude and the three of longitude. The save fills its coordinates in the same index order.
    const char* const coordenadas[7] = {"esta_asnm", "esta_lngr", "esta_lnmi", "esta_lnse",
                                        "esta_lwgr", "esta_lwmi", "esta_lwse"};
    for (int i = 0; i < 7; ++i) {
      const QString valor = texto(coordenadas[i]);
      // A stored "0" is shown as "00"; other values, including an empty one, are shown as they
      // are.
      Text1_[i]->SetText(valor == QLatin1String("0") ? QStringLiteral("00") : valor);
    }
    // The stored date is split over three boxes. If it does not read as a date they stay blank,
    // and the checks will ask for the day, month and year before the next save.
    const Partes inicio = Lee_Fecha(texto("esta_fiop"));
    txtDia->SetText(inicio.dia);
    txtMes->SetText(inicio.mes);
    txtAnioFIOP->SetText(inicio.anio);
    // Trimmed first because the comparisons below are exact: a code padded with blanks would
    // otherwise match none of the four options.
    const QString capital = core::Recorta_Blancos(texto("esta_pcap"));
    if (capital == QLatin1String("SN")) Option6->SetValue(true);
    if (capital == QLatin1String("SE")) Option4->SetValue(true);
    if (capital == QLatin1String("MN")) Option5->SetValue(true);
    if (capital == QLatin1String("ME")) Option3->SetValue(true);
    txtNomCamara->SetText(texto("esta_cama"));
    txtNumRegCamara->SetText(texto("esta_ncam"));
    TxtCorpor->SetText(texto("esta_ncor"));
    txtPais->SetText(texto("esta_pcor"));
    txtEstado->SetText(texto("esta_ecor"));
    txtDNBCorp->SetText(texto("esta_dnb_corp"));
    txtDUN_BRANDSREET->SetText(texto("esta_dnb"));
  }
  rs.Close();

  rs = base.OpenRecordset(QStringLiteral("SELECT * FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"),
                          {nra, anio}, db::dbOpenSnapshot);
  if (!rs.Eof()) {
    // A null figure is shown as "0", so it passes the blank checks; staff figures of zero in both
    // boxes are still refused by a check of their own.
    auto numero = [&rs](const char* columna) {
      const QVariant v = rs[QString::fromLatin1(columna)];
      return v.isNull() ? QStringLiteral("0") : v.toString();
    };
    txtYear->SetText(rs[QStringLiteral("ctcd_anio")].toString());
    txtEmp->SetText(numero("ctcd_nemp"));
    txtObre->SetText(numero("ctcd_nobr"));
    txtHorasLunVie->SetText(numero("ctcd_lvh"));
    txtHorasSab->SetText(numero("ctcd_sh"));
    txtHorasDom->SetText(numero("ctcd_dh"));
    txtSemanas->SetText(numero("ctcd_sema"));
    const Partes cambio = Lee_Fecha(rs[QStringLiteral("ctcd_farz")].toString());
    txtDiaAnterior->SetText(cambio.dia);
    txtMesAnterior->SetText(cambio.mes);
    txtYearAnterior->SetText(cambio.anio);
    // A null text is shown as a single blank. The save trims both boxes that use this, so the
    // blank is not written back.
    auto blanco = [&rs](const char* columna) {
      const QVariant v = rs[QString::fromLatin1(columna)];
      return v.isNull() ? QStringLiteral(" ") : v.toString();
    };
    NombreAnterior->SetText(blanco("ctcd_noma"));
    txtNraant->SetText(blanco("ctcd_anra"));
  }
  rs.Close();
}

// ---------------------------------------------------------------------------------------------
// Typing rules

std::vector<std::pair<TextBox*, core::ReglaNumero>> frm_reg3::Reglas_Numericas() const {
  // One table of rules serves two moments: Conecta_Eventos ties it to the boxes while typing, and
  // Valida_Datos_Registro3 applies it again before saving. A limit changed here changes both.
  const core::ReglaNumero cifras{.entero = true};
  // Caps minutes and seconds at 59, so 59 is accepted and 60 is refused. Degrees use the rule
  // above, which sets no maximum; the state range is what limits them.
  const core::ReglaNumero minutos{.maximo = 59, .entero = true};
  const core::ReglaNumero personas{};
  // Applies to each hours box by itself, since the captions ask for hours per day: 24 is accepted
  // and 25 is not.
  const core::ReglaNumero horas{.maximo = 24};
  return {{Text1_[0], core::ReglaNumero{.admiteSigno = true}},
          {Text1_[1], cifras},
          {Text1_[2], minutos},
          {Text1_[3], minutos},
          {Text1_[4], cifras},
          {Text1_[5], minutos},
          {Text1_[6], minutos},
          {txtEmp, personas},
          {txtObre, personas},
          {txtHorasLunVie, horas},
          {txtHorasSab, horas},
          {txtHorasDom, horas},
          {txtSemanas, core::ReglaNumero{.maximo = 52.15}},
          {txtDia, core::ReglaNumero{.maximo = 31, .entero = true, .minimo = 1}},
          {txtMes, core::ReglaNumero{.maximo = 12, .entero = true, .minimo = 1}},
          {txtAnioFIOP, core::ReglaNumero{.entero = true, .minimo = 1801}},
          {txtDiaAnterior, core::ReglaNumero{.maximo = 31, .entero = true, .minimo = 1}},
          {txtMesAnterior, core::ReglaNumero{.maximo = 12, .entero = true, .minimo = 1}},
          {txtYearAnterior, cifras}};
}

double frm_reg3::Max_Horas_Anio() const {
  auto valor = [](const TextBox* caja) { return core::Lee_Numero(caja->Text()).valor; };
  return (valor(txtHorasDom) + valor(txtHorasLunVie) + valor(txtHorasSab)) * valor(txtSemanas);
}

// ---------------------------------------------------------------------------------------------
// Checks

bool frm_reg3::Valida_Datos_Registro3() {
  // Shows the message, moves the focus and returns false, so a failed check can be written as a
  // single return. The control is enabled first because Qt gives no keyboard focus to a disabled
  // widget.
  auto falla = [](const QString& texto, int estilo, const QString& titulo, QWidget* foco) {
    MsgBox(texto, estilo, titulo);
    if (foco) {
      foco->setEnabled(true);
      foco->setFocus();
    }
    return false;
  };
  // Every number box holds what it takes before anything is read from it.
  for (const auto& [caja, regla] : Reglas_Numericas())
    if (!core::Revisa_Caja_Numero(*caja, regla, QStringLiteral("Verifique sus datos"))) return false;
  // In step with boxes 1 to 6, hence the i - 1 below. The altitude, box 0, has no message here and
  // may be left blank as far as this check goes.
  const char* const coordenadas[6] = {"Los Grados de Latitud Norte no pueden quedar en blanco",
                                      "Los Minutos de Latitud Norte no puede quedar en blanco",
                                      "Los Segundos de Latitud Norte no puede quedar en blanco",
                                      "Los Grados de Longitud Oeste no puede quedar en blanco",
                                      "Los Minutos de Longitud Oeste no puede quedar en blanco",
                                      "Los Segundos de Longitud Oeste no puede quedar en blanco"};
  // Blanks are refused before the range test so that the keys below are built from degrees and
  // minutes that were really typed.
  for (int i = 1; i <= 6; ++i)
    if (Text1_[i]->Text().isEmpty())
      return falla(QString::fromUtf8(coordenadas[i - 1]), vbExclamation, kTituloCoordenadas, Text1_[i]);

  // Only degrees and minutes enter the key, so the seconds have no part in the range test.
  const long latitud = Clave_Coordenada(Text1_[1]->Text(), Text1_[2]->Text());
  const long longitud = Clave_Coordenada(Text1_[4]->Text(), Text1_[5]->Text());
  // The state is read again at check time, while rango_ dates from the load. Sorting on the year
  // comparison puts the open year's address first; one from another year serves when the open year
  // has none.
  db::Recordset rs = G().gdbBase.OpenRecordset(
      QStringLiteral(
          "SELECT entidad_federativa FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = 'M' ORDER BY "
          "(ctcd_anio = ?) DESC"),
      {G().gsReporte[1], QString::number(G().gnAnioReporte)}, db::dbOpenSnapshot);
  const QString entidad = rs.Eof() ? QString() : rs.Fields(0).Value().toString();
  rs.Close();
  switch (Coordenadas_En_Rango(latitud, longitud, G().gsActividad, entidad, rango_)) {
    case ResultadoRango::Dentro:
      break;
    case ResultadoRango::Fuera:
      return falla(QStringLiteral(
                       "Las coordenadas geográficas del establecimiento están fuera del rango de la entidad"),
                   vbInformation, kTituloCoordenadas, Text1_[1]);
    case ResultadoRango::SinRango: {
      // Without the state of the establishment's address there is no range to test against. On
      // the way back to page 2 the user may go there with this page's typing kept.
      const QString razon =
          QStringLiteral("Capture y guarde primero el domicilio del establecimiento (Datos de Registro "
                         "2/3): las coordenadas geográficas se verifican con el rango de su entidad.");
      // The offer to go to page 2 exists only while cmdAnterior_Click is running. The save button
      // and the save at closing just get the explanation and stay on the page.
      if (!ofreceIrADomicilio_) return falla(razon, vbInformation, kTituloCoordenadas, Text1_[1]);
      irADomicilio_ =
          MsgBox(razon + QStringLiteral("\r\n¿Desea ir ahora a Datos de Registro 2/3? Lo capturado en esta página "
                                        "se conservará, sin guardar, para cuando regrese a ella."),
                 vbYesNo | vbQuestion, kTituloCoordenadas) == vbYes;
      // Answering no puts the user back at the latitude degrees. Answering yes leaves the focus
      // alone, and cmdAnterior_Click acts on irADomicilio_. Both answers return false, so nothing
      // is saved.
      if (!irADomicilio_) Text1_[1]->setFocus();
      return false;
    }
  }

  // These two are tested for blanks ahead of the zero test below, so a box left empty gets its own
  // message instead of being taken for a zero.
  const struct {
    TextBox* caja;
    const char* texto;
  } vacios1[2] = {{txtEmp, "Especifique Número de Empleados Administrativos."},
                  {txtObre, "Especifique Número de Obreros en la planta."}};
  for (const auto& v : vacios1)
    if (core::En_Blanco(v.caja->Text()))
      return falla(QString::fromUtf8(v.texto) + core::kRetornoCarro, vbInformation, kTituloCampoVacio,
                   v.caja);
  // Refused only when both figures are zero: 0 workers with 12 administrative employees passes.
  if (core::Lee_Numero(txtObre->Text()).valor == 0 && core::Lee_Numero(txtEmp->Text()).valor == 0)
    return falla(QStringLiteral(
                     "Reportar en Datos de Registro, el número de empleados administrativos y/u obreros, ya "
                     "que registran con un valor de cero.") +
                     core::kRetornoCarro,
                 vbInformation, QStringLiteral("Número de trabajadores incorrecto"), txtObre);
  const struct {
    TextBox* caja;
    const char* texto;
  } vacios2[6] = {{txtHorasLunVie, "Especifique Número Horas de Lunes a Viernes."},
                  {txtHorasSab, "Especifique Número Horas de Sabado."},
                  {txtHorasDom, "Especifique Número Horas de Domingo."},
                  {txtDia, "Especifique el Día de inicio de operación de la planta."},
                  {txtMes, "Especifique el Mes de inicio de operación de la planta."},
                  {txtAnioFIOP, "Especifique el Año de inicio de operación de la planta."}};
  for (const auto& v : vacios2)
    if (core::En_Blanco(v.caja->Text()))
      return falla(QString::fromUtf8(v.texto) + core::kRetornoCarro, vbInformation, kTituloCampoVacio,
                   v.caja);
  // Only the years are compared: with a report year of 2014, a start in 2015 is refused here and
  // one in 2014 goes on to the date check below.
  if (core::Lee_Numero(txtAnioFIOP->Text()).valor > G().gnAnioReporte)
    return falla(
        QStringLiteral("Verificar en Datos de Registro, la fecha de inicio de operación del establecimiento, "
                       "ésta debe ser anterior al período de reporte de la ZQV.") +
            core::kRetornoCarro,
        vbInformation, QStringLiteral("Fecha de inicio incorrecta"), txtAnioFIOP);
  // The box rules judge day and month separately, so 31 and 2 each pass them; the three parts are
  // tested together here.
  if (!Fecha_Valida(txtDia->Text(), txtMes->Text(), txtAnioFIOP->Text()))
    return falla(kFechaIncorrecta + core::kRetornoCarro, vbInformation, kTituloFecha, txtDia);
  if (!Option3->Value() && !Option4->Value() && !Option5->Value() && !Option6->Value())
    return falla(QStringLiteral("Especifique una Participacion de Capital.") + core::kRetornoCarro,
                 vbInformation, kTituloCampoVacio, Option3);
  // The change of name is optional. Three empty boxes join to "//", which skips the date test,
  // while a partly filled date such as "5//" is tested and refused.
  const QString anterior =
      core::Recorta_Blancos(txtDiaAnterior->Text() + QStringLiteral("/") + txtMesAnterior->Text() +
                            QStringLiteral("/") + txtYearAnterior->Text());
  if (anterior != QLatin1String("//") &&
      !Fecha_Valida(txtDiaAnterior->Text(), txtMesAnterior->Text(), txtYearAnterior->Text()))
    return falla(kFechaIncorrecta + core::kRetornoCarro, vbInformation, kTituloFecha, txtDiaAnterior);
  for (TextBox* duns : {txtDNBCorp, txtDUN_BRANDSREET}) {
    // A blank number and the literal "NA" are both accepted; other text must pass Valida_DUNS.
    const QString texto = duns->Text();
    if (!texto.isEmpty() && texto != QLatin1String("NA") && !core::Valida_DUNS(texto)) {
      MsgBox(QStringLiteral("El formato Dun and BradStreet no es correcto"), vbOKOnly);
      // The rejected text is replaced by "NA", an accepted value, yet this attempt still ends in
      // false. The user sees the replacement and has to save again.
      duns->SetText(QStringLiteral("NA"));
      duns->SetEnabled(true);
      duns->SetFocus();
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Save

bool frm_reg3::Guarda_Datos_Registro3(bool conCriterios) {
  // Gathers the boxes into one record, writes it in a transaction and then refreshes the page's
  // state. It repeats almost none of the checks, so callers run Valida_Datos_Registro3 first and
  // go on only when it returns true.
  core::Globales& g = G();
  DatosOperacion d;
  // A number is stored as typed; one written with thousands commas, without them (the checks
  // passed it, so it reads).
  auto numero = [](const TextBox* caja) {
    const core::NumeroLeido n = core::Lee_Numero(caja->Text(), true);
    // Text that does not read as a number, such as an empty altitude, is passed on as it stands.
    return n.Es_Valido() ? n.texto : caja->Text();
  };
  d.coordenadas = {numero(Text1_[0]), numero(Text1_[1]), numero(Text1_[2]), numero(Text1_[3]),
                   numero(Text1_[4]), numero(Text1_[5]), numero(Text1_[6])};
  // Joined as day/month/year, for instance "5/3/1998", the form that Lee_Fecha takes apart at the
  // next load.
  d.inicioOperacion =
      txtDia->Text() + QStringLiteral("/") + txtMes->Text() + QStringLiteral("/") + txtAnioFIOP->Text();
  // The reverse of the mapping used at load. With no option set the code would keep its initial
  // value, a case the checks refuse beforehand.
  if (Option3->Value()) d.capital = QStringLiteral("ME");
  if (Option4->Value()) d.capital = QStringLiteral("SE");
  if (Option5->Value()) d.capital = QStringLiteral("MN");
  if (Option6->Value()) d.capital = QStringLiteral("SN");
  d.camara = core::Recorta_Blancos(txtNomCamara->Text());
  d.registroCamara = core::Recorta_Blancos(txtNumRegCamara->Text());
  d.duns = txtDUN_BRANDSREET->Text();
  d.corporativo = core::Recorta_Blancos(TxtCorpor->Text());
  d.paisCorporativo = txtPais->Text();
  d.estadoCorporativo = txtEstado->Text();
  d.dunsCorporativo = core::Recorta_Blancos(txtDNBCorp->Text());
  d.empleados = numero(txtEmp);
  d.obreros = numero(txtObre);
  d.horasLunVie = numero(txtHorasLunVie);
  d.horasSabado = numero(txtHorasSab);
  d.horasDomingo = numero(txtHorasDom);
  d.semanas = numero(txtSemanas);
  const QString dia = core::Recorta_Blancos(txtDiaAnterior->Text()),
                mes = core::Recorta_Blancos(txtMesAnterior->Text()),
                anioCambio = core::Recorta_Blancos(txtYearAnterior->Text());
  // The date is stored only when its three parts are present and form a valid date, as in
  // "5/3/2010"; otherwise an empty text is stored. The parts are trimmed first, so a box holding
  // just blanks counts as empty.
  d.cambioRazon = !dia.isEmpty() && !mes.isEmpty() && !anioCambio.isEmpty() && Fecha_Valida(dia, mes, anioCambio)
                      ? dia + QStringLiteral("/") + mes + QStringLiteral("/") + anioCambio
                      : QString(QLatin1String(""));
  d.nombreAnterior = core::Recorta_Blancos(NombreAnterior->Text());
  d.nraAnterior = core::Recorta_Blancos(txtNraant->Text());
  // Declared outside the command because the notices are collected inside the transaction but
  // shown after it has been committed.
  std::vector<core::AvisoCriterio> avisos;
  // Nothing of the save stays written when it fails; the page keeps what was typed so that it can
  // be saved again.
  const bool guardado = ui::Ejecuta_Orden(
      ui::ClaseOrden::Guardado, QStringLiteral("frm_reg3 Guarda_Datos_Registro3"),
      [&] {
        // Covers both the page's data and the criteria, so they are committed together. An
        // exception before Commit leaves the block for the error handler below.
        db::Transaccion transaccion(g.gdbBase);
        Guarda_Datos_Operacion(g.gdbBase, g.gsReporte[1], g.gsReporte[0], QString::number(g.gnAnioReporte),
                               d);
        // The criteria are worked out from the boxes, which still hold the values being saved.
        if (conCriterios) avisos = core::Anota_Criterios(Criterios_Pagina());
        transaccion.Commit();
      },
      [](const std::exception& e) {
        // The user is told the error's number and description, and the description is also written
        // to the log.
        const QString descripcion = core::Descripcion_Error(e);
        MsgBox(QString::number(core::Numero_Error(e)) + QStringLiteral("\n\r") + descripcion, vbOKOnly,
               QStringLiteral("Guarda Datos de Registro 3/3"));
        core::Escribe_Bitacora(descripcion);
      });
  if (!guardado) return false;
  // Reached only after a successful save: the present content becomes the new reference and
  // closing no longer asks about it. After a failure the old snapshot stays, so the edits still
  // count as unsaved.
  cambios_.Toma_Guardado();
  // The list is empty when the save was made without criteria.
  core::Muestra_Avisos_Criterios(avisos);
  return true;
}

// Evaluates three criteria from the text in the boxes and changes nothing itself. A failed
// criterion does not stop the save; its result is recorded along with the data.
std::vector<core::CriterioGuardado> frm_reg3::Criterios_Pagina() const {
  const bool pasa[3] = {
      Criterio12(txtYear->Text(), txtAnioFIOP->Text()), Criterio15(txtEmp->Text(), txtObre->Text()),
      Criterio16(txtHorasLunVie->Text(), txtHorasSab->Text(), txtHorasDom->Text(), txtSemanas->Text())};
  // Position by position these are the numbers of the results in pasa, so the two lists must keep
  // the same order.
  const short numeros[3] = {12, 15, 16};
  std::vector<core::CriterioGuardado> criterios;
  // The three records share one text and differ in number, result and one flag, which is true for
  // criterion 12 alone.
  for (int i = 0; i < 3; ++i)
    criterios.push_back({numeros[i], pasa[i], QStringLiteral("Verificar reportar en Datos de Registro"), {},
                         numeros[i] == 12, {}, false});
  return criterios;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void frm_reg3::cmdGuardar_Click() {
  // The checks run inside the command too, since they read the database and can fail there just as
  // the save can.
  ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg3 cmdGuardar_Click"), [this] {
    // Comes before the checks because the coordinate test reads the global gsActividad.
    core::Carga_Actividad_Establecimiento(core::Recorta_Blancos(G().gsReporte[1]));
    // The save runs only if the checks pass, and passing true makes it record the criteria as
    // well.
    return Valida_Datos_Registro3() && Guarda_Datos_Registro3(true);
  });
}

bool frm_reg3::Valida_Y_Guarda() {
  // Checks and save form one command whose result says whether the page was stored. Unlike the
  // save button, it leaves conCriterios at its declared default. It serves the previous-page
  // button and the save offered at closing.
  return ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg3 Guarda_Datos_Registro3"),
                           [this] { return Valida_Datos_Registro3() && Guarda_Datos_Registro3(); });
}

void frm_reg3::cmdAnterior_Click() {
  // Raised only around the checks below, so that the missing-range case may offer the trip to page
  // 2; the old answer is cleared so that it cannot count for this click.
  ofreceIrADomicilio_ = true;
  irADomicilio_ = false;
  const bool guardada = Valida_Y_Guarda();
  ofreceIrADomicilio_ = false;
  // Three outcomes are possible: saved, in which case the page moves on; not saved but page 2 was
  // accepted, which continues with the draft; and neither, in which case the user stays here to
  // correct the data.
  if (!guardada && !irADomicilio_) return;
  if (guardada) {
    Pasa_A_Entrada_Menu(*this, kEntradaRegistro2);
    return;
  }
  // Page 2 comes first, and this page's typing waits in the draft for the user's return: the page
  // goes without asking about it.
  sBorrador = Borrador_De(*this, G().gsReporte[0]);
  // Must be set before leaving, because the closing question looks at this flag and would
  // otherwise ask about the unsaved typing.
  enBorrador_ = true;
  // Moving to another entry may destroy this page. QPointer turns null when that happens, so it
  // has to be tested before a member is touched again.
  QPointer<frm_reg3> viva(this);
  Pasa_A_Entrada_Menu(*this, kEntradaRegistro2);
  // If the page is gone or unloaded, the draft stays in place for the next load to pick up.
  if (!viva || !viva->Cargada()) return;
  // The page stayed after all (a window of its own refused to close): its typing is still on it.
  viva->enBorrador_ = false;
  // The typing is still in the boxes, so the copy is dropped; kept, it could overwrite newer
  // content at a later load.
  sBorrador.reset();
}

void frm_reg3::cmdCerrar_Click() { Descarga_Pagina(*this); }

QString frm_reg3::Direccion_Mapa() {
  QString servidor;
  // Reading the settings may throw. The failure is absorbed here, servidor stays empty and the
  // default below takes over, so the map link still gets an address.
  try {
    servidor = core::Lee_Configuracion(QStringLiteral("[MAPAS]"), QStringLiteral("SERVIDOR"));
  } catch (...) {
    // An unreadable settings file leaves the default, as a missing one does.
  }
  if (servidor.isEmpty()) servidor = kServidorMapaPredeterminado;
  while (servidor.endsWith(QLatin1Char('/'))) servidor.chop(1);
  // Trailing slashes are gone by now, so the result has a single slash at the join, however many
  // the setting ended with.
  return servidor + kPaginaMapa;
}

void frm_reg3::Label3_Click() {
  // When the viewer cannot be opened, the message includes the address that was tried, built again
  // by the same method.
  if (!ServicioUI::Actual().AbreDocumento(Direccion_Mapa()))
    MsgBox(QStringLiteral("No fue posible abrir el visor de mapas: ") + Direccion_Mapa(), vbInformation);
}

// Enables the menu's sections again as the page goes. Cancel is left untouched, so this handler
// does not hold the page open.
void frm_reg3::Form_Unload(int& /*Cancel*/) { core::Habilita_Secciones_Menu(true, -1); }

}  // namespace zqv::registro
