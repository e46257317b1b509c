/*
 * Builds the page for points 10 and 11 of the registration data, loads both addresses from the
 * database, checks them and writes them back. The establishment is identified throughout by the
 * NRA in G().gsReporte[1], and the rows by the report year. Loading runs in a fixed order: clear,
 * load the state lists, fill, lock what is already captured, then take the snapshot that later
 * tells whether something changed. A save goes through Valida_Direcciones, which ends by
 * registering two criteria, and then Guarda_Direcciones, which locks point 10 and takes a new
 * snapshot. Phones and mails are handled by a separate dialog, and this page shows only a mark for
 * them.
 */
#include "registration/frm_reg2.h"

#include <algorithm>

#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/EstablecimientoReporte.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RegistroCriterios.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "registration/CabeceraRegistro.h"
#include "registration/DireccionesBD.h"
#include "registration/EstablecimientoBD.h"
#include "registration/PaginaRegistro.h"
#include "registration/ReglasRegistro.h"
#include "registration/frm_reg1.h"
#include "registration/frm_telMail.h"

namespace zqv::registro {

namespace {

using namespace zqv::ui;
using core::G;

// The tipo_persona values that separate the two sets of rows in DIRECCION, TELEFONO and
// CORREO_ELECTRONICO. cmdAgTel_Click also passes them to the contact dialog.
const QString kEstablecimiento = QStringLiteral("M");
const QString kNotificaciones = QStringLiteral("F");
const QString kCalle = QStringLiteral("Calle (además indicar entre qué calles o punto de referencia):");
// Numbers under which Criterios_Direccion registers its two results: the state and municipality
// against the NRA, and the presence of a phone.
constexpr short kCriterioEntidad = 10;
constexpr short kCriterioTelefono = 11;
// Menu entries count from 0, so page 1 is entry 0 and page 3 is entry 2.
constexpr int kEntradaRegistro1 = 0;
constexpr int kEntradaRegistro3 = 2;

// Key sets of the boxes.
constexpr int kConjuntoCalle = 0;
// These numbers are handed as they are to core::Filtra_Caracter, so they have to agree with the
// sets it knows.
constexpr int kConjuntoTextoReg2 = 4;
constexpr int kConjuntoDigitosReg2 = 11;
constexpr int kConjuntoTelefonoReg2 = 13;

// Layout, in twips.
constexpr int kTopMarco2 = 1380;
constexpr int kAltoMarco2 = 4380;
// Everything below point 10 is derived from its height: 1380 + 4380 + 60 puts point 11 at 5820,
// 5820 + 3600 + 60 puts the buttons at 9480, and the form ends up 10440 high. Changing kAltoMarco2
// moves the rest along.
constexpr int kTopMarco3 = kTopMarco2 + kAltoMarco2 + 60;
constexpr int kAltoMarco3 = 3600;
constexpr int kTopBotones = kTopMarco3 + kAltoMarco3 + 60;
constexpr int kAltoFormaReg2 = kTopBotones + 960;

// The list style allows no free text, so a chosen state or municipality always comes from a list
// entry and has a code in ItemData for Codigo to read.
ComboBox* Lista(QWidget* padre, const QString& nombre, int left, int top, int ancho) {
  auto* c = new ComboBox(padre, nombre, vbComboDropdownList);
  c->Move(left, top, ancho, kAltoCajaRegistro);
  return c;
}

// The boxes of one address, establishment's or for notifications.
struct Cajas {
  // Borrowed pointers to the form's own boxes. Cajas_De fills them by position and the eight text
  // boxes share one type, so reordering members here without reordering them there would cross
  // fields with no compile error.
  TextBox *calle, *entre1, *entre2, *numeros, *interior, *colonia, *localidad, *cp;
  ComboBox *estado, *municipio;
};

// The boxes of the establishment's address or of the one for notifications.
Cajas Cajas_De(const frm_reg2& f, bool establecimiento) {
  // Both branches must keep the member order of Cajas. This pairing lets Muestra_Direccion and
  // Domicilio_De serve either address with the same code.
  return establecimiento ? Cajas{f.TxtCalle,   f.txtEntCalle1, f.txtEntCalle2, f.TxtNumeros, f.txtNoInterior,
                                 f.TxtColonia, f.TxtLocalidad, f.TxtCP,        f.CboEntFed,  f.CboMunDel}
                         : Cajas{f.TxtCalleNot,      f.txtEntCalle1Not, f.txtEntCalle2Not, f.TxtNumerosNot,
                                 f.txtNoInteriorNot, f.TxtColoniaNot,   f.TxtLocalidadNot, f.TxtCPNot,
                                 f.CboEntFedNot,     f.CboMunDelNot};
}

}  // namespace

// The controls have to exist before Conecta_Eventos connects them. The last call supplies the two
// halves of the question asked on closing: whether there are changes, and how to save them.
// cmdCerrar_Click and cmdSiguiente_Click rely on it, since neither saves by itself.
frm_reg2::frm_reg2() : Forma(QStringLiteral("frm_reg2"), true) {
  Crea_Controles();
  Conecta_Eventos();
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios(); }, [this] { Valida_Y_Guarda(); });
}

