/*
 * Builds and runs the window that previews the delivery letter and hands in the backup, the HTML
 * report and the letter in a folder the user picks. Choosing the folder fixes the base name and
 * marks the route valid; generating then runs its steps inside one database transaction. Each step
 * writes a work file in the application folder and passes it to Prepara_Entrega, which keeps it in
 * lados_ beside its final name. A step that fails tells the user itself and sets fallaArchivo_,
 * which later code tests. The files take their names after the commit. Picture buttons keep their
 * current look in their Tag.
 */
#include "report/ui/fmeReporteOficioWord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>
#include <QTextOption>

#include "backup/EscritorRespaldo.h"
#include "backup/ui/frmRespaldo.h"
#include "classification/ui/frmChkCrit.h"
#include "core/Configuracion.h"
#include "core/Criterios.h"
#include "core/Globales.h"
#include "core/ImagenesDiagrama.h"
#include "core/ui/FormasSeccion.h"
#include "core/ui/RecursosImagen.h"
#include "core/ui/RegistroFormas.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Bitacora.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/ErrorEnSistema.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/ServicioUI.h"
#include "platform/ui/TextBox.h"
#include "report/ArchivosEntrega.h"
#include "report/CriteriosEntrega.h"
#include "report/frmReporteWord2009.h"
#include "sections/sec1/LienzoDiagrama.h"
#include "sections/sec5/datos/Criterio184.h"

