/*
 * Restores a .zqv backup into the open database, from a window that shows the backup's header and
 * logs each stage. Choosing a file copies it to the Temporal folder and leaves the copy's path in
 * the Tag of txtRutaArchivo. The restore reads the header from that copy, asks before replacing a
 * stored report and hands the copy to Restaura_Respaldo_Texto. Writing the log runs pending window
 * events, so restaurando_ holds back commands and closing until the restore ends. A second group
 * of methods checks, shows and copies a database file through dbOrigen, which has to be open
 * before its tables are read.
 */
#include "backup/ui/frmRecuperaRespaldo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

#include "backup/ArchivoZip.h"
#include "backup/RecuperaBase.h"
#include "catalogue/frmPrincipal.h"
#include "core/Busquedas.h"
#include "core/Configuracion.h"
#include "core/FormatoTexto.h"
#include "core/Globales.h"
#include "core/IdentificadoresBD.h"
#include "core/LecturaNumeros.h"
#include "core/ui/EditorNumero.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/CarpetaTemporal.h"
#include "platform/sys/EscrituraArchivo.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

namespace zqv::backup {

namespace {

// The position of a label is the index of its lblDatos and of the txtDato box below it. The
// reading methods fill the boxes by number, so a label moved here would stand over another field's
// value.
const char* const kEtiquetas[12] = {"Nombre del establecimiento",
                                    "NRA ó RUPA",
                                    "Año de reporte",
                                    "Fecha de llenado",
                                    "Principal actividad productiva",
                                    "Responsable técnico",
                                    "Nombre del representante legal o persona física obligada",
                                    "Entidad Federativa",
                                    "Municipio",
                                    "Calle",
                                    "Número exterior",
                                    "Número interior"};

const QString kNoSeContinua = QStringLiteral("No se continuará con la recuperación de información");

}  // namespace

frmRecuperaRespaldo::frmRecuperaRespaldo() : Forma(QStringLiteral("frmRecuperaRespaldo")) {
  SetCaption(QStringLiteral("Recuperación de respaldo de base de datos de la versión actual"));
  Move(0, 0, 12180, 8400);
  lblRuta = new ui::Label(this, QStringLiteral("lblRuta"),
                          QStringLiteral("Seleccione la ruta del archivo que se desea recuperar"));
  lblRuta->Move(120, 120, 6000, 255);
  // The text is the file the user chose and the Tag is the working copy made from it. The box is
  // locked, so the path comes from the file dialog and not from typing.
  txtRutaArchivo = new ui::TextBox(this, QStringLiteral("txtRutaArchivo"));
  txtRutaArchivo->Move(120, 400, 8400, 315);
  txtRutaArchivo->SetLocked(true);

  // The order is fixed by cmdComando_Click, whose switch receives this index; the captions hold
  // nothing the code tests.
  const char* const textos[5] = {"Buscar respaldo", "Recupera Respaldo", "NRA", "Cerrar", "CheckList"};
  for (int i = 0; i < 5; ++i) {
    cmdComando[size_t(i)] =
        new ui::CommandButton(this, QStringLiteral("cmdComando"), QString::fromUtf8(textos[i]));
    cmdComando[size_t(i)]->SetIndex(i);
    // The five buttons are created under one name, so the object name takes the index to tell them
    // apart.
    cmdComando[size_t(i)]->setObjectName(QStringLiteral("cmdComando_%1").arg(i));
    // The index is captured by value because the loop variable is gone by the time a click
    // arrives.
    connect(cmdComando[size_t(i)], &ui::CommandButton::Click, this, [this, i] { cmdComando_Click(i); });
  }
  cmdComando[0]->Move(8760, 300, 1560, 495);
  cmdComando[1]->Move(10440, 300, 1560, 495);
  cmdComando[2]->Move(8760, 840, 1560, 495);
  cmdComando[3]->Move(10440, 840, 1560, 495);
  cmdComando[4]->Move(10440, 1380, 1560, 375);

  for (int i = 0; i < 12; ++i) {
    // Two fields per row, filled left to right. Field 7 gives fila 3 and columna 1, so its label
    // goes to 4440, 2700 and its box to 4440, 2940.
    const int fila = i / 2, columna = i % 2;
    lblDatos[size_t(i)] =
        new ui::Label(this, QStringLiteral("lblDatos_%1").arg(i), QString::fromUtf8(kEtiquetas[i]));
    lblDatos[size_t(i)]->Move(120 + columna * 4320, 900 + fila * 600, 4200, 255);
    txtDato[size_t(i)] = new ui::TextBox(this, QStringLiteral("txtDato_%1").arg(i));
    txtDato[size_t(i)]->SetIndex(i);
    txtDato[size_t(i)]->Move(120 + columna * 4320, 1140 + fila * 600, 4200, 315);
    // Only the year can be typed; Cambia_Anio_Reporte reads it from the box when no report year
    // has been set.
    txtDato[size_t(i)]->SetLocked(i != 2);
    connect(txtDato[size_t(i)], &ui::TextBox::KeyPress, this, [this, i](int& k) { txtDato_KeyPress(i, k); });
  }

  lblError = new ui::Label(this, QStringLiteral("lblError"));
  lblError->Move(120, 4560, 8400, 255);
  lblError->SetVisible(false);
  txtReporte = new ui::TextBoxMultiLinea(this, QStringLiteral("txtReporte"));
  txtReporte->Move(120, 4860, 11880, 3060);
  txtReporte->SetLocked(true);

  picConfReg = new ui::Frame(this, QStringLiteral("picConfReg"));
  picConfReg->Move(8760, 1860, 3240, 2580);
  lblMensajeConfReg = new ui::Label(picConfReg, QStringLiteral("lblMensajeConfReg"));
  lblMensajeConfReg->Move(60, 120, 3120, 1680);
  lblMensajeConfReg->setWordWrap(true);
  btnConfReg = new ui::CommandButton(picConfReg, QStringLiteral("btnConfReg"),
                                     QStringLiteral("Configuración Regional"));
  btnConfReg->Move(60, 1920, 3120, 495);
  picConfReg->SetVisible(false);
}

void frmRecuperaRespaldo::Form_Load() {
  SetIcon(core::Icono_Recurso(core::kIconoRespaldo));
  core::Centra_Forma(*this);
  // Restoring stays off until a working copy exists, since the command has nothing to read before
  // that.
  cmdComando[1]->SetEnabled(false);
  cmdComando[2]->SetEnabled(false);
  // The NRA command belongs to the restore from a database file, which no command of this window
  // starts.
  cmdComando[2]->SetVisible(false);
  cmdComando[4]->SetVisible(false);
  // The Tag only remembers that the configuration allows the check list. The button itself stays
  // hidden until a restore ends complete. The setting is read only when Hay_Cfrg_En_Aplicacion
  // says yes.
  if (core::Hay_Cfrg_En_Aplicacion() &&
      core::Lee_Configuracion(QStringLiteral("ADMINISTRADOR"), QStringLiteral("MOSTRARCHECKLIST")) == u"TRUE")
    cmdComando[4]->SetTag(QStringLiteral("TRUE"));
}

void frmRecuperaRespaldo::Form_QueryUnload(int& Cancel, int) {
  // Closing while a restore works would take the working copy and the state from under it.
  if (restaurando_) Cancel = 1;
}

// The source database is closed before the folder is deleted, because it may be a file inside it
// (see Ruta_Base_Temporal). The main window comes back last, after this one is hidden, and is left
// alone if there is none.
void frmRecuperaRespaldo::Form_Unload(int&) {
  Cierra_Base_Origen();
  sys::Borra_Carpeta_Temporal();
  Hide();
  if (catalogo::frmPrincipal* principal = catalogo::frmPrincipal::Actual()) {
    principal->transP = 0;
    principal->Timer1->SetEnabled(true);
    principal->Show();
  }
}

// The first text goes in after a line break, which heads the log with a blank line and leaves the
// document non-empty, so later texts are appended. DoEvents lets the new line be painted but also
// lets clicks in, so a caller must expect other handlers to run before this returns.
void frmRecuperaRespaldo::Agrega_Reporte(const QString& texto) {
  // Appended, not rewritten: a restore with many refused rows must not copy the whole log per line.
  if (txtReporte->document()->isEmpty())
    txtReporte->SetText(QStringLiteral("\n") + texto);
  else
    txtReporte->appendPlainText(texto);
  txtReporte->moveCursor(QTextCursor::End);
  ui::DoEvents();
}

void frmRecuperaRespaldo::cmdComando_Click(int Index) {
  // The log lets window events run during a restore: the other commands wait for its end, as
  // choosing or closing meanwhile would take the working copy from under it.
  if (restaurando_) return;
  switch (Index) {
    case 0:
      Elige_Respaldo();
      break;
    case 1:
      Recupera_Respaldo();
      break;
    case 2:
      cmdNRA();
      break;
    case 3:
      // From here on the code uses only the main window and no member of this one, which the
      // registration below sets to be released on unloading.
      Unload();
      if (catalogo::frmPrincipal* principal = catalogo::frmPrincipal::Actual())
        principal->Llena_Forma_Inicio();
      break;
    case 4:
      Muestra_CheckList();
      break;
    default:
      break;
  }
}

// The Tags are emptied with the texts because those of boxes 0 and 1 carry the system key and the
// NRA of the backup shown before.
void frmRecuperaRespaldo::Limpia_Datos_Respaldo() {
  for (ui::TextBox* caja : txtDato) {
    caja->SetText(QString());
    caja->SetTag(QString());
  }
}

// Everything belonging to the previous backup is dropped before the dialog opens, so a cancelled
// choice leaves an empty window and not a mix of two backups. The source database is closed ahead
// of deleting the folder that may contain it.
void frmRecuperaRespaldo::Elige_Respaldo() {
  lblMensajeConfReg->SetCaption(QString());
  picConfReg->SetVisible(false);
  Cierra_Base_Origen();
  sys::Borra_Carpeta_Temporal();
  Limpia_Datos_Respaldo();
  cmdComando[2]->SetVisible(false);
  cmdComando[2]->SetEnabled(false);
  // Zero means that no year has been read yet; Cambia_Anio_Reporte then turns to the year box.
  core::G().gnAnioReporte = 0;
  strClaveSisRespaldo.clear();
  strNraRespaldo.clear();
  strClaveSisNueva.clear();
  Clave_NRA_Nueva.clear();
  txtRutaArchivo->SetText(QString());
  txtRutaArchivo->SetTag(QString());
  txtReporte->SetText(QString());
  lblError->SetVisible(false);

  if (!Elige_Archivo_Respaldo()) {
    cmdComando[1]->SetEnabled(false);
    Agrega_Reporte(kNoSeContinua);
    return;
  }
  // The file is already copied and the restore command on at this point, so a failed check has to
  // turn the command off again and explain itself in the side panel.
  if (!Lectura_Independiente_De_Configuracion()) {
    cmdComando[1]->SetEnabled(false);
    txtRutaArchivo->SetText(QString());
    ui::MsgBox(QStringLiteral("La Configuración Regional de su equipo no es óptima para este proceso."),
               ui::vbInformation);
    lblMensajeConfReg->SetCaption(
        QStringLiteral("Para efectuar el proceso de recuperación de respaldo de su información, "
                       "es necesario que su configuración regional se encuentre en Español (México), "
                       "*** Verifiquelo ***"));
    picConfReg->SetVisible(true);
  }
}

bool frmRecuperaRespaldo::Lectura_Independiente_De_Configuracion() {
  return QStringLiteral("1234.5").toDouble() == 1234.5 &&
         core::Val_Guardado(QStringLiteral("1234.5")) == 1234.5;
}

// True only when a file was chosen, its extension is .zqv and its working copy was made; each
// other outcome is logged. The dialog also lists .accdb files, but the extension test turns them
// away.
bool frmRecuperaRespaldo::Elige_Archivo_Respaldo() {
  txtRutaArchivo->SetText(QString());
  ui::DialogoArchivo d;
  d.titulo = Caption();
  d.filtro = QStringLiteral("Vormelia (*.zqv,*.accdb)|*.accdb;*.zqv");
  const QString ruta = ui::ServicioUI::Actual().AbreArchivo(d);
  txtRutaArchivo->SetText(ruta);
  if (ruta.isEmpty()) {
    Agrega_Reporte(QStringLiteral("El usuario canceló la acción. "));
    Agrega_Reporte(QStringLiteral("Ningún archivo seleccionado."));
    return false;
  }
  Agrega_Reporte(QStringLiteral("El usuario seleccionó el archivo "));
  Agrega_Reporte(ruta);
  if (core::Obten_Extension(ruta) != u".zqv") {
    Agrega_Reporte(QStringLiteral("Extensión de archivo no valida"));
    return false;
  }
  Agrega_Reporte(QStringLiteral("Archivo ZQV"));
  if (!Copia_De_Trabajo()) return false;
  cmdComando[1]->SetEnabled(true);
  return true;
}

// Copies the chosen file to a fixed name in the Temporal folder, so the restore never works on the
// user's own file. The Tag is set only once the copy is made. It is called when a file is chosen,
// and again by Recupera_Respaldo when the earlier copy has been deleted.
bool frmRecuperaRespaldo::Copia_De_Trabajo() {
  const QString ruta = txtRutaArchivo->Text();
  const QString copia = sys::Ruta_Aplicacion(QStringLiteral("Temporal/Dbzolp.zqv"));
  QString error;
  if (!sys::Crea_Carpeta_Temporal(&error)) {
    Agrega_Reporte(error);
    ui::MsgBox(QStringLiteral("Error en sistema:\n") + error, ui::vbOKOnly, error);
    return false;
  }
  const CopiaRespaldo c = Copia_Respaldo(ruta, copia);
  if (!c.hecha) {
    Agrega_Reporte(c.error);
    sys::Borra_Carpeta_Temporal();
    // A disk without room for the working copy is no fault of the user's backup.
    if (c.falla != db::FallaArchivo::Ninguna)
      ui::MsgBox(ui::Texto_Falla_Archivo(c.falla, ui::ClaseOrden::Otra, copia), ui::vbExclamation,
                 ui::Titulo_Falla_Archivo(c.falla));
    else
      ui::MsgBox(QStringLiteral("Error en sistema:\n") + c.error, ui::vbOKOnly, c.error);
    return false;
  }
  txtRutaArchivo->SetTag(copia);
  return true;
}

// Reads the header into encabezado_ with the namespace function of the same name, which needs its
// backup:: qualifier because this method hides it. The fields and the report year are then filled
// from it. On failure the boxes keep what they had and error tells the reason.
bool frmRecuperaRespaldo::Lee_Encabezado_Respaldo(const QString& ruta, QString* error) {
  const bool leido = backup::Lee_Encabezado_Respaldo(ruta, &encabezado_, error);
  // Turned off whether or not the header could be read, so a finished or refused restore is not
  // started again by another click. Choosing a file or a file failure turns it back on.
  cmdComando[1]->SetEnabled(false);
  if (!leido) return false;
  const EncabezadoRespaldo& e = encabezado_;
  auto& g = core::G();
  txtDato[0]->SetText(e.nombre);
  txtDato[0]->SetTag(e.claveSistema);
  strClaveSisRespaldo = e.claveSistema;
  strNraRespaldo = e.nra;
  txtDato[1]->SetTag(e.nra);
  // An NRA beginning with xxxxx, such as xxxxx0001, leaves the box empty while the Tag and
  // strNraRespaldo keep it as read. If the header has a RUPA, the next line shows that in place of
  // either.
  txtDato[1]->SetText(e.nra.left(5).remove(u' ') == u"xxxxx" ? QString() : e.nra);
  if (!e.rupa.isEmpty()) txtDato[1]->SetText(e.rupa);
  g.gnAnioReporte = short(e.anio);
  txtDato[2]->SetText(e.anioTexto);
  if (!e.nra.isEmpty()) core::Carga_Actividad_Establecimiento(e.nra);
  txtDato[3]->SetText(e.fechaLlenado);
  txtDato[4]->SetText(e.actividad);
  txtDato[5]->SetText(e.tecnico);
  txtDato[6]->SetText(e.representante);
  // The header holds the key of the state, and the name to show is looked up in the catalogue of
  // the open database. An empty key skips the query; the municipality below works the same way.
  txtDato[7]->SetText(
      e.entidad.isEmpty()
          ? QString()
          : core::Busca_Valor(
                g.gdbBase, QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED WHERE ctef_id = ?"),
                QStringLiteral("ctef_id"), e.entidad, QStringLiteral("ctef_nomb"), {e.entidad}));
  txtDato[8]->SetText(
      e.municipio.isEmpty()
          ? QString()
          : core::Busca_Valor(
                g.gdbBase, QStringLiteral("SELECT ctdm_id, ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"),
                QStringLiteral("ctdm_id"), e.municipio, QStringLiteral("ctdm_nomb"), {e.municipio}));
  txtDato[9]->SetText(e.calle);
  txtDato[10]->SetText(e.numeroExterior);
  txtDato[11]->SetText(e.numeroInterior);
  return true;
}

void frmRecuperaRespaldo::Recupera_Respaldo() {
  // Clears restaurando_ on every way out, early returns and exceptions included. Were it left set,
  // the window would ignore its commands and refuse to close.
  struct Bandera {
    bool& b;
    explicit Bandera(bool& x) : b(x) { b = true; }
    ~Bandera() { b = false; }
  } bandera(restaurando_);
  lblMensajeConfReg->SetCaption(QString());
  picConfReg->SetVisible(false);
  // A restore that a failure of the file stopped left no working copy: the chosen file is copied
  // again.
  if (!QFileInfo::exists(txtRutaArchivo->Tag()) && !Copia_De_Trabajo()) return;
  // The database held by another program or the disk full at any step stops the restore whole,
  // told by its cause; the chosen file stays chosen, to be restored once the file is free.
  try {
    Recupera_Copia();
  } catch (const db::ErrorArchivoBD& e) {
    // Rechaza_Respaldo deletes the working copy, which the next attempt makes again from the
    // chosen file. The command has to be turned on here because reading the header turned it off.
    Rechaza_Respaldo(ui::Texto_Falla_Archivo(e, ui::ClaseOrden::Otra), ui::Titulo_Falla_Archivo(e.Falla()));
    cmdComando[1]->SetEnabled(true);
  }
}

// The order matters: the header is read and checked first, then the user is asked about a stored
// report, and only then does the restore write. db::ErrorArchivoBD is not caught here but in
// Recupera_Respaldo.
void frmRecuperaRespaldo::Recupera_Copia() {
  const QString copia = txtRutaArchivo->Tag();
  QString error;
  if (!Lee_Encabezado_Respaldo(copia, &error)) {
    Rechaza_Respaldo(error);
    return;
  }
  gsClaveReporteAnterior = core::G().gsReporte[0];
  Agrega_Reporte(QStringLiteral("Iniciando recupueración de datos."));
  if (core::Obten_Extension(copia) != u".zqv") {
    txtReporte->SetText(QStringLiteral("Tipo de archivo no valido. ") + kNoSeContinua);
    return;
  }
  // A header that names no report is refused before any question about the stored one.
  const QString problema = Revisa_Encabezado(encabezado_);
  if (!problema.isEmpty()) {
    Rechaza_Respaldo(Mensaje_Respaldo_Rechazado(problema));
    return;
  }
  auto& g = core::G();
  AvisosRecuperacion avisos;
  // A message that starts with "Línea " also lights the error label, so the wording used by the
  // restore is tied to this test. The label stays lit even if the restore then ends complete,
  // which sends the user to the log. Capturing this holds because Form_QueryUnload refuses to
  // close the window meanwhile.
  avisos.linea = [this](const QString& t) {
    if (t.startsWith(QStringLiteral("Línea "))) {
      lblError->SetCaption(QStringLiteral("¡Error en recuperación, revise informe!"));
      lblError->SetVisible(true);
    }
    Agrega_Reporte(t);
  };
  avisos.eventos = [] { ui::DoEvents(); };
  // Restoring over a stored report would store its rows twice: the user replaces it or stops.
  // Stopping is the default answer, as replacing deletes the stored report.
  SiYaGuardado siYaGuardado = SiYaGuardado::Detiene;
  if (Reporte_Guardado(g.gdbBase, encabezado_)) {
    const QString pregunta =
        QStringLiteral(
            "El reporte del establecimiento %1 del año %2 ya está en la base de datos.\n"
            "¿Desea reemplazarlo con el del respaldo? Se eliminará la información guardada de "
            "ese reporte.")
            .arg(encabezado_.nra.trimmed())
            .arg(encabezado_.anio);
    // Anything but an explicit yes stops the restore, including a message box closed without an
    // answer.
    if (ui::MsgBox(pregunta, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                   QStringLiteral("El reporte ya existe")) != ui::vbYes) {
      // Restaura_Respaldo_Texto has not run yet, so the stored report is as it was. The command
      // remains off since the header was read, and a new attempt begins by choosing a file.
      Agrega_Reporte(QStringLiteral("El reporte ya está en la base de datos y no se reemplazó."));
      Agrega_Reporte(kNoSeContinua);
      sys::Borra_Carpeta_Temporal();
      return;
    }
    Agrega_Reporte(QStringLiteral("Se reemplazará el reporte guardado."));
    siYaGuardado = SiYaGuardado::Reemplaza;
  }
  // The replay, the clean-ups, the units and the activity stand or fall together: a refused
  // file or a failing step leaves the database as it was, and the user is told why.
  const ResultadoRecuperacion r =
      Restaura_Respaldo_Texto(g.gdbBase, copia, encabezado_, gsClaveReporteAnterior, avisos, siYaGuardado);
  if (!r.completo) {
    // A file held or failing is told as such: the backup itself is not at fault.
    if (r.falla != db::FallaArchivo::Ninguna) {
      Rechaza_Respaldo(ui::Texto_Falla_Archivo(r.falla, ui::ClaseOrden::Otra),
                       ui::Titulo_Falla_Archivo(r.falla));
      // After a file failure the same backup may still be restorable, so the command comes back.
      // After a refusal with its own message it stays off.
      cmdComando[1]->SetEnabled(true);
    } else {
      Rechaza_Respaldo(r.mensaje);
    }
    return;
  }
  Agrega_Reporte(QStringLiteral("Finalizada la recuperación de datos."));
  // Offered only here, after a complete restore, and only if Form_Load found it allowed.
  if (cmdComando[4]->Tag() == u"TRUE") cmdComando[4]->SetVisible(true);
  sys::Borra_Carpeta_Temporal();
}

// The common end of a failed restore: log, label, message, then deletion of the working copy. The
// Tag of txtRutaArchivo still names the deleted copy, and Recupera_Respaldo relies on testing that
// the file exists, not on the Tag being empty.
void frmRecuperaRespaldo::Rechaza_Respaldo(const QString& mensaje, const QString& titulo) {
  Agrega_Reporte(mensaje);
  lblError->SetCaption(QStringLiteral("¡Error en recuperación, revise informe!"));
  lblError->SetVisible(true);
  ui::MsgBox(mensaje, ui::vbCritical, titulo);
  sys::Borra_Carpeta_Temporal();
}

// The NRA given to a copied report wins over the one read from the backup. Clave_NRA_Nueva is
// emptied whenever a file is being chosen, so it cannot carry over from an earlier backup.
QString frmRecuperaRespaldo::Nra_CheckList() const {
  return Clave_NRA_Nueva.isEmpty() ? strNraRespaldo : Clave_NRA_Nueva;
}

// Besides answering, it hides the check list button when the report is no longer found, which is
// why it also serves as the slot run when the check list closes. A closed database counts as no
// report and is not queried.
bool frmRecuperaRespaldo::Revisa_CheckList() {
  const core::Globales& g = core::G();
  if (g.gdbBase.IsOpen() && Reporte_Con_Encabezado(core::G().gdbBase, Nra_CheckList(), g.gnAnioReporte))
    return true;
  cmdComando[4]->SetVisible(false);
  return false;
}

void frmRecuperaRespaldo::Muestra_CheckList() {
  if (cmdComando[4]->Tag() != u"TRUE") return;
  const QString nra = Nra_CheckList();
  // A report rejected from its check list is gone: receiving it would store the receipt of nothing.
  if (!Revisa_CheckList()) {
    ui::MsgBox(QStringLiteral("El reporte recuperado (NRA %1, año %2) ya no está en la base de datos: se "
                              "rechazó o se eliminó. No hay lista de verificación que mostrar.")
                   .arg(nra.trimmed())
                   .arg(core::G().gnAnioReporte),
               ui::vbInformation, QStringLiteral("Lista de verificación"));
    return;
  }
  // The check list takes the report's NRA from the exchange buffer when it is opened by name.
  core::G().gsSeleccion[0] = nra;
  // Opening by name may return a window that is already loaded. UniqueConnection keeps a second
  // opening from connecting the slot twice, and it needs a member function here, as Qt cannot
  // compare lambdas.
  if (ui::Forma* lista = core::Abre_Forma(QStringLiteral("frmCheckList")))
    connect(lista, &ui::Forma::Descargada, this, &frmRecuperaRespaldo::Revisa_CheckList,
            Qt::UniqueConnection);
}

// Only the year box is filtered. The key is passed on by reference so that the filter can change
// it before the box takes it.
void frmRecuperaRespaldo::txtDato_KeyPress(int Index, int& KeyAscii) {
  if (Index != 2) return;
  // The year is a whole number from 2000: a key that makes none is told so, never dropped into
  // another year, and a year being typed is never emptied on its way.
  core::Filtra_Tecla_Numero(*txtDato[2], KeyAscii,
                            core::ReglaNumero{.maximo = 9999, .entero = true, .minimo = 2000});
}

// ---------------------------------------------------------------------------------------------
// Restore from a database file

void frmRecuperaRespaldo::Cierra_Base_Origen() {
  // Can be called with nothing open, so callers need no test of their own. The fresh Database
  // drops whatever the old object still held.
  if (dbOrigen.IsOpen()) dbOrigen.Close();
  dbOrigen = db::Database();
}

// Copies the chosen file as a zip into the Temporal folder and unpacks it there, where
// Ruta_Base_Temporal then looks for the database. Failures go to the log without a message box,
// and the folder is left for the caller to delete.
bool frmRecuperaRespaldo::Descomprime_Respaldo_Anterior() {
  bool resultado = true;
  QString error;
  if (!sys::Crea_Carpeta_Temporal(&error)) {
    Agrega_Reporte(error);
    return false;
  }
  const QString zip = sys::Ruta_Aplicacion(QStringLiteral("Temporal/Dbzolp.zip"));
  bool alLeer = false;
  // Zero means copied; any other value is the error. alLeer separates a failure reading the user's
  // file from one writing the copy, and only a full disk while writing gets the disk message.
  if (const int e = sys::Copia_Archivo(txtRutaArchivo->Text(), zip, &alLeer)) {
    const db::FallaArchivo falla = db::FallaDe(sys::Motivo_De_Error(e));
    // A disk without room for the working copy is no fault of the user's file.
    Agrega_Reporte(!alLeer && falla == db::FallaArchivo::Lleno
                       ? ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Otra, zip)
                       : QStringLiteral("No se pudo copiar el archivo %1").arg(txtRutaArchivo->Text()));
    resultado = false;
  } else if (!Descomprime_Zip(zip, sys::Ruta_Aplicacion(QStringLiteral("Temporal")), &error)) {
    Agrega_Reporte(error);
    resultado = false;
  }
  ui::DoEvents();
  return resultado;
}