void frm_reg2::Crea_Controles() {
  SetCaption(QStringLiteral("Datos de Registro 2/3"));
  Move(0, 0, kAnchoPaginaRegistro, kAltoFormaReg2);

  Frame1 = new Frame(this, QStringLiteral("Frame1"));
  Frame1->Move(60, 0, kAnchoMarcoRegistro, 1335);
  const ControlesCabecera cabecera = Crea_Cabecera_Registro(Frame1, QStringLiteral("Image1"));
  Image1 = cabecera.logo;
  lblCabecera_ = cabecera.lineas;
  txtYear = cabecera.anio;
  // Guarda_Direcciones reads the year of the rows back from this box, so the user must not be able
  // to edit it.
  txtYear->SetLocked(true);

  // Point 10: the establishment's address.
  Frame2 = new Frame(this, QStringLiteral("Frame2"));
  Frame2->Move(60, kTopMarco2, kAnchoMarcoRegistro, kAltoMarco2);
  QWidget* f = Frame2;
  Etiqueta_Registro(f, QStringLiteral("10) DOMICILIO DEL ESTABLECIMIENTO"), 120, 150, 6000, true);
  // The order is a contract: positions 0, 1 and 2 stand for the codes CP, PI and OT in
  // Llena_Forma2 and Guarda_Direcciones, and Valida_Direcciones asks for more data when position 0
  // is chosen.
  const char* const ambitos[3] = {"Centro Poblado", "Parque o Puerto Industrial", "Otros"};
  const int leftAmbito[3] = {120, 2160, 5040};
  const int anchoAmbito[3] = {1900, 2760, 1200};
  for (int i = 0; i < 3; ++i) {
    auto* o = new OptionButton(f, QStringLiteral("OptReg3"), QString::fromUtf8(ambitos[i]));
    o->SetIndex(i);
    o->Move(leftAmbito[i], 480, anchoAmbito[i], 285);
    OptReg3_[i] = o;
  }
  // Kept in a member because Form_Load changes its caption for one state's zones.
  lblParque_ =
      Etiqueta_Registro(f, QStringLiteral("Especifique parque o puerto industrial u otros:"), 120, 840, 4200);
  TxtParque = Caja_Registro(f, QStringLiteral("TxtParque"), 60, 4380, 840, 6540);
  Etiqueta_Registro(f, kCalle, 120, 1230, 7000);
  TxtCalle = Caja_Registro(f, QStringLiteral("TxtCalle"), 40, 120, 1500, 10800);
  Etiqueta_Registro(f, QStringLiteral("Entre las calles:"), 120, 1890, 1500);
  txtEntCalle1 = Caja_Registro(f, QStringLiteral("txtEntCalle1"), 40, 1680, 1890, 4380);
  Etiqueta_Registro(f, QStringLiteral("y"), 6180, 1890, 240);
  txtEntCalle2 = Caja_Registro(f, QStringLiteral("txtEntCalle2"), 40, 6480, 1890, 4440);
  Etiqueta_Registro(f, QStringLiteral("No. Exterior y No. Interior o No. de Manzana y Lote:"), 120, 2280,
                    4800);
  TxtNumeros = Caja_Registro(f, QStringLiteral("TxtNumeros"), 20, 4980, 2280, 2100);
  txtNoInterior = Caja_Registro(f, QStringLiteral("txtNoInterior"), 20, 7200, 2280, 2100);
  Etiqueta_Registro(f, QStringLiteral("Colonia:"), 120, 2670, 900);
  TxtColonia = Caja_Registro(f, QStringLiteral("TxtColonia"), 40, 1080, 2670, 5100);
  Etiqueta_Registro(f, QStringLiteral("Código Postal:"), 6420, 2670, 1400);
  TxtCP = Caja_Registro(f, QStringLiteral("TxtCP"), 5, 7860, 2670, 1200);
  lblLocalidad_[0] = Etiqueta_Registro(f, QStringLiteral("Localidad (excepto D.F.):"), 120, 3060, 2400);
  TxtLocalidad = Caja_Registro(f, QStringLiteral("TxtLocalidad"), 80, 2580, 3060, 8340);
  // Runs from 120 to 4920, beneath the state list that starts at 1980. The width is needed when
  // Llena_Forma2 hides the list and writes the state's name into this label.
  lblEntFed = Etiqueta_Registro(f, QStringLiteral("Entidad Federativa:"), 120, 3450, 4800, false,
                                QStringLiteral("lblEntFed"));
  lblEntFed->setMinimumHeight(0);
  CboEntFed = Lista(f, QStringLiteral("CboEntFed"), 1980, 3450, 3600);
  Etiqueta_Registro(f, QStringLiteral("Municipio o Delegación:"), 5760, 3450, 2200);
  CboMunDel = Lista(f, QStringLiteral("CboMunDel"), 7980, 3450, 2940);
  Etiqueta_Registro(f, QStringLiteral("Teléfonos (incluir clave de larga distancia)"), 120, 3900, 4000);
  txtTelefono = Caja_Registro(f, QStringLiteral("txtTelefono"), 15, 4140, 3900, 1500);
  Etiqueta_Registro(f, QStringLiteral("Correo electrónico:"), 6240, 3900, 1800);
  txtCorreoElectronico = Caja_Registro(f, QStringLiteral("txtCorreoElectronico"), 50, 8040, 3900, 2280);
  // Shares the exact place of txtTelefono, which works because the fax box is hidden further down.
  txtFax = Caja_Registro(f, QStringLiteral("txtFax"), 15, 4140, 3900, 1500);

  // Point 11: the address for notifications.
  Frame3 = new Frame(this, QStringLiteral("Frame3"));
  Frame3->Move(60, kTopMarco3, kAnchoMarcoRegistro, kAltoMarco3);
  f = Frame3;
  Etiqueta_Registro(f, QStringLiteral("11) DOMICILIO PARA OIR Y RECIBIR NOTIFICACIONES"), 120, 150, 5400,
                    true);
  Etiqueta_Registro(f, QStringLiteral("(Sólo en caso de ser diferente al del establecimiento):"), 5580, 150,
                    5300);
  Etiqueta_Registro(f, kCalle, 120, 480, 7000);
  TxtCalleNot = Caja_Registro(f, QStringLiteral("TxtCalleNot"), 40, 120, 750, 10800);
  Etiqueta_Registro(f, QStringLiteral("Entre las calles:"), 120, 1140, 1500);
  txtEntCalle1Not = Caja_Registro(f, QStringLiteral("txtEntCalle1Not"), 40, 1680, 1140, 4380);
  Etiqueta_Registro(f, QStringLiteral("y"), 6180, 1140, 240);
  txtEntCalle2Not = Caja_Registro(f, QStringLiteral("txtEntCalle2Not"), 40, 6480, 1140, 4440);
  Etiqueta_Registro(f, QStringLiteral("No. Exterior y No. Interior o No. de Manzana y Lote:"), 120, 1530,
                    4800);
  TxtNumerosNot = Caja_Registro(f, QStringLiteral("TxtNumerosNot"), 20, 4980, 1530, 2100);
  txtNoInteriorNot = Caja_Registro(f, QStringLiteral("txtNoInteriorNot"), 20, 7200, 1530, 2100);
  Etiqueta_Registro(f, QStringLiteral("Colonia:"), 120, 1920, 900);
  TxtColoniaNot = Caja_Registro(f, QStringLiteral("TxtColoniaNot"), 40, 1080, 1920, 5100);
  Etiqueta_Registro(f, QStringLiteral("Código Postal:"), 6420, 1920, 1400);
  TxtCPNot = Caja_Registro(f, QStringLiteral("TxtCPNot"), 5, 7860, 1920, 1200);
  lblLocalidad_[1] = Etiqueta_Registro(f, QStringLiteral("Localidad (excepto D.F.):"), 120, 2310, 2400);
  TxtLocalidadNot = Caja_Registro(f, QStringLiteral("TxtLocalidadNot"), 80, 2580, 2310, 8340);
  Etiqueta_Registro(f, QStringLiteral("Entidad Federativa:"), 120, 2700, 1800);
  CboEntFedNot = Lista(f, QStringLiteral("CboEntFedNot"), 1980, 2700, 3600);
  Etiqueta_Registro(f, QStringLiteral("Municipio o Delegación:"), 5760, 2700, 2200);
  CboMunDelNot = Lista(f, QStringLiteral("CboMunDelNot"), 7980, 2700, 2940);
  Etiqueta_Registro(f, QStringLiteral("Teléfonos (incluir clave de larga distancia)"), 120, 3180, 4000);
  txtTelefonoNot = Caja_Registro(f, QStringLiteral("txtTelefonoNot"), 15, 4140, 3180, 1500);
  Etiqueta_Registro(f, QStringLiteral("Correo electrónico:"), 6240, 3180, 1800);
  txtMailNot = Caja_Registro(f, QStringLiteral("txtMailNot"), 50, 8040, 3180, 2280);
  txtFaxNot = Caja_Registro(f, QStringLiteral("txtFaxNot"), 15, 4140, 3180, 1500);

  // The contact buttons beside their markers; the fax ones are never offered.
  const struct {
    QWidget* padre;
    int left, top;
  } botones[6] = {{Frame2, 5700, 3900}, {Frame2, 10380, 3900}, {Frame2, 5700, 3900},
                  {Frame3, 5700, 3180}, {Frame3, 10380, 3180}, {Frame3, 5700, 3180}};
  // The index encodes two things: i % 3 gives the kind (0 phone, 1 mail, 2 fax) and i < 3 means
  // the establishment. Button 4 is therefore the mail button of the notifications address.
  // cmdAgTel_Click decodes the same numbering, so the rows of the table cannot be reordered alone.
  // Each button sits 60 twips after its marker: 4140 + 1500 + 60 = 5700.
  for (int i = 0; i < 6; ++i) {
    auto* b = new CommandButton(botones[i].padre, QStringLiteral("cmdAgTel"), QStringLiteral("..."));
    b->SetIndex(i);
    b->Move(botones[i].left, botones[i].top, 480, kAltoCajaRegistro);
    b->SetToolTipText(i % 3 == 1 ? QStringLiteral("Capturar correos electrónicos")
                                 : QStringLiteral("Capturar teléfonos"));
    cmdAgTel_[i] = b;
  }
  // These boxes hold a mark that something was captured, not the number or address itself, so
  // typing in them would have no meaning.
  for (TextBox* marcador : {txtTelefono, txtCorreoElectronico, txtFax, txtTelefonoNot, txtMailNot, txtFaxNot})
    marcador->SetLocked(true);
  // The casts give the braced list a single element type; with text boxes and buttons mixed, the
  // loop would not compile.
  for (QWidget* fax : {static_cast<QWidget*>(txtFax), static_cast<QWidget*>(txtFaxNot),
                       static_cast<QWidget*>(cmdAgTel_[2]), static_cast<QWidget*>(cmdAgTel_[5])})
    fax->setVisible(false);

  // Hidden flag, not data of the page: cmdAgTel_Click leaves in it which phone list was opened
  // last, 1 for the establishment and 2 for notifications, or nothing for the other lists.
  txtBanderaTel = new TextBox(this, QStringLiteral("txtBanderaTel"));
  txtBanderaTel->SetVisible(false);

  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(5355, kTopBotones, 1395, 555);
  cmdGuardar->SetToolTipText(QStringLiteral("Guarda los datos"));
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"));
  cmdCerrar->Move(6810, kTopBotones, 1395, 555);
  cmdCerrar->SetToolTipText(QStringLiteral("Guarda los datos y cierra la ventana"));
  cmdAnterior = new CommandButton(this, QStringLiteral("cmdAnterior"), QStringLiteral("<< Anterior"));
  cmdAnterior->Move(8265, kTopBotones, 1395, 555);
  cmdAnterior->SetToolTipText(QStringLiteral("Guarda y regresa a la primera sección de captura"));
  cmdSiguiente = new CommandButton(this, QStringLiteral("cmdSiguiente"), QStringLiteral("Siguiente >>"));
  cmdSiguiente->Move(9720, kTopBotones, 1395, 555);
  cmdSiguiente->SetToolTipText(QStringLiteral("Guarda y avanza a la sección de Ubicación Geográfica"));
}