namespace zqv::report {

namespace {

// Shown in the route box when no folder is chosen. The text itself stops nothing:
// Genera_Archivos_Tramite tests mbRutaValida, which is false whenever this is written.
const QString kSinRuta = QStringLiteral("Seleccione una ruta válida...");
const QString kTituloResumen = QStringLiteral("Archivos para el trámite");
constexpr int kIcono = 106;
// The values are array indexes: they pick the colour in Cara, the pixmap in each array made by
// Caras and the word in kTags, so the four orders must stay the same.
enum Aspecto { kNormal = 0, kSobre = 1, kPresion = 2 };
// These words are stored as the Tag of a picture button and compared as text in Normaliza_Comandos
// and Normaliza_Opciones; changing one here means changing it there too.
const char* const kTags[] = {"Normal", "Sobre", "Presion"};

// A picture button face: the command's text on a plate whose colour tells the look.
QPixmap Cara(const QString& texto, int aspecto, int ancho, int alto) {
  static const QColor fondos[] = {QColor(0xE8, 0xEE, 0xF4), QColor(0xC8, 0xDC, 0xF0),
                                  QColor(0x90, 0xB0, 0xD8)};
  // A new pixmap has undefined contents, so it is filled first; transparent, because the corners
  // outside the rounded plate are never painted.
  QPixmap p(ancho, alto);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QColor(0x40, 0x60, 0x90));
  pintor.setBrush(fondos[aspecto]);
  // The half-pixel offset puts the one-pixel outline on pixel centres, so it stays sharp and
  // inside the pixmap. With ancho = 84 the plate runs from 0.5 to 83.5.
  pintor.drawRoundedRect(QRectF(0.5, 0.5, ancho - 1, alto - 1), 6, 6);
  pintor.setPen(Qt::black);
  pintor.drawText(QRect(2, 2, ancho - 4, alto - 4), Qt::AlignCenter | Qt::TextWordWrap, texto);
  return p;
}

// Draws the three looks once, in the order of Aspecto, so that the mouse handlers only swap
// finished pixmaps and draw no text.
std::array<QPixmap, 3> Caras(const QString& texto, int ancho, int alto) {
  return {Cara(texto, kNormal, ancho, alto), Cara(texto, kSobre, ancho, alto),
          Cara(texto, kPresion, ancho, alto)};
}

QString Nombre_Archivo(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

}  // namespace

// Mouse tracking is on because Qt otherwise sends move events only while a button is held, and
// mouseMoveEvent needs them to clear the pointed-at look when the mouse passes over the bare form.
fmeReporteOficioWord::fmeReporteOficioWord() : Forma(QStringLiteral("fmeReporteOficioWord")) {
  SetCaption(QStringLiteral("Generar archivos para cumplimiento del trámite"));
  Move(0, 0, 12000, 9600);
  Construye_Controles();
  setMouseTracking(true);
}

// Creates the controls, sets their defaults and connects the signals last. Positions are in twips
// while pixmaps need pixels, hence TwipsAPixeles for each face: at 96 dots per inch 1260 twips are
// 84 pixels. A face and its Move must be given the same size.
void fmeReporteOficioWord::Construye_Controles() {
  fmeRutaArchivos = new ui::Frame(
      this, QStringLiteral("fmeRutaArchivos"),
      QStringLiteral(
          "Seleccione la ruta en la cual se guardarán los archivos necesarios para cumplir el trámite"));
  fmeRutaArchivos->Move(120, 60, 11640, 900);
  txtRutaArchivos = new ui::TextBox(fmeRutaArchivos, QStringLiteral("txtRutaArchivos"));
  txtRutaArchivos->Move(120, 360, 8400, 315);
  // Locked because the text is more than a display: once a folder is accepted, Ruta_Entrega and
  // Genera_Archivos_Tramite read the folder back from this box.
  txtRutaArchivos->SetLocked(true);
  txtRutaArchivos->SetText(QStringLiteral(
      "Seleccione una ruta en la cual se guardarán los archivos necesarios para cumplir con el trámite"));
  cmdRutaArchivos = new ui::CommandButton(fmeRutaArchivos, QStringLiteral("cmdRutaArchivos"),
                                          QStringLiteral("Ruta de archivos"));
  cmdRutaArchivos->Move(8640, 330, 1500, 375);
  imgRutaArchivos = new ui::Image(fmeRutaArchivos, QStringLiteral("imgRutaArchivos"));
  imgRutaArchivos->Move(10260, 300, 1260, 450);
  lookRuta_ = Caras(QStringLiteral("Carpeta..."), ui::TwipsAPixeles(1260), ui::TwipsAPixeles(450));
  // The picture buttons' words are pixels: their names say them to whatever reads the window.
  imgRutaArchivos->setAccessibleName(QStringLiteral("Carpeta..."));

  fmeOpciones = new ui::Frame(this, QStringLiteral("fmeOpciones"), QStringLiteral("Archivos a generar"));
  fmeOpciones->Move(120, 1020, 3600, 7380);
  chkZQV = new ui::CheckBox(fmeOpciones, QStringLiteral("chkZQV"), QStringLiteral("Archivo de respaldo ZQV"));
  chkZQV->Move(120, 300, 2400, 285);
  chkReporte =
      new ui::CheckBox(fmeOpciones, QStringLiteral("chkReporte"), QStringLiteral("Reporte ZQV en HTML"));
  chkReporte->Move(120, 1020, 2400, 285);
  chkWord =
      new ui::CheckBox(fmeOpciones, QStringLiteral("chkWord"), QStringLiteral("Oficio de entrega HTML"));
  chkWord->Move(120, 1740, 2400, 285);
  chkRepCrit =
      new ui::CheckBox(fmeOpciones, QStringLiteral("chkRepCrit"), QStringLiteral("Reporte de Criterios"));
  chkRepCrit->Move(120, 2460, 2400, 285);
  // Pairs each field with its control name so that one loop can create the picture and store it in
  // the right member. The order must match rotulos and the check boxes above: tops of 240, 960 and
  // 1680 sit beside boxes at 300, 1020 and 1740.
  const std::array<std::pair<ui::Image**, QString>, 3> salidas = {
      std::pair{&imgZQV, QStringLiteral("imgZQV")},
      std::pair{&imgReporteWord, QStringLiteral("imgReporteWord")},
      std::pair{&imgWord, QStringLiteral("imgWord")}};
  const QStringList rotulos = {QStringLiteral("ZQV"), QStringLiteral("HTML"), QStringLiteral("Oficio")};
  for (int i = 0; i < 3; ++i) {
    ui::Image* img = new ui::Image(fmeOpciones, salidas[i].second);
    img->Move(2640, 240 + i * 720, 780, 540);
    img->SetPicture(Cara(rotulos[i], kNormal, ui::TwipsAPixeles(780), ui::TwipsAPixeles(540)));
    img->setAccessibleName(rotulos[i]);
    *salidas[i].first = img;
  }
  const QStringList domicilios = {QStringLiteral("Domicilio establecimiento"),
                                  QStringLiteral("Domicilio para oír y recibir notificaciones")};
  for (int i = 0; i < 2; ++i) {
    optDomicilio[i] =
        new ui::OptionButton(fmeOpciones, QStringLiteral("optDomicilio_%1").arg(i), domicilios[i]);
    optDomicilio[i]->Move(120, 3300 + i * 1200, 3360, 285);
    imgOpcion[i] = new ui::Image(fmeOpciones, QStringLiteral("imgOpcion_%1").arg(i));
    imgOpcion[i]->Move(120, 3660 + i * 1200, 3360, 480);
    lookOpcion_[i] = Caras(domicilios[i], ui::TwipsAPixeles(3360), ui::TwipsAPixeles(480));
    imgOpcion[i]->setAccessibleName(domicilios[i]);
  }
  // The defaults are set before any signal is connected, so none of this form's handlers runs for
  // them. chkRepCrit is left unticked, since ticking it opens the criteria viewer.
  optDomicilio[0]->SetValue(true);
  chkZQV->SetValue(1);
  chkReporte->SetValue(1);
  chkWord->SetValue(1);

  fmeCarta = new ui::Frame(this, QStringLiteral("fmeCarta"), QStringLiteral("Oficio de entrega"));
  fmeCarta->Move(3840, 1020, 7920, 7380);
  struct Caja {
    int top, alto;
  };
  // Indexed by box number, not by position on screen: box 7 (top 4860) stands above box 6 (top
  // 6300). Box 7 ends at 5760, which leaves room for the lblAtte label at 5880 before the
  // signature begins.
  const Caja cajas[8] = {{300, 480},  {840, 900},  {1800, 360}, {2220, 1500},
                         {3780, 600}, {4440, 360}, {6300, 900}, {4860, 900}};
  for (int i = 0; i < 8; ++i) {
    txtCarta[i] = new ui::TextBoxMultiLinea(fmeCarta, QStringLiteral("txtCarta_%1").arg(i));
    // Box 0 starts further right but ends at the common right edge: 3600 + 4200 = 120 + 7680 =
    // 7800. Box 6 is centred under the others: 1800 + 4320 / 2 = 3960, the same middle as 120 +
    // 7680 / 2 and as lblAtte.
    const int izquierda = i == 0 ? 3600 : (i == 6 ? 1800 : 120);
    const int ancho = i == 0 ? 4200 : (i == 6 ? 4320 : 7680);
    txtCarta[i]->Move(izquierda, cajas[i].top, ancho, cajas[i].alto);
    // The written letter takes only the place and date and the closing sentence from the preview;
    // the other parts come from the report and the settings again, so typing into them would be
    // lost without a word.
    txtCarta[i]->SetLocked(i != 0 && i != 5);
  }
  lblAtte = new ui::Label(fmeCarta, QStringLiteral("lblAtte"), QStringLiteral("Atentamente"));
  lblAtte->Move(3360, 5880, 1200, 285);

  fmeComandos = new ui::Frame(this, QStringLiteral("fmeComandos"), QString());
  fmeComandos->Move(120, 8460, 11640, 900);
  // The position in this list is the command number that Ejecuta_Comando_Oficio switches on, so a
  // new or moved text needs its case changed as well.
  const QStringList comandos = {QStringLiteral("Llenar oficio"), QStringLiteral("Generar archivos"),
                                QStringLiteral("Cerrar")};
  for (int i = 0; i < 3; ++i) {
    imgComando[i] = new ui::Image(fmeComandos, QStringLiteral("imgComando_%1").arg(i));
    imgComando[i]->Move(5040 + i * 2220, 180, 2100, 600);
    lookComando_[i] = Caras(comandos[i], ui::TwipsAPixeles(2100), ui::TwipsAPixeles(600));
    imgComando[i]->setAccessibleName(comandos[i]);
  }

  connect(cmdRutaArchivos, &ui::CommandButton::Click, this, &fmeReporteOficioWord::cmdRutaArchivos_Click);
  connect(chkZQV, &ui::CheckBox::Click, this, &fmeReporteOficioWord::chkZQV_Click);
  connect(chkReporte, &ui::CheckBox::Click, this, &fmeReporteOficioWord::chkReporte_Click);
  connect(chkWord, &ui::CheckBox::Click, this, &fmeReporteOficioWord::chkWord_Click);
  connect(chkRepCrit, &ui::CheckBox::Click, this, &fmeReporteOficioWord::chkRepCrit_Click);
  // The output pictures can only switch their output off.
  connect(imgZQV, &ui::Image::Click, this, [this] {
    imgZQV->SetVisible(false);
    chkZQV->SetValue(0);
  });
  connect(imgReporteWord, &ui::Image::Click, this, [this] {
    chkReporte->SetValue(0);
    imgReporteWord->SetVisible(false);
  });
  connect(imgWord, &ui::Image::Click, this, [this] {
    chkWord->SetValue(0);
    imgWord->SetVisible(false);
  });
  for (int i = 0; i < 2; ++i)
    connect(optDomicilio[i], &ui::OptionButton::Click, this, [this, i] { optDomicilio_Click(i); });

  // Picture buttons: pressed while the button is down, pointed at while the mouse is over them.
  for (int i = 0; i < 3; ++i) {
    // The pointer is copied into a local so that the lambdas can capture it by value together with
    // i; capturing either by reference would leave them dangling once the loop ends.
    ui::Image* img = imgComando[i];
    connect(img, &ui::Image::MouseDown, this,
            [this, i, img] { Pon_Aspecto(img, lookComando_[i], kPresion); });
    connect(img, &ui::Image::MouseMove, this, [this, i, img] {
      Pon_Aspecto(img, lookComando_[i], kSobre);
      // Moving straight from one picture to its neighbour may never touch the frame between them,
      // so the others are reset from here. Only those marked Sobre are reset, and this one is
      // excepted because it has just been given that look.
      Normaliza_Comandos(true, i);
    });
    connect(img, &ui::Image::MouseUp, this, [this, i, img] { Pon_Aspecto(img, lookComando_[i], kNormal); });
    connect(img, &ui::Image::Click, this, [this, i] { Ejecuta_Comando_Oficio(i); });
  }
  for (int i = 0; i < 2; ++i) {
    ui::Image* img = imgOpcion[i];
    connect(img, &ui::Image::MouseDown, this, [this, i, img] { Pon_Aspecto(img, lookOpcion_[i], kPresion); });
    connect(img, &ui::Image::MouseMove, this, [this, i, img] {
      Pon_Aspecto(img, lookOpcion_[i], kSobre);
      Normaliza_Opciones(true, i);
    });
    connect(img, &ui::Image::MouseUp, this, [this, i, img] { Pon_Aspecto(img, lookOpcion_[i], kNormal); });
    // The picture only selects its option; rewriting the letter's body is connected to the
    // option's own Click signal.
    connect(img, &ui::Image::Click, this, [this, i] { optDomicilio[i]->SetValue(true); });
  }
  connect(imgRutaArchivos, &ui::Image::MouseDown, this,
          [this] { Pon_Aspecto(imgRutaArchivos, lookRuta_, kPresion); });
  connect(imgRutaArchivos, &ui::Image::MouseMove, this,
          [this] { Pon_Aspecto(imgRutaArchivos, lookRuta_, kSobre); });
  connect(imgRutaArchivos, &ui::Image::MouseUp, this, [this] { Normaliza_Ruta(); });
  connect(imgRutaArchivos, &ui::Image::Click, this, &fmeReporteOficioWord::cmdRutaArchivos_Click);
  // The pictures have no handler for the mouse leaving them. The pointed-at look is cleared
  // instead when the mouse moves over the surface around them, which is why the frames are
  // connected too.
  connect(fmeComandos, &ui::Frame::MouseMove, this, [this] { Normaliza_Comandos(false); });
  connect(fmeOpciones, &ui::Frame::MouseMove, this, [this] {
    Normaliza_Opciones(false);
    Normaliza_Ruta();
  });
  connect(fmeRutaArchivos, &ui::Frame::MouseMove, this, [this] { Normaliza_Ruta(); });
  connect(fmeCarta, &ui::Frame::MouseMove, this, [this] { Normaliza_Ruta(); });
}

// Changes picture and Tag together. The Normaliza methods decide by the Tag alone, so a picture
// changed without it could be left with the wrong face.
void fmeReporteOficioWord::Pon_Aspecto(ui::Image* imagen, const std::array<QPixmap, 3>& aspectos,
                                       int aspecto) {
  imagen->SetPicture(aspectos[aspecto]);
  imagen->SetTag(QString::fromLatin1(kTags[aspecto]));
}

// Puts the command pictures back to normal, leaving out number excepto. With soloSobre only those
// marked Sobre change, so a pressed one keeps its face; without it any look other than Normal is
// reset. Pictures already normal are skipped, which spares a repaint on each mouse move.
void fmeReporteOficioWord::Normaliza_Comandos(bool soloSobre, int excepto) {
  for (int i = 0; i < 3; ++i) {
    if (i == excepto) continue;
    const QString tag = imgComando[i]->Tag();
    if (soloSobre ? tag == QLatin1String("Sobre") : tag != QLatin1String("Normal"))
      Pon_Aspecto(imgComando[i], lookComando_[i], kNormal);
  }
}

// Works like Normaliza_Comandos, for the two address pictures. A picture whose Tag was never set
// counts as not normal, so a call with soloSobre false gives it both face and Tag.
void fmeReporteOficioWord::Normaliza_Opciones(bool soloSobre, int excepto) {
  for (int i = 0; i < 2; ++i) {
    if (i == excepto) continue;
    const QString tag = imgOpcion[i]->Tag();
    if (soloSobre ? tag == QLatin1String("Sobre") : tag != QLatin1String("Normal"))
      Pon_Aspecto(imgOpcion[i], lookOpcion_[i], kNormal);
  }
}

void fmeReporteOficioWord::Normaliza_Ruta() { Pon_Aspecto(imgRutaArchivos, lookRuta_, kNormal); }

// Covers the strips of the form between the frames, where no frame receives the move. The base
// class still gets the event afterwards.
void fmeReporteOficioWord::mouseMoveEvent(QMouseEvent* e) {
  Normaliza_Opciones(false);
  Forma::mouseMoveEvent(e);
}

// Fills the window each time it loads. msAnioOficio gets the report's year only if CTTRACED has a
// row for this report and year, and stays empty otherwise; it must be set before
// Llena_Campos_Oficio, which passes it on through Datos.
void fmeReporteOficioWord::Form_Load() {
  core::Globales& g = core::G();
  auto rs = g.gdbBase.OpenRecordset(
      QStringLiteral("SELECT ctcd_anio FROM CTTRACED WHERE ctcd_clve_sis = ? AND ctcd_anio = ?"),
      {g.gsReporte[0], QString::number(g.gnAnioReporte)}, db::dbOpenSnapshot);
  msAnioOficio = rs.Eof() ? QString() : rs[QStringLiteral("ctcd_anio")].toString();
  rs.Close();
  SetIcon(core::Icono_Recurso(kIcono));
  for (int i = 0; i < 2; ++i) imgOpcion[i]->SetPicture(lookOpcion_[i][kNormal]);
  ui::DoEvents();
  for (int i = 0; i < 3; ++i) Pon_Aspecto(imgComando[i], lookComando_[i], kNormal);
  Normaliza_Ruta();
  Llena_Campos_Oficio();
  // A folder accepted in an earlier load does not carry over: the user has to choose one again
  // before files can be generated.
  mbRutaValida = false;
}

// Gives the section menu back, closes the backup form that Genera_Respaldo_Tramite may have left
// open, and brings the main frame forward. respaldo_ is cleared because that form is set to be
// released when it unloads, so the pointer must not be used again.
void fmeReporteOficioWord::Form_Unload(int& /*Cancel*/) {
  core::Habilita_Secciones_Menu(true, -1);
  Hide();
  if (respaldo_ && respaldo_->Cargada()) respaldo_->Unload();
  respaldo_ = nullptr;
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) marco->Show();
}