// Takes the first .accdb by name, so with b.accdb and a.accdb present the result is a.accdb each
// time. Returns an empty path when there is none.
QString frmRecuperaRespaldo::Ruta_Base_Temporal() {
  const QDir carpeta(sys::Ruta_Aplicacion(QStringLiteral("Temporal")));
  const QStringList bases = carpeta.entryList({QStringLiteral("*.accdb")}, QDir::Files, QDir::Name);
  return bases.isEmpty() ? QString() : carpeta.filePath(bases.first());
}

// Opening alone does not show that the file is usable, so the count makes the engine read ESTABLE:
// a missing table throws and ends in the catch. The number itself is not looked at, as
// Verifica_Base_Origen deals with an empty table. On failure dbOrigen is left closed.
bool frmRecuperaRespaldo::Abre_Base_Origen(const QString& ruta) {
  try {
    dbOrigen = db::Workspace::Default().OpenDatabase(ruta);
    db::Recordset prueba =
        dbOrigen.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ESTABLE"), db::dbOpenSnapshot);
    Agrega_Reporte(QStringLiteral("Verificación de archivo de base de datos satisfactoria"));
    return true;
  } catch (const std::exception& e) {
    Agrega_Reporte(QStringLiteral("Se presentó el siguiente error:"));
    Agrega_Reporte(QString::fromUtf8(e.what()));
    Agrega_Reporte(QStringLiteral("No se continuará con la recuperación de datos."));
    Cierra_Base_Origen();
    return false;
  }
}

