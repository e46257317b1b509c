#pragma once
// Archives no honest tool writes, made in memory by the tests that must refuse them: every entry
// of the central directory points at one and the same packed kernel, so a few kilobytes claim
// gigabytes.
#include <zlib.h>

#include <QByteArray>
#include <QString>

namespace zqv::pruebas {

// `entradas` entries named "parte0", "parte1" …, each unpacking to `tamano` bytes: zeros, with
// one byte of 1 every `paso` bytes when `paso` is not 0 (so the kernel packs less tightly). Each
// entry declares `declarado` bytes unpacked, or its true size when that is 0.
inline QByteArray Bomba_Zip(int entradas, quint32 tamano, quint32 paso = 0, quint32 declarado = 0) {
  QByteArray datos(qsizetype(tamano), '\0');
  if (paso > 0)
    for (quint32 i = 0; i < tamano; i += paso) datos[qsizetype(i)] = 1;
  const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  QByteArray nucleo(qsizetype(deflateBound(&z, uLong(datos.size()))), Qt::Uninitialized);
  z.next_in = reinterpret_cast<Bytef*>(datos.data());
  z.avail_in = uInt(datos.size());
  z.next_out = reinterpret_cast<Bytef*>(nucleo.data());
  z.avail_out = uInt(nucleo.size());
  deflate(&z, Z_FINISH);
  nucleo.resize(qsizetype(z.total_out));
  deflateEnd(&z);
  datos.clear();
  datos.squeeze();

  auto pon16 = [](QByteArray* b, quint16 v) { b->append(char(v & 0xFF)).append(char(v >> 8)); };
  auto pon32 = [&](QByteArray* b, quint32 v) {
    pon16(b, quint16(v & 0xFFFF));
    pon16(b, quint16(v >> 16));
  };
  const quint32 dice = declarado ? declarado : tamano;
  auto cabecera = [&](QByteArray* b, bool central, const QByteArray& nombre) {
    pon32(b, central ? 0x02014b50 : 0x04034b50);
    if (central) pon16(b, 20);
    pon16(b, 20);
    pon16(b, 0);
    pon16(b, 8);
    pon16(b, 0);
    pon16(b, 0x21);
    pon32(b, crc);
    pon32(b, quint32(nucleo.size()));
    pon32(b, dice);
    pon16(b, quint16(nombre.size()));
    pon16(b, 0);
    if (central) {
      pon16(b, 0);
      pon16(b, 0);
      pon16(b, 0);
      pon32(b, 0);
      pon32(b, 0);  // every entry starts at the one local header
    }
    b->append(nombre);
  };
  QByteArray zip;
  cabecera(&zip, false, "parte0");
  zip.append(nucleo);
  QByteArray directorio;
  for (int i = 0; i < entradas; ++i) cabecera(&directorio, true, "parte" + QByteArray::number(i));
  const quint32 inicio = quint32(zip.size());
  zip.append(directorio);
  pon32(&zip, 0x06054b50);
  pon16(&zip, 0);
  pon16(&zip, 0);
  pon16(&zip, quint16(entradas));
  pon16(&zip, quint16(entradas));
  pon32(&zip, quint32(directorio.size()));
  pon32(&zip, inicio);
  pon16(&zip, 0);
  return zip;
}

}  // namespace zqv::pruebas
