/*
 * Runs a three-step wizard that writes the backup of the open report, turns it into a delivery
 * file in a folder the user picks and starts the signing program on it. The constructor builds the
 * three step frames at once and Muestra_Paso shows one of them, so moving between steps keeps what
 * was entered. The middle step fills the txtRuta boxes, and the last step reads its destination
 * back from them. Envia then chains configuration, backup, encryption or copy, and signing, and
 * finally unloads the form. Window events run during that chain, so enviando_, esperando_ and
 * cancelaEspera_ decide what a click or a close request may do meanwhile.
 */
#include "backup/ui/frmAsistenteR2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPointer>
#include <cerrno>
#include <cstring>

#include "backup/EnvioRespaldo.h"
#include "backup/EscritorRespaldo.h"
#include "backup/ui/frmRespaldo.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/EscrituraArchivo.h"
#include "platform/sys/Procesos.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::backup {

namespace {

const QString kTituloEnvio = QStringLiteral("Envío de archivo ZQV");
// Control positions below are fixed numbers laid out for this size: the Siguiente button, for
// instance, ends at 5940 + 1500 = 7440 of the 7830 width.
constexpr int kAncho = 7830;
constexpr int kAlto = 4905;

const char* const kTitulos[3] = {
    "Envío del respaldo de la ZQV por Internet",
    "A continuación se generará el archivo de respaldo de la ZQV y el proceso de firma para entrega "
    "de la ZQV.",
    "Confirmación de envío de archivo ZQV"};

// One instruction label. `paso` is the index of the frame that holds it, 0 to 2; `top` and `alto`
// place it there, while its left edge and width are worked out in the constructor.
struct Instruccion {
  int paso;
  int top;
  int alto;
  const char* texto;
};

// Order matters: a row's position becomes its label's index, and the constructor indents the rows
// of step 0 from position 2 on. The count 11 is repeated in the constructor's loop.
const Instruccion kInstrucciones[11] = {
    {0, 720, 660,
     "Se iniciarán los pasos para realizar la transferencia de su archivo de respaldo, por lo cual es "
     "importante que verifique que haya concluido con el llenado de las secciones que debe llenar para "
     "cumplir con el trámite."},
    {0, 1440, 255, "Requisitos para entregar la ZQV por Internet:"},
    {0, 1740, 420,
     "La persona que firmará electrónicamente la ZQV es el representante legal del establecimiento."},
    {0, 2190, 420,
     "El representante legal deberá contar con la llave privada y el certificado de la Firma Electrónica "
     "Avanzada que le proporcionó la Secretaría de Hacienda y Crédito Público."},
    {0, 2640, 420,
     "El certificado de la de Firma Electrónica deberá estar vigente al momento de realizar el envío de "
     "este trámite."},
    {0, 3090, 420,
     "Este medio de envío y recepción del trámite es valido únicamente para los años de reporte 2006 en "
     "adelante."},
    {1, 840, 255, "Oprima el  botón 'Ruta de archivos'"},
    {1, 1110, 255, "Seleccione la carpeta donde guardará su respaldo"},
    {1, 1380, 255, "Verifique la ubicación y el nombre del respaldo"},
    {1, 1650, 255, "Presione el botón siguiente"},
    {2, 840, 1000,
     "Es importante que en este paso cuente con su certificado (archivo *.cer) y  llave privada (archivo "
     "*.key), así como con la clave de su llave privada para iniciar el proceso de firmado, a "
     "continuación presione el botón 'Enviar'."}};

// Same order as txtRuta: 0 holds the folder, 1 the file name, 2 the two joined.
const char* const kTiposArchivo[3] = {"Ruta", "Nombre del respaldo", "Ubicación del respaldo"};

// The frame colours of the three steps: blue, red, green at full intensity (Windows BGR order).
constexpr long kColoresPaso[3] = {0xFF0000, 0x0000FF, 0x00FF00};

}  // namespace

