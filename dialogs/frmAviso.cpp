/*
 * Shows one notice window ahead of the text import, puts the main frame away while it is up and
 * brings it back at the end. Muestra creates or reuses the form held in gAviso; activation hides
 * the main frame and Form_Unload restores it, so the notice has to end in an unload and not just a
 * hide. The two pictures act as buttons: mouse handlers swap their images between normal, hover
 * and pressed, and their clicks run the same handlers as the command buttons.
 */
#include "dialogs/frmAviso.h"

#include <QDir>
#include <QPainter>
#include <QPointer>
#include <functional>

#include "core/ui/RegistroFormas.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/MarcoMDI.h"
#include "platform/ui/TextBox.h"

namespace zqv::dialogos {

namespace {

// QPointer turns null by itself when the form is deleted, so Actual, Muestra and Descarga can test
// it without touching a dead window.
QPointer<frmAviso> gAviso;

// The values index kSufijos in Imagen_Boton, so both must keep the same order.
enum EstadoBoton { kNormal = 0, kSobre = 1, kClic = 2 };

// Every step runs even when an earlier one fails, so the main frame always comes back.
void Intenta(const std::function<void()>& paso) {
  try {
    paso();
  } catch (...) {
  }
}

}  // namespace

const QString frmAviso::kFormaImportacion = QStringLiteral("frmImportar4_3");

frmAviso::frmAviso() : Forma(QStringLiteral("frmAviso")) {
  SetCaption(QStringLiteral("Importar archivo de texto hecho con Microsoft Excel."));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(ui::TwipsAPixeles(9390), ui::TwipsAPixeles(3480));
  // Qt sends moves without a pressed button only to widgets that track the mouse; the hover
  // pictures and their reset depend on it here, on the text box and on both images.
  setMouseTracking(true);

  Shape1 = new ui::Shape(this, QStringLiteral("Shape1"));
  Check1 = new ui::CheckBox(this, QStringLiteral("Check1"),
                            QStringLiteral("No volver a mostrar este aviso durante la sesión"));
  Check1->Move(240, 3720, 6000, 255);
  Text1 = new ui::TextBoxMultiLinea(this, QStringLiteral("Text1"));
  Text1->Move(240, 240, 8910, 2280);
  Text1->SetLocked(true);
  Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Text1->SetBackColor(0xFFFFFF);
  Text1->setMouseTracking(true);
  imgAvanzar = new ui::Image(this, QStringLiteral("imgAvanzar"));
  imgAvanzar->Move(6540, 2760, 1200, 480);
  imgAvanzar->SetStretch(true);
  imgAvanzar->setMouseTracking(true);
  imgCerrar = new ui::Image(this, QStringLiteral("imgCerrar"));
  imgCerrar->Move(7950, 2760, 1200, 480);
  imgCerrar->SetStretch(true);
  imgCerrar->setMouseTracking(true);
  // Below the shown area: the pictures are what the user clicks.
  cmdAvanzar = new ui::CommandButton(this, QStringLiteral("cmdAvanzar"));
  cmdAvanzar->Move(240, 4080, 1200, 375);
  cmdCerrar = new ui::CommandButton(this, QStringLiteral("cmdCerrar"));
  cmdCerrar->Move(1560, 4080, 1200, 375);
  setTabOrder(Check1, Text1);

  connect(cmdAvanzar, &ui::CommandButton::Click, this, &frmAviso::cmdAvanzar_Click);
  connect(cmdCerrar, &ui::CommandButton::Click, this, &frmAviso::cmdCerrar_Click);
  connect(imgAvanzar, &ui::Image::Click, this, &frmAviso::cmdAvanzar_Click);
  connect(imgCerrar, &ui::Image::Click, this, &frmAviso::cmdCerrar_Click);
  connect(imgAvanzar, &ui::Image::MouseMove, this, [this](int, int, float, float) {
    imgAvanzar->SetPicture(Imagen_Boton(QStringLiteral("Avanzar"), QStringLiteral("Avanzar"), kSobre));
  });
  connect(imgCerrar, &ui::Image::MouseMove, this, [this](int, int, float, float) {
    imgCerrar->SetPicture(Imagen_Boton(QStringLiteral("Cerrar"), QStringLiteral("Cerrar"), kSobre));
  });
  connect(imgAvanzar, &ui::Image::MouseDown, this, [this](int, int, float, float) {
    imgAvanzar->SetPicture(Imagen_Boton(QStringLiteral("Avanzar"), QStringLiteral("Avanzar"), kClic));
  });
  connect(imgCerrar, &ui::Image::MouseDown, this, [this](int, int, float, float) {
    imgCerrar->SetPicture(Imagen_Boton(QStringLiteral("Cerrar"), QStringLiteral("Cerrar"), kClic));
  });
  // The text box covers much of the form and takes the moves over it, so it also has to put the
  // pictures back to normal.
  connect(Text1, &ui::TextBoxMultiLinea::MouseMove, this,
          [this](int, int, float, float) { Imagenes_Normales(); });
  connect(Check1, &ui::CheckBox::Click, this, &frmAviso::Check1_Click);
}

frmAviso::~frmAviso() = default;

frmAviso* frmAviso::Actual() { return gAviso.data(); }

// A notice that is no longer loaded is replaced by a new one; a loaded one, even if
// cmdAvanzar_Click has hidden it, is shown again.
frmAviso* frmAviso::Muestra() {
  frmAviso* aviso = gAviso.data();
  if (!aviso || !aviso->Cargada()) {
    aviso = new frmAviso();
    aviso->SetLiberarAlDescargar(true);
    gAviso = aviso;
  }
  aviso->Show();
  aviso->SetEnabled(true);
  aviso->SetFocus();
  return aviso;
}

void frmAviso::Descarga() {
  if (frmAviso* aviso = gAviso.data(); aviso && aviso->Cargada()) aviso->Unload();
}

// Loads the picture for a button and state: "Avanzar" with kSobre asks for
// \Complementos\AvanzarSobre.bmp. `estado` must be 0 to 2, as it indexes kSufijos.
QPixmap frmAviso::Imagen_Boton(const QString& nombre, const QString& leyenda, int estado) {
  static const char* const kSufijos[] = {"Normal", "Sobre", "Clic"};
  const QString archivo = QStringLiteral("\\Complementos\\") + nombre +
                          QString::fromLatin1(kSufijos[estado]) + QStringLiteral(".bmp");
  if (sys::Existe_Archivo(archivo)) {
    QPixmap imagen(sys::Ruta_Aplicacion(archivo));
    // A file that exists but cannot be decoded gives a null pixmap and falls through to the drawn
    // button.
    if (!imagen.isNull()) return imagen;
  }
  // Without its picture file the button is drawn, so it can still be seen and clicked.
  QPixmap imagen(ui::TwipsAPixeles(1200), ui::TwipsAPixeles(480));
  // A new QPixmap starts with undefined pixels; the transparent fill keeps the corners outside the
  // rounded rectangle clear.
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fondo = estado == kClic    ? QColor(128, 0, 128)
                       : estado == kSobre ? QColor(208, 96, 208)
                                          : QColor(192, 0, 192);
  p.setBrush(fondo);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(imagen.rect().adjusted(1, 1, -1, -1), 6, 6);
  p.setPen(Qt::white);
  QFont letra = p.font();
  letra.setBold(true);
  p.setFont(letra);
  p.drawText(imagen.rect(), Qt::AlignCenter, leyenda);
  return imagen;
}

void frmAviso::Imagenes_Normales() {
  imgAvanzar->SetPicture(Imagen_Boton(QStringLiteral("Avanzar"), QStringLiteral("Avanzar"), kNormal));
  imgCerrar->SetPicture(Imagen_Boton(QStringLiteral("Cerrar"), QStringLiteral("Cerrar"), kNormal));
}

void frmAviso::Form_Load() {
  Imagenes_Normales();
  const QString icono = QStringLiteral("\\Herramientas\\Importar2.ico");
  if (sys::Existe_Archivo(icono)) SetIcon(QIcon(sys::Ruta_Aplicacion(icono)));
  Shape1->Move(0, 0, ScaleWidth(), ScaleHeight());
  Shape1->SetBorderColor(0xC000C0);  // RGB(192, 0, 192)
  Shape1->SetBorderWidth(2);
  // Goes behind its siblings, so that a shape as large as the client area does not cover the text
  // and the pictures.
  Shape1->lower();
  // The folder as this system writes it, so the user can go there.
  Text1->SetText(QStringLiteral("Revise las instrucciones que se ubican en '") +
                 QDir::toNativeSeparators(sys::Ruta_Aplicacion(QStringLiteral("\\Herramientas"))) +
                 QStringLiteral("'"));
  Check1->setFocus(Qt::OtherFocusReason);
}

void frmAviso::Form_Activate() {
  if (ui::MarcoMDI* marco = ui::MarcoMDI::Actual()) {
    // Form_Unload reverses both steps, maximizing first and then showing.
    marco->SetWindowState(ui::vbMinimized);
    marco->Hide();
  }
}

void frmAviso::mouseMoveEvent(QMouseEvent* e) {
  Forma::mouseMoveEvent(e);
  // The pictures pass their own moves on to the window; only the background resets them.
  QWidget* debajo = childAt(e->position().toPoint());
  if (debajo == imgAvanzar || debajo == imgCerrar) return;
  Imagenes_Normales();
}

void frmAviso::Check1_Click() {
  // Leaves the choice in the form's Tag as text, "1" when ticked and "0" otherwise.
  SetTag(Check1->Value() == ui::vbChecked ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmAviso::cmdAvanzar_Click() {
  // Hides instead of unloading, because Form_Unload would bring the main frame back while the
  // import form is on screen. The notice stays loaded until Descarga or cmdCerrar_Click ends it.
  Hide();
  if (core::Hay_Forma_Registrada(kFormaImportacion)) core::Abre_Forma(kFormaImportacion);
}

void frmAviso::cmdCerrar_Click() { Unload(); }

void frmAviso::Form_Unload(int& /*Cancel*/) {
  Intenta([&] { Hide(); });
  ui::MarcoMDI* marco = ui::MarcoMDI::Actual();
  if (!marco) return;
  Intenta([&] { marco->SetWindowState(ui::vbMaximized); });
  Intenta([&] { marco->Show(); });
  Intenta([&] { marco->SetEnabled(true); });
  // Comes last because a hidden or disabled window cannot take the focus.
  Intenta([&] { marco->SetFocus(); });
}

}  // namespace zqv::dialogos