// Wires the key filters, the lists and the buttons. The filters act on keys as they are pressed,
// so text set from code, as when a stored address is shown, does not pass through them.
void frm_reg2::Conecta_Eventos() {
  const std::pair<TextBox*, int> filtros[] = {
      {TxtCalle, kConjuntoCalle},         {txtEntCalle2, kConjuntoCalle},
      {TxtParque, kConjuntoCalle},        {txtEntCalle1, kConjuntoTextoReg2},
      {TxtNumeros, kConjuntoTextoReg2},       {txtNoInterior, kConjuntoTextoReg2},
      {TxtColonia, kConjuntoTextoReg2},       {TxtLocalidad, kConjuntoTextoReg2},
      {TxtCalleNot, kConjuntoTextoReg2},      {txtEntCalle1Not, kConjuntoTextoReg2},
      {txtEntCalle2Not, kConjuntoTextoReg2},  {TxtNumerosNot, kConjuntoTextoReg2},
      {txtNoInteriorNot, kConjuntoTextoReg2}, {TxtColoniaNot, kConjuntoTextoReg2},
      {TxtLocalidadNot, kConjuntoTextoReg2},  {TxtCP, kConjuntoDigitosReg2},
      {TxtCPNot, kConjuntoDigitosReg2},       {txtTelefono, kConjuntoTelefonoReg2},
      {txtFax, kConjuntoTelefonoReg2},        {txtTelefonoNot, kConjuntoTelefonoReg2},
      {txtFaxNot, kConjuntoTelefonoReg2}};
  for (const auto& [caja, conjunto] : filtros) {
    // A plain copy is needed because C++17 does not let a lambda capture a structured binding.
    const int c = conjunto;
    connect(caja, &TextBox::KeyPress, this,
            [c](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, c); });
  }
  for (ComboBox* lista : {CboEntFed, CboMunDel, CboEntFedNot, CboMunDelNot})
    connect(lista, &ComboBox::KeyPress, this, &frm_reg2::Lista_KeyPress);
  // The Click of a state list is the one place that fills its municipalities. Muestra_Direccion
  // depends on it: selecting a state by code has to raise Click before the municipality can be
  // found in its list.
  connect(CboEntFed, &ComboBox::Click, this, [this] { Llena_Municipios(CboEntFed, CboMunDel, false); });
  connect(CboEntFedNot, &ComboBox::Click, this,
          [this] { Llena_Municipios(CboEntFedNot, CboMunDelNot, true); });
  // The index is captured by value, since the loop variable is gone by the time a click arrives.
  for (int i = 0; i < 3; ++i)
    connect(OptReg3_[i], &OptionButton::Click, this, [this, i] { OptReg3_Click(i); });
  for (int i = 0; i < 6; ++i)
    connect(cmdAgTel_[i], &CommandButton::Click, this, [this, i] { cmdAgTel_Click(i); });
  connect(cmdGuardar, &CommandButton::Click, this, &frm_reg2::cmdGuardar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frm_reg2::cmdCerrar_Click);
  connect(cmdAnterior, &CommandButton::Click, this, &frm_reg2::cmdAnterior_Click);
  connect(cmdSiguiente, &CommandButton::Click, this, &frm_reg2::cmdSiguiente_Click);
}

