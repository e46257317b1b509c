/*
 * Converts text between Windows-1252 bytes and QString, checks whether bytes really are such text,
 * and reads and writes whole files in it. Decoding and encoding share one table for 0x80..0x9F,
 * which is what lets each byte come back unchanged after a round trip. The check hands its c1 flag
 * to the decoder, which can then skip the second pass. One UTF-8 sequence reader serves both the
 * check and the direct conversion from UTF-8. The file functions sit on top and go through the
 * same decoder and encoder.
 */
#include "platform/sys/Texto1252.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zqv::sys {

namespace {

// Characters of the bytes 0x80..0x9F; the unassigned ones keep their own number.
constexpr std::array<char16_t, 32> kTabla80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The table is searched backwards, from character to position: U+20AC is found at index 0 and
// gives 0x80. The unassigned bytes stand in the table as themselves, so U+0081 gives 0x81 again,
// while U+0080, which is not in it, gives '?'.
char Byte_De(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kTabla80.size(); ++i)
    if (kTabla80[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString Decodifica_1252(const QByteArray& bytes) { return Decodifica_1252(bytes.constData(), bytes.size()); }

QString Decodifica_1252(const char* datos, qsizetype n) {
  const auto* p = reinterpret_cast<const unsigned char*>(datos);
  bool c1 = false;
  // Bytes under 0x80 wrap round to huge unsigned values, so one comparison tests both ends of the
  // range.
  for (qsizetype i = 0; i < n; ++i) c1 |= unsigned(p[i] - 0x80) < 0x20u;
  return Decodifica_1252(datos, n, c1);
}

// The caller answers for `c1`: with a wrong false, 0x80 stays U+0080 instead of becoming the euro
// sign.
QString Decodifica_1252(const char* datos, qsizetype n, bool c1) {
  // The code page is Latin-1 but for the bytes 0x80..0x9F: the fast conversion first, then
  // those few characters put right.
  QString texto = QString::fromLatin1(datos, n);
  const auto* p = reinterpret_cast<const unsigned char*>(datos);
  if (!c1) return texto;
  QChar* destino = texto.data();
  // Latin-1 gives one QChar per byte, so the same index serves both sides.
  for (qsizetype i = 0; i < n; ++i)
    if (p[i] >= 0x80 && p[i] <= 0x9F) destino[i] = QChar(kTabla80[p[i] - 0x80]);
  return texto;
}

namespace {

// Length of the well-formed UTF-8 sequence at p (more than one byte), or 0.
qsizetype Secuencia_Utf8(const unsigned char* p, qsizetype resto) {
  const unsigned char b = p[0];
  qsizetype largo = 0;
  // Only the second byte has a range that depends on the first. The narrower ones refuse overlong
  // forms (E0, F0), surrogates (ED) and numbers above U+10FFFF (F4).
  unsigned char min = 0x80, max = 0xBF;
  if (b >= 0xC2 && b <= 0xDF)
    largo = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    largo = 3;
    if (b == 0xE0) min = 0xA0;
    if (b == 0xED) max = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    largo = 4;
    if (b == 0xF0) min = 0x90;
    if (b == 0xF4) max = 0x8F;
  } else {
    return 0;
  }
  // The length is compared first, so a sequence cut off at the end is refused before p[1] is read.
  if (resto < largo || p[1] < min || p[1] > max) return 0;
  for (qsizetype k = 2; k < largo; ++k)
    if (p[k] < 0x80 || p[k] > 0xBF) return 0;
  return largo;
}

// True only when the whole buffer is well formed and at least one sequence is multibyte. C3 B1
// passes; F1 61 fails, since F1 asks for three continuation bytes; plain ASCII gives false.
bool Es_Utf8_Multibyte(const unsigned char* p, qsizetype n) {
  bool multibyte = false;
  for (qsizetype i = 0; i < n;) {
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    const qsizetype largo = Secuencia_Utf8(p + i, n - i);
    if (largo == 0) return false;
    multibyte = true;
    i += largo;
  }
  return multibyte;
}

}  // namespace

RevisionTexto1252 Revisa_Texto_1252(const char* datos, qsizetype n) {
  const auto* p = reinterpret_cast<const unsigned char*>(datos);
  RevisionTexto1252 r;
  bool alto = false, c1 = false;
  const auto mira = [&](unsigned char b) {
    if (b >= 0x20 && b != 0x7F) return;
    if (b == '\t' || b == '\n' || b == '\r') return;
    // Only the first refused byte is kept. The assignment also puts r.c1 back to its default, so
    // its real value must be stored after the loops.
    if (r.falla == RevisionTexto1252::Ninguna) r = {RevisionTexto1252::Control, b};
  };
  // A restore reads every line of the file through here: whole blocks are looked at, and one
  // looked into byte by byte only when it holds a byte below 0x20 or DEL.
  qsizetype i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= n; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // As signed bytes, 0x00..0x1F are 0..31 and 0x80..0x9F the ones below -96.
    const __m128i control =
        _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(-1)), _mm_cmplt_epi8(x, _mm_set1_epi8(0x20))),
                     _mm_cmpeq_epi8(x, _mm_set1_epi8(0x7F)));
    // The mask also marks tab and line ends; `mira` decides which of the marked bytes are refused.
    if (_mm_movemask_epi8(control) != 0)
      for (qsizetype k = 0; k < 16; ++k) mira(p[i + k]);
    if (_mm_movemask_epi8(x) != 0) {
      alto = true;
      c1 = c1 || _mm_movemask_epi8(_mm_cmplt_epi8(x, _mm_set1_epi8(char(-96)))) != 0;
    }
  }
