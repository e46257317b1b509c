/*
 * Chooses picture files by state code and loads them as pixmaps. Imagen_Boton builds a file name
 * and, when that file exists, hands its full path to Carga_Imagen; otherwise it takes the face
 * that Bitmap_Catalogo draws. Nothing is cached here, so each call looks at the disk again.
 */
#include "catalogue/AspectoEstatal.h"

#include <QFileInfo>

#include "catalogue/ImagenesCatalogo.h"
#include "core/ErrorSistema.h"
#include "platform/sys/CarpetaAplicacion.h"

namespace zqv::catalogo {

std::array<ImagenJurisdiccion, 4> Imagenes_Jurisdiccion(int claveEstado) {
  const bool alterna = claveEstado == kClaveEstadoAlterna;
  const QString sufijo = alterna ? QStringLiteral("_Sarvidena.bmp") : QStringLiteral(".bmp");
  return {{
      {QStringLiteral("Federal1"), QStringLiteral("\\Complementos\\Federal1.bmp")},
      {QStringLiteral("Estatal1"), QStringLiteral("\\Complementos\\Estatal1") + sufijo},
      {QStringLiteral("Federal2"), QStringLiteral("\\Complementos\\Federal2.bmp")},
      {QStringLiteral("Estatal2"), QStringLiteral("\\Complementos\\Estatal2") + sufijo},
  }};
}

QString Archivo_Imagen_Boton(int k, int claveEstado) {
  const int cifras = claveEstado == kClaveEstadoAlterna ? 3 : 4;
  return QStringLiteral("\\Complementos\\Inicio%1.bmp").arg(k, cifras, 10, QLatin1Char('0'));
}

QPixmap Carga_Imagen(const QString& ruta) {
  // Tested apart from the decoding because a null pixmap alone could not tell a missing file from
  // an unreadable one.
  if (!QFileInfo(ruta).isFile()) throw core::ErrorSistema::ArchivoNoEncontrado();
  QPixmap imagen(ruta);
  if (imagen.isNull()) throw core::ErrorSistema(481, QStringLiteral("Imagen no válida: ") + ruta);
  return imagen;
}

QPixmap Imagen_Boton(int k, int claveEstado) {
  const QString archivo = Archivo_Imagen_Boton(k, claveEstado);
  // The fallback covers a missing file; one that exists but cannot be decoded raises 481 instead.
  if (zqv::sys::Existe_Archivo(archivo)) return Carga_Imagen(zqv::sys::Ruta_Aplicacion(archivo));
  return Bitmap_Catalogo(220 + k);
}

}  // namespace zqv::catalogo
