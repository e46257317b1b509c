#include "platform/sys/Zip.h"

#include <zlib.h>

#include <QtEndian>

namespace zqv::sys {

namespace {

quint16 U16(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); }
quint32 U32(const QByteArray& b, qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); }

void Pon16(QByteArray* b, quint16 v) {
  char c[2];
  qToLittleEndian<quint16>(v, c);
  b->append(c, 2);
}
void Pon32(QByteArray* b, quint32 v) {
  char c[4];
  qToLittleEndian<quint32>(v, c);
  b->append(c, 4);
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

QByteArray Desinflado(const QByteArray& datos) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  QByteArray salida(qsizetype(deflateBound(&z, uLong(datos.size()))), Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
  z.avail_in = uInt(datos.size());
  z.next_out = reinterpret_cast<Bytef*>(salida.data());
  z.avail_out = uInt(salida.size());
  deflate(&z, Z_FINISH);
  salida.resize(qsizetype(z.total_out));
  deflateEnd(&z);
  return salida;
}

quint32 Crc(const QByteArray& datos) {
  return quint32(crc32(0L, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
}

}  // namespace

bool Parece_Zip(const QByteArray& datos) {
  return datos.size() >= 4 && (U32(datos, 0) == 0x04034b50 || U32(datos, 0) == 0x06054b50);
}

bool Lee_Zip(const QByteArray& zip, std::vector<EntradaZip>* entradas, QString* error) {
  auto falla = [&](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  const QString danado = QStringLiteral("El archivo comprimido está dañado.");
  const QString grande = QStringLiteral("El archivo comprimido es demasiado grande.");
  if (quint64(zip.size()) > kTamanoMaximoZip) return falla(grande);

  // The end record lies in the last 64 KiB (its comment is at most that long).
  qsizetype fin = -1;
  for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 65535; --i)
    if (U32(zip, i) == 0x06054b50) {
      fin = i;
      break;
    }
  if (fin < 0) return falla(danado);
  const quint16 total = U16(zip, fin + 10);
  qsizetype pos = U32(zip, fin + 16);
  entradas->clear();
  entradas->reserve(total);
  for (int n = 0; n < total; ++n) {
    if (pos < 0 || pos + 46 > zip.size() || U32(zip, pos) != 0x02014b50) return falla(danado);
    const quint16 banderas = U16(zip, pos + 8), metodo = U16(zip, pos + 10);
    const quint32 crc = U32(zip, pos + 16), comprimido = U32(zip, pos + 20), tamano = U32(zip, pos + 24);
    const quint16 largoNombre = U16(zip, pos + 28), largoExtra = U16(zip, pos + 30),
                  largoComentario = U16(zip, pos + 32);
    const quint32 local = U32(zip, pos + 42);
    if (pos + 46 + largoNombre > zip.size()) return falla(danado);
    EntradaZip entrada;
    entrada.nombre = (banderas & 0x800) ? QString::fromUtf8(zip.mid(pos + 46, largoNombre))
                                        : QString::fromLatin1(zip.mid(pos + 46, largoNombre));
    pos += 46 + largoNombre + largoExtra + largoComentario;

    if (banderas & 1) return falla(QStringLiteral("El archivo comprimido está protegido con contraseña."));
    if (comprimido == 0xFFFFFFFFu || tamano == 0xFFFFFFFFu || tamano > kTamanoMaximoZip) return falla(grande);
    if (entrada.nombre.endsWith(u'/') || entrada.nombre.endsWith(u'\\')) {
      entradas->push_back(std::move(entrada));
      continue;
    }
    if (qsizetype(local) + 30 > zip.size() || U32(zip, local) != 0x04034b50) return falla(danado);
    const qsizetype datos = qsizetype(local) + 30 + U16(zip, local + 26) + U16(zip, local + 28);
    if (datos + qsizetype(comprimido) > zip.size()) return falla(danado);
    const QByteArray crudo = zip.mid(datos, comprimido);
    if (metodo == 0) {
      if (comprimido != tamano) return falla(danado);
      entrada.datos = crudo;
    } else if (metodo == 8) {
      if (!Inflado(crudo, tamano, &entrada.datos)) return falla(danado);
    } else {
      return falla(QStringLiteral("El archivo comprimido usa un método de compresión no reconocido."));
    }
    if (Crc(entrada.datos) != crc) return falla(danado);
    entradas->push_back(std::move(entrada));
  }
  return true;
}

QByteArray Escribe_Zip(const std::vector<EntradaZip>& entradas) {
  QByteArray zip, central;
  for (const EntradaZip& e : entradas) {
    const QByteArray nombre = e.nombre.toUtf8();
    const QByteArray comprimido = Desinflado(e.datos);
    const quint32 crc = Crc(e.datos);
    const quint32 local = quint32(zip.size());
    // A fixed date (1 January 1980) keeps two writes of the same contents byte for byte equal.
    auto cabecera = [&](QByteArray* b, bool esCentral) {
      Pon32(b, esCentral ? 0x02014b50 : 0x04034b50);
      if (esCentral) Pon16(b, 20);
      Pon16(b, 20);
      Pon16(b, 0x800);
      Pon16(b, 8);
      Pon16(b, 0);
      Pon16(b, 0x21);
      Pon32(b, crc);
      Pon32(b, quint32(comprimido.size()));
      Pon32(b, quint32(e.datos.size()));
      Pon16(b, quint16(nombre.size()));
      Pon16(b, 0);
      if (esCentral) {
        Pon16(b, 0);
        Pon16(b, 0);
        Pon16(b, 0);
        Pon32(b, 0);
        Pon32(b, local);
      }
      b->append(nombre);
    };
    cabecera(&zip, false);
    zip.append(comprimido);
    cabecera(&central, true);
  }
  const quint32 inicio = quint32(zip.size());
  zip.append(central);
  Pon32(&zip, 0x06054b50);
  Pon16(&zip, 0);
  Pon16(&zip, 0);
  Pon16(&zip, quint16(entradas.size()));
  Pon16(&zip, quint16(entradas.size()));
  Pon32(&zip, quint32(central.size()));
  Pon32(&zip, inicio);
  Pon16(&zip, 0);
  return zip;
}

}  // namespace zqv::sys