// ---------------------------------------------------------------------------------------------
// Load and fill

void frm_reg2::Form_Load() {
  // The order of this method matters: the layout is settled first, then the boxes are cleared, the
  // state lists loaded and the stored data shown. Llena_Forma2 selects states by code, so it finds
  // nothing if the lists are still empty.
  core::Globales& g = G();
  const bool estatal = frm_reg1::Vista_Estatal();
  core::Muestra_Forma_Seccion(*this, estatal);
  core::Configura_Botones_Forma(*this, 166);
  Muestra_Cabecera_Registro(lblCabecera_, Image1, true);
  if (!estatal) {
    core::Colorea_Controles_Forma(*this);
  } else {
    for (Label* l : lblLocalidad_) l->SetCaption(QStringLiteral("Localidad:"));
    if (g.gnClaveEstado == 23) {
      // The zones of that state: the added option sits between the hotel zone and "Otros", and
      // is stored nowhere.
      OptReg3_[0]->SetCaption(QStringLiteral("Z. centro"));
      OptReg3_[1]->SetCaption(QStringLiteral("Z. hotelera"));
      OptReg3_[0]->SetWidth(1500);
      OptReg3_[1]->Move(1680, 480, 1500, 285);
      // Only this branch creates the extra option, which is why Bloquea_Domicilio tests the
      // pointer before using it.
      option_sarvidena_1 = new OptionButton(Frame2, QStringLiteral("option_sarvidena_1"));
      option_sarvidena_1->Move(3240, 480, 240, 285);
      lblNewLabel = new Label(Frame2, QStringLiteral("lblNewLabel"), QStringLiteral("Z. carr. federal"));
      lblNewLabel->Move(3500, 510, 1500, 255);
      OptReg3_[2]->Move(5040, 480, 1200, 285);
      option_sarvidena_1->SetVisible(true);
      lblNewLabel->SetVisible(true);
      lblParque_->SetCaption(QStringLiteral("Especifique zona u otros"));
    }
  }
  Limpia_Forma2();
  // The name in column 1 is what the user sees and the id in column 0 goes to ItemData. As
  // ItemData is a number, an id such as 09 is kept as 9 and Codigo restores the zero.
  core::Llena_Combo_ItemData(*CboEntFed,
                             QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED WHERE ctef_id <> ? AND "
                                            "id_pais = ?"),
                             1, 0, {QStringLiteral("33"), QStringLiteral("MEXICO")});
  core::Llena_Combo_ItemData(*CboEntFedNot,
                             QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED WHERE ctef_id <> ? AND "
                                            "id_pais = ?"),
                             1, 0, {QStringLiteral("33"), QStringLiteral("MEXICO")});
  Llena_Forma2();
  // Must come after the fill: taken earlier, the stored data itself would count as a change and
  // closing an untouched page would ask to save.
  cambios_.Toma_Guardado();
}

