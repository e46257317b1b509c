#include "report/ArchivosEntrega.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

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
  sys::ArchivoNuevo nuevo(ruta);
  if (!nuevo.open(QIODevice::WriteOnly)) {
    if (error) *error = QStringLiteral("No se pudo escribir %1").arg(QDir::toNativeSeparators(ruta));
    return false;
  }
  // The page may run to gigabytes: it goes through a block at a time, and a picture through in
  // pieces, so the memory held stays a few blocks whatever the page or its pictures.
  constexpr qint64 kBloque = qint64(1) << 20;
  // A link longer than this names no file a system can open: past it the text is not a link.
  constexpr qsizetype kEnlaceMaximo = 64 * 1024;
  // Three bytes of the picture are four of its Base64: whole triples keep the pieces joinable.
  constexpr qint64 kPiezaImagen = 3 * 16 * 1024;
  bool escrito = true;
  QString fallaLectura;
  const auto escribe = [&](const char* datos, qsizetype largo) {
    if (escrito && largo > 0 && nuevo.write(datos, largo) != largo) escrito = false;
  };
  // The picture a link names as a data URL, or false when its file cannot be opened (the link
  // then stays as it was).
  const auto incrusta = [&](const QByteArray& enlace) {
    // The links are plain ASCII, so Latin-1 keeps every byte.
    QString url = QString::fromLatin1(enlace);
    url.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QFile imagen(QUrl(url).toLocalFile());
    if (!imagen.open(QIODevice::ReadOnly)) return false;
    const QByteArray inicio = "data:" + Tipo_Imagen(imagen.fileName()) + ";base64,";
    escribe(inicio.constData(), inicio.size());
    for (;;) {
      const QByteArray pieza = imagen.read(kPiezaImagen);
      if (pieza.isEmpty()) {
        if (imagen.error() != QFileDevice::NoError) fallaLectura = imagen.fileName();
        break;
      }
      const QByteArray base64 = pieza.toBase64();
      escribe(base64.constData(), base64.size());
      if (pieza.size() < kPiezaImagen && imagen.atEnd()) break;
    }
    return true;
  };

  QByteArray bloque;
  qsizetype desde = 0;  // what of the block is not yet written
  bool fin = false;
  // The block's written part dropped and the next block read after the rest.
  const auto sigue = [&] {
    bloque.remove(0, desde);
    desde = 0;
    const QByteArray leido = entrada.read(kBloque);
    if (leido.isEmpty()) {
      fin = true;
      if (entrada.error() != QFileDevice::NoError) fallaLectura = ruta;
    }
    bloque += leido;
  };
  static const QByteArray kAtributo = QByteArrayLiteral("src=");
  static const QByteArray kEsquema = QByteArrayLiteral("file:");
  sigue();
  while (escrito && fallaLectura.isEmpty()) {
    const qsizetype src = bloque.indexOf(kAtributo, desde);
    if (src < 0) {
      // The block's last bytes may begin an attribute that the next block ends.
      const qsizetype queda = fin ? 0 : std::min<qsizetype>(kAtributo.size() - 1, bloque.size() - desde);
      escribe(bloque.constData() + desde, bloque.size() - desde - queda);
      desde = bloque.size() - queda;
      if (fin) break;
      sigue();
      continue;
    }
    escribe(bloque.constData() + desde, src - desde);
    desde = src;
    // src= and a quote, "file:", the link up to the first quote, and that quote the same.
    const qsizetype comilla = src + kAtributo.size();
    const qsizetype enlace = comilla + 1;
    if (bloque.size() < enlace + kEsquema.size() && !fin) {
      sigue();
      continue;
    }
    bool esEnlace = false;
    qsizetype cierre = -1;
    if (comilla < bloque.size() && (bloque[comilla] == '\'' || bloque[comilla] == '"') &&
        bloque.mid(enlace, kEsquema.size()) == kEsquema) {
      for (qsizetype i = enlace + kEsquema.size(); i < bloque.size(); ++i)
        if (bloque[i] == '\'' || bloque[i] == '"') {
          cierre = i;
          break;
        }
      if (cierre < 0 && !fin && bloque.size() - src < kEnlaceMaximo) {
        sigue();
        continue;
      }
      esEnlace = cierre >= 0 && bloque[cierre] == bloque[comilla];
    }
    if (!esEnlace) {
      escribe(bloque.constData() + src, kAtributo.size());
      desde = comilla;
      continue;
    }
    escribe(bloque.constData() + src, enlace - src);
    const QByteArray texto = bloque.mid(enlace, cierre - enlace);
    if (!incrusta(texto)) escribe(texto.constData(), texto.size());
    desde = cierre;
  }
  if (!fallaLectura.isEmpty()) {
    nuevo.Descarta();
    if (error) *error = QStringLiteral("No se pudo leer %1").arg(QDir::toNativeSeparators(fallaLectura));
    return false;
  }
  if (!escrito || !nuevo.Confirma()) {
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