void fmeReporteOficioWord::Ejecuta_Comando_Oficio(int indice) {
  switch (indice) {
    case 0:
      Llena_Campos_Oficio();
      break;
    case 1:
      Genera_Archivos_Tramite();
      break;
    case 2:
      Unload();
      break;
    default:
      break;
  }
}

void fmeReporteOficioWord::cmdRutaArchivos_Click() { Selecciona_Ruta_Archivos(); }

// The picture follows the check box, so ticking the box again brings back a picture that a click
// on it had hidden.
void fmeReporteOficioWord::chkZQV_Click() { imgZQV->SetVisible(chkZQV->Value() != 0); }
void fmeReporteOficioWord::chkReporte_Click() { imgReporteWord->SetVisible(chkReporte->Value() != 0); }
void fmeReporteOficioWord::chkWord_Click() { imgWord->SetVisible(chkWord->Value() != 0); }

void fmeReporteOficioWord::chkRepCrit_Click() {
  // Unticking leaves an open viewer alone; only ticking opens one.
  if (chkRepCrit->Value() != 1) return;
  // A QPointer turns null if the viewer is destroyed, so the test below holds even when the form
  // is already gone by the time Muestra returns.
  QPointer<ui::Forma> visor = clasificacion::frmChkCrit::Muestra(core::G().gsReporte[1]);
  // The viewer stays open beside this window: the commands remain in sight and within reach.
  if (visor && visor->Cargada() && fmeComandos->isVisible())
    core::Coloca_Sin_Cubrir(*visor, QRect(fmeComandos->mapToGlobal(QPoint(0, 0)), fmeComandos->size()));
}