// findChildren goes down through the frames, so this also empties the header's year and the
// contact markers. Llena_Forma2 has to write the year again afterwards.
void frm_reg2::Limpia_Forma2() {
  for (TextBox* caja : findChildren<TextBox*>()) caja->SetText(QString());
  CboEntFed->SetListIndex(-1);
  CboMunDel->SetListIndex(-1);
  for (OptionButton* o : OptReg3_) o->SetValue(false);
  // Stays off until a setting that needs a name is chosen; OptReg3_Click turns it on.
  TxtParque->SetEnabled(false);
}

// Turns the selected entry's number back into the fixed-width code stored in the tables: 9 with
// two digits gives "09", and 9010 with five gives "09010". The width is a minimum, so a longer
// number is not cut. With nothing selected the result is empty.
QString frm_reg2::Codigo(const ComboBox* lista, int cifras) {
  if (lista->ListIndex() < 0) return QString();
  return QStringLiteral("%1").arg(lista->ItemData(lista->ListIndex()), cifras, 10, QLatin1Char('0'));
}

// The inverse of Codigo: "09" is read as 9 and looked up in ItemData. Empty or non-numeric text, a
// code with more than `cifras` characters ("009" for two) or one absent from the list returns
// false and leaves the current selection alone.
bool frm_reg2::Selecciona_Codigo(ComboBox* lista, const QString& codigo, int cifras) {
  bool numero = false;
  const long valor = core::Recorta_Blancos(codigo).toLong(&numero);
  if (!numero) return false;
  for (int i = 0; i < lista->ListCount(); ++i)
    if (lista->ItemData(i) == valor && core::Recorta_Blancos(codigo).size() <= cifras) {
      lista->SetListIndex(i);
      return true;
    }
  return false;
}

// Replaces the municipality list with that of the chosen state, which also drops any municipality
// selected before; the state must therefore be set first. With no state chosen it returns before
// clearing, so the old list stays. `ordenados` sorts by name and is used for the notifications
// address.
void frm_reg2::Llena_Municipios(ComboBox* estados, ComboBox* municipios, bool ordenados) {
  if (core::En_Blanco(estados->Text())) return;
  municipios->Clear();
  // The chosen state's own code selects its municipalities: its place in the list need not be
  // its code.
  core::Llena_Combo_ItemData(*municipios,
                             QStringLiteral("SELECT CTDM_ID, CTDM_NOMB FROM CATDELMN WHERE CTDM_ENFE = ?") +
                                 (ordenados ? QStringLiteral(" ORDER BY CTDM_NOMB") : QString()),
                             1, 0, {Codigo(estados, 2)});
}

// Shows one stored address and returns false, touching no box, when there is no row. The numeric
// parameter after the year switches the fallback on: 1 for the establishment, 0 for notifications.
// The ORDER BY expression is 0 for a row with a year and 1 for one without, so when both exist the
// open year's row comes first, and only that first row is read.
bool frm_reg2::Muestra_Direccion(const QString& persona, bool establecimiento) {
  core::Globales& g = G();
  const Cajas c = Cajas_De(*this, establecimiento);
  // The year's row; for the establishment, else the row without a year that the first page
  // writes with the state and municipality of a provisional number.
  db::Recordset rs = g.gdbBase.OpenRecordset(
      QStringLiteral(
          "SELECT * FROM DIRECCION WHERE ident_pgral = ? AND tipo_persona = ? AND (ctcd_anio = ? OR "
          "(? AND (ctcd_anio IS NULL OR ctcd_anio = ''))) ORDER BY ctcd_anio IS NULL OR ctcd_anio = ''"),
      {g.gsReporte[1], persona, QString::number(g.gnAnioReporte), establecimiento ? 1 : 0},
      db::dbOpenSnapshot);
  if (rs.Eof()) {
    rs.Close();
    return false;
  }
  // Reads from the open recordset by reference, so it cannot be used after rs.Close().
  auto texto = [&rs](const char* columna) { return rs[QString::fromLatin1(columna)].toString(); };
  c.calle->SetText(texto("calle"));
  c.entre1->SetText(texto("entre_calle1"));
  c.entre2->SetText(texto("entre_calle2"));
  c.numeros->SetText(texto("numero_exterior"));
  c.interior->SetText(texto("numero_interior"));
  c.colonia->SetText(texto("colonia_barrio"));
  c.localidad->SetText(texto("localidad_poblacion"));
  c.cp->SetText(texto("codigo_postal"));
  // The two codes are copied out before closing, because they are applied afterwards, when
  // selecting a state launches a query of its own.
  const QString estado = texto("entidad_federativa");
  const QString municipio = texto("delegacion_municipio");
  rs.Close();
  // By code: names repeat between states, and a state fixed by the settings stays as it is.
  if (!c.estado->Locked()) Selecciona_Codigo(c.estado, estado, 2);
  // Has to follow the state, whose Click rebuilds this list. When the state is locked, the list
  // depends on the selection already made in Llena_Forma2.
  Selecciona_Codigo(c.municipio, municipio, 5);
  return true;
}