frmAsistenteR2::frmAsistenteR2() : Forma(QStringLiteral("frmAsistenteR2")) {
  SetCaption(kTituloEnvio);
  Move(0, 0, kAncho, kAlto);
  Shape1 = new ui::Shape(this, QStringLiteral("Shape1"));
  for (int p = 0; p < 3; ++p) {
    frmPaso[p] = new ui::Frame(this, QStringLiteral("frmPaso"));
    frmPaso[p]->SetIndex(p);
    frmPaso[p]->SetBorderStyle(0);
    lblTitulo1[p] = new ui::Label(frmPaso[p], QStringLiteral("lblTitulo1"), QString::fromUtf8(kTitulos[p]));
    lblTitulo1[p]->SetIndex(p);
    lblTitulo1[p]->SetWordWrap(true);
    QFont grande = lblTitulo1[p]->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    lblTitulo1[p]->setFont(grande);
    lblTitulo1[p]->Move(120, 120, 7400, 560);
    cmdAtras[p] = new ui::CommandButton(frmPaso[p], QStringLiteral("cmdAtras"), QStringLiteral("Regresar"));
    cmdAtras[p]->SetIndex(p);
    cmdAtras[p]->Move(4320, 3960, 1500, 375);
    cmdSiguiente[p] =
        new ui::CommandButton(frmPaso[p], QStringLiteral("cmdSiguiente"), QStringLiteral("Siguiente"));
    cmdSiguiente[p]->SetIndex(p);
    cmdSiguiente[p]->Move(5940, 3960, 1500, 375);
    // `p` is captured by value because the click arrives long after the loop variable is gone.
    connect(cmdAtras[p], &ui::CommandButton::Click, this, [this, p] { cmdAtras_Click(p); });
    connect(cmdSiguiente[p], &ui::CommandButton::Click, this, [this, p] { cmdSiguiente_Click(p); });
  }
  for (int i = 0; i < 11; ++i) {
    const Instruccion& d = kInstrucciones[i];
    lblInstruc[i] = new ui::Label(frmPaso[d.paso], QStringLiteral("lblInstruc"), QString::fromUtf8(d.texto));
    lblInstruc[i]->SetIndex(i);
    lblInstruc[i]->SetWordWrap(true);
    // The requirements under the heading of step 0 are indented, yet keep the right edge of the
    // other labels: 480 + 7080 and 240 + 7320 both give 7560.
    lblInstruc[i]->Move(d.paso == 0 && i >= 2 ? 480 : 240, d.top, d.paso == 0 && i >= 2 ? 7080 : 7320,
                        d.alto);
  }
  lblEspera = new ui::Label(frmPaso[2], QStringLiteral("lblEspera"));
  lblEspera->SetWordWrap(true);
  lblEspera->Move(240, 2280, 7320, 840);
  lblEspera->SetVisible(false);
  cmdRutaArchivo = new ui::CommandButton(frmPaso[1], QStringLiteral("cmdRutaArchivo"),
                                         QStringLiteral("&Ruta de archivos"));
  cmdRutaArchivo->Move(240, 2040, 1800, 375);
  connect(cmdRutaArchivo, &ui::CommandButton::Click, this, &frmAsistenteR2::cmdRutaArchivo_Click);
  for (int i = 0; i < 3; ++i) {
    lblTipoArchivo[i] =
        new ui::Label(frmPaso[1], QStringLiteral("lblTipoArchivo"), QString::fromUtf8(kTiposArchivo[i]));
    lblTipoArchivo[i]->SetIndex(i);
    // Rows are 420 apart, so the boxes start at 2550, 2970 and 3390 and the last ends at 3705,
    // above the buttons at 3960. Captions sit 30 lower than their boxes to line up with the text.
    lblTipoArchivo[i]->Move(240, 2580 + i * 420, 2000, 255);
    txtRuta[i] = new ui::TextBox(frmPaso[1], QStringLiteral("txtRuta"));
    txtRuta[i]->SetIndex(i);
    txtRuta[i]->Move(2280, 2550 + i * 420, 5160, 315);
    // The boxes are filled by Elige_Ruta_Archivo, not by typing, so the folder shown is one that
    // passed its check.
    txtRuta[i]->SetLocked(true);
  }
}

