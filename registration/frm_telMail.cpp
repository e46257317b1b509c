/*
 * Runs the capture dialog for the telephones, fax numbers or e-mail addresses of one kind of
 * person, in one establishment and report year. Loading takes the person and the kind of list from
 * the globals, sets the controls up to match and fills the list box from the database. From then
 * on the list box is the working copy: adding and deleting change it, and Guarda hands its whole
 * content to the storage functions. The add and delete buttons save at once, while the Delete key
 * in the list and Enter in the e-mail box only change the list. Two baselines decide whether
 * closing asks: cambios_, retaken after a successful save, and tecleadoAtendido_, the typing
 * already dealt with.
 */
#include "registration/frm_telMail.h"

#include "core/Busquedas.h"
#include "core/FiltrosTeclado.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/ui/FiltroTeclas.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/LlenaListas.h"
#include "core/ui/LlenadoEntero.h"
#include "core/ui/RecursosImagen.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/Teclado.h"
#include "platform/ui/TextBox.h"
#include "registration/ContactosBD.h"
#include "registration/EstablecimientoBD.h"
#include "registration/ReglasRegistro.h"
#include "registration/frm_reg2.h"

namespace zqv::registro {

namespace {

using namespace zqv::ui;
using core::G;

constexpr int kConjuntoTelefonoTelMail = 13;
constexpr int kConjuntoCorreo = 5;

// Builds the key under which contacts are read and stored. It is made anew from the globals on
// each call, and its members are filled by position: establishment, person, year.
DuenoContactos Dueno(const QString& persona) {
  const auto& g = G();
  return {g.gsReporte[1], persona, QString::number(g.gnAnioReporte)};
}

}  // namespace

frm_telMail::frm_telMail() : Forma(QStringLiteral("frm_telMail"), false) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  Move(0, 0, 9000, 4620);

  fraAgregar = new Frame(this, QStringLiteral("fraAgregar"), QStringLiteral("Agregar "));
  fraAgregar->Move(120, 900, 3720, 2640);
  CmbTipo = new ComboBox(fraAgregar, QStringLiteral("CmbTipo"), vbComboDropdownList);
  CmbTipo->Move(120, 300, 3480, 315);
  lblArea = new Label(fraAgregar, QStringLiteral("lblArea"), QStringLiteral("Lada"));
  lblArea->Move(120, 780, 900, 255);
  txtArea = new TextBox(fraAgregar, QStringLiteral("txtArea"));
  txtArea->Move(120, 1020, 900, 315);
  txtArea->SetToolTipText(QStringLiteral("Código de área"));
  lblTelefono = new Label(fraAgregar, QStringLiteral("lblTelefono"), QStringLiteral("Teléfono"));
  lblTelefono->Move(1140, 780, 1500, 255);
  txtTelefono = new TextBox(fraAgregar, QStringLiteral("txtTelefono"));
  txtTelefono->Move(1140, 1020, 1500, 315);
  txtTelefono->SetToolTipText(QStringLiteral("Número de teléfono"));
  lblExtension = new Label(fraAgregar, QStringLiteral("lblExtension"), QStringLiteral("Extensión"));
  lblExtension->Move(2760, 780, 840, 255);
  txtExtension = new TextBox(fraAgregar, QStringLiteral("txtExtension"));
  txtExtension->Move(2760, 1020, 840, 315);
  txtNew = new TextBox(fraAgregar, QStringLiteral("txtNew"));
  // The e-mail box lies over the row of the three telephone boxes: both end at 3600 (120 + 3480
  // and 2760 + 840). Muestra_Controles_Telefono shows one set and hides the other, so they must
  // not be visible together.
  txtNew->Move(120, 1020, 3480, 315);

  cmdAgre = new CommandButton(this, QStringLiteral("cmdAgre"), QStringLiteral("+ Agregar >>"));
  cmdAgre->Move(3960, 1500, 1200, 420);
  cmdElim = new CommandButton(this, QStringLiteral("cmdElim"), QStringLiteral("<< Eliminar -"));
  cmdElim->Move(3960, 2100, 1200, 420);

  fraExistentes = new Frame(this, QStringLiteral("fraExistentes"), QStringLiteral("Existentes"));
  fraExistentes->Move(5280, 900, 3600, 2640);
  lstDat = new ListBox(fraExistentes, QStringLiteral("lstDat"));
  lstDat->Move(120, 300, 3360, 2220);

