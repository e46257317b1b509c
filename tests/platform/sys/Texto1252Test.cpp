/*
 * Checks the conversion between QString and code page 1252, and the file helpers built on it for
 * whole texts, lines and appending. Expected bytes are written as hex escapes, so the results do
 * not depend on the encoder being tested. The review function is tested apart: it tells text of
 * the code page from UTF-8, unassigned bytes and control characters.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/sys/Texto1252.h"

namespace zqv::sys {
namespace {

TEST(Texto1252, IdaYVueltaPorArchivo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("t.txt"));
  const QString texto = QStringLiteral("Año Ñandú ¿");
  ASSERT_TRUE(Escribe_Archivo_1252(ruta, texto));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The literal is split because a hex escape takes every hex digit that follows; without the
  // break, the "a" of "and" would join D1.
  EXPECT_EQ(f.readAll(), QByteArray("A\xF1o \xD1"
                                    "and\xFA \xBF"));
  QString leido;
  ASSERT_TRUE(Lee_Archivo_1252(ruta, &leido));
  EXPECT_EQ(leido, texto);
}

TEST(Texto1252, RevisionDeTextoDelCodigo) {
  using R = RevisionTexto1252;
  struct Caso {
    QByteArray bytes;
    R::Falla falla;
    unsigned char byte;
  };
  // UTF-8 is decided before unassigned bytes: the case starting C5 81 holds 81, yet it is reported
  // as Utf8 with byte 0. For the other faults the byte is the offending one.
  const Caso casos[] = {
      // Spanish text of the code page, with tab and line breaks, is text; so are pairs of
      // accented letters that UTF-8 would not accept.
      {"Pe\xF1"
       "a, \xC1rbol\t\xBFS\xED?\r\n\x80 \x9F",
       R::Ninguna, 0},
      {"\xC1\xC9\xCD", R::Ninguna, 0},
      {"", R::Ninguna, 0},
      // The same letters written in UTF-8, and a file's UTF-8 mark.
      {"Pe\xC3\xB1"
       "a",
       R::Utf8, 0},
      {"\xEF\xBB\xBF#NRA: ", R::Utf8, 0},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       R::Utf8, 0},
      // Bytes the code page leaves unassigned, and control characters.
      {"55\x81"
       "5",
       R::SinAsignar, 0x81},
      {"\x8D", R::SinAsignar, 0x8D},
      {"\x8F", R::SinAsignar, 0x8F},
      {"\x90", R::SinAsignar, 0x90},
      {"\x9D\xF1", R::SinAsignar, 0x9D},
      {QByteArray("a\0b", 3), R::Control, 0x00},
      {"a\x1b", R::Control, 0x1B},
      {"a\x7F", R::Control, 0x7F},
      {"\xF1\x0C", R::Control, 0x0C},
  };
  for (const Caso& c : casos) {
    // The size is passed along, so a zero byte inside the text is examined and does not end it.
    const R r = Revisa_Texto_1252(c.bytes.constData(), c.bytes.size());
    EXPECT_EQ(r.falla, c.falla) << c.bytes.toHex().toStdString();
    EXPECT_EQ(r.byte, c.byte) << c.bytes.toHex().toStdString();
  }
}

TEST(Texto1252, BytesDeCaracteres) {
  struct Caso {
    char32_t caracter;
    char byte;
  };
  // A character outside the code page becomes one question mark, even the last one, which takes
  // two UTF-16 units in the QString.
  const Caso casos[] = {{U'€', '\x80'}, {U'ñ', '\xF1'}, {U'¿', '\xBF'}, {U'´', '\xB4'},      {U'“', '\x93'},
                        {U'Ÿ', '\x9F'}, {U'A', 'A'},    {U'Ω', '?'},    {U'\U0001F600', '?'}};
  for (const Caso& c : casos) {
    const QString texto = QString::fromUcs4(&c.caracter, 1);
    EXPECT_EQ(Codifica_1252(texto), QByteArray(1, c.byte)) << static_cast<unsigned>(c.caracter);
  }
}

TEST(Texto1252, CadaByteVuelveIgual) {
  QByteArray todos;
  // Includes the five bytes the code page leaves unassigned. Each must decode to a character of
  // its own, since a shared replacement character could not be turned back.
  for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
  const QString texto = Decodifica_1252(todos);
  EXPECT_EQ(texto.size(), 256);
  EXPECT_EQ(texto.at(0x80), QChar(0x20AC));
  EXPECT_EQ(Codifica_1252(texto), todos);
}

TEST(Texto1252, LineasTerminanEnCrLfLfOCr) {
  struct Caso {
    const char* bytes;
    QStringList lineas;
  };
  // A break ends a line and does not open another: "uno\r\ndos\r\n" gives two lines, "\r\n" gives
  // one empty line and an empty file gives none. CR LF counts as a single break.
  const Caso casos[] = {
      {"", {}},
      {"uno\r\ndos\r\n", {"uno", "dos"}},
      {"uno\r\ndos", {"uno", "dos"}},
      {"uno\ndos\n", {"uno", "dos"}},
      {"uno\r\n\r\ntres", {"uno", "", "tres"}},
      {"uno\rdos", {"uno", "dos"}},
      {"\r\n", {""}},
  };
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("l.txt"));
  for (const Caso& c : casos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    // Closed before the read, so that the buffered bytes are on disk.
    f.close();
    QStringList lineas;
    ASSERT_TRUE(Lee_Lineas_1252(ruta, &lineas));
    EXPECT_EQ(lineas, c.lineas) << c.bytes;
  }
}

TEST(Texto1252, AgregaAlFinalYFallaSinArchivo) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("a.txt"));
  // The first call also creates the file.
  ASSERT_TRUE(Agrega_Archivo_1252(ruta, QStringLiteral("uno\r\n")));
  ASSERT_TRUE(Agrega_Archivo_1252(ruta, QStringLiteral("dós\r\n")));
  QString texto;
  ASSERT_TRUE(Lee_Archivo_1252(ruta, &texto));
  EXPECT_EQ(texto, QStringLiteral("uno\r\ndós\r\n"));

  QString error;
  EXPECT_FALSE(Lee_Archivo_1252(dir.filePath(QStringLiteral("no-existe.txt")), &texto, &error));
  EXPECT_FALSE(error.isEmpty());
  // The missing folder is not created on the way; the write fails.
  EXPECT_FALSE(Escribe_Archivo_1252(dir.filePath(QStringLiteral("falta/x.txt")), texto, &error));
}

}  // namespace
}  // namespace zqv::sys