// Asks for a folder until one is accepted or the user cancels. It fixes the base name from the
// report's gsReporte[1] and its year: with "ABC" and 2010 the base is ABC_2010, and the files
// become ABC_2010.zqv, ABC_2010.htm and Oficio_ABC_2010.htm. Returns true only with mbRutaValida
// set.
bool fmeReporteOficioWord::Selecciona_Ruta_Archivos() {
  core::Globales& g = core::G();
  msAnioOficio = QString::number(g.gnAnioReporte);
  g.gsNombreArchivosTramite = g.gsReporte[1] + QLatin1Char('_') + msAnioOficio;
  // Cleared before anything is asked, so cancelling also withdraws a folder accepted earlier.
  mbRutaValida = false;
  // The base becomes part of each file name, and no choice of folder could mend a bad one, so it
  // is checked before the dialog opens.
  if (!Es_Nombre_Base_Valido(g.gsNombreArchivosTramite)) {
    txtRutaArchivos->SetText(kSinRuta);
    return false;
  }
  for (;;) {
    ui::DialogoArchivo d;
    d.filtro = QStringLiteral("Reporte ZQV (*.zqv,*.doc)|*.zqv;*.doc");
    d.nombreArchivo = g.gsNombreArchivosTramite;
    // The dialog serves only to pick a folder: the name chosen in it is discarded, so a question
    // about overwriting that name would mislead. Whether the folder will do is decided by
    // Revisa_Ruta_Entrega with the real base name.
    d.confirmaSobrescribir = false;
    const QString elegido = ui::ServicioUI::Actual().GuardaArchivo(d);
    if (elegido.trimmed().isEmpty()) {
      txtRutaArchivos->SetText(kSinRuta);
      return false;
    }
    txtRutaArchivos->SetText(elegido);
    // Choosing C:\Tramite\otro.zqv gives C:/Tramite here, and that folder replaces the full name
    // in the box once it is accepted.
    const QString carpeta = QFileInfo(elegido).absolutePath().trimmed();
    txtRutaArchivos->SetTag(carpeta);
    const QString rechazo = Revisa_Ruta_Entrega(carpeta, g.gsNombreArchivosTramite);
    if (rechazo.isEmpty()) {
      mbRutaValida = true;
      txtRutaArchivos->SetText(QDir::toNativeSeparators(QDir::cleanPath(carpeta)));
      return true;
    }
    ui::MsgBox(rechazo, ui::vbInformation, QStringLiteral("Ruta no valida"));
  }
}

