/*
 * Drives one backup run from a small progress window and turns its outcome into detail lines,
 * message boxes and a true or false for the caller. Loading clears the temporary folder and shows
 * the open database's path. A run then checks the delivery name, removes an earlier file of that
 * name, makes the temporary folder again and hands the work to the writer, whose progress comes
 * back through callbacks into the details box. Each detail added there also lets pending window
 * events run, so a run has to guard itself against being started twice.
 */
#include "backup/ui/frmRespaldo.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>

#include "backup/EscritorRespaldo.h"
#include "backup/ui/frmAsistenteR2.h"
#include "backup/ui/frmRecuperaRespaldo.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/CarpetaTemporal.h"
#include "platform/ui/Botones.h"
#include "platform/ui/EntradaRetenida.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"

namespace zqv::backup {

namespace {


}  // namespace

frmRespaldo::frmRespaldo() : Forma(QStringLiteral("frmRespaldo")) {
  SetCaption(QStringLiteral("Respaldo ZQV"));
  Move(0, 0, 7200, 5400);
  lbltitulo = new ui::Label(this, QStringLiteral("lbltitulo"),
                            QStringLiteral("Respaldo electrónico del formato de la ZQV"));
  // The title takes the label's own font at one and a half times its size, so 8 points would
  // become 12.
  QFont grande = lbltitulo->font();
  grande.setBold(true);
  grande.setPointSizeF(grande.pointSizeF() * 1.5);
  lbltitulo->setFont(grande);
  lbltitulo->Move(120, 120, 6840, 420);
  lblAviso = new ui::Label(
      this, QStringLiteral("lblAviso"),
      QStringLiteral("El software está generando su respaldo electrónico.  Espere un momento..."));
  lblAviso->Move(120, 600, 6840, 255);
  lblAccion = new ui::Label(this, QStringLiteral("lblAccion"));
  lblAccion->Move(120, 960, 6840, 255);
  txtRutaArchivo = new ui::TextBox(this, QStringLiteral("txtRutaArchivo"));
  txtRutaArchivo->Move(120, 1230, 6840, 315);
  txtRutaArchivo->SetLocked(true);
  // Carries the destination a caller hands over; nothing shows it.
  txtRutaZQV = new ui::TextBox(this, QStringLiteral("txtRutaZQV"));
  txtRutaZQV->Move(120, 1230, 6840, 315);
  txtRutaZQV->SetVisible(false);
  lblProblemas = new ui::Label(this, QStringLiteral("lblProblemas"),
                               QStringLiteral("Detalles de la generación del archivo de respaldo. "));
  lblProblemas->Move(120, 1680, 6840, 255);
  txtProblema = new ui::TextBoxMultiLinea(this, QStringLiteral("txtProblema"));
  txtProblema->Move(120, 1950, 6840, 2640);
  txtProblema->SetLocked(true);
  txtProblema->SetToolTipText(QStringLiteral("Detalle de generación de archivo de respaldo"));
  cmdGuardaZQV = new ui::CommandButton(this, QStringLiteral("cmdGuardaZQV"), QStringLiteral("Respaldo ZQV"));
  cmdGuardaZQV->Move(5520, 4710, 1440, 375);
  // The button drops the returned bool; only callers that run the method directly learn the result
  // from it.
  connect(cmdGuardaZQV, &ui::CommandButton::Click, this, &frmRespaldo::cmdGuardaZQV_Click);
}

void frmRespaldo::Form_Load() {
  QString error;
  // A failure here is told but does not stop the load: each run prepares the folder again and
  // stops by itself if it can't.
  if (!sys::Borra_Carpeta_Temporal(&error)) {
    ui::MsgBox(QStringLiteral("Error de sistema: \n") + error, ui::vbOKOnly, error);
    Agrega_Detalle(error);
  }
  txtProblema->SetText(QString());
  SetIcon(core::Icono_Recurso(core::kIconoRespaldo));
  lblAccion->SetCaption(QStringLiteral("Ruta y archivo que contiene los datos capturados"));
  const db::Database& base = core::G().gdbBase;
  txtRutaArchivo->SetText(base.IsOpen() ? base.Name() : QString());
}

// Moving the caret to the end keeps the newest text in view, and running the events lets it paint
// before the next step blocks the window.
void frmRespaldo::Muestra_Fin_Detalle() {
  txtProblema->SetSelStart(int(txtProblema->Text().size()));
  ui::DoEvents();
}

// The line break goes before the text, so an empty text leaves a blank line: from an empty box, ""
// and then "a" give two breaks followed by "a".
void frmRespaldo::Agrega_Detalle(const QString& texto) {
  txtProblema->SetText(txtProblema->Text() + QLatin1Char('\n') + texto);
  Muestra_Fin_Detalle();
}

void frmRespaldo::Agrega_Al_Final(const QString& texto) {
  txtProblema->SetText(txtProblema->Text() + texto);
  Muestra_Fin_Detalle();
}

// True means that the run may go on, also when the name was refused or no such file exists. False
// is left for a removal that failed, the one case that fills `error`, which must not be null.
bool frmRespaldo::Borra_Archivo_Anterior(QString* error) const {
  const QString nombre = NombreArchivo.trimmed();
  // Only a file of the application folder itself, and never the database: the name comes from
  // what the user typed for the establishment or chose in a dialog.
  if (nombre.contains(QLatin1Char('/')) || nombre.contains(QLatin1Char('\\')) || nombre == u"." ||
      nombre == u"..")
    return true;
  const QString ruta = sys::Ruta_Aplicacion(nombre);
  if (ruta.isEmpty()) return true;
  const QFileInfo info(ruta);
  if (!info.isFile()) return true;
  const db::Database& base = core::G().gdbBase;
  // Canonical paths are compared so that the open database is recognised even through a link or
  // another spelling of its path.
  if (base.IsOpen() && QFileInfo(base.Name()).canonicalFilePath() == info.canonicalFilePath()) return true;
  QFile archivo(ruta);
  if (archivo.remove()) return true;
  *error = archivo.errorString();
  return false;
}

void frmRespaldo::Reporta_Falla(int numero, const QString& descripcion) {
  Agrega_Detalle(QString::number(numero) + QStringLiteral(": ") + descripcion);
  ui::MsgBox(QStringLiteral("Error en sistema:\n") + descripcion, ui::vbOKOnly, descripcion);
}

bool frmRespaldo::cmdGuardaZQV_Click() {
  // The details let window events run, so the button could start a second run inside this one.
  ui::GuardaReentrada guarda(enCurso_);
  if (!guarda.Entro()) return false;
  // Reset before the first early return, so that Falla() does not report the failure of an earlier
  // run.
  falla_ = db::FallaArchivo::Ninguna;
  if (NombreArchivo.trimmed().isEmpty()) return false;

  txtRutaZQV->SetText(QString());
  Agrega_Detalle(QString());
  Agrega_Detalle(QStringLiteral("Solicitud de generar respaldo en: '") + RutaArchivo + QLatin1Char('\''));
  Agrega_Detalle(QStringLiteral("Limpiando archivos temporales"));
  QString error;
  if (!Borra_Archivo_Anterior(&error)) {
    const auto e = core::ErrorSistema::ErrorEntradaSalida(error);
    Reporta_Falla(e.Number(), e.Description());
    return false;
  }
  ui::DoEvents();
  if (!sys::Crea_Carpeta_Temporal(&error)) {
    const auto e = core::ErrorSistema::ErrorEntradaSalida(error);
    Reporta_Falla(e.Number(), e.Description());
    return false;
  }
  Agrega_Detalle(QStringLiteral("Se han limpiado los archivos temporales"));

  if (RutaArchivo.endsWith(QLatin1String(".zqv"), Qt::CaseInsensitive)) {
    // Cuts the four characters of ".zqv" and refuses what is then blank: a name of ".zqv" leaves
    // "" and stops the run without a message, while "a.zqv" leaves "a" and goes on.
    if (RutaArchivo.left(RutaArchivo.size() - 4).trimmed().isEmpty() ||
        NombreArchivo.left(NombreArchivo.size() - 4).trimmed().isEmpty())
      return false;
  }
  Agrega_Al_Final(QStringLiteral("Inicio de respaldo de la información"));

  AvisosRespaldo avisos;
  // Both callbacks are called while Genera runs, inside this method, so the captured window is
  // still there.
  avisos.linea = [this](const QString& t) { Agrega_Detalle(t); };
  avisos.eventos = [] { ui::DoEvents(); };
  EscritorRespaldo escritor(std::move(avisos));
  ResultadoRespaldo r;
  {
    // The writer reads the whole report in one transaction while its details paint: no other
    // command may start meanwhile and write inside it.
    ui::EntradaRetenida retenida;
    // The file gets the fixed working name, not NombreArchivo. The block ends the hold on input
    // before the switch, whose message boxes need the user's answer.
    r = escritor.Genera(sys::Ruta_Aplicacion(kArchivoTrabajoRespaldo));
  }
  switch (r.estado) {
    case ResultadoRespaldo::Hecho:
      // Texts stored before the boxes refused such characters would change in the file unseen.
      if (!r.sinCodigo.isEmpty())
        ui::MsgBox(
            QStringLiteral("El respaldo no puede guardar los caracteres %1 de algunos textos del reporte; "
                           "en el archivo quedaron como \"?\". Corrija esos textos y genere el respaldo "
                           "de nuevo.")
                .arg(r.sinCodigo),
            ui::vbExclamation, QStringLiteral("Verifique el texto"));
      Hide();
      Unload();
      return true;
    // No file failed here, so falla_ stays Ninguna and the caller can tell this from a disk or
    // database failure.
    case ResultadoRespaldo::SinEstablecimiento:
      ui::MsgBox(r.descripcion, ui::vbCritical, QStringLiteral("Se interrumpe acción"));
      return false;
    case ResultadoRespaldo::Falla:
      // Kept for Falla(), which callers can ask after the false.
      falla_ = r.falla;
      if (r.falla != db::FallaArchivo::Ninguna) {
        // Not the user's data nor the program: what holds or fails the file, and what to do.
        Agrega_Detalle(QString::number(r.numero) + QStringLiteral(": ") + r.descripcion);
        ui::MsgBox(ui::Texto_Falla_Archivo(r.falla, ui::ClaseOrden::Otra, r.archivo), ui::vbExclamation,
                   ui::Titulo_Falla_Archivo(r.falla));
        return false;
      }
      Reporta_Falla(r.numero, r.descripcion);
      return false;
  }
  return false;
}

// Also registers the restore windows and the wizard, so one call makes the whole group available.
void Registra_Formas_Respaldo() {
  Registra_Formas_Recuperacion();
  Registra_Forma_Asistente();
  core::Registra_Forma(QStringLiteral("frmRespaldo"), [] {
    // A window already loaded is handed back instead of a second one. Both returns are cast to the
    // base type because the lambda's return type is deduced and they must agree.
    if (auto* cargada = qobject_cast<frmRespaldo*>(ui::Forms::Busca(QStringLiteral("frmRespaldo"))))
      return static_cast<ui::Forma*>(cargada);
    auto* forma = new frmRespaldo();
    // A successful run unloads the window, which then frees itself, so a pointer to it must not be
    // used after that.
    forma->SetLiberarAlDescargar(true);
    return static_cast<ui::Forma*>(forma);
  });
}

}  // namespace zqv::backup