  lblInstruccion = new Label(this, QStringLiteral("lblInstruccion"));
  lblInstruccion->SetWordWrap(true);
  lblInstruccion->Move(120, 120, 8760, 720);

  cmdGuardar = new CommandButton(this, QStringLiteral("cmdGuardar"), QStringLiteral("Guardar"));
  ui::Declara_Orden(cmdGuardar, ui::ClaseOrden::Guardado);
  cmdGuardar->Move(5880, 3720, 1425, 345);
  cmdCerrar = new CommandButton(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"));
  cmdCerrar->Move(7440, 3720, 1425, 345);

  for (TextBox* caja : {txtArea, txtTelefono})
    connect(caja, &TextBox::KeyPress, this,
            [](int& KeyAscii) { KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoTelefonoTelMail); });
  // The extension box has its own handler instead of the shared filter because Enter there also
  // adds the entry.
  connect(txtExtension, &TextBox::KeyPress, this, &frm_telMail::txtExtension_KeyPress);
  connect(txtNew, &TextBox::KeyPress, this, &frm_telMail::txtNew_KeyPress);
  connect(lstDat, &ListBox::KeyDown, this, &frm_telMail::lstDat_KeyDown);
  connect(cmdAgre, &CommandButton::Click, this, &frm_telMail::cmdAgre_Click);
  connect(cmdElim, &CommandButton::Click, this, &frm_telMail::cmdElim_Click);
  connect(cmdGuardar, &CommandButton::Click, this, &frm_telMail::cmdGuardar_Click);
  connect(cmdCerrar, &CommandButton::Click, this, &frm_telMail::cmdCerrar_Click);
  // Closing counts typing that was never added as well as unsaved changes. The save offered goes
  // through cmdGuardar_Click rather than Guarda, so that pending typing is added to the list
  // before it is stored.
  Pide_Guardar_Al_Cerrar([this] { return cambios_.Hay_Cambios() || Entrada_Pendiente(); },
                         [this] { cmdGuardar_Click(); });
}

void frm_telMail::Form_Load() {
  core::Globales& g = G();
  core::Centra_Forma(*this);
  strTipoPersona = g.gsSeleccion[0];
  // The person type is consumed: once copied, the global is emptied, so whoever opens the dialog
  // must set it again each time. The copy has to come before the lists are filled, since Dueno is
  // given it.
  g.gsSeleccion[0].clear();
  tipoLista_ = g.gvTipoLista.toString();
  if (tipoLista_ == QLatin1String("T")) {
    // The last two arguments are column positions, description 1 and code 0. With SELECT * they
    // depend on the column order of the table.
    core::Llena_Combo_ItemData(
        *CmbTipo,
        QStringLiteral("SELECT * FROM TIPO_TELEFONO WHERE id_tipo_telefono IN ('01', '06', '07', '12')"), 1,
        0);
    lblInstruccion->SetCaption(QStringLiteral(
        "1.- Seleccione el tipo de teléfono 2.- Capture el número telefónico 3.- Pulse el botón de "
        "Agregar 4.- Al final pulse el botón de Guardar."));
    SetCaption(QStringLiteral("Captura de teléfonos"));
    Muestra_Controles_Telefono(true);
  } else if (Es_Fax()) {
    core::Llena_Combo_ItemData(
        *CmbTipo, QStringLiteral("SELECT * FROM TIPO_TELEFONO WHERE id_tipo_telefono IN ('04', '05')"), 1, 0);
    lblInstruccion->SetCaption(QStringLiteral(
        "1.- Seleccione el tipo de fax 2.- capture el número de fax 3.- Pulse el botón de Agregar "
        "4.- Al finalizar la captura, pulse el botón de Guardar."));
    SetCaption(QStringLiteral("Captura de fax"));
    Muestra_Controles_Telefono(true);
  } else if (Es_Correo()) {
    core::Llena_Combo_ItemData(
        *CmbTipo,
        QStringLiteral(
            "SELECT id_correo, desc_correo FROM TIPO_CORREO_ELECTRONICO WHERE id_correo IN ('01', '03')"),
        1, 0);
    lblInstruccion->SetCaption(QStringLiteral(
        "1.- Seleccione el tipo de correo electrónico 2.- Capture el correo electrónico 3.- Pulse "
        "el botón de agregar 4.- Cuando haya finalizado la captura pulse Guardar."));
    SetCaption(QStringLiteral("Captura de correos electrónicos"));
    Muestra_Controles_Telefono(false);
  }
  if (Es_Correo()) {
    const DuenoContactos d = Dueno(strTipoPersona);
    // Unlike the combo, this query does not limit the types to 01 and 03, so stored addresses of
    // another catalogued type are listed too and are handed back on saving.
    core::Llena_Combo_Tres_Campos(
        *lstDat,
        QStringLiteral(
            "SELECT t.id_correo, t.desc_correo, c.direccion_correo FROM CORREO_ELECTRONICO c INNER "
            "JOIN TIPO_CORREO_ELECTRONICO t ON t.id_correo = c.tipo_correo_electronico WHERE "
            "c.ident_pgral = ? AND c.ctcd_anio = ? AND c.tipo_persona = ?"),
        0, 1, 2, {d.nra, d.anio, d.persona});
    if (lstDat->ListCount() > 0) lstDat->SetListIndex(0);
  } else {
    Llena_Lista_Telefonos();
  }
  // Both baselines are taken last, once the list is filled; taken earlier, the loaded entries
  // would count as changes made by the user.
  cambios_.Toma_Guardado();
  tecleadoAtendido_ = Tecleado();
}

