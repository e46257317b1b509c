/*
 * Generates the report as one HTML page in the application folder: head, cover, then the section
 * writers in the order of a fixed table. cmdReporte_Click drives the run; a single ContextoReporte
 * carries the open document, the database, the report's keys and the progress texts to each
 * writer. The table says in which kind of report a writer takes part and whether its errors are
 * trapped or end the run. A run that fails deletes its page, so a file at Ruta_Pagina afterwards
 * comes from a finished run. The outcome stays in mError, mFallaPagina, mTxtError and mAvisos.
 */
#include "report/frmReporteWord2009.h"

#include <QFile>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "platform/db/ErrorBD.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "report/ContextoReporte.h"
#include "report/DatosSecciones.h"
#include "report/DocumentoReporte.h"
#include "report/EscritorDatosRegistro.h"
#include "report/EscritoresEstatales.h"
#include "report/EscritoresFinales.h"
#include "report/EscritoresSeccion1.h"
#include "report/EscritoresSeccion2.h"
#include "report/EscritoresSeccion3.h"
#include "report/EscritoresSeccion4.h"
#include "report/EscritoresSeccion5.h"

namespace zqv::report {

namespace {

// Tells in which reports a writer runs, checked against ctx.estatal in cmdReporte_Click.
// EstatalConRuido needs the state view and also a configuration entry that does not switch it off.
enum class Variante { Siempre, Federal, Estatal, EstatalConRuido };

// One writer in the calling order. Writers that handle their own errors log them under
// `etiqueta` and go on; the others end the run.
struct EntradaEscritor {
  const char* nombre;
  Variante cuando;
  // Chooses between Ejecuta_Atrapado and a direct call. With false, an exception from the writer
  // reaches the catch of cmdReporte_Click and the whole page is discarded.
  bool atrapa;
  // Read only when `atrapa` is true. It holds accented text and is converted from UTF-8.
  const char* etiqueta;
  // Handed to Ejecuta_Atrapado, so it has no effect on entries with `atrapa` false.
  bool alCuadro;
  void (*escribe)(ContextoReporte&);
};

// The document's order. The tables of the later sections join this list as their writers
// are built; an entry without a writer is skipped.
const EntradaEscritor kEscritores[] = {
    {"Escribe_Datos_Registro", Variante::Siempre, true, "", true, Escribe_Datos_Registro},
    {"Escribe_Tabla1_1", Variante::Siempre, false, "", false, Escribe_Tabla1_1},
    {"Escribe_Tabla1_2", Variante::Siempre, true, "Sección 1.2", false, Escribe_Tabla1_2},
    {"Escribe_Tabla1_3", Variante::Siempre, true, "Sección 1.3", true, Escribe_Tabla1_3},
    {"Escribe_Tabla1_4_1", Variante::Siempre, false, "", false, Escribe_Tabla1_4_1},
    {"Escribe_Tabla1_4_2", Variante::Siempre, false, "", false, Escribe_Tabla1_4_2},
    {"Escribe_Tabla2_1_1", Variante::Siempre, true, "Sección II", false, Escribe_Tabla2_1_1},
    {"Escribe_Tabla2_1_2", Variante::Siempre, true, "Sección II.1.2", true, Escribe_Tabla2_1_2},
    {"Escribe_Tabla2_2", Variante::Siempre, true, "Sección 2.2", false, Escribe_Tabla2_2},
    // Traps the errors of its rows itself; those of its headings end the run.
    {"Escribe_Tabla2_3", Variante::Siempre, false, "", false, Escribe_Tabla2_3},
    {"Escribe_Tabla3_1", Variante::Siempre, true, "Sección 3.1", false, Escribe_Tabla3_1},
    {"Escribe_Tabla3_2_1", Variante::Siempre, true, "Sección 3.2", false, Escribe_Tabla3_2_1},
    {"Escribe_Tablas3_2_2_y_3_2_3", Variante::Siempre, true, "Sección 3.2.2", true,
     Escribe_Tablas3_2_2_y_3_2_3},
    {"Escribe_Tabla4_1_1", Variante::Estatal, false, "", false, Escribe_Tabla4_1_1},
    {"Escribe_Tabla4_1_2", Variante::Estatal, false, "", false, Escribe_Tabla4_1_2},
    {"Escribe_Tabla4_2_1", Variante::Siempre, true, "Sección 4.1", false, Escribe_Tabla4_2_1},
    {"Escribe_Tabla4_2_2", Variante::Siempre, true, "Sección 4.2", false, Escribe_Tabla4_2_2},
    {"Escribe_Tabla4_3", Variante::Federal, true, "Tabla 4.3", false, Escribe_Tabla4_3},
    {"Escribe_Tabla4_4", Variante::Federal, false, "", false, Escribe_Tabla4_4},
    {"Escribe_Tabla4_5", Variante::Federal, false, "", false, Escribe_Tabla4_5},
    {"Escribe_Tabla5_1", Variante::Siempre, true, "Tabla 5.1", true, Escribe_Tabla5_1},
    {"Escribe_Tabla5_2", Variante::Siempre, true, "Sección 5.2", true, Escribe_Tabla5_2},
    {"Escribe_Tabla5_3", Variante::Siempre, false, "", false, Escribe_Tabla5_3},
    {"Escribe_Tabla5_4_1", Variante::Siempre, false, "", false, Escribe_Tabla5_4_1},
    {"Escribe_Tabla5_4_2", Variante::Siempre, false, "", false, Escribe_Tabla5_4_2},
    {"Escribe_Tabla5_5", Variante::Siempre, false, "", false, Escribe_Tabla5_5},
    {"Escribe_Tabla5_6", Variante::Siempre, false, "", false, Escribe_Tabla5_6},
    {"Escribe_Tabla6_1", Variante::EstatalConRuido, false, "", false, Escribe_Tabla6_1},
    {"Escribe_Observaciones", Variante::Siempre, false, "", false, Escribe_Observaciones},
    {"Escribe_Comentarios", Variante::Siempre, false, "", false, Escribe_Comentarios},
};

// Opens the html and body elements that cmdReporte_Click closes after the last writer. The lines
// are converted from Latin-1, so accents here would have to be written as entities. The cover's
// headings use the Titulo class.
const char* const kCabecera[] = {
    "<html>",
    "<head>",
    "<title>Reporte de ZQV</title>",
    "<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>",
    "<style type='text/css'>",
    "<!--",
    ".Titulo {font-size: 36px}",
    ".Estilo1 {font-size: 14px}",
    ".Estilo2 {font-size: x-small}",
    ".Estilo3 {font-size: xx-small}",
    "-->",
    "</style>",
    "<STYLE>H1.SaltoDePagina{Page -Break - After: always}</STYLE>",
    "</head>",
    "<body>",
};

}  // namespace

// The one place that fixes where the page lies; cmdReporte_Click uses it to delete, write and
// check the file.
QString Ruta_Pagina() { return sys::Ruta_Aplicacion(QStringLiteral("\\pagina.htm")); }

// Takes the key of the report current at construction. cmdReporte_Click and Escribe_Portada read
// the global again when they run.
frmReporteWord2009::frmReporteWord2009() : Clve_Sistema(core::G().gsReporte[0]) {}

// Writes the title page, a page break, then the page with the reception box, legal basis and
// section marks, and a closing break so that the first writer starts on a new page. It is not
// trapped: an exception here, for instance from one of the section queries, ends the run.
void frmReporteWord2009::Escribe_Portada(DocumentoReporte& doc, bool estatal) {
  auto& g = core::G();
  const QString anio = QString::number(g.gnAnioReporte);
  for (int i = 0; i < 3; ++i) doc.Linea(QStringLiteral("<p>&nbsp;</p>"));
  // A state report shows the logo from the state's own folder, a federal one the logo beside the
  // application.
  const QString logo =
      estatal ? g.gsCarpetaEstatal + QStringLiteral("\\Logo_Edo.bmp") : QStringLiteral("\\logokambirot.jpg");
  doc.Linea(QStringLiteral("<p align='center'><img alt='Logotipo' src='") + Url_Aplicacion(logo) +
            QStringLiteral("'></p>"));
  doc.Linea(QStringLiteral("<p align='center'>&nbsp;</p>"));
  doc.Linea(QStringLiteral("<p align='center'>&nbsp;</p>"));
  // A template used for each heading: arg() returns a new string and leaves this one with its
  // placeholder.
  const QString titulo = QStringLiteral("<p align='center' class='Titulo'><strong>%1</strong></p>");
  // Three wordings: the federal report, the state with key 23, and the other states. Only the last
  // reads its first heading from the configuration.
  if (!estatal) {
    doc.Linea(titulo.arg(QStringLiteral("Formato de la Vormelia")));
    doc.Linea(titulo.arg(QStringLiteral("ZQV")));
  } else if (g.gnClaveEstado == 23) {
    doc.Linea(titulo.arg(QStringLiteral("ORVANTIA")));
    doc.Linea(titulo.arg(QStringLiteral("XKT")));
  } else {
    // This text comes from the configuration and may hold markup characters, so it is escaped,
    // unlike the fixed headings around it.
    doc.Linea(titulo.arg(Escapa_Html(
        core::Lee_Configuracion(QStringLiteral("[PRESENTACION]"), QStringLiteral("PRINCIPAL1")))));
    doc.Linea(titulo.arg(QStringLiteral("FORMATO DE LA VORMELIA ESTATAL")));
    doc.Linea(titulo.arg(QStringLiteral("ZQVE")));
  }
  doc.Linea(Salto_Pagina());
  // Only the federal report gets this heading block; a state report goes from the page break
  // straight to the reception box.
  if (!estatal) {
    doc.Linea(QStringLiteral("<p align='right'><em>VORMELIA ") + anio +
              QStringLiteral(" </em><strong></strong></p>"));
    doc.Linea(QStringLiteral("<p align='center'><strong>FORMATO DE LA VORMELIA ZQV </strong><em></em></p>"));
    doc.Linea(QStringLiteral("<p align='center'><strong>TARNESCO </strong></p>"));
    doc.Linea(QStringLiteral("<p align='center'><strong>VORMELIA </strong></p>"));
    doc.Linea(
        QStringLiteral("<p align='center'><strong>PARA ESTABLECIMIENTOS INDUSTRIALES DE </strong></p>"));
    doc.Linea(QStringLiteral("<p align='center'><strong>JURISDICCI&Oacute;N FEDERAL DURANTE EL A&Ntilde;O ") +
              anio + QStringLiteral(" </strong></p>"));
  }

  // Reception box.
  for (const char* l :
       {"<table width='100%' border='1'>", "<tr>",
        "<td colspan='3'><div align='center'>Para ser llenado por el Estado </div></td>", "</tr>", "<tr>",
        "<td width='291'>Fecha de Recepci&oacute;n: </td>", "</tr>", "<tr>",
        "<td width='422'><p>Recibido por:</p>", "<p align='center'>&nbsp;</p>",
        "<p align='center'>__________________________________ </p>",
        "<p align='center'>Nombre y Firma </p></td>", "<td colspan='2'><p>&nbsp;</p>", "<p>&nbsp;</p>",
        "<p>&nbsp;</p>    <div align='center'>(Sello de Recibido)</div></td>", "</tr>", "</table>"})
    doc.Linea(QString::fromUtf8(l));

  // Legal basis.
  doc.Linea(QStringLiteral("<ul  style='margin:0'>"));
  // The texts already carry their tags and entities, so they are written as they stand and must
  // not be escaped.
  for (const char* h : {"<h4 style='margin:0'>El fundamento jur&iacute;dico de la Vormelia se contempla en "
                        "el cumplimiento a la: </h4>",
                        "<h4 style='margin:0'>Ley General del Equilibrio Ecol&oacute;gico y la "
                        "Protecci&oacute;n al Ambiente (LGEEPA): art&iacute;culos 109 Bis y 159 Bis. </h4>",
                        "<h4 style='margin:0'>Ley Ambinetal del Gobierno del Estado y sus Reglamentos. </h4>",
                        "<h4 style='margin:0'>Ley General para la Prevenci&oacute;n y Gesti&oacute;n "
                        "Integral de Residuos</h4>"}) {
    doc.Linea(QStringLiteral("<li>"));
    doc.Linea(QString::fromUtf8(h));
    doc.Linea(QStringLiteral("</li>"));
  }
  doc.Linea(QStringLiteral("</ul>"));

  // Check marks: one per section that holds rows of the report.
  db::Database& base = g.gdbBase;
  // The same key that cmdReporte_Click puts in the context, so the marks and the writers speak of
  // the same report.
  const QString clave = g.gsReporte[0];
  const QString palomita = Url_Aplicacion(QStringLiteral("\\palomita.jpg"));
  const QString vacio = Url_Aplicacion(QStringLiteral("\\null.jpg"));
  doc.Linea(QStringLiteral("<table width='100%' border='1'>"));
  doc.Linea(QStringLiteral("<tr>"));
  doc.Linea(QStringLiteral("<td width='169' valign='top'><p>&nbsp; </p>"));
  doc.Linea(QStringLiteral("<p align='center'>&nbsp; </p>"));
  doc.Linea(QStringLiteral(
      "<p align='center'><strong>PARA SER LLENADO POR EL ESTABLECIMIENTO INDUSTRIAL </strong></p>"));
  doc.Linea(QStringLiteral("<p><strong>&nbsp; </strong></p></td>"));
  doc.Linea(QStringLiteral("<td width='1005' valign='top'><p>Se indica con una <img alt='S&iacute;' "
                           "width='29' height='26' src='") +
            palomita +
            QStringLiteral("'> la informaci&oacute;n que presenta a trav&eacute;s de la Vormelia: </p>"));
  const std::pair<bool (*)(db::Database&, const QString&), const char*> secciones[] = {
      {Tiene_Datos_Secciones_I_II,
       "'>&nbsp; Secci&oacute;n I y II. El establecimiento es de jurisdicci&oacute;n federal en materia de "
       "atm&oacute;sfera (Ver listado del anexo A del Instructivo para la elaboraci&oacute;n de la ZQV). "
       "</p>"},
      {Tiene_Datos_Seccion_III,
       "'>&nbsp; Secci&oacute;n III. El establecimiento descarga aguas residuales en cuerpos receptores que "
       "son aguas o bienes nacionales.</p>"},
      {Tiene_Datos_Seccion_IV,
       "'>&nbsp; Secci&oacute;n IV. El establecimiento es generador de residuos y/o prestadores de servicios "
       "que manejen residuos. </p>"},
      {Tiene_Datos_Seccion_V,
       "'> Secci&oacute;n V. El establecimiento utiliza, produce, comercializa, emite y/o transfiere "
       "sustancias sujetas a reporte para el ZOLP. </p>"},
      {Tiene_Datos_Seccion_VI,
       "'> Secci&oacute;n VI. El establecimientoes generador de ruido o vibraciones. </p>"},
  };
  // All five lines are printed, in table order; a section without rows gets the other image
  // instead of being left out.
  for (const auto& [prueba, texto] : secciones) {
    const bool marca = prueba(base, clave);
    // arg() is applied to the first piece only, before the image address is joined on, so a
    // percent sign in that address is never taken for a placeholder.
    doc.Linea(QStringLiteral("<p><img alt='%1' width='29' height='26' src='")
                  .arg(marca ? QStringLiteral("S&iacute;") : QStringLiteral("No")) +
              (marca ? palomita : vacio) + QString::fromUtf8(texto));
  }
  doc.Linea(QStringLiteral("<p>&nbsp; </p></td>"));
  doc.Linea(QStringLiteral("</tr>"));
  doc.Linea(QStringLiteral("</table>"));
  doc.Linea(Salto_Pagina());
}

// Returns true once the page is finished. An error that is not a file fault gives false with its
// text in mError; a file fault is recorded in the same way and then thrown on to the caller.
bool frmReporteWord2009::cmdReporte_Click() {
  auto& g = core::G();
  // The results of an earlier run are cleared first, so what the members hold afterwards belongs
  // to this one.
  mError.clear();
  mAvisos.clear();
  mFallaPagina = db::FallaArchivo::Ninguna;
  // This text also heads the log entry if the run fails, because mLabel2 changes only after
  // success.
  mLabel2 = QStringLiteral(
      "El reporte se está generando (Este proceso puede tomar algunos minutos para finalizar)...");
  mTxtError = QStringLiteral("Generando el documento en HTML, espere un momento...\r\n") + mLabel2;

  const QString ruta = Ruta_Pagina();
  // An earlier document must not pass for this report's if this run fails.
  if (QFile::exists(ruta)) QFile::remove(ruta);

  // Declared outside the try, like the context below, because the catch still needs both: one to
  // discard the page, the other to report the error.
  DocumentoReporte doc;
  QString error;
  // The values are given by position. The state view is read once here, so the cover and the
  // choice of writers follow the same answer for the whole run.
  ContextoReporte ctx{doc,
                      g.gdbBase,
                      g.gsReporte[0],
                      g.gsReporte[1],
                      QString::number(g.gnAnioReporte),
                      core::Vista_Estatal(),
                      g.gnClaveEstado,
                      mTxtError,
                      mAvisos};
  try {
    // Turned into an exception so that a failure to open or finish the document goes through the
    // same cleanup as an error from a writer.
    if (!doc.Abre(ruta, &error)) throw core::ErrorSistema(75, error);
    for (const char* l : kCabecera) doc.Linea(QString::fromLatin1(l));
    Escribe_Portada(doc, ctx.estatal);
    // The table order is the order on the page, since the writers add to the same open document
    // one after another.
    for (const EntradaEscritor& e : kEscritores) {
      if (!e.escribe) continue;
      if (e.cuando == Variante::Federal && ctx.estatal) continue;
      if (e.cuando == Variante::Estatal && !ctx.estatal) continue;
      // The configuration is consulted only for a state report. Only the exact text FALSE in
      // capitals hides the table; "false" or another value leaves it in.
      if (e.cuando == Variante::EstatalConRuido &&
          (!ctx.estatal || core::Lee_Configuracion(QStringLiteral("[RUIDOYVIBRACIONES]"),
                                                   QStringLiteral("MOSTRAR")) == QLatin1String("FALSE")))
        continue;
      if (e.atrapa) {
        Ejecuta_Atrapado(ctx, QString::fromUtf8(e.etiqueta), e.alCuadro, e.escribe);
      } else {
        // Called without protection: one exception here stops the writers that follow as well.
        e.escribe(ctx);
      }
    }
    doc.Linea(QStringLiteral("</body>"));
    doc.Linea(QStringLiteral("</html>"));
    // Finishing can fail even when all the writers succeeded, so the run does not count as done
    // before this.
    if (!doc.Termina(&error)) throw core::ErrorSistema(75, error);
  } catch (const std::exception& ex) {
    mError = core::Descripcion_Error(ex);
    // Asked of the document before it is discarded. It is kept apart from the rethrow below, which
    // is decided by the exception itself.
    mFallaPagina = doc.Falla_Archivo();
    doc.Descarta();
    // Comes after Descarta, since Windows can refuse to delete a file that is still open. A
    // half-written page must not be left to pass for a finished report.
    if (QFile::exists(ruta)) QFile::remove(ruta);
    core::Escribe_Bitacora(mLabel2 + QStringLiteral("\r\n") + mError);
    ctx.Agrega_Avance(mError);
    // A file held or failing ends the command that asked for the report, told where it is.
    if (db::FallaDe(ex) != db::FallaArchivo::Ninguna) throw;
    // Reached when the exception carries no file fault; the caller finds the reason in mError.
    return false;
  }
  ctx.Agrega_Avance(QStringLiteral("Finalización de generación de reporte"));
  // Replaces the "in progress" text, which stays in place when the run fails.
  mLabel2 = QStringLiteral("REPORTE GENERADO, se procede a colocarlo en su destino.");
  // The messages naming the page appear only if the file is really on disk; the result returned
  // does not depend on this check.
  if (QFile::exists(ruta)) {
    ctx.Agrega_Avance(QStringLiteral("Documento de reporte generado en ") + sys::Carpeta_Aplicacion() +
                      QStringLiteral("\\pagina.htm"));
    ctx.Agrega_Avance(QStringLiteral("Se procede a colocarlo en su destino."));
  }
  return true;
}

}  // namespace zqv::report