void frm_reg2::Llena_Forma2() {
  // Must stay a named local so that it lasts for the whole fill; as a temporary it would be
  // destroyed at the end of this line.
  const core::LlenadoEntero llenado(*this);
  core::Globales& g = G();
  const QString nra = g.gsReporte[1];
  const QString anio = QString::number(g.gnAnioReporte);
  if (frm_reg1::Vista_Estatal()) {
    // Fixing the state comes before the address is shown, because Muestra_Direccion looks at
    // Locked() to decide whether the stored state may replace it.
    const QString clave =
        core::Lee_Configuracion(QStringLiteral("[PRESENTACION]"), QStringLiteral("CLAVEEDO"));
    if (!clave.isEmpty()) {
      core::Selecciona_Elemento_Lista(*CboEntFed, clave, true);
      // The list is locked and hidden only if the configured code was found in it. Otherwise it
      // stays open and the user picks the state as usual.
      if (CboEntFed->ListIndex() >= 0) {
        CboEntFed->SetLocked(true);
        CboEntFed->SetVisible(false);
        lblEntFed->SetCaption(
            QStringLiteral("Entidad Federativa: ") +
            core::Lee_Configuracion(QStringLiteral("[PRESENTACION]"), QStringLiteral("ESTADO")));
      }
    }
  }
  Muestra_Direccion(kEstablecimiento, true);

  // The setting of the open year.
  db::Recordset rs =
      core::Abre_Establecimiento_Reporte(g.gdbBase, QStringLiteral("esta_ind, esta_npin"), nra, anio);
  if (!rs.Eof()) {
    const QString ambito = rs[QStringLiteral("esta_ind")].toString();
    const QStringList codigos = {QStringLiteral("CP"), QStringLiteral("PI"), QStringLiteral("OT")};
    // The position in `codigos` is the option's index, so "PI" selects option 1. An unknown or
    // empty code gives -1 and leaves all three options unselected, which Valida_Direcciones later
    // refuses.
    const int i = int(codigos.indexOf(ambito));
    if (i >= 0) OptReg3_[i]->SetValue(true);
    TxtParque->SetText(rs[QStringLiteral("esta_npin")].toString());
  }
  rs.Close();
  // Restores what Limpia_Forma2 cleared; the save takes the year from here.
  txtYear->SetText(anio);
  Muestra_Direccion(kNotificaciones, false);

  rs = g.gdbBase.OpenRecordset(
      QStringLiteral(
          "SELECT tipo_persona, tipo_telefono FROM TELEFONO WHERE ident_pgral = ? AND ctcd_anio = ?"),
      {nra, anio}, db::dbOpenSnapshot);
  // One row is enough to set a mark, and further rows of the same kind just write it again. Types
  // 04 and 05 go to the hidden fax boxes, the others to the phone. Any person type other than the
  // establishment's counts as notifications.
  for (; !rs.Eof(); rs.MoveNext()) {
    const bool fax = rs[QStringLiteral("tipo_telefono")].toString() == QLatin1String("04") ||
                     rs[QStringLiteral("tipo_telefono")].toString() == QLatin1String("05");
    const bool propio = rs[QStringLiteral("tipo_persona")].toString() == kEstablecimiento;
    (propio ? (fax ? txtFax : txtTelefono) : (fax ? txtFaxNot : txtTelefonoNot))->SetText(kMarcaCapturado);
  }
  rs.Close();
  rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT tipo_persona FROM CORREO_ELECTRONICO WHERE ident_pgral = ? AND ctcd_anio = ?"),
      {nra, anio}, db::dbOpenSnapshot);
  for (; !rs.Eof(); rs.MoveNext())
    (rs[QStringLiteral("tipo_persona")].toString() == kEstablecimiento ? txtCorreoElectronico : txtMailNot)
        ->SetText(kMarcaCapturado);
  rs.Close();
  Bloquea_Domicilio();
}