QStringList frm_telMail::Entradas() const {
  QStringList entradas;
  for (int i = 0; i < lstDat->ListCount(); ++i) entradas << lstDat->List(i);
  return entradas;
}

// Gives the typing as one element for e-mail, or three for telephones and faxes in the order area
// code, number, extension. Entrada_Pendiente compares by position, so this order must stay fixed.
// Trimming makes a box with only blanks count as empty.
QStringList frm_telMail::Tecleado() const {
  if (Es_Correo()) return {core::Recorta_Blancos(txtNew->Text())};
  return {core::Recorta_Blancos(txtArea->Text()), core::Recorta_Blancos(txtTelefono->Text()),
          core::Recorta_Blancos(txtExtension->Text())};
}

bool frm_telMail::Entrada_Pendiente() const {
  // Any box counts, an area code or an extension typed alone too: it is work the user would lose.
  const QStringList tecleado = Tecleado();
  // A box is pending when it has text that differs from what was last dealt with. After 55 /
  // 12345678 / blank has been handled, typing extension 10 is pending, but clearing the number is
  // not. The size test covers a baseline shorter than the typing, as when none has been taken yet.
  for (qsizetype i = 0; i < tecleado.size(); ++i)
    if (!tecleado[i].isEmpty() && (i >= tecleadoAtendido_.size() || tecleado[i] != tecleadoAtendido_[i]))
      return true;
  return false;
}

// Closes an addition. The boxes are emptied only for telephones or faxes under flag "1"; in the
// other cases the text stays visible, and retaking the baseline is what keeps it from being asked
// about again.
void frm_telMail::Entrada_Agregada() {
  if (!Es_Correo() && Bandera() == QLatin1String("1")) {
    txtArea->SetText(QString());
    txtTelefono->SetText(QString());
    txtExtension->SetText(QString());
  }
  tecleadoAtendido_ = Tecleado();
}

void frm_telMail::Muestra_Controles_Telefono(bool mostrar) {
  for (QWidget* w : std::initializer_list<QWidget*>{txtArea, txtTelefono, txtExtension, lblArea, lblTelefono,
                                                    lblExtension})
    w->setVisible(mostrar);
  txtNew->SetVisible(!mostrar);
}

void frm_telMail::Llena_Lista_Telefonos() {
  const core::LlenadoEntero llenado(*this);
  lstDat->Clear();
  for (const QString& entrada : Entradas_Telefonos(G().gdbBase, Dueno(strTipoPersona), Es_Fax()))
    lstDat->AddItem(entrada);
}

// Turns the combo's numeric item data back into the two-character code the tables use: 6 gives
// "06", 12 gives "12". An empty result means no type is selected, which cmdAgre_Click tests for.
QString frm_telMail::Codigo_Tipo() const {
  if (CmbTipo->ListIndex() < 0) return QString();
  return QStringLiteral("%1").arg(CmbTipo->ItemData(CmbTipo->ListIndex()), 2, 10, QLatin1Char('0'));
}

