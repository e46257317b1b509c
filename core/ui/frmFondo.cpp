/*
 * Fills the window with one stretched picture, chosen when the form loads and afterwards only
 * refitted to the window's scaled size at each resize.
 */
#include "core/ui/frmFondo.h"

#include <QLinearGradient>
#include <QPainter>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/ui/FormasSeccion.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/Unidades.h"

namespace zqv::core {

frmFondo::frmFondo() : Forma(QStringLiteral("frmFondo"), true) {
  // At 15 twips per pixel (96 dpi) this is 9000 / 15 = 600 by 6750 / 15 = 450 pixels, the size at
  // which Imagen_Fondo_Propia draws.
  resize(zqv::ui::TwipsAPixeles(9000), zqv::ui::TwipsAPixeles(6750));
  imgLogo = new zqv::ui::Image(this, QStringLiteral("imgLogo"));
  imgLogo->SetStretch(true);
}

QPixmap frmFondo::Imagen_Fondo_Propia() {
  QPixmap imagen(600, 450);
  QPainter pintor(&imagen);
  QLinearGradient degradado(0, 0, 0, imagen.height());
  degradado.setColorAt(0, QColor(236, 242, 248));
  degradado.setColorAt(1, QColor(196, 214, 232));
  // A new QPixmap starts with undefined pixels; the gradient covers them all, so no fill is needed
  // first.
  pintor.fillRect(imagen.rect(), degradado);
  QFont letra = pintor.font();
  letra.setPointSize(48);
  letra.setBold(true);
  pintor.setFont(letra);
  pintor.setPen(QColor(120, 150, 185));
  pintor.drawText(imagen.rect(), Qt::AlignCenter, QStringLiteral("ZQVE"));
  return imagen;
}

void frmFondo::Form_Load() {
  Centra_Forma(*this);
  imgLogo->Move(0, 0, ScaleWidth(), ScaleHeight());
  const bool estatal = Vista_Estatal();
  imgLogo->SetPicture(estatal ? QPixmap(Ruta_Carpeta_Estatal(QStringLiteral("Logo_Edo.bmp")))
                              : Imagen_Fondo_Propia());
}

void frmFondo::Form_Resize() { imgLogo->Move(0, 0, ScaleWidth(), ScaleHeight()); }

}  // namespace zqv::core