// Closes point 10 once it holds a street, both after loading and after saving. A page with no
// street is left open so the first capture can be made. The disabled street box then doubles as
// the sign of a locked address, which Confirma_Domicilio reads.
void frm_reg2::Bloquea_Domicilio() {
  if (TxtCalle->Text().isEmpty()) return;
  const bool elegida = OptReg3_[0]->Value() || OptReg3_[1]->Value() || OptReg3_[2]->Value();
  const bool zona = option_sarvidena_1 && option_sarvidena_1->Value();
  // Without a chosen setting the options stay enabled; locking them would leave the user no way to
  // meet the check that demands one.
  if (elegida || zona) {
    for (OptionButton* o : OptReg3_) o->SetEnabled(false);
    if (option_sarvidena_1) option_sarvidena_1->SetEnabled(false);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{TxtCalle, TxtParque, TxtNumeros, txtNoInterior,
                                                    TxtColonia, TxtCP, TxtLocalidad, CboEntFed, CboMunDel})
    w->setEnabled(false);
  // The streets on either side remain editable after the lock.
  txtEntCalle1->SetEnabled(true);
  txtEntCalle2->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Checks and criteria

bool frm_reg2::Valida_Direcciones() {
  // Tells the user, moves the focus and returns false, so each check below can leave with a single
  // return and only the first failure is reported.
  auto falla = [](const QString& frase, QWidget* foco, const QString& titulo = kTituloCampoVacio) {
    MsgBox(frase + core::kRetornoCarro, vbInformation, titulo);
    if (foco) {
      // The box may have been disabled by Bloquea_Domicilio. A stored address with a street but no
      // postal code, for instance, arrives with TxtCP locked, and the user could not fill it in
      // unless it were opened here.
      foco->setEnabled(true);
      foco->setFocus();
    }
    return false;
  };
  const QString entreCalles = QStringLiteral("Especifique entre qué calles se encuentra su establecimiento.");
  // The free text is compulsory for option 2 only; with option 1 it may stay blank.
  if (OptReg3_[2]->Value() && core::En_Blanco(TxtParque->Text()))
    return falla(QStringLiteral("Especifique Otros."), TxtParque);
  if (!OptReg3_[2]->Value() && !OptReg3_[0]->Value() && !OptReg3_[1]->Value())
    return falla(QStringLiteral("Especifique el parque o puerto industrial."), nullptr);
  if (core::En_Blanco(TxtCalle->Text()))
    return falla(QStringLiteral("Especifique el Nombre de la calle."), TxtCalle);
  if (core::En_Blanco(txtEntCalle1->Text())) return falla(entreCalles, txtEntCalle1);
  if (core::En_Blanco(txtEntCalle2->Text())) return falla(entreCalles, txtEntCalle2);
  if (core::En_Blanco(TxtNumeros->Text())) return falla(QStringLiteral("Especifique el Número."), TxtNumeros);
  // The neighbourhood, like the phone further down, is demanded only with option 0.
  if (core::En_Blanco(TxtColonia->Text()) && OptReg3_[0]->Value())
    return falla(QStringLiteral("Especifique la colonia."), TxtColonia);
  if (core::En_Blanco(TxtCP->Text())) return falla(QStringLiteral("Especifique el código postal."), TxtCP);
  if (core::En_Blanco(CboEntFed->Text())) {
    // A state fixed by the settings cannot be missing; the list is shown again all the same.
    CboEntFed->SetVisible(true);
    return falla(QStringLiteral("Especifique la Entidad Federativa."), CboEntFed);
  }
  if (core::En_Blanco(CboMunDel->Text()))
    return falla(QStringLiteral("Especifique el Municipio o Delegación."), CboMunDel);
  // Tests the marker and not a number: it is non-blank when Llena_Forma2 found a phone row or
  // something else has set it.
  if (core::En_Blanco(txtTelefono->Text()) && OptReg3_[0]->Value())
    return falla(QStringLiteral("Especifique el teléfono."), txtTelefono);

  // The second address is optional as a whole, but a single filled box makes it compulsory: with
  // just a postal code typed, the missing street is reported first. Neighbourhood, locality and
  // interior number start the checks without being demanded themselves, and the contact markers
  // play no part.
  bool notificacion = false;
  for (TextBox* c : {TxtCalleNot, txtEntCalle1Not, txtEntCalle2Not, TxtNumerosNot, txtNoInteriorNot,
                     TxtColoniaNot, TxtCPNot, TxtLocalidadNot})
    notificacion = notificacion || !core::En_Blanco(c->Text());
  notificacion =
      notificacion || !core::En_Blanco(CboEntFedNot->Text()) || !core::En_Blanco(CboMunDelNot->Text());
  if (notificacion) {
    const QString entreNot =
        QStringLiteral("Especifique entre qué calles se encuentra el domicilio para notificaciones.");
    if (core::En_Blanco(TxtCalleNot->Text()))
      return falla(QStringLiteral("Especifique el Nombre de la calle."), TxtCalleNot);
    if (core::En_Blanco(txtEntCalle1Not->Text())) return falla(entreNot, txtEntCalle1Not);
    if (core::En_Blanco(txtEntCalle2Not->Text())) return falla(entreNot, txtEntCalle2Not);
    if (core::En_Blanco(TxtNumerosNot->Text()))
      return falla(QStringLiteral("Especifique el Número."), TxtNumerosNot);
    if (core::En_Blanco(TxtCPNot->Text()))
      return falla(QStringLiteral("Especifique el código postal."), TxtCPNot);
    if (core::En_Blanco(CboEntFedNot->Text()))
      return falla(QStringLiteral("Especifique la Entidad Federativa."), CboEntFedNot);
    if (core::En_Blanco(CboMunDelNot->Text()))
      return falla(QStringLiteral("Especifique el Municipio o Delegación."), CboMunDelNot);
    // Only street, number, postal code and interior number are handed over for comparison, in the
    // same order on both sides. A different neighbourhood or locality does not make the addresses
    // distinct.
    if (Mismo_Domicilio(
            {TxtCalle->Text(), TxtNumeros->Text(), TxtCP->Text(), txtNoInterior->Text()},
            {TxtCalleNot->Text(), TxtNumerosNot->Text(), TxtCPNot->Text(), txtNoInteriorNot->Text()}))
      return falla(QStringLiteral("Las direcciones no pueden ser las mismas."), TxtCalleNot,
                   QStringLiteral("Direcciones repetidas"));
  }
  // Reached only when no check failed, so the criteria are never registered for an incomplete
  // address. Their result is the method's result and can still stop the save.
  return Criterios_Direccion();
}

// Compares the chosen state and municipality with the place derived from the establishment's NRA.
// Both sides are compared as text, hence the padded codes: 9 would not equal "09". A list with
// nothing chosen does not count as a mismatch.
bool frm_reg2::Criterios_Direccion() {
  const UbicacionNRA ubicacion = Ubicacion_De_NRA(G().gdbBase, G().gsReporte[1]);
  bool entidad = true;
  if (!core::En_Blanco(CboEntFed->Text()) && ubicacion.estado != Codigo(CboEntFed, 2)) entidad = false;
  if (!core::En_Blanco(CboMunDel->Text()) && ubicacion.municipio != Codigo(CboMunDel, 5)) entidad = false;
  const bool telefono = !core::En_Blanco(txtTelefono->Text());
  const QString titulo = QStringLiteral("Atención");
  // The second criterion is registered only if the first call returns true, because && stops at
  // the first false.
  return core::Registra_Criterio_Por_Bandera(kCriterioEntidad, entidad, titulo) &&
         core::Registra_Criterio_Por_Bandera(kCriterioTelefono, telefono, titulo);
}

// ---------------------------------------------------------------------------------------------
// Save

Domicilio frm_reg2::Domicilio_De(bool establecimiento) const {
  // Filled by position, so the order must follow that of Domicilio. Texts lose their outer blanks,
  // and a list with no selection contributes an empty code.
  const Cajas c = Cajas_De(*this, establecimiento);
  return {core::Recorta_Blancos(c.calle->Text()),
          core::Recorta_Blancos(c.entre1->Text()),
          core::Recorta_Blancos(c.entre2->Text()),
          core::Recorta_Blancos(c.numeros->Text()),
          core::Recorta_Blancos(c.interior->Text()),
          core::Recorta_Blancos(c.colonia->Text()),
          core::Recorta_Blancos(c.localidad->Text()),
          core::Recorta_Blancos(c.cp->Text()),
          Codigo(c.estado, 2),
          Codigo(c.municipio, 5)};
}

// Expects the page to have passed Valida_Direcciones, and its callers run that first. The lock and
// the new snapshot come only after a successful write; if it fails, the boxes stay as they were
// and the page still counts as changed, so closing asks again.
bool frm_reg2::Guarda_Direcciones() {
  DatosDirecciones d;
  d.establecimiento = Domicilio_De(true);
  // The name of the park or other place is stored only with options 1 and 2. Text left in the box
  // from an earlier choice is not saved with option 0.
  if (OptReg3_[0]->Value()) {
    d.ambito = QStringLiteral("CP");
  } else if (OptReg3_[1]->Value() || OptReg3_[2]->Value()) {
    d.ambito = OptReg3_[1]->Value() ? QStringLiteral("PI") : QStringLiteral("OT");
    d.parque = core::Recorta_Blancos(TxtParque->Text());
  }
  // The street alone decides whether there is a second address. That is enough because the checks
  // refuse a notifications address that has other data but no street.
  if (!core::En_Blanco(TxtCalleNot->Text())) d.notificaciones = Domicilio_De(false);
  // The qualified call inside is required: the member function has the same name and would hide
  // the namespace one that writes to the database. This order also runs inside the one opened by
  // cmdGuardar_Click or Valida_Y_Guarda, so orders of this class must be able to nest.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg2 Guarda_Direcciones"), [&] {
        registro::Guarda_Direcciones(G().gdbBase, G().gsReporte[1], txtYear->Text(), d);
      }))
    return false;
  Bloquea_Domicilio();
  cambios_.Toma_Guardado();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons and rules