QString frm_telMail::TelFaxValide(const QString& TelFaxVal) const {
  QString resultado = TelFaxVal;
  if (txtTelefono->Text().size() < 8)
    resultado = QStringLiteral("El número de teléfono debe tener un mínimo de ocho dígitos.");
  if (txtArea->Text().size() < 2)
    resultado = QStringLiteral("El número de area debe tener un mínimo de dos dígitos.");
  return resultado;
}

// Takes the flag from page 2 when that form is found, even if its box is empty. Otherwise it is
// derived for telephones only: "1" for person "M", "2" for anyone else. The value "1" turns on
// both the area code check in Guarda_Telefonos and the emptying of the boxes after an addition.
QString frm_telMail::Bandera() const {
  if (auto* pagina = dynamic_cast<frm_reg2*>(Forms::Busca(QStringLiteral("frm_reg2"))))
    return pagina->txtBanderaTel->Text();
  if (tipoLista_ != QLatin1String("T")) return QString();
  return strTipoPersona == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2");
}

// ---------------------------------------------------------------------------------------------
// Adding and removing

void frm_telMail::cmdAgre_Click() {
  db::Database& base = G().gdbBase;
  const DuenoContactos d = Dueno(strTipoPersona);
  if (Es_Correo()) {
    const QString direccion = core::Recorta_Blancos(txtNew->Text());
    if (Existe_Correo(base, d, direccion)) {
      MsgBox(QStringLiteral("Ya existe un registro en la lista con la dirección de correo. Verifíque ") +
                 core::kRetornoCarro,
             vbInformation, QStringLiteral("Registro duplicado"));
      // Stored already: nothing typed is left to add.
      tecleadoAtendido_ = Tecleado();
      txtNew->SetFocus();
    } else if (!direccion.isEmpty() && CmbTipo->ListIndex() >= 0) {
      Agrega_Correo();
    }
    // The e-mail list is saved whatever happened above, be it an addition, a duplicate or a
    // refused address, so earlier removals made with the Delete key are stored here too.
    Guarda();
    return;
  }
  const QString tipo = Codigo_Tipo();
  // Only the add button and Enter in the extension box can arrive here without a type;
  // cmdGuardar_Click asks for one before calling.
  if (tipo.isEmpty()) return;
  const QString numero = core::Recorta_Blancos(txtTelefono->Text());
  if (numero.isEmpty()) {
    // An area code or an extension without its number is no telephone: say so, and keep the typing.
    if (Entrada_Pendiente()) {
      MsgBox(Es_Fax() ? QStringLiteral("Capture el número de fax para agregarlo a la lista.")
                      : QStringLiteral("Capture el número de teléfono para agregarlo a la lista."),
             vbInformation, QStringLiteral("Falta el número"));
      txtTelefono->SetFocus();
    }
    return;
  }
  // The duplicate test looks at number, extension and type. The area code is not passed, so the
  // same number under another area code is still reported as a duplicate.
  if (Existe_Telefono(base, d, numero, txtExtension->Text(), tipo)) {
    MsgBox(
        QStringLiteral("Ya existe un registro en la lista con este número. Verifíque ") + core::kRetornoCarro,
        vbInformation, QStringLiteral("Registro duplicado"));
    tecleadoAtendido_ = Tecleado();
    txtTelefono->SetFocus();
    Guarda();
    return;
  }
  lstDat->AddItem(Texto_Entrada_Telefono(
      {tipo, core::Recorta_Blancos(txtArea->Text()), numero, core::Recorta_Blancos(txtExtension->Text())}));
  // This must come before Guarda. Saving may put a refused number back in the boxes, which it does
  // only if the number box is empty; clearing afterwards would wipe that number and mark it as
  // dealt with.
  Entrada_Agregada();
  Guarda();
}

void frm_telMail::Agrega_Correo() {
  const QString direccion = core::Recorta_Blancos(txtNew->Text());
  const QString resultado = EmailValide(txtNew->Text());
  // EmailValide's result serves two purposes: equal to the trimmed address it means acceptance,
  // and anything else is the message to show. On refusal the typing stays in the box and remains
  // pending.
  if (resultado != direccion) {
    MsgBox(resultado, vbInformation);
    return;
  }
  lstDat->AddItem(Texto_Entrada_Correo(Codigo_Tipo(), CmbTipo->Text(), txtNew->Text()));
  Entrada_Agregada();
}