#endif
  constexpr quint64 kUnos = 0x0101010101010101ULL, kAltos = 0x8080808080808080ULL;
  for (; i + 8 <= n; i += 8) {
    quint64 x;
    std::memcpy(&x, p + i, 8);
    // A high bit stays set when some byte is below 0x20. A borrow may mark a neighbour as well,
    // but only beside a real one, so this is good for a yes or no and not for the position.
    const quint64 bajos = (x - 0x20 * kUnos) & ~x & kAltos;
    // The XOR turns DEL into zero, and the next line looks for a zero byte.
    const quint64 y = x ^ (0x7F * kUnos);
    const quint64 borrados = (y - kUnos) & ~y & kAltos;
    if (bajos | borrados)
      for (qsizetype k = 0; k < 8; ++k) mira(p[i + k]);
    if ((x & kAltos) != 0) {
      alto = true;
      for (qsizetype k = 0; k < 8; ++k) c1 = c1 || unsigned(p[i + k] - 0x80) < 0x20u;
    }
  }
  for (; i < n; ++i) {
    alto = alto || p[i] >= 0x80;
    c1 = c1 || unsigned(p[i] - 0x80) < 0x20u;
    mira(p[i]);
  }
  // The five unassigned bytes lie among 0x80..0x9F, which text rarely holds at all.
  r.c1 = c1;
  if (!alto) return r;
  // UTF-8 wins over a control byte already noted: C3 B1 00 is reported as Utf8, not as Control.
  if (Es_Utf8_Multibyte(p, n)) return {RevisionTexto1252::Utf8, 0, r.c1};
  if (r.falla != RevisionTexto1252::Ninguna || !r.c1) return r;
  for (qsizetype k = 0; k < n; ++k) {
    const unsigned char b = p[k];
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
      return {RevisionTexto1252::SinAsignar, b, true};
  }
  return r;
}

namespace {

// Nothing here empties `sinCodigo`, so one string can gather the characters of several texts.
void Anota_Sin_Codigo(char32_t c, QString* sinCodigo) {
  const QString caracter = QString::fromUcs4(&c, 1);
  if (!sinCodigo->contains(caracter)) sinCodigo->append(caracter);
}

}  // namespace

QByteArray Codifica_1252(const QString& texto, QString* sinCodigo) {
  QByteArray bytes;
  Agrega_1252(bytes, texto, sinCodigo);
  return bytes;
}

void Agrega_1252(QByteArray& destino, QStringView texto, QString* sinCodigo) {
  destino.reserve(destino.size() + texto.size());
  // In UCS-4 a surrogate pair is a single element, which is why it gives one '?' and not two.
  for (char32_t c : texto.toUcs4()) {
    const char b = Byte_De(c);
    // A question mark of the text itself encodes to the same byte and must not be reported as
    // lost.
    if (sinCodigo && b == '?' && c != U'?') Anota_Sin_Codigo(c, sinCodigo);
    destino.append(b);
  }
}