bool frm_reg2::Confirma_Domicilio() {
  // Once point 10 is locked there is nothing left to warn about, so the question appears only
  // while the street box is open. Any answer other than yes makes the callers stop before checking
  // or saving.
  if (!TxtCalle->Enabled()) return true;
  return MsgBox(
             QStringLiteral("¿Son Correctos los datos?, una vez guardada la información no podrá modificar "
                            "algunos datos del punto 10"),
             vbYesNo | vbQuestion, QStringLiteral("Datos de Registro")) == vbYes;
}

void frm_reg2::cmdGuardar_Click() {
  if (!Confirma_Domicilio()) return;
  // The establishment's activity is loaded before the checks, a step that Valida_Y_Guarda does not
  // take. The && keeps a failed check from reaching the save.
  ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg2 cmdGuardar_Click"), [this] {
    core::Carga_Actividad_Establecimiento(core::Recorta_Blancos(G().gsReporte[1]));
    return Valida_Direcciones() && Guarda_Direcciones();
  });
}

// The save shared by cmdAnterior_Click and the question on closing. It does not ask for
// confirmation about point 10; cmdAnterior_Click does that beforehand.
bool frm_reg2::Valida_Y_Guarda() {
  return ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg2 Guarda_Direcciones"),
                           [this] { return Valida_Direcciones() && Guarda_Direcciones(); });
}

void frm_reg2::cmdAnterior_Click() {
  if (!Confirma_Domicilio()) return;
  // A failed check or save keeps the user on this page.
  if (!Valida_Y_Guarda()) return;
  Pasa_A_Entrada_Menu(*this, kEntradaRegistro1);
}

void frm_reg2::cmdSiguiente_Click() {
  // Unlike cmdAnterior_Click, this only checks. The saving is left to the question set up in the
  // constructor, which appears only if there are changes. The checks are not free of side effects,
  // as they end by registering the criteria.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_reg2 cmdSiguiente_Click"),
                         [this] { return Valida_Direcciones(); }))
    return;
  // The checks just passed: Sí finds them passed again and saves.
  Pasa_A_Entrada_Menu(*this, kEntradaRegistro3);
}

// Neither checks nor saves here: with changes pending, the question set up in the constructor
// takes care of both.
void frm_reg2::cmdCerrar_Click() { Descarga_Pagina(*this); }

// Recognises by address, not by name, the boxes that hold a mark or a flag instead of data typed
// on the page. A new marker box has to be added to this array as well.
bool frm_reg2::Es_Marcador(const QWidget& control) const {
  const QWidget* const marcadores[] = {txtTelefono,    txtCorreoElectronico, txtFax,       txtTelefonoNot,
                                       txtMailNot,     txtFaxNot,            txtBanderaTel};
  return std::find(std::begin(marcadores), std::end(marcadores), &control) != std::end(marcadores);
}

// The two globals tell the dialog what to edit, so they are set before it loads. Index 4, for
// example, gives list "M" for person "F": the mails for notifications. The letters mean different
// things in each: in gvTipoLista M is mail and F is fax, while in gsSeleccion[0] M is the
// establishment and F is notifications.
void frm_reg2::cmdAgTel_Click(int Index) {
  core::Globales& g = G();
  txtBanderaTel->SetText(QString());
  static const char* const kListas[6] = {"T", "M", "F", "T", "M", "F"};
  g.gvTipoLista = QString::fromLatin1(kListas[Index]);
  g.gsSeleccion[0] = Index < 3 ? kEstablecimiento : kNotificaciones;
  if (Index == 0) txtBanderaTel->SetText(QStringLiteral("1"));
  if (Index == 3) txtBanderaTel->SetText(QStringLiteral("2"));
  frm_telMail dialogo;
  dialogo.Load();
  dialogo.ShowModal();
  // The dialog may already have been unloaded while it was shown, so it is unloaded only if still
  // loaded.
  if (dialogo.Cargada()) dialogo.Unload();
}

// Option 0 has no name to give. Disabling the box does not clear it, but Guarda_Direcciones
// ignores its text in that case.
void frm_reg2::OptReg3_Click(int Index) { TxtParque->SetEnabled(Index != 0); }

void frm_reg2::Lista_KeyPress(int& KeyAscii) {
  // Backspace, Enter and Escape go through untouched, because the character set below does not
  // contain them.
  if (KeyAscii == core::kTeclaRetroceso || KeyAscii == core::kTeclaEnter || KeyAscii == core::kTeclaEscape)
    return;
  KeyAscii = core::Filtra_En_Conjunto(KeyAscii, u" 1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZ&");
}

// Gives the menu its sections back when the page goes. Cancel is left alone, so this handler never
// stops the page from closing.
void frm_reg2::Form_Unload(int& /*Cancel*/) { core::Habilita_Secciones_Menu(true, -1); }

}  // namespace zqv::registro