// Joins a file name to the folder shown in the route box. It gives a usable path only while
// mbRutaValida is true; before that the box holds a prompt, not a folder.
QString fmeReporteOficioWord::Ruta_Entrega(const QString& archivo) const {
  return QDir(QDir::fromNativeSeparators(txtRutaArchivos->Text())).filePath(archivo);
}

// Checks first, changes later: contact data, route and base name are tested before the button is
// disabled or a file is touched. Returns true only when the files are in place and nothing was
// noted in fallidos_.
bool fmeReporteOficioWord::Genera_Archivos_Tramite() {
  core::Globales& g = core::G();
  const QString origen = QStringLiteral("fmeReporteOficioWord Genera_Archivos_Tramite");
  QString falta;
  // The query runs under Ejecuta_Orden, and a false result ends the command here, because falta
  // would then say nothing about the contact data.
  if (!ui::Ejecuta_Orden(ui::ClaseOrden::Otra, origen,
                         [&] { falta = Falta_Contacto(g.gdbBase, g.gsReporte[1], g.gnAnioReporte); }))
    return false;
  if (!falta.isEmpty()) {
    ui::MsgBox(falta, ui::vbOKOnly);
    return false;
  }
  if (!mbRutaValida) {
    ui::MsgBox(QStringLiteral("Elija una ruta valida para los archivos."), ui::vbCritical,
               QStringLiteral("Para continuar seleccione una ruta"));
    return false;
  }
  // An empty base would give names such as ".zqv" and "Oficio_.htm".
  if (g.gsNombreArchivosTramite.isEmpty()) return false;
  // Some steps let the window process events while they work, so a second click could start
  // another delivery over the same lists. The failure paths below enable the button again.
  imgComando[1]->SetEnabled(false);
  // These lists and the flag are shared by the steps of one run; what an earlier run left in them
  // would be reported or placed again.
  entregados_.clear();
  fallidos_.clear();
  lados_.clear();
  fallaArchivo_ = false;
  const QString carpeta = QDir::fromNativeSeparators(txtRutaArchivos->Text());
  // What a delivery cut short by a crash left beside the names: never delivered, never to be.
  Borra_Lados_Entrega(carpeta, g.gsNombreArchivosTramite);

  // The files handed in describe the report as stored, with the criteria recorded for it: every
  // file is made whole beside its name first, and the files take their names only once the
  // criteria they carry are committed. Any failure ends the whole delivery: told once where it
  // happened, the criteria rolled back, nothing in the folder and nothing composed left behind.
  const bool entera = ui::Ejecuta_Orden(ui::ClaseOrden::Otra, origen, [this] {
    // The transaction opens before the criteria are recorded, so that they stand or fall with the
    // files. Leaving this block without Commit, by an exception or by the return below, leaves
    // them unrecorded.
    db::Transaccion entrega(core::G().gdbBase);
    Genera_Entrega();
    if (fallaArchivo_) return;
    entrega.Commit();
    if (PuntoEntrega) PuntoEntrega("confirmada");
  });
  // There are two ways to fail: Ejecuta_Orden reports that the order did not finish, or a step has
  // already told the user and only set fallaArchivo_. Testing entera alone would let the second
  // kind through.
  if (!entera || fallaArchivo_) {
    // Dropping the prepared files comes first; then the three work files are removed by name. It
    // is not known here which steps ran, and removing a file that does not exist simply returns
    // false.
    lados_.clear();
    for (const QString& trabajo :
         {backup::kArchivoTrabajoRespaldo, QStringLiteral("pagina.htm"), QStringLiteral("Oficio.htm")})
      QFile::remove(sys::Ruta_Aplicacion(trabajo));
    imgComando[1]->SetEnabled(true);
    return false;
  }
  for (size_t i = 0; i < lados_.size(); ++i) {
    sys::ArchivoNuevo& lado = *lados_[i];
    if (!lado.Coloca()) {
      // A rename refused in a folder that took the whole files: none of them stands alone.
      for (size_t k = 0; k < i; ++k) QFile::remove(lados_[k]->Ruta());
      lados_.clear();
      entregados_.clear();
      ui::MsgBox(QStringLiteral("No se pudo dar su nombre al archivo ") +
                     QDir::toNativeSeparators(lado.Ruta()) + QStringLiteral(": ") + lado.errorString(),
                 ui::vbCritical | ui::vbOKOnly, QStringLiteral("Problemas al mover el archivo"));
      imgComando[1]->SetEnabled(true);
      return false;
    }
    entregados_ << Nombre_Archivo(lado.Ruta());
    if (PuntoEntrega) PuntoEntrega("colocado");
  }
  lados_.clear();

  QString resumen = QStringLiteral("Archivos generados en ") + txtRutaArchivos->Text() +
                    QStringLiteral(":\n") + entregados_.join(QLatin1Char('\n'));
  if (!fallidos_.isEmpty())
    resumen += QStringLiteral("\n\nNo se pudieron generar:\n") + fallidos_.join(QLatin1Char('\n'));
  ui::MsgBox(resumen, fallidos_.isEmpty() ? ui::vbInformation : ui::vbExclamation, kTituloResumen);
  ui::ServicioUI::Actual().AbreDocumento(carpeta);
  imgComando[1]->SetEnabled(false);
  // False can also come with files delivered: a criterion that could not be judged is noted in
  // fallidos_ and changes the summary's icon, but does not hold the files back.
  return fallidos_.isEmpty();
}

