#include "report/ArchivosEntrega.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "platform/db/Recordset.h"
#include "platform/sys/CarpetaAplicacion.h"
#include "platform/sys/EscrituraArchivo.h"

namespace zqv::report {

namespace {

bool Hay_Fila(db::Database& base, const QString& sql, const QVariantList& valores) {
  auto rs = base.OpenRecordset(sql, valores, db::dbOpenSnapshot);
  return !rs.Eof();
}

QByteArray Tipo_Imagen(const QString& ruta) {
  const QString ext = QFileInfo(ruta).suffix().toLower();
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return "image/jpeg";
  if (ext == QLatin1String("png")) return "image/png";
  if (ext == QLatin1String("gif")) return "image/gif";
  if (ext == QLatin1String("bmp")) return "image/bmp";
  if (ext == QLatin1String("svg")) return "image/svg+xml";
  return "application/octet-stream";
}

// The number and description of a delivery file that could not be written, in the program's
// words; Qt's own texts would name the side file and speak English.
QString Error_Escritura(const QString& destino) {
  const QFileInfo archivo(destino);
  const QFileInfo carpeta(archivo.absolutePath());
  if (!carpeta.isDir())
    return QStringLiteral("76: No se encontró la carpeta %1 para escribir el archivo %2")
        .arg(QDir::toNativeSeparators(archivo.absolutePath()), archivo.fileName());
  if (!carpeta.isWritable() || (archivo.exists() && !archivo.isWritable()))
    return QStringLiteral("70: Permiso denegado para escribir el archivo %1")
        .arg(QDir::toNativeSeparators(archivo.absoluteFilePath()));
  return QStringLiteral("75: Error de acceso a la ruta o el archivo %1")
      .arg(QDir::toNativeSeparators(archivo.absoluteFilePath()));
}

}  // namespace

bool Incrusta_Imagenes(const QString& ruta, QString* error) {
  QFile entrada(ruta);
  if (!entrada.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("No se pudo leer %1").arg(QDir::toNativeSeparators(ruta));
    return false;
  }
  // The document is single-byte text and the links are plain ASCII, so Latin-1 keeps every byte.
  const QString texto = QString::fromLatin1(entrada.readAll());
  entrada.close();
  static const QRegularExpression kEnlace(QStringLiteral("src=(['\"])(file:[^'\"]*)\\1"));
  QString salida;
  salida.reserve(texto.size());
  qsizetype desde = 0;
  for (auto it = kEnlace.globalMatch(texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString enlace = m.captured(2);
    enlace.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QFile imagen(QUrl(enlace).toLocalFile());
    if (!imagen.open(QIODevice::ReadOnly)) continue;
    const QByteArray datos =
        "data:" + Tipo_Imagen(imagen.fileName()) + ";base64," + imagen.readAll().toBase64();
    salida += QStringView(texto).mid(desde, m.capturedStart(2) - desde);
    salida += QString::fromLatin1(datos);
    desde = m.capturedEnd(2);
  }
  salida += QStringView(texto).mid(desde);
  if (sys::Escribe_Archivo(ruta, salida.toLatin1()) != 0) {
    if (error) *error = QStringLiteral("No se pudo escribir %1").arg(QDir::toNativeSeparators(ruta));
    return false;
  }
  return true;
}

QString Falta_Contacto(db::Database& base, const QString& nra, int anio) {
  // Each refusal also says where the missing datum is captured: the delivery form cannot take it.
  auto donde = [](const QString& captura, const QString& lugar) {
    return QStringLiteral("\r\n") + captura +
           QStringLiteral(" en Datos de Registro 2/3 (menú «Datos de Registro», entrada «Dirección»), ") +
           lugar;
  };
  const QVariantList v{nra, QString::number(anio)};
  if (!Hay_Fila(base,
                QStringLiteral("SELECT ident_pgral FROM DIRECCION WHERE ident_pgral = ? AND ctcd_anio = ?"),
                v))
    return QStringLiteral("No se podrá generar el respaldo debido a que no se ha ingresado una dirección") +
           donde(QStringLiteral("Captúrela"),
                 QStringLiteral("en «10) DOMICILIO DEL ESTABLECIMIENTO», y pulse Guardar."));
  if (!Hay_Fila(base,
                QStringLiteral(
                    "SELECT ident_pgral FROM TELEFONO WHERE COALESCE(tipo_telefono, '') NOT IN ('04', '05') "
                    "AND ident_pgral = ? AND ctcd_anio = ?"),
                v))
    return QStringLiteral("No se podrá generar el respaldo debido a que no se ha ingresado un teléfono") +
           donde(QStringLiteral("Captúrelo"),
                 QStringLiteral("con el botón «...» junto a «Teléfonos (incluir clave de larga "
                                "distancia)» del domicilio del establecimiento."));
  if (!Hay_Fila(base,
                QStringLiteral(
                    "SELECT ident_pgral FROM CORREO_ELECTRONICO WHERE ident_pgral = ? AND ctcd_anio = ?"),
                v))
    return QStringLiteral(
               "No se podrá generar el respaldo debido a que no se ha ingresado un correo electrónico") +
           donde(QStringLiteral("Captúrelo"),
                 QStringLiteral("con el botón «...» junto a «Correo electrónico:» del domicilio "
                                "del establecimiento."));
  return QString();
}

bool Es_Nombre_Base_Valido(const QString& nombreBase) {
  const QString n = nombreBase.trimmed();
  return !n.isEmpty() && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) &&
         n != QLatin1String("..") && n != QLatin1String(".");
}

QString Revisa_Ruta_Entrega(const QString& carpeta, const QString& nombreBase) {
  const QString limpia = QDir::cleanPath(carpeta);
  if (limpia.compare(QDir::cleanPath(sys::Carpeta_Aplicacion()), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Seleccione otra ruta para sus archivos");
  const QDir dir(limpia);
  if (QFileInfo::exists(dir.filePath(nombreBase + QStringLiteral(".zqv"))))
    return QStringLiteral(
        "El respaldo electrónico ya existe en ésta ruta, cambie de nombre o elimine el archivo antes de "
        "continuar ");
  for (const QString& archivo : {nombreBase + QStringLiteral(".htm"),
                                 QStringLiteral("Oficio_") + nombreBase + QStringLiteral(".htm")}) {
    const QString ruta = dir.filePath(archivo);
    if (QFileInfo::exists(ruta))
      return QStringLiteral("El documento ") + QDir::toNativeSeparators(ruta) +
             QStringLiteral(
                 " ya existe en ésta ruta, cambie de nombre o elimine el archivo antes de continuar");
  }
  return QString();
}

QStringList Nombres_Entrega(const QString& nombreBase) {
  return {nombreBase + QStringLiteral(".zqv"), nombreBase + QStringLiteral(".htm"),
          QStringLiteral("Oficio_") + nombreBase + QStringLiteral(".htm")};
}

void Borra_Lados_Entrega(const QString& carpeta, const QString& nombreBase) {
  const QDir dir(carpeta);
  for (const QString& nombre : Nombres_Entrega(nombreBase))
    QFile::remove(sys::Ruta_Lado(dir.filePath(nombre)));
}

bool Prepara_Archivo(const QString& origen, sys::ArchivoNuevo& destino, QString* error,
                     db::FallaArchivo* falla) {
  if (falla) *falla = db::FallaArchivo::Ninguna;
  if (!QFile::exists(origen)) {
    if (error)
      *error = QStringLiteral("53: No se encontró el archivo %1").arg(QDir::toNativeSeparators(origen));
    return false;
  }
  bool alLeer = false;
  const int e = sys::Copia_Archivo(origen, destino, false, &alLeer);
  // What was composed for the delivery has no use of its own once copied, nor after a failure:
  // the delivery is made again from the stored report.
  QFile::remove(origen);
  if (e == 0) return true;
  if (alLeer) {
    if (error)
      *error = QStringLiteral("57: No se pudo leer el archivo %1").arg(QDir::toNativeSeparators(origen));
    return false;
  }
  if (falla) *falla = db::FallaDe(sys::Motivo_De_Error(e));
  if (error) *error = Error_Escritura(destino.Ruta());
  return false;
}

}  // namespace zqv::report