void frm_telMail::cmdElim_Click() {
  if (MsgBox(QStringLiteral("Advertencia.") + core::kRetornoCarro +
                 QStringLiteral("Se eliminará el registro seleccionado permanentemente") +
                 core::kRetornoCarro + QStringLiteral("y no podrá ser recuperado.") + core::kRetornoCarro +
                 QStringLiteral("¿Desea continuar y eliminar los registros?"),
             vbYesNo | vbQuestion, QStringLiteral("Eliminar registro")) != vbYes)
    return;
  if (lstDat->ListCount() == 0) return;
  // With entries but no selection the index is negative, so the first entry is chosen and removed.
  // The removal is then saved at once.
  if (lstDat->ListIndex() < 0) lstDat->SetListIndex(0);
  lstDat->RemoveItem(lstDat->ListIndex());
  Guarda();
}

// Removes the entry without asking and without saving; the database learns of it at the next
// Guarda.
void frm_telMail::lstDat_KeyDown(int& KeyCode, int /*Shift*/) {
  if (KeyCode != ui::vbKeyDelete || lstDat->ListIndex() < 0) return;
  lstDat->RemoveItem(lstDat->ListIndex());
}

void frm_telMail::txtNew_KeyPress(int& KeyAscii) {
  // Enter is tested on the raw key, before the filter can change it. It only adds to the list when
  // there is an address and a type; storing waits for a later save.
  if (KeyAscii == core::kTeclaEnter && !core::Recorta_Blancos(txtNew->Text()).isEmpty() &&
      CmbTipo->ListIndex() >= 0)
    Agrega_Correo();
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoCorreo);
}

void frm_telMail::txtExtension_KeyPress(int& KeyAscii) {
  KeyAscii = core::Filtra_Caracter(KeyAscii, kConjuntoTelefonoTelMail);
  // Here the test follows the filter, the reverse of txtNew_KeyPress, so adding with Enter depends
  // on the character set letting that key through.
  if (KeyAscii == core::kTeclaEnter) cmdAgre_Click();
}

// ---------------------------------------------------------------------------------------------
// Saving

bool frm_telMail::Guarda() {
  // A failed save returns before the baseline is retaken, so the changes remain pending and
  // closing still asks about them. On success the baseline is taken after the write because saving
  // telephones can itself drop entries from the list.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Guardado, QStringLiteral("frm_telMail Guarda"), [this] {
        if (Es_Correo())
          Guarda_Correos();
        else
          Guarda_Telefonos();
      }))
    return false;
  cambios_.Toma_Guardado();
  return true;
}

void frm_telMail::Guarda_Telefonos() {
  db::Database& base = G().gdbBase;
  const DuenoContactos d = Dueno(strTipoPersona);
  const QString bandera = Bandera();
  QStringList ladas;
  // The valid area codes are found by going from the establishment to its location and from there
  // to its state. Under any other flag the list stays empty and is not consulted.
  if (bandera == QLatin1String("1"))
    ladas = Ladas_De_Estado(base, Ubicacion_De_NRA(base, core::Recorta_Blancos(d.nra)).estado);
  std::vector<EntradaTelefono> entradas;
  std::vector<EntradaTelefono> rechazadas;
  // The index advances only when an entry is kept, because removing one moves the next into its
  // place. With A, B, C and B refused, C falls to index 1 and is read there; advancing after the
  // removal would skip it.
  for (int i = 0; i < lstDat->ListCount();) {
    const EntradaTelefono e = Lee_Entrada_Telefono(lstDat->List(i));
    // The establishment's own and office telephones must carry an area code of its state.
    const bool revisa = bandera == QLatin1String("1") && !e.numero.isEmpty() && !e.area.isEmpty() &&
                        (e.tipo == QLatin1String("06") || e.tipo == QLatin1String("07"));
    // The whole list is checked on every save, so an entry loaded from the database can be refused
    // as well. Entries with a blank area code, or of a type other than 06 and 07, pass without
    // this check.
    if (revisa && !ladas.contains(e.area)) {
      rechazadas.push_back(e);
      lstDat->RemoveItem(i);
      continue;
    }
    entradas.push_back(e);
    ++i;
  }
  Guarda_Lista_Telefonos(base, d, Es_Fax(), entradas);
  // There is only one set of boxes, so just the last refused entry returns to them. Each refused
  // one gets its own message naming the area code, shown after the write so that a waiting message
  // does not hold it up.
  if (!rechazadas.empty()) Devuelve_A_Las_Cajas(rechazadas.back());
  for (const EntradaTelefono& e : rechazadas)
    MsgBox(QStringLiteral("Lada incorrecta, favor de verificarlo: '") + e.area + QStringLiteral("'"),
           vbOKOnly);
  Escribe_Marcador();
}