// When nullptr comes back, the part before the bad sequence has already been written at `destino`;
// the caller must not use it.
char* Escribe_Utf8_1252(char* destino, const char* datos, qsizetype n, QString* sinCodigo) {
  const auto* p = reinterpret_cast<const unsigned char*>(datos);
  qsizetype i = 0;
  while (i < n) {
    // Plain ASCII, which most texts are whole, is its own code.
    if (p[i] < 0x80) {
      *destino++ = char(p[i++]);
      continue;
    }
    // The letters of Latin-1 (accents, ñ), the most common by far, are their own number.
    if ((p[i] == 0xC2 || p[i] == 0xC3) && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
      // C3 B1 gives (3 << 6) | 0x31 = 0xF1, the ñ. Results under 0xA0 go on to the general path,
      // because they need the table.
      const unsigned c = ((p[i] & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
      if (c >= 0xA0) {
        *destino++ = char(c);
        i += 2;
        continue;
      }
    }
    const qsizetype largo = Secuencia_Utf8(p + i, n - i);
    if (largo == 0) return nullptr;
    // The mask drops the length bits of the first byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. E2 82 AC becomes 0x20AC, then byte 0x80.
    char32_t c = p[i] & (0xFF >> (largo + 1));
    for (qsizetype k = 1; k < largo; ++k) c = (c << 6) | (p[i + k] & 0x3F);
    const char b = Byte_De(c);
    // No test for a real '?' is needed: a multibyte sequence never encodes one.
    if (sinCodigo && b == '?') Anota_Sin_Codigo(c, sinCodigo);
    *destino++ = b;
    i += largo;
  }
  return destino;
}

// "a\r\n\rb" gives "a", "" and "b": the CR LF pair counts once and the lone CR ends an empty line.
// Empty text gives no lines.
QStringList Divide_Lineas(const QString& texto) {
  QStringList lineas;
  qsizetype inicio = 0;
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = texto[i];
    if (c != u'\r' && c != u'\n') continue;
    lineas.append(texto.mid(inicio, i - inicio));
    if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n') ++i;
    inicio = i + 1;
  }
  if (inicio < n) lineas.append(texto.mid(inicio));
  return lineas;
}

bool Lee_Archivo_1252(const QString& ruta, QString* texto, QString* error) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    if (error) *error = archivo.errorString();
    return false;
  }
  const QByteArray bytes = archivo.readAll();
  // readAll has no failure value of its own and may return part of the file, so the device's error
  // is what tells.
  if (archivo.error() != QFileDevice::NoError) {
    if (error) *error = archivo.errorString();
    return false;
  }
  if (texto) *texto = Decodifica_1252(bytes);
  return true;
}

bool Lee_Lineas_1252(const QString& ruta, QStringList* lineas, QString* error) {
  QString texto;
  if (!Lee_Archivo_1252(ruta, &texto, error)) return false;
  if (lineas) *lineas = Divide_Lineas(texto);
  return true;
}

bool Escribe_Archivo_1252(const QString& ruta, const QString& texto, QString* error) {
  QSaveFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) {
    if (error) *error = archivo.errorString();
    return false;
  }
  const QByteArray bytes = Codifica_1252(texto);
  // Returning without a successful commit leaves the target alone; QSaveFile drops its temporary
  // file.
  if (archivo.write(bytes) != bytes.size() || !archivo.commit()) {
    if (error) *error = archivo.errorString();
    return false;
  }
  return true;
}

bool Agrega_Archivo_1252(const QString& ruta, const QString& texto, QString* error) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
    if (error) *error = archivo.errorString();
    return false;
  }
  const QByteArray bytes = Codifica_1252(texto);
  // The flush brings a failure of the buffered write out here, where it can still be reported; the
  // closing destructor could not return it.
  if (archivo.write(bytes) != bytes.size() || !archivo.flush()) {
    if (error) *error = archivo.errorString();
    return false;
  }
  return true;
}

}  // namespace zqv::sys