// Puts the main frame away while the wizard is open; Form_Unload brings it back. The frame may be
// absent, hence the test at each use.
void frmAsistenteR2::Form_Load() {
  cancelado_ = false;
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->SetWindowState(ui::vbMinimized);
  SetIcon(core::Icono_Recurso(core::kIconoRespaldo));
  Move(Left(), Top(), kAncho, kAlto);
  core::Centra_Forma(*this);
  Muestra_Paso(0);
  // The outer buttons do something else than move a step: the first Regresar closes the wizard and
  // the last Siguiente starts the send, so their captions say so.
  cmdAtras[0]->SetCaption(QStringLiteral("Cancelar"));
  cmdSiguiente[2]->SetCaption(QStringLiteral("Enviar"));
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->Hide();
}

void frmAsistenteR2::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  // Closing while the backup is written would bring back the frame and its menu with the
  // writer's read of the report still open: a save made then would go with the writer's fate.
  // The wizard stays until its send has ended; only the encryption wait can be given up.
  if (!enviando_) return;
  // A close request during the encryption wait counts as pressing Cancelar. The window still stays
  // open, and Envia goes on to its own end.
  if (esperando_) cancelaEspera_ = true;
  Cancel = 1;
}

// Restores the menu and the main frame. Only the Cancelar of the first step sets cancelado_, so
// only that way out maximizes the frame and gives it the focus; any other closing leaves its
// window state as it is.
void frmAsistenteR2::Form_Unload(int& /*Cancel*/) {
  core::Habilita_Secciones_Menu(true, -1);
  Hide();
  ui::MarcoMDI* marco = ui::MarcoMDI::Actual();
  if (!marco) return;
  marco->Show();
  if (cancelado_) {
    marco->SetWindowState(ui::vbMaximized);
    marco->SetFocus();
  }
}

// Shows one step and hides the others. The frame is sized from the form's current size, so the
// form must have its final size before this runs, as in Form_Load.
void frmAsistenteR2::Muestra_Paso(int paso) {
  paso_ = paso;
  for (int p = 0; p < 3; ++p)
    if (p != paso) frmPaso[p]->SetVisible(false);
  Shape1->SetVisible(false);
  ui::Frame* marco = frmPaso[paso];
  marco->Move(10, 10, Width() - 125, Height() - 400);
  marco->SetBorderStyle(0);
  marco->SetVisible(true);
  // The shape is a coloured border around the frame. With the form 7830 wide the frame is 7705
  // wide, and the shape starts at 0 and is 7750 wide.
  Shape1->Move(marco->Left() - 10, marco->Top() - 10, marco->Width() + 45, marco->Height() + 45);
  Shape1->SetBorderWidth(3);
  Shape1->SetBorderColor(kColoresPaso[paso]);
  Shape1->SetVisible(true);
  // Sent to the bottom of the stacking order, so that it does not cover the frame and its buttons.
  Shape1->lower();
}

void frmAsistenteR2::cmdAtras_Click(int Index) {
  // While the encryption tool works, the last step's button is its Cancelar; for the rest of the
  // send the wizard does not move.
  if (esperando_) {
    // Only raises a flag. The wait reads it through the `cancelado` callback set in
    // Genera_Archivo_Envio.
    if (Index == 2) cancelaEspera_ = true;
    return;
  }
  if (enviando_) return;
  if (Index == 0) {
    // Set before Unload, because Form_Unload reads it.
    cancelado_ = true;
    Unload();
    return;
  }
  Muestra_Paso(Index - 1);
}

void frmAsistenteR2::cmdSiguiente_Click(int Index) {
  switch (Index) {
    case 0:
      Muestra_Paso(1);
      break;
    case 1:
      // Without a complete destination the click has no effect and the wizard stays on this step.
      if (Destino_Completo()) Muestra_Paso(2);
      break;
    case 2:
      Envia();
      break;
  }
}

