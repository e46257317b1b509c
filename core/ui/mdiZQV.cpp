#include "core/ui/mdiZQV.h"

#include <QIcon>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>

#include "core/Configuracion.h"
#include "core/ErrorSistema.h"
#include "core/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/frmFondo.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/ui/ServicioUI.h"

namespace zqv::core {

namespace {

enum class Estado { Normal, Sobre, Presion };

// A command picture of our own: a rounded tile whose shade tells the state, and the command's
// sign on it.
QPixmap Dibuja_Comando(int comando, Estado estado) {
  QPixmap imagen(24, 24);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor base = estado == Estado::Normal  ? QColor(70, 110, 160)
                      : estado == Estado::Sobre ? QColor(95, 145, 205)
                                                : QColor(40, 70, 110);
  p.setBrush(base);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
  p.setPen(QPen(Qt::white, 2.2));
  p.setBrush(Qt::NoBrush);
  switch (comando) {
    case 0:  // save: a diskette
      p.drawRect(QRectF(6, 6, 12, 12));
      p.drawLine(QPointF(9, 6), QPointF(9, 10));
      p.drawLine(QPointF(15, 6), QPointF(15, 10));
      break;
    case 1:  // new row: a plus
      p.drawLine(QPointF(12, 6), QPointF(12, 18));
      p.drawLine(QPointF(6, 12), QPointF(18, 12));
      break;
    case 2:  // delete: a minus
      p.drawLine(QPointF(6, 12), QPointF(18, 12));
      break;
    case 3:  // cancel: a back arrow
      p.drawArc(QRectF(7, 7, 11, 11), 90 * 16, -270 * 16);
      p.drawLine(QPointF(12, 7), QPointF(9, 5));
      p.drawLine(QPointF(12, 7), QPointF(9, 10));
      break;
    default:  // close: a cross
      p.drawLine(QPointF(7, 7), QPointF(17, 17));
      p.drawLine(QPointF(17, 7), QPointF(7, 17));
      break;
  }
  return imagen;
}

// A grid tool picture of our own: a small grid with the tool's mark.
QPixmap Dibuja_Herramienta(int herramienta) {
  QPixmap imagen(24, 24);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRect(3, 3, 17, 17));
  for (int i = 1; i < 3; ++i) {
    p.drawLine(3, 3 + 6 * i, 20, 3 + 6 * i);
    p.drawLine(3 + 6 * i, 3, 3 + 6 * i, 20);
  }
  static const QColor colores[] = {QColor(200, 60, 60),  QColor(60, 150, 60),  QColor(60, 90, 200),
                                   QColor(210, 150, 40), QColor(130, 70, 170), QColor(40, 150, 160)};
  p.setPen(Qt::NoPen);
  p.setBrush(colores[herramienta % 6]);
  p.drawRect(QRect(4 + 6 * (herramienta % 3), 4 + 6 * (herramienta / 3), 5, 5));
  return imagen;
}

}  // namespace

mdiZQV::mdiZQV() : MarcoMDI(QStringLiteral("mdiZQV")) {
  SetCaption(QStringLiteral("ZQVE"));
  resize(1024, 720);
  const char* nombres[] = {"Guardar", "Agregar", "Eliminar", "Cancelar", "Cerrar"};
  const std::pair<Estado, const char*> estados[] = {
      {Estado::Normal, "Normal"}, {Estado::Sobre, "Sobre"}, {Estado::Presion, "Presion"}};
  for (const auto& [estado, sufijo] : estados)
    for (int c = 0; c < 5; ++c)
      imglistCMD.Add(QString::fromLatin1(nombres[c]) + QString::fromLatin1(sufijo),
                     Dibuja_Comando(c, estado));
  for (int h = 0; h < 6; ++h)
    imglstBarToolGrid.Add(QStringLiteral("Herramienta%1").arg(h + 1), Dibuja_Herramienta(h));
}

void mdiZQV::Form_Load() {
  auto* fondo = new frmFondo();
  fondo->SetLiberarAlDescargar(true);
  fondo->Show();
  if (QMdiSubWindow* sub = fondo->SubVentana()) {
    sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    sub->show();
  }
  SetFondo(*fondo);
  if (Vista_Estatal() &&
      zqv::sys::Existe_Archivo(QStringLiteral("\\Complementos\\Logo.ico"))) {
    if (!zqv::sys::Existe_Archivo(QStringLiteral("\\LogoZQVE.ico")))
      throw ErrorSistema::ArchivoNoEncontrado();
    SetIcon(QIcon(zqv::sys::Ruta_Aplicacion(QStringLiteral("\\LogoZQVE.ico"))));
  }
}

void mdiZQV::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
  // Asked before the frame's children go: a window that keeps unsaved edits keeps the frame, the
  // menu and every other window as they were.
  try {
    if (!Termina_Aplicacion()) Cancel = 1;
  } catch (...) {
    // The database would not close cleanly: the program still ends, and the reason is kept.
    Escribe_Bitacora(QString());
    zqv::ui::ServicioUI::Actual().Termina(1);
  }
}

}  // namespace zqv::core