// Marks the run as failed and, if there is a message, shows it. An empty message means the user
// has been told elsewhere; an estilo of 0 stands for the critical style with an OK button.
void fmeReporteOficioWord::Termina_Con_Falla(const QString& mensaje, const QString& titulo, int estilo) {
  fallaArchivo_ = true;
  if (!mensaje.isEmpty()) ui::MsgBox(mensaje, estilo ? estilo : ui::vbCritical | ui::vbOKOnly, titulo);
}

// Takes a finished work file to its place beside the final name and keeps it in lados_ for placing
// later. On failure lado is not added and dies with this call, after its path has been used in the
// message. punto is the word passed to PuntoEntrega, if one is set.
bool fmeReporteOficioWord::Prepara_Entrega(const QString& trabajo, const QString& nombre, const char* punto) {
  auto lado = std::make_unique<sys::ArchivoNuevo>(Ruta_Entrega(nombre));
  QString error;
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
  if (!Prepara_Archivo(trabajo, *lado, &error, &falla)) {
    sys::Escribe_Bitacora(QStringLiteral("Archivos para el trámite: ") + error);
    // A disk without room is told as every command tells it.
    if (falla == db::FallaArchivo::Lleno)
      Termina_Con_Falla(ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Otra, lado->Ruta()),
                        ui::Titulo_Falla_Archivo(falla), ui::vbExclamation);
    else
      Termina_Con_Falla(error, QStringLiteral("Problemas al mover el archivo"));
    return false;
  }
  lados_.push_back(std::move(lado));
  if (PuntoEntrega) PuntoEntrega(punto);
  return true;
}

// Runs the steps in the order they depend on each other: criteria before the files that carry
// them, and diagram pictures before the report that embeds them. It stops at the first step that
// fails, with fallaArchivo_ already set by it.
void fmeReporteOficioWord::Genera_Entrega() {
  try {
    Registra_Criterios_Entrega();
  } catch (const db::ErrorArchivoBD&) {
    // This handler must stay ahead of the general one: a database file error has to reach
    // Ejecuta_Orden and end the delivery, and the next handler would reduce it to a note in the
    // summary.
    throw;
  } catch (const std::exception& e) {
    // A criterion that cannot be judged does not stop the delivery; its outcome stays as stored.
    sys::Escribe_Bitacora(QStringLiteral("Criterios de entrega: ") + QString::fromUtf8(e.what()));
    fallidos_ << QStringLiteral("Criterios de verificación: ") + QString::fromUtf8(e.what());
  }
  if (!Genera_Respaldo_Tramite()) return;
  if (chkReporte->Value() == 1) {
    // A report whose pictures could not be renewed would show other diagrams than its own.
    if (!Genera_Imagenes_Diagramas() || !Genera_Reporte()) return;
  }
  if (chkWord->Value() == 1) Genera_Oficio();
}