// Goes from the cheapest test to the costliest: the file exists, it opens, its tables pass the
// comparison with the current database, and ESTABLE has a row. Every failure leaves dbOrigen
// closed and the restore command untouched. Success leaves dbOrigen open, because showing and
// copying the data read from it.
void frmRecuperaRespaldo::Verifica_Base_Origen(const QString& ruta) {
  const QString noEsPosible = QStringLiteral("No es posible continuar con la recuperación de datos");
  Cierra_Base_Origen();
  Agrega_Reporte(QStringLiteral("Verificando archivo..."));
  if (!QFileInfo::exists(ruta)) {
    Agrega_Reporte(QStringLiteral("No es posible continuar con la recuperación de datos."));
    Agrega_Reporte(QStringLiteral("No se encontró el archivo"));
    Agrega_Reporte(QStringLiteral("Se cancela la recuperación de datos."));
    ui::MsgBox(noEsPosible);
    return;
  }
  Agrega_Reporte(QStringLiteral("Verificando compatibilidad con base de datos de microsoft access 97"));
  if (!Abre_Base_Origen(ruta)) {
    Agrega_Reporte(QStringLiteral("Finalizando la recuperación de datos."));
    ui::MsgBox(noEsPosible);
    return;
  }
  Agrega_Reporte(QStringLiteral("Verificando base de datos compatible con la versión actual."));
  const VerificacionTablas v = Verifica_Tablas_Origen(dbOrigen, core::G().gdbBase);
  for (const QString& l : v.lineas) Agrega_Reporte(l);
  if (!v.valida) {
    Agrega_Reporte(QStringLiteral("Problemas con la base de datos, Recuperación de datos cancelada."));
    ui::MsgBox(noEsPosible);
    Cierra_Base_Origen();
    return;
  }
  Agrega_Reporte(QStringLiteral("Leyendo y mostrando datos principales."));
  // Opened only to see whether there is a row. It is closed on both paths before anything else is
  // done with the database, and Muestra_Datos_Principales opens its own.
  db::Recordset esta = dbOrigen.OpenRecordset(QStringLiteral("ESTABLE"), db::dbOpenSnapshot);
  if (esta.Eof()) {
    const QString vacia = QStringLiteral("Base de datos vacia, no se realizará ninguna recupéración.");
    ui::MsgBox(vacia, ui::vbCritical, QStringLiteral("Cancelando recuperación."));
    Agrega_Reporte(vacia);
    esta.Close();
    Cierra_Base_Origen();
    return;
  }
  esta.Close();
  Muestra_Datos_Principales();
  cmdComando[1]->SetEnabled(true);
  cmdComando[2]->SetEnabled(true);
  Agrega_Reporte(QStringLiteral("Listo para iniciar la recuperación de respaldo."));
}