void frmAsistenteR2::cmdRutaArchivo_Click() { Elige_Ruta_Archivo(); }

// True when the three boxes hold text and the folder exists at this moment. It is asked on leaving
// the middle step and again when the send starts, since the folder can disappear in between.
bool frmAsistenteR2::Destino_Completo() const {
  for (const ui::TextBox* t : txtRuta)
    if (t->Text().trimmed().isEmpty()) return false;
  return QFileInfo(txtRuta[0]->Text()).isDir();
}

// Asks for the destination until a valid folder is chosen or the dialog is cancelled. Cancelling
// empties all the boxes, an earlier choice included, so Destino_Completo then fails and the last
// step cannot be reached.
void frmAsistenteR2::Elige_Ruta_Archivo() {
  nombreRespaldo_.clear();
  txtRuta[0]->SetText(QString());
  const auto& g = core::G();
  const QString nra = g.gsReporte[1];
  // Stays empty when the database is closed or holds no header row for this NRA and year;
  // Anio_Nombre_Respaldo receives it together with gsReporte[0].
  QString anioEncabezado;
  if (g.gdbBase.IsOpen()) {
    db::Recordset rs = core::G().gdbBase.OpenRecordset(
        QStringLiteral("SELECT ctcd_anio FROM CTTRACED WHERE ctcd_nra = ? AND ctcd_anio = ?"),
        {nra, QString::number(g.gnAnioReporte)}, db::dbOpenSnapshot);
    if (!rs.Eof()) anioEncabezado = rs[QStringLiteral("ctcd_anio")].toString();
    rs.Close();
  }
  // With NRA "ABC" and a year text of "2010" the name is "ABC_2010".
  const QString sugerido = nra + QLatin1Char('_') + Anio_Nombre_Respaldo(anioEncabezado, g.gsReporte[0]);

  ui::DialogoArchivo d;
  d.filtro = QStringLiteral("Reporte ZQV (*.zqv,*.doc)|*.zqv;*.doc");
  d.nombreArchivo = sugerido;
  // The wizard itself refuses a name already in the folder, with its own message.
  d.confirmaSobrescribir = false;
  for (;;) {
    const QString elegido = ui::ServicioUI::Actual().GuardaArchivo(d);
    if (elegido.isEmpty()) {
      for (ui::TextBox* t : txtRuta) t->SetText(QString());
      nombreRespaldo_.clear();
      return;
    }
    const QString carpeta = QFileInfo(elegido).path().trimmed();
    txtRuta[0]->SetText(carpeta);
    // Whatever name was typed, the delivered file carries the establishment and the year.
    nombreRespaldo_ = sugerido;
    const QString motivo = Motivo_Destino_Invalido(carpeta, nombreRespaldo_);
    if (motivo.isEmpty()) break;
    ui::MsgBox(motivo, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Ruta no valida"));
    // The dialog opens again in the folder just refused, so the user corrects from there.
    d.carpetaInicial = carpeta;
  }
  // Name and full path are written only once the folder is accepted. The path shown lacks the
  // ".zqv" that Ruta_Entrega appends.
  txtRuta[1]->SetText(nombreRespaldo_);
  txtRuta[2]->SetText(QDir(txtRuta[0]->Text()).filePath(nombreRespaldo_));
}

// Must run before Inicia_Firma: it leaves the establishment's entity in the Tag of txtRuta[2],
// where the signing command takes it from. False, with no message, when the NRA, the destination
// or the entity is lacking.
bool frmAsistenteR2::Obten_Entidad_Establecimiento() {
  const QString nra = core::G().gsReporte[1];
  if (nra.isEmpty() || !Destino_Completo()) return false;
  const QString entidad = Entidad_Establecimiento(core::G().gdbBase, nra);
  if (entidad.isEmpty()) return false;
  txtRuta[2]->SetTag(entidad);
  return true;
}

QString frmAsistenteR2::Ruta_Entrega() const {
  return QDir(txtRuta[0]->Text()).filePath(txtRuta[1]->Text().trimmed() + QStringLiteral(".zqv"));
}

// Each early return leaves the wizard open on its last step for another try. The configuration is
// read before the backup starts, so a bad one stops the send with no file written.
void frmAsistenteR2::Envia() {
  // The backup and the encryption let window events run; a second click must not start over.
  ui::GuardaReentrada guarda(enviando_);
  if (!guarda.Entro()) return;
  if (!Obten_Entidad_Establecimiento()) return;
  // Busy from here to the end: Regresar gives way to nothing until the send has ended.
  struct Ocupado {
    frmAsistenteR2& f;
    bool vuelve = true;
    explicit Ocupado(frmAsistenteR2& x) : f(x) {
      f.cmdSiguiente[2]->SetEnabled(false);
      f.cmdAtras[2]->SetEnabled(false);
    }
    ~Ocupado() {
      // Covers every early return. After a finished send `vuelve` is false and the buttons are not
      // touched, because this destructor runs after Unload.
      if (!vuelve) return;
      f.cmdSiguiente[2]->SetEnabled(true);
      f.cmdAtras[2]->SetEnabled(true);
    }
  } ocupado(*this);

  ConfiguracionEnvio config;
  QString error;
  if (!Lee_Configuracion_Envio(Ruta_Configuracion_Envio(), &config, &error)) {
    ui::MsgBox(error, ui::vbOKOnly | ui::vbCritical, kTituloEnvio);
    return;
  }
  // The working backup is what the encryption or the copy reads; `entrega` is the file they
  // produce in the user's folder.
  const QString trabajo = sys::Ruta_Aplicacion(kArchivoTrabajoRespaldo);
  const QString entrega = Ruta_Entrega();
  if (!Genera_Archivo_Envio(config, trabajo, entrega)) return;
  Hide();
  // The wizard's own closing, once nothing of the send is left to run.
  ocupado.vuelve = false;
  const bool firmado = Inicia_Firma(config, entrega);
  // Cleared by hand before Unload: Form_QueryUnload refuses to close while it is true.
  enviando_ = false;
  // A signer that could not start leaves the delivered file whole all the same; the working
  // backup then stays so that nothing is lost.
  if (firmado) QFile::remove(trabajo);
  Unload();
}

// Writes the backup through the backup window, then produces `entrega` from it. True only when
// that file was made; the failures of the encryption or the copy are told here, so the caller just
// returns.
bool frmAsistenteR2::Genera_Archivo_Envio(const ConfiguracionEnvio& config, const QString& trabajo,
                                          const QString& entrega) {
  // Loaded, never shown: the wizard is the window the user sees.
  QPointer<frmRespaldo> respaldo = new frmRespaldo();
  respaldo->SetLiberarAlDescargar(true);
  respaldo->Load();
  respaldo->NombreArchivo = txtRuta[1]->Text().trimmed();
  respaldo->RutaArchivo = entrega;
  respaldo->txtRutaZQV->SetText(entrega);
  // The backup window reports its own failures.
  if (!respaldo->cmdGuardaZQV_Click()) {
    // The save may already have unloaded the window, which can delete it; the QPointer is then
    // null, and both cases are tested before unloading.
    if (respaldo && respaldo->Cargada()) respaldo->Unload();
    return false;
  }

  const auto& g = core::G();
  QString error;
  bool hecho = false;
  // The comparison is strict: if the catalogue changed in 2010, a 2010 report is copied as it is
  // and a 2011 report is encrypted.
  if (g.gnAnioReporte > g.gnAnioCambioCatalogo) {
    sys::EsperaPrograma espera;
    espera.cancelado = [this] { return cancelaEspera_; };
    espera.avance = [this](int segundos) { Muestra_Espera(true, segundos); };
    // Cleared before the wait begins, or a cancel left from an earlier attempt would end this one
    // at once.
    cancelaEspera_ = false;
    Muestra_Espera(true);
    hecho = Encripta_Respaldo(config, trabajo, entrega, &error, espera);
    // Runs after success and failure alike, so the button gets its Regresar caption back.
    Muestra_Espera(false);
  } else {
    // A file already there under the name is the user's, not this copy's to replace.
    const int e = QFileInfo::exists(entrega) ? EEXIST : sys::Copia_Archivo(trabajo, entrega);
    // `e` is an errno value, 0 for success. A name already taken counts as EEXIST and ends in the
    // general message below.
    hecho = e == 0;
    // A disk without room is told as every command tells it.
    if (!hecho && sys::Motivo_De_Error(e) == sys::MotivoEscritura::Lleno) {
      const db::FallaArchivo falla = db::FallaDe(sys::MotivoEscritura::Lleno);
      ui::MsgBox(ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Otra, entrega), ui::vbExclamation,
                 ui::Titulo_Falla_Archivo(falla));
      return false;
    }
    // strerror gives text in the system's local encoding, not UTF-8.
    if (!hecho) error = QString::fromLocal8Bit(std::strerror(e));
  }
  if (!hecho) {
    ui::MsgBox(QStringLiteral("No se pudo generar el archivo de envío '") + entrega + QStringLiteral("':\n") +
                   error + QStringLiteral("\nEl respaldo se conserva en '") + trabajo + QStringLiteral("'."),
               ui::vbOKOnly | ui::vbCritical, kTituloEnvio);
    return false;
  }
  return true;
}