// Has the backup form write the report's backup, then prepares the result for delivery. The form
// is created on first use, kept in respaldo_ for later runs and closed in Form_Unload. The bytes
// are taken from the fixed work file in the application folder.
bool fmeReporteOficioWord::Genera_Respaldo_Tramite() {
  const QString nombre = core::G().gsNombreArchivosTramite.trimmed() + QStringLiteral(".zqv");
  const QString destino = Ruta_Entrega(nombre);
  Hide();
  if (!respaldo_) {
    respaldo_ = new backup::frmRespaldo();
    respaldo_->SetLiberarAlDescargar(true);
  }
  respaldo_->Show();
  respaldo_->NombreArchivo = nombre;
  respaldo_->RutaArchivo = destino;
  respaldo_->txtRutaZQV->SetText(destino);
  const bool escrito = respaldo_->cmdGuardaZQV_Click();
  Show();
  const QString trabajo = sys::Ruta_Aplicacion(backup::kArchivoTrabajoRespaldo);
  if (!escrito) {
    // The writer has told the user why; a half-written backup must not be delivered.
    QFile::remove(trabajo);
    // Called without a message because the writer has already spoken; the flag is still needed so
    // that the transaction is not committed.
    Termina_Con_Falla({});
    return false;
  }
  return Prepara_Entrega(trabajo, nombre, "respaldo");
}

// Redraws the picture of each diagram stored for the report into the application folder, where the
// page looks for them. The first bad name or failed drawing ends the step; a report without
// diagrams passes.
bool fmeReporteOficioWord::Genera_Imagenes_Diagramas() {
  core::Globales& g = core::G();
  struct Diagrama {
    int clave;
    QString numero;
    QString archivo;
  };
  // The rows are copied and the recordset goes out of scope before any drawing starts, so no
  // cursor stays open while each diagram is read from storage.
  std::vector<Diagrama> diagramas;
  {
    auto rs = g.gdbBase.OpenRecordset(
        QStringLiteral("SELECT diag_clve, diag_num, diag_nom_arch FROM DIAGRAMA WHERE diag_clve_sis = ? "
                       "ORDER BY diag_num, diag_clve"),
        {g.gsReporte[0]}, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
      // A null name becomes an empty one and meets the same name check as the others.
      const QVariant archivo = rs.Fields(2).Value();
      diagramas.push_back({rs.Fields(0).Value().toInt(), rs.Fields(1).Value().toString(),
                           archivo.isNull() ? QString() : archivo.toString().trimmed()});
    }
  }
  // Each picture is drawn straight from the stored diagram it is named after. The editor is not
  // opened for it: its start-up repairs delete diagrams and processes, and delivering a report
  // must leave the report as it is.
  for (const Diagrama& d : diagramas) {
    // The name comes from the database and is about to be joined to the application folder and
    // written to, so it is checked before a path is made from it.
    if (!core::Es_Nombre_Imagen_Diagrama(d.archivo)) {
      Termina_Con_Falla(
          QStringLiteral("Imagen del diagrama %1: nombre de archivo no válido '%2'. No se generó "
                         "ningún archivo para el trámite.")
              .arg(d.numero, d.archivo),
          QStringLiteral("Reporte en HTML"));
      return false;
    }
    // The picture is written whole beside its name, then put in its place.
    const QString ruta = sys::Ruta_Aplicacion(d.archivo);
    db::FallaArchivo falla = db::FallaArchivo::Ninguna;
    if (!sec1::Guarda_Imagen_Diagrama_Guardado(d.clave, ruta, &falla)) {
      // A file failure has its own wording; with Ninguna the drawing itself did not succeed, and
      // the message names the diagram instead.
      if (falla != db::FallaArchivo::Ninguna)
        Termina_Con_Falla(ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Otra, ruta),
                          ui::Titulo_Falla_Archivo(falla), ui::vbExclamation);
      else
        Termina_Con_Falla(
            QStringLiteral("No se pudo dibujar la imagen del diagrama %1 (%2). No se generó ningún "
                           "archivo para el trámite.")
                .arg(d.numero, Nombre_Archivo(ruta)),
            QStringLiteral("Reporte en HTML"));
      return false;
    }
  }
  return true;
}

// Writes the page, embeds its pictures and prepares it for delivery, in that order:
// Prepara_Entrega takes the page as it stands, so the pictures must be inside by then.
bool fmeReporteOficioWord::Genera_Reporte() {
  const QString nombre = core::G().gsNombreArchivosTramite + QStringLiteral(".htm");
  frmReporteWord2009 reporte;
  ui::DoEvents();
  ui::DoEvents();
  // The form is disabled while the page is written, so its controls cannot change the run halfway.
  // The catch exists only to enable it again before the exception goes on to Ejecuta_Orden;
  // otherwise the window would stay dead.
  SetEnabled(false);
  bool escrito = false;
  try {
    escrito = reporte.cmdReporte_Click();
  } catch (...) {
    SetEnabled(true);
    throw;
  }
  SetEnabled(true);
  // The writer has no window of its own, so its notices are shown here, whether or not the page
  // was completed.
  for (const auto& [titulo, texto] : reporte.Avisos()) ui::MsgBox(texto, ui::vbInformation, titulo);
  if (!escrito && reporte.Falla_Pagina() != db::FallaArchivo::Ninguna) {
    // The disk where the page is written has no room: told in the words every command uses for it.
    sys::Escribe_Bitacora(reporte.Label2() + QLatin1Char('\n') + reporte.Descripcion_Error());
    Termina_Con_Falla(ui::Texto_Falla_Archivo(reporte.Falla_Pagina(), ui::ClaseOrden::Otra, Ruta_Pagina()),
                      ui::Titulo_Falla_Archivo(reporte.Falla_Pagina()), ui::vbExclamation);
    return false;
  }
  if (!escrito) {
    const QString error = reporte.Descripcion_Error();
    sys::Escribe_Bitacora(reporte.Label2() + QLatin1Char('\n') + error);
    Termina_Con_Falla(error, QString(), ui::vbOKOnly);
    return false;
  }
  QString error;
  // The page printed here links its pictures in the application folder; the copy handed in goes
  // elsewhere, so it carries them.
  if (!Incrusta_Imagenes(Ruta_Pagina(), &error)) {
    sys::Escribe_Bitacora(reporte.Label2() + QLatin1Char('\n') + error);
    Termina_Con_Falla(QStringLiteral("Reporte en HTML: ") + nombre + QStringLiteral(" (") + error +
                      QLatin1Char(')'));
    return false;
  }
  return Prepara_Entrega(Ruta_Pagina(), nombre, "reporte");
}