// Fills the same boxes as Lee_Encabezado_Respaldo, but from the first row of three tables in
// dbOrigen. An empty table leaves its boxes blank, and encabezado_ is not touched.
void frmRecuperaRespaldo::Muestra_Datos_Principales() {
  Limpia_Datos_Respaldo();
  strNraRespaldo.clear();
  strClaveSisRespaldo.clear();
  auto texto = [](const db::Recordset& rs, const char* campo) {
    return core::Texto_Campo(rs[QLatin1String(campo)]);
  };
  db::Recordset esta = dbOrigen.OpenRecordset(QStringLiteral("ESTABLE"), db::dbOpenSnapshot);
  if (!esta.Eof()) {
    txtDato[0]->SetText(texto(esta, "esta_nomc"));
    strNraRespaldo = texto(esta, "esta_nra");
    const QString rupa = texto(esta, "esta_rupa");
    // A RUPA takes precedence over the NRA. An NRA beginning with xxxxx is not shown, though
    // strNraRespaldo keeps it for the copy.
    if (!rupa.isEmpty())
      txtDato[1]->SetText(rupa);
    else if (!strNraRespaldo.left(5).remove(u' ').startsWith(QLatin1String("xxxxx")))
      txtDato[1]->SetText(strNraRespaldo);
    txtDato[4]->SetText(texto(esta, "esta_apri"));
  }
  esta.Close();
  db::Recordset cab = dbOrigen.OpenRecordset(QStringLiteral("CTTRACED"), db::dbOpenSnapshot);
  if (!cab.Eof()) {
    strClaveSisRespaldo = texto(cab, "ctcd_clve_sis");
    txtDato[0]->SetTag(strClaveSisRespaldo);
    txtDato[3]->SetText(texto(cab, "ctcd_flle"));
    txtDato[2]->SetText(texto(cab, "ctcd_anio"));
    txtDato[5]->SetText(texto(cab, "ctcd_tec"));
    txtDato[6]->SetText(texto(cab, "ctcd_legal"));
  }
  cab.Close();
  // The fields are read below by position, 0 to 4, so the order of the columns in this SELECT must
  // not change on its own.
  db::Recordset dir = dbOrigen.OpenRecordset(
      QStringLiteral(
          "SELECT entidad_federativa, delegacion_municipio, calle, numero_exterior, numero_interior "
          "FROM DIRECCION WHERE tipo_persona = 'M'"),
      db::dbOpenSnapshot);
  if (!dir.Eof()) {
    // The names come from the catalogues of the current database, while the keys come from the
    // source one.
    db::Database& base = core::G().gdbBase;
    const QString entidad = core::Texto_Campo(dir.Fields(0).Value());
    const QString municipio = core::Texto_Campo(dir.Fields(1).Value());
    if (!entidad.isEmpty())
      txtDato[7]->SetText(
          core::Busca_Valor(base, QStringLiteral("SELECT ctef_id, ctef_nomb FROM CATENFED WHERE ctef_id = ?"),
                            QStringLiteral("ctef_id"), entidad, QStringLiteral("ctef_nomb"), {entidad}));
    if (!municipio.isEmpty())
      txtDato[8]->SetText(
          core::Busca_Valor(base, QStringLiteral("SELECT ctdm_id, ctdm_nomb FROM CATDELMN WHERE ctdm_id = ?"),
                            QStringLiteral("ctdm_id"), municipio, QStringLiteral("ctdm_nomb"), {municipio}));
    txtDato[9]->SetText(core::Texto_Campo(dir.Fields(2).Value()));
    txtDato[10]->SetText(core::Texto_Campo(dir.Fields(3).Value()));
    txtDato[11]->SetText(core::Texto_Campo(dir.Fields(4).Value()));
  }
}