void frm_telMail::Devuelve_A_Las_Cajas(const EntradaTelefono& e) {
  // A refused number goes back where it was typed, for its area code to be verified as the message
  // asks: stored nowhere, it stays a typing not yet added, which Guardar and the closing ask about.
  if (!core::Recorta_Blancos(txtTelefono->Text()).isEmpty()) return;
  // Codes are compared with the same two-digit padding as Codigo_Tipo, item data 7 matching "07".
  // If none matches, the current selection stays.
  for (int k = 0; k < CmbTipo->ListCount(); ++k)
    if (QStringLiteral("%1").arg(CmbTipo->ItemData(k), 2, 10, QLatin1Char('0')) == e.tipo)
      CmbTipo->SetListIndex(k);
  txtArea->SetText(e.area);
  txtTelefono->SetText(e.numero);
  txtExtension->SetText(e.extension);
}

void frm_telMail::Guarda_Correos() {
  std::vector<EntradaCorreo> entradas;
  for (int i = 0; i < lstDat->ListCount(); ++i) entradas.push_back(Lee_Entrada_Correo(lstDat->List(i)));
  Guarda_Lista_Correos(G().gdbBase, Dueno(strTipoPersona), entradas);
  if (lstDat->ListCount() > 0) lstDat->SetListIndex(0);
  Escribe_Marcador();
}

// Page 2 shows only a mark that something was captured, not the contacts themselves. The kind of
// list and whether the person is "M" choose one of six boxes, and an empty list clears its mark.
// When page 2 is not found there is nothing to update.
void frm_telMail::Escribe_Marcador() {
  auto* pagina = dynamic_cast<frm_reg2*>(Forms::Busca(QStringLiteral("frm_reg2")));
  if (!pagina) return;
  const bool propio = strTipoPersona == QLatin1String("M");
  TextBox* marcador = nullptr;
  if (Es_Correo())
    marcador = propio ? pagina->txtCorreoElectronico : pagina->txtMailNot;
  else if (Es_Fax())
    marcador = propio ? pagina->txtFax : pagina->txtFaxNot;
  else
    marcador = propio ? pagina->txtTelefono : pagina->txtTelefonoNot;
  marcador->SetText(lstDat->ListCount() > 0 ? kMarcaCapturado : QString());
}

void frm_telMail::cmdGuardar_Click() {
  // What the user typed and did not add yet is what Guardar, at the end of the capture, is for.
  if (!Entrada_Pendiente()) {
    Guarda();
    return;
  }
  if (CmbTipo->ListIndex() < 0) {
    MsgBox(QStringLiteral("Seleccione el tipo de lo capturado para agregarlo a la lista antes de guardar."),
           vbInformation, QStringLiteral("Falta el tipo"));
    CmbTipo->SetFocus();
    return;
  }
  // Guarda is not called here because cmdAgre_Click saves by itself after adding or finding a
  // duplicate. If the number is missing it only shows its message, and nothing is saved.
  cmdAgre_Click();
}

void frm_telMail::cmdCerrar_Click() {
  // Asked while the window is still up: a list the file refused stays with it when the user keeps it,
  // and the unload that follows the hiding goes as the user answered.
  CierreConsultado consultado;
  // The consultado object is declared before the question and lives until the function returns, so
  // it spans both the answer and the unload. A refusal leaves the window open with its list
  // intact.
  if (!ConsultaCierre()) return;
  Hide();
  DoEvents();
  Unload();
}

}  // namespace zqv::registro
