/*
 * Builds the heading of a registration page, a logo, three caption lines and a disabled year box,
 * and fills it for the federal or the state view. Crea_Cabecera_Registro only creates and places
 * the controls; Muestra_Cabecera_Registro later sets captions and logo, and can be called again
 * when the view changes, since both of its branches set every caption and the logo's stretch,
 * place and picture.
 */
#include "registration/CabeceraRegistro.h"

#include <QFont>
#include <QPainter>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "platform/ui/Graficos.h"
#include "platform/ui/TextBox.h"
#include "registration/PaginaRegistro.h"
#include "registration/frm_reg1.h"

namespace zqv::registro {

const QString kTextoVormelia = QStringLiteral("VORMELIA");
const QString kTextoEstablecimientos = QStringLiteral("PARA ESTABLECIMIENTOS INDUSTRIALES");
const QString kTextoFederal = QStringLiteral("JURISDICCIÓN FEDERAL");
const QString kTextoAnio = QStringLiteral("DURANTE EL AÑO");

ControlesCabecera Crea_Cabecera_Registro(zqv::ui::Frame* marco, const QString& nombreLogo) {
  ControlesCabecera c{};
  c.logo = new zqv::ui::Image(marco, nombreLogo);
  c.logo->Move(120, 180, 2295, 735);
  const int tops[3] = {180, 480, 810};
  // The three labels share one name and are told apart by their index. The last is narrower,
  // ending at 2640 + 5850 = 8490 twips where the others reach 9840.
  for (int i = 0; i < 3; ++i) {
    auto* l = new zqv::ui::Label(marco, QStringLiteral("lblCabecera"));
    l->SetIndex(i);
    l->Move(2640, tops[i], i == 2 ? 5850 : 7200, 255);
    QFont letra = l->font();
    letra.setBold(true);
    l->setFont(letra);
    l->SetAlignment(i == 2 ? 1 : 2);
    c.lineas[i] = l;
  }
  c.anio = Caja_Registro(marco, QStringLiteral("txtYear"), 4, 8580, 780, 720);
  c.anio->SetEnabled(false);
  return c;
}

// Draws the federal logo in code, so it needs no image file. Its 153 by 49 pixels are 2295 by 735
// twips at 15 a pixel, exactly the box the logo gets in the federal view.
QPixmap Logo_Federal() {
  QPixmap imagen(153, 49);
  imagen.fill(QColor(236, 244, 236));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(30, 100, 60), 2));
  p.setBrush(QColor(60, 140, 90));
  p.drawEllipse(QRectF(6, 8, 32, 32));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(14, 30), QPointF(22, 16));
  p.drawLine(QPointF(22, 16), QPointF(30, 30));
  QFont letra(QStringLiteral("Sans Serif"));
  letra.setPixelSize(17);
  letra.setBold(true);
  p.setFont(letra);
  p.setPen(QColor(30, 90, 55));
  // The text starts at x = 42, clear of the circle, which spans 6 to 38 before its outline.
  p.drawText(QRect(42, 0, 108, 49), Qt::AlignVCenter | Qt::AlignLeft, kTextoVormelia);
  return imagen;
}

void Muestra_Cabecera_Registro(const std::array<ui::Label*, 3>& cabecera, ui::Image* logo,
                               bool titulosPropios) {
  if (!frm_reg1::Vista_Estatal()) {
    cabecera[0]->SetCaption(kTextoVormelia);
    cabecera[1]->SetCaption(kTextoEstablecimientos + QStringLiteral(" DE"));
    cabecera[2]->SetCaption(kTextoFederal + QStringLiteral(" ") + kTextoAnio);
    // Stretch and size are set again here because the state view changes both.
    logo->SetStretch(true);
    logo->Move(120, 180, 2295, 735);
    logo->SetPicture(Logo_Federal());
    return;
  }
  // The other titles need both the caller's consent and state key 23; otherwise the state view
  // keeps the common ones.
  if (titulosPropios && core::G().gnClaveEstado == 23) {
    cabecera[0]->SetCaption(QStringLiteral("ORVANTIA"));
    cabecera[1]->SetCaption(QStringLiteral("PARA FUENTES FIJAS DE COMPETENCIA ESTATAL"));
  } else {
    cabecera[0]->SetCaption(kTextoVormelia);
    cabecera[1]->SetCaption(kTextoEstablecimientos);
  }
  cabecera[2]->SetCaption(kTextoAnio);
  // The box takes the picture's own size, so 100 by 40 pixels give 1500 by 600 twips. A file that
  // cannot be loaded gives a null pixmap, and the box shrinks to 0 by 0.
  const QPixmap imagen(core::Ruta_Carpeta_Estatal(QStringLiteral("Logo_Edo1.bmp")));
  logo->SetStretch(false);
  logo->Move(120, 120, ui::PixelesATwips(imagen.width()), ui::PixelesATwips(imagen.height()));
  logo->SetPicture(imagen);
}

}  // namespace zqv::registro