bool frmRecuperaRespaldo::Busca_Establecimiento_Existente(const QString& nra, const QString& claveSistema,
                                                          const QString& anio) {
  return backup::Busca_Establecimiento_Existente(core::G().gdbBase, nra, claveSistema, anio, strNraRespaldo);
}

// Copies the report from dbOrigen into the current database under a new system key and the year
// found here. The work is done by the namespace function of the same name, which logs through the
// callback; dbOrigen must already be open.
void frmRecuperaRespaldo::Cambia_Anio_Reporte() {
  auto& g = core::G();
  // The file choice leaves the report year at 0; the year box then says which year to create.
  const int anio = g.gnAnioReporte != 0
                       ? g.gnAnioReporte
                       : int(core::Numero_O_Cero(txtDato[2]->Text(), QString::fromUtf8("Año")));
  // If no new key is generated, the backup's own is used, so the copy does not go in under an
  // empty key. An NRA set earlier is likewise kept, and the backup's fills in only when there is
  // none.
  strClaveSisNueva = core::Genera_Clave_Sistema(QString::number(anio));
  if (strClaveSisNueva.isEmpty()) strClaveSisNueva = strClaveSisRespaldo;
  if (Clave_NRA_Nueva.isEmpty()) Clave_NRA_Nueva = strNraRespaldo;
  backup::Cambia_Anio_Reporte(dbOrigen, g.gdbBase, strClaveSisRespaldo, strNraRespaldo,
                              ClavesCopia{strClaveSisRespaldo, strClaveSisNueva, Clave_NRA_Nueva, anio},
                              [this](const QString& d) { Agrega_Reporte(d); });
}

void frmRecuperaRespaldo::cmdNRA() {
  Hide();
  auto& g = core::G();
  // An NRA beginning with xxxxx is passed on as empty, matching what the box shows for it.
  g.gsSeleccion[0] =
      strNraRespaldo.left(5).remove(u' ').startsWith(QLatin1String("xxxxx")) ? QString() : strNraRespaldo;
  g.gsSeleccion[1] = QStringLiteral("frmRecuperaRespaldo");
}

// Opening by name gives back the window already loaded, so two of them never share the one
// Temporal folder and its fixed file names. A new window is set to be released on unloading, since
// nothing here keeps the pointer. Both returns are cast because a lambda without a declared return
// type needs them to agree.
void Registra_Formas_Recuperacion() {
  core::Registra_Forma(QStringLiteral("frmRecuperaRespaldo"), [] {
    if (auto* cargada =
            qobject_cast<frmRecuperaRespaldo*>(ui::Forms::Busca(QStringLiteral("frmRecuperaRespaldo"))))
      return static_cast<ui::Forma*>(cargada);
    auto* forma = new frmRecuperaRespaldo();
    forma->SetLiberarAlDescargar(true);
    return static_cast<ui::Forma*>(forma);
  });
}

}  // namespace zqv::backup
