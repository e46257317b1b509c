#include "platform/ui/ServicioUIQt.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/ui/Forma.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Unidades.h"

namespace zqv::ui {

namespace {

// The captions of a message box's buttons are the program's own, in Spanish, whatever the
// desktop's language.
QString TextoBoton(int respuesta) {
  switch (respuesta) {
    case vbOK:
      return QStringLiteral("Aceptar");
    case vbCancel:
      return QStringLiteral("Cancelar");
    case vbAbort:
      return QStringLiteral("&Anular");
    case vbRetry:
      return QStringLiteral("&Reintentar");
    case vbIgnore:
      return QStringLiteral("&Omitir");
    case vbYes:
      return QStringLiteral("&Sí");
    default:
      return QStringLiteral("&No");
  }
}

QMessageBox::StandardButton BotonQt(int respuesta) {
  switch (respuesta) {
    case vbOK:
      return QMessageBox::Ok;
    case vbCancel:
      return QMessageBox::Cancel;
    case vbAbort:
      return QMessageBox::Abort;
    case vbRetry:
      return QMessageBox::Retry;
    case vbIgnore:
      return QMessageBox::Ignore;
    case vbYes:
      return QMessageBox::Yes;
    case vbNo:
      return QMessageBox::No;
    default:
      return QMessageBox::NoButton;
  }
}

QMessageBox::Icon IconoQt(int estilo) {
  switch (IconoDe(estilo)) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QWidget* VentanaActiva() {
  QWidget* w = QApplication::activeModalWidget();
  return w ? w : QApplication::activeWindow();
}

// A modal box gives the activation back to the window it was raised over once it closes, as the
// window system does for an owned window; where no window manager does it, the program's windows
// would otherwise be left with none active.
// A box opened right after another closed finds no window active yet (the activation the first
// gave back is still on its way): it gives the activation back to that same window.
class DevuelveActivacion {
 public:
  DevuelveActivacion() : ventana_(VentanaActiva()) {
    if (!ventana_) ventana_ = Devuelta();
  }
  ~DevuelveActivacion() {
    if (!ventana_ || !ventana_->isVisible()) return;
    // A modal window still open other than the one the box was raised over keeps the activation;
    // a box raised over a modal window (an input box's refusal) gives it back to that window.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != ventana_->window()) return;
    QWidget* activa = QApplication::activeWindow();
    if (activa && activa != ventana_ && activa->isVisible()) return;
    ventana_->activateWindow();
    Devuelta() = ventana_;
  }
  DevuelveActivacion(const DevuelveActivacion&) = delete;
  DevuelveActivacion& operator=(const DevuelveActivacion&) = delete;

 private:
  // The window the last box closed gave the activation back to.
  static QPointer<QWidget>& Devuelta() {
    static QPointer<QWidget> ventana;
    return ventana;
  }
  QPointer<QWidget> ventana_;
};

QString CarpetaYNombre(const DialogoArchivo& d) {
  if (d.nombreArchivo.isEmpty()) return d.carpetaInicial;
  if (d.carpetaInicial.isEmpty() || QFileInfo(d.nombreArchivo).isAbsolute()) return d.nombreArchivo;
  return d.carpetaInicial + QLatin1Char('/') + d.nombreArchivo;
}

QString FiltroElegido(const DialogoArchivo& d) {
  const QStringList filtros = FiltroQt(d.filtro).split(QStringLiteral(";;"));
  const int i = d.indiceFiltro - 1;
  return i >= 0 && i < filtros.size() ? filtros[i] : QString();
}

}  // namespace

int ServicioUIQt::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  DevuelveActivacion devuelve;
  QMessageBox caja(IconoQt(estilo), TituloMensaje(titulo), texto, QMessageBox::NoButton, VentanaActiva());
  const QList<int> respuestas = RespuestasDe(estilo);
  for (int r : respuestas) caja.addButton(BotonQt(r))->setText(TextoBoton(r));
  caja.setDefaultButton(BotonQt(RespuestaPorDefecto(estilo)));
  if (const int esc = RespuestaDeEscape(estilo)) caja.setEscapeButton(BotonQt(esc));
  const int elegido = caja.exec();
  for (int r : respuestas)
    if (elegido == BotonQt(r)) return r;
  // Closed without a button: the same answer as Esc, or the default one where Esc has none.
  const int esc = RespuestaDeEscape(estilo);
  return esc ? esc : RespuestaPorDefecto(estilo);
}

RespuestaEntrada ServicioUIQt::InputBox(const QString& texto, const QString& titulo,
                                        const QString& porDefecto, const ReglaEntrada& regla) {
  DevuelveActivacion devuelve;
  if (!regla.Vacia()) {
    // The field is a text box of the program's own, whose length and key filter speak as a
    // form's boxes do, for typing and pasting alike.
    QDialog dialogo(VentanaActiva());
    dialogo.setObjectName(QStringLiteral("zqvEntrada"));
    dialogo.setWindowTitle(TituloMensaje(titulo));
    auto* disposicion = new QVBoxLayout(&dialogo);
    disposicion->addWidget(new QLabel(texto, &dialogo));
    auto* campo = new TextBox(&dialogo, QStringLiteral("txtEntrada"));
    campo->SetMaxLength(regla.largo);
    campo->SetText(porDefecto);
    campo->selectAll();
    if (regla.filtro) QObject::connect(campo, &TextBox::KeyPress, &dialogo, regla.filtro);
    disposicion->addWidget(campo);
    auto* botones = new QDialogButtonBox(&dialogo);
    botones->addButton(TextoBoton(vbOK), QDialogButtonBox::AcceptRole)->setDefault(true);
    botones->addButton(TextoBoton(vbCancel), QDialogButtonBox::RejectRole);
    QObject::connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    disposicion->addWidget(botones);
    campo->setFocus();
    if (dialogo.exec() != QDialog::Accepted) return {QString(), true};
    return {campo->Text(), false};
  }
  bool aceptado = false;
  const QString r = QInputDialog::getText(VentanaActiva(), TituloMensaje(titulo), texto, QLineEdit::Normal,
                                          porDefecto, &aceptado);
  return aceptado ? RespuestaEntrada{r, false} : RespuestaEntrada{QString(), true};
}

void ServicioUIQt::MostrarModal(Forma& forma) {
  DevuelveActivacion devuelve;
  QPointer<Forma> f(&forma);
  QEventLoop bucle;
  QObject::connect(&forma, &Forma::Oculta, &bucle, &QEventLoop::quit);
  QObject::connect(&forma, &Forma::Descargada, &bucle, &QEventLoop::quit);
  QObject::connect(&forma, &QObject::destroyed, &bucle, &QEventLoop::quit);
  forma.MuestraModalInterno();
  if (f && f->Cargada() && f->isVisible()) bucle.exec(QEventLoop::DialogExec);
  if (f) f->TerminaModalInterno();
}

QString ServicioUIQt::AbreArchivo(const DialogoArchivo& d) {
  QString filtro = FiltroElegido(d);
  return QFileDialog::getOpenFileName(VentanaActiva(), d.titulo, CarpetaYNombre(d), FiltroQt(d.filtro),
                                      &filtro);
}

QString ServicioUIQt::GuardaArchivo(const DialogoArchivo& d) {
  QString filtro = FiltroElegido(d);
  QFileDialog::Options opciones;
  if (!d.confirmaSobrescribir) opciones |= QFileDialog::DontConfirmOverwrite;
  QString ruta = QFileDialog::getSaveFileName(VentanaActiva(), d.titulo, CarpetaYNombre(d),
                                              FiltroQt(d.filtro), &filtro, opciones);
  if (!ruta.isEmpty() && !d.extensionPorDefecto.isEmpty() && QFileInfo(ruta).suffix().isEmpty())
    ruta += QLatin1Char('.') + d.extensionPorDefecto;
  return ruta;
}

QString ServicioUIQt::EligeCarpeta(const QString& titulo, const QString& carpetaInicial) {
  return QFileDialog::getExistingDirectory(VentanaActiva(), titulo, carpetaInicial);
}

bool ServicioUIQt::EligeColor(long inicial, long& elegido) {
  const QColor c = QColorDialog::getColor(ColorWindows(inicial), VentanaActiva());
  if (!c.isValid()) return false;
  elegido = ColorDeQt(c);
  return true;
}

int ServicioUIQt::MenuEmergente(const QStringList& opciones, const QPoint& posicionGlobal) {
  QMenu menu(VentanaActiva());
  // A "-" entry is a separator; it keeps its place, so indexes still match the entries.
  for (const QString& o : opciones) o == QLatin1String("-") ? menu.addSeparator() : menu.addAction(o);
  QAction* elegida = menu.exec(posicionGlobal);
  return elegida ? int(menu.actions().indexOf(elegida)) : -1;
}

QUrl DestinoDeDocumento(const QString& rutaOUrl) {
  const QString t = rutaOUrl.trimmed();
  const QUrl url(t, QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  if (url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https") ||
                        esquema == QLatin1String("mailto")))
    return url;
  if (!t.isEmpty() && QFileInfo::exists(t)) return QUrl::fromLocalFile(QFileInfo(t).absoluteFilePath());
  return QUrl();
}

bool ServicioUIQt::AbreDocumento(const QString& rutaOUrl) {
  const QUrl destino = DestinoDeDocumento(rutaOUrl);
  return destino.isValid() && QDesktopServices::openUrl(destino);
}

QString ServicioUIQt::Portapapeles() { return QGuiApplication::clipboard()->text(); }
void ServicioUIQt::SetPortapapeles(const QString& texto) { QGuiApplication::clipboard()->setText(texto); }
void ServicioUIQt::LimpiaPortapapeles() { QGuiApplication::clipboard()->clear(); }

bool ServicioUIQt::Opacidad(QWidget* ventana, int alfa) {
  if (!ventana) return false;
  // Window systems without translucent windows (the offscreen one among them) take no opacity:
  // the fades then run their steps on a window that simply stays opaque.
  static const bool sinOpacidad = QGuiApplication::platformName() == QLatin1String("offscreen") ||
                                  QGuiApplication::platformName() == QLatin1String("minimal");
  if (sinOpacidad) return false;
  ventana->window()->setWindowOpacity(std::clamp(alfa, 0, 255) / 255.0);
  return true;
}

bool ServicioUIQt::ImprimeVentana(QWidget* ventana) {
  if (!ventana) return false;
  const QPixmap imagen = ventana->window()->grab();
  QPrinter impresora(QPrinter::HighResolution);
  if (!impresora.isValid()) return false;
  QPainter pintor;
  if (!pintor.begin(&impresora)) return false;
  const QRect pagina = pintor.viewport();
  QSize tam = imagen.size();
  tam.scale(pagina.size(), Qt::KeepAspectRatio);
  pintor.setViewport(pagina.x(), pagina.y(), tam.width(), tam.height());
  pintor.setWindow(imagen.rect());
  pintor.drawPixmap(0, 0, imagen);
  return pintor.end();
}

void ServicioUIQt::SetPunteroRaton(int puntero) {
  if (puntero == puntero_) return;
  if (puntero_ != vbDefault) QApplication::restoreOverrideCursor();
  puntero_ = puntero;
  if (puntero == vbHourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (puntero != vbDefault)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

void ServicioUIQt::PermiteEventos() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void ServicioUIQt::Termina(int codigo) {
  // The caller has already unloaded its windows and closed the database.
  std::exit(codigo);
}

}  // namespace zqv::ui
