#include "backup/ArchivoZip.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace zqv::backup {

namespace {

// Larger entries are no backup of this program; the limit keeps a crafted archive from filling
// the disk.
constexpr quint64 kTamanoMaximo = quint64(2) * 1024 * 1024 * 1024;

quint16 U16(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); }
quint32 U32(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); }

// The entry's path inside the folder, or empty when it would leave it.
QString Ruta_Segura(const QString& carpeta, QString nombre) {
  nombre.replace(u'\\', u'/');
  if (nombre.isEmpty() || nombre.startsWith(u'/') || (nombre.size() > 1 && nombre.at(1) == u':')) return {};
  for (const QString& parte : nombre.split(u'/', Qt::SkipEmptyParts))
    if (parte == u"..") return {};
  const QString base = QDir(carpeta).absolutePath();
  const QString ruta = QDir::cleanPath(base + u'/' + nombre);
  if (!ruta.startsWith(base + u'/')) return {};
  return ruta;
}

bool Inflado(const QByteArray& datos, quint64 tamano, QByteArray* salida) {
  salida->resize(qsizetype(tamano));
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
  z.avail_in = uInt(datos.size());
  z.next_out = reinterpret_cast<Bytef*>(salida->data());
  z.avail_out = uInt(tamano);
  const int rc = inflate(&z, Z_FINISH);
  const bool ok = rc == Z_STREAM_END && z.total_out == tamano;
  inflateEnd(&z);
  return ok;
}

}  // namespace

bool Descomprime_Zip(const QString& archivo, const QString& carpeta, QString* error) {
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return falla(f.errorString());
  if (quint64(f.size()) > kTamanoMaximo)
    return falla(QStringLiteral("El archivo comprimido es demasiado grande."));
  const QByteArray zip = f.readAll();
  const QString danado = QStringLiteral("El archivo comprimido está dañado.");

  // The end record lies in the last 64 KiB (its comment is at most that long).
  qsizetype fin = -1;
  for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 65535; --i)
    if (U32(zip, i) == 0x06054b50) {
      fin = i;
      break;
    }
  if (fin < 0) return falla(danado);
  const quint16 entradas = U16(zip, fin + 10);
  qsizetype pos = U32(zip, fin + 16);
  for (int n = 0; n < entradas; ++n) {
    if (pos + 46 > zip.size() || U32(zip, pos) != 0x02014b50) return falla(danado);
    const quint16 banderas = U16(zip, pos + 8), metodo = U16(zip, pos + 10);
    const quint32 crc = U32(zip, pos + 16), comprimido = U32(zip, pos + 20), tamano = U32(zip, pos + 24);
    const quint16 largoNombre = U16(zip, pos + 28), largoExtra = U16(zip, pos + 30),
                  largoComentario = U16(zip, pos + 32);
    const quint32 local = U32(zip, pos + 42);
    if (pos + 46 + largoNombre > zip.size()) return falla(danado);
    const QString nombre = (banderas & 0x800) ? QString::fromUtf8(zip.mid(pos + 46, largoNombre))
                                              : QString::fromLatin1(zip.mid(pos + 46, largoNombre));
    pos += 46 + largoNombre + largoExtra + largoComentario;

    if (banderas & 1) return falla(QStringLiteral("El archivo comprimido está protegido con contraseña."));
    if (comprimido == 0xFFFFFFFFu || tamano == 0xFFFFFFFFu || tamano > kTamanoMaximo)
      return falla(QStringLiteral("El archivo comprimido es demasiado grande."));
    const QString ruta = Ruta_Segura(carpeta, nombre);
    if (ruta.isEmpty())
      return falla(QStringLiteral("El archivo comprimido contiene una ruta no permitida: %1").arg(nombre));
    if (nombre.endsWith(u'/') || nombre.endsWith(u'\\')) {
      QDir().mkpath(ruta);
      continue;
    }
    if (qsizetype(local) + 30 > zip.size() || U32(zip, local) != 0x04034b50) return falla(danado);
    const qsizetype datos = qsizetype(local) + 30 + U16(zip, local + 26) + U16(zip, local + 28);
    if (datos + qsizetype(comprimido) > zip.size()) return falla(danado);
    const QByteArray crudo = zip.mid(datos, comprimido);
    QByteArray contenido;
    if (metodo == 0) {
      if (comprimido != tamano) return falla(danado);
      contenido = crudo;
    } else if (metodo == 8) {
      if (!Inflado(crudo, tamano, &contenido)) return falla(danado);
    } else {
      return falla(QStringLiteral("El archivo comprimido usa un método de compresión no reconocido."));
    }
    if (crc32(0L, reinterpret_cast<const Bytef*>(contenido.constData()), uInt(contenido.size())) != crc)
      return falla(danado);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(contenido) != contenido.size())
      return falla(salida.errorString());
  }
  return true;
}

}  // namespace zqv::backup