// The button and the label's visibility change only when the waiting state changes; later calls
// during the wait just refresh the seconds, so a call with 5 shows "(5 s)".
void frmAsistenteR2::Muestra_Espera(bool esperando, int segundos) {
  if (esperando != esperando_) {
    esperando_ = esperando;
    cmdAtras[2]->SetCaption(esperando ? QStringLiteral("Cancelar") : QStringLiteral("Regresar"));
    // Cancelar only for the wait: the send that goes on after it keeps the button off.
    cmdAtras[2]->SetEnabled(esperando);
    lblEspera->SetVisible(esperando);
  }
  if (esperando)
    lblEspera->SetCaption(QStringLiteral("Encriptando el respaldo: esperando a que termine el programa de "
                                         "encripción (%1 s). Si no termina, presione Cancelar; el respaldo "
                                         "se conserva.")
                              .arg(segundos));
}

// False only when a configured program could not be started. With none configured the user signs
// by hand from the opened folder; that counts as done, and Envia then deletes the working backup.
bool frmAsistenteR2::Inicia_Firma(const ConfiguracionEnvio& config, const QString& entrega) {
  const Comando firma = Comando_Firma(config, entrega, txtRuta[2]->Tag());
  const QString carpeta = QFileInfo(entrega).path();
  if (firma.programa.isEmpty()) {
    ui::MsgBox(QStringLiteral("No está configurado el programa de firma electrónica. El archivo de envío "
                              "quedó en '") +
                   entrega + QStringLiteral("'; fírmelo y entréguelo desde esa carpeta."),
               ui::vbOKOnly | ui::vbInformation, kTituloEnvio);
    ui::ServicioUI::Actual().AbreDocumento(carpeta);
    return true;
  }
  if (sys::Inicia_Programa(firma.programa, firma.argumentos, carpeta)) return true;
  ui::MsgBox(QStringLiteral("No se pudo iniciar el programa de firma electrónica '") + firma.programa +
                 QStringLiteral("'. El archivo de envío quedó en '") + entrega + QStringLiteral("'."),
             ui::vbOKOnly | ui::vbCritical, kTituloEnvio);
  return false;
}

void Registra_Forma_Asistente() {
  core::Registra_Una_Forma<frmAsistenteR2>(QStringLiteral("frmAsistenteR2"));
}

}  // namespace zqv::backup