// Clears the way for a new letter; true means that no Oficio.htm remains. On failure it shows the
// error number and text itself, so the caller only marks the run as failed.
bool fmeReporteOficioWord::Borra_Oficio_Anterior() {
  const QString ruta = sys::Ruta_Aplicacion(QStringLiteral("Oficio.htm"));
  // exists() follows links and answers false for one whose target is gone. The second test catches
  // that case, so a dangling link is removed as well and not written through.
  if (!QFileInfo::exists(ruta) && !QFileInfo(ruta).isSymLink()) return true;
  QFile archivo(ruta);
  if (archivo.remove()) return true;
  ui::MsgBox(QStringLiteral("%1: %2").arg(int(archivo.error())).arg(archivo.errorString()),
             ui::vbCritical | ui::vbOKOnly, QStringLiteral("Error al abrir la plantilla de oficio"));
  return false;
}

// Writes the letter in the application folder and prepares it as, for example,
// Oficio_ABC_2010.htm. Place and date and the closing sentence are read from the boxes at this
// moment, so edits made in them are kept; the addressee is read again from the settings.
bool fmeReporteOficioWord::Genera_Oficio() {
  const QString nombre =
      QStringLiteral("Oficio_") + core::G().gsNombreArchivosTramite + QStringLiteral(".htm");
  if (!Borra_Oficio_Anterior()) {
    Termina_Con_Falla({});
    return false;
  }
  const QString origen = sys::Ruta_Aplicacion(QStringLiteral("Oficio.htm"));
  const QString seccion = QStringLiteral("[PRESENTACION]");
  QString error;
  db::FallaArchivo falla = db::FallaArchivo::Ninguna;
  if (!Escribe_Oficio_HTML(origen, txtCarta[0]->Text(), txtCarta[5]->Text(),
                           core::Lee_Configuracion(seccion, QStringLiteral("PRINCIPAL1")),
                           core::Lee_Configuracion(seccion, QStringLiteral("PRINCIPAL2")), msPartesOficio,
                           &error, &falla)) {
    sys::Escribe_Bitacora(QStringLiteral("Oficio de entrega: ") + error);
    if (falla == db::FallaArchivo::Lleno)
      Termina_Con_Falla(ui::Texto_Falla_Archivo(falla, ui::ClaseOrden::Otra, origen),
                        ui::Titulo_Falla_Archivo(falla), ui::vbExclamation);
    else
      Termina_Con_Falla(error, QStringLiteral("Problemas al escribir el oficio"));
    return false;
  }
  return Prepara_Entrega(origen, nombre, "oficio");
}

// Gathers what the letter functions need, afresh on each call, because msAnioOficio changes when a
// route is chosen. The database is passed as a pointer to the global one and is not owned. The
// values go by position: gsReporte[1] stands before gsReporte[0].
DatosOficio fmeReporteOficioWord::Datos() const {
  const core::Globales& g = core::G();
  return DatosOficio{&core::G().gdbBase, g.gsReporte[1], g.gsReporte[0], g.gnAnioReporte, msAnioOficio};
}

// Builds the preview from the beginning: the boxes and msPartesOficio are emptied first, so
// nothing of an earlier letter mixes in. Edits in the two unlocked boxes are lost, also when the
// user asks for it with the first command.
void fmeReporteOficioWord::Llena_Campos_Oficio() {
  for (auto* caja : txtCarta) caja->SetText(QString());
  msPartesOficio = PartesOficio{};
  const DatosOficio d = Datos();
  txtCarta[0]->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
  txtCarta[0]->SetText(Lugar_Fecha_Oficio(d, Hoy_Oficio()));
  const QString seccion = QStringLiteral("[PRESENTACION]");
  txtCarta[1]->SetText(Destinatario_Oficio(core::Lee_Configuracion(seccion, QStringLiteral("PRINCIPAL1")),
                                           core::Lee_Configuracion(seccion, QStringLiteral("PRINCIPAL2"))));
  txtCarta[2]->SetText(Asunto_Oficio(d));
  txtCarta[3]->SetText(Cuerpo_Oficio(d, false, msPartesOficio));
  txtCarta[4]->SetText(Anexo_Oficio(d, msPartesOficio));
  txtCarta[5]->SetText(Cierre_Oficio());
  txtCarta[7]->SetText(Consentimiento_Oficio(d));
  txtCarta[6]->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  txtCarta[6]->SetText(Firma_Oficio(d));
}

// Rewrites only the body for the chosen address and leaves the other boxes, with any edits, as
// they are. msPartesOficio goes along because Genera_Oficio hands that to the writer, not the text
// of this box.
void fmeReporteOficioWord::optDomicilio_Click(int Index) {
  if (Index != 0 && Index != 1) return;
  txtCarta[3]->SetText(Cuerpo_Oficio(Datos(), Index == 1, msPartesOficio));
}

// Registers the form's class under its name, so that the form registry can find it by that name.
void Registra_Formas_Entrega() {
  core::Registra_Una_Forma<fmeReporteOficioWord>(QStringLiteral("fmeReporteOficioWord"));
}

}  // namespace zqv::report
